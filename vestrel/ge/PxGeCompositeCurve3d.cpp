/*
 * Chains pieces into one curve whose parameter starts at start_ and grows by the length of each
 * piece's own interval. A query finds its piece with globalToLocalParam, asks that piece, and goes
 * back through localToGlobalParam where a parameter is returned. The start tables and the box tree
 * that serve these searches come from cache(), which builds them on first need. Code that changes
 * curves_ or start_ in place must call invalidate() afterwards, or later queries would read old
 * tables. transformBy and setInterval work on copies and store them last, so a refused change
 * leaves the chain as it was.
 */
#include "PxGeCompositeCurve3d.h"

#include "PxGeCircArc3d.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A node of the tree of the pieces' extents.
struct Node {
    PxGeBoundBlock3d box;
    int left = -1; // child nodes, or -1 for a leaf
    int right = -1;
    int piece = -1; // the piece of a leaf
};

// Builds the subtree over leaves from up to but not including to, and returns its index in nodes.
// The range must not be empty, since the recursion ends only at a single leaf; cache() checks this
// first. Children are stored before their parent, so the root comes last. Five leaves split into
// two and three.
int buildTree(std::vector<Node>& nodes, std::vector<std::pair<PxGeBoundBlock3d, int>>& leaves,
              size_t from, size_t to) {
    // Held as a local value until both children are built, because their push_back calls may
    // reallocate nodes and would leave a reference dangling.
    Node node;
    for (size_t i = from; i < to; ++i)
        node.box.extend(leaves[i].first);
    if (to - from == 1) {
        node.piece = leaves[from].second;
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    }
    // Split at the median along the box's longest side.
    const PxGeVector3d size = node.box.maxPoint() - node.box.minPoint();
    const int axis = size.largestElement();
    const size_t mid = (from + to) / 2;
    // Only the split matters, not the order inside each half, so a full sort is not needed.
    // Cutting by position keeps both halves non-empty even when all centres coincide.
    std::nth_element(leaves.begin() + static_cast<long>(from),
                     leaves.begin() + static_cast<long>(mid),
                     leaves.begin() + static_cast<long>(to), [axis](const auto& a, const auto& b) {
                         return a.first.center()[axis] < b.first.center()[axis];
                     });
    node.left = buildTree(nodes, leaves, from, mid);
    node.right = buildTree(nodes, leaves, mid, to);
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

PxGeInterval localInterval(const PxGeCurve3d& curve) {
    return curve.interval();
}

double pieceLength(const PxGeCurve3d& curve) {
    const PxGeInterval range = localInterval(curve);
    return curve.length(range.lowerBound(), range.upperBound());
}

} // namespace

// Derived data of the pieces: where each starts in the composite's parameter and in length,
// and a tree of their extents for nearest-piece searches.
struct PxGeCompositeCurve3d::Cache {
    std::vector<double> paramStarts;  // one per piece, plus the end
    std::vector<double> lengthStarts; // one per piece, plus the total
    std::vector<Node> nodes;
    int root = -1;
};

PxGeCompositeCurve3d::PxGeCompositeCurve3d() = default;

PxGeCompositeCurve3d::PxGeCompositeCurve3d(PxGeCurve3dPtrArray curves)
    : curves_(std::move(curves)) {}

// Clones the pieces, so the two chains can be changed independently. The cache is left out, and
// the copy builds its own when first asked.
PxGeCompositeCurve3d::PxGeCompositeCurve3d(const PxGeCompositeCurve3d& other)
    : PxGeCurve3d(other), start_(other.start_) {
    for (const auto& c : other.curves_)
        curves_.push_back(c->copyCurve());
}

// Copying first and moving afterwards means a throw during the copy leaves this object untouched.
// The move also replaces the old cache with the copy's empty one, so invalidate() is not needed.
PxGeCompositeCurve3d& PxGeCompositeCurve3d::operator=(const PxGeCompositeCurve3d& other) {
    if (this != &other) {
        PxGeCompositeCurve3d copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PxGeCompositeCurve3d::PxGeCompositeCurve3d(PxGeCompositeCurve3d&&) noexcept = default;
PxGeCompositeCurve3d& PxGeCompositeCurve3d::operator=(PxGeCompositeCurve3d&&) noexcept = default;
PxGeCompositeCurve3d::~PxGeCompositeCurve3d() = default;

// Both start lists get one entry more than there are pieces, the last being the end. With start_
// at 1 and piece intervals [0, 2] and [5, 8], paramStarts becomes 1, 3, 6: only the length of an
// interval counts, not where it lies. The reference holds until the chain is next changed.
const PxGeCompositeCurve3d::Cache& PxGeCompositeCurve3d::cache() const {
    if (cache_)
        return *cache_;
    auto cache = std::make_unique<Cache>();
    double param = start_;
    double length = 0.0;
    std::vector<std::pair<PxGeBoundBlock3d, int>> leaves;
    for (size_t i = 0; i < curves_.size(); ++i) {
        cache->paramStarts.push_back(param);
        cache->lengthStarts.push_back(length);
        param += localInterval(*curves_[i]).length();
        length += pieceLength(*curves_[i]);
        leaves.emplace_back(curves_[i]->boundBlock(), static_cast<int>(i));
    }
    cache->paramStarts.push_back(param);
    cache->lengthStarts.push_back(length);
    if (!leaves.empty())
        cache->root = buildTree(cache->nodes, leaves, 0, leaves.size());
    cache_ = std::move(cache);
    return *cache_;
}

void PxGeCompositeCurve3d::invalidate() {
    cache_.reset();
}

bool PxGeCompositeCurve3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kCompositeCrv3d || PxGeCurve3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeCompositeCurve3d::copy() const {
    return std::make_unique<PxGeCompositeCurve3d>(*this);
}

// The type test makes the cast below valid. Pieces are compared one by one in order, so the same
// path divided differently is not equal.
bool PxGeCompositeCurve3d::isEqualTo(const PxGeEntity3d& other, const PxGeTol& tol) const {
    if (other.type() != type())
        return false;
    const auto& c = static_cast<const PxGeCompositeCurve3d&>(other);
    if (c.curves_.size() != curves_.size())
        return false;
    for (size_t i = 0; i < curves_.size(); ++i)
        if (!curves_[i]->isEqualTo(*c.curves_[i], tol))
            return false;
    return true;
}

bool PxGeCompositeCurve3d::transformBy(const PxGeMatrix3d& m) {
    PxGeCurve3dPtrArray moved;
    for (const auto& c : curves_) {
        auto piece = c->copyCurve();
        if (!piece->transformBy(m))
            return false;
        moved.push_back(std::move(piece));
    }
    curves_ = std::move(moved);
    // The transform may have changed the pieces' lengths and boxes, so the tables have to be
    // rebuilt.
    invalidate();
    return true;
}

void PxGeCompositeCurve3d::getInterval(PxGeInterval& range) const {
    range.set(start_, curves_.empty() ? start_ : cache().paramStarts.back());
}

double PxGeCompositeCurve3d::pieceStartParam(int i) const {
    return cache().paramStarts[static_cast<size_t>(i)];
}

// Picks the last piece that starts at or before param. With paramStarts 0, 2, 5, both 2 and 5 give
// index 1, because the search leaves out the end entry. If that piece's own interval begins at 10,
// param 3 becomes local 11. Values outside the chain go to the first or last piece and run on past
// its end.
double PxGeCompositeCurve3d::globalToLocalParam(double param, int& index) const {
    const auto& starts = cache().paramStarts;
    const auto it = std::upper_bound(starts.begin(), starts.end() - 1, param);
    index = std::clamp(static_cast<int>(it - starts.begin()) - 1, 0, numCurves() - 1);
    return localInterval(curveAt(index)).lowerBound() +
           (param - starts[static_cast<size_t>(index)]);
}

// Inverse of globalToLocalParam for a known piece: the distance from the piece's own lower bound
// is added to its start in the chain.
double PxGeCompositeCurve3d::localToGlobalParam(double param, int index) const {
    return pieceStartParam(index) + (param - localInterval(curveAt(index)).lowerBound());
}

PxGePoint3d PxGeCompositeCurve3d::evalPoint(double param, int numDeriv,
                                            PxGeVector3dArray& derivatives) const {
    if (curves_.empty()) {
        derivatives.removeAll();
        for (int i = 0; i < numDeriv; ++i)
            derivatives.append(PxGeVector3d());
        return PxGePoint3d::kOrigin;
    }
    int index = 0;
    const double local = globalToLocalParam(param, index);
    // Local and global parameters differ only by a shift, so the derivatives need no scaling. On a
    // joint they are those of the piece that starts there.
    return curveAt(index).evalPoint(local, numDeriv, derivatives);
}

// Depth-first search of the box tree that keeps the best distance so far. An empty chain has no
// root and gives start_.
double PxGeCompositeCurve3d::closestParamTo(const PxGePoint3d& point, const PxGeTol& tol) const {
    const Cache& c = cache();
    if (c.root < 0)
        return start_;
    double best = std::numeric_limits<double>::infinity();
    double bestParam = start_;
    std::vector<int> stack = {c.root};
    while (!stack.empty()) {
        const Node& node = c.nodes[static_cast<size_t>(stack.back())];
        stack.pop_back();
        // A box is never farther away than what it holds, so with a best of 3 a box at distance 5
        // can't improve the result and its whole subtree is skipped.
        if (node.box.distanceTo(point) >= best)
            continue;
        if (node.piece >= 0) {
            const PxGeCurve3d& piece = curveAt(node.piece);
            const double local = piece.closestParamTo(point, tol);
            const double d = piece.evalPoint(local).distanceTo(point);
            if (d < best) {
                best = d;
                bestParam = localToGlobalParam(local, node.piece);
            }
            continue;
        }
        // Visit the nearer child first so the farther one is more often pruned.
        const double dl = c.nodes[static_cast<size_t>(node.left)].box.distanceTo(point);
        const double dr = c.nodes[static_cast<size_t>(node.right)].box.distanceTo(point);
        // The stack hands back the last entry first, so the nearer child is pushed second.
        stack.push_back(dl <= dr ? node.right : node.left);
        stack.push_back(dl <= dr ? node.left : node.right);
    }
    return bestParam;
}

double PxGeCompositeCurve3d::length(double fromParam, double toParam, double tol) const {
    if (curves_.empty())
        return 0.0;
    // Signed length from the start of the chain to param. A parameter before the first piece
    // counts as negative, so the difference of two such lengths stays right: -1 and 2 give 3.
    const auto lengthAt = [this, tol](double param) {
        int index = 0;
        const double local = globalToLocalParam(param, index);
        const PxGeCurve3d& piece = curveAt(index);
        const double pieceStart = localInterval(piece).lowerBound();
        const double along = piece.length(pieceStart, local, tol);
        return cache().lengthStarts[static_cast<size_t>(index)] +
               (local >= pieceStart ? along : -along);
    };
    return std::fabs(lengthAt(toParam) - lengthAt(fromParam));
}

// Turns the datum into a length from the chain's start, adds or subtracts the wanted length, then
// finds the piece holding the target. With lengthStarts 0, 4, 10, a datum at length 3 and 5
// forwards, the target is 8, which lies 4 into the second piece.
double PxGeCompositeCurve3d::paramAtLength(double datumParam, double length, bool posParamDir,
                                           double tol) const {
    if (curves_.empty())
        return start_;
    int index = 0;
    const double local = globalToLocalParam(datumParam, index);
    const PxGeCurve3d& datumPiece = curveAt(index);
    const Cache& c = cache();
    const double datumLength =
        c.lengthStarts[static_cast<size_t>(index)] +
        datumPiece.length(localInterval(datumPiece).lowerBound(), local, tol);
    // Travel past either end stops there: 20 forwards from 3 on a chain of length 10 gives 10, and
    // 5 backwards gives 0.
    const double target =
        std::clamp(datumLength + (posParamDir ? length : -length), 0.0, c.lengthStarts.back());
    const auto it = std::upper_bound(c.lengthStarts.begin(), c.lengthStarts.end() - 1, target);
    const int piece =
        std::clamp(static_cast<int>(it - c.lengthStarts.begin()) - 1, 0, numCurves() - 1);
    const PxGeCurve3d& curve = curveAt(piece);
    const double along = target - c.lengthStarts[static_cast<size_t>(piece)];
    const double param = curve.paramAtLength(localInterval(curve).lowerBound(), along, true, tol);
    // The clamp keeps a small numeric overshoot from leaving the piece and landing in its
    // neighbour's range.
    return localToGlobalParam(localInterval(curve).clamp(param), piece);
}

bool PxGeCompositeCurve3d::isPlanar(PxGePlane& plane, const PxGeTol& tol) const {
    // Planar pieces sharing one plane; linear pieces only need to lie in it.
    bool found = false;
    for (const auto& c : curves_) {
        PxGeLine3d line;
        PxGePlane own;
        // A straight piece lies in many planes, so whichever one it reported must not fix the
        // plane for the chain.
        if (c->isLinear(line, tol) || !c->isPlanar(own, tol))
            continue;
        if (!found) {
            plane = own;
            found = true;
        } else if (!plane.isCoplanarTo(own, tol)) {
            return false;
        }
    }
    // With no piece to fix the plane, as in a polyline, the chain is judged as a whole by the base
    // class.
    if (!found)
        return PxGeCurve3d::isPlanar(plane, tol);
    // For a straight piece both ends in the plane are enough, since the line between them then
    // lies in it too.
    for (const auto& c : curves_)
        if (!plane.isOn(c->startPoint(), tol) || !plane.isOn(c->endPoint(), tol))
            return false;
    return true;
}

bool PxGeCompositeCurve3d::isLinear(PxGeLine3d& line, const PxGeTol& tol) const {
    if (curves_.empty())
        return false;
    PxGeLine3d own;
    for (const auto& c : curves_)
        if (!c->isLinear(own, tol))
            return false;
    // Straight pieces may still turn at their joints, as in a zigzag, so the whole chain must pass
    // as well.
    return PxGeCurve3d::isLinear(line, tol);
}

// Both the order of the pieces and each piece's direction are reversed, otherwise the joints would
// no longer meet. The range is negated: pieces of length 2 and 3 starting at 0 cover 0 to 5, and
// afterwards start at -5 and -2.
PxGeCurve3d& PxGeCompositeCurve3d::reverseParam() {
    const PxGeInterval range = interval();
    std::reverse(curves_.begin(), curves_.end());
    for (auto& c : curves_)
        c->reverseParam();
    start_ = -range.upperBound();
    invalidate();
    return *this;
}

bool PxGeCompositeCurve3d::setInterval(const PxGeInterval& range) {
    const PxGeInterval own = interval();
    // The slack grows with the size of the parameter, as rounding does: an upper bound of 999
    // gives 1e-9.
    const double eps = 1e-12 * (1.0 + std::fabs(own.upperBound()));
    if (!range.isBounded() || curves_.empty() || range.lowerBound() < own.lowerBound() - eps ||
        range.upperBound() > own.upperBound() + eps || range.length() <= eps)
        return false;
    int first = 0;
    int last = 0;
    const double from = globalToLocalParam(range.lowerBound(), first);
    double to = globalToLocalParam(range.upperBound(), last);
    // An upper bound on a joint belongs to the piece that ends there.
    if (last > first && std::fabs(range.upperBound() - pieceStartParam(last)) <= eps) {
        // With pieces of length 2 and 3 from 0, the range [1, 2] first finds the second piece for
        // its upper bound. Stepping back leaves only the first piece, cut from 1 to its end.
        --last;
        to = localInterval(curveAt(last)).upperBound();
    }
    PxGeCurve3dPtrArray kept;
    for (int i = first; i <= last; ++i) {
        auto piece = curves_[static_cast<size_t>(i)]->copyCurve();
        PxGeInterval local = localInterval(*piece);
        if (i == first)
            local.setLower(from);
        if (i == last)
            local.setUpper(to);
        // A bound that falls just beside a joint can leave a sliver no longer than eps; it is
        // dropped instead of being trimmed to almost nothing.
        if (local.length() > eps && !piece->setInterval(local))
            return false;
        if (local.length() > eps)
            kept.push_back(std::move(piece));
    }
    curves_ = std::move(kept);
    start_ = range.lowerBound();
    invalidate();
    return true;
}

PxGeBoundBlock3d PxGeCompositeCurve3d::boundBlock() const {
    const Cache& c = cache();
    return c.root < 0 ? PxGeBoundBlock3d() : c.nodes[static_cast<size_t>(c.root)].box;
}

std::unique_ptr<PxGeCurve3d> PxGeCompositeCurve3d::project(const PxGePlane& plane,
                                                           const PxGeVector3d& direction,
                                                           const PxGeTol& tol) const {
    PxGeCurve3dPtrArray pieces;
    for (const auto& c : curves_) {
        auto projected = c->project(plane, direction, tol);
        if (!projected)
            return nullptr;
        pieces.push_back(std::move(projected));
    }
    return std::make_unique<PxGeCompositeCurve3d>(std::move(pieces));
}

// The first piece's curve is the one the others are joined onto in order. A piece that can't be
// converted or joined gives null, and so does an empty chain.
std::unique_ptr<PxGeNurbCurve3d> PxGeCompositeCurve3d::toNurbCurve(const PxGeTol& tol) const {
    std::unique_ptr<PxGeNurbCurve3d> result;
    for (const auto& c : curves_) {
        auto nurb = c->toNurbCurve(tol);
        if (!nurb)
            return nullptr;
        if (!result)
            result = std::move(nurb);
        else if (!result->joinWith(*nurb, tol))
            return nullptr;
    }
    return result;
}

// Collects from, the breaks inside each piece, the joints between pieces and to. For straight
// pieces of length 2 and 3 with no inner breaks, 1 to 4 gives 1, 2, 4.
void PxGeCompositeCurve3d::getSpanParams(double from, double to,
                                         std::vector<double>& params) const {
    params.assign({from});
    if (curves_.empty()) {
        params.push_back(to);
        return;
    }
    int first = 0;
    int last = 0;
    globalToLocalParam(from, first);
    globalToLocalParam(to, last);
    std::vector<double> local;
    for (int i = first; i <= last; ++i) {
        const double a = std::max(from, pieceStartParam(i));
        const double b = std::min(to, i + 1 < numCurves() ? pieceStartParam(i + 1) : to);
        // When to lies on a joint, the last piece found only starts there and has nothing to add.
        if (b <= a)
            continue;
        const double lo = localInterval(curveAt(i)).lowerBound();
        curveAt(i).getSpanParams(lo + (a - pieceStartParam(i)), lo + (b - pieceStartParam(i)),
                                 local);
        // Entry 0 is the start of this stretch, which the list already holds as from or as the
        // previous piece's end.
        for (size_t k = 1; k < local.size(); ++k)
            params.push_back(pieceStartParam(i) + (local[k] - lo));
    }
    // With from equal to to no stretch is visited, and the list still gets both ends.
    if (params.size() == 1 || params.back() < to)
        params.push_back(to);
}

// Takes ownership of the curve; a refused one is destroyed on return. It must be bounded and start
// within tol of the chain's end, while the first piece may start anywhere.
bool PxGeCompositeCurve3d::appendCurve(std::unique_ptr<PxGeCurve3d> curve, const PxGeTol& tol) {
    if (!curve || !curve->interval().isBounded())
        return false;
    if (!curves_.empty() && !curves_.back()->endPoint().isEqualTo(curve->startPoint(), tol))
        return false;
    curves_.push_back(std::move(curve));
    invalidate();
    return true;
}

bool PxGeCompositeCurve3d::appendCurve(const PxGeCurve3d& curve, const PxGeTol& tol) {
    return appendCurve(curve.copyCurve(), tol);
}
