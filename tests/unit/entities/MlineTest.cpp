/*
 * Checks a multiline entity by the points where its parallel elements end up, since justification,
 * scale, style, closing and transforms show there. Most tests start from the same L of three
 * vertices, change one property, then compare element points, line counts or status codes with
 * values worked out by hand. Lines come out element by element with the caps last, and the colour
 * and snap checks rely on that order. Two tests put the multiline in a drawing, because the style
 * checks need a database, and from then on reach it by opening its id.
 */
#include "EntityTestSupport.h"

#include "PxDbDictionary.h"
#include "PxDbLine.h"
#include "PxDbMline.h"
#include "PxDbMlineStyle.h"

#include <cmath>

namespace {

// About 0.7071. It serves both as the size of each component of a unit vector on the bisector of a
// right angle and as the distance 0.5 / cos 45 from the corner to an element.
const double kHalfRoot2 = std::sqrt(0.5);

// An L: (0,0) to (10,0) to (10,10), centred on its vertices, with the standard elements at
// +0.5 (left of the way it runs) and -0.5.
void makeL(PxDbMline& mline) {
    // An assertion that fails in this helper ends only the helper, so the calling test goes on
    // with fewer vertices.
    mline.setJustification(Mline::kZero);
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0), PxGePoint3d(10, 10, 0)})
        ASSERT_EQ(mline.appendSeg(p), Vstl::eOk);
}

// EXPECT is used because ASSERT returns without a value, which a function returning a point can't
// do. After a failure the caller still gets whatever point holds.
PxGePoint3d elementPoint(const PxDbMline& mline, int vertex, int element) {
    PxGePoint3d point;
    EXPECT_EQ(mline.getElementPointAt(vertex, element, point), Vstl::eOk);
    return point;
}

// Explode hands over new entities that the caller must delete. The array keeps its length after
// the deletes, so counting last is fine, but its pointers must not be used any more.
int explodedLines(const PxDbMline& mline) {
    PxArray<PxDbEntity*> parts;
    EXPECT_EQ(mline.explode(parts), Vstl::eOk);
    for (PxDbEntity* part : parts) {
        EXPECT_NE(PxDbLine::cast(part), nullptr);
        delete part;
    }
    return parts.length();
}

} // namespace

using MlineTest = EntityTest;

// At the corner the elements meet on the bisector, 0.5 / cos 45 from the vertex; the open
// ends are square.
TEST_F(MlineTest, ElementsMeetOnTheMitreAtTheCorner) {
    PxDbMline mline;
    makeL(mline);
    // For vertex 1, element 0 runs along y = 0.5 on the first segment. The second segment runs up,
    // so its left is -X and the element lies at x = 10 - 0.5 = 9.5. The two meet at (9.5, 0.5).
    const struct {
        int vertex;
        int element;
        PxGePoint3d expected;
    } cases[] = {
        {0, 0, {0, 0.5, 0}},  {1, 0, {9.5, 0.5, 0}},   {2, 0, {9.5, 10, 0}},
        {0, 1, {0, -0.5, 0}}, {1, 1, {10.5, -0.5, 0}}, {2, 1, {10.5, 10, 0}},
    };
    for (const auto& c : cases) {
        // The label reads as two digits: 21 is vertex 2, element 1.
        SCOPED_TRACE(c.vertex * 10 + c.element);
        expectNear(elementPoint(mline, c.vertex, c.element), c.expected);
    }
    expectNear(mline.axisAt(0), PxGeVector3d(1, 0, 0));
    // No segment leaves the last vertex of an open multiline, so its axis is that of the segment
    // arriving there.
    expectNear(mline.axisAt(2), PxGeVector3d(0, 1, 0));
    // The mitre points to the left of the path, so a positive parameter leads to element 0 and a
    // negative one to element 1.
    expectNear(mline.miterAt(1), PxGeVector3d(-kHalfRoot2, kHalfRoot2, 0));
    expectNear(mline.miterAt(2), PxGeVector3d(-1, 0, 0));
    PxArray<PxDoubleArray> params;
    ASSERT_EQ(mline.getParametersAt(1, params), Vstl::eOk);
    ASSERT_EQ(params.length(), 2);
    // The first parameter is the signed distance along the mitre: 10 - 0.7071 x 0.7071 = 9.5 gives
    // the x of element 0 at the corner.
    EXPECT_NEAR(params[0][0], kHalfRoot2, 1e-12);
    EXPECT_NEAR(params[1][0], -kHalfRoot2, 1e-12);
    // Two elements of two segments, and the two caps.
    EXPECT_EQ(explodedLines(mline), 6);
    EXPECT_EQ(drawnList(mline).primitives.size(), 6u);
    PxDbExtents extents;
    ASSERT_EQ(mline.getGeomExtents(extents), Vstl::eOk);
    // Element 1 is on the outside of the bend and sets both the lowest y and the greatest x. The
    // square ends add nothing beyond x = 0 or y = 10.
    expectNear(extents.minPoint(), PxGePoint3d(0, -0.5, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(10.5, 10, 0));
}

TEST_F(MlineTest, JustificationAndScalePlaceTheElements) {
    // At vertex 0 the path runs along +X, so an offset reads directly as y. Justification shifts
    // the offsets before the scale multiplies them: top turns 0.5 and -0.5 into 0 and -1, and
    // scale -1 then makes them 0 and 1. Scaling first would give -1 and 0.
    const struct {
        Mline::MlineJustification justification;
        double scale;
        double first;
        double second;
    } cases[] = {
        {Mline::kTop, 1.0, 0.0, -1.0},   {Mline::kZero, 1.0, 0.5, -0.5},
        {Mline::kBottom, 1.0, 1.0, 0.0}, {Mline::kZero, 2.0, 1.0, -1.0},
        {Mline::kTop, -1.0, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.justification * 10 + c.scale);
        PxDbMline mline;
        makeL(mline);
        // This has to follow makeL, which sets kZero itself. The vertices are not added again, so
        // the element points must follow the new settings on their own.
        ASSERT_EQ(mline.setJustification(c.justification), Vstl::eOk);
        ASSERT_EQ(mline.setScale(c.scale), Vstl::eOk);
        expectNear(elementPoint(mline, 0, 0), PxGePoint3d(0, c.first, 0));
        expectNear(elementPoint(mline, 0, 1), PxGePoint3d(0, c.second, 0));
    }
    PxDbMline mline;
    // The cast gets a value with no matching justification past the compiler, so the setter has to
    // refuse it at run time.
    EXPECT_EQ(mline.setJustification(static_cast<Mline::MlineJustification>(3)),
              Vstl::eInvalidInput);
    EXPECT_EQ(mline.setNormal(PxGeVector3d()), Vstl::eInvalidInput);
}

TEST_F(MlineTest, ClosingAndSupressingCapsChangeTheLines) {
    // The count is elements times segments plus caps: 2 x 2 + 2 = 6 when open, less one for each
    // cap turned off, and 2 x 3 + 0 = 6 when closed.
    const struct {
        bool closed;
        bool supressStart;
        bool supressEnd;
        int lines;
    } cases[] = {
        {false, false, false, 6},
        {false, true, false, 5},
        {false, true, true, 4},
        // Closed back to the first vertex: three segments per element, no caps.
        {true, false, false, 6},
    };
    for (const auto& c : cases) {
        // The first and last rows both show 6 here, so the trace alone does not tell the open case
        // from the closed one.
        SCOPED_TRACE(c.lines);
        PxDbMline mline;
        makeL(mline);
        mline.setClosedMline(c.closed);
        mline.setSupressStartCaps(c.supressStart);
        mline.setSupressEndCaps(c.supressEnd);
        EXPECT_EQ(explodedLines(mline), c.lines);
    }
    // A closed square: at the first vertex the inner element sits on the bisector too.
    PxDbMline square;
    makeL(square);
    square.appendSeg(PxGePoint3d(0, 10, 0));
    square.setClosedMline(true);
    // An open path would put this point at (0, 0.5). Closing adds a segment from (0, 10) down to
    // (0, 0), whose left is +X, so x moves to 0.5 as well.
    expectNear(elementPoint(square, 0, 0), PxGePoint3d(0.5, 0.5, 0));
    expectNear(elementPoint(square, 3, 1), PxGePoint3d(-0.5, 10.5, 0));
}

TEST_F(MlineTest, VertexEditsRefuseRepeatsAndBadIndices) {
    PxDbMline mline;
    PxGePoint3d last;
    // With no vertices there is nothing to remove, and the status says so.
    EXPECT_EQ(mline.removeLastSeg(last), Vstl::eInvalidIndex);
    makeL(mline);
    // This repeats the last vertex of the L. The segment would have no length and so no direction
    // to offset from.
    EXPECT_EQ(mline.appendSeg(PxGePoint3d(10, 10, 0)), Vstl::eInvalidInput);
    EXPECT_EQ(mline.moveVertexAt(3, PxGePoint3d(1, 1, 0)), Vstl::eInvalidIndex);
    // Moving vertex 1 onto vertex 0 is refused for the same reason as a repeated append.
    EXPECT_EQ(mline.moveVertexAt(1, PxGePoint3d(0, 0, 0)), Vstl::eInvalidInput);
    ASSERT_EQ(mline.moveVertexAt(1, PxGePoint3d(10, -2, 0)), Vstl::eOk);
    expectNear(mline.vertexAt(1), PxGePoint3d(10, -2, 0));
    // vertexAt returns a point and no status, so a bad index must still yield one; for -1 the
    // origin is expected.
    expectNear(mline.vertexAt(-1), PxGePoint3d::kOrigin);
    PxArray<PxDoubleArray> params;
    EXPECT_EQ(mline.getParametersAt(3, params), Vstl::eInvalidIndex);
    // The removed vertex is handed back through the argument. Two vertices remain, which makes
    // grip index 2 invalid below.
    ASSERT_EQ(mline.removeLastSeg(last), Vstl::eOk);
    expectNear(last, PxGePoint3d(10, 10, 0));
    EXPECT_EQ(mline.numVertices(), 2);
    EXPECT_EQ(mline.moveGripPointsAt(PxIntArray{2}, PxGeVector3d(1, 0, 0)), Vstl::eInvalidIndex);
    // Grip 1 moves vertex 1 by the offset, from (10, -2) back to (10, 0).
    ASSERT_EQ(mline.moveGripPointsAt(PxIntArray{1}, PxGeVector3d(0, 2, 0)), Vstl::eOk);
    expectNear(mline.vertexAt(1), PxGePoint3d(10, 0, 0));
}

TEST_F(MlineTest, TakesTheStandardStyleOrItsOwnStyleWithElementColours) {
    auto* mline = new PxDbMline();
    makeL(*mline);
    // The multiline is not deleted by this test. It is worked on again only after being opened
    // through this id.
    const PxDbObjectId id = addToModelSpace(mline);
    PxDbDictionary* styles = nullptr;
    ASSERT_EQ(pxdbOpenObject(styles, db->mLStyleDictionaryId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId standardId;
    ASSERT_EQ(styles->getAt("Standard", standardId), Vstl::eOk);
    auto* style = new PxDbMlineStyle();
    style->initMlineStyle();
    style->setName("THREE");
    int index = 0;
    // Taking index 0 until none are left empties the style however many elements it began with, so
    // the three added next are the only ones.
    while (style->numElements() > 0)
        style->removeElementAt(0);
    // The offsets go in from highest to lowest, so element 0 is at +1 and element 2 at -1, as the
    // point checks expect. Only the first gets a colour of its own.
    style->addElement(index, 1.0, PxCmColor(1), PxDbObjectId::kNull);
    style->addElement(index, 0.0, PxCmColor(), PxDbObjectId::kNull);
    style->addElement(index, -1.0, PxCmColor(), PxDbObjectId::kNull);
    PxDbObjectId threeId;
    ASSERT_EQ(styles->setAt("THREE", style, threeId), Vstl::eOk);
    style->close();
    styles->close();

    ASSERT_EQ(pxdbOpenObject(mline, id, PxDb::kForWrite), Vstl::eOk);
    // No style was set on this multiline, yet it must report the dictionary's "Standard" entry.
    EXPECT_EQ(mline->style(), standardId);
    // A null id and the id of an object of another class are told apart by their status.
    EXPECT_EQ(mline->setStyle(PxDbObjectId::kNull), Vstl::eNullObjectId);
    EXPECT_EQ(mline->setStyle(db->layerTableId()), Vstl::eWrongObjectType);
    ASSERT_EQ(mline->setStyle(threeId), Vstl::eOk);
    expectNear(elementPoint(*mline, 0, 0), PxGePoint3d(0, 1, 0));
    // The last segment runs up, so the element at -1 lies to its right, at x = 10 + 1 = 11.
    expectNear(elementPoint(*mline, 2, 2), PxGePoint3d(11, 10, 0));
    // Three elements of two segments and two caps; the first element drawn red.
    const VstlDisplayList list = drawnList(*mline);
    ASSERT_EQ(list.primitives.size(), 8u);
    // Entries 0 and 1 are the two segments of element 0, and 2 starts element 1. Grouping the
    // lines by segment instead would break these index checks.
    EXPECT_EQ(list.primitives[0].traits.color.colorIndex(), 1);
    EXPECT_NE(list.primitives[2].traits.color.colorIndex(), 1);
    PxArray<PxDbEntity*> parts;
    ASSERT_EQ(mline->explode(parts), Vstl::eOk);
    EXPECT_EQ(parts[1]->colorIndex(), 1);
    // An element with a default colour must explode into lines with the multiline's own colour
    // index.
    EXPECT_EQ(parts[2]->colorIndex(), mline->colorIndex());
    for (PxDbEntity* part : parts)
        delete part;
    mline->close();
}

// Under any transformation that keeps shapes, each element point goes where the
// transformation takes it: a mirror turns the scale over so the elements stay on their sides.
TEST_F(MlineTest, TransformCarriesTheElementsAlong) {
    // Mirroring in x = 0 makes the first segment run toward -X, whose left about +Z is -Y. Element
    // 0 must still be at y = 0.5, so its offset has to change sign.
    const struct {
        const char* name;
        PxGeMatrix3d transform;
    } cases[] = {
        {"mirror in x = 0",
         PxGeMatrix3d::mirroring(PxGePlane(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis))},
        {"mirror in z = 0",
         PxGeMatrix3d::mirroring(PxGePlane(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis))},
        {"quarter turn, doubled", PxGeMatrix3d::rotation(1.5707963267948966, PxGeVector3d::kZAxis) *
                                      PxGeMatrix3d::scaling(2.0)},
        {"tilted about X", PxGeMatrix3d::rotation(0.5, PxGeVector3d::kXAxis, PxGePoint3d(1, 2, 3))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PxDbMline mline;
        makeL(mline);
        // The expected points are taken first because transformBy changes the multiline in place.
        // They are stored vertex by vertex, so vertex 2, element 1 is at 2 x 2 + 1 = 5.
        std::vector<PxGePoint3d> expected;
        for (int vertex = 0; vertex < 3; ++vertex)
            for (int element = 0; element < 2; ++element)
                expected.push_back(elementPoint(mline, vertex, element).transformBy(c.transform));
        ASSERT_EQ(mline.transformBy(c.transform), Vstl::eOk);
        for (int vertex = 0; vertex < 3; ++vertex)
            for (int element = 0; element < 2; ++element)
                expectNear(elementPoint(mline, vertex, element),
                           expected[static_cast<std::size_t>(vertex * 2 + element)]);
    }
    PxDbMline mline;
    makeL(mline);
    // Doubling only y would put the elements 1 away from the level segment but leave them 0.5 from
    // the upright one, which a single scale can't express.
    EXPECT_EQ(mline.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1))),
              Vstl::eCannotScaleNonUniformly);
}

TEST_F(MlineTest, IntersectsThroughItsElementLines) {
    PxDbMline mline;
    makeL(mline);
    // The line at x = 5 must cross y = 0.5 and y = -0.5. From -0.1 to 0.1 it crosses only the path
    // through the vertices, which is not drawn and must not count, until kExtendArg lengthens it.
    const struct {
        PxGePoint3d start;
        PxGePoint3d end;
        PxDb::Intersect type;
        int count;
    } cases[] = {
        {{5, -5, 0}, {5, 5, 0}, PxDb::kOnBothOperands, 2},
        {{5, -0.1, 0}, {5, 0.1, 0}, PxDb::kOnBothOperands, 0},
        {{5, -0.1, 0}, {5, 0.1, 0}, PxDb::kExtendArg, 2},
        // The multiline itself is never extended.
        {{20, -5, 0}, {20, 5, 0}, PxDb::kExtendThis, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        PxDbLine line(c.start, c.end);
        PxGePoint3dArray points;
        ASSERT_EQ(mline.intersectWith(&line, c.type, points), Vstl::eOk);
        EXPECT_EQ(points.length(), c.count);
        if (c.count == 2) {
            // The order of the two hits is left open, so either may be the one on element 0.
            EXPECT_TRUE(points.contains(PxGePoint3d(5, 0.5, 0)) ||
                        points[0].distanceTo(PxGePoint3d(5, 0.5, 0)) < 1e-9 ||
                        points[1].distanceTo(PxGePoint3d(5, 0.5, 0)) < 1e-9);
        }
    }
    PxGePoint3dArray points;
    EXPECT_EQ(mline.intersectWith(nullptr, PxDb::kOnBothOperands, points),
              Vstl::eNullEntityPointer);
}

TEST_F(MlineTest, SnapsToTheEndsAndMiddlesOfItsLines) {
    PxDbMline mline;
    makeL(mline);
    PxGePoint3dArray ends;
    PxIntArray ids;
    ASSERT_EQ(mline.getOsnapPoints(PxDb::kOsModeEnd, 0, {}, {}, {}, ends, ids), Vstl::eOk);
    // Each element point once, though the lines share them.
    EXPECT_EQ(ends.length(), 6);
    PxGePoint3dArray mids;
    mline.getOsnapPoints(PxDb::kOsModeMid, 0, {}, {}, {}, mids, ids);
    ASSERT_EQ(mids.length(), 6);
    // The mitre shortens element 0 on this segment to the run from x = 0 to 9.5, so its middle is
    // at 4.75 and not 5.
    expectNear(mids[0], PxGePoint3d(4.75, 0.5, 0));
    // The start cap's middle is the first vertex.
    expectNear(mids[4], PxGePoint3d(0, 0, 0));
}

TEST_F(MlineTest, FilesUnchanged) {
    auto* mline = new PxDbMline();
    makeL(*mline);
    mline->setScale(2.5);
    mline->setJustification(Mline::kBottom);
    mline->setSupressEndCaps(true);
    mline->setNormal(PxGeVector3d(0, 0, -1));
    // This first trip runs before the multiline belongs to a drawing; the later ones run with it
    // in one.
    dwgRoundTrip(*mline);
    const PxDbObjectId id = addToModelSpace(mline);
    ASSERT_EQ(pxdbOpenObject(mline, id, PxDb::kForWrite), Vstl::eOk);
    // The standard style it has in the drawing, named.
    ASSERT_EQ(mline->setStyle(mline->style()), Vstl::eOk);
    dwgRoundTrip(*mline);
    auto copy = dxfRoundTrip(*mline);
    hostDxfRoundTrip(*mline, db.get());
    // The cast pointer refers into copy, which must outlive the checks below.
    const auto* read = PxDbMline::cast(copy.get());
    EXPECT_EQ(read->style(), mline->style());
    EXPECT_EQ(read->numVertices(), 3);
    EXPECT_TRUE(read->supressEndCaps());
    EXPECT_FALSE(read->supressStartCaps());
    mline->close();
}
