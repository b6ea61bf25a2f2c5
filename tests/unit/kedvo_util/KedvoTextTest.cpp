/*
 * Pins down the exact display texts that the KedvoText functions give for enum codes, flag sets,
 * points, numbers, objects and databases. The code converters share one signature, so tables of
 * function, code and expected text drive them, and the caller's CString receives the text that is
 * also returned. The number test replaces the process-wide unit settings for its duration. The
 * object and database tests build a PxDbDatabase in memory and derive their expected texts from
 * its live handles and addresses.
 */
#include "util/KedvoText.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxUnits.h"
#include "ScriptedInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Converter = const char* (*)(int, CString&);

struct Case {
    // Held as a function pointer, so one table can mix converters; a function with another
    // signature, such as point3dText, needs its own test.
    Converter convert;
    int code;
    const char* expected;
};

TEST(KedvoText, ConvertersGiveTheirTableTextsAndFallbacks) {
    using namespace KedvoText;
    // The fallback for a code outside the table differs by converter, and the rows fix which one
    // applies: "*Unknown*", "*Unknown* (6)" with the code, the bare number as for colour 257, or
    // an empty text as for 2D vertex type 9. A negative colour index drops its sign, so -3 gives
    // "3-Green".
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
        {vertex2dTypeText, 3, "Curve Fit Vertex"},
        {vertex2dTypeText, 9, ""},
        {vertex3dTypeText, 1, "3D Control Vertex"},
        {vertex3dTypeText, 9, "*Unknown*"},
        {polyMeshTypeText, 8, "Bezier Surface Mesh"},
        {mlineJustificationText, 2, "Bottom"},
        {lineSpacingStyleText, 2, "Exactly"},
        {measurementText, 1, "Metric"},
        {measurementText, 2, "*Unknown*"},
        {planarityText, 2, "Linear"},
        {planarityText, 3, "*Unknown*"},
        {productCodeText, 4, "Prod_PxDb"},
        {productCodeText, 2, "*Unknown*"},
        {hatchPatternTypeText, 2, "Custom Defined"},
        {hatchPatternTypeText, 7, "7"},
        {hatchStyleText, 1, "Outer"},
        {hatchStyleText, 5, "5"},
        {longTransactionTypeText, 1, "Xref Database"},
        {longTransactionTypeText, 3, "*Unknown*"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so text left by an earlier conversion cannot satisfy the check on
        // the buffer.
        CString text;
        EXPECT_STREQ(c.convert(c.code, text), c.expected) << "code " << c.code;
        // The buffer is checked as well as the returned pointer, since callers may use either one.
        EXPECT_STREQ(text, c.expected);
    }
}

TEST(KedvoText, FlagConvertersJoinTheLabelsOfEveryMatchingMask) {
    using namespace KedvoText;
    // One bit can bring several labels: 0x04 gives both "Write" and "Protected Auto Write", and
    // 0x10 alone gives the latter, so sharing any bit with a label's mask is enough. Labels follow
    // a fixed order; 0x1FF sets nine bits and expects nine labels.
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
        // Filled beforehand so that the rows for code 0, which expect an empty text, fail if a
        // converter appends to the old contents or leaves them in place.
        CString text = "previous contents";
        EXPECT_STREQ(c.convert(c.code, text), c.expected) << "code " << c.code;
    }
}

TEST(KedvoText, DrawingVersionsAndSaveFormatsHaveTheirLabels) {
    using namespace KedvoText;
    // Drawing versions keep the code in front even when it is unknown, as in "32 = *Unknown*",
    // while save formats show the label alone. Both tables are probed just outside their ends or
    // in a gap between known codes.
    const Case cases[] = {
        {dwgVersionText, 0, "0 = kDwgVer00"},
        {dwgVersionText, 31, "31 = kDwgVer31 (Vestrel 2026)"},
        {dwgVersionText, 32, "32 = *Unknown*"},
        {dwgVersionText, -1, "-1 = *Unknown*"},
        {saveFormatText, -1, "Invalid"},
        {saveFormatText, 1, "Vestrel 2015 DXF (*.dxf)"},
        {saveFormatText, 12, "Vestrel 2018 Drawing (*.dwg)"},
        {saveFormatText, 14, "Vestrel 2018 Drawing Template File (*.dwt)"},
        {saveFormatText, 61, "Vestrel 2026 DXF (*.dxf)"},
        {saveFormatText, 2, "*Unknown*"},
        {saveFormatText, 63, "*Unknown*"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_STREQ(c.convert(c.code, text), c.expected) << "code " << c.code;
    }
}

TEST(KedvoText, NumbersFollowTheCurrentUnitsAndVectorsShowTheirRawDoubles) {
    // The unit settings are global, so they are saved here and put back on the last line. The
    // checks between are EXPECT rather than ASSERT, because a fatal failure would return before
    // the restore and leak two-digit precision into later tests.
    const PxUnitSettings saved = pxdbCurrentUnits();
    PxUnitSettings units;
    units.linearPrecision = 2;
    pxdbSetCurrentUnits(units);
    CString text;
    // 0.125 is exact in binary, so two decimals make it a true tie; "0.13" requires rounding away
    // from zero, where rounding half to even would give 0.12.
    EXPECT_STREQ(KedvoText::point3dText(PxGePoint3d(1.0, -2.5, 0.125), text),
                 "(1.00, -2.50, 0.13)");
    EXPECT_STREQ(KedvoText::point2dText(PxGePoint2d(12.0, 9.0), text), "(12.00, 9.00)");
    EXPECT_STREQ(KedvoText::distanceText(3.14159, text), "3.14");
    // The angle goes in as radians and comes out as degrees: pi gives "180", with no decimals
    // although the linear precision is 2.
    EXPECT_STREQ(KedvoText::angleText(3.14159265358979, text), "180");
    // Precision 2 must not reach vectors: under it 1e-20 would show as 0.00 and hide that the
    // component is not quite zero.
    EXPECT_STREQ(KedvoText::vectorText(PxGeVector3d(0.1, -2.0, 1e-20), text), "(0.1, -2, 1e-20)");
    pxdbSetCurrentUnits(saved);
}

TEST(KedvoText, ObjectsShowTheirClassAndHandleErasedOrNot) {
    ScriptedInput output{{}};
    auto database = std::make_unique<PxDbDatabase>(true, true);
    CString text;
    EXPECT_STREQ(KedvoText::objectIdText(PxDbObjectId::kNull, text), "PxDbObjectId::kNull");
    EXPECT_STREQ(KedvoText::databaseText(nullptr, text), "NULL");

    PxDbDictionary* named = nullptr;
    ASSERT_EQ(pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite),
              Vstl::eOk);
    auto* entry = new PxDbDictionary;
    PxDbObjectId entryId;
    ASSERT_EQ(named->setAt("KEDVO_ENTRY", entry, entryId), Vstl::eOk);
    char handle[32] = "";
    entry->handle().getIntoAsciiBuffer(handle, sizeof handle);
    // The class name is padded to 20 characters (14 for PxDbDictionary plus 6) and the handle to
    // 4, so a two-digit handle gets two spaces. The comparison before the subtraction keeps the
    // unsigned result from wrapping for handles longer than 4.
    const std::string expected =
        "<" + std::string("PxDbDictionary").append(6, ' ') + " " + handle +
        std::string(std::strlen(handle) < 4 ? 4 - std::strlen(handle) : 0, ' ') + ">";
    EXPECT_STREQ(KedvoText::objectText(entry, text), expected.c_str());
    // Erased while still open for write. The lookup by id further down then runs on an erased,
    // closed object and must still give the same text as the live pointer did.
    ASSERT_EQ(entry->erase(), Vstl::eOk);
    entry->close();
    named->close();
    EXPECT_STREQ(KedvoText::objectIdText(entryId, text), expected.c_str());
}

TEST(KedvoText, ADatabaseWithoutFileOrDocumentShowsItsAddressAlone) {
    ScriptedInput output{{}};
    auto database = std::make_unique<PxDbDatabase>(true, true);
    char expected[64];
    // The form of %p is left to the platform, so the expected text is made with the same format
    // instead of being written out.
    std::snprintf(expected, sizeof expected, "%p", static_cast<void*>(database.get()));
    CString text;
    EXPECT_STREQ(KedvoText::databaseText(database.get(), text), expected);
}

} // namespace
