// The lines of the editor and event monitors for commands, system variables, undo, saving,
// inserting and cloning, driven through the host.
#include "MonitorFixture.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbIdMapping.h"
#include "PxDbLine.h"
#include "PxEditorReactor.h"
#include "PxRxEventReactor.h"
#include "reactors/KedvoEditorReactor.h"
#include "reactors/KedvoEventReactor.h"

#include <filesystem>

#include <unistd.h>

namespace {

using EditorMonitor = MonitorTest;

// Each case runs a command through the host and pins the first and last line of the output, then
// makes sure that no other kind of ending was reported as well.
TEST_F(EditorMonitor, ACommandStartsAndEndsExactlyOnce) {
    KedvoEditorReactor monitor;
    struct Case {
        const char* command;
        std::vector<std::string> replies;
        const char* end;
        std::vector<const char*> otherEnds;
    };
    // The empty third reply ends LINE after its two points, while "^C" cancels CIRCLE at once, so
    // the two cases reach different endings.
    const Case cases[] = {
        {"LINE", {"0,0", "10,0", ""}, "Command Ended: LINE", {"Cancelled", "Failed"}},
        {"CIRCLE", {"^C"}, "Command Cancelled: CIRCLE", {"Ended", "Failed"}},
    };
    for (const Case& c : cases) {
        const std::string out = run(c.command, c.replies);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the output begins with this line.
        EXPECT_EQ(
            out.rfind(std::string("\n[ED REACTOR]    : [Command Will Start: ") + c.command + "] ",
                      0),
            0u)
            << out;
        EXPECT_TRUE(out.ends_with(std::string("\n[ED REACTOR]    : [") + c.end + "] ")) << out;
        for (const char* other : c.otherEnds)
            EXPECT_EQ(out.find(std::string("Command ") + other), std::string::npos) << out;
    }
    // A name that is no command must be reported as unknown before anything else is printed, and
    // without a start line.
    const std::string unknown = run("NOSUCH");
    EXPECT_EQ(unknown.rfind("\n[ED REACTOR]    : [Unknown Command: NOSUCH] ", 0), 0u) << unknown;
    EXPECT_EQ(unknown.find("Command Will Start"), std::string::npos) << "it starts nothing";
}

TEST_F(EditorMonitor, SystemVariablesAndTheirFailedChange) {
    KedvoEditorReactor monitor;
    EXPECT_TRUE(containsInOrder(run("SETVAR", {"LUPREC", "2"}),
                                {"\n[ED REACTOR]    : [Sysvar Will Change: LUPREC] ",
                                 "\n[ED REACTOR]    : [Sysvar Changed: LUPREC] "}));
    // The result is thrown away on purpose: taking the output empties it, so the next comparison
    // sees only what follows.
    printed();
    // Called directly with false, which reports a failed change without having to provoke one in
    // the host. The warning follows the usual line and does not replace it.
    monitor.sysVarChanged("CLAYER", false);
    EXPECT_EQ(printed(), "\n[ED REACTOR]    : [Sysvar Changed: CLAYER] "
                         "\n*** SYSVAR NOT CHANGED SUCCESSFULLY!!! ***");
}

TEST_F(EditorMonitor, UndoSubCommandsNameTheirActivity) {
    KedvoEditorReactor monitor;
    // Goes through the real UNDO command, whereas the cases below call the monitor directly to
    // reach activity numbers of their own choosing.
    EXPECT_NE(
        run("UNDO", {"Mark"}).find("\n[ED REACTOR]    : [Undo Subcommand Mark: activity = All] "),
        std::string::npos);
    // Activities outside the three named ones print as their number.
    struct Case {
        void (*notify)(KedvoEditorReactor&);
        const char* line;
    };
    // The activities 0, 1 and 2 print as None, One and All; 3 and -1 lie just outside on either
    // side and print as numbers. Lambdas without captures convert to the plain function pointers
    // the table holds.
    const Case cases[] = {
        {[](KedvoEditorReactor& m) { m.undoSubcommandAuto(0, true); },
         "[Undo Subcommand Auto: activity = None, state = 1] "},
        {[](KedvoEditorReactor& m) { m.undoSubcommandControl(1, 2); },
         "[Undo Subcommand Control: activity = One, option = 2] "},
        {[](KedvoEditorReactor& m) { m.undoSubcommandBegin(3); },
         "[Undo Subcommand Begin: activity = 3] "},
        {[](KedvoEditorReactor& m) { m.undoSubcommandEnd(-1); },
         "[Undo Subcommand End: activity = -1] "},
        {[](KedvoEditorReactor& m) { m.undoSubcommandBack(2); },
         "[Undo Subcommand Back: activity = All] "},
        {[](KedvoEditorReactor& m) { m.undoSubcommandNumber(2, 5); },
         "[Undo Subcommand Number: activity = All, #5] "},
    };
    // Clears the output of the UNDO command. In the loop each comparison also takes the text away,
    // so every case starts from nothing.
    printed();
    for (const Case& c : cases) {
        c.notify(monitor);
        EXPECT_EQ(printed(), std::string("\n[ED REACTOR]    : ") + c.line);
    }
}

// These lines consist of the tag and the bracketed text alone, with a space after the bracket
// where other lines carry database text. The monitor is called directly, so none of the events has
// to happen in the host.
TEST_F(EditorMonitor, TheEditorsOwnNotificationsAsPlainLines) {
    KedvoEditorReactor monitor;
    struct Case {
        void (*notify)(KedvoEditorReactor&);
        const char* body;
    };
    const Case cases[] = {
        {[](KedvoEditorReactor& m) { m.commandFailed("MOVE"); }, "Command Failed: MOVE"},
        {[](KedvoEditorReactor& m) { m.pickfirstModified(); }, "Pickfirst Modified"},
        {[](KedvoEditorReactor& m) { m.layoutSwitched("Layout1"); }, "Layout Switched: Layout1"},
        {[](KedvoEditorReactor& m) { m.beginQuit(); }, "Begin Quit"},
        {[](KedvoEditorReactor& m) { m.quitAborted(); }, "Quit Aborted"},
        {[](KedvoEditorReactor& m) { m.quitWillStart(); }, "Quit Will Start"},
        {[](KedvoEditorReactor& m) {
             // Only needed as an argument; nothing of the mapping appears in the line.
             PxDbIdMapping mapping;
             m.abortDeepClone(mapping);
         },
         "Abort Deep Clone"},
    };
    printed();
    for (const Case& c : cases) {
        c.notify(monitor);
        EXPECT_EQ(printed(), std::string("\n[ED REACTOR]    : [") + c.body + "] ");
    }
}

TEST_F(EditorMonitor, RegistersWithTheEditorForItsLifeOnly) {
    {
        // The same command runs inside and after this scope. The line printed inside proves that
        // the command does trigger the monitor, so its absence afterwards can be put down to the
        // end of the monitor's life.
        KedvoEditorReactor monitor;
        EXPECT_NE(run("NOSUCH").find("[ED REACTOR]"), std::string::npos);
    }
    EXPECT_EQ(run("NOSUCH").find("[ED REACTOR]"), std::string::npos)
        << "the destroyed monitor was unregistered";
}

// Adds a temporary folder, named after the process, for tests that write drawings. The member is
// only a path: a test has to create the folder itself before saving into it.
class SaveMonitors : public MonitorTest {
protected:
    static int occurrences(const std::string& text, const std::string& part) {
        int count = 0;
        // Moves on by one character after each hit, so overlapping matches would be counted too:
        // "aa" occurs twice in "aaa".
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    void TearDown() override {
        MonitorTest::TearDown();
        // Removes the drawings along with the folder, and does nothing if the folder was never
        // created.
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kedvo_monitors_" + std::to_string(getpid()));
};

TEST_F(SaveMonitors, WithEditorAndEventMonitorsOnASavePrintsEachLineUnderBothTags) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "saved.dwg").string();
    // Both monitors are alive during the one save, so each line comes out twice, once per tag.
    // Counting with the tag in front shows that neither monitor reports the save twice.
    KedvoEditorReactor editor;
    KedvoEventReactor event;
    std::string out = run("SAVEAS", {path});
    const std::string begin = "[Begin Save: intended name = \"" + path + "\"]   (Db = ";
    const std::string complete = "[Save Complete: actual name = \"" + path + "\"]   (Db = ";
    for (const char* tag : {"\n[ED REACTOR]    : ", "\n[EVENT REACTOR] : "}) {
        EXPECT_EQ(occurrences(out, tag + begin), 1) << tag << out;
        EXPECT_EQ(occurrences(out, tag + complete), 1) << tag << out;
    }
    // dbText() is called after the save has finished, so the comparison requires the completion
    // line to describe the database as it stands then, under its new file name.
    EXPECT_NE(out.find("\n[ED REACTOR]    : " + complete + dbText(db) + ")"), std::string::npos)
        << "the database text after the save names the new file: " << out;
}

TEST_F(SaveMonitors, OpeningADrawingIsReportedAroundTheRead) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "opened.dwg").string();
    // Saved before the monitor exists, so that no save lines are reported by it.
    ASSERT_EQ(db->saveAs(path.c_str()), Vstl::eOk);
    KedvoEditorReactor editor;
    std::string out = run("OPEN", {path});
    // After OPEN the current document is the one just read, and its database is not the fixture's.
    // The assertion makes sure of that, since the opened line below must name the new database.
    PxDbDatabase* opened = pxDocManagerPtr()->curDocument()->database();
    ASSERT_NE(opened, db);
    EXPECT_TRUE(containsInOrder(out, {"\n[ED REACTOR]    : [Command Will Start: OPEN] ",
                                      "\n[ED REACTOR]    : [Begin DWG Open: \"" + path + "\"] ",
                                      "\n[ED REACTOR]    : [DWG File Opened: \"" + path +
                                          "\"]   (Db = " + dbText(opened) + ")",
                                      "\n[ED REACTOR]    : [End DWG Open: \"" + path + "\"] "}))
        << out;
    // The ordered search would still pass if the line were repeated, so the count is checked
    // separately.
    EXPECT_EQ(occurrences(out, "[DWG File Opened: "), 1) << out;
}

TEST_F(EditorMonitor, DatabaseLinesCarryTheDatabaseText) {
    KedvoEventReactor event;
    struct Case {
        void (*notify)(KedvoEventReactor&, PxDbDatabase*);
        const char* body;
    };
    // The two arguments keep the lambdas free of captures: the database comes in from the loop, so
    // the table can hold plain function pointers. Each expected line ends in the text of that same
    // database.
    const Case cases[] = {
        {[](KedvoEventReactor& m, PxDbDatabase* d) { m.dwgFileOpened(d, "a.dwg"); },
         "DWG File Opened: \"a.dwg\""},
        {[](KedvoEventReactor& m, PxDbDatabase* d) { m.abortSave(d); }, "AbortSave"},
        {[](KedvoEventReactor& m, PxDbDatabase* d) { m.beginDxfIn(d); }, "Begin Dxf In"},
        {[](KedvoEventReactor& m, PxDbDatabase* d) { m.dxfOutComplete(d); }, "Dxf Out Complete"},
        {[](KedvoEventReactor& m, PxDbDatabase* d) { m.endInsert(d); }, "End Insert"},
        {[](KedvoEventReactor& m, PxDbDatabase* d) { m.wblockNotice(d); }, "Wblock Notice"},
    };
    printed();
    for (const Case& c : cases) {
        c.notify(event, db);
        EXPECT_EQ(printed(),
                  std::string("\n[EVENT REACTOR] : [") + c.body + "]   (Db = " + dbText(db) + ")");
    }
}

TEST_F(EditorMonitor, InsertWblockAndCloneLinesNameBothDatabases) {
    KedvoEventReactor event;
    PxDbDatabase* other = new PxDbDatabase();
    printed();
    event.beginInsert(db, "DOOR", other);
    // The three overloads differ in what is written out: a base point gives form (1), a block id
    // gives form (2) with the block's name, and no further argument stands for the entire
    // database.
    event.beginWblock(other, db, PxGePoint3d(1, 2, 0));
    event.beginWblock(other, db, db->modelSpaceId());
    event.beginWblock(other, db);
    // Both calls name the target first: beginInsert() gets db as target and the other database as
    // source, beginWblock() the reverse. A line that mixed up the two would therefore fail.
    const std::string toFrom = "   (To = " + dbText(db) + ", From = " + dbText(other) + ")";
    const std::string fromTo = "   (To = " + dbText(other) + ", From = " + dbText(db) + ")";
    EXPECT_EQ(printed(),
              "\n[EVENT REACTOR] : [Begin Insert: \"DOOR\"]" + toFrom +
                  "\n[EVENT REACTOR] : [Begin Wblock (1): insert pt = "
                  "(1.0000, 2.0000, 0.0000)]" +
                  fromTo + "\n[EVENT REACTOR] : [Begin Wblock (2): blkname = *Model_Space]" +
                  fromTo + "\n[EVENT REACTOR] : [Begin Wblock Entire Database]" + fromTo);
    // Deleted last, because the expected texts above still read this database.
    delete other;
}

TEST_F(EditorMonitor, AWblockOfABlockThatCannotBeOpenedPrintsTheErrorThenAnEmptyName) {
    KedvoEventReactor event;
    printed();
    // No block can be opened by the null id, so nothing stands between the equals sign and the
    // closing bracket. The check looks for that line anywhere in the output, whatever is printed
    // before it.
    event.beginWblock(db, db, PxDbObjectId::kNull);
    const std::string out = printed();
    EXPECT_NE(out.find("[Begin Wblock (2): blkname = ]"), std::string::npos) << out;
}

TEST_F(EditorMonitor, ADeepCloneReportsItsContextAndItsSteps) {
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* line = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0));
    line->setDatabaseDefaults(db);
    PxDbObjectIdArray ids;
    PxDbObjectId id;
    ASSERT_EQ(space->appendPxDbEntity(id, line), Vstl::eOk);
    // The line and the model space are both closed before the clone, which has to open them
    // itself.
    line->close();
    space->close();
    ids.append(id);
    // Created after the line was added, so that only the clone is observed.
    KedvoEditorReactor monitor;
    printed();
    PxDbIdMapping mapping;
    ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), mapping), Vstl::eOk);
    // Compared as a whole, which fixes both the order of the three steps and the absence of
    // further lines. Only the first step carries the database text.
    EXPECT_EQ(printed(), "\n[ED REACTOR]    : [Begin Deep Clone: context = Objects]   (Db = " +
                             dbText(db) + ")" +
                             "\n[ED REACTOR]    : [Begin Deep Clone Translation] "
                             "\n[ED REACTOR]    : [End Deep Clone] ");
}

} // namespace
