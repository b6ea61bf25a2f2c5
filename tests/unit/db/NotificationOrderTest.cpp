/*
 * Pins down which notifications a change sends, to whom and in what order. The fixture attaches
 * three kinds of reactor to one entity and its database, all writing to the same log; a test makes
 * a change and compares the log with the exact lines expected. Clearing the log between steps
 * separates what the change sends from what closing or undoing sends. A second group of tests lets
 * a persistent reactor modify itself while it is being notified.
 */
#include "DbTestSupport.h"

#include "PxDbUndoController.h"

namespace {

// Watches one entity with a transient entity reactor, a persistent reactor and a database
// reactor, all writing into the fixture's log.
class NotificationOrder : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        entityId = addEntity(1.0);
        // The reactor must be in the database first, because the entity refers to it by id. It is
        // closed at once, so that it can be opened again when a notification is due.
        auto* persistent = new LoggingPersistentReactor();
        ASSERT_EQ(db->addPxDbObject(reactorId, persistent), Vstl::eOk);
        persistent->close();
        TestEntity* entity = open(PxDb::kForWrite);
        entity->addReactor(&transient);
        entity->addPersistentReactor(reactorId);
        entity->close();
        db->addReactor(&databaseReactor);
        // Attaching reactors is a change too, so its lines are dropped before a test starts. The
        // open for read and the close that follow add none.
        log.clear();
        handle = describe(open(PxDb::kForRead));
        PxDbDatabase::residentObject(entityId)->close();
    }
    void TearDown() override {
        db->removeReactor(&databaseReactor);
        // Opened even if erased, so that teardown reaches the entity whatever state a test left it
        // in. The entity points at the fixture's transient reactor, which has to be detached here.
        TestEntity* entity = open(PxDb::kForWrite, true);
        entity->removeReactor(&transient);
        entity->close();
        DbTest::TearDown();
    }
    TestEntity* open(PxDb::OpenMode mode, bool openErased = false) {
        TestEntity* entity = nullptr;
        EXPECT_EQ(pxdbOpenObject(entity, entityId, mode, openErased), Vstl::eOk);
        return entity;
    }
    // The log lines expected, with "@" standing for the watched entity.
    Log expected(std::initializer_list<const char*> lines) const {
        Log result;
        for (const char* text : lines) {
            std::string line = text;
            // Only the first "@" in a line is replaced, and lines without one, such as "ent
            // objectClosed", stay as they are.
            if (auto at = line.find('@'); at != std::string::npos)
                line.replace(at, 1, handle);
            result.push_back(line);
        }
        return result;
    }

    PxDbObjectId entityId;
    PxDbObjectId reactorId;
    LoggingEntityReactor transient{log};
    LoggingDatabaseReactor databaseReactor{log};
    std::string handle;
};

TEST_F(NotificationOrder, AppendIsReportedByTheDatabaseAtOnce) {
    TestEntity* entity = appendOpenEntity();
    ASSERT_EQ(log.size(), 3u) << "block opened for modify, entity appended, block modified";
    EXPECT_EQ(log[1], "db appended " + describe(entity));
    entity->close();
    EXPECT_EQ(log.size(), 3u) << "closing a new, unchanged entity sends nothing more";
}

TEST_F(NotificationOrder, ModifyThenCloseSendsOpenedForModifyFirstAndModifiedAtClose) {
    TestEntity* entity = open(PxDb::kForWrite);
    EXPECT_TRUE(log.empty()) << "opening alone changes nothing";
    entity->setValue(2.0);
    entity->setValue(3.0);
    EXPECT_EQ(log,
              expected({"ent openedForModify @", "pers openedForModify @", "db openedForModify @"}))
        << "only the first write access notifies";
    // Leaves only what close() sends to be compared. Within each step the entity's transient
    // reactor comes before the persistent one and that before the database, which gets no line for
    // graphics or closing.
    log.clear();
    entity->close();
    EXPECT_EQ(log, expected({"ent modified @", "pers modified @", "db modified @",
                             "ent modifiedGraphics @", "pers modifiedGraphics @",
                             "ent objectClosed", "pers objectClosed"}));
}

TEST_F(NotificationOrder, EraseAndItsUndo) {
    // The group makes the erase one step for undo(). The entity is closed before the group ends,
    // so the lines sent at closing belong to the same step.
    db->undoController()->beginGroup("ERASE");
    TestEntity* entity = open(PxDb::kForWrite);
    entity->erase();
    entity->close();
    db->undoController()->endGroup();
    // Unlike a changed value, an erase brings no modifiedGraphics lines.
    EXPECT_EQ(log, expected({"ent openedForModify @", "pers openedForModify @",
                             "db openedForModify @", "ent erased @", "pers erased @", "db erased @",
                             "ent modified @", "pers modified @", "db modified @",
                             "ent objectClosed", "pers objectClosed"}));
    log.clear();
    ASSERT_EQ(db->undoController()->undo(), Vstl::eOk);
    EXPECT_EQ(log, expected({"ent unerased @", "pers unerased @", "db unerased @"}))
        << "only the erase status changed, so no modification is undone";
    EXPECT_FALSE(entityId.isErased());
}

TEST_F(NotificationOrder, UndoOfAModificationReportsModifyUndone) {
    db->undoController()->beginGroup("CHANGE");
    open(PxDb::kForWrite)->setValue(7.0);
    // The pointer from open() was not kept, so the entity is found again through its id in order
    // to close it.
    PxDbDatabase::residentObject(entityId)->close();
    db->undoController()->endGroup();
    log.clear();
    ASSERT_EQ(db->undoController()->undo(), Vstl::eOk);
    // The persistent reactor gets no line for an undone change, and the database reports it as an
    // ordinary modification.
    EXPECT_EQ(log, expected({"ent modifyUndone @", "db modified @"}));
}

TEST_F(NotificationOrder, CancelReportsCancelledAfterRestoring) {
    TestEntity* entity = open(PxDb::kForWrite);
    entity->setValue(4.0);
    log.clear();
    entity->cancel();
    // No modified lines follow, and only the transient reactor is told. The value read next is the
    // 1.0 given to the entity in SetUp.
    EXPECT_EQ(log, expected({"ent cancelled @"}));
    EXPECT_EQ(open(PxDb::kForRead)->value(), 1.0);
    PxDbDatabase::residentObject(entityId)->close();
}

TEST_F(NotificationOrder, DeletingTheDatabaseSaysGoodbyeToItsReactorsAndObjects) {
    db.reset();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "db goodbye");
    // The place of this line among the others is left open; what counts is that the entity says
    // goodbye exactly once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "ent goodbye " + handle), 1);
    // TearDown needs a database and an entity to work on, so both are replaced here.
    db = std::make_unique<PxDbDatabase>(true, true);
    entityId = addEntity();
}

} // namespace

namespace {

// A persistent reactor that counts the modifications it sees, writing itself from within the
// notification.
class CountingReactor : public PxDbObject {
public:
    void modified(const PxDbObject*) override {
        bool wasWritable = false;
        // A notified object is not open for writing. The upgrade stores the earlier state in
        // wasWritable, and downgradeToNotify needs that value to restore it; when the upgrade
        // fails there is nothing to undo.
        if (upgradeFromNotify(wasWritable) != Vstl::eOk)
            return;
        if (assertWriteEnabled() == Vstl::eOk)
            ++count;
        downgradeToNotify(wasWritable);
    }
    int count = 0;
};

using PersistentReactor = DbTest;

TEST_F(PersistentReactor, MayWriteItselfDuringANotification) {
    auto* reactor = new CountingReactor();
    PxDbObjectId reactorId;
    ASSERT_EQ(db->addPxDbObject(reactorId, reactor), Vstl::eOk);
    // The database owns the reactor from here on, so the pointer stays usable for reading count
    // while db lives.
    reactor->close();
    TestEntity* entity = appendOpenEntity();
    entity->addPersistentReactor(reactorId);
    entity->close();
    EXPECT_EQ(reactor->count, 1) << "attaching a persistent reactor is itself a change";
    for (double value : {1.0, 2.0}) {
        TestEntity* opened = nullptr;
        ASSERT_EQ(pxdbOpenObject(opened, entity->objectId(), PxDb::kForWrite), Vstl::eOk);
        opened->setValue(value);
        opened->close();
    }
    // One for attaching the reactor and one for each of the two times the entity was changed and
    // closed.
    EXPECT_EQ(reactor->count, 3);
    EXPECT_FALSE(reactor->isReadEnabled()) << "closed after each notification";
}

} // namespace
