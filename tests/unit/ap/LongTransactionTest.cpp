/*
 * Exercises long transactions, in which entities of a block are cloned into another space for
 * editing and then checked back in or dropped. The fixture builds a block and a turned reference
 * to it, and the check-out receives the reference's transform so that the clones appear where the
 * reference shows the originals. Check-in takes the edits back through the inverse, while an abort
 * erases the clones and leaves the block alone. The tests compare the notifications and then look
 * for live and erased entities on both sides.
 */
#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxApLongTransactionManager.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbIdMapping.h"
#include "PxDbLine.h"
#include "PxDbLongTransaction.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"
#include "PxRxDictionary.h"
#include "PxUtPrintf.h"
#include "ap/VstlDocManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Logs each step together with the name of its transaction. It is registered from construction to
// destruction, so where a test creates it decides which steps are logged.
class TransactionRecorder : public PxApLongTransactionReactor {
public:
    TransactionRecorder() { pxapLongTransactionManagerPtr()->addReactor(this); }
    ~TransactionRecorder() override { pxapLongTransactionManagerPtr()->removeReactor(this); }
    TransactionRecorder(const TransactionRecorder&) = delete;
    TransactionRecorder& operator=(const TransactionRecorder&) = delete;

    // The number of entities is logged too, so checking out both lines of Part gives
    // "beginCheckOut 2 Part".
    void beginCheckOut(PxDbLongTransaction& t, PxDbObjectIdArray& originList) override {
        add("beginCheckOut " + std::to_string(originList.length()), t);
    }
    void endCheckOut(PxDbLongTransaction& t) override { add("endCheckOut", t); }
    void beginCheckIn(PxDbLongTransaction& t) override { add("beginCheckIn", t); }
    void endCheckIn(PxDbLongTransaction& t) override { add("endCheckIn", t); }
    void abortLongTransaction(PxDbLongTransaction& t) override { add("abort", t); }

    std::vector<std::string> log;

private:
    // The name comes back in a buffer that the caller must free with pxutDelBuffer. If there is no
    // name to get, the entry consists of the step alone.
    void add(const std::string& what, PxDbLongTransaction& transaction) {
        char* name = nullptr;
        std::string text = what;
        if (transaction.getLongTransactionName(name) == Vstl::eOk) {
            text += std::string(" ") + name;
            pxutDelBuffer(name);
        }
        log.push_back(text);
    }
};

// A block "Part" with two lines, and a reference to it at (10, 0) turned by 90 degrees.
class LongTransaction : public ::testing::Test {
protected:
    void SetUp() override {
        pxrxSysRegistry();
        vstlDocManager().appContextNewDocument(nullptr);
        db = pxDocManagerPtr()->curDocument()->database();
        PxDbBlockTable* blocks = nullptr;
        ASSERT_EQ(db->getBlockTable(blocks, PxDb::kForWrite), Vstl::eOk);
        auto* block = new PxDbBlockTableRecord();
        block->setName("Part");
        ASSERT_EQ(blocks->add(blockId, block), Vstl::eOk);
        // Table and block are both closed here because append opens the block again for writing,
        // which would fail while it is still open.
        blocks->close();
        block->close();
        first = append(blockId, new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0)));
        second = append(blockId, new PxDbLine(PxGePoint3d(0, 1, 0), PxGePoint3d(2, 1, 0)));
        auto* reference = new PxDbBlockReference(PxGePoint3d(10, 0, 0), blockId);
        reference->setRotation(std::numbers::pi / 2);
        reference->setDatabaseDefaults(db);
        append(db->modelSpaceId(), reference);
        // The right-hand factor acts first, so a point is turned and then moved. Block point (0,
        // 1, 0) turns to (-1, 0, 0) and ends at (9, 0, 0). This must match the position and
        // rotation given to the reference above.
        referenceTransform = PxGeMatrix3d::translation(PxGeVector3d(10, 0, 0)) *
                             PxGeMatrix3d::rotation(std::numbers::pi / 2, PxGeVector3d::kZAxis);
    }
    void TearDown() override { vstlDocManager().closeAll(); }

    // Hands the entity over to the given block, which must open for writing. After that the
    // database owns it, so it is closed here and callers keep only the id.
    PxDbObjectId append(PxDbObjectId owner, PxDbEntity* entity) {
        PxDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(pxdbOpenObject(block, owner, PxDb::kForWrite), Vstl::eOk);
        entity->setDatabaseDefaults(db);
        PxDbObjectId id;
        EXPECT_EQ(block->appendPxDbEntity(id, entity), Vstl::eOk);
        entity->close();
        block->close();
        return id;
    }
    // A line that can't be opened gives (-99, -99, -99), a point no test expects, so the
    // comparison fails instead of the program crashing.
    static PxGePoint3d startOf(PxDbObjectId id) {
        PxDbLine* line = nullptr;
        EXPECT_EQ(pxdbOpenObject(line, id, PxDb::kForRead), Vstl::eOk);
        if (line == nullptr)
            return PxGePoint3d(-99, -99, -99);
        PxGePoint3d start = line->startPoint();
        line->close();
        return start;
    }
    // The last argument lets the open succeed on an erased object, which a plain open would
    // refuse. An id that can't be opened even so counts as not erased.
    static bool isErased(PxDbObjectId id) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForRead, true) != Vstl::eOk)
            return false;
        bool erased = object->isErased();
        object->close();
        return erased;
    }
    // Leaves out erased entities that the block may still list, and keeps the block's own order,
    // which the check-in test relies on.
    static std::vector<PxDbObjectId> liveEntities(PxDbObjectId blockId) {
        std::vector<PxDbObjectId> ids;
        PxDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(pxdbOpenObject(block, blockId, PxDb::kForRead), Vstl::eOk);
        for (PxDbObjectId id : block->entityIds())
            if (!isErased(id))
                ids.push_back(id);
        block->close();
        return ids;
    }
    // Checks both lines out into model space with the reference's transform. The caller supplies
    // the map, and the returned id is what check-in, abort and the clone lookups need.
    PxDbObjectId checkOutBoth(PxDbIdMapping& map) {
        PxDbObjectIdArray ids;
        ids.append(first);
        ids.append(second);
        PxDbObjectId transaction;
        EXPECT_EQ(manager->checkOut(transaction, ids, db->modelSpaceId(), map, referenceTransform),
                  Vstl::eOk);
        return transaction;
    }

    PxApLongTransactionManager* manager = pxapLongTransactionManagerPtr();
    PxDbDatabase* db = nullptr;
    PxDbObjectId blockId;
    PxDbObjectId first;
    PxDbObjectId second;
    PxGeMatrix3d referenceTransform;
};

TEST_F(LongTransaction, CheckOutPutsTransformedClonesIntoTheCurrentSpace) {
    TransactionRecorder recorder;
    PxDbIdMapping map;
    PxDbObjectId transaction = checkOutBoth(map);
    ASSERT_FALSE(transaction.isNull());
    EXPECT_EQ(manager->currentLongTransactionFor(pxDocManagerPtr()->curDocument()), transaction);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"beginCheckOut 2 Part", "endCheckOut Part"}));

    // (0,1) of the block lies at (9,0) where the reference shows it.
    PxDbObjectId clone = manager->workSetCloneOf(transaction, second);
    ASSERT_FALSE(clone.isNull());
    // The lookup must work in both directions, from original to clone and back.
    EXPECT_EQ(manager->originalOf(transaction, clone), second);
    EXPECT_TRUE(startOf(clone).isEqualTo(PxGePoint3d(9, 0, 0)));
    // The reference and the two clones.
    EXPECT_EQ(liveEntities(db->modelSpaceId()).size(), 3u);
    PxDbLongTransaction* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, transaction, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(object->originBlock(), blockId);
    EXPECT_EQ(object->destinationBlock(), db->modelSpaceId());
    // Origin and destination are blocks of one database.
    EXPECT_EQ(object->type(), PxDbLongTransaction::kSameDb);
    object->close();
}

TEST_F(LongTransaction, CheckInGivesTheBlockTheEditedWorkSet) {
    PxDbIdMapping map;
    PxDbObjectId transaction = checkOutBoth(map);
    // Move the first clone one unit along world Y (block X), erase the second, draw a third.
    PxDbEntity* clone = nullptr;
    ASSERT_EQ(pxdbOpenObject(clone, manager->workSetCloneOf(transaction, first), PxDb::kForWrite),
              Vstl::eOk);
    // The clone's start moves from world (10, 0) to (10, 1). Taking away the offset gives (0, 1),
    // and turning back by 90 degrees gives (1, 0), the start expected of the original below.
    clone->transformBy(PxGeMatrix3d::translation(PxGeVector3d(0, 1, 0)));
    clone->close();
    ASSERT_EQ(pxdbOpenObject(clone, manager->workSetCloneOf(transaction, second), PxDb::kForWrite),
              Vstl::eOk);
    clone->erase();
    clone->close();
    // Drawn straight into the destination space while the transaction is open. Nothing else marks
    // it as part of the work set, yet check-in must take it into the block.
    PxDbObjectId drawn =
        append(db->modelSpaceId(), new PxDbLine(PxGePoint3d(10, 5, 0), PxGePoint3d(10, 6, 0)));

    // Created only now, so that the check-out's entries are not in the log.
    TransactionRecorder recorder;
    PxDbIdMapping result;
    ASSERT_EQ(manager->checkIn(transaction, result), Vstl::eOk);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"beginCheckIn Part", "endCheckIn Part"}));
    EXPECT_TRUE(manager->currentLongTransactionFor(pxDocManagerPtr()->curDocument()).isNull());

    EXPECT_TRUE(startOf(first).isEqualTo(PxGePoint3d(1, 0, 0))) << "the original keeps its id";
    EXPECT_TRUE(isErased(second));
    std::vector<PxDbObjectId> inBlock = liveEntities(blockId);
    // The edited first line and the newly drawn one; the second was erased with its clone. The
    // size is asserted because back() needs an entry, and the new line comes last since it was
    // appended last.
    ASSERT_EQ(inBlock.size(), 2u);
    // World (10,5) is block (5,0).
    EXPECT_TRUE(startOf(inBlock.back()).isEqualTo(PxGePoint3d(5, 0, 0)));
    // The block receives a line with an id of its own, and the one drawn in model space is erased.
    EXPECT_TRUE(isErased(drawn));
    EXPECT_EQ(liveEntities(db->modelSpaceId()).size(), 1u) << "only the reference is left";
    EXPECT_TRUE(isErased(transaction));
}

TEST_F(LongTransaction, AbortLeavesTheBlockAsItWas) {
    PxDbIdMapping map;
    PxDbObjectId transaction = checkOutBoth(map);
    // The clone's id is fetched while the transaction is still open, so that its fate can be
    // checked after the abort.
    PxDbObjectId clone = manager->workSetCloneOf(transaction, first);
    TransactionRecorder recorder;
    ASSERT_EQ(manager->abortLongTransaction(transaction), Vstl::eOk);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"abort Part"}));
    EXPECT_TRUE(isErased(clone));
    EXPECT_TRUE(startOf(first).isEqualTo(PxGePoint3d(0, 0, 0)));
    EXPECT_EQ(liveEntities(blockId).size(), 2u);
    // A finished transaction can be neither checked in nor aborted again.
    EXPECT_EQ(manager->checkIn(transaction, map), Vstl::eInvalidInput) << "it is over";
    EXPECT_EQ(manager->abortLongTransaction(transaction), Vstl::eInvalidInput);
}

TEST_F(LongTransaction, RefusedCheckOutsChangeNothing) {
    // A line outside the block, needed for the case that mixes entities of two owners.
    PxDbObjectId modelLine =
        append(db->modelSpaceId(), new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0)));
    // One check-out that must be refused, with the entities and destination to ask for and the
    // status expected.
    struct Case {
        const char* what;
        std::vector<PxDbObjectId> ids;
        PxDbObjectId destination;
        Vstl::ErrorStatus expected;
    };
    // Each case breaks one rule. The mixed one goes to paper space, which owns neither line, so
    // the two different owners are the only reason left to refuse it.
    const Case cases[] = {
        {"nothing", {}, db->modelSpaceId(), Vstl::eInvalidInput},
        {"two blocks", {first, modelLine}, db->paperSpaceId(), Vstl::eNotInBlock},
        {"into its own block", {first}, blockId, Vstl::eLongTransReferenceError},
        {"no destination", {first}, PxDbObjectId(), Vstl::eInvalidInput},
    };
    TransactionRecorder recorder;
    for (const Case& c : cases) {
        PxDbObjectIdArray ids;
        for (PxDbObjectId id : c.ids)
            ids.append(id);
        // Fresh for each case, so a null id afterwards shows that the refused call created no
        // transaction.
        PxDbObjectId transaction;
        PxDbIdMapping map;
        EXPECT_EQ(manager->checkOut(transaction, ids, c.destination, map), c.expected) << c.what;
        EXPECT_TRUE(transaction.isNull()) << c.what;
    }
    // The requests are turned down before beginCheckOut is sent, so listeners have nothing to
    // undo.
    EXPECT_TRUE(recorder.log.empty());
    // The reference and the extra line; no clone was left behind.
    EXPECT_EQ(liveEntities(db->modelSpaceId()).size(), 2u);

    PxDbIdMapping map;
    // Opens a valid transaction first, so that the next check-out meets a document that already
    // has one and is refused as busy.
    checkOutBoth(map);
    PxDbObjectIdArray again;
    again.append(first);
    PxDbObjectId transaction;
    EXPECT_EQ(manager->checkOut(transaction, again, db->modelSpaceId(), map), Vstl::eDocumentBusy);
}

} // namespace
