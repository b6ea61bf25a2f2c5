/*
 * Checks how nested transactions hold, commit and roll back objects. Entities come from the DbTest
 * helpers, enter a transaction either by being fetched through its manager or by being added while
 * newly created, and are then read back with valueOf, which opens them outside the manager's
 * getObject. The manager keeps a stack, so startTransaction must be matched by endTransaction or
 * abortTransaction, and both act on the innermost one.
 */
#include "DbTestSupport.h"

#include "PxTransactionManager.h"

#include <vector>

namespace {

class Transactions : public DbTest {
protected:
    PxTransactionManager& manager() { return *db->transactionManager(); }
    // Opens and closes the object itself. The -1.0 stands for an object that did not open, which
    // no test uses as a real value.
    double valueOf(PxDbObjectId id) {
        TestEntity* entity = nullptr;
        EXPECT_EQ(pxdbOpenObject(entity, id, PxDb::kForRead), Vstl::eOk);
        const double value = entity ? entity->value() : -1.0;
        if (entity)
            entity->close();
        return value;
    }
    // The transaction keeps the object open, so callers do not close the result. The cast is
    // unchecked: pass only ids of TestEntity objects.
    TestEntity* get(PxDbObjectId id, PxDb::OpenMode mode) {
        PxDbObject* object = nullptr;
        EXPECT_EQ(manager().getObject(object, id, mode), Vstl::eOk);
        return static_cast<TestEntity*>(object);
    }
};

TEST_F(Transactions, ObjectsStayOpenUntilTheOutermostEnds) {
    const PxDbObjectId id = addEntity(1.0);
    manager().startTransaction();
    TestEntity* entity = get(id, PxDb::kForRead);
    EXPECT_TRUE(entity->isTransactionResident());
    manager().startTransaction();
    EXPECT_EQ(get(id, PxDb::kForWrite), entity) << "the same object, upgraded";
    entity->setValue(2.0);
    ASSERT_EQ(manager().endTransaction(), Vstl::eOk);
    // Ending the inner transaction neither closes the entity nor takes back the write access it
    // gained there; that waits for the outer end.
    EXPECT_TRUE(entity->isWriteEnabled()) << "the outer transaction still holds it";
    ASSERT_EQ(manager().endTransaction(), Vstl::eOk);
    EXPECT_FALSE(entity->isReadEnabled());
    EXPECT_FALSE(entity->isTransactionResident());
    EXPECT_EQ(valueOf(id), 2.0);
    // With the stack empty, one more end is refused with a status.
    EXPECT_EQ(manager().endTransaction(), Vstl::eNoActiveTransactions);
}

TEST_F(Transactions, AbortingTheInnerTransactionUndoesOnlyItsChanges) {
    const PxDbObjectId id = addEntity(1.0);
    manager().startTransaction();
    get(id, PxDb::kForWrite)->setValue(2.0);
    manager().startTransaction();
    get(id, PxDb::kForWrite)->setValue(3.0);
    ASSERT_EQ(manager().abortTransaction(), Vstl::eOk);
    // The value goes 1, 2, 3: the inner abort brings back 2, and the outer abort then brings back
    // 1.
    EXPECT_EQ(get(id, PxDb::kForRead)->value(), 2.0);
    ASSERT_EQ(manager().abortTransaction(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 1.0);
}

TEST_F(Transactions, ANewObjectJoinsTheTransaction) {
    manager().startTransaction();
    TestEntity* entity = appendOpenEntity(4.0);
    ASSERT_EQ(manager().addNewlyCreatedDBRObject(entity), Vstl::eOk);
    PxArray<PxDbObject*> objects;
    manager().getAllObjects(objects);
    EXPECT_TRUE(objects.contains(entity));
    // The id is taken while the entity is still open, because ending the transaction closes it.
    const PxDbObjectId id = entity->objectId();
    ASSERT_EQ(manager().endTransaction(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 4.0);
}

// Enough objects for the transaction's table of held objects to grow several times, with
// objects taken out of it between others that collided with them.
TEST_F(Transactions, ManyObjectsJoinAndLeaveOneByOne) {
    manager().startTransaction();
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 200; ++i) {
        entities.push_back(appendOpenEntity(i));
        ASSERT_EQ(manager().addNewlyCreatedDBRObject(entities.back()), Vstl::eOk);
    }
    // Passing false takes an object out again. Indices 0, 3, up to 198 are 67 objects, which
    // leaves the 133 expected below.
    for (std::size_t i = 0; i < entities.size(); i += 3)
        ASSERT_EQ(manager().addNewlyCreatedDBRObject(entities[i], false), Vstl::eOk);
    manager().startTransaction();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const bool left = i % 3 == 0;
        EXPECT_EQ(entities[i]->isTransactionResident(), !left) << i;
        // Membership belongs to the transaction that took the object in, so the inner one cannot
        // release objects of the outer.
        EXPECT_EQ(manager().addNewlyCreatedDBRObject(entities[i], false), Vstl::eNotNewlyCreated)
            << "the inner transaction holds none of them: " << i;
    }
    ASSERT_EQ(manager().endTransaction(), Vstl::eOk);
    PxArray<PxDbObject*> objects;
    manager().getAllObjects(objects);
    EXPECT_EQ(objects.length(), 133);
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (i % 3 == 0) {
            // Once out of the transaction, the object is no longer closed by it, so the test has
            // to do so.
            entities[i]->close();
            continue;
        }
        ASSERT_EQ(manager().addNewlyCreatedDBRObject(entities[i], false), Vstl::eOk) << i;
        entities[i]->close();
    }
    // The same array is passed again and must end up empty, so the call replaces its contents and
    // does not append to the 133 already there.
    manager().getAllObjects(objects);
    EXPECT_EQ(objects.length(), 0);
    ASSERT_EQ(manager().endTransaction(), Vstl::eOk);
}

} // namespace
