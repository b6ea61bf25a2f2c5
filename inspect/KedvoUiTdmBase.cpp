#include "inspect/KedvoUiTdmBase.h"

#include "CDataExchange.h"
#include "CPxUiTabChildDialog.h"
#include "inspect/KedvoGoToHandle.h"
#include "inspect/KedvoUiDlgFind.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

namespace {

// The browser a window belongs to: the window itself, or the nearest one it lies in.
const KedvoUiTdmBase* browserOf(CWnd* window) {
    for (; window != nullptr; window = window->GetParent()) {
        if (const auto* browser = dynamic_cast<const KedvoUiTdmBase*>(window))
            return browser;
        if (const auto* page = dynamic_cast<const CCvUiTabChildDialog*>(window);
            page != nullptr && page->GetMainDialog() != nullptr)
            return dynamic_cast<const KedvoUiTdmBase*>(page->GetMainDialog());
    }
    return nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdmBase, CPxUiTabMainDialog)
ON_BN_CLICKED(IDC_KEDVO_GOTO_HANDLE, &KedvoUiTdmBase::OnGoToHandle)
ON_BN_CLICKED(IDC_KEDVO_FIND, &KedvoUiTdmBase::OnFind)
ON_BN_CLICKED(IDC_KEDVO_BACK, &KedvoUiTdmBase::OnBack)
ON_BN_CLICKED(IDC_KEDVO_FORWARD, &KedvoUiTdmBase::OnForward)
END_MESSAGE_MAP()

KedvoUiTdmBase::KedvoUiTdmBase(UINT templateId, CWnd* parent, const char* dialogName,
                               const char* title)
    : CPxUiTabMainDialog(templateId, parent, kedvoInstance()) {
    SetDialogName(dialogName);
    if (title != nullptr)
        m_title = title;
    // A browser opened from another one goes on from the objects visited there.
    if (const KedvoUiTdmBase* opener = browserOf(parent))
        m_history = opener->history();
}

KedvoUiTdmBase::~KedvoUiTdmBase() = default;

void KedvoUiTdmBase::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_TAB, m_tab);
}

void KedvoUiTdmBase::addPage(const char* label, UINT templateId,
                             std::unique_ptr<CPxUiTabChildDialog> page) {
    if (page != nullptr)
        m_pages.push_back(Page{label, templateId, std::move(page)});
}

BOOL KedvoUiTdmBase::OnInitDialog() {
    CPxUiTabMainDialog::OnInitDialog();
    if (!m_title.IsEmpty())
        SetWindowText(m_title);
    SetVstlTabPointer(&m_tab);
    int index = 0;
    for (Page& page : m_pages)
        AddTab(index++, page.label, page.templateId, page.page.get());
    updateHistoryButtons();
    return TRUE;
}

KedvoUiTdcDbObjectBase* KedvoUiTdmBase::objectPage(int index) const {
    return dynamic_cast<KedvoUiTdcDbObjectBase*>(GetTabPage(index));
}

void KedvoUiTdmBase::objectShown(const CCvUiTabChildDialog* page, PxDbObjectId id) {
    if (page == nullptr || page != GetTabPage(GetActiveTab()))
        return;
    m_history.visit(id);
    updateHistoryButtons();
}

void KedvoUiTdmBase::updateHistoryButtons() {
    if (CWnd* back = GetDlgItem(IDC_KEDVO_BACK); back != nullptr)
        back->EnableWindow(m_history.canGoBack() ? TRUE : FALSE);
    if (CWnd* forward = GetDlgItem(IDC_KEDVO_FORWARD); forward != nullptr)
        forward->EnableWindow(m_history.canGoForward() ? TRUE : FALSE);
}

void KedvoUiTdmBase::OnBack() {
    if (m_history.canGoBack())
        showHistoryEntry(m_history.back());
}

void KedvoUiTdmBase::OnForward() {
    if (m_history.canGoForward())
        showHistoryEntry(m_history.forward());
}

void KedvoUiTdmBase::showHistoryEntry(PxDbObjectId id) {
    updateHistoryButtons();
    const int shown = GetActiveTab();
    // The page is made to show the object before it comes on view, so that coming on view
    // visits the entry itself and not the object the page showed before.
    auto showOn = [this, shown](int index, bool listed, PxDbObjectId object) {
        KedvoUiTdcDbObjectBase* page = objectPage(index);
        if (page == nullptr)
            return false;
        if (!(listed ? page->selectListedObject(object) : page->showUnlistedObject(object)))
            return false;
        if (index != shown)
            SetActiveTab(index);
        return true;
    };
    if (showOn(shown, true, id))
        return;
    for (int index = 0; index < GetTabCount(); ++index) {
        if (index != shown && showOn(index, true, id))
            return;
    }
    if (showOn(shown, false, id))
        return;
    for (int index = 0; index < GetTabCount(); ++index) {
        if (index != shown && showOn(index, false, id))
            return;
    }
    kedvoBrowseObject(id, this);
}

void KedvoUiTdmBase::collectFindScope(PxDbObjectIdArray& ids) const {
    for (int index = 0; index < GetTabCount(); ++index) {
        if (const KedvoUiTdcDbObjectBase* page = objectPage(index))
            page->collectListedIds(ids);
    }
}

void KedvoUiTdmBase::OnGoToHandle() {
    kedvoGoToHandle(this);
}

void KedvoUiTdmBase::OnFind() {
    PxDbObjectIdArray scope;
    collectFindScope(scope);
    kedvoFindObjects(scope, this);
}
