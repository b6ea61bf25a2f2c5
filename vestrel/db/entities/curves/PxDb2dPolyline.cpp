/*
 * Implements a polyline whose vertices are separate database objects, held through an
 * owned-vertices helper, with two-dimensional positions in the plane given by normal and
 * elevation. Curve work goes through flatten, which makes a temporary lightweight polyline of line
 * and arc segments; the two spline kinds build a B-spline from control vertices instead.
 * makeGeCurve leaves the flat form in flat_, which the parameter conversions read, so they ask for
 * the curve first. Edits that change the curve call beginGeometryEdit before a field or vertex is
 * touched, and DWG filing writes and reads the fields in one fixed order.
 */
#include "PxDb2dPolyline.h"

#include "PxDbArc.h"
#include "PxDbDxfFiler.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxGeCircArc3d.h"
#include "PxGeMatrix3d.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlEcsAxis.h"
#include "db/entities/curves/VstlOwnedVertices.h"

class PxDb2dPolyline::Vertices : public VstlOwnedVertices {};

PXRX_DXF_DEFINE_MEMBERS(PxDb2dPolyline, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "POLYLINE", nullptr)

PxDb2dPolyline::PxDb2dPolyline() : vertices_(std::make_unique<Vertices>()) {}

PxDb2dPolyline::PxDb2dPolyline(PxDb::Poly2dType type, const PxGePoint3dArray& vertices,
                               double elevation, bool closed, double defStartWidth,
                               double defEndWidth, const PxGeDoubleArray* bulges)
    : vertices_(std::make_unique<Vertices>()), polyType_(type), closed_(closed),
      defaultStartWidth_(defStartWidth), defaultEndWidth_(defEndWidth), elevation_(elevation) {
    // The z of the given points is not used: each vertex gets the elevation. Bulges may be missing
    // or too few; with four points and two bulges, the last two vertices get 0, a straight
    // segment.
    for (int i = 0; i < vertices.length(); ++i) {
        const double bulge = bulges != nullptr && i < bulges->length() ? (*bulges)[i] : 0.0;
        const PxGePoint3d position(vertices[i].x, vertices[i].y, elevation);
        appendVertex(new PxDb2dVertex(position, bulge, defStartWidth, defEndWidth));
    }
}

// Defined here because Vertices is complete in this file alone, and destroying the holder needs
// the complete type.
PxDb2dPolyline::~PxDb2dPolyline() = default;

PxDb::Poly2dType PxDb2dPolyline::polyType() const {
    assertReadEnabled();
    return polyType_;
}

// Kind, elevation, normal, closing and vertices feed makeGeCurve, so their setters go through
// beginGeometryEdit; default widths, thickness and linetype generation do not, and ask
// assertWriteEnabled instead. In both cases a refusal leaves the field as it was.
Vstl::ErrorStatus PxDb2dPolyline::setPolyType(PxDb::Poly2dType type) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    polyType_ = type;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::appendVertex(PxDbObjectId& id, PxDb2dVertex* vertex) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    return vertices_->append(*this, id, vertex);
}

Vstl::ErrorStatus PxDb2dPolyline::appendVertex(PxDb2dVertex* vertex) {
    PxDbObjectId id;
    return appendVertex(id, vertex);
}

PxDbObjectIterator* PxDb2dPolyline::vertexIterator() const {
    // Vertices made with the polyline before it joined a drawing join it now.
    vertices_->commit(const_cast<PxDb2dPolyline&>(*this));
    return new PxDbObjectIterator(vertices_->ids());
}

void PxDb2dPolyline::subClose() {
    vertices_->commit(*this);
    geometryChanged();
}

PxGePoint3d PxDb2dPolyline::vertexPosition(const PxDb2dVertex& vertex) const {
    // The normal is normalised on a copy because the filing functions store it as read.
    PxGeVector3d z = normal_;
    z.normalize();
    const PxGeVector3d x = vstlEcsXAxis(z);
    const PxGePoint3d p = vertex.position();
    // Plane coordinates become a world point, and the height comes from elevation_, not from the
    // vertex's own z. With normal (0,0,1), x axis (1,0,0) and elevation 5, a vertex at (2,3) gives
    // (2,3,5).
    return PxGePoint3d::kOrigin + x * p.x + z.crossProduct(x) * p.y + z * elevation_;
}

double PxDb2dPolyline::defaultStartWidth() const {
    assertReadEnabled();
    return defaultStartWidth_;
}

double PxDb2dPolyline::defaultEndWidth() const {
    assertReadEnabled();
    return defaultEndWidth_;
}

Vstl::ErrorStatus PxDb2dPolyline::setDefaultStartWidth(double width) {
    if (width < 0.0)
        return Vstl::eNegativeValueNotAllowed;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Only the default changes; vertices already made keep their own widths.
    defaultStartWidth_ = width;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::setDefaultEndWidth(double width) {
    if (width < 0.0)
        return Vstl::eNegativeValueNotAllowed;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    defaultEndWidth_ = width;
    return Vstl::eOk;
}

bool PxDb2dPolyline::isLinetypeGenerationOn() const {
    assertReadEnabled();
    return linetypeGeneration_;
}

Vstl::ErrorStatus PxDb2dPolyline::setLinetypeGenerationOn() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    linetypeGeneration_ = true;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::setLinetypeGenerationOff() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    linetypeGeneration_ = false;
    recordGraphicsModified();
    return Vstl::eOk;
}

double PxDb2dPolyline::elevation() const {
    assertReadEnabled();
    return elevation_;
}

Vstl::ErrorStatus PxDb2dPolyline::setElevation(double elevation) {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    elevation_ = elevation;
    return Vstl::eOk;
}

double PxDb2dPolyline::thickness() const {
    assertReadEnabled();
    return thickness_;
}

Vstl::ErrorStatus PxDb2dPolyline::setThickness(double thickness) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    thickness_ = thickness;
    recordGraphicsModified();
    return Vstl::eOk;
}

PxGeVector3d PxDb2dPolyline::normal() const {
    assertReadEnabled();
    return normal_;
}

Vstl::ErrorStatus PxDb2dPolyline::setNormal(const PxGeVector3d& normal) {
    // A zero vector has no direction to normalise and would leave the polyline without a plane.
    if (normal.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    normal_ = normal;
    normal_.normalize();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::makeClosed() {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    closed_ = true;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::makeOpen() {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    closed_ = false;
    return Vstl::eOk;
}

bool PxDb2dPolyline::isClosed() const {
    assertReadEnabled();
    return closed_;
}

bool PxDb2dPolyline::isSplineFit() const {
    return polyType_ == PxDb::k2dQuadSplinePoly || polyType_ == PxDb::k2dCubicSplinePoly;
}

// Copies what shapes the curve: plane, closing, and each vertex's position, bulge and widths.
// Thickness, default widths and entity properties are left behind, so a caller that needs them has
// to take them from this object, as explode does for the properties.
std::unique_ptr<PxDbPolyline> PxDb2dPolyline::flatten() const {
    auto polyline = std::make_unique<PxDbPolyline>();
    polyline->normal_ = normal_;
    polyline->elevation_ = elevation_;
    polyline->closed_ = closed_;
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        const auto* v = PxDb2dVertex::cast(&vertex);
        // Spline control vertices are not points on the curve, so they are skipped; extendAs uses
        // the same test, which keeps its index in step with this list.
        if (v == nullptr || v->vertexType() == PxDb::k2dSplineCtlVertex)
            return true;
        const PxGePoint3d p = v->position();
        polyline->vertices_.push_back(PxDbPolyline::Vertex{PxGePoint2d(p.x, p.y), v->bulge(),
                                                           v->startWidth(), v->endWidth()});
        return true;
    });
    return polyline;
}

std::unique_ptr<PxGeCurve3d> PxDb2dPolyline::makeGeCurve() const {
    // Stored for the spline kinds too, but read just for the others. It is rebuilt with every
    // curve made, so segments and parameters describe the same vertices.
    flat_ = flatten();
    if (!isSplineFit())
        return flat_->geCurve().copyCurve();
    // The spline kinds: the B-spline of the control vertices (all vertices when none is
    // marked as one).
    std::vector<PxGePoint3d> control;
    std::vector<PxGePoint3d> all;
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        const auto* v = PxDb2dVertex::cast(&vertex);
        if (v == nullptr)
            return true;
        all.push_back(vertexPosition(*v));
        if (v->vertexType() == PxDb::k2dSplineCtlVertex)
            control.push_back(all.back());
        return true;
    });
    const int degree = polyType_ == PxDb::k2dQuadSplinePoly ? 2 : 3;
    return vstlControlSpline(control.empty() ? all : control, degree, closed_);
}

double PxDb2dPolyline::toGeParam(double param) const {
    // Called for its side effect: flat_ is filled when the curve is made, and without this it
    // could be empty or belong to older vertices. A spline's parameters are those of its B-spline,
    // so they pass unchanged.
    geCurve();
    return isSplineFit() ? param : flat_->toGeParam(param);
}

double PxDb2dPolyline::fromGeParam(double geParam) const {
    geCurve();
    return isSplineFit() ? geParam : flat_->fromGeParam(geParam);
}

double PxDb2dPolyline::geParamRate(double param) const {
    geCurve();
    return isSplineFit() ? 1.0 : flat_->geParamRate(param);
}

std::unique_ptr<PxGeCurve3d> PxDb2dPolyline::makeExtendedGeCurve() const {
    return geCurve().copyCurve();
}

bool PxDb2dPolyline::setFromGeCurve(const PxGeCurve3d&) {
    // The vertices are edited one by one.
    return false;
}

// The polyline lengthened as its flat form is (its first or last segment carried on, a
// straight one along its line, an arc along its circle); the vertices take the flat form's
// new ends. Spline-fit polylines, whose curve only approaches their vertices, have no such
// ends.
Vstl::ErrorStatus
PxDb2dPolyline::extendAs(const std::function<Vstl::ErrorStatus(PxDbPolyline&)>& extendFlat) {
    if (closed_ || isSplineFit())
        return Vstl::eNotApplicable;
    // The extension is tried on a temporary form first: when it fails, or the edit is refused, no
    // vertex has changed.
    const std::unique_ptr<PxDbPolyline> flat = flatten();
    if (Vstl::ErrorStatus es = extendFlat(*flat); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    std::size_t index = 0;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        auto* v = PxDb2dVertex::cast(&vertex);
        if (v == nullptr || v->vertexType() == PxDb::k2dSplineCtlVertex)
            return true;
        if (index >= flat->vertices_.size())
            return false;
        const PxDbPolyline::Vertex& moved = flat->vertices_[index++];
        const PxGePoint3d position = v->position();
        // Vertices are written just where something moved, and the stored z is kept. When the last
        // segment from (0,0) to (10,0) is carried on to (15,0), the first vertex stays untouched
        // and the second gets x 15.
        if (!position.isEqualTo(PxGePoint3d(moved.point.x, moved.point.y, position.z)))
            v->setPosition(PxGePoint3d(moved.point.x, moved.point.y, position.z));
        if (v->bulge() != moved.bulge)
            v->setBulge(moved.bulge);
        return true;
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::extend(double newParam) {
    return extendAs([newParam](PxDbPolyline& flat) { return flat.extend(newParam); });
}

Vstl::ErrorStatus PxDb2dPolyline::extend(bool extendStart, const PxGePoint3d& toPoint) {
    return extendAs([&](PxDbPolyline& flat) { return flat.extend(extendStart, toPoint); });
}

// The cheap tests come first; a flat form is built only for a non-uniform transform of a
// non-spline kind. Stretching x by 2 is accepted for a polyline of straight segments and refused
// when one has a bulge.
bool PxDb2dPolyline::canTransformBy(const PxGeMatrix3d& transform) const {
    // Arcs stay arcs only under a uniform scale; straight segments and the control points of
    // the spline kinds follow any affine transform that keeps the plane a plane.
    return transform.isUniScaledOrtho() || isSplineFit() || flatten()->isOnlyLines();
}

Vstl::ErrorStatus PxDb2dPolyline::transformBy(const PxGeMatrix3d& transform) {
    if (!canTransformBy(transform))
        return Vstl::eCannotScaleNonUniformly;
    const PxGeMatrix3d oldToWorld = PxGeMatrix3d().setCoordSystem(
        PxGePoint3d::kOrigin, vstlEcsXAxis(normal_),
        PxGeVector3d(normal_).normalize().crossProduct(vstlEcsXAxis(normal_)),
        PxGeVector3d(normal_).normalize());
    // Worked out before the edit begins, so a transform that flattens the plane to nothing is
    // refused with the polyline unchanged.
    const PxGeVector3d normal = vstlTransformedPlaneNormal(oldToWorld, transform);
    if (normal.isZeroLength())
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    const PxGeMatrix3d newToWorld =
        PxGeMatrix3d().setCoordSystem(PxGePoint3d::kOrigin, vstlEcsXAxis(normal),
                                      normal.crossProduct(vstlEcsXAxis(normal)), normal);
    // Read from right to left: old plane coordinates to world, through the transform, then into
    // the new plane's frame. When both frames are the world axes the product is the transform
    // itself.
    const PxGeMatrix3d vertexTransform = newToWorld.inverse() * transform * oldToWorld;
    const double scale = transform.scale();
    const bool mirrors = transform.det() < 0.0;
    bool first = true;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        auto* v = PxDb2dVertex::cast(&vertex);
        if (v == nullptr)
            return true;
        PxGePoint3d p = v->position();
        p.z = elevation_;
        p.transformBy(vertexTransform);
        if (first)
            elevation_ = p.z;
        first = false;
        v->setPosition(PxGePoint3d(p.x, p.y, 0.0));
        v->setStartWidth(v->startWidth() * scale);
        v->setEndWidth(v->endWidth() * scale);
        if (mirrors)
            v->setBulge(-v->bulge());
        return true;
    });
    normal_ = normal;
    thickness_ *= scale;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                                PxIntArray&) const {
    vertices_->forEach(PxDb::kForRead, [&](PxDbVertex& vertex) {
        // Control vertices of the spline kinds get grips too, so a grip's index is the vertex's
        // place in the list, which moveGripPointsAt counts on.
        if (const auto* v = PxDb2dVertex::cast(&vertex))
            gripPoints.append(vertexPosition(*v));
        return true;
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::moveGripPointsAt(const PxIntArray& indices,
                                                   const PxGeVector3d& offset) {
    // Every index is checked before anything moves, so one bad index leaves all vertices in place.
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices_->size())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The offset counts in the polyline's own plane.
    PxGeVector3d z = normal_;
    z.normalize();
    const PxGeVector3d x = vstlEcsXAxis(z);
    const PxGeVector3d y = z.crossProduct(x);
    int index = 0;
    vertices_->forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        auto* v = PxDb2dVertex::cast(&vertex);
        // The offset is split along the plane's axes and its share along the normal is dropped:
        // (1,2,7) moves a vertex by (1,2) when the plane's axes are the world's. An index given
        // twice still moves its vertex once.
        if (v != nullptr && indices.contains(index))
            v->setPosition(v->position() +
                           PxGeVector3d(offset.dotProduct(x), offset.dotProduct(y), 0.0));
        ++index;
        return true;
    });
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDb2dPolyline::explode(PxArray<PxDbEntity*>& entities) const {
    if (isSplineFit())
        return Vstl::eCannotExplodeEntity;
    const std::unique_ptr<PxDbPolyline> flat = flatten();
    for (unsigned int i = 0; i < flat->numSegments(); ++i) {
        auto piece = flat->segmentCurve(i);
        if (piece == nullptr)
            continue;
        PxDbEntity* entity = PxDbCurve::createFromGeCurve(*piece, &normal_);
        if (entity == nullptr)
            continue;
        entity->setPropertiesFrom(this);
        // The pieces are new objects that pass to the caller through the array; nothing here adds
        // them to a drawing. Segments that give no curve or no entity are left out.
        entities.append(entity);
    }
    return Vstl::eOk;
}

void PxDb2dPolyline::listFields() const {
    pxutPrintf("\n  %s", closed_ ? "Closed" : "Open");
    PxGePoint3dArray points;
    PxIntArray modes;
    // getGripPoints leaves its two integer arrays alone, so one array serves for both. The list
    // therefore shows world positions, control vertices included.
    getGripPoints(points, modes, modes);
    for (int i = 0; i < points.length(); ++i)
        pxutPrintf("\n  VERTEX at point  %s", vstlListPoint(points[i]).c_str());
}

Vstl::ErrorStatus PxDb2dPolyline::dwgOutFields(PxDbDwgFiler* filer) const {
    // dwgInFields reads in exactly this order, so a field added or moved here has to be changed
    // there in the same place; the vertices come last in both.
    PxDbCurve::dwgOutFields(filer);
    vstlFileOut(filer, polyType_);
    filer->writeBool(closed_);
    filer->writeBool(linetypeGeneration_);
    filer->writeDouble(defaultStartWidth_);
    filer->writeDouble(defaultEndWidth_);
    filer->writeDouble(elevation_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(normal_);
    vertices_->dwgOut(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb2dPolyline::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dwgInFields(filer); es != Vstl::eOk)
        return es;
    vstlFileInField(filer, "polyType", polyType_,
                    VSTL_FIELD_CHECK(v >= PxDb::k2dSimplePoly && v <= PxDb::k2dCubicSplinePoly));
    filer->readBool(&closed_);
    filer->readBool(&linetypeGeneration_);
    filer->readDouble(&defaultStartWidth_);
    filer->readDouble(&defaultEndWidth_);
    filer->readDouble(&elevation_);
    filer->readDouble(&thickness_);
    filer->readVector3d(&normal_);
    return vertices_->dwgIn(filer);
}

Vstl::ErrorStatus PxDb2dPolyline::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDb2dPolyline");
    // Bit 1 marks closed and bit 128 linetype generation, so a polyline with both writes 129.
    filer->writeInt16(
        70, static_cast<std::int16_t>((closed_ ? 1 : 0) | (linetypeGeneration_ ? 128 : 0)));
    filer->writeInt16(75, static_cast<std::int16_t>(polyType_));
    // The elevation is the z of the polyline's dummy point.
    filer->writePoint3d(10, PxGePoint3d(0, 0, elevation_));
    filer->writeDouble(39, thickness_);
    filer->writeDouble(40, defaultStartWidth_);
    filer->writeDouble(41, defaultEndWidth_);
    filer->writeVector3d(210, normal_);
    // The vertices are objects of their own in the file; the polyline lists them in order.
    for (PxDbObjectId id : vertices_->ids())
        filer->writeObjectId(360, id);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDb2dPolyline::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Values that need checking or unpacking wait in locals until the whole subclass has been
    // read. A file without group 70 gives an open polyline with linetype generation off.
    std::int16_t flags = 0;
    std::int16_t type = 0;
    PxGePoint3d elevationPoint;
    std::vector<PxDbObjectId> vertexIds;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDb2dPolyline", [&](const PxResBuf& item) {
            PxDbObjectId id;
            switch (item.restype) {
            case 360:
                // The comma expression adds the id only after it was read, and answers true. The
                // order of the 360 groups becomes the vertex order.
                return vstlDxfIn(item, id) && (vertexIds.push_back(id), true);
            case 70:
                return vstlDxfIn(item, flags);
            case 75:
                return vstlDxfIn(item, type);
            case 10:
                return vstlDxfIn(item, elevationPoint);
            case 39:
                return vstlDxfIn(item, thickness_);
            case 40:
                return vstlDxfIn(item, defaultStartWidth_);
            case 41:
                return vstlDxfIn(item, defaultEndWidth_);
            case 210:
                return vstlDxfIn(item, normal_);
            default:
                return false;
            }
        });
    if (status != Vstl::eOk)
        return status;
    // Checked before the cast below, so polyType_ does not get a number outside the known kinds.
    if (type < PxDb::k2dSimplePoly || type > PxDb::k2dCubicSplinePoly)
        return Vstl::eBadDxfFile;
    elevation_ = elevationPoint.z;
    closed_ = (flags & 1) != 0;
    linetypeGeneration_ = (flags & 128) != 0;
    vertices_->setFiledIds(std::move(vertexIds));
    polyType_ = static_cast<PxDb::Poly2dType>(type);
    return Vstl::eOk;
}

// The copy gets vertices of its own.
Vstl::ErrorStatus PxDb2dPolyline::getTransformedCopy(const PxGeMatrix3d& transform,
                                                     PxDbEntity*& copy) const {
    // Cleared first, so that a failed copy or transform below leaves the caller with null.
    copy = nullptr;
    if (!canTransformBy(transform))
        return PxDbCurve::getTransformedCopy(transform, copy);
    auto made = std::make_unique<PxDb2dPolyline>();
    // The copy needs its vertices before transformBy, which rewrites them one by one; this
    // object's own stay as they are. If either step fails, the unique_ptr deletes the copy.
    Vstl::ErrorStatus es = VstlOwnedVertices::copyOwner(*this, *made, *made->vertices_);
    if (es == Vstl::eOk)
        es = made->transformBy(transform);
    if (es != Vstl::eOk)
        return es;
    copy = made.release();
    return Vstl::eOk;
}
