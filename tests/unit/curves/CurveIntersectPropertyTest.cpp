// Intersections of every pair of curve kinds (line, arc, circle, ellipse, spline, lightweight
// and 3D polyline) from a fixed seed, in both orders, checked against answers computed here
// independently of the library. Each curve is described a second time by its own formulas
// (arcs by angle, bulges by the angle from the chord's middle, splines by de Boor); the
// reference crossings are seeded by every pair of chords of fine samplings whose boxes meet,
// and by the point of contact of the curves built to touch, then refined by Gauss-Newton
// steps on the two parameters.
//
// Cases: random pairs in one plane of random tilt; pairs built to touch, to cross just inside
// a touch (by 1e-7 of their size, or a hundred point tolerances of their coordinates when that
// is more) and to miss just outside one; polylines sharing a vertex with the other curve, or
// passing through the other's plane there; and tiny and moderate bulges throughout. Each case
// sits near the origin, at 1e4, at 5e5 or at survey coordinates of 5e6.
//
// Tolerances (size = the largest coordinate magnitude of the case, at least 1):
//   the number of points         exact
//   a crossing                   within 1e-8 x size of the reference point across the curves,
//                                so within that over the sine of their angle along them
//   a touching point             within 4 sqrt(2e-10 x size x r) + 1e-8 x size, r the radius
//                                of the curves' relative curvature there (a contact is only
//                                found to where the curves part by the point tolerance)
#include "CurveFixtures.h"
#include "GeReference.h"

#include "PxGeMatrix3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using GeReference::Rng;

// ---- the reference description of a curve ------------------------------------------------

struct Piece {
    std::function<PxGePoint3d(double)> at;
    double lo = 0.0;
    double hi = 1.0;
    int chords = 1; // of the sampling that seeds the reference
    bool straight = false;
};

struct Shape {
    std::string kind;
    std::vector<Piece> pieces;
    std::unique_ptr<PxDbCurve> entity;
};

// A plane through origin with the arbitrary-axis directions of its normal.
struct Frame {
    PxGePoint3d origin;
    PxGeVector3d n;
    PxGeVector3d ax;
    PxGeVector3d ay;
    PxGePoint3d at(double x, double y) const { return origin + ax * x + ay * y; }
    // In-plane coordinates of a point.
    std::array<double, 2> coords(const PxGePoint3d& p) const {
        return {(p - origin).dotProduct(ax), (p - origin).dotProduct(ay)};
    }
};

Frame makeFrame(const PxGePoint3d& origin, const PxGeVector3d& normal) {
    Frame f;
    f.origin = origin;
    f.n = normal / normal.length();
    const double limit = 1.0 / 64.0;
    const PxGeVector3d base = std::fabs(f.n.x) < limit && std::fabs(f.n.y) < limit
                                  ? PxGeVector3d::kYAxis
                                  : PxGeVector3d::kZAxis;
    f.ax = base.crossProduct(f.n);
    f.ax = f.ax / f.ax.length();
    f.ay = f.n.crossProduct(f.ax);
    return f;
}

double coordMagnitude(const PxGePoint3d& p) {
    return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
}

PxGeVector3d derivativeAt(const Piece& p, double t) {
    const double h = 1e-6 * (p.hi - p.lo);
    return (p.at(t + h) - p.at(t - h)) / (2.0 * h);
}

PxGeVector3d secondDerivativeAt(const Piece& p, double t) {
    const double h = 1e-4 * (p.hi - p.lo);
    return ((p.at(t + h) - p.at(t)) - (p.at(t) - p.at(t - h))) / (h * h);
}

// ---- shapes ------------------------------------------------------------------------------

Piece segmentPiece(const PxGePoint3d& from, const PxGePoint3d& to) {
    return {[from, to](double t) { return from + (to - from) * t; }, 0.0, 1.0, 1, true};
}

Shape line(const PxGePoint3d& from, const PxGePoint3d& to) {
    Shape s{"line", {segmentPiece(from, to)}, std::make_unique<PxDbLine>(from, to)};
    return s;
}

Piece circlePiece(const Frame& f, const PxGePoint3d& center, double radius, double from,
                  double to) {
    const PxGeVector3d ax = f.ax;
    const PxGeVector3d ay = f.ay;
    const int chords = std::max(4, static_cast<int>(64 * (to - from) / (2 * kPi)));
    return {[=](double t) {
                return center + ax * (radius * std::cos(t)) + ay * (radius * std::sin(t));
            },
            from, to, chords};
}

// An arc from one angle to the other, counter-clockwise about the frame's normal.
Shape arc(const Frame& f, const PxGePoint3d& center, double radius, double from, double to) {
    while (to <= from)
        to += 2 * kPi;
    Shape s{"arc",
            {circlePiece(f, center, radius, from, to)},
            std::make_unique<PxDbArc>(center, f.n, radius, from, to)};
    return s;
}

Shape circle(const Frame& f, const PxGePoint3d& center, double radius) {
    Shape s{"circle",
            {circlePiece(f, center, radius, 0.0, 2 * kPi)},
            std::make_unique<PxDbCircle>(center, f.n, radius)};
    return s;
}

// The ellipse c + major cos t + minor sin t for t in [from, to], the minor axis a quarter turn
// from the major one about the normal.
Shape ellipse(const Frame& f, const PxGePoint3d& center, const PxGeVector3d& major, double ratio,
              double from, double to) {
    const PxGeVector3d minor = f.n.crossProduct(major) * ratio;
    const int chords = std::max(8, static_cast<int>(96 * (to - from) / (2 * kPi)));
    Piece p{[=](double t) { return center + major * std::cos(t) + minor * std::sin(t); }, from, to,
            chords};
    // The entity takes angles from the major axis, not parameters.
    const auto angle = [ratio](double t) { return std::atan2(ratio * std::sin(t), std::cos(t)); };
    const bool full = to - from >= 2 * kPi;
    const double startAngle = full ? 0.0 : angle(from);
    const double endAngle = full ? 2 * kPi : angle(to);
    auto entity = std::make_unique<PxDbEllipse>();
    EXPECT_EQ(entity->set(center, f.n, major, ratio, startAngle, endAngle), Vstl::eOk);
    Shape s{"ellipse", {p}, std::move(entity)};
    return s;
}

Shape spline(const GeReference::Spline& data) {
    PxGePoint3dArray points;
    for (const PxGePoint3d& p : data.points)
        points.append(p);
    PxGeDoubleArray knots;
    for (double k : data.knots)
        knots.append(k);
    PxGeDoubleArray weights;
    for (double w : data.weights)
        weights.append(w);
    const int spans = static_cast<int>(data.points.size()) - data.degree;
    Piece p{[data](double t) { return GeReference::deBoor(data, t); }, data.start(), data.end(),
            24 * spans};
    Shape s{"spline",
            {p},
            std::make_unique<PxDbSpline>(data.degree, !data.weights.empty(), false, false, points,
                                         knots, weights)};
    return s;
}

// A bulged segment of a lightweight polyline, in its plane's coordinates, by the angle from
// the middle of the chord: stable for bulges down to nothing.
Piece bulgePiece(const Frame& ocs, double elevation, const std::array<double, 2>& from,
                 const std::array<double, 2>& to, double bulge) {
    const double cx = to[0] - from[0];
    const double cy = to[1] - from[1];
    const double chord = std::hypot(cx, cy);
    const double ex = cx / chord;
    const double ey = cy / chord;
    // Positive bulges turn counter-clockwise: the arc lies right of the chord.
    const double side = bulge > 0 ? -1.0 : 1.0;
    const double half = 2.0 * std::atan(std::fabs(bulge)); // half the included angle
    const double radius = chord / (2.0 * std::sin(half));
    const double mx = 0.5 * (from[0] + to[0]);
    const double my = 0.5 * (from[1] + to[1]);
    const PxGeVector3d ax = ocs.ax;
    const PxGeVector3d ay = ocs.ay;
    const PxGeVector3d n = ocs.n;
    const auto at = [=](double u) {
        const double phi = u * half;
        const double along = radius * std::sin(phi);
        const double off =
            2.0 * radius * std::sin(0.5 * (half - phi)) * std::sin(0.5 * (half + phi));
        const double x = mx + ex * along + side * -ey * off;
        const double y = my + ey * along + side * ex * off;
        return PxGePoint3d::kOrigin + ax * x + ay * y + n * elevation;
    };
    // So flat a segment is straight for building a touching curve against it.
    const bool nearlyStraight = std::fabs(bulge) < 1e-4;
    return {at, -1.0, 1.0, std::max(2, static_cast<int>(32 * half / kPi)), nearlyStraight};
}

// A lightweight polyline through in-plane points of the frame (its plane is the frame's).
Shape lwPolyline(const Frame& f, const std::vector<PxGePoint3d>& points,
                 const std::vector<double>& bulges, bool closed) {
    // The polyline's own coordinates: the frame's axes through the world origin.
    const Frame ocs = makeFrame(PxGePoint3d::kOrigin, f.n);
    const double elevation = (f.origin - PxGePoint3d::kOrigin).dotProduct(f.n);
    auto entity = std::make_unique<PxDbPolyline>();
    std::vector<std::array<double, 2>> v;
    for (size_t i = 0; i < points.size(); ++i) {
        v.push_back(ocs.coords(points[i]));
        entity->addVertexAt(static_cast<unsigned int>(i), PxGePoint2d(v.back()[0], v.back()[1]),
                            bulges[i]);
    }
    entity->setNormal(f.n);
    entity->setElevation(elevation);
    entity->setClosed(closed);
    Shape s{"lightweight polyline", {}, std::move(entity)};
    const size_t segments = closed ? v.size() : v.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        const auto& from = v[i];
        const auto& to = v[(i + 1) % v.size()];
        if (from == to)
            continue;
        if (bulges[i] == 0.0)
            s.pieces.push_back(
                segmentPiece(ocs.origin + ocs.ax * from[0] + ocs.ay * from[1] + ocs.n * elevation,
                             ocs.origin + ocs.ax * to[0] + ocs.ay * to[1] + ocs.n * elevation));
        else
            s.pieces.push_back(bulgePiece(ocs, elevation, from, to, bulges[i]));
    }
    return s;
}

Shape polyline3d(const std::vector<PxGePoint3d>& points, bool closed) {
    PxGePoint3dArray array;
    for (const PxGePoint3d& p : points)
        array.append(p);
    Shape s{
        "3D polyline", {}, std::make_unique<PxDb3dPolyline>(PxDb::k3dSimplePoly, array, closed)};
    const size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i)
        if (!points[i].isEqualTo(points[(i + 1) % points.size()], PxGeTol(0, 0)))
            s.pieces.push_back(segmentPiece(points[i], points[(i + 1) % points.size()]));
    return s;
}

// ---- random shapes -----------------------------------------------------------------------

enum Kind { kLine, kArc, kCircle, kEllipse, kSpline, kLwPolyline, k3dPolyline, kKinds };

// A bulge for a random segment: none, moderate or tiny.
double randomBulge(Rng& rng) {
    switch (rng.below(4)) {
    case 0:
        return rng.uniform(-1.5, 1.5);
    case 1:
        return (rng.chance(0.5) ? 1 : -1) * rng.decades(1e-13, 1e-5);
    default:
        return 0.0;
    }
}

// A random curve of the kind about the frame's origin, of about the given size.
Shape randomShape(Kind kind, const Frame& f, double size, Rng& rng) {
    const auto point = [&] { return f.at(rng.uniform(-size, size), rng.uniform(-size, size)); };
    switch (kind) {
    case kLine:
        return line(point(), point());
    case kArc:
        return arc(f, f.at(rng.uniform(-0.5, 0.5) * size, rng.uniform(-0.5, 0.5) * size),
                   size * rng.uniform(0.3, 1.0), rng.uniform(0, 2 * kPi), rng.uniform(0, 2 * kPi));
    case kCircle:
        return circle(f, f.at(rng.uniform(-0.5, 0.5) * size, rng.uniform(-0.5, 0.5) * size),
                      size * rng.uniform(0.3, 1.0));
    case kEllipse: {
        const double phi = rng.uniform(0, 2 * kPi);
        const PxGeVector3d major =
            (f.ax * std::cos(phi) + f.ay * std::sin(phi)) * (size * rng.uniform(0.4, 1.0));
        const double ratio = rng.chance(0.2) ? rng.decades(1e-3, 0.05) : rng.uniform(0.1, 1.0);
        const double from = rng.uniform(-kPi, kPi);
        const double to = rng.chance(0.5) ? from + 2 * kPi : from + rng.uniform(0.3, 6.0);
        return ellipse(f, f.at(rng.uniform(-0.5, 0.5) * size, rng.uniform(-0.5, 0.5) * size), major,
                       ratio, from, to);
    }
    case kSpline: {
        GeReference::Spline data;
        data.degree = 2 + rng.below(2);
        const int n = data.degree + 1 + rng.below(4);
        for (int i = 0; i < n; ++i)
            data.points.push_back(point());
        for (int i = 0; i <= data.degree; ++i)
            data.knots.push_back(0.0);
        double knot = 0.0;
        for (int i = 1; i < n - data.degree; ++i)
            data.knots.push_back(knot += rng.uniform(0.3, 2.0));
        knot += rng.uniform(0.3, 2.0);
        for (int i = 0; i <= data.degree; ++i)
            data.knots.push_back(knot);
        if (rng.chance(0.3))
            for (int i = 0; i < n; ++i)
                data.weights.push_back(rng.decades(0.2, 5.0));
        return spline(data);
    }
    case kLwPolyline: {
        const int n = 3 + rng.below(4);
        std::vector<PxGePoint3d> points;
        std::vector<double> bulges;
        for (int i = 0; i < n; ++i) {
            points.push_back(point());
            bulges.push_back(randomBulge(rng));
        }
        return lwPolyline(f, points, bulges, rng.chance(0.3));
    }
    default: {
        const int n = 3 + rng.below(4);
        std::vector<PxGePoint3d> points;
        const bool flat = rng.chance(0.7);
        for (int i = 0; i < n; ++i)
            points.push_back(point() + f.n * (flat ? 0.0 : rng.uniform(-size, size)));
        return polyline3d(points, rng.chance(0.3));
    }
    }
}

// ---- the reference intersections ---------------------------------------------------------

struct Root {
    PxGePoint3d point;
    bool touching = false;
    double sine = 1.0; // of the angle between the curves there
};

struct Refined {
    double s = 0.0;
    double t = 0.0;
    double distance = 0.0;
};

// Gauss-Newton steps (damped, kept inside the pieces) on A(s) - B(t).
Refined refine(const Piece& a, const Piece& b, double s, double t) {
    for (int i = 0; i < 200; ++i) {
        const PxGeVector3d d = a.at(s) - b.at(t);
        const PxGeVector3d ja = derivativeAt(a, s);
        const PxGeVector3d jb = -derivativeAt(b, t);
        const double mu = 1e-14 * (ja.lengthSqrd() + jb.lengthSqrd());
        const double m11 = ja.lengthSqrd() + mu;
        const double m12 = ja.dotProduct(jb);
        const double m22 = jb.lengthSqrd() + mu;
        const double r1 = -ja.dotProduct(d);
        const double r2 = -jb.dotProduct(d);
        const double det = m11 * m22 - m12 * m12;
        if (!(det > 0.0))
            break;
        const double ds = (r1 * m22 - r2 * m12) / det;
        const double dt = (m11 * r2 - m12 * r1) / det;
        const double ns = std::clamp(s + ds, a.lo, a.hi);
        const double nt = std::clamp(t + dt, b.lo, b.hi);
        const bool still = std::fabs(ns - s) <= 1e-15 * (a.hi - a.lo) &&
                           std::fabs(nt - t) <= 1e-15 * (b.hi - b.lo);
        s = ns;
        t = nt;
        if (still)
            break;
    }
    return {s, t, a.at(s).distanceTo(b.at(t))};
}

bool parallelAt(const Piece& a, double s, const Piece& b, double t) {
    const PxGeVector3d ta = derivativeAt(a, s);
    const PxGeVector3d tb = derivativeAt(b, t);
    return ta.crossProduct(tb).length() <= 1e-6 * ta.length() * tb.length();
}

std::vector<PxGePoint3d> samplesOf(const Piece& p) {
    std::vector<PxGePoint3d> points;
    for (int i = 0; i <= p.chords; ++i)
        points.push_back(p.at(p.lo + (p.hi - p.lo) * i / p.chords));
    return points;
}

double paramOf(const Piece& p, int i) {
    return p.lo + (p.hi - p.lo) * i / p.chords;
}

// The box of a chord, swollen by how far the piece strays from it.
PxGeBoundBlock3d chordBox(const Piece& p, const std::vector<PxGePoint3d>& samples, int i,
                          double margin) {
    const PxGePoint3d mid = p.at(0.5 * (paramOf(p, i) + paramOf(p, i + 1)));
    const double sag = mid.distanceTo(
        samples[static_cast<size_t>(i)] +
        (samples[static_cast<size_t>(i + 1)] - samples[static_cast<size_t>(i)]) * 0.5);
    PxGeBoundBlock3d box(samples[static_cast<size_t>(i)], samples[static_cast<size_t>(i + 1)]);
    box.swell(4.0 * sag + margin);
    return box;
}

// The intersections of the two reference curves: refined from every pair of chords whose
// boxes meet and from the extra points of A given, merged where they are one point.
std::vector<Root> referenceRoots(const Shape& a, const Shape& b,
                                 const std::vector<PxGePoint3d>& extra, double size,
                                 double touchingTol) {
    // The refinement meets a crossing to the rounding of the coordinates.
    const double accept = 1e-12 * size;
    std::vector<Root> roots;
    const auto add = [&](const Piece& pa, const Piece& pb, double s, double t) {
        const Refined r = refine(pa, pb, s, t);
        if (r.distance > accept)
            return;
        const PxGePoint3d x = pa.at(r.s);
        const bool touching = parallelAt(pa, r.s, pb, r.t);
        const PxGeVector3d ta = derivativeAt(pa, r.s);
        const PxGeVector3d tb = derivativeAt(pb, r.t);
        const double sine = ta.crossProduct(tb).length() / (ta.length() * tb.length());
        for (Root& root : roots) {
            const double d = root.point.distanceTo(x);
            if (d <= 1e-8 * size || ((touching || root.touching) && d <= touchingTol)) {
                root.touching = root.touching || touching;
                return;
            }
        }
        roots.push_back({x, touching, sine});
    };
    for (const Piece& pa : a.pieces) {
        const std::vector<PxGePoint3d> sa = samplesOf(pa);
        for (const Piece& pb : b.pieces) {
            const std::vector<PxGePoint3d> sb = samplesOf(pb);
            std::vector<PxGeBoundBlock3d> boxesB;
            for (int j = 0; j < pb.chords; ++j)
                boxesB.push_back(chordBox(pb, sb, j, accept));
            for (int i = 0; i < pa.chords; ++i) {
                const PxGeBoundBlock3d boxA = chordBox(pa, sa, i, accept);
                for (int j = 0; j < pb.chords; ++j)
                    if (!boxA.isDisjoint(boxesB[static_cast<size_t>(j)]))
                        add(pa, pb, 0.5 * (paramOf(pa, i) + paramOf(pa, i + 1)),
                            0.5 * (paramOf(pb, j) + paramOf(pb, j + 1)));
            }
            // Seeds at the given points: the nearest samples of both pieces.
            for (const PxGePoint3d& x : extra) {
                const auto nearest = [&](const Piece& p, const std::vector<PxGePoint3d>& samples) {
                    int best = 0;
                    for (int i = 1; i <= p.chords; ++i)
                        if (samples[static_cast<size_t>(i)].distanceTo(x) <
                            samples[static_cast<size_t>(best)].distanceTo(x))
                            best = i;
                    return best;
                };
                const int i = nearest(pa, sa);
                const int j = nearest(pb, sb);
                // From the nearest sample, refine the point of each piece closest to x first.
                const Refined onA =
                    refine(pa, Piece{[x](double) { return x; }, 0, 0, 1}, paramOf(pa, i), 0.0);
                const Refined onB =
                    refine(pb, Piece{[x](double) { return x; }, 0, 0, 1}, paramOf(pb, j), 0.0);
                add(pa, pb, onA.s, onB.s);
            }
        }
    }
    return roots;
}

// ---- cases -------------------------------------------------------------------------------

struct Case {
    std::string name;
    Shape a;
    Shape b;
    std::vector<PxGePoint3d> seeds; // extra reference seeds
    double size = 1.0;              // the coordinate magnitude, at least 1
    double scale = 1.0;             // of the curves
    double bend = 0.0;              // the radius of their relative curvature at a contact
};

// How far along the curves a touching point can be placed: to where they part by the point
// tolerance, about the square root of twice the tolerance times the radius of their relative
// curvature.
double touchingTolerance(const Case& c) {
    const double bend = c.bend > 0.0 ? c.bend : c.scale;
    return 4.0 * std::sqrt(2e-10 * c.size * bend) + 1e-8 * c.size;
}

double caseSize(const Frame& f, double scale) {
    return std::max(1.0, coordMagnitude(f.origin) + 3.0 * scale);
}

// Where a case sits: near the origin, at a few thousand units or at survey coordinates.
PxGePoint3d placement(Rng& rng) {
    static const double kReach[] = {0.0, 1e4, 5e5, 5e6};
    const double reach = kReach[rng.below(4)];
    return PxGePoint3d(rng.uniform(-1, 1) * reach, rng.uniform(-1, 1) * reach,
                       rng.uniform(-1, 1) * 0.01 * reach);
}

// A frame at a random place, tilted now and then, and the scale of its curves: never so small
// that the point tolerance of the coordinates blurs them.
Frame randomFrame(Rng& rng, double& scale) {
    const PxGePoint3d origin = PxGePoint3d::kOrigin + placement(rng).asVector();
    const Frame f = makeFrame(origin, rng.chance(0.4) ? PxGeVector3d::kZAxis : rng.unitVector());
    scale = std::max(rng.decades(1e-2, 1e3), 2e4 * 1e-10 * coordMagnitude(origin));
    return f;
}

// A curve of the kind touching the point x with tangent t, bending towards m with the radius.
Shape touching(Kind kind, const Frame& f, const PxGePoint3d& x, const PxGeVector3d& t,
               const PxGeVector3d& m, double radius, Rng& rng) {
    const PxGeVector3d mSide = f.n.crossProduct(t); // the frame's left of t
    const double turn = mSide.dotProduct(m) > 0 ? 1.0 : -1.0;
    switch (kind) {
    case kLine:
        return line(x - t * radius, x + t * radius * rng.uniform(0.5, 1.5));
    case kArc:
    case kCircle: {
        const PxGePoint3d center = x + m * radius;
        const PxGeVector3d out = x - center;
        const double at = std::atan2(out.dotProduct(f.ay), out.dotProduct(f.ax));
        if (kind == kCircle)
            return circle(f, center, radius);
        return arc(f, center, radius, at - rng.uniform(0.2, 2.0), at + rng.uniform(0.2, 2.0));
    }
    case kEllipse: {
        // The end of the minor axis touches: the major axis along t, the minor one along the
        // frame's left of t, the contact where the sine is -turn.
        const double ratio = rng.uniform(0.2, 1.0);
        const PxGePoint3d center = x + m * (radius * ratio);
        const double contact = turn > 0 ? -kPi / 2 : kPi / 2;
        const bool full = rng.chance(0.5);
        const double from = full ? 0.0 : contact - rng.uniform(0.3, 2.0);
        const double to = full ? 2 * kPi : contact + rng.uniform(0.3, 2.0);
        return ellipse(f, center, t * radius, ratio, from, to);
    }
    case kSpline: {
        // A quadratic with its middle at x: controls x - L t + h m, x - h m, x + L t + h m.
        GeReference::Spline data;
        data.degree = 2;
        const double length = radius * rng.uniform(0.3, 1.0);
        const double h = length * length / (2.0 * radius);
        data.points = {x - t * length + m * h, x - m * h, x + t * length + m * h};
        data.knots = {0, 0, 0, 1, 1, 1};
        return spline(data);
    }
    case kLwPolyline:
    case k3dPolyline: {
        // A middle segment through x along t, the ends bending towards m.
        const double length = radius * rng.uniform(0.3, 1.0);
        double bulge = 0.0;
        PxGeVector3d lift;
        if (kind == kLwPolyline && rng.chance(0.5)) {
            // A tiny or a moderate bulge towards m, its middle at x. Tiny ones stay below the
            // point tolerance over the chord: between that and about 1e-5 a segment is held
            // only to some 1e-8 of its chord (as its chord or as an arc whose centre lies far
            // off), too coarse to tell a touch from a near one.
            bulge = (rng.chance(0.5) ? rng.decades(1e-15, 1e-11) : rng.uniform(0.05, 0.5));
            lift = -m * (bulge * length / 2.0);
            bulge *= -turn;
        }
        const std::vector<PxGePoint3d> points = {
            x - t * (1.5 * length) + m * length, x - t * (0.5 * length) + lift,
            x + t * (0.5 * length) + lift, x + t * (1.5 * length) + m * length};
        if (kind == k3dPolyline)
            return polyline3d(points, false);
        return lwPolyline(f, points, {0.0, bulge, 0.0, 0.0}, false);
    }
    default:
        break;
    }
    return line(x, x + t);
}

// Kinds whose touching shape above runs straight through the contact.
bool straight(Kind kind) {
    return kind == kLine || kind == kLwPolyline || kind == k3dPolyline;
}

enum class Gap { kTouch, kCrossInside, kMissOutside };

// A at random; B built to touch A at a random point, or to cross or miss just beside it.
bool touchingCase(Kind ka, Kind kb, Gap gap, Rng& rng, Case& c) {
    double scale = 1.0;
    const Frame f = randomFrame(rng, scale);
    Shape a = randomShape(ka, f, scale, rng);
    const Piece& piece =
        a.pieces[static_cast<size_t>(rng.below(static_cast<int>(a.pieces.size())))];
    const double s = piece.lo + (piece.hi - piece.lo) * rng.uniform(0.2, 0.8);
    const PxGePoint3d x = piece.at(s);
    PxGeVector3d t = derivativeAt(piece, s);
    t = t / t.length();
    // Only in A's plane: a 3D polyline leaving it cannot touch in it.
    if (std::fabs(t.dotProduct(f.n)) > 1e-9)
        return false;
    t = t - f.n * t.dotProduct(f.n);
    t = t / t.length();
    const PxGeVector3d left = f.n.crossProduct(t);
    const PxGeVector3d bend = secondDerivativeAt(piece, s);
    const double curvature = bend.dotProduct(left) / derivativeAt(piece, s).lengthSqrd();
    const bool aStraight = piece.straight || std::fabs(curvature) * scale < 1e-3;
    if (aStraight && straight(kb))
        return false;
    // A bends to one side; B bends away to the other, so that the two touch from outside.
    const PxGeVector3d inside = curvature >= 0 ? left : -left;
    const double radius = scale * rng.uniform(0.3, 1.0);
    c.size = caseSize(f, scale);
    c.scale = scale;
    const double near = std::max(1e-7 * radius, 100.0 * 1e-10 * c.size);
    if (near > 1e-2 * radius)
        return false;
    const double kappa = std::fabs(curvature) + 1.0 / radius;
    c.bend = 1.0 / kappa;
    double offset = 0.0;
    switch (gap) {
    case Gap::kTouch:
        break;
    case Gap::kCrossInside:
        offset = near;
        break;
    case Gap::kMissOutside:
        offset = -near;
        break;
    }
    const PxGePoint3d contact = x + inside * offset;
    c.b = touching(kb, f, contact, t, -inside, radius, rng);
    c.a = std::move(a);
    c.seeds = {x};
    const double w = std::sqrt(2.0 * near / kappa);
    for (double k : {0.5, 1.0, 2.0})
        for (double sign : {-1.0, 1.0})
            c.seeds.push_back(x + t * (sign * k * w));
    c.name = std::string(gap == Gap::kTouch         ? "touching "
                         : gap == Gap::kCrossInside ? "crossing just inside "
                                                    : "missing just outside ");
    return true;
}

// B a polyline through a point of A (a vertex of A when A is a polyline), on either side of
// it or passing through A's plane there.
void sharedVertexCase(Kind ka, Kind kb, Rng& rng, Case& c) {
    double scale = 1.0;
    const Frame f = randomFrame(rng, scale);
    Shape a = randomShape(ka, f, scale, rng);
    PxGePoint3d x;
    if (ka == kLwPolyline || ka == k3dPolyline) {
        x = a.pieces[0].at(a.pieces[0].hi); // the second vertex
    } else {
        const Piece& p = a.pieces[0];
        x = p.at(p.lo + (p.hi - p.lo) * rng.uniform(0.1, 0.9));
    }
    const auto away = [&] {
        const double angle = rng.uniform(0, 2 * kPi);
        return (f.ax * std::cos(angle) + f.ay * std::sin(angle)) * (scale * rng.uniform(0.3, 1.0));
    };
    std::vector<PxGePoint3d> points = {x + away(), x, x + away()};
    if (kb == k3dPolyline && rng.chance(0.5)) {
        points[0] += f.n * scale;
        points[2] -= f.n * scale;
    }
    c.size = caseSize(f, scale);
    c.scale = scale;
    c.a = std::move(a);
    c.b = kb == kLwPolyline
              ? lwPolyline(f, points, {randomBulge(rng), randomBulge(rng), 0.0}, false)
              : polyline3d(points, false);
    c.seeds = {x};
    c.name = "sharing a point ";
}

void randomCase(Kind ka, Kind kb, Rng& rng, Case& c) {
    double scale = 1.0;
    const Frame f = randomFrame(rng, scale);
    c.a = randomShape(ka, f, scale, rng);
    c.b = randomShape(kb, f, scale, rng);
    c.size = caseSize(f, scale);
    c.scale = scale;
    c.name = "random ";
}

std::string describe(const Case& c, int index) {
    return c.name + c.a.kind + " and " + c.b.kind + " (case " + std::to_string(index) + ", size " +
           std::to_string(c.size) + ")";
}

std::string listed(const PxGePoint3d& p) {
    std::ostringstream out;
    out.precision(17);
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

std::string listed(const std::vector<Root>& roots) {
    std::string text;
    for (const Root& r : roots)
        text += listed(r.point) + (r.touching ? " touching " : " ");
    return text;
}

std::string listed(const PxGePoint3dArray& points) {
    std::string text;
    for (int i = 0; i < points.length(); ++i)
        text += listed(points[i]) + " ";
    return text;
}

void expectSameRoots(const Case& c, const std::vector<Root>& expected, const PxDbCurve& first,
                     const PxDbCurve& second, const std::string& name) {
    PxGePoint3dArray found;
    ASSERT_EQ(first.intersectWith(&second, PxDb::kOnBothOperands, found), Vstl::eOk) << name;
    ASSERT_EQ(found.length(), static_cast<int>(expected.size()))
        << name << "\n  expected " << listed(expected) << "\n  found " << listed(found);
    std::vector<bool> used(expected.size(), false);
    for (int i = 0; i < found.length(); ++i) {
        size_t best = expected.size();
        double bestDistance = 0.0;
        for (size_t k = 0; k < expected.size(); ++k) {
            const double d = expected[k].point.distanceTo(found[i]);
            if (!used[k] && (best == expected.size() || d < bestDistance)) {
                best = k;
                bestDistance = d;
            }
        }
        ASSERT_LT(best, expected.size()) << name;
        used[best] = true;
        const double tol = expected[best].touching
                               ? touchingTolerance(c)
                               : 1e-8 * c.size / std::max(expected[best].sine, 1e-6);
        EXPECT_LE(bestDistance, tol) << name << ": point " << i << " (" << found[i].x << ", "
                                     << found[i].y << ", " << found[i].z << ")";
    }
}

void check(const Case& c, int index) {
    const std::string name = describe(c, index);
    const std::vector<Root> expected =
        referenceRoots(c.a, c.b, c.seeds, c.size, touchingTolerance(c));
    expectSameRoots(c, expected, *c.a.entity, *c.b.entity, name);
    expectSameRoots(c, expected, *c.b.entity, *c.a.entity, name + ", other order");
}

TEST(CurveIntersectProperty, EveryPairOfKindsMeetsWhereTheReferenceSays) {
    Rng rng(2027);
    int index = 0;
    for (int ka = 0; ka < kKinds; ++ka) {
        for (int kb = ka; kb < kKinds; ++kb) {
            const auto a = static_cast<Kind>(ka);
            const auto b = static_cast<Kind>(kb);
            for (int k = 0; k < 8; ++k) {
                Case c;
                randomCase(a, b, rng, c);
                check(c, index++);
            }
            for (Gap gap : {Gap::kTouch, Gap::kCrossInside, Gap::kMissOutside}) {
                for (int k = 0; k < 3; ++k) {
                    Case c;
                    if (touchingCase(a, b, gap, rng, c))
                        check(c, index);
                    ++index;
                }
            }
            if (b == kLwPolyline || b == k3dPolyline) {
                for (int k = 0; k < 3; ++k) {
                    Case c;
                    sharedVertexCase(a, b, rng, c);
                    check(c, index++);
                }
            }
        }
    }
}

} // namespace
