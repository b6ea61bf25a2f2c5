/*
 * Checks what happens while something modal is asking: dialogs, prompts started from dialogs,
 * message boxes and tracked menus. They take turns reading one script, so a line goes to whichever
 * of them is innermost at that moment. The remaining tests cover where templates, strings and
 * bitmaps are looked up, with testResources() made current by an override object that has to live
 * as long as the lookups. Much of the checking is done on the printed transcript, so its exact
 * wording and line breaks matter.
 */
#include "TestDialogs.h"
#include "UiTestSupport.h"
#include "ed/VstlCommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(ModalLoop, APromptingDialogStepsAsideAndComesBack) {
    // "3,4" is read by the point prompt that the button starts, not by the dialog; the dialog
    // reads again from @show on.
    UiScript script({"@click \"Pick Point <\"", "3,4", "@show", "@ok"});
    PromptDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.hiddenWhileAsking);
    EXPECT_EQ(dialog.answer, "3,4");
    EXPECT_EQ(script.output, "\n** Dialog \"Prompting\" opened"
                             "\nDialog: @click \"Pick Point <\""
                             "\n** Dialog \"Prompting\" steps aside for the command line"
                             "\nPick a point: 3,4"
                             "\n** Dialog \"Prompting\" is back"
                             "\nDialog: @show"
                             "\nDialog \"Prompting\" (template 120)"
                             "\n  1201 button \"Pick Point <\""
                             "\n  1202 static \"3,4\""
                             "\n  1 default button \"OK\""
                             "\nDialog: @ok"
                             "\n** Dialog \"Prompting\" closed (OK)");
}

TEST(ModalLoop, ACancelledPromptBringsTheDialogBackUnchanged) {
    // The ^C ends only the prompt. The dialog survives it, keeps its empty answer and is closed by
    // @ok.
    UiScript script({"@click 1201", "^C", "@ok"});
    PromptDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.answer, "");
    EXPECT_NE(script.output.find("*Cancel*\n** Dialog \"Prompting\" is back"), std::string::npos)
        << script.output;
}

TEST(ModalLoop, MessageBoxesPrintAndTakeTheirAnswers) {
    struct Case {
        std::vector<std::string> lines;
        UINT type;
        int result;
        const char* printed;
    };
    // An empty line presses the default button, which MB_DEFBUTTON2 moves to No. An unknown button
    // name is reported and asked for again, and names match without case. With no input left the
    // box also takes its default, here OK, whereas a dialog would be cancelled.
    const Case cases[] = {
        {{"@button No"},
         MB_YESNO | MB_ICONQUESTION,
         IDNO,
         "\n** MessageBox [question] \"Go on?\"  (Yes, No)\nMessageBox: @button No"},
        {{""},
         MB_YESNO | MB_DEFBUTTON2,
         IDNO,
         "\n** MessageBox \"Go on?\"  (Yes, No)\nMessageBox: "},
        {{"@cancel"},
         MB_OKCANCEL | MB_ICONERROR,
         IDCANCEL,
         "\n** MessageBox [error] \"Go on?\"  (OK, Cancel)\nMessageBox: @cancel"},
        {{"@button Maybe", "@button yes"},
         MB_YESNOCANCEL,
         IDYES,
         "\nMessageBox: @button Maybe\n** The message box has no such button: @button Maybe"
         "\nMessageBox: @button yes"},
        {{},
         MB_OKCANCEL | MB_ICONWARNING,
         IDOK,
         "\n** MessageBox [warning] \"Go on?\"  (OK, Cancel)\nMessageBox: "},
    };
    for (const Case& test : cases) {
        UiScript script(test.lines);
        EXPECT_EQ(AfxMessageBox("Go on?", test.type), test.result) << test.printed;
        EXPECT_NE(script.output.find(test.printed), std::string::npos) << script.output;
    }
}

// A line that is no answer leaves the box with its default and goes to whatever asks next.
TEST(ModalLoop, AMessageBoxPassesOtherInputOn) {
    UiScript script({"LINE"});
    EXPECT_EQ(AfxMessageBox("Done", MB_OK | MB_ICONINFORMATION), IDOK);
    std::string next;
    // The box has returned its default without using up "LINE", so the command line still receives
    // it as text.
    EXPECT_EQ(vstlCommandLine().read("\nCommand: ", next), VstlCommandLine::Reply::kText);
    EXPECT_EQ(next, "LINE");
}

// A sub-menu added to a menu belongs to it from then on; both go with the menu.
TEST(ModalLoop, MenusBuiltInCodeAreTrackedLikeLoadedOnes) {
    // One line for each TrackPopupMenu call below. A slash leads into a sub-menu, so "Sub/Deep"
    // returns id 12; "Top" returns 11, and a cancelled menu returns 0.
    UiScript script({"@menu \"Sub/Deep\"", "@menu Top", "@cancel"});
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    {
        // sub goes out of scope before the menu is used, so the checks below reach "Deep" through
        // its parent alone.
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        sub.AppendMenu(MF_STRING, 12, "Deep");
        menu.AppendMenu(MF_STRING, 11, "Top");
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.GetSafeHmenu()), "Sub");
    }
    EXPECT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemID(0), 12u);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 12);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 11);
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0);
    EXPECT_NE(
        script.output.find("\n** Menu\n   Top\n   Sub >\n     Deep\nMenu: @menu \"Sub/Deep\""),
        std::string::npos)
        << script.output;
}

// A named template; its picture control shows the bitmap it names, and DS_CENTER centres it
// on the drawing view (1024 x 768): 100 x 60 units are 150 x 98 pixels.
TEST(ModalLoop, NamedTemplatesAndTheirPictures) {
    UiScript script({"@show", "@ok"});
    // Makes the test resources current, because the dialog below names its template without saying
    // which module holds it.
    CPxModuleResourceOverride resources(testResources());
    struct PictureDialog : CDialog {
        PictureDialog() : CDialog("picture_box") {}
        BOOL OnInitDialog() override {
            CStatic* picture = static_cast<CStatic*>(GetDlgItem(IDC_STATIC));
            CBitmap bitmap;
            // The bitmap belongs to the picture control. It is attached only to read its size and
            // must be detached again, or the CBitmap destructor would delete it while the control
            // still shows it.
            bitmap.Attach(picture->GetBitmap());
            size = bitmap.GetSize();
            bitmap.Detach();
            GetWindowRect(&rect);
            return CDialog::OnInitDialog();
        }
        CSize size;
        CRect rect;
    } dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.size, CSize(3, 2));
    // Left is (1024 - 150) / 2 = 437 and top is (768 - 98) / 2 = 335; adding the size gives 587
    // and 433.
    EXPECT_EQ(dialog.rect, CRect(437, 335, 587, 433));
    EXPECT_NE(script.output.find("\nDialog \"Picture\" (template PICTURE_BOX)"
                                 "\n  -1 picture \"TINY\""),
              std::string::npos)
        << script.output;
}

TEST(ModalLoop, AMissingTemplateFailsTheDialog) {
    UiScript script({});
    CPxUiDialog dialog(4242, nullptr, testResources());
    // -1 tells a dialog that could not be opened from one that was closed with OK or Cancel. The
    // message is the entire output, so no opening line is printed.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(script.output,
              "\n** Dialog template 4242 is not in the resources of any loaded module.");
}

TEST(ModalLoop, StringsAndBitmapsComeFromTheCurrentResources) {
    CPxModuleResourceOverride resources(testResources());
    CString text;
    EXPECT_TRUE(AfxLoadString(ID_MENU_FIRST, text));
    EXPECT_EQ(text, "The first command");
    // An id without a string makes the call return false.
    EXPECT_FALSE(AfxLoadString(9999, text));
    CBitmap bitmap;
    // The resource is named "TINY"; names are found without regard to case.
    ASSERT_TRUE(bitmap.LoadBitmap("tiny"));
    BITMAP info;
    bitmap.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 24);
}

} // namespace
