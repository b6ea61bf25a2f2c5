// The frame of every browser: a tab main dialog on one of the module's templates whose tab
// control shows the pages it created, titled with the given title or the template's caption.
#pragma once

#include "CCvUiTab.h"
#include "CPxUiTabMainDialog.h"
#include "CString.h"

#include <memory>
#include <vector>

class CPxUiTabChildDialog;

class KedvoUiTdmBase : public CPxUiTabMainDialog {
public:
    KedvoUiTdmBase(UINT templateId, CWnd* parent, const char* dialogName, const char* title);
    ~KedvoUiTdmBase() override;

    BOOL OnInitDialog() override;
    const CString& title() const { return m_title; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Pages in tab order; a null page is left out without a gap in the tab indices.
    void addPage(const char* label, UINT templateId, std::unique_ptr<CPxUiTabChildDialog> page);
    // Asks for a handle and opens its object in an objects browser.
    afx_msg void OnGoToHandle();

    CString m_title;

private:
    struct Page {
        CString label;
        UINT templateId;
        std::unique_ptr<CPxUiTabChildDialog> page;
    };
    CCvUiTab m_tab;
    std::vector<Page> m_pages;

    DECLARE_MESSAGE_MAP()
};
