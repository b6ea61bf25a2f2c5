#include "PxDbSymbolTable.h"

#include "PxDbAbstractViewTableRecord.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbDwgFiler.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "PxRxClass.h"
#include "db/VstlDbObjectState.h"

#include "db/VstlDxfOwnFields.h"
#include "db/VstlIdKindFiling.h"
#include <cctype>
#include <string>
#include <strings.h>

const char* const PXDB_MODEL_SPACE = "*Model_Space";
const char* const PXDB_PAPER_SPACE = "*Paper_Space";

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbSymbolTable, PxDbObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbSymbolTableIterator, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbLayerTableIterator, PxDbSymbolTableIterator)

#define PXDB_DEFINE_SYMBOL_TABLE(TABLE, RECORD)                                                    \
    PXRX_CONS_DEFINE_MEMBERS(TABLE, PxDbSymbolTable, 0)                                            \
    PxRxClass* TABLE::recordClass() const {                                                        \
        return RECORD::desc();                                                                     \
    }

PXDB_DEFINE_SYMBOL_TABLE(PxDbBlockTable, PxDbBlockTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbLayerTable, PxDbLayerTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbTextStyleTable, PxDbTextStyleTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbLinetypeTable, PxDbLinetypeTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbViewTable, PxDbViewTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbUCSTable, PxDbUCSTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbViewportTable, PxDbViewportTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbRegAppTable, PxDbRegAppTableRecord)
PXDB_DEFINE_SYMBOL_TABLE(PxDbDimStyleTable, PxDbDimStyleTableRecord)
#undef PXDB_DEFINE_SYMBOL_TABLE

PxDbObjectId PxDbSymbolTable::findRecord(const char* name, bool getErased,
                                         PxDbObjectId except) const {
    if (name == nullptr)
        return PxDbObjectId::kNull;
    // The first match in list order wins: with getErased set, an erased "A" listed before a live
    // "A" is the one returned.
    for (const PxDbObjectId& id : records_) {
        const auto* record = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(id));
        // A record that is not in memory cannot be found by name. The except id leaves one record
        // out, for instance to ask whether another one has the same name.
        if (record == nullptr || id == except || (id.isErased() && !getErased))
            continue;
        // Case is ignored, so "WALLS" finds "Walls".
        if (strcasecmp(record->name(), name) == 0)
            return id;
    }
    return PxDbObjectId::kNull;
}

Vstl::ErrorStatus PxDbSymbolTable::getAt(const char* name, PxDbObjectId& id, bool getErased) const {
    assertReadEnabled();
    // The caller's id is overwritten even on failure, and is then null.
    id = findRecord(name, getErased);
    return id.isNull() ? Vstl::eKeyNotFound : Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTable::getAt(const char* name, PxDbSymbolTableRecord*& record,
                                         PxDb::OpenMode mode, bool openErased) const {
    record = nullptr;
    PxDbObjectId id;
    if (Vstl::ErrorStatus es = getAt(name, id, openErased); es != Vstl::eOk)
        return es;
    // The flag goes to both the lookup and the open, so an erased record that was found can also
    // be opened.
    return pxdbOpenObject(record, id, mode, openErased);
}

bool PxDbSymbolTable::has(const char* name) const {
    return !findRecord(name, false).isNull();
}

bool PxDbSymbolTable::has(PxDbObjectId id) const {
    // Membership is judged by the record's owner, which add sets, and not by a search of records_.
    return !id.isErased() && PxDbDatabase::residentObject(id) != nullptr &&
           PxDbDatabase::residentObject(id)->ownerId() == objectId();
}

namespace {

// A block named "*" and one letter ("*U", "*X") asks for an anonymous block: it gets the
// first "*U<n>" the table does not hold, erased records included.
Vstl::ErrorStatus numberAnonymousBlock(const PxDbSymbolTable& table,
                                       PxDbSymbolTableRecord* record) {
    const char* name = record->name();
    // Exactly a star and one letter qualify, so "*Model_Space" and "*U7" keep their names.
    if (PxDbBlockTableRecord::cast(record) == nullptr || name[0] != '*' ||
        !std::isalpha(static_cast<unsigned char>(name[1])) || name[2] != '\0')
        return Vstl::eOk;
    // The letter is kept: if the table holds "*U1" and "*U2", then "*U" becomes "*U3", while "*X"
    // becomes "*X1" if that is free.
    const std::string stem(name);
    for (unsigned long count = 1;; ++count) {
        const std::string candidate = stem + std::to_string(count);
        if (table.findRecord(candidate.c_str(), true).isNull())
            return record->setName(candidate.c_str());
    }
}

// A layer added without a linetype draws its entities with solid lines, as layer "0" does.
void giveLayerALinetype(const PxDbDatabase& database, PxDbSymbolTableRecord* record) {
    auto* layer = PxDbLayerTableRecord::cast(record);
    if (layer != nullptr && layer->linetypeObjectId().isNull())
        layer->setLinetypeObjectId(database.continuousLinetype());
}

} // namespace

Vstl::ErrorStatus PxDbSymbolTable::add(PxDbObjectId& id, PxDbSymbolTableRecord* record) {
    id = PxDbObjectId::kNull;
    if (record == nullptr)
        return Vstl::eNullObjectPointer;
    if (!record->isKindOf(recordClass()))
        return Vstl::eWrongObjectType;
    if (record->isPersistent())
        return Vstl::eAlreadyInDb;
    if (database() == nullptr)
        return Vstl::eNotInDatabase;
    if (*record->name() == '\0')
        return Vstl::eInvalidSymbolTableName;
    if (Vstl::ErrorStatus es = numberAnonymousBlock(*this, record); es != Vstl::eOk)
        return es;
    if (!findRecord(record->name(), false).isNull())
        return Vstl::eDuplicateKey;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    giveLayerALinetype(*database(), record);
    VstlDbObjectState::setOwner(record, objectId());
    if (Vstl::ErrorStatus es = database()->addPxDbObject(id, record); es != Vstl::eOk) {
        VstlDbObjectState::setOwner(record, PxDbObjectId::kNull);
        return es;
    }
    records_.push_back(id);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTable::add(PxDbSymbolTableRecord* record) {
    PxDbObjectId id;
    return add(id, record);
}

Vstl::ErrorStatus PxDbSymbolTable::subErase(bool erasing) {
    // Refuses to erase a table, but lets the reverse call through.
    return erasing ? Vstl::eCannotBeErasedByCaller : Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTable::newIterator(PxDbSymbolTableIterator*& iterator, bool atBeginning,
                                               bool skipDeleted) const {
    // The caller receives the new iterator and must delete it. It keeps a pointer to this table
    // and must not outlive it.
    iterator = new PxDbSymbolTableIterator(this, atBeginning, skipDeleted);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTable::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    // Records are only appended; undo leaves an un-appended record out by itself.
    if (filer->filerType() == PxDb::kUndoFiler)
        return filer->filerStatus();
    vstlWriteIdList(filer, records_, PxDb::ObjectIdKind::kSoftOwnership);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbSymbolTable::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    if (filer->filerType() == PxDb::kUndoFiler)
        return filer->filerStatus();
    return vstlReadIdList(filer, records_, PxDb::ObjectIdKind::kSoftOwnership);
}

Vstl::ErrorStatus PxDbLayerTable::newIterator(PxDbLayerTableIterator*& iterator, bool atBeginning,
                                              bool skipDeleted) const {
    // While the base constructor runs, the base version of skips applies and may settle on a
    // hidden layer, hence the second start.
    iterator = new PxDbLayerTableIterator(this, atBeginning, skipDeleted);
    // Settled again now that the hidden-layer rule applies.
    iterator->start(atBeginning, skipDeleted);
    return Vstl::eOk;
}

// ---- iterators ----------------------------------------------------------------------------

PxDbSymbolTableIterator::PxDbSymbolTableIterator(const PxDbSymbolTable* table, bool atBeginning,
                                                 bool skipDeleted)
    : table_(table) {
    start(atBeginning, skipDeleted);
}

void PxDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
    skipDeleted_ = skipDeleted;
    // In an empty table this gives 0 going forward and -1 going backward, and done is true for
    // both.
    index_ = atBeginning ? 0 : static_cast<long>(table_->recordIds().size()) - 1;
    settle(atBeginning);
}

bool PxDbSymbolTableIterator::done() const {
    // The size is read afresh on each call, so records added during a forward walk are still
    // reached.
    return index_ < 0 || index_ >= static_cast<long>(table_->recordIds().size());
}

bool PxDbSymbolTableIterator::skips(PxDbObjectId id) const {
    return !id.isResident() || (skipDeleted_ && id.isErased());
}

void PxDbSymbolTableIterator::settle(bool forward) {
    // Stops at the first id not skipped or just past an end. If entries 1 and 2 of four are erased
    // and skipped, a forward step from 0 lands on 3.
    while (!done() && skips(table_->recordIds()[static_cast<std::size_t>(index_)]))
        index_ += forward ? 1 : -1;
}

void PxDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
    // Once past either end, stepping has no effect in either direction; only start makes the
    // iterator usable again.
    if (done())
        return;
    skipDeleted_ = skipDeleted;
    index_ += forward ? 1 : -1;
    settle(forward);
}

Vstl::ErrorStatus PxDbSymbolTableIterator::getRecordId(PxDbObjectId& id) const {
    if (done())
        return Vstl::eOutOfRange;
    id = table_->recordIds()[static_cast<std::size_t>(index_)];
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbSymbolTableIterator::getRecord(PxDbSymbolTableRecord*& record,
                                                     PxDb::OpenMode mode, bool openErased) const {
    record = nullptr;
    PxDbObjectId id;
    if (Vstl::ErrorStatus es = getRecordId(id); es != Vstl::eOk)
        return es;
    return pxdbOpenObject(record, id, mode, openErased);
}

void PxDbLayerTableIterator::setSkipHidden(bool skipHidden) {
    skipHidden_ = skipHidden;
    // The current layer may now be one to skip, so the position moves on to the next that is not.
    // Clearing the flag does not go back to layers already passed.
    settle(true);
}

bool PxDbLayerTableIterator::skips(PxDbObjectId id) const {
    if (PxDbSymbolTableIterator::skips(id))
        return true;
    // Adds to the base rule: a record that is not a layer is never treated as hidden.
    const auto* layer = PxDbLayerTableRecord::cast(PxDbDatabase::residentObject(id));
    return skipHidden_ && layer != nullptr && layer->isHidden();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbSymbolTable, PxDbObject)
