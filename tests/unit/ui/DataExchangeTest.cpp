/*
 * Drives ValuesDialog with scripted input lines and checks how values pass between its controls
 * and its members. A UiScript supplies the lines and collects the output, so it is created before
 * the dialog that reads from it. Values typed into controls reach the members when OK is accepted;
 * a refused value raises a message box, which takes the next script line itself, and leaves the
 * dialog open. Cancelling leaves the members as they were. One test calls Create and UpdateData
 * directly instead of running the dialog with DoModal.
 */
#include "TestDialogs.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Controls can be addressed by number or by their text. Clicking Enabled, which starts checked,
// clears it to 0. Radio buttons and list items are stored as indexes from 0, so Third gives mode 2
// and Circle gives kind 2.
TEST(DataExchange, OkTakesEveryKindOfValue) {
    UiScript script({"@type 1001 7", "@type 1002 2.25", "@type 1003 \"new name\"", "@click Enabled",
                     "@click Third", "@select 1008 \"Circle\"", "@ok"});
    ValuesDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 7);
    EXPECT_DOUBLE_EQ(dialog.scale, 2.25);
    EXPECT_EQ(dialog.name, "new name");
    EXPECT_EQ(dialog.enabled, 0);
    EXPECT_EQ(dialog.mode, 2);
    EXPECT_EQ(dialog.kind, 2);
}

TEST(DataExchange, LoadingShowsTheMembers) {
    UiScript script({"@show", "@cancel"});
    ValuesDialog dialog;
    ASSERT_EQ(dialog.DoModal(), IDCANCEL);
    // The whole output is compared, so this also pins the listing's format: the static text shows
    // its id as -1, the drop list shows its current item on its own line and marks it among the
    // items below.
    EXPECT_EQ(script.output, "\n** Dialog \"Values\" opened"
                             "\nDialog: @show"
                             "\nDialog \"Values\" (template 100)"
                             "\n  -1 static \"&Count:\""
                             "\n  1001 edit \"3\""
                             "\n  1002 edit \"1.5\""
                             "\n  1003 edit \"abc\""
                             "\n  1004 check box \"Enabled\" checked"
                             "\n  1005 radio button \"First\" unchecked"
                             "\n  1006 radio button \"Second\" checked"
                             "\n  1007 radio button \"Third\" unchecked"
                             "\n  1008 combo box (drop list) \"Line\""
                             "\n    Line (selected)"
                             "\n    Arc"
                             "\n    Circle"
                             "\n  1 default button \"OK\""
                             "\n  2 button \"Cancel\""
                             "\nDialog: @cancel"
                             "\n** Dialog \"Values\" closed (Cancel)");
}

// A refused value shows its message and keeps the dialog open; a good value then closes it.
TEST(DataExchange, ValidationRefusesAValueAndKeepsTheDialogOpen) {
    struct Case {
        const char* refused;
        const char* message;
        const char* accepted;
    };
    // The accepted values are the limits themselves, 1 and 10 for the integer and 0.5 and 4 for
    // the number, which proves that both ranges include their ends. Text that is no number gets a
    // different message from a number out of range.
    const Case cases[] = {
        {"@type 1001 11", "Enter an integer between 1 and 10.", "@type 1001 10"},
        {"@type 1001 x7", "Enter an integer.", "@type 1001 1"},
        {"@type 1002 0.25", "Enter a number between 0.5 and 4.", "@type 1002 0.5"},
        {"@type 1002 \"\"", "Enter a number.", "@type 1002 4"},
    };
    for (const Case& test : cases) {
        // The order matters: the first @ok raises the message box, so "@button OK" answers the box
        // and not the dialog. Only then does the dialog read the accepted value and the second
        // @ok.
        UiScript script({test.refused, "@ok", "@button OK", test.accepted, "@ok"});
        ValuesDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK) << test.refused;
        std::string box = "\n** MessageBox [warning] \"" + std::string(test.message) + "\"  (OK)";
        // The box, its answer and the next dialog prompt must follow each other directly, which
        // shows that the dialog stayed open and the box appeared just before the retry.
        EXPECT_NE(script.output.find(box + "\nMessageBox: @button OK\nDialog: " + test.accepted),
                  std::string::npos)
            << script.output;
        // Lines left over would mean that the dialog closed before the good value was typed.
        EXPECT_EQ(script.remaining(), 0u);
    }
}

// The text limit that validation of a text's length sets also holds while the user types.
TEST(DataExchange, ATextLimitHoldsWhileTyping) {
    // The text has nine characters and the limit is eight, so the last one is dropped on entry. OK
    // then succeeds because the text left in the box already fits.
    UiScript script({"@type 1003 \"nine char\"", "@ok"});
    ValuesDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "nine cha");
}

TEST(DataExchange, ARefusedValueGetsTheFocus) {
    // The only line answers the message box that UpdateData raises. The dialog is made with
    // Create, so no modal loop takes the line first.
    UiScript script({"@button OK"});
    ValuesDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_VALUES, nullptr));
    dialog.SetDlgItemText(IDC_SCALE, "zero");
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    // Stops here if no window has the focus, as the next line calls through the pointer.
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_SCALE);
    dialog.DestroyWindow();
}

TEST(DataExchange, CancelAndTheEndOfTheInputChangeNothing) {
    // Three ways to leave without OK: the cancel action, input that runs out, and ^C. In each the
    // typed 9 is dropped, count keeps its initial 3, and the dialog notes exactly one cancel.
    for (std::vector<std::string> lines : {std::vector<std::string>{"@type 1001 9", "@cancel"},
                                           std::vector<std::string>{"@type 1001 9"},
                                           std::vector<std::string>{"@type 1001 9", "^C"}}) {
        UiScript script(lines);
        ValuesDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.cancelled, 1);
        EXPECT_EQ(dialog.count, 3);
    }
}

TEST(DataExchange, ReturnPressesTheDefaultButton) {
    // An empty line stands for the Return key.
    UiScript script({"@type 1001 4", ""});
    ValuesDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.count, 4);
}

TEST(DataExchange, ActionsOnMissingOrWrongControlsAreRefused) {
    // Numbers an int cannot hold name nothing: they do not wrap onto OK or the first item.
    UiScript script({"@click 4711", "@type Enabled x", "@check 1001 on", "@frobnicate",
                     "@click 4294967297", "@select 1008 4294967296",
                     "@clickat Enabled 2147483648 2147483648", "@clickat Enabled -1 0",
                     "SOMECOMMAND", "@cancel"});
    ValuesDialog dialog;
    // The result comes from the final @cancel, so none of the refused lines closed the dialog.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    for (const char* message :
         {"\n** The dialog has no control 4711.", "\n** Control Enabled is not an edit box.",
          "\n** Control 1001 is not a check box.", "\n** Unknown dialog action \"@frobnicate\".",
          "\n** The dialog has no control 4294967297.", "\n** Control 1008 has no item 4294967296.",
          "\n** @clickat needs a control and a point X Y in dialog units.",
          "\n** A dialog is open: \"SOMECOMMAND\" is not a dialog action."})
        EXPECT_NE(script.output.find(message), std::string::npos) << message;
    const std::string clickAt = "@clickat needs";
    const std::size_t first = script.output.find(clickAt);
    // The oversized and the negative point give the same message, and the loop above only proves
    // that it appears once. Searching again from just after the first match requires a second one.
    EXPECT_NE(script.output.find(clickAt, first + 1), std::string::npos) << "both points refused";
}

} // namespace
