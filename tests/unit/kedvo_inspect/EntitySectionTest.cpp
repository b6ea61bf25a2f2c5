/*
 * Checks the rows a property page lists for drawing entities: which class headers appear, in what
 * order, and how values are worded. The page keeps fields and values in two parallel lists, which
 * show() joins into pairs; headers(), ownRows() and valueIn() then pick out what a test compares.
 * Entities are built on the stack and never added to a database. Number formats depend on the
 * global units, so the fixture sets the defaults before each test and puts the former ones back.
 */
#include "PxDbAttribute.h"
#include "PxDbFace.h"
#include "PxDbMText.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxDbVertex.h"
#include "PxDbViewport.h"
#include "PxUnits.h"
#include "ScriptedInput.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using Sections = std::vector<std::string>;

// A header row is told from a property row by its field text alone; the markers at both ends are
// seven characters long, which headers() relies on.
bool isHeader(const std::string& field) {
    return field.starts_with("------ ") && field.ends_with(" ------");
}

class EntitySections : public ::testing::Test {
protected:
    void SetUp() override {
        saved = pxdbCurrentUnits();
        pxdbSetCurrentUnits(PxUnitSettings{});
    }
    void TearDown() override { pxdbSetCurrentUnits(saved); }

    Rows show(PxDbObject* object) {
        // One page serves all calls within a test, so the rows of the previous object have to go
        // first.
        page.clearFieldValues();
        page.showObjectProperties(object);
        Rows rows;
        POSITION field = page.fields().GetHeadPosition();
        POSITION value = page.values().GetHeadPosition();
        // GetNext() returns the entry at the position and moves the position on. Both lists must
        // be advanced once per turn, or values would slip against their fields.
        while (field != nullptr && value != nullptr) {
            std::string f = static_cast<const char*>(page.fields().GetNext(field));
            rows.emplace_back(f, static_cast<const char*>(page.values().GetNext(value)));
        }
        return rows;
    }
    Sections headers(PxDbObject* object) {
        Sections names;
        for (const auto& row : show(object)) {
            // Cuts the seven-character marker off both ends: "------ PxDbText ------" has 22
            // characters, and 8 of them from index 7 give PxDbText.
            if (isHeader(row.first))
                names.push_back(row.first.substr(7, row.first.size() - 14));
        }
        return names;
    }
    // The rows after the last header (the object's own class).
    Rows ownRows(PxDbObject* object) {
        const Rows all = show(object);
        // One past the last header seen. Without a header it stays 0 and all rows are returned.
        std::size_t last = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (isHeader(all[i].first))
                last = i + 1;
        }
        return Rows(all.begin() + static_cast<std::ptrdiff_t>(last), all.end());
    }
    // Returns the value of the first row with that field. The "<no row>" text lets a test tell a
    // missing row from one with an empty value.
    static std::string valueIn(const Rows& rows, const std::string& field) {
        for (const auto& row : rows) {
            if (row.first == field)
                return row.second;
        }
        return "<no row>";
    }

    ScriptedInput output{{}};
    PxUnitSettings saved;
    KedvoUiTdcDbObjectBase page;
};

// Headers run from the base class down to the object's own class, so a section missing from the
// chain or out of order fails the comparison.
TEST_F(EntitySections, TextsAndVerticesShowEachLevelOfTheirBranch) {
    PxDbAttribute attribute(PxGePoint3d(1.0, 2.0, 0.0), "value", "TAG");
    EXPECT_EQ(headers(&attribute),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbText", "PxDbAttribute"}));
    PxDb2dVertex vertex2d(PxGePoint3d(1.0, 1.0, 0.0));
    EXPECT_EQ(headers(&vertex2d),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbVertex", "PxDb2dVertex"}));
    PxDb3dPolylineVertex vertex3d;
    EXPECT_EQ(headers(&vertex3d),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbVertex", "PxDb3dPolylineVertex"}));
    PxDbViewport viewport;
    EXPECT_EQ(headers(&viewport), (Sections{"PxDbObject", "PxDbEntity", "PxDbViewport"}));
}

TEST_F(EntitySections, AnAttributeFollowsItsTextRowsWithItsOwn) {
    PxDbAttribute attribute(PxGePoint3d(1.0, 2.0, 0.0), "value", "TAG");
    // Just one of the four flags is switched on, so a row that showed a neighbour's flag would be
    // noticed.
    attribute.setInvisible(true);
    attribute.setFieldLength(12);
    const Rows rows = show(&attribute);
    EXPECT_EQ(valueIn(rows, "Text"), "\"value\"");
    EXPECT_EQ(valueIn(rows, "Position"), "(1.0000, 2.0000, 0.0000)");
    // Left-aligned text has no alignment point of its own.
    EXPECT_EQ(valueIn(rows, "Is Def Alignment"), "True");
    EXPECT_EQ(valueIn(rows, "Alignment Pt"), "<no row>");
    EXPECT_EQ(ownRows(&attribute), (Rows{{"Tag", "\"TAG\""},
                                         {"Invisible", "True"},
                                         {"Constant", "False"},
                                         {"Verifiable", "False"},
                                         {"Preset", "False"},
                                         {"Field Length", "12"}}));

    PxDbText text(PxGePoint3d::kOrigin, "centred");
    // Once the text is centred and given an alignment point, the default-alignment row turns to
    // False and the point gets a row, the reverse of the attribute above.
    text.setHorizontalMode(PxDb::kTextCenter);
    text.setAlignmentPoint(PxGePoint3d(5.0, 0.0, 0.0));
    const Rows aligned = show(&text);
    EXPECT_EQ(valueIn(aligned, "Is Def Alignment"), "False");
    EXPECT_EQ(valueIn(aligned, "Alignment Pt"), "(5.0000, 0.0000, 0.0000)");
    EXPECT_EQ(valueIn(aligned, "Horizontal Mode"), "Center");
}

TEST_F(EntitySections, VertexRowsNameTheTypeAndTheTangentWhenUsed) {
    // The 2D vertex type has no value outside 0 to 3 that its enumeration can hold.
    PxDb2dVertex vertex2d;
    vertex2d.setVertexType(PxDb::k2dCurveFitVertex);
    EXPECT_EQ(valueIn(ownRows(&vertex2d), "Vertex Type"), "Curve Fit Vertex");
    EXPECT_EQ(valueIn(ownRows(&vertex2d), "Tangent"), "<no row>");
    // The tangent row appears after the tangent has been set and put to use; the angle is printed
    // as the plain number with four decimals.
    vertex2d.setTangent(0.5);
    vertex2d.useTangent();
    EXPECT_EQ(valueIn(ownRows(&vertex2d), "Tangent"), "0.5000");

    // 3 is a value the 3D type can hold but names no type: the vertex refuses it.
    PxDb3dPolylineVertex vertex3d;
    // The refused call must leave the earlier type in place, which is why the row still names the
    // plain vertex.
    EXPECT_EQ(vertex3d.setVertexType(static_cast<PxDb::Vertex3dType>(3)), Vstl::eInvalidInput);
    EXPECT_EQ(valueIn(ownRows(&vertex3d), "Vertex Type"), "3D Vertex");
}

TEST_F(EntitySections, FacesAndSolidsListTheirCorners) {
    // After the four corners come the visibilities of the first and second edge, given different
    // values so that a swap would show.
    PxDbFace face(PxGePoint3d(0.0, 0.0, 0.0), PxGePoint3d(1.0, 0.0, 0.0),
                  PxGePoint3d(1.0, 1.0, 0.0), PxGePoint3d(0.0, 1.0, 0.0), true, false);
    // Taken from show() and not from ownRows(): with no header of its own, the face's rows follow
    // those of PxDbEntity, and ownRows() would return both.
    const Rows faceRows = show(&face);
    // The face adds rows but no header of its own.
    EXPECT_EQ(headers(&face), (Sections{"PxDbObject", "PxDbEntity"}));
    EXPECT_EQ(valueIn(faceRows, "Pt # 3"), "(1.0000, 1.0000, 0.0000)");
    EXPECT_EQ(valueIn(faceRows, "Edge # 1 Visible"), "True");
    EXPECT_EQ(valueIn(faceRows, "Edge # 2 Visible"), "False");

    PxDbSolid solid(PxGePoint3d(0.0, 0.0, 0.0), PxGePoint3d(2.0, 0.0, 0.0),
                    PxGePoint3d(0.0, 2.0, 0.0), PxGePoint3d(2.0, 2.0, 0.0));
    const Rows rows = ownRows(&solid);
    // Asserted, not just expected, because the fixed indexes below would read past the end of a
    // shorter list. Corner numbers start at 1 and indexes at 0, so "Pt # 4" is rows[3].
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Pt # 1", "(0.0000, 0.0000, 0.0000)"}));
    EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"Pt # 4", "(2.0000, 2.0000, 0.0000)"}));
    EXPECT_EQ(rows[4].first, "Thickness");
}

TEST_F(EntitySections, AViewportShowsItsUcsAndOnlyTheOrthographicViewsItHas) {
    PxDbViewport viewport;
    viewport.setUcs(PxGePoint3d(1.0, 0.0, 0.0), PxGeVector3d(1.0, 0.0, 0.0),
                    PxGeVector3d(0.0, 1.0, 0.0));
    const Rows rows = ownRows(&viewport);
    EXPECT_EQ(valueIn(rows, "UCS Origin"), "(1.0000, 0.0000, 0.0000)");
    EXPECT_EQ(valueIn(rows, "Fast Zoom On"), "True");
    // Where a value cannot be obtained the row is still listed, with the text of the error status
    // as its value. Here the viewport has neither a plot style sheet nor a clip entity.
    EXPECT_EQ(valueIn(rows, "Plot Style Sheet"), vstlErrorStatusText(Vstl::eNotApplicable));
    EXPECT_EQ(valueIn(rows, "Non-Rect Clip Entity"), vstlErrorStatusText(Vstl::eNullObjectId));
    EXPECT_EQ(valueIn(rows, "Is View Orthographic"), "False");
    EXPECT_EQ(valueIn(rows, "Orthographic View"), "<no row>");
    // No layer is frozen: no group for them.
    EXPECT_EQ(rows.back().first, "Is View Orthographic");

    // The row naming the view exists only while the viewport has an orthographic view, so it is
    // missing above and present from here on.
    viewport.setViewOrthographic(PxDb::kFrontView);
    EXPECT_EQ(valueIn(ownRows(&viewport), "Orthographic View"), "Front");
}

TEST_F(EntitySections, MultilineTextNamesItsLayout) {
    PxDbMText mtext;
    mtext.setContents("one");
    mtext.setLineSpacingStyle(PxDb::kExactly);
    const Rows rows = ownRows(&mtext);
    // Multiline contents are shown without quotes, unlike the text of an attribute.
    EXPECT_EQ(valueIn(rows, "Contents"), "one");
    EXPECT_EQ(valueIn(rows, "Line Spacing Style"), "Exactly");
    EXPECT_EQ(valueIn(rows, "Attachment"), "Top Left");
    // Four corners of the laid-out text.
    EXPECT_NE(valueIn(rows, "Bounding Pt # 4"), "<no row>");
    // Together with the check above, this pins the end of the numbering at 4.
    EXPECT_EQ(valueIn(rows, "Bounding Pt # 5"), "<no row>");
}

} // namespace
