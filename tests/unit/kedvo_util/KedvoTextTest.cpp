#include "util/KedvoText.h"

#include <gtest/gtest.h>

namespace {

using Converter = const char* (*)(int, CString&);

struct Case {
    Converter convert;
    int code;
    const char* expected;
};

TEST(KedvoText, ConvertersGiveTheirTableTextsAndFallbacks) {
    using namespace KedvoText;
    const Case cases[] = {
        {colorIndexText, 0, "ByBlock"},
        {colorIndexText, 1, "1-Red"},
        {colorIndexText, -3, "3-Green"},
        {colorIndexText, 7, "7-White"},
        {colorIndexText, 256, "ByLayer"},
        {colorIndexText, 257, "257"},
        {colorIndexText, 8, "8"},
        {lineWeightText, 0, "0.00 mm"},
        {lineWeightText, 211, "2.11 mm"},
        {lineWeightText, -3, "ByLwDefault"},
        {lineWeightText, 1, "*Unknown*"},
        {stdScaleTypeText, 5, "*Unknown*"},
        {stdScaleTypeText, 24, "1/8\" = 1'"},
        {stdScaleTypeText, 34, "1'= 1'"},
        {stdScaleTypeText, 31, "*Unknown*"},
        {textHorzModeText, 5, "Fit"},
        {textHorzModeText, 6, "*Unknown*"},
        {textVertModeText, 2, "Vertical Mid"},
        {hatchLoopTypeText, 64, "Self Intersecting"},
        {hatchLoopTypeText, 3, "3"},
        {mtextAttachmentText, 5, "Middle Center"},
        {mtextAttachmentText, 0, "*Unknown*"},
        {mtextFlowDirText, 5, "By Style"},
        {duplicateRecordCloningText, 3, "Xref Mangle Name"},
        {duplicateRecordCloningText, 6, "*Unknown* (6)"},
        {orthoViewText, 6, "Right"},
        {xrefStatusText, 4, "Xref File Not Found"},
        {deepCloneContextText, 5, "*Unknown*"},
        {deepCloneContextText, 11, "Wblock Objects"},
        {promptStatusText, -5999, "Direct"},
        {promptStatusText, 5100, "Normal"},
        {promptStatusText, 42, "*Unknown* (42)"},
        {filerTypeText, 9, "WblockClone"},
        {filerTypeText, 10, "*Unknown* (10)"},
        {osnapModeText, 6, "*Unknown* (6)"},
        {osnapModeText, 0, "*Unknown* (0)"},
        {osnapModeText, 10, "Near"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_STREQ(c.convert(c.code, text), c.expected) << "code " << c.code;
        EXPECT_STREQ(text, c.expected);
    }
}

TEST(KedvoText, FlagConvertersJoinTheLabelsOfEveryMatchingMask) {
    using namespace KedvoText;
    const Case cases[] = {
        {docLockModeText, 0x04, "Write | Protected Auto Write"},
        {docLockModeText, 0, ""},
        {docLockModeText, 0x10, "Protected Auto Write"},
        {docLockModeText, 0x21, "Auto Write | Read"},
        {initGetFlagsText, 0, ""},
        {initGetFlagsText, 0x001 | 0x020, "NoNull | Dash"},
        {initGetFlagsText, 0x1FF,
         "NoNull | NoZero | NoNeg | NoLim | GetZ | Dash | 2D | Other | DdDistFirst"},
    };
    for (const Case& c : cases) {
        CString text = "previous contents";
        EXPECT_STREQ(c.convert(c.code, text), c.expected) << "code " << c.code;
    }
}

} // namespace
