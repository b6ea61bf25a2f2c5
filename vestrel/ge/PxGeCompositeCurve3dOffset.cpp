// Offsetting a chain of curves: each piece is offset on its own, then neighbouring offsets are
// joined again at every corner. Where an inner offset runs past the far side of the chain the
// joined offset crosses itself and comes closer to the chain than the distance: it is cut at
// its crossings, those parts are dropped and what remains is joined into chains again.
#include "PxGeCompositeCurve3d.h"

#include "PxGeCircArc3d.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeLine3d.h"
#include "PxGePlane.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// The distance from a point to the nearest of the curves, looking only at those whose boxes
// lie nearer than the best found so far.
class NearestCurve {
public:
    explicit NearestCurve(const std::vector<const PxGeCurve3d*>& curves) : curves_(curves) {
        for (const PxGeCurve3d* curve : curves_)
            boxes_.push_back(curve->boundBlock());
    }
    double distanceTo(const PxGePoint3d& point) const {
        double best = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < curves_.size(); ++i) {
            if (boxes_[i].distanceTo(point) < best)
                best = std::min(best, curves_[i]->closestPointTo(point).distanceTo(point));
        }
        return best;
    }

private:
    std::vector<const PxGeCurve3d*> curves_;
    std::vector<PxGeBoundBlock3d> boxes_;
};

double paramAt(const PxGeCurve3d& curve, double fraction) {
    const PxGeInterval range = curve.interval();
    return range.lowerBound() + fraction * range.length();
}

// True when the piece keeps its distance from the source chain everywhere it is sampled.
bool keepsDistance(const PxGeCurve3d& piece, const NearestCurve& source, double least) {
    for (double fraction : {0.125, 0.5, 0.875})
        if (source.distanceTo(piece.evalPoint(paramAt(piece, fraction))) < least)
            return false;
    return true;
}

// The pieces cut wherever they cross one another (away from their own ends).
std::vector<CurvePtr> cutAtCrossings(const std::vector<CurvePtr>& pieces, const PxGeTol& tol) {
    std::vector<std::vector<double>> cuts(pieces.size());
    std::vector<PxGeBoundBlock3d> boxes;
    for (const CurvePtr& piece : pieces)
        boxes.push_back(piece->boundBlock());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (boxes[i].isDisjoint(boxes[j], tol))
                continue;
            const PxGeCurveCurveInt3d crossing(*pieces[i], *pieces[j], tol);
            for (int k = 0; k < crossing.numIntPoints(); ++k) {
                double pi = 0.0;
                double pj = 0.0;
                crossing.getIntParams(k, pi, pj);
                cuts[i].push_back(pi);
                cuts[j].push_back(pj);
            }
        }
    }
    std::vector<CurvePtr> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const PxGeInterval range = pieces[i]->interval();
        const double margin = 1e-9 * std::max(1.0, range.length());
        std::vector<double> at = {range.lowerBound()};
        std::sort(cuts[i].begin(), cuts[i].end());
        for (double cut : cuts[i])
            if (cut > at.back() + margin && cut < range.upperBound() - margin)
                at.push_back(cut);
        at.push_back(range.upperBound());
        for (std::size_t k = 0; k + 1 < at.size(); ++k) {
            CurvePtr part = pieces[i]->copyCurve();
            if (at.size() == 2 || part->setInterval(PxGeInterval(at[k], at[k + 1])))
                parts.push_back(std::move(part));
        }
    }
    return parts;
}

// True when one of the parts already runs the same way between the same points (where two
// lengthened pieces lie over each other).
bool repeats(const PxGeCurve3d& part, const std::vector<CurvePtr>& parts, const PxGeTol& tol) {
    const PxGePoint3d middle = part.evalPoint(paramAt(part, 0.5));
    return std::any_of(parts.begin(), parts.end(), [&](const CurvePtr& other) {
        return other->startPoint().isEqualTo(part.startPoint(), tol) &&
               other->endPoint().isEqualTo(part.endPoint(), tol) &&
               other->evalPoint(paramAt(*other, 0.5)).isEqualTo(middle, tol);
    });
}

// The parts joined end to start into chains, each as long as it goes.
std::vector<PxGeCurve3dPtrArray> joinParts(std::vector<CurvePtr> parts, const PxGeTol& tol) {
    std::vector<PxGeCurve3dPtrArray> chains;
    std::vector<bool> used(parts.size(), false);
    for (std::size_t first = 0; first < parts.size(); ++first) {
        if (used[first])
            continue;
        used[first] = true;
        PxGeCurve3dPtrArray chain;
        chain.push_back(std::move(parts[first]));
        for (bool grew = true; grew;) {
            grew = false;
            const PxGePoint3d end = chain.back()->endPoint();
            if (end.isEqualTo(chain.front()->startPoint(), tol) && chain.size() > 1)
                break;
            for (std::size_t i = 0; i < parts.size() && !grew; ++i) {
                if (!used[i] && parts[i]->startPoint().isEqualTo(end, tol)) {
                    used[i] = true;
                    chain.push_back(std::move(parts[i]));
                    grew = true;
                }
            }
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

// The offset chains that remain of the joined pieces: all of them when they keep their
// distance from the source, else the parts between crossings that do.
std::vector<PxGeCurve3dPtrArray> validChains(std::vector<CurvePtr> pieces,
                                             const std::vector<const PxGeCurve3d*>& sources,
                                             double distance, bool closed, const PxGeTol& tol) {
    const NearestCurve source(sources);
    const double least = std::fabs(distance) * (1.0 - 1e-7) - 100.0 * tol.equalPoint();
    const bool allKept = std::all_of(pieces.begin(), pieces.end(), [&](const CurvePtr& piece) {
        return keepsDistance(*piece, source, least);
    });
    std::vector<PxGeCurve3dPtrArray> chains;
    if (allKept) {
        chains.emplace_back();
        for (CurvePtr& piece : pieces)
            chains.back().push_back(std::move(piece));
        return chains;
    }
    const PxGeTol joinTol(tol.equalPoint() * 1000.0, tol.equalVector());
    std::vector<CurvePtr> kept;
    for (CurvePtr& part : cutAtCrossings(pieces, tol))
        if (keepsDistance(*part, source, least) && !repeats(*part, kept, joinTol))
            kept.push_back(std::move(part));
    chains = joinParts(std::move(kept), joinTol);
    // The offset of a closed chain is made of loops; open ends are what is left of the pieces
    // that ran on past a collapsed part.
    if (closed)
        chains.erase(std::remove_if(chains.begin(), chains.end(),
                                    [&](const PxGeCurve3dPtrArray& chain) {
                                        return !chain.back()->endPoint().isEqualTo(
                                            chain.front()->startPoint(), joinTol);
                                    }),
                     chains.end());
    return chains;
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
    std::vector<const PxGeCurve3d*> whole;
    bool collapsed = false;
    for (const auto& c : curves_) {
        whole.push_back(c.get());
        // Pieces of no length (repeated vertices) have no direction to offset along.
        if (c->length() <= tol.equalPoint())
            continue;
        PxGeCurve3dPtrArray one;
        const Vstl::ErrorStatus es = c->getOffsetCurves(distance, normal, one, tol);
        // An arc offset inwards past its centre leaves nothing of its own; its neighbours
        // are joined across it.
        if (es == Vstl::eInvalidOffset && c->type() == PxGe::kCircArc3d) {
            collapsed = true;
            continue;
        }
        if (es != Vstl::eOk)
            return es;
        pieces.push_back(std::move(one.front()));
        sources.push_back(c.get());
    }
    if (pieces.empty())
        return collapsed ? Vstl::eInvalidOffset : Vstl::eDegenerateGeometry;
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
    std::vector<CurvePtr> joined;
    for (size_t i = 0; i < n; ++i) {
        joined.push_back(std::move(pieces[i]));
        if (corners[i])
            joined.push_back(std::move(corners[i]));
    }
    std::vector<PxGeCurve3dPtrArray> chains =
        validChains(std::move(joined), whole, distance, closed, tol);
    // Nothing keeps its distance: the offset runs past the far side everywhere.
    if (chains.empty())
        return Vstl::eInvalidOffset;
    for (PxGeCurve3dPtrArray& chain : chains)
        offsetCurves.push_back(std::make_unique<PxGeCompositeCurve3d>(std::move(chain)));
    return Vstl::eOk;
}
