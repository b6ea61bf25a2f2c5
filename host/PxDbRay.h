// A ray: from its base point along its unit direction, without end. Parameters are distances
// from the base point, from 0 up.
#pragma once

#include "PxDbCurve.h"

#define PXDB_RAY_FIELDS(X)                                                                         \
    X(PxGePoint3d, basePoint, setBasePoint, PxGePoint3d::kOrigin, 10, (true))                      \
    X(PxGeVector3d, unitDir, setUnitDir, PxGeVector3d::kXAxis, 11, (pxdbIsUnitVector(v)))

class PxDbRay : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbRay)

    PxDbRay() = default;

    PXDB_RAY_FIELDS(PXDB_ENTITY_FIELD_NONE)
    PxGePoint3d basePoint() const;
    PxGeVector3d unitDir() const;
    Vstl::ErrorStatus setBasePoint(const PxGePoint3d& point);
    // The direction is made unit; eInvalidInput for a zero vector.
    Vstl::ErrorStatus setUnitDir(const PxGeVector3d& direction);

    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    std::unique_ptr<PxGeCurve3d> makeGeCurve() const override;
    bool setFromGeCurve(const PxGeCurve3d& curve) override;
    void listFields() const override;

private:
    PXDB_RAY_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
