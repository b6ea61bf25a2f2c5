// A full circle about a centre in the plane of its normal, with a thickness.
#pragma once

#include "PxDbCurve.h"

#define PXDB_CIRCLE_FIELDS(X)                                                                      \
    X(PxGePoint3d, center, setCenter, PxGePoint3d::kOrigin, 10, (true))                            \
    X(double, radius, setRadius, 0.0, 40, (v >= 0.0))                                              \
    X(double, thickness, setThickness, 0.0, 39, (true))                                            \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))

// Parameters are angles from the arbitrary-axis X direction of the normal, 0 to 2 pi.
class PxDbCircle : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbCircle)

    PxDbCircle() = default;
    PxDbCircle(const PxGePoint3d& center, const PxGeVector3d& normal, double radius);

    // Each setter calls beginGeometryEdit first and returns its error before assigning, so a
    // refused edit leaves the field as it was; a successful one also drops the cached geometry.
    PXDB_CIRCLE_FIELDS(PXDB_CURVE_FIELD_ACCESSORS)

    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    std::unique_ptr<PxGeCurve3d> makeGeCurve() const override;
    bool setFromGeCurve(const PxGeCurve3d& curve) override;
    // Reads the field directly, so no geometry has to be built to find the plane.
    PxGeVector3d curveNormal() const override { return normal_; }
    // With normal Z, scaling X alone by 2 turns radius 1 into half-axes 2 and 1, which a single
    // radius cannot hold.
    bool canTransformBy(const PxGeMatrix3d& transform) const override;
    void listFields() const override;

private:
    // The members must carry the trailing underscore, as in normal_, because the accessors paste
    // it onto the getter name.
    PXDB_CIRCLE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
