#include "inspect/KedvoUiTdcDict.h"

#include "CDataExchange.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "afxwin.h"
#include "inspect/KedvoClassCast.h"
#include "res/resource.h"
#include "util/KedvoTools.h"

namespace {

// The merge styles of the combo box's items, in item order.
constexpr PxDb::DuplicateRecordCloning kMergeStyles[] = {PxDb::kDrcIgnore, PxDb::kDrcReplace,
                                                         PxDb::kDrcMangleName};
// Must stay in the same order and length as kMergeStyles, because an item's position in the combo
// box is used directly as an index there.
const char* const kMergeStyleTexts[] = {"Ignore", "Replace", "Mangle Name"};

// The reverse of indexing kMergeStyles: kDrcMangleName gives 2, for instance. A style outside the
// table gives 0, so the combo box shows it as "Ignore". The positions are written out here and
// must follow any change to the tables.
int mergeStyleItem(PxDb::DuplicateRecordCloning style) {
    if (style == PxDb::kDrcReplace)
        return 1;
    if (style == PxDb::kDrcMangleName)
        return 2;
    return 0;
}

} // namespace

// The merge style handler is tied to a choice confirmed by the user. SetCurSel sends no such
// notification, so updateDictionaryControls can set the combo box without causing a write to the
// dictionary.
BEGIN_MESSAGE_MAP(KedvoUiTdcDict, KedvoUiTdcDbObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_DICT_TREE, &KedvoUiTdcDict::OnSelChangedTree)
ON_NOTIFY(TVN_ENDLABELEDIT, IDC_KEDVO_DICT_TREE, &KedvoUiTdcDict::OnEndLabelEdit)
ON_NOTIFY(TVN_KEYDOWN, IDC_KEDVO_DICT_TREE, &KedvoUiTdcDict::OnKeyDownTree)
ON_BN_CLICKED(IDC_KEDVO_HARD_OWNER, &KedvoUiTdcDict::OnHardOwner)
ON_CBN_SELENDOK(IDC_KEDVO_MERGE_STYLE, &KedvoUiTdcDict::OnMergeStyle)
END_MESSAGE_MAP()

KedvoUiTdcDict::KedvoUiTdcDict(PxDbObjectId dictionaryId, bool isRoot)
    : m_dictionaryId(dictionaryId), m_isRoot(isRoot) {}

// The hard owner check box is the only value exchanged with a member; the other three lines tie
// controls to their wrapper objects.
void KedvoUiTdcDict::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcDbObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_DICT_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_DICT_LIST, m_list);
    DDX_Control(pDX, IDC_KEDVO_MERGE_STYLE, m_mergeStyle);
    DDX_Check(pDX, IDC_KEDVO_HARD_OWNER, m_hardOwner);
}

// The base call has to come first, since the controls are used right after it. The root is added
// before its entries and so gets the first index. The columns are set up before the explicit
// showItemProperties call, because that call fills the list. Returning TRUE leaves the initial
// focus to Windows.
BOOL KedvoUiTdcDict::OnInitDialog() {
    KedvoUiTdcDbObjectBase::OnInitDialog();
    // The texts are added only if the combo box is still empty, so items it already has are not
    // doubled. Such items would have to be in the order of kMergeStyles.
    if (m_mergeStyle.GetCount() == 0) {
        for (const char* text : kMergeStyleTexts)
            m_mergeStyle.AddString(text);
    }
    HTREEITEM root = addItem(m_isRoot ? "<Root Dictionary>" : "<Extension Dictionary>",
                             m_dictionaryId, TVI_ROOT);
    fillDictionary(root, m_dictionaryId);
    m_tree.SelectItem(root);
    setUpFieldValueColumns(m_list);
    showItemProperties(m_selectedIndex);
    m_tree.Expand(root, TVE_EXPAND);
    return TRUE;
}

// The id is appended first, so the new item's index is the length minus one: the third id gets
// index 2. TVI_LAST keeps the items in the order they are added.
HTREEITEM KedvoUiTdcDict::addItem(const char* text, PxDbObjectId id, HTREEITEM parent) {
    m_ids.append(id);
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0,
                             static_cast<LPARAM>(m_ids.length() - 1), parent, TVI_LAST);
}

// Tries to open every entry as a dictionary. For any other object the open fails and the method
// returns quietly, which leaves that item as a leaf; this is how the recursion ends. A dictionary
// stays open for read while its entries are visited, and its iterator is deleted before it is
// closed.
void KedvoUiTdcDict::fillDictionary(HTREEITEM item, PxDbObjectId id) {
    PxDbDictionary* dictionary = nullptr;
    if (pxdbOpenObject(dictionary, id, PxDb::kForRead) != Vstl::eOk)
        return;
    PxDbDictionaryIterator* iterator = dictionary->newIterator();
    for (; !iterator->done(); iterator->next()) {
        HTREEITEM child = addItem(iterator->name(), iterator->objectId(), item);
        fillDictionary(child, iterator->objectId());
    }
    delete iterator;
    dictionary->close();
}

void KedvoUiTdcDict::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    *result = 0;
    if (notify->itemNew.hItem == nullptr)
        return;
    m_selectedIndex = static_cast<int>(notify->itemNew.lParam);
    showItemProperties(m_selectedIndex);
}

void KedvoUiTdcDict::showItemProperties(int index) {
    showObject(index >= 0 && index < m_ids.length() ? m_ids[index] : PxDbObjectId::kNull);
}

void KedvoUiTdcDict::collectListedIds(PxDbObjectIdArray& ids) const {
    ids.append(m_ids);
}

bool KedvoUiTdcDict::selectListedObject(PxDbObjectId id) {
    return selectTreeObject(m_tree, m_ids, id);
}

bool KedvoUiTdcDict::showUnlistedObject(PxDbObjectId id) {
    m_tree.SelectItem(nullptr);
    showObject(id);
    return true;
}

void KedvoUiTdcDict::showObject(PxDbObjectId id) {
    clearFieldValues();
    currentObjectId = id;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, currentObjectId, PxDb::kForRead);
    if (es != Vstl::eOk)
        object = nullptr;
    updateObjectButtons(this, object);
    updateDictionaryControls(object);
    noteObjectShown();
    if (object == nullptr) {
        KedvoTools::alertErrorStatus(es);
    } else {
        showObjectProperties(object);
        object->close();
    }
    followShownObject(m_list);
}

// Shows the dictionary settings only while a dictionary is selected. The check box is set through
// m_hardOwner and UpdateData(FALSE), the combo box directly.
void KedvoUiTdcDict::updateDictionaryControls(PxDbObject* object) {
    const PxDbDictionary* dictionary = kedvoKindOf<PxDbDictionary>(object);
    const int show = dictionary != nullptr ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_KEDVO_HARD_OWNER, IDC_KEDVO_MERGE_STYLE, IDC_KEDVO_MERGE_STYLE_LABEL}) {
        if (CWnd* control = GetDlgItem(id); control != nullptr)
            control->ShowWindow(show);
    }
    if (dictionary == nullptr)
        return;
    m_hardOwner = dictionary->isTreatElementsAsHard() ? 1 : 0;
    UpdateData(FALSE);
    m_mergeStyle.SetCurSel(mergeStyleItem(dictionary->mergeStyle()));
}

PxDbDictionary* KedvoUiTdcDict::openCurrentDictionaryForWrite() {
    PxDbObject* object = openCurrentForButton();
    if (object == nullptr)
        return nullptr;
    auto* dictionary = kedvoKindOf<PxDbDictionary>(object);
    if (dictionary == nullptr) {
        object->close();
        return nullptr;
    }
    if (const Vstl::ErrorStatus es = dictionary->upgradeOpen(); es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        dictionary->close();
        return nullptr;
    }
    return dictionary;
}

void KedvoUiTdcDict::OnHardOwner() {
    UpdateData(TRUE);
    if (PxDbDictionary* dictionary = openCurrentDictionaryForWrite(); dictionary != nullptr) {
        dictionary->setTreatElementsAsHard(m_hardOwner != 0);
        dictionary->close();
    }
    showObject(currentObjectId);
}

void KedvoUiTdcDict::OnMergeStyle() {
    const int item = m_mergeStyle.GetCurSel();
    if (PxDbDictionary* dictionary = openCurrentDictionaryForWrite(); dictionary != nullptr) {
        dictionary->setMergeStyle(item >= 0 && item < 3 ? kMergeStyles[item] : PxDb::kDrcIgnore);
        dictionary->close();
    }
    showObject(currentObjectId);
}

// An entry's name is kept by the owning dictionary, so the object is opened just to learn its
// owner and closed again. Returns true only if setName succeeded, and the owner is closed either
// way.
bool KedvoUiTdcDict::renameEntry(const char* oldName, const char* newName) {
    if (currentObjectId.isNull())
        return false;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, currentObjectId, PxDb::kForRead, true);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return false;
    }
    const PxDbObjectId ownerId = object->ownerId();
    object->close();
    PxDbDictionary* owner = nullptr;
    es = pxdbOpenObject(owner, ownerId, PxDb::kForWrite);
    if (es != Vstl::eOk) {
        AfxMessageBox("Couldn't rename that entry!", MB_ICONERROR);
        KedvoTools::alertErrorStatus(es);
        return false;
    }
    const bool renamed = owner->setName(oldName, newName);
    if (!renamed)
        AfxMessageBox("Could not set entry to that name!", MB_ICONERROR);
    owner->close();
    return renamed;
}

// The result stays FALSE, so the tree control never applies the typed text itself; the label is
// set here once the dictionary has accepted the name. A null text means that editing was
// cancelled. Names differing only in case count as unchanged, so turning "abc" into "ABC" does
// nothing.
void KedvoUiTdcDict::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = FALSE;
    const auto* info = reinterpret_cast<const NMTVDISPINFO*>(header);
    if (info->item.pszText == nullptr)
        return;
    HTREEITEM item = m_tree.GetSelectedItem();
    if (item == nullptr)
        return;
    const CString oldName = m_tree.GetItemText(item);
    const CString newName = info->item.pszText;
    if (oldName.CompareNoCase(newName) == 0 || !renameEntry(oldName, newName))
        return;
    m_tree.SetItemText(item, newName);
    HTREEITEM parent = m_tree.GetParentItem(item);
    // Sorts the siblings again after the rename. The items keep their indexes into m_ids when they
    // move.
    m_tree.SortChildren(parent != nullptr ? parent : TVI_ROOT);
}

// Removes the entry from its owner by object id, then deletes the tree item only if that worked,
// so the tree keeps showing what the dictionary holds. The owner is closed before any error
// message appears.
void KedvoUiTdcDict::deleteSelectedEntry() {
    if (currentObjectId.isNull())
        return;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, currentObjectId, PxDb::kForRead, true);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    const PxDbObjectId id = object->objectId();
    const PxDbObjectId ownerId = object->ownerId();
    object->close();
    PxDbDictionary* owner = nullptr;
    es = pxdbOpenObject(owner, ownerId, PxDb::kForWrite);
    if (es != Vstl::eOk) {
        AfxMessageBox("Couldn't open parent dictionary of this item!", MB_ICONERROR);
        KedvoTools::alertErrorStatus(es);
        return;
    }
    es = owner->remove(id);
    owner->close();
    if (es != Vstl::eOk) {
        AfxMessageBox("Couldn't remove this item!", MB_ICONERROR);
        KedvoTools::alertErrorStatus(es);
        return;
    }
    // Deleting the item also removes its child items from the tree. Their ids stay in m_ids, which
    // keeps the indexes of the remaining items valid.
    m_tree.DeleteItem(m_tree.GetSelectedItem());
}

void KedvoUiTdcDict::OnKeyDownTree(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* key = reinterpret_cast<const NMTVKEYDOWN*>(header);
    HTREEITEM item = m_tree.GetSelectedItem();
    if (key->wVKey != VK_DELETE || item == nullptr)
        return;
    CString question;
    question.Format("Are you sure you want to delete entry \"%s\"?",
                    static_cast<const char*>(m_tree.GetItemText(item)));
    // MB_DEFBUTTON2 makes No the default answer, so pressing Enter by habit does not delete the
    // entry.
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        deleteSelectedEntry();
}
