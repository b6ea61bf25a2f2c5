/*
 * Sorts the registered classes into a tree by their parent links and shows details of the selected
 * class. The classes are first collected in an unplaced list and then moved one by one to a placed
 * list, each as soon as its parent has an item. The placed list and the list of tree items run in
 * parallel, so the index of a parent class also finds its item. The tree items carry the class
 * pointers themselves, and the placed list is used again later to look for protocol extensions.
 */
#include "inspect/KedvoUiTdcClasses.h"

#include "CDataExchange.h"
#include "PxDbEntity.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "afxwin.h"
#include "inspect/KedvoUiDlgClassDict.h"
#include "res/resource.h"
#include "util/KedvoText.h"

#include <memory>

namespace {

// Rows for classes derived from PxDbEntity. Flags of 0x81, for example, list "Erase Allowed" and
// "Cloning Allowed". The rows appear in table order, not in the order of the bits.
constexpr KedvoUiTdcRxObjectBase::FlagRow kEntityFlags[] = {{0x01, "Erase Allowed"},
                                                            {0x02, "Transform Allowed"},
                                                            {0x80, "Cloning Allowed"},
                                                            {0x04, "Color Change Allowed"},
                                                            {0x08, "Layer Change Allowed"},
                                                            {0x10, "Linetype Change Allowed"},
                                                            {0x20, "Linetype Scale Change Allowed"},
                                                            {0x40, "Visibility Change Allowed"}};

// Rows for all other classes. The masks 0x01 and 0x80 mean the same as in the entity table, while
// the merge styles appear only here.
constexpr KedvoUiTdcRxObjectBase::FlagRow kObjectFlags[] = {{0x01, "Erase Allowed"},
                                                            {0x80, "Cloning Allowed"},
                                                            {0x100, "Merge Style - Replace"},
                                                            {0x200, "Merge Style - Mangle"}};

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcClasses, KedvoUiTdcRxObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_CLASS_TREE, &KedvoUiTdcClasses::OnSelChangedTree)
ON_BN_CLICKED(IDC_KEDVO_SHOW_CLASS_DICT, &KedvoUiTdcClasses::OnShowClassDictionary)
END_MESSAGE_MAP()

KedvoUiTdcClasses::KedvoUiTdcClasses() {
    for (CPtrArray* array : {&m_unplaced, &m_placed, &m_placedItems})
        array->SetSize(0, 8);
}

void KedvoUiTdcClasses::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcRxObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_CLASS_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_PROXY_FLAGS, m_proxyFlags);
    DDX_Control(pDX, IDC_KEDVO_PROTOCOL_EXTENSIONS, m_extensions);
}

BOOL KedvoUiTdcClasses::OnInitDialog() {
    KedvoUiTdcRxObjectBase::OnInitDialog();
    // Without the class dictionary the page still opens, with an empty tree and nothing selected.
    if (!collectClasses())
        return TRUE;
    buildTree();
    // Opens only the items at the top level, so their direct children are visible while deeper
    // levels stay closed.
    for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr;
         item = m_tree.GetNextSiblingItem(item))
        m_tree.Expand(item, TVE_EXPAND);
    // Selecting the item sends the tree's selection notification, through which OnSelChangedTree
    // fills the detail controls for the first time.
    if (HTREEITEM first = m_tree.GetRootItem(); first != nullptr)
        m_tree.SelectItem(first);
    return TRUE;
}

bool KedvoUiTdcClasses::collectClasses() {
    auto* classes = PxRxDictionary::cast(pxrxSysRegistry()->at("ClassDictionary"));
    if (classes == nullptr) {
        AfxMessageBox("ERROR: Couldn't get class dictionary.", MB_ICONERROR);
        return false;
    }
    std::unique_ptr<PxRxDictionaryIterator> entries(classes->newIterator());
    for (; !entries->done(); entries->next()) {
        // An entry of another type is reported and left out, and the loop goes on with the rest.
        if (auto* aClass = PxRxClass::cast(entries->object()))
            m_unplaced.Add(aClass);
        else
            AfxMessageBox("ERROR: found non PxRxClass in class dictionary!", MB_ICONERROR);
    }
    return true;
}

// A linear search by pointer. Null is a valid argument: once buildTree has put null in slot 0, a
// class without a parent is found there and gets TVI_ROOT as its parent item.
INT_PTR KedvoUiTdcClasses::placedIndexOf(const PxRxClass* aClass) const {
    for (INT_PTR i = 0; i < m_placed.GetSize(); ++i) {
        if (m_placed[i] == aClass)
            return i;
    }
    return -1;
}

// The dictionary need not list parents before their children, so the unplaced list is scanned
// again after every placement. If it holds B below A and then A at the top, the first scan passes
// over B and places A, and the second places B. The loop ends when a whole scan places nothing.
// Classes whose parent never got an item stay in m_unplaced and do not appear in the tree.
void KedvoUiTdcClasses::buildTree() {
    // The root stands for the null parent of the classes at the top.
    m_placed.Add(nullptr);
    // Must go in together with the null above, so that both lists have the same index from the
    // start.
    m_placedItems.Add(TVI_ROOT);
    bool placedOne = true;
    while (placedOne) {
        placedOne = false;
        for (INT_PTR i = 0; i < m_unplaced.GetSize(); ++i) {
            auto* aClass = static_cast<PxRxClass*>(m_unplaced[i]);
            // A class whose parent is named but not registered has no place in the tree.
            const bool orphan = aClass->myParent() == nullptr && aClass->parentName() != nullptr &&
                                aClass->parentName()[0] != '\0';
            const INT_PTR parent = orphan ? -1 : placedIndexOf(aClass->myParent());
            if (parent < 0)
                continue;
            HTREEITEM item =
                m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, aClass->name(), 0, 0, 0, 0,
                                  reinterpret_cast<LPARAM>(aClass),
                                  static_cast<HTREEITEM>(m_placedItems[parent]), TVI_SORT);
            m_placed.Add(aClass);
            m_placedItems.Add(item);
            // Removal shifts the later elements down by one, so the scan is left here and begins
            // again at index 0 instead of going on with i.
            m_unplaced.RemoveAt(i);
            placedOne = true;
            break;
        }
    }
}

void KedvoUiTdcClasses::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    showClass(reinterpret_cast<const PxRxClass*>(notify->itemNew.lParam));
    *result = 0;
}

// A null text leaves the caption as it is and changes only the enabled state, which suits labels.
// An empty string clears the control.
void KedvoUiTdcClasses::setControl(int id, const char* text, bool enable) {
    if (CWnd* control = GetDlgItem(id); control != nullptr) {
        if (text != nullptr)
            control->SetWindowText(text);
        control->EnableWindow(enable ? TRUE : FALSE);
    }
}

void KedvoUiTdcClasses::showClass(const PxRxClass* aClass) {
    // Guards against a notification for no item, whose data is null.
    if (aClass == nullptr)
        return;
    showNames(aClass);
    showProxyFlags(aClass);
    showProtocolExtensions(aClass);
}

// The version fields depend on the DXF name. A class without one has its three labels disabled and
// the three values cleared, so nothing remains from the class shown before.
void KedvoUiTdcClasses::showNames(const PxRxClass* aClass) {
    setControl(IDC_KEDVO_CLASS_NAME, aClass->name(), true);
    if (const char* dxfName = aClass->dxfName(); dxfName != nullptr) {
        int dwgVersion = 0, maintVersion = 0;
        aClass->getClassVersion(dwgVersion, maintVersion);
        CString text;
        setControl(IDC_KEDVO_DXF_NAME_LABEL, nullptr, true);
        setControl(IDC_KEDVO_DXF_NAME, dxfName, true);
        setControl(IDC_KEDVO_BIRTH_VERSION_LABEL, nullptr, true);
        setControl(IDC_KEDVO_BIRTH_VERSION, KedvoText::dwgVersionText(dwgVersion, text), true);
        setControl(IDC_KEDVO_MAINT_VERSION_LABEL, nullptr, true);
        // The string is used again for the maintenance version, which is possible because the
        // birth version has already been written to its control.
        text.Format("%d", maintVersion);
        setControl(IDC_KEDVO_MAINT_VERSION, text, true);
    } else {
        for (int label : {IDC_KEDVO_DXF_NAME_LABEL, IDC_KEDVO_BIRTH_VERSION_LABEL,
                          IDC_KEDVO_MAINT_VERSION_LABEL})
            setControl(label, nullptr, false);
        for (int text : {IDC_KEDVO_DXF_NAME, IDC_KEDVO_BIRTH_VERSION, IDC_KEDVO_MAINT_VERSION})
            setControl(text, "", true);
    }
    const char* appName = aClass->appName();
    setControl(IDC_KEDVO_APP_NAME_LABEL, nullptr, appName != nullptr);
    setControl(IDC_KEDVO_APP_NAME, appName != nullptr ? appName : "", true);
}

void KedvoUiTdcClasses::showProxyFlags(const PxRxClass* aClass) {
    m_proxyFlags.ResetContent();
    const int flags = aClass->proxyFlags();
    // With no bit set the loop below would leave the list empty, so this case gets a line of its
    // own.
    if (flags == 0) {
        m_proxyFlags.AddString("No Operations Allowed");
        return;
    }
    // The tables have different lengths, so both are converted to a span to give the conditional
    // one type.
    const std::span<const FlagRow> table = aClass->isDerivedFrom(PxDbEntity::desc())
                                               ? std::span<const FlagRow>(kEntityFlags)
                                               : std::span<const FlagRow>(kObjectFlags);
    for (const FlagRow& flag : table) {
        if ((flags & flag.mask) != 0)
            m_proxyFlags.AddString(flag.text);
    }
}

// Asks the class for an extension object under each class in the tree and lists the class names of
// the objects found. Classes that were left out of the tree are not asked for.
void KedvoUiTdcClasses::showProtocolExtensions(const PxRxClass* aClass) {
    m_extensions.ResetContent();
    for (INT_PTR i = 0; i < m_placed.GetSize(); ++i) {
        const auto* protocol = static_cast<const PxRxClass*>(m_placed[i]);
        // Slot 0 holds the null that stands for the root, and a class is not asked for itself.
        if (protocol == nullptr || protocol == aClass)
            continue;
        const PxRxObject* extension = aClass->queryX(protocol);
        if (extension == nullptr)
            continue;
        const PxRxClass* extensionClass = extension->isA();
        m_extensions.AddString(extensionClass != nullptr ? extensionClass->name() : "*Unknown*");
    }
}

void KedvoUiTdcClasses::OnShowClassDictionary() {
    KedvoUiDlgClassDict dialog(this);
    dialog.DoModal();
}
