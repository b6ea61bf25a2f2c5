/*
 * Builds small drawings and loose objects, has property pages describe them as rows, and compares
 * the rows with expected text. A page holds two parallel string lists, fields and values; the
 * helpers copy them into vectors, pick out the section headers or look up one value. Rows pile up
 * in a page until clearFieldValues is called, so a test that shows a second object on the same
 * page clears it first. The ClassChain tests go through showObjectProperties, while the
 * DatabasePage tests build their own page from a database and fill it with buildRows.
 */
#include "PxDb2dPolyline.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDimension.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "PxDbPolyline.h"
#include "PxDbXrecord.h"
#include "PxRxClass.h"
#include "PxUnits.h"
#include "ScriptedInput.h"
#include "inspect/KedvoUiTdcDatabase.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// An entity class of another module: no list of the class chain names it.
class KedvoForeignEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(KedvoForeignEntity)
};

// Names PxDbEntity as the parent class, so the class still has a known ancestor when its own name
// is matched nowhere.
PXRX_NO_CONS_DEFINE_MEMBERS(KedvoForeignEntity, PxDbEntity)

namespace {

// GetNext hands back the current string and moves the position on; the position becomes null after
// the last one, so an empty list gives an empty vector.
std::vector<std::string> texts(const CStringList& list) {
    std::vector<std::string> result;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        result.emplace_back(static_cast<const char*>(list.GetNext(pos)));
    return result;
}

// The section header rows of a page, in order.
std::vector<std::string> headers(const KedvoUiTdcRxObjectBase& page) {
    std::vector<std::string> result;
    for (const std::string& field : texts(page.fields())) {
        // A header is the name between "------ " and " ------", seven characters on each side.
        // "------ PxDbThing ------" has 23 characters, so the cut starts at 7 and takes 23 - 14 =
        // 9 of them.
        if (field.starts_with("------ "))
            result.push_back(field.substr(7, field.size() - 14));
    }
    return result;
}

// The value of the first row with the field.
std::string valueOf(const KedvoUiTdcRxObjectBase& page, const std::string& field) {
    // Relies on the two lists having the same length, since the index found among the fields is
    // used on the values. A field that occurs in several sections yields its earliest row, and a
    // missing one gives a text that can't be confused with an empty value.
    const std::vector<std::string> fields = texts(page.fields());
    const std::vector<std::string> values = texts(page.values());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] == field)
            return values[i];
    }
    return "<no row>";
}

// A section header takes an empty value as its partner, which keeps both lists at four entries and
// each value at the index of its field.
TEST(PropertyRows, NullTextsShowAsEmptyFieldsAndUnquotedNullValues) {
    KedvoUiTdcRxObjectBase page;
    page.addFieldValue(nullptr, "value");
    // Asks for quotes although the value is null: the placeholder must come out bare, so it
    // differs from a real text "(NULL)" in quotes.
    page.addFieldValue("Name", nullptr, true);
    page.addFieldValue("Quoted", "text", true);
    page.addSectionHeader("PxDbThing");
    EXPECT_EQ(texts(page.fields()),
              (std::vector<std::string>{"", "Name", "Quoted", "------ PxDbThing ------"}));
    EXPECT_EQ(texts(page.values()), (std::vector<std::string>{"value", "(NULL)", "\"text\"", ""}));
    page.clearFieldValues();
    EXPECT_TRUE(page.fields().IsEmpty());
    EXPECT_TRUE(page.values().IsEmpty());
}

class ClassChain : public ::testing::Test {
protected:
    // The sections shown for the object of the id.
    std::vector<std::string> sectionsOf(PxDbObjectId id) {
        // Without this the headers of objects shown earlier would be returned as well, since
        // showing an object appends to the page.
        page.clearFieldValues();
        // Starts as null so that a failed open can be told apart below. The check on the status is
        // an EXPECT because an ASSERT can't be used in a function that returns a value.
        PxDbObject* object = nullptr;
        EXPECT_EQ(pxdbOpenObject(object, id, PxDb::kForRead), Vstl::eOk);
        if (object == nullptr)
            return {};
        page.showObjectProperties(object);
        // The rows are strings held by the page, so the object can be closed before the headers
        // are read.
        object->close();
        return headers(page);
    }

    // Declared ahead of the database and the page, hence constructed before them and destroyed
    // after them.
    ScriptedInput output{{}};
    std::unique_ptr<PxDbDatabase> database = std::make_unique<PxDbDatabase>(true, true);
    KedvoUiTdcDbObjectBase page;
};

TEST_F(ClassChain, EachLevelAddsOneSectionMostGeneralFirst) {
    using Sections = std::vector<std::string>;
    EXPECT_EQ(sectionsOf(database->namedObjectsDictionaryId()),
              (Sections{"PxDbObject", "PxDbDictionary"}));
    EXPECT_EQ(sectionsOf(database->layerZero()),
              (Sections{"PxDbObject", "PxDbSymbolTableRecord", "PxDbLayerTableRecord"}));
    // The layer table gets no section of its own class: its chain ends with the general symbol
    // table section.
    EXPECT_EQ(sectionsOf(database->layerTableId()), (Sections{"PxDbObject", "PxDbSymbolTable"}));

    PxDbDictionary* layouts = nullptr;
    ASSERT_EQ(pxdbOpenObject(layouts, database->layoutDictionaryId(), PxDb::kForRead), Vstl::eOk);
    PxDbObjectId modelLayout;
    ASSERT_EQ(layouts->getAt("Model", modelLayout), Vstl::eOk);
    // getAt has already copied out the id, so the dictionary needn't stay open while the layout is
    // shown.
    layouts->close();
    EXPECT_EQ(sectionsOf(modelLayout), (Sections{"PxDbObject", "PxDbPlotSettings", "PxDbLayout"}));
}

TEST_F(ClassChain, TheObjectSectionNamesTheObjectAndItsOwner) {
    // Opened for write because setAt adds an entry to it.
    PxDbDictionary* named = nullptr;
    ASSERT_EQ(pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite),
              Vstl::eOk);
    auto* xrecord = new PxDbXrecord;
    PxDbObjectId id;
    ASSERT_EQ(named->setAt("KEDVO_RECORD", xrecord, id), Vstl::eOk);
    xrecord->setMergeStyle(PxDb::kDrcMangleName);
    // setAt leaves the new record open for the merge style to be set. Both the record and the
    // dictionary are closed before sectionsOf opens the record again by its id.
    xrecord->close();
    named->close();

    // Besides returning the headers, this leaves the record's rows in the page, and the valueOf
    // checks below read those. Another sectionsOf call in between would replace them.
    EXPECT_EQ(sectionsOf(id), (std::vector<std::string>{"PxDbObject", "PxDbXrecord"}));
    EXPECT_EQ(valueOf(page, "Class Name"), "PxDbXrecord");
    // The 22 characters are "<", the 14 letters of the class name and seven blanks. The handle
    // that follows is left out of the comparison.
    EXPECT_EQ(valueOf(page, "Owner").substr(0, 22), "<PxDbDictionary       ");
    EXPECT_EQ(valueOf(page, "Merge Style"), "Mangle Name");
    EXPECT_EQ(valueOf(page, "Has Save Version Override"), "False");
    EXPECT_EQ(valueOf(page, "Birth DWG Version"), "31 = kDwgVer31 (Vestrel 2026)");
    // The named object dictionary has no owner.
    sectionsOf(database->namedObjectsDictionaryId());
    EXPECT_EQ(valueOf(page, "Owner"), vstlErrorStatusText(Vstl::eNullObjectId));
    EXPECT_EQ(valueOf(page, "Treat Elements As Hard"), "False");
}

TEST_F(ClassChain, EntitiesShowTheirBranchDownToTheirOwnClass) {
    using Sections = std::vector<std::string>;
    // Takes over the entity passed in. It belongs to no database, so it is deleted instead of
    // closed, and the headers are read from the page's strings afterwards.
    const auto sectionsOfEntity = [this](PxDbEntity* entity) {
        page.clearFieldValues();
        page.showObjectProperties(entity);
        delete entity;
        return headers(page);
    };
    EXPECT_EQ(sectionsOfEntity(new PxDbMInsertBlock),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbBlockReference", "PxDbMInsertBlock"}));
    EXPECT_EQ(sectionsOfEntity(new PxDb2dPolyline),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbCurve", "PxDb2dPolyline"}));
    EXPECT_EQ(sectionsOfEntity(new PxDbRotatedDimension),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbDimension", "PxDbRotatedDimension"}));
    EXPECT_EQ(sectionsOfEntity(new PxDbPoint), (Sections{"PxDbObject", "PxDbEntity", "PxDbPoint"}));
    // A class no list of the chain names ends after the entity section.
    KedvoForeignEntity::rxInit();
    EXPECT_EQ(sectionsOfEntity(new KedvoForeignEntity), (Sections{"PxDbObject", "PxDbEntity"}));
    // The lambda has deleted the entity by now, so no instance is left when its class is
    // unregistered.
    KedvoForeignEntity::rxUninit();
}

TEST_F(ClassChain, ACircleShowsItsCurveAndCircleRows) {
    const PxUnitSettings saved = pxdbCurrentUnits();
    // The number format depends on these process-wide settings; the defaults give the four
    // decimals expected below. They are put back as soon as the rows exist, because finished
    // strings no longer change.
    pxdbSetCurrentUnits(PxUnitSettings{});
    // A local object that is in no database, which is why its "Database" row reads "NULL" further
    // down.
    PxDbCircle circle(PxGePoint3d(2.0, 3.0, 0.0), PxGeVector3d::kZAxis, 5.0);
    page.showObjectProperties(&circle);
    pxdbSetCurrentUnits(saved);
    const std::vector<std::string> fields = texts(page.fields());
    const std::vector<std::string> values = texts(page.values());
    // Comparing starts at the curve section, so the test doesn't depend on how many rows the
    // object and entity sections have.
    const auto curve = std::find(fields.begin(), fields.end(), "------ PxDbCurve ------");
    ASSERT_NE(curve, fields.end());
    const std::size_t at = static_cast<std::size_t>(curve - fields.begin());
    const std::vector<std::string> expectedFields = {
        "------ PxDbCurve ------",  "Is Closed", "Is Periodic", "Plane Type", "Area",
        "------ PxDbCircle ------", "Center Pt", "Radius",      "Thickness",  "Normal"};
    // The area of a circle of radius 5 is 25 pi.
    const std::vector<std::string> expectedValues = {"",
                                                     "True",
                                                     "True",
                                                     "Planar",
                                                     "78.5398",
                                                     "",
                                                     "(2.0000, 3.0000, 0.0000)",
                                                     "5.0000",
                                                     "0.0000",
                                                     "(0.0000, 0.0000, 1.0000)"};
    // Pins the circle section as the last one: ten rows must remain from the curve header on, with
    // nothing after "Normal".
    ASSERT_EQ(fields.size(), at + expectedFields.size());
    EXPECT_EQ(std::vector<std::string>(fields.begin() + at, fields.end()), expectedFields);
    EXPECT_EQ(std::vector<std::string>(values.begin() + at, values.end()), expectedValues);
    EXPECT_EQ(valueOf(page, "Visible"), "True");
    EXPECT_EQ(valueOf(page, "Color"), "ByLayer");
    EXPECT_EQ(valueOf(page, "Database"), "NULL");
}

TEST_F(ClassChain, APolylineShowsItsVerticesAndOneGroupPerSegment) {
    using Sections = std::vector<std::string>;
    PxDbPolyline polyline;
    polyline.addVertexAt(0, PxGePoint2d(0.0, 0.0));
    // The bulge belongs to the segment that starts at this vertex. It is the tangent of a quarter
    // of the arc's angle, so 1 means 4 * 45 = 180 degrees.
    polyline.addVertexAt(1, PxGePoint2d(4.0, 0.0), 1.0);
    polyline.addVertexAt(2, PxGePoint2d(4.0, 4.0));
    const Sections open = {"PxDbObject", "PxDbEntity", "PxDbCurve", "PxDbPolyline",
                           "Vertices",   "Segment #1", "Segment #2"};
    page.showObjectProperties(&polyline);
    EXPECT_EQ(headers(page), open);
    // Vertex rows count from 1, so this is the vertex added at index 2. Its two coordinates are
    // shown with a third, zero one.
    EXPECT_EQ(valueOf(page, "Vertex #3"), "(4.0000, 4.0000, 0.0000)");
    // The first segment is a line, the second a half circle (bulge 1).
    const std::vector<std::string> values = texts(page.values());
    EXPECT_EQ(std::count(values.begin(), values.end(), "Line"), 1);
    EXPECT_EQ(std::count(values.begin(), values.end(), "Arc"), 1);
    // The chord from (4, 0) to (4, 4) is 4 long and is the diameter of the half circle, hence the
    // radius 2.
    EXPECT_EQ(valueOf(page, "Radius"), "2.0000");

    // Closing adds the segment from the last vertex back to the first: three vertices make two
    // segments when open and three when closed.
    polyline.setClosed(true);
    page.clearFieldValues();
    page.showObjectProperties(&polyline);
    Sections closed = open;
    closed.push_back("Segment #3");
    EXPECT_EQ(headers(page), closed);

    // With no vertices the "Vertices" header is still written, but no segment group follows.
    PxDbPolyline empty;
    page.clearFieldValues();
    page.showObjectProperties(&empty);
    EXPECT_EQ(headers(page),
              (Sections{"PxDbObject", "PxDbEntity", "PxDbCurve", "PxDbPolyline", "Vertices"}));
}

TEST(DatabasePage, ListsTheDatabaseRowsAndEveryHeaderVariable) {
    ScriptedInput output{{}};
    auto database = std::make_unique<PxDbDatabase>(true, true);
    // The page gets a plain pointer; the database is declared first and so outlives the page.
    KedvoUiTdcDatabase page(database.get());
    page.buildRows();
    const std::vector<std::string> fields = texts(page.fields());
    // 21 database rows (0 to 20), one header (21) and 122 variables (22 to 143) make 144. An
    // ASSERT, because the checks below index up to 143.
    ASSERT_EQ(fields.size(), 144u);
    EXPECT_EQ(fields[0], "Approx. Number of Objects");
    EXPECT_EQ(fields[20], "Transaction Manager");
    EXPECT_EQ(fields[21], "------ Header Variables ------");
    EXPECT_EQ(fields[22], "Angbase");
    EXPECT_EQ(fields[143], "Xref Edit Enabled");
    // A drawing never saved has no file name.
    EXPECT_EQ(valueOf(page, "File Name"), vstlErrorStatusText(Vstl::eNotApplicable));
    EXPECT_EQ(valueOf(page, "Celayer"), "0");
    EXPECT_EQ(valueOf(page, "Limmax"), "(12.0000, 9.0000)");
    EXPECT_EQ(valueOf(page, "Measurement"), "English");
    EXPECT_EQ(valueOf(page, "Menu"), "\"vestrel\"");
    // A null id is shown here by the name of the constant, unlike the "Owner" row of an object,
    // which shows an error text.
    EXPECT_EQ(valueOf(page, "Ucsbase"), "PxDbObjectId::kNull");
    const auto first = std::find(fields.begin(), fields.end(), "Useri1");
    ASSERT_LE(first + 10, fields.end());
    // The five integer variables come as a block before the five real ones, not interleaved by
    // number.
    EXPECT_EQ(std::vector<std::string>(first, first + 10),
              (std::vector<std::string>{"Useri1", "Useri2", "Useri3", "Useri4", "Useri5", "Userr1",
                                        "Userr2", "Userr3", "Userr4", "Userr5"}));
}

TEST(DatabasePage, DatesShowOnlyTheTimeOfDay) {
    ScriptedInput output{{}};
    auto database = std::make_unique<PxDbDatabase>(true, true);
    // Starts from the database's own creation date and replaces the time alone, so the day stays
    // whatever it was.
    PxDbDate date = database->tdcreate();
    date.setTime(14, 5, 9, 0);
    ASSERT_EQ(database->setTdcreate(date), Vstl::eOk);
    KedvoUiTdcDatabase page(database.get());
    page.buildRows();
    // No day appears in the text, and the numbers aren't padded: 5 minutes give "5 Min.", not
    // "05".
    EXPECT_EQ(valueOf(page, "Tdcreate"), "14 Hr., 5 Min., 9 Sec, 0 Msec");
}

} // namespace
