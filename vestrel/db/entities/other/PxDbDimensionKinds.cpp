// The seven kinds of dimension: what each measures and the lines it is drawn with.
#include "PxDbDimension.h"

#include "PxRxClass.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// The same number for any arc, so the pieces grow with the sweep: 5.625 degrees each for a quarter
// turn.
constexpr int kArcSegments = 16;

using Segment = PxDbDimension::Segment;
using Lines = PxDbDimension::Lines;
using Arrowhead = PxDbDimension::Arrowhead;

// The angle of the vector in the plane of the normal, in [0, 2 pi).
double planeAngle(const PxGeVector3d& normal, const PxGeVector3d& vector) {
    // Counted about the normal from the plane's zero direction, so the result can be passed back
    // to vstlPlaneDirection.
    return vstlPlaneDirection(normal, 0.0).angleTo(vector, normal);
}

// The counter-clockwise turn between two angles. fmod keeps the sign of its first argument, so a
// negative result is lifted by a full turn: from 350 to 10 degrees gives -340 and then 20. Equal
// angles give 0, not a full turn.
double ccwSweep(double from, double to) {
    const double sweep = std::fmod(to - from, kTwoPi);
    return sweep < 0.0 ? sweep + kTwoPi : sweep;
}

// The arc about the centre from the start angle through the sweep, as straight pieces.
std::vector<Segment> arcSegments(const PxGePoint3d& center, const PxGeVector3d& normal,
                                 double radius, double start, double sweep) {
    std::vector<Segment> segments;
    PxGePoint3d previous = center + vstlPlaneDirection(normal, start) * radius;
    for (int i = 1; i <= kArcSegments; ++i) {
        // Each angle is worked out from i and not added up, so rounding doesn't build up and the
        // last piece ends at start + sweep. Starting each piece at the previous end leaves no
        // gaps.
        const PxGePoint3d next =
            center + vstlPlaneDirection(normal, start + sweep * i / kArcSegments) * radius;
        segments.emplace_back(previous, next);
        previous = next;
    }
    return segments;
}

// The arrowheads at both ends of the arc, pointing away from it along its tangents.
std::vector<Arrowhead> arcArrowheads(const PxGePoint3d& center, const PxGeVector3d& normal,
                                     double radius, double start, double sweep) {
    // Without a radius or a sweep there is no arc to have ends, so no arrowheads are given.
    if (radius <= 0.0 || sweep <= 0.0)
        return {};
    const PxGeVector3d first = vstlPlaneDirection(normal, start);
    const PxGeVector3d last = vstlPlaneDirection(normal, start + sweep);
    // The normal crossed with a radius gives the counter-clockwise tangent. That leads into the
    // arc at its start, so it is negated there, and out of it at its end. For an arc from 0 to 90
    // degrees in the XY plane the arrows point along (0,-1) and (-1,0).
    return {{center + first * radius, -normal.crossProduct(first)},
            {center + last * radius, normal.crossProduct(last)}};
}

// A straight dimension line from end1 to end2 with its extension lines and an arrowhead at
// each end pointing outwards.
Lines linearLines(const PxGePoint3d& point1, const PxGePoint3d& end1, const PxGePoint3d& point2,
                  const PxGePoint3d& end2) {
    Lines lines;
    // The feature must come first in each pair: extensionLine leaves its gap at the first point
    // and runs past the second.
    lines.extension = {{point1, end1}, {point2, end2}};
    lines.dimension = {{end1, end2}};
    // Coinciding ends give no direction for arrowheads. The dimension line is still listed,
    // without length, so the default text positions can rely on finding one.
    if (!end1.isEqualTo(end2))
        lines.arrowheads = {{end1, (end1 - end2).normal()}, {end2, (end2 - end1).normal()}};
    return lines;
}

PxGePoint3d midpoint(const PxGePoint3d& a, const PxGePoint3d& b) {
    return a + (b - a) / 2.0;
}

// Where the point is along the ray from the origin, as the length beyond it.
PxGePoint3d beyond(const PxGePoint3d& from, const PxGePoint3d& through, double length) {
    // From (0,0) through (3,0) with length 2 gives (5,0). If the two points coincide there is no
    // direction and the length is ignored.
    const PxGeVector3d direction = through - from;
    return direction.isZeroLength() ? through : through + direction.normal() * length;
}

} // namespace

// Filing of a kind: the common part, then the kind's table after its subclass marker.
#define VSTL_DEFINE_DIMENSION_KIND(CLASS, FIELDS, DXF_NAME)                                        \
    PXRX_DXF_DEFINE_MEMBERS(CLASS, PxDbDimension, PxDb::kDwgCurrent, 0, 0, DXF_NAME, nullptr)      \
    Vstl::ErrorStatus CLASS::dwgOutFields(PxDbDwgFiler* filer) const {                             \
        PxDbDimension::dwgOutFields(filer);                                                        \
        FIELDS(VSTL_ENTITY_DWG_OUT)                                                                \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dwgInFields(PxDbDwgFiler* filer) {                                    \
        PxDbDimension::dwgInFields(filer);                                                         \
        FIELDS(VSTL_ENTITY_DWG_IN)                                                                 \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfOutFields(PxDbDxfFiler* filer) const {                             \
        PxDbDimension::dxfOutFields(filer);                                                        \
        filer->writeSubclassMarker(#CLASS);                                                        \
        FIELDS(VSTL_ENTITY_DXF_OUT)                                                                \
        return filer->filerStatus();                                                               \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfInFields(PxDbDxfFiler* filer) {                                    \
        if (Vstl::ErrorStatus es = PxDbDimension::dxfInFields(filer); es != Vstl::eOk)             \
            return es;                                                                             \
        return vstlDxfReadSubclass(filer, #CLASS, [this](const PxResBuf& item) {                   \
            FIELDS(VSTL_ENTITY_DXF_IN)                                                             \
            return false;                                                                          \
        });                                                                                        \
    }

// The kinds all carry the DXF name DIMENSION, so in a file only the subclass marker written after
// the common part tells them apart.
VSTL_DEFINE_DIMENSION_KIND(PxDbAlignedDimension, PXDB_ALIGNED_DIMENSION_FIELDS, "DIMENSION")
VSTL_DEFINE_DIMENSION_KIND(PxDbRotatedDimension, PXDB_ROTATED_DIMENSION_FIELDS, "DIMENSION")
VSTL_DEFINE_DIMENSION_KIND(PxDb3PointAngularDimension, PXDB_3POINT_ANGULAR_DIMENSION_FIELDS,
                           "DIMENSION")
VSTL_DEFINE_DIMENSION_KIND(PxDb2LineAngularDimension, PXDB_2LINE_ANGULAR_DIMENSION_FIELDS,
                           "DIMENSION")
VSTL_DEFINE_DIMENSION_KIND(PxDbDiametricDimension, PXDB_DIAMETRIC_DIMENSION_FIELDS, "DIMENSION")
VSTL_DEFINE_DIMENSION_KIND(PxDbRadialDimension, PXDB_RADIAL_DIMENSION_FIELDS, "DIMENSION")
VSTL_DEFINE_DIMENSION_KIND(PxDbOrdinateDimension, PXDB_ORDINATE_DIMENSION_FIELDS, "DIMENSION")

// Aligned: the dimension line parallel to the measured points, through the dimension line
// point.
PxDbAlignedDimension::PxDbAlignedDimension(const PxGePoint3d& xLine1Point,
                                           const PxGePoint3d& xLine2Point,
                                           const PxGePoint3d& dimLinePoint, const char* dimText,
                                           PxDbObjectId dimStyle)
    : xLine1Point_(xLine1Point), xLine2Point_(xLine2Point), dimLinePoint_(dimLinePoint) {
    // A null dimText is accepted here, as setDimensionText turns it into an empty text.
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

// Depends only on the two measured points; moving the dimension line doesn't change it.
Vstl::ErrorStatus PxDbAlignedDimension::measurement(double& value) const {
    value = xLine1Point_.distanceTo(xLine2Point_);
    return Vstl::eOk;
}

// The order is the numbering of the stretch points: 0 and 1 are the measured points, 2 sets the
// dimension line, and the text follows as 3.
std::vector<PxGePoint3d*> PxDbAlignedDimension::definingPoints() {
    return {&xLine1Point_, &xLine2Point_, &dimLinePoint_};
}

Lines PxDbAlignedDimension::dimensionLines() const {
    const PxGeVector3d along = xLine2Point_ - xLine1Point_;
    // Coinciding points have no direction, so the X axis stands in and the offset below can still
    // be worked out.
    const PxGeVector3d direction = along.isZeroLength() ? PxGeVector3d::kXAxis : along.normal();
    const PxGeVector3d toLine = dimLinePoint_ - xLine1Point_;
    // Removes the part along the measured direction and keeps only the perpendicular distance. For
    // points (0,0) and (10,0) with a dimension line point (4,3), the dot product is 4, the offset
    // is (0,3), and the line runs from (0,3) to (10,3).
    const PxGeVector3d offset = toLine - direction * toLine.dotProduct(direction);
    return linearLines(xLine1Point_, xLine1Point_ + offset, xLine2Point_, xLine2Point_ + offset);
}

PxGePoint3d PxDbAlignedDimension::defaultTextPosition() const {
    // linearLines puts in exactly one dimension line, even for coinciding points, so back() has
    // something to return.
    const Segment line = dimensionLines().dimension.back();
    return midpoint(line.first, line.second);
}

// Rotated: the length of the measured points' projection on the rotated direction.
PxDbRotatedDimension::PxDbRotatedDimension(double rotation, const PxGePoint3d& xLine1Point,
                                           const PxGePoint3d& xLine2Point,
                                           const PxGePoint3d& dimLinePoint, const char* dimText,
                                           PxDbObjectId dimStyle)
    : xLine1Point_(xLine1Point), xLine2Point_(xLine2Point), dimLinePoint_(dimLinePoint),
      rotation_(rotation) {
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

Vstl::ErrorStatus PxDbRotatedDimension::measurement(double& value) const {
    // The absolute value makes the order of the points irrelevant. For (0,0) and (3,4), a rotation
    // of 0 along world X measures 3, where an aligned dimension measures 5.
    value = std::fabs(
        (xLine2Point_ - xLine1Point_).dotProduct(vstlPlaneDirection(normal(), rotation_)));
    return Vstl::eOk;
}

std::vector<PxGePoint3d*> PxDbRotatedDimension::definingPoints() {
    return {&xLine1Point_, &xLine2Point_, &dimLinePoint_};
}

Lines PxDbRotatedDimension::dimensionLines() const {
    const PxGeVector3d direction = vstlPlaneDirection(normal(), rotation_);
    // Projects each measured point onto the line through dimLinePoint_ in the rotated direction.
    // With points (0,0) and (3,4), a dimension line point (1,6) and the direction along X, the
    // ends are (0,6) and (3,6).
    const PxGePoint3d end1 =
        dimLinePoint_ + direction * (xLine1Point_ - dimLinePoint_).dotProduct(direction);
    const PxGePoint3d end2 =
        dimLinePoint_ + direction * (xLine2Point_ - dimLinePoint_).dotProduct(direction);
    return linearLines(xLine1Point_, end1, xLine2Point_, end2);
}

PxGePoint3d PxDbRotatedDimension::defaultTextPosition() const {
    const Segment line = dimensionLines().dimension.back();
    return midpoint(line.first, line.second);
}

// PxDbDimension::transformBy calls this before it replaces the normal, so normal() is still the
// one that rotation_ was measured against.
void PxDbRotatedDimension::transformKindFields(const PxGeMatrix3d& transform) {
    rotation_ = vstlTransformAngle(transform, normal(), rotation_);
}

// Three-point angular: the angle at the centre from the first to the second extension line
// point, on the side of the arc point.
PxDb3PointAngularDimension::PxDb3PointAngularDimension(const PxGePoint3d& centerPoint,
                                                       const PxGePoint3d& xLine1Point,
                                                       const PxGePoint3d& xLine2Point,
                                                       const PxGePoint3d& arcPoint,
                                                       const char* dimText, PxDbObjectId dimStyle)
    : centerPoint_(centerPoint), xLine1Point_(xLine1Point), xLine2Point_(xLine2Point),
      arcPoint_(arcPoint) {
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

namespace {

// The start angle and sweep of the arc from the first to the second direction that holds
// the arc point.
std::pair<double, double> angularSpan(const PxGeVector3d& normal, const PxGeVector3d& first,
                                      const PxGeVector3d& second, const PxGeVector3d& toArc) {
    // The two directions split the full turn in two, and the arc point chooses the part. With
    // directions at 0 and 90 degrees, an arc point at 45 gives start 0 and sweep 90; one at 200
    // gives start 90 and sweep 270. An arc point exactly on either direction takes the first part.
    const double start = planeAngle(normal, first);
    const double sweep = ccwSweep(start, planeAngle(normal, second));
    const double arc = ccwSweep(start, planeAngle(normal, toArc));
    if (arc <= sweep)
        return {start, sweep};
    return {start + sweep, kTwoPi - sweep};
}

} // namespace

Vstl::ErrorStatus PxDb3PointAngularDimension::measurement(double& value) const {
    // A point on the centre gives no direction and so no angle. dimensionLines makes the same test
    // and then shows no lines.
    if (xLine1Point_.isEqualTo(centerPoint_) || xLine2Point_.isEqualTo(centerPoint_))
        return Vstl::eDegenerateGeometry;
    value = angularSpan(normal(), xLine1Point_ - centerPoint_, xLine2Point_ - centerPoint_,
                        arcPoint_ - centerPoint_)
                .second;
    return Vstl::eOk;
}

// The stretch points follow this order, so the centre is 0, the arc point is 3 and the text is 4.
std::vector<PxGePoint3d*> PxDb3PointAngularDimension::definingPoints() {
    return {&centerPoint_, &xLine1Point_, &xLine2Point_, &arcPoint_};
}

Lines PxDb3PointAngularDimension::dimensionLines() const {
    if (xLine1Point_.isEqualTo(centerPoint_) || xLine2Point_.isEqualTo(centerPoint_))
        return {};
    // The arc point sets the radius as well as the side on which the angle is taken.
    const double radius = centerPoint_.distanceTo(arcPoint_);
    const auto [start, sweep] = angularSpan(normal(), xLine1Point_ - centerPoint_,
                                            xLine2Point_ - centerPoint_, arcPoint_ - centerPoint_);
    Lines lines;
    lines.dimension = arcSegments(centerPoint_, normal(), radius, start, sweep);
    lines.arrowheads = arcArrowheads(centerPoint_, normal(), radius, start, sweep);
    // Each runs from the measured point along its own ray to the arc, so for a point outside the
    // arc it leads inwards.
    lines.extension = {
        {xLine1Point_, centerPoint_ + (xLine1Point_ - centerPoint_).normal() * radius},
        {xLine2Point_, centerPoint_ + (xLine2Point_ - centerPoint_).normal() * radius}};
    return lines;
}

PxGePoint3d PxDb3PointAngularDimension::defaultTextPosition() const {
    const auto [start, sweep] = angularSpan(normal(), xLine1Point_ - centerPoint_,
                                            xLine2Point_ - centerPoint_, arcPoint_ - centerPoint_);
    // The middle of the arc: half the sweep past its start, at the arc's radius.
    return centerPoint_ +
           vstlPlaneDirection(normal(), start + sweep / 2.0) * centerPoint_.distanceTo(arcPoint_);
}

// Two-line angular: the angle between the lines in the sector that holds the arc point.
PxDb2LineAngularDimension::PxDb2LineAngularDimension(const PxGePoint3d& xLine1Start,
                                                     const PxGePoint3d& xLine1End,
                                                     const PxGePoint3d& xLine2Start,
                                                     const PxGePoint3d& xLine2End,
                                                     const PxGePoint3d& arcPoint,
                                                     const char* dimText, PxDbObjectId dimStyle)
    : xLine1Start_(xLine1Start), xLine1End_(xLine1End), xLine2Start_(xLine2Start),
      xLine2End_(xLine2End), arcPoint_(arcPoint) {
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

bool PxDb2LineAngularDimension::vertex(PxGePoint3d& point) const {
    // In the plane: p1 + s d1 = p2 + t d2, solved by the cross products with the normal.
    const PxGeVector3d d1 = xLine1End_ - xLine1Start_;
    const PxGeVector3d d2 = xLine2End_ - xLine2Start_;
    const double denominator = d1.crossProduct(d2).dotProduct(normal());
    // The denominator is zero for parallel lines, which never meet, and for a line without length.
    // In these cases point isn't set, so callers must look at the result first.
    if (d1.isZeroLength() || d2.isZeroLength() || std::fabs(denominator) < 1e-12)
        return false;
    // s isn't limited to 0 to 1, so the lines meet even where the segments don't reach. For (0,0)
    // to (2,0) and (4,-1) to (4,1), the denominator is 4 and the numerator 8, so s is 2 and the
    // vertex is (4,0).
    const double s =
        (xLine2Start_ - xLine1Start_).crossProduct(d2).dotProduct(normal()) / denominator;
    point = xLine1Start_ + d1 * s;
    return true;
}

namespace {

// The sector between the rays of both lines (both ways along each) that holds the arc point.
std::pair<double, double> sectorOf(const PxGeVector3d& normal, const PxGeVector3d& d1,
                                   const PxGeVector3d& d2, const PxGeVector3d& toArc) {
    // Both ways along each line give four rays, which cut the turn into four sectors once sorted.
    // Lines at 0 and 60 degrees give 0, 60, 180 and 240: an arc point at 100 falls in the sector
    // from 60 with sweep 120, and one at 300 in the sector from 240, also with sweep 120.
    std::vector<double> rays = {planeAngle(normal, d1), planeAngle(normal, -d1),
                                planeAngle(normal, d2), planeAngle(normal, -d2)};
    std::sort(rays.begin(), rays.end());
    const double arc = planeAngle(normal, toArc);
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const double start = rays[i];
        // The modulo pairs the last ray with the first, and ccwSweep carries that sector across
        // zero.
        const double sweep = ccwSweep(start, rays[(i + 1) % rays.size()]);
        if (ccwSweep(start, arc) <= sweep)
            return {start, sweep};
    }
    // The sectors cover the whole turn, so only rounding can lead here; the result is then an
    // empty sector.
    return {rays.front(), 0.0};
}

} // namespace

Vstl::ErrorStatus PxDb2LineAngularDimension::measurement(double& value) const {
    // The vertex isn't stored but worked out from the lines each time, so it follows any edit of
    // their end points.
    PxGePoint3d center;
    if (!vertex(center))
        return Vstl::eDegenerateGeometry;
    value =
        sectorOf(normal(), xLine1End_ - xLine1Start_, xLine2End_ - xLine2Start_, arcPoint_ - center)
            .second;
    return Vstl::eOk;
}

// The arc point comes after the four line ends, so it is stretch point 4 and the text is 5.
std::vector<PxGePoint3d*> PxDb2LineAngularDimension::definingPoints() {
    return {&xLine1Start_, &xLine1End_, &xLine2Start_, &xLine2End_, &arcPoint_};
}

Lines PxDb2LineAngularDimension::dimensionLines() const {
    Lines lines;
    PxGePoint3d center;
    if (!vertex(center)) {
        // Parallel lines have no vertex for an arc, so the two measured lines themselves are
        // shown, without arrowheads.
        lines.dimension = {{xLine1Start_, xLine1End_}, {xLine2Start_, xLine2End_}};
        return lines;
    }
    const auto [start, sweep] = sectorOf(normal(), xLine1End_ - xLine1Start_,
                                         xLine2End_ - xLine2Start_, arcPoint_ - center);
    const double radius = center.distanceTo(arcPoint_);
    lines.dimension = arcSegments(center, normal(), radius, start, sweep);
    lines.arrowheads = arcArrowheads(center, normal(), radius, start, sweep);
    return lines;
}

PxGePoint3d PxDb2LineAngularDimension::defaultTextPosition() const {
    PxGePoint3d center;
    // Without a vertex there is no sector to centre the text in, so it goes to the arc point.
    if (!vertex(center))
        return arcPoint_;
    const auto [start, sweep] = sectorOf(normal(), xLine1End_ - xLine1Start_,
                                         xLine2End_ - xLine2Start_, arcPoint_ - center);
    return center +
           vstlPlaneDirection(normal(), start + sweep / 2.0) * center.distanceTo(arcPoint_);
}

// Diametric: from the chord point across to the far chord point.
PxDbDiametricDimension::PxDbDiametricDimension(const PxGePoint3d& chordPoint,
                                               const PxGePoint3d& farChordPoint,
                                               double leaderLength, const char* dimText,
                                               PxDbObjectId dimStyle)
    : chordPoint_(chordPoint), farChordPoint_(farChordPoint), leaderLength_(leaderLength) {
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

// The leader doesn't count towards the diameter.
Vstl::ErrorStatus PxDbDiametricDimension::measurement(double& value) const {
    value = chordPoint_.distanceTo(farChordPoint_);
    return Vstl::eOk;
}

std::vector<PxGePoint3d*> PxDbDiametricDimension::definingPoints() {
    return {&chordPoint_, &farChordPoint_};
}

Lines PxDbDiametricDimension::dimensionLines() const {
    Lines lines;
    // The line crosses the whole diameter and goes on past the chord point by the leader. With far
    // point (0,0), chord point (10,0) and leader length 3 it ends at (13,0), while the arrowheads
    // stay at 0 and 10 and the measurement is 10.
    lines.dimension = {{farChordPoint_, beyond(farChordPoint_, chordPoint_, leaderLength_)}};
    if (!chordPoint_.isEqualTo(farChordPoint_))
        lines.arrowheads = {{chordPoint_, (chordPoint_ - farChordPoint_).normal()},
                            {farChordPoint_, (farChordPoint_ - chordPoint_).normal()}};
    return lines;
}

// The text is centred on the leader's end, so dimensionBlockEntities cuts the last part of the
// line away to keep it clear.
PxGePoint3d PxDbDiametricDimension::defaultTextPosition() const {
    return beyond(farChordPoint_, chordPoint_, leaderLength_);
}

// A length isn't among the defining points, so it has to be scaled here. Moves and rotations have
// a scale of 1 and leave it alone; scaling by 2 turns a leader of 3 into 6.
void PxDbDiametricDimension::transformKindFields(const PxGeMatrix3d& transform) {
    leaderLength_ *= transform.scale();
}

// Radial: from the centre to the chord point.
PxDbRadialDimension::PxDbRadialDimension(const PxGePoint3d& center, const PxGePoint3d& chordPoint,
                                         double leaderLength, const char* dimText,
                                         PxDbObjectId dimStyle)
    : center_(center), chordPoint_(chordPoint), leaderLength_(leaderLength) {
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

Vstl::ErrorStatus PxDbRadialDimension::measurement(double& value) const {
    value = center_.distanceTo(chordPoint_);
    return Vstl::eOk;
}

std::vector<PxGePoint3d*> PxDbRadialDimension::definingPoints() {
    return {&center_, &chordPoint_};
}

Lines PxDbRadialDimension::dimensionLines() const {
    Lines lines;
    // With centre (0,0), chord point (5,0) and leader length 2 the line ends at (7,0), and the
    // radius measured is still 5.
    lines.dimension = {{center_, beyond(center_, chordPoint_, leaderLength_)}};
    // Only the chord point gets an arrowhead, pointing away from the centre. If the two points
    // coincide there is no direction for one.
    if (!chordPoint_.isEqualTo(center_))
        lines.arrowheads = {{chordPoint_, (chordPoint_ - center_).normal()}};
    return lines;
}

PxGePoint3d PxDbRadialDimension::defaultTextPosition() const {
    return beyond(center_, chordPoint_, leaderLength_);
}

// Keeps the leader in proportion to the radius when the dimension is scaled, since transformBy
// itself moves only points.
void PxDbRadialDimension::transformKindFields(const PxGeMatrix3d& transform) {
    leaderLength_ *= transform.scale();
}

// Ordinate: the feature's distance from the origin along the datum axis of the plane.
PxDbOrdinateDimension::PxDbOrdinateDimension(bool useXAxis, const PxGePoint3d& definingPoint,
                                             const PxGePoint3d& leaderEndPoint, const char* dimText,
                                             PxDbObjectId dimStyle)
    : definingPoint_(definingPoint), leaderEndPoint_(leaderEndPoint), usingXAxis_(useXAxis) {
    setDimensionText(dimText);
    setDimensionStyle(dimStyle);
}

Vstl::ErrorStatus PxDbOrdinateDimension::measurement(double& value) const {
    // The datum axis is the plane's zero direction or the one a quarter turn from it. With origin
    // (0,0), a feature at (3,4) and the zero direction along X, the X datum gives 3 and the other
    // gives 4. The sign is dropped, so a feature on either side of the origin reads the same.
    const PxGeVector3d axis = vstlPlaneDirection(normal(), usingXAxis_ ? 0.0 : kPi / 2.0);
    value = std::fabs((definingPoint_ - origin_).dotProduct(axis));
    return Vstl::eOk;
}

// The origin is a defining point like the others, so it can be dragged as stretch point 0 and
// moves with transformBy. Dragging it alone changes the measurement.
std::vector<PxGePoint3d*> PxDbOrdinateDimension::definingPoints() {
    return {&origin_, &definingPoint_, &leaderEndPoint_};
}

Lines PxDbOrdinateDimension::dimensionLines() const {
    Lines lines;
    // A single leader from the feature to its end point, with no extension lines and no
    // arrowheads.
    lines.dimension = {{definingPoint_, leaderEndPoint_}};
    return lines;
}

PxGePoint3d PxDbOrdinateDimension::defaultTextPosition() const {
    // The text is centred on the leader's end, and the part of the leader inside the text's box is
    // cut away when the block's entities are built.
    return leaderEndPoint_;
}
