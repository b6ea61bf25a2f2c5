/*
 * Opens a saved drawing through the document manager and checks that it becomes the only and
 * current document, with the notifications sent in order and contents equal to the saved database.
 * A second test gives paths that cannot be read and expects no document. Documents belong to the
 * shared manager and not to the fixture, so each test has to close them.
 */
#include "IoTestSupport.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxEditorReactor.h"
#include "ap/VstlDocManager.h"

namespace {

// Logs the opening of drawing files.
class OpenLog : public PxEditorReactor {
public:
    OpenLog() { pxedEditor()->addReactor(this); }
    ~OpenLog() override { pxedEditor()->removeReactor(this); }
    void dwgFileOpened(PxDbDatabase*, const char*) override { events.push_back("opened"); }
    void initialDwgFileOpenComplete(PxDbDatabase* database) override {
        events.push_back("complete");
        completed = database;
    }
    std::vector<std::string> events;
    PxDbDatabase* completed = nullptr;
};

class OpenDocument : public IoTest {
protected:
    void TearDown() override {
        // The documents go first: their databases can hold IoEntity objects, and the base teardown
        // unregisters that class.
        vstlDocManager().closeAll();
        IoTest::TearDown();
    }
    PxApDocManager& manager = *pxDocManagerPtr();
};

TEST_F(OpenDocument, AReadDrawingBecomesTheCurrentDocument) {
    const PxDbObjectId entity = addEntity(*db, 2.0, PxDbObjectId::kNull);
    ASSERT_EQ(db->saveAs(path("doc.dwg").c_str()), Vstl::eOk);
    // Starts after the save, so only the opening is logged.
    OpenLog log;
    ASSERT_EQ(manager.appContextOpenDocument(path("doc.dwg").c_str()), Vstl::eOk);
    ASSERT_EQ(manager.documentCount(), 1);
    PxDbDatabase* database = manager.curDocument()->database();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(log.events, (std::vector<std::string>{"opened", "complete"}));
    // The reactor has to be given the document's own database, not one used on the way.
    EXPECT_EQ(log.completed, database);
    EXPECT_TRUE(database->hasDocument());
    EXPECT_EQ(databaseDifferences(*db, *database), std::vector<std::string>{});
    PxDbObjectId id;
    EXPECT_EQ(database->getPxDbObjectId(id, false, entity.handle()), Vstl::eOk);
}

TEST_F(OpenDocument, AFileThatCannotBeReadMakesNoDocument) {
    // A missing file and an empty name are told apart by their status, and the count below shows
    // that neither left a document behind.
    EXPECT_EQ(manager.appContextOpenDocument(path("none.dwg").c_str()), Vstl::eFileNotFound);
    EXPECT_EQ(manager.appContextOpenDocument(""), Vstl::eInvalidInput);
    EXPECT_EQ(manager.documentCount(), 0);
}

} // namespace
