/*
 * Keeps the polyline's kind and closed flag as plain fields and its points in vertex objects that
 * the polyline owns. positions() picks the vertices that shape the curve, and makeGeCurve() joins
 * them into a line chain or uses them as spline control points, leaving behind the segment data
 * that the parameter conversions need. Edits call beginGeometryEdit() before a flag or vertex
 * changes, so the cached curve is dropped and rebuilt from the new state on next use.
 */
#include "PxDb3dPolyline.h"

#include "PxDbDxfFiler.h"
#include "PxDbLine.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlOwnedVertices.h"

class PxDb3dPolyline::Vertices : public VstlOwnedVertices {};

PXRX_DXF_DEFINE_MEMBERS(PxDb3dPolyline, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "POLYLINE", nullptr)

PxDb3dPolyline::PxDb3dPolyline() : vertices_(std::make_unique<Vertices>()) {}

// Points become vertices in array order. A closed polyline does not repeat its first point at the
// end, because the flag itself supplies the closing segment.
PxDb3dPolyline::PxDb3dPolyline(PxDb::Poly3dType type, const PxGePoint3dArray& vertices, bool closed)
    : vertices_(std::make_unique<Vertices>()), polyType_(type), closed_(closed) {
    for (int i = 0; i < vertices.length(); ++i)
        appendVertex(new PxDb3dPolylineVertex(vertices[i]));
}

// Defaulted here because the smart pointer needs Vertices to be a complete type when it deletes
// it.
PxDb3dPolyline::~PxDb3dPolyline() = default;

PxDb::Poly3dType PxDb3dPolyline::polyType() const {
    assertReadEnabled();
    return polyType_;
}

// Changes the kind alone. The vertices keep their own types, so positions() may pick a different
// set of them afterwards.
Vstl::ErrorStatus PxDb3dPolyline::setPolyType(PxDb::Poly3dType type) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    polyType_ = type;
    return Vstl::eOk;
}

// The edit begins first, so an object that is not open for write refuses before its vertex list is
// touched.
Vstl::ErrorStatus PxDb3dPolyline::appendVertex(PxDbObjectId& id, PxDb3dPolylineVertex* vertex) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    return vertices_->append(*this, id, vertex);
}

Vstl::ErrorStatus PxDb3dPolyline::appendVertex(PxDb3dPolylineVertex* vertex) {
    PxDbObjectId id;
    return appendVertex(id, vertex);
}

// The const_cast lets a read-only call commit pending vertices. The iterator is a new object that
// the caller has to delete.
PxDbObjectIterator* PxDb3dPolyline::vertexIterator() const {
    // Vertices made with the polyline before it joined a drawing join it now.
    vertices_->commit(const_cast<PxDb3dPolyline&>(*this));
    return new PxDbObjectIterator(vertices_->ids());
}

// Dropping the cached curve makes the next query read the vertices afresh.
void PxDb3dPolyline::subClose() {
    vertices_->commit(*this);
    geometryChanged();
}

// No vertex is added; the flag alone changes the segment count. Four points give 3 segments when
// open and 4 when closed.
Vstl::ErrorStatus PxDb3dPolyline::makeClosed() {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    closed_ = true;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dPolyline::makeOpen() {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    closed_ = false;
    return Vstl::eOk;
}

// Answers from the flag, where PxDbCurve::isClosed() asks the geometry. An open polyline whose
// last point lies on its first still counts as open.
bool PxDb3dPolyline::isClosed() const {
    assertReadEnabled();
    return closed_;
}

std::vector<PxGePoint3d> PxDb3dPolyline::positions() const {
    // The spline kinds are shaped by their control vertices, the simple kind by the others.
    const bool spline = polyType_ != PxDb::k3dSimplePoly;
    std::vector<PxGePoint3d> points;
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        const auto* v = PxDb3dPolylineVertex::cast(&vertex);
        // Comparing with spline keeps control vertices for the spline kinds and all the others for
        // the simple kind. With 4 control vertices and 20 that are neither control nor simple, a
        // cubic polyline yields 4 points and a simple one 20. The second branch lets simple
        // vertices serve as control points too.
        if (v != nullptr && (v->vertexType() == PxDb::k3dControlVertex) == spline)
            points.push_back(v->position());
        else if (v != nullptr && spline && v->vertexType() == PxDb::k3dSimpleVertex)
            points.push_back(v->position());
        return true;
    });
    return points;
}

std::unique_ptr<PxGeCurve3d> PxDb3dPolyline::makeGeCurve() const {
    switch (polyType_) {
    case PxDb::k3dSimplePoly: {
        const std::vector<PxGePoint3d> points = positions();
        const size_t count = points.size();
        // Four points give 4 segments closed and 3 open; one point gives 0 either way. The test
        // for an empty list keeps the unsigned count - 1 from wrapping round.
        segments_ = static_cast<int>(closed_ && count > 1 ? count : count > 0 ? count - 1 : 0);
        // The chain build also fills pieceSegments_, which toGeParam() and fromGeParam() use
        // together with segments_.
        return vstlLineChain(points, closed_, &pieceSegments_);
    }
    case PxDb::k3dQuadSplinePoly:
        return vstlControlSpline(positions(), 2, closed_);
    case PxDb::k3dCubicSplinePoly:
        return vstlControlSpline(positions(), 3, closed_);
    }
    return vstlLineChain(positions(), closed_);
}

// The result of geCurve() is ignored on purpose: the call rebuilds a dropped curve, and that
// refreshes segments_ and pieceSegments_. Without it the conversion after an edit would use the
// old segments. The spline kinds share their parameter with the geometry.
double PxDb3dPolyline::toGeParam(double param) const {
    geCurve();
    if (polyType_ != PxDb::k3dSimplePoly)
        return param;
    return vstlChainToGeParam(pieceSegments_, segments_, param);
}

double PxDb3dPolyline::fromGeParam(double geParam) const {
    geCurve();
    if (polyType_ != PxDb::k3dSimplePoly)
        return geParam;
    return vstlChainFromGeParam(pieceSegments_, segments_, geParam);
}

// Because of this refusal PxDbCurve::extend() cannot succeed on a 3D polyline.
bool PxDb3dPolyline::setFromGeCurve(const PxGeCurve3d&) {
    // The vertices are edited one by one (transformBy, grips).
    return false;
}

// Moves every vertex in the list, also those that positions() skips for the current kind, so
// control points and curve points stay together.
Vstl::ErrorStatus PxDb3dPolyline::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        vertex.transformBy(transform);
        return true;
    });
    return Vstl::eOk;
}

// Grip i belongs to vertex i as long as each vertex in the list is a PxDb3dPolylineVertex;
// moveGripPointsAt() counts on that numbering.
Vstl::ErrorStatus PxDb3dPolyline::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                                PxIntArray&) const {
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        if (const auto* v = PxDb3dPolylineVertex::cast(&vertex))
            gripPoints.append(v->position());
        return true;
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dPolyline::moveGripPointsAt(const PxIntArray& indices,
                                                   const PxGeVector3d& offset) {
    // All indices are checked before the edit begins, so one bad index leaves every vertex where
    // it was.
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices_->size())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    int index = 0;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        // The counter has to advance for each vertex, chosen or not. Walking the vertices rather
        // than the indices moves a vertex once even if its index is listed twice.
        if (indices.contains(index++)) {
            auto* v = PxDb3dPolylineVertex::cast(&vertex);
            if (v != nullptr)
                v->setPosition(v->position() + offset);
        }
        return true;
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb3dPolyline::explode(PxArray<PxDbEntity*>& entities) const {
    if (polyType_ != PxDb::k3dSimplePoly)
        return Vstl::eCannotExplodeEntity;
    std::vector<PxGePoint3d> points = positions();
    // Repeating the first point gives the closing line: a closed square has 4 points, 5 after
    // this, and explodes into 4 lines. A lone point is not repeated, as that would give a line of
    // no length.
    if (closed_ && points.size() > 1)
        points.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The lines are new objects that pass to the caller through the array.
        auto* line = new PxDbLine(points[i], points[i + 1]);
        line->setPropertiesFrom(this);
        entities.append(line);
    }
    return Vstl::eOk;
}

void PxDb3dPolyline::listFields() const {
    pxutPrintf("\n  %s", closed_ ? "Closed" : "Open");
    for (const PxGePoint3d& p : positions())
        pxutPrintf("\n  VERTEX at point  %s", vstlListPoint(p).c_str());
}

// Kind, closed flag and vertices go out in the order in which dwgInFields() reads them.
Vstl::ErrorStatus PxDb3dPolyline::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbCurve::dwgOutFields(filer);
    vstlFileOut(filer, polyType_);
    filer->writeBool(closed_);
    vertices_->dwgOut(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dPolyline::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dwgInFields(filer); es != Vstl::eOk)
        return es;
    vstlFileInField(filer, "polyType", polyType_,
                    VSTL_FIELD_CHECK(v >= PxDb::k3dSimplePoly && v <= PxDb::k3dCubicSplinePoly));
    filer->readBool(&closed_);
    return vertices_->dwgIn(filer);
}

Vstl::ErrorStatus PxDb3dPolyline::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDb3dPolyline");
    // Flag 8 marks a 3D polyline; 1 a closed one.
    filer->writeInt16(70, static_cast<std::int16_t>(8 | (closed_ ? 1 : 0)));
    filer->writeInt16(75, static_cast<std::int16_t>(polyType_));
    // The vertices are objects of their own in the file; the polyline lists them in order.
    for (PxDbObjectId id : vertices_->ids())
        filer->writeObjectId(360, id);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb3dPolyline::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // The values are read into locals, and the members are set after the subclass has been read
    // and the kind checked. A file without group 70 therefore gives an open polyline.
    std::int16_t flags = 0;
    std::int16_t type = 0;
    std::vector<PxDbObjectId> vertexIds;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDb3dPolyline", [&](const PxResBuf& item) {
            PxDbObjectId id;
            // The comma expression yields true after the push, so an id is kept only when it could
            // be read.
            if (item.restype == 360)
                return vstlDxfIn(item, id) && (vertexIds.push_back(id), true);
            if (item.restype == 70)
                return vstlDxfIn(item, flags);
            if (item.restype == 75)
                return vstlDxfIn(item, type);
            return false;
        });
    if (status != Vstl::eOk)
        return status;
    if (type < PxDb::k3dSimplePoly || type > PxDb::k3dCubicSplinePoly)
        return Vstl::eBadDxfFile;
    closed_ = (flags & 1) != 0;
    polyType_ = static_cast<PxDb::Poly3dType>(type);
    vertices_->setFiledIds(std::move(vertexIds));
    return Vstl::eOk;
}

// The copy gets vertices of its own.
Vstl::ErrorStatus PxDb3dPolyline::getTransformedCopy(const PxGeMatrix3d& transform,
                                                     PxDbEntity*& copy) const {
    copy = nullptr;
    // A matrix that canTransformBy() turns down goes to the base class, which builds a new curve
    // from the geometry.
    if (!canTransformBy(transform))
        return PxDbCurve::getTransformedCopy(transform, copy);
    // The smart pointer frees the half-made copy if copying or transforming fails, and the caller
    // then sees a null pointer.
    auto made = std::make_unique<PxDb3dPolyline>();
    Vstl::ErrorStatus es = VstlOwnedVertices::copyOwner(*this, *made, *made->vertices_);
    if (es == Vstl::eOk)
        es = made->transformBy(transform);
    if (es != Vstl::eOk)
        return es;
    copy = made.release();
    return Vstl::eOk;
}
