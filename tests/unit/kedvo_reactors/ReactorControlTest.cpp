// Switching the system monitors as the reactor control dialog's system page does on OK, and
// their removal at module unload.
#include "PxTransactionManager.h"
#include "ReactorTestSupport.h"
#include "reactors/KedvoDLinkerReactor.h"
#include "reactors/KedvoDocumentReactor.h"
#include "reactors/KedvoEdInputContextReactor.h"
#include "reactors/KedvoEditorReactor.h"
#include "reactors/KedvoEventReactor.h"
#include "reactors/KedvoGsReactor.h"
#include "reactors/KedvoLayoutManagerReactor.h"
#include "reactors/KedvoLongTransactionReactor.h"
#include "reactors/KedvoReactorState.h"
#include "reactors/KedvoTransactionReactor.h"
#include "reactors/KedvoUiTdcSysReactors.h"
#include "util/KedvoText.h"

#include <memory>

namespace {

using Boxes = KedvoUiTdcSysReactors::Boxes;

class ReactorControl : public DrawingTest {
protected:
    // The monitors live in the state behind kedvoReactors(), outside the fixture, and would
    // otherwise stay on for the next test. They are removed while the drawing of DrawingTest still
    // exists, and the ScriptedInput takes up the lines that the removal prints.
    void TearDown() override {
        ScriptedInput quiet({});
        kedvoRemoveSystemReactors();
        DrawingTest::TearDown();
    }

    // The boxes state the complete wanted setting, not a change to it: a monitor whose box is 0 is
    // switched off if it was on. The returned text covers this one call, so an empty string means
    // that nothing was announced.
    static std::string apply(const Boxes& boxes) {
        ScriptedInput output({});
        KedvoUiTdcSysReactors::apply(boxes);
        return output.output;
    }
};

// Ties one box to its monitor. The member pointer on picks the box in whatever Boxes object a test
// uses, exists asks whether the monitor object is there, and both texts are compared in full.
struct MonitorCase {
    const char* name;
    int Boxes::*on;
    bool (*exists)();
    const char* onText;
    const char* offText;
};

// Takes a pointer to a field of KedvoReactorState as template argument, so that each instance is a
// plain function that fits MonitorCase::exists. With auto, the fields may have different types.
template <auto Member> bool exists() {
    return kedvoReactors().*Member != nullptr;
}

// The database, input and transaction rows have two lines each, because these monitors attach to
// databases or documents. The order turns round between them: Turned On comes before Attaching,
// but Removing comes before Turned Off.
const MonitorCase kMonitors[] = {
    {"editor", &Boxes::editorOn, exists<&KedvoReactorState::editor>,
     "\nEditor Reactor Spy Turned On ...", "\nEditor Reactor Spy Turned Off ..."},
    {"event", &Boxes::eventOn, exists<&KedvoReactorState::event>,
     "\nEvent Reactor Spy Turned On ...", "\nEvent Reactor Spy Turned Off ..."},
    {"database", &Boxes::databaseOn, exists<&KedvoReactorState::database>,
     "\nDatabase Reactor Spy Turned On ...\nAttaching Database Reactor to all active "
     "databases...",
     "\nRemoving Database Reactor from all active databases...\nDatabase Reactor Spy Turned "
     "Off ..."},
    {"document", &Boxes::documentOn, exists<&KedvoReactorState::document>,
     "\nDocument Reactor Spy Turned On ...", "\nDocument Reactor Spy Turned Off ..."},
    {"dynamic linker", &Boxes::dynamicLinkerOn, exists<&KedvoReactorState::dynamicLinker>,
     "\nDynamic Linker Reactor Spy Turned On ...", "\nDynamic Linker Reactor Spy Turned Off ..."},
    {"graphics", &Boxes::graphicsSystemOn, exists<&KedvoReactorState::graphicsSystem>,
     "\nGraphics System Reactor Spy Turned On ...", "\nGraphics System Reactor Spy Turned Off ..."},
    {"input", &Boxes::editorInputOn, exists<&KedvoReactorState::editorInput>,
     "\nEditor Input Reactor Spy Turned On ...\nAttaching Editor Input Reactor to all "
     "documents...",
     "\nRemoving Editor Input Reactor from all documents...\nEditor Input Reactor Spy Turned "
     "Off ..."},
    {"long transaction", &Boxes::longTransactionOn, exists<&KedvoReactorState::longTransaction>,
     "\nLong Transaction Reactor Spy Turned On ...",
     "\nLong Transaction Reactor Spy Turned Off ..."},
    {"layout", &Boxes::layoutManagerOn, exists<&KedvoReactorState::layoutManager>,
     "\nLayout Manager Reactor Spy Turned On ...", "\nLayout Manager Reactor Spy Turned Off ..."},
    {"transaction", &Boxes::transactionOn, exists<&KedvoReactorState::transaction>,
     "\nTransaction Reactor Spy Turned On ...\nAttaching Transaction Reactor to all active "
     "databases...",
     "\nRemoving Transaction Reactor from all active databases...\nTransaction Reactor Spy "
     "Turned Off ..."},
};

TEST_F(ReactorControl, EachOnBoxCreatesItsMonitorAndClearingItDeletesIt) {
    for (const MonitorCase& monitor : kMonitors) {
        // Adds the row's name to a failure message, since the expectations below are the same for
        // each row.
        SCOPED_TRACE(monitor.name);
        Boxes boxes;
        boxes.*monitor.on = 1;
        EXPECT_EQ(apply(boxes), monitor.onText);
        EXPECT_TRUE(monitor.exists());
        EXPECT_EQ(KedvoUiTdcSysReactors::currentBoxes().*monitor.on, 1);
        EXPECT_EQ(apply(boxes), "") << "already on";
        // Boxes{} has no monitor box set, so this switches the current one off, and the next row
        // starts with none on.
        EXPECT_EQ(apply(Boxes{}), monitor.offText);
        EXPECT_FALSE(monitor.exists());
    }
}

TEST_F(ReactorControl, WithNoMonitorOnTheBoxesAreClearButSuppressWhileDragging) {
    const Boxes boxes = KedvoUiTdcSysReactors::currentBoxes();
    for (const MonitorCase& monitor : kMonitors)
        EXPECT_EQ(boxes.*monitor.on, 0) << monitor.name;
    EXPECT_EQ(boxes.databaseDetails, 0);
    EXPECT_EQ(boxes.editorInputDetails, 0);
    // This box shows 1 even though there is no input monitor to ask.
    EXPECT_EQ(boxes.suppressWhileDragging, 1);
    // Applying the boxes as they were shown must change nothing, like pressing OK on an untouched
    // page.
    EXPECT_EQ(apply(boxes), "");
}

TEST_F(ReactorControl, SeveralMonitorsSwitchInTheDialogOrder) {
    Boxes boxes;
    // Set in the reverse of the expected order, so the sequence in the text has to come from
    // apply.
    boxes.transactionOn = 1;
    boxes.databaseOn = 1;
    boxes.editorOn = 1;
    const std::string out = apply(boxes);
    const auto editor = out.find("Editor Reactor Spy Turned On");
    const auto database = out.find("Database Reactor Spy Turned On");
    const auto transaction = out.find("Transaction Reactor Spy Turned On");
    // Checking the last position is enough. A missing text gives npos, the largest value, so if
    // the editor or database line were absent, one of the comparisons below would fail.
    ASSERT_NE(transaction, std::string::npos);
    EXPECT_LT(editor, database);
    EXPECT_LT(database, transaction);
}

TEST_F(ReactorControl, DetailBoxesReachAMonitorThatIsAlreadyOn) {
    Boxes boxes;
    boxes.databaseOn = 1;
    boxes.editorInputOn = 1;
    apply(boxes);
    // The On boxes stay at 1 and only the settings change. Empty output then shows that no monitor
    // was switched off and on again to take them over.
    boxes.databaseDetails = 1;
    boxes.editorInputDetails = 1;
    boxes.suppressWhileDragging = 0;
    EXPECT_EQ(apply(boxes), "");
    EXPECT_TRUE(kedvoReactors().database->showDetails());
    EXPECT_TRUE(kedvoReactors().editorInput->showDetails());
    EXPECT_FALSE(kedvoReactors().editorInput->suppressWhileDragging());
    const Boxes shown = KedvoUiTdcSysReactors::currentBoxes();
    EXPECT_EQ(shown.databaseDetails, 1);
    EXPECT_EQ(shown.suppressWhileDragging, 0);
}

TEST_F(ReactorControl, TheDatabaseMonitorWatchesEveryActiveDatabaseUntilSwitchedOff) {
    // Created before the monitor is switched on, so that it is among the databases the monitor
    // attaches to.
    auto other = std::make_unique<PxDbDatabase>(true, true);
    Boxes boxes;
    boxes.databaseOn = 1;
    apply(boxes);
    {
        // The inner block ends this capture before apply opens its own.
        ScriptedInput output({});
        addLine(other.get());
        EXPECT_NE(output.output.find("Appended"), std::string::npos);
    }
    apply(Boxes{});
    ScriptedInput output({});
    addLine(other.get());
    addLine();
    EXPECT_EQ(output.output, "");
}

TEST_F(ReactorControl, ATransactionManagerSharedByDatabasesIsServedOnce) {
    // Databases without a document share one manager.
    auto first = std::make_unique<PxDbDatabase>(true, true);
    auto second = std::make_unique<PxDbDatabase>(true, true);
    // The rest depends on this: with separate managers there would be no duplicate to skip.
    ASSERT_EQ(first->transactionManager(), second->transactionManager());
    Boxes boxes;
    boxes.transactionOn = 1;
    const std::string out = apply(boxes);
    CString text;
    // The expected line names second, because the shared manager is already served when first is
    // reached.
    const std::string skipped = std::string("\nSkipping duplicate transaction manager for: (") +
                                KedvoText::databaseText(second.get(), text) + ")";
    EXPECT_NE(out.find(skipped), std::string::npos) << out;
    // The drawing's own manager is served.
    CString drawingText;
    // Searched without the Skipping prefix, so the drawing's bracketed name must not appear in the
    // output at all.
    const std::string drawingSkipped =
        std::string("(") + KedvoText::databaseText(database, drawingText) + ")";
    EXPECT_EQ(out.find(drawingSkipped), std::string::npos) << out;
}

TEST_F(ReactorControl, UnloadRemovesEveryMonitorWithoutTheOffLines) {
    Boxes all;
    for (const MonitorCase& monitor : kMonitors)
        all.*monitor.on = 1;
    apply(all);
    ScriptedInput output({});
    kedvoRemoveSystemReactors();
    // Only the three monitors that attach to databases or documents print here. The transaction
    // monitor goes before the input monitor, unlike their order in kMonitors.
    EXPECT_EQ(output.output, "\nRemoving Database Reactor from all active databases..."
                             "\nRemoving Transaction Reactor from all active databases..."
                             "\nRemoving Editor Input Reactor from all documents...");
    for (const MonitorCase& monitor : kMonitors)
        EXPECT_FALSE(monitor.exists()) << monitor.name;
    // A database monitor that was still attached would report this append under its tag.
    addLine();
    EXPECT_EQ(output.output.find("DB REACTOR"), std::string::npos);
}

} // namespace
