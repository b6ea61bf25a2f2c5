/*
 * Checks handles as values, as keys into a live database, and as keys of the stand-alone hash
 * table PxDbHandleTable. The Handles cases run on the database the DbTest fixture holds in db,
 * adding entities and looking them up again by handle or by legacy name. The HandleTable cases
 * need no database: they fill a local table with made-up stub addresses and compare what comes
 * back. Name validity and the process-wide list of live databases are covered in between.
 */
#include "DbTestSupport.h"

#include "PxDbHandleTable.h"

namespace {

using Handles = DbTest;

TEST(Handle, TextIsUpperCaseHexadecimalWithoutLeadingZeros) {
    struct Case {
        std::uint64_t value;
        const char* text;
    };
    // The values run from zero, which still prints one digit, to all 64 bits set, which needs 16
    // digits and a terminator.
    const Case cases[] = {{0, "0"},
                          {0x1F, "1F"},
                          {0xABCDEF012345ULL, "ABCDEF012345"},
                          {0xFFFFFFFFFFFFFFFFULL, "FFFFFFFFFFFFFFFF"}};
    for (const Case& c : cases) {
        char buffer[256];
        EXPECT_TRUE(PxDbHandle(c.value).getIntoAsciiBuffer(buffer, sizeof(buffer)));
        EXPECT_STREQ(buffer, c.text);
        // Parsing the expected text must give the number back, so both directions are held to the
        // same table.
        EXPECT_EQ(PxDbHandle(c.text).value(), c.value);
    }
    // Three bytes hold two digits and the terminator, so 0x1234 is cut to "12". The call reports
    // the cut by returning false but still leaves a terminated string.
    char small[3];
    EXPECT_FALSE(PxDbHandle(0x1234).getIntoAsciiBuffer(small, sizeof(small)));
    EXPECT_STREQ(small, "12");
    // One character that is not a hexadecimal digit voids the whole text: "12G" gives the null
    // handle, not 0x12.
    EXPECT_TRUE(PxDbHandle("12G").isNull());
}

TEST_F(Handles, EveryObjectHasItsOwnHandleAndIsFoundByIt) {
    const PxDbObjectId first = addEntity();
    const PxDbObjectId second = addEntity();
    EXPECT_NE(first.handle(), second.handle());
    // The handseed is the next handle to be given out, so it lies strictly above each handle in
    // use.
    EXPECT_LT(second.handle(), db->handseed());
    PxDbObjectId found;
    ASSERT_EQ(db->getPxDbObjectId(found, false, second.handle()), Vstl::eOk);
    EXPECT_EQ(found, second);
    EXPECT_EQ(found.database(), db.get());
    // A handle nobody has yet and the null handle fail with different statuses, so a caller can
    // tell a missing object from an empty reference.
    EXPECT_EQ(db->getPxDbObjectId(found, false, db->handseed()), Vstl::eUnknownHandle);
    EXPECT_EQ(db->getPxDbObjectId(found, false, PxDbHandle()), Vstl::eNullHandle);
}

TEST_F(Handles, HandseedOnlyMovesAboveTheHandlesInUse) {
    const PxDbObjectId id = addEntity();
    // The seed may not be set to a handle already taken, or the next new object would share it.
    EXPECT_EQ(db->setHandseed(id.handle()), Vstl::eInvalidInput);
    const PxDbHandle higher(id.handle().value() + 100);
    ASSERT_EQ(db->setHandseed(higher), Vstl::eOk);
    // The next object takes the seed itself, not the one after: with an id at 0x50 the seed
    // becomes 0xB4, and so does the new handle.
    EXPECT_EQ(addEntity().handle(), higher);
}

TEST_F(Handles, LegacyNamesLeadBackToTheirIdAndForgedOnesAreRefused) {
    const PxDbObjectId id = addEntity();
    PxName name;
    ASSERT_EQ(pxdbGetVezName(name, id), Vstl::eOk);
    PxDbObjectId back;
    ASSERT_EQ(pxdbGetObjectId(back, name), Vstl::eOk);
    EXPECT_EQ(back, id);
    // Only the first element is altered. The lookup must notice this and also null the output id,
    // which still holds the good id from the call before.
    PxName forged = {name[0] + 8, name[1]};
    EXPECT_EQ(pxdbGetObjectId(back, forged), Vstl::eInvalidVezName);
    EXPECT_TRUE(back.isNull());
    // This copy has to be taken here, because the next call overwrites name even though it fails;
    // the lookup after it then reports a null id.
    PxName stale = {name[0], name[1]};
    EXPECT_EQ(pxdbGetVezName(name, PxDbObjectId::kNull), Vstl::eNullObjectId);
    EXPECT_EQ(pxdbGetObjectId(back, name), Vstl::eNullObjectId);
    // Destroying the database makes names handed out earlier invalid. They must be refused with a
    // status, without reaching into the freed objects.
    db.reset();
    EXPECT_EQ(pxdbGetObjectId(back, stale), Vstl::eInvalidVezName) << "its database is gone";
    // Leaves the fixture with a live database again once the body ends.
    db = std::make_unique<PxDbDatabase>(true, true);
}

TEST(SymbolName, ValidityFollowsTheNameRules) {
    struct Case {
        const char* name;
        bool pipeAllowed;
        bool valid;
    };
    const Case cases[] = {
        {"Walls", false, true},    {"Level 2-A_$", false, true}, {"", false, false},
        {nullptr, false, false},   {"a<b", false, false},        {"a*", false, false},
        {"x|walls", false, false}, {"x|walls", true, true},      {"tab\there", false, false},
        {"é-name", false, true},   {"a,b", false, false},        {"q?", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pxdbSNValid(c.name, c.pipeAllowed), c.valid) << (c.name ? c.name : "null");
    // 255 characters is the longest valid name; 256 is one too many.
    EXPECT_TRUE(pxdbSNValid(std::string(255, 'n').c_str(), false));
    EXPECT_FALSE(pxdbSNValid(std::string(256, 'n').c_str(), false));
}

TEST_F(Handles, LiveDatabasesAreListed) {
    // The reference is taken once and read after each change, so the array itself must be updated
    // as databases come and go.
    const PxArray<PxDbDatabase*>& databases = pxdbActiveDatabaseArray();
    EXPECT_TRUE(databases.contains(db.get()));
    {
        PxDbDatabase other(false, true);
        EXPECT_TRUE(databases.contains(&other));
    }
    // The inner database has left the list by its destructor. The count of 1 also requires that no
    // other test leaves a database alive.
    EXPECT_EQ(databases.length(), 1);
}

} // namespace

namespace {

// Distinct addresses to stand for stubs; the table only keeps them.
PxDbStub* stubNumber(std::uintptr_t n) {
    // Callers pass n from 1 up, since 0 would give a null pointer, which is what find returns for
    // a missing handle. The results must not be dereferenced.
    return reinterpret_cast<PxDbStub*>(n * 64);
}

TEST(HandleTable, FindsEveryHandleThroughGrowthWhateverTheirSpacing) {
    // Dense handles, handles far apart and handles that differ only in their high bits.
    const std::uint64_t spacings[] = {1, 977, 1ull << 32};
    for (std::uint64_t spacing : spacings) {
        PxDbHandleTable table;
        const std::uintptr_t count = 5000;
        for (std::uintptr_t i = 1; i <= count; ++i)
            ASSERT_TRUE(table.insert(PxDbHandle(i * spacing), stubNumber(i)));
        EXPECT_EQ(table.size(), count);
        for (std::uintptr_t i = 1; i <= count; ++i)
            ASSERT_EQ(table.find(PxDbHandle(i * spacing)), stubNumber(i));
        // One past the highest key was not inserted at any spacing: 5001 for spacing 1, 4885001
        // for spacing 977.
        EXPECT_EQ(table.find(PxDbHandle(count * spacing + 1)), nullptr);
        EXPECT_EQ(table.highest(), PxDbHandle(count * spacing));
    }
}

TEST(HandleTable, InsertKeepsTheFirstStubAndAssignReplacesIt) {
    PxDbHandleTable table;
    table.reserve(100);
    EXPECT_TRUE(table.insert(PxDbHandle(0x1E), stubNumber(1)));
    EXPECT_FALSE(table.insert(PxDbHandle(0x1E), stubNumber(2)));
    EXPECT_EQ(table.find(PxDbHandle(0x1E)), stubNumber(1));
    table.assign(PxDbHandle(0x1E), stubNumber(2));
    table.assign(PxDbHandle(0x1F), stubNumber(3));
    EXPECT_EQ(table.find(PxDbHandle(0x1E)), stubNumber(2));
    EXPECT_EQ(table.find(PxDbHandle(0x1F)), stubNumber(3));
    EXPECT_EQ(table.size(), 2u);
}

TEST(HandleTable, ErasingAStubTakesOutEveryHandleThatLeadsToIt) {
    PxDbHandleTable table;
    // The 100 even handles share stub 1000 and each odd handle has its own. Since i stops at 200,
    // no odd handle can get stub 1000 by accident.
    for (std::uintptr_t i = 1; i <= 200; ++i)
        table.insert(PxDbHandle(i), stubNumber(i % 2 == 0 ? 1000 : i));
    // The null handle leads to the same stub, so erasing must remove 101 entries and leave the 100
    // odd ones.
    table.insert(PxDbHandle(), stubNumber(1000));
    table.eraseStub(stubNumber(1000));
    EXPECT_EQ(table.size(), 100u);
    EXPECT_EQ(table.find(PxDbHandle()), nullptr);
    for (std::uintptr_t i = 1; i <= 200; ++i)
        EXPECT_EQ(table.find(PxDbHandle(i)), i % 2 == 0 ? nullptr : stubNumber(i)) << i;
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(PxDbHandle(1)), nullptr);
    EXPECT_TRUE(table.highest().isNull());
}

// A lookup of the null handle in an empty table must find nothing, and once stored it obeys the
// same first-insert-wins rule as other handles. Handle 1 staying absent shows that the null entry
// does not answer for others.
TEST(HandleTable, TheNullHandleIsKeptApartFromTheFreeSlots) {
    PxDbHandleTable table;
    EXPECT_EQ(table.find(PxDbHandle()), nullptr);
    EXPECT_TRUE(table.insert(PxDbHandle(), stubNumber(1)));
    EXPECT_FALSE(table.insert(PxDbHandle(), stubNumber(2)));
    EXPECT_EQ(table.find(PxDbHandle()), stubNumber(1));
    EXPECT_EQ(table.find(PxDbHandle(1)), nullptr);
}

} // namespace
