/*
 * Writes the 2D edges of region loops to DWG and DXF and rebuilds them on reading. Values pass
 * through EdgeData: dataOf fills it from a curve for writing, and edgeOf makes a curve from it
 * after reading, so both formats share the same rules for a valid edge. A loop is filed as an edge
 * count followed by its edges. DWG fields are known by their order alone and DXF codes repeat, so
 * the writer and reader of a format must change together. VstlDxfSequence holds the DXF items of
 * one subclass and hands them out in order.
 */
#include "db/entities/surfaces/VstlEdgeFiling.h"

#include "PxGeCircArc2d.h"
#include "PxGeEllipArc2d.h"
#include "PxGeLineSeg2d.h"
#include "PxGeNurbCurve2d.h"

#include <cstring>

namespace {

// The numbers are written to files, so changing one would make existing files read as another kind
// of edge.
enum EdgeKind { kNone = 0, kLine = 1, kArc = 2, kEllipse = 3, kSpline = 4 };

// The values that make each kind of edge; filed the same way by DWG and DXF.
struct EdgeData {
    std::int32_t kind = kNone;
    // A line uses both as its ends; an arc or ellipse keeps its center in the first.
    PxGePoint2d points[2];
    // Reference vector of an arc in the first, or major and minor axis of an ellipse.
    PxGeVector2d axes[2];
    // An arc uses the first; an ellipse has major, then minor.
    double radii[2] = {0.0, 0.0};
    double angles[2] = {0.0, 0.0};
    bool flag = false; // clockwise arc, periodic spline
    std::int32_t degree = 0;
    PxGeDoubleArray knots;
    PxGePoint2dArray controlPoints;
    // Stays empty for a spline that is not rational; otherwise holds one weight per control point.
    PxGeDoubleArray weights;
};

// Copies out the values for the edge's kind and leaves the other fields at their defaults. The
// static casts rely on vstlEdgeType having tested the class first.
EdgeData dataOf(const PxGeCurve2d& edge) {
    EdgeData data;
    data.kind = vstlEdgeType(edge);
    switch (data.kind) {
    case kLine:
        data.points[0] = edge.startPoint();
        data.points[1] = edge.endPoint();
        break;
    case kArc: {
        const auto& arc = static_cast<const PxGeCircArc2d&>(edge);
        data.points[0] = arc.center();
        data.radii[0] = arc.radius();
        data.angles[0] = arc.startAng();
        data.angles[1] = arc.endAng();
        data.axes[0] = arc.refVec();
        data.flag = arc.isClockWise();
        break;
    }
    case kEllipse: {
        const auto& ellipse = static_cast<const PxGeEllipArc2d&>(edge);
        data.points[0] = ellipse.center();
        data.axes[0] = ellipse.majorAxis();
        data.axes[1] = ellipse.minorAxis();
        data.radii[0] = ellipse.majorRadius();
        data.radii[1] = ellipse.minorRadius();
        data.angles[0] = ellipse.startAng();
        data.angles[1] = ellipse.endAng();
        break;
    }
    case kSpline: {
        const auto& spline = static_cast<const PxGeNurbCurve2d&>(edge);
        // isPeriodic needs somewhere to put the period, but just the flag is filed.
        double period = 0.0;
        data.degree = spline.degree();
        data.flag = spline.isPeriodic(period);
        data.knots = spline.knots().getArray();
        for (int i = 0; i < spline.numControlPoints(); ++i) {
            data.controlPoints.append(spline.controlPointAt(i));
            if (spline.isRational())
                data.weights.append(spline.weightAt(i));
        }
        break;
    }
    default:
        break;
    }
    return data;
}

// Infinity minus infinity and NaN minus NaN are both NaN, which does not equal 0, so both are
// refused without a library call.
bool isFinite(double value) {
    return value - value == 0.0;
}

// Returns null when the values cannot make an edge, and both loop readers treat that as a failed
// read.
std::unique_ptr<PxGeCurve2d> edgeOf(const EdgeData& data) {
    switch (data.kind) {
    case kLine:
        return std::make_unique<PxGeLineSeg2d>(data.points[0], data.points[1]);
    case kArc:
        // Written as a negated test so that a NaN radius is refused along with zero and negative
        // ones.
        if (!(data.radii[0] > 0.0) || data.axes[0].isZeroLength())
            return nullptr;
        return std::make_unique<PxGeCircArc2d>(data.points[0], data.radii[0], data.angles[0],
                                               data.angles[1], data.axes[0], data.flag);
    case kEllipse:
        if (!(data.radii[0] > 0.0) || !(data.radii[1] > 0.0) || data.axes[0].isZeroLength() ||
            data.axes[1].isZeroLength())
            return nullptr;
        return std::make_unique<PxGeEllipArc2d>(data.points[0], data.axes[0], data.axes[1],
                                                data.radii[0], data.radii[1], data.angles[0],
                                                data.angles[1]);
    case kSpline: {
        const int count = data.controlPoints.length();
        // A spline needs more control points than its degree, and knots equal to points plus
        // degree plus one: a cubic with 4 points must have 8 knots. Weights are either absent or
        // one per point.
        if (data.degree < 1 || count <= data.degree ||
            data.knots.length() != count + data.degree + 1 ||
            (!data.weights.isEmpty() && data.weights.length() != count))
            return nullptr;
        auto spline =
            data.weights.isEmpty()
                ? std::make_unique<PxGeNurbCurve2d>(data.degree, PxGeKnotVector(data.knots),
                                                    data.controlPoints, data.flag)
                : std::make_unique<PxGeNurbCurve2d>(data.degree, PxGeKnotVector(data.knots),
                                                    data.controlPoints, data.weights, data.flag);
        // Matching counts do not prove that the curve is usable, so the built spline is asked as
        // well.
        return spline->isValid() ? std::move(spline) : nullptr;
    }
    default:
        return nullptr;
    }
}

// Tests the fixed fields whatever the kind; those the kind does not use still hold their defaults.
bool isSane(const EdgeData& data) {
    for (double value : {data.points[0].x, data.points[0].y, data.points[1].x, data.points[1].y,
                         data.axes[0].x, data.axes[0].y, data.axes[1].x, data.axes[1].y,
                         data.radii[0], data.radii[1], data.angles[0], data.angles[1]}) {
        if (!isFinite(value))
            return false;
    }
    return true;
}

// The kind goes first because it tells the reader which fields follow. The order in each case must
// match dwgInEdge.
void dwgOutEdge(PxDbDwgFiler* filer, const EdgeData& data) {
    filer->writeInt32(data.kind);
    switch (data.kind) {
    case kLine:
        filer->writePoint2d(data.points[0]);
        filer->writePoint2d(data.points[1]);
        break;
    case kArc:
        filer->writePoint2d(data.points[0]);
        filer->writeDouble(data.radii[0]);
        filer->writeDouble(data.angles[0]);
        filer->writeDouble(data.angles[1]);
        filer->writeVector2d(data.axes[0]);
        filer->writeBool(data.flag);
        break;
    case kEllipse:
        filer->writePoint2d(data.points[0]);
        filer->writeVector2d(data.axes[0]);
        filer->writeVector2d(data.axes[1]);
        filer->writeDouble(data.radii[0]);
        filer->writeDouble(data.radii[1]);
        filer->writeDouble(data.angles[0]);
        filer->writeDouble(data.angles[1]);
        break;
    case kSpline:
        filer->writeInt32(data.degree);
        filer->writeBool(data.flag);
        filer->writeInt32(data.knots.length());
        for (double knot : data.knots)
            filer->writeDouble(knot);
        filer->writeInt32(data.controlPoints.length());
        for (const PxGePoint2d& point : data.controlPoints)
            filer->writePoint2d(point);
        // The weight count is written even when it is 0; the reader expects it and takes 0 to mean
        // a spline that is not rational.
        filer->writeInt32(data.weights.length());
        for (double weight : data.weights)
            filer->writeDouble(weight);
        break;
    default:
        break;
    }
}

bool dwgInDoubles(PxDbDwgFiler* filer, PxGeDoubleArray& values) {
    std::int32_t count = 0;
    if (!vstlDwgInCount(filer, count))
        return false;
    // The status is tested on each pass, so a file that ends early stops the loop at the failed
    // read instead of running on to the stated count.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        double value = 0.0;
        filer->readDouble(&value);
        values.append(value);
    }
    return filer->filerStatus() == Vstl::eOk;
}

// Fills the data in the order used by dwgOutEdge. False can also mean an unknown kind, in which
// case the filer status may still be eOk.
bool dwgInEdge(PxDbDwgFiler* filer, EdgeData& data) {
    filer->readInt32(&data.kind);
    switch (data.kind) {
    case kLine:
        filer->readPoint2d(&data.points[0]);
        filer->readPoint2d(&data.points[1]);
        break;
    case kArc:
        filer->readPoint2d(&data.points[0]);
        filer->readDouble(&data.radii[0]);
        filer->readDouble(&data.angles[0]);
        filer->readDouble(&data.angles[1]);
        filer->readVector2d(&data.axes[0]);
        filer->readBool(&data.flag);
        break;
    case kEllipse:
        filer->readPoint2d(&data.points[0]);
        filer->readVector2d(&data.axes[0]);
        filer->readVector2d(&data.axes[1]);
        filer->readDouble(&data.radii[0]);
        filer->readDouble(&data.radii[1]);
        filer->readDouble(&data.angles[0]);
        filer->readDouble(&data.angles[1]);
        break;
    case kSpline: {
        filer->readInt32(&data.degree);
        filer->readBool(&data.flag);
        if (!dwgInDoubles(filer, data.knots))
            return false;
        std::int32_t count = 0;
        if (!vstlDwgInCount(filer, count))
            return false;
        // Stops at the first failed read, as dwgInDoubles does; the status is tested again when
        // the weights are read.
        for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
            PxGePoint2d point;
            filer->readPoint2d(&point);
            data.controlPoints.append(point);
        }
        if (!dwgInDoubles(filer, data.weights))
            return false;
        break;
    }
    default:
        // The fields of an unknown kind have no known length, so the next edge could not be found
        // and reading has to stop.
        return false;
    }
    return filer->filerStatus() == Vstl::eOk;
}

// Codes are shared between kinds: 40 is a radius for an arc or ellipse and a knot for a spline,
// and 11 is an end point, a reference vector or a major axis. The kind under 72 must therefore
// come first.
void dxfOutEdge(PxDbDxfFiler* filer, const EdgeData& data) {
    filer->writeInt16(72, static_cast<std::int16_t>(data.kind));
    switch (data.kind) {
    case kLine:
        filer->writePoint2d(10, data.points[0]);
        filer->writePoint2d(11, data.points[1]);
        break;
    case kArc:
        filer->writePoint2d(10, data.points[0]);
        filer->writeDouble(40, data.radii[0]);
        filer->writeDouble(50, data.angles[0]);
        filer->writeDouble(51, data.angles[1]);
        filer->writeVector2d(11, data.axes[0]);
        filer->writeInt16(73, data.flag ? 1 : 0);
        break;
    case kEllipse:
        filer->writePoint2d(10, data.points[0]);
        filer->writeVector2d(11, data.axes[0]);
        filer->writeVector2d(12, data.axes[1]);
        filer->writeDouble(40, data.radii[0]);
        filer->writeDouble(41, data.radii[1]);
        filer->writeDouble(50, data.angles[0]);
        filer->writeDouble(51, data.angles[1]);
        break;
    case kSpline:
        filer->writeInt32(94, data.degree);
        filer->writeInt16(74, data.flag ? 1 : 0);
        filer->writeInt32(95, data.knots.length());
        for (double knot : data.knots)
            filer->writeDouble(40, knot);
        filer->writeInt32(96, data.controlPoints.length());
        for (const PxGePoint2d& point : data.controlPoints)
            filer->writePoint2d(10, point);
        filer->writeInt32(97, data.weights.length());
        for (double weight : data.weights)
            filer->writeDouble(42, weight);
        break;
    default:
        break;
    }
}

// Reads a count under one code and then that many values under another. A missing value or a
// different code fails the read, although values may already have been appended.
bool dxfInDoubles(VstlDxfSequence& items, int countCode, int code, PxGeDoubleArray& values) {
    std::int32_t count = 0;
    if (!items.nextCount(countCode, count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        double value = 0.0;
        if (!items.next(code, value))
            return false;
        values.append(value);
    }
    return true;
}

// Follows the order of dxfOutEdge: degree, periodic flag, knots, control points, weights. A weight
// count of 0 is valid and leaves the list empty.
bool dxfInSpline(VstlDxfSequence& items, EdgeData& data) {
    std::int16_t periodic = 0;
    std::int32_t count = 0;
    if (!items.next(94, data.degree) || !items.next(74, periodic) ||
        !dxfInDoubles(items, 95, 40, data.knots) || !items.nextCount(96, count))
        return false;
    data.flag = periodic != 0;
    for (std::int32_t i = 0; i < count; ++i) {
        PxGePoint2d point;
        if (!items.next(10, point))
            return false;
        data.controlPoints.append(point);
    }
    return dxfInDoubles(items, 97, 42, data.weights);
}

bool dxfInEdge(VstlDxfSequence& items, EdgeData& data) {
    // DXF files the kind and the flags as 16-bit integers, so they are read into locals of that
    // width and then converted.
    std::int16_t kind = 0;
    std::int16_t flag = 0;
    if (!items.next(72, kind))
        return false;
    data.kind = kind;
    switch (data.kind) {
    case kLine:
        return items.next(10, data.points[0]) && items.next(11, data.points[1]);
    case kArc:
        if (!items.next(10, data.points[0]) || !items.next(40, data.radii[0]) ||
            !items.next(50, data.angles[0]) || !items.next(51, data.angles[1]) ||
            !items.next(11, data.axes[0]) || !items.next(73, flag))
            return false;
        data.flag = flag != 0;
        return true;
    case kEllipse:
        return items.next(10, data.points[0]) && items.next(11, data.axes[0]) &&
               items.next(12, data.axes[1]) && items.next(40, data.radii[0]) &&
               items.next(41, data.radii[1]) && items.next(50, data.angles[0]) &&
               items.next(51, data.angles[1]);
    case kSpline:
        return dxfInSpline(items, data);
    default:
        return false;
    }
}

} // namespace

// The result doubles as the number filed for the edge. A curve of another class gives kNone, which
// edgeOf and both edge readers refuse.
int vstlEdgeType(const PxGeCurve2d& edge) {
    if (edge.isKindOf(PxGe::kLineSeg2d))
        return kLine;
    if (edge.isKindOf(PxGe::kCircArc2d))
        return kArc;
    if (edge.isKindOf(PxGe::kEllipArc2d))
        return kEllipse;
    if (edge.isKindOf(PxGe::kNurbCurve2d))
        return kSpline;
    return kNone;
}

// Reads a count that callers may use for sizing and looping. Failure is also put on the filer,
// because callers such as PxDbRegion::dwgInFields return the filer's status.
bool vstlDwgInCount(PxDbDwgFiler* filer, std::int32_t& count) {
    // Cleared first, so that the caller does not see an old value if the read stores nothing.
    count = 0;
    filer->readInt32(&count);
    if (filer->filerStatus() != Vstl::eOk)
        return false;
    if (count < 0 || count > kVstlMaxFiledCount) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return false;
    }
    return true;
}

void vstlDwgOutLoop(PxDbDwgFiler* filer, const VstlEdgeLoop& loop) {
    filer->writeInt32(static_cast<std::int32_t>(loop.size()));
    for (const auto& edge : loop)
        dwgOutEdge(filer, dataOf(*edge));
}

// Appends to the loop as it goes, so a failure can leave some edges in it; PxDbRegion reads into a
// local vector and drops that on error.
bool vstlDwgInLoop(PxDbDwgFiler* filer, VstlEdgeLoop& loop) {
    std::int32_t count = 0;
    if (!vstlDwgInCount(filer, count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        // Fresh data for each edge, since the knot, point and weight lists are appended to and
        // would otherwise keep the previous spline's values.
        EdgeData data;
        std::unique_ptr<PxGeCurve2d> edge;
        if (dwgInEdge(filer, data) && isSane(data))
            edge = edgeOf(data);
        if (edge == nullptr) {
            // An earlier filer error is kept because it names the real cause; eInvalidInput is set
            // when the values were read but do not make an edge.
            if (filer->filerStatus() == Vstl::eOk)
                filer->setFilerStatus(Vstl::eInvalidInput);
            return false;
        }
        loop.push_back(std::move(edge));
    }
    return true;
}

void vstlDxfOutLoop(PxDbDxfFiler* filer, const VstlEdgeLoop& loop) {
    filer->writeInt32(93, static_cast<std::int32_t>(loop.size()));
    for (const auto& edge : loop)
        dxfOutEdge(filer, dataOf(*edge));
}

// DXF counterpart of vstlDwgInLoop. Failure is reported by the return value alone, and PxDbRegion
// turns it into eBadDxfSequence.
bool vstlDxfInLoop(VstlDxfSequence& items, VstlEdgeLoop& loop) {
    std::int32_t count = 0;
    if (!items.nextCount(93, count))
        return false;
    for (std::int32_t i = 0; i < count; ++i) {
        EdgeData data;
        if (!dxfInEdge(items, data) || !isSane(data))
            return false;
        std::unique_ptr<PxGeCurve2d> edge = edgeOf(data);
        if (edge == nullptr)
            return false;
        loop.push_back(std::move(edge));
    }
    return true;
}

// Starts over on each call, so one object can be used again; items handed out earlier become
// invalid. The whole subclass is buffered here before the caller interprets it.
Vstl::ErrorStatus VstlDxfSequence::read(PxDbDxfFiler* filer, const char* subclassName) {
    items_.clear();
    next_ = 0;
    return vstlDxfReadSubclass(filer, subclassName, [this](const PxResBuf& item) {
        Item copy;
        copy.item = item;
        if (pxutRbValueKind(item.restype) == PxRb::ValueKind::kString) {
            // The copied item would still point at the filer's characters, so the text is stored
            // beside it and the pointer cleared. A null string is kept as empty text.
            copy.text = item.resval.string == nullptr ? "" : item.resval.string;
            copy.item.resval.string = nullptr;
        }
        // Binary values are refused, since the text kept beside an item covers strings alone.
        if (pxutRbValueKind(item.restype) == PxRb::ValueKind::kBinary)
            return false;
        items_.push_back(std::move(copy));
        return true;
    });
}

// Hands out the next item if it has the wanted code; otherwise the position stays put and the
// caller may try another code. The pointer refers into items_, so it is good until the next read.
const PxResBuf* VstlDxfSequence::take(int code) {
    if (!nextIs(code))
        return nullptr;
    Item& item = items_[next_++];
    // The pointer is set now and not in read, because items_ may move its elements while it grows,
    // and the characters of a short string can move with them.
    if (pxutRbValueKind(item.item.restype) == PxRb::ValueKind::kString)
        item.item.resval.string = item.text.data();
    return &item.item;
}

// A count below 0 or above kVstlMaxFiledCount fails just like a missing one, so callers may use an
// accepted value to size a vector.
bool VstlDxfSequence::nextCount(int code, std::int32_t& count) {
    count = 0;
    return next(code, count) && count >= 0 && count <= kVstlMaxFiledCount;
}
