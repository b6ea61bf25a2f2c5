/*
 * Evaluates and edits spline curves stored as a degree, a knot vector, control points and optional
 * weights, where n points go with n + degree + 1 knots and the domain runs from knots_[degree_] to
 * knots_[n]. Periodic input is unwrapped to that same form on construction, so the other methods
 * need only one layout. The edits rest on knot insertion, which leaves the shape alone: trimming
 * inserts knots at the cuts, and degree elevation, joining and setInterval() build on trimming.
 * Fit data is a record of how the curve was made, and edits of knots, points or weights drop it.
 */
#include "PxGeNurbCurve3d.h"

#include "GeBSpline.h"
#include "GeNurbExtend.h"
#include "GePlaneFit.h"
#include "PxGeCircArc3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLineSeg3d.h"

#include <algorithm>
#include <cmath>

// A control point in homogeneous form (x w, y w, z w, w).
struct PxGeNurbCurve3d::Homogeneous {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;

    static Homogeneous of(const PxGePoint3d& p, double w) { return {p.x * w, p.y * w, p.z * w, w}; }
    // Needs a weight other than zero. The blends made in this code keep that, since alpha lies in
    // [0, 1] and isValid() wants weights above zero.
    PxGePoint3d point() const { return {x / w, y / w, z / w}; }
    Homogeneous blend(const Homogeneous& other, double alpha) const {
        // alpha * this + (1 - alpha) * other
        return {alpha * x + (1 - alpha) * other.x, alpha * y + (1 - alpha) * other.y,
                alpha * z + (1 - alpha) * other.z, alpha * w + (1 - alpha) * other.w};
    }
};

namespace {

// Multiplies before dividing, so each intermediate value is itself a whole binomial: for n = 4, k
// = 2 it goes 3, then 3 * 4 / 2 = 6.
double binomial(int n, int k) {
    double result = 1.0;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

} // namespace

PxGeNurbCurve3d::PxGeNurbCurve3d() {
    knots_.set({0.0, 0.0, 1.0, 1.0});
    controlPoints_ = {PxGePoint3d::kOrigin, PxGePoint3d(1.0, 0.0, 0.0)};
}

PxGeNurbCurve3d::PxGeNurbCurve3d(int degree, const PxGeKnotVector& knots,
                                 const PxGePoint3dArray& controlPoints, bool isPeriodic)
    : PxGeNurbCurve3d(degree, knots, controlPoints, PxGeDoubleArray(), isPeriodic) {}

PxGeNurbCurve3d::PxGeNurbCurve3d(int degree, const PxGeKnotVector& knots,
                                 const PxGePoint3dArray& controlPoints,
                                 const PxGeDoubleArray& weights, bool isPeriodic)
    : degree_(std::max(degree, 1)), knots_(knots), controlPoints_(controlPoints), weights_(weights),
      periodic_(isPeriodic) {
    // Must come before the validity test, which asks for n + degree + 1 knots, a count that one
    // bare period does not have.
    if (periodic_)
        unwrapPeriodic();
    if (!isValid()) {
        // Counts that do not fit (as from damaged data) leave a point, never a crash.
        const PxGePoint3d at =
            controlPoints.isEmpty() ? PxGePoint3d::kOrigin : controlPoints.first();
        degree_ = 1;
        knots_.set({0.0, 0.0, 1.0, 1.0});
        controlPoints_ = {at, at};
        weights_.removeAll();
        periodic_ = false;
        valid_ = false;
    }
}

bool PxGeNurbCurve3d::isValid() const {
    const int n = controlPoints_.length();
    if (!valid_ || n < degree_ + 1 || knots_.length() != n + degree_ + 1 || !knots_.isValid())
        return false;
    // The domain must have some length; evaluation and trimming have no span to work in otherwise.
    if (knots_[degree_] >= knots_[n])
        return false;
    if (!weights_.isEmpty() && weights_.length() != n)
        return false;
    return std::all_of(weights_.begin(), weights_.end(), [](double w) { return w > 0.0; });
}

PxGeNurbCurve3d::PxGeNurbCurve3d(const PxGeLineSeg3d& line) {
    const PxGeInterval range = line.interval();
    // Two knots at each end and two points make a degree 1 spline. Taking the segment's own bounds
    // as knots keeps a parameter on the same point in both forms.
    knots_.set({range.lowerBound(), range.lowerBound(), range.upperBound(), range.upperBound()});
    controlPoints_ = {line.startPoint(), line.endPoint()};
}

PxGeNurbCurve3d::PxGeNurbCurve3d(const PxGeCircArc3d& arc) {
    setConic(arc.center(), arc.refVec() * arc.radius(),
             arc.normal().crossProduct(arc.refVec()) * arc.radius(), arc.startAng(), arc.endAng());
}

PxGeNurbCurve3d::PxGeNurbCurve3d(const PxGeEllipArc3d& ellipse) {
    setConic(ellipse.center(), ellipse.majorAxis() * ellipse.majorRadius(),
             ellipse.minorAxis() * ellipse.minorRadius(), ellipse.startAng(), ellipse.endAng());
}

PxGeNurbCurve3d::PxGeNurbCurve3d(const PxGePoint3dArray& fitPoints,
                                 const PxGeVector3d& startTangent, const PxGeVector3d& endTangent,
                                 int degree, PxGe::KnotParameterization knotParam,
                                 double fitTolerance)
    : PxGeNurbCurve3d() {
    // Without two distinct points there is nothing to pass through: the curve stays a point.
    if (!setFitData(fitPoints, startTangent, endTangent, degree, knotParam, fitTolerance) &&
        !fitPoints.isEmpty())
        controlPoints_ = {fitPoints.first(), fitPoints.first()};
}

PxGeNurbCurve3d::PxGeNurbCurve3d(const PxGePoint3dArray& fitPoints, int degree,
                                 PxGe::KnotParameterization knotParam)
    : PxGeNurbCurve3d(fitPoints, PxGeVector3d(), PxGeVector3d(), degree, knotParam) {}

void PxGeNurbCurve3d::setConic(const PxGePoint3d& center, const PxGeVector3d& u,
                               const PxGeVector3d& v, double start, double end) {
    // Rational quadratic pieces of at most a quarter turn: the middle control point is where
    // the end tangents meet, with weight cos(half the piece's angle).
    const int pieces =
        std::max(1, static_cast<int>(std::ceil((end - start) / PxGe::kHalfPi - 1e-9)));
    // A half turn from 0 gives 2 pieces with a step of a quarter turn. The small 1e-9 taken off
    // before rounding up keeps an angle that is a hair over a whole number of quarters from
    // costing an extra piece, and the quarter limit holds w at about 0.7071 or more, well away
    // from the division by zero a half-turn piece would bring.
    const double step = (end - start) / pieces;
    const double w = std::cos(0.5 * step);
    const auto at = [&](double t, double scale) {
        return center + (u * std::cos(t) + v * std::sin(t)) * scale;
    };
    degree_ = 2;
    controlPoints_.removeAll();
    weights_.removeAll();
    // Neighbouring pieces share a control point and a double knot, while the ends are triple. The
    // half turn therefore has 5 points and 3 + 2 + 3 = 8 knots, which is 5 + 2 + 1. The knots are
    // angles, but between them the parameter only approximates the angle.
    PxGeDoubleArray knots = {start, start, start};
    for (int i = 0; i < pieces; ++i) {
        const double t = start + step * i;
        controlPoints_.append(at(t, 1.0));
        weights_.append(1.0);
        controlPoints_.append(at(t + 0.5 * step, 1.0 / w));
        weights_.append(w);
        if (i + 1 < pieces) {
            knots.append(t + step);
            knots.append(t + step);
        }
    }
    // Taken at end itself, not at the sum of the steps, so rounding does not move the last point.
    controlPoints_.append(at(end, 1.0));
    weights_.append(1.0);
    knots.append(end);
    knots.append(end);
    knots.append(end);
    knots_.set(knots);
}

void PxGeNurbCurve3d::unwrapPeriodic() {
    // One period of n knots and n control points becomes an ordinary spline over the same
    // domain: the knots continue periodically and the first degree control points repeat.
    const int n = controlPoints_.length();
    // Other counts are not one period. The arrays are left as they are and the flag is dropped, so
    // input that already has the ordinary counts passes as a curve that is not periodic. As
    // degree_ is at least 1, this also turns away n = 0 before the remainders below.
    if (knots_.length() != n + 1 || n < degree_) {
        periodic_ = false;
        return;
    }
    const double period = knots_.endParam() - knots_.startParam();
    PxGeDoubleArray knots;
    for (int i = -degree_; i <= n + degree_; ++i) {
        // The remainder of a negative number is negative in C++, hence the second step. For degree
        // 2 and knots 0, 1, 2, 3 with 3 points, i = -2 wraps to 1 one turn back and gives 1 - 3 =
        // -2; the result is -2 to 5, with the domain still 0 to 3.
        const int wrapped = ((i % n) + n) % n;
        const int turns = (i - wrapped) / n;
        knots.append(knots_[wrapped] + turns * period);
    }
    knots_.set(knots);
    // Weights repeat together with their points, or the two arrays would no longer have equal
    // length.
    for (int i = 0; i < degree_; ++i) {
        controlPoints_.append(controlPoints_[i]);
        if (!weights_.isEmpty())
            weights_.append(weights_[i]);
    }
}

bool PxGeNurbCurve3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kNurbCurve3d || PxGeSplineEnt3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeNurbCurve3d::copy() const {
    return std::make_unique<PxGeNurbCurve3d>(*this);
}

// Compares the definition, not the shape: the same path with an extra knot or a raised degree is
// unequal. Fit data and the periodic flag play no part.
bool PxGeNurbCurve3d::isEqualTo(const PxGeEntity3d& other, const PxGeTol& tol) const {
    if (other.type() != type())
        return false;
    const auto& c = static_cast<const PxGeNurbCurve3d&>(other);
    if (c.degree_ != degree_ || c.knots_.length() != knots_.length() ||
        c.controlPoints_.length() != controlPoints_.length())
        return false;
    for (int i = 0; i < knots_.length(); ++i)
        if (std::fabs(knots_[i] - c.knots_[i]) > tol.equalVector())
            return false;
    for (int i = 0; i < controlPoints_.length(); ++i)
        if (!controlPoints_[i].isEqualTo(c.controlPoints_[i], tol) ||
            std::fabs(weightAt(i) - c.weightAt(i)) > tol.equalVector())
            return false;
    return true;
}

bool PxGeNurbCurve3d::transformBy(const PxGeMatrix3d& m) {
    // Moving the control points moves the curve in the same way only under an affine map. A
    // perspective map would also have to change the weights, which stay as they are here.
    if (!m.isAffine())
        return false;
    for (PxGePoint3d& p : controlPoints_)
        p.transformBy(m);
    for (PxGePoint3d& p : fitPoints_)
        p.transformBy(m);
    startTangent_.transformBy(m);
    endTangent_.transformBy(m);
    return true;
}

void PxGeNurbCurve3d::getInterval(PxGeInterval& range) const {
    // The knots before and after these two only support the basis functions; for an unwrapped
    // periodic curve they lie outside the domain.
    range.set(knots_[degree_], knots_[controlPoints_.length()]);
}

int PxGeNurbCurve3d::findSpan(double param) const {
    return GeBSpline::findSpan(knots_, degree_, controlPoints_.length() - 1, param);
}

PxGePoint3d PxGeNurbCurve3d::evalPoint(double param, int numDeriv,
                                       PxGeVector3dArray& derivatives) const {
    const int span = findSpan(param);
    const auto basis = GeBSpline::basisDerivatives(knots_, degree_, span, param, numDeriv);
    // Derivatives of the homogeneous curve (A, w), then the quotient rule for C = A / w. The
    // control points count from the span's first one, so that a curve far from the origin is
    // evaluated as exactly as one near it.
    const PxGePoint3d anchor = controlPoints_[span - degree_];
    std::vector<PxGeVector3d> a(numDeriv + 1);
    std::vector<double> w(numDeriv + 1, 0.0);
    // Derivatives of the basis above the degree are zero, so a and w stay zero there. The loop
    // over c must still run to numDeriv, since a quotient of polynomials has further derivatives.
    for (int k = 0; k <= std::min(numDeriv, degree_); ++k) {
        for (int j = 0; j <= degree_; ++j) {
            const int i = span - degree_ + j;
            const double wi = weightAt(i);
            a[k] += (controlPoints_[i] - anchor) * (basis[k][j] * wi);
            w[k] += basis[k][j] * wi;
        }
    }
    std::vector<PxGeVector3d> c(numDeriv + 1);
    for (int k = 0; k <= numDeriv; ++k) {
        PxGeVector3d v = a[k];
        // Uses the lower derivatives already found, so k must rise: the first is (a1 - w1 c0) /
        // w0. When the weights are equal the higher w vanish and c is simply a / w0.
        for (int i = 1; i <= k; ++i)
            v -= c[k - i] * (binomial(k, i) * w[i]);
        c[k] = v / w[0];
    }
    derivatives.removeAll();
    for (int k = 1; k <= numDeriv; ++k)
        derivatives.append(c[k]);
    // c[0] is an offset from the anchor, which has to be added back. The derivatives need no such
    // step, because the anchor is constant.
    return anchor + c[0];
}

bool PxGeNurbCurve3d::isPeriodic(double& period) const {
    period = periodic_ ? interval().length() : 0.0;
    return periodic_;
}

bool PxGeNurbCurve3d::isPlanar(PxGePlane& plane, const PxGeTol& tol) const {
    // The curve lies in the affine hull of its control points.
    PxGeLine3d line;
    return GePlaneFit::fit(controlPoints_, tol, plane, line) != GePlaneFit::Flatness::kNeither;
}

// Points and weights are turned round together so that each weight stays with its point. The end
// tangents change places and also sign, because the curve now runs the other way.
PxGeCurve3d& PxGeNurbCurve3d::reverseParam() {
    controlPoints_.reverse();
    weights_.reverse();
    knots_.reverse();
    fitPoints_.reverse();
    const PxGeVector3d start = startTangent_;
    startTangent_ = -endTangent_;
    endTangent_ = -start;
    return *this;
}

bool PxGeNurbCurve3d::setInterval(const PxGeInterval& range) {
    if (!range.isBounded())
        return false;
    // The work is done on a copy that replaces this curve only at the end, so a failed extension
    // or trim leaves it untouched.
    PxGeNurbCurve3d curve = *this;
    const PxGeInterval own = interval();
    const double eps = knots_.tolerance();
    // A periodic curve goes on past its ends by repeating, so a window no longer than one period
    // is cut from the repeats and not made by extending. A window inside the domain takes the
    // ordinary trim below.
    if (periodic_ && range.length() <= own.length() + eps &&
        (range.lowerBound() < own.lowerBound() - eps ||
         range.upperBound() > own.upperBound() + eps))
        return setPeriodicInterval(range);
    // Where the interval reaches past an end the curve is lengthened first, then trimmed.
    if (range.lowerBound() < own.lowerBound() - eps &&
        !GeNurbExtend::extendTo(curve, range.lowerBound()))
        return false;
    if (range.upperBound() > own.upperBound() + eps &&
        !GeNurbExtend::extendTo(curve, range.upperBound()))
        return false;
    if (!curve.hardTrimByParams(range.lowerBound(), range.upperBound()))
        return false;
    *this = curve;
    return true;
}

bool PxGeNurbCurve3d::setPeriodicInterval(const PxGeInterval& range) {
    // A window of a periodic curve across its seam: the part up to the seam and the part after
    // it, one period on, joined. Windows wholly past an end move back by whole periods first.
    const PxGeInterval own = interval();
    const double period = own.length();
    const double eps = knots_.tolerance();
    double lower = range.lowerBound();
    // For a domain of [0, 10] and the window [18, 23], lower moves to 8 and upper becomes 13,
    // which passes the seam at 10.
    while (lower >= own.upperBound() - eps)
        lower -= period;
    while (lower < own.lowerBound() - eps)
        lower += period;
    const double upper = lower + range.length();
    if (upper <= own.upperBound() + eps) {
        PxGeNurbCurve3d curve = *this;
        if (!curve.hardTrimByParams(lower, std::min(upper, own.upperBound())))
            return false;
        *this = curve;
        return true;
    }
    // In the same example the parts are [8, 10] and [0, 3]. joinWith() moves the second to follow
    // the first, which gives [8, 13], and the shift of 10 then turns that into [18, 23].
    PxGeNurbCurve3d first = *this;
    PxGeNurbCurve3d second = *this;
    if (!first.hardTrimByParams(lower, own.upperBound()) ||
        !second.hardTrimByParams(own.lowerBound(), upper - period) ||
        !first.joinWith(second, PxGeTol(1e-6, 1e-6)))
        return false;
    // The joined curve runs over [lower, upper]; it takes the parameters asked for.
    const double shift = range.lowerBound() - lower;
    PxGeDoubleArray knots = first.knots_.getArray();
    for (int i = 0; i < knots.length(); ++i)
        knots[i] += shift;
    first.knots_.set(knots);
    *this = first;
    return true;
}

std::unique_ptr<PxGeNurbCurve3d> PxGeNurbCurve3d::toNurbCurve(const PxGeTol&) const {
    return std::make_unique<PxGeNurbCurve3d>(*this);
}

void PxGeNurbCurve3d::getSpanParams(double from, double to, std::vector<double>& params) const {
    // Each knot span is polynomial; halving it keeps the turning of a span small.
    params.assign({from});
    PxGeDoubleArray distinct;
    knots_.getDistinctKnots(distinct);
    std::vector<double> breaks;
    // Only knots strictly inside count, so from and to are not entered twice. From 0 to 4 with a
    // knot at 1 the result is 0, 0.5, 1, 2.5, 4.
    for (const double k : distinct)
        if (k > from && k < to)
            breaks.push_back(k);
    breaks.push_back(to);
    for (const double b : breaks) {
        params.push_back(0.5 * (params.back() + b));
        params.push_back(b);
    }
}

// Hands out the stored, unwrapped form: a periodic curve built from n control points reports n +
// degree of them, with knots to match.
void PxGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic,
                                        PxGeKnotVector& knots, PxGePoint3dArray& controlPoints,
                                        PxGeDoubleArray& weights) const {
    degree = degree_;
    rational = isRational();
    periodic = periodic_;
    knots = knots_;
    controlPoints = controlPoints_;
    weights = weights_;
}

bool PxGeNurbCurve3d::setControlPointAt(int i, const PxGePoint3d& point) {
    if (i < 0 || i >= controlPoints_.length())
        return false;
    controlPoints_[i] = point;
    // The curve need no longer pass through the fit points once a control point has moved, so the
    // record of them goes.
    purgeFitData();
    return true;
}

bool PxGeNurbCurve3d::setWeightAt(int i, double weight) {
    if (i < 0 || i >= controlPoints_.length() || weight <= 0.0)
        return false;
    if (weights_.isEmpty())
        weights_.setLogicalLength(controlPoints_.length());
    if (weights_.isEmpty())
        return false;
    // Zero is not a legal weight, so it can mark an entry that has just been added and not yet
    // set. Such entries become 1, and the requested weight goes in after them.
    for (int k = 0; k < weights_.length(); ++k)
        if (weights_[k] == 0.0)
            weights_[k] = 1.0;
    weights_[i] = weight;
    purgeFitData();
    return true;
}

bool PxGeNurbCurve3d::getFitPointAt(int i, PxGePoint3d& point) const {
    if (i < 0 || i >= fitPoints_.length())
        return false;
    point = fitPoints_[i];
    return true;
}

// The tangents are written in either case. The result is true only when there is fit data and at
// least one of them is not zero, a zero tangent meaning that none was given.
bool PxGeNurbCurve3d::getFitTangents(PxGeVector3d& startTangent, PxGeVector3d& endTangent) const {
    startTangent = startTangent_;
    endTangent = endTangent_;
    return hasFitData() && !(startTangent_.isZeroLength() && endTangent_.isZeroLength());
}

bool PxGeNurbCurve3d::getFitData(PxGePoint3dArray& fitPoints, double& fitTolerance,
                                 bool& tangentsExist, PxGeVector3d& startTangent,
                                 PxGeVector3d& endTangent,
                                 PxGe::KnotParameterization& knotParam) const {
    if (!hasFitData())
        return false;
    fitPoints = fitPoints_;
    fitTolerance = fitTolerance_;
    tangentsExist = getFitTangents(startTangent, endTangent);
    knotParam = knotParam_;
    return true;
}

bool PxGeNurbCurve3d::setFitData(const PxGePoint3dArray& fitPoints,
                                 const PxGeVector3d& startTangent, const PxGeVector3d& endTangent,
                                 int degree, PxGe::KnotParameterization knotParam,
                                 double fitTolerance) {
    // The inputs are recorded only once the interpolation has worked, so they describe the curve
    // that came out of it.
    if (!interpolate(fitPoints, startTangent, endTangent, degree, knotParam))
        return false;
    fitPoints_ = fitPoints;
    startTangent_ = startTangent;
    endTangent_ = endTangent;
    fitTolerance_ = fitTolerance;
    knotParam_ = knotParam;
    return true;
}

bool PxGeNurbCurve3d::purgeFitData() {
    // Has to be read before the clearing below, as the result tells whether there was anything to
    // drop.
    const bool had = hasFitData();
    fitPoints_.removeAll();
    startTangent_ = endTangent_ = PxGeVector3d();
    fitTolerance_ = 0.0;
    knotParam_ = PxGe::kNotDefinedKnotParam;
    return had;
}

// Adds one knot without changing the curve. Of the control points, those up to k - p stay, the
// next p become blends of two neighbours, and the rest move up one place. The blending is done in
// homogeneous form, because blending the plain points of a weighted curve would change its shape.
// Fit data is left for the callers to purge.
void PxGeNurbCurve3d::insertKnotOnce(double u) {
    const int p = degree_;
    const int k = findSpan(u);
    const int n = controlPoints_.length() - 1;
    std::vector<Homogeneous> old(n + 1);
    for (int i = 0; i <= n; ++i)
        old[i] = Homogeneous::of(controlPoints_[i], weightAt(i));
    std::vector<Homogeneous> q(n + 2);
    for (int i = 0; i <= k - p; ++i)
        q[i] = old[i];
    for (int i = std::max(k - p + 1, 0); i <= k; ++i) {
        // For a straight piece from A to B with knots 0, 0, 1, 1 and u = 0.25, alpha is 0.25 and
        // the new middle point is 0.25 B + 0.75 A, with A and B kept on either side.
        const double denom = knots_[i + p] - knots_[i];
        const double alpha = denom != 0.0 ? (u - knots_[i]) / denom : 0.0;
        q[i] = i > 0 ? old[i].blend(old[i - 1], alpha) : old[i];
    }
    for (int i = k + 1; i <= n + 1; ++i)
        q[i] = old[i - 1];
    // Asked before weights_ is emptied, so the answer still describes the old curve.
    const bool rational = isRational();
    controlPoints_.removeAll();
    weights_.removeAll();
    for (const Homogeneous& h : q) {
        controlPoints_.append(h.point());
        if (rational)
            weights_.append(h.w);
    }
    // The points are rebuilt first with one more entry, and this knot restores the count of n +
    // degree + 1.
    knots_.insertAt(k + 1, u);
}

bool PxGeNurbCurve3d::insertKnot(double param, int times) {
    const PxGeInterval range = interval();
    if (times < 1 || param < range.lowerBound() || param > range.upperBound())
        return false;
    // At a multiplicity equal to the degree the curve already passes through a control point, and
    // one more could break it apart there. A degree 3 curve with a double knot thus takes one more
    // insertion.
    if (knots_.multiplicityOf(param) + times > degree_)
        return false;
    for (int i = 0; i < times; ++i)
        insertKnotOnce(param);
    purgeFitData();
    return true;
}

// Cuts the curve to [lower, upper] and leaves it with degree + 1 equal knots at both ends. Called
// with the full domain it only brings an unwrapped periodic curve to that form, which
// elevateDegree() and joinWith() rely on. Refusals come before the first change, so false means
// the curve is as it was.
bool PxGeNurbCurve3d::hardTrimByParams(double lower, double upper) {
    const PxGeInterval range = interval();
    const double eps = knots_.tolerance();
    // Written as a negated comparison so that a NaN in either bound is refused too.
    if (!(upper - lower > eps) || lower < range.lowerBound() - eps ||
        upper > range.upperBound() + eps)
        return false;
    // The counting below compares knots exactly. A bound that differs from a knot by rounding
    // alone would be inserted beside it and leave a tiny span, so it takes the knot's own value.
    const auto snap = [this, eps](double value) {
        for (const double k : knots_)
            if (std::fabs(k - value) <= eps)
                return k;
        return value;
    };
    lower = snap(std::clamp(lower, range.lowerBound(), range.upperBound()));
    upper = snap(std::clamp(upper, range.lowerBound(), range.upperBound()));
    const auto count = [this](double value) {
        return static_cast<int>(std::count(knots_.begin(), knots_.end(), value));
    };
    while (count(lower) < degree_)
        insertKnotOnce(lower);
    while (count(upper) < degree_)
        insertKnotOnce(upper);
    // With degree-fold knots the curve passes through a control point there: C(lower) is
    // P[lastLower - degree], C(upper) is P[firstUpper - 1].
    int lastLower = 0;
    // The positions are looked up only after both sets of insertions, since inserting a knot
    // shifts the indices behind it.
    int firstUpper = knots_.length() - 1;
    for (int i = 0; i < knots_.length(); ++i)
        if (knots_[i] == lower)
            lastLower = i;
    for (int i = knots_.length() - 1; i >= 0; --i)
        if (knots_[i] == upper)
            firstUpper = i;
    PxGePoint3dArray points;
    PxGeDoubleArray weights;
    // For degree 2 with knots 0, 0, 0, 1, 1, 1 cut to [0.25, 1], two insertions give 5 points,
    // lastLower = 4 and firstUpper = 5. Points 2 to 4 remain, with 0.25 and 1 three times each as
    // knots, so 3 points go with 6 knots.
    for (int i = lastLower - degree_; i <= firstUpper - 1; ++i) {
        points.append(controlPoints_[i]);
        if (isRational())
            weights.append(weights_[i]);
    }
    PxGeDoubleArray knots;
    for (int i = 0; i <= degree_; ++i)
        knots.append(lower);
    for (int i = lastLower + 1; i < firstUpper; ++i)
        knots.append(knots_[i]);
    for (int i = 0; i <= degree_; ++i)
        knots.append(upper);
    controlPoints_ = points;
    weights_ = weights;
    knots_.set(knots);
    // Both ends are now cut, so the curve no longer runs on past them.
    periodic_ = false;
    purgeFitData();
    return true;
}

// Raises the degree by one in each pass while the shape and the domain stay the same. A periodic
// curve comes out as an ordinary one, because the trim at the start of the pass clears the flag.
PxGeNurbCurve3d& PxGeNurbCurve3d::elevateDegree(int times) {
    for (int t = 0; t < times; ++t) {
        const PxGeInterval range = interval();
        hardTrimByParams(range.lowerBound(), range.upperBound());
        PxGeDoubleArray distinct;
        knots_.getDistinctKnots(distinct);
        for (int i = 1; i + 1 < distinct.length(); ++i)
            while (knots_.multiplicityOf(distinct[i]) < degree_)
                insertKnotOnce(distinct[i]);
        // Now every span is a Bezier segment: elevate each one in homogeneous form.
        const int p = degree_;
        const int segments = distinct.length() - 1;
        std::vector<Homogeneous> out;
        for (int s = 0; s < segments; ++s) {
            std::vector<Homogeneous> seg(p + 1);
            // Neighbouring segments share their end point, so segment s starts at index s * p. For
            // the same reason the first point is written out for the first segment only.
            for (int j = 0; j <= p; ++j)
                seg[j] = Homogeneous::of(controlPoints_[s * p + j], weightAt(s * p + j));
            if (s == 0)
                out.push_back(seg[0]);
            for (int i = 1; i <= p + 1; ++i) {
                // New point i is i / (p + 1) of the old point before it and the rest of old point
                // i. A straight piece from A to B becomes A, their midpoint, B.
                const double alpha = static_cast<double>(i) / (p + 1);
                out.push_back(i <= p ? seg[i].blend(seg[i - 1], 1.0 - alpha) : seg[p]);
            }
        }
        const bool rational = isRational();
        controlPoints_.removeAll();
        weights_.removeAll();
        for (const Homogeneous& h : out) {
            controlPoints_.append(h.point());
            if (rational)
                weights_.append(h.w);
        }
        PxGeDoubleArray knots;
        for (int i = 0; i < distinct.length(); ++i) {
            // End knots occur p + 2 times and inner ones p + 1 times. With S segments there are S
            // (p + 1) + 1 points, and this gives the p + 2 further knots that the new degree
            // needs.
            const bool end = i == 0 || i + 1 == distinct.length();
            for (int k = 0; k < (end ? p + 2 : p + 1); ++k)
                knots.append(distinct[i]);
        }
        knots_.set(knots);
        degree_ = p + 1;
    }
    purgeFitData();
    return *this;
}

// Appends the other curve when it starts where this one ends, within tol. Both are first brought
// to full end knots and equal degree, then one of the two meeting points is dropped. The result is
// continuous at the joint, but its direction may turn there.
bool PxGeNurbCurve3d::joinWith(const PxGeNurbCurve3d& other, const PxGeTol& tol) {
    if (!endPoint().isEqualTo(other.startPoint(), tol))
        return false;
    PxGeNurbCurve3d next = other;
    PxGeInterval own = interval();
    hardTrimByParams(own.lowerBound(), own.upperBound());
    const PxGeInterval range = next.interval();
    next.hardTrimByParams(range.lowerBound(), range.upperBound());
    if (next.degree_ < degree_)
        next.elevateDegree(degree_ - next.degree_);
    if (degree_ < next.degree_)
        elevateDegree(next.degree_ - degree_);
    const bool rational = isRational() || next.isRational();
    // Multiplying the weights of a curve by one factor does not change its shape, so next is
    // scaled until its first weight equals the last one here: 0.5 against 2 gives 0.25. This is
    // read before weights_ is lengthened, while its entries are still the true ones.
    const double scale = weightAt(controlPoints_.length() - 1) / next.weightAt(0);
    // Moves the parameters of next to follow on from this curve: with domains [0, 2] and [5, 8]
    // the shift is -3 and the joined curve runs over [0, 5].
    const double shift = own.upperBound() - range.lowerBound();
    if (rational && weights_.isEmpty())
        weights_.setLogicalLength(controlPoints_.length());
    for (int i = 0; rational && i < weights_.length(); ++i)
        if (weights_[i] == 0.0)
            weights_[i] = 1.0;
    for (int i = 1; i < next.controlPoints_.length(); ++i) {
        controlPoints_.append(next.controlPoints_[i]);
        if (rational)
            weights_.append(next.weightAt(i) * scale);
    }
    PxGeDoubleArray knots = knots_.getArray();
    // One of the degree + 1 end knots here goes, and so do the first degree + 1 knots of next. The
    // joint keeps a knot of multiplicity equal to the degree, and the knot count fits the points,
    // of which next gave all but its first.
    knots.setLogicalLength(knots.length() - 1);
    for (int i = degree_ + 1; i < next.knots_.length(); ++i)
        knots.append(next.knots_[i] + shift);
    knots_.set(knots);
    purgeFitData();
    return true;
}
