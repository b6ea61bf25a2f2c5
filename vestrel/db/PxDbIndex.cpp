#include "PxDbIndex.h"

#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbIndex, PxDbObject)

PxDbDate PxDbIndex::lastUpdatedAt() const {
    return lastUpdated_;
}

// Returns the same stored value as lastUpdatedAt, with no conversion.
PxDbDate PxDbIndex::lastUpdatedAtU() const {
    return lastUpdated_;
}

bool PxDbIndex::isUptoDate() const {
    return upToDate_;
}

// An invalid date is refused before write access is requested, leaving date and flag alone.
Vstl::ErrorStatus PxDbIndex::setLastUpdatedAt(const PxDbDate& date) {
    if (!date.isValid())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    lastUpdated_ = date;
    upToDate_ = true;
    return Vstl::eOk;
}

// The date stays, so it still tells when the last update happened.
Vstl::ErrorStatus PxDbIndex::setOutOfDate() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    upToDate_ = false;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbIndex::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    vstlFileOut(filer, lastUpdated_);
    filer->writeBool(upToDate_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbIndex::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    vstlFileIn(filer, lastUpdated_);
    filer->readBool(&upToDate_);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbIndex, PxDbObject)
