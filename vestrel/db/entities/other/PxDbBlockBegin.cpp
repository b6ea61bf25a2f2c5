/*
 * Files a block's opening entity, which adds nothing to its base class's data but a DXF subclass
 * marker.
 */
#include "PxDbBlockBegin.h"

#include "PxDbDxfFiler.h"
#include "PxRxClass.h"
#include "db/entities/other/VstlEntityFiling.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbBlockBegin, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "BLOCK", nullptr)

Vstl::ErrorStatus PxDbBlockBegin::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    return filer->writeSubclassMarker("PxDbBlockBegin");
}

Vstl::ErrorStatus PxDbBlockBegin::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // There are no fields to read, so the callback turns down each item it is given.
    return vstlDxfReadSubclass(filer, "PxDbBlockBegin", [](const PxResBuf&) { return false; });
}
