// A line segment between two points, with a thickness along its normal.
#pragma once

#include "PxDbCurve.h"

#define PXDB_LINE_FIELDS(X)                                                                        \
    X(PxGePoint3d, startPoint, setStartPoint, PxGePoint3d::kOrigin, 10, (true))                    \
    X(PxGePoint3d, endPoint, setEndPoint, PxGePoint3d::kOrigin, 11, (true))                        \
    X(double, thickness, setThickness, 0.0, 39, (true))                                            \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))

// Parameters run from 0 at the start point to the length at the end point.
class PxDbLine : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbLine)

    PxDbLine() = default;
    // Takes only the two points; thickness and normal are not arguments and have to be set through
    // their setters.
    PxDbLine(const PxGePoint3d& start, const PxGePoint3d& end)
        : startPoint_(start), endPoint_(end) {}

    PXDB_LINE_FIELDS(PXDB_CURVE_FIELD_ACCESSORS)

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
    // Answers the stored normal, because two points alone do not fix a plane.
    PxGeVector3d curveNormal() const override { return normal_; }
    void listFields() const override;

private:
    // Members carry the field name plus an underscore, as startPoint_ and normal_ above show, so
    // renaming a row breaks those uses.
    PXDB_LINE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
