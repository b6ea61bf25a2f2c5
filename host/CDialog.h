// CDialog: a dialog made from a resource template, run modally (DoModal) or modeless
// (Create). The host's modal loop runs until EndDialog; OK and Cancel (ids 1 and 2) end the
// dialog through OnOK and OnCancel.
#pragma once

#include "CDataExchange.h"
#include "CWnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or what EndDialog gave; -1 when the template cannot be found.
    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void GotoDlgCtrl(CWnd* control);
    // Dialog units of this dialog's font to pixels.
    void MapDialogRect(LPRECT rect) const;

    // The template the dialog is made from: its number, or 0 for a named template.
    UINT GetTemplateId() const { return m_nIDTemplate; }
    LPCTSTR GetTemplateName() const { return m_strTemplateName; }
    // The module whose resources hold the template; null: the current resource handle and
    // then the whole resource chain.
    void SetResourceInstance(HINSTANCE instance) { m_hResourceInstance = instance; }
    HINSTANCE GetResourceInstance() const { return m_hResourceInstance; }
    // Makes the dialog as a child of parent (a tab page), not shown.
    BOOL CreateChildPage(CWnd* parent, UINT templateId, HINSTANCE instance);

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL CreateFromTemplate(CWnd* parent, bool child);
    BOOL CreateModeless(CWnd* parent);

    UINT m_nIDTemplate = 0;
    CString m_strTemplateName;
    CWnd* m_pParentWnd = nullptr;
    HINSTANCE m_hResourceInstance = nullptr;

    DECLARE_MESSAGE_MAP()
};
