/*
 * Turns coded text into rows of boxed cells and draws them in a plane given by a location, a
 * normal and a direction. The text is split at newlines into rows and at %%v into cells, whose
 * symbol codes are replaced before widths are measured. The layout is worked out afresh from text,
 * dimension style and scale at each use, so drawing, bounds and snaps agree without a cached copy.
 * It starts in frame coordinates around the location and is taken to world coordinates last.
 * Editing methods get write access before they change a field and record the graphics change
 * afterwards.
 */
#include "PxDbFcf.h"

#include "PxGiTextStyle.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "db/entities/other/VstlDimStyleValues.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include "db/entities/VstlEntityPlane.h"
#include <cstring>
#include <string>
#include <vector>

PXRX_DXF_DEFINE_MEMBERS(PxDbFcf, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "TOLERANCE", nullptr)

namespace {

// The tolerance symbols by their letter in the frame's symbol font.
struct ToleranceSymbol {
    char letter;
    const char* glyph;
};

// Glyphs are strings because each takes several bytes.
const ToleranceSymbol kToleranceSymbols[] = {
    {'a', "\xE2\x88\xA0"}, // angularity
    {'b', "\xE2\x9F\x82"}, // perpendicularity
    {'c', "\xE2\x8F\xA5"}, // flatness
    {'d', "\xE2\x8C\x93"}, // profile of a surface
    {'e', "\xE2\x97\x8B"}, // circularity
    {'f', "\xE2\x88\xA5"}, // parallelism
    {'g', "\xE2\x8C\xAD"}, // cylindricity
    {'h', "\xE2\x86\x97"}, // circular runout
    {'i', "\xE2\x8C\xAF"}, // symmetry
    {'j', "\xE2\x8C\x96"}, // position
    {'k', "\xE2\x8C\x92"}, // profile of a line
    {'l', "\xE2\x93\x81"}, // least material condition
    {'m', "\xE2\x93\x82"}, // maximum material condition
    {'n', "\xE2\x8C\x80"}, // diameter
    {'p', "\xE2\x93\x85"}, // projected tolerance zone
    {'r', "\xE2\x97\x8E"}, // concentricity
    {'s', "\xE2\x93\x88"}, // regardless of feature size
    {'t', "\xE2\x8C\xB0"}, // total runout
    {'u', "\xE2\x8F\xA4"}, // straightness
};

// Rows are split at this code before shownCell runs, so it never reaches the control code handling
// there.
constexpr const char* kCellSeparator = "%%v";
constexpr const char* kSymbolFont = "\\Fgdt;";

std::string glyphOf(char letter) {
    for (const ToleranceSymbol& symbol : kToleranceSymbols) {
        if (symbol.letter == letter)
            return symbol.glyph;
    }
    // Characters outside the table, digits and spaces included, pass through unchanged.
    return std::string(1, letter);
}

// The cell's text as shown: "{\Fgdt;...}" groups become their symbols, the control codes
// their characters.
std::string shownCell(const std::string& cell) {
    std::string shown;
    for (std::size_t i = 0; i < cell.size();) {
        const std::size_t fontLength = std::strlen(kSymbolFont);
        // Comparing from i + 1 is valid even when the brace is the last character: a start equal
        // to the size is allowed and matches nothing.
        const bool grouped = cell[i] == '{' && cell.compare(i + 1, fontLength, kSymbolFont) == 0;
        if (!grouped && cell.compare(i, fontLength, kSymbolFont) != 0) {
            shown += cell[i++];
            continue;
        }
        // Skips the seven characters of a braced opening or the six of a bare one, so "{\Fgdt;j}"
        // goes on at the j.
        i += fontLength + (grouped ? 1 : 0);
        // A bare group has no brace of its own and runs to the next closing brace or the end of
        // the cell.
        for (; i < cell.size() && cell[i] != '}'; ++i)
            shown += glyphOf(cell[i]);
        if (i < cell.size())
            ++i;
    }
    return PxGiTextStyle::displayText(shown.c_str(), -1, false);
}

// Gives one part more than there are separators, empty parts included: "a%%v%%vb" yields a, an
// empty part and b. The separator must not be empty, or the search would never advance.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// One boxed cell of a row, in the frame's own coordinates (x along the rows, y up).
struct Cell {
    std::string shown;
    double left = 0.0;
    double right = 0.0;
};

// The right edge is the end of the last cell, so rows of one frame can differ in width.
struct Row {
    std::vector<Cell> cells;
    double top = 0.0;
    double bottom = 0.0;
    double right = 0.0;
};

// Stacks rows downwards from the location. With height 1 and gap 0.5 a row is 2 high: the first
// spans y from 1 to -1, the next from -1 to -3. The location therefore lies halfway up the left
// edge of the first row.
std::vector<Row> layOut(const CString& text, double height, double gap) {
    std::vector<Row> rows;
    // Without this, split would return one empty line and the result would hold a row without
    // cells.
    if (text.IsEmpty())
        return rows;
    const double rowHeight = height + 2.0 * gap;
    // One advance serves all characters, in keeping with the monospace style worldDraw uses.
    const double advance = PxGiTextStyle(nullptr, height).characterAdvance();
    double top = rowHeight / 2.0;
    for (const std::string& line : split(text.GetString(), "\n")) {
        Row row;
        row.top = top;
        row.bottom = top - rowHeight;
        for (const std::string& cell : split(line, kCellSeparator)) {
            std::string shown = shownCell(cell);
            // An empty cell takes no width and gets no box, but a row whose cells are all empty
            // still takes up its height.
            if (shown.empty())
                continue;
            // With gap 0.5 and an advance of 0.6, three characters take 1.8 and their cell 2.8.
            const double width =
                PxGiTextStyle::characterCount(shown.c_str(), -1, true) * advance + 2.0 * gap;
            // Here row.right is still the end of the previous cell, so the cell must be added
            // before it advances.
            row.cells.push_back({std::move(shown), row.right, row.right + width});
            row.right += width;
        }
        rows.push_back(std::move(row));
        top -= rowHeight;
    }
    return rows;
}

} // namespace

// A zero or parallel pair is refused by setOrientation, and the frame then keeps its initial axes.
PxDbFcf::PxDbFcf(const char* text, const PxGePoint3d& location, const PxGeVector3d& normal,
                 const PxGeVector3d& direction)
    : location_(location) {
    setText(text);
    setOrientation(normal, direction);
}

PxGeVector3d PxDbFcf::normal() const {
    assertReadEnabled();
    return normal_;
}

PxGeVector3d PxDbFcf::direction() const {
    assertReadEnabled();
    return direction_;
}

Vstl::ErrorStatus PxDbFcf::setOrientation(const PxGeVector3d& normal,
                                          const PxGeVector3d& direction) {
    // A direction parallel to the normal would vanish once its part along the normal is removed.
    if (normal.isZeroLength() || direction.isZeroLength() || normal.isParallelTo(direction))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    normal_ = normal.normal();
    // Keeps the part of the direction that lies in the plane: normal (0,0,1) with direction
    // (1,0,1) stores (1,0,0). frameToWorld needs the two to be unit and perpendicular.
    direction_ = (direction - normal_ * direction.dotProduct(normal_)).normal();
    recordGraphicsModified();
    return Vstl::eOk;
}

// A negative lineNo asks for the whole text, any other for one line counted from 0. The result is
// a new string that the caller owns, or null when there is no such line.
char* PxDbFcf::text(int lineNo) const {
    assertReadEnabled();
    std::string wanted = text_.GetString();
    if (lineNo >= 0) {
        const std::vector<std::string> lines = split(wanted, "\n");
        if (text_.IsEmpty() || static_cast<std::size_t>(lineNo) >= lines.size())
            return nullptr;
        wanted = lines[static_cast<std::size_t>(lineNo)];
    }
    char* copy = nullptr;
    pxutNewString(wanted.c_str(), copy);
    return copy;
}

Vstl::ErrorStatus PxDbFcf::setText(const char* text) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Null is stored as empty text, for which layOut gives no rows.
    text_ = text == nullptr ? "" : text;
    recordGraphicsModified();
    return Vstl::eOk;
}

// The scale gathers the factors of past transforms, so the height follows both the style and those
// transforms.
double PxDbFcf::textHeight() const {
    return vstlDimStyleValues(dimensionStyle_, database()).textHeight * scale_;
}

namespace {

// Frame coordinates to world: x along the direction, y across it in the plane.
PxGeMatrix3d frameToWorld(const PxGePoint3d& location, const PxGeVector3d& normal,
                          const PxGeVector3d& direction) {
    PxGeMatrix3d matrix;
    // Taking y as normal x direction keeps the axes right-handed: normal Z and direction X give Y.
    matrix.setCoordSystem(location, direction, normal.crossProduct(direction), normal);
    return matrix;
}

std::vector<PxGePoint3d> boxCorners(double left, double right, double top, double bottom,
                                    const PxGeMatrix3d& toWorld) {
    // The corners run clockwise from the upper left; getOsnapPoints depends on this order and on
    // four corners to a row.
    std::vector<PxGePoint3d> corners = {
        {left, top, 0.0}, {right, top, 0.0}, {right, bottom, 0.0}, {left, bottom, 0.0}};
    for (PxGePoint3d& corner : corners)
        corner.transformBy(toWorld);
    return corners;
}

} // namespace

void PxDbFcf::getBoundingPoints(PxGePoint3dArray& points) const {
    const VstlDimStyleValues style = vstlDimStyleValues(dimensionStyle_, database());
    const PxGeMatrix3d toWorld = frameToWorld(location_, normal_, direction_);
    // Gives one box to a row, from 0 to the end of its last cell, not one to a cell.
    for (const Row& row : layOut(text_, style.textHeight * scale_, style.gap * scale_)) {
        for (const PxGePoint3d& corner : boxCorners(0.0, row.right, row.top, row.bottom, toWorld))
            points.append(corner);
    }
}

bool PxDbFcf::worldDraw(PxGiWorldDraw* worldDraw) {
    const VstlDimStyleValues style = vstlDimStyleValues(dimensionStyle_, database());
    const double height = style.textHeight * scale_;
    const double gap = style.gap * scale_;
    const PxGeMatrix3d toWorld = frameToWorld(location_, normal_, direction_);
    PxGiWorldGeometry& geometry = worldDraw->geometry();
    for (const Row& row : layOut(text_, height, gap)) {
        for (const Cell& cell : row.cells) {
            std::vector<PxGePoint3d> box =
                boxCorners(cell.left, cell.right, row.top, row.bottom, toWorld);
            // The first corner is repeated to close the outline.
            box.push_back(box.front());
            // A true answer from the geometry ends the drawing at once.
            if (geometry.polyline(static_cast<std::uint32_t>(box.size()), box.data()))
                return true;
            // The text starts one gap in from the left and bottom edges, which uses up half of the
            // two gaps layOut adds to each size.
            const PxGePoint3d baseline =
                PxGePoint3d(cell.left + gap, row.bottom + gap, 0.0).transformBy(toWorld);
            if (geometry.text(baseline, normal_, direction_, cell.shown.c_str(), -1, true,
                              PxGiTextStyle("monospace", height)))
                return true;
        }
    }
    return true;
}

Vstl::ErrorStatus PxDbFcf::getGeomExtents(PxDbExtents& extents) const {
    PxGePoint3dArray corners;
    getBoundingPoints(corners);
    extents = PxDbExtents();
    // The location is included so that a frame with empty text still has extents.
    extents.addPoint(location_);
    for (int i = 0; i < corners.length(); ++i)
        extents.addPoint(corners[i]);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFcf::transformBy(const PxGeMatrix3d& transform) {
    // A frame has a single scale for text and boxes, so uneven scaling cannot be stored.
    if (Vstl::ErrorStatus es = vstlCheckUniform(transform); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    location_.transformBy(transform);
    direction_.transformBy(transform);
    // Size is carried by scale_, not by the length of the direction: a transform by 2 leaves this
    // vector unit and doubles the text height and gaps.
    direction_.normalize();
    double unused = 0.0;
    vstlTransformNormal(transform, normal_, unused);
    scale_ *= transform.scale();
    recordGraphicsModified();
    return Vstl::eOk;
}

// The location is the one grip, index 0, and serves as the stretch point too.
Vstl::ErrorStatus PxDbFcf::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                         PxIntArray&) const {
    return getStretchPoints(gripPoints);
}

Vstl::ErrorStatus PxDbFcf::moveGripPointsAt(const PxIntArray& indices, const PxGeVector3d& offset) {
    return moveStretchPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbFcf::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    stretchPoints.append(location_);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFcf::moveStretchPointsAt(const PxIntArray& indices,
                                               const PxGeVector3d& offset) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = vstlMovePointsAt({&location_}, indices, offset); es != Vstl::eOk)
        return es;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbFcf::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t, const PxGePoint3d&,
                                          const PxGePoint3d&, const PxGeMatrix3d&,
                                          PxGePoint3dArray& snapPoints, PxIntArray&) const {
    if (mode == PxDb::kOsModeIns) {
        snapPoints.append(location_);
        return Vstl::eOk;
    }
    // Other modes succeed without adding a point.
    if (mode != PxDb::kOsModeEnd && mode != PxDb::kOsModeMid)
        return Vstl::eOk;
    PxGePoint3dArray corners;
    getBoundingPoints(corners);
    for (int i = 0; i < corners.length(); ++i) {
        // The fourth corner of a row pairs with the first of the same row: corner 7 goes back to
        // 4, not on to 8.
        const PxGePoint3d& next = corners[i % 4 == 3 ? i - 3 : i + 1];
        snapPoints.append(mode == PxDb::kOsModeEnd ? corners[i]
                                                   : corners[i] + (next - corners[i]) / 2.0);
    }
    return Vstl::eOk;
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbFcf)

void PxDbFcf::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Location  %s", vstlListPoint(location_).c_str());
    pxutPrintf("\n  Text: \"%s\"", text_.GetString());
}

// dwgInFields expands the same two field lists in the same order, as a DWG stream has to be read
// in the order it was written.
Vstl::ErrorStatus PxDbFcf::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    PXDB_FCF_FIELDS(VSTL_ENTITY_DWG_OUT)
    PXDB_FCF_ORIENTATION_FIELDS(VSTL_ENTITY_DWG_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFcf::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_FCF_FIELDS(VSTL_ENTITY_DWG_IN)
    PXDB_FCF_ORIENTATION_FIELDS(VSTL_ENTITY_DWG_IN)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFcf::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbFcf");
    PXDB_FCF_FIELDS(VSTL_ENTITY_DXF_OUT)
    PXDB_FCF_ORIENTATION_FIELDS(VSTL_ENTITY_DXF_OUT)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbFcf::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // The field lists take the items they know; false reports an item that belongs to neither.
    return vstlDxfReadSubclass(filer, "PxDbFcf", [this](const PxResBuf& item) {
        PXDB_FCF_FIELDS(VSTL_ENTITY_DXF_IN)
        PXDB_FCF_ORIENTATION_FIELDS(VSTL_ENTITY_DXF_IN)
        return false;
    });
}

Vstl::ErrorStatus PxDbFcf::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(location(), normal(), plane, planarity);
}
