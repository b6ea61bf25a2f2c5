// A region: a bounded planar area made from closed loops of curves. Its loops lie in its
// plane as 2D edges in the plane's coordinates; outer loops run counter-clockwise seen from
// the normal, holes clockwise, so the area is the sum of the loops' signed areas.
#pragma once

#include "PxDbCurve.h"
#include "PxDbEntity.h"
#include "PxGePlane.h"
#include "PxGePoint2d.h"
#include "PxGeVector2d.h"

#include <memory>
#include <vector>

class PxGeCurve2d;

namespace PxDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
} // namespace PxDb

class PxDbRegion : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbRegion)

    PxDbRegion();
    ~PxDbRegion() override;

    // Regions from closed curves (circles, closed polylines, ellipses, closed splines) and
    // from chains of open curves that meet end to end, all in one plane. A loop inside
    // another becomes a hole of it; a loop inside a hole starts a new region. The regions
    // (new PxDbRegion objects the caller owns) are appended to regions; on failure none is.
    // eNonCoplanarGeometry when the curves are not in one plane, eNotClosedPath when open
    // curves do not close, eInvalidInput for an entry that is not a curve or no curve at all.
    static Vstl::ErrorStatus createFromCurves(const PxDbVoidPtrArray& curves,
                                              PxDbVoidPtrArray& regions);

    bool isNull() const;
    int numLoops() const;
    Vstl::ErrorStatus getArea(double& area) const;
    Vstl::ErrorStatus getPerimeter(double& perimeter) const;
    // The region's plane: origin and in-plane axes of its coordinate system.
    Vstl::ErrorStatus getPlane(PxGePlane& plane) const;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    PxGeVector3d normal() const;
    // Area properties in the coordinate system of origin, xAxis and yAxis (unit, in the
    // region's plane): the centroid, the moments of inertia about the system's X and Y axes
    // (the integrals of y^2 and x^2), the product of inertia (the integral of x y), the
    // principal moments about the centroid with their axes, the radii of gyration of the two
    // moments and the extents, all in the system's coordinates. eInvalidInput when the axes
    // are not perpendicular unit vectors of the plane; eNotApplicable for an empty region.
    Vstl::ErrorStatus getAreaProp(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                                  const PxGeVector3d& yAxis, double& perimeter, double& area,
                                  PxGePoint2d& centroid, double momInertia[2], double& prodInertia,
                                  double prinMoments[2], PxGeVector2d prinAxes[2],
                                  double radiiGyration[2], PxGePoint2d& extentsLow,
                                  PxGePoint2d& extentsHigh) const;
    // Union, intersection or difference with another region of the same plane; the other
    // region is emptied (its area now belongs to this one or is gone). Boundaries may cross;
    // regions whose boundaries run along one another for a stretch answer
    // eGeneralModelingFailure and are left unchanged.
    Vstl::ErrorStatus booleanOper(PxDb::BoolOperType operation, PxDbRegion* otherRegion);

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Rigid motions, mirrors and uniform scales.
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // One grip at the centroid; moving it moves the region.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    PxGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    // The boundary as curves: lines, arcs, circles, ellipses and splines.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

    using LoopEdges = std::vector<std::unique_ptr<PxGeCurve2d>>;

private:
    PxGePoint3d toWorld(const PxGePoint2d& point) const;
    PxGeMatrix3d planeMatrix() const;

    // The plane's coordinate system; the loops are in it.
    PxGePoint3d origin_;
    PxGeVector3d xAxis_ = PxGeVector3d::kXAxis;
    PxGeVector3d yAxis_ = PxGeVector3d::kYAxis;
    std::vector<LoopEdges> loops_;
};
