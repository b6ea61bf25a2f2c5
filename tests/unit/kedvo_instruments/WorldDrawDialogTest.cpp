/*
 * Drives the world draw settings dialog with scripted replies and checks what reaches the
 * KedvoGiWorldDraw object and its static message switches. Each run shows a new dialog on the
 * fixture's one draw and keeps the recorded output as the transcript. The draw therefore carries
 * its settings from one run to the next within a test, while the switches, shared by every draw,
 * are reset by the base fixture between tests.
 */
#include "PxRxApp.h"
#include "ScriptedInput.h"
#include "WorldDrawSwitches.h"
#include "afxdll.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "instruments/KedvoUiDlgWorldDraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The dialog runs from the module's resources, which the test program carries.
class WorldDrawDialog : public WorldDrawSwitches {
protected:
    static HINSTANCE instance() {
        // The function passes its own address, which lies in the module this code is linked into,
        // so the lookup yields that module's handle.
        return pxrxGetModuleInstance(reinterpret_cast<const void*>(&instance));
    }

    // Runs the dialog on the recorder with these replies.
    INT_PTR run(std::vector<std::string> replies) {
        // The recorder and the resource override are locals built before the dialog, so both are
        // in force while DoModal runs and end with this call.
        ScriptedInput input(std::move(replies));
        CPxModuleResourceOverride resources(instance());
        KedvoUiDlgWorldDraw dialog(&worldDraw, nullptr);
        const INT_PTR result = dialog.DoModal();
        transcript = input.output;
        // A dialog that closes too early leaves replies unread, which fails here with the
        // transcript shown.
        EXPECT_TRUE(input.allRead()) << transcript;
        return result;
    }

    KedvoGiWorldDraw worldDraw;
    std::string transcript;
};

TEST_F(WorldDrawDialog, OkCopiesTheSettingsIntoTheDrawAndTheSwitches) {
    ASSERT_EQ(
        run({"@click \"Save For Proxy\"", "@check 1195 on", "@type 1196 2.5", "@type 1197 50",
             "@check 1198 on", "@check 1199 off", "@check 1200 on", "@check 1201 off", "@ok"}),
        IDOK);
    EXPECT_TRUE(KedvoGiWorldDraw::showWorldDrawCalls);
    EXPECT_FALSE(KedvoGiWorldDraw::showWorldGeometryCalls);
    EXPECT_TRUE(KedvoGiWorldDraw::showParameterValues);
    EXPECT_FALSE(KedvoGiWorldDraw::showSubEntityTraitsCalls);

    // The OK has switched the world draw call lines on, so they are turned off again before the
    // getters below, which would print.
    setSwitches(false, false, false, false);
    EXPECT_EQ(worldDraw.regenType(), kPxGiSaveWorldDrawForProxy);
    EXPECT_TRUE(worldDraw.isDragging());
    EXPECT_EQ(worldDraw.deviation(kPxGiMaxDevForCurve, PxGePoint3d::kOrigin), 2.5);
    EXPECT_EQ(worldDraw.numberOfIsolines(), 50u);
}

TEST_F(WorldDrawDialog, EachRegenRadioGivesItsRegenType) {
    const std::pair<const char*, PxGiRegenType> cases[] = {
        {"Standard", kPxGiStandardDisplay},
        {"Hide/Shade", kPxGiHideOrShadeCommand},
        {"Render", kPxGiRenderCommand},
        {"Save For R12", kPxGiSaveWorldDrawForLegacy},
        {"Save For Proxy", kPxGiSaveWorldDrawForProxy},
    };
    for (const auto& [radio, regenType] : cases) {
        // The draw is shared by the five runs, so an invalid type is set first: a radio without
        // effect cannot pass on an earlier value.
        worldDraw.setRegenType(kPxGiRegenTypeInvalid);
        ASSERT_EQ(run({std::string("@click \"") + radio + "\"", "@ok"}), IDOK) << radio;
        EXPECT_EQ(worldDraw.regenType(), regenType) << radio;
    }
}

TEST_F(WorldDrawDialog, ValuesOutOfRangeAreRefusedAndTheDialogStaysOpen) {
    const std::pair<const char*, const char*> cases[] = {
        {"@type 1196 0.05", "Enter a number between 0.1 and 10."},
        {"@type 1196 10.5", "Enter a number between 0.1 and 10."},
        {"@type 1197 0", "Enter an integer between 1 and 50."},
        {"@type 1197 51", "Enter an integer between 1 and 50."},
    };
    for (const auto& [typing, message] : cases) {
        // OK is refused with a message; the dialog is still there to be cancelled.
        EXPECT_EQ(run({typing, "@check 1200 on", "@ok", "@ok", "@cancel"}), IDCANCEL) << typing;
        EXPECT_NE(transcript.find(std::string("** MessageBox [warning] \"") + message + "\""),
                  std::string::npos)
            << transcript;
        // Box 1200 was ticked before the refused OK, yet its switch stays off: one bad number
        // holds back the valid settings too.
        EXPECT_FALSE(KedvoGiWorldDraw::showParameterValues) << typing;
        EXPECT_EQ(worldDraw.deviation(kPxGiMaxDevForCurve, PxGePoint3d::kOrigin), 0.5) << typing;
        EXPECT_EQ(worldDraw.numberOfIsolines(), 16u) << typing;
    }
    // The limits themselves are allowed.
    EXPECT_EQ(run({"@type 1196 0.1", "@type 1197 1", "@ok"}), IDOK);
    EXPECT_EQ(worldDraw.numberOfIsolines(), 1u);
}

TEST_F(WorldDrawDialog, CancelChangesNothing) {
    // 3.0 differs from both the starting 0.5 and the typed 1, so finding it afterwards rules out a
    // copy as well as a reset.
    worldDraw.setDeviation(3.0);
    EXPECT_EQ(run({"@check 1198 on", "@check 1199 off", "@type 1196 1", "@cancel"}), IDCANCEL);
    EXPECT_FALSE(KedvoGiWorldDraw::showWorldDrawCalls);
    EXPECT_TRUE(KedvoGiWorldDraw::showWorldGeometryCalls);
    EXPECT_EQ(worldDraw.deviation(kPxGiMaxDevForCurve, PxGePoint3d::kOrigin), 3.0);
}

TEST_F(WorldDrawDialog, ItOpensWithTheSwitchesButNotTheDrawsSettings) {
    setSwitches(true, false, true, true);
    worldDraw.setRegenType(kPxGiRenderCommand);
    worldDraw.setNumberOfIsolines(40);
    // OK without any edit still writes to the draw: render and 40 isolines become the dialog's own
    // starting values, standard display and 16.
    ASSERT_EQ(run({"@ok"}), IDOK);
    EXPECT_TRUE(KedvoGiWorldDraw::showWorldDrawCalls);
    EXPECT_FALSE(KedvoGiWorldDraw::showWorldGeometryCalls);
    EXPECT_TRUE(KedvoGiWorldDraw::showSubEntityTraitsCalls);
    EXPECT_TRUE(KedvoGiWorldDraw::showParameterValues);
    setSwitches(false, false, false, false);
    EXPECT_EQ(worldDraw.regenType(), kPxGiStandardDisplay);
    EXPECT_EQ(worldDraw.numberOfIsolines(), 16u);
}

} // namespace
