/*
 * Fills the test dialogs with fixed contents and turns what happens in them into data that tests
 * can compare. BrowserDialog owns the tab control and both pages as members, so the pages' event
 * lists can still be read after the dialog closes. Control notifications arrive through the
 * message maps and menu commands through OnCommand; the handlers append short texts to events.
 * ListPage opens a ValuesDialog on top of the browser and keeps its result, while PromptDialog
 * runs a command-line prompt from a button.
 */
#include "TestDialogs.h"

#include "UiTestSupport.h"
#include "ed/VstlCommandLine.h"

ValuesDialog::ValuesDialog(CWnd* parent) : CPxUiDialog(IDD_VALUES, parent, testResources()) {}

// The combo box is filled before the base call, because that call moves the members into the
// controls and DDX_CBIndex can only select an entry that exists.
BOOL ValuesDialog::OnInitDialog() {
    CComboBox* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
    kinds->AddString("Line");
    kinds->AddString("Arc");
    kinds->AddString("Circle");
    return CPxUiDialog::OnInitDialog();
}

void ValuesDialog::OnCancel() {
    ++cancelled;
    CPxUiDialog::OnCancel();
}

// Each range check directly follows the exchange of its own control, since a failed check refers
// to the control exchanged last. The initial values 3, 1.5 and \"abc\" lie within the limits, so
// an untouched dialog can be accepted. The mode is a zero-based position in the radio group: 1 is
// its second button.
void ValuesDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_COUNT, count);
    DDV_MinMaxInt(pDX, count, 1, 10);
    DDX_Text(pDX, IDC_SCALE, scale);
    DDV_MinMaxDouble(pDX, scale, 0.5, 4.0);
    DDX_Text(pDX, IDC_NAME, name);
    DDV_MaxChars(pDX, name, 8);
    DDX_Check(pDX, IDC_ENABLED, enabled);
    DDX_Radio(pDX, IDC_MODE_FIRST, mode);
    DDX_CBIndex(pDX, IDC_KIND, kind);
}

BEGIN_MESSAGE_MAP(TreePage, CPxUiTabChildDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &TreePage::OnSelChangedTree)
ON_NOTIFY(TVN_ENDLABELEDIT, IDC_TREE, &TreePage::OnEndLabelEditTree)
ON_NOTIFY(TVN_KEYDOWN, IDC_TREE, &TreePage::OnKeyDownTree)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_ROWS, &TreePage::OnItemChangedRows)
ON_NOTIFY(NM_DBLCLK, IDC_ROWS, &TreePage::OnDblClkRows)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void TreePage::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE, tree);
    DDX_Control(pDX, IDC_ROWS, rows);
}

// Items inserted out of order under a sorted parent, and a parent sorted afterwards.
BOOL TreePage::OnInitDialog() {
    // The base call comes first: the data exchange it starts binds tree and rows to their windows,
    // and the insertions below need that.
    CPxUiTabChildDialog::OnInitDialog();
    HTREEITEM tables = tree.InsertItem("Tables");
    tree.InsertItem("Layers", tables, TVI_SORT);
    tree.InsertItem("Blocks", tables, TVI_SORT);
    tree.InsertItem("Styles", tables, TVI_SORT);
    HTREEITEM dictionaries = tree.InsertItem("Dictionaries");
    tree.InsertItem("Zeta", dictionaries);
    tree.InsertItem("alpha", dictionaries);
    // Sorting ignores case: alpha comes before Zeta, although a plain byte comparison would put
    // the capital Z first.
    tree.SortChildren(dictionaries);
    tree.Expand(tables, TVE_EXPAND);
    rows.InsertColumn(0, "Field", LVCFMT_LEFT, 100);
    rows.InsertColumn(1, "Value", LVCFMT_LEFT, 140);
    const char* const fields[][2] = {{"Name", "Layers"}, {"Count", "3"}};
    for (const auto& field : fields) {
        // Inserting at the current count appends the row; the returned index is needed to fill its
        // second column.
        int row = rows.InsertItem(rows.GetItemCount(), field[0]);
        rows.SetItemText(row, 1, field[1]);
    }
    return TRUE;
}

void TreePage::OnSelChangedTree(NMHDR* header, LRESULT*) {
    auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    events.push_back("selected " + std::string(tree.GetItemText(change->itemNew.hItem)));
}

// An empty label is refused.
void TreePage::OnEndLabelEditTree(NMHDR* header, LRESULT* result) {
    // The text is null when editing was abandoned, so that is tested before the first character is
    // read. TRUE lets the tree store the new label, FALSE keeps the old one.
    auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
    *result = info->item.pszText != nullptr && *info->item.pszText != '\0' ? TRUE : FALSE;
}

void TreePage::OnKeyDownTree(NMHDR* header, LRESULT*) {
    // Without a selected item the Delete key does nothing.
    if (reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey == VK_DELETE && tree.GetSelectedItem())
        tree.DeleteItem(tree.GetSelectedItem());
}

void TreePage::OnItemChangedRows(NMHDR* header, LRESULT*) {
    auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // Only the change from unselected to selected is recorded. Moving from row 1 to row 0 also
    // reports row 1 losing its selection, which is skipped here.
    if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED))
        events.push_back("row " + std::to_string(change->iItem) + " selected");
}

void TreePage::OnDblClkRows(NMHDR* header, LRESULT*) {
    events.push_back("row " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(header)->iItem) +
                     " double-clicked");
}

void TreePage::OnRButtonDown(UINT, CPoint point) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_PAGE_MENU))
        return;
    // The mouse point is relative to the page, but the menu is placed in screen coordinates. The
    // entries are in the first submenu, and passing this page as owner brings the chosen command
    // to OnCommand.
    ClientToScreen(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL TreePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A high word of 0 marks a menu command. Anything not handled here must go on to the base
    // class, or the page's other commands would be lost.
    if (HIWORD(wParam) == 0 &&
        (LOWORD(wParam) == ID_MENU_FIRST || LOWORD(wParam) == ID_MENU_SECOND)) {
        events.push_back("command " + std::to_string(LOWORD(wParam)));
        return TRUE;
    }
    return CPxUiTabChildDialog::OnCommand(wParam, lParam);
}

BEGIN_MESSAGE_MAP(ListPage, CPxUiTabChildDialog)
ON_LBN_SELCHANGE(IDC_ITEMS, &ListPage::OnSelChangeItems)
ON_BN_CLICKED(IDC_DETAILS, &ListPage::OnDetails)
END_MESSAGE_MAP()

void ListPage::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ITEMS, items);
}

BOOL ListPage::OnInitDialog() {
    CPxUiTabChildDialog::OnInitDialog();
    items.SetTabStops(45);
    for (const char* text : {"Line\t12", "Arc\t7", "Circle\t3"})
        items.AddString(text);
    return TRUE;
}

void ListPage::OnSelChangeItems() {
    // Eight places are enough for the three rows added above. Rows 1 and 2 give \"selection 1 2\";
    // no selected row gives just \"selection\".
    int selected[8];
    int count = items.GetSelItems(8, selected);
    std::string event = "selection";
    for (int i = 0; i < count; ++i)
        event += " " + std::to_string(selected[i]);
    events.push_back(event);
}

void ListPage::OnDetails() {
    // DoModal returns only when the nested dialog has closed, so count is read from the member and
    // not from a control.
    ValuesDialog details(this);
    nestedResult = details.DoModal();
    nestedCount = details.count;
}

BrowserDialog::BrowserDialog() : CPxUiTabMainDialog(IDD_BROWSER, nullptr, testResources()) {
    SetDialogName("Test-Browser");
}

void BrowserDialog::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TABS, tab);
}

BOOL BrowserDialog::OnInitDialog() {
    CPxUiTabMainDialog::OnInitDialog();
    // AddTab is not told which tab control to use, so the pointer is set before the first page is
    // added.
    SetVstlTabPointer(&tab);
    AddTab(0, "Tree", IDD_TREE_PAGE, &treePage);
    AddTab(1, "List", IDD_LIST_PAGE, &listPage);
    return TRUE;
}

PromptDialog::PromptDialog() : CPxUiDialog(IDD_PROMPT, nullptr, testResources()) {}

BEGIN_MESSAGE_MAP(PromptDialog, CPxUiDialog)
ON_BN_CLICKED(IDC_PICK, &PromptDialog::OnPick)
END_MESSAGE_MAP()

void PromptDialog::OnPick() {
    // Both ways out end the command begun here: a text reply completes it, any other reply cancels
    // it and leaves answer and the field as they were. Visibility is sampled before the prompt,
    // while the command is running.
    BeginEditorCommand();
    hiddenWhileAsking = !IsWindowVisible();
    std::string text;
    if (vstlCommandLine().read("\nPick a point: ", text) != VstlCommandLine::Reply::kText) {
        CancelEditorCommand();
        return;
    }
    answer = text;
    SetDlgItemText(IDC_POINT, text.c_str());
    CompleteEditorCommand();
}
