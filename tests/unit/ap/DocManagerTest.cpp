/*
 * Compares the notifications the document manager sends, in order, with the state it reports after
 * documents are created, locked and closed. A recorder adds itself to the manager's reactors and
 * turns each callback into one string, so a test performs a step and then compares a list.
 * Recorders are created after the setup documents, which keeps the log down to the step under
 * test. The manager is reached through a global accessor, so the fixture closes all documents
 * after each test to give the next one an empty start.
 */
#include "PxApDocManager.h"
#include "PxDbHostApplicationServices.h"
#include "ap/VstlDocManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Registered with the manager for exactly as long as it lives. The manager keeps its address,
// which is why it can't be copied.
class DocRecorder : public PxApDocManagerReactor {
public:
    DocRecorder() { pxDocManagerPtr()->addReactor(this); }
    ~DocRecorder() override { pxDocManagerPtr()->removeReactor(this); }
    DocRecorder(const DocRecorder&) = delete;
    DocRecorder& operator=(const DocRecorder&) = delete;

    void documentCreateStarted(PxApDocument* d) override { add("createStarted", d); }
    void documentCreated(PxApDocument* d) override { add("created", d); }
    void documentToBeDestroyed(PxApDocument* d) override { add("toBeDestroyed", d); }
    // This callback brings no document pointer, so the entry stands without a title.
    void documentDestroyed(const char*) override { log.push_back("destroyed"); }
    // Modes are logged as numbers: a first kWrite lock for TESTCMD gives "lockWillChange 0->4
    // TESTCMD" and then the title.
    void documentLockModeWillChange(PxApDocument* d, PxAp::DocLockMode myCurrent,
                                    PxAp::DocLockMode myNew, PxAp::DocLockMode,
                                    const char* command) override {
        add("lockWillChange " + std::to_string(myCurrent) + "->" + std::to_string(myNew) + " " +
                command,
            d);
    }
    void documentLockModeChanged(PxApDocument* d, PxAp::DocLockMode, PxAp::DocLockMode myCurrent,
                                 PxAp::DocLockMode, const char*) override {
        add("lockChanged " + std::to_string(myCurrent), d);
    }
    void documentLockModeChangeVetoed(PxApDocument* d, const char*) override { add("vetoed", d); }
    void documentBecameCurrent(PxApDocument* d) override { add("becameCurrent", d); }
    void documentToBeActivated(PxApDocument* d) override { add("toBeActivated", d); }
    void documentToBeDeactivated(PxApDocument* d) override { add("toBeDeactivated", d); }
    void documentActivated(PxApDocument* d) override { add("activated", d); }

    std::vector<std::string> log;

private:
    // A null document is written as "null", so a notification without one still gets its entry.
    void add(const std::string& what, PxApDocument* document) {
        log.push_back(what + " " + (document == nullptr ? "null" : document->docTitle()));
    }
};

class DocManager : public ::testing::Test {
protected:
    void TearDown() override { vstlDocManager().closeAll(); }
    PxApDocManager& manager = *pxDocManagerPtr();
};

TEST_F(DocManager, ANewDocumentIsCreatedThenActivatedAndMadeCurrent) {
    // Opened before the recorder exists, so its own events stay out of the log. It is the document
    // that gets deactivated when the second one opens.
    manager.appContextNewDocument(nullptr);
    DocRecorder recorder;
    manager.appContextNewDocument(nullptr);
    PxApDocument* second = manager.curDocument();
    std::string title = second->docTitle();
    // An assertion and not an expectation, because the lines below index the log up to 5.
    ASSERT_EQ(recorder.log.size(), 6u);
    EXPECT_EQ(recorder.log[0], "createStarted " + title);
    EXPECT_EQ(recorder.log[1], "created " + title);
    // The first document's title was not kept, so only the start is compared: rfind with position
    // 0 returns 0 only when the entry begins with that text.
    EXPECT_EQ(recorder.log[2].rfind("toBeDeactivated Drawing", 0), 0u);
    EXPECT_EQ(recorder.log[3], "toBeActivated " + title);
    EXPECT_EQ(recorder.log[4], "activated " + title);
    EXPECT_EQ(recorder.log[5], "becameCurrent " + title);
    // The active document, the working database and the lookup by database must all agree on the
    // new document.
    EXPECT_EQ(manager.mdiActiveDocument(), second);
    EXPECT_EQ(pxdbHostApplicationServices()->workingDatabase(), second->database());
    EXPECT_EQ(manager.document(second->database()), second);
    EXPECT_EQ(manager.documentCount(), 2);
}

TEST_F(DocManager, LocksNestAndReportEveryChange) {
    manager.appContextNewDocument(nullptr);
    PxApDocument* document = manager.curDocument();
    DocRecorder recorder;
    ASSERT_EQ(manager.lockDocument(document, PxAp::kWrite, "TESTCMD", "TestCmd", false),
              Vstl::eOk);
    // A second lock in the same mode leaves the mode at 4 but is still announced, as a change from
    // 4 to 4.
    ASSERT_EQ(manager.lockDocument(document, PxAp::kWrite, "TESTCMD", "TestCmd", false),
              Vstl::eOk);
    EXPECT_EQ(document->myLockMode(), PxAp::kWrite);
    EXPECT_EQ(manager.unlockDocument(document), Vstl::eOk);
    EXPECT_EQ(document->myLockMode(), PxAp::kWrite) << "one lock is still held";
    EXPECT_EQ(manager.unlockDocument(document), Vstl::eOk);
    EXPECT_EQ(document->myLockMode(), PxAp::kNone);
    // Both locks are released by now, so a third unlock is refused and adds nothing to the log.
    EXPECT_EQ(manager.unlockDocument(document), Vstl::eNotApplicable);
    std::string title = document->docTitle();
    // Four successful calls leave two entries each. The unlock entries have two spaces in a row
    // because the command text they carry is empty.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{
                                "lockWillChange 0->4 TESTCMD " + title,
                                "lockChanged 4 " + title,
                                "lockWillChange 4->4 TESTCMD " + title,
                                "lockChanged 4 " + title,
                                "lockWillChange 4->4  " + title,
                                "lockChanged 4 " + title,
                                "lockWillChange 4->0  " + title,
                                "lockChanged 0 " + title,
                            }));
}

TEST_F(DocManager, ClosingTheCurrentDocumentActivatesAnother) {
    manager.appContextNewDocument(nullptr);
    PxApDocument* first = manager.curDocument();
    manager.appContextNewDocument(nullptr);
    // The second document is the current one here, since creating it activated it.
    manager.closeDocument(manager.curDocument());
    EXPECT_EQ(manager.curDocument(), first);
    EXPECT_EQ(manager.mdiActiveDocument(), first);
    EXPECT_EQ(manager.documentCount(), 1);
    // The caller owns the iterator. Being done after a single step shows that the closed document
    // is no longer visited.
    std::unique_ptr<PxApDocumentIterator> iter(manager.newPxApDocumentIterator());
    EXPECT_EQ(iter->document(), first);
    iter->step();
    EXPECT_TRUE(iter->done());
}

} // namespace
