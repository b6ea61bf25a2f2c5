/*
 * Checks that a document's graphics view is created, updated and destroyed at the right moments.
 * One recorder listens to the graphics kernel and to the document manager and writes both into a
 * single log, so the order between the two sources can be compared. The first test follows a
 * document from opening to closing, and the second runs ZOOM on scripted answers and reads the
 * view back.
 */
#include "PxApDocManager.h"
#include "PxGiGraphicsKernel.h"
#include "PxGsManager.h"
#include "PxGsReactor.h"
#include "PxGsView.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/commands/VstlEditorCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The graphics system's and the document manager's notifications in one list, as a monitor
// that holds the host's kernel sees them.
class GraphicsRecorder : public PxGsReactor, public PxApDocManagerReactor {
public:
    // The kernel has to be acquired first, because the recorder registers with it.
    GraphicsRecorder() {
        PxGsKernelDescriptor descriptor;
        descriptor.addRequirement(PxGsKernelDescriptor::k3DDrawing);
        kernel = PxGsManager::acquireGraphicsKernel(descriptor);
        kernel->addReactor(this);
        pxDocManagerPtr()->addReactor(this);
    }
    // The recorder leaves the kernel before releasing it, since the release may give up the last
    // hold and the kernel must not be used after that.
    ~GraphicsRecorder() override {
        pxDocManagerPtr()->removeReactor(this);
        kernel->removeReactor(this);
        PxGsManager::releaseGraphicsKernel(kernel);
    }
    GraphicsRecorder(const GraphicsRecorder&) = delete;
    GraphicsRecorder& operator=(const GraphicsRecorder&) = delete;

    void viewWasCreated(PxGsView*) override { log.push_back("viewWasCreated"); }
    void viewToBeDestroyed(PxGsView*) override { log.push_back("viewToBeDestroyed"); }
    void viewWasUpdated(PxGsView*) override { log.push_back("viewWasUpdated"); }
    // Neither test expects this entry, so a kernel unloaded too early would show up as an extra
    // line in the log.
    void gsToBeUnloaded(PxGiGraphicsKernel*) override { log.push_back("gsToBeUnloaded"); }
    void documentCreated(PxApDocument*) override { log.push_back("documentCreated"); }
    void documentActivated(PxApDocument*) override { log.push_back("documentActivated"); }
    void documentToBeDestroyed(PxApDocument*) override { log.push_back("documentToBeDestroyed"); }
    void documentDestroyed(const char*) override { log.push_back("documentDestroyed"); }

    PxGiGraphicsKernel* kernel = nullptr;
    std::vector<std::string> log;
};

TEST(DocumentGraphics, EachDocumentHasAViewFromOpeningToClosing) {
    GraphicsRecorder recorder;
    ASSERT_NE(recorder.kernel, nullptr);
    pxDocManagerPtr()->appContextNewDocument(nullptr);
    // The public pointer is looked up in the host's own manager to get the VstlDocument, which
    // gives access to the graphics manager and the view.
    VstlDocument* document = vstlDocManager().find(pxDocManagerPtr()->curDocument());
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->gsManager(), nullptr);
    EXPECT_EQ(document->gsManager()->graphicsKernel(), recorder.kernel) << "the shared kernel";
    EXPECT_EQ(document->gsManager()->numViews(), 1);
    // The document is destroyed here, so the pointer must not be used below. The view goes between
    // the two destruction notices, while the document is still there.
    pxDocManagerPtr()->closeDocument(document);
    // The monitor still holds the kernel, so it is not unloaded with the document.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"documentCreated", "viewWasCreated",
                                                      "documentActivated", "documentToBeDestroyed",
                                                      "viewToBeDestroyed", "documentDestroyed"}));
}

TEST(DocumentGraphics, TheViewFollowsTheDrawingWindow) {
    // ZOOM has to be registered before the command processor can run it by name.
    vstlRegisterEditorCommands();
    pxDocManagerPtr()->appContextNewDocument(nullptr);
    VstlDocument* document = vstlDocManager().find(pxDocManagerPtr()->curDocument());
    // Created after the document, so the log starts empty of creation and activation entries.
    GraphicsRecorder recorder;
    // The three answers ZOOM reads in turn: the option, the centre and the height. The point 3,4
    // becomes the target (3, 4, 0), and 20 becomes the field height.
    ScriptedInput input({"Center", "3,4", "20"});
    vstlCommandProcessor().execute("ZOOM");
    PxGsView* view = document->gsView();
    EXPECT_TRUE(view->target().isEqualTo(PxGePoint3d(3, 4, 0)));
    EXPECT_DOUBLE_EQ(view->fieldHeight(), 20.0);
    EXPECT_EQ(view->pixelWidth(), 800);
    EXPECT_EQ(view->pixelHeight(), 600);
    // The window's size the first time, then the zoom.
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"viewWasUpdated", "viewWasUpdated"}));
    // Closing adds more entries to the recorder, which is harmless because the log has already
    // been compared.
    vstlDocManager().closeAll();
}

} // namespace
