// The clone operations of a database: deep clone, wblock clone, wblock and insert.
#include "PxDbDatabase.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbEntity.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "clone/VstlCloneEvents.h"
#include "clone/VstlCloneOperation.h"
#include "clone/VstlCloneProcedure.h"
#include "clone/VstlWriteAccess.h"
#include "db/VstlDbDefaultDrawing.h"
#include "io/VstlDwgReader.h"
#include "io/VstlDwgWriter.h"

#include <memory>
#include <strings.h>

namespace {

using Kind = VstlCloneSession::Kind;

// The named object dictionary's entries that belong to the drawing itself, not to what it
// holds: an insert leaves the destination's own.
const char* const kDrawingOwnEntries[] = {VstlDbDefaultDrawing::kLayoutDictionary,
                                          VstlDbDefaultDrawing::kPlotSettingsDictionary, nullptr};

// Reports the first id that is null or from another database; an empty list passes. The callers
// run it before they start an operation or send a notice, so a refusal leaves nothing to undo.
Vstl::ErrorStatus checkIds(const PxDbObjectIdArray& ids, const PxDbDatabase* database) {
    for (const PxDbObjectId& id : ids) {
        if (id.isNull())
            return Vstl::eNullObjectId;
        if (id.database() != database)
            return Vstl::eWrongDatabase;
    }
    return Vstl::eOk;
}

// The entities of a block, erased ones left out.
PxDbObjectIdArray entitiesOf(PxDbObjectId blockId) {
    PxDbObjectIdArray ids;
    // An id that does not lead to a block table record gives an empty list, not an error.
    if (const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockId))) {
        for (const PxDbObjectId& id : block->entityIds()) {
            if (id.isResident() && !id.isErased())
                ids.append(id);
        }
    }
    return ids;
}

// The records of every table of a database, blocks that are layouts left out. The viewport
// table is not among them: it is the drawing's window arrangement, not part of its contents.
PxDbObjectIdArray recordsOf(const PxDbDatabase* database) {
    const PxDbObjectId tables[] = {database->linetypeTableId(),  database->layerTableId(),
                                   database->textStyleTableId(), database->dimStyleTableId(),
                                   database->regAppTableId(),    database->UCSTableId(),
                                   database->viewTableId(),      database->blockTableId()};
    PxDbObjectIdArray ids;
    for (const PxDbObjectId& tableId : tables) {
        const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(tableId));
        if (table == nullptr)
            continue;
        for (const PxDbObjectId& id : table->recordIds()) {
            const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(id));
            // block is null for records of the other tables, so the layout test touches blocks
            // only.
            if (!id.isResident() || id.isErased() || (block != nullptr && block->isLayout()))
                continue;
            ids.append(id);
        }
    }
    return ids;
}

// A block of the destination under name, emptied when it exists (its references then show
// the new contents).
Vstl::ErrorStatus defineBlock(PxDbDatabase* database, const char* name, const PxGePoint3d& origin,
                              PxDbObjectId& blockId) {
    VstlWriteAccess tableAccess(database->blockTableId());
    auto* table = PxDbSymbolTable::cast(tableAccess.object());
    if (table == nullptr)
        return tableAccess.status();
    blockId = table->findRecord(name, false);
    if (!blockId.isNull()) {
        // entitiesOf returns its own list of ids, so erasing does not disturb the walk. An entity
        // that cannot be opened for writing stays in the block.
        for (const PxDbObjectId& id : entitiesOf(blockId)) {
            VstlWriteAccess entity(id);
            if (entity.object() != nullptr)
                entity.object()->erase();
        }
        VstlWriteAccess block(blockId);
        if (auto* record = PxDbBlockTableRecord::cast(block.object()))
            record->setOrigin(origin);
        return block.status();
    }
    // The new record belongs to this function until the table has accepted it, hence the delete on
    // both failures; after add it is only closed.
    auto* block = new PxDbBlockTableRecord();
    if (Vstl::ErrorStatus es = block->setName(name); es != Vstl::eOk) {
        delete block;
        return es;
    }
    block->setOrigin(origin);
    if (Vstl::ErrorStatus es = table->add(blockId, block); es != Vstl::eOk) {
        delete block;
        return es;
    }
    return block->close();
}

// Transforms the primary entity clones of an insert.
void transformPrimaryClones(PxDbIdMapping& map, const PxGeMatrix3d& xform) {
    if (xform.isEqualTo(PxGeMatrix3d::kIdentity))
        return;
    PxDbIdMappingIter pairs(map);
    for (; !pairs.done(); pairs.next()) {
        PxDbIdPair pair;
        // Only pairs that are both cloned and primary are moved. The pair that stands for an
        // already existing object, entered as not cloned, is passed over.
        if (!pairs.getMap(pair) || !pair.isCloned() || !pair.isPrimary())
            continue;
        PxDbEntity* entity = nullptr;
        // A clone that cannot be opened as an entity for writing is skipped and the insert goes
        // on.
        if (pxdbOpenObject(entity, pair.value(), PxDb::kForWrite) != Vstl::eOk)
            continue;
        entity->transformBy(xform);
        entity->close();
    }
}

// The flag changes just the context given to start(); runInsert clones with Kind::kWblockClone
// either way.
PxDb::DeepCloneType insertContext(bool preserveSourceDatabase) {
    return preserveSourceDatabase ? PxDb::kDcInsertCopy : PxDb::kDcInsert;
}

} // namespace

// ---- deep clone and wblock clone ---------------------------------------------------------------

Vstl::ErrorStatus PxDbDatabase::deepCloneObjects(PxDbObjectIdArray& ids, PxDbObjectId owner,
                                                 PxDbIdMapping& idMap, bool deferXlation) {
    // Owner and ids must all belong to this database. These checks come before the operation is
    // built, so a refused call has not touched idMap.
    if (owner.isNull())
        return Vstl::eNullObjectId;
    if (owner.database() != this)
        return Vstl::eWrongDatabase;
    if (Vstl::ErrorStatus es = checkIds(ids, this); es != Vstl::eOk)
        return es;
    VstlCloneOperation operation(idMap, this, this, Kind::kDeepClone);
    // A context the caller has chosen in the map wins over the default kDcObjects.
    const PxDb::DeepCloneType context =
        idMap.isDeepCloneContextChosen() ? idMap.deepCloneContext() : PxDb::kDcObjects;
    if (Vstl::ErrorStatus es =
            operation.start(context, idMap.duplicateRecordCloning(), false, modelSpace_);
        es != Vstl::eOk)
        return es;
    // Once start() has succeeded, an error must go through fail(), which ends the operation; an
    // error from start() itself is returned directly.
    if (Vstl::ErrorStatus es = operation.cloneAll(ids, owner); es != Vstl::eOk)
        return operation.fail(es);
    // With deferXlation the call ends without finish(), so the operation is still open: its
    // session stays reachable through idMap, and abortDeepClone can end it.
    return deferXlation ? Vstl::eOk : operation.finish();
}

Vstl::ErrorStatus PxDbDatabase::wblockCloneObjects(PxDbObjectIdArray& ids, PxDbObjectId owner,
                                                   PxDbIdMapping& idMap,
                                                   PxDb::DuplicateRecordCloning drc,
                                                   bool deferXlation) {
    if (owner.isNull())
        return Vstl::eNullObjectId;
    // The destination is whichever database the owner lives in. It must differ from this one, the
    // opposite of the rule in deepCloneObjects.
    PxDbDatabase* destination = owner.database();
    if (destination == this)
        return Vstl::eWrongDatabase;
    // Rejects a value outside the enumeration's range, which a cast from an integer could bring
    // in.
    if (drc < PxDb::kDrcNotApplicable || drc > PxDb::kDrcUnmangleName)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = checkIds(ids, this); es != Vstl::eOk)
        return es;
    VstlCloneOperation operation(idMap, this, destination, Kind::kWblockClone);
    const PxDb::DeepCloneType context =
        idMap.isDeepCloneContextChosen() ? idMap.deepCloneContext() : PxDb::kDcWblkObjects;
    if (Vstl::ErrorStatus es = operation.start(context, drc, true, destination->modelSpaceId());
        es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = operation.cloneAll(ids, owner); es != Vstl::eOk)
        return operation.fail(es);
    // Left open under deferXlation just as in deepCloneObjects.
    return deferXlation ? Vstl::eOk : operation.finish();
}

Vstl::ErrorStatus PxDbDatabase::abortDeepClone(PxDbIdMapping& idMap) {
    // A map without a session has nothing to abort, which is reported as eNotApplicable.
    VstlCloneSession* session = VstlCloneSession::of(idMap);
    if (session == nullptr)
        return Vstl::eNotApplicable;
    // Built over the same map with the session's own origin, destination and kind, so that fail()
    // acts on the operation that was left open.
    VstlCloneOperation operation(idMap, session->origin(), session->destination(), session->kind());
    // There is no error to pass on, so fail() gets eOk and its result is not used.
    operation.fail(Vstl::eOk);
    return Vstl::eOk;
}

// ---- wblock ------------------------------------------------------------------------------------

namespace {

// A wblock of entities into the model space of destination, between the wblock notices.
Vstl::ErrorStatus wblockEntities(PxDbDatabase* origin, PxDbDatabase* destination,
                                 const PxDbObjectIdArray& ids, PxDb::DuplicateRecordCloning drc,
                                 const std::function<void(PxRxEventReactor&)>& beginNotice) {
    // The order of notices is fixed: wblockNotice for the origin, the caller's beginWblock, then
    // either abortWblock or otherWblock followed by endWblock. beginNotice is a parameter because
    // the callers use different beginWblock overloads.
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.wblockNotice(origin); });
    vstlNotifyCloneEvent(beginNotice);
    PxDbIdMapping map;
    VstlCloneOperation operation(map, origin, destination, Kind::kWblockClone);
    Vstl::ErrorStatus es =
        operation.start(PxDb::kDcWblock, drc, false, destination->modelSpaceId());
    // If start() failed, neither cloneAll nor fail() runs, but abortWblock is still sent below
    // because beginWblock has already gone out.
    if (es == Vstl::eOk) {
        es = operation.cloneAll(ids, destination->modelSpaceId());
        es = es == Vstl::eOk ? operation.finish() : operation.fail(es);
    }
    if (es != Vstl::eOk) {
        vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.abortWblock(destination); });
        return es;
    }
    // The map is local to this call, so reactors can read its pairs only while they handle this
    // notice.
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.otherWblock(destination, map, origin); });
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.endWblock(destination); });
    return Vstl::eOk;
}

} // namespace

Vstl::ErrorStatus PxDbDatabase::wblock(PxDbDatabase*& output, const PxDbObjectIdArray& ids,
                                       const PxGePoint3d& base) {
    // Cleared first, so that output is null after any failure.
    output = nullptr;
    if (Vstl::ErrorStatus es = checkIds(ids, this); es != Vstl::eOk)
        return es;
    // Held by the unique_ptr until the clone has succeeded: an early return deletes the
    // half-filled database, and release() then passes ownership to the caller.
    auto destination = std::make_unique<PxDbDatabase>(true, true);
    // The entities are not shifted by base; it is recorded as the insertion base. With base (10,
    // 5), a later insert of this drawing as a named block gives that block the origin (10, 5).
    destination->setInsbase(base);
    PxDbDatabase* to = destination.get();
    if (Vstl::ErrorStatus es =
            wblockEntities(this, to, ids, PxDb::kDrcIgnore,
                           [&](PxRxEventReactor& r) { r.beginWblock(to, this, base); });
        es != Vstl::eOk)
        return es;
    output = destination.release();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::wblock(PxDbDatabase*& output, PxDbObjectId blockId) {
    output = nullptr;
    if (blockId.isNull())
        return Vstl::eNullObjectId;
    if (blockId.database() != this)
        return Vstl::eWrongDatabase;
    // Covers both an id without a resident object and an object that is not a block table record.
    const auto* block = PxDbBlockTableRecord::cast(residentObject(blockId));
    if (block == nullptr)
        return Vstl::eNotThatKindOfClass;
    auto destination = std::make_unique<PxDbDatabase>(true, true);
    // The block's origin takes the part that base plays in the overload for a list of entities.
    destination->setInsbase(block->origin());
    PxDbDatabase* to = destination.get();
    // Erased entities are left out by entitiesOf, and an empty block still yields a drawing.
    if (Vstl::ErrorStatus es =
            wblockEntities(this, to, entitiesOf(blockId), PxDb::kDrcIgnore,
                           [&](PxRxEventReactor& r) { r.beginWblock(to, this, blockId); });
        es != Vstl::eOk)
        return es;
    output = destination.release();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDatabase::wblock(PxDbDatabase* output, const PxDbObjectIdArray& ids,
                                       const PxGePoint3d& base, PxDb::DuplicateRecordCloning drc) {
    // Here the caller supplies the destination and keeps owning it, on failure too. All checks
    // come before wblockEntities sends its first notice.
    if (output == nullptr)
        return Vstl::eNullObjectPointer;
    if (output == this)
        return Vstl::eWrongDatabase;
    if (drc < PxDb::kDrcNotApplicable || drc > PxDb::kDrcUnmangleName)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = checkIds(ids, this); es != Vstl::eOk)
        return es;
    return wblockEntities(this, output, ids, drc,
                          [&](PxRxEventReactor& r) { r.beginWblock(output, this, base); });
}

// The whole drawing: the destination is a copy of this database (every object under its own
// handle), built through the drawing file format; the mapping pairs each object with its copy.
Vstl::ErrorStatus PxDbDatabase::wblock(PxDbDatabase*& output) {
    output = nullptr;
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.wblockNotice(this); });
    auto destination = std::make_unique<PxDbDatabase>(false, true);
    PxDbDatabase* to = destination.get();
    // Sent before the drawing is read, so reactors get a destination that does not yet hold the
    // copied contents.
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.beginWblock(to, this); });
    PxDbIdMapping map;
    VstlCloneOperation operation(map, this, to, Kind::kWblockClone);
    // The round trip through the file format fills the destination, so no cloneAll is needed.
    // start() must follow it, because the model space id it is given is known only after the read.
    Vstl::ErrorStatus es =
        VstlDwgReader::read(*to, VstlDwgWriter::write(*this, PxDb::kDwgCurrent, fileHistory()));
    if (es == Vstl::eOk)
        es = operation.start(PxDb::kDcWblock, PxDb::kDrcIgnore, false, to->modelSpaceId());
    if (es == Vstl::eOk) {
        PxDbObjectIdArray ids;
        getObjectIds(ids);
        // The copy keeps every handle, so the counterpart of an object is looked up in the
        // destination by the same handle. An object without a resident counterpart gets no pair.
        for (const PxDbObjectId& id : ids) {
            PxDbObjectId copy;
            if (to->getPxDbObjectId(copy, false, id.handle()) != Vstl::eOk || !copy.isResident())
                continue;
            const PxDbObject* object = residentObject(id);
            const auto* block = PxDbBlockTableRecord::cast(residentObject(object->ownerId()));
            // Primary are the entities that lie directly in a layout's block. A line in model
            // space counts as primary; a line inside an ordinary block does not, and neither does
            // a block record or a layer.
            const bool primary =
                PxDbEntity::cast(object) != nullptr && block != nullptr && block->isLayout();
            map.assign(PxDbIdPair(id, copy, true, primary, true));
        }
        // Called with the pairs entered above as its only input, since nothing was cloned through
        // the operation.
        es = operation.finish();
    }
    // Cleared on success and failure alike, so one request made through forceWblockDatabaseCopy
    // lasts for a single whole-drawing wblock.
    forceWblockCopy_ = false;
    if (es != Vstl::eOk) {
        vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.abortWblock(to); });
        return es;
    }
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.otherWblock(to, map, this); });
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.endWblock(to); });
    output = destination.release();
    return Vstl::eOk;
}

// Only sets the flag; the copying itself is left to a later wblock, and the whole-drawing overload
// clears the flag again.
Vstl::ErrorStatus PxDbDatabase::forceWblockDatabaseCopy() {
    forceWblockCopy_ = true;
    return Vstl::eOk;
}

// ---- insert ------------------------------------------------------------------------------------

namespace {

// What an insert brings: the records of every table, the named objects, and the source's
// model space into the target block.
Vstl::ErrorStatus insertDrawing(VstlCloneOperation& operation, PxDbDatabase* from, PxDbDatabase* to,
                                PxDbObjectId targetBlock) {
    // The records go first, so that the ones the entities use have been through the mapping by the
    // time the entities are cloned. The first error stops the remaining steps.
    if (Vstl::ErrorStatus es = operation.cloneAllInto(recordsOf(from), to, false); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = operation.mergeDictionary(
            from->namedObjectsDictionaryId(), to->namedObjectsDictionaryId(), kDrawingOwnEntries);
        es != Vstl::eOk)
        return es;
    // recordsOf leaves layout blocks out, so the model space entities have to be asked for
    // separately. Those of the source's other layouts are not asked for.
    return operation.cloneAll(entitiesOf(from->modelSpaceId()), targetBlock);
}

// Runs an insert between its notices: begin (already sent), the clone, other and end, or
// abort.
Vstl::ErrorStatus runInsert(PxDbDatabase* to, PxDbDatabase* from, bool preserve,
                            const std::function<Vstl::ErrorStatus(VstlCloneOperation&)>& clone,
                            const std::function<void(PxDbIdMapping&)>& afterTranslation) {
    PxDbIdMapping map;
    VstlCloneOperation operation(map, from, to, Kind::kWblockClone);
    Vstl::ErrorStatus es =
        operation.start(insertContext(preserve), PxDb::kDrcIgnore, false, to->modelSpaceId());
    if (es == Vstl::eOk) {
        // The callback runs only after start() has succeeded, so whatever it creates, such as the
        // target block, falls within the operation, and its error goes through fail().
        es = clone(operation);
        // afterTranslation is handed to finish() and so has its turn before otherInsert is sent:
        // reactors then see entities that are already transformed.
        es =
            es == Vstl::eOk ? operation.finish([&] { afterTranslation(map); }) : operation.fail(es);
    }
    // The caller has already sent beginInsert, so every path from here must send either
    // abortInsert or otherInsert and endInsert.
    if (es != Vstl::eOk) {
        vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.abortInsert(to); });
        return es;
    }
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.otherInsert(to, map, from); });
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.endInsert(to); });
    return Vstl::eOk;
}

// A drawing cannot be inserted into itself. The insert overloads check this before beginInsert, so
// a bad source sends no notices.
Vstl::ErrorStatus checkSource(const PxDbDatabase* to, const PxDbDatabase* from) {
    if (from == nullptr)
        return Vstl::eNullObjectPointer;
    return from == to ? Vstl::eSelfReference : Vstl::eOk;
}

} // namespace

Vstl::ErrorStatus PxDbDatabase::insert(const PxGeMatrix3d& xform, PxDbDatabase* from,
                                       bool preserveSourceDatabase) {
    if (Vstl::ErrorStatus es = checkSource(this, from); es != Vstl::eOk)
        return es;
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.beginInsert(this, xform, from); });
    // Clones straight into this drawing's model space, so xform has to be applied to the entities
    // themselves; the overloads that fill a block pass a callback that does nothing.
    return runInsert(
        this, from, preserveSourceDatabase,
        [&](VstlCloneOperation& operation) {
            return insertDrawing(operation, from, this, modelSpace_);
        },
        [&](PxDbIdMapping& map) { transformPrimaryClones(map, xform); });
}

Vstl::ErrorStatus PxDbDatabase::insert(PxDbObjectId& blockId, const char* blockName,
                                       PxDbDatabase* from, bool preserveSourceDatabase) {
    blockId = PxDbObjectId::kNull;
    if (Vstl::ErrorStatus es = checkSource(this, from); es != Vstl::eOk)
        return es;
    // Tested before beginInsert, so a bad name sends neither a begin nor an abort notice.
    if (blockName == nullptr || !pxdbSNValid(blockName, false))
        return Vstl::eInvalidSymbolTableName;
    vstlNotifyCloneEvent([&](PxRxEventReactor& r) { r.beginInsert(this, blockName, from); });
    // Filled inside the callback and copied to blockId only on success: the caller never gets the
    // id of a block whose insert failed.
    PxDbObjectId block;
    const Vstl::ErrorStatus es = runInsert(
        this, from, preserveSourceDatabase,
        [&](VstlCloneOperation& operation) {
            // The source's insertion base becomes the block's origin. An existing block of that
            // name is emptied and keeps its id.
            if (Vstl::ErrorStatus es = defineBlock(this, blockName, from->insbase(), block);
                es != Vstl::eOk)
                return es;
            // Entered before anything is cloned, so that references to the source's model space
            // can be translated to the block. It is marked neither cloned nor primary because the
            // model space record itself is not copied.
            operation.map().assign(PxDbIdPair(from->modelSpaceId(), block, false, false, true));
            return insertDrawing(operation, from, this, block);
        },
        [](PxDbIdMapping&) {});
    if (es == Vstl::eOk)
        blockId = block;
    return es;
}

Vstl::ErrorStatus PxDbDatabase::insert(PxDbObjectId& blockId, const char* sourceBlockName,
                                       const char* destinationBlockName, PxDbDatabase* from,
                                       bool preserveSourceDatabase) {
    blockId = PxDbObjectId::kNull;
    if (Vstl::ErrorStatus es = checkSource(this, from); es != Vstl::eOk)
        return es;
    // Only the destination name must be a valid symbol name; the source name is merely looked up,
    // so a wrong one ends in eKeyNotFound.
    if (sourceBlockName == nullptr || destinationBlockName == nullptr ||
        !pxdbSNValid(destinationBlockName, false))
        return Vstl::eInvalidSymbolTableName;
    const auto* sourceTable = PxDbSymbolTable::cast(residentObject(from->blockTableId()));
    const PxDbObjectId sourceBlockId =
        sourceTable ? sourceTable->findRecord(sourceBlockName, false) : PxDbObjectId::kNull;
    const auto* sourceBlock = PxDbBlockTableRecord::cast(residentObject(sourceBlockId));
    // Catches a source without a resident block table as well as a name that is not in it, since
    // both leave sourceBlockId null.
    if (sourceBlock == nullptr)
        return Vstl::eKeyNotFound;
    vstlNotifyCloneEvent(
        [&](PxRxEventReactor& r) { r.beginInsert(this, destinationBlockName, from); });
    PxDbObjectId block;
    const Vstl::ErrorStatus es = runInsert(
        this, from, preserveSourceDatabase,
        [&](VstlCloneOperation& operation) {
            if (Vstl::ErrorStatus es =
                    defineBlock(this, destinationBlockName, sourceBlock->origin(), block);
                es != Vstl::eOk)
                return es;
            // Here the source block itself is what was asked for, so its pair is marked cloned and
            // primary, unlike the model space pair in the overload above.
            operation.map().assign(PxDbIdPair(sourceBlockId, block, true, true, true));
            // Asks only for this block's entities; the tables and named objects of the source are
            // not walked as insertDrawing does.
            return operation.cloneAll(entitiesOf(sourceBlockId), block);
        },
        [](PxDbIdMapping&) {});
    if (es == Vstl::eOk)
        blockId = block;
    return es;
}
