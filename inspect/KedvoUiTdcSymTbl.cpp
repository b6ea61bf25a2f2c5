#include "inspect/KedvoUiTdcSymTbl.h"

#include "CDataExchange.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbSymbolTableRecord.h"
#include "afxwin.h"
#include "inspect/KedvoClassCast.h"
#include "inspect/KedvoUiTdmEntities.h"
#include "res/resource.h"
#include "util/KedvoTools.h"

#include <array>
#include <type_traits>

namespace {

// Controls that make sense for a block table record alone; updateBlockControls shows or hides them
// together.
constexpr std::array<int, 5> kBlockControls = {
    IDC_KEDVO_ENTS_IN_BLOCK, IDC_KEDVO_REFS_TO_BLOCK, IDC_KEDVO_SHOW_ERASED_ENTS,
    IDC_KEDVO_SHOW_NESTED_REFS, IDC_KEDVO_SHOW_ERASED_REFS};

} // namespace

// The box for erased entities has no entry, because its state is fetched when the entities are
// listed. The two reference options can change whether the references button is enabled, so they
// are handled at the click.
BEGIN_MESSAGE_MAP(KedvoUiTdcSymTbl, KedvoUiTdcDbObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_SYMTBL_TREE, &KedvoUiTdcSymTbl::OnSelChangedTree)
ON_BN_CLICKED(IDC_KEDVO_ENTS_IN_BLOCK, &KedvoUiTdcSymTbl::OnEntitiesInBlock)
ON_BN_CLICKED(IDC_KEDVO_REFS_TO_BLOCK, &KedvoUiTdcSymTbl::OnReferencesToBlock)
ON_BN_CLICKED(IDC_KEDVO_SHOW_NESTED_REFS, &KedvoUiTdcSymTbl::OnShowReferenceOptions)
ON_BN_CLICKED(IDC_KEDVO_SHOW_ERASED_REFS, &KedvoUiTdcSymTbl::OnShowReferenceOptions)
END_MESSAGE_MAP()

KedvoUiTdcSymTbl::KedvoUiTdcSymTbl(PxDbDatabase* database) : m_database(database) {}

void KedvoUiTdcSymTbl::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcDbObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_SYMTBL_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_SYMTBL_LIST, m_list);
    DDX_Check(pDX, IDC_KEDVO_SHOW_ERASED_ENTS, m_showErasedEntities);
    DDX_Check(pDX, IDC_KEDVO_SHOW_NESTED_REFS, m_showNestedReferences);
    DDX_Check(pDX, IDC_KEDVO_SHOW_ERASED_REFS, m_showErasedReferences);
}

BOOL KedvoUiTdcSymTbl::OnInitDialog() {
    // The base call comes first: the data exchange it starts attaches m_tree, which addTable
    // fills.
    KedvoUiTdcDbObjectBase::OnInitDialog();
    addTable<PxDbBlockTable>("Block Table");
    addTable<PxDbDimStyleTable>("Dimension Style Table");
    addTable<PxDbLayerTable>("Layer Table");
    addTable<PxDbLinetypeTable>("Linetype Table");
    addTable<PxDbRegAppTable>("RegApp Table");
    addTable<PxDbTextStyleTable>("Text Style Table");
    addTable<PxDbViewTable>("View Table");
    addTable<PxDbViewportTable>("Viewport Table");
    addTable<PxDbUCSTable>("UCS Table");
    for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr;
         item = m_tree.GetNextSiblingItem(item)) {
        if (m_tree.GetItemText(item) == "Block Table")
            m_tree.SelectItem(item);
    }
    setUpFieldValueColumns(m_list);
    // Index 0 is the first id appended, which is the block table's if that table could be opened.
    // The index follows the order of the addTable calls, not the sorted order in the tree.
    showItemProperties(0);
    return TRUE;
}

// A table that cannot be opened is left out without a message. The table stays open for read while
// its records are listed and is closed afterwards.
template <typename Table> void KedvoUiTdcSymTbl::addTable(const char* label) {
    Table* table = nullptr;
    if (m_database->getSymbolTable(table, PxDb::kForRead) != Vstl::eOk)
        return;
    HTREEITEM item = addItem(label, table->objectId(), TVI_ROOT, TVI_SORT);
    // Viewport records keep the order of the iterator; the records of the other tables are sorted
    // by name.
    fillTable(item, table, !std::is_same_v<Table, PxDbViewportTable>);
    table->close();
}

HTREEITEM KedvoUiTdcSymTbl::addItem(const char* text, PxDbObjectId id, HTREEITEM parent,
                                    HTREEITEM after) {
    // The id is appended first, so its index is length - 1: with three ids stored, the fourth gets
    // parameter 3. Sorting in the tree cannot break the link, as the index travels with the item.
    m_ids.append(id);
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0,
                             static_cast<LPARAM>(m_ids.length() - 1), parent, after);
}

void KedvoUiTdcSymTbl::fillTable(HTREEITEM parent, PxDbSymbolTable* table, bool sorted) {
    PxDbSymbolTableIterator* iterator = nullptr;
    Vstl::ErrorStatus es;
    // Layer tables need their own iterator type, since setSkipHidden is called on it to have
    // hidden layers listed too.
    if (auto* layers = kedvoKindOf<PxDbLayerTable>(table)) {
        PxDbLayerTableIterator* layerIterator = nullptr;
        es = layers->newIterator(layerIterator);
        if (es == Vstl::eOk)
            layerIterator->setSkipHidden(false);
        iterator = layerIterator;
    } else {
        es = table->newIterator(iterator);
    }
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    for (; !iterator->done(); iterator->step()) {
        PxDbSymbolTableRecord* record = nullptr;
        es = iterator->getRecord(record, PxDb::kForRead);
        // A record that cannot be opened is reported and skipped; continue still runs
        // iterator->step(), so the loop moves on.
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        CString name;
        record->getName(name);
        addItem(name, record->objectId(), parent, sorted ? TVI_SORT : TVI_LAST);
        record->close();
    }
    // newIterator hands the iterator over to the caller, so it is freed here.
    delete iterator;
}

void KedvoUiTdcSymTbl::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    *result = 0;
    if (notify->itemNew.hItem == nullptr)
        return;
    showItemProperties(static_cast<int>(notify->itemNew.lParam));
}

void KedvoUiTdcSymTbl::showItemProperties(int index) {
    showObject(index >= 0 && index < m_ids.length() ? m_ids[index] : PxDbObjectId::kNull);
}

void KedvoUiTdcSymTbl::collectListedIds(PxDbObjectIdArray& ids) const {
    ids.append(m_ids);
}

bool KedvoUiTdcSymTbl::selectListedObject(PxDbObjectId id) {
    return selectTreeObject(m_tree, m_ids, id);
}

bool KedvoUiTdcSymTbl::showUnlistedObject(PxDbObjectId id) {
    m_tree.SelectItem(nullptr);
    showObject(id);
    return true;
}

void KedvoUiTdcSymTbl::showObject(PxDbObjectId id) {
    clearFieldValues();
    currentObjectId = id;
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, currentObjectId, PxDb::kForRead) != Vstl::eOk)
        object = nullptr;
    updateObjectButtons(this, object);
    updateBlockControls(object);
    noteObjectShown();
    if (object != nullptr) {
        showObjectProperties(object);
        object->close();
    }
    followShownObject(m_list);
}

Vstl::ErrorStatus KedvoUiTdcSymTbl::collectBlockReferences(PxDbObject* record,
                                                           PxDbObjectIdArray& ids,
                                                           bool withErased) {
    // Emptying the array first means that a wrong record type leaves no ids of an earlier call
    // behind. It also means that two calls on one array do not add up.
    ids.setLogicalLength(0);
    auto* block = kedvoKindOf<PxDbBlockTableRecord>(record);
    if (block == nullptr)
        return Vstl::eWrongObjectType;
    if (withErased)
        return block->getErasedBlockReferenceIds(ids);
    // The flag is the reverse of the check box: a cleared box (0) passes true and limits the
    // result to direct references. The box has no effect on the erased ones above.
    return block->getBlockReferenceIds(ids, m_showNestedReferences == 0, false);
}

void KedvoUiTdcSymTbl::updateBlockControls(PxDbObject* object) {
    const bool isBlock = kedvoKindOf<PxDbBlockTableRecord>(object) != nullptr;
    for (int id : kBlockControls) {
        if (CWnd* control = GetDlgItem(id); control != nullptr)
            control->ShowWindow(isBlock ? SW_SHOW : SW_HIDE);
    }
    if (!isBlock)
        return;
    PxDbObjectIdArray ids;
    bool any = collectBlockReferences(object, ids, false) == Vstl::eOk && ids.length() > 0;
    // Erased references count only if their box is set and no others were found. With none live
    // and two erased, the button is enabled when the box is set and disabled when it is not.
    if (!any && m_showErasedReferences != 0)
        any = collectBlockReferences(object, ids, true) == Vstl::eOk && ids.length() > 0;
    if (CWnd* button = GetDlgItem(IDC_KEDVO_REFS_TO_BLOCK); button != nullptr)
        button->EnableWindow(any ? TRUE : FALSE);
}

void KedvoUiTdcSymTbl::OnShowReferenceOptions() {
    // Brings the new state of the boxes into the members, which updateBlockControls reads; without
    // it the previous choice would decide.
    UpdateData(TRUE);
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, currentObjectId, PxDb::kForRead, true);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    updateBlockControls(object);
    object->close();
}

void KedvoUiTdcSymTbl::OnEntitiesInBlock() {
    UpdateData(TRUE);
    PxDbBlockTableRecord* block = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(block, currentObjectId, PxDb::kForRead);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    PxDbObjectIdArray ids;
    PxDbBlockTableRecordIterator* iterator = nullptr;
    es = block->newIterator(iterator, true, m_showErasedEntities == 0);
    if (es != Vstl::eOk) {
        KedvoTools::printErrorStatus(es);
    } else {
        // step takes the same skip flag as newIterator, so that erased entities are treated alike
        // at the first position and at each later one.
        for (; !iterator->done(); iterator->step(true, m_showErasedEntities == 0)) {
            PxDbObjectId id;
            if (iterator->getEntityId(id) == Vstl::eOk)
                ids.append(id);
        }
        delete iterator;
    }
    // Closed before the message box or browser appears, so the record is not held open while a
    // modal dialog runs.
    block->close();
    if (ids.length() == 0) {
        AfxMessageBox("There are no entities within this block.", MB_ICONWARNING);
        return;
    }
    CString name, title;
    KedvoTools::symbolName(currentObjectId, name);
    title.Format("Entities In Block \"%s\"", static_cast<const char*>(name));
    // The browser refers to the local ids array, which must outlive it; DoModal returns only once
    // the dialog has ended.
    KedvoUiTdmEntities dialog(ids, this, title);
    dialog.DoModal();
}

void KedvoUiTdcSymTbl::OnReferencesToBlock() {
    UpdateData(TRUE);
    PxDbBlockTableRecord* block = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(block, currentObjectId, PxDb::kForRead);
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    PxDbObjectIdArray ids;
    es = collectBlockReferences(block, ids, false);
    if (m_showErasedReferences != 0) {
        // A second array is needed because collectBlockReferences empties the one it is given;
        // reusing ids would lose the references already found.
        PxDbObjectIdArray erased;
        es = collectBlockReferences(block, erased, true);
        if (es == Vstl::eOk)
            ids.append(erased);
    }
    block->close();
    if (es != Vstl::eOk) {
        KedvoTools::alertErrorStatus(es);
        return;
    }
    if (ids.length() == 0) {
        AfxMessageBox("There are no references to this block.", MB_ICONWARNING);
        return;
    }
    CString name, title;
    KedvoTools::symbolName(currentObjectId, name);
    title.Format("References To Block \"%s\"", static_cast<const char*>(name));
    KedvoUiTdmEntities dialog(ids, this, title);
    dialog.DoModal();
}
