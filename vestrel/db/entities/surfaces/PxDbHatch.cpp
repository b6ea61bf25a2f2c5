/*
 * Keeps a hatch as 2D boundary loops in a plane given by a unit normal and an elevation, and
 * derives its pattern, hatch lines and area from them. Loops come from edges, from vertices with
 * bulges, or from database curves that are brought into the plane and chained. Setters drop the
 * caches they affect, and the next read fills them again. In an associative hatch, loops remember
 * the ids of their source curves: a change notice rebuilds the loops concerned, while detachIds_
 * and reactorsPending_ collect reactor work that is carried out when the hatch closes.
 */
#include "PxDbHatch.h"

#include "PxDbCurve.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "PxGeCircArc2d.h"
#include "PxGiSubEntityTraits.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/entities/other/VstlEntityPoints.h"
#include "db/entities/surfaces/VstlEdgeFiling.h"
#include "db/entities/surfaces/VstlHatchLines.h"
#include "db/entities/surfaces/VstlHatchPatterns.h"
#include "db/entities/surfaces/VstlLoopCrossings.h"
#include "db/entities/surfaces/VstlPlaneCurves.h"
#include "db/entities/surfaces/VstlRegionBuilder.h"

#include "db/entities/VstlEntityPlane.h"
#include <algorithm>
#include <cctype>
#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbHatch, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "HATCH", nullptr)

namespace {

// More hatch lines than this are refused as a pattern too dense for its area.
constexpr std::size_t kMaxHatchLines = 500000;

// Curves opened for read while a loop is made from them, closed when done.
class OpenedCurves {
public:
    // Closes just what add opened. The changed object is never listed in opened_, because whoever
    // is reporting the change still has it open.
    ~OpenedCurves() {
        for (PxDbObject* object : opened_)
            object->close();
    }
    // The curve of the id, or the changed object itself when it is that id (it is open for
    // write while it notifies).
    Vstl::ErrorStatus add(PxDbObjectId id, const PxDbObject* changed) {
        const PxDbObject* object = changed;
        if (changed == nullptr || changed->objectId() != id) {
            PxDbObject* opened = nullptr;
            if (Vstl::ErrorStatus es = pxdbOpenObject(opened, id, PxDb::kForRead); es != Vstl::eOk)
                return es;
            // Listed before the cast is tried, so that an object which turns out not to be a curve
            // is still closed by the destructor.
            opened_.push_back(opened);
            object = opened;
        }
        const PxDbCurve* curve = PxDbCurve::cast(object);
        if (curve == nullptr)
            return Vstl::eWrongObjectType;
        // The pointer is borrowed from the open curve, so geometry() may be used only while this
        // object lives and keeps the sources open.
        geometry_.push_back(&curve->geCurve());
        return Vstl::eOk;
    }
    const std::vector<const PxGeCurve3d*>& geometry() const { return geometry_; }

private:
    std::vector<PxDbObject*> opened_;
    std::vector<const PxGeCurve3d*> geometry_;
};

// The vertices and bulges of a loop of lines and arcs; false for any other edge.
bool polylineOf(const VstlEdgeLoop& edges, std::vector<PxGePoint2d>& vertices,
                std::vector<double>& bulges) {
    for (const auto& edge : edges) {
        // Start points are enough: the loop is closed, so the end of the last edge is the first
        // vertex again.
        vertices.push_back(edge->startPoint());
        if (edge->isKindOf(PxGe::kLineSeg2d)) {
            bulges.push_back(0.0);
        } else if (edge->isKindOf(PxGe::kCircArc2d)) {
            const auto& arc = static_cast<const PxGeCircArc2d&>(*edge);
            // A bulge is the tangent of a quarter of the swept angle, negative when the arc runs
            // clockwise. A half circle sweeps pi and gives tan(pi/4) = 1; a quarter circle gives
            // about 0.414.
            const double bulge = std::tan((arc.endAng() - arc.startAng()) / 4.0);
            bulges.push_back(arc.isClockWise() ? -bulge : bulge);
        } else {
            // The output vectors are partly filled at this point; the callers throw the whole loop
            // away on false.
            return false;
        }
    }
    return true;
}

double loopsTolerance(const std::vector<const VstlEdgeLoop*>& loops) {
    // Relative to the size of the loops, so that small and large drawings are judged alike: a size
    // of 1000 gives a tolerance of 0.0001.
    return 1e-7 * vstlLoopsSize(loops);
}

// True when the sources no longer make a loop in the plane; false for a failure that passes
// (a source open elsewhere), after which the next change of a source tries again.
bool sourcesLost(Vstl::ErrorStatus status) {
    // Success also lands in the default branch, so callers can pass the status of a rebuild
    // straight in without testing for eOk first.
    switch (status) {
    case Vstl::eNotClosedPath:
    case Vstl::eNonCoplanarGeometry:
    case Vstl::eDegenerateGeometry:
    case Vstl::eInvalidInput:
    case Vstl::eNotApplicable:
    case Vstl::eWrongObjectType:
    case Vstl::eWasErased:
    case Vstl::ePermanentlyErased:
        return true;
    default:
        return false;
    }
}

} // namespace

PxDbHatch::PxDbHatch() = default;
PxDbHatch::~PxDbHatch() = default;

// ---- plane and pattern properties ----------------------------------------------------------

double PxDbHatch::elevation() const {
    assertReadEnabled();
    return elevation_;
}

Vstl::ErrorStatus PxDbHatch::setElevation(double elevation) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    elevation_ = elevation;
    geometryChanged();
    return Vstl::eOk;
}

PxGeVector3d PxDbHatch::normal() const {
    assertReadEnabled();
    return normal_;
}

// The normal is stored with unit length because planeMatrix multiplies it by the elevation to get
// a distance; a zero vector has no direction and is refused before anything changes.
Vstl::ErrorStatus PxDbHatch::setNormal(const PxGeVector3d& normal) {
    if (normal.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    normal_ = normal.normal();
    geometryChanged();
    return Vstl::eOk;
}

bool PxDbHatch::associative() const {
    assertReadEnabled();
    return associative_;
}

// Turning associativity off forgets the sources of every loop. Turning it on does not bring them
// back: only loops inserted from objects after that keep their source ids.
Vstl::ErrorStatus PxDbHatch::setAssociative(bool isAssociative) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (associative_ && !isAssociative)
        dropAssociativity();
    associative_ = isAssociative;
    return Vstl::eOk;
}

PxDbHatch::HatchPatternType PxDbHatch::patternType() const {
    assertReadEnabled();
    return patternType_;
}

const char* PxDbHatch::patternName() const {
    assertReadEnabled();
    return patternName_.c_str();
}

// A predefined name is looked up before the hatch is touched, so an unknown one leaves the old
// pattern in place. The lines found here are only a test; patternLines looks them up again when
// they are needed. For a custom pattern just the type and name change, and customLines_ keeps what
// setPatternDefinitions last stored.
Vstl::ErrorStatus PxDbHatch::setPattern(HatchPatternType patType, const char* patName) {
    if (patName == nullptr || patType < kUserDefined || patType > kCustomDefined)
        return Vstl::eInvalidInput;
    std::vector<PatternLine> lines;
    if (patType == kPreDefined && !vstlPredefinedPattern(patName, lines))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    patternType_ = patType;
    patternName_ = patName;
    // Predefined names are kept in upper case. The lambda takes unsigned char because toupper is
    // undefined for negative char values.
    if (patType == kPreDefined)
        std::transform(patternName_.begin(), patternName_.end(), patternName_.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    patternChanged();
    return Vstl::eOk;
}

double PxDbHatch::patternAngle() const {
    assertReadEnabled();
    return patternAngle_;
}

Vstl::ErrorStatus PxDbHatch::setPatternAngle(double angle) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    patternAngle_ = angle;
    patternChanged();
    return Vstl::eOk;
}

double PxDbHatch::patternSpace() const {
    assertReadEnabled();
    return patternSpace_;
}

Vstl::ErrorStatus PxDbHatch::setPatternSpace(double space) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(space > 0.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    patternSpace_ = space;
    patternChanged();
    return Vstl::eOk;
}

double PxDbHatch::patternScale() const {
    assertReadEnabled();
    return patternScale_;
}

Vstl::ErrorStatus PxDbHatch::setPatternScale(double scale) {
    if (!(scale > 0.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Has no effect on the lines of a user-defined pattern, whose distance comes from
    // patternSpace_ alone.
    patternScale_ = scale;
    patternChanged();
    return Vstl::eOk;
}

bool PxDbHatch::patternDouble() const {
    assertReadEnabled();
    return patternDouble_;
}

Vstl::ErrorStatus PxDbHatch::setPatternDouble(bool isDouble) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    patternDouble_ = isDouble;
    patternChanged();
    return Vstl::eOk;
}

PxDbHatch::HatchStyle PxDbHatch::hatchStyle() const {
    assertReadEnabled();
    return hatchStyle_;
}

Vstl::ErrorStatus PxDbHatch::setHatchStyle(HatchStyle style) {
    if (style < kNormal || style > kIgnore)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // The style decides which nesting depths are filled, so the hatch lines go stale while the
    // scaled pattern stays valid.
    hatchStyle_ = style;
    geometryChanged();
    return Vstl::eOk;
}

PxGePoint2d PxDbHatch::originPoint() const {
    assertReadEnabled();
    return originPoint_;
}

Vstl::ErrorStatus PxDbHatch::setOriginPoint(const PxGePoint2d& point) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    originPoint_ = point;
    patternChanged();
    return Vstl::eOk;
}

bool PxDbHatch::isSolidFill() const {
    assertReadEnabled();
    return patternType_ == kPreDefined && vstlIsSolidPatternName(patternName_.c_str());
}

// For changes to the pattern itself: both caches are dropped, as the hatch lines are cut from the
// pattern lines. Call it after the new value is set.
void PxDbHatch::patternChanged() {
    patternValid_ = false;
    hatchLinesValid_ = false;
    recordGraphicsModified();
}

// For changes to the loops, plane or style: the pattern cache does not depend on these and is
// kept.
void PxDbHatch::geometryChanged() {
    hatchLinesValid_ = false;
    recordGraphicsModified();
}

// ---- loops ---------------------------------------------------------------------------------

int PxDbHatch::numLoops() const {
    assertReadEnabled();
    return static_cast<int>(loops_.size());
}

// An index out of range gives -1 instead of an error status.
std::int32_t PxDbHatch::loopTypeAt(int loopIndex) const {
    assertReadEnabled();
    if (loopIndex < 0 || loopIndex >= numLoops())
        return -1;
    return loops_[static_cast<std::size_t>(loopIndex)]->type;
}

// The edges handed out still belong to the hatch. The caller must not delete them, and they are
// gone once the loop is removed or rebuilt. Both arrays are appended to, not cleared, with one
// type for each edge.
Vstl::ErrorStatus PxDbHatch::getLoopAt(int loopIndex, std::int32_t& loopType,
                                       PxGeVoidPointerArray& edgePtrs,
                                       PxGeIntArray& edgeTypes) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loopIndex < 0 || loopIndex >= numLoops())
        return Vstl::eInvalidIndex;
    const Loop& loop = *loops_[static_cast<std::size_t>(loopIndex)];
    loopType = loop.type;
    for (const auto& edge : loop.edges) {
        edgePtrs.append(const_cast<PxGeCurve2d*>(edge.get()));
        edgeTypes.append(vstlEdgeType(*edge));
    }
    return Vstl::eOk;
}

// Works only for loops flagged as polylines, since the others have no vertices stored. Vertex i
// goes with bulge i, which shapes the edge from that vertex to the next.
Vstl::ErrorStatus PxDbHatch::getLoopAt(int loopIndex, std::int32_t& loopType,
                                       PxGePoint2dArray& vertices, PxGeDoubleArray& bulges) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loopIndex < 0 || loopIndex >= numLoops())
        return Vstl::eInvalidIndex;
    const Loop& loop = *loops_[static_cast<std::size_t>(loopIndex)];
    if (!loop.isPolyline())
        return Vstl::eNotApplicable;
    loopType = loop.type;
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
        vertices.append(loop.vertices[i]);
        bulges.append(loop.bulges[i]);
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbHatch::appendLoop(std::int32_t loopType, const PxDbObjectIdArray& dbObjIds) {
    return insertLoopAt(numLoops(), loopType, dbObjIds);
}

// An index equal to numLoops() appends. The loop is built completely before it is inserted, so a
// source that cannot be opened or does not fit leaves the loops as they were.
Vstl::ErrorStatus PxDbHatch::insertLoopAt(int loopIndex, std::int32_t loopType,
                                          const PxDbObjectIdArray& dbObjIds) {
    if (loopIndex < 0 || loopIndex > numLoops())
        return Vstl::eInvalidIndex;
    if (dbObjIds.isEmpty())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    std::unique_ptr<Loop> loop;
    if (Vstl::ErrorStatus es = loopFromSources(loopType, dbObjIds, nullptr, loop); es != Vstl::eOk)
        return es;
    // loopFromSources records the ids in any case; a hatch that is not associative must forget
    // them, or attachToSources would register it with the curves.
    if (!associative_) {
        loop->sources.clear();
    } else {
        reactorsPending_ = true;
        closeAsWritten();
    }
    return insertLoop(loopIndex, std::move(loop));
}

// Copies the caller's edges, so the caller keeps its own. Each type must match the edge it is
// given with, each edge must be bounded, and together they must close. Write access is asked for
// last, after the input has been accepted.
Vstl::ErrorStatus PxDbHatch::appendLoop(std::int32_t loopType, const PxGeVoidPointerArray& edgePtrs,
                                        const PxGeIntArray& edgeTypes) {
    if (edgePtrs.isEmpty() || edgePtrs.length() != edgeTypes.length())
        return Vstl::eInvalidInput;
    auto loop = std::make_unique<Loop>();
    loop->type = loopType;
    for (int i = 0; i < edgePtrs.length(); ++i) {
        const auto* edge = static_cast<const PxGeCurve2d*>(edgePtrs[i]);
        if (edge == nullptr || vstlEdgeType(*edge) != edgeTypes[i] || !edge->interval().isBounded())
            return Vstl::eInvalidInput;
        loop->edges.push_back(edge->copyCurve());
    }
    if (!vstlIsClosedLoop(loop->edges, loopsTolerance({&loop->edges})))
        return Vstl::eNotClosedPath;
    // A loop flagged as a polyline also needs vertices and bulges, which only lines and arcs can
    // give; an ellipse or spline edge under that flag is refused.
    if (loop->isPolyline() && !polylineOf(loop->edges, loop->vertices, loop->bulges))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    return insertLoop(numLoops(), std::move(loop));
}

// Two vertices can be enough, because bulges may bend the edges between them: two points with
// bulges 1 and 1 make a full circle. The polyline flag is added to the type whether the caller set
// it or not, as the vertices are stored with the loop.
Vstl::ErrorStatus PxDbHatch::appendLoop(std::int32_t loopType, const PxGePoint2dArray& vertices,
                                        const PxGeDoubleArray& bulges) {
    if (vertices.length() < 2 || vertices.length() != bulges.length())
        return Vstl::eInvalidInput;
    auto loop = std::make_unique<Loop>();
    loop->type = loopType | kPolyline;
    loop->vertices.assign(vertices.begin(), vertices.end());
    loop->bulges.assign(bulges.begin(), bulges.end());
    loop->edges = vstlPolylineEdges(loop->vertices, loop->bulges, true);
    // Counted again after the edges are made, because a single edge cannot enclose an area here.
    if (loop->edges.size() < 2)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    return insertLoop(numLoops(), std::move(loop));
}

// Takes over the loop. The callers have already checked the index and obtained write access.
Vstl::ErrorStatus PxDbHatch::insertLoop(int loopIndex, std::unique_ptr<Loop> loop) {
    loops_.insert(loops_.begin() + loopIndex, std::move(loop));
    geometryChanged();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbHatch::removeLoopAt(int loopIndex) {
    if (loopIndex < 0 || loopIndex >= numLoops())
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    const Loop& loop = *loops_[static_cast<std::size_t>(loopIndex)];
    // The ids are saved before the erase destroys the loop. If another loop shares a source,
    // attachToSources takes the reactor off and then puts it back for that loop.
    detachIds_.insert(detachIds_.end(), loop.sources.begin(), loop.sources.end());
    reactorsPending_ = reactorsPending_ || !loop.sources.empty();
    loops_.erase(loops_.begin() + loopIndex);
    geometryChanged();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbHatch::getAssocObjIdsAt(int loopIndex, PxDbObjectIdArray& dbObjIds) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loopIndex < 0 || loopIndex >= numLoops())
        return Vstl::eInvalidIndex;
    for (PxDbObjectId id : loops_[static_cast<std::size_t>(loopIndex)]->sources)
        dbObjIds.append(id);
    return Vstl::eOk;
}

// A source used by two loops is listed twice; the ids are simply gathered loop by loop.
Vstl::ErrorStatus PxDbHatch::getAssocObjIds(PxDbObjectIdArray& dbObjIds) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    for (const auto& loop : loops_) {
        for (PxDbObjectId id : loop->sources)
            dbObjIds.append(id);
    }
    return Vstl::eOk;
}

// The first loop made from objects sets the plane: the objects' plane, with the normal turned
// to the hatch's side.
Vstl::ErrorStatus PxDbHatch::adoptPlaneOf(const std::vector<const PxGeCurve3d*>& curves) {
    VstlRegionPlane plane;
    if (Vstl::ErrorStatus es = vstlFindCurvesPlane(curves, plane); es != Vstl::eOk)
        return es;
    // The fitted normal may point either way, so it is flipped when it faces against the current
    // one. The elevation has to be taken afterwards: with a fitted normal (0,0,-1), origin (0,0,5)
    // and hatch normal (0,0,1), the normal becomes (0,0,1) and the elevation 5; the unflipped
    // normal would give -5.
    normal_ = plane.normal.dotProduct(normal_) < 0.0 ? -plane.normal : plane.normal;
    elevation_ = normal_.dotProduct(plane.origin.asVector());
    return Vstl::eOk;
}

// Opens the sources, fits a plane to them and chains their edges into one loop. changed is the
// object whose notice is being handled, or null. The curves stay open until the method returns,
// because chainSources reads their geometry directly.
Vstl::ErrorStatus PxDbHatch::loopFromSources(std::int32_t loopType, const PxDbObjectIdArray& ids,
                                             const PxDbObject* changed,
                                             std::unique_ptr<Loop>& loop) {
    OpenedCurves curves;
    for (PxDbObjectId id : ids) {
        if (Vstl::ErrorStatus es = curves.add(id, changed); es != Vstl::eOk)
            return es;
    }
    VstlRegionPlane fitted;
    if (Vstl::ErrorStatus es = vstlFindCurvesPlane(curves.geometry(), fitted); es != Vstl::eOk)
        return es;
    // Only a new first loop sets the plane; a loop made again keeps it.
    const PxGeVector3d oldNormal = normal_;
    const double oldElevation = elevation_;
    // Must come before chainSources, which projects the curves through the normal and elevation
    // set here.
    if (changed == nullptr && loops_.empty())
        adoptPlaneOf(curves.geometry());
    Vstl::ErrorStatus status =
        chainSources(curves.geometry(), 100 * fitted.tolerance, loopType, loop);
    // The plane may just have been taken from curves that do not make a loop, so the old one is
    // put back and a failed insert leaves no trace.
    if (status != Vstl::eOk) {
        normal_ = oldNormal;
        elevation_ = oldElevation;
        return status;
    }
    loop->sources.assign(ids.begin(), ids.end());
    return Vstl::eOk;
}

// Brings every curve into plane coordinates and joins the pieces end to end. Curves may be given
// in any order that vstlChainLoops can join.
Vstl::ErrorStatus PxDbHatch::chainSources(const std::vector<const PxGeCurve3d*>& curves,
                                          double tolerance, std::int32_t loopType,
                                          std::unique_ptr<Loop>& loop) const {
    const PxGeMatrix3d toPlane = planeMatrix().inverse();
    std::vector<std::unique_ptr<PxGeCurve2d>> edges;
    for (const PxGeCurve3d* curve : curves) {
        if (Vstl::ErrorStatus es = vstlPlaneEdgesOf(*curve, toPlane, tolerance, edges);
            es != Vstl::eOk)
            return es;
    }
    std::vector<VstlEdgeLoop> loops;
    if (Vstl::ErrorStatus es = vstlChainLoops(std::move(edges), tolerance, loops); es != Vstl::eOk)
        return es;
    // One set of sources must give exactly one loop. Two separate circles chain into two loops and
    // are refused; the caller has to insert them one at a time.
    if (loops.size() != 1)
        return Vstl::eInvalidInput;
    loop = std::make_unique<Loop>();
    loop->type = loopType;
    loop->edges = std::move(loops.front());
    if (loop->isPolyline() && !polylineOf(loop->edges, loop->vertices, loop->bulges))
        return Vstl::eInvalidInput;
    return Vstl::eOk;
}

// Rebuilds the loops that use the changed object, or with null each loop that has sources. New
// loops are first collected beside their indices and swapped in only when all have succeeded, so a
// failure halfway leaves the hatch on its old boundary.
Vstl::ErrorStatus PxDbHatch::rebuildLoopsUsing(const PxDbObject* changed) {
    std::vector<std::pair<std::size_t, std::unique_ptr<Loop>>> rebuilt;
    for (std::size_t i = 0; i < loops_.size(); ++i) {
        const Loop& loop = *loops_[i];
        if (loop.sources.empty() ||
            (changed != nullptr && std::find(loop.sources.begin(), loop.sources.end(),
                                             changed->objectId()) == loop.sources.end()))
            continue;
        PxDbObjectIdArray ids;
        for (PxDbObjectId id : loop.sources)
            ids.append(id);
        std::unique_ptr<Loop> made;
        if (Vstl::ErrorStatus es = loopFromSources(loop.type, ids, changed, made); es != Vstl::eOk)
            return es;
        rebuilt.emplace_back(i, std::move(made));
    }
    if (rebuilt.empty())
        return Vstl::eOk;
    // Asked for only once there is something to replace, so a hatch without affected loops is not
    // marked as written.
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    for (auto& [index, loop] : rebuilt)
        loops_[index] = std::move(loop);
    geometryChanged();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbHatch::updateFromSources() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    return rebuildLoopsUsing(nullptr);
}

// ---- associativity -------------------------------------------------------------------------

bool PxDbHatch::isSource(const PxDbObject* object) const {
    const PxDbObjectId id = object->objectId();
    return std::any_of(loops_.begin(), loops_.end(), [id](const std::unique_ptr<Loop>& loop) {
        return std::find(loop->sources.begin(), loop->sources.end(), id) != loop->sources.end();
    });
}

// Lets go of all loops at once, even if only one source was lost. The loops themselves stay as
// they are; the ids move to detachIds_ so that the reactors can be taken off when the hatch
// closes.
void PxDbHatch::dropAssociativity() {
    for (auto& loop : loops_) {
        detachIds_.insert(detachIds_.end(), loop->sources.begin(), loop->sources.end());
        loop->sources.clear();
    }
    associative_ = false;
    reactorsPending_ = true;
}

// Called when an object this hatch is registered with has changed. The notices that do not concern
// it are dropped before the upgrade, and after a successful upgrade the open state is always
// handed back by downgradeToNotify.
void PxDbHatch::modified(const PxDbObject* object) {
    if (object == nullptr || !associative_ || !isSource(object))
        return;
    bool wasWritable = false;
    if (upgradeFromNotify(wasWritable) != Vstl::eOk)
        return;
    // Any other failure keeps the sources, so a curve that is merely busy does not cost the hatch
    // its link.
    if (sourcesLost(rebuildLoopsUsing(object)) && assertWriteEnabled() == Vstl::eOk)
        dropAssociativity();
    downgradeToNotify(wasWritable);
}

// An associative hatch stays on its boundary: when a command moves both, the one moved last
// decides, and either order ends with the hatch on the moved boundary. A hatch turned out of
// its boundary's plane lets go of it.
void PxDbHatch::followSources() {
    // A copy outside the database (one being dragged) moves freely.
    if (!associative_ || !isPersistent())
        return;
    // Null means that the sources are opened here and every loop that has any is made again,
    // undoing a move of the hatch alone.
    const Vstl::ErrorStatus status = rebuildLoopsUsing(nullptr);
    if (sourcesLost(status))
        dropAssociativity();
}

// Only erasing counts; a source that comes back does not restore the link. No rebuild is tried,
// because the erased curve can no longer bound the hatch.
void PxDbHatch::erased(const PxDbObject* object, bool erasing) {
    if (object == nullptr || !erasing || !associative_ || !isSource(object))
        return;
    bool wasWritable = false;
    if (upgradeFromNotify(wasWritable) != Vstl::eOk)
        return;
    if (assertWriteEnabled() == Vstl::eOk)
        dropAssociativity();
    downgradeToNotify(wasWritable);
}

// Reactor changes gathered while the hatch was open are carried out here; attachToSources returns
// at once when none are pending.
void PxDbHatch::subClose() {
    attachToSources();
}

// The first close of a new object after its append counts as a close after writing only when
// the object was written in an open of its own; a new hatch with sources makes its first open
// such an open, so that it attaches itself to its sources when that close comes.
void PxDbHatch::closeAsWritten() {
    if (isPersistent() || !isWriteEnabled())
        return;
    downgradeOpen();
    upgradeOpen();
}

// Makes the source objects' reactor lists follow the associativity. A source that cannot be
// opened now (it is the object whose change is being reported) is tried again next time.
void PxDbHatch::attachToSources() {
    const PxDbObjectId self = objectId();
    // Without an id the hatch cannot be registered anywhere. The pending flag is left set, so a
    // later close does the work.
    if (!reactorsPending_ || self.isNull())
        return;
    std::vector<PxDbObjectId> stillAttached;
    // Detaching comes first, because an id can be in both lists when one loop was removed and
    // another still uses the same curve. The second pass then registers the hatch again.
    for (PxDbObjectId id : detachIds_) {
        PxDbObject* source = nullptr;
        if (pxdbOpenObject(source, id, PxDb::kForWrite, true) != Vstl::eOk) {
            stillAttached.push_back(id);
            continue;
        }
        source->removePersistentReactor(self);
        source->close();
    }
    detachIds_ = std::move(stillAttached);
    bool done = detachIds_.empty();
    for (const auto& loop : loops_) {
        for (PxDbObjectId id : loop->sources) {
            PxDbObject* source = nullptr;
            if (pxdbOpenObject(source, id, PxDb::kForWrite) != Vstl::eOk) {
                done = false;
                continue;
            }
            // Two loops may share a source, and this method also runs again after a partial
            // failure, so the test keeps the hatch from being registered twice.
            if (!source->hasPersistentReactor(self))
                source->addPersistentReactor(self);
            source->close();
        }
    }
    // Stays pending until each source has been reached, so the next close goes through the lists
    // again.
    reactorsPending_ = !done;
}

// ---- pattern and hatch lines ---------------------------------------------------------------

const std::vector<PxDbHatch::PatternLine>& PxDbHatch::patternLines() const {
    // Returns the pattern lines scaled, turned and moved to the origin point. The reference leads
    // to the cache, whose contents change when the pattern is next rebuilt.
    if (patternValid_)
        return patternCache_;
    std::vector<PatternLine> unscaled;
    double scale = patternScale_;
    switch (patternType_) {
    case kPreDefined:
        vstlPredefinedPattern(patternName_.c_str(), unscaled);
        break;
    case kCustomDefined:
        unscaled = customLines_;
        break;
    case kUserDefined:
        scale = 1.0;
        unscaled.push_back({0.0, PxGePoint2d(), PxGeVector2d(0.0, patternSpace_), {}});
        if (patternDouble_)
            unscaled.push_back({0.5 * M_PI, PxGePoint2d(), PxGeVector2d(0.0, patternSpace_), {}});
        break;
    }
    patternCache_.clear();
    const PxGeMatrix2d turn = PxGeMatrix2d::rotation(patternAngle_);
    for (PatternLine line : unscaled) {
        line.angle += patternAngle_;
        // Scale first, then turn, then shift: base (1,0) with scale 2, angle 90 degrees and origin
        // (10,0) becomes (2,0), then (0,2), then (10,2). Scaling after the shift would move the
        // origin point too.
        line.base = originPoint_ + turn * (line.base.asVector() * scale);
        // Only scaled, not turned, because the offset is measured along and across its own line
        // and so follows the line's angle.
        line.offset = line.offset * scale;
        for (double& dash : line.dashes)
            dash *= scale;
        patternCache_.push_back(std::move(line));
    }
    patternValid_ = true;
    return patternCache_;
}

int PxDbHatch::numPatternDefinitions() const {
    assertReadEnabled();
    return static_cast<int>(patternLines().size());
}

// Gives the line as it is drawn, with the hatch's scale, angle and origin applied, not as
// setPatternDefinitions received it. Dashes are appended to the caller's array.
Vstl::ErrorStatus PxDbHatch::getPatternDefinitionAt(int index, double& angle, double& baseX,
                                                    double& baseY, double& offsetX, double& offsetY,
                                                    PxGeDoubleArray& dashes) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    const std::vector<PatternLine>& lines = patternLines();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return Vstl::eInvalidIndex;
    const PatternLine& line = lines[static_cast<std::size_t>(index)];
    angle = line.angle;
    baseX = line.base.x;
    baseY = line.base.y;
    // Along and across the line, turned into the plane.
    const double c = std::cos(line.angle), s = std::sin(line.angle);
    // For a line at 90 degrees with offset (0,2), cos is 0 and sin is 1, which gives (-2,0): the
    // next line lies 2 to the left.
    offsetX = line.offset.x * c - line.offset.y * s;
    offsetY = line.offset.x * s + line.offset.y * c;
    for (double dash : line.dashes)
        dashes.append(dash);
    return Vstl::eOk;
}

// Reads a flat list holding for each line its angle, base x and y, offset x and y, and then as
// many dashes as dashCounts says. Counts {0, 2} need 5 + 7 = 12 numbers. The values are stored
// unscaled; patternLines applies the hatch's scale, angle and origin.
Vstl::ErrorStatus PxDbHatch::setPatternDefinitions(const char* patName,
                                                   const PxGeDoubleArray& lines,
                                                   const PxGeIntArray& dashCounts) {
    if (patName == nullptr || dashCounts.isEmpty())
        return Vstl::eInvalidInput;
    std::vector<PatternLine> parsed;
    int position = 0;
    for (int count : dashCounts) {
        if (count < 0 || position + 5 + count > lines.length())
            return Vstl::eInvalidInput;
        PatternLine line;
        line.angle = lines[position];
        line.base.set(lines[position + 1], lines[position + 2]);
        line.offset.set(lines[position + 3], lines[position + 4]);
        line.dashes.assign(lines.begin() + position + 5, lines.begin() + position + 5 + count);
        const bool hasLength =
            std::any_of(line.dashes.begin(), line.dashes.end(), [](double d) { return d != 0.0; });
        // With no offset across the line, its copies would all fall on one another, and dashes
        // that are all zero would never advance along it. An empty dash list is fine and means an
        // unbroken line.
        if (line.offset.y == 0.0 || (!line.dashes.empty() && !hasLength))
            return Vstl::eInvalidInput;
        parsed.push_back(std::move(line));
        position += 5 + count;
    }
    // Numbers left over mean that the counts do not describe the list, so the whole pattern is
    // refused.
    if (position != lines.length())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    customLines_ = std::move(parsed);
    patternType_ = kCustomDefined;
    patternName_ = patName;
    patternChanged();
    return Vstl::eOk;
}

// Picks the loops that the style lets take part, each with its nesting depth and the place of its
// parent in the result. The entries point into loops_, so they hold only until the loops change.
std::vector<PxDbHatch::FilledLoop> PxDbHatch::filledLoops() const {
    std::vector<const VstlEdgeLoop*> all;
    for (const auto& loop : loops_)
        all.push_back(&loop->edges);
    std::vector<int> depths, parents;
    vstlLoopNesting(all, depths, parents);
    // For loops nested at depths 0, 1 and 2, the normal style keeps all three, outer keeps depths
    // 0 and 1, and ignore keeps only depth 0.
    const int deepest = hatchStyle_ == kNormal ? INT32_MAX : (hatchStyle_ == kOuter ? 1 : 0);
    std::vector<FilledLoop> filled;
    // Maps an index in loops_ to an index in the result; -1 marks a loop that has not been taken.
    std::vector<int> filledIndex(loops_.size(), -1);
    // Parents come before their children: sort by depth.
    std::vector<std::size_t> order(loops_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return depths[a] < depths[b]; });
    for (std::size_t i : order) {
        if (depths[i] > deepest)
            continue;
        // parents refers to loops_, while the result needs its own numbering. The sort guarantees
        // that the parent's entry has been written by now.
        const int parent = parents[i] < 0 ? -1 : filledIndex[static_cast<std::size_t>(parents[i])];
        filledIndex[i] = static_cast<int>(filled.size());
        filled.push_back({loops_[i].get(), depths[i], parent});
    }
    return filled;
}

// Fills hatchLines_ with start and end points in turn, two for each line, unless the cache is
// still valid. A solid fill has no hatch lines and leaves the list empty.
Vstl::ErrorStatus PxDbHatch::computeHatchLines(bool keepPartial) const {
    if (hatchLinesValid_)
        return Vstl::eOk;
    hatchLines_.clear();
    Vstl::ErrorStatus status = Vstl::eOk;
    if (!isSolidFill()) {
        std::vector<const VstlEdgeLoop*> loops;
        for (const FilledLoop& filled : filledLoops())
            loops.push_back(&filled.loop->edges);
        status = vstlHatchLines(loops, patternLines(), kMaxHatchLines, keepPartial, hatchLines_);
    }
    hatchLinesValid_ = true;
    return status;
}

// Throws the cached lines away and computes them anew even if nothing has changed. Read access is
// enough, because only the cache is touched.
Vstl::ErrorStatus PxDbHatch::evaluateHatch(bool underEstimateNumLines) {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    hatchLinesValid_ = false;
    return computeHatchLines(underEstimateNumLines);
}

int PxDbHatch::numHatchLines() const {
    assertReadEnabled();
    computeHatchLines(true);
    return static_cast<int>(hatchLines_.size() / 2);
}

Vstl::ErrorStatus PxDbHatch::getHatchLineDataAt(int index, PxGePoint2d& startPoint,
                                                PxGePoint2d& endPoint) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (index < 0 || index >= numHatchLines())
        return Vstl::eInvalidIndex;
    startPoint = hatchLines_[2 * static_cast<std::size_t>(index)];
    endPoint = hatchLines_[2 * static_cast<std::size_t>(index) + 1];
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbHatch::getHatchLinesData(PxGePoint2dArray& startPoints,
                                               PxGePoint2dArray& endPoints) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    computeHatchLines(true);
    for (std::size_t i = 0; i + 1 < hatchLines_.size(); i += 2) {
        startPoints.append(hatchLines_[i]);
        endPoints.append(hatchLines_[i + 1]);
    }
    return Vstl::eOk;
}

// Adds the loops at even depth and subtracts those at odd depth, which are holes. Squares of side
// 10, 4 and 2 inside one another give 100 - 16 + 4 = 88 in normal style, 84 in outer and 100 in
// ignore.
Vstl::ErrorStatus PxDbHatch::getArea(double& area) const {
    if (Vstl::ErrorStatus es = assertReadEnabled(); es != Vstl::eOk)
        return es;
    if (loops_.empty())
        return Vstl::eNotApplicable;
    area = 0.0;
    for (const FilledLoop& filled : filledLoops()) {
        // The sign of the integral depends on the direction the loop runs in, so only its size is
        // used and the depth decides the sign.
        const double loopArea = std::abs(vstlLoopIntegrals(filled.loop->edges).area);
        area += filled.depth % 2 == 0 ? loopArea : -loopArea;
    }
    return Vstl::eOk;
}

// ---- plane ---------------------------------------------------------------------------------

PxGeMatrix3d PxDbHatch::planeMatrix() const {
    // The right-hand matrix acts first: it turns plane coordinates into the world, then the result
    // is moved along the normal. With normal (0,0,1) and elevation 5, the plane point (2,3) ends
    // at (2,3,5).
    return PxGeMatrix3d::translation(normal_ * elevation_) * PxGeMatrix3d::planeToWorld(normal_);
}

PxGePoint3d PxDbHatch::planeToWorld(const PxGePoint2d& point) const {
    assertReadEnabled();
    return planeMatrix() * PxGePoint3d(point.x, point.y, 0.0);
}

PxGePoint2d PxDbHatch::worldToPlane(const PxGePoint3d& point) const {
    assertReadEnabled();
    // The local z is the distance from the plane and is dropped, so a point off the plane is
    // projected onto it along the normal.
    const PxGePoint3d local = planeMatrix().inverse() * point;
    return {local.x, local.y};
}

Vstl::ErrorStatus PxDbHatch::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    // The plane passes through the point reached from the world origin by going the elevation
    // along the normal, the same point that planeMatrix moves the origin to.
    const PxGeVector3d n = normal();
    return vstlPlaneOfNormal(PxGePoint3d::kOrigin + n * elevation(), n, plane, planarity);
}
