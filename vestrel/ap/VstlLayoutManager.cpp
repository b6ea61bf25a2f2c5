/*
 * Keeps a drawing's layouts, their blocks and the layout dictionary in step. The calls that take a
 * name find it in a fresh list from layoutsOf, then open and edit the objects behind the entry. No
 * list is kept between calls, so the dictionary, TILEMODE and the paper space id decide each
 * answer. Copying, deleting and renaming tell the reactors before the work and then send either
 * the done or the abort notice. A change of current layout goes through switchTo, whether it
 * starts from a name, an id, a deletion or a TILEMODE change.
 */
#include "ap/VstlLayoutManager.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbEntity.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayout.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbUndoController.h"
#include "PxEditorReactor.h"
#include "PxGeMatrix3d.h"
#include "PxRxClass.h"
#include "base/VstlText.h"
#include "db/VstlDbMemoryFiler.h"

#include <algorithm>
#include <memory>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbLayoutManagerReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbLayoutManager, PxRxObject)

void PxDbLayoutManagerReactor::layoutCreated(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutToBeRemoved(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutRemoved(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::abortLayoutRemoved(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutToBeCopied(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutCopied(const char*, const PxDbObjectId&, const char*,
                                            const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::abortLayoutCopied(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutToBeRenamed(const char*, const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutRenamed(const char*, const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::abortLayoutRename(const char*, const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutSwitched(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::plotStyleTableChanged(const char*, const PxDbObjectId&) {}
void PxDbLayoutManagerReactor::layoutsReordered() {}
void PxDbLayoutManagerReactor::refreshLayoutTabs() {}

// One manager serves all databases and is made on first use. The host services hand out its
// address, so callers must not delete it.
VstlLayoutManager& vstlLayoutManager() {
    static VstlLayoutManager manager;
    return manager;
}

PxDbLayoutManager* PxDbHostApplicationServices::layoutManager() const {
    return &vstlLayoutManager();
}

namespace {

using Entry = VstlLayoutManager::Entry;

// The layout of a name in the list, case not mattering.
const Entry* named(const std::vector<Entry>& layouts, const char* name) {
    // The result points into the caller's list, so that list must outlive it and stay unchanged. A
    // null name finds nothing; "PLAN" finds a layout stored as "Plan".
    if (name == nullptr)
        return nullptr;
    const std::string wanted = vstlToUpper(name);
    for (const Entry& layout : layouts) {
        if (vstlToUpper(layout.name) == wanted)
            return &layout;
    }
    return nullptr;
}

// Model space is recognised by its block, not by its name or tab number, so a wrong tab number
// cannot mislead the callers. The database must not be null here.
bool isModel(const PxDbDatabase* database, const Entry& layout) {
    return layout.block == database->modelSpaceId();
}

int paperLayoutCount(const PxDbDatabase* database, const std::vector<Entry>& layouts) {
    return static_cast<int>(std::count_if(layouts.begin(), layouts.end(),
                                          [&](const Entry& e) { return !isModel(database, e); }));
}

// The limit of 255 counts bytes, so a name with multibyte characters reaches it with fewer
// characters. The null test has to come first because the later tests read the string.
bool isValidLayoutName(const char* name) {
    return name != nullptr && *name != '\0' && std::string(name).size() <= 255 &&
           pxdbSNValid(name, false);
}

// A block name "*Paper_SpaceN" no block of the drawing has.
std::string freePaperSpaceName(PxDbBlockTable* blocks) {
    // Counts up from 0 and takes the first gap: with *Paper_Space0 and *Paper_Space2 present the
    // answer is *Paper_Space1. The caller holds the block table open for write and adds the block
    // under this name before closing it.
    for (int n = 0;; ++n) {
        std::string name = vstlFormat("*Paper_Space%d", n);
        if (!blocks->has(name.c_str()))
            return name;
    }
}

// Copies every unerased entity of one block into another.
void copyEntities(PxDbObjectId fromBlock, PxDbObjectId toBlock) {
    PxDbBlockTableRecord* source = nullptr;
    if (pxdbOpenObject(source, fromBlock, PxDb::kForRead) != Vstl::eOk)
        return;
    // The ids are taken first so that the source block is closed again before any entity or the
    // target block is opened.
    std::vector<PxDbObjectId> ids = source->entityIds();
    source->close();
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbEntity* copy = nullptr;
        // The identity matrix makes this a plain copy. Each entity is handled on its own: one that
        // cannot be opened, copied or appended is passed over and the rest still go across.
        Vstl::ErrorStatus es = entity->getTransformedCopy(PxGeMatrix3d::kIdentity, copy);
        entity->close();
        // Until the append succeeds the copy belongs to this function, and the pointer deletes it
        // on each early continue.
        std::unique_ptr<PxDbEntity> owner(copy);
        PxDbBlockTableRecord* target = nullptr;
        if (es != Vstl::eOk || pxdbOpenObject(target, toBlock, PxDb::kForWrite) != Vstl::eOk)
            continue;
        es = target->appendPxDbEntity(copy);
        target->close();
        // The target block has taken the entity, so it is released and closed; deleting it now
        // would destroy an object the database holds.
        if (es == Vstl::eOk)
            owner.release()->close();
    }
}

// The settings of one layout given to another; its name, block, tab and extension
// dictionary stay its own.
void copySettings(PxDbObjectId fromId, PxDbObjectId toId) {
    PxDbLayout* from = nullptr;
    if (pxdbOpenObject(from, fromId, PxDb::kForRead) != Vstl::eOk)
        return;
    PxDbLayout* to = nullptr;
    if (pxdbOpenObject(to, toId, PxDb::kForWrite) != Vstl::eOk) {
        from->close();
        return;
    }
    // The full field copy runs only when neither layout has an extension dictionary. If either has
    // one, just the current style sheet is carried over.
    if (from->extensionDictionary().isNull() && to->extensionDictionary().isNull()) {
        const char* name = nullptr;
        to->getLayoutName(name);
        // Reading the fields back overwrites the target's name, block and tab with the source's,
        // so they are saved before the filer runs and put back after it. Without that, two layouts
        // would claim the same block and isModel, switchTo and the rest could not tell them apart.
        const std::string keptName = name;
        const PxDbObjectId keptBlock = to->getBlockTableRecordId();
        const int keptTab = to->getTabOrder();
        VstlDbMemoryFiler filer(PxDb::kCopyFiler);
        from->dwgOutFields(&filer);
        // The filer was just written to its end, so it must go back to the start before the same
        // fields are read.
        filer.rewind();
        to->dwgInFields(&filer);
        to->setLayoutName(keptName.c_str());
        to->setPlotSettingsName(keptName.c_str());
        to->setBlockTableRecordId(keptBlock);
        to->setTabOrder(keptTab);
        // The source may be the selected tab; its copy must not come in selected as well.
        to->setTabSelected(false);
    } else {
        to->setCurrentStyleSheet(from->getCurrentStyleSheet());
    }
    to->close();
    from->close();
}

void eraseBlockEntities(PxDbObjectId blockId) {
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return;
    // The ids are collected and the block closed before erasing starts, so the list being walked
    // does not change underneath the loop.
    std::vector<PxDbObjectId> ids = block->entityIds();
    block->close();
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForWrite) == Vstl::eOk) {
            entity->erase();
            entity->close();
        }
    }
}

} // namespace

// The working database may itself be null, so callers still have to test the result or pass it to
// something that accepts null, as layoutsOf does.
PxDbDatabase* VstlLayoutManager::databaseOr(PxDbDatabase* database) {
    return database != nullptr ? database : pxdbHostApplicationServices()->workingDatabase();
}

const PxDbDatabase* VstlLayoutManager::databaseOr(const PxDbDatabase* database) {
    return database != nullptr ? database : pxdbHostApplicationServices()->workingDatabase();
}

// Builds the list the other methods work from. The entries are plain copies and each object is
// closed again, so callers are free to open the layouts or the dictionary for write. The name
// comes from the dictionary key, not from the layout object. A null database or an unreadable
// dictionary gives an empty list, and a layout that cannot be opened is left out.
std::vector<Entry> VstlLayoutManager::layoutsOf(const PxDbDatabase* database) {
    std::vector<Entry> layouts;
    PxDbDictionary* dictionary = nullptr;
    if (database == nullptr ||
        pxdbOpenObject(dictionary, database->layoutDictionaryId(), PxDb::kForRead) != Vstl::eOk)
        return layouts;
    std::unique_ptr<PxDbDictionaryIterator> iterator(dictionary->newIterator());
    for (; iterator != nullptr && !iterator->done(); iterator->next()) {
        PxDbLayout* layout = nullptr;
        if (pxdbOpenObject(layout, iterator->objectId(), PxDb::kForRead) != Vstl::eOk)
            continue;
        layouts.push_back({layout->objectId(), layout->getBlockTableRecordId(), iterator->name(),
                           layout->getTabOrder()});
        layout->close();
    }
    dictionary->close();
    // Model space leads whatever its recorded tab says.
    std::stable_sort(layouts.begin(), layouts.end(), [&](const Entry& a, const Entry& b) {
        bool aModel = isModel(database, a);
        bool bModel = isModel(database, b);
        if (aModel != bModel)
            return aModel;
        return a.tabOrder < b.tabOrder;
    });
    return layouts;
}

PxDbObjectId VstlLayoutManager::getActiveLayoutBTRId(const PxDbDatabase* database) const {
    database = databaseOr(database);
    if (database == nullptr)
        return {};
    // TILEMODE on means model space is current. Otherwise it is the block recorded as paper space,
    // which stays recorded while the user is in model space.
    return database->tilemode() ? database->modelSpaceId() : database->paperSpaceId();
}

PxDbObjectId VstlLayoutManager::getActiveLayoutId(const PxDbDatabase* database) const {
    database = databaseOr(database);
    // With a null database both the block and the list are empty, so the loop does not run and a
    // null id is returned.
    const PxDbObjectId block = getActiveLayoutBTRId(database);
    for (const Entry& layout : layoutsOf(database)) {
        if (layout.block == block)
            return layout.id;
    }
    return {};
}

const char* VstlLayoutManager::findActiveLayout(bool allowModel,
                                                const PxDbDatabase* database) const {
    database = databaseOr(database);
    // The returned text lives in activeName_, so the pointer holds only until the next call. An
    // empty string, not null, stands for no database, no matching layout, or model space when the
    // caller does not allow it.
    activeName_.clear();
    if (database == nullptr || (!allowModel && database->tilemode()))
        return activeName_.c_str();
    const PxDbObjectId block = getActiveLayoutBTRId(database);
    for (const Entry& layout : layoutsOf(database)) {
        if (layout.block == block)
            activeName_ = layout.name;
    }
    return activeName_.c_str();
}

PxDbObjectId VstlLayoutManager::findLayoutNamed(const char* name,
                                                const PxDbDatabase* database) const {
    const std::vector<Entry> layouts = layoutsOf(databaseOr(database));
    const Entry* found = named(layouts, name);
    return found == nullptr ? PxDbObjectId() : found->id;
}

bool VstlLayoutManager::layoutExists(const char* name, const PxDbDatabase* database) const {
    return !findLayoutNamed(name, database).isNull();
}

int VstlLayoutManager::countLayouts(const PxDbDatabase* database) const {
    // Model space is counted along with the paper space layouts.
    return static_cast<int>(layoutsOf(databaseOr(database)).size());
}

Vstl::ErrorStatus VstlLayoutManager::getLayoutNames(PxArray<CString>& names,
                                                    const PxDbDatabase* database) const {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    // Names are appended in tab order with model space first; whatever the array already held
    // stays in front of them.
    for (const Entry& layout : layoutsOf(database))
        names.append(CString(layout.name.c_str()));
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::switchTo(PxDbDatabase* database, const Entry& layout) {
    // The paper space block is set before TILEMODE changes, so that when paper space becomes
    // current it already shows the wanted layout. Going to model space leaves the recorded paper
    // space alone, which lets a later return find the same layout.
    const bool model = isModel(database, layout);
    if (!model)
        database->setPaperSpaceId(layout.block);
    // TILEMODE is set only when it differs. A call from tilemodeChanged finds it already right and
    // so does not set it again.
    if (database->tilemode() != model) {
        if (Vstl::ErrorStatus es = database->setTilemode(model); es != Vstl::eOk)
            return es;
    }
    // Which tab is selected follows the switch, which itself is no undo step (TILEMODE and
    // the paper space are not undone either).
    PxDbUndoController* undo = database->undoController();
    // The earlier state is remembered so that a controller that was already disabled stays
    // disabled afterwards.
    const bool recording = undo != nullptr && undo->isEnabled();
    if (undo != nullptr)
        undo->setEnabled(false);
    for (const Entry& other : layoutsOf(database)) {
        PxDbLayout* object = nullptr;
        if (pxdbOpenObject(object, other.id, PxDb::kForWrite) == Vstl::eOk) {
            // Each layout is written, not only the new one, so the previously selected tab is
            // cleared in the same pass.
            object->setTabSelected(other.id == layout.id);
            object->close();
        }
    }
    if (undo != nullptr)
        undo->setEnabled(recording);
    // Reactors hear of the switch only after the tabs are settled and undo recording is restored,
    // so changes they make are recorded as usual.
    notify([&](PxDbLayoutManagerReactor& r) { r.layoutSwitched(layout.name.c_str(), layout.id); });
    if (PxEditor* editor = pxedEditor())
        editor->notify([&](PxEditorReactor& r) { r.layoutSwitched(layout.name.c_str()); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::setCurrentLayout(const char* name, PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    // The list is held in a local because the entry handed to switchTo points into it.
    const std::vector<Entry> layouts = layoutsOf(database);
    const Entry* layout = named(layouts, name);
    if (layout == nullptr)
        return Vstl::eLayoutNotFound;
    return switchTo(database, *layout);
}

Vstl::ErrorStatus VstlLayoutManager::setCurrentLayoutId(PxDbObjectId layoutId) {
    // The id brings its own database, so the working database plays no part here. A null id has
    // none and is refused.
    PxDbDatabase* database = layoutId.database();
    if (database == nullptr)
        return Vstl::eNullObjectId;
    for (const Entry& layout : layoutsOf(database)) {
        if (layout.id == layoutId)
            return switchTo(database, layout);
    }
    return Vstl::eLayoutNotFound;
}

Vstl::ErrorStatus VstlLayoutManager::makeLayout(PxDbDatabase* database, const char* name,
                                                PxDbObjectId& layoutId, PxDbObjectId& blockId) {
    if (!isValidLayoutName(name))
        return Vstl::eInvalidLayout;
    const std::vector<Entry> layouts = layoutsOf(database);
    // The duplicate test ignores case, so "plan" is refused while "Plan" exists. It comes before
    // any object is made, leaving nothing to undo.
    if (named(layouts, name) != nullptr)
        return Vstl::eDuplicateKey;
    PxDbBlockTable* blocks = nullptr;
    if (Vstl::ErrorStatus es = database->getBlockTable(blocks, PxDb::kForWrite); es != Vstl::eOk)
        return es;
    auto* block = new PxDbBlockTableRecord();
    block->setName(freePaperSpaceName(blocks).c_str());
    Vstl::ErrorStatus es = blocks->add(blockId, block);
    blocks->close();
    // A block the table refused still belongs to this method and is deleted. Once added it belongs
    // to the database, so the later failure path erases and closes it instead.
    if (es != Vstl::eOk) {
        delete block;
        return es;
    }
    // The new layout goes behind the highest tab: with tabs 0, 1 and 2 in use it gets 3. With no
    // layouts it gets 1, since 0 is left to model space.
    int lastTab = 0;
    for (const Entry& layout : layouts)
        lastTab = std::max(lastTab, layout.tabOrder);
    auto* layout = new PxDbLayout();
    layout->setLayoutName(name);
    layout->setPlotSettingsName(name);
    layout->setTabOrder(lastTab + 1);
    layout->setBlockTableRecordId(blockId);
    PxDbDictionary* dictionary = nullptr;
    es = pxdbOpenObject(dictionary, database->layoutDictionaryId(), PxDb::kForWrite);
    if (es == Vstl::eOk) {
        es = dictionary->setAt(name, layout, layoutId);
        dictionary->close();
    }
    if (es != Vstl::eOk) {
        delete layout;
        block->erase();
        block->close();
        return es;
    }
    layout->close();
    // The layout already points to its block; this sets the link back, which is possible only now
    // that the dictionary has given the layout an id.
    block->setLayoutId(layoutId);
    block->close();
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::createLayout(const char* newName, PxDbObjectId& layoutId,
                                                  PxDbObjectId& blockTableRecId,
                                                  PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    // Reactors are told only of a layout that was really made; a failure returns the error with no
    // notice.
    if (Vstl::ErrorStatus es = makeLayout(database, newName, layoutId, blockTableRecId);
        es != Vstl::eOk)
        return es;
    notify([&](PxDbLayoutManagerReactor& r) { r.layoutCreated(newName, layoutId); });
    notify([](PxDbLayoutManagerReactor& r) { r.refreshLayoutTabs(); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::copyLayout(const char* copyName, const char* newName,
                                                PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    const std::vector<Entry> layouts = layoutsOf(database);
    const Entry* source = named(layouts, copyName);
    if (source == nullptr)
        return Vstl::eLayoutNotFound;
    const std::string sourceName = source->name;
    // This notice goes out before the request is checked, so model space as the source, a bad new
    // name or a duplicate each end in the abort notice. An unknown source name returns earlier and
    // sends neither.
    notify(
        [&](PxDbLayoutManagerReactor& r) { r.layoutToBeCopied(sourceName.c_str(), source->id); });
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    Vstl::ErrorStatus es = isModel(database, *source)
                               ? Vstl::eInvalidLayout
                               : makeLayout(database, newName, layoutId, blockId);
    if (es != Vstl::eOk) {
        notify([&](PxDbLayoutManagerReactor& r) {
            r.abortLayoutCopied(sourceName.c_str(), source->id);
        });
        return es;
    }
    // makeLayout has closed the new layout and block, so both can be opened again here to receive
    // the settings and entities.
    copySettings(source->id, layoutId);
    copyEntities(source->block, blockId);
    notify([&](PxDbLayoutManagerReactor& r) {
        r.layoutCopied(sourceName.c_str(), source->id, newName, layoutId);
    });
    notify([](PxDbLayoutManagerReactor& r) { r.refreshLayoutTabs(); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::removeLayout(PxDbDatabase* database, const Entry& layout) {
    const std::vector<Entry> layouts = layoutsOf(database);
    // Model space cannot be removed, and at least one paper space layout must remain: Model and A
    // alone refuse to give up A.
    if (isModel(database, layout) || paperLayoutCount(database, layouts) < 2)
        return Vstl::eInvalidLayout;
    // The recorded paper space must not point to a block about to be erased, so another layout is
    // chosen first.
    if (layout.block == database->paperSpaceId()) {
        // The next paper space layout takes over, or the one before when this is the last.
        auto self = std::find_if(layouts.begin(), layouts.end(),
                                 [&](const Entry& e) { return e.id == layout.id; });
        // Model space leads the list and at least two paper layouts exist, so the entry before the
        // last one is also a paper layout. In Model, A, B, C, removing B picks C and removing C
        // picks B.
        const Entry& heir = self + 1 != layouts.end() ? *(self + 1) : *(self - 1);
        // In model space only the recorded block moves, so the user stays there and no switch is
        // announced. In paper space the removed layout is the one on show, so a full switch is
        // needed.
        if (database->tilemode())
            database->setPaperSpaceId(heir.block);
        else if (Vstl::ErrorStatus es = switchTo(database, heir); es != Vstl::eOk)
            return es;
    }
    eraseBlockEntities(layout.block);
    PxDbDictionary* dictionary = nullptr;
    Vstl::ErrorStatus es =
        pxdbOpenObject(dictionary, database->layoutDictionaryId(), PxDb::kForWrite);
    if (es != Vstl::eOk)
        return es;
    es = dictionary->remove(layout.id);
    dictionary->close();
    if (es != Vstl::eOk)
        return es;
    for (PxDbObjectId id : {layout.id, layout.block}) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForWrite) == Vstl::eOk) {
            object->erase();
            object->close();
        }
    }
    std::vector<Entry> remaining;
    for (const Entry& other : layouts) {
        if (other.id != layout.id)
            remaining.push_back(other);
    }
    // Closes the gap in the tab numbers: after B goes from A 1, B 2, C 3, layout C becomes 2.
    return renumberTabs(database, remaining);
}

Vstl::ErrorStatus VstlLayoutManager::deleteLayout(const char* delName, PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    const std::vector<Entry> layouts = layoutsOf(database);
    const Entry* found = named(layouts, delName);
    if (found == nullptr)
        return Vstl::eLayoutNotFound;
    // The copy keeps the name and id for the notices that follow the removal.
    const Entry layout = *found;
    notify(
        [&](PxDbLayoutManagerReactor& r) { r.layoutToBeRemoved(layout.name.c_str(), layout.id); });
    if (Vstl::ErrorStatus es = removeLayout(database, layout); es != Vstl::eOk) {
        notify([&](PxDbLayoutManagerReactor& r) {
            r.abortLayoutRemoved(layout.name.c_str(), layout.id);
        });
        return es;
    }
    notify([&](PxDbLayoutManagerReactor& r) { r.layoutRemoved(layout.name.c_str(), layout.id); });
    notify([](PxDbLayoutManagerReactor& r) { r.refreshLayoutTabs(); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::renameLayout(const char* oldName, const char* newName,
                                                  PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    const std::vector<Entry> layouts = layoutsOf(database);
    const Entry* layout = named(layouts, oldName);
    if (layout == nullptr)
        return Vstl::eLayoutNotFound;
    const std::string from = layout->name;
    // A null new name becomes an empty string, so reactors get a valid pointer and the name check
    // below turns it down.
    const char* to = newName == nullptr ? "" : newName;
    notify([&](PxDbLayoutManagerReactor& r) { r.layoutToBeRenamed(from.c_str(), to, layout->id); });
    const Entry* clash = named(layouts, to);
    Vstl::ErrorStatus es = Vstl::eOk;
    if (isModel(database, *layout) || !isValidLayoutName(to))
        es = Vstl::eInvalidLayout;
    else if (clash != nullptr && clash->id != layout->id)
        es = Vstl::eDuplicateKey;
    PxDbDictionary* dictionary = nullptr;
    // From here each step runs only while the earlier ones succeeded, and the shared status
    // decides which notice is sent at the end.
    if (es == Vstl::eOk)
        es = pxdbOpenObject(dictionary, database->layoutDictionaryId(), PxDb::kForWrite);
    if (es == Vstl::eOk) {
        // The dictionary key is the name that layoutsOf reports, so it has to change along with
        // the name kept in the layout object.
        es = dictionary->setName(from.c_str(), to) ? Vstl::eOk : Vstl::eInvalidLayout;
        dictionary->close();
    }
    PxDbLayout* object = nullptr;
    if (es == Vstl::eOk && pxdbOpenObject(object, layout->id, PxDb::kForWrite) == Vstl::eOk) {
        object->setLayoutName(to);
        object->close();
    }
    if (es != Vstl::eOk) {
        notify([&](PxDbLayoutManagerReactor& r) {
            r.abortLayoutRename(from.c_str(), to, layout->id);
        });
        return es;
    }
    notify([&](PxDbLayoutManagerReactor& r) { r.layoutRenamed(from.c_str(), to, layout->id); });
    notify([](PxDbLayoutManagerReactor& r) { r.refreshLayoutTabs(); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::renumberTabs(PxDbDatabase* database,
                                                  const std::vector<Entry>& order) {
    int tab = 0;
    for (const Entry& layout : order) {
        PxDbLayout* object = nullptr;
        if (Vstl::ErrorStatus es = pxdbOpenObject(object, layout.id, PxDb::kForWrite);
            es != Vstl::eOk)
            return es;
        // Model space gets 0 without using up a number, so the paper layouts run from 1 in the
        // order given, wherever model space stands in it.
        object->setTabOrder(isModel(database, layout) ? 0 : ++tab);
        object->close();
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::setTabOrder(const char* name, int tabOrder,
                                                 PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    std::vector<Entry> layouts = layoutsOf(database);
    const Entry* found = named(layouts, name);
    if (found == nullptr)
        return Vstl::eLayoutNotFound;
    // The allowed range is 1 to the number of paper layouts, which also keeps the insertion below
    // inside the list.
    if (isModel(database, *found) || tabOrder < 1 || tabOrder > paperLayoutCount(database, layouts))
        return Vstl::eInvalidLayout;
    // The entry is copied because erasing from the list makes the found pointer useless. Moving C
    // to 1 in Model, A, B, C leaves Model, A, B and then gives Model, C, A, B, numbered 0 to 3.
    const Entry moved = *found;
    std::erase_if(layouts, [&](const Entry& e) { return e.id == moved.id; });
    // Model space keeps index 0, so the tab number is the index.
    layouts.insert(layouts.begin() + tabOrder, moved);
    if (Vstl::ErrorStatus es = renumberTabs(database, layouts); es != Vstl::eOk)
        return es;
    notify([](PxDbLayoutManagerReactor& r) { r.layoutsReordered(); });
    notify([](PxDbLayoutManagerReactor& r) { r.refreshLayoutTabs(); });
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLayoutManager::setPlotStyleTable(const char* name, const char* styleSheet,
                                                       PxDbDatabase* database) {
    database = databaseOr(database);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    const PxDbObjectId id = findLayoutNamed(name, database);
    if (id.isNull())
        return Vstl::eLayoutNotFound;
    PxDbLayout* layout = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(layout, id, PxDb::kForWrite); es != Vstl::eOk)
        return es;
    // A null style sheet is treated as an empty name, both for the layout and in the notice to the
    // reactors.
    Vstl::ErrorStatus es = layout->setCurrentStyleSheet(styleSheet == nullptr ? "" : styleSheet);
    layout->close();
    if (es != Vstl::eOk)
        return es;
    notify([&](PxDbLayoutManagerReactor& r) {
        r.plotStyleTableChanged(styleSheet == nullptr ? "" : styleSheet, id);
    });
    return Vstl::eOk;
}

void VstlLayoutManager::ensurePaperSpace(PxDbDatabase* database) {
    if (database == nullptr)
        return;
    PxDbBlockTableRecord* block = nullptr;
    // Opening the recorded block is only a test: if it works, the record is kept as it is.
    // Otherwise the first paper layout in tab order takes its place, and if there is none the
    // record stays unchanged.
    if (pxdbOpenObject(block, database->paperSpaceId(), PxDb::kForRead) == Vstl::eOk) {
        block->close();
        return;
    }
    for (const Entry& layout : layoutsOf(database)) {
        if (!isModel(database, layout)) {
            database->setPaperSpaceId(layout.block);
            return;
        }
    }
}

// Brings the selected tab and the reactors into line after TILEMODE has changed. The layout is
// picked by the block that is now active, so it already agrees with TILEMODE.
void VstlLayoutManager::tilemodeChanged(PxDbDatabase* database) {
    const PxDbObjectId block = getActiveLayoutBTRId(database);
    for (const Entry& layout : layoutsOf(database)) {
        if (layout.block == block) {
            switchTo(database, layout);
            return;
        }
    }
}
