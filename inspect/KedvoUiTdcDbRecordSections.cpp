// The sections of the symbol table records below the PxDbSymbolTableRecord section.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbAbstractViewTableRecord.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTableRecord.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "PxResBuf.h"
#include "PxStatus.h"
#include "inspect/KedvoClassCast.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

#include <cstdint>

namespace {

using DimStyle = PxDbDimStyleTableRecord;

// A dimension variable's value by the kind of value it holds.
const char* dimVarText(std::int16_t value, CString& text) {
    // The dimVarText overloads are chosen by a getter's exact return type. A getter returning int
    // would convert equally well to int16_t, char, bool and double and would not compile. One
    // returning const char* would pick the bool overload, because pointer to bool is a built-in
    // conversion while CString needs a constructor. A new kind of value therefore needs its own
    // overload. The result may point into text, so use it before text changes.
    text.Format("%d", static_cast<int>(value));
    return text;
}

// Prints the character's numeric code, not the character itself: a comma would show as 44. The
// cast to int matches the %d in the format.
const char* dimVarText(char value, CString& text) {
    text.Format("%d", static_cast<int>(value));
    return text;
}

const char* dimVarText(bool value, CString& text) {
    text = value ? "True" : "False";
    return text;
}

const char* dimVarText(double value, CString& text) {
    return KedvoText::distanceText(value, text);
}

// The added quotes keep an empty string and leading or trailing blanks visible in the row. Format
// takes untyped variable arguments, so the CString has to be cast to a plain pointer for %s.
const char* dimVarText(const CString& value, CString& text) {
    text.Format("\"%s\"", static_cast<const char*>(value));
    return text;
}

const char* dimVarText(PxDbObjectId id, CString& text) {
    KedvoTools::symbolName(id, text);
    return text;
}

const char* dimVarText(const PxCmColor& color, CString& text) {
    return KedvoText::colorIndexText(color.colorIndex(), text);
}

const char* dimVarText(PxDb::LineWeight weight, CString& text) {
    return KedvoText::lineWeightText(weight, text);
}

// Turns a getter into a plain function with the signature that DimVarRow::value holds. The getter
// is a template argument, so it must be callable on a const style without arguments and must not
// be overloaded, since auto cannot deduce a type from an overload set. For example,
// dimVar<&DimStyle::dimtxt> calls style->dimtxt() and passes the result to the dimVarText overload
// for its type.
template <auto Getter> const char* dimVar(const DimStyle* style, CString& text) {
    return dimVarText((style->*Getter)(), text);
}

// Pairs a row label with the function that produces its text. Getters differ in return type, but
// their dimVar instances share this one pointer type, which lets them sit in a single array.
struct DimVarRow {
    const char* label;
    const char* (*value)(const DimStyle* style, CString& text);
};

// The dimension style section shows its variables in this order. A new variable needs just one
// entry here, as long as dimVarText has an overload for its type. The compiler does not compare
// the label with the getter, so keep the two in step by hand.
const DimVarRow kDimVarRows[] = {
    {"DIMADEC", dimVar<&DimStyle::dimadec>},     {"DIMALT", dimVar<&DimStyle::dimalt>},
    {"DIMALTD", dimVar<&DimStyle::dimaltd>},     {"DIMALTF", dimVar<&DimStyle::dimaltf>},
    {"DIMALTRND", dimVar<&DimStyle::dimaltrnd>}, {"DIMALTTD", dimVar<&DimStyle::dimalttd>},
    {"DIMALTU", dimVar<&DimStyle::dimaltu>},     {"DIMALTTZ", dimVar<&DimStyle::dimalttz>},
    {"DIMALTZ", dimVar<&DimStyle::dimaltz>},     {"DIMAPOST", dimVar<&DimStyle::dimapost>},
    {"DIMASZ", dimVar<&DimStyle::dimasz>},       {"DIMAUNIT", dimVar<&DimStyle::dimaunit>},
    {"DIMAZIN", dimVar<&DimStyle::dimazin>},     {"DIMBLK", dimVar<&DimStyle::dimblk>},
    {"DIMBLK1", dimVar<&DimStyle::dimblk1>},     {"DIMBLK2", dimVar<&DimStyle::dimblk2>},
    {"DIMCEN", dimVar<&DimStyle::dimcen>},       {"DIMCLRD", dimVar<&DimStyle::dimclrd>},
    {"DIMCLRE", dimVar<&DimStyle::dimclre>},     {"DIMCLRT", dimVar<&DimStyle::dimclrt>},
    {"DIMDEC", dimVar<&DimStyle::dimdec>},       {"DIMDLE", dimVar<&DimStyle::dimdle>},
    {"DIMDLI", dimVar<&DimStyle::dimdli>},       {"DIMDSEP", dimVar<&DimStyle::dimdsep>},
    {"DIMEXE", dimVar<&DimStyle::dimexe>},       {"DIMEXO", dimVar<&DimStyle::dimexo>},
    {"DIMATFIT", dimVar<&DimStyle::dimatfit>},   {"DIMFRAC", dimVar<&DimStyle::dimfrac>},
    {"DIMGAP", dimVar<&DimStyle::dimgap>},       {"DIMJUST", dimVar<&DimStyle::dimjust>},
    {"DIMLDRBLK", dimVar<&DimStyle::dimldrblk>}, {"DIMLFAC", dimVar<&DimStyle::dimlfac>},
    {"DIMLIM", dimVar<&DimStyle::dimlim>},       {"DIMLUNIT", dimVar<&DimStyle::dimlunit>},
    {"DIMLWD", dimVar<&DimStyle::dimlwd>},       {"DIMLWE", dimVar<&DimStyle::dimlwe>},
    {"DIMPOST", dimVar<&DimStyle::dimpost>},     {"DIMRND", dimVar<&DimStyle::dimrnd>},
    {"DIMSAH", dimVar<&DimStyle::dimsah>},       {"DIMSCALE", dimVar<&DimStyle::dimscale>},
    {"DIMSD1", dimVar<&DimStyle::dimsd1>},       {"DIMSD2", dimVar<&DimStyle::dimsd2>},
    {"DIMSE1", dimVar<&DimStyle::dimse1>},       {"DIMSE2", dimVar<&DimStyle::dimse2>},
    {"DIMSOXD", dimVar<&DimStyle::dimsoxd>},     {"DIMTAD", dimVar<&DimStyle::dimtad>},
    {"DIMTDEC", dimVar<&DimStyle::dimtdec>},     {"DIMTFAC", dimVar<&DimStyle::dimtfac>},
    {"DIMTIH", dimVar<&DimStyle::dimtih>},       {"DIMTIX", dimVar<&DimStyle::dimtix>},
    {"DIMTM", dimVar<&DimStyle::dimtm>},         {"DIMTMOVE", dimVar<&DimStyle::dimtmove>},
    {"DIMTOFL", dimVar<&DimStyle::dimtofl>},     {"DIMTOH", dimVar<&DimStyle::dimtoh>},
    {"DIMTOL", dimVar<&DimStyle::dimtol>},       {"DIMTOLJ", dimVar<&DimStyle::dimtolj>},
    {"DIMTP", dimVar<&DimStyle::dimtp>},         {"DIMTSZ", dimVar<&DimStyle::dimtsz>},
    {"DIMTVP", dimVar<&DimStyle::dimtvp>},       {"DIMTXSTY", dimVar<&DimStyle::dimtxsty>},
    {"DIMTXT", dimVar<&DimStyle::dimtxt>},       {"DIMTZIN", dimVar<&DimStyle::dimtzin>},
    {"DIMUPT", dimVar<&DimStyle::dimupt>},       {"DIMZIN", dimVar<&DimStyle::dimzin>},
};

} // namespace

// Finds the record's class by trying the casts in turn and stops at the first match. Each r has
// its own static type, and that type selects the addClassSection overload. View and viewport
// records share the first branch, because the overload for their common base adds the derived
// section itself. A record that matches no branch gets no section here.
void KedvoUiTdcDbObjectBase::addRecordChain(PxDbSymbolTableRecord* record) {
    if (auto* r = kedvoKindOf<PxDbAbstractViewTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbBlockTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbDimStyleTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbLayerTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbLinetypeTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbRegAppTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbTextStyleTableRecord>(record))
        addClassSection(r);
    else if (auto* r = kedvoKindOf<PxDbUCSTableRecord>(record))
        addClassSection(r);
}

void KedvoUiTdcDbObjectBase::addPoint2dRow(const char* field, const PxGePoint2d& point) {
    CString text;
    addFieldValue(field, KedvoText::point2dText(point, text));
}

// Adds the yes/no row in either case, but the row naming the view only when the flag is true. The
// value in view is therefore ignored for a non-orthographic UCS or view, and callers need not
// reset it.
void KedvoUiTdcDbObjectBase::addOrthoViewRows(const char* flagField, const char* viewField,
                                              bool orthographic, int view) {
    addBoolRow(flagField, orthographic);
    if (!orthographic)
        return;
    CString text;
    addFieldValue(viewField, KedvoText::orthoViewText(view, text));
}

// Adds the rows shared by view and viewport records, then goes on to the section of the derived
// class, so the list runs from base to derived.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbAbstractViewTableRecord* record) {
    addSectionHeader("PxDbAbstractViewTableRecord");
    addPoint2dRow("Center Pt", record->centerPoint());
    addDistanceRow("Height", record->height());
    addDistanceRow("Width", record->width());
    addPointRow("Target", record->target());
    addPointRow("View Dir", record->viewDirection());
    addDistanceRow("View Twist", record->viewTwist());
    addDistanceRow("Lens Length", record->lensLength());
    addDistanceRow("Front Clip Dist", record->frontClipDistance());
    addDistanceRow("Back Clip Dist", record->backClipDistance());
    addBoolRow("Perspective On", record->perspectiveEnabled());
    addBoolRow("Front Clip On", record->frontClipEnabled());
    addBoolRow("Back Clip On", record->backClipEnabled());
    addBoolRow("Front Clip At Eye", record->frontClipAtEye());
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis;
    // The origin and axes are shown only after a successful read. On failure a single row with the
    // error text takes the place of the three.
    if (Vstl::ErrorStatus es = record->getUcs(origin, xAxis, yAxis); es == Vstl::eOk) {
        addPointRow("UCS Origin", origin);
        addPointRow("UCS X Axis", xAxis);
        addPointRow("UCS Y Axis", yAxis);
    } else {
        addFieldValue("UCS Info", vstlErrorStatusText(es));
    }
    // The flag is stored in its own statement before view is passed on. C++ does not fix the order
    // in which arguments are evaluated, so with both in one call view might be read before
    // isUcsOrthographic had set it. The same holds for the isViewOrthographic call, which reuses
    // the variable.
    PxDb::OrthographicView view = PxDb::kNonOrthoView;
    const bool ucsOrthographic = record->isUcsOrthographic(view);
    addOrthoViewRows("Is UCS Orthographic", "UCS Orthographic View", ucsOrthographic, view);
    addSymbolNameRow("UCS Name", record->ucsName());
    addDistanceRow("Elevation", record->elevation());
    const bool viewOrthographic = record->isViewOrthographic(view);
    addOrthoViewRows("Is View Orthographic", "Orthographic View", viewOrthographic, view);
    // The record was handed over as its base class, so its real class has to be found again here.
    // An abstract view record of neither kind ends with the rows above.
    if (auto* viewport = kedvoKindOf<PxDbViewportTableRecord>(record))
        addClassSection(viewport);
    else if (auto* viewRecord = kedvoKindOf<PxDbViewTableRecord>(record))
        addClassSection(viewRecord);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbViewTableRecord* record) {
    addSectionHeader("PxDbViewTableRecord");
    addBoolRow("Is PaperSpace View", record->isPaperspaceView());
    addBoolRow("Is UCS Associated View", record->isUcsAssociatedToView());
}

// Reached from the abstract view section, so the camera, clipping and UCS rows are already listed
// and only what a viewport record adds follows.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbViewportTableRecord* record) {
    addSectionHeader("PxDbViewportTableRecord");
    addPoint2dRow("Lower Left", record->lowerLeftCorner());
    addPoint2dRow("Upper Right", record->upperRightCorner());
    addBoolRow("UCS Follow", record->ucsFollowMode());
    addIntRow("Circle Sides", record->circleSides());
    // This row is a fixed True and is not read from the record.
    addBoolRow("Fast Zooms", true);
    addBoolRow("Icon Enabled", record->iconEnabled());
    addBoolRow("Icon At Origin", record->iconAtOrigin());
    addBoolRow("Grid On", record->gridEnabled());
    addPoint2dRow("Grid Incr", record->gridIncrements());
    addBoolRow("Snap On", record->snapEnabled());
    addBoolRow("ISO Snap On", record->isometricSnapEnabled());
    addIntRow("Snap Pair", record->snapPair());
    addAngleRow("Snap Angle", record->snapAngle());
    addPoint2dRow("Snap Base", record->snapBase());
    addPoint2dRow("Snap Incr", record->snapIncrements());
    addBoolRow("Is UCS Saved WIth Viewport", record->isUcsSavedWithViewport());
}

// Optional strings are handled in two ways here: a path name that cannot be read leaves its row
// out, while comments that cannot be read still get a row, holding the error text.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbBlockTableRecord* block) {
    CString text;
    addSectionHeader("PxDbBlockTableRecord");
    const char* path = nullptr;
    if (block->pathName(path) == Vstl::eOk)
        addFieldValue("Path Name", path, true);
    addPointRow("Origin", block->origin());
    addBoolRow("Has Attribute Defs", block->hasAttributeDefinitions());
    addBoolRow("Has Preview Icon", block->hasPreviewIcon());
    addBoolRow("Is Anonymous", block->isAnonymous());
    addBoolRow("Is From Xref", block->isFromExternalReference());
    addBoolRow("Is From Overlay Ref", block->isFromOverlayReference());
    addBoolRow("Is Layout", block->isLayout());
    addObjectIdRow("Layout Object", block->getLayoutId());
    // Shows the database pointer as an address, which tells whether two blocks refer to the same
    // database but has no meaning beyond the running session. The cast to void* is what %p
    // requires.
    text.Format("%p", static_cast<void*>(block->xrefDatabase(false)));
    addFieldValue("Xref Database", text);
    addBoolRow("Is Unloaded", block->isUnloaded());
    // The same text buffer is used again, which is possible because the pointer row has already
    // been added by now.
    addFieldValue("Xref Status", KedvoText::xrefStatusText(block->xrefStatus(), text));
    const char* comments = nullptr;
    if (Vstl::ErrorStatus es = block->comments(comments); es == Vstl::eOk)
        addFieldValue("Comments", comments, true);
    else
        addFieldValue("Comments", vstlErrorStatusText(es));
}

// Most rows come from the kDimVarRows table. Outside it are the two arrows, read by index (0 for
// the first, 1 for the second), and two variables whose labels mark them as deprecated.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbDimStyleTableRecord* style) {
    addSectionHeader("PxDbDimStyleTableRecord");
    addSymbolNameRow("First Arrow", style->arrowId(0));
    addSymbolNameRow("Second Arrow", style->arrowId(1));
    CString text;
    // One buffer serves all rows: each value is formatted and added before the next turn
    // overwrites it.
    for (const DimVarRow& row : kDimVarRows)
        addFieldValue(row.label, row.value(style, text));
    addIntRow("DIMFIT (Deprecated)", style->dimfit());
    addIntRow("DIMUNIT (Deprecated)", style->dimunit());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbLayerTableRecord* layer) {
    CString text;
    addSectionHeader("PxDbLayerTableRecord");
    addBoolRow("Is Hidden", layer->isHidden());
    addBoolRow("Is Frozen", layer->isFrozen());
    addBoolRow("Is Off", layer->isOff());
    addBoolRow("Is Locked", layer->isLocked());
    addBoolRow("Is VP Default", layer->VPDFLT());
    // The cast makes the index unsigned, so a negative value would wrap around: -1 would show as
    // 65535.
    addIntRow("Color", static_cast<std::uint16_t>(layer->color().colorIndex()));
    addSymbolNameRow("Linetype", layer->linetypeObjectId());
    addFieldValue("Lineweight", KedvoText::lineWeightText(layer->lineWeight(), text));
    addBoolRow("Is Plottable", layer->isPlottable());
    // The name arrives in a buffer that this method must release with pxutDelBuffer. The release
    // comes after the row is added, since the row's text is read from that buffer.
    char* plotStyle = layer->plotStyleName();
    addFieldValue("Plot Style Name", plotStyle);
    pxutDelBuffer(plotStyle);
}

// Lists one dash of the pattern. The index dash counts from zero, as the linetype's getters
// expect, while the heading counts from one. The %2d pads to two places, so index 0 gives "---
// DASH # 1 ---" and index 11 gives "--- DASH #12 ---".
void KedvoUiTdcDbObjectBase::addDashRows(PxDbLinetypeTableRecord* linetype, int dash) {
    CString text;
    text.Format("--- DASH #%2d ---", dash + 1);
    addFieldValue(text, "");
    addDistanceRow("Length", linetype->dashLengthAt(dash));
    const PxDbObjectId shapeStyle = linetype->shapeStyleAt(dash);
    // A dash without a shape style has just its length to show, so the shape and text rows are
    // left out.
    if (shapeStyle.isNull())
        return;
    // text still holds the dash heading at this point. Setting it on failure keeps that heading,
    // or a partial result, from appearing as the style name.
    if (KedvoTools::symbolName(shapeStyle, text) != Vstl::eOk)
        text = "*ERROR*";
    addFieldValue("Shape Style", text);
    addIntRow("Shape Number", linetype->shapeNumberAt(dash));
    // The offset is a vector, while addPoint2dRow takes a point, so its two components are copied
    // across.
    const PxGeVector2d offset = linetype->shapeOffsetAt(dash);
    addPoint2dRow("Shape Offset", PxGePoint2d(offset.x, offset.y));
    addDistanceRow("Shape Scale", linetype->shapeScaleAt(dash));
    addBoolRow("Shape UCS Oriented", linetype->shapeIsUcsOrientedAt(dash));
    addAngleRow("Shape Rotation", linetype->shapeRotationAt(dash));
    const char* dashText = nullptr;
    if (Vstl::ErrorStatus es = linetype->textAt(dash, dashText); es == Vstl::eOk)
        addFieldValue("Text", dashText, true);
    else
        addFieldValue("Text", vstlErrorStatusText(es));
}

// The comments are read once, and both the pointer and the status are kept: the Description row at
// the top and the Comments row at the end use the same result. On failure both show the error
// text.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbLinetypeTableRecord* linetype) {
    addSectionHeader("PxDbLinetypeTableRecord");
    const char* comments = nullptr;
    const Vstl::ErrorStatus es = linetype->comments(comments);
    addFieldValue("Description", es == Vstl::eOk ? comments : vstlErrorStatusText(es));
    addDistanceRow("Pattern Length", linetype->patternLength());
    for (int dash = 0; dash < linetype->numDashes(); ++dash)
        addDashRows(linetype, dash);
    addBoolRow("Is Scaled To Fit", linetype->isScaledToFit());
    if (es == Vstl::eOk)
        addFieldValue("Comments", comments, true);
    else
        addFieldValue("Comments", vstlErrorStatusText(es));
}

// The class adds no rows of its own, so the header alone marks its place in the chain. The
// parameter is unnamed because it serves only to select this overload.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbRegAppTableRecord*) {
    addSectionHeader("PxDbRegAppTableRecord");
}

// Reads all font settings in one call, so they succeed or fail together: a failure gives one Font
// row with the error text and none of the detail rows.
void KedvoUiTdcDbObjectBase::addFontRows(PxDbTextStyleTableRecord* style) {
    char* typeface = nullptr;
    bool bold = false, italic = false;
    int charset = 0, pitchAndFamily = 0;
    const Vstl::ErrorStatus es = style->font(typeface, bold, italic, charset, pitchAndFamily);
    if (es != Vstl::eOk) {
        addFieldValue("Font", vstlErrorStatusText(es));
        return;
    }
    addFieldValue("Font Typeface", typeface, true);
    // After a successful call the typeface buffer belongs to this method, and it is released only
    // once its row has been added.
    pxutDelBuffer(typeface);
    addBoolRow("Font Is Bold", bold);
    addBoolRow("Font Is Italic", italic);
    addIntRow("Font Charset", charset);
    // The host keeps pitch and family joined in one value.
    addIntRow("Font Pitch/Family", pitchAndFamily);
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbTextStyleTableRecord* style) {
    addSectionHeader("PxDbTextStyleTableRecord");
    const char* name = nullptr;
    // name and es serve both file name reads in turn. Each row is added before the next call
    // overwrites them, and name is used only if its own read succeeded.
    Vstl::ErrorStatus es = style->fileName(name);
    addFieldValue("File Name", es == Vstl::eOk ? name : vstlErrorStatusText(es), true);
    es = style->bigFontFileName(name);
    addFieldValue("Big Font File", es == Vstl::eOk ? name : vstlErrorStatusText(es), true);
    addFontRows(style);
    addBoolRow("Is Shape File", style->isShapeFile());
    addBoolRow("Is Vertical", style->isVertical());
    addDistanceRow("Text Size", style->textSize());
    addDistanceRow("Prior Size", style->priorSize());
    addDistanceRow("X Scale", style->xScale());
    addAngleRow("Oblique Angle", style->obliquingAngle());
    addIntRow("Flag Bits", style->flagBits());
}

void KedvoUiTdcDbObjectBase::addClassSection(PxDbUCSTableRecord* ucs) {
    addSectionHeader("PxDbUCSTableRecord");
    addPointRow("Origin", ucs->origin());
    addPointRow("X Axis", ucs->xAxis());
    addPointRow("Y Axis", ucs->yAxis());
}
