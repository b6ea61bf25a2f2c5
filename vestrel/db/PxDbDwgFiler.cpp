/*
 * Supplies plain default answers for a filer: the current version, no references, no audit info
 * and no undo controller.
 */
#include "PxDbDwgFiler.h"

#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDwgFiler, PxRxObject)

PxDbDwgFiler::~PxDbDwgFiler() = default;

Vstl::ErrorStatus PxDbDwgFiler::dwgVersion(PxDb::DwgVersion& version,
                                           PxDb::MaintenanceReleaseVersion& maintenance) const {
    version = PxDb::kDwgCurrent;
    maintenance = PxDb::kMReleaseCurrent;
    return Vstl::eOk;
}

int PxDbDwgFiler::extendedDwgMaintenanceReleaseVersion() const {
    return PxDb::kMReleaseCurrent;
}

bool PxDbDwgFiler::usesReferences() const {
    return false;
}

PxDbAuditInfo* PxDbDwgFiler::getAuditInfo() const {
    // Callers must expect null here and from undoController.
    return nullptr;
}

PxDbUndoController* PxDbDwgFiler::undoController() const {
    return nullptr;
}

Vstl::ErrorStatus PxDbDwgFiler::addReferences(const PxDbObjectIdArray&) {
    // The ids are not kept, yet the call reports success.
    return Vstl::eOk;
}
