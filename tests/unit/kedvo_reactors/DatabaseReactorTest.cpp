/*
 * Makes real changes to drawings and compares the text that one KedvoDatabaseReactor prints about
 * them. The fixture attaches the monitor to the test drawing, and the expected text is built by
 * line and objectLine, which put the address of the drawing concerned into the tag. A
 * ScriptedInput collects what is printed from its declaration on, so the place where a test
 * declares it decides which changes the test sees.
 */
#include "PxDbUndoController.h"
#include "ReactorTestSupport.h"
#include "reactors/KedvoReactorReport.h"

#include <memory>

namespace {

class DatabaseMonitor : public DrawingTest {
protected:
    // The drawing comes from DrawingTest, so the base set-up must run before the attach; TearDown
    // mirrors this and detaches before the base tear-down.
    void SetUp() override {
        DrawingTest::SetUp();
        monitor.attachTo(database);
    }
    void TearDown() override {
        monitor.detachFrom(database);
        DrawingTest::TearDown();
    }

    // "\n<DB REACTOR: address> : <body> " for the fixture's drawing.
    std::string line(const std::string& body, PxDbDatabase* of = nullptr) const {
        // The fixed text takes 14 characters and a 64-bit address written as 0x and 16 digits
        // another 18, so 64 bytes leave room to spare.
        char tag[64];
        std::snprintf(tag, sizeof tag, "<DB REACTOR: %p>",
                      static_cast<const void*>(of != nullptr ? of : database));
        return lineStart(tag) + "<" + body + "> ";
    }
    std::string objectLine(const char* label, const char* className, PxDbObjectId id,
                           PxDbDatabase* of = nullptr) const {
        return line(padded(label, 18) + ": " + className + ", " + hexHandle(id), of);
    }

    KedvoDatabaseReactor monitor;
};

TEST_F(DatabaseMonitor, AppendingALineReportsTheBlockChangeAroundTheAppend) {
    ScriptedInput output({});
    const PxDbObjectId id = addLine();
    const PxDbObjectId space = database->modelSpaceId();
    // Comparing the whole text also fixes the order and rules out extra lines: the two lines of
    // the block must enclose the one of the new entity.
    EXPECT_EQ(output.output, objectLine("Opened For Modify", "PxDbBlockTableRecord", space) +
                                 objectLine("Appended", "PxDbLine", id) +
                                 objectLine("Modified", "PxDbBlockTableRecord", space));
}

TEST_F(DatabaseMonitor, ModifyingReportsOpenedForModifyThenModified) {
    const PxDbObjectId id = addLine();
    // Declared after addLine, so the three lines of the append stay out of the comparison.
    ScriptedInput output({});
    moveStart(id);
    EXPECT_EQ(output.output, objectLine("Opened For Modify", "PxDbLine", id) +
                                 objectLine("Modified", "PxDbLine", id));
}

TEST_F(DatabaseMonitor, AnEraseAndItsUndoReportErasedThenUnerasedForTheSameHandle) {
    const PxDbObjectId id = addLine();
    PxDbUndoController& undo = *database->undoController();
    // The group makes the erase one undo step, which the single undo() below reverses.
    undo.beginGroup("ERASE");
    PxDbObject* line = open(id, PxDb::kForWrite);
    ScriptedInput output({});
    ASSERT_EQ(line->erase(), Vstl::eOk);
    line->close();
    undo.endGroup();
    const std::string erased = objectLine("Erased", "PxDbLine", id);
    EXPECT_NE(output.output.find(erased), std::string::npos) << output.output;
    // Without this the Erased line from the first half would still be in the text, and the last
    // check would fail.
    output.output.clear();
    ASSERT_EQ(undo.undo(), Vstl::eOk);
    const std::string unerased = objectLine("Un-erased", "PxDbLine", id);
    EXPECT_NE(output.output.find(unerased), std::string::npos) << output.output;
    // The search text starts with the tag and the opening bracket, so the label Un-erased cannot
    // match it by accident.
    EXPECT_EQ(output.output.find(erased), std::string::npos);
}

TEST_F(DatabaseMonitor, UndoingAnAppendReportsUnAppendedAndRedoReAppended) {
    PxDbUndoController& undo = *database->undoController();
    undo.beginGroup("LINE");
    // The append lies inside the group, so undo takes the line away and redo brings the same
    // object back; the one id therefore serves both searches.
    const PxDbObjectId id = addLine();
    undo.endGroup();
    ScriptedInput output({});
    ASSERT_EQ(undo.undo(), Vstl::eOk);
    EXPECT_NE(output.output.find(objectLine("Un-Appended", "PxDbLine", id)), std::string::npos)
        << output.output;
    output.output.clear();
    ASSERT_EQ(undo.redo(), Vstl::eOk);
    EXPECT_NE(output.output.find(objectLine("Re-Appended", "PxDbLine", id)), std::string::npos)
        << output.output;
}

TEST_F(DatabaseMonitor, AHeaderVariableChangeIsAnnouncedAndAFailedOneWarned) {
    const std::string willChange = line(padded("SysVar Will Change", 18) + ": LTSCALE");
    const std::string changed = line(padded("SysVar Changed", 18) + ": LTSCALE");
    const std::string warning = "\n*** SYSVAR NOT CHANGED SUCCESSFULLY!!! ***";
    ScriptedInput output({});
    ASSERT_EQ(database->setLtscale(2.0), Vstl::eOk);
    EXPECT_EQ(output.output, willChange + changed);
    output.output.clear();
    // A refused value still gives the announcing and the changed line, just as 2.0 did. The
    // warning after them is the only sign of the failure.
    EXPECT_NE(database->setLtscale(-1.0), Vstl::eOk) << "the host refuses a negative scale";
    EXPECT_EQ(output.output, willChange + changed + warning);
}

TEST_F(DatabaseMonitor, ProxyResurrectionWithoutDetailsPrintsOneLineAndOpensNothing) {
    PxDbObjectIdArray ids;
    ids.append(addLine());
    ScriptedInput output({});
    // The callback is called directly with one real id in the list and the details setting left at
    // its default, so the whole-text match shows that the id is not listed.
    monitor.proxyResurrectionCompleted(database, "KedvoClient", ids);
    EXPECT_EQ(output.output, line("Proxy Resurrection Completed: KedvoClient"));
}

TEST_F(DatabaseMonitor, LinesOfTwoDrawingsCarryTheirOwnAddressAndDeletionSaysGoodbye) {
    auto other = std::make_unique<PxDbDatabase>(true, true);
    monitor.attachTo(other.get());
    ScriptedInput output({});
    const PxDbObjectId id = addLine(other.get());
    EXPECT_NE(output.output.find(objectLine("Appended", "PxDbLine", id, other.get())),
              std::string::npos)
        << output.output;
    output.output.clear();
    // Kept because reset() leaves the pointer in other null. The expected line only prints this
    // address and does not read the deleted drawing.
    PxDbDatabase* address = other.get();
    other.reset();
    EXPECT_EQ(output.output, line(padded("Goodbye", 18), address));
}

TEST_F(DatabaseMonitor, AttachingToAllWatchesEveryActiveDrawingUntilRemovedFromAll) {
    // Drops the fixture's own attachment, so that later lines about the first drawing can only
    // come from attachToAllDatabases.
    monitor.detachFrom(database);
    vstlDocManager().appContextNewDocument(nullptr);
    PxDbDatabase* second = pxdbHostApplicationServices()->workingDatabase();
    ASSERT_NE(second, database);
    ScriptedInput output({});
    monitor.attachToAllDatabases();
    EXPECT_EQ(output.output, "\nAttaching Database Reactor to all active databases...");
    output.output.clear();
    const PxDbObjectId first = addLine(database);
    const PxDbObjectId other = addLine(second);
    EXPECT_NE(output.output.find(objectLine("Appended", "PxDbLine", first)), std::string::npos);
    EXPECT_NE(output.output.find(objectLine("Appended", "PxDbLine", other, second)),
              std::string::npos);
    output.output.clear();
    monitor.detachFromAllDatabases();
    EXPECT_EQ(output.output, "\nRemoving Database Reactor from all active databases...");
    output.output.clear();
    addLine(database);
    addLine(second);
    EXPECT_EQ(output.output, "");
    // Passing false leaves out the Removing line that the same call printed above with its default
    // argument.
    monitor.detachFromAllDatabases(false);
    EXPECT_EQ(output.output, "") << "clean-up at unload is silent";
}

} // namespace
