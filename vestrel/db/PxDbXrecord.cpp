/*
 * Stores a chain of result buffers as the data of a database object, together with a flag, and
 * files both. The record owns the chain in data_: setFromRbChain stores a copy, rbChain hands out
 * a copy that the caller must release, and the destructor frees the record's own.
 */
#include "PxDbXrecord.h"

#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbXrecord, PxDbObject, PxDb::kDwgCurrent, 0, 0, "XRECORD", nullptr)

PxDbXrecord::~PxDbXrecord() {
    pxutRelRb(data_);
}

Vstl::ErrorStatus PxDbXrecord::rbChain(PxResBuf*& chain) const {
    chain = nullptr;
    // An empty record is no error: a null chain with eOk means no data, and with eOutOfMemory a
    // failed copy.
    if (data_ == nullptr)
        return Vstl::eOk;
    chain = pxutDuplicateRbChain(data_);
    return chain == nullptr ? Vstl::eOutOfMemory : Vstl::eOk;
}

Vstl::ErrorStatus PxDbXrecord::setFromRbChain(const PxResBuf* chain) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Copying before the release leaves the old data in place when memory runs out.
    PxResBuf* copy = pxutDuplicateRbChain(chain);
    if (chain != nullptr && copy == nullptr)
        return Vstl::eOutOfMemory;
    pxutRelRb(data_);
    data_ = copy;
    return Vstl::eOk;
}

bool PxDbXrecord::isXlateReferences() const {
    return xlateReferences_;
}

Vstl::ErrorStatus PxDbXrecord::setXlateReferences(bool translate) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    xlateReferences_ = translate;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbXrecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    filer->writeBool(xlateReferences_);
    vstlFileOutRbChain(filer, data_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbXrecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    filer->readBool(&xlateReferences_);
    // Without this release, reading into a record that already has data would leak the old chain.
    pxutRelRb(data_);
    data_ = vstlFileInRbChain(filer);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbXrecord, PxDbObject)
