/*
 * Checks which editor notifications saving and reading send, and in what order. A reactor turns
 * each callback into a line of text while one test saves, reads, writes DXF and reads DXF, with a
 * failing call for all but the drawing read. The lines are compared as one list, so a missing,
 * extra or misplaced notification fails the test.
 */
#include "IoTestSupport.h"

#include "PxEditorReactor.h"

namespace {

// Logs the file notifications, with the file name where there is one.
class FileEventLog : public PxEditorReactor {
public:
    // The log registers itself for exactly its own lifetime, so the editor is not left with a
    // pointer to a destroyed reactor.
    FileEventLog() { pxedEditor()->addReactor(this); }
    ~FileEventLog() override { pxedEditor()->removeReactor(this); }

    void dwgFileOpened(PxDbDatabase*, const char* name) override { add("opened", name); }
    void beginSave(PxDbDatabase*, const char* name) override { add("beginSave", name); }
    void saveComplete(PxDbDatabase*, const char* name) override { add("saveComplete", name); }
    void abortSave(PxDbDatabase*) override { add("abortSave"); }
    void beginDxfIn(PxDbDatabase*) override { add("beginDxfIn"); }
    void abortDxfIn(PxDbDatabase*) override { add("abortDxfIn"); }
    void dxfInComplete(PxDbDatabase*) override { add("dxfInComplete"); }
    void beginDxfOut(PxDbDatabase*) override { add("beginDxfOut"); }
    void abortDxfOut(PxDbDatabase*) override { add("abortDxfOut"); }
    void dxfOutComplete(PxDbDatabase*) override { add("dxfOutComplete"); }

    std::vector<std::string> events;

private:
    void add(const char* event, const char* name = nullptr) {
        // Callbacks without a file name pass none, and the line is then the event alone, without a
        // trailing space.
        events.push_back(name ? std::string(event) + " " + name : event);
    }
};

using FileNotifications = IoTest;

TEST_F(FileNotifications, SavesAndReadsAreAnnouncedAndFailuresAborted) {
    const std::string dwg = path("n.dwg");
    const std::string nowhere = path("no/such.dwg");
    const std::string dxf = path("n.dxf");
    // Created before the first save, because only later events are recorded.
    FileEventLog log;
    ASSERT_EQ(db->saveAs(dwg.c_str()), Vstl::eOk);
    ASSERT_NE(db->saveAs(nowhere.c_str()), Vstl::eOk);
    PxDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(dwg.c_str()), Vstl::eOk);
    ASSERT_EQ(db->dxfOut(dxf.c_str()), Vstl::eOk);
    ASSERT_NE(db->dxfOut(path("no/such.dxf").c_str()), Vstl::eOk);
    PxDbDatabase fromDxf(false, true);
    ASSERT_EQ(fromDxf.dxfIn(dxf.c_str()), Vstl::eOk);
    PxDbDatabase notRead(false, true);
    // The drawing file exists but is not DXF, so the reading is announced and then aborted.
    ASSERT_NE(notRead.dxfIn(dwg.c_str()), Vstl::eOk);
    // A failed operation still begins, and ends in an abort in place of a completion. Reading a
    // drawing file logs a single line, and reading DXF does not log "opened".
    EXPECT_EQ(log.events,
              (std::vector<std::string>{
                  "beginSave " + dwg, "saveComplete " + dwg, "beginSave " + nowhere, "abortSave",
                  "opened " + dwg, "beginDxfOut", "dxfOutComplete", "beginDxfOut", "abortDxfOut",
                  "beginDxfIn", "dxfInComplete", "beginDxfIn", "abortDxfIn"}));
}

} // namespace
