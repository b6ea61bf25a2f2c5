/*
 * Turns a chain of vertices, a style, a scale and a justification into the parallel lines of a
 * multiline, and edits, draws and files those fields. The lines themselves are not stored: a
 * Geometry object resolves the style, works out the offset of each element and hands them to
 * VstlMlineShape, which the drawing, extents, snaps and explosion then ask for lines. Intersection
 * works on the exploded lines. Setters check their argument first, then call edit(), and only then
 * change a field, so a refused call leaves the multiline as it was.
 */
#include "PxDbMline.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDxfFiler.h"
#include "PxDbLine.h"
#include "PxDbMlineStyle.h"
#include "PxGiSubEntityTraits.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/meshes/VstlMlineShape.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <algorithm>
#include <cmath>
#include <memory>

PXRX_DXF_DEFINE_MEMBERS(PxDbMline, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "MLINE", nullptr)

namespace {

// The bits of DXF group 71, shared by dxfOutFields and dxfInFields. They are part of the file
// format, so a changed value would misread existing drawings.
constexpr std::int16_t kClosedFlag = 2;
constexpr std::int16_t kSupressStartFlag = 4;
constexpr std::int16_t kSupressEndFlag = 8;

// The offset is in the style's own units, before justification and scale are applied. A null
// linetype stands for the multiline's own.
struct StyleElement {
    double offset = 0.0;
    PxCmColor color;
    PxDbObjectId linetype;
};

// What a multiline takes from its style.
struct StyleData {
    // These defaults are what styleData returns when no style is found: two lines one unit apart,
    // placed evenly about the vertices, with ends cut at a right angle (half of pi, in radians).
    std::vector<StyleElement> elements{{0.5, {}, {}}, {-0.5, {}, {}}};
    double startAngle = 1.5707963267948966;
    double endAngle = 1.5707963267948966;
    bool filled = false;
    PxCmColor fillColor;
};

// Gives null when there is no database, no style dictionary, no "Standard" entry, or an entry that
// is not a multiline style. Callers must be ready for null.
const PxDbMlineStyle* standardStyle(const PxDbDatabase* database) {
    if (database == nullptr)
        return nullptr;
    const auto* styles =
        PxDbDictionary::cast(PxDbDatabase::residentObject(database->mLStyleDictionaryId()));
    PxDbObjectId id;
    if (styles == nullptr || styles->getAt("Standard", id) != Vstl::eOk)
        return nullptr;
    return PxDbMlineStyle::cast(PxDbDatabase::residentObject(id));
}

// The style's own data; the drawing's standard style for a multiline without one, and the
// standard elements when there is neither.
StyleData styleData(PxDbObjectId styleId, const PxDbDatabase* database) {
    const auto* style = PxDbMlineStyle::cast(PxDbDatabase::residentObject(styleId));
    if (style == nullptr)
        style = standardStyle(database);
    StyleData data;
    if (style == nullptr)
        return data;
    // The two default elements have to go first, or the style's elements would be added after
    // them. A style without elements leaves the list empty, which Geometry::input allows for.
    data.elements.clear();
    for (int i = 0; i < style->numElements(); ++i) {
        StyleElement element;
        style->getElementAt(i, element.offset, element.color, element.linetype);
        data.elements.push_back(element);
    }
    data.startAngle = style->startAngle();
    data.endAngle = style->endAngle();
    data.filled = style->filled();
    data.fillColor = style->fillColor();
    return data;
}

// An element's own colour and linetype, where it does not take the multiline's.
bool hasOwnColor(const PxCmColor& color) {
    return !color.isByLayer() && !color.isByBlock();
}

} // namespace

// The multiline's lines as its style and fields make them.
class PxDbMline::Geometry {
public:
    // Built anew by each query that needs the lines, so a change of style or field shows up at the
    // next call and there is no cache to keep in step. Inside a loop, build it once and reuse it.
    explicit Geometry(const PxDbMline& mline)
        : style(styleData(mline.style_, mline.database())), shape(input(mline, style)) {}

    // The style must stay declared before the shape: members are initialised in declaration order,
    // and the shape's initialiser reads the style.
    StyleData style;
    VstlMlineShape shape;

private:
    static VstlMlineInput input(const PxDbMline& mline, const StyleData& style) {
        VstlMlineInput in;
        in.vertices = mline.vertices_;
        in.normal = mline.normal_;
        in.closed = mline.closed_;
        in.startAngle = style.startAngle;
        in.endAngle = style.endAngle;
        // The reference is the element offset that is to lie on the vertices: the highest for top,
        // the lowest for bottom, 0 for zero. With elements 0.5 and -0.5 and scale 20, top gives
        // offsets 0 and -20, zero gives 10 and -10, and bottom gives 20 and 0.
        double reference = 0.0;
        if (!style.elements.empty() && mline.justification_ != Mline::kZero) {
            // The elements are searched because nothing here requires them to be sorted. Both
            // iterators are dereferenced below, which is why an empty list is kept out by the
            // condition above.
            const auto [low, high] = std::minmax_element(
                style.elements.begin(), style.elements.end(),
                [](const StyleElement& a, const StyleElement& b) { return a.offset < b.offset; });
            reference = mline.justification_ == Mline::kTop ? high->offset : low->offset;
        }
        // The offsets keep the order of the style's elements, so an element index from the shape
        // can be used directly in style.elements. A negative scale swaps the sides.
        for (const StyleElement& element : style.elements)
            in.offsets.push_back(mline.scale_ * (element.offset - reference));
        return in;
    }
};

// Falls back to the drawing's standard style when none is set, as styleData does, so the result
// can differ from the stored style_. It is null when there is no standard style either.
PxDbObjectId PxDbMline::style() const {
    assertReadEnabled();
    if (!style_.isNull())
        return style_;
    const PxDbMlineStyle* standard = standardStyle(database());
    return standard == nullptr ? PxDbObjectId::kNull : standard->objectId();
}

// The id must lead to a resident multiline style. A null id is refused, so this call cannot put
// the multiline back to having no style of its own.
Vstl::ErrorStatus PxDbMline::setStyle(const PxDbObjectId& styleId) {
    if (styleId.isNull())
        return Vstl::eNullObjectId;
    if (PxDbMlineStyle::cast(PxDbDatabase::residentObject(styleId)) == nullptr)
        return Vstl::eWrongObjectType;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    style_ = styleId;
    return Vstl::eOk;
}

// The common gate of the setters: it asks for write access and marks the graphics as modified.
// Call it after the argument checks and before the first change to a field.
Vstl::ErrorStatus PxDbMline::edit() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return Vstl::eOk;
}

Mline::MlineJustification PxDbMline::justification() const {
    assertReadEnabled();
    return justification_;
}

Vstl::ErrorStatus PxDbMline::setJustification(Mline::MlineJustification justification) {
    // The range test relies on kTop being the lowest and kBottom the highest value of the
    // enumeration.
    if (justification < Mline::kTop || justification > Mline::kBottom)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    justification_ = justification;
    return Vstl::eOk;
}

double PxDbMline::scale() const {
    assertReadEnabled();
    return scale_;
}

Vstl::ErrorStatus PxDbMline::setScale(double scale) {
    // Infinity and NaN would spoil every offset. Zero and negative scales pass, and a negative one
    // is what transformBy leaves after a mirror.
    if (!std::isfinite(scale))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    scale_ = scale;
    return Vstl::eOk;
}

PxGeVector3d PxDbMline::normal() const {
    assertReadEnabled();
    return normal_;
}

Vstl::ErrorStatus PxDbMline::setNormal(const PxGeVector3d& normal) {
    if (normal.isZeroLength())
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    // Stored at unit length, so a caller may pass any length but zero: (0, 0, 5) is kept as (0, 0,
    // 1).
    normal_ = normal.normal();
    return Vstl::eOk;
}

// Generates a getter and a setter for one flag. The setter goes through edit() even when the value
// does not change.
#define VSTL_MLINE_FLAG(GET, SET, MEMBER)                                                          \
    bool PxDbMline::GET() const {                                                                  \
        assertReadEnabled();                                                                       \
        return MEMBER;                                                                             \
    }                                                                                              \
    Vstl::ErrorStatus PxDbMline::SET(bool value) {                                                 \
        if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)                                        \
            return es;                                                                             \
        MEMBER = value;                                                                            \
        return Vstl::eOk;                                                                          \
    }

VSTL_MLINE_FLAG(closedMline, setClosedMline, closed_)
VSTL_MLINE_FLAG(supressStartCaps, setSupressStartCaps, supressStartCaps_)
VSTL_MLINE_FLAG(supressEndCaps, setSupressEndCaps, supressEndCaps_)

#undef VSTL_MLINE_FLAG

int PxDbMline::numVertices() const {
    assertReadEnabled();
    return static_cast<int>(vertices_.size());
}

// Refuses a point equal to the last vertex, because a segment of no length has no direction. The
// first point is accepted as it is.
Vstl::ErrorStatus PxDbMline::appendSeg(const PxGePoint3d& point) {
    if (!vertices_.empty() && vertices_.back().isEqualTo(point))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    vertices_.push_back(point);
    return Vstl::eOk;
}

// Hands the removed vertex back through lastPoint, which stays untouched on failure. It can empty
// the multiline, and a call after that gives eInvalidIndex.
Vstl::ErrorStatus PxDbMline::removeLastSeg(PxGePoint3d& lastPoint) {
    if (vertices_.empty())
        return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    lastPoint = vertices_.back();
    vertices_.pop_back();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMline::moveVertexAt(int index, const PxGePoint3d& point) {
    if (index < 0 || index >= numVertices())
        return Vstl::eInvalidIndex;
    const auto i = static_cast<std::size_t>(index);
    // The new point may not coincide with the vertex before or after it, for the same reason as in
    // appendSeg. The first vertex has no predecessor here and the last no successor, so those
    // sides are skipped.
    if ((i > 0 && vertices_[i - 1].isEqualTo(point)) ||
        (i + 1 < vertices_.size() && vertices_[i + 1].isEqualTo(point)))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    vertices_[i] = point;
    return Vstl::eOk;
}

// An index out of range gives the origin, which is also a possible vertex; check against
// numVertices() to tell them apart.
PxGePoint3d PxDbMline::vertexAt(int index) const {
    if (index < 0 || index >= numVertices())
        return PxGePoint3d::kOrigin;
    return vertices_[static_cast<std::size_t>(index)];
}

// A bad index gives a default-constructed vector, not an error. miterAt does the same.
PxGeVector3d PxDbMline::axisAt(int index) const {
    if (index < 0 || index >= numVertices())
        return PxGeVector3d();
    return Geometry(*this).shape.axisAt(static_cast<std::size_t>(index));
}

PxGeVector3d PxDbMline::miterAt(int index) const {
    if (index < 0 || index >= numVertices())
        return PxGeVector3d();
    return Geometry(*this).shape.miterAt(static_cast<std::size_t>(index));
}

Vstl::ErrorStatus PxDbMline::getParametersAt(int index, PxArray<PxDoubleArray>& params) const {
    if (index < 0 || index >= numVertices())
        return Vstl::eInvalidIndex;
    const Geometry geometry(*this);
    // Earlier contents are dropped only after the index has been accepted. The result has one
    // inner array per style element, in the style's order, made from that element's parameter at
    // the vertex.
    params.removeAll();
    for (std::size_t element = 0; element < geometry.style.elements.size(); ++element)
        params.append(
            PxDoubleArray{geometry.shape.parameterAt(static_cast<std::size_t>(index), element)});
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMline::getElementPointAt(int index, int element, PxGePoint3d& point) const {
    const Geometry geometry(*this);
    // Two ranges are checked: the vertex index against the vertices, and the element index against
    // the resolved style, which may be the standard one.
    if (index < 0 || index >= numVertices() || element < 0 ||
        static_cast<std::size_t>(element) >= geometry.style.elements.size())
        return Vstl::eInvalidIndex;
    point = geometry.shape.elementPointAt(static_cast<std::size_t>(index),
                                          static_cast<std::size_t>(element));
    return Vstl::eOk;
}

// Draws the fill first and the lines after it, so the lines are not covered. The traits are shared
// drawing state, so the multiline's own colour and linetype are remembered and put back around
// what the style sets.
bool PxDbMline::worldDraw(PxGiWorldDraw* worldDraw) {
    const Geometry geometry(*this);
    PxGiWorldGeometry& draw = worldDraw->geometry();
    PxGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    const std::uint16_t ownColor = traits.color();
    const PxDbObjectId ownLinetype = traits.lineTypeId();
    if (geometry.style.filled) {
        traits.setFillType(kPxGiFillAlways);
        // A fill colour by layer or by block is not set, so the areas then take the multiline's
        // own colour.
        if (hasOwnColor(geometry.style.fillColor))
            traits.setColor(geometry.style.fillColor.colorIndex());
        for (const std::vector<PxGePoint3d>& area : geometry.shape.fillAreas())
            draw.polygon(static_cast<std::uint32_t>(area.size()), area.data());
        // Filling is switched off and the colour restored before the lines, which would otherwise
        // start out with the fill's settings.
        traits.setFillType(kPxGiFillNever);
        traits.setColor(ownColor);
    }
    for (const VstlMlineLine& line : geometry.shape.lines(!supressStartCaps_, !supressEndCaps_)) {
        // A negative element index marks a line that belongs to no style element; it is drawn in
        // the multiline's own colour and linetype.
        const StyleElement* element =
            line.element < 0 ? nullptr
                             : &geometry.style.elements[static_cast<std::size_t>(line.element)];
        // Colour and linetype are set for every line, including the fallback, so nothing carries
        // over from the line before.
        traits.setColor(element != nullptr && hasOwnColor(element->color)
                            ? element->color.colorIndex()
                            : ownColor);
        traits.setLineType(element != nullptr && !element->linetype.isNull() ? element->linetype
                                                                             : ownLinetype);
        const PxGePoint3d points[2] = {line.start, line.end};
        // A true result from the geometry asks for drawing to stop, so the remaining lines are
        // left out.
        if (draw.polyline(2, points))
            return true;
    }
    traits.setColor(ownColor);
    traits.setLineType(ownLinetype);
    return true;
}

Vstl::ErrorStatus PxDbMline::getGeomExtents(PxDbExtents& extents) const {
    const Geometry geometry(*this);
    std::vector<PxGePoint3d> points;
    // Both arguments are true here, whatever the suppression flags say, so switching caps on or
    // off does not change the extents.
    for (const VstlMlineLine& line : geometry.shape.lines(true, true)) {
        points.push_back(line.start);
        points.push_back(line.end);
    }
    // If the shape yields no lines, the vertices bound the multiline instead. With no vertices
    // either there is nothing to measure, and extents is left unset.
    if (points.empty())
        points = vertices_;
    if (points.empty())
        return Vstl::eInvalidExtents;
    extents = vstlPointsExtents(points);
    return Vstl::eOk;
}

// Only uniform transforms are taken, since a single scale_ cannot follow different stretches along
// different axes. Scale 2 under a transform that enlarges by 3 becomes 6, and -6 if it also
// mirrors.
Vstl::ErrorStatus PxDbMline::transformBy(const PxGeMatrix3d& transform) {
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    for (PxGePoint3d& vertex : vertices_)
        vertex.transformBy(transform);
    // Brought back to unit length, because the transform's scaling would lengthen or shorten the
    // normal too.
    normal_ = PxGeVector3d(normal_).transformBy(transform).normal();
    // A mirror turns the left of each segment to its right: the offsets turn with it.
    scale_ *= transform.det() < 0.0 ? -transform.scale() : transform.scale();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMline::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                           PxIntArray&) const {
    // One grip per vertex in vertex order, so a grip index is a vertex index. moveGripPointsAt
    // depends on this.
    for (const PxGePoint3d& vertex : vertices_)
        gripPoints.append(vertex);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbMline::moveGripPointsAt(const PxIntArray& indices,
                                              const PxGeVector3d& offset) {
    // The pointers lead into vertices_, so the vector must not grow or shrink until the move is
    // done.
    std::vector<PxGePoint3d*> points;
    for (PxGePoint3d& vertex : vertices_)
        points.push_back(&vertex);
    // All indices are checked before edit(), so one bad index stops the whole move and no vertex
    // is shifted.
    for (int index : indices)
        if (index < 0 || index >= numVertices())
            return Vstl::eInvalidIndex;
    if (Vstl::ErrorStatus es = edit(); es != Vstl::eOk)
        return es;
    return vstlMovePointsAt(points, indices, offset);
}

Vstl::ErrorStatus PxDbMline::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    PxIntArray modes;
    PxIntArray ids;
    // Stretch points are the grip points, which is why moveStretchPointsAt can pass its indices on
    // unchanged.
    return getGripPoints(stretchPoints, modes, ids);
}

Vstl::ErrorStatus PxDbMline::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

// Snaps to the lines as drawn, with suppressed caps left out, not to the vertices. Modes other
// than midpoint and end point add nothing and still return eOk.
Vstl::ErrorStatus PxDbMline::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                            const PxGePoint3d&, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    const Geometry geometry(*this);
    for (const VstlMlineLine& line : geometry.shape.lines(!supressStartCaps_, !supressEndCaps_)) {
        if (mode == PxDb::kOsModeMid)
            snapPoints.append(line.start + (line.end - line.start) * 0.5);
        if (mode != PxDb::kOsModeEnd)
            continue;
        // Neighbouring lines share ends, so a point is added only if no equal one is in the list.
        // The test covers points that were in snapPoints before the call as well.
        for (const PxGePoint3d& end : {line.start, line.end})
            if (std::none_of(snapPoints.begin(), snapPoints.end(),
                             [&](const PxGePoint3d& p) { return p.isEqualTo(end); }))
                snapPoints.append(end);
    }
    return Vstl::eOk;
}

namespace {

// The lines of a multiline are never extended.
PxDb::Intersect lineIntersect(PxDb::Intersect type) {
    // The exploded line is the first operand, so any request to extend it is removed. kExtendBoth
    // becomes kExtendArg, kExtendArg stays, and the rest become kOnBothOperands.
    return type == PxDb::kExtendArg || type == PxDb::kExtendBoth ? PxDb::kExtendArg
                                                                 : PxDb::kOnBothOperands;
}

// Explodes the multiline into temporary lines, runs the callback on each and returns the first
// error. Both forms of intersectWith use it and differ only in the callback.
template <typename Intersect>
Vstl::ErrorStatus intersectLines(const PxDbMline& mline, const PxDbEntity* other,
                                 const Intersect& intersect) {
    if (other == nullptr)
        return Vstl::eNullEntityPointer;
    PxArray<PxDbEntity*> lines;
    mline.explode(lines);
    Vstl::ErrorStatus status = Vstl::eOk;
    // After an error the loop goes on without intersecting, because the remaining lines still have
    // to be deleted: explode hands over their ownership. Points found before the error stay in the
    // caller's array.
    for (PxDbEntity* line : lines) {
        if (status == Vstl::eOk)
            status = intersect(*line);
        delete line;
    }
    return status;
}

} // namespace

Vstl::ErrorStatus PxDbMline::intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                           PxGePoint3dArray& points, std::intptr_t,
                                           std::intptr_t otherGsMarker) const {
    // The marker passed for the temporary line is 0, since the caller's marker refers to the
    // multiline and not to a line made here.
    return intersectLines(*this, other, [&](const PxDbEntity& line) {
        return line.intersectWith(other, lineIntersect(type), points, 0, otherGsMarker);
    });
}

Vstl::ErrorStatus PxDbMline::intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                           const PxGePlane& projectionPlane,
                                           PxGePoint3dArray& points, std::intptr_t,
                                           std::intptr_t otherGsMarker) const {
    return intersectLines(*this, other, [&](const PxDbEntity& line) {
        return line.intersectWith(other, lineIntersect(type), projectionPlane, points, 0,
                                  otherGsMarker);
    });
}

// Makes one new line entity per drawn line, without suppressed caps. They are appended to the
// array and belong to the caller, who must delete them or hand them on. Fill areas have no
// counterpart in the result.
Vstl::ErrorStatus PxDbMline::explode(PxArray<PxDbEntity*>& entities) const {
    const Geometry geometry(*this);
    for (const VstlMlineLine& line : geometry.shape.lines(!supressStartCaps_, !supressEndCaps_)) {
        auto* part = new PxDbLine(line.start, line.end);
        // The multiline's properties come first so that the element's own colour and linetype can
        // override them below. In the reverse order they would be overwritten.
        part->setPropertiesFrom(this);
        part->setNormal(normal_);
        if (line.element >= 0) {
            const StyleElement& element =
                geometry.style.elements[static_cast<std::size_t>(line.element)];
            if (hasOwnColor(element.color))
                part->setColor(element.color);
            if (!element.linetype.isNull())
                part->setLinetype(element.linetype);
        }
        entities.append(part);
    }
    return Vstl::eOk;
}

void PxDbMline::list() const {
    PxDbEntity::list();
    // Looks up the multiline's own style only. If there is none, an empty name is printed and not
    // that of the standard style.
    const auto* style = PxDbMlineStyle::cast(PxDbDatabase::residentObject(style_));
    // Indexed by the justification's value, so the texts must keep the order of the enumeration.
    static const char* const kJustifications[] = {"Top", "Zero", "Bottom"};
    pxutPrintf("\n  Style: \"%s\"  Justification: %s  Scale: %s",
               style == nullptr ? "" : style->name(), kJustifications[justification_],
               vstlListNumber(scale_).c_str());
    pxutPrintf("\n  %s", closed_ ? "Closed" : "Open");
    for (const PxGePoint3d& p : vertices_)
        pxutPrintf("\n  Vertex at point  %s", vstlListPoint(p).c_str());
}

// The order of these writes is the file layout, and dwgInFields has to match it item by item. The
// count goes before the vertices because the reader needs it to know where they end.
Vstl::ErrorStatus PxDbMline::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    vstlFileOut(filer, style_);
    vstlFileOut(filer, justification_);
    filer->writeDouble(scale_);
    filer->writeVector3d(normal_);
    filer->writeBool(closed_);
    filer->writeBool(supressStartCaps_);
    filer->writeBool(supressEndCaps_);
    filer->writeInt32(static_cast<std::int32_t>(vertices_.size()));
    for (const PxGePoint3d& vertex : vertices_)
        filer->writePoint3d(vertex);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMline::dwgInFields(PxDbDwgFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dwgInFields(filer); es != Vstl::eOk)
        return es;
    vstlFileIn(filer, style_);
    // The check is given along with the field, so that the value is tested for the range of the
    // enumeration as it is read.
    vstlFileInField(filer, "justification", justification_,
                    VSTL_FIELD_CHECK(v >= Mline::kTop && v <= Mline::kBottom));
    filer->readDouble(&scale_);
    filer->readVector3d(&normal_);
    filer->readBool(&closed_);
    filer->readBool(&supressStartCaps_);
    filer->readBool(&supressEndCaps_);
    std::int32_t count = 0;
    filer->readInt32(&count);
    // Stops before count is used, since after a failed read it may not hold a value from the file.
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    // A negative count or one above 16777216 (1 << 24) is taken as damaged data and reported
    // through the filer, before the loop can act on it.
    if (count < 0 || count > (1 << 24) || justification_ < Mline::kTop ||
        justification_ > Mline::kBottom) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    vertices_.clear();
    // Vertices are added one at a time and the loop ends at the first failed read, so a count
    // larger than the data does not lead to a large allocation up front.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i)
        filer->readPoint3d(&vertices_.emplace_back());
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbMline::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbMline");
    filer->writeObjectId(340, style_);
    filer->writeDouble(40, scale_);
    filer->writeInt16(70, static_cast<std::int16_t>(justification_));
    // Packs the three flags into one number: a closed multiline with its end caps suppressed gives
    // 2 + 8 = 10, and an open one with both caps shown gives 0.
    filer->writeInt16(71, static_cast<std::int16_t>((closed_ ? kClosedFlag : 0) |
                                                    (supressStartCaps_ ? kSupressStartFlag : 0) |
                                                    (supressEndCaps_ ? kSupressEndFlag : 0)));
    filer->writeInt32(90, static_cast<std::int32_t>(vertices_.size()));
    filer->writeVector3d(210, normal_);
    for (const PxGePoint3d& vertex : vertices_)
        filer->writePoint3d(11, vertex);
    return filer->filerStatus();
}

// Reads into local variables and assigns the members only after all checks, so a failure in the
// subclass data leaves the multiline's own fields unchanged. The base class's fields have been
// read by then.
Vstl::ErrorStatus PxDbMline::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // These starting values apply when a group is absent from the file: top justification, no
    // flags, a normal along Z and scale 1.
    std::int16_t justification = Mline::kTop;
    std::int16_t flags = 0;
    std::int32_t count = 0;
    PxGeVector3d normal = PxGeVector3d::kZAxis;
    std::vector<PxGePoint3d> vertices;
    PxDbObjectId style;
    double scale = 1.0;
    const Vstl::ErrorStatus status =
        vstlDxfReadSubclass(filer, "PxDbMline", [&](const PxResBuf& item) {
            switch (item.restype) {
            case 340:
                return vstlDxfIn(item, style);
            case 40:
                return vstlDxfIn(item, scale);
            case 70:
                return vstlDxfIn(item, justification);
            case 71:
                return vstlDxfIn(item, flags);
            case 90:
                // The count follows from the vertices.
                return vstlDxfIn(item, count);
            case 210:
                return vstlDxfIn(item, normal);
            // Each group 11 adds one vertex, so the vertices keep the order of the file.
            case 11:
                return vstlDxfIn(item, vertices.emplace_back());
            default:
                return false;
            }
        });
    if (status != Vstl::eOk)
        return status;
    // The justification is still a plain integer here and must be in range before the cast below.
    // A zero normal could not be brought to unit length.
    if (justification < Mline::kTop || justification > Mline::kBottom || normal.isZeroLength() ||
        !std::isfinite(scale))
        return Vstl::eBadDxfFile;
    style_ = style;
    scale_ = scale;
    justification_ = static_cast<Mline::MlineJustification>(justification);
    // Only the three known bits are looked at, so other bits in the group are ignored. The value
    // 10 gives closed, start caps shown and end caps suppressed.
    closed_ = (flags & kClosedFlag) != 0;
    supressStartCaps_ = (flags & kSupressStartFlag) != 0;
    supressEndCaps_ = (flags & kSupressEndFlag) != 0;
    normal_ = normal.normal();
    vertices_ = std::move(vertices);
    return Vstl::eOk;
}
