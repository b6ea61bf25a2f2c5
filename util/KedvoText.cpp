#include "util/KedvoText.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbHandle.h"
#include "PxDbHatch.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMText.h"
#include "PxDbMain.h"
#include "PxDbMline.h"
#include "PxDbPolygonMesh.h"
#include "PxDbVertex.h"
#include "PxRxClass.h"
#include "PxStatus.h"
#include "PxUnits.h"
#include "afxwin.h"

#include <cstdlib>
#include <span>

namespace {

// Each row carries its own code because the tables cannot be indexed by position: line weights
// include -3 to -1, prompt statuses run from -5999 to 5100, and the clone contexts have no row for
// 5.
struct CodeText {
    int code;
    const char* text;
};

// How a code that a table does not list is shown.
enum class Fallback { kUnknown, kUnknownWithCode, kNumber, kEmpty };

const char* tableText(std::span<const CodeText> table, int code, Fallback fallback, CString& str) {
    for (const CodeText& entry : table) {
        if (entry.code == code) {
            str = entry.text;
            return str;
        }
    }
    switch (fallback) {
    case Fallback::kUnknown:
        str = "*Unknown*";
        break;
    case Fallback::kUnknownWithCode:
        str.Format("*Unknown* (%d)", code);
        break;
    case Fallback::kNumber:
        str.Format("%d", code);
        break;
    case Fallback::kEmpty:
        str.Empty();
        break;
    }
    return str;
}

// Joins the labels of the masks that share a bit with value, in table order.
const char* flagsText(std::span<const CodeText> masks, int value, CString& str) {
    // Clearing comes first because the labels are appended; otherwise text left from an earlier
    // use of str would stay in front. A value of 0 matches no mask and leaves the string empty.
    str.Empty();
    for (const CodeText& mask : masks) {
        // Bits that no mask covers are dropped without a trace: with kInitGetFlags, 0x200 alone
        // gives an empty string.
        if ((value & mask.code) == 0)
            continue;
        // The separator goes in front of each label but the first, so none trails at the end. The
        // flags 0x005 match 0x001 and 0x004 and become "NoNull | NoNeg".
        if (!str.IsEmpty())
            str += " | ";
        str += mask.text;
    }
    return str;
}

// Only the named colors have rows. Other indexes are ordinary values too, which is why
// colorIndexText falls back to the plain number and not to "*Unknown*".
const CodeText kColors[] = {{0, "ByBlock"},   {1, "1-Red"},   {2, "2-Yellow"},
                            {3, "3-Green"},   {4, "4-Cyan"},  {5, "5-Blue"},
                            {6, "6-Magenta"}, {7, "7-White"}, {256, "ByLayer"}};

// Codes from 0 up are hundredths of a millimeter, so 25 reads "0.25 mm" and 211 reads "2.11 mm".
// The negative codes are not widths but say where the width comes from.
const CodeText kLineWeights[] = {
    {0, "0.00 mm"},   {5, "0.05 mm"},     {9, "0.09 mm"},   {13, "0.13 mm"},  {15, "0.15 mm"},
    {18, "0.18 mm"},  {20, "0.20 mm"},    {25, "0.25 mm"},  {30, "0.30 mm"},  {35, "0.35 mm"},
    {40, "0.40 mm"},  {50, "0.50 mm"},    {53, "0.53 mm"},  {60, "0.60 mm"},  {70, "0.70 mm"},
    {80, "0.80 mm"},  {90, "0.90 mm"},    {100, "1.00 mm"}, {106, "1.06 mm"}, {120, "1.20 mm"},
    {140, "1.40 mm"}, {158, "1.58 mm"},   {200, "2.00 mm"}, {211, "2.11 mm"}, {-1, "ByLayer"},
    {-2, "ByBlock"},  {-3, "ByLwDefault"}};

const CodeText kStdScaleTypes[] = {
    {0, "Scaled To Fit"}, {1, "Custom Scale"}, {2, "1:1"},          {3, "1:2"},
    {4, "1:4"},           {6, "1:8"},          {7, "1:10"},         {8, "1:16"},
    {9, "1:20"},          {10, "1:30"},        {11, "1:40"},        {12, "1:50"},
    {13, "1:100"},        {14, "2:1"},         {15, "4:1"},         {16, "8:1"},
    {17, "10:1"},         {18, "100:1"},       {19, "1/128\"= 1'"}, {20, "1/64\"= 1'"},
    {21, "1/32\"= 1'"},   {22, "1/16\"= 1'"},  {23, "3/32\"= 1'"},  {24, "1/8\" = 1'"},
    {25, "3/16\"= 1'"},   {26, "1/4\" = 1'"},  {27, "3/8\" = 1'"},  {28, "1/2\" = 1'"},
    {29, "3/4\" = 1'"},   {30, "1\"= 1'"},     {32, "3\"= 1'"},     {33, "6\"= 1'"},
    {34, "1'= 1'"}};

const CodeText kDocLockModes[] = {{0x01, "Auto Write"}, {0x02, "Not Locked"},
                                  {0x04, "Write"},      {0x14, "Protected Auto Write"},
                                  {0x20, "Read"},       {0x40, "X Write"}};

const CodeText kInitGetFlags[] = {{0x001, "NoNull"}, {0x002, "NoZero"}, {0x004, "NoNeg"},
                                  {0x008, "NoLim"},  {0x010, "GetZ"},   {0x020, "Dash"},
                                  {0x040, "2D"},     {0x080, "Other"},  {0x100, "DdDistFirst"}};

const CodeText kTextHorzModes[] = {{0, "Left"},  {1, "Center"}, {2, "Right"},
                                   {3, "Align"}, {4, "Mid"},    {5, "Fit"}};

const CodeText kTextVertModes[] = {{0, "Baseline"}, {1, "Bottom"}, {2, "Vertical Mid"}, {3, "Top"}};

// The codes are powers of two apart from 0, yet the lookup compares whole values. A loop type of
// 17, which is 1 plus 16, therefore matches no row and is shown as the number 17.
const CodeText kHatchLoopTypes[] = {{0, "Default"},     {1, "External"},          {2, "Polyline"},
                                    {4, "Derived"},     {8, "Textbox"},           {16, "Outermost"},
                                    {32, "Not Closed"}, {64, "Self Intersecting"}};

const CodeText kMtextAttachments[] = {
    {1, "Top Left"},    {2, "Top Center"},    {3, "Top Right"},
    {4, "Middle Left"}, {5, "Middle Center"}, {6, "Middle Right"},
    {7, "Bottom Left"}, {8, "Bottom Center"}, {9, "Bottom Right"}};

const CodeText kMtextFlowDirections[] = {{1, "Left to Right"},
                                         {2, "Right to Left"},
                                         {3, "Top to Bottom"},
                                         {4, "Bottom to Top"},
                                         {5, "By Style"}};

const CodeText kLineSpacingStyles[] = {{PxDb::kAtLeast, "At Least"}, {PxDb::kExactly, "Exactly"}};

const CodeText kVertex2dTypes[] = {{PxDb::k2dVertex, "2D Vertex"},
                                   {PxDb::k2dSplineCtlVertex, "Spline Control Vertex"},
                                   {PxDb::k2dSplineFitVertex, "Spline Fit Vertex"},
                                   {PxDb::k2dCurveFitVertex, "Curve Fit Vertex"}};

const CodeText kMeasurements[] = {{PxDb::kEnglish, "English"}, {PxDb::kMetric, "Metric"}};

const CodeText kPlanarities[] = {
    {PxDb::kNonPlanar, "Non Planar"}, {PxDb::kPlanar, "Planar"}, {PxDb::kLinear, "Linear"}};

const CodeText kProductCodes[] = {{PxDbHostApplicationServices::kProd_VSTL, "Prod_VSTL"},
                                  {PxDbHostApplicationServices::kProd_OEM, "Prod_OEM"},
                                  {PxDbHostApplicationServices::kProd_PxDb, "Prod_PxDb"}};

const CodeText kVertex3dTypes[] = {{PxDb::k3dSimpleVertex, "3D Vertex"},
                                   {PxDb::k3dControlVertex, "3D Control Vertex"},
                                   {PxDb::k3dFitVertex, "3D Fit Vertex"}};

const CodeText kPolyMeshTypes[] = {{PxDb::kSimpleMesh, "Simple Mesh"},
                                   {PxDb::kQuadSurfaceMesh, "Quad Surface Mesh"},
                                   {PxDb::kCubicSurfaceMesh, "Cubic Surface Mesh"},
                                   {PxDb::kBezierSurfaceMesh, "Bezier Surface Mesh"}};

const CodeText kMlineJustifications[] = {
    {Mline::kTop, "Top"}, {Mline::kZero, "Zero"}, {Mline::kBottom, "Bottom"}};

const CodeText kHatchPatternTypes[] = {{PxDbHatch::kUserDefined, "User Defined"},
                                       {PxDbHatch::kPreDefined, "Pre Defined"},
                                       {PxDbHatch::kCustomDefined, "Custom Defined"}};

const CodeText kHatchStyles[] = {
    {PxDbHatch::kNormal, "Normal"}, {PxDbHatch::kOuter, "Outer"}, {PxDbHatch::kIgnore, "Ignore"}};

const CodeText kLongTransactionTypes[] = {
    {0, "Same Database"}, {1, "Xref Database"}, {2, "Unrelated Database"}};

const CodeText kDuplicateRecordCloning[] = {{0, "Not Applicable"}, {1, "Ignore"},
                                            {2, "Replace"},        {3, "Xref Mangle Name"},
                                            {4, "Mangle Name"},    {5, "Unmangle Name"}};

const CodeText kOrthoViews[] = {{0, "Non Ortho"}, {1, "Top"},  {2, "Bottom"}, {3, "Front"},
                                {4, "Back"},      {5, "Left"}, {6, "Right"}};

const CodeText kXrefStatuses[] = {{0, "Not An Xref"},         {1, "Xref Resolved"},
                                  {2, "Xref Unloaded"},       {3, "Xref Unreferenced"},
                                  {4, "Xref File Not Found"}, {5, "Xref Unresolved"}};

const CodeText kDeepCloneContexts[] = {
    {0, "Copy"},          {1, "Explode"},      {2, "Block"},          {3, "Xref Bind"},
    {4, "Sym Tbl Merge"}, {6, "Insert"},       {7, "Wblock"},         {8, "Objects"},
    {9, "XRef Insert"},   {10, "Insert Copy"}, {11, "Wblock Objects"}};

// Success and failure codes share this table: the positive ones are "None" and "Normal", the
// negative ones cover keywords, rejection, cancel and errors.
const CodeText kPromptStatuses[] = {{5000, "None"},     {5100, "Normal"},  {-5999, "Direct"},
                                    {-5005, "Keyword"}, {-5004, "Failed"}, {-5003, "Rejected"},
                                    {-5002, "Cancel"},  {-5001, "Error"}};

const CodeText kFilerTypes[] = {{0, "File"},    {1, "Copy"},       {2, "Undo"},      {3, "Bag"},
                                {4, "IdXlate"}, {5, "Page"},       {6, "DeepClone"}, {7, "Id"},
                                {8, "Purge"},   {9, "WblockClone"}};

const CodeText kOsnapModes[] = {{1, "End"}, {2, "Mid"},  {3, "Cen"}, {4, "Node"}, {5, "Quad"},
                                {7, "Ins"}, {8, "Perp"}, {9, "Tan"}, {10, "Near"}};

// Labels of the drawing versions: the enumerator's name, with the release that introduced it
// for the versions of the current product line.
const CodeText kDwgVersions[] = {{0, "kDwgVer00"},
                                 {1, "kDwgVer01"},
                                 {2, "kDwgVer02"},
                                 {3, "kDwgVer03"},
                                 {4, "kDwgVer04"},
                                 {5, "kDwgVer05"},
                                 {6, "kDwgVer06"},
                                 {7, "kDwgVer07"},
                                 {8, "kDwgVer08"},
                                 {9, "kDwgVer09"},
                                 {10, "kDwgVer10"},
                                 {11, "kDwgVer11"},
                                 {12, "kDwgVer12"},
                                 {13, "kDwgVer13"},
                                 {14, "kDwgVer14"},
                                 {15, "kDwgVer15"},
                                 {16, "kDwgVer16"},
                                 {17, "kDwgVer17"},
                                 {18, "kDwgVer18"},
                                 {19, "kDwgVer19"},
                                 {20, "kDwgVer20 (Vestrel 2015)"},
                                 {21, "kDwgVer21 (Vestrel 2016)"},
                                 {22, "kDwgVer22 (Vestrel 2017)"},
                                 {23, "kDwgVer23 (Vestrel 2018)"},
                                 {24, "kDwgVer24 (Vestrel 2019)"},
                                 {25, "kDwgVer25 (Vestrel 2020)"},
                                 {26, "kDwgVer26 (Vestrel 2021)"},
                                 {27, "kDwgVer27 (Vestrel 2022)"},
                                 {28, "kDwgVer28 (Vestrel 2023)"},
                                 {29, "kDwgVer29 (Vestrel 2024)"},
                                 {30, "kDwgVer30 (Vestrel 2025)"},
                                 {31, "kDwgVer31 (Vestrel 2026)"}};

// The codes are sparse, and within a release the drawing, DXF and template formats sit next to
// each other, as 12, 13 and 14 do for 2018. Any code between the groups, such as 20, reads
// "*Unknown*".
const CodeText kSaveFormats[] = {{-1, "Invalid"},
                                 {1, "Vestrel 2015 DXF (*.dxf)"},
                                 {4, "Vestrel 2016 Drawing (*.dwg)"},
                                 {5, "Vestrel 2016 DXF (*.dxf)"},
                                 {8, "Vestrel 2017 Drawing (*.dwg)"},
                                 {9, "Vestrel 2017 DXF (*.dxf)"},
                                 {12, "Vestrel 2018 Drawing (*.dwg)"},
                                 {13, "Vestrel 2018 DXF (*.dxf)"},
                                 {14, "Vestrel 2018 Drawing Template File (*.dwt)"},
                                 {24, "Vestrel 2020 Drawing (*.dwg)"},
                                 {25, "Vestrel 2020 DXF (*.dxf)"},
                                 {26, "Vestrel 2020 Drawing Template File (*.dwt)"},
                                 {36, "Vestrel 2022 Drawing (*.dwg)"},
                                 {37, "Vestrel 2022 DXF (*.dxf)"},
                                 {38, "Vestrel 2022 Drawing Template File (*.dwt)"},
                                 {48, "Vestrel 2024 Drawing (*.dwg)"},
                                 {49, "Vestrel 2024 DXF (*.dxf)"},
                                 {50, "Vestrel 2024 Drawing Template File (*.dwt)"},
                                 {60, "Vestrel 2026 Drawing (*.dwg)"},
                                 {61, "Vestrel 2026 DXF (*.dxf)"},
                                 {62, "Vestrel 2026 Drawing Template File (*.dwt)"}};

// Shared by the distance and angle conversions; the same constant sizes the buffer and tells the
// host how much room it has, so the two cannot drift apart.
constexpr int kNumberBufferSize = 100;

const char* unitsText(double value, CString& str) {
    // The conversion result is not checked. Because the buffer starts as an empty string, a
    // conversion that writes nothing yields empty text and not leftover stack bytes.
    char buffer[kNumberBufferSize] = "";
    pxdbRToS(value, -1, -1, buffer, kNumberBufferSize);
    str = buffer;
    return str;
}

// "<class handle>" of an open object; a class that was not registered shows the message box.
const char* classAndHandleText(const PxDbObject* object, CString& str) {
    // The object is used without a null test, so callers must pass a real pointer; objectIdText
    // gets here only after a successful open.
    char handle[256] = "";
    object->handle().getIntoAsciiBuffer(handle, sizeof handle);
    const PxRxClass* objectClass = object->isA();
    // The message box does not end the conversion. Formatting goes on with "*Unknown*" as the
    // class name, so the handle still reaches the reader and can identify the object.
    if (objectClass == nullptr)
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
    // Both fields are left-aligned with minimum widths, so lines shown below each other form
    // columns. An 8-letter class name gets 12 blanks of padding, while a name longer than 20
    // letters is not cut and pushes the handle to the right.
    str.Format("<%-20s %-4s>", objectClass != nullptr ? objectClass->name() : "*Unknown*", handle);
    return str;
}

} // namespace

namespace KedvoText {

// The sign is dropped before the lookup, so 3 and -3 both read "3-Green". The fallback works on
// the absolute value as well: -30 is shown as "30".
const char* colorIndexText(int colorIndex, CString& str) {
    return tableText(kColors, std::abs(colorIndex), Fallback::kNumber, str);
}

// A width must match a row exactly and is not rounded to the nearest one: 25 gives "0.25 mm", but
// 26 gives "*Unknown*".
const char* lineWeightText(int lineWeight, CString& str) {
    return tableText(kLineWeights, lineWeight, Fallback::kUnknown, str);
}

const char* stdScaleTypeText(int scaleType, CString& str) {
    return tableText(kStdScaleTypes, scaleType, Fallback::kUnknown, str);
}

const char* docLockModeText(int lockMode, CString& str) {
    return flagsText(kDocLockModes, lockMode, str);
}

const char* initGetFlagsText(int flags, CString& str) {
    return flagsText(kInitGetFlags, flags, str);
}

const char* textHorzModeText(int mode, CString& str) {
    return tableText(kTextHorzModes, mode, Fallback::kUnknown, str);
}

const char* textVertModeText(int mode, CString& str) {
    return tableText(kTextVertModes, mode, Fallback::kUnknown, str);
}

// The number fallback keeps combined loop types readable, since a sum of several types has no row
// of its own.
const char* hatchLoopTypeText(int loopType, CString& str) {
    return tableText(kHatchLoopTypes, loopType, Fallback::kNumber, str);
}

const char* mtextAttachmentText(int attachment, CString& str) {
    return tableText(kMtextAttachments, attachment, Fallback::kUnknown, str);
}

const char* mtextFlowDirText(int flowDirection, CString& str) {
    return tableText(kMtextFlowDirections, flowDirection, Fallback::kUnknown, str);
}

const char* lineSpacingStyleText(int style, CString& str) {
    return tableText(kLineSpacingStyles, style, Fallback::kUnknown, str);
}

const char* vertex2dTypeText(int type, CString& str) {
    return tableText(kVertex2dTypes, type, Fallback::kEmpty, str);
}

const char* measurementText(int measurement, CString& str) {
    return tableText(kMeasurements, measurement, Fallback::kUnknown, str);
}

const char* planarityText(int planarity, CString& str) {
    return tableText(kPlanarities, planarity, Fallback::kUnknown, str);
}

const char* productCodeText(int code, CString& str) {
    return tableText(kProductCodes, code, Fallback::kUnknown, str);
}

const char* vertex3dTypeText(int type, CString& str) {
    return tableText(kVertex3dTypes, type, Fallback::kUnknown, str);
}

const char* polyMeshTypeText(int type, CString& str) {
    return tableText(kPolyMeshTypes, type, Fallback::kUnknown, str);
}

const char* mlineJustificationText(int justification, CString& str) {
    return tableText(kMlineJustifications, justification, Fallback::kUnknown, str);
}

const char* hatchPatternTypeText(int type, CString& str) {
    return tableText(kHatchPatternTypes, type, Fallback::kNumber, str);
}

const char* hatchStyleText(int style, CString& str) {
    return tableText(kHatchStyles, style, Fallback::kNumber, str);
}

const char* longTransactionTypeText(int type, CString& str) {
    return tableText(kLongTransactionTypes, type, Fallback::kUnknown, str);
}

// The number is kept beside "*Unknown*", so a style that the table does not list can still be told
// apart from another unlisted one.
const char* duplicateRecordCloningText(int mergeStyle, CString& str) {
    return tableText(kDuplicateRecordCloning, mergeStyle, Fallback::kUnknownWithCode, str);
}

const char* orthoViewText(int view, CString& str) {
    return tableText(kOrthoViews, view, Fallback::kUnknown, str);
}

const char* xrefStatusText(int status, CString& str) {
    return tableText(kXrefStatuses, status, Fallback::kUnknown, str);
}

const char* deepCloneContextText(int context, CString& str) {
    return tableText(kDeepCloneContexts, context, Fallback::kUnknown, str);
}

const char* promptStatusText(int status, CString& str) {
    return tableText(kPromptStatuses, status, Fallback::kUnknownWithCode, str);
}

const char* filerTypeText(int filerType, CString& str) {
    return tableText(kFilerTypes, filerType, Fallback::kUnknownWithCode, str);
}

// Takes a single mode and not a mask of several. Code 6 has no row and comes out as "*Unknown*
// (6)".
const char* osnapModeText(int mode, CString& str) {
    return tableText(kOsnapModes, mode, Fallback::kUnknownWithCode, str);
}

const char* point3dText(const PxGePoint3d& point, CString& str) {
    // Each coordinate needs its own string, because unitsText returns a pointer into the string it
    // filled. With one shared string, Format would read the same text for all three, or a pointer
    // that a later call had made stale.
    CString x, y, z;
    str.Format("(%s, %s, %s)", unitsText(point.x, x), unitsText(point.y, y), unitsText(point.z, z));
    return str;
}

// Going through a point gives a vector the drawing's units and precision; vectorText is the choice
// when the stored values matter.
const char* point3dText(const PxGeVector3d& vector, CString& str) {
    return point3dText(PxGePoint3d(vector.x, vector.y, vector.z), str);
}

const char* point2dText(const PxGePoint2d& point, CString& str) {
    CString x, y;
    str.Format("(%s, %s)", unitsText(point.x, x), unitsText(point.y, y));
    return str;
}

const char* vectorText(const PxGeVector3d& vector, CString& str) {
    // Fifteen significant digits show nearly all that a double holds without its binary noise: 0.1
    // prints as "0.1", where seventeen digits would print 0.10000000000000001.
    str.Format("(%.15g, %.15g, %.15g)", vector.x, vector.y, vector.z);
    return str;
}

const char* vectorText(const PxGePoint3d& point, CString& str) {
    return vectorText(PxGeVector3d(point.x, point.y, point.z), str);
}

// Uses the same host conversion as the coordinates in point3dText, so a length and a point shown
// side by side agree in units and precision.
const char* distanceText(double value, CString& str) {
    return unitsText(value, str);
}

// Separate from unitsText because angles have their own host conversion; the two -1 arguments
// again leave unit and precision to the current settings.
const char* angleText(double angle, CString& str) {
    char buffer[kNumberBufferSize] = "";
    pxdbAngToS(angle, -1, -1, buffer, kNumberBufferSize);
    str = buffer;
    return str;
}

const char* objectIdText(PxDbObjectId id, CString& str) {
    // Tested before the open, so that an id that was never set shows up as a fixed label and not
    // as an error from the open call.
    if (id.isNull()) {
        str = "PxDbObjectId::kNull";
        return str;
    }
    PxDbObject* object = nullptr;
    // A failed open is not an error for the caller: the status text takes the place of the
    // object's text, and the function returns early because there is nothing to close.
    if (Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead, true); es != Vstl::eOk) {
        str = vstlErrorStatusText(es);
        return str;
    }
    classAndHandleText(object, str);
    // The text has already been copied into str, so the object can be closed before returning.
    // Leaving it open would block others from opening it for write.
    object->close();
    return str;
}

// The caller opened the object and keeps it open; nothing is closed here. Null is not accepted,
// unlike a null id in objectIdText.
const char* objectText(const PxDbObject* object, CString& str) {
    return classAndHandleText(object, str);
}

const char* databaseText(PxDbDatabase* database, CString& str) {
    // A null pointer is a valid input here and gets its own text, because the calls below go
    // through the database.
    if (database == nullptr) {
        str = "NULL";
        return str;
    }
    // The address is printed in every form below, so two databases with the same file name, or
    // with none, can still be told apart.
    const char* fileName = nullptr;
    Vstl::ErrorStatus es = database->getFilename(fileName);
    if (es == Vstl::eOk) {
        str.Format("%p  \"%s\"", static_cast<void*>(database), fileName);
        return str;
    }
    // The database could not give a file name, so the document that holds it is asked next. The
    // manager pointer is tested first, and without a manager the document simply counts as not
    // found.
    const PxApDocument* document =
        pxDocManagerPtr() != nullptr ? pxDocManagerPtr()->document(database) : nullptr;
    // The document's name wins over the error from getFilename. Without a document, eNotApplicable
    // leaves just the address, since it only means that no name applies, while any other status is
    // added as text to explain the missing name.
    if (document != nullptr)
        str.Format("%p  \"%s\"", static_cast<void*>(database), document->fileName());
    else if (es == Vstl::eNotApplicable)
        str.Format("%p", static_cast<void*>(database));
    else
        str.Format("%p  %s", static_cast<void*>(database), vstlErrorStatusText(es));
    return str;
}

const char* dwgVersionText(int version, CString& str) {
    // The label needs its own string, because str receives the combined line and Format would
    // otherwise read from the string it is writing.
    CString label;
    tableText(kDwgVersions, version, Fallback::kUnknown, label);
    // The number comes first even for a listed version: 24 gives "24 = kDwgVer24 (Vestrel 2019)"
    // and 40 gives "40 = *Unknown*". The cast passes a plain char pointer, as %s in a variable
    // argument list requires.
    str.Format("%d = %s", version, static_cast<const char*>(label));
    return str;
}

const char* saveFormatText(int format, CString& str) {
    return tableText(kSaveFormats, format, Fallback::kUnknown, str);
}

} // namespace KedvoText
