/*
 * Keeps a leader as a list of vertices with flags for its arrow head, spline path and hook line,
 * plus a link to its annotation. Vertices, spline flag and normal change inside beginGeometryEdit,
 * and makeGeCurve turns the vertices into either a chain of lines or one curve through them.
 * Changes that leave that curve alone ask for write access without a geometry edit. Both extend
 * overloads work out the new end before they touch a vertex, and arrowHeadTriangle serves the
 * drawing and the extents alike. The dwg pair depends on one fixed field order, while the dxf pair
 * matches fields by group code.
 */
#include "PxDbLeader.h"

#include "PxDbDxfFiler.h"
#include "PxGeNurbCurve3d.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/curves/VstlCurveFactory.h"

#include <algorithm>
#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbLeader, PxDbCurve, PxDb::kDwgCurrent, 0, 0, "LEADER", nullptr)

namespace {

// The arrow head's length and half width as a fraction of it.
constexpr double kArrowSize = 0.18;
constexpr double kArrowHalfWidth = 1.0 / 6.0;

} // namespace

PxDbLeader::PxDbLeader() = default;
PxDbLeader::~PxDbLeader() = default;

int PxDbLeader::numVertices() const {
    assertReadEnabled();
    return static_cast<int>(vertices_.size());
}

bool PxDbLeader::appendVertex(const PxGePoint3d& point) {
    // A point that isEqualTo takes for the last vertex is refused before the edit begins, so a
    // refused call changes nothing. Repeats can still arise through setVertexAt, grip moves and
    // filing, which is why the code for the end segments skips them.
    if (!vertices_.empty() && vertices_.back().isEqualTo(point))
        return false;
    if (beginGeometryEdit() != Vstl::eOk)
        return false;
    vertices_.push_back(point);
    return true;
}

void PxDbLeader::removeLastVertex() {
    if (vertices_.empty() || beginGeometryEdit() != Vstl::eOk)
        return;
    vertices_.pop_back();
}

// An empty leader answers with the origin. Since a real vertex may lie there too, numVertices is
// what tells the two apart.
PxGePoint3d PxDbLeader::firstVertex() const {
    assertReadEnabled();
    return vertices_.empty() ? PxGePoint3d::kOrigin : vertices_.front();
}

PxGePoint3d PxDbLeader::lastVertex() const {
    assertReadEnabled();
    return vertices_.empty() ? PxGePoint3d::kOrigin : vertices_.back();
}

PxGePoint3d PxDbLeader::vertexAt(int index) const {
    assertReadEnabled();
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number.
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size())
        return PxGePoint3d::kOrigin;
    return vertices_[static_cast<size_t>(index)];
}

// The new point is not compared with its neighbours, so this call may leave two equal vertices in
// a row.
bool PxDbLeader::setVertexAt(int index, const PxGePoint3d& point) {
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size())
        return false;
    if (beginGeometryEdit() != Vstl::eOk)
        return false;
    vertices_[static_cast<size_t>(index)] = point;
    return true;
}

bool PxDbLeader::hasArrowHead() const {
    assertReadEnabled();
    return arrowHead_;
}

void PxDbLeader::enableArrowHead() {
    // The arrow head is no part of the curve, so write access and a graphics notice are enough and
    // no geometry edit is begun.
    if (assertWriteEnabled() == Vstl::eOk) {
        arrowHead_ = true;
        recordGraphicsModified();
    }
}

void PxDbLeader::disableArrowHead() {
    if (assertWriteEnabled() == Vstl::eOk) {
        arrowHead_ = false;
        recordGraphicsModified();
    }
}

bool PxDbLeader::hasHookLine() const {
    assertReadEnabled();
    return hookLine_;
}

// The flag decides which curve makeGeCurve builds, hence the geometry edit. With fewer than three
// vertices it is stored, but the leader keeps its straight path until more vertices come.
void PxDbLeader::setToSplineLeader() {
    if (beginGeometryEdit() == Vstl::eOk)
        splined_ = true;
}

void PxDbLeader::setToStraightLeader() {
    if (beginGeometryEdit() == Vstl::eOk)
        splined_ = false;
}

bool PxDbLeader::isSplined() const {
    assertReadEnabled();
    return splined_;
}

PxGeVector3d PxDbLeader::normal() const {
    assertReadEnabled();
    return normal_;
}

Vstl::ErrorStatus PxDbLeader::setNormal(const PxGeVector3d& normal) {
    // A zero vector cannot be normalized, so it is refused before the edit and the old normal
    // stays. The stored normal has unit length.
    if (normal.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    normal_ = normal;
    normal_.normalize();
    return Vstl::eOk;
}

PxDbObjectId PxDbLeader::dimensionStyle() const {
    assertReadEnabled();
    return dimStyle_;
}

void PxDbLeader::setDimensionStyle(const PxDbObjectId& dimStyleId) {
    if (assertWriteEnabled() == Vstl::eOk)
        dimStyle_ = dimStyleId;
}

PxDbLeader::AnnoType PxDbLeader::annoType() const {
    assertReadEnabled();
    return annoType_;
}

PxDbObjectId PxDbLeader::annotationObjId() const {
    assertReadEnabled();
    return annotation_;
}

Vstl::ErrorStatus PxDbLeader::attachAnnotation(const PxDbObjectId& annotationId, double width,
                                               double height, AnnoType type) {
    // A link without a type, or a type without a link, is refused, so after a successful call
    // annotation_ and annoType_ are both set. evaluateLeader relies on this pairing when it
    // derives the hook line from the type.
    if (annotationId.isNull() || type == kNoAnno)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    annotation_ = annotationId;
    annoType_ = type;
    annoWidth_ = width;
    annoHeight_ = height;
    hookLine_ = true;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLeader::detachAnnotation() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Undoes what attachAnnotation set, field by field. The annotation offset is not part of that
    // set and keeps its value.
    annotation_ = PxDbObjectId::kNull;
    annoType_ = kNoAnno;
    annoWidth_ = annoHeight_ = 0.0;
    hookLine_ = false;
    recordGraphicsModified();
    return Vstl::eOk;
}

PxGeVector3d PxDbLeader::annotationOffset() const {
    assertReadEnabled();
    return annoOffset_;
}

Vstl::ErrorStatus PxDbLeader::setAnnotationOffset(const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    annoOffset_ = offset;
    return Vstl::eOk;
}

double PxDbLeader::annoWidth() const {
    assertReadEnabled();
    return annoWidth_;
}

double PxDbLeader::annoHeight() const {
    assertReadEnabled();
    return annoHeight_;
}

Vstl::ErrorStatus PxDbLeader::evaluateLeader() {
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // A link to an erased object is dropped together with its type. This has to come before the
    // hook line is worked out, since that reads annoType_ and would otherwise stay on for an
    // annotation that is gone.
    if (annotation_.isNull() || annotation_.isErased()) {
        annotation_ = PxDbObjectId::kNull;
        annoType_ = kNoAnno;
    }
    hookLine_ = annoType_ != kNoAnno;
    return Vstl::eOk;
}

std::unique_ptr<PxGeCurve3d> PxDbLeader::makeGeCurve() const {
    // Three vertices are the least that get a curve through them; a splined leader of two is drawn
    // as its straight segment. Both extend overloads and this method must use the same condition,
    // or they would extend another shape than the one built here.
    if (!splined_ || vertices_.size() < 3)
        return vstlLineChain(vertices_, false);
    PxGePoint3dArray points;
    for (const PxGePoint3d& point : vertices_)
        points.append(point);
    return std::make_unique<PxGeNurbCurve3d>(points);
}

bool PxDbLeader::setFromGeCurve(const PxGeCurve3d&) {
    // Leaders are edited through their vertices.
    return false;
}

namespace {

// The indices of the vertices the leader's curve passes, repeats in a row counting once.
std::vector<std::size_t> distinctVertices(const std::vector<PxGePoint3d>& vertices) {
    // Each vertex is compared with the last one kept, not with the one just before it. For
    // vertices A, A, B, B the result is the indices 0 and 2.
    std::vector<std::size_t> distinct;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (distinct.empty() || !vertices[distinct.back()].isEqualTo(vertices[i]))
            distinct.push_back(i);
    return distinct;
}

// The straight end segment at the start or the end: its first and its second point.
bool endSegment(const std::vector<PxGePoint3d>& vertices, bool atStart, PxGePoint3d& from,
                PxGePoint3d& to, double& firstParam) {
    // Both points are given in the direction of the curve, so at the end "from" is the last but
    // one distinct vertex and "to" is the last. Fewer than two distinct vertices have no direction
    // to extend along, and the outputs stay as they were.
    const std::vector<std::size_t> distinct = distinctVertices(vertices);
    const std::size_t n = distinct.size();
    if (n < 2)
        return false;
    from = vertices[distinct[atStart ? 0 : n - 2]];
    to = vertices[distinct[atStart ? 1 : n - 1]];
    // Each segment between distinct vertices takes one unit of the parameter. With four distinct
    // vertices the end segment runs from 2 to 3, so its first parameter is 2.
    firstParam = atStart ? 0.0 : static_cast<double>(n - 2);
    return true;
}

} // namespace

Vstl::ErrorStatus PxDbLeader::extend(double newParam) {
    // NaN would fail both range comparisons below and infinity would give an end point at
    // infinity, so both are refused at once.
    if (!std::isfinite(newParam))
        return Vstl::eInvalidInput;
    const PxGeInterval range = geCurve().interval();
    const bool atStart = newParam < range.lowerBound();
    // A parameter inside the curve's range or on its bounds is refused, because this method
    // lengthens and does not trim.
    if (!atStart && !(newParam > range.upperBound()))
        return Vstl::eInvalidInput;
    PxGePoint3d target;
    if (splined_ && vertices_.size() >= 3) {
        // The curve through the vertices carried on; the end vertex moves to its point.
        auto longer = geCurve().copyCurve();
        // The interval is widened on a copy, so the leader's own curve stays as it is if the
        // longer interval is refused.
        if (!longer->setInterval(atStart ? PxGeInterval(newParam, range.upperBound())
                                         : PxGeInterval(range.lowerBound(), newParam)))
            return Vstl::eNotApplicable;
        target = longer->evalPoint(newParam);
    } else {
        PxGePoint3d from;
        PxGePoint3d to;
        double firstParam = 0.0;
        if (!endSegment(vertices_, atStart, from, to, firstParam))
            return Vstl::eNotApplicable;
        // The factor is the position along the end segment, 0 at "from" and 1 at "to". With three
        // distinct vertices firstParam is 1 at the end, so parameter 2.5 gives 1.5, half a segment
        // past the last vertex; at the start -0.5 gives half a segment before the first.
        target = from + (to - from) * (newParam - firstParam);
    }
    // The edit begins once the target is known, so the failures above leave the leader unmodified.
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    // The end vertex and its repeats take the new end.
    const PxGePoint3d old = atStart ? vertices_.front() : vertices_.back();
    // The old end is held as a copy: a reference would change with the first vertex written and
    // the loops would then miss the repeats. Moving the repeats along keeps the end segment from
    // splitting into two.
    if (atStart) {
        for (std::size_t i = 0; i < vertices_.size() && vertices_[i].isEqualTo(old); ++i)
            vertices_[i] = target;
    } else {
        // Testing and then decrementing lets the unsigned index reach 0 without wrapping below it.
        for (std::size_t i = vertices_.size(); i-- > 0 && vertices_[i].isEqualTo(old);)
            vertices_[i] = target;
    }
    return Vstl::eOk;
}

// Extends a straight end segment to the foot of the perpendicular from the point, then hands the
// matching parameter to the other overload. A spline has no straight end segment and is left to
// the base class.
Vstl::ErrorStatus PxDbLeader::extend(bool extendStart, const PxGePoint3d& toPoint) {
    if (splined_ && vertices_.size() >= 3)
        return PxDbCurve::extend(extendStart, toPoint);
    PxGePoint3d from;
    PxGePoint3d to;
    double firstParam = 0.0;
    if (!endSegment(vertices_, extendStart, from, to, firstParam))
        return Vstl::eNotApplicable;
    const PxGeVector3d direction = to - from;
    // Projects the point on the segment's line. From (0,0) to (2,0) with the point (5,1) this is
    // 10 / 4 = 2.5, which stands for (5,0). The division holds because endSegment gives two points
    // that differ.
    const double t = (toPoint - from).dotProduct(direction) / direction.lengthSqrd();
    // The foot must lie beyond the end being extended. The negated comparisons also turn away a
    // NaN.
    if (extendStart ? !(t < 0.0) : !(t > 1.0))
        return Vstl::eInvalidInput;
    return extend(firstParam + t);
}

Vstl::ErrorStatus PxDbLeader::transformBy(const PxGeMatrix3d& transform) {
    // The normal is transformed on a copy first, so a transform that flattens it to zero is
    // refused before any vertex has moved.
    PxGeVector3d normal = normal_;
    normal.transformBy(transform);
    if (normal.isZeroLength())
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    for (PxGePoint3d& vertex : vertices_)
        vertex.transformBy(transform);
    normal_ = normal.normalize();
    annoOffset_.transformBy(transform);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLeader::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                            PxIntArray&) const {
    // One grip for each vertex, in order and repeats included, so that a grip's index is also the
    // vertex index moveGripPointsAt expects.
    for (const PxGePoint3d& vertex : vertices_)
        gripPoints.append(vertex);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbLeader::moveGripPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset) {
    // All the indices are checked before the first vertex moves, so one bad index leaves the whole
    // leader in place. An index listed twice takes the offset twice.
    for (int i = 0; i < indices.length(); ++i)
        if (indices[i] < 0 || static_cast<size_t>(indices[i]) >= vertices_.size())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = beginGeometryEdit(); es != Vstl::eOk)
        return es;
    for (int i = 0; i < indices.length(); ++i)
        vertices_[static_cast<size_t>(indices[i])] += offset;
    return Vstl::eOk;
}

// Gives the tip and the two base corners, or false with the array untouched when there is no arrow
// head to draw.
bool PxDbLeader::arrowHeadTriangle(PxGePoint3d (&triangle)[3]) const {
    if (!arrowHead_ || vertices_.size() < 2)
        return false;
    // A closed triangle at the first vertex pointing along the first segment.
    PxGeVector3d along = vertices_[0] - vertices_[1];
    // Two equal vertices at the start give no direction for the arrow, so none is drawn.
    if (along.isZeroLength())
        return false;
    along.normalize();
    PxGeVector3d n = normal_;
    // The base is 0.18 behind the tip and each corner 0.18 / 6 = 0.03 to the side. For a tip at
    // the origin, pointing along X with a Z normal, the corners are (-0.18, 0.03) and (-0.18,
    // -0.03). The normal is copied first because normalize changes its object and this method is
    // const.
    const PxGeVector3d across = n.normalize().crossProduct(along) * (kArrowSize * kArrowHalfWidth);
    const PxGePoint3d tip = vertices_[0];
    const PxGePoint3d base = tip - along * kArrowSize;
    triangle[0] = tip;
    triangle[1] = base + across;
    triangle[2] = base - across;
    return true;
}

Vstl::ErrorStatus PxDbLeader::getGeomExtents(PxDbExtents& extents) const {
    if (Vstl::ErrorStatus es = PxDbCurve::getGeomExtents(extents); es != Vstl::eOk)
        return es;
    // The base corners stand out to the sides of the curve, so the extents of the curve alone
    // could cut them off.
    PxGePoint3d triangle[3];
    if (arrowHeadTriangle(triangle))
        for (const PxGePoint3d& corner : triangle)
            extents.addPoint(corner);
    return Vstl::eOk;
}

bool PxDbLeader::worldDraw(PxGiWorldDraw* worldDraw) {
    PxDbCurve::worldDraw(worldDraw);
    PxGePoint3d triangle[3];
    if (!arrowHeadTriangle(triangle))
        return true;
    // The geometry call answers true to stop the drawing, the reverse of what this method returns,
    // hence the negation.
    return !worldDraw->geometry().polygon(3, triangle);
}

void PxDbLeader::listFields() const {
    for (const PxGePoint3d& p : vertices_)
        pxutPrintf("\n  Vertex: %s", vstlListPoint(p).c_str());
    pxutPrintf("\n  %s", splined_ ? "Splined" : "Straight");
}

// The order of these writes is the record's layout, and dwgInFields has to read in the same order.
// The vertex count goes first so that the reader knows how many points follow.
Vstl::ErrorStatus PxDbLeader::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbCurve::dwgOutFields(filer);
    filer->writeInt32(static_cast<std::int32_t>(vertices_.size()));
    for (const PxGePoint3d& vertex : vertices_)
        filer->writePoint3d(vertex);
    filer->writeVector3d(normal_);
    filer->writeHardPointerId(dimStyle_);
    filer->writeHardPointerId(annotation_);
    filer->writeVector3d(annoOffset_);
    filer->writeDouble(annoWidth_);
    filer->writeDouble(annoHeight_);
    vstlFileOut(filer, annoType_);
    filer->writeBool(arrowHead_);
    filer->writeBool(hookLine_);
    filer->writeBool(splined_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLeader::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dwgInFields(filer); es != Vstl::eOk)
        return es;
    std::int32_t count = 0;
    filer->readInt32(&count);
    constexpr std::int32_t kMaxVertices = 1 << 20;
    // The count means nothing if reading has failed, so the status is looked at before the count
    // is used.
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    // The limit of 1 << 20 = 1048576 vertices keeps a damaged count from asking for a huge
    // allocation.
    if (count < 0 || count > kMaxVertices)
        return Vstl::eInvalidInput;
    vertices_.assign(static_cast<size_t>(count), PxGePoint3d());
    for (PxGePoint3d& vertex : vertices_)
        filer->readPoint3d(&vertex);
    filer->readVector3d(&normal_);
    filer->readHardPointerId(&dimStyle_);
    filer->readHardPointerId(&annotation_);
    filer->readVector3d(&annoOffset_);
    filer->readDouble(&annoWidth_);
    filer->readDouble(&annoHeight_);
    vstlFileInField(filer, "annoType", annoType_,
                    VSTL_FIELD_CHECK(v >= PxDbLeader::kMText && v <= PxDbLeader::kNoAnno));
    filer->readBool(&arrowHead_);
    filer->readBool(&hookLine_);
    filer->readBool(&splined_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLeader::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbCurve::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbLeader");
    filer->writeObjectId(340, dimStyle_);
    // The flags are filed as 0 or 1, and dxfInFields takes any value other than 0 as set.
    filer->writeInt16(71, arrowHead_ ? 1 : 0);
    filer->writeInt16(72, splined_ ? 1 : 0);
    filer->writeInt16(73, static_cast<std::int16_t>(annoType_));
    filer->writeInt16(75, hookLine_ ? 1 : 0);
    filer->writeDouble(40, annoHeight_);
    filer->writeDouble(41, annoWidth_);
    filer->writeInt16(76, static_cast<std::int16_t>(vertices_.size()));
    for (const PxGePoint3d& vertex : vertices_)
        filer->writePoint3d(10, vertex);
    filer->writeVector3d(210, normal_);
    filer->writeObjectId(341, annotation_);
    filer->writeVector3d(213, annoOffset_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbLeader::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbCurve::dxfInFields(filer); es != Vstl::eOk)
        return es;
    std::vector<PxGePoint3d> vertices;
    // These values stand when the file leaves the group out: an arrow head, a straight path, no
    // annotation and no hook line.
    std::int16_t arrow = 1;
    std::int16_t path = 0;
    std::int16_t anno = kNoAnno;
    std::int16_t hook = 0;
    std::int16_t count = 0;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbLeader", [&](const PxResBuf& item) {
            PxGePoint3d point;
            switch (item.restype) {
            case 340:
                return vstlDxfIn(item, dimStyle_);
            case 341:
                return vstlDxfIn(item, annotation_);
            case 71:
                return vstlDxfIn(item, arrow);
            case 72:
                return vstlDxfIn(item, path);
            case 73:
                return vstlDxfIn(item, anno);
            case 75:
                return vstlDxfIn(item, hook);
            case 76:
                return vstlDxfIn(item, count);
            case 40:
                return vstlDxfIn(item, annoHeight_);
            case 41:
                return vstlDxfIn(item, annoWidth_);
            case 210:
                return vstlDxfIn(item, normal_);
            case 213:
                return vstlDxfIn(item, annoOffset_);
            case 10:
                if (!vstlDxfIn(item, point))
                    return false;
                vertices.push_back(point);
                return true;
            default:
                return false;
            }
        });
    if (status != Vstl::eOk)
        return status;
    // The count is compared in 16 bits because it was written so: 70000 vertices are filed as
    // 70000 - 65536 = 4464 and still match. The type is checked before the cast to AnnoType below,
    // so no value outside the enumeration gets in.
    if (count != static_cast<std::int16_t>(vertices.size()) || anno < kMText || anno > kNoAnno)
        return Vstl::eBadDxfFile;
    vertices_ = std::move(vertices);
    arrowHead_ = arrow != 0;
    splined_ = path != 0;
    annoType_ = static_cast<AnnoType>(anno);
    hookLine_ = hook != 0;
    return Vstl::eOk;
}
