/*
 * Files the ENDBLK entity, which adds no data of its own: writing puts out the base entity and
 * then its subclass marker, and the reading callback claims no group after that marker.
 */
#include "PxDbBlockEnd.h"

#include "PxDbDxfFiler.h"
#include "PxRxClass.h"
#include "db/entities/other/VstlEntityFiling.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbBlockEnd, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "ENDBLK", nullptr)

Vstl::ErrorStatus PxDbBlockEnd::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    return filer->writeSubclassMarker("PxDbBlockEnd");
}

Vstl::ErrorStatus PxDbBlockEnd::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    return vstlDxfReadSubclass(filer, "PxDbBlockEnd", [](const PxResBuf&) { return false; });
}
