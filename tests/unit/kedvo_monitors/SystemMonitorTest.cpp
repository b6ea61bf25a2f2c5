// The lines of the document, dynamic linker, graphics, layout, long transaction and
// transaction monitors, driven through the host services they watch.
#include "MonitorFixture.h"

#include "PxApLongTransactionManager.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbIdMapping.h"
#include "PxDbLayoutManager.h"
#include "PxDbLine.h"
#include "PxGsManager.h"
#include "PxRxClass.h"
#include "PxRxDynamicLinker.h"
#include "PxTransactionManager.h"
#include "reactors/KedvoDLinkerReactor.h"
#include "reactors/KedvoDocumentReactor.h"
#include "reactors/KedvoEditorReactor.h"
#include "reactors/KedvoEventReactor.h"
#include "reactors/KedvoGsReactor.h"
#include "reactors/KedvoLayoutManagerReactor.h"
#include "reactors/KedvoLongTransactionReactor.h"
#include "reactors/KedvoTransactionReactor.h"
#include "util/KedvoTools.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Needs only the class registry, so it is a plain TEST without a document. Each monitor class is
// registered, then its descriptor is checked for its own name and for the host interface it
// derives from.
TEST(MonitorClasses, RegisterUnderTheirNamesWithTheHostInterfaceAsParent) {
    pxrxSysRegistry();
    struct Case {
        // Both members point to static functions, so one loop can handle classes that are
        // otherwise unrelated and no monitor has to be created.
        void (*init)();
        PxRxClass* (*desc)();
        const char* name;
        const char* parent;
    };
    const Case cases[] = {
        {KedvoDLinkerReactor::rxInit, KedvoDLinkerReactor::desc, "KedvoDLinkerReactor",
         "PxRxDLinkerReactor"},
        {KedvoDocumentReactor::rxInit, KedvoDocumentReactor::desc, "KedvoDocumentReactor",
         "PxApDocManagerReactor"},
        {KedvoEditorReactor::rxInit, KedvoEditorReactor::desc, "KedvoEditorReactor",
         "PxEditorReactor"},
        {KedvoEventReactor::rxInit, KedvoEventReactor::desc, "KedvoEventReactor",
         "PxRxEventReactor"},
        {KedvoLayoutManagerReactor::rxInit, KedvoLayoutManagerReactor::desc,
         "KedvoLayoutManagerReactor", "PxDbLayoutManagerReactor"},
        {KedvoLongTransactionReactor::rxInit, KedvoLongTransactionReactor::desc,
         "KedvoLongTransactionReactor", "PxApLongTransactionReactor"},
        {KedvoTransactionReactor::rxInit, KedvoTransactionReactor::desc, "KedvoTransactionReactor",
         "PxTransactionReactor"},
    };
    for (const Case& c : cases) {
        // Registration comes first, because the descriptor and its parent are read straight
        // afterwards.
        c.init();
        PxRxClass* descriptor = c.desc();
        // Stops the test before a null descriptor is dereferenced by the checks below.
        ASSERT_NE(descriptor, nullptr) << c.name;
        EXPECT_STREQ(descriptor->name(), c.name);
        // Descriptors are compared by address: the parent must be the very object the registry
        // returns for that name.
        EXPECT_EQ(descriptor->myParent(), pxrxClassNamed(c.parent)) << c.name;
    }
}

// Attaches a monitor to the document manager once the fixture's first document is open. Its
// creation is therefore not reported, and each test starts with an empty capture.
class DocumentMonitor : public MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        pxDocManagerPtr()->addReactor(&monitor);
        printed();
    }
    void TearDown() override {
        // Detached before the base class closes the documents, so the closing is not reported to
        // it.
        pxDocManagerPtr()->removeReactor(&monitor);
        MonitorTest::TearDown();
    }
    std::string tag(PxApDocument* doc) const {
        // Builds the expected prefix from the title at the moment of the call; the document
        // therefore has to exist already, and must not be null.
        return std::string("\n<DOC REACTOR: ") + doc->docTitle() + "> : ";
    }
    KedvoDocumentReactor monitor;
};

TEST_F(DocumentMonitor, ANewDocumentIsReportedUnderItsTitle) {
    ASSERT_EQ(pxDocManagerPtr()->appContextNewDocument(nullptr), Vstl::eOk);
    // The new document becomes the current one, and this is how the test gets hold of it. The
    // check below makes sure that it is not the fixture's.
    PxApDocument* second = pxDocManagerPtr()->curDocument();
    ASSERT_NE(second, document);
    const std::string out = printed();
    EXPECT_TRUE(containsInOrder(
        out, {tag(second) + "[Document Create Started] ", tag(second) + "[Document Created] "}))
        << out;
    // Tested apart from the pair above, since its place among the creation lines is not fixed by
    // this test.
    EXPECT_NE(out.find(tag(second) + "[Document Became Current] "), std::string::npos) << out;
}

TEST_F(DocumentMonitor, ALockWithDetailsPrintsTheModesUnderTheLine) {
    monitor.setShowDetails(true);
    ASSERT_EQ(pxDocManagerPtr()->lockDocument(document, PxAp::kWrite, "KEDVO"), Vstl::eOk);
    // Read before the unlock, so that the lines of the two changes can be compared separately.
    const std::string locked = printed();
    pxDocManagerPtr()->unlockDocument(document);
    const std::string unlocked = printed();
    // kWrite (0x04) shares its bit with the protected auto-write mask 0x14.
    EXPECT_EQ(locked, tag(document) + "[Document Lock Mode Will Change] " +
                          "\n    MyCurMode:  \n    MyNewMode:  Write | Protected Auto Write"
                          "\n    CurMode:    Not Locked\n    CmdName:    KEDVO" +
                          tag(document) + "[Document Lock Mode Changed] " +
                          "\n    MyPrevMode: \n    MyCurMode:  Write | Protected Auto Write"
                          "\n    CurMode:    Write | Protected Auto Write\n    CmdName:    KEDVO");
    // The line break straight after the blanks shows that the new mode is empty once the lock is
    // released. The order of the two headers is checked, the remaining details are not.
    EXPECT_TRUE(containsInOrder(unlocked, {tag(document) + "[Document Lock Mode Will Change] ",
                                           "\n    MyNewMode:  \n",
                                           tag(document) + "[Document Lock Mode Changed] "}))
        << unlocked;
}

// The same lock as in the test with details, but now the two header lines are the entire output.
TEST_F(DocumentMonitor, WithoutDetailsALockIsOneLineEach) {
    ASSERT_EQ(pxDocManagerPtr()->lockDocument(document, PxAp::kWrite, "KEDVO"), Vstl::eOk);
    EXPECT_EQ(printed(), tag(document) + "[Document Lock Mode Will Change] " + tag(document) +
                             "[Document Lock Mode Changed] ");
    // Gives back the lock taken above before the teardown closes the document.
    pxDocManagerPtr()->unlockDocument(document);
}

// A notification that takes a document stays silent when it is null. The activation change has no
// document at all, so it prints with an empty title in the tag and shows its flag as False or
// True.
TEST_F(DocumentMonitor, NotificationsWithoutADocument) {
    monitor.documentBecameCurrent(nullptr);
    monitor.documentActivated(nullptr);
    EXPECT_EQ(printed(), "") << "nothing without a document";
    monitor.documentActivationModified(false);
    monitor.documentActivationModified(true);
    EXPECT_EQ(printed(), "\n<DOC REACTOR: > : [Document Activation Modified (Activation = False)] "
                         "\n<DOC REACTOR: > : [Document Activation Modified (Activation = True)] ");
}

// The inner monitor is added but never removed by hand, so only its destructor can take it off the
// manager's list. The new document made afterwards would otherwise be reported to it too.
TEST_F(DocumentMonitor, TheDestructorDetachesTheMonitor) {
    {
        KedvoDocumentReactor shortLived;
        pxDocManagerPtr()->addReactor(&shortLived);
    }
    printed();
    ASSERT_EQ(pxDocManagerPtr()->appContextNewDocument(nullptr), Vstl::eOk);
    const std::string out = printed();
    const std::string line = "[Document Created] ";
    // The first and the last occurrence being at the same place means that the line is not there a
    // second time.
    EXPECT_EQ(out.find(line), out.rfind(line)) << "only the fixture's monitor reports: " << out;
}

// Holds the path of a fake module file in the temporary folder and deletes the file after the
// test. The process id in the name keeps parallel runs apart.
class LinkerMonitor : public MonitorTest {
protected:
    void TearDown() override {
        MonitorTest::TearDown();
        std::filesystem::remove(path);
    }
    std::string path = std::filesystem::temp_directory_path() /
                       ("KedvoNotAModule" + std::to_string(getpid()) + ".zev");
};

TEST_F(LinkerMonitor, AFileThatIsNoModuleIsReportedAsALoadAborted) {
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // written and the file closed before the linker opens it.
    std::ofstream(path) << "not a module";
    // Constructing the monitor is enough for it to be told of loads; the test adds it to no list.
    KedvoDLinkerReactor monitor;
    auto* linker = PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
    // The linker is looked up by name in the system registry and cast; a missing or foreign entry
    // ends the test here.
    ASSERT_NE(linker, nullptr);
    printed();
    EXPECT_FALSE(linker->loadModule(path.c_str(), false));
    // The monitor prints the bare file name, without the folder that was handed to loadModule.
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_TRUE(containsInOrder(printed(),
                                {"\n[DLINKER REACTOR] : [ZEV App Will Be Loaded = " + name + "] ",
                                 "\n[DLINKER REACTOR] : [ZEV App Load Aborted = " + name + "] "}));
}

// No document is needed, so this is a plain TEST whose ScriptedInput, with no replies, only
// collects the output.
TEST(GsMonitor, ViewsMadeAndDestroyedOnTheKernelItHolds) {
    ScriptedInput output({});
    PxGsManager manager;
    KedvoGsReactor monitor;
    // View notifications come from a kernel, so the monitor hears of views made by this manager
    // only if both hold the same one.
    ASSERT_EQ(monitor.graphicsKernel(), manager.graphicsKernel())
        << "the host shares its one 3D drawing kernel";
    PxGsView* view = manager.createView();
    ASSERT_EQ(manager.destroyView(view), Vstl::eOk);
    EXPECT_EQ(output.output, "\n[GS REACTOR]    : [View Was Created] "
                             "\n[GS REACTOR]    : [View To Be Destroyed] ");
}

TEST(GsMonitor, TheLastReleaseOfTheKernelIsReported) {
    ScriptedInput output({});
    auto monitor = std::make_unique<KedvoGsReactor>();
    PxGiGraphicsKernel* kernel = monitor->graphicsKernel();
    ASSERT_NE(kernel, nullptr);
    // The unload is announced by hand with the kernel that the monitor itself holds.
    monitor->gsToBeUnloaded(kernel);
    EXPECT_EQ(output.output, "\n[GS REACTOR]    : [GS To Be Unloaded] ");
    // Destroys the monitor after it has been told that its kernel is going, so that its destructor
    // runs in that state as part of the test.
    monitor.reset();
}

// Adds a monitor to the layout manager of the host services and clears the capture, so that the
// tests see only the changes they make.
class LayoutMonitor : public MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        layouts = pxdbHostApplicationServices()->layoutManager();
        layouts->addReactor(&monitor);
        printed();
    }
    PxDbLayoutManager* layouts = nullptr;
    KedvoLayoutManagerReactor monitor;
};

// The rows build on each other, so their order matters: Plan is created and renamed to Site, Site
// is copied to Copy, Copy becomes current, and Site is deleted.
TEST_F(LayoutMonitor, EachChangeOfTheLayoutsPrintsItsNames) {
    const std::string tag = "\n[LAYOUT REACTOR] : ";
    // The lambdas capture these two ids by reference for createLayout to fill in, so they have to
    // be declared before the table.
    PxDbObjectId layoutId;
    PxDbObjectId blockId;
    struct Case {
        std::function<Vstl::ErrorStatus()> change;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {[&] { return layouts->createLayout("Plan", layoutId, blockId, db); },
         {"[Layout Created, \"Plan\"] "}},
        {[&] { return layouts->renameLayout("Plan", "Site", db); },
         {"[Layout To Be Renamed, \"Plan\" --> \"Site\"] ",
          "[Layout Renamed, \"Plan\" --> \"Site\"] "}},
        {[&] { return layouts->copyLayout("Site", "Copy", db); },
         {"[Layout To Be Copied, \"Site\"] ", "[Layout Copied, \"Site\" --> \"Copy\"] "}},
        {[&] { return layouts->setCurrentLayout("Copy", db); }, {"[Layout Switched, \"Copy\"] "}},
        {[&] { return layouts->deleteLayout("Site", db); },
         {"[Layout To Be Removed, \"Site\"] ", "[Layout Removed, \"Site\"] "}},
    };
    for (const Case& c : cases) {
        // A failed change ends the test, because the later rows rely on the names it should have
        // left behind.
        ASSERT_EQ(c.change(), Vstl::eOk);
        const std::string out = printed();
        std::vector<std::string> lines;
        for (const std::string& line : c.lines)
            lines.push_back(tag + line);
        // Only the order of the expected lines counts; a change may print others around them.
        EXPECT_TRUE(containsInOrder(out, lines));
    }
}

// The monitor is called directly and the null id leaves no trace in the lines. A reordering has no
// layout to name and prints "All" instead.
TEST_F(LayoutMonitor, NotificationsTheCommandsRarelySend) {
    const PxDbObjectId none;
    monitor.abortLayoutRemoved("A", none);
    monitor.abortLayoutCopied("B", none);
    monitor.abortLayoutRename("C", "D", none);
    monitor.plotStyleTableChanged("mono.ctb", none);
    monitor.layoutsReordered();
    EXPECT_EQ(printed(), "\n[LAYOUT REACTOR] : [Abort Layout Removed, \"A\"] "
                         "\n[LAYOUT REACTOR] : [Abort Layout Copied, \"B\"] "
                         "\n[LAYOUT REACTOR] : [Abort Layout Rename, \"C\" --> \"D\"] "
                         "\n[LAYOUT REACTOR] : [Plot Style Table Changed, \"mono.ctb\"] "
                         "\n[LAYOUT REACTOR] : [Layouts Reordered, \"All\"] ");
}

// Prepares a block DOOR holding a single line, whose id is the list to check out, and attaches the
// monitor last, so that the preparation stays out of the output.
class LongTransactionMonitor : public MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        PxDbBlockTableRecord* block = nullptr;
        PxDbObjectId blockId;
        ASSERT_EQ(KedvoTools::defineBlock("DOOR", block, blockId, db), Vstl::eOk);
        auto* line = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
        line->setDatabaseDefaults(db);
        PxDbObjectId lineId;
        ASSERT_EQ(block->appendPxDbEntity(lineId, line), Vstl::eOk);
        // The line and its block are closed before a check-out has to work on them.
        line->close();
        block->close();
        entities.append(lineId);
        pxapLongTransactionManagerPtr()->addReactor(&monitor);
        printed();
    }
    // Uses EXPECT because the ASSERT macros of GoogleTest can't be used in a function that returns
    // a value. After a failure the test goes on with whatever id was left in transId.
    PxDbObjectId checkOut() {
        PxDbObjectId transId;
        PxDbIdMapping errors;
        EXPECT_EQ(pxapLongTransactionManagerPtr()->checkOut(transId, entities, db->modelSpaceId(),
                                                            errors),
                  Vstl::eOk);
        return transId;
    }
    PxDbObjectIdArray entities;
    KedvoLongTransactionReactor monitor;
    const std::string tag = "\n<LONG TRANS REACTOR> : ";
};

// The label is padded to 18 characters so that the names line up: "Begin Check Out" has 15 and
// gets three blanks, "End Check In" has 12 and gets six.
TEST_F(LongTransactionMonitor, CheckOutAndCheckInNameTheOriginBlock) {
    PxDbObjectId transId = checkOut();
    EXPECT_EQ(printed(), tag + "<Begin Check Out   : DOOR> " + tag + "<End Check Out     : DOOR> ");
    PxDbIdMapping errors;
    ASSERT_EQ(pxapLongTransactionManagerPtr()->checkIn(transId, errors), Vstl::eOk);
    EXPECT_EQ(printed(), tag + "<Begin Check In    : DOOR> " + tag + "<End Check In      : DOOR> ");
}

TEST_F(LongTransactionMonitor, AnAbortedCheckOut) {
    PxDbObjectId transId = checkOut();
    // Drops the two check-out lines, leaving only the abort for the comparison.
    printed();
    ASSERT_EQ(pxapLongTransactionManagerPtr()->abortLongTransaction(transId), Vstl::eOk);
    // "Abort Long Transaction" has 22 characters and gets no padding, so the colon follows it at
    // once.
    EXPECT_EQ(printed(), tag + "<Abort Long Transaction: DOOR> ")
        << "a label longer than 18 characters pushes the name right";
}

class TransactionMonitor : public MonitorTest {
protected:
    // Formats the address as the expected lines need it, because it differs from run to run. The
    // text begins with the bracket that closes the message, so a caller only joins prefix, message
    // and tail.
    std::string tail(const PxTransactionManager* manager) const {
        char address[64];
        std::snprintf(address, sizeof address, "%p", static_cast<const void*>(manager));
        return std::string("] (TrMgr = ") + address + ")";
    }
    KedvoTransactionReactor monitor;
};

TEST_F(TransactionMonitor, NestedTransactionsCountAndNameTheirManager) {
    PxTransactionManager* manager = db->transactionManager();
    ASSERT_NE(manager, nullptr);
    manager->addReactor(&monitor);
    printed();
    manager->startTransaction();
    manager->startTransaction();
    manager->abortTransaction();
    manager->endTransaction();
    // Detached before the teardown closes the database that the manager belongs to.
    manager->removeReactor(&monitor);
    const std::string t = "\n[TRANSACT REACTOR] : [";
    const std::string m = tail(manager);
    // The number is the count of open transactions at that moment. Two starts take it from 0 to 1
    // to 2, the abort brings it back to 1, and the final end to 0. The outermost line appears only
    // for that last end, between its two ordinary lines.
    EXPECT_EQ(printed(),
              t + "0 --> Transaction About To Start" + m + t + "1 --> Transaction Started" + m + t +
                  "1 --> Transaction About To Start" + m + t + "2 --> Transaction Started" + m + t +
                  "2 --> Transaction About To Abort" + m + t + "1 --> Transaction Aborted" + m + t +
                  "1 --> Transaction About To End" + m + t +
                  "0 --> End Called On Outermost Transaction" + m + t + "0 --> Transaction Ended" +
                  m);
}

// The notification is sent by hand for two lines that are really in model space, so both have ids
// for their object texts. Nothing is swapped in the database.
TEST_F(TransactionMonitor, ASwapNamesBothObjects) {
    auto* first = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
    auto* second = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0));
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId firstId;
    PxDbObjectId secondId;
    space->appendPxDbEntity(firstId, first);
    space->appendPxDbEntity(secondId, second);
    space->close();
    printed();
    monitor.objectIdSwapped(first, second, db->transactionManager());
    CString firstText;
    CString secondText;
    // The expected texts are taken while both lines are still open; after close() the pointers
    // must not be used.
    KedvoText::objectText(first, firstText);
    KedvoText::objectText(second, secondText);
    first->close();
    second->close();
    EXPECT_EQ(printed(),
              "\n[TRANSACT REACTOR] : [ObjectId Swapped" + tail(db->transactionManager()) +
                  "\n    SWAPPED: " + firstText.GetString() + " --> " + secondText.GetString());
}

} // namespace
