// The order in which the editor, the document manager and the input context tell their
// reactors about a command, its prompts and its lock.
#include "EditorFixture.h"

#include "PxDbHostApplicationServices.h"
#include "PxDbLayoutManager.h"
#include "PxEdInputContext.h"
#include "PxEdInputContextReactor.h"
#include "PxEditorReactor.h"
#include "ScriptedInput.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/commands/VstlEditorCommands.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes what the editor reports into a log it doesn't own, so the log must outlive it. It is
// registered from construction to destruction. Copying is deleted because a copy would never have
// been registered, yet its destructor would call removeReactor.
class EditorLog : public PxEditorReactor2 {
public:
    explicit EditorLog(Log& log) : log_(log) { pxedEditor()->addReactor(this); }
    ~EditorLog() override { pxedEditor()->removeReactor(this); }
    EditorLog(const EditorLog&) = delete;
    EditorLog& operator=(const EditorLog&) = delete;

    void commandWillStart(const char* name) override { add("commandWillStart ", name); }
    void commandEnded(const char* name) override { add("commandEnded ", name); }
    void commandCancelled(const char* name) override { add("commandCancelled ", name); }
    void commandFailed(const char* name) override { add("commandFailed ", name); }
    void unknownCommand(const char* name) override { add("unknownCommand ", name); }
    void sysVarWillChange(const char* name) override { add("sysVarWillChange ", name); }
    // The flag is dropped, so the entry reads the same whatever its value.
    void sysVarChanged(const char* name, bool) override { add("sysVarChanged ", name); }
    void pickfirstModified() override { log_.push_back("pickfirstModified"); }
    void layoutSwitched(const char* name) override { add("layoutSwitched ", name); }
    void undoSubcommandBegin(int activity) override {
        add("undoSubcommandBegin ", std::to_string(activity));
    }
    void undoSubcommandEnd(int activity) override {
        add("undoSubcommandEnd ", std::to_string(activity));
    }
    void undoSubcommandMark(int activity) override {
        add("undoSubcommandMark ", std::to_string(activity));
    }
    void undoSubcommandBack(int activity) override {
        add("undoSubcommandBack ", std::to_string(activity));
    }
    // Both numbers go into one entry, activity first: activity 2 and number 1 give
    // "undoSubcommandNumber 2 1".
    void undoSubcommandNumber(int activity, int number) override {
        add("undoSubcommandNumber ", std::to_string(activity) + " " + std::to_string(number));
    }
    void undoSubcommandControl(int activity, int option) override {
        add("undoSubcommandControl ", std::to_string(activity) + " " + std::to_string(option));
    }

    void viewChanged() override { log_.push_back("viewChanged"); }
    void beginClose(PxDbDatabase*) override { log_.push_back("beginClose"); }
    void docCloseWillStart(PxDbDatabase*) override { log_.push_back("docCloseWillStart"); }

private:
    // The argument is a std::string, so the names passed in by the callbacks must not be null.
    void add(const char* what, const std::string& argument) { log_.push_back(what + argument); }
    Log& log_;
};

// Records lock changes and the end of a document in the same log as EditorLog, so that the tests
// can compare the order across both sources.
class DocumentLog : public PxApDocManagerReactor {
public:
    explicit DocumentLog(Log& log) : log_(log) { pxDocManagerPtr()->addReactor(this); }
    ~DocumentLog() override { pxDocManagerPtr()->removeReactor(this); }
    DocumentLog(const DocumentLog&) = delete;
    DocumentLog& operator=(const DocumentLog&) = delete;

    void documentLockModeWillChange(PxApDocument*, PxAp::DocLockMode mine, PxAp::DocLockMode next,
                                    PxAp::DocLockMode, const char* command) override {
        // The modes are printed as numbers. The command name comes last, and since it is empty
        // when the lock is released, that entry ends in a blank.
        log_.push_back("lockWillChange " + std::to_string(mine) + "->" + std::to_string(next) +
                       " " + command);
    }
    void documentLockModeChanged(PxApDocument*, PxAp::DocLockMode, PxAp::DocLockMode now,
                                 PxAp::DocLockMode, const char*) override {
        log_.push_back("lockChanged " + std::to_string(now));
    }
    void documentToBeDestroyed(PxApDocument*) override { log_.push_back("documentToBeDestroyed"); }

private:
    Log& log_;
};

// Adds the prompts of the input context to the shared log, which shows whether a prompt falls
// inside the lock of its command.
class PromptLog : public PxEdInputContextReactor {
public:
    explicit PromptLog(Log& log) : log_(log) {
        pxedCurrentInputContext()->addInputContextReactor(this);
    }
    ~PromptLog() override { pxedCurrentInputContext()->removeInputContextReactor(this); }
    PromptLog(const PromptLog&) = delete;
    PromptLog& operator=(const PromptLog&) = delete;

    void beginGetPoint(const PxGePoint3d* base, const char*, int, const char*) override {
        // The suffix tells a prompt with a base point from one without: the first point of LINE
        // has none, the later ones do.
        log_.push_back(std::string("beginGetPoint") + (base != nullptr ? " base" : ""));
    }
    void endGetPoint(int status, const PxGePoint3d&, const char*) override {
        // The tests below meet 5100 for a point, 5000 for RETURN and -5002 for a cancel.
        log_.push_back("endGetPoint " + std::to_string(status));
    }
    void beginSSGet(const char*, int, const char*, const char*, const PxArray<PxGePoint3d>&,
                    const PxResBuf*) override {
        log_.push_back("beginSSGet");
    }
    void endSSGet(int status, const PxArray<PxDbObjectId>& ids) override {
        // Status first, then the number of entities: one entity picked gives "endSSGet 5100 1".
        log_.push_back("endSSGet " + std::to_string(status) + " " + std::to_string(ids.length()));
    }

private:
    Log& log_;
};

class NotificationOrder : public EditorTest {
protected:
    void SetUp() override {
        // The base class starts the runtime and opens the document, which has to happen before
        // commands are registered.
        EditorTest::SetUp();
        // The flag lasts for the whole process, so the commands are registered for the first test
        // only and later tests rely on them still being there.
        static bool registered = false;
        if (!registered)
            vstlRegisterEditorCommands();
        registered = true;
    }
    // Runs the command with the replies; the log holds what every reactor heard meanwhile.
    Log run(const char* command, std::vector<std::string> replies) {
        // Declared before the reactors so that it is destroyed after them, as they hold references
        // to it.
        Log log;
        ScriptedInput input(std::move(replies));
        EditorLog editor(log);
        DocumentLog documents(log);
        PromptLog prompts(log);
        vstlCommandProcessor().execute(command);
        // A reply left over would mean that the command asked for less than the test expects.
        EXPECT_TRUE(input.allRead()) << command;
        return log;
    }
};

// PxAp::kAutoWrite and PxAp::kNone as the lock notifications print them.
const std::string kAuto = std::to_string(PxAp::kAutoWrite);
const std::string kUnlocked = std::to_string(PxAp::kNone);

TEST_F(NotificationOrder, ACommandLocksThenPromptsThenUnlocksThenEnds) {
    // Two points and RETURN make three prompts, the last two with a base point. The lock is taken
    // after commandWillStart and released before commandEnded, so a reactor that hears
    // commandEnded finds the document unlocked.
    Log log = run("LINE", {"0,0", "10,0", ""});
    EXPECT_EQ(log, (Log{"commandWillStart LINE", "lockWillChange 0->" + kAuto + " LINE",
                        "lockChanged " + kAuto, "beginGetPoint", "endGetPoint 5100",
                        "beginGetPoint base", "endGetPoint 5100", "beginGetPoint base",
                        "endGetPoint 5000", "lockWillChange " + kAuto + "->" + kUnlocked + " ",
                        "lockChanged " + kUnlocked, "commandEnded LINE"}));
}

TEST_F(NotificationOrder, ACancelledPromptEndsTheCommandAsCancelled) {
    // The command is reported as CIRCLE, without the underscore and in capitals. A cancelled
    // command still releases its lock before its end is reported.
    Log log = run("_circle", {"^C"});
    EXPECT_EQ(log, (Log{"commandWillStart CIRCLE", "lockWillChange 0->" + kAuto + " CIRCLE",
                        "lockChanged " + kAuto, "beginGetPoint", "endGetPoint -5002",
                        "lockWillChange " + kAuto + "->" + kUnlocked + " ",
                        "lockChanged " + kUnlocked, "commandCancelled CIRCLE"}));
}

TEST_F(NotificationOrder, AnUnknownCommandStartsNothing) {
    // The unknown name is the only entry: no start, no lock and no end.
    EXPECT_EQ(run("NOSUCH", {}), (Log{"unknownCommand NOSUCH"}));
}

TEST_F(NotificationOrder, PickFirstChangesAreReportedWhenMadeAndWhenUsed) {
    PxDbObjectId target = line(0, 0, 10, 0);
    // The point 5,0 lies on the line and the empty reply ends the selection. The set is reported
    // as changed while the command still holds its lock.
    Log chosen = run("PSELECT", {"5,0", ""});
    EXPECT_EQ(chosen, (Log{"commandWillStart PSELECT", "lockWillChange 0->" + kAuto + " PSELECT",
                           "lockChanged " + kAuto, "beginSSGet", "endSSGet 5100 1",
                           "pickfirstModified", "lockWillChange " + kAuto + "->" + kUnlocked + " ",
                           "lockChanged " + kUnlocked, "commandEnded PSELECT"}));
    // ERASE gets no replies, because it works on the set that PSELECT left behind. Entries 0 to 2
    // are the start and the two lock notices, so entry 3 is the first thing the command itself
    // causes.
    Log erased = run("ERASE", {});
    EXPECT_EQ(erased[3], "pickfirstModified") << "the command takes the set";
    PxDbEntity* entity = nullptr;
    // The open is refused, so there is nothing to close afterwards.
    EXPECT_EQ(pxdbOpenObject(entity, target, PxDb::kForRead), Vstl::eWasErased);
}

TEST_F(NotificationOrder, UndoOptionsReportTheirSubCommands) {
    // This line comes before the mark, so Back must leave it for the later UNDO 1 to remove.
    run("LINE", {"0,0", "1,0", ""});
    Log marked = run("UNDO", {"Mark"});
    run("LINE", {"0,1", "1,1", ""});
    run("LINE", {"0,2", "1,2", ""});
    Log back = run("UNDO", {"Back"});
    Log counted = run("UNDO", {"1"});
    Log none = run("UNDO", {"Control", "None"});
    EXPECT_EQ(marked, (Log{"commandWillStart UNDO", "lockWillChange 0->" + kAuto + " UNDO",
                           "lockChanged " + kAuto, "undoSubcommandMark 2",
                           "lockWillChange " + kAuto + "->" + kUnlocked + " ",
                           "lockChanged " + kUnlocked, "commandEnded UNDO"}));
    // Entry 3 again follows the start and the two lock notices. In these entries the first number
    // is the activity and the second, where there is one, the count or the option.
    EXPECT_EQ(back[3], "undoSubcommandBack 2");
    EXPECT_EQ(counted[3], "undoSubcommandNumber 2 1");
    EXPECT_EQ(none[3], "undoSubcommandControl 2 0");
    // Back undid both lines after the mark, the number the first one.
    PxDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(pxdbOpenObject(model, db->modelSpaceId(), PxDb::kForRead), Vstl::eOk);
    int live = 0;
    for (PxDbObjectId id : model->entityIds()) {
        PxDbEntity* entity = nullptr;
        // An id in the list may belong to an entity that has been undone. Only those that open
        // count as live, and only those need closing.
        if (pxdbOpenObject(entity, id, PxDb::kForRead) == Vstl::eOk) {
            ++live;
            entity->close();
        }
    }
    model->close();
    EXPECT_EQ(live, 0);
    // Takes back the Control None from above before the test ends.
    run("UNDO", {"Control", "All"});
}

TEST_F(NotificationOrder, SwitchingLayoutsInsideTheLayoutCommand) {
    Log log = run("LAYOUT", {"Set", "layout1"});
    // The reply layout1 finds the layout despite its small letter, and the notice carries the name
    // as the layout spells it.
    EXPECT_EQ(log, (Log{"commandWillStart LAYOUT", "lockWillChange 0->" + kAuto + " LAYOUT",
                        "lockChanged " + kAuto, "layoutSwitched Layout1",
                        "lockWillChange " + kAuto + "->" + kUnlocked + " ",
                        "lockChanged " + kUnlocked, "commandEnded LAYOUT"}));
    EXPECT_FALSE(db->tilemode());
}

TEST_F(NotificationOrder, SettingTilemodeSwitchesTheLayoutBeforeTheVariableIsReported) {
    // SETVAR asks for the name first and then for the value.
    Log log = run("SETVAR", {"TILEMODE", "0"});
    const Log expected{"sysVarWillChange TILEMODE", "layoutSwitched Layout1",
                       "sysVarChanged TILEMODE"};
    Log seen;
    for (const std::string& entry : log) {
        // An rfind from position 0 that returns 0 means the entry starts with that text. The
        // command and lock entries are left out, as only the order of these two kinds matters
        // here.
        if (entry.rfind("sysVar", 0) == 0 || entry.rfind("layout", 0) == 0)
            seen.push_back(entry);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(db->tilemode());
    // Setting it to what it is already switches nothing.
    Log again = run("SETVAR", {"TILEMODE", "0"});
    EXPECT_EQ(std::count(again.begin(), again.end(), "layoutSwitched Layout1"), 0);
}

TEST_F(NotificationOrder, UUndoesABeginEndGroupAsOneStep) {
    // Added straight to the model space without a command, so it isn't part of what the commands
    // did.
    PxDbObjectId kept = line(0, -1, 1, -1);
    run("LINE", {"0,0", "1,0", ""});
    Log begun = run("UNDO", {"BEgin"});
    run("LINE", {"0,1", "1,1", ""});
    run("LINE", {"0,2", "1,2", ""});
    Log ended = run("UNDO", {"E"});
    EXPECT_EQ(begun[3], "undoSubcommandBegin 2");
    EXPECT_EQ(ended[3], "undoSubcommandEnd 2");
    // Had U taken back one command at a time, only the last line would go and three entities would
    // be left instead of two.
    run("U", {});
    // The two lines of the group went, the one before it stayed.
    PxDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(pxdbOpenObject(model, db->modelSpaceId(), PxDb::kForRead), Vstl::eOk);
    std::vector<PxDbObjectId> live;
    for (PxDbObjectId id : model->entityIds()) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) == Vstl::eOk) {
            live.push_back(id);
            entity->close();
        }
    }
    model->close();
    // Fatal on purpose, because front() on an empty list is undefined.
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live.front(), kept);
}

} // namespace

TEST_F(NotificationOrder, ZoomingChangesTheView) {
    line(0, 0, 10, 0);
    // E runs first, so the view has already changed once when P is asked for. Each option must
    // report exactly one change, not one for each step on the way.
    for (const char* option : {"E", "P"}) {
        Log log = run("ZOOM", {option});
        EXPECT_EQ(std::count(log.begin(), log.end(), "viewChanged"), 1) << option;
    }
}

TEST_F(NotificationOrder, ADocumentSaysItBeginsToCloseBeforeItGoes) {
    // Opens a second document, so that CLOSE doesn't take away the only one.
    run("NEW", {});
    Log log = run("CLOSE", {});
    Log closing;
    for (const std::string& entry : log) {
        // Keeps the three closing notices and drops the command and lock entries around them.
        if (entry == "beginClose" || entry == "docCloseWillStart" ||
            entry == "documentToBeDestroyed")
            closing.push_back(entry);
    }
    EXPECT_EQ(closing, (Log{"beginClose", "docCloseWillStart", "documentToBeDestroyed"}));
}

namespace {
// The command is a plain function without arguments, so it gets the id and hands back the open
// object through these two variables.
PxDbObjectId gLeftOpenId;
PxDbObject* gLeftOpen = nullptr;
// Leaves the object open when it returns, which is the state the warning is about. The test closes
// it through gLeftOpen.
void openAndForget() {
    pxdbOpenObject(gLeftOpen, gLeftOpenId, PxDb::kForRead);
}
} // namespace

TEST_F(NotificationOrder, ACommandThatLeavesAnObjectOpenIsWarned) {
    // Must be set before the command runs, since openAndForget reads it.
    gLeftOpenId = line(0, 0, 10, 0);
    ASSERT_EQ(
        pxedRegCmds()->addCommand("OPENTEST", "OpenAndForget", "OpenAndForget", 0, openAndForget),
        Vstl::eOk);
    // The command is executed here without run(), because the test needs the printed text and not
    // the log.
    ScriptedInput input({});
    vstlCommandProcessor().execute("OpenAndForget");
    EXPECT_NE(input.output.find("\nWarning: 1 object(s) left open by OPENANDFORGET."),
              std::string::npos)
        << input.output;
    // With the object closed, the next command must finish without the warning. It gets an input
    // of its own, so the first warning can't show up in the second output.
    gLeftOpen->close();
    ScriptedInput again({});
    vstlCommandProcessor().execute("LINE");
    EXPECT_EQ(again.output.find("left open"), std::string::npos) << again.output;
    // The command table outlasts this test, so the group is taken out again.
    pxedRegCmds()->removeGroup("OPENTEST");
}
