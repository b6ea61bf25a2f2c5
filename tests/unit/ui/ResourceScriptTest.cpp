/*
 * Parses resource scripts, both the TestDialogs.rc file beside this source and scripts held in
 * string literals, and checks the resources or the error text that come back. A parse hands over a
 * result with an ok flag, an error and a resource set, so the tests look at ok before they use the
 * set. Dialogs, menus and bitmaps are looked up through a VstlResourceId holding a number or a
 * name. One test also writes a parsed set out as text and parses that text again.
 */
#include "ui/VstlResourceScript.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Builds the path from __FILE__, so the data file is found next to this source and not in a build
// folder. A relative __FILE__ still resolves against the working directory.
std::string testFolderFile(const char* name) {
    return (std::filesystem::path(__FILE__).parent_path() / name).string();
}

TEST(ResourceScript, ReadsDialogsMenusBitmapsAndStrings) {
    VstlResourceScriptResult result = vstlReadResourceScriptFile(testFolderFile("TestDialogs.rc"));
    ASSERT_TRUE(result.ok) << result.error;
    const VstlResourceSet& resources = result.resources;
    VstlResourceId values;
    values.number = 100;
    const VstlDialogTemplate* dialog = resources.findDialog(values);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Values");
    EXPECT_EQ(dialog->cx, 200);
    ASSERT_EQ(dialog->controls.size(), 11u);
    // Controls are taken by their position in the template, so adding or moving one in
    // TestDialogs.rc shifts this index and the count above.
    const VstlControlTemplate& check = dialog->controls[4];
    EXPECT_EQ(check.controlClass, VstlControlClass::kButton);
    EXPECT_EQ(check.id, 1004);
    // The whole style word is compared, so a stray extra bit fails as surely as a missing one.
    EXPECT_EQ(check.style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX);
    EXPECT_EQ(dialog->controls[0].id, IDC_STATIC);

    VstlResourceId listPage;
    listPage.number = 112;
    const VstlControlTemplate& hidden = resources.findDialog(listPage)->controls[2];
    // Only the visible bit is tested here; the other style bits of this control may change freely.
    EXPECT_EQ(hidden.style & WS_VISIBLE, 0u);

    VstlResourceId menuId;
    menuId.number = 130;
    const VstlMenuTemplate* menu = resources.findMenu(menuId);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->items.size(), 1u);
    // The menu has a single top-level entry, and its three commands and separators sit one level
    // down.
    const auto& popup = menu->items[0].items;
    ASSERT_EQ(popup.size(), 3u);
    EXPECT_EQ(popup[1].flags, MF_SEPARATOR);
    // The third entry is a popup in its own right, so the grayed command is reached through one
    // more items list.
    EXPECT_EQ(popup[2].items[1].flags, MF_GRAYED);

    VstlResourceId bitmapId;
    // This resource is identified by name, where the lookups above used numbers.
    bitmapId.name = "TINY";
    ASSERT_NE(resources.findBitmap(bitmapId), nullptr);
    EXPECT_EQ(resources.findBitmap(bitmapId)->width, 3);
    // The file itself comes along, for a front end that draws it.
    EXPECT_EQ(resources.findBitmap(bitmapId)->fileData.size(), 78u);
    // A bitmap file starts with the letters BM, so this shows that the file header is kept along
    // with the pixels.
    EXPECT_EQ(resources.findBitmap(bitmapId)->fileData.compare(0, 2, "BM"), 0);
    EXPECT_EQ(*resources.findString(1301), "The first command");
}

// The compiled form reads back to the same resources.
TEST(ResourceScript, TheCompiledFormReadsBackTheSame) {
    VstlResourceScriptResult source = vstlReadResourceScriptFile(testFolderFile("TestDialogs.rc"));
    ASSERT_TRUE(source.ok) << source.error;
    std::string compiled = vstlWriteResourceScript(source.resources);
    VstlResourceScriptResult again = vstlReadResourceScript(compiled, "compiled");
    ASSERT_TRUE(again.ok) << again.error;
    // Equal text proves only what the writer puts out. A field it dropped both times would go
    // unnoticed here, hence the field by field comparison below.
    EXPECT_EQ(vstlWriteResourceScript(again.resources), compiled);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(again.resources.bitmaps.size(), source.resources.bitmaps.size());
    for (size_t i = 0; i < source.resources.bitmaps.size(); ++i)
        EXPECT_EQ(again.resources.bitmaps[i].fileData, source.resources.bitmaps[i].fileData);
    ASSERT_EQ(again.resources.dialogs.size(), source.resources.dialogs.size());
    for (size_t i = 0; i < source.resources.dialogs.size(); ++i) {
        const auto& a = source.resources.dialogs[i];
        const auto& b = again.resources.dialogs[i];
        EXPECT_EQ(a.style, b.style);
        ASSERT_EQ(a.controls.size(), b.controls.size());
        for (size_t c = 0; c < a.controls.size(); ++c) {
            // On failure the message gives the dialog's id and the control's index, since the loop
            // alone would not tell them apart.
            EXPECT_EQ(a.controls[c].style, b.controls[c].style) << a.id.text() << " " << c;
            EXPECT_EQ(a.controls[c].text, b.controls[c].text);
        }
    }
}

TEST(ResourceScript, BadScriptsGiveTheirPlace) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT IDC_NOPE, 1, 2, 3, 4\nEND\n",
         "bad.rc:3: unknown symbol 'IDC_NOPE'"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\", 1, 1, 2, 3, 4\n",
         "bad.rc:3: missing END"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"\", 5, \"Slider\", 0, 1, 2, 3, 4\nEND\n",
         "bad.rc:3: unknown control class 'Slider'"},
        {"1 ACCELERATORS\nBEGIN\nEND\n", "bad.rc:1: unknown resource type 'ACCELERATORS'"},
        {"1 DIALOG 0, 0 10, 10\nBEGIN\nEND\n", "bad.rc:1: expected ',' before '10'"},
        {"1 DIALOG 0, 0, 10, 10\nCAPTION \"Open\nBEGIN\nEND\n", "bad.rc:2: unterminated string"},
        {"B BITMAP \"missing.bmp\"\n", "bad.rc:1: cannot open bitmap file \"missing.bmp\""},
        {"B BITMAP 1, 1, 24, \"424D0\"\n", "bad.rc:1: bitmap B has data that is not hexadecimal"},
        {"B BITMAP 1, 1, 24, \"42XY\"\n", "bad.rc:1: bitmap B has data that is not hexadecimal"},
        {"#include \"nothere.h\"\n", "bad.rc:1: cannot open included file \"nothere.h\""},
        {"STRINGTABLE\nBEGIN\n 5 \"a\"\n 5 \"b\"\nEND\n", "bad.rc:4: string 5 defined twice"},
        {"1 MENU\nBEGIN\n  ITEM \"x\", 3\nEND\n", "bad.rc:3: expected MENUITEM or POPUP"},
    };
    for (const Case& test : cases) {
        // The folder is given on purpose: the expected messages begin with bad.rc alone, so the
        // directories must be dropped.
        VstlResourceScriptResult result = vstlReadResourceScript(test.script, "/some/where/bad.rc");
        EXPECT_FALSE(result.ok) << test.script;
        EXPECT_EQ(result.error, test.error) << test.script;
        // A failed parse hands back no dialogs, even when the error comes after a dialog was
        // begun.
        EXPECT_TRUE(result.resources.dialogs.empty());
    }
}

TEST(ResourceScript, DefinesConditionsAndNot) {
    // IDC_B reaches 10 through IDC_A and a pair of parentheses. The #error stands in a branch that
    // is not taken, so it must not stop the parse.
    const char* script = "#define IDC_A 10\n#define IDC_B (IDC_A)\n#ifdef NOT_DEFINED\n"
                         "#error never\n#endif\n"
                         "7 DIALOGEX 0, 0, 10, 10\nSTYLE WS_CHILD\nBEGIN\n"
                         "  AUTOCHECKBOX \"a\", IDC_B, 1, 2, 3, 4, NOT WS_TABSTOP | WS_DISABLED\n"
                         "END\n";
    VstlResourceScriptResult result = vstlReadResourceScript(script, "x.rc");
    ASSERT_TRUE(result.ok) << result.error;
    const VstlControlTemplate& control = result.resources.dialogs[0].controls[0];
    EXPECT_EQ(control.id, 10);
    // NOT removes WS_TABSTOP and the term after the bar adds WS_DISABLED. The child, visible and
    // check box bits appear although the statement names none of them.
    EXPECT_EQ(control.style, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_AUTOCHECKBOX);
}

} // namespace
