/*
 * Checks the rows that property pages show for symbol table records, and the ids a page collects
 * as references of an object. The fixture fixes the number format, owns a fresh database and a
 * page, and cuts one named section out of the rows the page produces. Records are either plain
 * locals, shown without being in a database, or opened by id and closed by the test. The result of
 * section is a copy, so it stays valid after the record is closed or the page is filled again.
 * ReferencePage bypasses the rows and calls the reference collection directly.
 */
#include "PxDbAttribute.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "PxStatus.h"
#include "PxUnits.h"
#include "ScriptedInput.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Steps through both lists together and pairs the strings by position; the loop ends as soon as
// either list runs out.
Rows rowsOf(const KedvoUiTdcRxObjectBase& page) {
    Rows rows;
    POSITION field = page.fields().GetHeadPosition();
    POSITION value = page.values().GetHeadPosition();
    while (field != nullptr && value != nullptr) {
        std::string f = static_cast<const char*>(page.fields().GetNext(field));
        std::string v = static_cast<const char*>(page.values().GetNext(value));
        rows.emplace_back(f, v);
    }
    return rows;
}

// Six dashes are needed at both ends. A dash group such as "--- DASH # 1 ---" has three, so it
// counts as an ordinary row and stays inside its section.
bool isHeader(const std::string& field) {
    return field.starts_with("------ ") && field.ends_with(" ------");
}

class RecordSections : public ::testing::Test {
protected:
    // The current units are shared by the whole process, so they are saved here and restored in
    // TearDown; the expected texts rely on the default format with its four decimals.
    void SetUp() override {
        saved = pxdbCurrentUnits();
        pxdbSetCurrentUnits(PxUnitSettings{});
    }
    void TearDown() override { pxdbSetCurrentUnits(saved); }

    // The rows of the named section of the object, without its header.
    Rows section(PxDbObject* object, const std::string& name) {
        // The page appends, so rows of an object shown before would otherwise be mixed into the
        // section.
        page.clearFieldValues();
        page.showObjectProperties(object);
        const Rows all = rowsOf(page);
        Rows rows;
        bool inside = false;
        for (const auto& row : all) {
            if (isHeader(row.first)) {
                // Each header decides anew whether the rows after it are wanted: a match switches
                // collecting on and the next other header switches it off. A name that doesn't
                // occur gives an empty result.
                inside = row.first == "------ " + name + " ------";
                continue;
            }
            if (inside)
                rows.push_back(row);
        }
        return rows;
    }
    // Shows the object anew and returns its section names in page order, cutting seven characters
    // off each end of a header row.
    std::vector<std::string> headers(PxDbObject* object) {
        page.clearFieldValues();
        page.showObjectProperties(object);
        std::vector<std::string> names;
        for (const auto& row : rowsOf(page)) {
            if (isHeader(row.first))
                names.push_back(row.first.substr(7, row.first.size() - 14));
        }
        return names;
    }
    // Works on copied rows instead of the page and returns the earliest match, so fields that
    // repeat within a section need a comparison of the whole row list.
    static std::string valueIn(const Rows& rows, const std::string& field) {
        for (const auto& row : rows) {
            if (row.first == field)
                return row.second;
        }
        return "<no row>";
    }
    // The record type has to be written out at the call, since the id doesn't reveal it. On
    // failure the result is null, so callers check it with ASSERT_NE; on success they close the
    // record.
    template <typename Record> Record* openRecord(PxDbObjectId id) {
        Record* record = nullptr;
        EXPECT_EQ(pxdbOpenObject(record, id, PxDb::kForRead), Vstl::eOk);
        return record;
    }

    // Declared first, so it is in place before the database and the page are built and is
    // destroyed after them.
    ScriptedInput output{{}};
    PxUnitSettings saved;
    std::unique_ptr<PxDbDatabase> database = std::make_unique<PxDbDatabase>(true, true);
    KedvoUiTdcDbObjectBase page;
};

TEST_F(RecordSections, EachRecordClassAddsItsOwnSection) {
    using Sections = std::vector<std::string>;
    // A local record in no database: the page reads it through the pointer, and nothing has to be
    // opened or closed.
    PxDbViewportTableRecord viewport;
    EXPECT_EQ(headers(&viewport),
              (Sections{"PxDbObject", "PxDbSymbolTableRecord", "PxDbAbstractViewTableRecord",
                        "PxDbViewportTableRecord"}));
    PxDbViewTableRecord view;
    EXPECT_EQ(headers(&view), (Sections{"PxDbObject", "PxDbSymbolTableRecord",
                                        "PxDbAbstractViewTableRecord", "PxDbViewTableRecord"}));
    PxDbLayerTableRecord* layer = openRecord<PxDbLayerTableRecord>(database->layerZero());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(headers(layer),
              (Sections{"PxDbObject", "PxDbSymbolTableRecord", "PxDbLayerTableRecord"}));
    layer->close();
}

TEST_F(RecordSections, ALinetypeListsEachDashAndTheShapeOfAShapedOne) {
    PxDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(database->getSymbolTable(styles, PxDb::kForRead), Vstl::eOk);
    // The shape style is stored as an id, and "Standard" is looked up so that the row has a name
    // to show.
    PxDbObjectId standard;
    ASSERT_EQ(styles->getAt("Standard", standard), Vstl::eOk);
    styles->close();

    PxDbLinetypeTableRecord linetype;
    linetype.setComments("Dash and letter");
    linetype.setPatternLength(0.75);
    // Sets the number of dashes before the calls below address them by index 0 and 1.
    linetype.setNumDashes(2);
    linetype.setDashLengthAt(0, 0.5);
    // Together the lengths match the pattern length given above: 0.5 + 0.25 = 0.75, the sign left
    // aside.
    linetype.setDashLengthAt(1, -0.25);
    // Only the dash at index 1 gets a shape, so the shape rows appear under "DASH # 2" and the
    // first dash shows its length alone.
    linetype.setShapeStyleAt(1, standard);
    linetype.setShapeNumberAt(1, 3);
    linetype.setShapeOffsetAt(1, PxGeVector2d(0.1, 0.2));
    linetype.setShapeScaleAt(1, 2.0);
    // Given in radians and shown in degrees: half of pi becomes "90".
    linetype.setShapeRotationAt(1, M_PI / 2.0);
    linetype.setTextAt(1, "X");
    // Compares the complete list because "Length" occurs twice and the order carries meaning. The
    // one comment text set above shows up twice too, bare as "Description" and quoted as
    // "Comments".
    EXPECT_EQ(section(&linetype, "PxDbLinetypeTableRecord"),
              (Rows{{"Description", "Dash and letter"},
                    {"Pattern Length", "0.7500"},
                    {"--- DASH # 1 ---", ""},
                    {"Length", "0.5000"},
                    {"--- DASH # 2 ---", ""},
                    {"Length", "-0.2500"},
                    {"Shape Style", "Standard"},
                    {"Shape Number", "3"},
                    {"Shape Offset", "(0.1000, 0.2000)"},
                    {"Shape Scale", "2.0000"},
                    {"Shape UCS Oriented", "False"},
                    {"Shape Rotation", "90"},
                    {"Text", "\"X\""},
                    {"Is Scaled To Fit", "False"},
                    {"Comments", "\"Dash and letter\""}}));
}

TEST_F(RecordSections, BlocksNameTheirLayoutOnlyWhenTheyAreOne) {
    PxDbBlockTableRecord* model = openRecord<PxDbBlockTableRecord>(database->modelSpaceId());
    ASSERT_NE(model, nullptr);
    // The rows are copied out first, so the record can be closed before they are checked.
    const Rows modelRows = section(model, "PxDbBlockTableRecord");
    model->close();
    EXPECT_EQ(valueIn(modelRows, "Is Layout"), "True");
    // The 12 characters are "<", the ten letters of the class name and a blank; the rest, which
    // depends on the object's handle, isn't compared.
    EXPECT_EQ(valueIn(modelRows, "Layout Object").substr(0, 12), "<PxDbLayout ");

    PxDbBlockTableRecord block;
    block.setName("KEDVO_PLAIN");
    const Rows rows = section(&block, "PxDbBlockTableRecord");
    // An ordinary block has no path: the row is left out.
    EXPECT_EQ(valueIn(rows, "Path Name"), "<no row>");
    EXPECT_EQ(rows.front().first, "Origin");
    EXPECT_EQ(valueIn(rows, "Is Layout"), "False");
    // A block without a layout keeps the row and shows the error text of a null id in it, unlike
    // the path row, which disappears.
    EXPECT_EQ(valueIn(rows, "Layout Object"), vstlErrorStatusText(Vstl::eNullObjectId));
    EXPECT_EQ(valueIn(rows, "Xref Status"), "Not An Xref");
    // An empty text is shown as a pair of quotes, which sets it apart from a null one.
    EXPECT_EQ(valueIn(rows, "Comments"), "\"\"");
}

TEST_F(RecordSections, LayerColourIsAPlainNumber) {
    PxDbLayerTableRecord* layer = openRecord<PxDbLayerTableRecord>(database->layerZero());
    ASSERT_NE(layer, nullptr);
    const Rows rows = section(layer, "PxDbLayerTableRecord");
    layer->close();
    // A number appears even though colours elsewhere are shown by name, such as "ByBlock" for the
    // dimension line colour.
    EXPECT_EQ(valueIn(rows, "Color"), "7");
    EXPECT_EQ(valueIn(rows, "Linetype"), "Continuous");
    EXPECT_EQ(valueIn(rows, "Is VP Default"), "False");
}

TEST_F(RecordSections, ATextStyleWithoutTypefaceShowsOneFontRow) {
    PxDbTextStyleTableRecord style;
    // A new style has no typeface, so a single "Font" row carries the error text in place of the
    // five detail rows.
    Rows rows = section(&style, "PxDbTextStyleTableRecord");
    EXPECT_EQ(valueIn(rows, "Font"), vstlErrorStatusText(Vstl::eKeyNotFound));
    EXPECT_EQ(valueIn(rows, "Font Typeface"), "<no row>");
    EXPECT_EQ(valueIn(rows, "File Name"), "\"txt\"");

    style.setFont("Sans", true, false, 0, 34);
    // The section has to be taken again, since the earlier rows are a copy that doesn't follow the
    // style.
    rows = section(&style, "PxDbTextStyleTableRecord");
    EXPECT_EQ(valueIn(rows, "Font"), "<no row>");
    // Rows 2 to 6 are the five font rows; the end position 7 is exclusive.
    const Rows font(rows.begin() + 2, rows.begin() + 7);
    EXPECT_EQ(font, (Rows{{"Font Typeface", "\"Sans\""},
                          {"Font Is Bold", "True"},
                          {"Font Is Italic", "False"},
                          {"Font Charset", "0"},
                          {"Font Pitch/Family", "34"}}));
}

TEST_F(RecordSections, ViewRecordsShowTheirUcsOrWhyThereIsNone) {
    PxDbViewportTableRecord viewport;
    Rows rows = section(&viewport, "PxDbAbstractViewTableRecord");
    EXPECT_EQ(valueIn(rows, "UCS Info"), vstlErrorStatusText(Vstl::eNotApplicable));
    EXPECT_EQ(valueIn(rows, "UCS Origin"), "<no row>");
    // This call refills the page, yet the rows taken above remain as they were.
    EXPECT_EQ(valueIn(section(&viewport, "PxDbViewportTableRecord"), "Fast Zooms"), "True");

    // The axes are turned a quarter about Z: X points to (0, 1, 0) and Y to (-1, 0, 0), and their
    // cross product is still (0, 0, 1).
    viewport.setUcs(PxGePoint3d(1.0, 2.0, 0.0), PxGeVector3d(0.0, 1.0, 0.0),
                    PxGeVector3d(-1.0, 0.0, 0.0));
    rows = section(&viewport, "PxDbAbstractViewTableRecord");
    // The "UCS Info" row stands in for the UCS rows when there is no UCS, so the two don't appear
    // together.
    EXPECT_EQ(valueIn(rows, "UCS Info"), "<no row>");
    EXPECT_EQ(valueIn(rows, "UCS Origin"), "(1.0000, 2.0000, 0.0000)");
    EXPECT_EQ(valueIn(rows, "UCS X Axis"), "(0.0000, 1.0000, 0.0000)");
    // Not one of the six orthographic UCSs: no view row.
    EXPECT_EQ(valueIn(rows, "Is UCS Orthographic"), "False");
    EXPECT_EQ(valueIn(rows, "UCS Orthographic View"), "<no row>");
    // Looking down the Z axis is the top view.
    EXPECT_EQ(valueIn(rows, "Is View Orthographic"), "True");
    EXPECT_EQ(valueIn(rows, "Orthographic View"), "Top");
}

TEST_F(RecordSections, ADimensionStyleListsItsArrowsAndEveryVariable) {
    PxDbDimStyleTableRecord style;
    const Rows rows = section(&style, "PxDbDimStyleTableRecord");
    // Two arrows, 64 variables and the two older ones.
    ASSERT_EQ(rows.size(), 68u);
    EXPECT_EQ(rows[0].first, "First Arrow");
    // The variables fill rows 2 to 65, 64 in all, after the two arrows at 0 and 1.
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"DIMADEC", "0"}));
    EXPECT_EQ(rows[65].first, "DIMZIN");
    EXPECT_EQ(rows[66].first, "DIMFIT (Deprecated)");
    EXPECT_EQ(rows[67].first, "DIMUNIT (Deprecated)");
    // Pins one exception to the alphabetical order: DIMATFIT comes right after DIMEXO. The bound i
    // + 1 keeps the look at the next row inside the list.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].first == "DIMEXO") {
            EXPECT_EQ(rows[i + 1].first, "DIMATFIT");
        }
    }
    EXPECT_EQ(valueIn(rows, "DIMDSEP"), "46");
    EXPECT_EQ(valueIn(rows, "DIMAPOST"), "\"\"");
    EXPECT_EQ(valueIn(rows, "DIMCLRD"), "ByBlock");
    EXPECT_EQ(valueIn(rows, "DIMLWD"), "ByBlock");
    EXPECT_EQ(valueIn(rows, "DIMASZ"), "0.1800");
    EXPECT_EQ(valueIn(rows, "DIMTIH"), "True");
}

// A page whose current object the test chooses.
class ReferencePage : public KedvoUiTdcDbObjectBase {
public:
    bool collectFor(PxDbObjectId id, PxDbObjectIdArray (&lists)[4]) {
        // Must be set before the call, as the collection gets no object argument and works from
        // this member.
        currentObjectId = id;
        return collectReferences(lists[0], lists[1], lists[2], lists[3]);
    }
};

// A plain vector compares element by element, so the expected order of the ids is checked along
// with their values.
std::vector<PxDbObjectId> idsOf(const PxDbObjectIdArray& array) {
    return std::vector<PxDbObjectId>(array.begin(), array.end());
}

// Builds a block, a reference to it in model space and two attributes on the reference, then
// checks which of the four lists each related id lands in.
TEST_F(RecordSections, ReferencesOfABlockReferenceWithAttributes) {
    PxDbBlockTable* blocks = nullptr;
    ASSERT_EQ(database->getSymbolTable(blocks, PxDb::kForWrite), Vstl::eOk);
    auto* block = new PxDbBlockTableRecord;
    block->setName("KEDVO_TAGS");
    PxDbObjectId blockId;
    // Adding the block to the table yields the id that the reference needs below.
    ASSERT_EQ(blocks->add(blockId, block), Vstl::eOk);
    block->close();
    blocks->close();
    PxDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(pxdbOpenObject(model, database->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* reference = new PxDbBlockReference;
    reference->setBlockTableRecord(blockId);
    PxDbObjectId referenceId;
    ASSERT_EQ(model->appendPxDbEntity(referenceId, reference), Vstl::eOk);
    // Model space can be closed while the new reference stays open, because the attributes are
    // appended to the reference itself.
    model->close();
    PxDbObjectId first, second;
    // Each round writes the id of a new attribute into one of the two variables, so first and
    // second keep the order of appending.
    for (PxDbObjectId* id : {&first, &second}) {
        auto* attribute = new PxDbAttribute;
        ASSERT_EQ(reference->appendAttribute(*id, attribute), Vstl::eOk);
        attribute->close();
    }
    reference->close();

    ReferencePage references;
    PxDbObjectIdArray lists[4];
    ASSERT_TRUE(references.collectFor(referenceId, lists));
    // The layer and linetype weren't set by the test: they are what the reference has by default,
    // listed ahead of its block.
    EXPECT_EQ(idsOf(lists[0]), (std::vector<PxDbObjectId>{database->layerZero(),
                                                          database->byLayerLinetype(), blockId}));
    // The second list holds the owner, which is model space for the reference.
    EXPECT_EQ(idsOf(lists[1]), (std::vector<PxDbObjectId>{database->modelSpaceId()}));
    EXPECT_EQ(idsOf(lists[2]), (std::vector<PxDbObjectId>{first, second}));
    EXPECT_TRUE(lists[3].isEmpty());

    // An attribute is owned by its reference: its owner is its only soft pointer.
    ASSERT_TRUE(references.collectFor(first, lists));
    // The lists still held the ids of the reference, so the match shows that collecting replaces
    // old contents instead of adding to them.
    EXPECT_EQ(idsOf(lists[1]), (std::vector<PxDbObjectId>{referenceId}));
    EXPECT_TRUE(lists[2].isEmpty());

    PxDbObjectIdArray none[4];
    // A null id names no object, and the collection reports that by returning false.
    EXPECT_FALSE(references.collectFor(PxDbObjectId::kNull, none));
}

} // namespace
