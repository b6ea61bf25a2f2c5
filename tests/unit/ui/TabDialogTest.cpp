/*
 * Drives the test dialogs with scripts of @ commands, then checks the transcript, the events the
 * pages recorded and the value DoModal returned. A UiScript makes itself the front end of the
 * command line when it is constructed, so it is declared before the dialog and outlives it.
 * DoModal takes its commands from the script until one closes the dialog or the lines run out. The
 * pages are members of BrowserDialog, so their events can still be read afterwards. Tests of
 * measurements, columns and painting use Create and DestroyWindow with an empty script instead.
 */
#include "CDC.h"
#include "CPxUiSelectButton.h"
#include "TestDialogs.h"
#include "UiTestSupport.h"
#include "ui/PxWindowHandle.h"

#include <gtest/gtest.h>

namespace {

TEST(TabDialog, ShowPrintsTheTabsAndTheCurrentPage) {
    // The selections come before the first @show so that their marks appear in it. An item is
    // named by its path in the tree, while the list row is given by index: row 1 is Count.
    UiScript script(
        {"@select 1110 Tables/Blocks", "@select 1111 1", "@show", "@tab List", "@show", "@cancel"});
    BrowserDialog dialog;
    dialog.DoModal();
    // Brackets mark the current tab, and only that page's controls are listed. Selecting Blocks
    // also leaves its parent Tables expanded.
    const char* expectedTree = "\nDialog \"Browser\" (template 110)"
                               "\n  1100 tabs [Tree] | List"
                               "\n  Page \"Tree\" (template 111)"
                               "\n    1110 tree"
                               "\n      Tables (expanded)"
                               "\n        Blocks (selected)"
                               "\n        Layers"
                               "\n        Styles"
                               "\n      Dictionaries"
                               "\n        alpha"
                               "\n        Zeta"
                               "\n    1111 list"
                               "\n      columns: Field | Value"
                               "\n      Name | Layers"
                               "\n      Count | 3 (selected)"
                               "\n  1 default button \"OK\""
                               "\n  2 button \"Cancel\"";
    const char* expectedList = "\nDialog \"Browser\" (template 110)"
                               "\n  1100 tabs Tree | [List]"
                               "\n  Page \"List\" (template 112)"
                               "\n    1120 list box (multiple selection)"
                               "\n      Line | 12"
                               "\n      Arc | 7"
                               "\n      Circle | 3"
                               "\n    1121 button \"Details...\""
                               "\n    1123 button \"Disabled\" disabled"
                               "\n  1 default button \"OK\""
                               "\n  2 button \"Cancel\"";
    // The transcript also holds prompts and echoed commands, so the expected text is searched for
    // and not compared with the whole.
    EXPECT_NE(script.output.find(expectedTree), std::string::npos) << script.output;
    EXPECT_NE(script.output.find(expectedList), std::string::npos) << script.output;
}

TEST(TabDialog, OkAndCancelNotifyEveryPage) {
    struct Case {
        const char* action;
        INT_PTR result;
        const char* treeEvent;
        const char* listEvent;
    };
    const Case cases[] = {
        {"@ok", IDOK, "tree page OK", "list page OK"},
        {"@cancel", IDCANCEL, "tree page Cancel", "list page Cancel"},
    };
    for (const Case& test : cases) {
        // Tab 1 is the second page, as tabs count from 0. Showing it makes the list page, which
        // would otherwise hear neither OK nor Cancel.
        UiScript script({"@tab 1", test.action});
        BrowserDialog dialog;
        EXPECT_EQ(dialog.DoModal(), test.result);
        // Comparing the whole list also proves that the page was told once and not twice.
        EXPECT_EQ(dialog.treePage.events, std::vector<std::string>{test.treeEvent});
        EXPECT_EQ(dialog.listPage.events, std::vector<std::string>{test.listEvent});
    }
}

// A page is made when it is first shown: a dialog closed on its first page never made the
// others, and OK and Cancel concern only the pages made.
TEST(TabDialog, PagesAreMadeWhenFirstShown) {
    struct Case {
        std::vector<std::string> actions;
        bool listPageMade;
    };
    const Case cases[] = {
        {{"@ok"}, false},
        {{"@show", "@select 1110 Tables", "@ok"}, false},
        {{"@tab List", "@tab Tree", "@ok"}, true},
        // Naming a control no shown page has makes the others, as a script expects them.
        {{"@click 1121", "@ok"}, true},
    };
    for (const Case& test : cases) {
        UiScript script(test.actions);
        BrowserDialog dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // One case selects a tree item first, which the page records too, so only the last event
        // is compared.
        EXPECT_EQ(dialog.treePage.events.back(), "tree page OK");
        // A page that was made records at least the OK, so an empty list means that it was never
        // made.
        EXPECT_EQ(dialog.listPage.events.empty(), !test.listPageMade) << test.actions.front();
    }
}

TEST(TabDialog, ControlsOfHiddenPagesCannotBeUsed) {
    UiScript script({"@click 1121", "@click 1122", "@click 1123", "@cancel"});
    BrowserDialog dialog;
    dialog.DoModal();
    EXPECT_NE(script.output.find("\n** Control 1121 is hidden."), std::string::npos);
    // The result keeps its initial 0, which shows that the Details button opened no nested dialog.
    EXPECT_EQ(dialog.listPage.nestedResult, 0);
}

// Labels are edited in place (an empty one is refused); Delete removes the selected item.
TEST(TabDialog, TreeLabelEditingAndKeys) {
    // The first rename gives Zeta a new label. The second offers an empty label for Layers, which
    // must keep its old one.
    UiScript script({"@rename 1110 Dictionaries/Zeta Omega", "@rename 1110 Tables/Layers \"\"",
                     "@select 1110 Tables/Styles", "@key 1110 Delete", "@show", "@cancel"});
    BrowserDialog dialog;
    dialog.DoModal();
    // Neither the renames nor the deletion adds an event; only the explicit selection does.
    std::vector<std::string> expected = {"selected Styles", "tree page Cancel"};
    EXPECT_EQ(dialog.treePage.events, expected);
    // The text runs on to the line of control 1111, so a leftover Styles or a second Dictionaries
    // item would break the match. Omega stays in the place Zeta had, and no item is marked as
    // selected after the deletion.
    EXPECT_NE(script.output.find("\n      Tables (expanded)"
                                 "\n        Blocks"
                                 "\n        Layers"
                                 "\n      Dictionaries"
                                 "\n        alpha"
                                 "\n        Omega"
                                 "\n    1111 list"),
              std::string::npos)
        << script.output;
}

TEST(TabDialog, ListRowsSelectAndDoubleClick) {
    UiScript script(
        {"@select 1111 Count", "@dblclick 1111 Name", "@select 1111 Name Count", "@cancel"});
    BrowserDialog dialog;
    dialog.DoModal();
    // A double-click on an unselected row selects it first, so it gives two events. The last
    // @select names two rows and is refused as a whole, leaving no event.
    std::vector<std::string> expected = {"row 1 selected", "row 0 selected", "row 0 double-clicked",
                                         "tree page Cancel"};
    EXPECT_EQ(dialog.treePage.events, expected);
    EXPECT_NE(script.output.find("\n** List 1111 selects one row only."), std::string::npos);
}

TEST(TabDialog, ExtendedListBoxSelection) {
    UiScript script({"@tab List", "@select 1120 Arc \"Circle\"", "@select 1120 0", "@ok"});
    BrowserDialog dialog;
    dialog.DoModal();
    // Arc and Circle are rows 1 and 2, counted from 0. Each command reports once however many rows
    // it names, and the second replaces the earlier selection instead of adding to it.
    std::vector<std::string> expected = {"selection 1 2", "selection 0", "list page OK"};
    EXPECT_EQ(dialog.listPage.events, expected);
}

TEST(TabDialog, NestedModalDialogs) {
    // The button is named by its caption here. While the nested dialog is open it takes the
    // commands, so @type and @ok go to Values and @cancel goes to Browser.
    UiScript script({"@tab List", "@click Details...", "@type 1001 5", "@ok", "@cancel"});
    BrowserDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.listPage.nestedResult, IDOK);
    // The 5 typed into the nested dialog has travelled back to the page that opened it.
    EXPECT_EQ(dialog.listPage.nestedCount, 5);
    EXPECT_NE(script.output.find("\n** Dialog \"Values\" opened\nDialog: @type 1001 5"
                                 "\nDialog: @ok\n** Dialog \"Values\" closed (OK)"
                                 "\nDialog: @cancel\n** Dialog \"Browser\" closed (Cancel)"),
              std::string::npos)
        << script.output;
}

TEST(TabDialog, TheEndOfTheInputCancelsNestedDialogsInnermostFirst) {
    // The script stops with the nested dialog still open, so both dialogs have to close without a
    // command.
    UiScript script({"@tab List", "@click Details..."});
    BrowserDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.listPage.nestedResult, IDCANCEL);
    EXPECT_EQ(dialog.listPage.events, std::vector<std::string>{"list page Cancel"});
    // The prompt appears once with nothing echoed after it. The outer dialog closes without
    // prompting again, as the end of the input has already been met.
    EXPECT_NE(script.output.find("\n** Dialog \"Values\" opened\nDialog: "
                                 "\n** Dialog \"Values\" closed (Cancel)"
                                 "\n** Dialog \"Browser\" closed (Cancel)"),
              std::string::npos)
        << script.output;
}

TEST(TabDialog, ContextMenuOnThePage) {
    // A disabled item is refused and the menu stays open, so the next @menu still has a menu to
    // answer. After the last @rclick the first @cancel closes only the menu, and the second closes
    // the dialog.
    UiScript script({"@rclick", "@menu \"Grayed\"", "@menu \"More/Second\"", "@rclick",
                     "@menu \"First\"", "@rclick", "@cancel", "@cancel"});
    BrowserDialog dialog;
    dialog.DoModal();
    std::vector<std::string> expected = {"command 1302", "command 1301", "tree page Cancel"};
    EXPECT_EQ(dialog.treePage.events, expected);
    EXPECT_NE(script.output.find("\n** Menu\n   First\n   -----\n   More >\n     Second"
                                 "\n     Grayed  (disabled)\nMenu: @menu \"Grayed\""
                                 "\n** The menu item \"Grayed\" is disabled."),
              std::string::npos)
        << script.output;
}

// 245 x 180 dialog units of the 8-point font (6 x 13 base units): 245 * 6 / 4 = 367.5 and
// 180 * 13 / 8 = 292.5 pixels, rounded.
TEST(TabDialog, ClientRectanglesAreInPixels) {
    // No line is read in this test; the script is there for the fresh command line it sets up.
    UiScript script({});
    BrowserDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_BROWSER, nullptr));
    CRect client;
    dialog.treePage.rows.GetClientRect(&client);
    // Both halves round up: 367.5 becomes 368 and 292.5 becomes 293.
    EXPECT_EQ(client, CRect(0, 0, 368, 293));
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    dialog.treePage.rows.MoveWindow(10, 20, 100, 50);
    dialog.treePage.rows.GetClientRect(&client);
    // MoveWindow takes pixels, so 100 by 50 comes back unscaled. The client rectangle starts at
    // 0,0 wherever the control was moved.
    EXPECT_EQ(client, CRect(0, 0, 100, 50));
    dialog.DestroyWindow();
}

TEST(TabDialog, ColumnWidthsAreKeptInTheProfile) {
    UiScript script({});
    BrowserDialog first;
    ASSERT_TRUE(first.Create(IDD_BROWSER, nullptr));
    // Nothing has been saved yet, so there is nothing to load. This relies on the profile folder
    // being emptied when the test program starts.
    EXPECT_FALSE(first.GetColumnSizes(&first.treePage.rows));
    first.treePage.rows.SetColumnWidth(1, 222);
    EXPECT_TRUE(first.SaveColumnSizes(&first.treePage.rows));
    first.DestroyWindow();

    BrowserDialog second;
    ASSERT_TRUE(second.Create(IDD_BROWSER, nullptr));
    // A new dialog starts with its default width; the saved one takes effect only when
    // GetColumnSizes is called.
    EXPECT_EQ(second.treePage.rows.GetColumnWidth(1), 140);
    EXPECT_TRUE(second.GetColumnSizes(&second.treePage.rows));
    EXPECT_EQ(second.treePage.rows.GetColumnWidth(0), 100);
    EXPECT_EQ(second.treePage.rows.GetColumnWidth(1), 222);
    second.DestroyWindow();
}

TEST(TabDialog, OwnerDrawnButtonsDrawTheirPicture) {
    UiScript script({});
    ValuesDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_VALUES, nullptr));
    CPxUiSelectButton select;
    ASSERT_TRUE(select.Create("Select", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 20, 18),
                              &dialog, 1400));
    ASSERT_TRUE(select.AutoLoad());
    dialog.UpdateWindow();
    // The picture is centred in the button: (20 - 12) / 2 = 4 across and (18 - 12) / 2 = 3 down.
    // The edge is drawn first, so the picture lies over it.
    std::vector<std::string> expected = {"DrawEdge 0,0 20x18 raised",
                                         "Bitmap VSTL_BMP_SELECT 4,3 12x12"};
    EXPECT_EQ(select.m_hWnd->paintRecord, expected);
    dialog.DestroyWindow();
}

} // namespace
