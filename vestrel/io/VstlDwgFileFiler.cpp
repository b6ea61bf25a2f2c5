#include "io/VstlDwgFileFiler.h"

#include "PxDbDatabase.h"

Vstl::ErrorStatus VstlDwgFileFiler::dwgVersion(PxDb::DwgVersion& version,
                                               PxDb::MaintenanceReleaseVersion& maintenance) const {
    version = version_;
    maintenance = PxDb::kMReleaseCurrent;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDwgFileFiler::writeId(const PxDbObjectId& id) {
    // A reference into another database cannot be kept in this drawing's file.
    const bool ours = !id.isNull() && id.database() == database_;
    return writeUInt64(ours ? id.handle().value() : 0);
}

Vstl::ErrorStatus VstlDwgFileFiler::readId(PxDbObjectId* id) {
    std::uint64_t value = 0;
    if (Vstl::ErrorStatus es = readUInt64(&value); es != Vstl::eOk)
        return es;
    *id = PxDbObjectId::kNull;
    if (value == 0 || readInto_ == nullptr)
        return Vstl::eOk;
    return readInto_->getPxDbObjectId(*id, true, PxDbHandle(value));
}
