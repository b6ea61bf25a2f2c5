// The state of one window of the dialog system: what an HWND names. Every control keeps its
// whole state here (text, checks, items, rows, tree items, tabs); the CWnd classes only read
// and change it. Internal to the host.
#pragma once

#include "CRect.h"
#include "ui/VstlResourceTypes.h"

#include <memory>
#include <string>
#include <vector>

class CBitmap;
class CWnd;
class CMenu;

enum class VstlWindowKind {
    kWindow, // a plain window: the drawing view, a tool-tip window
    kDialog,
    kButton,
    kStatic,
    kEdit,
    kListBox,
    kComboBox,
    kListView,
    kTreeView,
    kTabControl
};

struct VstlListBoxItem {
    std::string text;
    DWORD_PTR data = 0;
    bool selected = false;
};

struct VstlListColumn {
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;
};

struct VstlListRow {
    std::vector<std::string> texts; // item text, then sub-items
    LPARAM data = 0;
    UINT state = 0; // LVIS_SELECTED, LVIS_FOCUSED
};

struct PxTreeItem {
    std::string text;
    DWORD_PTR data = 0;
    PxTreeItem* parent = nullptr;
    std::vector<std::unique_ptr<PxTreeItem>> children;
    bool expanded = false;
};

struct VstlTabItem {
    std::string text;
    LPARAM data = 0;
};

struct PxWindowHandle {
    VstlWindowKind kind = VstlWindowKind::kWindow;
    int id = 0;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    CRect rect; // pixels, in the parent's client coordinates (screen for a top-level window)
    bool visible = false;
    bool enabled = true;
    PxWindowHandle* parent = nullptr;
    PxWindowHandle* owner = nullptr;                       // of a top-level window
    std::vector<std::unique_ptr<PxWindowHandle>> children; // in template order

    CWnd* wrapper = nullptr;              // the attached object
    std::unique_ptr<CWnd> defaultWrapper; // made by the host when nothing is attached

    // Dialogs.
    std::string templateName; // "155", "OPTIONS"
    int baseUnitX = 6;        // pixels per 4 horizontal dialog units
    int baseUnitY = 13;       // pixels per 8 vertical dialog units
    bool ended = false;
    int result = IDCANCEL;
    // A modeless dialog's operation as the editor's reactors were told it started; empty for
    // every other window.
    std::string modelessContext;
    int defaultId = IDOK;
    HWND focus = nullptr;

    // Buttons.
    int check = BST_UNCHECKED;
    HBITMAP bitmap = nullptr;
    std::shared_ptr<CBitmap> templateBitmap; // the picture a template names, owned here
    std::string toolTip;
    int toolCount = 0; // of a tool-tip window

    // Edit boxes.
    UINT limitText = 0;

    // List boxes and combo boxes.
    std::vector<VstlListBoxItem> items;
    int currentSelection = -1;
    int caret = 0;
    int topIndex = 0;
    std::vector<int> tabStops;

    // List views.
    std::vector<VstlListColumn> columns;
    std::vector<VstlListRow> rows;
    DWORD listExStyle = 0;
    int selectionMark = -1;

    // Tree views: the children of root are the top-level items.
    PxTreeItem root;
    PxTreeItem* selectedItem = nullptr;
    PxTreeItem* editedItem = nullptr;

    // Tab controls.
    std::vector<VstlTabItem> tabs;
    int currentTab = -1;

    // Painting.
    int updateLocks = 0;
    std::vector<std::string> paintRecord;

    bool has(DWORD bits) const { return (style & bits) == bits; }
    DWORD buttonType() const { return style & BS_TYPEMASK; }
    bool isCheckBox() const;
    bool isRadioButton() const;
    bool isPushButton() const;
    PxWindowHandle* child(int childId) const;
    // Dialog units of this window's dialog to pixels.
    CRect toPixels(int x, int y, int cx, int cy) const;
    // The dialog this window belongs to (itself for a dialog).
    PxWindowHandle* dialog();
};

// Making and destroying windows.
HWND vstlCreateWindow(VstlWindowKind kind, HWND parent, int id, const std::string& text,
                      DWORD style, const CRect& rect);
// A dialog and its controls from a template; child makes a page inside parent.
HWND vstlCreateDialogWindow(const VstlDialogTemplate& dialogTemplate, HWND parent, bool child);
// Sends WM_DESTROY to the objects of the window and its children, detaches them and frees
// the state.
void vstlDestroyWindow(HWND hWnd);
bool vstlIsWindow(HWND hWnd);
// The object of the window: the attached one, or one the host makes of the control's class.
CWnd* vstlWindowObject(HWND hWnd);
// Delivers a message to the window's object (WindowProc).
LRESULT vstlSendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// A notification of a control to its parent: WM_COMMAND with code.
void vstlNotifyCommand(HWND control, UINT code);
// A WM_NOTIFY record of a control to its parent; returns the parent's result.
LRESULT vstlNotify(HWND control, NMHDR& header, UINT code);
// The top-level windows, oldest first.
const std::vector<HWND>& vstlTopLevelWindows();
VstlWindowKind vstlWindowKindOf(VstlControlClass controlClass);
