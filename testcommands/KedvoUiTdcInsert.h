// The "Insert" page: inserts one drawing into another, whole, as a block definition or by
// transferring one block definition, among the host's drawings and drawing files added here.
#pragma once

#include "CComboBox.h"
#include "CListBox.h"
#include "CPxUiTabChildDialog.h"
#include "CStringArray.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"
#include "util/SdStrObjIdList.h"

#include <functional>

class PxDbDatabase;

class KedvoUiTdcInsert : public CPxUiTabChildDialog {
public:
    KedvoUiTdcInsert();
    // Deletes the drawings read from files here.
    ~KedvoUiTdcInsert() override;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSourceChanged();
    afx_msg void OnDestinationChanged() { applySourceDestinationRule(); }
    afx_msg void OnInsert();
    afx_msg void OnInsertAsBlock();
    afx_msg void OnTransfer();
    afx_msg void OnAddExternalDrawing();

private:
    int sourceIndex() const;
    PxDbDatabase* sourceDatabase() const;
    PxDbDatabase* destinationDatabase() const;
    void applySourceDestinationRule();
    // "Preserve source database", forced on for a drawing of the host.
    bool preserveSource();
    bool isValidBlockName(const CString& name) const;
    // Locks the destination (current), runs the insert and reports its result.
    void insertAndReport(
        const std::function<Vstl::ErrorStatus(PxDbDatabase* destination, PxDbDatabase* source,
                                              bool preserve)>& insert,
        bool lockSource);
    void reopenConsumedSource(int index);
    void removeEntry(int index);
    void addEntry(PxDbDatabase* database, const CString& path);

    CListBox m_sourceList;
    CListBox m_destinationList;
    CComboBox m_sourceBlockCombo;
    PxArray<PxDbDatabase*> m_databases{8};
    CStringArray m_paths;
    SdStrObjIdList m_blockNames{true};
    CString m_insertBlockName;
    CString m_transferBlockName;
    BOOL m_preserveSource = FALSE;
    BOOL m_saveResult = FALSE;

    DECLARE_MESSAGE_MAP()
};
