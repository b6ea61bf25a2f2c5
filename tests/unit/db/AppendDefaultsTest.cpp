// The records a layer or an entity gets from the database it is added to when it names none.
#include "DbTestSupport.h"

#include "PxDbAttributeDefinition.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbDimension.h"
#include "PxDbFcf.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLeader.h"
#include "PxDbMText.h"
#include "PxDbSymbolTable.h"
#include "PxDbText.h"
#include "PxDbTextStyleTableRecord.h"

#include <functional>

namespace {

// The helpers leave whatever they touch closed and hand back ids, so a test reads results by
// opening the object again instead of using the pointer it passed in.
class AppendDefaults : public DbTest {
protected:
    // The record must be named before it is added, because the table finds its records by name.
    // Both the record and the table are closed here; the caller goes on with the id only.
    PxDbObjectId addRecord(PxDbObjectId tableId, PxDbSymbolTableRecord* record, const char* name) {
        PxDbSymbolTable* table = nullptr;
        EXPECT_EQ(pxdbOpenObject(table, tableId, PxDb::kForWrite), Vstl::eOk);
        record->setName(name);
        PxDbObjectId id;
        EXPECT_EQ(table->add(id, record), Vstl::eOk);
        record->close();
        table->close();
        return id;
    }
    // The id is copied out while the layer is open, since the pointer must not be used once it is
    // closed.
    PxDbObjectId layerLinetype(PxDbObjectId layerId) {
        PxDbLayerTableRecord* layer = nullptr;
        EXPECT_EQ(pxdbOpenObject(layer, layerId, PxDb::kForRead), Vstl::eOk);
        const PxDbObjectId linetype = layer->linetypeObjectId();
        layer->close();
        return linetype;
    }
    // Adds the entity to model space and closes it. The caller must not use its pointer afterwards
    // and reopens the entity through the returned id.
    PxDbObjectId append(PxDbEntity* entity) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        space->close();
        entity->close();
        return id;
    }
};

TEST_F(AppendDefaults, ALayerAddedWithoutALinetypeGetsContinuous) {
    const PxDbObjectId plain = addRecord(db->layerTableId(), new PxDbLayerTableRecord(), "Walls");
    // Without this check two null ids would compare equal on the next line, and a layer that got
    // no linetype at all would pass.
    EXPECT_FALSE(db->continuousLinetype().isNull());
    EXPECT_EQ(layerLinetype(plain), db->continuousLinetype());

    auto* dashed = new PxDbLayerTableRecord();
    // ByBlock is used because it is a different record from the default, so overwriting it with
    // Continuous would show.
    dashed->setLinetypeObjectId(db->byBlockLinetype());
    const PxDbObjectId given = addRecord(db->layerTableId(), dashed, "Doors");
    EXPECT_EQ(layerLinetype(given), db->byBlockLinetype()) << "a linetype it names is kept";
}

// An entity class with a style, how to make one and read its style, and the database's
// current style it takes.
struct StyledCase {
    const char* name;
    // Makes a new entity on each call; every case needs two, one left without a style and one
    // given a style.
    std::function<PxDbEntity*()> make;
    // Takes the base class, and the entries cast to the class that has the style, so a single loop
    // serves all cases.
    std::function<PxDbObjectId(const PxDbEntity&)> style;
    std::function<void(PxDbEntity&, PxDbObjectId)> setStyle;
    // Chooses which of the two current styles the loop expects and which "Standard" record it uses
    // as the other one.
    bool textStyle; // else a dimension style
};

// The attribute definition is read and set through PxDbText, so its entry relies on that class
// being its base. A new class with a style needs only one more entry, provided its fresh entities
// have a null style.
const StyledCase kStyledCases[] = {
    {"text", [] { return new PxDbText(PxGePoint3d(1, 2, 0), "A"); },
     [](const PxDbEntity& e) { return PxDbText::cast(&e)->textStyle(); },
     [](PxDbEntity& e, PxDbObjectId id) { PxDbText::cast(&e)->setTextStyle(id); }, true},
    {"attribute definition",
     [] { return new PxDbAttributeDefinition(PxGePoint3d(1, 2, 0), "v", "TAG", "Value?"); },
     [](const PxDbEntity& e) { return PxDbText::cast(&e)->textStyle(); },
     [](PxDbEntity& e, PxDbObjectId id) { PxDbText::cast(&e)->setTextStyle(id); }, true},
    {"mtext", [] { return new PxDbMText(); },
     [](const PxDbEntity& e) { return PxDbMText::cast(&e)->textStyle(); },
     [](PxDbEntity& e, PxDbObjectId id) { PxDbMText::cast(&e)->setTextStyle(id); }, true},
    {"dimension",
     [] {
         return new PxDbAlignedDimension(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0),
                                         PxGePoint3d(2, 1, 0));
     },
     [](const PxDbEntity& e) { return PxDbDimension::cast(&e)->dimensionStyle(); },
     [](PxDbEntity& e, PxDbObjectId id) { PxDbDimension::cast(&e)->setDimensionStyle(id); }, false},
    {"tolerance frame", [] { return new PxDbFcf(); },
     [](const PxDbEntity& e) { return PxDbFcf::cast(&e)->dimensionStyle(); },
     [](PxDbEntity& e, PxDbObjectId id) { PxDbFcf::cast(&e)->setDimensionStyle(id); }, false},
    {"leader", [] { return new PxDbLeader(); },
     [](const PxDbEntity& e) { return PxDbLeader::cast(&e)->dimensionStyle(); },
     [](PxDbEntity& e, PxDbObjectId id) { PxDbLeader::cast(&e)->setDimensionStyle(id); }, false},
};

TEST_F(AppendDefaults, AnEntityAppendedWithoutAStyleTakesTheCurrentOne) {
    // Current styles other than the first ones, so that a default of "the first record"
    // does not pass for the current one.
    const PxDbObjectId textStyle =
        addRecord(db->textStyleTableId(), new PxDbTextStyleTableRecord(), "Notes");
    const PxDbObjectId dimStyle =
        addRecord(db->dimStyleTableId(), new PxDbDimStyleTableRecord(), "Plans");
    // Both current styles have to be set before the loop appends anything, because the default is
    // expected to be in place as soon as the entity has been added.
    ASSERT_EQ(db->setTextstyle(textStyle), Vstl::eOk);
    ASSERT_EQ(db->setDimstyle(dimStyle), Vstl::eOk);
    // The "Standard" records serve as the explicitly named styles. They differ from the current
    // "Notes" and "Plans", so a kept style cannot be confused with one filled in by the database.
    const PxDbObjectId firstTextStyle =
        PxDbSymbolTable::cast(PxDbDatabase::residentObject(db->textStyleTableId()))
            ->findRecord("Standard", false);
    const PxDbObjectId firstDimStyle =
        PxDbSymbolTable::cast(PxDbDatabase::residentObject(db->dimStyleTableId()))
            ->findRecord("Standard", false);

    for (const StyledCase& c : kStyledCases) {
        const PxDbObjectId current = c.textStyle ? textStyle : dimStyle;
        const PxDbObjectId other = c.textStyle ? firstTextStyle : firstDimStyle;

        PxDbEntity* plain = c.make();
        // A precondition of the case: if a fresh entity already had a style, the check after
        // appending would say nothing about the default.
        ASSERT_TRUE(c.style(*plain).isNull()) << c.name;
        const PxDbObjectId plainId = append(plain);
        PxDbEntity* read = nullptr;
        // A failed open would leave nothing to read from, so this stops the test instead of going
        // on to the style check.
        ASSERT_EQ(pxdbOpenObject(read, plainId, PxDb::kForRead), Vstl::eOk);
        EXPECT_EQ(c.style(*read), current) << c.name;
        read->close();

        PxDbEntity* styled = c.make();
        // The style is set before the entity is appended, as only then can appending overwrite it.
        c.setStyle(*styled, other);
        const PxDbObjectId styledId = append(styled);
        ASSERT_EQ(pxdbOpenObject(read, styledId, PxDb::kForRead), Vstl::eOk);
        EXPECT_EQ(c.style(*read), other) << c.name << ": a style it names is kept";
        read->close();
    }
}

} // namespace
