// Every field of a symbol table record's field tables, set away from its default, comes back
// with its value through DWG filing and the object's DXF items. The tables drive both the
// setting and the comparison, so a field the filing drops or a value the DXF text rounds shows
// up by the field's name.
#include "DbTestSupport.h"
#include "FieldAwayFromDefault.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbTextStyleTableRecord.h"
#include "PxDbUCSTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "db/VstlDbMemoryFiler.h"
#include "io/VstlDxfItemFiler.h"

namespace {

// Expands to one check per field and relies on db and record being in scope where the field table
// is expanded. The default is passed as a typed value so the helper can pick something different;
// the two lambdas let it set a candidate and read back what the record kept. A field for which no
// such value is found fails here, before any filing, because it would prove nothing later.
#define SET_AWAY_FROM_DEFAULT(TYPE, GET, SET, DEFAULT, CHECK)                                      \
    EXPECT_TRUE(setAwayFromDefault(                                                                \
        TYPE(DEFAULT), db, [&](const TYPE& v) { return record->SET(v); },                          \
        [&] { return record->GET(); }))                                                            \
        << "no value found for " #GET;

// Needs original, read and how in scope. The comparison is exact, with no tolerance, so a double
// that loses its last digits in text fails.
#define EXPECT_SAME_FIELD(TYPE, GET, SET, DEFAULT, CHECK)                                          \
    EXPECT_TRUE(read->GET() == original->GET()) << how << ": " #GET;

// Per class: a new record with its table fields set, and the comparison of two by the tables.
#define TABLE_CASE_FUNCTIONS(CLASS, FIELDS)                                                        \
    std::unique_ptr<PxDbObject> make##CLASS(PxDbDatabase* db) {                                    \
        auto record = std::make_unique<CLASS>();                                                   \
        FIELDS(SET_AWAY_FROM_DEFAULT)                                                              \
        return record;                                                                             \
    }                                                                                              \
    void expectSame##CLASS(const PxDbObject& originalObject, const PxDbObject& readObject,         \
                           const char* how) {                                                      \
        const CLASS* original = CLASS::cast(&originalObject);                                      \
        const CLASS* read = CLASS::cast(&readObject);                                              \
        ASSERT_NE(read, nullptr);                                                                  \
        FIELDS(EXPECT_SAME_FIELD)                                                                  \
    }

// View and viewport records share the abstract view fields, so their tables are chained: X is
// applied to the shared fields first, then to those of the class itself.
#define VIEW_TABLES(X) PXDB_ABSTRACT_VIEW_FIELDS(X) PXDB_VIEW_FIELDS(X)
#define VIEWPORT_TABLES(X) PXDB_ABSTRACT_VIEW_FIELDS(X) PXDB_VIEWPORT_FIELDS(X)

// Each line defines a make and an expectSame function for its class. The class name is pasted into
// the function names, so it must be a single plain identifier, and the field table is handed over
// by name and expanded inside.
TABLE_CASE_FUNCTIONS(PxDbLayerTableRecord, PXDB_LAYER_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbUCSTableRecord, PXDB_UCS_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbTextStyleTableRecord, PXDB_TEXTSTYLE_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbViewTableRecord, VIEW_TABLES)
TABLE_CASE_FUNCTIONS(PxDbViewportTableRecord, VIEWPORT_TABLES)
TABLE_CASE_FUNCTIONS(PxDbDimStyleTableRecord, PXDB_DIMSTYLE_FIELDS)
TABLE_CASE_FUNCTIONS(PxDbBlockTableRecord, PXDB_BLOCK_FIELDS)

struct TableCase {
    // Names the class in the trace of a failing check.
    const char* name;
    // Returns a record owned by the caller; it is not appended to the database, which is only
    // passed on to the value setter.
    std::unique_ptr<PxDbObject> (*make)(PxDbDatabase*);
    // Takes both records as the base class so that one table can hold all classes; the functions
    // cast them back, and stop if the read record is of another class.
    void (*expectSame)(const PxDbObject& original, const PxDbObject& read, const char* how);
};

// The order must match the members of TableCase, as the entry is initialised by position.
#define TABLE_CASE(CLASS)                                                                          \
    { #CLASS, make##CLASS, expectSame##CLASS }

// A further class needs an entry here as well as its TABLE_CASE_FUNCTIONS line; with the functions
// alone it would compile but not be tested.
const TableCase kTableCases[] = {
    TABLE_CASE(PxDbLayerTableRecord),     TABLE_CASE(PxDbUCSTableRecord),
    TABLE_CASE(PxDbTextStyleTableRecord), TABLE_CASE(PxDbViewTableRecord),
    TABLE_CASE(PxDbViewportTableRecord),  TABLE_CASE(PxDbDimStyleTableRecord),
    TABLE_CASE(PxDbBlockTableRecord),
};

// Creates an empty object through the run-time class, so the round trips need not know the type.
// It starts with default fields, which is why a field lost in filing shows up as a difference from
// the original.
std::unique_ptr<PxDbObject> newOfClass(const PxDbObject& object) {
    return std::unique_ptr<PxDbObject>(PxDbObject::cast(object.isA()->create()));
}

std::unique_ptr<PxDbObject> dwgRoundTrip(const PxDbObject& object) {
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    EXPECT_EQ(object.dwgOutFields(&out), Vstl::eOk);
    std::unique_ptr<PxDbObject> copy = newOfClass(object);
    // Reads exactly the bytes just written, with the same filer type on both sides so that writer
    // and reader agree on what is filed.
    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    EXPECT_EQ(copy->dwgInFields(&in), Vstl::eOk);
    return copy;
}

std::unique_ptr<PxDbObject> dxfRoundTrip(const PxDbObject& object, PxDbDatabase* db) {
    VstlDxfItemFiler out(db);
    EXPECT_EQ(object.dxfOut(&out), Vstl::eOk);
    // The items written by the first filer feed the second directly; no DXF file is involved.
    // Failures here use EXPECT, since ASSERT cannot be used in a function that returns a value.
    VstlDxfItemFiler in(db, out.items());
    std::unique_ptr<PxDbObject> copy = newOfClass(object);
    EXPECT_EQ(copy->dxfIn(&in), Vstl::eOk);
    return copy;
}

using RecordFieldTables = DbTest;

TEST_F(RecordFieldTables, EveryTableFieldComesBackThroughEachFiling) {
    for (const TableCase& tableCase : kTableCases) {
        SCOPED_TRACE(tableCase.name);
        const std::unique_ptr<PxDbObject> record = tableCase.make(db.get());
        // The temporary copy lives until the end of the full statement, so the reference passed to
        // expectSame stays valid during the comparison.
        tableCase.expectSame(*record, *dwgRoundTrip(*record), "DWG");
        tableCase.expectSame(*record, *dxfRoundTrip(*record, db.get()), "DXF");
    }
}

} // namespace
