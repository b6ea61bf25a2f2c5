/*
 * Tests swapIdWith, by which two objects of one database trade ids while each keeps its own
 * geometry. The fixture makes two lines that differ in length and in an xdata tag, so a test can
 * tell which object answers to which id. The tests cover the default swap, the optional exchange
 * of xdata and extension dictionaries, the report to a transaction reactor, and the refusals.
 */
#include "CloneTestSupport.h"

#include "PxTransactionManager.h"

namespace {

// Keeps the pointers of each reported swap so that a test can compare them by identity; it does
// not own the objects.
class SwapRecorder : public PxTransactionReactor {
public:
    void objectIdSwapped(const PxDbObject* resident, const PxDbObject* other,
                         PxTransactionManager* manager) override {
        swaps.push_back({resident, other, manager});
    }
    struct Swap {
        const PxDbObject* resident;
        const PxDbObject* other;
        PxTransactionManager* manager;
    };
    std::vector<Swap> swaps;
};

class SwapId : public CloneTest {
protected:
    void SetUp() override {
        CloneTest::SetUp();
        addRegApp(*db, "KEEPER");
        first = addLine(db->modelSpaceId(), PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
        second = addLine(db->modelSpaceId(), PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0));
        tag(first, "first");
        tag(second, "second");
    }

    // Builds a list of group 1001 (the application name) and group 1000 (the text), ended by the
    // 0, and releases it once it has been set on the object.
    static void tag(PxDbObjectId id, const char* text) {
        PxDbObject* object = nullptr;
        ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForWrite), Vstl::eOk);
        PxResBuf* xdata = pxutBuildList(1001, "KEEPER", 1000, text, 0);
        object->setXData(xdata);
        pxutRelRb(xdata);
        object->close();
    }
    // The text sits in the second node, behind the application name, and is copied before the list
    // is released. Without xdata the result is an empty string.
    static std::string tagOf(const PxDbObject* object) {
        PxResBuf* xdata = object->xData("KEEPER");
        const std::string text = xdata && xdata->next ? xdata->next->resval.string : "";
        pxutRelRb(xdata);
        return text;
    }
    // The end point's x equals the length because both fixture lines start at the origin and run
    // along x. A result of -1.0 means that no line was found.
    static double lengthUnder(PxDbObjectId id) {
        const auto* line = PxDbLine::cast(PxDbDatabase::residentObject(id));
        return line ? line->endPoint().x : -1.0;
    }

    PxDbObjectId first, second;
};

TEST_F(SwapId, EachObjectLivesOnUnderTheOthersIdAndHandle) {
    const PxDbHandle firstHandle = first.handle();
    PxDbLine* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, first, PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(line->swapIdWith(second), Vstl::eOk);
    EXPECT_EQ(line->objectId(), second);
    EXPECT_EQ(tagOf(line), "first") << "xdata stays with the object";
    line->close();

    // The line ending at x = 1 now answers to second, the one ending at x = 2 to first.
    EXPECT_EQ(lengthUnder(first), 2.0);
    EXPECT_EQ(lengthUnder(second), 1.0);
    EXPECT_EQ(first.handle(), firstHandle) << "handles belong to the ids";
    EXPECT_EQ(ownerOf(first), db->modelSpaceId());
    EXPECT_EQ(entitiesOf(db->modelSpaceId()), (PxDbObjectIdArray{first, second}));
}

TEST_F(SwapId, XdataAndExtensionDictionariesTravelWhenAsked) {
    PxDbLine* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, first, PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(line->createExtensionDictionary(), Vstl::eOk);
    const PxDbObjectId dictionary = line->extensionDictionary();
    // True exchanges the xdata, so the tags stay with the ids; false leaves the extension
    // dictionary on its line.
    ASSERT_EQ(line->swapIdWith(second, true, false), Vstl::eOk);
    EXPECT_EQ(tagOf(line), "second");
    EXPECT_EQ(line->extensionDictionary(), dictionary);
    line->close();
    EXPECT_EQ(ownerOf(dictionary), second) << "the dictionary follows its object's new id";

    ASSERT_EQ(pxdbOpenObject(line, second, PxDb::kForWrite), Vstl::eOk);
    // The same line returns to first and leaves its dictionary to the partner, which now holds
    // second. The dictionary's owner id is thus unchanged although the object behind that id is
    // another.
    ASSERT_EQ(line->swapIdWith(first, false, true), Vstl::eOk);
    EXPECT_TRUE(line->extensionDictionary().isNull()) << "it took the other's (none)";
    line->close();
    const auto* partner = PxDbDatabase::residentObject(second);
    EXPECT_EQ(partner->extensionDictionary(), dictionary);
    EXPECT_EQ(ownerOf(dictionary), second);
}

TEST_F(SwapId, ASwapInATransactionIsReported) {
    SwapRecorder recorder;
    PxTransactionManager* manager = db->transactionManager();
    manager->addReactor(&recorder);
    manager->startTransaction();
    PxDbObject* resident = nullptr;
    ASSERT_EQ(manager->getObject(resident, first, PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(resident->swapIdWith(second), Vstl::eOk);
    // After the swap, first leads to the other line, the pointer that the reactor should have
    // received.
    const PxDbObject* swapped = PxDbDatabase::residentObject(first);
    manager->endTransaction();
    // The recorder is a local, so it is removed before it goes out of scope.
    manager->removeReactor(&recorder);
    ASSERT_EQ(recorder.swaps.size(), 1u);
    EXPECT_EQ(recorder.swaps[0].resident, resident);
    EXPECT_EQ(recorder.swaps[0].other, swapped);
    EXPECT_EQ(recorder.swaps[0].manager, manager);
}

TEST_F(SwapId, SwapsThatCannotBeAreRefused) {
    const PxDbObjectId elsewhere =
        addLine(other->modelSpaceId(), PxGePoint3d(), PxGePoint3d(1, 1, 0));
    PxDbLine* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, first, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(line->swapIdWith(second), Vstl::eNotOpenForWrite);
    // From here on the write check passes, so each refusal is due to the partner id.
    ASSERT_EQ(line->upgradeOpen(), Vstl::eOk);
    EXPECT_EQ(line->swapIdWith(PxDbObjectId::kNull), Vstl::eNullObjectId);
    EXPECT_EQ(line->swapIdWith(elsewhere), Vstl::eWrongDatabase);
    EXPECT_EQ(line->swapIdWith(first), Vstl::eSelfReference);
    EXPECT_EQ(line->objectId(), first);
    line->close();
    EXPECT_EQ(lengthUnder(first), 1.0);
}

} // namespace
