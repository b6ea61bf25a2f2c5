/*
 * Resolves, reloads, unloads, detaches and binds the external reference blocks of a drawing.
 * resolveBlock does the central work: it finds the file, loads the drawing, links the block to it,
 * resolves that drawing's own references through resolveNested, then adds the dependent symbols
 * and redraws. The two call each other and pass along a chain of file paths, which ends the
 * recursion at a circular reference. What is resolved is remembered outside, in the link of each
 * block and in the table of loaded files. Attaching and reloading are reported to the event and
 * editor reactors, with a begin followed by an end or an abort.
 */
#include "xref/VstlXrefManager.h"

#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbIdMapping.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEditorReactor.h"
#include "PxRxClass.h"
#include "PxRxEventReactor.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "db/VstlXrefLinks.h"
#include "db/VstlXrefSymbols.h"
#include "xref/VstlXrefFiles.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files being resolved, outermost first: a file met again is a circular reference.
using Chain = std::vector<std::string>;

// The same callable runs for both kinds of reactor, which is why the lambdas passed in take a
// PxRxEventReactor&. Either source may be absent.
template <typename Notification> void notifyEvents(Notification notification) {
    if (PxRxEvent* event = pxrxEvent())
        event->notify(notification);
    if (PxEditor* editor = pxedEditor())
        editor->notify([&](PxEditorReactor& reactor) { notification(reactor); });
}

// Paths are compared as plain text in the chain and in the table of loaded files, so each file
// needs one spelling. If the path cannot be made canonical, the text is used as given.
std::string canonicalText(const fs::path& path) {
    std::error_code error;
    fs::path found = fs::weakly_canonical(path, error);
    return error ? path.string() : found.string();
}

std::string ownFile(const PxDbDatabase* database) {
    const char* fileName = nullptr;
    if (database == nullptr || database->getFilename(fileName) != Vstl::eOk ||
        fileName == nullptr || *fileName == '\0')
        return std::string();
    return canonicalText(fileName);
}

// A copy of the record's values, usable after the record is closed, changed or erased;
// vstlDetachXref still needs the name once the block is gone.
struct XrefBlock {
    std::string name;
    std::string path;
    bool overlay = false;
    bool unloaded = false;
};

// Read without opening: the block may be open for write (a bind clones into it).
bool readBlock(PxDbObjectId id, XrefBlock& block) {
    const auto* record = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(id));
    if (record == nullptr || !record->isFromExternalReference())
        return false;
    block.name = record->name();
    const char* path = nullptr;
    record->pathName(path);
    block.path = path != nullptr ? path : "";
    block.overlay = record->isFromOverlayReference();
    block.unloaded = record->isUnloaded();
    return true;
}

// The loaded drawing's records that the xref shows as dependent ones, by the drawing's table
// they are seen in: layers, linetypes, text styles, each in its table's order.
std::vector<std::pair<PxDbObjectId, PxDbObjectIdArray>> shownRecordsOf(const VstlXrefLink& link,
                                                                       const PxDbDatabase* host) {
    // The link must hold a loaded drawing; vstlBindXref checks this before it calls.
    const PxDbDatabase* loaded = link.database.get();
    std::vector<std::pair<PxDbObjectId, PxDbObjectIdArray>> tables;
    const std::pair<PxDbObjectId, PxDbObjectId> kTables[] = {
        {loaded->layerTableId(), host->layerTableId()},
        {loaded->linetypeTableId(), host->linetypeTableId()},
        {loaded->textStyleTableId(), host->textStyleTableId()}};
    for (const auto& [sourceTable, hostTable] : kTables) {
        const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(sourceTable));
        PxDbObjectIdArray records;
        for (PxDbObjectId id :
             table != nullptr ? table->recordIds() : std::vector<PxDbObjectId>()) {
            // The forwards lead from a record of the loaded drawing to the one the host shows for
            // it. A record with no forward, or one that leads to a record that is not dependent,
            // is left out.
            auto forward = link.forwards.find(id);
            const auto* shown =
                forward != link.forwards.end()
                    ? PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(forward->second))
                    : nullptr;
            if (shown != nullptr && shown->isDependent())
                records.append(id);
        }
        // Tables with nothing to show are dropped, so the caller never clones an empty list.
        if (records.length() > 0)
            tables.emplace_back(hostTable, records);
    }
    return tables;
}

bool resolveBlock(PxDbObjectId id, Chain& chain, std::string& message);

// The references of the block show something else now: they are drawn anew.
void redrawReferences(PxDbObjectId block) {
    PxDbBlockTableRecord* record = nullptr;
    if (pxdbOpenObject(record, block, PxDb::kForRead) != Vstl::eOk)
        return;
    PxArray<PxDbObjectId> references;
    record->getBlockReferenceIds(references);
    // The record is closed before its references are opened for write. A reference that cannot be
    // opened is passed over and the others are still redrawn.
    record->close();
    for (int i = 0; i < references.length(); ++i) {
        PxDbEntity* reference = nullptr;
        if (pxdbOpenObject(reference, references[i], PxDb::kForWrite) == Vstl::eOk) {
            reference->recordGraphicsModified(true);
            reference->close();
        }
    }
}

// The drawing's own attachments, resolved inside the loaded drawing; overlays stay out.
void resolveNested(PxDbDatabase* loaded, Chain& chain) {
    for (PxDbObjectId nested : vstlXrefBlocksOf(loaded)) {
        XrefBlock block;
        if (!readBlock(nested, block) || block.unloaded)
            continue;
        if (block.overlay) {
            vstlForgetXrefLink(nested);
            continue;
        }
        std::string message;
        // A nested reference that fails is only printed; the drawing that attaches it still counts
        // as resolved.
        if (!resolveBlock(nested, chain, message))
            pxutPrintf("\n%s", message.c_str());
    }
}

bool resolveBlock(PxDbObjectId id, Chain& chain, std::string& message) {
    XrefBlock block;
    if (!readBlock(id, block)) {
        message = "That block is not an external reference.";
        return false;
    }
    PxDbDatabase* host = id.database();
    const std::string found = vstlFindXrefFile(block.path, host);
    if (found.empty()) {
        // The link is replaced even on failure, so the block no longer shows a drawing from an
        // earlier resolve.
        vstlSetXrefLink(id, {nullptr, PxDb::kXrfFileNotFound, std::string(), {}});
        vstlSetXrefSymbolsResolved(host, block.name, false);
        message = "Xref \"" + block.name + "\": file \"" + block.path + "\" not found.";
        return false;
    }
    // The attach begins once the file is found; a circular reference or a file that cannot
    // be read aborts it.
    auto refuse = [&](PxDbDatabase* from, const std::string& why) {
        notifyEvents([&](PxRxEventReactor& r) { r.beginAttach(host, found.c_str(), from); });
        vstlSetXrefLink(id, {nullptr, PxDb::kXrfUnresolved, found, {}});
        vstlSetXrefSymbolsResolved(host, block.name, false);
        notifyEvents([&](PxRxEventReactor& r) { r.abortAttach(host); });
        message = why;
        return false;
    };
    // Checked before loading, since loading would lead straight back into the same files. With the
    // chain A, B and a reference in B to A, the inner A is refused while B itself stays resolved.
    // The drawing passed on is null when the file is not loaded as a reference, as can be the case
    // for the host's own file.
    if (std::find(chain.begin(), chain.end(), found) != chain.end())
        return refuse(vstlLoadedXrefFile(found).get(), "Xref \"" + block.name +
                                                           "\": circular reference to \"" + found +
                                                           "\"; it is not loaded.");
    Vstl::ErrorStatus es = Vstl::eOk;
    std::shared_ptr<PxDbDatabase> loaded = vstlLoadXrefFile(found, es);
    if (loaded == nullptr)
        return refuse(nullptr, "Xref \"" + block.name + "\": \"" + found +
                                   "\" cannot be read: " + vstlErrorStatusText(es) + ".");
    notifyEvents([&](PxRxEventReactor& r) { r.beginAttach(host, found.c_str(), loaded.get()); });
    // The link is set before the symbols are added, because vstlAddXrefSymbols is given nothing
    // but the block.
    vstlSetXrefLink(id, {loaded, PxDb::kXrfResolved, found, {}});
    // The path is in the chain only while its own references are resolved. If A attaches B and C
    // and both attach D, the chain is A, B and later A, C when D is met, so sharing D is not taken
    // for a circle.
    chain.push_back(found);
    resolveNested(loaded.get(), chain);
    chain.pop_back();
    notifyEvents([&](PxRxEventReactor& r) { r.otherAttach(host, loaded.get()); });
    // The loaded drawing's symbols now lead to the drawing's dependent records.
    for (const VstlXrefForward& forward : vstlAddXrefSymbols(id))
        notifyEvents([&](PxRxEventReactor& r) { r.redirected(forward.shown, forward.original); });
    notifyEvents([&](PxRxEventReactor& r) { r.endAttach(host); });
    // Redrawn last, when the link, the nested references and the symbols are all in place.
    redrawReferences(id);
    return true;
}

// The chain starts with the host's own file, so a drawing that references itself is refused. A
// host without a file name may itself be a loaded reference; failing that too, the chain starts
// empty.
Chain chainOf(const PxDbDatabase* host) {
    Chain chain;
    std::string own = ownFile(host);
    if (own.empty())
        own = vstlXrefFileOf(host);
    if (!own.empty())
        chain.push_back(own);
    return chain;
}

} // namespace

void vstlRedrawXrefReferences(const PxDbDatabase* loaded) {
    for (PxDbObjectId block : vstlBlocksShowing(loaded))
        redrawReferences(block);
}

std::string vstlFindXrefFile(const std::string& path, const PxDbDatabase* host) {
    if (path.empty())
        return std::string();
    // The path as written comes first, then the path below the host's folder, then the bare file
    // name in that folder. For "refs/door.dwg" in "/work/plan.dwg" these are "refs/door.dwg" from
    // the current directory, "/work/refs/door.dwg" and "/work/door.dwg". An absolute path skips
    // the second, and a host without a file tries only the first.
    std::vector<fs::path> candidates{fs::path(path)};
    const std::string own = ownFile(host);
    if (!own.empty()) {
        const fs::path folder = fs::path(own).parent_path();
        if (fs::path(path).is_relative())
            candidates.push_back(folder / path);
        candidates.push_back(folder / fs::path(path).filename());
    }
    for (const fs::path& candidate : candidates) {
        // Taking the error code keeps an unreachable candidate from throwing; it counts as not
        // found and the next one is tried.
        std::error_code error;
        if (fs::is_regular_file(candidate, error))
            return canonicalText(candidate);
    }
    return std::string();
}

std::vector<PxDbObjectId> vstlXrefBlocksOf(const PxDbDatabase* database) {
    std::vector<PxDbObjectId> blocks;
    PxDbSymbolTable* table = nullptr;
    if (database == nullptr ||
        pxdbOpenObject(table, database->blockTableId(), PxDb::kForRead) != Vstl::eOk)
        return blocks;
    // The ids are copied and the table closed before the records are read, so the callers can work
    // on the blocks without the table being held open here.
    const std::vector<PxDbObjectId> ids = table->recordIds();
    table->close();
    for (PxDbObjectId id : ids) {
        XrefBlock block;
        if (!id.isErased() && readBlock(id, block))
            blocks.push_back(id);
    }
    return blocks;
}

bool vstlResolveXref(PxDbObjectId block, std::string& message) {
    Chain chain = chainOf(block.database());
    return resolveBlock(block, chain, message);
}

bool vstlReloadXref(PxDbObjectId block, std::string& message) {
    // The drawing and the drawings it attaches are read from disk again.
    const VstlXrefReloadScope reloading;
    XrefBlock xref;
    if (!readBlock(block, xref)) {
        message = "That block is not an external reference.";
        return false;
    }
    PxDbDatabase* host = block.database();
    PxDbBlockTableRecord* record = nullptr;
    // resolveBlock does not look at the unloaded mark, but vstlResolveXrefsOf and resolveNested
    // skip marked blocks, so a reload has to clear it.
    if (xref.unloaded && pxdbOpenObject(record, block, PxDb::kForWrite) == Vstl::eOk) {
        record->setIsUnloaded(false);
        record->close();
    }
    const std::string found = vstlFindXrefFile(xref.path, host);
    // The copy the block showed, when it is of the same file (a new path may name another).
    std::shared_ptr<PxDbDatabase> before;
    // Sharing the pointer keeps the old drawing alive while the links to it are replaced, so the
    // blocks showing it can still be looked up.
    if (const VstlXrefLink* link = vstlXrefLink(block); link != nullptr && link->foundPath == found)
        before = link->database;
    // The file as it is on disk now, for every block that shows it (through the block's copy or
    // the one loaded now, which differ when the block's path changed); resolving then finds
    // it loaded.
    std::shared_ptr<PxDbDatabase> fresh;
    // With no file found this part is skipped, restore notifications included; resolveBlock below
    // searches again and reports the missing file.
    if (!found.empty()) {
        // Must be fetched before the reload, which puts the fresh drawing into the table under the
        // same path.
        const std::shared_ptr<PxDbDatabase> current = vstlLoadedXrefFile(found);
        Vstl::ErrorStatus es = Vstl::eOk;
        fresh = vstlReloadXrefFile(found, es);
        // A file that cannot be read ends the reload before any link is changed, so the blocks
        // keep the drawing they had. The restore has not been announced yet, so there is nothing
        // to abort.
        if (fresh == nullptr) {
            message = "Xref \"" + xref.name + "\": \"" + found +
                      "\" cannot be read: " + vstlErrorStatusText(es) + ".";
            return false;
        }
        notifyEvents(
            [&](PxRxEventReactor& r) { r.beginRestore(host, xref.name.c_str(), fresh.get()); });
        std::vector<PxDbObjectId> sharing =
            before != nullptr ? vstlBlocksShowing(before.get()) : std::vector<PxDbObjectId>();
        // When both are the same drawing its blocks are already in the list and are not added
        // twice.
        if (current != nullptr && current != before) {
            const std::vector<PxDbObjectId> others = vstlBlocksShowing(current.get());
            sharing.insert(sharing.end(), others.begin(), others.end());
        }
        for (PxDbObjectId other : sharing) {
            // The block being reloaded is left to resolveBlock, which also handles its nested
            // references and the attach notifications.
            if (other == block)
                continue;
            vstlSetXrefLink(other, {fresh, PxDb::kXrfResolved, found, {}});
            vstlAddXrefSymbols(other);
        }
    }
    // The reload scope already lists this file as read, so resolveBlock gets the fresh drawing
    // from the table and not a further copy. Files nested in it that are not yet listed are read
    // from disk on first use.
    Chain chain = chainOf(host);
    const bool resolved = resolveBlock(block, chain, message);
    if (!found.empty()) {
        // Under the same condition as beginRestore above, so each restore that was begun is closed
        // by an end or an abort.
        notifyEvents([&](PxRxEventReactor& r) {
            if (resolved)
                r.endRestore(host);
            else
                r.abortRestore(host);
        });
    }
    return resolved;
}

// With onlyUnlinked set, blocks that already have a link are passed over; vstlBindXref uses this
// to reach just the references that came in with the clones. A failure is printed and the
// remaining blocks are still tried.
void vstlResolveXrefsOf(PxDbDatabase* database, bool onlyUnlinked) {
    for (PxDbObjectId block : vstlXrefBlocksOf(database)) {
        XrefBlock xref;
        if (!readBlock(block, xref) || xref.unloaded ||
            (onlyUnlinked && vstlXrefLink(block) != nullptr))
            continue;
        std::string message;
        if (!vstlResolveXref(block, message))
            pxutPrintf("\n%s", message.c_str());
    }
}

Vstl::ErrorStatus vstlUnloadXref(PxDbObjectId block) {
    PxDbBlockTableRecord* record = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(record, block, PxDb::kForWrite); es != Vstl::eOk)
        return es;
    // Only the mark is set; the path stays in the record, so vstlReloadXref can find the file
    // again.
    record->setIsUnloaded(true);
    const std::string name = record->name();
    record->close();
    // This gives up the block's share of the loaded drawing, which goes away once no other block
    // or caller holds it. The redraw comes after, so the references are drawn without it.
    vstlForgetXrefLink(block);
    vstlSetXrefSymbolsResolved(block.database(), name, false);
    redrawReferences(block);
    return Vstl::eOk;
}

Vstl::ErrorStatus vstlDetachXref(PxDbObjectId block) {
    XrefBlock xref;
    if (!readBlock(block, xref))
        return Vstl::eNotApplicable;
    PxDbBlockTableRecord* record = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(record, block, PxDb::kForRead); es != Vstl::eOk)
        return es;
    // The references go first and the block after them, so that no insertion is left pointing to
    // an erased block. The record is closed in between and opened again for write.
    PxArray<PxDbObjectId> references;
    record->getBlockReferenceIds(references);
    record->close();
    for (int i = 0; i < references.length(); ++i) {
        PxDbEntity* reference = nullptr;
        if (pxdbOpenObject(reference, references[i], PxDb::kForWrite) == Vstl::eOk) {
            reference->erase();
            reference->close();
        }
    }
    if (Vstl::ErrorStatus es = pxdbOpenObject(record, block, PxDb::kForWrite); es != Vstl::eOk)
        return es;
    Vstl::ErrorStatus es = record->erase();
    record->close();
    // The link and the symbols are removed only once the erase has succeeded; a block that refuses
    // it keeps both.
    if (es != Vstl::eOk)
        return es;
    vstlForgetXrefLink(block);
    vstlRemoveXrefSymbols(block.database(), xref.name);
    return Vstl::eOk;
}

Vstl::ErrorStatus vstlBindXref(PxDbObjectId block, bool insert) {
    XrefBlock xref;
    if (!readBlock(block, xref))
        return Vstl::eNotApplicable;
    const VstlXrefLink* link = vstlXrefLink(block);
    // Only a reference that is loaded and resolved has contents to bind; an unloaded, missing or
    // circular one is turned away here.
    if (link == nullptr || link->database == nullptr || link->status != PxDb::kXrfResolved)
        return Vstl::eInvalidInput;
    // A share of its own keeps the drawing alive to the end of the function, past the point where
    // the block's link is forgotten.
    std::shared_ptr<PxDbDatabase> loaded = link->database;
    PxDbBlockTableRecord* space = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(space, loaded->modelSpaceId(), PxDb::kForRead);
        es != Vstl::eOk)
        return es;
    // Only the entities of the model space that are not erased are taken; the space is closed
    // again before the cloning starts.
    PxDbObjectIdArray ids;
    for (PxDbObjectId id : space->entityIds()) {
        if (!id.isErased())
            ids.append(id);
    }
    space->close();
    // The clones go into the block while it still names the drawing, so that names mangled
    // for the reference take its name (even when other blocks show the same drawing).
    const VstlXrefBindScope binding(block);
    PxDbIdMapping map;
    map.setDeepCloneContext(insert ? PxDb::kDcXrefInsert : PxDb::kDcXrefBind);
    const PxDb::DuplicateRecordCloning drc = insert ? PxDb::kDrcIgnore : PxDb::kDrcXrefMangleName;
    Vstl::ErrorStatus es = loaded->wblockCloneObjects(ids, block, map, drc);
    // The symbols it showed come along too, used or not: bound under mangled names, inserted
    // under their own. They take over from the dependent records.
    PxDbDatabase* host = block.database();
    // Read from the link and its forwards, so this has to come before the link is forgotten and
    // the dependent records are removed below.
    std::vector<std::pair<PxDbObjectId, PxDbObjectIdArray>> shown = shownRecordsOf(*link, host);
    // Stops at the first error, which stays in es and is returned at the end.
    for (std::size_t t = 0; es == Vstl::eOk && t < shown.size(); ++t) {
        PxDbObjectIdArray& records = shown[t].second;
        PxDbIdMapping symbols;
        symbols.setDeepCloneContext(map.deepCloneContext());
        es = loaded->wblockCloneObjects(records, shown[t].first, symbols, drc);
        for (int i = 0; es == Vstl::eOk && i < records.length(); ++i) {
            // The pair starts with just the source id, and compute fills in what the mapping knows
            // of it. A record is announced only if a clone was really made and has an id in the
            // host.
            PxDbIdPair pair(records[i], PxDbObjectId(), false);
            if (symbols.compute(pair) && pair.isCloned() && !pair.value().isNull())
                notifyEvents(
                    [&](PxRxEventReactor& r) { r.comandeered(host, pair.value(), loaded.get()); });
        }
    }
    // Then the block stops being a reference.
    PxDbBlockTableRecord* record = nullptr;
    if (Vstl::ErrorStatus opened = pxdbOpenObject(record, block, PxDb::kForWrite);
        opened != Vstl::eOk)
        return opened;
    record->setIsFromExternalReference(false);
    record->setIsFromOverlayReference(false);
    record->setPathName("");
    record->close();
    // From here the block is an ordinary one: its flags and path are cleared above, and the link
    // and the dependent symbols kept under the reference's name go now that their clones exist.
    vstlForgetXrefLink(block);
    vstlRemoveXrefSymbols(host, xref.name);
    // The bound drawing's own attachments are references of this drawing now.
    vstlResolveXrefsOf(block.database(), true);
    return es;
}
