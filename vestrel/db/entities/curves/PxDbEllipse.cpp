/*
 * Stores an ellipse or elliptical arc as a centre, a unit normal, a major axis vector, a
 * minor-to-major ratio and a start and end parameter, and derives everything else from those.
 * Callers may speak in angles, but the fields hold parameters, so angles pass through paramAtAngle
 * on the way in and angleAtParam on the way out. The setters here check their input first, then
 * call beginGeometryEdit, and write fields only once that succeeds. They keep the ratio above 0
 * and at most 1, and the end parameter above the start by up to one turn.
 */
#include "PxDbEllipse.h"

#include "PxGeEllipArc3d.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"

#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbEllipse, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "ELLIPSE", nullptr)

namespace {

// The end parameter of a sweep from start to end, counter-clockwise, above the start.
double endAbove(double start, double end) {
    // Equal start and end give a full turn, not an empty sweep: 0 and 0 yield 2π. An end behind
    // the start is lifted, so 3π/2 and π/2 yield 5π/2, while 0 and 5π come down to π. The 1e-12
    // tolerance keeps rounding noise from adding or dropping a turn.
    double value = end;
    while (value <= start + 1e-12)
        value += 2.0 * M_PI;
    while (value > start + 2.0 * M_PI + 1e-12)
        value -= 2.0 * M_PI;
    return value;
}

} // namespace

// Arguments that set() rejects leave the fields at their initial values, and the status does not
// reach the caller.
PxDbEllipse::PxDbEllipse(const PxGePoint3d& center, const PxGeVector3d& unitNormal,
                         const PxGeVector3d& majorAxis, double radiusRatio, double startAngle,
                         double endAngle) {
    set(center, unitNormal, majorAxis, radiusRatio, startAngle, endAngle);
}

PxGePoint3d PxDbEllipse::center() const {
    assertReadEnabled();
    return center_;
}

PxGeVector3d PxDbEllipse::majorAxis() const {
    assertReadEnabled();
    return majorAxis_;
}

PxGeVector3d PxDbEllipse::minorAxis() const {
    assertReadEnabled();
    // normalize() changes the vector it is called on, so a const method has to work on a copy. The
    // result has length major × ratio and points a quarter turn counter-clockwise from the major
    // axis, seen against the normal.
    PxGeVector3d n = normal_;
    return n.normalize().crossProduct(majorAxis_) * radiusRatio_;
}

PxGeVector3d PxDbEllipse::normal() const {
    assertReadEnabled();
    return normal_;
}

double PxDbEllipse::radiusRatio() const {
    assertReadEnabled();
    return radiusRatio_;
}

double PxDbEllipse::startParam() const {
    assertReadEnabled();
    return startParam_;
}

double PxDbEllipse::endParam() const {
    assertReadEnabled();
    return endParam_;
}

double PxDbEllipse::angleAtParam(double param) const {
    // The angle turns with the parameter: same quadrant, same number of whole turns.
    const double turns = std::floor(param / (2.0 * M_PI));
    const double t = param - turns * 2.0 * M_PI;
    // Scaling the sine by the ratio turns the parameter into the true direction from the centre.
    // With ratio 0.5, parameter π/4 gives atan(0.5), about 0.464 rather than 0.785; at multiples
    // of π/2 the two agree.
    double angle = std::atan2(radiusRatio_ * std::sin(t), std::cos(t));
    // atan2 answers between -π and π, so the lower half is lifted into 0 to 2π before the whole
    // turns go back on.
    if (angle < 0.0)
        angle += 2.0 * M_PI;
    return angle + turns * 2.0 * M_PI;
}

double PxDbEllipse::paramAtAngle(double angle) const {
    // The parameter turns with the angle: same quadrant, same number of whole turns.
    const double turns = std::floor(angle / (2.0 * M_PI));
    // Inverse of angleAtParam: dividing by the ratio undoes the scaling, which is why the ratio
    // must never be zero.
    double param = std::atan2(std::sin(angle) / radiusRatio_, std::cos(angle));
    if (param < 0.0)
        param += 2.0 * M_PI;
    return param + turns * 2.0 * M_PI;
}

double PxDbEllipse::startAngle() const {
    assertReadEnabled();
    return vstlNormalizedAngle(angleAtParam(startParam_));
}

double PxDbEllipse::endAngle() const {
    assertReadEnabled();
    const double angle = angleAtParam(endParam_);
    // A closed ellipse ends where it starts, so normalizing would report a zero sweep; it returns
    // start plus 2π instead. For a partial arc the end may be less than the start: parameters 3π/2
    // to 5π/2 report an end of π/2.
    return endParam_ - startParam_ >= 2.0 * M_PI - 1e-12 ? startAngle() + 2.0 * M_PI
                                                         : vstlNormalizedAngle(angle);
}

Vstl::ErrorStatus PxDbEllipse::set(const PxGePoint3d& center, const PxGeVector3d& unitNormal,
                                   const PxGeVector3d& majorAxis, double radiusRatio,
                                   double startAngle, double endAngle) {
    // The ratio test is written as a negated range so that NaN, which fails every comparison, is
    // rejected too.
    if (!pxdbIsFinite(center) || !pxdbIsFinite(majorAxis) || !pxdbIsFinite(unitNormal) ||
        !(radiusRatio > 0.0 && radiusRatio <= 1.0) || majorAxis.isZeroLength() ||
        unitNormal.isZeroLength() || !unitNormal.isPerpendicularTo(majorAxis))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    center_ = center;
    normal_ = unitNormal;
    normal_.normalize();
    majorAxis_ = majorAxis;
    radiusRatio_ = radiusRatio;
    // The ratio must already be stored, because paramAtAngle divides by it.
    startParam_ = vstlNormalizedAngle(paramAtAngle(vstlNormalizedAngle(startAngle)));
    // Fullness is judged on the raw angles, since normalizing drops whole turns: 0 to 5π counts as
    // full here but would otherwise become a half ellipse.
    const bool full = std::fabs(endAngle - startAngle) >= 2.0 * M_PI - 1e-12;
    endParam_ = full ? startParam_ + 2.0 * M_PI
                     : endAbove(startParam_, paramAtAngle(vstlNormalizedAngle(endAngle)));
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEllipse::setCenter(const PxGePoint3d& center) {
    if (!pxdbIsFinite(center))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    center_ = center;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEllipse::setRadiusRatio(double ratio) {
    if (!(ratio > 0.0 && ratio <= 1.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    radiusRatio_ = ratio;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEllipse::setStartParam(double param) {
    if (!std::isfinite(param))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The sweep is taken before the start changes. A full ellipse stays full, so 0 to 2π restarted
    // at π/2 ends at 5π/2. A partial arc keeps its end point, so 0 to π restarted at 3π/2 ends at
    // 3π.
    const double sweep = endParam_ - startParam_;
    startParam_ = vstlNormalizedAngle(param);
    endParam_ =
        sweep >= 2.0 * M_PI - 1e-12 ? startParam_ + 2.0 * M_PI : endAbove(startParam_, endParam_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEllipse::setEndParam(double param) {
    if (!std::isfinite(param))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // An end equal to the start closes the ellipse.
    endParam_ = endAbove(startParam_, param);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEllipse::setStartAngle(double angle) {
    return setStartParam(paramAtAngle(vstlNormalizedAngle(angle)));
}

Vstl::ErrorStatus PxDbEllipse::setEndAngle(double angle) {
    return setEndParam(paramAtAngle(vstlNormalizedAngle(angle)));
}

std::unique_ptr<PxGeCurve3d> PxDbEllipse::makeGeCurve() const {
    const double major = majorAxis_.length();
    PxGeVector3d u = majorAxis_;
    u.normalize();
    PxGeVector3d n = normal_;
    const PxGeVector3d v = n.normalize().crossProduct(u);
    // The axes go in as unit directions with the radii apart, and v is built as in minorAxis(), so
    // the stored parameters carry over unchanged.
    return std::make_unique<PxGeEllipArc3d>(center_, u, v, major, major * radiusRatio_, startParam_,
                                            endParam_);
}

bool PxDbEllipse::setFromGeCurve(const PxGeCurve3d& curve) {
    // The type check is what makes the static_cast below valid. Both rejections come before any
    // field is written.
    if (curve.type() != PxGe::kEllipArc3d)
        return false;
    const auto& arc = static_cast<const PxGeEllipArc3d&>(curve);
    const double a = arc.majorRadius();
    const double b = arc.minorRadius();
    if (a <= 0.0 || b <= 0.0)
        return false;
    center_ = arc.center();
    normal_ = arc.normal();
    normal_.normalize();
    double start = arc.startAng();
    double end = arc.endAng();
    if (b > a) {
        // The minor axis became the longer one: it is the major axis now, a quarter turn on.
        majorAxis_ = arc.minorAxis() * b;
        // With radii 2 and 4 over 0 to π, the ratio becomes 0.5 and the range -π/2 to π/2, stored
        // as 3π/2 to 5π/2.
        radiusRatio_ = a / b;
        start -= M_PI / 2.0;
        end -= M_PI / 2.0;
    } else {
        majorAxis_ = arc.majorAxis() * a;
        radiusRatio_ = b / a;
    }
    // Only the start is normalized; the end is rebuilt from the sweep, so it cannot fall below the
    // start by wrapping.
    const double sweep = end - start;
    startParam_ = vstlNormalizedAngle(start);
    endParam_ = startParam_ + sweep;
    return true;
}

Vstl::ErrorStatus PxDbEllipse::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                             PxIntArray&) const {
    // The centre and the four axis ends.
    const PxGeVector3d minor = minorAxis();
    // The order is a contract with moveGripPointsAt: 0 is the centre, odd indices are major axis
    // ends, even ones minor, and 1 and 2 lie on the positive side.
    gripPoints.append(center_);
    gripPoints.append(center_ + majorAxis_);
    gripPoints.append(center_ + minor);
    gripPoints.append(center_ - majorAxis_);
    gripPoints.append(center_ - minor);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEllipse::moveGripPointsAt(const PxIntArray& indices,
                                                const PxGeVector3d& offset) {
    // All indices are checked before the edit begins, so a bad one changes nothing.
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || indices[i] > 4)
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The centre grip moves the ellipse; an axis end grip changes that axis's radius.
    for (int i = 0; i < indices.length(); ++i) {
        const int index = indices[i];
        if (index == 0) {
            center_ += offset;
            continue;
        }
        const bool onMajor = index % 2 == 1;
        PxGeVector3d axis = onMajor ? majorAxis_ : minorAxis();
        const double sign = index <= 2 ? 1.0 : -1.0;
        const PxGePoint3d moved = center_ + axis * sign + offset;
        PxGeVector3d unit = axis;
        unit.normalize();
        // Only the part of the offset along the axis counts. For a major axis of length 10 along
        // X, dragging grip 1 by (3, 4) gives radius 13.
        const double radius = std::fabs((moved - center_).dotProduct(unit));
        const double major = majorAxis_.length();
        if (radius <= 0.0)
            return Vstl::eInvalidInput;
        if (onMajor) {
            // The ratio is relative to the major radius, so the minor radius is saved and the
            // ratio recomputed to hold it: a minor radius of 5 against a new major of 13 gives
            // 5/13.
            const double minor = major * radiusRatio_;
            majorAxis_ = unit * radius;
            radiusRatio_ = minor / radius;
        } else {
            radiusRatio_ = radius / major;
        }
        if (radiusRatio_ > 1.0) {
            // The axes swap roles.
            PxGeVector3d n = normal_;
            const PxGeVector3d minorDir = n.normalize().crossProduct(majorAxis_) / major;
            const double newMajor = majorAxis_.length() * radiusRatio_;
            radiusRatio_ = 1.0 / radiusRatio_;
            majorAxis_ = minorDir * newMajor;
            const double sweep = endParam_ - startParam_;
            startParam_ = vstlNormalizedAngle(startParam_ - M_PI / 2.0);
            endParam_ = startParam_ + sweep;
        }
    }
    return Vstl::eOk;
}

void PxDbEllipse::listFields() const {
    const PxGeVector3d minor = minorAxis();
    // Both axes are listed as vectors from the centre, not as end points, and the minor one is
    // derived at each call.
    pxutPrintf("\n  Center: %s", vstlListPoint(center_).c_str());
    pxutPrintf("\n  Major Axis: %s", vstlListPoint(majorAxis_).c_str());
    pxutPrintf("\n  Minor Axis: %s", vstlListPoint(minor).c_str());
    pxutPrintf("\n  Radius Ratio: %s", vstlListNumber(radiusRatio_).c_str());
}

VSTL_CURVE_TABLE_FILING(PxDbEllipse, PXDB_ELLIPSE_FIELDS)
