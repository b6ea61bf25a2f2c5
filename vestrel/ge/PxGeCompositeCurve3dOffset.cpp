// Offsetting a chain of curves: each piece is offset on its own, then neighbouring offsets are
// joined again at every corner.
#include "PxGeCompositeCurve3d.h"

#include "PxGeCircArc3d.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeLine3d.h"
#include "PxGePlane.h"

#include <cmath>
#include <limits>

namespace {

using CurvePtr = std::unique_ptr<PxGeCurve3d>;

double carrierParam(const PxGeLinearEnt3d& line, const PxGePoint3d& x) {
    return (x - line.pointOnLine()).dotProduct(line.direction()) / line.direction().lengthSqrd();
}

bool trimEnd(PxGeCurve3d& curve, double param) {
    PxGeInterval range = curve.interval();
    return param > range.lowerBound() && curve.setInterval(range.setUpper(param));
}

bool trimStart(PxGeCurve3d& curve, double param) {
    PxGeInterval range = curve.interval();
    return param < range.upperBound() && curve.setInterval(range.setLower(param));
}

// Inner corner: the offsets cross near the corner; cut both there.
bool trimAtCrossing(PxGeCurve3d& a, PxGeCurve3d& b, const PxGePoint3d& corner, const PxGeTol& tol) {
    const PxGeCurveCurveInt3d crossing(a, b, tol);
    int best = -1;
    for (int i = 0; i < crossing.numIntPoints(); ++i)
        if (best < 0 ||
            crossing.intPoint(i).distanceTo(corner) < crossing.intPoint(best).distanceTo(corner))
            best = i;
    if (best < 0)
        return false;
    double pa = 0.0;
    double pb = 0.0;
    crossing.getIntParams(best, pa, pb);
    PxGeCurve3d& keepA = a;
    const auto savedA = a.copyCurve();
    if (!trimEnd(keepA, pa))
        return false;
    if (!trimStart(b, pb)) {
        a.setInterval(savedA->interval());
        return false;
    }
    return true;
}

// Outer corner between two segments: extend both to where their lines meet.
bool extendToMeet(PxGeCurve3d& a, PxGeCurve3d& b, const PxGeTol& tol) {
    if (!a.isKindOf(PxGe::kLinearEnt3d) || !b.isKindOf(PxGe::kLinearEnt3d))
        return false;
    auto& la = static_cast<PxGeLinearEnt3d&>(a);
    auto& lb = static_cast<PxGeLinearEnt3d&>(b);
    PxGeLine3d ca;
    PxGeLine3d cb;
    la.getLine(ca);
    lb.getLine(cb);
    PxGePoint3d x;
    if (!ca.intersectWith(cb, x, tol))
        return false;
    PxGeInterval ra = la.interval();
    PxGeInterval rb = lb.interval();
    const double pa = carrierParam(la, x);
    const double pb = carrierParam(lb, x);
    if (pa < ra.upperBound() || pb > rb.lowerBound())
        return false;
    return la.setInterval(ra.setUpper(pa)) && lb.setInterval(rb.setLower(pb));
}

// Outer corner otherwise: the short arc about the corner from one offset end to the other.
CurvePtr roundCorner(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGePoint3d& corner,
                     const PxGeVector3d& normal) {
    const PxGeVector3d from = a.endPoint() - corner;
    const PxGeVector3d to = b.startPoint() - corner;
    double sweep = from.angleTo(to, normal);
    PxGeVector3d axis = normal;
    if (sweep > PxGe::kPi) {
        sweep = PxGe::kTwoPi - sweep;
        axis = -normal;
    }
    return std::make_unique<PxGeCircArc3d>(corner, axis, from, from.length(), 0.0, sweep);
}

} // namespace

Vstl::ErrorStatus PxGeCompositeCurve3d::getOffsetCurves(double distance,
                                                        const PxGeVector3d& planeNormal,
                                                        PxGeCurve3dPtrArray& offsetCurves,
                                                        const PxGeTol& tol) const {
    if (curves_.empty())
        return Vstl::eInvalidInput;
    PxGeVector3d normal = planeNormal;
    if (normal.isZeroLength(tol)) {
        PxGePlane plane;
        PxGeLine3d line;
        if (isLinear(line, tol) || !isPlanar(plane, tol))
            return Vstl::eNonPlanarEntity;
        normal = plane.normal();
    }
    if (distance == 0.0)
        return Vstl::eInvalidOffset;
    std::vector<CurvePtr> pieces;
    std::vector<const PxGeCurve3d*> sources;
    for (const auto& c : curves_) {
        // Pieces of no length (repeated vertices) have no direction to offset along.
        if (c->length() <= tol.equalPoint())
            continue;
        PxGeCurve3dPtrArray one;
        const Vstl::ErrorStatus es = c->getOffsetCurves(distance, normal, one, tol);
        if (es != Vstl::eOk)
            return es;
        pieces.push_back(std::move(one.front()));
        sources.push_back(c.get());
    }
    if (pieces.empty())
        return Vstl::eDegenerateGeometry;
    const size_t n = pieces.size();
    const bool closed = n > 1 && isClosed(tol);
    std::vector<CurvePtr> corners(n);
    const PxGeTol joinTol(tol.equalPoint() * 100.0, tol.equalVector());
    for (size_t i = 0; i + 1 < n || (closed && i < n); ++i) {
        PxGeCurve3d& a = *pieces[i];
        PxGeCurve3d& b = *pieces[(i + 1) % n];
        if (a.endPoint().isEqualTo(b.startPoint(), joinTol))
            continue;
        const PxGePoint3d corner = sources[i]->endPoint();
        if (trimAtCrossing(a, b, corner, tol) || extendToMeet(a, b, tol))
            continue;
        corners[i] = roundCorner(a, b, corner, normal);
    }
    PxGeCurve3dPtrArray chain;
    for (size_t i = 0; i < n; ++i) {
        chain.push_back(std::move(pieces[i]));
        if (corners[i])
            chain.push_back(std::move(corners[i]));
    }
    offsetCurves.push_back(std::make_unique<PxGeCompositeCurve3d>(std::move(chain)));
    return Vstl::eOk;
}
