/*
 * Represents an elliptical arc by a centre, two perpendicular unit axes, two radii and a parameter
 * range, with points at centre + major cos t + minor sin t. Affine maps turn the scaled axes into
 * conjugate radii, which need not be perpendicular. setFromConjugate() recovers proper axes from
 * them and shifts the angles to match. Transforming requires the image to remain an ellipse,
 * whereas projecting may also give a segment or a circular arc.
 */
#include "PxGeEllipArc3d.h"

#include "GeConic.h"
#include "PxGeCircArc3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"

#include <cmath>

PxGeEllipArc3d::PxGeEllipArc3d() = default;

// Crossing the normal with the reference vector gives the direction a quarter turn ahead, so the
// circle's angles carry over unchanged.
PxGeEllipArc3d::PxGeEllipArc3d(const PxGeCircArc3d& arc) {
    set(arc.center(), arc.refVec(), arc.normal().crossProduct(arc.refVec()), arc.radius(),
        arc.radius(), arc.startAng(), arc.endAng());
}

PxGeEllipArc3d::PxGeEllipArc3d(const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                               const PxGeVector3d& minorAxis, double majorRadius,
                               double minorRadius) {
    set(center, majorAxis, minorAxis, majorRadius, minorRadius);
}

PxGeEllipArc3d::PxGeEllipArc3d(const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                               const PxGeVector3d& minorAxis, double majorRadius,
                               double minorRadius, double startAngle, double endAngle) {
    set(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
}

bool PxGeEllipArc3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kEllipArc3d || PxGeCurve3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeEllipArc3d::copy() const {
    return std::make_unique<PxGeEllipArc3d>(*this);
}

// Compares shape and position, not the axes themselves, so equal circular arcs may use different
// reference directions. The sweep is needed as well because a full ellipse and an empty arc both
// have coinciding ends.
bool PxGeEllipArc3d::isEqualTo(const PxGeEntity3d& other, const PxGeTol& tol) const {
    if (other.type() != type())
        return false;
    const auto& e = static_cast<const PxGeEllipArc3d&>(other);
    return center_.isEqualTo(e.center_, tol) && normal().isEqualTo(e.normal(), tol) &&
           std::fabs(majorRadius_ - e.majorRadius_) <= tol.equalPoint() &&
           std::fabs(minorRadius_ - e.minorRadius_) <= tol.equalPoint() &&
           startPoint().isEqualTo(e.startPoint(), tol) && endPoint().isEqualTo(e.endPoint(), tol) &&
           std::fabs((end_ - start_) - (e.end_ - e.start_)) <= tol.equalVector();
}

bool PxGeEllipArc3d::transformBy(const PxGeMatrix3d& m) {
    if (!m.isAffine())
        return false;
    // The work is done on a copy, so a failed transform leaves this arc unchanged. Failure
    // includes an image flattened to a line.
    PxGeEllipArc3d image = *this;
    if (!image.setFromConjugate(m * center_, m * (majorAxis_ * majorRadius_),
                                m * (minorAxis_ * minorRadius_), start_, end_))
        return false;
    *this = image;
    return true;
}

void PxGeEllipArc3d::getInterval(PxGeInterval& range) const {
    range.set(start_, end_);
}

PxGePoint3d PxGeEllipArc3d::evalPoint(double param, int numDeriv,
                                      PxGeVector3dArray& derivatives) const {
    return GeConic::evalPoint(center_, majorAxis_ * majorRadius_, minorAxis_ * minorRadius_, param,
                              numDeriv, derivatives);
}

bool PxGeEllipArc3d::isClosed(const PxGeTol& tol) const {
    // A full turn counts as closed by its sweep alone; otherwise the base class compares the end
    // points.
    return end_ - start_ >= PxGe::kTwoPi - tol.equalVector() || PxGeCurve3d::isClosed(tol);
}

bool PxGeEllipArc3d::isPeriodic(double& period) const {
    // The period is written for an open arc too, so only the return value says whether it applies.
    period = PxGe::kTwoPi;
    return isClosed();
}

bool PxGeEllipArc3d::isPlanar(PxGePlane& plane, const PxGeTol&) const {
    // The axes span the plane exactly, so no sampling or fitting is needed.
    plane.set(center_, majorAxis_, minorAxis_);
    return true;
}

bool PxGeEllipArc3d::isLinear(PxGeLine3d&, const PxGeTol&) const {
    return false;
}

bool PxGeEllipArc3d::area(double& value, const PxGeTol&) const {
    // The affine image of a unit-circle segment of the same parametric sweep.
    const double sweep = end_ - start_;
    // Sector minus triangle, scaled by the radii: a sweep of pi gives half of pi * a * b, and a
    // full turn gives pi * a * b. As in the base class, the chord closes the region.
    value = 0.5 * majorRadius_ * minorRadius_ * (sweep - std::sin(sweep));
    return true;
}

// Negating the minor axis moves the point at t to -t, so the range [0.5, 2] becomes [-2, -0.5].
// One shift is then added to both ends, which normalizes the start and keeps the sweep.
PxGeCurve3d& PxGeEllipArc3d::reverseParam() {
    minorAxis_ = -minorAxis_;
    const double start = -end_;
    const double shift = GeConic::normalizeAngle(start) - start;
    // The new end needs the old start_, so it must be assigned before start_ is overwritten.
    end_ = -start_ + shift;
    start_ = start + shift;
    return *this;
}

bool PxGeEllipArc3d::setInterval(const PxGeInterval& range) {
    // More than one turn is refused, with a little slack for rounding. On failure the old range
    // stays in place.
    if (!range.isBounded() || range.length() > PxGe::kTwoPi + 1e-12)
        return false;
    start_ = range.lowerBound();
    end_ = range.upperBound();
    return true;
}

// Bypasses the base class's copy and transform, since transformBy() refuses an image that
// collapses to a line and affineImage() can return a segment for it.
std::unique_ptr<PxGeCurve3d> PxGeEllipArc3d::project(const PxGePlane& plane,
                                                     const PxGeVector3d& direction,
                                                     const PxGeTol& tol) const {
    if (!plane.isValid() || direction.isZeroLength(tol) ||
        direction.isPerpendicularTo(plane.normal(), tol))
        return nullptr;
    return affineImage(center_, majorAxis_ * majorRadius_, minorAxis_ * minorRadius_, start_, end_,
                       PxGeMatrix3d::projection(plane, direction), tol);
}

std::unique_ptr<PxGeNurbCurve3d> PxGeEllipArc3d::toNurbCurve(const PxGeTol&) const {
    return std::make_unique<PxGeNurbCurve3d>(*this);
}

void PxGeEllipArc3d::getSpanParams(double from, double to, std::vector<double>& params) const {
    GeConic::quarterSpans(from, to, params);
}

bool PxGeEllipArc3d::isCircular(const PxGeTol& tol) const {
    return std::fabs(majorRadius_ - minorRadius_) <= tol.equalPoint();
}

PxGeEllipArc3d& PxGeEllipArc3d::setCenter(const PxGePoint3d& center) {
    center_ = center;
    return *this;
}

PxGeEllipArc3d& PxGeEllipArc3d::setAxes(const PxGeVector3d& majorAxis,
                                        const PxGeVector3d& minorAxis) {
    majorAxis_ = majorAxis.normal();
    // Removes the part along the major axis: major (1, 0, 0) with minor (1, 1, 0) gives (0, 1, 0).
    // The major direction thus wins over the minor one.
    const PxGeVector3d minor = minorAxis - majorAxis_ * minorAxis.dotProduct(majorAxis_);
    // A minor axis parallel to the major has nothing left after that, so some perpendicular
    // direction takes its place.
    minorAxis_ = minor.isZeroLength() ? majorAxis_.perpVector() : minor.normal();
    return *this;
}

PxGeEllipArc3d& PxGeEllipArc3d::setMajorRadius(double radius) {
    // The radius is stored as given; only setFromConjugate() puts the longer one first.
    majorRadius_ = radius;
    return *this;
}

PxGeEllipArc3d& PxGeEllipArc3d::setMinorRadius(double radius) {
    minorRadius_ = radius;
    return *this;
}

PxGeEllipArc3d& PxGeEllipArc3d::setAngles(double startAngle, double endAngle) {
    start_ = startAngle;
    // The end is derived from both angles here, unlike setInterval(), which stores its bounds
    // verbatim.
    end_ = GeConic::sweepEnd(startAngle, endAngle);
    return *this;
}

PxGeEllipArc3d& PxGeEllipArc3d::set(const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                                    const PxGeVector3d& minorAxis, double majorRadius,
                                    double minorRadius, double startAngle, double endAngle) {
    center_ = center;
    majorRadius_ = majorRadius;
    minorRadius_ = minorRadius;
    setAxes(majorAxis, minorAxis);
    return setAngles(startAngle, endAngle);
}

// Rebuilds the ellipse centre + u cos t + v sin t on its principal axes. For u = (2, 0, 0) and v =
// (0, 3, 0), t0 is pi/2, giving a = (0, 3, 0) and b = (-2, 0, 0).
bool PxGeEllipArc3d::setFromConjugate(const PxGePoint3d& center, const PxGeVector3d& u,
                                      const PxGeVector3d& v, double startAngle, double endAngle) {
    // The parallel test is relative to both lengths, so it works at any scale. It runs before any
    // member is written and also guarantees the non-zero radii divided by below.
    if (u.crossProduct(v).length() <= 1e-12 * u.length() * v.length() || u.isZeroLength() ||
        v.isZeroLength())
        return false;
    // The principal directions are at t0 with tan 2 t0 = 2 u.v / (u.u - v.v).
    const double t0 = 0.5 * std::atan2(2.0 * u.dotProduct(v), u.lengthSqrd() - v.lengthSqrd());
    PxGeVector3d a = u * std::cos(t0) + v * std::sin(t0);
    PxGeVector3d b = v * std::cos(t0) - u * std::sin(t0);
    double shift = t0;
    // The choice of t0 already makes a the longer vector, so this matters when rounding tips
    // nearly equal lengths. Replacing (a, b) by (b, -a) is a further quarter turn and keeps the
    // orientation.
    if (b.length() > a.length()) {
        const PxGeVector3d major = b;
        b = -a;
        a = major;
        shift += PxGe::kHalfPi;
    }
    // A point formerly at t now sits at t - shift. Only the start is normalized, and the end is
    // rebuilt from the sweep so the arc keeps its extent.
    double start = startAngle - shift;
    const double sweep = endAngle - startAngle;
    start = GeConic::normalizeAngle(start);
    center_ = center;
    majorRadius_ = a.length();
    minorRadius_ = b.length();
    majorAxis_ = a / majorRadius_;
    minorAxis_ = b / minorRadius_;
    start_ = start;
    end_ = start + sweep;
    return true;
}

// Maps the arc and returns the simplest curve that fits: a segment, a circular arc or an ellipse.
// It returns null when both mapped radii are within tolerance of zero.
std::unique_ptr<PxGeCurve3d>
PxGeEllipArc3d::affineImage(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                            double start, double end, const PxGeMatrix3d& m, const PxGeTol& tol) {
    const PxGePoint3d c = m * center;
    const PxGeVector3d mu = m * u;
    const PxGeVector3d mv = m * v;
    const double scale = std::fmax(mu.length(), mv.length());
    if (scale <= tol.equalPoint())
        return nullptr;
    // The cross product grows with the square of the size, hence the scale squared on the right.
    // Parallel vectors and one negligible vector both pass.
    if (mu.crossProduct(mv).length() <= tol.equalVector() * scale * scale) {
        // Flattened to a segment: its ends are the extremes along the common direction.
        const PxGeVector3d w = (mu.length() >= mv.length() ? mu : mv).normal();
        // Positions along w follow pu cos t + pv sin t, which peaks at atan2(pv, pu) and bottoms
        // out half a turn later. With pu = 3, pv = 4 and t from 0 to pi/2, the ends give 3 and 4
        // but the peak gives 5, so the segment runs from 3 to 5.
        const double pu = mu.dotProduct(w);
        const double pv = mv.dotProduct(w);
        const auto along = [&](double t) { return pu * std::cos(t) + pv * std::sin(t); };
        double lo = std::fmin(along(start), along(end));
        double hi = std::fmax(along(start), along(end));
        const double turn = std::atan2(pv, pu);
        for (const double t : {turn, turn + PxGe::kPi}) {
            // A turning point counts only if the arc passes through it, so its angle is measured
            // onward from start before comparing with end.
            if (GeConic::angleFrom(t, start) <= end) {
                lo = std::fmin(lo, along(t));
                hi = std::fmax(hi, along(t));
            }
        }
        return std::make_unique<PxGeLineSeg3d>(c + w * lo, c + w * hi);
    }
    const double r = mu.length();
    // Perpendicular conjugate radii of equal length describe a circle. Using mu as the reference
    // vector keeps each point at its old angle, and setInterval() replaces the initial 0 to 1
    // sweep.
    if (mu.isPerpendicularTo(mv, tol) && std::fabs(mv.length() - r) <= tol.equalPoint()) {
        auto arc = std::make_unique<PxGeCircArc3d>(c, mu.crossProduct(mv), mu, r, 0.0, 1.0);
        arc->setInterval(PxGeInterval(start, end));
        return arc;
    }
    auto ellipse = std::make_unique<PxGeEllipArc3d>();
    // Angles may differ from the source here, because they are measured again from the new major
    // axis.
    ellipse->setFromConjugate(c, mu, mv, start, end);
    return ellipse;
}
