/*
 * Checks how a clone set sorts object ids by the database each belongs to. The set learns the
 * active databases when it is constructed, so the fixture creates its two databases first and each
 * test then builds its own set. Ids go in through addObjects and are read back per database
 * through objectsFor, which returns false for a database the set does not know. The last test
 * follows the same set through the editor reactor and the application services.
 */
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "app/KedvoAppEditorReactor.h"
#include "util/KedvoAppServices.h"
#include "util/KedvoCloneSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Returns the id of a new line in model space. The line and the space are closed again, so the id
// is all a test holds.
PxDbObjectId addLine(PxDbDatabase& database) {
    PxDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* line = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
    PxDbObjectId id;
    EXPECT_EQ(space->appendPxDbEntity(id, line), Vstl::eOk);
    line->close();
    space->close();
    return id;
}

// Copies the ids into a vector so they compare in order; an unknown database fails the expectation
// here.
std::vector<PxDbObjectId> objectsOf(const KedvoCloneSet& set, PxDbDatabase* database) {
    PxDbObjectIdArray ids;
    EXPECT_TRUE(set.objectsFor(database, ids));
    return std::vector<PxDbObjectId>(ids.begin(), ids.end());
}

class CloneSet : public ::testing::Test {
protected:
    std::unique_ptr<PxDbDatabase> first = std::make_unique<PxDbDatabase>();
    std::unique_ptr<PxDbDatabase> second = std::make_unique<PxDbDatabase>();
};

TEST_F(CloneSet, StartsWithAnEmptyArrayForEveryActiveDatabase) {
    KedvoCloneSet set;
    PxArray<PxDbDatabase*> known;
    set.databases(known);
    // Compared with the active array instead of 2, since other databases may be active as well.
    EXPECT_EQ(known.length(), pxdbActiveDatabaseArray().length());
    for (PxDbDatabase* database : {first.get(), second.get()}) {
        EXPECT_TRUE(known.contains(database));
        EXPECT_TRUE(objectsOf(set, database).empty());
    }
}

TEST_F(CloneSet, EachIdJoinsItsOwnDatabaseOnceAndNullIdsAreSkipped) {
    KedvoCloneSet set;
    const PxDbObjectId a = addLine(*first);
    const PxDbObjectId b = addLine(*second);
    // The repeat of a is dropped both within one call and across two calls.
    set.addObjects({a, PxDbObjectId::kNull, b, a});
    set.addObjects({a});
    EXPECT_EQ(objectsOf(set, first.get()), std::vector<PxDbObjectId>{a});
    EXPECT_EQ(objectsOf(set, second.get()), std::vector<PxDbObjectId>{b});
}

TEST_F(CloneSet, AForgottenDatabaseIgnoresItsIdsAndCanBeAddedAgainEmpty) {
    KedvoCloneSet set;
    const PxDbObjectId a = addLine(*first);
    set.addObjects({a});
    set.removeDatabase(first.get());
    PxDbObjectIdArray ids;
    EXPECT_FALSE(set.objectsFor(first.get(), ids));
    // Adding an id does not bring its forgotten database back.
    set.addObjects({a});
    EXPECT_FALSE(set.objectsFor(first.get(), ids));
    set.addDatabase(first.get());
    // The second call finds the database already known; the earlier id a does not return either.
    set.addDatabase(first.get());
    EXPECT_TRUE(objectsOf(set, first.get()).empty());
}

TEST_F(CloneSet, RemovingTakesOutOnlyTheNamedIds) {
    KedvoCloneSet set;
    const PxDbObjectId a = addLine(*first);
    const PxDbObjectId b = addLine(*first);
    const PxDbObjectId c = addLine(*first);
    set.addObjects({a, b, c});
    // Neither the null id nor the line of the second database disturbs the ids of the first; a and
    // c keep their order.
    set.removeObjects({b, PxDbObjectId::kNull, addLine(*second)});
    EXPECT_EQ(objectsOf(set, first.get()), (std::vector<PxDbObjectId>{a, c}));
    // Unlike removeDatabase, this leaves the database known, so objectsOf still succeeds below.
    EXPECT_TRUE(set.removeAllObjects(first.get()));
    EXPECT_TRUE(objectsOf(set, first.get()).empty());
}

} // namespace

namespace {

// The object pages below app/ reach the clone set through the application services, which
// exist exactly as long as the editor reactor that keeps the set.
TEST(AppServices, LeadToTheEditorReactorsCloneSetWhileItExists) {
    EXPECT_EQ(kedvoAppServices(), nullptr);
    KedvoAppEditorReactor* reactor = getAppEditorReactor();
    ASSERT_NE(kedvoAppServices(), nullptr);
    // Addresses are compared, so the services must hand out the reactor's own set and not a copy.
    EXPECT_EQ(&kedvoAppServices()->cloneSet(), &reactor->cloneSet);
    removeAppEditorReactor();
    EXPECT_EQ(kedvoAppServices(), nullptr);
}

} // namespace
