/*
 * Lets entities of one block be edited as clones in another block and brings the edits back
 * afterwards. A check-out clones and transforms them and records the pairs under the destination's
 * document, one record per document; check-in and abort find that record by transaction id and end
 * by removing it. Within one drawing the originals are rewritten in place, while for an xref the
 * work set is cloned back into the referenced drawing, which is then saved. Reactors are notified
 * while the transaction object still exists, and during a check-out or check-in that object
 * carries the caller's id mapping.
 */
#include "ap/VstlLongTransactionManager.h"

#include "PxApDocManager.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbIdMapping.h"
#include "PxDbLongTransaction.h"
#include "PxDbMain.h"
#include "PxRxClass.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlXrefLinks.h"
#include "xref/VstlXrefManager.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

PXRX_NO_CONS_DEFINE_MEMBERS(PxApLongTransactionReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxApLongTransactionManager, PxRxObject)

void PxApLongTransactionReactor::beginCheckOut(PxDbLongTransaction&, PxDbObjectIdArray&) {}
void PxApLongTransactionReactor::endCheckOut(PxDbLongTransaction&) {}
void PxApLongTransactionReactor::beginCheckIn(PxDbLongTransaction&) {}
void PxApLongTransactionReactor::endCheckIn(PxDbLongTransaction&) {}
void PxApLongTransactionReactor::abortLongTransaction(PxDbLongTransaction&) {}

VstlLongTransactionManager& vstlLongTransactionManager() {
    static VstlLongTransactionManager manager;
    return manager;
}

PxApLongTransactionManager* pxapLongTransactionManagerPtr() {
    return &vstlLongTransactionManager();
}

namespace {

// The one block all the entities are in; null when they are in several or cannot be read.
PxDbObjectId commonBlock(const PxDbObjectIdArray& ids) {
    // Stays null for an empty list, which the caller cannot tell from entities in several blocks.
    PxDbObjectId block;
    for (int i = 0; i < ids.length(); ++i) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, ids[i], PxDb::kForRead) != Vstl::eOk)
            return {};
        PxDbObjectId own = entity->blockId();
        entity->close();
        if (!block.isNull() && own != block)
            return {};
        block = own;
    }
    return block;
}

std::vector<PxDbObjectId> entitiesOf(PxDbObjectId blockId) {
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return {};
    // The ids are copied out and the block closed, so callers may append to the block or erase
    // from it while they loop over the result.
    std::vector<PxDbObjectId> ids = block->entityIds();
    block->close();
    return ids;
}

void transformEntity(PxDbObjectId id, const PxGeMatrix3d& xform) {
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, id, PxDb::kForWrite) != Vstl::eOk)
        return;
    // A refused transform is given up with cancel() instead of being closed as a change; the
    // caller is not told.
    if (entity->transformBy(xform) != Vstl::eOk)
        entity->cancel();
    else
        entity->close();
}

// The transaction's mapping while a check-out or check-in runs.
void setActiveIdMap(PxDbObjectId transId, PxDbIdMapping* idMap) {
    // Reached without opening it, so this works whatever the open state. The mapping belongs to
    // the caller, so each path that sets it must set null again before returning.
    if (auto* transaction = PxDbLongTransaction::cast(PxDbDatabase::residentObject(transId)))
        transaction->setActiveIdMap(idMap);
}

void eraseObject(PxDbObjectId id) {
    PxDbObject* object = nullptr;
    // An id that no longer opens is passed over, so callers may list objects the user has already
    // erased.
    if (pxdbOpenObject(object, id, PxDb::kForWrite) == Vstl::eOk) {
        object->erase();
        object->close();
    }
}

// The edited state of the clone, brought back into the original's frame, given to the
// original: its own object part (owner, reactors, extension dictionary, xdata) stays, the
// entity's fields come from the clone.
Vstl::ErrorStatus updateOriginal(PxDbObjectId originalId, PxDbObjectId cloneId,
                                 const PxGeMatrix3d& back) {
    PxDbEntity* clone = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(clone, cloneId, PxDb::kForRead); es != Vstl::eOk)
        return es;
    PxDbEntity* edited = nullptr;
    // The clone is only read; the transform goes into a copy outside the database, so a kept work
    // set stays where it is.
    Vstl::ErrorStatus es = clone->getTransformedCopy(back, edited);
    VstlDbMemoryFiler cloneObjectPart;
    // The qualified call writes the base object's part alone. Only its length is used, to find
    // where the entity's fields begin.
    clone->PxDbObject::dwgOutFields(&cloneObjectPart);
    clone->close();
    std::unique_ptr<PxDbEntity> owner(edited);
    if (es != Vstl::eOk)
        return es;
    PxDbEntity* original = nullptr;
    if (es = pxdbOpenObject(original, originalId, PxDb::kForWrite); es != Vstl::eOk)
        return es;
    // Fields are read back as a plain run of bytes, which an entity of another class would
    // misread.
    if (original->isA() != edited->isA()) {
        original->close();
        return Vstl::eWrongObjectType;
    }
    VstlDbMemoryFiler state;
    original->PxDbObject::dwgOutFields(&state);
    VstlDbMemoryFiler editedState;
    edited->dwgOutFields(&editedState);
    std::vector<std::uint8_t> bytes = state.takeBytes();
    const std::vector<std::uint8_t>& rest = editedState.bytes();
    // Joins the original's object part to the edited entity's fields. With 40 bytes of object part
    // in the original, 32 in the clone and 132 bytes in the edited copy, the first 32 of the copy
    // are dropped and 40 + 100 are read back.
    bytes.insert(bytes.end(), rest.begin() + cloneObjectPart.bytes().size(), rest.end());
    VstlDbMemoryFiler combined(PxDb::kCopyFiler, std::move(bytes));
    es = original->dwgInFields(&combined);
    original->close();
    return es;
}

// Whether the entity is a reference to the block, or to a block holding one at any depth;
// blocks already looked into are passed over.
bool showsBlock(PxDbObjectId entityId, PxDbObjectId blockId, std::set<PxDbObjectId>& seen) {
    PxDbBlockReference* reference = nullptr;
    // The open is typed, so it also fails for an entity that is no block reference, and such an
    // entity shows nothing.
    if (pxdbOpenObject(reference, entityId, PxDb::kForRead) != Vstl::eOk)
        return false;
    const PxDbObjectId shown = reference->blockTableRecord();
    reference->close();
    if (shown == blockId)
        return true;
    // Answering false for a block already seen is enough, because a hit inside it would have ended
    // the search. This also stops endless recursion and walks a block referenced fifty times just
    // once.
    if (!seen.insert(shown).second)
        return false;
    const std::vector<PxDbObjectId> inner = entitiesOf(shown);
    return std::any_of(inner.begin(), inner.end(),
                       [&](PxDbObjectId id) { return showsBlock(id, blockId, seen); });
}

// Whether the work set in the destination (what it did not hold before the check-out)
// would put a reference to the origin block into that block itself.
bool workSetShowsOrigin(PxDbObjectId destination, const std::vector<PxDbObjectId>& before,
                        PxDbObjectId origin) {
    // Shared by the whole work set, so nested blocks are not walked again for each entity.
    std::set<PxDbObjectId> seen;
    for (PxDbObjectId id : entitiesOf(destination)) {
        if (std::find(before.begin(), before.end(), id) == before.end() &&
            showsBlock(id, origin, seen))
            return true;
    }
    return false;
}

// The xref block of the destination's drawing that shows the drawing; null when none does.
PxDbObjectId xrefBlockShowing(const PxDbDatabase* shown, const PxDbDatabase* destination) {
    for (PxDbObjectId block : vstlBlocksShowing(shown)) {
        if (block.database() == destination)
            return block;
    }
    return {};
}

// The xref block's forwards, as pairs of a mapping: the loaded drawing's records to the
// drawing's dependent ones for a check-out, the other way for a check-in.
void seedForwards(PxDbObjectId xrefBlock, PxDbIdMapping& map, bool toDrawing) {
    const VstlXrefLink* link = vstlXrefLink(xrefBlock);
    if (link == nullptr)
        return;
    // If record A of the loaded drawing is shown as B in the host drawing, a check-out gets A to B
    // and a check-in B to A. The pairs are marked as not cloned, since both records exist already.
    for (const auto& [original, shown] : link->forwards)
        map.assign(toDrawing ? PxDbIdPair(original, shown, false)
                             : PxDbIdPair(shown, original, false));
}

PxDbObjectId mappedId(const PxDbIdMapping& map, PxDbObjectId key) {
    PxDbIdPair pair(key, PxDbObjectId(), false);
    return map.compute(pair) ? pair.value() : PxDbObjectId();
}

} // namespace

// Holds the transaction open for read while the reactors run. When it cannot be opened, they are
// not called at all, so notifications must come before the transaction is erased.
template <typename Notification>
void VstlLongTransactionManager::notify(PxDbObjectId transId, Notification notification) const {
    PxDbLongTransaction* transaction = nullptr;
    if (pxdbOpenObject(transaction, transId, PxDb::kForRead) != Vstl::eOk)
        return;
    reactors_.notify([&](PxApLongTransactionReactor& r) { notification(r, *transaction); });
    transaction->close();
}

VstlLongTransactionManager::Active* VstlLongTransactionManager::find(PxDbObjectId transId) {
    return const_cast<Active*>(std::as_const(*this).find(transId));
}

const VstlLongTransactionManager::Active*
VstlLongTransactionManager::find(PxDbObjectId transId) const {
    for (const auto& [document, active] : active_) {
        // The map is keyed by document, so a transaction id takes a walk over the entries; a null
        // id matches none.
        if (active.transaction != transId || transId.isNull())
            continue;
        // An undo may have taken the transaction object away again.
        PxDbLongTransaction* transaction = nullptr;
        if (pxdbOpenObject(transaction, transId, PxDb::kForRead) != Vstl::eOk)
            return nullptr;
        transaction->close();
        return &active;
    }
    return nullptr;
}

PxDbObjectId
VstlLongTransactionManager::currentLongTransactionFor(const PxApDocument* document) const {
    auto found = active_.find(document);
    // Asks find() as well, so an entry whose transaction object has been undone does not keep the
    // document busy.
    if (found == active_.end() || find(found->second.transaction) == nullptr)
        return {};
    return found->second.transaction;
}

Vstl::ErrorStatus VstlLongTransactionManager::checkOut(PxDbObjectId& transId,
                                                       PxDbObjectIdArray& objList,
                                                       PxDbObjectId toBlock,
                                                       PxDbIdMapping& errorMap,
                                                       const PxGeMatrix3d& xform) {
    // Cleared first and set only at the very end, so the caller holds a null id after any failure.
    transId = PxDbObjectId();
    if (objList.isEmpty() || toBlock.isNull())
        return Vstl::eInvalidInput;
    const PxDbObjectId origin = commonBlock(objList);
    if (origin.isNull())
        return Vstl::eNotInBlock;
    if (origin == toBlock)
        return Vstl::eLongTransReferenceError;
    PxDbDatabase* database = origin.database();
    PxDbDatabase* destination = toBlock.database();
    // Objects of another drawing are checked out only from an xref the destination shows.
    const PxDbObjectId xrefBlock =
        destination != database ? xrefBlockShowing(database, destination) : PxDbObjectId();
    if (destination != database && xrefBlock.isNull())
        return Vstl::eWrongDatabase;
    // The record goes under the document where the work set is edited, not the one the objects
    // come from.
    const PxApDocument* document = pxDocManagerPtr()->document(destination);
    if (!currentLongTransactionFor(document).isNull())
        return Vstl::eDocumentBusy;

    auto* transaction = new PxDbLongTransaction();
    transaction->setBlocks(origin, toBlock);
    PxDbObjectId id;
    // Until this succeeds the transaction is a plain heap object to delete; afterwards it belongs
    // to the database and is only closed. It has to be closed before notify() opens it again.
    if (Vstl::ErrorStatus es = destination->addPxDbObject(id, transaction); es != Vstl::eOk) {
        delete transaction;
        return es;
    }
    transaction->close();
    setActiveIdMap(id, &errorMap);
    notify(id, [&](PxApLongTransactionReactor& r, PxDbLongTransaction& t) {
        // The list is passed by non-const reference ahead of the cloning, so a reactor's changes
        // to it decide what is cloned.
        r.beginCheckOut(t, objList);
    });
    // The destination's contents are noted before cloning. Taken later, the list would include the
    // clones, and check-in would no longer tell the work set from what was there before.
    Active active{id, origin, toBlock, xform, {}, entitiesOf(toBlock), xrefBlock, nullptr};
    Vstl::ErrorStatus es = Vstl::eOk;
    if (xrefBlock.isNull()) {
        es = database->deepCloneObjects(objList, toBlock, errorMap);
    } else {
        // The work set lies on the drawing's dependent layers, linetypes and styles.
        active.xrefDatabase = vstlXrefLink(xrefBlock)->database;
        // Must precede the cloning, which looks in the mapping for the records the clones are to
        // use.
        seedForwards(xrefBlock, errorMap, true);
        es = database->wblockCloneObjects(objList, toBlock, errorMap, PxDb::kDrcIgnore);
    }
    if (es != Vstl::eOk) {
        // Reactors hear of the failure while the transaction can still be opened. Nothing has been
        // entered in active_ yet, so erasing the object is all the cleaning up of the record.
        notify(id, [](PxApLongTransactionReactor& r, PxDbLongTransaction& t) {
            r.abortLongTransaction(t);
        });
        setActiveIdMap(id, nullptr);
        eraseObject(id);
        return es;
    }
    for (int i = 0; i < objList.length(); ++i) {
        PxDbIdPair pair(objList[i], PxDbObjectId(), false);
        // An object that was not cloned gets no pair, so check-in leaves its original alone.
        if (!errorMap.compute(pair) || pair.value().isNull())
            continue;
        transformEntity(pair.value(), xform);
        active.pairs.push_back({objList[i], pair.value()});
    }
    // Entered before endCheckOut, so reactors can already ask for clones and originals by
    // transaction id. It also replaces an entry left by an undone transaction.
    active_[document] = std::move(active);
    notify(id, [](PxApLongTransactionReactor& r, PxDbLongTransaction& t) { r.endCheckOut(t); });
    setActiveIdMap(id, nullptr);
    transId = id;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLongTransactionManager::checkIn(PxDbObjectId transId, PxDbIdMapping& errorMap,
                                                      bool keepObjs) {
    Active* active = find(transId);
    if (active == nullptr)
        return Vstl::eInvalidInput;
    // These checks come before any notification or change, so a refused check-in leaves the
    // transaction active and it can be tried again.
    if (workSetShowsOrigin(active->destination, active->before, active->origin))
        return Vstl::eSelfReference;
    if (!active->xrefBlock.isNull()) {
        // The xref must still show the drawing the objects were checked out from.
        const VstlXrefLink* link = vstlXrefLink(active->xrefBlock);
        if (link == nullptr || link->database != active->xrefDatabase)
            return Vstl::eNotApplicable;
    }
    setActiveIdMap(transId, &errorMap);
    notify(transId,
           [](PxApLongTransactionReactor& r, PxDbLongTransaction& t) { r.beginCheckIn(t); });
    if (!active->xrefBlock.isNull()) {
        const Vstl::ErrorStatus es = checkInToXref(*active, errorMap, keepObjs);
        notify(transId,
               [](PxApLongTransactionReactor& r, PxDbLongTransaction& t) { r.endCheckIn(t); });
        setActiveIdMap(transId, nullptr);
        // The transaction ends whatever checkInToXref returned; that status is still passed to the
        // caller.
        finish(transId, true);
        return es;
    }
    // Undoes the check-out's transform: if that moved the work set by 100 in x, an entity now at x
    // = 130 goes back to 30.
    const PxGeMatrix3d back = active->toWork.inverse();
    std::vector<PxDbObjectId> cloneIds;
    for (const Pair& pair : active->pairs) {
        // Listed even if it turns out to be erased. The list serves twice: to tell clones from
        // newly drawn entities below, and to name what is erased at the end.
        cloneIds.push_back(pair.clone);
        PxDbEntity* clone = nullptr;
        if (pxdbOpenObject(clone, pair.clone, PxDb::kForRead) != Vstl::eOk) {
            eraseObject(pair.original); // the user erased it from the work set
            continue;
        }
        clone->close();
        // The pair is marked as not cloned, because the original object lives on with new
        // contents.
        if (updateOriginal(pair.original, pair.clone, back) == Vstl::eOk)
            errorMap.assign(PxDbIdPair(pair.clone, pair.original, false, true));
    }
    // What was drawn into the destination meanwhile joins the block.
    for (PxDbObjectId id : entitiesOf(active->destination)) {
        const bool known =
            std::find(active->before.begin(), active->before.end(), id) != active->before.end() ||
            std::find(cloneIds.begin(), cloneIds.end(), id) != cloneIds.end();
        PxDbEntity* entity = nullptr;
        if (known || pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbEntity* copy = nullptr;
        Vstl::ErrorStatus es = entity->getTransformedCopy(back, copy);
        entity->close();
        // Deletes the copy on each path where the block does not take it.
        std::unique_ptr<PxDbEntity> owner(copy);
        PxDbBlockTableRecord* block = nullptr;
        if (es != Vstl::eOk || pxdbOpenObject(block, active->origin, PxDb::kForWrite) != Vstl::eOk)
            continue;
        PxDbObjectId added;
        es = block->appendPxDbEntity(added, copy);
        block->close();
        if (es != Vstl::eOk)
            continue;
        // Once appended, the copy belongs to the database, so it is released from the pointer and
        // closed, not deleted.
        owner.release()->close();
        errorMap.assign(PxDbIdPair(id, added, true, true));
        // Reached only after the copy has joined the block, so an entity that could not be copied
        // is not erased from the destination.
        cloneIds.push_back(id);
    }
    if (!keepObjs) {
        for (PxDbObjectId id : cloneIds)
            eraseObject(id);
    }
    notify(transId, [](PxApLongTransactionReactor& r, PxDbLongTransaction& t) { r.endCheckIn(t); });
    setActiveIdMap(transId, nullptr);
    // Comes last: it erases the transaction the notifications need, and active points at nothing
    // afterwards.
    finish(transId, true);
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlLongTransactionManager::abortLongTransaction(PxDbObjectId transId,
                                                                   bool keepObjs) {
    Active* active = find(transId);
    if (active == nullptr)
        return Vstl::eInvalidInput;
    // Sent before the clones go, so reactors can still look them up.
    notify(transId, [](PxApLongTransactionReactor& r, PxDbLongTransaction& t) {
        r.abortLongTransaction(t);
    });
    if (!keepObjs) {
        // Only the clones are erased; entities drawn into the destination meanwhile stay. The
        // originals need no restoring, as the check-out only copied them.
        for (const Pair& pair : active->pairs)
            eraseObject(pair.clone);
    }
    finish(transId, true);
    return Vstl::eOk;
}

void VstlLongTransactionManager::finish(PxDbObjectId transId, bool eraseTransaction) {
    for (auto it = active_.begin(); it != active_.end(); ++it) {
        if (it->second.transaction == transId) {
            // The erase invalidates the iterator, so the loop must stop here. Pointers to this
            // entry obtained from find() end with it.
            active_.erase(it);
            break;
        }
    }
    if (eraseTransaction)
        eraseObject(transId);
}

Vstl::ErrorStatus VstlLongTransactionManager::checkInToXref(Active& active, PxDbIdMapping& errorMap,
                                                            bool keepObjs) {
    PxDbDatabase* loaded = active.xrefDatabase.get();
    PxDbDatabase* drawing = active.destination.database();
    // The work set: the clones still there with their originals, and what was drawn since.
    PxDbObjectIdArray work;
    // Runs parallel to work, with a null id for an entity that has no original. If the second of
    // three clones was erased and a line was drawn, work holds clone 1, clone 3 and the line, and
    // originals holds original 1, original 3 and null.
    std::vector<PxDbObjectId> originals;
    std::vector<PxDbObjectId> cloneIds;
    for (const Pair& pair : active.pairs) {
        cloneIds.push_back(pair.clone);
        PxDbEntity* clone = nullptr;
        if (pxdbOpenObject(clone, pair.clone, PxDb::kForRead) != Vstl::eOk) {
            eraseObject(pair.original); // the user erased it from the work set
            continue;
        }
        clone->close();
        work.append(pair.clone);
        originals.push_back(pair.original);
    }
    for (PxDbObjectId id : entitiesOf(active.destination)) {
        const bool known =
            std::find(active.before.begin(), active.before.end(), id) != active.before.end() ||
            std::find(cloneIds.begin(), cloneIds.end(), id) != cloneIds.end();
        PxDbEntity* entity = nullptr;
        if (known || pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        entity->close();
        work.append(id);
        originals.push_back(PxDbObjectId());
    }
    // Copied back into the xref's drawing on its own layers and linetypes; an edited object
    // takes its original's place (and id), so what refers to it there still does.
    PxDbIdMapping map;
    seedForwards(active.xrefBlock, map, false);
    // An empty work set skips only the cloning. The save below still runs, since originals erased
    // above have to disappear from the file too.
    if (!work.isEmpty()) {
        if (Vstl::ErrorStatus es =
                drawing->wblockCloneObjects(work, loaded->modelSpaceId(), map, PxDb::kDrcIgnore);
            es != Vstl::eOk)
            return es;
    }
    const PxGeMatrix3d back = active.toWork.inverse();
    for (int i = 0; i < work.length(); ++i) {
        const PxDbObjectId copy = mappedId(map, work[i]);
        if (copy.isNull())
            continue;
        // The copy was cloned at its place in the work set, so it is moved back before it takes
        // over the original's id.
        transformEntity(copy, back);
        const PxDbObjectId original = originals[std::size_t(i)];
        PxDbEntity* entity = nullptr;
        // A new entity, or one whose original no longer opens, stays in the xref's drawing under
        // the id it got from cloning.
        if (original.isNull() || pxdbOpenObject(entity, original, PxDb::kForWrite) != Vstl::eOk) {
            errorMap.assign(PxDbIdPair(work[i], copy, true, true));
            continue;
        }
        // With the original under id 2A and the copy under 7F, a swap leaves the edited entity
        // under 2A and the old one under 7F, which is erased. If the swap is refused, 2A is erased
        // instead and the edit stays under 7F.
        const Vstl::ErrorStatus swapped = entity->swapIdWith(copy);
        entity->close();
        // The object under the copy's id now holds the state before the edit.
        eraseObject(swapped == Vstl::eOk ? copy : original);
        errorMap.assign(PxDbIdPair(work[i], swapped == Vstl::eOk ? original : copy, false, true));
    }
    if (!keepObjs) {
        for (int i = 0; i < work.length(); ++i)
            eraseObject(work[i]);
    }
    // The referenced file gets the edit; every reference to it shows it.
    const VstlXrefLink* link = vstlXrefLink(active.xrefBlock);
    const std::string path = link != nullptr ? link->foundPath : std::string();
    // A resolved xref's symbols forward to the host drawing's records, but the file must be
    // written with its own. They are put back for the save, and forwarding is restored afterwards
    // only if that first step worked.
    const bool original = loaded->restoreOriginalXrefSymbols() == Vstl::eOk;
    const Vstl::ErrorStatus saved = loaded->saveAs(path.c_str(), true);
    if (original)
        loaded->restoreForwardingXrefSymbols();
    // Runs whether or not the save succeeded, because the loaded drawing has changed in memory
    // either way.
    vstlRedrawXrefReferences(loaded);
    return saved;
}

void VstlLongTransactionManager::forget(const PxApDocument* document) {
    // Drops only the record: no reactor is told and no transaction or clone is erased. The pointer
    // serves just as a key and is not dereferenced.
    active_.erase(document);
}

PxDbObjectId VstlLongTransactionManager::workSetCloneOf(PxDbObjectId transId,
                                                        PxDbObjectId original) const {
    const Active* active = find(transId);
    if (active == nullptr)
        return {};
    // Knows only pairs made by the check-out; the result is null for other objects and for a
    // transaction that is no longer active.
    for (const Pair& pair : active->pairs) {
        if (pair.original == original)
            return pair.clone;
    }
    return {};
}

PxDbObjectId VstlLongTransactionManager::originalOf(PxDbObjectId transId,
                                                    PxDbObjectId clone) const {
    const Active* active = find(transId);
    if (active == nullptr)
        return {};
    // The reverse lookup over the same pairs, so an entity drawn since the check-out has no
    // original here.
    for (const Pair& pair : active->pairs) {
        if (pair.clone == clone)
            return pair.original;
    }
    return {};
}
