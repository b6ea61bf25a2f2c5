// A point entity: a position, drawn as a dot, with a thickness along its normal and the
// rotation of its coordinate system about the normal.
#pragma once

#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

// One row per stored property drives the whole class: the list is expanded once into the public
// accessors and once into the private members, so a row added here changes both together. A row
// gives type, getter, setter, default, number and a condition on v, a name the expanding macro has
// to supply. Only normal has a real condition, pxdbIsUnitVector(v); the other three rows accept
// any value.
#define PXDB_POINT_FIELDS(X)                                                                       \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(double, thickness, setThickness, 0.0, 39, (true))                                            \
    X(double, ecsRotation, setEcsRotation, 0.0, 50, (true))                                        \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))

class PxDbPoint : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbPoint)

    PxDbPoint() = default;
    // Explicit, so a bare PxGePoint3d never turns into an entity by conversion. It sets position_
    // without going through setPosition, which skips no check because that row's condition is
    // (true).
    explicit PxDbPoint(const PxGePoint3d& position) : position_(position) {}

    PXDB_POINT_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // Declares position_, which the constructor above names directly, so renaming that row breaks
    // the constructor. Row order is also the order in which the members are initialised.
    PXDB_POINT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
