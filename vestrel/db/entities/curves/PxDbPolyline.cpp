/*
 * Keeps a polyline as flat vertices in its own plane, each with a bulge and widths for the segment
 * that starts there, and places that plane by a normal and an elevation. segType sorts the
 * segments, segmentCurve builds one as a line or an arc, and makeGeCurve joins them into a
 * composite curve while noting which piece belongs to which segment. With those notes toGeParam
 * and fromGeParam translate between the polyline's parameter, one unit for each segment, and the
 * composite's own. Edits write to the vertices inside beginGeometryEdit, and world points come
 * back into the plane through the inverse of ecsToWorld.
 */
#include "PxDbPolyline.h"

#include "PxDbDxfFiler.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeLinearEnt3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlEcsAxis.h"
#include "ge/GeTolerance.h"
#include "gi/VstlRecordingGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

PXRX_DXF_DEFINE_MEMBERS(PxDbPolyline, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "LWPOLYLINE", nullptr)

namespace {

// A bulged segment is drawn as its chord when the arc strays from the chord by no more than
// the tolerance of the coordinates, or by no more than the rounding of an arc that flat (whose
// centre lies about chord / (4 bulge) away): the chord is then the more exact of the two.
bool bulgeIsStraight(const PxGePoint2d& p0, const PxGePoint2d& p1, double bulge, double elevation) {
    const double b = std::fabs(bulge);
    // A bulge of zero is settled here because the radius below divides by it.
    if (b == 0.0)
        return true;
    const double chord = p0.distanceTo(p1);
    // For a half circle on a chord of 10 the bulge is 1: the sagitta is 0.5 * 1 * 10 = 5 and the
    // radius 10 * 2 / 4 = 5.
    const double sagitta = 0.5 * b * chord;
    const double radius = chord * (1.0 + b * b) / (4.0 * b);
    // The elevation counts too, since it is part of the world coordinates whose size sets the
    // tolerance.
    const double size =
        std::max({GeTolerance::magnitude(p0), GeTolerance::magnitude(p1), std::fabs(elevation)});
    constexpr double kArcRounding = 16.0 * std::numeric_limits<double>::epsilon();
    return sagitta <=
           std::max(GeTolerance::pointTol(PxGeContext::gTol, size), kArcRounding * radius);
}

// The arc of a bulged segment from p0 to p1 (bulge = tan(sweep / 4), positive
// counter-clockwise about the normal), parametrised by its angle from 0 to the sweep.
PxGeCircArc3d bulgeArc(const PxGePoint3d& p0, const PxGePoint3d& p1, double bulge,
                       const PxGeVector3d& normal) {
    // The chord must have length and the bulge must not be zero, or the radius is undefined; the
    // callers come here for kArc segments, which meet both. A bulge of 1 gives 4 * atan(1) = pi, a
    // half circle.
    const double sweep = 4.0 * std::atan(std::fabs(bulge));
    const PxGeVector3d chord = p1 - p0;
    const double half = chord.length() / 2.0;
    const double radius = half / std::sin(sweep / 2.0);
    // A negative bulge turns the axis over instead of the angle, so the sweep stays positive and
    // the arc still runs from p0 to p1.
    const PxGeVector3d axis = bulge > 0.0 ? normal : -normal;
    // The centre lies left of the chord (about the turning axis) at radius cos(sweep/2).
    PxGeVector3d toCenter = axis.crossProduct(chord);
    toCenter.normalize();
    // For a half circle the cosine is 0 and the centre is the middle of the chord. Beyond that it
    // turns negative and carries the centre to the other side, as an arc of more than half a
    // circle needs.
    const PxGePoint3d center = p0 + chord / 2.0 + toCenter * (radius * std::cos(sweep / 2.0));
    // Taking the reference direction from the centre to p0 puts angle 0 at p0, which extendSegment
    // and extend count on.
    PxGeVector3d ref = p0 - center;
    ref.normalize();
    return PxGeCircArc3d(center, axis, ref, radius, 0.0, sweep);
}

} // namespace

// The recorder draws polylines through the class's drawer; every polyline makes sure the
// recorder has it, even before the host's classes are registered.
PxDbPolyline::PxDbPolyline() {
    vstlRegisterPlineDrawer();
}

// The number reserves room and adds no vertices, so the new polyline is still empty.
PxDbPolyline::PxDbPolyline(unsigned int numVerts) {
    vstlRegisterPlineDrawer();
    vertices_.reserve(numVerts);
}
PxDbPolyline::~PxDbPolyline() = default;

unsigned int PxDbPolyline::numVerts() const {
    assertReadEnabled();
    return static_cast<unsigned int>(vertices_.size());
}

// A closed polyline has one more segment, from the last vertex back to the first: four vertices
// make four segments closed and three open. Fewer than two vertices make none, closed or not.
unsigned int PxDbPolyline::numSegments() const {
    const auto n = static_cast<unsigned int>(vertices_.size());
    if (n < 2)
        return 0;
    return closed_ ? n : n - 1;
}

Vstl::ErrorStatus PxDbPolyline::addVertexAt(unsigned int index, const PxGePoint2d& point,
                                            double bulge, double startWidth, double endWidth) {
    if (!std::isfinite(bulge))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // An index past the end is taken as the end: index 10 with three vertices appends a fourth.
    const auto at = vertices_.begin() + std::min<size_t>(index, vertices_.size());
    // Negative widths are raised to 0 here, whereas setWidthsAt refuses them.
    vertices_.insert(at, Vertex{point, bulge, std::max(startWidth, 0.0), std::max(endWidth, 0.0)});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::removeVertexAt(unsigned int index) {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    vertices_.erase(vertices_.begin() + index);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::reset(bool reuse, unsigned int numVerts) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // With reuse the first numVerts vertices stay and the list is not made longer: of five
    // vertices, 3 keeps three and 8 keeps all five. Without reuse the list is emptied and numVerts
    // plays no part.
    if (!reuse)
        vertices_.clear();
    else if (numVerts < vertices_.size())
        vertices_.resize(numVerts);
    return Vstl::eOk;
}

// The matrix turns about the world origin and leaves the elevation out. A world point taken back
// by its inverse therefore has its elevation as z, which transformBy reads from the first vertex.
PxGeMatrix3d PxDbPolyline::ecsToWorld() const {
    PxGeVector3d z = normal_;
    z.normalize();
    const PxGeVector3d x = vstlEcsXAxis(z);
    PxGeMatrix3d matrix;
    matrix.setCoordSystem(PxGePoint3d::kOrigin, x, z.crossProduct(x), z);
    return matrix;
}

// The axes must be the ones ecsToWorld uses, since edits go out through this method and come back
// through that matrix's inverse. The elevation is added along the unit normal.
PxGePoint3d PxDbPolyline::toWorld(const PxGePoint2d& point) const {
    PxGeVector3d z = normal_;
    z.normalize();
    const PxGeVector3d x = vstlEcsXAxis(z);
    const PxGeVector3d y = z.crossProduct(x);
    return PxGePoint3d::kOrigin + x * point.x + y * point.y + z * elevation_;
}

Vstl::ErrorStatus PxDbPolyline::getPointAt(unsigned int index, PxGePoint3d& point) const {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    point = toWorld(vertices_[index].point);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getPointAt(unsigned int index, PxGePoint2d& point) const {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    point = vertices_[index].point;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::setPointAt(unsigned int index, const PxGePoint2d& point) {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    vertices_[index].point = point;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    bulge = vertices_[index].bulge;
    return Vstl::eOk;
}

// The bulge shapes the segment that starts at this vertex. On an open polyline the last vertex's
// bulge is stored but shapes nothing until the polyline is closed.
Vstl::ErrorStatus PxDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    if (!std::isfinite(bulge))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    vertices_[index].bulge = bulge;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    startWidth = vertices_[index].startWidth;
    endWidth = vertices_[index].endWidth;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::setWidthsAt(unsigned int index, double startWidth,
                                            double endWidth) {
    if (index >= vertices_.size())
        return Vstl::eInvalidIndex;
    // Both widths are checked before either is stored. Widths do not alter the curve, so write
    // access and a graphics notice take the place of a geometry edit.
    if (startWidth < 0.0 || endWidth < 0.0)
        return Vstl::eNegativeValueNotAllowed;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    vertices_[index].startWidth = startWidth;
    vertices_[index].endWidth = endWidth;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getConstantWidth(double& width) const {
    assertReadEnabled();
    if (vertices_.empty())
        return Vstl::eInvalidInput;
    // The first start width is the measure, and every start and end width must equal it exactly.
    // With no vertices or differing widths the caller's variable is left alone.
    const double first = vertices_.front().startWidth;
    for (const Vertex& vertex : vertices_)
        if (vertex.startWidth != first || vertex.endWidth != first)
            return Vstl::eInvalidInput;
    width = first;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::setConstantWidth(double width) {
    if (width < 0.0)
        return Vstl::eNegativeValueNotAllowed;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    for (Vertex& vertex : vertices_)
        vertex.startWidth = vertex.endWidth = width;
    recordGraphicsModified();
    return Vstl::eOk;
}

PxDbPolyline::SegType PxDbPolyline::segType(unsigned int index) const {
    assertReadEnabled();
    const auto n = static_cast<unsigned int>(vertices_.size());
    // The order of the tests matters: a lone vertex is a point, the last vertex of an open
    // polyline starts no segment, and equal end points are ruled out before the bulge is looked
    // at, because an arc cannot be built on a chord of no length.
    if (n == 0 || index >= n)
        return kEmpty;
    if (n == 1)
        return kPoint;
    if (index >= numSegments())
        return kEmpty;
    const PxGePoint2d& p0 = vertices_[index].point;
    // The remainder leads the closing segment back to the first vertex: with four vertices,
    // segment 3 runs from 3 to (3 + 1) % 4 = 0.
    const PxGePoint2d& p1 = vertices_[(index + 1) % n].point;
    if (p0.isEqualTo(p1))
        return kCoincident;
    return bulgeIsStraight(p0, p1, vertices_[index].bulge, elevation_) ? kLine : kArc;
}

// Builds the segment in world space, or returns null where it has no extent, so callers must test
// the result. A line has the parameters 0 to 1 and an arc its angle from 0 to the sweep, a
// difference pieceWidth evens out.
std::unique_ptr<PxGeCurve3d> PxDbPolyline::segmentCurve(unsigned int index) const {
    const SegType type = segType(index);
    if (type != kLine && type != kArc)
        return nullptr;
    const auto n = static_cast<unsigned int>(vertices_.size());
    const PxGePoint3d p0 = toWorld(vertices_[index].point);
    const PxGePoint3d p1 = toWorld(vertices_[(index + 1) % n].point);
    if (type == kLine)
        return PxGeLinearEnt3d::make(p0, p1 - p0, PxGeInterval(0.0, 1.0));
    PxGeVector3d normal = normal_;
    return std::make_unique<PxGeCircArc3d>(
        bulgeArc(p0, p1, vertices_[index].bulge, normal.normalize()));
}

Vstl::ErrorStatus PxDbPolyline::getLineSegAt(unsigned int index, PxGeLineSeg3d& line) const {
    const SegType type = segType(index);
    // Segments without extent are accepted and give a line whose ends coincide. For a lone vertex
    // (0 + 1) % 1 is 0, so both ends are that vertex.
    if (type != kLine && type != kCoincident && type != kPoint)
        return Vstl::eInvalidInput;
    const auto n = static_cast<unsigned int>(vertices_.size());
    line.set(toWorld(vertices_[index].point), toWorld(vertices_[(index + 1) % n].point));
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getArcSegAt(unsigned int index, PxGeCircArc3d& arc) const {
    if (segType(index) != kArc)
        return Vstl::eInvalidInput;
    const auto n = static_cast<unsigned int>(vertices_.size());
    PxGeVector3d normal = normal_;
    arc = bulgeArc(toWorld(vertices_[index].point), toWorld(vertices_[(index + 1) % n].point),
                   vertices_[index].bulge, normal.normalize());
    return Vstl::eOk;
}

// A segment counts as a line when segType says so, which takes in bulges too flat to matter.
// canTransformBy uses this to let such polylines through a non-uniform scale.
bool PxDbPolyline::isOnlyLines() const {
    assertReadEnabled();
    for (unsigned int i = 0; i < numSegments(); ++i)
        if (segType(i) == kArc)
            return false;
    return true;
}

bool PxDbPolyline::isClosed() const {
    assertReadEnabled();
    return closed_;
}

Vstl::ErrorStatus PxDbPolyline::setClosed(bool closed) {
    // Closing or opening adds or removes a segment, so this is a change of geometry even though no
    // vertex moves.
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    closed_ = closed;
    return Vstl::eOk;
}

bool PxDbPolyline::hasPlinegen() const {
    assertReadEnabled();
    return plinegen_;
}

Vstl::ErrorStatus PxDbPolyline::setPlinegen(bool plinegen) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    plinegen_ = plinegen;
    recordGraphicsModified();
    return Vstl::eOk;
}

double PxDbPolyline::elevation() const {
    assertReadEnabled();
    return elevation_;
}

Vstl::ErrorStatus PxDbPolyline::setElevation(double elevation) {
    // The elevation is part of each world point toWorld returns, so changing it moves the whole
    // curve.
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    elevation_ = elevation;
    return Vstl::eOk;
}

double PxDbPolyline::thickness() const {
    assertReadEnabled();
    return thickness_;
}

Vstl::ErrorStatus PxDbPolyline::setThickness(double thickness) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    thickness_ = thickness;
    recordGraphicsModified();
    return Vstl::eOk;
}

PxGeVector3d PxDbPolyline::normal() const {
    assertReadEnabled();
    return normal_;
}

Vstl::ErrorStatus PxDbPolyline::setNormal(const PxGeVector3d& normal) {
    if (normal.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    normal_ = normal;
    normal_.normalize();
    return Vstl::eOk;
}

std::unique_ptr<PxGeCurve3d> PxDbPolyline::makeGeCurve() const {
    auto curve = std::make_unique<PxGeCompositeCurve3d>();
    // Two tables are filled while the curve is built: segmentPiece_ gives a segment's piece, or -1
    // if it has none, and pieceSegment_ leads back. For vertices A, B, B, C the middle segment has
    // no piece, so they become {0, -1, 1} and {0, 2}.
    segmentPiece_.assign(numSegments(), -1);
    pieceSegment_.clear();
    for (unsigned int i = 0; i < numSegments(); ++i) {
        auto piece = segmentCurve(i);
        if (piece == nullptr)
            continue;
        // The pieces meet at the vertices by construction; the loose tolerance only absorbs
        // the rounding of the arcs' centres.
        if (!curve->appendCurve(std::move(piece), PxGeTol(1e-6, 1e-6)))
            continue;
        // The piece just appended is the last, hence the count less one. Both tables are written
        // after the append has succeeded, so they stay in step with the composite.
        segmentPiece_[i] = curve->numCurves() - 1;
        pieceSegment_.push_back(i);
    }
    if (curve->numCurves() == 0 && !vertices_.empty()) {
        // A polyline without extent is the point of its first vertex, held over the parameters
        // of all its segments: each still has its parameter (pieceSegment_ stays empty).
        curve->appendCurve(PxGeLinearEnt3d::make(toWorld(vertices_.front().point), PxGeVector3d(),
                                                 PxGeInterval(0.0, numSegments())));
    }
    return curve;
}

// The cast rests on makeGeCurve, which returns a PxGeCompositeCurve3d in every case, even for an
// empty polyline. A change of that type must be made here as well.
const PxGeCompositeCurve3d& PxDbPolyline::composite() const {
    return static_cast<const PxGeCompositeCurve3d&>(geCurve());
}

int PxDbPolyline::pieceOfSegment(unsigned int segment) const {
    // Called for its effect: the curve has to be built before segmentPiece_ holds anything to look
    // up.
    composite();
    return segment < segmentPiece_.size() ? segmentPiece_[segment] : -1;
}

namespace {

// The length of a piece's parameter range, which is 1 for a line and the sweep in radians for an
// arc.
double pieceWidth(const PxGeCurve3d& piece) {
    const PxGeInterval range = piece.interval();
    return range.upperBound() - range.lowerBound();
}

} // namespace

// The whole part of the parameter picks the segment and the rest is the fraction along it. That
// fraction is scaled to the piece's own range, then moved into the composite's parameters.
double PxDbPolyline::toGeParam(double param) const {
    const PxGeCompositeCurve3d& curve = composite();
    const unsigned int segments = numSegments();
    if (curve.numCurves() == 0 || segments == 0)
        return curve.interval().lowerBound();
    // No pieces were noted, so the curve is the single point held over 0 to the number of
    // segments, and the parameter already fits it.
    if (pieceSegment_.empty())
        return param;
    const double clamped = std::clamp(param, 0.0, static_cast<double>(segments));
    auto segment = static_cast<unsigned int>(std::floor(clamped));
    // The very end belongs to the last segment: with three segments, 3.0 becomes segment 2 with
    // fraction 1. As the fraction is taken from the unclamped parameter, 3.5 gives 1.5 and -0.5
    // gives segment 0 with -0.5.
    if (segment >= segments)
        segment = segments - 1;
    // Beyond the ends the parameter runs on along the end segments.
    const double local = param - segment;
    // A segment without a piece is passed over to the next that has one, entered at its start.
    // With A, B, B, C the parameter 1.4 falls in the empty segment and lands on the start of
    // segment 2, which is the same point B.
    for (unsigned int s = segment; s < segments; ++s) {
        const int piece = pieceOfSegment(s);
        if (piece < 0)
            continue;
        const PxGeCurve3d& pieceCurve = curve.curveAt(piece);
        const double fraction = s == segment ? local : 0.0;
        return curve.localToGlobalParam(
            pieceCurve.interval().lowerBound() + fraction * pieceWidth(pieceCurve), piece);
    }
    // The segments from here on have no extent, so the parameter stands for the end of the curve.
    return curve.interval().upperBound();
}

// The way back from toGeParam. The two ends are treated apart from the pieces: with vertices A, A,
// B the first piece belongs to segment 1, yet the start of the curve must give 0, the parameter of
// the first vertex.
double PxDbPolyline::fromGeParam(double geParam) const {
    const PxGeCompositeCurve3d& curve = composite();
    if (curve.numCurves() == 0 || numSegments() == 0)
        return 0.0;
    if (pieceSegment_.empty())
        return geParam;
    int piece = 0;
    const double local = curve.globalToLocalParam(geParam, piece);
    const PxGeCurve3d& pieceCurve = curve.curveAt(piece);
    // Dividing by this width brings lines and arcs alike to one unit for each segment, also for
    // parameters that lie beyond the ends.
    const double width = pieceWidth(pieceCurve);
    const PxGeInterval range = curve.interval();
    // The curve's ends are the first and the last vertex, whatever repeats next to them.
    if (geParam <= range.lowerBound())
        return width > 0.0 ? (geParam - range.lowerBound()) / width : 0.0;
    if (geParam >= range.upperBound())
        return numSegments() + (width > 0.0 ? (geParam - range.upperBound()) / width : 0.0);
    const double fraction =
        width > 0.0 ? (local - pieceCurve.interval().lowerBound()) / width : 0.0;
    // With A, B, B, C the second piece belongs to segment 2, so its middle gives 2 + 0.5 = 2.5.
    return pieceSegment_[static_cast<size_t>(piece)] + fraction;
}

// Tells how much of the curve's parameter goes by for one unit of the polyline's: 1 on a line, pi
// on a half circle. Where toGeParam passes the parameter through unchanged, the rate is 1.
double PxDbPolyline::geParamRate(double param) const {
    const PxGeCompositeCurve3d& curve = composite();
    if (curve.numCurves() == 0 || numSegments() == 0 || pieceSegment_.empty())
        return 1.0;
    int piece = 0;
    curve.globalToLocalParam(toGeParam(param), piece);
    return pieceWidth(curve.curveAt(piece));
}

std::unique_ptr<PxGeCurve3d> PxDbPolyline::makeExtendedGeCurve() const {
    return geCurve().copyCurve();
}

bool PxDbPolyline::setFromGeCurve(const PxGeCurve3d&) {
    // Polylines edit their vertices directly (extend, transformBy).
    return false;
}

// Moves the free end of an end segment to localParam, which counts 0 at the segment's start and 1
// at its end. The caller makes sure that it lies outside that range and that the polyline is open.
Vstl::ErrorStatus PxDbPolyline::extendSegment(unsigned int segment, double localParam,
                                              bool atStart) {
    const auto piece = segmentCurve(segment);
    if (piece == nullptr)
        return Vstl::eNotApplicable;
    // No wrap to the first vertex is needed here, since both extend overloads turn closed
    // polylines away.
    const unsigned int moved = atStart ? segment : segment + 1;
    PxGePoint3d target;
    double bulge = vertices_[segment].bulge;
    if (piece->type() == PxGe::kCircArc3d) {
        const double sweep = pieceWidth(*piece);
        // The part added before the start has a negative parameter, so it adds to the sweep: a
        // quarter circle at -0.5 grows by 1.5 to 3 pi / 4, the same as at 1.5 from the other end.
        const double newSweep = atStart ? sweep * (1.0 - localParam) : sweep * localParam;
        // At a full circle the ends meet and tan(sweep / 4) grows without bound, so no bulge can
        // describe the arc. The small margin stops just short of that.
        if (newSweep >= 2.0 * M_PI - 1e-9)
            return Vstl::eInvalidInput;
        target = piece->evalPoint(localParam * sweep);
        // The tangent of a quarter of the new sweep is the new bulge, and the old sign keeps the
        // arc on its side. Bulge 1 extended from pi to 4 pi / 3 becomes tan(pi / 3), about 1.73.
        bulge = std::copysign(std::tan(newSweep / 4.0), bulge);
    } else {
        target = piece->evalPoint(localParam);
    }
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    const PxGeMatrix3d toEcs = ecsToWorld().inverse();
    // The target lies on the segment's own line or circle and so in the polyline's plane, which is
    // why x and y are enough.
    const PxGePoint3d ecs = toEcs * target;
    vertices_[moved].point = PxGePoint2d(ecs.x, ecs.y);
    // The bulge belongs to the vertex where the segment starts, whichever of its ends has moved.
    vertices_[segment].bulge = bulge;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::extend(double newParam) {
    if (!std::isfinite(newParam))
        return Vstl::eInvalidInput;
    // A closed polyline has no free end, and one without segments has no direction to go on in.
    if (closed_ || numSegments() == 0)
        return Vstl::eNotApplicable;
    const unsigned int last = numSegments() - 1;
    // Segment 0 starts at parameter 0, so a negative parameter is already local to it. At the
    // other end the last segment's start is taken off: with three segments, 3.5 becomes 3.5 - 2 =
    // 1.5. A parameter between the ends is refused.
    if (newParam < 0.0)
        return extendSegment(0, newParam, true);
    if (newParam > numSegments())
        return extendSegment(last, newParam - last, false);
    return Vstl::eInvalidInput;
}

Vstl::ErrorStatus PxDbPolyline::extend(bool extendStart, const PxGePoint3d& toPoint) {
    if (closed_ || numSegments() == 0)
        return Vstl::eNotApplicable;
    const unsigned int segment = extendStart ? 0 : numSegments() - 1;
    const auto piece = segmentCurve(segment);
    if (piece == nullptr)
        return Vstl::eNotApplicable;
    // The end segment carried on: its line, or its circle measured on from the arc's start.
    double local = 0.0;
    if (piece->type() == PxGe::kCircArc3d) {
        const auto& arc = static_cast<const PxGeCircArc3d&>(*piece);
        // Just the direction from the centre counts, so a point off the circle extends the arc to
        // where that direction meets it.
        PxGeVector3d radial = toPoint - arc.center();
        const double angle = std::atan2(radial.dotProduct(arc.normal().crossProduct(arc.refVec())),
                                        radial.dotProduct(arc.refVec()));
        const double sweep = pieceWidth(arc);
        // atan2 answers between -pi and pi; the negative half is brought round so the angle runs
        // on from the arc's start through a full turn.
        double a = angle < 0.0 ? angle + 2.0 * M_PI : angle;
        // When the start is extended, an angle past the sweep is read backwards instead. For a
        // quarter circle 7 pi / 4 becomes -pi / 4 and the local parameter -0.5.
        if (extendStart && a > sweep)
            a -= 2.0 * M_PI;
        local = a / sweep;
    } else {
        const PxGeLine3d line(piece->startPoint(), piece->endPoint());
        local = line.closestParamTo(toPoint);
    }
    // The point must fall beyond the end that is being extended; one on the segment itself would
    // shorten it and is refused.
    if (extendStart ? local >= 0.0 : local <= 1.0)
        return Vstl::eInvalidInput;
    return extendSegment(segment, local, extendStart);
}

bool PxDbPolyline::canTransformBy(const PxGeMatrix3d& transform) const {
    // Arcs stay arcs only under a uniform scale.
    return transform.isUniScaledOrtho() || isOnlyLines();
}

Vstl::ErrorStatus PxDbPolyline::transformBy(const PxGeMatrix3d& transform) {
    if (!canTransformBy(transform))
        return Vstl::eCannotScaleNonUniformly;
    // Worked out while normal_ still describes the old plane, and tested before the edit, so a
    // transform that flattens the plane changes nothing.
    const PxGeVector3d normal = vstlTransformedPlaneNormal(ecsToWorld(), transform);
    if (normal.isZeroLength())
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The world points are gathered before normal_ and elevation_ change, because toWorld reads
    // both. Doing it inside the later loop would place the remaining vertices in a mixture of the
    // old and the new plane.
    std::vector<PxGePoint3d> world;
    for (const Vertex& vertex : vertices_)
        world.push_back(transform * toWorld(vertex.point));
    const double scale = transform.scale();
    const bool mirrors = transform.det() < 0.0;
    normal_ = normal;
    // Taken after normal_ is set, so this matrix leads into the new plane.
    const PxGeMatrix3d toEcs = ecsToWorld().inverse();
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const PxGePoint3d ecs = toEcs * world[i];
        vertices_[i].point = PxGePoint2d(ecs.x, ecs.y);
        // The vertices share one plane, so the first one's z serves as the elevation for them all.
        if (i == 0)
            elevation_ = ecs.z;
        // A negative determinant means a mirror, and there each bulge changes sign so that the arc
        // turns the other way about the normal.
        if (mirrors)
            vertices_[i].bulge = -vertices_[i].bulge;
        vertices_[i].startWidth *= scale;
        vertices_[i].endWidth *= scale;
    }
    thickness_ *= scale;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                              PxIntArray&) const {
    // One grip for each vertex in order, so a grip index is a vertex index in moveGripPointsAt.
    for (const Vertex& vertex : vertices_)
        gripPoints.append(toWorld(vertex.point));
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::moveGripPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    // Checked in full before the edit, so that one bad index moves no vertex.
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices_.size())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // Vertices stay in the polyline's plane: the offset counts in its own axes only.
    const PxGeMatrix3d toEcs = ecsToWorld().inverse();
    const PxGeVector3d shift = toEcs * offset;
    for (int i = 0; i < indices.length(); ++i) {
        Vertex& vertex = vertices_[static_cast<size_t>(indices[i])];
        vertex.point = PxGePoint2d(vertex.point.x + shift.x, vertex.point.y + shift.y);
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbPolyline::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t marker,
                                               const PxGePoint3d& pickPoint,
                                               const PxGePoint3d& lastPoint,
                                               const PxGeMatrix3d& viewTransform,
                                               PxGePoint3dArray& snapPoints,
                                               PxIntArray& geomIds) const {
    switch (mode) {
    case PxDb::kOsModeEnd:
        // getGripPoints ignores its two index arrays, so the same one can be passed for both. The
        // end points offered are therefore the vertices.
        return getGripPoints(snapPoints, geomIds, geomIds);
    case PxDb::kOsModeMid:
    case PxDb::kOsModeCen:
        for (unsigned int i = 0; i < numSegments(); ++i) {
            const auto piece = segmentCurve(i);
            // A segment without extent offers neither a middle nor a centre. In centre mode the
            // straight segments add nothing either.
            if (piece == nullptr)
                continue;
            if (mode == PxDb::kOsModeMid)
                snapPoints.append(piece->evalPoint(piece->interval().element()));
            else if (piece->type() == PxGe::kCircArc3d)
                snapPoints.append(static_cast<const PxGeCircArc3d&>(*piece).center());
        }
        return Vstl::eOk;
    case PxDb::kOsModeNode:
    case PxDb::kOsModeQuad:
    case PxDb::kOsModeIns:
    case PxDb::kOsModePerp:
    case PxDb::kOsModeTan:
    case PxDb::kOsModeNear:
        break;
    }
    return PxDbCurve::getOsnapPoints(mode, marker, pickPoint, lastPoint, viewTransform, snapPoints,
                                     geomIds);
}

namespace {

bool drawPlineSegments(const PxDbPolyline& polyline, std::uint32_t fromIndex, std::uint32_t numSegs,
                       PxGiGeometry& geometry) {
    const unsigned int segments = polyline.numSegments();
    // A count of 0 stands for all the segments from the first index on. Otherwise the range is cut
    // at the last segment: of five segments, four from index 3 end at min(5, 7) = 5.
    const unsigned int end =
        numSegs == 0 ? segments : std::min<unsigned int>(segments, fromIndex + numSegs);
    for (unsigned int i = fromIndex; i < end; ++i) {
        const auto piece = polyline.segmentCurve(i);
        if (piece == nullptr)
            continue;
        bool stop = false;
        if (piece->type() == PxGe::kCircArc3d) {
            const auto& arc = static_cast<const PxGeCircArc3d&>(*piece);
            stop = geometry.circularArc(arc.center(), arc.radius(), arc.normal(), arc.refVec(),
                                        arc.endAng() - arc.startAng());
        } else {
            const PxGePoint3d points[2] = {piece->startPoint(), piece->endPoint()};
            stop = geometry.polyline(2, points);
        }
        // True from the geometry asks to stop, so the rest is left undrawn and the answer is
        // passed on to the caller.
        if (stop)
            return true;
    }
    return false;
}

} // namespace

void vstlRegisterPlineDrawer() {
    vstlSetPlineDrawer(drawPlineSegments);
}

bool PxDbPolyline::worldDraw(PxGiWorldDraw* worldDraw) {
    // The polyline is handed over whole instead of piece by piece; drawPlineSegments is the
    // function registered to break it into lines and arcs. The result is negated because true from
    // the geometry means stop.
    return !worldDraw->geometry().pline(*this);
}

void PxDbPolyline::listFields() const {
    pxutPrintf("\n  %s", closed_ ? "Closed" : "Open");
    pxutPrintf("\n  Constant width %s",
               vstlListDistance(vertices_.empty() ? 0.0 : vertices_.front().startWidth).c_str());
    double area = 0.0;
    // The line is left out when no area can be worked out.
    if (getArea(area) == Vstl::eOk)
        pxutPrintf("\n  area %s", vstlListNumber(area).c_str());
    for (const Vertex& vertex : vertices_) {
        const PxGePoint3d p = toWorld(vertex.point);
        pxutPrintf("\n  at point  %s", vstlListPoint(p).c_str());
        if (vertex.bulge != 0.0)
            pxutPrintf("\n  bulge %s", vstlListNumber(vertex.bulge).c_str());
    }
}

// dwgInFields reads these values in the same order, so a change here needs the same change there.
// The vertex count comes straight before the vertices it describes.
Vstl::ErrorStatus PxDbPolyline::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbCurve::dwgOutFields(filer);
    filer->writeBool(closed_);
    filer->writeBool(plinegen_);
    filer->writeDouble(elevation_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(normal_);
    filer->writeInt32(static_cast<std::int32_t>(vertices_.size()));
    for (const Vertex& vertex : vertices_) {
        filer->writePoint2d(vertex.point);
        filer->writeDouble(vertex.bulge);
        filer->writeDouble(vertex.startWidth);
        filer->writeDouble(vertex.endWidth);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPolyline::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dwgInFields(filer); es != Vstl::eOk)
        return es;
    filer->readBool(&closed_);
    filer->readBool(&plinegen_);
    filer->readDouble(&elevation_);
    filer->readDouble(&thickness_);
    filer->readVector3d(&normal_);
    std::int32_t count = 0;
    filer->readInt32(&count);
    constexpr std::int32_t kMaxVertices = 1 << 24;
    // A failed read makes the count meaningless, so this test comes before the list is sized by
    // it. The limit that follows, 1 << 24 = 16777216, bounds the memory a damaged count could
    // claim.
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    if (count < 0 || count > kMaxVertices)
        return Vstl::eInvalidInput;
    vertices_.assign(static_cast<size_t>(count), Vertex{});
    for (Vertex& vertex : vertices_) {
        filer->readPoint2d(&vertex.point);
        filer->readDouble(&vertex.bulge);
        filer->readDouble(&vertex.startWidth);
        filer->readDouble(&vertex.endWidth);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPolyline::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbPolyline");
    filer->writeInt32(90, static_cast<std::int32_t>(vertices_.size()));
    // Two flags share one number: 1 for closed and 128 for plinegen, so a polyline with both files
    // 129.
    filer->writeInt16(70, static_cast<std::int16_t>((closed_ ? 1 : 0) | (plinegen_ ? 128 : 0)));
    filer->writeDouble(38, elevation_);
    filer->writeDouble(39, thickness_);
    for (const Vertex& vertex : vertices_) {
        // The point has to come first for each vertex, since the reader gives widths and bulge to
        // the latest point it has met.
        filer->writePoint2d(10, vertex.point);
        filer->writeDouble(40, vertex.startWidth);
        filer->writeDouble(41, vertex.endWidth);
        filer->writeDouble(42, vertex.bulge);
    }
    filer->writeVector3d(210, normal_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbPolyline::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Vertices, count and flags wait in locals until the record has been read and the count
    // agrees, so a failure before then keeps the old list. Elevation, thickness and normal go
    // directly into the members.
    std::vector<Vertex> vertices;
    std::int32_t count = 0;
    std::int16_t flags = 0;
    // The last vertex is looked up anew for each group, because adding a vertex may move the list
    // and leave a kept pointer dangling. It is null before the first point, and a width or bulge
    // met that early is answered with false.
    const auto current = [&vertices]() -> Vertex* {
        return vertices.empty() ? nullptr : &vertices.back();
    };
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbPolyline", [&](const PxResBuf& item) {
            PxGePoint2d point;
            switch (item.restype) {
            case 90:
                return vstlDxfIn(item, count);
            case 70:
                return vstlDxfIn(item, flags);
            case 38:
                return vstlDxfIn(item, elevation_);
            case 39:
                return vstlDxfIn(item, thickness_);
            case 210:
                return vstlDxfIn(item, normal_);
            case 10:
                if (!vstlDxfIn(item, point))
                    return false;
                // Starting from zero means that a vertex without groups 40, 41 and 42 has no
                // widths and a straight segment.
                vertices.push_back(Vertex{point, 0.0, 0.0, 0.0});
                return true;
            case 40:
                return current() != nullptr && vstlDxfIn(item, current()->startWidth);
            case 41:
                return current() != nullptr && vstlDxfIn(item, current()->endWidth);
            case 42:
                return current() != nullptr && vstlDxfIn(item, current()->bulge);
            default:
                return false;
            }
        });
    if (status != Vstl::eOk)
        return status;
    // A count that disagrees with the points found marks the record as damaged. A missing count
    // stays 0 and so passes just for a polyline without vertices.
    if (count != static_cast<std::int32_t>(vertices.size()))
        return Vstl::eBadDxfFile;
    vertices_ = std::move(vertices);
    // The flags are taken apart by their bits, so 129 sets both and other bits are ignored.
    closed_ = (flags & 1) != 0;
    plinegen_ = (flags & 128) != 0;
    return Vstl::eOk;
}
