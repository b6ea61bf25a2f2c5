// A modeless dialog's life is a modeless operation: the editor monitor reports when it starts
// and when it ends, named by the dialog's caption.
#include "MonitorFixture.h"

#include "CDialog.h"
#include "PxRxApp.h"
#include "afxdll.h"
#include "reactors/KedvoEditorReactor.h"
#include "res/resource.h"

namespace {

// The dialogs come from the module's resources, which the test program carries.
class ModelessOperation : public MonitorTest {
protected:
    static HINSTANCE instance() {
        return pxrxGetModuleInstance(reinterpret_cast<const void*>(&instance));
    }
    CPxModuleResourceOverride resources{instance()};
};

TEST_F(ModelessOperation, LastsFromCreatingTheDialogToDestroyingIt) {
    KedvoEditorReactor monitor;
    printed();
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_KEDVO_TDM_REACTORS, nullptr));
    EXPECT_EQ(printed(), "\n[EVENT REACTOR] : [Modeless Operation Will Start, Reactors] ");
    dialog.DestroyWindow();
    EXPECT_EQ(printed(), "\n[EVENT REACTOR] : [Modeless Operation Ended, Reactors] ");
    dialog.DestroyWindow();
    EXPECT_EQ(printed(), "") << "an operation ends once";
}

TEST_F(ModelessOperation, AModalDialogIsNone) {
    KedvoEditorReactor monitor;
    input.reset();
    input = std::make_unique<ScriptedInput>(std::vector<std::string>{"@cancel"});
    CDialog dialog(IDD_KEDVO_TDM_REACTORS, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(printed().find("Modeless"), std::string::npos);
}

} // namespace
