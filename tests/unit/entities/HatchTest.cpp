/*
 * Checks hatches from their boundary loops through the lines computed inside them to drawing,
 * filing and following a changed boundary. Loops come in three forms: vertices with bulges, 2D
 * curves as edges, or ids of database objects. The pattern, its scale, angle and origin then
 * decide the lines, which the tests compare after sorting because their order is not part of the
 * contract. Associative hatches also record the ids of their sources and sit among those objects'
 * persistent reactors. Those tests close the objects after a change and reopen the hatch by id to
 * see its effect.
 */
#include "EntityTestSupport.h"

#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbHatch.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxDbSpline.h"
#include "PxGeCircArc2d.h"
#include "PxGeEllipArc2d.h"
#include "PxGeLineSeg2d.h"
#include "PxGeNurbCurve2d.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Corners counterclockwise from the lower left; the closing side is implied, so the first point is
// not repeated.
PxGePoint2dArray squarePoints(double x, double y, double side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

Vstl::ErrorStatus appendSquare(PxDbHatch& hatch, double x, double y, double side,
                               std::int32_t type = PxDbHatch::kExternal) {
    // One bulge for each vertex, and 0 makes the side that starts there straight.
    return hatch.appendLoop(type, squarePoints(x, y, side), PxGeDoubleArray{0, 0, 0, 0});
}

// The hatch lines as (start, end) pairs sorted by start y, then start x.
std::vector<std::pair<PxGePoint2d, PxGePoint2d>> linesOf(const PxDbHatch& hatch) {
    std::vector<std::pair<PxGePoint2d, PxGePoint2d>> lines;
    for (int i = 0; i < hatch.numHatchLines(); ++i) {
        PxGePoint2d start, end;
        EXPECT_EQ(hatch.getHatchLineDataAt(i, start, end), Vstl::eOk);
        // Puts the left end first, or the lower end of a vertical line, so the result does not
        // depend on the direction in which the hatch ran the line.
        if (end.x < start.x || (end.x == start.x && end.y < start.y))
            std::swap(start, end);
        lines.emplace_back(start, end);
    }
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
        // Lines of one row can differ in their last digits. Without the tolerance such noise would
        // decide the order instead of x.
        if (std::abs(a.first.y - b.first.y) > 1e-9)
            return a.first.y < b.first.y;
        return a.first.x < b.first.x;
    });
    return lines;
}

void expectLines(const PxDbHatch& hatch,
                 const std::vector<std::pair<PxGePoint2d, PxGePoint2d>>& expected) {
    const auto lines = linesOf(hatch);
    // A fatal check in a helper leaves just this helper. That is enough to keep the loop below
    // from indexing past the end.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i].first.x, expected[i].first.x, 1e-12);
        EXPECT_NEAR(lines[i].first.y, expected[i].first.y, 1e-12);
        EXPECT_NEAR(lines[i].second.x, expected[i].second.x, 1e-12);
        EXPECT_NEAR(lines[i].second.y, expected[i].second.y, 1e-12);
    }
}

double areaOf(const PxDbHatch& hatch) {
    // Starts from a value no area can have, so a call that leaves it untouched is not taken for an
    // area of 0.
    double area = -1.0;
    EXPECT_EQ(hatch.getArea(area), Vstl::eOk);
    return area;
}

} // namespace

using HatchTest = EntityTest;

// The lines of a rectangle drawn in the database as the loop's edges, chained end to end,
// and a circle as one closed arc edge.
TEST_F(HatchTest, LoopsFromObjectsKeepTheirGeometry) {
    const PxGePoint3d corners[4] = {{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {0, 2, 3}};
    PxDbObjectIdArray sides;
    // Given in a shuffled order, one of them backwards.
    sides.append(addToModelSpace(new PxDbLine(corners[0], corners[1])));
    // The upper side, drawn from left to right, while the other three run counterclockwise. The
    // hatch has to reverse it as well as move it to third place.
    sides.append(addToModelSpace(new PxDbLine(corners[3], corners[2])));
    sides.append(addToModelSpace(new PxDbLine(corners[1], corners[2])));
    sides.append(addToModelSpace(new PxDbLine(corners[3], corners[0])));
    PxDbHatch hatch;
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kExternal, sides), Vstl::eOk);
    EXPECT_NEAR(hatch.elevation(), 3.0, 1e-12) << "the first loop sets the plane";

    std::int32_t type = 0;
    PxGeVoidPointerArray edges;
    PxGeIntArray edgeTypes;
    ASSERT_EQ(hatch.getLoopAt(0, type, edges, edgeTypes), Vstl::eOk);
    EXPECT_EQ(type, PxDbHatch::kExternal);
    ASSERT_EQ(edges.length(), 4);
    double length = 0.0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(edgeTypes[i], PxDbHatch::kLine);
        // Edges come back as untyped pointers, and the matching entry in edgeTypes tells which
        // curve class to cast to.
        const auto* edge = static_cast<const PxGeCurve2d*>(edges[i]);
        // The remainder wraps the last edge round to the first, so closure is tested along with
        // the chaining.
        const auto* next = static_cast<const PxGeCurve2d*>(edges[(i + 1) % 4]);
        EXPECT_TRUE(edge->isKindOf(PxGe::kLineSeg2d));
        EXPECT_TRUE(edge->endPoint().isEqualTo(next->startPoint()));
        length += edge->length();
    }
    // Twice 4 + 2 around, and 4 * 2 = 8 inside.
    EXPECT_NEAR(length, 12.0, 1e-12);
    EXPECT_NEAR(areaOf(hatch), 8.0, 1e-12);

    // The circle lies at z = 3 because later loops must be in the plane that the first one set.
    PxDbObjectIdArray ring{
        addToModelSpace(new PxDbCircle(PxGePoint3d(2, 1, 3), PxGeVector3d::kZAxis, 0.5))};
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kDefault, ring), Vstl::eOk);
    edges.removeAll();
    edgeTypes.removeAll();
    ASSERT_EQ(hatch.getLoopAt(1, type, edges, edgeTypes), Vstl::eOk);
    ASSERT_EQ(edges.length(), 1);
    EXPECT_EQ(edgeTypes[0], PxDbHatch::kCirArc);
    const auto* arc = static_cast<const PxGeCircArc2d*>(edges[0]);
    EXPECT_NEAR(arc->radius(), 0.5, 1e-12);
    EXPECT_TRUE(arc->center().isEqualTo(PxGePoint2d(2, 1)));
    EXPECT_TRUE(arc->isClosed());
    // The circle lies inside the rectangle and counts as a hole of kPi * 0.5 * 0.5.
    EXPECT_NEAR(areaOf(hatch), 8.0 - kPi / 4, 1e-12);
    PxDbObjectIdArray ids;
    hatch.getAssocObjIds(ids);
    EXPECT_TRUE(ids.isEmpty()) << "a hatch that is not associative keeps no sources";

    // A polyline loop answers its vertices and bulges, and its segments as edges.
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kDefault, PxGePoint2dArray{{5, 0}, {7, 0}},
                               PxGeDoubleArray{1, 1}),
              Vstl::eOk);
    // A bulge of 1 is a half circle, so two vertices 2 apart with two such bulges close a full
    // circle of radius 1.
    PxGePoint2dArray vertices;
    PxGeDoubleArray bulges;
    ASSERT_EQ(hatch.getLoopAt(2, type, vertices, bulges), Vstl::eOk);
    // The hatch adds this flag itself; the loop was passed in as kDefault.
    EXPECT_EQ(type, PxDbHatch::kPolyline);
    EXPECT_EQ(vertices.length(), 2);
    edges.removeAll();
    edgeTypes.removeAll();
    ASSERT_EQ(hatch.getLoopAt(2, type, edges, edgeTypes), Vstl::eOk);
    EXPECT_EQ(edgeTypes, (PxGeIntArray{PxDbHatch::kCirArc, PxDbHatch::kCirArc}));
    // Loop 0 was built from edges and has no vertices or bulges to give, whereas a polyline loop
    // can be asked for in both forms.
    EXPECT_EQ(hatch.getLoopAt(0, type, vertices, bulges), Vstl::eNotApplicable);
    EXPECT_EQ(hatch.getLoopAt(3, type, edges, edgeTypes), Vstl::eInvalidIndex);
}

TEST_F(HatchTest, LoopsThatAreRefused) {
    PxDbHatch hatch;
    // The three sides of a triangle with corners (0, 0), (1, 0) and (0, 1), each starting where
    // the one before ends.
    const PxGeLineSeg2d first(PxGePoint2d(0, 0), PxGePoint2d(1, 0));
    const PxGeLineSeg2d second(PxGePoint2d(1, 0), PxGePoint2d(0, 1));
    const PxGeLineSeg2d third(PxGePoint2d(0, 1), PxGePoint2d(0, 0));
    // The array holds non-const pointers, hence the casts. The segments are locals that are passed
    // in again below, so appendLoop must not free them.
    const PxGeVoidPointerArray open{const_cast<PxGeLineSeg2d*>(&first),
                                    const_cast<PxGeLineSeg2d*>(&second)};
    // Without the third side the path ends at (0, 1) and not at its start. Type 1 stands for a
    // line segment, as the accepted call below confirms.
    EXPECT_EQ(hatch.appendLoop(0, open, PxGeIntArray{1, 1}), Vstl::eNotClosedPath);
    PxGeVoidPointerArray closed = open;
    closed.append(const_cast<PxGeLineSeg2d*>(&third));
    EXPECT_EQ(hatch.appendLoop(0, closed, PxGeIntArray{1, 2, 1}), Vstl::eInvalidInput)
        << "edge type must match the edge";
    // Each edge needs its own type, and here three edges come with two types.
    EXPECT_EQ(hatch.appendLoop(0, closed, PxGeIntArray{1, 1}), Vstl::eInvalidInput);
    EXPECT_EQ(hatch.appendLoop(0, PxGePoint2dArray{{0, 0}}, PxGeDoubleArray{0}),
              Vstl::eInvalidInput);
    // A refused loop must leave nothing behind, or the valid one that follows would not be the
    // first.
    EXPECT_EQ(hatch.numLoops(), 0);
    ASSERT_EQ(hatch.appendLoop(0, closed, PxGeIntArray{1, 1, 1}), Vstl::eOk);
    EXPECT_NEAR(areaOf(hatch), 0.5, 1e-12);

    // Objects out of the hatch's plane, and ones that do not close.
    PxDbObjectIdArray tilted{
        addToModelSpace(new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kXAxis, 1.0))};
    // The circle's normal is X, while the hatch already has a loop in the plane with normal Z.
    EXPECT_EQ(hatch.appendLoop(0, tilted), Vstl::eNonCoplanarGeometry);
    PxDbObjectIdArray lines{
        addToModelSpace(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0))),
        addToModelSpace(new PxDbLine(PxGePoint3d(1, 0, 0), PxGePoint3d(1, 1, 0)))};
    // The two lines lead from (0, 0) to (1, 1) and stop there.
    EXPECT_EQ(hatch.appendLoop(0, lines), Vstl::eNotClosedPath);
    EXPECT_EQ(hatch.numLoops(), 1);
    // The refused object loops added nothing, so index 1 is just past the single loop.
    EXPECT_EQ(hatch.removeLoopAt(1), Vstl::eInvalidIndex);
    EXPECT_EQ(hatch.removeLoopAt(0), Vstl::eOk);
    EXPECT_EQ(hatch.numLoops(), 0);
}

// Definitions as the hatch shows them: a pattern angle of 15 degrees at scale 2.
TEST_F(HatchTest, PatternDefinitionsAreScaledAndTurned) {
    struct Line {
        // In degrees, and with the pattern angle already added: a line of 60 stands for 45 in the
        // pattern itself.
        double angle;
        // Measured along and across the line, after scaling. An offset of 0.25 across stands for
        // 0.125 at scale 1.
        double offsetAlong, offsetAcross;
        std::vector<double> dashes;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines;
    };
    // The lower-case ansi37 shows that names are matched without regard to case. A case with no
    // lines is the solid fill, which has no definitions at all.
    const Case cases[] = {
        {"ANSI31", {{60, 0, 0.25, {}}}},
        {"ansi37", {{60, 0, 0.25, {}}, {150, 0, 0.25, {}}}},
        {"NET", {{15, 0, 0.25, {}}, {105, 0, 0.25, {}}}},
        {"LINE", {{15, 0, 0.25, {}}}},
        {"DOTS", {{15, 0.0625, 0.125, {0, -0.125}}}},
        {"SOLID", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PxDbHatch hatch;
        ASSERT_EQ(hatch.setPattern(PxDbHatch::kPreDefined, test.name), Vstl::eOk);
        hatch.setPatternScale(2.0);
        hatch.setPatternAngle(kPi / 12);
        EXPECT_EQ(hatch.isSolidFill(), test.lines.empty());
        ASSERT_EQ(hatch.numPatternDefinitions(), static_cast<int>(test.lines.size()));
        for (std::size_t i = 0; i < test.lines.size(); ++i) {
            const Line& line = test.lines[i];
            double angle, baseX, baseY, offsetX, offsetY;
            PxGeDoubleArray dashes;
            ASSERT_EQ(hatch.getPatternDefinitionAt(static_cast<int>(i), angle, baseX, baseY,
                                                   offsetX, offsetY, dashes),
                      Vstl::eOk);
            const double a = line.angle * kPi / 180;
            EXPECT_NEAR(angle, a, 1e-12);
            // The hatch answers offsets in the axes of its plane, so the expected pair is turned
            // by the line's angle. For 60 degrees and 0.25 across this gives about (-0.217,
            // 0.125).
            EXPECT_NEAR(offsetX, line.offsetAlong * std::cos(a) - line.offsetAcross * std::sin(a),
                        1e-12);
            EXPECT_NEAR(offsetY, line.offsetAlong * std::sin(a) + line.offsetAcross * std::cos(a),
                        1e-12);
            ASSERT_EQ(dashes.length(), static_cast<int>(line.dashes.size()));
            for (int d = 0; d < dashes.length(); ++d)
                EXPECT_NEAR(dashes[d], line.dashes[static_cast<std::size_t>(d)], 1e-12);
        }
    }
    PxDbHatch hatch;
    ASSERT_EQ(hatch.setPattern(PxDbHatch::kPreDefined, "NET"), Vstl::eOk);
    // An unknown name is refused before anything changes, so NET stays in force.
    EXPECT_EQ(hatch.setPattern(PxDbHatch::kPreDefined, "NO_SUCH"), Vstl::eInvalidInput);
    EXPECT_STREQ(hatch.patternName(), "NET");
    EXPECT_EQ(hatch.setPatternScale(0.0), Vstl::eInvalidInput);
    EXPECT_EQ(hatch.setPatternSpace(-1.0), Vstl::eInvalidInput);
}

// A 2 x 2 square with lines at 45 degrees one unit apart across them, starting from (0.5, 0):
// y = x + k - 0.5 for k = -1 .. 2.
TEST_F(HatchTest, UserDefinedLinesAreClippedToTheLoop) {
    PxDbHatch hatch;
    ASSERT_EQ(appendSquare(hatch, 0, 0, 2), Vstl::eOk);
    hatch.setPattern(PxDbHatch::kUserDefined, "_USER");
    hatch.setPatternAngle(kPi / 4);
    // The spacing is measured square to the lines. At 45 degrees sqrt(0.5) across them is a step
    // of 1 along X or Y.
    hatch.setPatternSpace(std::sqrt(0.5));
    hatch.setOriginPoint(PxGePoint2d(0.5, 0));
    ASSERT_EQ(hatch.evaluateHatch(), Vstl::eOk);
    // Listed in the order linesOf sorts them, by start y and then start x, so k runs 0, -1, 1, 2
    // here.
    expectLines(
        hatch,
        {{{0.5, 0}, {2, 1.5}}, {{1.5, 0}, {2, 0.5}}, {{0, 0.5}, {1.5, 2}}, {{0, 1.5}, {0.5, 2}}});

    // Doubled, the same lines again turned a quarter: y = -x + c through (0.5, 0).
    hatch.setPatternDouble(true);
    // The crossing lines have c = 0.5, 1.5, 2.5 and 3.5, all between the 0 and 4 of the square's
    // corners, which makes four more. There is no evaluateHatch call in between: the count follows
    // the changed setting.
    EXPECT_EQ(hatch.numPatternDefinitions(), 2);
    EXPECT_EQ(hatch.numHatchLines(), 4 + 4);
}

// Lines y = 1 and y = 2 across the square (0.1, 0.1) - (2.1, 2.1).
TEST_F(HatchTest, DashesAndDotsStartWhereTheirLinesStart) {
    PxDbHatch dotted;
    ASSERT_EQ(appendSquare(dotted, 0.1, 0.1, 2), Vstl::eOk);
    // DOTS at scale 16: rows one apart, each row's dots shifted by half a unit, one apart.
    dotted.setPattern(PxDbHatch::kPreDefined, "DOTS");
    // At scale 1 both the rows and the dots in a row are 0.0625 apart, with a shift of 0.03125
    // from row to row. Times 16 that is 1, 1 and 0.5.
    dotted.setPatternScale(16);
    // A dot is a hatch line whose start and end are the same point. Row 1 is shifted by 0.5, and
    // row 2 by 1, which puts its dots back on whole numbers.
    expectLines(dotted,
                {{{0.5, 1}, {0.5, 1}}, {{1.5, 1}, {1.5, 1}}, {{1, 2}, {1, 2}}, {{2, 2}, {2, 2}}});

    PxDbHatch dashed;
    ASSERT_EQ(appendSquare(dashed, 0.1, 0.1, 2), Vstl::eOk);
    // The numbers are flat: angle, base x and y, offset x and y, then the dashes. The second array
    // tells how many dashes belong to each line, here 0.5 drawn and 0.5 skipped.
    ASSERT_EQ(dashed.setPatternDefinitions("HALVES", PxGeDoubleArray{0, 0, 0, 0, 1, 0.5, -0.5},
                                           PxGeIntArray{2}),
              Vstl::eOk);
    EXPECT_EQ(dashed.patternType(), PxDbHatch::kCustomDefined);
    // Dashes are counted from the base at x = 0, not from the loop's edge. They cover 0 to 0.5, 1
    // to 1.5 and 2 to 2.5, and the loop trims the first to start at 0.1 and the last to end at
    // 2.1.
    expectLines(dashed, {{{0.1, 1}, {0.5, 1}},
                         {{1, 1}, {1.5, 1}},
                         {{2, 1}, {2.1, 1}},
                         {{0.1, 2}, {0.5, 2}},
                         {{1, 2}, {1.5, 2}},
                         {{2, 2}, {2.1, 2}}});
    // At angle 0 an offset of (1, 0) runs along the line itself, so successive lines would fall on
    // each other without end.
    EXPECT_EQ(dashed.setPatternDefinitions("FLAT", PxGeDoubleArray{0, 0, 0, 1, 0}, PxGeIntArray{0}),
              Vstl::eInvalidInput)
        << "lines that do not repeat across themselves";
    // The count promises one dash, but the numbers end after the offset.
    EXPECT_EQ(
        dashed.setPatternDefinitions("SHORT", PxGeDoubleArray{0, 0, 0, 0, 1}, PxGeIntArray{1}),
        Vstl::eInvalidInput);
}

// A 10 x 10 square, a hole 4 .. 6 and an island 4.5 .. 5.5 in it, lines y = 0.25 + k.
TEST_F(HatchTest, HatchStyleDecidesWhichNestedLoopsAreFilled) {
    struct Case {
        PxDbHatch::HatchStyle style;
        int lines;
        double area;
    };
    // Of the ten lines, y = 4.25 and y = 5.25 cross the hole, and only y = 5.25 also crosses the
    // island. With kNormal they break into 2 and 3 pieces. With kOuter the island stays empty, so
    // both break into 2. With kIgnore nothing is cut.
    const Case cases[] = {
        {PxDbHatch::kNormal, 8 + 2 + 3, 100 - 4 + 1},
        {PxDbHatch::kOuter, 8 + 2 + 2, 100 - 4},
        {PxDbHatch::kIgnore, 10, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.style);
        PxDbHatch hatch;
        // The island goes in first and the hole last, so the nesting has to be found from the
        // geometry and not from the order of the loops.
        appendSquare(hatch, 4.5, 4.5, 1, PxDbHatch::kDefault);
        appendSquare(hatch, 0, 0, 10);
        appendSquare(hatch, 4, 4, 2, PxDbHatch::kDefault);
        hatch.setPattern(PxDbHatch::kUserDefined, "_USER");
        // No spacing is set, so the lines keep the default distance of 1, starting from y = 0.25.
        hatch.setOriginPoint(PxGePoint2d(0, 0.25));
        ASSERT_EQ(hatch.setHatchStyle(test.style), Vstl::eOk);
        EXPECT_EQ(hatch.numHatchLines(), test.lines);
        EXPECT_NEAR(areaOf(hatch), test.area, 1e-12);
    }
}

TEST_F(HatchTest, SolidFillDrawsAFilledShapeWithItsHoles) {
    PxDbHatch hatch;
    appendSquare(hatch, 0, 0, 10);
    // This loop gets the default type kExternal like the first, and still counts as a hole because
    // it lies inside.
    appendSquare(hatch, 4, 4, 2);
    hatch.setPattern(PxDbHatch::kPreDefined, "SOLID");
    const VstlDisplayList list = drawnList(hatch);
    const auto filled =
        std::find_if(list.primitives.begin(), list.primitives.end(), [](const VstlPrimitive& p) {
            return p.kind == VstlPrimitiveKind::kPolygon && p.traits.fillType == kPxGiFillAlways;
        });
    // Has to be fatal, since the iterator is dereferenced next.
    ASSERT_NE(filled, list.primitives.end());
    EXPECT_EQ(filled->contourSizes.size(), 2u) << "the square and its hole";
    EXPECT_EQ(hatch.numHatchLines(), 0);
}

TEST_F(HatchTest, TooDenseAPatternIsRefusedOrCutShort) {
    PxDbHatch hatch;
    appendSquare(hatch, 0, 0, 1);
    hatch.setPattern(PxDbHatch::kUserDefined, "_USER");
    hatch.setPatternSpace(1e-7);
    EXPECT_EQ(hatch.evaluateHatch(), Vstl::eOutOfRange);
    EXPECT_EQ(hatch.numHatchLines(), 0);
    // The flag allows a partial result: the same pattern now succeeds, with some lines but fewer
    // than the full ten million.
    EXPECT_EQ(hatch.evaluateHatch(true), Vstl::eOk);
    EXPECT_GT(hatch.numHatchLines(), 0);
    EXPECT_LT(hatch.numHatchLines(), 10000000);
}

// Turned a quarter about Z through the origin and doubled: the square (0,0)-(2,2) goes to
// (-4,0)-(0,4), its pattern turns and scales with it.
TEST_F(HatchTest, TransformCarriesLoopsAndPattern) {
    PxDbHatch hatch;
    appendSquare(hatch, 0, 0, 2);
    hatch.setPattern(PxDbHatch::kPreDefined, "ANSI31");
    // The rightmost matrix acts first: scale, turn, then lift. Corner (2, 0) goes to (4, 0) and on
    // to (0, 4), and corner (0, 2) ends at (-4, 0).
    ASSERT_EQ(hatch.transformBy(PxGeMatrix3d::translation(PxGeVector3d(0, 0, 5)) *
                                PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis) *
                                PxGeMatrix3d::scaling(2.0)),
              Vstl::eOk);
    EXPECT_NEAR(areaOf(hatch), 16.0, 1e-12);
    EXPECT_NEAR(hatch.patternScale(), 2.0, 1e-12);
    // The pattern angle is the turn alone, as it started from 0. The 45 degrees of the ANSI31
    // lines belong to the definition and are not part of it.
    EXPECT_NEAR(hatch.patternAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(hatch.elevation(), 5.0, 1e-12);
    PxDbExtents extents;
    ASSERT_EQ(hatch.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(-4, 0, 5));
    expectNear(extents.maxPoint(), PxGePoint3d(0, 4, 5));
    EXPECT_EQ(hatch.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1))),
              Vstl::eCannotScaleNonUniformly);

    // Mirrored in the YZ plane the bulges of a polyline loop turn the other way and the
    // area stays.
    PxDbHatch lens;
    lens.appendLoop(0, PxGePoint2dArray{{0, 0}, {2, 0}}, PxGeDoubleArray{0.5, 0.5});
    const double area = areaOf(lens);
    ASSERT_EQ(lens.transformBy(PxGeMatrix3d::mirroring(PxGePlane::kYZPlane)), Vstl::eOk);
    EXPECT_NEAR(areaOf(lens), area, 1e-12);
    std::int32_t type;
    PxGePoint2dArray vertices;
    PxGeDoubleArray bulges;
    lens.getLoopAt(0, type, vertices, bulges);
    // Only the size is compared, because the sign depends on the direction in which the mirrored
    // loop is kept.
    EXPECT_NEAR(std::abs(bulges[0]), 0.5, 1e-12);
}

TEST_F(HatchTest, DrawsExplodesAndSnaps) {
    PxDbHatch hatch;
    ASSERT_EQ(appendSquare(hatch, 0, 0, 2), Vstl::eOk);
    hatch.setPattern(PxDbHatch::kUserDefined, "_USER");
    hatch.setOriginPoint(PxGePoint2d(0, 0.5));
    hatch.setElevation(1.0);
    // The lines y = 0.5 and y = 1.5. Counting is enough to have them computed, without a call to
    // evaluateHatch.
    EXPECT_EQ(hatch.numHatchLines(), 2);
    const VstlDisplayList list = drawnList(hatch);
    // One primitive for each line, so the boundary itself is not drawn.
    ASSERT_EQ(list.primitives.size(), 2u);
    // The loop and the origin are 2D; the z of 1 comes from the elevation.
    expectNear(list.primitives[0].points[0], PxGePoint3d(0, 0.5, 1));

    PxArray<PxDbEntity*> pieces;
    ASSERT_EQ(hatch.explode(pieces), Vstl::eOk);
    ASSERT_EQ(pieces.length(), 2);
    for (PxDbEntity* piece : pieces) {
        EXPECT_NE(PxDbLine::cast(piece), nullptr);
        // The pieces are new objects that belong to no drawing, so the caller has to delete them.
        delete piece;
    }

    PxGePoint3dArray ends;
    PxIntArray ids;
    hatch.getOsnapPoints(PxDb::kOsModeEnd, 0, {}, {}, {}, ends, ids);
    EXPECT_EQ(ends.length(), 4);
    PxGePoint3dArray grips;
    hatch.getGripPoints(grips, ids, ids);
    ASSERT_EQ(grips.length(), 1);
    // The single grip sits in the middle of the square, at the hatch's elevation.
    expectNear(grips[0], PxGePoint3d(1, 1, 1));
}

// Changing the boundary changes an associative hatch; a boundary that no longer closes, or
// is erased, ends the associativity.
TEST_F(HatchTest, AssociativeHatchFollowsItsBoundary) {
    const PxDbObjectId circleId =
        addToModelSpace(new PxDbCircle(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, 1.0));
    auto* hatch = new PxDbHatch();
    // Has to be on before the loop is appended, as a hatch that is not associative keeps no
    // sources.
    hatch->setAssociative(true);
    ASSERT_EQ(hatch->appendLoop(PxDbHatch::kExternal, PxDbObjectIdArray{circleId}), Vstl::eOk);
    hatch->setPattern(PxDbHatch::kPreDefined, "ANSI31");
    const PxDbObjectId hatchId = addToModelSpace(hatch);

    PxDbCircle* circle = nullptr;
    ASSERT_EQ(pxdbOpenObject(circle, circleId, PxDb::kForWrite), Vstl::eOk);
    // The circle holds the hatch's id as a reactor, and this link is how a change of the circle
    // reaches the hatch.
    EXPECT_TRUE(circle->hasPersistentReactor(hatchId));
    circle->setRadius(2.0);
    circle->close();

    // The old pointer must not be used after the hatch was closed in addToModelSpace, so the
    // variable is filled again from the id.
    ASSERT_EQ(pxdbOpenObject(hatch, hatchId, PxDb::kForRead), Vstl::eOk);
    // Radius 2 gives 4 * kPi, where the loop as first appended had kPi.
    EXPECT_NEAR(areaOf(*hatch), 4 * kPi, 1e-10);
    EXPECT_TRUE(hatch->associative());
    PxDbObjectIdArray sources;
    hatch->getAssocObjIds(sources);
    EXPECT_EQ(sources, PxDbObjectIdArray{circleId});
    hatch->close();

    ASSERT_EQ(pxdbOpenObject(circle, circleId, PxDb::kForWrite), Vstl::eOk);
    circle->erase();
    circle->close();
    ASSERT_EQ(pxdbOpenObject(hatch, hatchId, PxDb::kForRead), Vstl::eOk);
    EXPECT_FALSE(hatch->associative());
    EXPECT_NEAR(areaOf(*hatch), 4 * kPi, 1e-10) << "the loop stays as it was";
    sources.removeAll();
    hatch->getAssocObjIds(sources);
    EXPECT_TRUE(sources.isEmpty());
    hatch->close();
}

TEST_F(HatchTest, BoundaryThatOpensEndsTheAssociativity) {
    PxDbObjectIdArray sides;
    const PxGePoint3d corners[4] = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}};
    // The remainder joins the last corner back to the first, so the four lines close.
    for (int i = 0; i < 4; ++i)
        sides.append(addToModelSpace(new PxDbLine(corners[i], corners[(i + 1) % 4])));
    auto* hatch = new PxDbHatch();
    hatch->setAssociative(true);
    ASSERT_EQ(hatch->appendLoop(PxDbHatch::kExternal, sides), Vstl::eOk);
    const PxDbObjectId hatchId = addToModelSpace(hatch);

    PxDbLine* right = nullptr;
    ASSERT_EQ(pxdbOpenObject(right, sides[1], PxDb::kForWrite), Vstl::eOk);
    // Moves the right side from x = 4 to x = 6, which leaves a gap at both of its ends.
    right->transformBy(PxGeMatrix3d::translation(PxGeVector3d(2, 0, 0)));
    right->close();

    ASSERT_EQ(pxdbOpenObject(hatch, hatchId, PxDb::kForRead), Vstl::eOk);
    EXPECT_FALSE(hatch->associative());
    // The hatch keeps its last valid loop of 4 * 2 and doesn't try to follow the open one.
    EXPECT_NEAR(areaOf(*hatch), 8.0, 1e-12);
    hatch->close();
    // The hatch left the boundary's reactors when it let go of it.
    ASSERT_EQ(pxdbOpenObject(right, sides[0], PxDb::kForRead), Vstl::eOk);
    // The variable now holds the first side, which was never moved. Letting go must clear the
    // reactor from each source, not just from the one that changed.
    EXPECT_FALSE(right->hasPersistentReactor(hatchId));
    right->close();
}

TEST_F(HatchTest, FilesUnchanged) {
    const PxDbObjectId circleId =
        addToModelSpace(new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 5.0));
    PxDbHatch hatch;
    hatch.setAssociative(true);
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kExternal, PxDbObjectIdArray{circleId}), Vstl::eOk);
    hatch.appendLoop(PxDbHatch::kDefault, PxGePoint2dArray{{-1, 0}, {1, 0}},
                     PxGeDoubleArray{0.5, 1.0});
    // An edge loop with an elliptical arc and a spline.
    const PxGeEllipArc2d lower(PxGePoint2d(2.5, 0), PxGeVector2d(1, 0), PxGeVector2d(0, 1), 1.0,
                               0.5, kPi, 2 * kPi);
    // Runs from (3.5, 0) back to (1.5, 0). The lower half of the ellipse goes from (1.5, 0) to
    // (3.5, 0), so the two edges close the loop. Degree 2 with three control points needs 3 + 2 +
    // 1 = 6 knots.
    const PxGeNurbCurve2d upper(2, PxGeKnotVector(PxGeDoubleArray{0, 0, 0, 1, 1, 1}),
                                PxGePoint2dArray{{3.5, 0}, {2.5, 1}, {1.5, 0}});
    ASSERT_EQ(hatch.appendLoop(PxDbHatch::kDefault,
                               PxGeVoidPointerArray{const_cast<PxGeEllipArc2d*>(&lower),
                                                    const_cast<PxGeNurbCurve2d*>(&upper)},
                               PxGeIntArray{PxDbHatch::kEllArc, PxDbHatch::kSpline}),
              Vstl::eOk);
    // Angle 0.3, base (1, 2), offset (0.1, 0.2) and three dashes: 0.5 drawn, 0.25 skipped and a
    // dot.
    hatch.setPatternDefinitions("CROSSED", PxGeDoubleArray{0.3, 1, 2, 0.1, 0.2, 0.5, -0.25, 0},
                                PxGeIntArray{3});
    hatch.setHatchStyle(PxDbHatch::kOuter);
    hatch.setPatternAngle(0.25);
    hatch.setPatternScale(1.5);
    // Taken from the original before filing, so each copy can be held to the same number of lines.
    // It must not be 0, or the comparison would prove nothing.
    const int lines = hatch.numHatchLines();
    ASSERT_GT(lines, 0);
    std::vector<std::unique_ptr<PxDbEntity>> copies;
    copies.push_back(dwgRoundTrip(hatch));
    copies.push_back(dxfRoundTrip(hatch));
    copies.push_back(hostDxfRoundTrip(hatch, db.get()));
    for (const auto& copy : copies) {
        const PxDbHatch* read = PxDbHatch::cast(copy.get());
        EXPECT_EQ(read->numHatchLines(), lines);
        PxDbObjectIdArray sources;
        read->getAssocObjIds(sources);
        // The copies stay with the same drawing, so the source must come back as the very same id.
        EXPECT_EQ(sources, PxDbObjectIdArray{circleId});
    }
}

// Saved in a drawing file and read back, an associative hatch still follows its boundary.
TEST_F(HatchTest, AssociativityLivesOnInTheDrawingFiles) {
    const PxDbObjectId circleId =
        addToModelSpace(new PxDbCircle(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, 1.0));
    auto* hatch = new PxDbHatch();
    hatch->setAssociative(true);
    ASSERT_EQ(hatch->appendLoop(PxDbHatch::kExternal, PxDbObjectIdArray{circleId}), Vstl::eOk);
    hatch->setPattern(PxDbHatch::kPreDefined, "NET");
    const PxDbObjectId hatchId = addToModelSpace(hatch);
    // The fixture's address in the name keeps fixtures that are alive together in one process out
    // of each other's folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() /
         ("kedvo-hatch-" + std::to_string(reinterpret_cast<std::uintptr_t>(this))))
            .string();
    std::filesystem::create_directories(folder);
    ASSERT_EQ(db->saveAs((folder + "/hatch.dwg").c_str()), Vstl::eOk);
    ASSERT_EQ(db->dxfOut((folder + "/hatch.dxf").c_str()), Vstl::eOk);

    for (const char* name : {"hatch.dwg", "hatch.dxf"}) {
        SCOPED_TRACE(name);
        PxDbDatabase read(false, true);
        const std::string file = folder + "/" + name;
        ASSERT_EQ(std::string(name).ends_with(".dwg") ? read.readDwgFile(file.c_str())
                                                      : read.dxfIn(file.c_str()),
                  Vstl::eOk);
        PxDbObjectId readCircle, readHatch;
        // Ids belong to one database and can't be used in another. The handle is saved with the
        // object, so it finds the counterpart in the drawing that was read.
        ASSERT_EQ(read.getPxDbObjectId(readCircle, false, circleId.handle()), Vstl::eOk);
        ASSERT_EQ(read.getPxDbObjectId(readHatch, false, hatchId.handle()), Vstl::eOk);
        PxDbCircle* circle = nullptr;
        ASSERT_EQ(pxdbOpenObject(circle, readCircle, PxDb::kForWrite), Vstl::eOk);
        // The link has to be there before the radius changes, or the hatch would not hear of it.
        EXPECT_TRUE(circle->hasPersistentReactor(readHatch));
        circle->setRadius(0.5);
        circle->close();
        PxDbHatch* readBack = nullptr;
        ASSERT_EQ(pxdbOpenObject(readBack, readHatch, PxDb::kForRead), Vstl::eOk);
        EXPECT_TRUE(readBack->associative());
        // Radius 0.5 gives kPi / 4. The saved loop had an area of kPi, so this value can only come
        // from following the circle after reading.
        EXPECT_NEAR(areaOf(*readBack), kPi / 4, 1e-10);
        readBack->close();
    }
    std::filesystem::remove_all(folder);
}

// A command that moves a hatch and its boundary together may move either first; both orders
// leave the hatch on the moved boundary. Lifted off the boundary's plane, the hatch lets go.
TEST_F(HatchTest, AssociativeHatchMovedWithItsBoundaryStaysOnIt) {
    const PxGeMatrix3d move = PxGeMatrix3d::translation(PxGeVector3d(2, 0, 0));
    // Each pass adds its own circle and hatch, so the second does not start from what the first
    // has moved.
    for (bool hatchFirst : {true, false}) {
        SCOPED_TRACE(hatchFirst ? "hatch first" : "boundary first");
        const PxDbObjectId circleId =
            addToModelSpace(new PxDbCircle(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, 1.0));
        auto* hatch = new PxDbHatch();
        hatch->setAssociative(true);
        ASSERT_EQ(hatch->appendLoop(PxDbHatch::kExternal, PxDbObjectIdArray{circleId}), Vstl::eOk);
        const PxDbObjectId hatchId = addToModelSpace(hatch);
        for (const PxDbObjectId id :
             hatchFirst ? std::vector{hatchId, circleId} : std::vector{circleId, hatchId}) {
            PxDbEntity* entity = nullptr;
            ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite), Vstl::eOk);
            // The hatch is reached in two ways, by its own move and by following the circle, and
            // must end up shifted just once.
            ASSERT_EQ(entity->transformBy(move), Vstl::eOk);
            entity->close();
        }
        ASSERT_EQ(pxdbOpenObject(hatch, hatchId, PxDb::kForWrite), Vstl::eOk);
        EXPECT_TRUE(hatch->associative());
        PxDbExtents extents;
        ASSERT_EQ(hatch->getGeomExtents(extents), Vstl::eOk);
        // The circle's centre is now (3, 1), which gives (2, 0) to (4, 2). A hatch shifted twice
        // would reach from (4, 0) to (6, 2).
        expectNear(extents.minPoint(), PxGePoint3d(2, 0, 0));
        expectNear(extents.maxPoint(), PxGePoint3d(4, 2, 0));

        // The circle stays at z = 0, so the hatch can no longer lie on it and keeps its loop at
        // the new elevation.
        ASSERT_EQ(hatch->transformBy(PxGeMatrix3d::translation(PxGeVector3d(0, 0, 1))), Vstl::eOk);
        EXPECT_FALSE(hatch->associative());
        EXPECT_NEAR(hatch->elevation(), 1.0, 1e-12);
        hatch->close();
    }
}
