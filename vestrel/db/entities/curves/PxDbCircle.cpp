/*
 * Stores a circle as centre, radius and normal and answers curve queries through a full-turn arc
 * built from them. Transforms pass through PxDbCurve and come back by way of setFromGeCurve(),
 * while grip edits change the centre and radius directly once beginGeometryEdit() has dropped the
 * cached curve. Grip 0 is the centre and grips 1 to 4 are the quadrant points, a numbering that
 * reading and moving grips share.
 */
#include "PxDbCircle.h"

#include "PxGeCircArc3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlEcsAxis.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbCircle, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "CIRCLE", nullptr)

PxDbCircle::PxDbCircle(const PxGePoint3d& center, const PxGeVector3d& normal, double radius)
    : center_(center), radius_(radius), normal_(normal) {}

std::unique_ptr<PxGeCurve3d> PxDbCircle::makeGeCurve() const {
    return std::make_unique<PxGeCircArc3d>(center_, normal_, vstlEcsXAxis(normal_), radius_, 0.0,
                                           2.0 * M_PI);
}

// The interval of the incoming arc is ignored, so a partial arc also becomes a whole circle.
bool PxDbCircle::setFromGeCurve(const PxGeCurve3d& curve) {
    if (curve.type() != PxGe::kCircArc3d)
        return false;
    const auto& arc = static_cast<const PxGeCircArc3d&>(curve);
    center_ = arc.center();
    radius_ = arc.radius();
    normal_ = arc.normal();
    return true;
}

// A matrix outside this group could make an ellipse, which one radius cannot describe.
bool PxDbCircle::canTransformBy(const PxGeMatrix3d& transform) const {
    return transform.isUniScaledOrtho();
}

Vstl::ErrorStatus PxDbCircle::transformBy(const PxGeMatrix3d& transform) {
    // The old normal is saved because the base call replaces normal_, and the new thickness is
    // worked out from the old one.
    double thickness = thickness_;
    PxGeVector3d normal = normal_;
    const Vstl::ErrorStatus status = PxDbCurve::transformBy(transform);
    if (status == Vstl::eOk) {
        vstlTransformNormal(transform, normal, thickness);
        thickness_ = thickness;
    }
    return status;
}

Vstl::ErrorStatus PxDbCircle::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                            PxIntArray&) const {
    // The centre, then the quadrant points at 0, 90, 180 and 270 degrees.
    gripPoints.append(center_);
    // The angles count from the X axis that makeGeCurve() gives the arc, so k = 0 lands on that
    // axis and becomes grip 1.
    for (int k = 0; k < 4; ++k)
        gripPoints.append(geCurve().evalPoint(k * M_PI / 2.0));
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCircle::moveGripPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset) {
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    // The grips are taken before the edit, so the quadrant points below come from the circle as it
    // was.
    getGripPoints(grips, modes, ids);
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || indices[i] >= grips.length())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The centre grip moves the circle; a quadrant grip sets the radius to its new place.
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] == 0) {
            center_ += offset;
            continue;
        }
        // Indices are handled in the order given. If 0 comes before a quadrant grip, the radius is
        // measured from the moved centre and stays the same.
        PxGeVector3d radial = grips[indices[i]] + offset - center_;
        // Takes out the part along the normal, so that pulling a grip off the plane does not
        // enlarge the circle. Dividing by the normal's squared length allows for a normal that is
        // not of unit length. With radius 5, normal Z and offset (1, 0, 3), a grip at (5, 0, 0)
        // from the centre gives (6, 0, 3), then (6, 0, 0), so the radius is 6.
        radial -= normal_ * radial.dotProduct(normal_) / normal_.dotProduct(normal_);
        radius_ = radial.length();
    }
    return Vstl::eOk;
}

// With the centre as the one stretch point, stretching moves the circle and leaves its size alone.
// Its index 0 is also the centre's grip index, so moveStretchPointsAt() passes indices on
// unchanged.
Vstl::ErrorStatus PxDbCircle::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    stretchPoints.append(center_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCircle::moveStretchPointsAt(const PxIntArray& indices,
                                                  const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

bool PxDbCircle::worldDraw(PxGiWorldDraw* worldDraw) {
    return !worldDraw->geometry().circle(center_, radius_, normal_);
}

void PxDbCircle::listFields() const {
    pxutPrintf("\n  center point, %s", vstlListPoint(center_).c_str());
    pxutPrintf("\n  radius %s", vstlListDistance(radius_).c_str());
    pxutPrintf("\n  circumference %s", vstlListDistance(2.0 * M_PI * radius_).c_str());
    pxutPrintf("\n  area %s", vstlListNumber(M_PI * radius_ * radius_).c_str());
}

VSTL_CURVE_TABLE_FILING(PxDbCircle, PXDB_CIRCLE_FIELDS)
