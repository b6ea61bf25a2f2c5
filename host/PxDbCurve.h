// The base of every curve entity: parameters, points, distances along the curve, derivatives,
// closest points, projections, offsets, splitting, extending and area.
//
// Every curve answers these through its geometry (a PxGeCurve3d); a class says how its fields
// make that geometry, how its parameters map onto the geometry's and how an edited geometry
// goes back into its fields.
#pragma once

#include "PxArray.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"
#include "PxGe.h"
#include "PxGeCurve3d.h"

#include <memory>

// The accessors of a curve field table row: a change of the field is a change of geometry.
#define PXDB_CURVE_FIELD_ACCESSORS(TYPE, GET, SET, DEFAULT, CODE, CHECK)                           \
    TYPE GET() const {                                                                             \
        assertReadEnabled();                                                                       \
        return GET##_;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus SET(const TYPE& value) {                                                     \
        if (!PXDB_FIELD_IN_DOMAIN(value, TYPE, CHECK))                                             \
            return Vstl::eInvalidInput;                                                            \
        if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)                           \
            return es;                                                                             \
        GET##_ = value;                                                                            \
        return Vstl::eOk;                                                                          \
    }

// New entities handed to the caller, who owns them.
using PxDbVoidPtrArray = PxArray<void*>;

class PxDbSpline;

class PxDbCurve : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbCurve)

    PxDbCurve();
    ~PxDbCurve() override;

    virtual bool isClosed() const;
    virtual bool isPeriodic() const;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    // A planar curve's coordinate system is the arbitrary-axis system of its plane's normal.
    void getEcs(PxGeMatrix3d& ecs) const override;

    virtual Vstl::ErrorStatus getStartParam(double& param) const;
    virtual Vstl::ErrorStatus getEndParam(double& param) const;
    virtual Vstl::ErrorStatus getStartPoint(PxGePoint3d& point) const;
    virtual Vstl::ErrorStatus getEndPoint(PxGePoint3d& point) const;

    virtual Vstl::ErrorStatus getPointAtParam(double param, PxGePoint3d& point) const;
    virtual Vstl::ErrorStatus getParamAtPoint(const PxGePoint3d& point, double& param) const;
    virtual Vstl::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Vstl::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Vstl::ErrorStatus getDistAtPoint(const PxGePoint3d& point, double& dist) const;
    virtual Vstl::ErrorStatus getPointAtDist(double dist, PxGePoint3d& point) const;

    virtual Vstl::ErrorStatus getFirstDeriv(double param, PxGeVector3d& firstDeriv) const;
    virtual Vstl::ErrorStatus getFirstDeriv(const PxGePoint3d& point,
                                            PxGeVector3d& firstDeriv) const;
    virtual Vstl::ErrorStatus getSecondDeriv(double param, PxGeVector3d& secondDeriv) const;
    virtual Vstl::ErrorStatus getSecondDeriv(const PxGePoint3d& point,
                                             PxGeVector3d& secondDeriv) const;

    // With extend the curve counts as extended beyond its ends as far as its kind allows (a
    // line to the infinite line, an arc to its circle).
    virtual Vstl::ErrorStatus getClosestPointTo(const PxGePoint3d& givenPoint,
                                                PxGePoint3d& pointOnCurve,
                                                bool extend = false) const;
    // The closest point when both are seen along the direction.
    virtual Vstl::ErrorStatus getClosestPointTo(const PxGePoint3d& givenPoint,
                                                const PxGeVector3d& direction,
                                                PxGePoint3d& pointOnCurve,
                                                bool extend = false) const;

    // New curves the caller owns.
    virtual Vstl::ErrorStatus getOrthoProjectedCurve(const PxGePlane& plane,
                                                     PxDbCurve*& projectedCurve) const;
    virtual Vstl::ErrorStatus getProjectedCurve(const PxGePlane& plane,
                                                const PxGeVector3d& projectionDirection,
                                                PxDbCurve*& projectedCurve) const;
    // Positive distances offset to the right of the direction of travel seen from the
    // curve's normal (outwards for a counter-clockwise circle).
    virtual Vstl::ErrorStatus getOffsetCurves(double offsetDist,
                                              PxDbVoidPtrArray& offsetCurves) const;
    virtual Vstl::ErrorStatus getSpline(PxDbSpline*& spline) const;
    virtual Vstl::ErrorStatus getSplitCurves(const PxGeDoubleArray& params,
                                             PxDbVoidPtrArray& curveSegments) const;
    virtual Vstl::ErrorStatus getSplitCurves(const PxGePoint3dArray& points,
                                             PxDbVoidPtrArray& curveSegments) const;

    // Moves the end nearer the parameter (the start for a parameter below the start) there.
    virtual Vstl::ErrorStatus extend(double newParam);
    virtual Vstl::ErrorStatus extend(bool extendStart, const PxGePoint3d& toPoint);

    virtual Vstl::ErrorStatus getArea(double& area) const;

    // The curve's geometry, in world coordinates, with the geometry's parameters.
    const PxGeCurve3d& geCurve() const;

    // The entity made from a piece of geometry: a line, ray, construction line, arc, circle,
    // ellipse, polyline or spline. Null for a geometry no curve class stands for.
    static PxDbCurve* createFromGeCurve(const PxGeCurve3d& curve,
                                        const PxGeVector3d* normal = nullptr);

    // The entity interface, answered through the geometry.
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // For a transformation the class cannot take, the curve of the kind the transformed
    // geometry is (a circle scaled non-uniformly becomes an ellipse).
    Vstl::ErrorStatus getTransformedCopy(const PxGeMatrix3d& transform,
                                         PxDbEntity*& copy) const override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    PxGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    void list() const override;

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // The geometry of the curve's current fields.
    virtual std::unique_ptr<PxGeCurve3d> makeGeCurve() const = 0;
    // Takes the geometry back into the fields after an edit (extend, transform); false when
    // the class cannot stand for it.
    virtual bool setFromGeCurve(const PxGeCurve3d& curve) = 0;
    // The normal the curve is drawn and offset in; by default that of its plane.
    virtual PxGeVector3d curveNormal() const;
    // Whether the class keeps its kind under the transformation (a circle does not under a
    // non-uniform scale).
    virtual bool canTransformBy(const PxGeMatrix3d& transform) const;
    // The curve's parameters and the geometry's; the same by default.
    virtual double toGeParam(double param) const { return param; }
    virtual double fromGeParam(double geParam) const { return geParam; }
    // d(geometry parameter) / d(curve parameter) at the parameter.
    virtual double geParamRate(double) const { return 1.0; }
    // The geometry extended beyond its ends as far as the kind allows.
    virtual std::unique_ptr<PxGeCurve3d> makeExtendedGeCurve() const;
    // The rows the class adds to the list output, after the common ones.
    virtual void listFields() const {}
    // Drops the cached geometry; every change of a geometric field calls it.
    void geometryChanged();
    // Write access and a cache reset in one, for the setters.
    Vstl::ErrorStatus beginGeometryEdit();

    Vstl::ErrorStatus checkParam(double param) const;
    bool paramInRange(double param) const;

private:
    Vstl::ErrorStatus splitAtSortedParams(std::vector<double> params,
                                          PxDbVoidPtrArray& curveSegments) const;
    Vstl::ErrorStatus appendPiece(double from, double to, PxDbVoidPtrArray& pieces) const;

    mutable std::unique_ptr<PxGeCurve3d> geCache_;
};
