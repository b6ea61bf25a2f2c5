/*
 * Stores a planar area as edge loops in the 2D coordinates of a plane, which is given by a world
 * origin and two perpendicular unit axes. Queries work on the loops directly, and drawing,
 * extents, snaps and explode map them to the world through planeMatrix(). Intersections go through
 * explode() and run on the temporary boundary curves. Creation, boolean operations and both
 * readers build their loops in local variables and store them once every fallible step has
 * succeeded. A region may hold no loops, for instance after being used up in a boolean operation,
 * so queries that need an area or a box test for that first.
 */
#include "PxDbRegion.h"

#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlEntityPoints.h"
#include "db/entities/surfaces/VstlEdgeFiling.h"
#include "db/entities/surfaces/VstlLoopCrossings.h"
#include "db/entities/surfaces/VstlPlaneCurves.h"
#include "db/entities/surfaces/VstlRegionBoolean.h"
#include "db/entities/surfaces/VstlRegionBuilder.h"

#include <cmath>
#include <functional>

PXRX_DXF_DEFINE_MEMBERS(PxDbRegion, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "REGION", nullptr)

namespace {

// Bounds both the error in an axis's length and the dot product of two axes.
constexpr double kAxisTolerance = 1e-9;

bool isUnit(const PxGeVector3d& v) {
    return std::abs(v.length() - 1.0) <= kAxisTolerance;
}

// Unit, perpendicular axes make plane coordinates true distances, so areas and lengths measured in
// 2D hold in the world as well. Both readers refuse axes that fail this.
bool isCoordSystem(const PxGeVector3d& xAxis, const PxGeVector3d& yAxis) {
    return isUnit(xAxis) && isUnit(yAxis) && std::abs(xAxis.dotProduct(yAxis)) <= kAxisTolerance;
}

// A plain sum gives the net area because holes run opposite to outer loops and count negatively: a
// 10 by 10 square with a 2 by 2 hole gives 100 - 4 = 96.
VstlAreaIntegrals integralsOf(const std::vector<VstlEdgeLoop>& loops) {
    VstlAreaIntegrals sums;
    for (const VstlEdgeLoop& loop : loops)
        sums += vstlLoopIntegrals(loop);
    return sums;
}

// The pointers refer into the given vector, which must outlive them and must not be resized while
// they are in use.
std::vector<const VstlEdgeLoop*> pointersTo(const std::vector<VstlEdgeLoop>& loops) {
    std::vector<const VstlEdgeLoop*> pointers;
    for (const VstlEdgeLoop& loop : loops)
        pointers.push_back(&loop);
    return pointers;
}

// The principal moments about the centroid and their axes, from the centroidal moments about
// X (integral of y^2) and Y (of x^2) and the product (of x y).
void principal(double aboutX, double aboutY, double product, double moments[2],
               PxGeVector2d axes[2]) {
    // This is the angle at which momentAt() is smallest, so the smaller moment comes first. With
    // moments of 4 about X and 1 about Y and no product, atan2(0, -3) is pi, the angle is 90
    // degrees and the results are 1 and 4. Equal moments without a product give angle 0, as
    // atan2(0, 0) is 0.
    const double angle = 0.5 * std::atan2(2.0 * product, aboutY - aboutX);
    const auto momentAt = [&](double t) {
        const double c = std::cos(t), s = std::sin(t);
        return s * s * aboutY + c * c * aboutX - 2.0 * s * c * product;
    };
    moments[0] = momentAt(angle);
    moments[1] = momentAt(angle + 0.5 * M_PI);
    // The second axis is the first turned by a quarter circle, matching the angle used for
    // moments[1].
    axes[0].set(std::cos(angle), std::sin(angle));
    axes[1].set(-std::sin(angle), std::cos(angle));
}

// The boundary cannot be extended; only the other entity can.
PxDb::Intersect boundaryIntersect(PxDb::Intersect type) {
    // kExtendBoth loses its extension of the boundary and keeps that of the argument. Modes other
    // than the two named here end up with no extension at all.
    return type == PxDb::kExtendBoth || type == PxDb::kExtendArg ? PxDb::kExtendArg
                                                                 : PxDb::kOnBothOperands;
}

// Runs the intersection on each boundary curve in turn.
Vstl::ErrorStatus
intersectBoundary(const PxDbRegion& region,
                  const std::function<Vstl::ErrorStatus(const PxDbEntity&)>& intersect) {
    // explode() hands over new curves that belong to this function, so the callback must not keep
    // a reference to one.
    PxArray<PxDbEntity*> curves;
    if (Vstl::ErrorStatus es = region.explode(curves); es != Vstl::eOk)
        return es;
    Vstl::ErrorStatus status = Vstl::eOk;
    for (PxDbEntity* curve : curves) {
        // After the first error no further curve is intersected, but the loop runs on to delete
        // the rest. Points found before the error stay in the caller's array.
        if (status == Vstl::eOk)
            status = intersect(*curve);
        delete curve;
    }
    return status;
}

} // namespace

PxDbRegion::PxDbRegion() = default;
PxDbRegion::~PxDbRegion() = default;

// Works in stages: collect the curves' geometry, find their common plane, join them into loops in
// it, then group the loops into faces. Each face becomes a new region. Regions are appended after
// the last stage that can fail, so an error leaves the output array as it was.
Vstl::ErrorStatus PxDbRegion::createFromCurves(const PxDbVoidPtrArray& curves,
                                               PxDbVoidPtrArray& regions) {
    if (curves.isEmpty())
        return Vstl::eInvalidInput;
    std::vector<const PxGeCurve3d*> geometry;
    for (void* entry : curves) {
        // The array holds untyped pointers, so each entry must really be a PxDbEntity for this
        // cast to be valid. Entities that are not curves, or cannot be read, end the whole call.
        const PxDbCurve* curve = PxDbCurve::cast(static_cast<PxDbEntity*>(entry));
        if (curve == nullptr || curve->assertReadEnabled() != Vstl::eOk)
            return Vstl::eInvalidInput;
        // Addresses are collected here, not copies, so the source curves must stay open and
        // unchanged until the loops are built.
        geometry.push_back(&curve->geCurve());
    }
    VstlRegionPlane plane;
    std::vector<VstlEdgeLoop> loops;
    std::vector<std::vector<VstlEdgeLoop>> faces;
    if (Vstl::ErrorStatus es = vstlFindCurvesPlane(geometry, plane); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = vstlLoopsInPlane(geometry, plane, loops); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = vstlFacesOfLoops(std::move(loops), faces); es != Vstl::eOk)
        return es;
    for (auto& face : faces) {
        auto* region = new PxDbRegion();
        // All regions from one call share the same origin and axes, so their loop coordinates are
        // directly comparable.
        region->origin_ = plane.origin;
        region->xAxis_ = plane.xAxis;
        region->yAxis_ = plane.yAxis;
        region->loops_ = std::move(face);
        regions.append(region);
    }
    return Vstl::eOk;
}

bool PxDbRegion::isNull() const {
    assertReadEnabled();
    return loops_.empty();
}

int PxDbRegion::numLoops() const {
    assertReadEnabled();
    return static_cast<int>(loops_.size());
}

// Follows from the axes by the right-hand rule and is not stored, so swapping the axes would flip
// it.
PxGeVector3d PxDbRegion::normal() const {
    assertReadEnabled();
    return xAxis_.crossProduct(yAxis_).normal();
}

// The third axis is the cross product of the other two, which keeps the system right-handed even
// after the region has been mirrored.
PxGeMatrix3d PxDbRegion::planeMatrix() const {
    PxGeMatrix3d matrix;
    matrix.setCoordSystem(origin_, xAxis_, yAxis_, xAxis_.crossProduct(yAxis_));
    return matrix;
}

PxGePoint3d PxDbRegion::toWorld(const PxGePoint2d& point) const {
    return origin_ + xAxis_ * point.x + yAxis_ * point.y;
}

// An empty region has no area rather than an area of zero; list() relies on this error to
// recognise one.
Vstl::ErrorStatus PxDbRegion::getArea(double& area) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loops_.empty())
        return Vstl::eNotApplicable;
    area = integralsOf(loops_).area;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRegion::getPerimeter(double& perimeter) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loops_.empty())
        return Vstl::eNotApplicable;
    // Holes add to the perimeter although they reduce the area: a 10 by 10 square with a 2 by 2
    // hole gives 40 + 8 = 48.
    perimeter = 0.0;
    for (const VstlEdgeLoop& loop : loops_)
        perimeter += vstlLoopLength(loop);
    return Vstl::eOk;
}

// Needs no loops, since the plane remains defined when the region is empty.
Vstl::ErrorStatus PxDbRegion::getPlane(PxGePlane& plane) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    plane.set(origin_, xAxis_, yAxis_);
    return Vstl::eOk;
}

// Computes everything in the caller's coordinate system, which must lie in the region's plane. The
// region's loops are copied into that system and integrated there. All checks precede the first
// write to an output.
Vstl::ErrorStatus PxDbRegion::getAreaProp(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                                          const PxGeVector3d& yAxis, double& perimeter,
                                          double& area, PxGePoint2d& centroid, double momInertia[2],
                                          double& prodInertia, double prinMoments[2],
                                          PxGeVector2d prinAxes[2], double radiiGyration[2],
                                          PxGePoint2d& extentsLow, PxGePoint2d& extentsHigh) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loops_.empty())
        return Vstl::eNotApplicable;
    const PxGeVector3d n = normal();
    // Both axes must be perpendicular to the normal and the origin must lie on the plane. The
    // allowed distance grows with the origin's coordinates, because rounding does too: at 1e6 from
    // the world origin it is 1e-3.
    if (!isCoordSystem(xAxis, yAxis) || std::abs(xAxis.dotProduct(n)) > kAxisTolerance ||
        std::abs(yAxis.dotProduct(n)) > kAxisTolerance ||
        std::abs((origin - origin_).dotProduct(n)) >
            1e-9 * std::max(1.0, origin.asVector().length()))
        return Vstl::eInvalidInput;
    // The loops in the given system; a system seen from the other side runs them the other way.
    PxGeMatrix2d toSystem;
    // The matrix holds the region's origin and axes as seen from the given system. With parallel
    // axes, a region origin at (5, 5) and a given origin at (2, 1) yield a shift of (3, 4).
    toSystem.setCoordSystem(
        PxGePoint2d((origin_ - origin).dotProduct(xAxis), (origin_ - origin).dotProduct(yAxis)),
        PxGeVector2d(xAxis_.dotProduct(xAxis), xAxis_.dotProduct(yAxis)),
        PxGeVector2d(yAxis_.dotProduct(xAxis), yAxis_.dotProduct(yAxis)));
    std::vector<VstlEdgeLoop> loops = vstlCopyLoops(loops_);
    for (VstlEdgeLoop& loop : loops) {
        vstlTransformLoop(loop, toSystem);
        // Integrals take their sign from the direction of the loop, so mirrored loops left
        // unreversed would yield a negative area and moments.
        if (toSystem.det() < 0.0)
            vstlReverseLoop(loop);
    }
    const VstlAreaIntegrals sums = integralsOf(loops);
    // Lengths are the same in either system, so the stored loops serve here. The conditions under
    // which this call fails were ruled out above.
    getPerimeter(perimeter);
    area = sums.area;
    centroid.set(sums.x / area, sums.y / area);
    // The moment about X integrates y squared, hence yy goes first and xx second.
    momInertia[0] = sums.yy;
    momInertia[1] = sums.xx;
    prodInertia = sums.xy;
    // The parallel axis theorem moves the moments to the centroid. A 2 by 2 square centred at (3,
    // 0) has an xx of 37.33; taking off 4 * 9 leaves 1.33.
    principal(sums.yy - area * centroid.y * centroid.y, sums.xx - area * centroid.x * centroid.x,
              sums.xy - area * centroid.x * centroid.y, prinMoments, prinAxes);
    // These radii refer to the given axes, not to axes through the centroid.
    radiiGyration[0] = std::sqrt(momInertia[0] / area);
    radiiGyration[1] = std::sqrt(momInertia[1] / area);
    const std::vector<const VstlEdgeLoop*> inSystem = pointersTo(loops);
    // The lowest coordinate is the negated largest one in the opposite direction. For loops from x
    // = 2 to x = 7, the largest along -X is -2, which gives 2.
    extentsLow.set(-vstlLargestAlong(inSystem, -1.0, 0.0), -vstlLargestAlong(inSystem, 0.0, -1.0));
    extentsHigh.set(vstlLargestAlong(inSystem, 1.0, 0.0), vstlLargestAlong(inSystem, 0.0, 1.0));
    return Vstl::eOk;
}

// Leaves the result in this region and empties the other one, which still exists as an object for
// its owner to deal with.
Vstl::ErrorStatus PxDbRegion::booleanOper(PxDb::BoolOperType operation, PxDbRegion* otherRegion) {
    // A region cannot be combined with itself, because clearing the other's loops at the end would
    // wipe out the result. The range test relies on kBoolUnite and kBoolSubtract being the first
    // and last operations.
    if (otherRegion == nullptr || otherRegion == this || operation < PxDb::kBoolUnite ||
        operation > PxDb::kBoolSubtract)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = otherRegion->assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const VstlRegionPlane plane{origin_, xAxis_, yAxis_, normal(), 1e-9};
    const VstlRegionPlane otherPlane{otherRegion->origin_, otherRegion->xAxis_, otherRegion->yAxis_,
                                     otherRegion->normal(), 1e-9};
    // The outcome is built apart from both operands, so a failed combination leaves them intact.
    // It has to be in this region's plane coordinates, since the origin and axes are kept.
    std::vector<VstlEdgeLoop> result;
    if (Vstl::ErrorStatus es =
            vstlCombineRegions(operation, plane, loops_, otherPlane, otherRegion->loops_, result);
        es != Vstl::eOk)
        return es;
    loops_ = std::move(result);
    otherRegion->loops_.clear();
    recordGraphicsModified();
    otherRegion->recordGraphicsModified();
    return Vstl::eOk;
}

bool PxDbRegion::worldDraw(PxGiWorldDraw* worldDraw) {
    const PxGeMatrix3d toWorld = planeMatrix();
    for (const VstlEdgeLoop& loop : loops_)
        vstlDrawLoop(worldDraw->geometry(), loop, toWorld);
    return true;
}

Vstl::ErrorStatus PxDbRegion::getGeomExtents(PxDbExtents& extents) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loops_.empty())
        return Vstl::eInvalidExtents;
    extents = vstlPlaneLoopsExtents(pointersTo(loops_), planeMatrix());
    return Vstl::eOk;
}

// Puts the scale into the loops and the rest of the transformation into the origin and axes.
// Scaling by 2 turns a loop point (3, 0) with origin (1, 1, 0) into (6, 0) with origin (2, 2, 0):
// the world point goes from (4, 1) to (8, 2).
Vstl::ErrorStatus PxDbRegion::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const double scale = transform.scale();
    for (VstlEdgeLoop& loop : loops_)
        vstlTransformLoop(loop, PxGeMatrix2d::scaling(scale));
    origin_.transformBy(transform);
    xAxis_.transformBy(transform);
    yAxis_.transformBy(transform);
    // The scale is already in the loops; leaving it in the axes too would apply it twice and break
    // the unit length rule.
    xAxis_.normalize();
    yAxis_.normalize();
    recordGraphicsModified();
    return Vstl::eOk;
}

// Places one grip at the centroid, which can lie outside the material, as with a ring. An empty
// region is left out before the division by its area.
Vstl::ErrorStatus PxDbRegion::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                            PxIntArray&) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loops_.empty())
        return Vstl::eOk;
    const VstlAreaIntegrals sums = integralsOf(loops_);
    gripPoints.append(toWorld(PxGePoint2d(sums.x / sums.area, sums.y / sums.area)));
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRegion::moveGripPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset) {
    // A bad index is found before the move, so it leaves the region in place. Dragging the grip
    // translates the region as a whole.
    for (int index : indices) {
        if (index != 0 || loops_.empty())
            return Vstl::eInvalidIndex;
    }
    return indices.isEmpty() ? Vstl::eOk : transformBy(PxGeMatrix3d::translation(offset));
}

Vstl::ErrorStatus PxDbRegion::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                             const PxGePoint3d&, const PxGePoint3d&,
                                             const PxGeMatrix3d&, PxGePoint3dArray& snapPoints,
                                             PxIntArray&) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    // This local matrix hides the member function toWorld() within the method.
    const PxGeMatrix3d toWorld = planeMatrix();
    for (const VstlEdgeLoop& loop : loops_)
        vstlLoopSnapPoints(loop, mode, toWorld, snapPoints);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRegion::intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                            PxGePoint3dArray& points, std::intptr_t,
                                            std::intptr_t otherGsMarker) const {
    if (other == nullptr)
        return Vstl::eInvalidInput;
    // The region's own marker is ignored and each boundary curve gets 0, while the other entity's
    // marker is passed on. The curves add their points to the same array.
    return intersectBoundary(*this, [&](const PxDbEntity& curve) {
        return curve.intersectWith(other, boundaryIntersect(type), points, 0, otherGsMarker);
    });
}

Vstl::ErrorStatus PxDbRegion::intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                            const PxGePlane& projectionPlane,
                                            PxGePoint3dArray& points, std::intptr_t,
                                            std::intptr_t otherGsMarker) const {
    if (other == nullptr)
        return Vstl::eInvalidInput;
    return intersectBoundary(*this, [&](const PxDbEntity& curve) {
        return curve.intersectWith(other, boundaryIntersect(type), projectionPlane, points, 0,
                                   otherGsMarker);
    });
}

// Returns the boundary as new curves that take on the region's properties. The caller's array
// grows once the loops have been converted successfully. intersectBoundary() depends on this
// method too.
Vstl::ErrorStatus PxDbRegion::explode(PxArray<PxDbEntity*>& entities) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    PxArray<PxDbEntity*> curves;
    if (Vstl::ErrorStatus es =
            vstlExplodeLoops(pointersTo(loops_), planeMatrix(), normal(), curves);
        es != Vstl::eOk)
        return es;
    for (PxDbEntity* curve : curves) {
        curve->setPropertiesFrom(this);
        entities.append(curve);
    }
    return Vstl::eOk;
}

void PxDbRegion::list() const {
    PxDbEntity::list();
    double area = 0.0, perimeter = 0.0;
    if (getArea(area) != Vstl::eOk || getPerimeter(perimeter) != Vstl::eOk) {
        pxutPrintf("\n  Empty region");
        return;
    }
    const PxGeVector3d n = normal();
    pxutPrintf("\n  Area: %s  Perimeter: %s  Loops: %d", vstlListNumber(area).c_str(),
               vstlListDistance(perimeter).c_str(), numLoops());
    pxutPrintf("\n  Normal: %s", vstlListPoint(n).c_str());
}

// The data carries no tags, so this order of origin, axes, loop count and loops must match
// dwgInFields() exactly.
Vstl::ErrorStatus PxDbRegion::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    filer->writePoint3d(origin_);
    filer->writeVector3d(xAxis_);
    filer->writeVector3d(yAxis_);
    filer->writeInt32(static_cast<std::int32_t>(loops_.size()));
    for (const VstlEdgeLoop& loop : loops_)
        vstlDwgOutLoop(filer, loop);
    return filer->filerStatus();
}

// Reads into local variables and assigns the members at the very end, so damaged data leaves the
// region as it was.
Vstl::ErrorStatus PxDbRegion::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis;
    filer->readPoint3d(&origin);
    filer->readVector3d(&xAxis);
    filer->readVector3d(&yAxis);
    std::int32_t count = 0;
    // The count is checked before it sizes the vector, so a damaged value cannot ask for a huge
    // allocation. The limit is 1 << 22, or 4194304.
    if (!vstlDwgInCount(filer, count))
        return filer->filerStatus();
    std::vector<VstlEdgeLoop> loops(static_cast<std::size_t>(count));
    for (VstlEdgeLoop& loop : loops) {
        if (!vstlDwgInLoop(filer, loop))
            return filer->filerStatus();
    }
    // The point and vector reads above are not checked one by one; a failure in them shows up
    // here.
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    // Complete data may still describe an impossible region, so the axes and the closure of the
    // loops are tested too. The error is put on the filer, where its other users can see it.
    if (!isCoordSystem(xAxis, yAxis) || !vstlRegionLoopsAreClosed(loops)) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    origin_ = origin;
    xAxis_ = xAxis;
    yAxis_ = yAxis;
    loops_ = std::move(loops);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbRegion::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbRegion");
    filer->writePoint3d(10, origin_);
    filer->writeVector3d(11, xAxis_);
    filer->writeVector3d(12, yAxis_);
    // The loop count comes before the loops because the reader needs it to know how many to
    // expect.
    filer->writeInt32(91, static_cast<std::int32_t>(loops_.size()));
    for (const VstlEdgeLoop& loop : loops_)
        vstlDxfOutLoop(filer, loop);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbRegion::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Collects the subclass's items first, then takes them strictly in the order they were
    // written. Codes repeat from loop to loop, so position and not code alone tells which loop an
    // item belongs to.
    VstlDxfSequence items;
    if (Vstl::ErrorStatus es = items.read(filer, "PxDbRegion"); es != Vstl::eOk)
        return es;
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis;
    std::int32_t count = 0;
    if (!items.next(10, origin) || !items.next(11, xAxis) || !items.next(12, yAxis) ||
        !items.nextCount(91, count))
        return Vstl::eBadDxfSequence;
    std::vector<VstlEdgeLoop> loops(static_cast<std::size_t>(count));
    for (VstlEdgeLoop& loop : loops) {
        if (!vstlDxfInLoop(items, loop))
            return Vstl::eBadDxfSequence;
    }
    // Items left over mean the count and the contents disagree, so the input is refused rather
    // than partly used.
    if (!items.atEnd())
        return Vstl::eBadDxfSequence;
    if (!isCoordSystem(xAxis, yAxis) || !vstlRegionLoopsAreClosed(loops))
        return Vstl::eInvalidInput;
    origin_ = origin;
    xAxis_ = xAxis;
    yAxis_ = yAxis;
    loops_ = std::move(loops);
    recordGraphicsModified();
    return Vstl::eOk;
}

// Loops are stored in 2D, so a readable region is planar by construction, even an empty one.
// kNonPlanar is reported just when the plane cannot be read.
Vstl::ErrorStatus PxDbRegion::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    if (Vstl::ErrorStatus es = getPlane(plane); es != Vstl::eOk) {
        planarity = PxDb::kNonPlanar;
        return es;
    }
    planarity = PxDb::kPlanar;
    return Vstl::eOk;
}
