/*
 * Pins the statuses and state flags that a database object must give as it is opened, upgraded,
 * downgraded, closed and cancelled. Each test adds an entity through the fixture, keeps its id and
 * opens it by that id, so all opens of one id meet on the same object. Opener collects successful
 * opens so that one case can be unwound before the next begins. The other tests hold plain
 * pointers and must match each successful open with a close or cancel of their own, or the next
 * write open is refused.
 */
#include "DbTestSupport.h"

#include "PxDbLayerTableRecord.h"

namespace {

using OpenProtocol = DbTest;

// Opens id in mode and returns the status; a successful open is remembered for closing.
struct Opener {
    PxDbObjectId id;
    // One entry per successful open, not per object: an entity opened twice for read stands here
    // twice and is closed twice.
    std::vector<PxDbObject*> opened;
    Vstl::ErrorStatus open(PxDb::OpenMode mode, bool openErased = false) {
        PxDbObject* object = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(object, id, mode, openErased);
        // A refused open took no hold on the object, so recording it would make closeAll close
        // once too often.
        if (es == Vstl::eOk)
            opened.push_back(object);
        else
            EXPECT_EQ(object, nullptr) << "a failed open must not deliver the object";
        return es;
    }
    void closeAll() {
        // Opens are undone newest first, in the reverse of the order in which they were made.
        for (auto o = opened.rbegin(); o != opened.rend(); ++o)
            EXPECT_EQ((*o)->close(), Vstl::eOk);
        // Without this the next closeAll would close the same opens again and get eWasNotOpen.
        opened.clear();
    }
};

TEST_F(OpenProtocol, ManyReadersOrOneWriterAnsweredWithStatuses) {
    struct Case {
        PxDb::OpenMode first;
        PxDb::OpenMode second;
        Vstl::ErrorStatus expected;
    };
    // Read and notify opens live side by side, while a write open shares with nothing, in either
    // order. A refusal names the mode already held and not the mode asked for: notify followed by
    // write gives eWasOpenForNotify.
    const Case cases[] = {
        {PxDb::kForRead, PxDb::kForRead, Vstl::eOk},
        {PxDb::kForRead, PxDb::kForWrite, Vstl::eWasOpenForRead},
        {PxDb::kForRead, PxDb::kForNotify, Vstl::eOk},
        {PxDb::kForWrite, PxDb::kForRead, Vstl::eWasOpenForWrite},
        {PxDb::kForWrite, PxDb::kForWrite, Vstl::eWasOpenForWrite},
        {PxDb::kForWrite, PxDb::kForNotify, Vstl::eWasOpenForWrite},
        {PxDb::kForNotify, PxDb::kForRead, Vstl::eOk},
        {PxDb::kForNotify, PxDb::kForWrite, Vstl::eWasOpenForNotify},
        {PxDb::kForNotify, PxDb::kForNotify, Vstl::eOk},
    };
    // All cases run on the same entity, so each must give back its opens or it would disturb the
    // cases after it.
    Opener opener{addEntity(), {}};
    for (const Case& c : cases) {
        ASSERT_EQ(opener.open(c.first), Vstl::eOk);
        EXPECT_EQ(opener.open(c.second), c.expected) << c.first << " then " << c.second;
        opener.closeAll();
    }
    // A write open tolerates no other open, so its success shows that none of the cases above left
    // one behind.
    EXPECT_EQ(opener.open(PxDb::kForWrite), Vstl::eOk) << "all opens were closed";
    opener.closeAll();
}

TEST_F(OpenProtocol, IdsThatNameNothingOpenAnErasedObjectOnlyWhenAsked) {
    Opener nullId{PxDbObjectId::kNull, {}};
    EXPECT_EQ(nullId.open(PxDb::kForRead), Vstl::eNullObjectId);

    Opener erased{addEntity(), {}};
    // Erasing needs a write open, and that open has to be closed before the reads below, which
    // would otherwise fail with eWasOpenForWrite instead of testing the erased state.
    ASSERT_EQ(erased.open(PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(erased.opened[0]->erase(), Vstl::eOk);
    erased.closeAll();
    EXPECT_EQ(erased.open(PxDb::kForRead), Vstl::eWasErased);
    EXPECT_EQ(erased.open(PxDb::kForRead, true), Vstl::eOk);
    erased.closeAll();

    PxDbObjectId reserved;
    // This yields an id for a handle under which the test has stored no object. Asking for erased
    // objects too cannot help then, and the status is ePermanentlyErased rather than eWasErased.
    ASSERT_EQ(db->getPxDbObjectId(reserved, true, PxDbHandle(0x7FFF)), Vstl::eOk);
    Opener noObject{reserved, {}};
    EXPECT_EQ(noObject.open(PxDb::kForRead, true), Vstl::ePermanentlyErased);
}

TEST_F(OpenProtocol, TypedOpenRefusesAnotherClassAndLeavesNothingOpen) {
    const PxDbObjectId id = addEntity();
    PxDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(pxdbOpenObject(layer, id, PxDb::kForRead), Vstl::eNotThatKindOfClass);
    EXPECT_EQ(layer, nullptr);
    TestEntity* entity = nullptr;
    // If the refused layer open had left its read open behind, this write open would give
    // eWasOpenForRead.
    ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite), Vstl::eOk);
    EXPECT_EQ(entity->close(), Vstl::eOk);
}

TEST_F(OpenProtocol, StatePredicatesFollowEachStep) {
    const PxDbObjectId id = addEntity();
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_TRUE(object->isReadEnabled());
    EXPECT_FALSE(object->isWriteEnabled());
    EXPECT_FALSE(object->isNotifyEnabled());
    EXPECT_FALSE(object->isNewObject());
    // True because this is the only open, so the next close is the final one; two readers make it
    // false in the next test.
    EXPECT_TRUE(object->isReallyClosing());

    ASSERT_EQ(object->upgradeOpen(), Vstl::eOk);
    EXPECT_TRUE(object->isWriteEnabled());
    // Write access alone is not a change; the flag waits for setValue.
    EXPECT_FALSE(object->isModified());
    ASSERT_EQ(static_cast<TestEntity*>(object)->setValue(2.0), Vstl::eOk);
    EXPECT_TRUE(object->isModified());
    EXPECT_TRUE(object->isModifiedGraphics());
    EXPECT_FALSE(object->isModifiedXData());
    ASSERT_EQ(object->erase(), Vstl::eOk);
    EXPECT_TRUE(object->isErased());
    EXPECT_TRUE(object->isEraseStatusToggled());
    // Passing false takes the erase back. The toggle flag compares with the state at the start of
    // the write open, so erase and unerase cancel out while both really ran.
    ASSERT_EQ(object->erase(false), Vstl::eOk);
    EXPECT_FALSE(object->isEraseStatusToggled()) << "toggled twice is back to the start";

    // The object falls back to the read open it was upgraded from, so exactly one close is still
    // due.
    ASSERT_EQ(object->downgradeOpen(), Vstl::eOk);
    EXPECT_TRUE(object->isReadEnabled());
    EXPECT_FALSE(object->isWriteEnabled());
    EXPECT_FALSE(object->isModified()) << "the write part ended at the downgrade";
    EXPECT_EQ(object->close(), Vstl::eOk);
    EXPECT_FALSE(object->isReadEnabled());
    // The pointer is used after the last close, which relies on the database keeping the object in
    // memory. A surplus close or cancel is answered with a status and changes nothing.
    EXPECT_EQ(object->close(), Vstl::eWasNotOpen);
    EXPECT_EQ(object->cancel(), Vstl::eWasNotOpen);
}

TEST_F(OpenProtocol, WrongTransitionsAreRefused) {
    const PxDbObjectId id = addEntity();
    PxDbObject* object = nullptr;
    PxDbObject* again = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForRead), Vstl::eOk);
    ASSERT_EQ(pxdbOpenObject(again, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(again, object) << "every reader gets the one object";
    // An upgrade needs a single reader. Both opens came from this test, but they still count as
    // two.
    EXPECT_EQ(object->upgradeOpen(), Vstl::eWasOpenForRead) << "another reader holds it";
    EXPECT_EQ(object->downgradeOpen(), Vstl::eNotOpenForWrite);
    EXPECT_EQ(object->erase(), Vstl::eNotOpenForWrite);
    EXPECT_EQ(static_cast<TestEntity*>(object)->setValue(1.0), Vstl::eNotOpenForWrite);
    bool wasWritable = true;
    EXPECT_EQ(object->upgradeFromNotify(wasWritable), Vstl::eNotOpenForNotify);
    // With two read opens a close would not be the last. After the first cancel one is left and
    // the answer turns true, and the second cancel ends read access.
    EXPECT_FALSE(object->isReallyClosing());
    EXPECT_EQ(object->cancel(), Vstl::eOk);
    EXPECT_TRUE(object->isReallyClosing());
    EXPECT_EQ(object->cancel(), Vstl::eOk);
    EXPECT_FALSE(object->isReadEnabled());

    ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForWrite), Vstl::eOk);
    // Erase and unerase both refuse a call that would change nothing: eWasNotErased on a live
    // object, eWasErased on an erased one.
    EXPECT_EQ(object->erase(false), Vstl::eWasNotErased);
    ASSERT_EQ(object->erase(), Vstl::eOk);
    EXPECT_EQ(object->erase(), Vstl::eWasErased);
    EXPECT_EQ(object->close(), Vstl::eOk);
}

TEST_F(OpenProtocol, UpgradeFromNotifyWritesAndReturnsToNotify) {
    const PxDbObjectId id = addEntity(1.0);
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForNotify), Vstl::eOk);
    EXPECT_TRUE(object->isNotifyEnabled());
    EXPECT_EQ(object->downgradeToNotify(false), Vstl::eNotOpenForWrite);
    // Starts as true so that the false checked below must have been written by upgradeFromNotify.
    bool wasWritable = true;
    ASSERT_EQ(object->upgradeFromNotify(wasWritable), Vstl::eOk);
    EXPECT_FALSE(wasWritable);
    EXPECT_TRUE(object->isWriteEnabled());
    ASSERT_EQ(static_cast<TestEntity*>(object)->setValue(5.0), Vstl::eOk);
    // Handing wasWritable back tells the downgrade which state to restore; false here leads back
    // to notify without write access. Unlike downgradeOpen, this keeps the modified flag.
    ASSERT_EQ(object->downgradeToNotify(wasWritable), Vstl::eOk);
    EXPECT_TRUE(object->isNotifyEnabled());
    EXPECT_FALSE(object->isWriteEnabled());
    EXPECT_TRUE(object->isModified()) << "the change is written at close";
    EXPECT_EQ(object->close(), Vstl::eOk);
    // Reads the value through a new open, to show that the 5.0 set during the upgrade outlived the
    // close.
    TestEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(entity->value(), 5.0);
    entity->close();
}

TEST_F(OpenProtocol, CancelThrowsAwayTheChangesOfAWriteOpen) {
    const PxDbObjectId id = addEntity(1.0);
    TestEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite), Vstl::eOk);
    // Two different changes are made, a value and an erase, because cancel has to take back both:
    // the value returns from 9.0 to 1.0 and the id is no longer erased.
    entity->setValue(9.0);
    entity->erase();
    EXPECT_EQ(entity->cancel(), Vstl::eOk);
    EXPECT_FALSE(id.isErased());
    ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(entity->value(), 1.0);
    EXPECT_EQ(entity->closeAndPage(), Vstl::eOk);
}

TEST_F(OpenProtocol, ANewObjectIsOpenForWriteUntilItsFirstClose) {
    TestEntity* entity = appendOpenEntity();
    EXPECT_TRUE(entity->isNewObject());
    EXPECT_TRUE(entity->isWriteEnabled());
    EXPECT_FALSE(entity->isModified()) << "what was set before the append is not a change";
    const PxDbObjectId id = entity->objectId();
    // The new state ends with this close, so the reopened object reports isNewObject as false.
    entity->close();
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_FALSE(object->isNewObject());
    object->close();
}

} // namespace
