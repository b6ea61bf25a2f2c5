/*
 * Checks undo and redo by groups of changes. Each test opens a group on the database's undo
 * controller, changes or appends entities through the fixture helpers, ends the group, and then
 * steps back and forth while comparing values, entity counts or logged notifications. The helpers
 * close what they open, which matters because an object left open blocks the undo. Later tests
 * nest groups, where an ended inner group can be undone while the outer one is still open.
 */
#include "DbTestSupport.h"

#include "PxDbUndoController.h"

namespace {

class Undo : public DbTest {
protected:
    PxDbUndoController& undo() { return *db->undoController(); }
    double valueOf(PxDbObjectId id) {
        TestEntity* entity = nullptr;
        EXPECT_EQ(pxdbOpenObject(entity, id, PxDb::kForRead), Vstl::eOk);
        const double value = entity->value();
        entity->close();
        return value;
    }
    void setValue(PxDbObjectId id, double value) {
        TestEntity* entity = nullptr;
        ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite), Vstl::eOk);
        entity->setValue(value);
        entity->close();
    }
    // The caller owns the iterator and deletes it before closing the record it walks.
    int entitiesInModelSpace() {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForRead), Vstl::eOk);
        PxDbBlockTableRecordIterator* iterator = nullptr;
        space->newIterator(iterator);
        int count = 0;
        for (; !iterator->done(); iterator->step())
            ++count;
        delete iterator;
        space->close();
        return count;
    }
};

TEST_F(Undo, UndoAndRedoOfAModificationGroup) {
    const PxDbObjectId id = addEntity(1.0);
    undo().beginGroup("FIRST");
    setValue(id, 2.0);
    setValue(id, 3.0);
    undo().endGroup();
    undo().beginGroup("SECOND");
    setValue(id, 4.0);
    undo().endGroup();
    EXPECT_EQ(undo().numberOfUndoGroups(), 2);
    EXPECT_STREQ(undo().undoGroupName(), "SECOND");

    // One step reverts one group: 4 goes to 3, then 3 goes to 1, skipping the 2 set halfway
    // through the first group. Redo walks the same way forward and stops at 4.
    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 3.0);
    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 1.0) << "a group goes back to its state before its first change";
    EXPECT_EQ(undo().undo(), Vstl::eUndoOperationNotAvailable);
    ASSERT_EQ(undo().redo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 3.0);
    ASSERT_EQ(undo().redo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 4.0);
    EXPECT_EQ(undo().redo(), Vstl::eNothingToRedo);
}

TEST_F(Undo, UndoOfAnAppendTakesTheEntityOutAndRedoPutsItBack) {
    LoggingDatabaseReactor reactor(log);
    db->addReactor(&reactor);
    undo().beginGroup("ADD");
    const PxDbObjectId id = addEntity(5.0);
    setValue(id, 6.0);
    undo().endGroup();
    ASSERT_EQ(entitiesInModelSpace(), 1);
    // Described while the entity is still resident. The log is then cleared so that it holds only
    // what the undo itself reports.
    const std::string entityText = describe(PxDbDatabase::residentObject(id));
    log.clear();

    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(entitiesInModelSpace(), 0);
    PxDbObject* object = nullptr;
    // After the undo the id stays known but cannot be opened; the redo below makes the same id
    // usable again.
    EXPECT_EQ(pxdbOpenObject(object, id, PxDb::kForRead, true), Vstl::ePermanentlyErased);
    EXPECT_EQ(log, Log{"db unappended " + entityText});
    log.clear();
    ASSERT_EQ(undo().redo(), Vstl::eOk);
    EXPECT_EQ(entitiesInModelSpace(), 1);
    EXPECT_EQ(log, Log{"db reappended " + entityText});
    EXPECT_EQ(valueOf(id), 6.0) << "changes after the append came back with it";
    // The reactor is a local object, so it must be removed before the function returns and it is
    // destroyed.
    db->removeReactor(&reactor);
}

TEST_F(Undo, RefusedWhileAGroupIsOpenOrARecordedObjectIsOpen) {
    const PxDbObjectId id = addEntity(1.0);
    undo().beginGroup("CHANGE");
    setValue(id, 2.0);
    // The open group has changes of its own but no ended group inside it, so there is nothing that
    // can be undone yet.
    EXPECT_EQ(undo().undo(), Vstl::eUndoNoGroupBegin);
    undo().endGroup();
    TestEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForRead), Vstl::eOk);
    // Being open for read is already enough to refuse, even though the status speaks of write. The
    // refusal comes before any value is touched, and the same undo succeeds after the close.
    EXPECT_EQ(undo().undo(), Vstl::eWasOpenForWrite);
    entity->close();
    EXPECT_EQ(valueOf(id), 2.0) << "the refused undo changed nothing";
    EXPECT_EQ(undo().undo(), Vstl::eOk);
    // Ending a group when none is open is an error too.
    EXPECT_EQ(undo().endGroup(), Vstl::eUndoNoGroupBegin);
}

TEST_F(Undo, NestedGroupsMakeOneStepAndANewStepDropsTheRedo) {
    const PxDbObjectId id = addEntity(1.0);
    undo().beginGroup("OUTER");
    undo().beginGroup("INNER");
    setValue(id, 2.0);
    undo().endGroup();
    setValue(id, 3.0);
    undo().endGroup();
    // Only the outermost end makes a step, so one undo takes back both the inner 2 and the outer
    // 3.
    EXPECT_EQ(undo().numberOfUndoGroups(), 1);
    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 1.0);
    undo().beginGroup("NEW");
    setValue(id, 8.0);
    undo().endGroup();
    // After the undo a redo was available; the new change starts from 1, so the old step to 3 no
    // longer applies and is dropped.
    EXPECT_FALSE(undo().canRedo());
}

// A command run while another runs: its own changes can be undone before the outer one ends,
// and undoing the outer one still gives back the state from before either.
TEST_F(Undo, AnInnerGroupIsUndoneAloneWhileTheOuterOneIsOpen) {
    const PxDbObjectId changed = addEntity(1.0);
    undo().beginGroup("OUTER");
    setValue(changed, 2.0);
    EXPECT_FALSE(undo().canUndoNested()) << "the outer group's own change is not undone alone";
    EXPECT_EQ(undo().undo(), Vstl::eUndoNoGroupBegin);

    undo().beginGroup("INNER");
    setValue(changed, 3.0);
    const PxDbObjectId added = addEntity(7.0);
    undo().endGroup();
    ASSERT_TRUE(undo().canUndoNested());
    EXPECT_STREQ(undo().nestedUndoGroupName(), "INNER");
    // Redo is refused while a group is open, even though a nested undo is possible at that moment.
    EXPECT_EQ(undo().redo(), Vstl::eUndoNoGroupBegin);

    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(changed), 2.0) << "the state the inner group found";
    EXPECT_EQ(entitiesInModelSpace(), 1) << "the inner group's append is taken out";
    PxDbObject* object = nullptr;
    EXPECT_EQ(pxdbOpenObject(object, added, PxDb::kForRead, true), Vstl::ePermanentlyErased);
    // The inner group is used up by its undo, and the outer group's change to 2 still cannot be
    // undone until that group ends.
    EXPECT_FALSE(undo().canUndoNested());
    EXPECT_EQ(undo().undo(), Vstl::eUndoNoGroupBegin) << "nothing inner is left";
    undo().endGroup();

    EXPECT_EQ(undo().numberOfUndoGroups(), 1);
    // The outer step still holds its own change, from 1 to 2, so undoing it gives 1 although the
    // inner part is already gone.
    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(changed), 1.0);
}

TEST_F(Undo, AnInnerGroupIsNotUndoneOverALaterChangeOfTheOuterOne) {
    const PxDbObjectId id = addEntity(1.0);
    undo().beginGroup("OUTER");
    undo().beginGroup("INNER");
    setValue(id, 2.0);
    undo().endGroup();
    setValue(id, 3.0);
    // Restoring what INNER found would set the value to 1 and lose the 3 set after it, so the
    // nested undo is refused.
    EXPECT_FALSE(undo().canUndoNested()) << "the outer group changed the object after it";
    EXPECT_EQ(undo().undo(), Vstl::eUndoNoGroupBegin);
    EXPECT_EQ(valueOf(id), 3.0);

    undo().beginGroup("SECOND");
    undo().beginGroup("THIRD");
    setValue(id, 4.0);
    undo().endGroup();
    undo().endGroup();
    EXPECT_STREQ(undo().nestedUndoGroupName(), "SECOND") << "a group inside it goes with it";
    // SECOND found the value 3 and THIRD set it to 4, so undoing SECOND alone gives 3 again.
    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 3.0);
    undo().endGroup();
    // The outer step spans all that remains, including INNER, and returns to the value from before
    // the first group.
    ASSERT_EQ(undo().undo(), Vstl::eOk);
    EXPECT_EQ(valueOf(id), 1.0);
}

} // namespace
