/*
 * Checks the rows shown for a hatch, a region and a face record of a mesh, all of them local
 * objects in no database. The fixture sets default units so that numbers have a known format,
 * shows the object on its page and returns the rows from a given field to the end of the page.
 * What can't be computed for the page is reported as printed text, which the region test reads
 * from the captured output.
 */
#include "PxDbHatch.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbRegion.h"
#include "PxGeCircArc2d.h"
#include "PxGeLineSeg2d.h"
#include "PxStatus.h"
#include "PxUnits.h"
#include "ScriptedInput.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

class SurfaceSections : public ::testing::Test {
protected:
    // The units are process-wide, so the old ones are kept and handed back in TearDown for the
    // tests that run later.
    void SetUp() override {
        saved = pxdbCurrentUnits();
        pxdbSetCurrentUnits(PxUnitSettings{});
    }
    void TearDown() override { pxdbSetCurrentUnits(saved); }

    // The rows from the first one with the field on, up to the end.
    Rows rowsFrom(PxDbObject* object, const std::string& field) {
        // Rows left by an earlier object could contain the wanted field and start the result too
        // soon.
        page.clearFieldValues();
        page.showObjectProperties(object);
        Rows rows;
        POSITION f = page.fields().GetHeadPosition();
        POSITION v = page.values().GetHeadPosition();
        bool inside = false;
        while (f != nullptr && v != nullptr) {
            std::string name = static_cast<const char*>(page.fields().GetNext(f));
            std::string value = static_cast<const char*>(page.values().GetNext(v));
            // Once set, the flag stays set, so later sections are returned too. If the field isn't
            // found the result is empty.
            inside = inside || name == field;
            if (inside)
                rows.emplace_back(name, value);
        }
        return rows;
    }

    ScriptedInput output{{}};
    PxUnitSettings saved;
    KedvoUiTdcDbObjectBase page;
};

TEST_F(SurfaceSections, AHatchListsEachLoopAndTheGeometryOfItsEdges) {
    PxDbHatch hatch;
    PxGeLineSeg2d bottom(PxGePoint2d(0.0, 0.0), PxGePoint2d(4.0, 0.0));
    PxGeLineSeg2d right(PxGePoint2d(4.0, 0.0), PxGePoint2d(4.0, 4.0));
    PxGeLineSeg2d top(PxGePoint2d(4.0, 4.0), PxGePoint2d(0.0, 4.0));
    PxGeLineSeg2d left(PxGePoint2d(0.0, 4.0), PxGePoint2d(0.0, 0.0));
    // The array holds untyped pointers to the local curves, so the second array has to give the
    // type of each curve at the same index.
    PxGeVoidPointerArray square;
    PxGeIntArray lines;
    // The sides are in drawing order: each one starts where the one before it ends, and the last
    // returns to (0, 0).
    for (PxGeLineSeg2d* side : {&bottom, &right, &top, &left}) {
        square.append(side);
        lines.append(PxDbHatch::kLine);
    }
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kExternal, square, lines), Vstl::eOk);
    // A full circle closes on itself, so this loop needs a single edge.
    PxGeCircArc2d hole(PxGePoint2d(2.0, 2.0), 1.0);
    PxGeVoidPointerArray circle;
    circle.append(&hole);
    PxGeIntArray arcs;
    arcs.append(PxDbHatch::kCirArc);
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kDefault, circle, arcs), Vstl::eOk);

    const Rows rows = rowsFrom(&hatch, "------ Loop #1 ------");
    // Guards the iterator arithmetic below, which needs six rows.
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 6), (Rows{{"------ Loop #1 ------", ""},
                                                          {"Loop Type", "External"},
                                                          {"------ Edge #1 ------", ""},
                                                          {"Curve Type", "Line"},
                                                          {"Start Point", "(0.0000, 0.0000)"},
                                                          {"End Point", "(4.0000, 0.0000)"}}));
    // Four edges of four rows each, then the second loop with its circle.
    ASSERT_EQ(rows.size(), 2u + 4u * 4u + 6u);
    // The total of 24 is made up of a header and a type row, 4 * 4 = 16 edge rows and these last
    // six. Edge numbers restart at 1 in each loop, and a circle has a centre and radius in place
    // of end points.
    EXPECT_EQ(Rows(rows.end() - 6, rows.end()), (Rows{{"------ Loop #2 ------", ""},
                                                      {"Loop Type", "Default"},
                                                      {"------ Edge #1 ------", ""},
                                                      {"Curve Type", "Circle"},
                                                      {"Center", "(2.0000, 2.0000)"},
                                                      {"Radius", "1.0000"}}));
}

TEST_F(SurfaceSections, AnEmptyRegionReportsItsAreaPropertiesFailure) {
    // Constructed without any geometry, so there is nothing to compute an area from.
    PxDbRegion region;
    const Rows rows = rowsFrom(&region, "------ PxDbRegion ------");
    // Neither the perimeter nor the area of nothing, and no area properties.
    EXPECT_EQ(rows, (Rows{{"------ PxDbRegion ------", ""}}));
    // The failure is printed while the rows are built, so the output can be checked only after
    // rowsFrom has run.
    EXPECT_NE(output.output.find("ERROR calling PxDbRegion::getAreaProp()"), std::string::npos);
    EXPECT_NE(output.output.find("ZEV ERROR: "), std::string::npos);
}

TEST_F(SurfaceSections, AFaceRecordShowsItsVertexNumbersAndNoVertexSection) {
    // Slot 2 given negative: the edge from it is invisible; slot 3 unused.
    PxDbFaceRecord record(1, 2, -3, 0);
    const Rows rows = rowsFrom(&record, "------ PxDbFaceRecord ------");
    ASSERT_GE(rows.size(), 4u);
    // The arguments are vertex numbers whose sign carries the visibility: -3 becomes index 3 with
    // visible=False. Slots count from 0 but rows from 1, so slot 2 is "Vface Pt # 3".
    EXPECT_EQ(Rows(rows.begin(), rows.begin() + 4),
              (Rows{{"------ PxDbFaceRecord ------", ""},
                    {"Vface Pt # 1", "(index=1, visible=True)"},
                    {"Vface Pt # 2", "(index=2, visible=True)"},
                    {"Vface Pt # 3", "(index=3, visible=False)"}}));
    for (const auto& row : rows)
        EXPECT_NE(row.first, "------ PxDbVertex ------");
}

} // namespace
