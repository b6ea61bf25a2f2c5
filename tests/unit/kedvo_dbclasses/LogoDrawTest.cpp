/*
 * Draws a logo into a display list and checks the primitives recorded there. A logo is stored in
 * model space with its own style and a circle it refers to, then opened by id and drawn under
 * chosen settings. The view direction and the dragging flag of those settings, together with the
 * style's fill and label, decide what the list holds.
 */
#include "DbClassesTestSupport.h"
#include "PxDbCircle.h"
#include "dbclasses/KedvoDbVemtaLogo.h"
#include "gi/VstlDisplayList.h"
#include "gi/VstlRecordingWorldDraw.h"

#include <algorithm>

namespace {

using Kind = VstlPrimitiveKind;

// The scale of 2 and the circle center set up here are the numbers that the tests look for in the
// drawn points.
class LogoDrawing : public CustomClassTest {
protected:
    // A logo with a style of the fill and label, referencing a circle at (5, 0, 0).
    PxDbObjectId addLogo(bool solidFill, const char* label) {
        const PxDbObjectId styleId = addStyle(solidFill ? "Filled" : "Outlined", label);
        // addStyle returns the style closed, so it is opened again for write to set the fill.
        auto* style = open<KedvoDbVemtaLogoStyle>(styleId, PxDb::kForWrite);
        style->setSolidFill(solidFill);
        style->close();
        PxDbBlockTableRecord* space =
            open<PxDbBlockTableRecord>(database->modelSpaceId(), PxDb::kForWrite);
        PxDbObjectId circleId;
        auto* circle = new PxDbCircle(PxGePoint3d(5, 0, 0), PxGeVector3d::kZAxis, 1);
        space->appendPxDbEntity(circleId, circle);
        circle->close();
        auto* logo = new KedvoDbVemtaLogo;
        logo->setStyleId(styleId);
        logo->setScale(PxGeScale3d(2.0));
        // The circle is already in the database at this point; the reference is made by its id,
        // which exists only after appending.
        logo->setArbitraryReferenceId(circleId);
        PxDbObjectId id;
        space->appendPxDbEntity(id, logo);
        logo->close();
        space->close();
        return id;
    }
    // Takes the settings by value, so filling in the database does not touch the caller's copy.
    // The logo is open for read only while it draws, and the list outlives it.
    VstlDisplayList draw(PxDbObjectId id, VstlDrawSettings settings) {
        settings.database = database;
        VstlDisplayList list;
        VstlRecordingWorldDraw worldDraw(list, settings);
        auto* logo = open<KedvoDbVemtaLogo>(id, PxDb::kForRead);
        worldDraw.draw(*logo);
        logo->close();
        return list;
    }
    static long count(const VstlDisplayList& list, Kind kind) {
        return std::count_if(list.primitives.begin(), list.primitives.end(),
                             [kind](const VstlPrimitive& p) { return p.kind == kind; });
    }
    // Counts polygons by their fill trait. An unfilled wedge is still a polygon, so this count can
    // be 0 while count finds 3.
    static long filled(const VstlDisplayList& list) {
        return std::count_if(
            list.primitives.begin(), list.primitives.end(), [](const VstlPrimitive& p) {
                return p.kind == Kind::kPolygon && p.traits.fillType == kPxGiFillAlways;
            });
    }
};

TEST_F(LogoDrawing, InPlanViewTheWedgesAreFilledOnlyWithSolidFillAndNotWhileDragging) {
    // The last case has solid fill but is being dragged: the three wedges remain as outlines and
    // the label is left out.
    const struct {
        bool solidFill;
        bool dragging;
        long filledWedges;
        long texts;
    } cases[] = {{true, false, 3, 1}, {false, false, 0, 1}, {true, true, 0, 0}};
    for (const auto& c : cases) {
        const PxDbObjectId id = addLogo(c.solidFill, "AEC");
        VstlDrawSettings settings;
        settings.dragging = c.dragging;
        const VstlDisplayList list = draw(id, settings);
        EXPECT_EQ(count(list, Kind::kPolygon), 3) << c.solidFill << c.dragging;
        EXPECT_EQ(filled(list), c.filledWedges) << c.solidFill << c.dragging;
        EXPECT_EQ(count(list, Kind::kText), c.texts) << c.solidFill << c.dragging;
    }
}

TEST_F(LogoDrawing, TheReferenceLineIsRedAndEndsAtTheCircleCenter) {
    const VstlDisplayList list = draw(addLogo(true, "AEC"), {});
    // The reference line is the polyline with exactly two points.
    const auto line =
        std::find_if(list.primitives.begin(), list.primitives.end(), [](const VstlPrimitive& p) {
            return p.kind == Kind::kPolyline && p.points.size() == 2;
        });
    // Must hold before the iterator is read, as end() points at no primitive.
    ASSERT_NE(line, list.primitives.end());
    // Color index 1 is red.
    EXPECT_EQ(line->traits.color.colorIndex(), 1);
    // The line starts at the logo's location, which is still the origin, and ends at the circle's
    // center.
    EXPECT_EQ(line->points[0], PxGePoint3d(0, 0, 0));
    EXPECT_EQ(line->points[1], PxGePoint3d(5, 0, 0));
}

TEST_F(LogoDrawing, OutsidePlanViewEachWedgeIsAPrismOfTheZScale) {
    VstlDrawSettings settings;
    // Any direction off the Z axis will do to leave plan view.
    settings.viewDirection = PxGeVector3d(1, 1, 1).normalize();
    // With an empty label no text is expected, which leaves the polygons to be checked.
    const VstlDisplayList list = draw(addLogo(true, ""), settings);
    EXPECT_EQ(count(list, Kind::kText), 0);
    double top = 0.0;
    for (const VstlPrimitive& primitive : list.primitives) {
        for (const PxGePoint3d& point : primitive.points)
            top = std::max(top, point.z);
    }
    // The highest point of the prisms lies at the Z scale, 2.0 as set in addLogo.
    EXPECT_DOUBLE_EQ(top, 2.0);
    // Prisms need side faces too, so there are more polygons than the 3 flat wedges of plan view.
    EXPECT_GT(count(list, Kind::kPolygon), 3);
}

} // namespace
