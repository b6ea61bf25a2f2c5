/*
 * Runs dialogs built from resource templates, either modal, modeless or as child pages. All three
 * ways go through CreateFromTemplate, which finds the template, creates and attaches the window,
 * loads its pictures and calls OnInitDialog to fill the controls. DoModal then runs the loop until
 * a result is there and destroys the window, while a modeless dialog is announced to the editor's
 * reactors and returns at once. EndDialog only marks the window as ended, and UpdateData drives
 * DoDataExchange in both directions.
 */
#include "CDialog.h"

#include "CBitmap.h"
#include "PxEditorReactor.h"
#include "PxUtPrintf.h"
#include "afxdll.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"
#include "ui/VstlResources.h"

#include <memory>

namespace {

struct ResultName {
    int result;
    const char* name;
};

const ResultName kResultNames[] = {
    {IDOK, "OK"},         {IDCANCEL, "Cancel"}, {IDABORT, "Abort"}, {IDRETRY, "Retry"},
    {IDIGNORE, "Ignore"}, {IDYES, "Yes"},       {IDNO, "No"},
};

std::string resultName(int result) {
    for (const ResultName& entry : kResultNames) {
        if (entry.result == result)
            return entry.name;
    }
    // A dialog may end with a code of its own, which is shown as its number.
    return std::to_string(result);
}

// Modal dialogs without a parent belong to the topmost open dialog, or to the drawing view.
HWND ownerFor(CWnd* parent) {
    if (parent != nullptr && vstlIsWindow(parent->m_hWnd))
        return parent->m_hWnd;
    if (HWND top = vstlTopModalDialog())
        return top;
    return pxedGetVstlDwgView()->m_hWnd;
}

// Picture controls and bitmap buttons show the bitmap their template text names.
void loadTemplatePictures(HWND dialog, HINSTANCE instance) {
    // Names are looked up in the module that supplied the template while this object is in scope.
    CPxModuleResourceOverride resources(instance);
    for (const auto& control : dialog->children) {
        bool picture = (control->kind == VstlWindowKind::kStatic &&
                        (control->style & SS_TYPEMASK) == SS_BITMAP) ||
                       (control->kind == VstlWindowKind::kButton && control->has(BS_BITMAP));
        if (!picture || control->text.empty())
            continue;
        auto bitmap = std::make_shared<CBitmap>();
        // Only the part before '|' names the bitmap, so "OPEN|Open file" loads "OPEN". Without a
        // '|' find returns npos and substr takes the whole text.
        std::string name = control->text.substr(0, control->text.find('|'));
        if (bitmap->LoadBitmap(name.c_str())) {
            control->bitmap = bitmap->GetSafeHandle();
            // The control shares ownership of the CBitmap, which keeps the handle stored above
            // valid after this function returns. The handle has to be read before the move empties
            // the pointer.
            control->templateBitmap = std::move(bitmap);
        }
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_pParentWnd(parent) {
    VstlResourceId id = VstlResourceId::fromName(templateName);
    m_nIDTemplate = id.number;
    m_strTemplateName = id.name.c_str();
}

CDialog::~CDialog() {
    if (vstlIsWindow(m_hWnd))
        vstlDestroyWindow(m_hWnd);
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool child) {
    // One object serves one window at a time; it can be created again once the window is
    // destroyed.
    if (vstlIsWindow(m_hWnd))
        return FALSE;
    VstlResourceId id;
    id.number = m_nIDTemplate;
    id.name = m_strTemplateName.str();
    HINSTANCE foundIn = nullptr;
    const VstlDialogTemplate* dialogTemplate =
        vstlFindDialogTemplate(id, m_hResourceInstance, &foundIn);
    if (dialogTemplate == nullptr) {
        pxutPrintf("\n** Dialog template %s is not in the resources of any loaded module.",
                   id.text().c_str());
        return FALSE;
    }
    // A child page uses parent without a check here, so CreateChildPage tests it first.
    HWND owner = child ? parent->m_hWnd : ownerFor(parent);
    Attach(vstlCreateDialogWindow(*dialogTemplate, owner, child));
    m_bOwnsWindow = true;
    loadTemplatePictures(m_hWnd, foundIn);
    if (!child && (m_hWnd->style & DS_CENTER) != 0)
        CenterWindow();
    // Comes last because an override may reach for controls, pictures and the window position. It
    // may also call EndDialog, which DoModal looks for through the ended flag.
    OnInitDialog();
    return TRUE;
}

INT_PTR CDialog::DoModal() {
    if (!CreateFromTemplate(m_pParentWnd, false))
        return -1;
    HWND hWnd = m_hWnd;
    // A dialog that ended itself in OnInitDialog is never shown. The default button gets the focus
    // only if OnInitDialog has not chosen another control.
    if (!hWnd->ended) {
        hWnd->visible = true;
        if (hWnd->focus == nullptr)
            hWnd->focus = hWnd->child(hWnd->defaultId);
    }
    int result = vstlRunModalLoop(*this);
    // Needs the window, so it is written before DestroyWindow.
    vstlWriteDialogLine(hWnd, "closed (" + resultName(result) + ")");
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_strTemplateName.Empty();
    return CreateModeless(parent);
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
    // Number and name are both replaced, so nothing of an earlier template takes part in the
    // lookup.
    VstlResourceId id = VstlResourceId::fromName(templateName);
    m_nIDTemplate = id.number;
    m_strTemplateName = id.name.c_str();
    return CreateModeless(parent);
}

// A modeless dialog shows itself when its template says so. Its life is a modeless operation
// for the editor's reactors, named by its caption (or, without one, its template).
BOOL CDialog::CreateModeless(CWnd* parent) {
    if (!CreateFromTemplate(parent, false))
        return FALSE;
    m_hWnd->visible = (m_hWnd->style & WS_VISIBLE) != 0;
    m_hWnd->modelessContext =
        m_hWnd->text.empty() ? "Dialog " + m_hWnd->templateName : m_hWnd->text;
    // This copy stays valid even if a reactor destroys the dialog, and its window's strings with
    // it, during the callback.
    const std::string context = m_hWnd->modelessContext;
    if (PxEditor* editor = pxedEditor())
        editor->notify([&](PxEditorReactor& r) { r.modelessOperationWillStart(context.c_str()); });
    return TRUE;
}

BOOL CDialog::CreateChildPage(CWnd* parent, UINT templateId, HINSTANCE instance) {
    if (parent == nullptr || !vstlIsWindow(parent->m_hWnd))
        return FALSE;
    m_nIDTemplate = templateId;
    m_strTemplateName.Empty();
    if (instance != nullptr)
        m_hResourceInstance = instance;
    return CreateFromTemplate(parent, true);
}

void CDialog::EndDialog(int result) {
    if (!vstlIsWindow(m_hWnd))
        return;
    // The window itself remains, so code running after EndDialog can still read the controls.
    m_hWnd->ended = true;
    m_hWnd->result = result;
    m_hWnd->visible = false;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A refused value keeps the dialog open. Variables exchanged before the failing control have
    // already been changed by then, which OnCancel avoids by not saving at all.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CDialog::SetDefID(UINT id) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->defaultId = static_cast<int>(id);
}

DWORD CDialog::GetDefID() const {
    return vstlIsWindow(m_hWnd) ? static_cast<DWORD>(m_hWnd->defaultId) : 0;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control != nullptr)
        control->SetFocus();
}

void CDialog::MapDialogRect(LPRECT rect) const {
    if (rect == nullptr || !vstlIsWindow(m_hWnd))
        return;
    // toPixels takes a position and a size, not two corners: the rectangle (10, 20, 60, 34) goes
    // in as 10, 20, 50, 14.
    CRect pixels =
        m_hWnd->toPixels(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    *rect = pixels;
}
