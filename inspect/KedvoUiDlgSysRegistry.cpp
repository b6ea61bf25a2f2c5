/*
 * Walks the system registry recursively when the dialog starts and builds a tree item for each
 * object it meets, beginning with the registry itself. Every object pointer goes into one array,
 * and the tree item carries only the index into it. A change of selection turns that index back
 * into the object and shows the name of its runtime class.
 */
#include "inspect/KedvoUiDlgSysRegistry.h"

#include "CDataExchange.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

#include <memory>

BEGIN_MESSAGE_MAP(KedvoUiDlgSysRegistry, CPxUiDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_REGISTRY_TREE, &KedvoUiDlgSysRegistry::OnSelChangedTree)
END_MESSAGE_MAP()

KedvoUiDlgSysRegistry::KedvoUiDlgSysRegistry(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_SYS_REGISTRY, parent, kedvoInstance()) {
    m_objects.SetSize(0, 8);
}

void KedvoUiDlgSysRegistry::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_REGISTRY_TREE, m_tree);
}

BOOL KedvoUiDlgSysRegistry::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    PxRxDictionary* registry = pxrxSysRegistry();
    // The registry is added first and so has index 0. Its item must exist before addEntries can
    // hang children below it.
    HTREEITEM root = addItem("ZEV System Registry", registry, TVI_ROOT);
    addEntries(registry, root);
    showClassOf(registry);
    return TRUE;
}

// Add returns the index of the new element, which becomes the item's data. Elements must not be
// removed or reordered later, since the items would then point at other objects.
HTREEITEM KedvoUiDlgSysRegistry::addItem(const char* text, PxRxObject* object, HTREEITEM parent) {
    const INT_PTR index = m_objects.Add(object);
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0, static_cast<LPARAM>(index),
                             parent, TVI_SORT);
}

void KedvoUiDlgSysRegistry::addEntries(PxRxObject* object, HTREEITEM item) {
    const auto* dictionary = PxRxDictionary::cast(object);
    // This ends the recursion: an object that is no dictionary remains a leaf.
    if (dictionary == nullptr)
        return;
    std::unique_ptr<PxRxDictionaryIterator> entries(dictionary->newIterator(PxRx::kDictSorted));
    for (; !entries->done(); entries->next()) {
        HTREEITEM child = addItem(entries->key(), entries->object(), item);
        addEntries(entries->object(), child);
    }
}

// A null object shows "*Unknown*" without a message. The message appears only for an object that
// exists but reports no class.
void KedvoUiDlgSysRegistry::showClassOf(const PxRxObject* object) {
    const PxRxClass* objectClass = object != nullptr ? object->isA() : nullptr;
    if (object != nullptr && objectClass == nullptr)
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
    if (CWnd* text = GetDlgItem(IDC_KEDVO_REGISTRY_CLASS); text != nullptr)
        text->SetWindowText(objectClass != nullptr ? objectClass->name() : "*Unknown*");
}

void KedvoUiDlgSysRegistry::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    const auto index = static_cast<INT_PTR>(notify->itemNew.lParam);
    if (index >= 0 && index < m_objects.GetSize())
        showClassOf(static_cast<const PxRxObject*>(m_objects[index]));
    *result = 0;
}
