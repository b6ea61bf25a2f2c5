/*
 * Checks the history behind Back and Forward, and the search that picks a drawing's objects by
 * text. Both fixtures build a database of their own for each test, which supplies the ids. A
 * history case is a script of words that run() plays on a fresh history and boils down to one
 * string, so that a whole scenario fits on a line of the table. A search case gathers the
 * database's ids into a scope, hands it to a finder and looks at the ids and notes that come back.
 */
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "ScriptedInput.h"
#include "inspect/KedvoBrowseHistory.h"
#include "inspect/KedvoObjectFind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class BrowseHistory : public ::testing::Test {
protected:
    // Runs the steps ("visit N", "back", "forward") on the history, then names the current
    // entry by its index in objects (-1 for none) with the state of both buttons.
    std::string run(const std::vector<std::string>& steps) {
        KedvoBrowseHistory history;
        // "visit null" must be tested before the general branch, which takes the text after the
        // six characters of "visit " as a number; at() throws if that index is past the four
        // objects.
        for (const std::string& step : steps) {
            if (step == "back")
                history.back();
            else if (step == "forward")
                history.forward();
            else if (step == "visit null")
                history.visit(PxDbObjectId::kNull);
            else
                history.visit(objects.at(std::stoul(step.substr(6))));
        }
        // Stays -1 when the current id equals none of the objects, as for a history with no
        // entries.
        int current = -1;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i] == history.current())
                current = static_cast<int>(i);
        }
        return std::to_string(current) + (history.canGoBack() ? " back" : "") +
               (history.canGoForward() ? " forward" : "") + " of " + std::to_string(history.size());
    }

    // Must stay declared ahead of objects, whose initialiser reads it: members are built in the
    // order of declaration.
    std::unique_ptr<PxDbDatabase> database = std::make_unique<PxDbDatabase>(true, true);
    // The ids have to differ from one another, or run() could not tell which entry is current.
    std::vector<PxDbObjectId> objects{database->layerTableId(), database->layerZero(),
                                      database->namedObjectsDictionaryId(),
                                      database->blockTableId()};
};

TEST_F(BrowseHistory, MovesLikeAWebBrowser) {
    struct Case {
        std::vector<std::string> steps;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "-1 of 0"},
        {{"back", "forward"}, "-1 of 0"},
        {{"visit 0"}, "0 of 1"},
        {{"visit 0", "visit 1", "visit 2"}, "2 back of 3"},
        {{"visit 0", "visit 1", "visit 2", "back"}, "1 back forward of 3"},
        {{"visit 0", "visit 1", "visit 2", "back", "back", "back"}, "0 forward of 3"},
        {{"visit 0", "visit 1", "back", "forward", "forward"}, "1 back of 2"},
        // Showing the entry's own object again, or nothing, keeps the entries ahead.
        {{"visit 0", "visit 1", "back", "visit 0"}, "0 forward of 2"},
        {{"visit 0", "visit 1", "back", "visit null"}, "0 forward of 2"},
        // Another object after Back drops them.
        {{"visit 0", "visit 1", "visit 2", "back", "back", "visit 3"}, "3 back of 2"},
        // An object may come back later as an entry of its own.
        {{"visit 0", "visit 1", "visit 0"}, "0 back of 3"},
    };
    for (const Case& c : cases) {
        std::string steps;
        for (const std::string& step : c.steps)
            steps += step + "; ";
        EXPECT_EQ(run(c.steps), c.expected) << steps;
    }
}

class ObjectFind : public ::testing::Test {
protected:
    // Closes both the circle and the model space, so a test can open them again, for instance to
    // erase the circle by the returned id.
    PxDbObjectId addCircle(double radius) {
        PxDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(pxdbOpenObject(model, database->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        auto* circle = new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, radius);
        PxDbObjectId id;
        EXPECT_EQ(model->appendPxDbEntity(id, circle), Vstl::eOk);
        circle->close();
        model->close();
        return id;
    }

    ScriptedInput output{{}};
    std::unique_ptr<PxDbDatabase> database = std::make_unique<PxDbDatabase>(true, true);
};

TEST_F(ObjectFind, ListsEachMatchOnceAndLeavesErasedObjectsOut) {
    const PxDbObjectId kept = addCircle(2.0);
    const PxDbObjectId erased = addCircle(3.0);
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, erased, PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(object->erase(), Vstl::eOk);
    object->close();

    PxDbObjectIdArray scope;
    kedvoDatabaseObjectIds(database.get(), scope);
    EXPECT_TRUE(scope.contains(kept));
    EXPECT_FALSE(scope.contains(erased));

    // Now holds the kept circle twice and the erased one once, so the single match below shows
    // that the finder itself drops repeats and erased objects.
    scope.append(kept);
    scope.append(erased);
    KedvoFindOptions options;
    // In lower case on purpose: it matches the class name PxDbCircle only while case is ignored.
    options.text = "pxdbcircle";
    PxDbObjectIdArray found;
    CStringArray notes;
    KedvoObjectFinder(options).find(scope, found, notes);
    ASSERT_EQ(found.length(), 1);
    EXPECT_EQ(found[0], kept);
    EXPECT_STREQ(notes[0], "class PxDbCircle");

    options.matchCase = true;
    // Emptied so that the zero below does not depend on whether find() appends to the list or
    // replaces it.
    found.setLogicalLength(0);
    KedvoObjectFinder(options).find(scope, found, notes);
    EXPECT_EQ(found.length(), 0);
}

} // namespace
