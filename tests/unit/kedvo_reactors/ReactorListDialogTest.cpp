// The dialog that lists the reactors attached to one object.
#include "ReactorTestSupport.h"
#include "afxdll.h"
#include "inspect/KedvoUiDlgReactors.h"
#include "ui/VstlResourceScript.h"
#include "ui/VstlResources.h"

#include <filesystem>

namespace {

class ReactorListDialog : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // Four parent_path calls climb from this source file through kedvo_reactors, unit and
        // tests to the root that holds res/Kedvo.rc; moving the file to another depth breaks the
        // path.
        const std::filesystem::path root =
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
        VstlResourceScriptResult read =
            vstlReadResourceScriptFile((root / "res/Kedvo.rc").string());
        ASSERT_TRUE(read.ok) << read.error;
        vstlRegisterResources(instance(), std::move(read.resources));
    }

    static HINSTANCE instance() {
        // The address of this static serves as the module handle. It is the same on each call, so
        // the resources registered in SetUp are the ones the override in shown selects.
        static int anchor = 0;
        return reinterpret_cast<HINSTANCE>(&anchor);
    }

    // The dialog's @show picture for the object.
    std::string shown(PxDbObjectId id) {
        PxDbObject* object = open(id, PxDb::kForRead);
        ScriptedInput input({"@show", "@ok"});
        {
            // The inner block ends the dialog and the resource override before the object is
            // closed, since the dialog was given a pointer to it.
            CPxModuleResourceOverride resources(instance());
            KedvoUiDlgReactors dialog(nullptr, object);
            dialog.DoModal();
        }
        object->close();
        return input.output;
    }
};

TEST_F(ReactorListDialog, ListsTransientClassesAndPersistentHandlesWithClasses) {
    const PxDbObjectId line = addLine();
    KedvoTransientObjReactor transient;
    const PxDbObjectId monitor =
        KedvoPersistentObjReactor::find(database, KedvoPersistentObjReactor::Kind::kObject, true);
    ASSERT_TRUE(monitor.isValid());
    {
        PxDbObject* object = open(line, PxDb::kForWrite);
        transient.attachTo(object);
        KedvoPersistentObjReactor::attach(object, monitor);
        object->close();
    }
    const std::string out = shown(line);
    EXPECT_NE(out.find("KedvoTransientObjReactor"), std::string::npos) << out;
    EXPECT_NE(out.find("1043 list box\n    " + hexHandle(monitor) + " | KedvoPersistentObjReactor"),
              std::string::npos)
        << out;
    // Detached before transient goes out of scope, so that the line keeps no pointer to a dead
    // reactor.
    transient.detachFromAll();
}

TEST_F(ReactorListDialog, AnObjectWithoutReactorsLeavesBothListsEmpty) {
    const std::string out = shown(addLine());
    // The next control follows the list box line directly, so there is no indented item between
    // them.
    EXPECT_NE(out.find("1042 list box\n  -1 group box"), std::string::npos) << out;
    EXPECT_NE(out.find("1043 list box\n  1 default button"), std::string::npos) << out;
}

} // namespace
