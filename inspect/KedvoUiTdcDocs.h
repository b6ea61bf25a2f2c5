// The "Documents" page: the open documents (or one of them) and the properties of the chosen
// one.
#pragma once

#include "CListBox.h"
#include "CListCtrl.h"
#include "CPtrArray.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class PxApDocument;

class KedvoUiTdcDocs : public KedvoUiTdcRxObjectBase {
public:
    // Every open document.
    KedvoUiTdcDocs();
    explicit KedvoUiTdcDocs(PxApDocument* document);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangeDocuments();
    afx_msg void OnDatabase();

private:
    void showDocument();

    CListBox m_documentList;
    CListCtrl m_list;
    CPtrArray m_documents;
    int currentIndex = 0;

    DECLARE_MESSAGE_MAP()
};
