#include "PxDbLongTransaction.h"

#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxDbSymbolTableRecord.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDxfOwnFields.h"
#include "db/VstlXrefLinks.h"

PXRX_CONS_DEFINE_MEMBERS(PxDbLongTransaction, PxDbObject, 0)

namespace {

// Objects of one drawing, of a drawing an xref of the destination's drawing shows, or of
// another drawing.
int typeOf(PxDbObjectId origin, PxDbObjectId destination) {
    if (origin.database() == destination.database())
        return PxDbLongTransaction::kSameDb;
    for (PxDbObjectId block : vstlBlocksShowing(origin.database())) {
        if (block.database() == destination.database())
            return PxDbLongTransaction::kXrefDb;
    }
    return PxDbLongTransaction::kUnrelatedDb;
}

} // namespace

Vstl::ErrorStatus PxDbLongTransaction::getLongTransactionName(char*& name) const {
    // Cleared first, so a failed call leaves the caller with null and not a stale pointer.
    name = nullptr;
    const auto* block = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(origin_));
    if (block == nullptr)
        return Vstl::eNullBlockName;
    return pxutNewString(block->name(), name);
}

int PxDbLongTransaction::type() const {
    return type_;
}

PxDbObjectId PxDbLongTransaction::originBlock() const {
    return origin_;
}

PxDbObjectId PxDbLongTransaction::destinationBlock() const {
    return destination_;
}

Vstl::ErrorStatus PxDbLongTransaction::setBlocks(PxDbObjectId origin, PxDbObjectId destination) {
    if (origin.isNull() || destination.isNull())
        return Vstl::eNullObjectId;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    origin_ = origin;
    destination_ = destination;
    type_ = typeOf(origin, destination);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLongTransaction::setType(int type) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    type_ = type;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLongTransaction::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    filer->writeInt32(type_);
    filer->writeSoftPointerId(origin_);
    filer->writeSoftPointerId(destination_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLongTransaction::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    filer->readInt32(&type_);
    filer->readSoftPointerId(&origin_);
    filer->readSoftPointerId(&destination_);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbLongTransaction, PxDbObject)
