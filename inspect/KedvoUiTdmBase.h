// The frame of every browser: a tab main dialog on one of the module's templates whose tab
// control shows the pages it created, titled with the given title or the template's caption.
// It keeps the history of the objects its pages showed (Back and Forward), which a browser
// opened from another one starts with, and finds objects among those its pages hold.
#pragma once

#include "CCvUiTab.h"
#include "CPxUiTabMainDialog.h"
#include "CString.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoBrowseHistory.h"

#include <memory>
#include <vector>

class CCvUiTabChildDialog;
class CPxUiTabChildDialog;
class KedvoUiTdcDbObjectBase;

class KedvoUiTdmBase : public CPxUiTabMainDialog {
public:
    KedvoUiTdmBase(UINT templateId, CWnd* parent, const char* dialogName, const char* title);
    ~KedvoUiTdmBase() override;

    BOOL OnInitDialog() override;
    const CString& title() const { return m_title; }

    // A page showed an object: while the page is the one on view the object is visited.
    void objectShown(const CCvUiTabChildDialog* page, PxDbObjectId id);
    const KedvoBrowseHistory& history() const { return m_history; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Pages in tab order; a null page is left out without a gap in the tab indices.
    void addPage(const char* label, UINT templateId, std::unique_ptr<CPxUiTabChildDialog> page);
    // The objects "Find..." looks among: those the object pages list.
    virtual void collectFindScope(PxDbObjectIdArray& ids) const;
    // Asks for a handle and opens its object in an objects browser.
    afx_msg void OnGoToHandle();
    afx_msg void OnFind();
    afx_msg void OnBack();
    afx_msg void OnForward();

    CString m_title;

private:
    struct Page {
        CString label;
        UINT templateId;
        std::unique_ptr<CPxUiTabChildDialog> page;
    };
    // The object page at the tab index, null for any other page.
    KedvoUiTdcDbObjectBase* objectPage(int index) const;
    // Shows the history's current object: selected on the page listing it (that page comes
    // on view), else on the page on view or the first object page that can show any object,
    // else in an objects browser of its own.
    void showHistoryEntry(PxDbObjectId id);
    void updateHistoryButtons();

    CCvUiTab m_tab;
    std::vector<Page> m_pages;
    KedvoBrowseHistory m_history;

    DECLARE_MESSAGE_MAP()
};
