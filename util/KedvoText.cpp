#include "util/KedvoText.h"

#include <cstdlib>
#include <span>

namespace {

struct CodeText {
    int code;
    const char* text;
};

// How a code that a table does not list is shown.
enum class Fallback { kUnknown, kUnknownWithCode, kNumber };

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
    }
    return str;
}

// Joins the labels of the masks that share a bit with value, in table order.
const char* flagsText(std::span<const CodeText> masks, int value, CString& str) {
    str.Empty();
    for (const CodeText& mask : masks) {
        if ((value & mask.code) == 0)
            continue;
        if (!str.IsEmpty())
            str += " | ";
        str += mask.text;
    }
    return str;
}

const CodeText kColors[] = {{0, "ByBlock"},   {1, "1-Red"},   {2, "2-Yellow"},
                            {3, "3-Green"},   {4, "4-Cyan"},  {5, "5-Blue"},
                            {6, "6-Magenta"}, {7, "7-White"}, {256, "ByLayer"}};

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

const CodeText kPromptStatuses[] = {{5000, "None"},     {5100, "Normal"},  {-5999, "Direct"},
                                    {-5005, "Keyword"}, {-5004, "Failed"}, {-5003, "Rejected"},
                                    {-5002, "Cancel"},  {-5001, "Error"}};

const CodeText kFilerTypes[] = {{0, "File"},    {1, "Copy"},       {2, "Undo"},      {3, "Bag"},
                                {4, "IdXlate"}, {5, "Page"},       {6, "DeepClone"}, {7, "Id"},
                                {8, "Purge"},   {9, "WblockClone"}};

const CodeText kOsnapModes[] = {{1, "End"}, {2, "Mid"},  {3, "Cen"}, {4, "Node"}, {5, "Quad"},
                                {7, "Ins"}, {8, "Perp"}, {9, "Tan"}, {10, "Near"}};

} // namespace

namespace KedvoText {

const char* colorIndexText(int colorIndex, CString& str) {
    return tableText(kColors, std::abs(colorIndex), Fallback::kNumber, str);
}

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

const char* hatchLoopTypeText(int loopType, CString& str) {
    return tableText(kHatchLoopTypes, loopType, Fallback::kNumber, str);
}

const char* mtextAttachmentText(int attachment, CString& str) {
    return tableText(kMtextAttachments, attachment, Fallback::kUnknown, str);
}

const char* mtextFlowDirText(int flowDirection, CString& str) {
    return tableText(kMtextFlowDirections, flowDirection, Fallback::kUnknown, str);
}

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

const char* osnapModeText(int mode, CString& str) {
    return tableText(kOsnapModes, mode, Fallback::kUnknownWithCode, str);
}

} // namespace KedvoText
