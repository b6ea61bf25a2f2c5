#include "PxDbPoint.h"

#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbPoint, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "POINT", nullptr)

bool PxDbPoint::worldDraw(PxGiWorldDraw* worldDraw) {
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    // Thickness extrudes the point into a segment along the normal: position (1,2,0) with normal
    // +Z and thickness 5 draws a line to (1,2,5). The geometry call returns true to stop, so the
    // result is inverted to tell the caller whether drawing is finished.
    if (thickness_ == 0.0)
        return !geometry.pointList(1, &position_, &normal_);
    const PxGePoint3d points[2] = {position_, position_ + normal_ * thickness_};
    return !geometry.polyline(2, points);
}

Vstl::ErrorStatus PxDbPoint::getGeomExtents(PxDbExtents& extents) const {
    extents = vstlPointsExtents({position_}, normal_, thickness_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPoint::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The angle is measured against the normal before the transform, so this has to come before
    // vstlTransformNormal is given normal_ to work on.
    ecsRotation_ = vstlTransformAngle(transform, normal_, ecsRotation_);
    vstlTransformNormal(transform, normal_, thickness_);
    position_.transformBy(transform);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPoint::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    gripPoints.append(position_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPoint::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    // The single address listed here matches the single point appended by getGripPoints, so index
    // 0 means position_ in both.
    return vstlMovePointsAt({&position_}, indices, offset);
}

Vstl::ErrorStatus PxDbPoint::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    stretchPoints.append(position_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPoint::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    // Stretching and gripping expose the same one point, so the write check and the graphics
    // notification come from moveGripPointsAt.
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbPoint::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    if (mode == PxDb::kOsModeNode)
        snapPoints.append(position_);
    return Vstl::eOk;
}

void PxDbPoint::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  at point  %s", vstlListPoint(position_).c_str());
    if (thickness_ != 0.0)
        pxutPrintf("\n  thickness %s", vstlListDistance(thickness_).c_str());
}

Vstl::ErrorStatus PxDbPoint::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    PXDB_POINT_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPoint::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_POINT_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPoint::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbPoint");
    PXDB_POINT_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPoint::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // The lambda is handed the items of this subclass; returning false reports that no field in
    // the list claimed the item.
    return vstlDxfReadSubclass(filer, "PxDbPoint", [this](const PxResBuf& item) {
        PXDB_POINT_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}
