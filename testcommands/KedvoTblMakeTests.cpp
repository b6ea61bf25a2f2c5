#include "testcommands/KedvoTblMakeTests.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbEntity.h"
#include "PxDbExtents.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxEdInput.h"
#include "PxGePoint2d.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrInt.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"
#include "util/KedvoUiPrString.h"

#include <algorithm>
#include <cmath>

namespace KedvoTblMake {

namespace {

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

void warnErrorStatus(Vstl::ErrorStatus status) {
    CString text;
    text.Format("ZEV ERROR: %s", vstlErrorStatusText(status));
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

// Names the new record; a refused name is reported and the record deleted.
bool nameRecord(PxDbSymbolTableRecord* record, const char* name) {
    Vstl::ErrorStatus status = record->setName(name);
    if (status == Vstl::eOk)
        return true;
    warnErrorStatus(status);
    CString text;
    text.Format("Invalid Symbol Name: \"%s\"", name);
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
    delete record;
    return false;
}

// Adds the record to its table; on failure it is deleted.
bool addRecord(PxDbSymbolTableRecord* record) {
    PxDbSymbolTable* table =
        KedvoTools::openSymbolTable(record->isA(), PxDb::kForWrite, workingDatabase());
    if (table == nullptr) {
        delete record;
        return false;
    }
    Vstl::ErrorStatus status = table->add(record);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        delete record;
        table->close();
        return false;
    }
    record->close();
    table->close();
    return true;
}

// Names and adds the record, then prints the line for success or failure.
void nameAndAdd(PxDbSymbolTableRecord* record, const CString& name, const char* added,
                const char* failed) {
    if (!nameRecord(record, name))
        return;
    pxutPrintf(addRecord(record) ? added : failed, name.GetString());
}

// A block name typed on the command line; an existing block is redefined only when the user
// says so. False when the user gives up.
bool askBlockName(CString& name) {
    for (;;) {
        char buffer[256] = {0};
        CString prompt;
        prompt.Format("\n%s: ", "Block name");
        if (pxedGetString(0, prompt, buffer, sizeof buffer) != PxEd::kNormal || buffer[0] == 0)
            return false;
        PxDbSymbolTable* table = KedvoTools::openSymbolTable(PxDbBlockTableRecord::desc(),
                                                             PxDb::kForRead, workingDatabase());
        const bool exists = table != nullptr && table->has(buffer);
        if (table != nullptr)
            table->close();
        if (!exists) {
            name = buffer;
            return true;
        }
        pxutPrintf("\nBlock \"%s\" already exists.", buffer);
        bool redefine = false;
        if (KedvoTools::promptYesNo("Redefine it? ", false, redefine) != 3)
            return false;
        if (redefine) {
            name = buffer;
            return true;
        }
    }
}

// The base point (in world coordinates) and the entities of a new block.
bool askBlockContents(PxGePoint3d& base, PxDbObjectIdArray& ids) {
    KedvoUiPrPoint basePrompt("Base point");
    if (basePrompt.execute() != KedvoUiPrBase::kOk)
        return false;
    KedvoTools::ucsToWcsPoint(base, basePrompt.value());
    KedvoSelSet selection;
    if (selection.userSelect() != KedvoSelSet::kSelected) {
        pxutPrintf("\nNothing selected.");
        return false;
    }
    selection.asArray(ids);
    return true;
}

void cloneIntoBlock(PxDbObjectIdArray& ids, PxDbObjectId blockId, const PxGePoint3d& base) {
    PxGeMatrix3d matrix;
    KedvoTools::ucsAlignMatrix(matrix, base.asVector(), workingDatabase());
    if (KedvoTools::cloneAndTransformSet(workingDatabase(), ids, blockId, matrix) != Vstl::eOk)
        AfxMessageBox("ERROR: Could not clone entities into block def!", MB_OK | MB_ICONSTOP);
}

bool askYesNo(const char* prompt, bool& answer) {
    return KedvoTools::promptYesNo(prompt, false, answer) == 3;
}

bool askDashes(PxDbLinetypeTableRecord* linetype) {
    KedvoUiPrString description("ASCII description", true);
    KedvoUiPrDist length("Pattern length", KedvoUiPrDist::kNoNegNoZero);
    KedvoUiPrInt count("Dash count", KedvoUiPrInt::kNoNegNoZero);
    if (description.execute() != KedvoUiPrBase::kOk || length.execute() != KedvoUiPrBase::kOk ||
        count.execute() != KedvoUiPrBase::kOk)
        return false;
    linetype->setComments(description.value());
    linetype->setPatternLength(length.value());
    linetype->setNumDashes(count.value());
    for (int i = 0; i < count.value(); ++i) {
        KedvoUiPrDist dash("Dash length", KedvoUiPrDist::kAny);
        if (dash.execute() != KedvoUiPrBase::kOk)
            return false;
        linetype->setDashLengthAt(i, dash.value());
    }
    return true;
}

bool askFontFile(PxDbTextStyleTableRecord* style) {
    PxResBuf* result = pxutNewRb(PxRb::kString);
    const bool chosen =
        pxedGetFileD("Font file to use", "", "shx;ttf", 18, result) == PxEd::kNormal &&
        result->resval.string != nullptr;
    Vstl::ErrorStatus status = chosen ? style->setFileName(result->resval.string) : Vstl::eOk;
    pxutRelRb(result);
    if (status != Vstl::eOk)
        KedvoTools::printErrorStatus(status);
    return chosen && status == Vstl::eOk;
}

bool askTextSizes(PxDbTextStyleTableRecord* style) {
    KedvoUiPrDistDef size("Text size ", KedvoUiPrDist::kNoNeg, 0.0);
    KedvoUiPrAngleDef oblique("Oblique angle ", 0.0);
    KedvoUiPrDistDef xScale("X scale ", KedvoUiPrDist::kNoNegNoZero, 1.0);
    if (size.execute() != KedvoUiPrBase::kOk || oblique.execute() != KedvoUiPrBase::kOk ||
        xScale.execute() != KedvoUiPrBase::kOk)
        return false;
    style->setBigFontFileName("");
    style->setTextSize(size.value());
    style->setObliquingAngle(oblique.value());
    style->setXScale(xScale.value());
    return true;
}

struct ViewDirection {
    const char* keyword;
    PxGeVector3d direction;
};

const ViewDirection kViewDirections[] = {
    {"Top", PxGeVector3d(0, 0, 1)},   {"BOttom", PxGeVector3d(0, 0, -1)},
    {"BAck", PxGeVector3d(0, 1, 0)},  {"Front", PxGeVector3d(0, -1, 0)},
    {"Right", PxGeVector3d(1, 0, 0)}, {"Left", PxGeVector3d(-1, 0, 0)},
};

// The centre of the view: the x and y of the point in the display coordinates of the view.
PxGePoint2d displayCenter(const PxGePoint3d& point) {
    PxResBuf from{};
    from.restype = PxRb::kInt16;
    from.resval.int16 = 1;
    PxResBuf to{};
    to.restype = PxRb::kInt16;
    to.resval.int16 = 2;
    PxPoint in = {point.x, point.y, point.z};
    PxPoint out = {0, 0, 0};
    pxedTrans(in, &from, &to, 0, out);
    return PxGePoint2d(out[0], out[1]);
}

void restoreView(const CString& name) {
    PxResBuf* chain = pxutBuildList(PxRb::kString, "._-VIEW", PxRb::kString, "_R", PxRb::kString,
                                    name.GetString(), 0);
    pxedCommandS(chain);
    pxutRelRb(chain);
}

} // namespace

void makeNamedBlock() {
    CString name;
    PxGePoint3d base;
    PxDbObjectIdArray ids;
    if (!askBlockName(name) || !askBlockContents(base, ids))
        return;
    PxDbBlockTableRecord* block = nullptr;
    PxDbObjectId blockId;
    if (KedvoTools::defineBlock(name, block, blockId, workingDatabase()) != Vstl::eOk)
        return;
    block->close();
    cloneIntoBlock(ids, blockId, base);
    pxutPrintf("\nCreated Block \"%s\".", name.GetString());
}

void makeAnonymousBlock() {
    PxGePoint3d base;
    PxDbObjectIdArray ids;
    if (!askBlockContents(base, ids))
        return;
    PxDbBlockTableRecord* block = nullptr;
    PxDbObjectId blockId;
    if (KedvoTools::defineAnonymousBlock(block, blockId, workingDatabase()) != Vstl::eOk)
        return;
    CString name;
    block->getName(name);
    block->close();
    cloneIntoBlock(ids, blockId, base);
    pxutPrintf("\nCreated Block \"%s\".", name.GetString());
}

void makeDimStyle() {
    CString name;
    if (KedvoTools::promptNewSymbolName("Dimstyle name", PxDbDimStyleTableRecord::desc(), name) !=
        3)
        return;
    auto* style = new PxDbDimStyleTableRecord();
    style->setDimclrd(PxCmColor(1));
    style->setDimclre(PxCmColor(2));
    style->setDimclrt(PxCmColor(3));
    nameAndAdd(style, name, "\nCreated dimstyle: \"%s\"",
               "\nERROR: Could not create dimstyle: \"%s\"");
}

void makeLayer() {
    CString name;
    if (KedvoTools::promptNewSymbolName("Layer name", PxDbLayerTableRecord::desc(), name) != 3)
        return;
    KedvoUiPrIntDef color("Color number ", KedvoUiPrInt::kRange, 7);
    color.setRange(1, 255);
    bool frozen = false, off = false, locked = false, viewportDefault = false;
    if (color.execute() != KedvoUiPrBase::kOk || !askYesNo("Frozen ", frozen) ||
        !askYesNo("Off ", off) || !askYesNo("Locked ", locked) ||
        !askYesNo("VP default ", viewportDefault))
        return;
    auto* layer = new PxDbLayerTableRecord();
    layer->setColor(PxCmColor(static_cast<std::uint16_t>(color.value())));
    layer->setIsFrozen(frozen);
    layer->setIsOff(off);
    layer->setIsLocked(locked);
    layer->setVPDFLT(viewportDefault);
    nameAndAdd(layer, name, "\nCreated layer: \"%s\"", "\nERROR: Could not create layer: \"%s\"");
}

void makeLinetype() {
    CString name;
    if (KedvoTools::promptNewSymbolName("Linetype name", PxDbLinetypeTableRecord::desc(), name) !=
        3)
        return;
    auto* linetype = new PxDbLinetypeTableRecord();
    if (!askDashes(linetype)) {
        delete linetype;
        return;
    }
    nameAndAdd(linetype, name, "\nAdded linetype \"%s\".",
               "\nERROR: could not add linetype \"%s\".");
}

void makeTextStyle() {
    CString name;
    if (KedvoTools::promptNewSymbolName("Textstyle name", PxDbTextStyleTableRecord::desc(), name) !=
        3)
        return;
    auto* style = new PxDbTextStyleTableRecord();
    if (!askFontFile(style) || !askTextSizes(style)) {
        delete style;
        return;
    }
    nameAndAdd(style, name, "\nAdded textstyle \"%s\".",
               "\nERROR: could not add textstyle \"%s\".");
}

void makeRegApp() {
    CString name;
    if (KedvoTools::promptNewSymbolName("Application name", PxDbRegAppTableRecord::desc(), name) !=
        3)
        return;
    nameAndAdd(new PxDbRegAppTableRecord(), name, "\nAdded application \"%s\".",
               "\nERROR: could not add application \"%s\".");
}

void makeUcs() {
    CString name;
    if (KedvoTools::promptNewSymbolName("UCS name", PxDbUCSTableRecord::desc(), name) != 3)
        return;
    KedvoUiPrPoint originPrompt("Origin");
    if (originPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoUiPrPoint xPrompt("Point on positive portion of the X-axis", originPrompt.value());
    if (xPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    KedvoUiPrPoint yPrompt("Point on positive-Y portion of the UCS XY plane", originPrompt.value());
    if (yPrompt.execute() != KedvoUiPrBase::kOk)
        return;
    PxGePoint3d origin, xPoint, yPoint;
    KedvoTools::ucsToWcsPoint(origin, originPrompt.value());
    KedvoTools::ucsToWcsPoint(xPoint, xPrompt.value());
    KedvoTools::ucsToWcsPoint(yPoint, yPrompt.value());
    PxGeVector3d xAxis = xPoint - origin;
    const PxGeVector3d zAxis = xAxis.crossProduct(yPoint - origin);
    PxGeVector3d yAxis = zAxis.crossProduct(xAxis);
    auto* ucs = new PxDbUCSTableRecord();
    ucs->setOrigin(origin);
    ucs->setXAxis(xAxis.normalize());
    ucs->setYAxis(yAxis.normalize());
    nameAndAdd(ucs, name, "\nAdded UCS \"%s\".", "\nERROR: could not add UCS \"%s\".");
}

void makeView() {
    PxDbEntity* entity = KedvoTools::selectEntity("\nSelect entity to center view around: ");
    if (entity == nullptr)
        return;
    PxDbExtents extents;
    Vstl::ErrorStatus status = entity->getGeomExtents(extents);
    entity->close();
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    CString name;
    if (KedvoTools::promptNewSymbolName("View name", PxDbViewTableRecord::desc(), name) != 3)
        return;
    KedvoUiPrKeyWordDef direction("View direction [Top/BOttom/Front/BAck/Left/Right]",
                                  "Top BOttom Front BAck Left Right", "Top");
    if (direction.execute() != KedvoUiPrBase::kOk)
        return;
    const PxGePoint3d& low = extents.minPoint();
    const PxGePoint3d& high = extents.maxPoint();
    const PxGePoint3d center((low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2);
    auto* view = new PxDbViewTableRecord();
    view->setIsPaperspaceView(false);
    view->setCenterPoint(displayCenter(center));
    view->setTarget(center);
    view->setHeight(std::fabs(high.z - low.z));
    view->setWidth(std::max(std::fabs(high.x - low.x), std::fabs(high.y - low.y)));
    for (const ViewDirection& entry : kViewDirections) {
        if (direction.isKeyWordPicked(entry.keyword))
            view->setViewDirection(entry.direction);
    }
    if (!nameRecord(view, name))
        return;
    if (!addRecord(view)) {
        pxutPrintf("\nERROR: could not add View \"%s\".", name.GetString());
        return;
    }
    pxutPrintf("\nAdded View \"%s\".", name.GetString());
    restoreView(name);
}

void makeViewport() {
    AfxMessageBox("STUB: viewport", MB_OK | MB_ICONSTOP);
}

} // namespace KedvoTblMake
