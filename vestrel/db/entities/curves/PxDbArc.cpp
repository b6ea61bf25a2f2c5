/*
 * Stores an arc as centre, radius, normal and two angles measured from the axis that
 * vstlEcsXAxis() derives from the normal. makeGeCurve() turns the fields into a circular arc for
 * the queries in PxDbCurve, and setFromGeCurve() reads such an arc back after a transform, an
 * extension or a grip edit. Stored angles are reduced to less than a full turn, so the end may be
 * smaller than the start, and totalAngle() makes a positive sweep of the pair.
 */
#include "PxDbArc.h"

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

PXRX_DXF_DEFINE_MEMBERS(PxDbArc, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "ARC", nullptr)

PxDbArc::PxDbArc(const PxGePoint3d& center, double radius, double startAngle, double endAngle)
    : center_(center), radius_(radius), startAngle_(vstlNormalizedAngle(startAngle)),
      endAngle_(vstlNormalizedAngle(endAngle)) {}

PxDbArc::PxDbArc(const PxGePoint3d& center, const PxGeVector3d& normal, double radius,
                 double startAngle, double endAngle)
    : center_(center), radius_(radius), normal_(normal),
      startAngle_(vstlNormalizedAngle(startAngle)), endAngle_(vstlNormalizedAngle(endAngle)) {}

// From 350 to 10 degrees the difference is -340, which becomes a sweep of 20. Equal angles give a
// full turn, not an empty arc.
double PxDbArc::totalAngle() const {
    assertReadEnabled();
    const double sweep = endAngle_ - startAngle_;
    return sweep <= 0.0 ? sweep + 2.0 * M_PI : sweep;
}

// The end is the start plus the sweep rather than endAngle_, so the interval rises: 350 to 10
// degrees becomes 350 to 370.
std::unique_ptr<PxGeCurve3d> PxDbArc::makeGeCurve() const {
    return std::make_unique<PxGeCircArc3d>(center_, normal_, vstlEcsXAxis(normal_), radius_,
                                           startAngle_, startAngle_ + totalAngle());
}

bool PxDbArc::setFromGeCurve(const PxGeCurve3d& curve) {
    if (curve.type() != PxGe::kCircArc3d)
        return false;
    const auto& arc = static_cast<const PxGeCircArc3d&>(curve);
    const double sweep = arc.endAng() - arc.startAng();
    constexpr double kFullTurnTol = 1e-12;
    // An empty, reversed or more than full sweep is refused before any field has changed.
    if (sweep <= 0.0 || sweep > 2.0 * M_PI + kFullTurnTol)
        return false;
    center_ = arc.center();
    radius_ = arc.radius();
    normal_ = arc.normal();
    // The incoming arc may measure its angles from another axis than this entity does. If its
    // reference vector lies at 30 degrees here, an arc from 0 to 90 is stored as 30 to 120.
    // normal_ has to be set first, because it defines the frame.
    const double offset = vstlEcsAngle(normal_, arc.refVec());
    startAngle_ = vstlNormalizedAngle(arc.startAng() + offset);
    // A full turn keeps equal start and end angles, which is how an arc holds one.
    endAngle_ = sweep >= 2.0 * M_PI - kFullTurnTol ? startAngle_
                                                   : vstlNormalizedAngle(arc.endAng() + offset);
    return true;
}

// Any other matrix could turn the circle into an ellipse, which these fields cannot hold.
bool PxDbArc::canTransformBy(const PxGeMatrix3d& transform) const {
    return transform.isUniScaledOrtho();
}

Vstl::ErrorStatus PxDbArc::transformBy(const PxGeMatrix3d& transform) {
    // The base call overwrites normal_ through setFromGeCurve(), so the old normal is kept for
    // working out the new thickness. The thickness is stored only if the transform succeeded.
    double thickness = thickness_;
    PxGeVector3d normal = normal_;
    const Vstl::ErrorStatus status = PxDbCurve::transformBy(transform);
    if (status == Vstl::eOk) {
        vstlTransformNormal(transform, normal, thickness);
        thickness_ = thickness;
    }
    return status;
}

Vstl::ErrorStatus PxDbArc::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                         PxIntArray&) const {
    // Start, middle, end and centre.
    const PxGeCurve3d& arc = geCurve();
    // The middle lies half the sweep past the start: for 350 to 10 degrees that is 360, where the
    // mean of the two angles would give 180.
    vstlAppendPoints(gripPoints, {arc.startPoint(), arc.evalPoint(startAngle_ + totalAngle() / 2),
                                  arc.endPoint(), center_});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbArc::moveGripPointsAt(const PxIntArray& indices, const PxGeVector3d& offset) {
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    getGripPoints(grips, modes, ids);
    std::vector<PxGePoint3d*> points;
    // These pointers lead into grips, so the move below changes the local copies and a bad index
    // leaves the arc untouched. The array must not grow while they are in use.
    for (int i = 0; i < grips.length(); ++i)
        points.push_back(&grips[i]);
    if (Vstl::ErrorStatus es = vstlMovePointsAt(points, indices, offset); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // Moving the centre, or all three points on the arc, shifts the whole arc and needs no
    // refitting.
    if (indices.contains(3) ||
        (indices.contains(0) && indices.contains(1) && indices.contains(2))) {
        center_ += offset;
        return Vstl::eOk;
    }
    // The arc through the moved start, middle and end points.
    const PxGeCircArc3d arc(grips[0], grips[1], grips[2]);
    // Three points on one line have no circle through them; a zero or non-finite radius is refused
    // before any field is set.
    if (arc.radius() <= 0.0 || !std::isfinite(arc.radius()))
        return Vstl::eInvalidInput;
    return setFromGeCurve(arc) ? Vstl::eOk : Vstl::eInvalidInput;
}

Vstl::ErrorStatus PxDbArc::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    const PxGeCurve3d& arc = geCurve();
    vstlAppendPoints(stretchPoints, {arc.startPoint(), arc.endPoint()});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbArc::moveStretchPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset) {
    // Stretching keeps the middle point: the start and end grips are 0 and 2.
    PxIntArray gripIndices;
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] < 0 || indices[i] > 1)
            return Vstl::eInvalidIndex;
        // Stretch point 0 becomes grip 0 and stretch point 1 becomes grip 2. With both ends chosen
        // grip 1 is still absent, so the arc is refitted through its fixed middle instead of being
        // shifted.
        gripIndices.append(indices[i] * 2);
    }
    return moveGripPointsAt(gripIndices, offset);
}

bool PxDbArc::worldDraw(PxGiWorldDraw* worldDraw) {
    // The start direction is the frame's X axis turned by the start angle. A copy of the normal is
    // normalized, which leaves the stored one as it is.
    const PxGeVector3d startVector =
        vstlEcsXAxis(normal_).rotateBy(startAngle_, PxGeVector3d(normal_).normalize());
    return !worldDraw->geometry().circularArc(center_, radius_, normal_, startVector, totalAngle());
}

void PxDbArc::listFields() const {
    pxutPrintf("\n  center point, %s", vstlListPoint(center_).c_str());
    pxutPrintf("\n  radius %s", vstlListDistance(radius_).c_str());
    pxutPrintf("\n  start angle %s", vstlListAngle(startAngle_).c_str());
    pxutPrintf("\n  end angle %s", vstlListAngle(endAngle_).c_str());
    pxutPrintf("\n  length %s", vstlListDistance(radius_ * totalAngle()).c_str());
}

VSTL_CURVE_TABLE_FILING(PxDbArc, PXDB_ARC_FIELDS)
