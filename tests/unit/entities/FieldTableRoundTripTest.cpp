// Every field of an entity's field table, set away from its default, comes back with its value
// through DWG filing, the class's DXF items and the whole object's DXF items. The tables drive
// both the setting and the comparison, so a field a filing drops, a group code two fields
// share or a value the DXF text rounds shows up by the field's name.
#include "EntityTestSupport.h"
#include "FieldAwayFromDefault.h"

#include "PxDbArc.h"
#include "PxDbBlockReference.h"
#include "PxDbCircle.h"
#include "PxDbFcf.h"
#include "PxDbImage.h"
#include "PxDbMText.h"
#include "PxDbPoint.h"
#include "PxDbShape.h"
#include "PxDbText.h"
#include "PxDbViewport.h"

namespace {

#define SET_AWAY_FROM_DEFAULT(TYPE, GET, SET, DEFAULT, CODE, CHECK)                                \
    EXPECT_TRUE(setAwayFromDefault(                                                                \
        TYPE(DEFAULT), db, [&](const TYPE& v) { return entity->SET(v); },                          \
        [&] { return entity->GET(); }))                                                            \
        << "no value found for " #GET;

#define EXPECT_SAME_FIELD(TYPE, GET, SET, DEFAULT, CODE, CHECK)                                    \
    EXPECT_TRUE(read->GET() == original->GET()) << how << ": " #GET;

// Per class: a new entity with its table fields set, and the comparison of two by the tables.
#define TABLE_CASE_FUNCTIONS(CLASS, FIELDS)                                                        \
    std::unique_ptr<PxDbEntity> make##CLASS(PxDbDatabase* db) {                                    \
        auto entity = std::make_unique<CLASS>();                                                   \
        FIELDS(SET_AWAY_FROM_DEFAULT)                                                              \
        return entity;                                                                             \
    }                                                                                              \
    void expectSame##CLASS(const PxDbEntity& originalEntity, const PxDbEntity& readEntity,         \
                           const char* how) {                                                      \
        const CLASS* original = CLASS::cast(&originalEntity);                                      \
        const CLASS* read = CLASS::cast(&readEntity);                                              \
        ASSERT_NE(read, nullptr);                                                                  \
        FIELDS(EXPECT_SAME_FIELD)                                                                  \
    }

#define MTEXT_TABLES(X) PXDB_MTEXT_FIELDS(X) PXDB_MTEXT_CHECKED_FIELDS(X)
#define VIEWPORT_TABLES(X) PXDB_VIEWPORT_FIELDS(X) PXDB_VIEWPORT_SWITCHES(X)

TABLE_CASE_FUNCTIONS(PxDbPoint, PXDB_POINT_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbShape, PXDB_SHAPE_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbCircle, PXDB_CIRCLE_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbArc, PXDB_ARC_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbText, PXDB_TEXT_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbMText, MTEXT_TABLES)
TABLE_CASE_FUNCTIONS(PxDbBlockReference, PXDB_BLOCK_REFERENCE_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbImage, PXDB_IMAGE_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbFcf, PXDB_FCF_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbViewport, VIEWPORT_TABLES)

struct TableCase {
    const char* name;
    std::unique_ptr<PxDbEntity> (*make)(PxDbDatabase*);
    void (*expectSame)(const PxDbEntity& original, const PxDbEntity& read, const char* how);
};

#define TABLE_CASE(CLASS)                                                                          \
    { #CLASS, make##CLASS, expectSame##CLASS }

const TableCase kTableCases[] = {
    TABLE_CASE(PxDbPoint),
    TABLE_CASE(PxDbShape),
    TABLE_CASE(PxDbCircle),
    TABLE_CASE(PxDbArc),
    TABLE_CASE(PxDbText),
    TABLE_CASE(PxDbMText),
    TABLE_CASE(PxDbBlockReference),
    TABLE_CASE(PxDbImage),
    TABLE_CASE(PxDbFcf),
    TABLE_CASE(PxDbViewport),
};

using FieldTableRoundTripTest = EntityTest;

TEST_F(FieldTableRoundTripTest, EveryTableFieldComesBackThroughEachFiling) {
    for (const TableCase& tableCase : kTableCases) {
        SCOPED_TRACE(tableCase.name);
        const std::unique_ptr<PxDbEntity> entity = tableCase.make(db.get());
        tableCase.expectSame(*entity, *dwgRoundTrip(*entity), "DWG");
        tableCase.expectSame(*entity, *dxfRoundTrip(*entity), "class DXF");
        tableCase.expectSame(*entity, *hostDxfRoundTrip(*entity, db.get()), "object DXF");
    }
}

} // namespace
