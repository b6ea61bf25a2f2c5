/*
 * Makes block references, hatches, text, solids, regions, viewports and other single entities from
 * answers given on the command line. The ask helpers return false when a question is not answered,
 * and the make functions then stop. Most entities are allocated after the last question and passed
 * to finish; the hatch is created earlier because it has to judge pattern names itself. Block
 * inserts share askPlacement and placeReference, which also creates the attributes, while regions
 * keep their source curves open until the region builder has run. The viewport test continues with
 * commands once its entity is closed.
 */
#include "PxDb3dSolid.h"
#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCurve.h"
#include "PxDbDatabase.h"
#include "PxDbFace.h"
#include "PxDbFcf.h"
#include "PxDbHatch.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbMain.h"
#include "PxDbMline.h"
#include "PxDbPoint.h"
#include "PxDbRegion.h"
#include "PxDbSolid.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbViewport.h"
#include "PxEdInput.h"
#include "PxEdSystemVariables.h"
#include "PxGeScale3d.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "testcommands/KedvoEntMakeTests.h"
#include "testcommands/KedvoEntMakeTools.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrCorner.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrInt.h"
#include "util/KedvoUiPrString.h"

#include <cmath>

namespace KedvoEntMake {

namespace {

// The CVPORT value that means the paper space itself is current, not a viewport within it.
constexpr int kPaperSpaceViewport = 1;
constexpr std::int32_t kExternalLoop = 1;

// Takes the array by reference, so the compiler accepts only arrays of exactly four points,
// matching the four messages.
bool askFourPoints(PxGePoint3d (&points)[4]) {
    const char* const messages[] = {"Point 1", "Point 2", "Point 3", "Point 4"};
    for (int i = 0; i < 4; ++i) {
        if (!askPoint(messages[i], points[i]))
            return false;
    }
    return true;
}

// The placement of a block reference: its block, insert point, uniform scale and rotation.
struct Placement {
    PxDbObjectId blockId;
    PxGePoint3d position;
    double scale = 1.0;
    double rotation = 0.0;
};

// Fills the placement question by question. On false it may be partly filled and must not be used.
// A name without a record in the block table also ends in false.
bool askPlacement(Placement& placement) {
    CString name;
    if (KedvoTools::promptExistingBlockName(PxDbBlockTableRecord::desc(), name) != 3)
        return false;
    PxDbSymbolTable* table = KedvoTools::openSymbolTable(PxDbBlockTableRecord::desc(),
                                                         PxDb::kForRead, workingDatabase());
    if (table == nullptr)
        return false;
    Vstl::ErrorStatus status = table->getAt(name, placement.blockId);
    // Closed before the status is looked at, so the table is released whether or not the name was
    // found, and is not open during the questions that follow.
    table->close();
    return status == Vstl::eOk && askPoint("Insert point", placement.position) &&
           askPositiveDistance("Uniform scale", placement.scale) &&
           askAngleFrom("Rotation", placement.position, placement.rotation);
}

// Copies the definition's look, justification, placement and text. The points are still in the
// block's own coordinates afterwards; addAttribute moves them to the reference. The value is the
// definition's default text, so the user is not asked for one.
void copyDefinition(PxDbAttribute* attribute, const PxDbAttributeDefinition* definition) {
    attribute->setPropertiesFrom(definition);
    attribute->setInvisible(definition->isInvisible());
    attribute->setFieldLength(definition->fieldLength());
    attribute->setThickness(definition->thickness());
    attribute->setOblique(definition->oblique());
    attribute->setRotation(definition->rotation());
    attribute->setHeight(definition->height());
    attribute->setTextStyle(definition->textStyle());
    attribute->mirrorInX(definition->isMirroredInX());
    attribute->mirrorInY(definition->isMirroredInY());
    attribute->setHorizontalMode(definition->horizontalMode());
    attribute->setVerticalMode(definition->verticalMode());
    attribute->setPosition(definition->position());
    attribute->setAlignmentPoint(definition->alignmentPoint());
    pxutPrintf("\nUsing default ATTRIBUTE value...");
    attribute->setTag(definition->tagConst());
    attribute->setTextString(definition->textStringConst());
}

// The reference must be open and already placed, because blockTransform has to hold its final
// position, scale and rotation.
void addAttribute(PxDbBlockReference* reference, const PxDbAttributeDefinition* definition,
                  const PxGeMatrix3d& blockTransform) {
    auto* attribute = new PxDbAttribute();
    copyDefinition(attribute, definition);
    // The reference owns the attribute only if the append succeeds. After a failure it still
    // belongs to this function and is deleted.
    if (reference->appendAttribute(attribute) != Vstl::eOk) {
        pxutPrintf("\nERROR: Could not append ATTRIBUTE.");
        delete attribute;
        return;
    }
    // Carries the copied points from block coordinates to where the reference shows them. A
    // definition at (1,0,0) in a block inserted at (10,5,0) with scale 2 and no rotation, its base
    // point at the origin, ends at (12,5,0).
    attribute->transformBy(blockTransform);
    // Set after the transform, so the attribute ends with the definition's own width factor
    // whatever the transform did to it.
    attribute->setWidthFactor(definition->widthFactor());
    attribute->close();
}

// One attribute per non-constant attribute definition of the block, with its default text.
void addAttributes(PxDbBlockReference* reference, PxDbObjectId blockId) {
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return;
    // Read once for all attributes, so position, rotation and scale have to be set before this
    // function is called.
    const PxGeMatrix3d blockTransform = reference->blockTransform();
    PxDbBlockTableRecordIterator* iterator = nullptr;
    if (block->newIterator(iterator, true, true) == Vstl::eOk) {
        for (; !iterator->done(); iterator->step(true, true)) {
            PxDbEntity* entity = nullptr;
            // An entity that cannot be opened is skipped; the loop header still steps on, so one
            // failure does not stop the rest.
            if (iterator->getEntity(entity, PxDb::kForRead) != Vstl::eOk)
                continue;
            auto* definition = PxDbAttributeDefinition::cast(entity);
            // Constant definitions get no attribute, as their text is the same in every insert and
            // is shown by the block itself.
            if (definition != nullptr && !definition->isConstant())
                addAttribute(reference, definition, blockTransform);
            entity->close();
        }
        delete iterator;
    }
    block->close();
}

// Takes ownership of the reference: it is deleted on failure and closed on success, so callers
// must not touch it afterwards. Anything special to a subclass has to be set before the call.
void placeReference(PxDbBlockReference* reference, const Placement& placement) {
    Vstl::ErrorStatus status = reference->setBlockTableRecord(placement.blockId);
    if (status != Vstl::eOk) {
        delete reference;
        KedvoTools::alertErrorStatus(status);
        return;
    }
    reference->setPosition(placement.position);
    reference->setRotation(placement.rotation);
    reference->setScaleFactors(PxGeScale3d(placement.scale, placement.scale, placement.scale));
    if (KedvoTools::addToCurrentSpace(reference, workingDatabase()) != Vstl::eOk) {
        delete reference;
        return;
    }
    // Runs while the reference is still open and before the UCS transform, so the attributes are
    // placed with the same block transform that the values set above produce.
    addAttributes(reference, placement.blockId);
    KedvoTools::transformToUcs(reference, workingDatabase());
    reference->close();
}

// The upper limit of 256 also keeps the later cast to a 16-bit integer free of overflow.
bool askCount(const char* message, int& count) {
    KedvoUiPrInt prompt(message, KedvoUiPrInt::kRange);
    prompt.setRange(1, 256);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    count = prompt.value();
    return true;
}

// Measured from the base point. The flag rules out only zero, whereas the hatch scale is asked
// with the flag that refuses negative values too.
bool askSpacing(const char* message, const PxGePoint3d& base, double& spacing) {
    KedvoUiPrDist prompt(message, KedvoUiPrDist::kNoZero, base);
    if (prompt.execute() != KedvoUiPrBase::kOk)
        return false;
    spacing = prompt.value();
    return true;
}

// The predefined pattern the user names, asked again while the hatch refuses it.
bool askPattern(PxDbHatch* hatch) {
    for (;;) {
        KedvoUiPrStringDef prompt("Predefined pattern name ", false, "HONEY");
        if (prompt.execute() != KedvoUiPrBase::kOk)
            return false;
        // The hatch itself is the test for a valid name, so on success it already carries the
        // pattern. Only leaving the prompt ends the loop with false.
        Vstl::ErrorStatus status = hatch->setPattern(PxDbHatch::kPreDefined, prompt.value());
        if (status == Vstl::eOk)
            return true;
        CString text;
        text.Format("ZEV ERROR: %s", vstlErrorStatusText(status));
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        AfxMessageBox("ERROR: Can't set it to that name!", MB_OK | MB_ICONSTOP);
    }
}

bool inPaperSpace() {
    // With tilemode on, the model tab is active and CVPORT need not be asked.
    if (workingDatabase()->tilemode())
        return false;
    PxResBuf value{};
    return pxedGetVar("CVPORT", &value) == PxEd::kNormal && value.restype == PxRb::kInt16 &&
           value.resval.int16 == kPaperSpaceViewport;
}

// Builds the words into a linked chain of string nodes, runs it as one command and releases it.
// For _ZOOM and _Extents the first node becomes the head and the second is hung on it through
// tail.
void runCommand(std::initializer_list<const char*> words) {
    PxResBuf* chain = nullptr;
    PxResBuf* tail = nullptr;
    for (const char* word : words) {
        PxResBuf* node = pxutNewRb(PxRb::kString);
        pxutNewString(word, node->resval.string);
        (chain == nullptr ? chain : tail->next) = node;
        tail = node;
    }
    pxedCommandS(chain);
    pxutRelRb(chain);
}

// Opens the selected objects; the curves stay open in the list, the others are counted.
int openCurves(const PxDbObjectIdArray& ids, PxDbVoidPtrArray& curves) {
    int others = 0;
    for (const PxDbObjectId& id : ids) {
        PxDbEntity* entity = nullptr;
        // Objects that fail to open are neither listed nor counted among the others.
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        if (auto* curve = PxDbCurve::cast(entity)) {
            // Deliberately not closed here: the caller must close each curve in the list once it
            // is done with it.
            curves.append(curve);
        } else {
            entity->close();
            ++others;
        }
    }
    return others;
}

} // namespace

void makeBlockReference() {
    Placement placement;
    if (!askPlacement(placement))
        return;
    placeReference(new PxDbBlockReference(), placement);
}

void makeMInsertBlock() {
    Placement placement;
    int rows = 0, columns = 0;
    double rowSpacing = 0, columnSpacing = 0;
    if (!askPlacement(placement) || !askCount("Rows", rows) || !askCount("Columns", columns) ||
        !askSpacing("Distance between rows", placement.position, rowSpacing) ||
        !askSpacing("Distance between columns", placement.position, columnSpacing))
        return;
    // The grid is set up before placeReference, which closes the insert. Rows and columns make one
    // entity with a single set of attributes, not one reference per cell.
    auto* insert = new PxDbMInsertBlock();
    insert->setColumns(static_cast<std::int16_t>(columns));
    insert->setRows(static_cast<std::int16_t>(rows));
    insert->setColumnSpacing(columnSpacing);
    insert->setRowSpacing(rowSpacing);
    placeReference(insert, placement);
}

void makeHatch() {
    KedvoSelSet selection;
    if (selection.userSelect() != KedvoSelSet::kSelected)
        return;
    PxDbObjectIdArray ids;
    selection.asArray(ids);
    // Created before the questions because askPattern tries names on it, so each cancelled
    // question from here on must delete it.
    auto* hatch = new PxDbHatch();
    if (!askPattern(hatch)) {
        delete hatch;
        return;
    }
    // The accepted name is read back from the hatch, since the prompt that held it is local to
    // askPattern.
    const CString pattern = hatch->patternName();
    KedvoUiPrDistDef scale("Scale ", KedvoUiPrDist::kNoNegNoZero, 1.0);
    KedvoUiPrAngleDef angle("Angle ", 0.0);
    if (scale.execute() != KedvoUiPrBase::kOk || angle.execute() != KedvoUiPrBase::kOk) {
        delete hatch;
        return;
    }
    hatch->setDatabaseDefaults(workingDatabase());
    // An associative hatch stays tied to its boundary objects, so the loop is given as their ids
    // and not as geometry. All picked objects go into one loop.
    hatch->setAssociative(true);
    hatch->appendLoop(kExternalLoop, ids);
    // A refused scale or angle is reported, but the hatch is still made.
    if (Vstl::ErrorStatus status = hatch->setPatternScale(scale.value()); status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    if (Vstl::ErrorStatus status = hatch->setPatternAngle(angle.value()); status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    // Sets the pattern a second time, now that scale and angle are in place, so that its
    // definition is built with them.
    hatch->setPattern(PxDbHatch::kPreDefined, pattern);
    PxGeVector3d normal;
    KedvoTools::ucsZAxis(normal, workingDatabase());
    hatch->setNormal(normal);
    // Computes the hatch lines from the loop, pattern and normal, so it has to follow all of them.
    hatch->evaluateHatch(false);
    KedvoTools::addToCurrentSpaceAndClose(hatch);
}

void makeFace() {
    printHeader("PxDbFace");
    PxGePoint3d points[4];
    if (!askFourPoints(points))
        return;
    auto* face = new PxDbFace(points[0], points[1], points[2], points[3]);
    pxutPrintf("\nSetting edge 2 invisible...");
    face->makeEdgeInvisibleAt(2);
    finish(face);
}

void makeFcf() {
    printHeader("PxDbFcf");
    PxGePoint3d location;
    if (!askPoint("Location point", location))
        return;
    // Only the location comes from the user; text, normal and direction are fixed.
    finish(new PxDbFcf("{\\Fgdt;j}%%v%%v%%v%%v%%v\n{\\Fgdt;t}%%v%%v%%v%%v%%v", location,
                       PxGeVector3d::kZAxis, PxGeVector3d::kXAxis));
}

void makeMline() {
    printHeader("PxDbMline");
    PxGePoint3dArray points;
    if (!collectPoints(points))
        return;
    PxDbDatabase* database = workingDatabase();
    auto* mline = new PxDbMline();
    // Style, scale and justification come from the drawing's current multiline settings and are in
    // place before the first vertex is appended.
    mline->setStyle(database->cmlstyleID());
    mline->setNormal(PxGeVector3d::kZAxis);
    mline->setScale(database->cmlscale());
    mline->setJustification(static_cast<Mline::MlineJustification>(database->cmljust()));
    for (const PxGePoint3d& point : points)
        mline->appendSeg(point);
    finish(mline);
}

void makePoint() {
    printHeader("PxDbPoint");
    PxGePoint3d position;
    if (!askPoint("Point", position))
        return;
    auto* point = new PxDbPoint(position);
    point->setEcsRotation(horizontalRotation());
    finish(point);
}

void makeSolid() {
    printHeader("PxDbSolid");
    PxGePoint3d points[4];
    if (!askFourPoints(points))
        return;
    finish(new PxDbSolid(points[0], points[1], points[2], points[3]));
}

void makeTrace() {
    printHeader("PxDbTrace");
    PxGePoint3d points[4];
    if (!askFourPoints(points))
        return;
    finish(new PxDbTrace(points[0], points[1], points[2], points[3]));
}

void makeViewport() {
    if (!inPaperSpace()) {
        AfxMessageBox("Can only make an PxDbViewport while in PaperSpace.", MB_OK | MB_ICONSTOP);
        return;
    }
    PxGePoint3d first;
    if (!askPoint("First point", first))
        return;
    KedvoUiPrCorner corner("Other corner", first);
    if (corner.execute() != KedvoUiPrBase::kOk)
        return;
    const PxGePoint3d& other = corner.value();
    auto* viewport = new PxDbViewport();
    // The corners may be given in either order, hence the absolute values. Corners (2,8) and
    // (10,2) give height 6, width 8 and centre (6,5).
    viewport->setHeight(std::fabs(other.y - first.y));
    viewport->setWidth(std::fabs(other.x - first.x));
    viewport->setCenterPoint(
        PxGePoint3d((first.x + other.x) / 2, (first.y + other.y) / 2, (first.z + other.z) / 2));
    viewport->setDatabaseDefaults(workingDatabase());
    if (KedvoTools::addToCurrentSpace(viewport, workingDatabase()) != Vstl::eOk) {
        delete viewport;
        return;
    }
    // Can be switched on only now that it belongs to the drawing. The number is read while the
    // viewport is open, because the steps below identify it by number after the pointer is closed.
    viewport->setOn();
    const int number = viewport->number();
    viewport->close();
    // Zoom works on the current viewport, so model space is entered and the new viewport made
    // current first. If that fails, the error is shown and the zoom still runs.
    runCommand({"_MSPACE"});
    if (Vstl::ErrorStatus status = pxedSetCurrentVPort(number); status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    runCommand({"_ZOOM", "_Extents"});
}

void make3dSolid() {
    pxutPrintf("\nTesting make of PxDb3dSolid (BOX) ...");
    PxGePoint3d centroid;
    double xLength = 0, yLength = 0, zLength = 0;
    if (!askPoint("Centroid", centroid) || !askPositiveDistance("X-length", xLength) ||
        !askPositiveDistance("Y-length", yLength) || !askPositiveDistance("Z-length", zLength))
        return;
    auto* solid = new PxDb3dSolid();
    if (solid->createBox(xLength, yLength, zLength) != Vstl::eOk) {
        delete solid;
        return;
    }
    // The box is created around the origin, so moving it by the centroid's coordinates centres it
    // there. Lengths 4, 2, 2 at (10,5,0) span x 8 to 12, y 4 to 6 and z -1 to 1.
    solid->transformBy(PxGeMatrix3d::translation(centroid.asVector()));
    finish(solid);
}

void makeRegion() {
    pxutPrintf("\nTesting make of PxDbRegion ...");
    pxutPrintf("\nSelect PxDbCurves: ");
    KedvoSelSet selection;
    if (selection.userSelect() != KedvoSelSet::kSelected)
        return;
    PxDbObjectIdArray ids;
    selection.asArray(ids);
    PxDbVoidPtrArray curves;
    const int others = openCurves(ids, curves);
    // With no curve in the list nothing is left open, so returning here needs no clean-up.
    if (curves.isEmpty()) {
        AfxMessageBox("No curves were selected!", MB_OK | MB_ICONWARNING);
        return;
    }
    if (others > 0)
        pxutPrintf("\n%d object(s) were not curves...", others);
    PxDbVoidPtrArray regions;
    Vstl::ErrorStatus status = PxDbRegion::createFromCurves(curves, regions);
    // Closed before the status is checked, so the curves are released on failure as well. The list
    // keeps its length, which the final message reports.
    for (void* curve : curves)
        static_cast<PxDbCurve*>(curve)->close();
    if (status != Vstl::eOk) {
        CString text;
        text.Format("ZEV ERROR: %s", vstlErrorStatusText(status));
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        return;
    }
    // The builder returns new regions as untyped pointers that are in no drawing yet; each is
    // given the defaults and then appended. One selection can yield several regions.
    for (void* item : regions) {
        auto* region = static_cast<PxDbRegion*>(item);
        region->setDatabaseDefaults(workingDatabase());
        appendInline(region);
    }
    pxutPrintf("\n%d Region(s) created from %d curve(s).", regions.length(), curves.length());
}

void makeText() {
    printHeader("PxDbText");
    PxGePoint3d position;
    double height = 0, rotation = 0;
    CString text;
    // The position is asked first because height and rotation are both measured from it.
    if (!askPoint("Position", position) || !askPositiveDistanceFrom("Height", position, height) ||
        !askAngleFrom("Rotation", position, rotation) || !askString("Text", true, text))
        return;
    finish(new PxDbText(position, text, PxDbObjectId::kNull, height, rotation));
}

void makeMText() {
    printHeader("PxDbMText");
    PxGePoint3d insertion;
    if (!askPoint("Insertion point", insertion))
        return;
    KedvoUiPrCorner corner("Other corner", insertion);
    CString text;
    if (corner.execute() != KedvoUiPrBase::kOk || !askString("Text", true, text))
        return;
    auto* mtext = new PxDbMText();
    mtext->setLocation(insertion);
    // Only the horizontal distance to the corner counts, on either side: insertion x 10 and corner
    // x 4 give width 6. The height follows from the text.
    mtext->setWidth(std::fabs(corner.value().x - insertion.x));
    mtext->setContents(text);
    KedvoTools::transformToUcs(mtext, workingDatabase());
    KedvoTools::addToCurrentSpaceAndClose(mtext);
}

void makeAttributeDefinition() {
    printHeader("PxDbAttributeDefinition");
    CString tag, prompt, defaultValue;
    PxGePoint3d position;
    double height = 0, rotation = 0;
    if (!askString("Tag", false, tag) || !askString("Prompt", true, prompt) ||
        !askString("Default value", true, defaultValue) || !askPoint("Position", position) ||
        !askPositiveDistanceFrom("Height", position, height) ||
        !askAngleFrom("Rotation", position, rotation))
        return;
    // The constructor takes the default value before the tag and prompt, unlike the order of the
    // questions. All three are strings, so the compiler would not notice a swap.
    auto* definition = new PxDbAttributeDefinition(position, defaultValue, tag, prompt);
    definition->setHeight(height);
    definition->setRotation(rotation);
    finish(definition);
}

} // namespace KedvoEntMake
