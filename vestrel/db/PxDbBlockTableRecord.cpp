#include "PxDbBlockTableRecord.h"

#include "db/VstlXrefLinks.h"

#include "PxDbDatabase.h"
#include "PxDbDimension.h"
#include "PxDbEntity.h"
#include "PxDbFcf.h"
#include "PxDbLeader.h"
#include "PxDbMText.h"
#include "PxDbMain.h"
#include "PxDbStub.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDbObjectState.h"

#include "db/VstlDxfOwnFields.h"
#include "db/VstlIdKindFiling.h"
#include <algorithm>
#include <iterator>
#include <strings.h>

PXRX_DXF_DEFINE_MEMBERS(PxDbBlockTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "BLOCK_RECORD", nullptr)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbBlockTableRecordIterator, PxRxObject)

namespace {

// A style an entity names that is not a record of the database it joins: none, or one of
// the drawing it was made in.
bool needsStyle(PxDbObjectId style, const PxDbDatabase* database) {
    return style.isNull() || style.database() != database;
}

// Text and dimensions appended without a style of this database take its current one.
void takeCurrentStyles(PxDbEntity* entity, const PxDbDatabase* db) {
    if (auto* text = PxDbText::cast(entity); text && needsStyle(text->textStyle(), db))
        text->setTextStyle(db->textstyle());
    else if (auto* mtext = PxDbMText::cast(entity); mtext && needsStyle(mtext->textStyle(), db))
        mtext->setTextStyle(db->textstyle());
    else if (auto* dim = PxDbDimension::cast(entity); dim && needsStyle(dim->dimensionStyle(), db))
        dim->setDimensionStyle(db->dimstyle());
    else if (auto* fcf = PxDbFcf::cast(entity); fcf && needsStyle(fcf->dimensionStyle(), db))
        fcf->setDimensionStyle(db->dimstyle());
    else if (auto* leader = PxDbLeader::cast(entity);
             leader && needsStyle(leader->dimensionStyle(), db))
        leader->setDimensionStyle(db->dimstyle());
}

} // namespace

// An entity made while another database was the working one names that database's records;
// it gets this database's current ones instead.
void PxDbBlockTableRecord::takeDatabaseRecords(PxDbEntity* entity) const {
    PxDbDatabase* db = database();
    if (entity->layerId().database() != db)
        entity->setLayer(db->clayer());
    if (entity->linetypeId().database() != db)
        entity->setLinetype(db->celtype());
    PxDbObjectId plotStyle;
    if (entity->getPlotStyleNameId(plotStyle) == PxDb::kPlotStyleNameById &&
        plotStyle.database() != db)
        entity->setPlotStyleName(PxDb::kPlotStyleNameByLayer);
    takeCurrentStyles(entity, db);
}

// Every check comes before the first change, so an entity refused by one of them is left as it was
// and id is null.
Vstl::ErrorStatus PxDbBlockTableRecord::appendPxDbEntity(PxDbObjectId& id, PxDbEntity* entity) {
    id = PxDbObjectId::kNull;
    if (entity == nullptr)
        return Vstl::eNullEntityPointer;
    if (entity->isPersistent())
        return Vstl::eAlreadyInDb;
    if (database() == nullptr)
        return Vstl::eNotInDatabase;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    takeDatabaseRecords(entity);
    // The owner is set before the append because addPxDbObject notifies the reactors, which may
    // already ask for it; a failed append takes it back. The id joins entities_ only afterwards,
    // so during objectAppended the block does not list the entity yet.
    VstlDbObjectState::setOwner(entity, objectId());
    if (Vstl::ErrorStatus es = database()->addPxDbObject(id, entity); es != Vstl::eOk) {
        VstlDbObjectState::setOwner(entity, PxDbObjectId::kNull);
        return es;
    }
    entities_.push_back(id);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockTableRecord::appendPxDbEntity(PxDbEntity* entity) {
    PxDbObjectId id;
    return appendPxDbEntity(id, entity);
}

Vstl::ErrorStatus PxDbBlockTableRecord::newIterator(PxDbBlockTableRecordIterator*& iterator,
                                                    bool atBeginning, bool skipDeleted) const {
    // Created with new and handed over: the caller has to delete it.
    iterator = new PxDbBlockTableRecordIterator(this, atBeginning, skipDeleted);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockTableRecord::pathName(const char*& path) const {
    path = nullptr;
    if (!isFromExternalReference_)
        return Vstl::eNotApplicable;
    // Points into the record's own string, so it must not be used after the next setPathName or
    // after the record is gone.
    path = pathName_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockTableRecord::setPathName(const char* path) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    pathName_ = path;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockTableRecord::comments(const char*& text) const {
    text = comments_.GetString();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockTableRecord::setComments(const char* text) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    comments_ = text;
    return Vstl::eOk;
}

bool PxDbBlockTableRecord::hasAttributeDefinitions() const {
    const PxRxClass* attributeClass = pxrxClassNamed("PxDbAttributeDefinition");
    // The class is looked up by name at run time. While it is not registered there is nothing to
    // compare with, and the answer is false.
    if (attributeClass == nullptr)
        return false;
    return std::any_of(entities_.begin(), entities_.end(), [&](PxDbObjectId id) {
        const PxDbObject* entity = PxDbDatabase::residentObject(id);
        return entity != nullptr && !id.isErased() && entity->isKindOf(attributeClass);
    });
}

bool PxDbBlockTableRecord::isAnonymous() const {
    const char* blockName = name();
    // A leading asterisk marks an anonymous block unless the name is that of a layout space. Paper
    // space is compared over 12 characters only, so a name that agrees with it that far counts as
    // a paper space whatever follows.
    return blockName[0] == '*' && strcasecmp(blockName, PXDB_MODEL_SPACE) != 0 &&
           strncasecmp(blockName, PXDB_PAPER_SPACE, 12) != 0;
}

Vstl::ErrorStatus PxDbBlockTableRecord::setLayoutId(PxDbObjectId layoutId) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    layout_ = layoutId;
    return Vstl::eOk;
}

PxDbDatabase* PxDbBlockTableRecord::xrefDatabase(bool includeUnresolved) const {
    const VstlXrefLink* link = isFromExternalReference_ ? vstlXrefLink(objectId()) : nullptr;
    if (link == nullptr || link->database == nullptr)
        return nullptr;
    return link->status == PxDb::kXrfResolved || includeUnresolved ? link->database.get() : nullptr;
}

PxDb::XrefStatus PxDbBlockTableRecord::xrefStatus() const {
    if (!isFromExternalReference_)
        return PxDb::kXrfNotAnXref;
    if (isUnloaded_)
        return PxDb::kXrfUnloaded;
    const VstlXrefLink* link = vstlXrefLink(objectId());
    if (link == nullptr)
        return PxDb::kXrfUnresolved;
    if (link->status != PxDb::kXrfResolved)
        return link->status;
    PxArray<PxDbObjectId> references;
    getBlockReferenceIds(references);
    return references.length() == 0 ? PxDb::kXrfUnreferenced : PxDb::kXrfResolved;
}

Vstl::ErrorStatus PxDbBlockTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbSymbolTableRecord::dwgOutFields(filer);
    PXDB_BLOCK_FIELDS(VSTL_FILE_OUT_FIELD)
    filer->writeString(pathName_);
    filer->writeString(comments_);
    filer->writeSoftPointerId(layout_);
    // Entities are only ever appended, and an append that is undone leaves its entity out
    // of the drawing by itself, so undo never needs the (possibly huge) list.
    if (filer->filerType() == PxDb::kUndoFiler)
        return filer->filerStatus();
    // An entity whose append was undone is no longer in the drawing and is not written.
    std::vector<PxDbObjectId> kept;
    std::copy_if(entities_.begin(), entities_.end(), std::back_inserter(kept),
                 [](PxDbObjectId id) { return id.stub() == nullptr || !id.stub()->unappended; });
    vstlWriteIdList(filer, kept, PxDb::ObjectIdKind::kHardOwnership);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbBlockTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    PXDB_BLOCK_FIELDS(VSTL_FILE_IN_FIELD)
    filer->readString(pathName_);
    filer->readString(comments_);
    filer->readSoftPointerId(&layout_);
    if (filer->filerType() == PxDb::kUndoFiler)
        return filer->filerStatus();
    return vstlReadIdList(filer, entities_, PxDb::ObjectIdKind::kHardOwnership);
}

// ---- iterator ----------------------------------------------------------------------------

PxDbBlockTableRecordIterator::PxDbBlockTableRecordIterator(const PxDbBlockTableRecord* block,
                                                           bool atBeginning, bool skipDeleted)
    : block_(block) {
    // The iterator reads the list through the block at every step, so the block has to outlive it.
    start(atBeginning, skipDeleted);
}

void PxDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
    skipDeleted_ = skipDeleted;
    // The position is signed so that a backward walk can end at -1. With three entities it starts
    // at 2 and goes on to 1, 0 and -1; in an empty block it starts at -1 and is done at once.
    index_ = atBeginning ? 0 : static_cast<long>(block_->entityIds().size()) - 1;
    skipErased(atBeginning);
}

bool PxDbBlockTableRecordIterator::done() const {
    return index_ < 0 || index_ >= static_cast<long>(block_->entityIds().size());
}

void PxDbBlockTableRecordIterator::skipErased(bool forward) {
    while (!done()) {
        const PxDbObjectId id = block_->entityIds()[static_cast<std::size_t>(index_)];
        // Ids without a resident object are passed over in any case, erased ones only when
        // skipDeleted_ is set. The search moves in the direction of the walk and stops at either
        // end.
        if (id.isResident() && !(skipDeleted_ && id.isErased()))
            return;
        index_ += forward ? 1 : -1;
    }
}

void PxDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
    // A finished iterator stays finished until start is called again.
    if (done())
        return;
    // The new setting replaces the one given to start, from this step on.
    skipDeleted_ = skipDeleted;
    index_ += forward ? 1 : -1;
    skipErased(forward);
}

Vstl::ErrorStatus PxDbBlockTableRecordIterator::getEntityId(PxDbObjectId& id) const {
    if (done())
        return Vstl::eOutOfRange;
    id = block_->entityIds()[static_cast<std::size_t>(index_)];
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbBlockTableRecordIterator::getEntity(PxDbEntity*& entity, PxDb::OpenMode mode,
                                                          bool openErased) const {
    entity = nullptr;
    PxDbObjectId id;
    if (Vstl::ErrorStatus es = getEntityId(id); es != Vstl::eOk)
        return es;
    // openErased is independent of skipDeleted_: a walk that includes erased entities can stand on
    // one, and this flag goes to the open for that case.
    return pxdbOpenObject(entity, id, mode, openErased);
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbBlockTableRecord, PxDbSymbolTableRecord)
