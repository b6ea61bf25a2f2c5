// The reverse-reference index: every kind of reference to an object is found, and the index
// follows changes made after it was built.
#include "DbTestSupport.h"

#include "PxDbReferenceIndex.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"

#include <string>
#include <vector>

namespace {

// Fixture with a registered application name and helpers that turn referrers into text, so a
// failing comparison prints handles and kinds that can be read.
class ReferenceIndex : public DbTest {
protected:
    // The base must run first, as it provides db. The name APP is registered because the extended
    // data attached later is filed under it.
    void SetUp() override {
        DbTest::SetUp();
        PxDbRegAppTable* table = nullptr;
        ASSERT_EQ(db->getRegAppTable(table, PxDb::kForWrite), Vstl::eOk);
        auto* record = new PxDbRegAppTableRecord();
        record->setName("APP");
        ASSERT_EQ(table->add(record), Vstl::eOk);
        record->close();
        table->close();
    }

    // "HANDLE kind" per referrer of the target.
    static std::vector<std::string> referrers(PxDbObjectId target) {
        PxArray<PxDbReferrer> found;
        EXPECT_EQ(pxdbGetReferrers(target, found), Vstl::eOk);
        std::vector<std::string> texts;
        for (const PxDbReferrer& referrer : found) {
            // Twenty bytes are enough for the 16 digits of the largest handle and the terminator.
            char handle[20] = "";
            referrer.id.handle().getIntoAsciiBuffer(handle, sizeof handle);
            texts.push_back(std::string(handle) + " " + pxdbReferenceKindName(referrer.kind));
        }
        // The order found is kept, and the tests compare whole lists, so an extra, missing or
        // reordered referrer fails.
        return texts;
    }

    static std::string handleOf(PxDbObjectId id) {
        char handle[20] = "";
        id.handle().getIntoAsciiBuffer(handle, sizeof handle);
        return handle;
    }

    // Opens the object for write, applies the change and closes it. A failed ASSERT inside the
    // passed lambda returns only from that lambda, so the close still runs.
    template <typename Change> static void change(PxDbObjectId id, Change change) {
        PxDbObject* object = nullptr;
        ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForWrite), Vstl::eOk);
        change(object);
        object->close();
    }
};

TEST_F(ReferenceIndex, FindsEveryKindOfReferenceAndFollowsLaterChanges) {
    const PxDbObjectId target = addEntity();
    const std::string space = handleOf(db->modelSpaceId());
    // Built before the watcher refers to the target: what follows must reach the index.
    EXPECT_EQ(referrers(target), (std::vector<std::string>{space + " hard ownership"}));

    const PxDbObjectId watcher = addEntity();
    const std::string handle = handleOf(target);
    change(watcher, [&](PxDbObject* o) {
        o->addPersistentReactor(target);
        // Group 1001 names the application and 1005 holds a handle as text; the final 0 ends the
        // argument list. The list stays the caller's and is released after setXData.
        PxResBuf* xdata = pxutBuildList(1001, "APP", 1005, handle.c_str(), 0);
        ASSERT_EQ(o->setXData(xdata), Vstl::eOk);
        pxutRelRb(xdata);
    });
    const std::string w = handleOf(watcher);
    EXPECT_EQ(referrers(target),
              (std::vector<std::string>{space + " hard ownership", w + " persistent reactor",
                                        w + " xdata handle"}));

    // The watcher refers to the target in two ways, and dropping one must leave the other listed.
    change(watcher, [&](PxDbObject* o) { o->removePersistentReactor(target); });
    EXPECT_EQ(referrers(target),
              (std::vector<std::string>{space + " hard ownership", w + " xdata handle"}));

    // Erasing the referrer is enough to drop its remaining entry, though its extended data was not
    // removed.
    change(watcher, [](PxDbObject* o) { o->erase(); });
    EXPECT_EQ(referrers(target), (std::vector<std::string>{space + " hard ownership"}));
    // The owner's own references: the entity names model space as its owner.
    const std::vector<std::string> ofSpace = referrers(db->modelSpaceId());
    // Searched for instead of compared as a whole, since model space may have other referrers too.
    EXPECT_NE(std::find(ofSpace.begin(), ofSpace.end(), handle + " owner id"), ofSpace.end());
}

TEST_F(ReferenceIndex, ANullIdHasNoReferrers) {
    PxArray<PxDbReferrer> found;
    // The null id is reported by its own status, and the output array stays empty.
    EXPECT_EQ(pxdbGetReferrers(PxDbObjectId::kNull, found), Vstl::eNullObjectId);
    EXPECT_EQ(found.length(), 0);
}

} // namespace
