/*
 * Runs real database operations on a line and compares what the attached transient monitors print
 * with lines assembled by the helpers below. A test attaches first and creates its ScriptedInput
 * afterwards, so the captured text starts with the operation under test. Some tests compare the
 * whole output to fix the order of events, others search for one line among many. The fixture owns
 * both monitors and releases them before the drawing is closed.
 */
#include "PxDbIdMapping.h"
#include "PxDbUndoController.h"
#include "ReactorTestSupport.h"

#include <memory>
#include <vector>

namespace {

// An empty tag yields 15 spaces in its place, which is how the second line of a copy report is
// expected.
std::string objectLine(const char* tag, const char* label, const char* className, PxDbObjectId id) {
    return lineStart(tag) + "{" + padded(label, 18) + ": " + className + ", " + hexHandle(id) +
           "} ";
}

// The closed report has the padded label but neither class nor handle, so no id is needed here.
std::string closedLine(const char* tag) {
    return lineStart(tag) + "{" + padded("Object Closed", 18) + ": } ";
}

// Converted to a vector so that the ids can be compared in one EXPECT_EQ, order included.
std::vector<PxDbObjectId> idsOf(const PxDbObjectIdArray& ids) {
    return std::vector<PxDbObjectId>(ids.begin(), ids.end());
}

class TransientMonitors : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        lineId = addLine();
    }
    // The monitors go first, while the objects they are attached to still exist; closing the
    // documents before that would end the objects under them. A test that has already reset a
    // monitor is no problem, as resetting an empty unique_ptr does nothing.
    void TearDown() override {
        entityMonitor.reset();
        objectMonitor.reset();
        DrawingTest::TearDown();
    }
    // Hands on the result of attachTo(), which is false when the monitor is already on the object.
    // The object is closed again before returning, so a test can open it straight away.
    bool attach(auto& monitor, PxDbObjectId id) {
        PxDbObject* object = open(id, PxDb::kForWrite);
        const bool attached = monitor->attachTo(object);
        object->close();
        return attached;
    }

    PxDbObjectId lineId;
    std::unique_ptr<KedvoTransientObjReactor> objectMonitor =
        std::make_unique<KedvoTransientObjReactor>();
    std::unique_ptr<KedvoTransientEntReactor> entityMonitor =
        std::make_unique<KedvoTransientEntReactor>();
};

TEST_F(TransientMonitors, AttachingTwiceToAnObjectAttachesOnce) {
    EXPECT_TRUE(attach(objectMonitor, lineId));
    EXPECT_FALSE(attach(objectMonitor, lineId));
    EXPECT_EQ(idsOf(objectMonitor->attachedIds()), std::vector<PxDbObjectId>{lineId});
    PxDbObject* line = open(lineId, PxDb::kForRead);
    // The line's own reactor list is checked as well as the monitor's id list, since the second
    // attach must leave both with one entry.
    EXPECT_EQ(line->reactors()->length(), 1);
    line->close();
}

TEST_F(TransientMonitors, AModifiedEntityReportsEveryStepWithEachMonitorsTag) {
    attach(objectMonitor, lineId);
    attach(entityMonitor, lineId);
    // Created after the attaching, which itself opens and closes the line, so only the text from
    // moveStart() is compared.
    ScriptedInput output({});
    moveStart(lineId);
    const char* obj = "{OBJ T-REACTOR}";
    const char* ent = "{ENT T-REACTOR}";
    // For every event they share, the object monitor's line precedes the entity monitor's,
    // matching the order of attachment. "Modified Graphics" comes from the entity monitor alone,
    // and the closed lines come last.
    EXPECT_EQ(output.output, objectLine(obj, "Open For Modify", "PxDbLine", lineId) +
                                 objectLine(ent, "Open For Modify", "PxDbLine", lineId) +
                                 objectLine(obj, "Modified", "PxDbLine", lineId) +
                                 objectLine(ent, "Modified", "PxDbLine", lineId) +
                                 objectLine(ent, "Modified Graphics", "PxDbLine", lineId) +
                                 closedLine(obj) + closedLine(ent));
}

TEST_F(TransientMonitors, EraseAndItsUndoReportEraseThenUnerase) {
    attach(objectMonitor, lineId);
    PxDbUndoController& undo = *database->undoController();
    // The erase and the close both lie inside the group, so the single undo() below takes the
    // erase back.
    undo.beginGroup("ERASE");
    PxDbObject* line = open(lineId, PxDb::kForWrite);
    ScriptedInput output({});
    ASSERT_EQ(line->erase(), Vstl::eOk);
    // Compared while the line is still open, so nothing reported on closing can be part of the
    // expected text.
    EXPECT_EQ(output.output, objectLine("{OBJ T-REACTOR}", "Open For Modify", "PxDbLine", lineId) +
                                 objectLine("{OBJ T-REACTOR}", "Erase", "PxDbLine", lineId));
    line->close();
    undo.endGroup();
    // Drops the erase reports so that the search below sees only what undo() prints.
    output.output.clear();
    ASSERT_EQ(undo.undo(), Vstl::eOk);
    const std::string unerase = objectLine("{OBJ T-REACTOR}", "Un-erase", "PxDbLine", lineId);
    EXPECT_NE(output.output.find(unerase), std::string::npos) << output.output;
}

TEST_F(TransientMonitors, ACopyReportsTheSourceAndTheNewObjectUnderIt) {
    attach(entityMonitor, lineId);
    PxDbObjectIdArray ids;
    ids.append(lineId);
    PxDbIdMapping idMap;
    ScriptedInput output({});
    ASSERT_EQ(database->deepCloneObjects(ids, database->modelSpaceId(), idMap), Vstl::eOk);
    // Only the source id is filled in; compute() looks it up in the mapping and supplies the id of
    // the copy, needed for its handle.
    PxDbIdPair pair(lineId, PxDbObjectId::kNull, false);
    ASSERT_TRUE(idMap.compute(pair));
    const std::string copied = objectLine("{ENT T-REACTOR}", "Copied", "PxDbLine", lineId) +
                               objectLine("", "New Object", "PxDbLine", pair.value());
    EXPECT_NE(output.output.find(copied), std::string::npos) << output.output;
    EXPECT_EQ(idsOf(entityMonitor->attachedIds()), std::vector<PxDbObjectId>{lineId})
        << "a transient monitor does not follow the copy";
}

TEST_F(TransientMonitors, GoodbyeIsReportedAndForgetsTheObject) {
    // A second database is used because the test has to destroy it, while the fixture's database
    // must last until TearDown.
    auto other = std::make_unique<PxDbDatabase>(true, true);
    const PxDbObjectId otherLine = addLine(other.get());
    attach(objectMonitor, otherLine);
    const std::string goodbye = objectLine("{OBJ T-REACTOR}", "Goodbye", "PxDbLine", otherLine);
    ScriptedInput output({});
    other.reset();
    EXPECT_NE(output.output.find(goodbye), std::string::npos) << output.output;
    // The monitor must drop the id as well as report it, or it would later try to detach from an
    // object that is gone.
    EXPECT_TRUE(objectMonitor->attachedIds().isEmpty());
}

TEST_F(TransientMonitors, DetachingStopsTheReportsOfThatObjectOnly) {
    const PxDbObjectId second = addLine();
    attach(objectMonitor, lineId);
    attach(objectMonitor, second);
    objectMonitor->detachFrom(lineId);
    EXPECT_EQ(idsOf(objectMonitor->attachedIds()), std::vector<PxDbObjectId>{second});
    ScriptedInput output({});
    moveStart(lineId);
    // Nothing at all may be printed: opening, modifying and closing the detached line are each
    // reported otherwise.
    EXPECT_EQ(output.output, "");
    moveStart(second);
    EXPECT_NE(output.output.find(objectLine("{OBJ T-REACTOR}", "Modified", "PxDbLine", second)),
              std::string::npos);
}

TEST_F(TransientMonitors, DestroyingAMonitorRemovesItFromItsObjectsErasedOnesIncluded) {
    const PxDbObjectId erasedLine = addLine();
    attach(entityMonitor, lineId);
    attach(entityMonitor, erasedLine);
    // Erased while the monitor is attached, so the monitor's destructor has an erased object among
    // those it must detach from.
    PxDbObject* toErase = open(erasedLine, PxDb::kForWrite);
    toErase->erase();
    toErase->close();
    ScriptedInput output({});
    entityMonitor.reset();
    for (PxDbObjectId id : {lineId, erasedLine}) {
        // The fixture's open() passes true as its last argument, which lets the erased line be
        // opened too.
        PxDbObject* object = open(id, PxDb::kForRead);
        EXPECT_TRUE(object->reactors()->isEmpty());
        object->close();
    }
    EXPECT_EQ(output.output.find("ZEV ERROR"), std::string::npos) << output.output;
}

TEST_F(TransientMonitors, WithEverySwitchOffNoStateDialogIsOpened) {
    // The lambda below captures nothing and can count only through a static. It is set to 0
    // separately because a static keeps its value if the test is repeated in one process.
    static int opened = 0;
    opened = 0;
    KedvoObjReactorEvents::setStateDialog(
        [](const PxDbObject*, PxDbObjectId, const char*, bool) { ++opened; });
    attach(objectMonitor, lineId);
    {
        ScriptedInput output({});
        moveStart(lineId);
    }
    EXPECT_EQ(opened, 0);
    // One switch is turned on and the same move repeated. The move also raises open, close and
    // similar events, so a count of 1 shows that the switches work separately.
    KedvoObjReactorEvents::transientSwitches().set(KedvoObjEvent::kModified, true);
    {
        ScriptedInput output({});
        moveStart(lineId);
    }
    EXPECT_EQ(opened, 1) << "only the modified switch is on";
    // The switches and the dialog hook are reached through the class, not through this fixture's
    // monitors, so they would carry over into later tests unless put back.
    KedvoObjReactorEvents::transientSwitches().setAll(false);
    KedvoObjReactorEvents::setStateDialog(nullptr);
}

} // namespace
