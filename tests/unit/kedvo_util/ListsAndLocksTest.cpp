/*
 * Checks the list of names with object ids, and the guard that locks a document for writing and
 * can make it current. The list tests compare contents through namesOf(), which walks the list
 * with its iterator. The lock tests put the guard in an inner block, so that its destructor has
 * run before the final state is checked.
 */
#include "PxApDocManager.h"
#include "PxDbDatabase.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "util/KedvoDocLockWrite.h"
#include "util/KedvoTools.h"
#include "util/SdStrObjIdList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> namesOf(const SdStrObjIdList& list) {
    std::vector<std::string> names;
    SdStrObjIdListIterator iter(list);
    for (iter.toFirst(); !iter.done(); iter.next()) {
        CString name;
        PxDbObjectId id;
        iter.item(name, id);
        names.push_back(name.GetString());
    }
    return names;
}

TEST(SdStrObjIdList, SortsByTheChosenComparisonKeepingEqualNamesInOrder) {
    SdStrObjIdList sensitive(true);
    SdStrObjIdList insensitive(false);
    // Comparing with case puts "A" before "a". Without case the two are equal, so "A", added last,
    // goes after the "a" already there.
    for (const char* name : {"b", "a", "A"}) {
        sensitive.addSorted(name, PxDbObjectId::kNull);
        insensitive.addSorted(name, PxDbObjectId::kNull);
    }
    EXPECT_EQ(namesOf(sensitive), (std::vector<std::string>{"A", "a", "b"}));
    EXPECT_EQ(namesOf(insensitive), (std::vector<std::string>{"a", "A", "b"}));
}

TEST(SdStrObjIdList, LooksUpRenamesAndRemoves) {
    SdStrObjIdList list;
    list.addTail("Layer1", PxDbObjectId::kNull);
    list.addHead("First", PxDbObjectId::kNull);
    int index = -1;
    EXPECT_TRUE(list.findByName("LAYER1", index)) << "names are found without case";
    // addHead put "First" at index 0 and pushed "Layer1" to 1.
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(list.rename("layer1", "Other")) << "renaming needs the exact name";
    EXPECT_TRUE(list.rename("Layer1", "Other"));
    // An index past the end is ignored, and both entries stay.
    list.removeAt(7);
    EXPECT_EQ(list.length(), 2);
    list.removeAt(0);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"Other"}));
    CString name;
    PxDbObjectId id;
    // One entry is left, so index 1 is out of range and the call returns false.
    EXPECT_FALSE(list.getAt(1, name, id));
}

TEST(SdStrObjIdList, AnIteratorPastTheEndReportsInsteadOfMoving) {
    ScriptedInput output({});
    SdStrObjIdList list;
    SdStrObjIdListIterator iter(list);
    EXPECT_TRUE(iter.done());
    // On an empty list the iterator is done from the start; moving on then prints an error.
    iter.next();
    EXPECT_EQ(output.output, "\nZEV ERROR: eInvalidInput");
}

// Opens two documents. The one created last is current, so second is current and first is not when
// a test begins.
class DocLocks : public ::testing::Test {
protected:
    void SetUp() override {
        manager.appContextNewDocument(nullptr);
        first = manager.curDocument();
        manager.appContextNewDocument(nullptr);
        second = manager.curDocument();
    }
    void TearDown() override { vstlDocManager().closeAll(); }
    PxApDocManager& manager = *pxDocManagerPtr();
    PxApDocument* first = nullptr;
    PxApDocument* second = nullptr;
};

TEST_F(DocLocks, ADocumentAlreadyLockedForWriteIsLeftAlone) {
    ASSERT_EQ(manager.lockDocument(second, PxAp::kWrite), Vstl::eOk);
    {
        // The document already has a write lock, so lock() succeeds without taking another.
        // didLock() stays false, which tells the destructor to leave the lock of the test in
        // place.
        KedvoDocLockWrite lock(second->database());
        EXPECT_EQ(lock.lock(), Vstl::eOk);
        EXPECT_FALSE(lock.didLock());
    }
    EXPECT_EQ(second->myLockMode(), PxAp::kWrite) << "destruction unlocked nothing";
    // The test took this lock itself, so it must also release it.
    manager.unlockDocument(second);
}

TEST_F(DocLocks, LockAndSetCurrentIsUndoneAtTheEnd) {
    {
        KedvoDocLockWrite lock(first->database());
        // first is not current, so both steps are really carried out and both flags become true;
        // the destructor uses them to undo exactly what was done.
        EXPECT_EQ(lock.lockAndSetCurrent(), Vstl::eOk);
        EXPECT_TRUE(lock.didLock());
        EXPECT_TRUE(lock.didSwitch());
        EXPECT_EQ(manager.curDocument(), first);
        EXPECT_EQ(first->myLockMode(), PxAp::kWrite);
    }
    // The guard has been destroyed, so the former document is current again and the lock is gone.
    EXPECT_EQ(manager.curDocument(), second);
    EXPECT_EQ(first->myLockMode(), PxAp::kNone);
}

TEST_F(DocLocks, BlockNamesOfTheDefaultDrawing) {
    SdStrObjIdList names;
    ASSERT_EQ(KedvoTools::collectBlockNames(names, second->database()), Vstl::eOk);
    EXPECT_EQ(namesOf(names), (std::vector<std::string>{"*Model_Space", "*Paper_Space"}));
}

} // namespace
