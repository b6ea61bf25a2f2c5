/*
 * Exercises the layout manager on a fresh drawing: listing, switching, creating, copying,
 * renaming, deleting and reordering layouts, and keeping the current one through a save. The
 * fixture opens a document for each test and passes its database to the manager's calls. A
 * recorder turns each layout notification into one line, so a test can compare what was announced,
 * in what order, and what was aborted. Beside the log, the tests read the drawing itself, such as
 * its current space and the entities in a layout's block.
 */
#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayout.h"
#include "PxDbLayoutManager.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxEditorReactor.h"
#include "PxRxDictionary.h"
#include "ap/VstlDocManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One line per notification: its name and the layout names it carried.
class LayoutRecorder : public PxDbLayoutManagerReactor {
public:
    // The recorder stays registered for its whole life, so it must be created after any setup
    // whose notifications should not be in the log.
    LayoutRecorder() { manager()->addReactor(this); }
    ~LayoutRecorder() override { manager()->removeReactor(this); }
    LayoutRecorder(const LayoutRecorder&) = delete;
    LayoutRecorder& operator=(const LayoutRecorder&) = delete;

    // Static, so that the fixture can also use it to initialise its own manager pointer.
    static PxDbLayoutManager* manager() { return pxdbHostApplicationServices()->layoutManager(); }

    void layoutCreated(const char* name, const PxDbObjectId&) override { add("created", name); }
    void layoutToBeRemoved(const char* name, const PxDbObjectId&) override {
        add("toBeRemoved", name);
    }
    void layoutRemoved(const char* name, const PxDbObjectId&) override { add("removed", name); }
    void abortLayoutRemoved(const char* name, const PxDbObjectId&) override {
        add("abortRemoved", name);
    }
    void layoutToBeCopied(const char* name, const PxDbObjectId&) override {
        add("toBeCopied", name);
    }
    // The new layout's id is kept so that a test can open the copy later, even after it has been
    // renamed.
    void layoutCopied(const char* from, const PxDbObjectId&, const char* to,
                      const PxDbObjectId& id) override {
        add("copied", std::string(from) + "->" + to);
        copiedId = id;
    }
    void abortLayoutCopied(const char* name, const PxDbObjectId&) override {
        add("abortCopied", name);
    }
    void layoutToBeRenamed(const char* from, const char* to, const PxDbObjectId&) override {
        add("toBeRenamed", std::string(from) + "->" + to);
    }
    void layoutRenamed(const char* from, const char* to, const PxDbObjectId&) override {
        add("renamed", std::string(from) + "->" + to);
    }
    void abortLayoutRename(const char* from, const char* to, const PxDbObjectId&) override {
        add("abortRename", std::string(from) + "->" + to);
    }
    void layoutSwitched(const char* name, const PxDbObjectId&) override { add("switched", name); }
    void plotStyleTableChanged(const char* table, const PxDbObjectId&) override {
        add("plotStyleTable", table);
    }
    // This notification names no layout, so the log shows that a reorder took place but not which
    // tab moved.
    void layoutsReordered() override { log.push_back("reordered"); }

    std::vector<std::string> log;
    PxDbObjectId copiedId;

private:
    // The inner parentheses matter: they make a std::string first, while what + " " would try to
    // add two character pointers and not compile.
    void add(const char* what, const std::string& names) { log.push_back(what + (" " + names)); }
};

class LayoutManager : public ::testing::Test {
protected:
    void SetUp() override {
        pxrxSysRegistry();
        vstlDocManager().appContextNewDocument(nullptr);
        // The database belongs to the document, so this pointer is good only until TearDown closes
        // it.
        db = pxDocManagerPtr()->curDocument()->database();
    }
    void TearDown() override { vstlDocManager().closeAll(); }

    // Puts a line into the given block so that a test can follow what happens to a layout's
    // contents. Once appended, the line belongs to the database, so it is closed and not deleted.
    PxDbObjectId addLine(PxDbObjectId blockId) {
        PxDbBlockTableRecord* block = nullptr;
        EXPECT_EQ(pxdbOpenObject(block, blockId, PxDb::kForWrite), Vstl::eOk);
        auto* line = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 1, 0));
        line->setDatabaseDefaults(db);
        PxDbObjectId id;
        EXPECT_EQ(block->appendPxDbEntity(id, line), Vstl::eOk);
        line->close();
        block->close();
        return id;
    }
    // Counts the entities that can be opened for reading. Erased ones can't be opened this way and
    // are left out, and a block that can't be opened counts as 0. It needs no fixture state, so it
    // also works on a database read from a file.
    static size_t entityCount(PxDbObjectId blockId) {
        PxDbBlockTableRecord* block = nullptr;
        if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
            return 0;
        size_t count = 0;
        for (PxDbObjectId id : block->entityIds()) {
            PxDbEntity* entity = nullptr;
            if (pxdbOpenObject(entity, id, PxDb::kForRead) == Vstl::eOk) {
                ++count;
                entity->close();
            }
        }
        block->close();
        return count;
    }
    // Copies the names into standard strings so that a whole list can be compared at once. The
    // order is the one getLayoutNames gives, which the tests rely on as the tab order.
    std::vector<std::string> names() const {
        PxArray<CString> list;
        EXPECT_EQ(manager->getLayoutNames(list, db), Vstl::eOk);
        std::vector<std::string> result;
        for (int i = 0; i < list.length(); ++i)
            result.emplace_back(static_cast<const char*>(list[i]));
        return result;
    }

    PxDbLayoutManager* manager = LayoutRecorder::manager();
    PxDbDatabase* db = nullptr;
};

TEST_F(LayoutManager, ANewDrawingHasModelAndOnePaperLayout) {
    EXPECT_EQ(names(), (std::vector<std::string>{"Model", "Layout1"}));
    EXPECT_EQ(manager->countLayouts(db), 2);
    EXPECT_STREQ(manager->findActiveLayout(true, db), "Model");
    // The first argument decides whether the model tab counts. With false, a drawing that is
    // showing Model answers with an empty name.
    EXPECT_STREQ(manager->findActiveLayout(false, db), "") << "model is not a paper layout";
    EXPECT_EQ(manager->getActiveLayoutBTRId(db), db->modelSpaceId());
    EXPECT_TRUE(manager->layoutExists("LAYOUT1", db)) << "names match in any case";
    // An unknown name gives a null id here, not an error status.
    EXPECT_TRUE(manager->findLayoutNamed("Layout9", db).isNull());
}

TEST_F(LayoutManager, SwitchingMovesTheCurrentSpaceAndTellsBothReactorKinds) {
    // The editor has its own kind of reactor for layout switches. This one keeps the names it
    // receives, to be compared with the layout manager's log.
    struct EditorLog : PxEditorReactor {
        void layoutSwitched(const char* name) override { names.emplace_back(name); }
        std::vector<std::string> names;
    } editorLog;
    pxedEditor()->addReactor(&editorLog);
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    ASSERT_EQ(manager->createLayout("Sheet", layoutId, blockId, db), Vstl::eOk);
    // Created after the new layout, so that only the switches are logged.
    LayoutRecorder recorder;

    // Asked for in lower case, but both logs must show the stored spelling "Sheet".
    ASSERT_EQ(manager->setCurrentLayout("sheet", db), Vstl::eOk);
    EXPECT_FALSE(db->tilemode());
    // Making a paper layout current also makes its block the drawing's paper space, so both ids
    // must now be that of the new block.
    EXPECT_EQ(db->paperSpaceId(), blockId);
    EXPECT_EQ(db->currentSpaceId(), blockId);
    EXPECT_EQ(manager->getActiveLayoutId(db), layoutId);
    ASSERT_EQ(manager->setCurrentLayout("Model", db), Vstl::eOk);
    EXPECT_TRUE(db->tilemode());
    // A name that isn't found is refused without a notification, which is why both logs hold just
    // two names.
    EXPECT_EQ(manager->setCurrentLayout("Nowhere", db), Vstl::eLayoutNotFound);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"switched Sheet", "switched Model"}));
    EXPECT_EQ(editorLog.names, (std::vector<std::string>{"Sheet", "Model"}));
    // The reactor is a local object, so the editor must let go of it before the test returns.
    pxedEditor()->removeReactor(&editorLog);

    PxDbLayout* layout = nullptr;
    // The tab selection is stored in the layout object itself, so it has to be opened to see that
    // the switch back to Model reached it.
    ASSERT_EQ(pxdbOpenObject(layout, manager->findLayoutNamed("Model", db), PxDb::kForRead),
              Vstl::eOk);
    EXPECT_TRUE(layout->getTabSelected());
    layout->close();
}

TEST_F(LayoutManager, CreateCopyRenameAndDeleteReportTheirSteps) {
    LayoutRecorder recorder;
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    ASSERT_EQ(manager->createLayout("Plan", layoutId, blockId, db), Vstl::eOk);
    // The new layout gets a line and a plot style table so that the copy has an entity and a
    // setting to carry over.
    addLine(blockId);
    ASSERT_EQ(manager->setPlotStyleTable("Plan", "mono.ctb", db), Vstl::eOk);
    // The source is given as "plan", and the notifications must still say "Plan".
    ASSERT_EQ(manager->copyLayout("plan", "Plan copy", db), Vstl::eOk);
    ASSERT_EQ(manager->renameLayout("Plan copy", "Detail", db), Vstl::eOk);
    ASSERT_EQ(manager->deleteLayout("Plan", db), Vstl::eOk);
    // Creating and setting the style table leave one entry each. Copying, renaming and deleting
    // leave two each, one before and one after the change, which makes eight.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{
                                "created Plan", "plotStyleTable mono.ctb", "toBeCopied Plan",
                                "copied Plan->Plan copy", "toBeRenamed Plan copy->Detail",
                                "renamed Plan copy->Detail", "toBeRemoved Plan", "removed Plan"}));
    EXPECT_EQ(names(), (std::vector<std::string>{"Model", "Layout1", "Detail"}));

    // The copy has its own block with copies of the entities, and the settings.
    PxDbLayout* copy = nullptr;
    ASSERT_EQ(pxdbOpenObject(copy, recorder.copiedId, PxDb::kForRead), Vstl::eOk);
    PxDbObjectId copyBlock = copy->getBlockTableRecordId();
    EXPECT_STREQ(copy->getCurrentStyleSheet(), "mono.ctb");
    // With Plan gone, Model is at 0, Layout1 at 1 and this layout at 2, so the deletion leaves no
    // gap.
    EXPECT_EQ(copy->getTabOrder(), 2) << "tabs renumbered after the deletion";
    copy->close();
    EXPECT_NE(copyBlock, blockId);
    EXPECT_EQ(entityCount(copyBlock), 1u);
    PxDbBlockTableRecord* deleted = nullptr;
    // Deleting a layout erases its block too, so a plain open reports it as erased.
    EXPECT_EQ(pxdbOpenObject(deleted, blockId, PxDb::kForRead), Vstl::eWasErased);
}

// Runs a table of requests that must fail and checks both the status and the notifications. A
// refusal that was announced must be followed by its abort, or a listener would go on waiting for
// the change.
TEST_F(LayoutManager, RefusalsAreAbortedAfterTheirAnnouncement) {
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    // Gives the drawing a second paper layout, so that there is a layout to rename or copy and a
    // name to collide with.
    ASSERT_EQ(manager->createLayout("Second", layoutId, blockId, db), Vstl::eOk);
    // One refused request. The lambdas capture nothing, so they convert to a plain function
    // pointer and get the manager and the database as arguments.
    struct Case {
        const char* what;
        Vstl::ErrorStatus (*run)(PxDbLayoutManager&, PxDbDatabase*);
        Vstl::ErrorStatus expected;
        std::vector<std::string> log;
    };
    // An empty log means the request was refused before anything was announced: an unknown layout
    // to delete, or a creation under a taken or invalid name. The other cases expect the
    // announcement and its abort as a pair.
    const Case cases[] = {
        {"model deleted",
         [](PxDbLayoutManager& m, PxDbDatabase* d) { return m.deleteLayout("Model", d); },
         Vstl::eInvalidLayout,
         {"toBeRemoved Model", "abortRemoved Model"}},
        {"unknown deleted",
         [](PxDbLayoutManager& m, PxDbDatabase* d) { return m.deleteLayout("None", d); },
         Vstl::eLayoutNotFound,
         {}},
        {"renamed onto another",
         [](PxDbLayoutManager& m, PxDbDatabase* d) {
             // "layout1" collides with "Layout1", because names are compared without regard to
             // case.
             return m.renameLayout("Second", "layout1", d);
         },
         Vstl::eDuplicateKey,
         {"toBeRenamed Second->layout1", "abortRename Second->layout1"}},
        {"renamed to nothing",
         [](PxDbLayoutManager& m, PxDbDatabase* d) { return m.renameLayout("Second", "", d); },
         Vstl::eInvalidLayout,
         {"toBeRenamed Second->", "abortRename Second->"}},
        {"model renamed",
         [](PxDbLayoutManager& m, PxDbDatabase* d) { return m.renameLayout("Model", "M", d); },
         Vstl::eInvalidLayout,
         {"toBeRenamed Model->M", "abortRename Model->M"}},
        {"model copied",
         [](PxDbLayoutManager& m, PxDbDatabase* d) { return m.copyLayout("Model", "M2", d); },
         Vstl::eInvalidLayout,
         {"toBeCopied Model", "abortCopied Model"}},
        {"copied onto another",
         [](PxDbLayoutManager& m, PxDbDatabase* d) { return m.copyLayout("Second", "Layout1", d); },
         Vstl::eDuplicateKey,
         {"toBeCopied Second", "abortCopied Second"}},
        {"created twice",
         [](PxDbLayoutManager& m, PxDbDatabase* d) {
             // The ids are there only because the call needs somewhere to write them; nothing
             // reads them.
             PxDbObjectId a;
             PxDbObjectId b;
             return m.createLayout("SECOND", a, b, d);
         },
         Vstl::eDuplicateKey,
         {}},
        {"created with an invalid name",
         [](PxDbLayoutManager& m, PxDbDatabase* d) {
             PxDbObjectId a;
             PxDbObjectId b;
             return m.createLayout("a<b", a, b, d);
         },
         Vstl::eInvalidLayout,
         {}},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case keeps the entries of one out of the next.
        LayoutRecorder recorder;
        EXPECT_EQ(c.run(*manager, db), c.expected) << c.what;
        EXPECT_EQ(recorder.log, c.log) << c.what;
    }
    // After all the refusals, the list of layouts must be just what it was before the first.
    EXPECT_EQ(names(), (std::vector<std::string>{"Model", "Layout1", "Second"}));
}

// Deletes the current paper layout while another remains, then tries to delete the one that is
// left.
TEST_F(LayoutManager, TheLastPaperLayoutStaysAndACurrentOneHandsOver) {
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    ASSERT_EQ(manager->createLayout("Second", layoutId, blockId, db), Vstl::eOk);
    // Layout1's block is the paper space even while Model is showing. The id is taken now because
    // the deletion below moves the paper space to another block.
    const PxDbObjectId firstPaper = db->paperSpaceId();
    addLine(firstPaper);
    ASSERT_EQ(manager->setCurrentLayout("Layout1", db), Vstl::eOk);
    LayoutRecorder recorder;
    ASSERT_EQ(manager->deleteLayout("Layout1", db), Vstl::eOk);
    // The switch falls between the two removal entries, so the successor is already current when
    // the old layout is reported as removed.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"toBeRemoved Layout1", "switched Second",
                                                      "removed Layout1"}));
    EXPECT_EQ(db->paperSpaceId(), blockId);
    EXPECT_FALSE(db->tilemode());
    // The line added above must not count any more, whether its block can no longer be opened or
    // the line itself is erased.
    EXPECT_EQ(entityCount(firstPaper), 0u);
    // Second is now the last paper layout, and a drawing has to keep one.
    EXPECT_EQ(manager->deleteLayout("Second", db), Vstl::eInvalidLayout);
}

TEST_F(LayoutManager, TabOrderMovesALayoutAndTellsOfTheReorder) {
    // Reused by both calls, since the test refers to the layouts by name alone.
    PxDbObjectId a;
    PxDbObjectId b;
    ASSERT_EQ(manager->createLayout("Second", a, b, db), Vstl::eOk);
    ASSERT_EQ(manager->createLayout("Third", a, b, db), Vstl::eOk);
    LayoutRecorder recorder;
    // Model holds position 0, so 1 is the first place a paper layout can take. Layout1 and Second
    // each move up by one.
    ASSERT_EQ(manager->setTabOrder("Third", 1, db), Vstl::eOk);
    EXPECT_EQ(names(), (std::vector<std::string>{"Model", "Third", "Layout1", "Second"}));
    // Four layouts fill positions 0 to 3, so 4 is past the end.
    EXPECT_EQ(manager->setTabOrder("Third", 4, db), Vstl::eInvalidLayout);
    // Model can't leave position 0. Neither refusal is announced, so the log holds the single
    // successful move.
    EXPECT_EQ(manager->setTabOrder("Model", 1, db), Vstl::eInvalidLayout);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"reordered"}));
}

TEST_F(LayoutManager, TheCurrentPaperLayoutSurvivesSaveAndReopen) {
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    ASSERT_EQ(manager->createLayout("Sheet", layoutId, blockId, db), Vstl::eOk);
    ASSERT_EQ(manager->setCurrentLayout("Sheet", db), Vstl::eOk);
    // The line marks Sheet's block, so that the paper space can be recognised after reading the
    // file back.
    addLine(blockId);
    const std::string path =
        (std::filesystem::temp_directory_path() / "vestrel_layout_manager_test.dwg").string();
    ASSERT_EQ(db->saveAs(path.c_str(), false), Vstl::eOk);
    // A second database, apart from the document's. The manager's calls below are told to look at
    // it through their database argument.
    PxDbDatabase reopened(false, true);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Vstl::eOk);
    // Removed before the checks, so that a failed expectation does not leave the file behind.
    std::filesystem::remove(path);
    EXPECT_STREQ(manager->findActiveLayout(true, &reopened), "Sheet");
    EXPECT_EQ(entityCount(reopened.paperSpaceId()), 1u);
    // Model, Layout1 and Sheet.
    EXPECT_EQ(manager->countLayouts(&reopened), 3);
}

} // namespace
