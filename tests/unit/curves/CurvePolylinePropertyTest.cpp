// Random lightweight and 3D polylines from a fixed seed: repeated and coincident vertices,
// tiny and moderate bulges, open and closed, near the origin and at survey coordinates. Each
// vertex keeps its parameter (a segment of no length still has one) and the length is the sum
// of the segments' own lengths, chords and arcs by their formulas.
//
// Tolerances (size = the largest coordinate magnitude, at least 1):
//   end parameter                exact
//   the point at a vertex        1e-9 x size
//   length                       1e-9 x (length + size)
#include "CurveFixtures.h"
#include "GeReference.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using GeReference::Rng;

struct Vertex {
    PxGePoint3d point;
    double bulge = 0.0;
};

// Where a case sits: near the origin, at a few thousand units or at survey coordinates.
PxGeVector3d placement(Rng& rng) {
    static const double kReach[] = {0.0, 1e4, 5e5, 5e6};
    const double reach = kReach[rng.below(4)];
    return PxGeVector3d(rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1)) * reach;
}

// Vertices spread over the scale about the offset, some repeating the one before, now and then
// all of them one point.
std::vector<Vertex> randomVertices(Rng& rng, bool flat, bool bulged) {
    const PxGeVector3d offset = placement(rng);
    const double scale = rng.decades(1e-2, 1e4);
    const int n = 2 + rng.below(6);
    const bool onePoint = rng.chance(0.08);
    std::vector<Vertex> vertices;
    for (int i = 0; i < n; ++i) {
        Vertex v;
        v.point =
            PxGePoint3d::kOrigin + offset +
            PxGeVector3d(rng.uniform(-1, 1), rng.uniform(-1, 1), flat ? 0.0 : rng.uniform(-1, 1)) *
                scale;
        if (flat)
            v.point.z = 0.0;
        if (i > 0 && (onePoint || rng.chance(0.15)))
            v.point = vertices.back().point;
        if (bulged) {
            switch (rng.below(4)) {
            case 0:
                v.bulge = rng.uniform(-2, 2);
                break;
            case 1:
                v.bulge = (rng.chance(0.5) ? 1 : -1) * rng.decades(1e-13, 1e-5);
                break;
            default:
                break;
            }
        }
        vertices.push_back(v);
    }
    return vertices;
}

double size(const std::vector<Vertex>& vertices) {
    double s = 1.0;
    for (const Vertex& v : vertices)
        s = std::max({s, std::fabs(v.point.x), std::fabs(v.point.y), std::fabs(v.point.z)});
    return s;
}

// The chord times the included angle over twice the sine of half of it.
double segmentLength(const Vertex& from, const Vertex& to) {
    const double chord = from.point.distanceTo(to.point);
    const double angle = 4.0 * std::atan(std::fabs(from.bulge));
    return chord == 0.0 || angle == 0.0 ? chord : chord * angle / (2.0 * std::sin(angle / 2.0));
}

void checkPolyline(const PxDbCurve& curve, const std::vector<Vertex>& vertices, bool closed,
                   const std::string& name) {
    const size_t n = vertices.size();
    const size_t segments = closed ? n : n - 1;
    const double tol = 1e-9 * size(vertices);
    double end = -1.0;
    ASSERT_EQ(curve.getEndParam(end), Vstl::eOk) << name;
    EXPECT_EQ(end, static_cast<double>(segments)) << name;
    double expectedLength = 0.0;
    for (size_t i = 0; i <= segments; ++i) {
        PxGePoint3d at;
        ASSERT_EQ(curve.getPointAtParam(static_cast<double>(i), at), Vstl::eOk) << name;
        EXPECT_TRUE(near3d(at, vertices[i % n].point, tol)) << name << ", vertex " << i;
        if (i < segments)
            expectedLength += segmentLength(vertices[i], vertices[(i + 1) % n]);
    }
    double length = -1.0;
    ASSERT_EQ(curve.getDistAtParam(end, length), Vstl::eOk) << name;
    EXPECT_NEAR(length, expectedLength, 1e-9 * (expectedLength + size(vertices))) << name;
    EXPECT_EQ(curve.isClosed(), closed) << name;
}

TEST(CurvePolylineProperty, VerticesKeepTheirParametersAndSegmentsTheirLengths) {
    Rng rng(23);
    for (int c = 0; c < 300; ++c) {
        const bool closed = rng.chance(0.3);
        if (c % 2 == 0) {
            const std::vector<Vertex> vertices = randomVertices(rng, true, true);
            PxDbPolyline polyline;
            for (size_t i = 0; i < vertices.size(); ++i)
                polyline.addVertexAt(static_cast<unsigned int>(i),
                                     PxGePoint2d(vertices[i].point.x, vertices[i].point.y),
                                     vertices[i].bulge);
            polyline.setClosed(closed);
            checkPolyline(polyline, vertices, closed,
                          "lightweight polyline, case " + std::to_string(c));
        } else {
            const std::vector<Vertex> vertices = randomVertices(rng, false, false);
            PxGePoint3dArray points;
            for (const Vertex& v : vertices)
                points.append(v.point);
            const PxDb3dPolyline polyline(PxDb::k3dSimplePoly, points, closed);
            checkPolyline(polyline, vertices, closed, "3D polyline, case " + std::to_string(c));
        }
    }
}

} // namespace
