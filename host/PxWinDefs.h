// Constants and structures of the host's window-system layer: messages, notifications,
// window and control styles, message-box flags, and the notification records that controls
// send to their parent dialog.
#pragma once

#include "PxTypes.h"

using ULONG_PTR = UINT_PTR;
using COLORREF = DWORD;
using LPINT = int*;

// Tree items are owned by their tree control; the handle stays valid until the item is deleted.
using HTREEITEM = struct PxTreeItem*;

// The default initialisers make a freshly declared point start at 0, 0 instead of holding
// indeterminate values; the same holds for the other structures here, including those nested in
// the notification records.
struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
// The four values are edges, not a position with a size: left 10 and right 110 mean a width of
// 100. Nothing here keeps left below right or top below bottom, so code that computes a size must
// allow for a negative one.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// Resource names: small integers stand for themselves, anything else is a text name.
inline LPCTSTR MAKEINTRESOURCE(UINT id) {
    // The id is widened to pointer size before it is turned into a pointer, so id 101 becomes the
    // pointer value 0x65. The result is only a number in disguise and must not be read as text
    // before IS_INTRESOURCE has ruled that out.
    return reinterpret_cast<LPCTSTR>(static_cast<UINT_PTR>(id));
}
inline bool IS_INTRESOURCE(LPCTSTR name) {
    // A name counts as a number when nothing is set above its low 16 bits. Thus 0xFFFF is still an
    // id, while 0x10000 shifts down to 1 and is taken for a text pointer. A null pointer also
    // passes, as id 0.
    return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0;
}

inline WORD LOWORD(UINT_PTR value) {
    return static_cast<WORD>(value & 0xffff);
}
// Takes bits 16 to 31 and drops anything above them, so the result is the same for 32-bit and
// 64-bit values. The word is unsigned: a coordinate of -5 comes back as 65531 and has to be cast
// to a signed 16-bit type before use.
inline WORD HIWORD(UINT_PTR value) {
    return static_cast<WORD>((value >> 16) & 0xffff);
}
// Both halves are cut to 16 bits, so larger values lose their upper bits silently. Control 1001
// (0x3E9) with EN_CHANGE gives 0x030003E9, which LOWORD and HIWORD take apart again.
inline WPARAM MAKEWPARAM(UINT low, UINT high) {
    return static_cast<WPARAM>((low & 0xffff) | ((high & 0xffff) << 16));
}
inline LPARAM MAKELPARAM(int low, int high) {
    // The casts to unsigned come before the masks and the shift, so a negative low part cannot
    // spill its sign bits into the high half: -1 and 2 give 0x0002FFFF.
    return static_cast<LPARAM>((static_cast<UINT>(low) & 0xffff) |
                               ((static_cast<UINT>(high) & 0xffff) << 16));
}

// Dialog results and the standard control ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// Shared by controls that need no id of their own, so it cannot pick out one of them. Cut to 16
// bits by LOWORD it reads 65535, which does not compare equal to -1.
inline constexpr int IDC_STATIC = -1;

// Messages.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the control or menu id and the high word the notification code, the
// layout that MAKEWPARAM builds.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
// A base rather than a single message: private messages are numbered upwards from here and have to
// stay below WM_APP, where the application's own range starts.
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;

// Notification codes of WM_COMMAND.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
// Codes are unique only within one kind of control: this one equals LBN_SELCHANGE, and
// CBN_EDITCHANGE equals BN_DOUBLECLICKED. A handler must therefore know which control sent the
// code before it interprets it.
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;

// Notification codes of WM_NOTIFY (negative numbers, as unsigned values).
inline constexpr UINT NM_CLICK = 0u - 2u;
// Unsigned subtraction wraps round by definition, so this is 0xFFFFFFFD, the same bits as -3. The
// type matches NMHDR::code, which allows a direct comparison without a signed-unsigned mismatch.
inline constexpr UINT NM_DBLCLK = 0u - 3u;
inline constexpr UINT NM_RETURN = 0u - 4u;
inline constexpr UINT NM_RCLICK = 0u - 5u;
inline constexpr UINT NM_RDBLCLK = 0u - 6u;
inline constexpr UINT LVN_ITEMCHANGING = 0u - 100u;
inline constexpr UINT LVN_ITEMCHANGED = 0u - 101u;
inline constexpr UINT LVN_DELETEITEM = 0u - 103u;
inline constexpr UINT LVN_COLUMNCLICK = 0u - 108u;
inline constexpr UINT LVN_KEYDOWN = 0u - 155u;
inline constexpr UINT TVN_SELCHANGING = 0u - 401u;
inline constexpr UINT TVN_SELCHANGED = 0u - 402u;
inline constexpr UINT TVN_ITEMEXPANDING = 0u - 405u;
inline constexpr UINT TVN_ITEMEXPANDED = 0u - 406u;
inline constexpr UINT TVN_DELETEITEM = 0u - 409u;
inline constexpr UINT TVN_BEGINLABELEDIT = 0u - 410u;
inline constexpr UINT TVN_ENDLABELEDIT = 0u - 411u;
inline constexpr UINT TVN_KEYDOWN = 0u - 412u;
inline constexpr UINT TCN_KEYDOWN = 0u - 550u;
inline constexpr UINT TCN_SELCHANGE = 0u - 551u;
inline constexpr UINT TCN_SELCHANGING = 0u - 552u;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
// The window styles from here on use the upper 16 bits, while the styles of the individual
// controls below stay within the lower 16. That is why both can be combined in one DWORD without
// colliding.
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_BORDER = 0x00800000;
// Equal to WS_BORDER and WS_DLGFRAME together, so a plain non-zero test also succeeds for a window
// that has just one of them. Compare the masked value with WS_CAPTION itself.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_POPUP = 0x80000000;

// Dialog styles.
inline constexpr DWORD DS_ABSALIGN = 0x01;
inline constexpr DWORD DS_SYSMODAL = 0x02;
inline constexpr DWORD DS_3DLOOK = 0x04;
inline constexpr DWORD DS_FIXEDSYS = 0x08;
inline constexpr DWORD DS_NOFAILCREATE = 0x10;
inline constexpr DWORD DS_SETFONT = 0x40;
inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_SETFOREGROUND = 0x200;
inline constexpr DWORD DS_CONTROL = 0x400;
inline constexpr DWORD DS_CENTER = 0x800;
// Comes to 0x48. Both bits must be present for this style, since DS_SETFONT alone already gives a
// non-zero result when masked with it.
inline constexpr DWORD DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS;

// Button styles; the low four bits are the kind of button.
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
// The kinds are numbers, not flags: testing the BS_CHECKBOX bit would also match BS_AUTOCHECKBOX
// (0x3), BS_GROUPBOX (0x7) and BS_OWNERDRAW (0xB). Mask first, then compare for equality.
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
inline constexpr DWORD BS_BITMAP = 0x80;
inline constexpr DWORD BS_LEFT = 0x100;
inline constexpr DWORD BS_RIGHT = 0x200;
// Both BS_LEFT and BS_RIGHT set, so centring has to be tested before either side.
inline constexpr DWORD BS_CENTER = 0x300;
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
inline constexpr DWORD BS_FLAT = 0x8000;

// Static styles.
inline constexpr DWORD SS_LEFT = 0x0;
inline constexpr DWORD SS_CENTER = 0x1;
inline constexpr DWORD SS_RIGHT = 0x2;
inline constexpr DWORD SS_ICON = 0x3;
inline constexpr DWORD SS_BLACKFRAME = 0x7;
inline constexpr DWORD SS_GRAYFRAME = 0x8;
inline constexpr DWORD SS_WHITEFRAME = 0x9;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0xC;
inline constexpr DWORD SS_BITMAP = 0xE;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12;
// Five bits wide, unlike the button mask, because SS_ETCHEDFRAME is 0x12. With a mask of 0xF it
// would read as 0x2, which is SS_RIGHT.
inline constexpr DWORD SS_TYPEMASK = 0x1F;
inline constexpr DWORD SS_NOPREFIX = 0x80;
inline constexpr DWORD SS_NOTIFY = 0x100;
inline constexpr DWORD SS_CENTERIMAGE = 0x200;
inline constexpr DWORD SS_SUNKEN = 0x1000;

// Edit styles.
inline constexpr DWORD ES_LEFT = 0x0;
inline constexpr DWORD ES_CENTER = 0x1;
inline constexpr DWORD ES_RIGHT = 0x2;
inline constexpr DWORD ES_MULTILINE = 0x4;
inline constexpr DWORD ES_UPPERCASE = 0x8;
inline constexpr DWORD ES_LOWERCASE = 0x10;
inline constexpr DWORD ES_PASSWORD = 0x20;
inline constexpr DWORD ES_AUTOVSCROLL = 0x40;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80;
inline constexpr DWORD ES_NOHIDESEL = 0x100;
inline constexpr DWORD ES_READONLY = 0x800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr DWORD ES_NUMBER = 0x2000;

// List box styles.
inline constexpr DWORD LBS_NOTIFY = 0x1;
inline constexpr DWORD LBS_SORT = 0x2;
inline constexpr DWORD LBS_NOREDRAW = 0x4;
inline constexpr DWORD LBS_MULTIPLESEL = 0x8;
inline constexpr DWORD LBS_USETABSTOPS = 0x80;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x400;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x800;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
inline constexpr DWORD LBS_NOSEL = 0x4000;
// Comes to 0x00A00003 and includes LBS_SORT, so a list that must keep the order in which its
// entries were added needs the other styles spelled out instead.
inline constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// Combo box styles.
inline constexpr DWORD CBS_SIMPLE = 0x1;
inline constexpr DWORD CBS_DROPDOWN = 0x2;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
// Has the same value as CBS_DROPDOWNLIST, because that kind sets both bits. A test for
// CBS_DROPDOWN must compare the masked value, or it also matches drop-down lists.
inline constexpr DWORD CBS_TYPEMASK = 0x3;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40;
inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD CBS_HASSTRINGS = 0x200;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x400;
inline constexpr DWORD CBS_DISABLENOSCROLL = 0x800;

// List view styles.
inline constexpr DWORD LVS_ICON = 0x0;
inline constexpr DWORD LVS_REPORT = 0x1;
inline constexpr DWORD LVS_SMALLICON = 0x2;
inline constexpr DWORD LVS_LIST = 0x3;
// LVS_ICON is 0 and LVS_LIST sets both bits, so the view can only be found by masking and
// comparing, not by testing a single bit.
inline constexpr DWORD LVS_TYPEMASK = 0x3;
inline constexpr DWORD LVS_SINGLESEL = 0x4;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x8;
inline constexpr DWORD LVS_SORTASCENDING = 0x10;
inline constexpr DWORD LVS_SORTDESCENDING = 0x20;
inline constexpr DWORD LVS_SHAREIMAGELISTS = 0x40;
inline constexpr DWORD LVS_AUTOARRANGE = 0x100;
inline constexpr DWORD LVS_EDITLABELS = 0x200;
inline constexpr DWORD LVS_NOSCROLL = 0x2000;
inline constexpr DWORD LVS_ALIGNLEFT = 0x800;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Tree view styles.
inline constexpr DWORD TVS_HASBUTTONS = 0x1;
inline constexpr DWORD TVS_HASLINES = 0x2;
inline constexpr DWORD TVS_LINESATROOT = 0x4;
inline constexpr DWORD TVS_EDITLABELS = 0x8;
inline constexpr DWORD TVS_DISABLEDRAGDROP = 0x10;
inline constexpr DWORD TVS_SHOWSELALWAYS = 0x20;
inline constexpr DWORD TVS_FULLROWSELECT = 0x1000;

// Tab control styles.
inline constexpr DWORD TCS_TABS = 0x0;
inline constexpr DWORD TCS_SINGLELINE = 0x0;
inline constexpr DWORD TCS_MULTILINE = 0x200;
inline constexpr DWORD TCS_FIXEDWIDTH = 0x400;
inline constexpr DWORD TCS_FOCUSNEVER = 0x8000;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
// The same value as SW_SHOWNORMAL; a switch that lists both as cases does not compile.
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;

// SetWindowPos flags.
inline constexpr UINT SWP_NOSIZE = 0x1;
// Most of these flags switch something off, so passing 0 applies position, size and stacking order
// together. SWP_NOSIZE with SWP_NOZORDER (0x5) leaves just the move.
inline constexpr UINT SWP_NOMOVE = 0x2;
inline constexpr UINT SWP_NOZORDER = 0x4;
inline constexpr UINT SWP_NOREDRAW = 0x8;
inline constexpr UINT SWP_NOACTIVATE = 0x10;
inline constexpr UINT SWP_SHOWWINDOW = 0x40;
inline constexpr UINT SWP_HIDEWINDOW = 0x80;

// Check states of buttons.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
// Non-zero like BST_CHECKED, so a three-state button has to be compared with BST_CHECKED and not
// tested as true or false.
inline constexpr int BST_INDETERMINATE = 2;

// Message-box flags.
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
// Separates the button set from the rest of the flags: MB_YESNO with MB_ICONQUESTION is 0x24, and
// the mask leaves 0x4.
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
// The icons are numbers in this field: MB_ICONWARNING (0x30) contains the bits of both
// MB_ICONERROR and MB_ICONQUESTION, so compare the masked value.
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFBUTTON1 = 0x0;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
// The masked value shifted right by 8 is the zero-based index of the default button; MB_DEFBUTTON3
// gives 2.
inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;

// Menu flags.
inline constexpr UINT MF_STRING = 0x0;
inline constexpr UINT MF_BYCOMMAND = 0x0;
inline constexpr UINT MF_ENABLED = 0x0;
inline constexpr UINT MF_UNCHECKED = 0x0;
inline constexpr UINT MF_GRAYED = 0x1;
inline constexpr UINT MF_DISABLED = 0x2;
inline constexpr UINT MF_CHECKED = 0x8;
inline constexpr UINT MF_POPUP = 0x10;
// Decides whether an item number is an index or a command id. Its counterpart MF_BYCOMMAND is 0,
// so leaving this flag out means by command.
inline constexpr UINT MF_BYPOSITION = 0x400;
inline constexpr UINT MF_SEPARATOR = 0x800;

// TrackPopupMenu flags.
inline constexpr UINT TPM_LEFTBUTTON = 0x0;
inline constexpr UINT TPM_LEFTALIGN = 0x0;
inline constexpr UINT TPM_RIGHTBUTTON = 0x2;
inline constexpr UINT TPM_CENTERALIGN = 0x4;
inline constexpr UINT TPM_RIGHTALIGN = 0x8;
inline constexpr UINT TPM_NONOTIFY = 0x80;
inline constexpr UINT TPM_RETURNCMD = 0x100;

// Virtual key codes the dialogs react to.
inline constexpr WORD VK_BACK = 0x08;
inline constexpr WORD VK_TAB = 0x09;
inline constexpr WORD VK_RETURN = 0x0D;
inline constexpr WORD VK_ESCAPE = 0x1B;
inline constexpr WORD VK_SPACE = 0x20;
inline constexpr WORD VK_LEFT = 0x25;
inline constexpr WORD VK_UP = 0x26;
inline constexpr WORD VK_RIGHT = 0x27;
inline constexpr WORD VK_DOWN = 0x28;
inline constexpr WORD VK_INSERT = 0x2D;
inline constexpr WORD VK_DELETE = 0x2E;
// The numeric keypad's keys, whose codes differ from the characters they type: the plus key is
// 0x6B, the character 0x2B.
inline constexpr WORD VK_MULTIPLY = 0x6A;
inline constexpr WORD VK_ADD = 0x6B;
inline constexpr WORD VK_SUBTRACT = 0x6D;
inline constexpr WORD VK_F2 = 0x71;

// Mouse key state of button messages.
inline constexpr UINT MK_LBUTTON = 0x1;
inline constexpr UINT MK_RBUTTON = 0x2;
inline constexpr UINT MK_SHIFT = 0x4;
inline constexpr UINT MK_CONTROL = 0x8;

// System metrics.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
int GetSystemMetrics(int index);

// The header of every WM_NOTIFY record.
struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
using LPNMHDR = NMHDR*;

// Tree items.
inline constexpr UINT TVIF_TEXT = 0x1;
inline constexpr UINT TVIF_IMAGE = 0x2;
inline constexpr UINT TVIF_PARAM = 0x4;
inline constexpr UINT TVIF_STATE = 0x8;
inline constexpr UINT TVIF_HANDLE = 0x10;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x20;
inline constexpr UINT TVIF_CHILDREN = 0x40;
inline constexpr UINT TVIS_SELECTED = 0x2;
inline constexpr UINT TVIS_EXPANDED = 0x20;
inline constexpr UINT TVE_COLLAPSE = 0x1;
inline constexpr UINT TVE_EXPAND = 0x2;
// Both TVE_COLLAPSE and TVE_EXPAND set, so test for it by equality before looking at the single
// bits.
inline constexpr UINT TVE_TOGGLE = 0x3;
inline constexpr UINT TVGN_ROOT = 0x0;
inline constexpr UINT TVGN_NEXT = 0x1;
inline constexpr UINT TVGN_PREVIOUS = 0x2;
inline constexpr UINT TVGN_PARENT = 0x3;
inline constexpr UINT TVGN_CHILD = 0x4;
inline constexpr UINT TVGN_CARET = 0x9;
inline constexpr UINT TVC_UNKNOWN = 0x0;
inline constexpr UINT TVC_BYMOUSE = 0x1;
inline constexpr UINT TVC_BYKEYBOARD = 0x2;
// These four are markers at the top of the address space, not items, and must not be dereferenced.
// They are macros because a reinterpret_cast cannot initialise a constexpr constant.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0) - 0x10000))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0) - 0x0FFFF))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0) - 0x0FFFE))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0) - 0x0FFFD))

struct TVITEM {
    // TVIF_ bits that say which of the other fields count. It starts at 0, so filling in a field
    // without setting its bit has no meaning to the reader of the record.
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    // Selects the bits of state that are meant: with TVIS_EXPANDED here, the selected bit in state
    // is to be ignored.
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    // The capacity of the buffer at pszText, needed when text is to be written there; the
    // structure itself owns no storage for the text.
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};
struct NMTREEVIEW {
    NMHDR hdr;
    // A TVC_ value for selection changes and a TVE_ value for expanding. The two sets overlap (1
    // is both TVC_BYMOUSE and TVE_COLLAPSE), so hdr.code has to be checked first.
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
};
struct NMTVDISPINFO {
    NMHDR hdr;
    // Its text pointer starts as null, so test it before reading the label.
    TVITEM item;
};
struct NMTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using LPNMTREEVIEW = NMTREEVIEW*;
using LPNMTVDISPINFO = NMTVDISPINFO*;
using LPNMTVKEYDOWN = NMTVKEYDOWN*;

// List view items.
inline constexpr UINT LVIF_TEXT = 0x1;
inline constexpr UINT LVIF_IMAGE = 0x2;
inline constexpr UINT LVIF_PARAM = 0x4;
inline constexpr UINT LVIF_STATE = 0x8;
inline constexpr UINT LVIS_FOCUSED = 0x1;
inline constexpr UINT LVIS_SELECTED = 0x2;
inline constexpr UINT LVNI_ALL = 0x0;
inline constexpr UINT LVNI_FOCUSED = 0x1;
inline constexpr UINT LVNI_SELECTED = 0x2;
inline constexpr int LVCFMT_LEFT = 0x0;
inline constexpr int LVCFMT_RIGHT = 0x1;
inline constexpr int LVCFMT_CENTER = 0x2;
inline constexpr UINT LVCF_FMT = 0x1;
inline constexpr UINT LVCF_WIDTH = 0x2;
inline constexpr UINT LVCF_TEXT = 0x4;
inline constexpr UINT LVCF_SUBITEM = 0x8;
inline constexpr DWORD LVS_EX_GRIDLINES = 0x1;
inline constexpr DWORD LVS_EX_CHECKBOXES = 0x4;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;
// Negative so that it can stand in a width argument without being mistaken for a real width.
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    // 0 is the item itself; further columns count from 1.
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};
struct LVCOLUMN {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};
struct NMLISTVIEW {
    NMHDR hdr;
    // -1 means no item, for example a click on the empty area, so check it before using it as an
    // index.
    int iItem = -1;
    int iSubItem = 0;
    // Compare with uOldState to find a transition: new 0x3 and old 0x1 mean that the focused item
    // has just become selected.
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
// Repeats the members of NMLISTVIEW in the same order and adds the key flags at the end. The types
// are not related by inheritance, so a change to one must be made in the other as well.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;
using LPNMITEMACTIVATE = NMITEMACTIVATE*;
using LPNMLVKEYDOWN = NMLVKEYDOWN*;

// Owner-drawn controls.
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x1;
inline constexpr UINT ODA_SELECT = 0x2;
inline constexpr UINT ODA_FOCUS = 0x4;
inline constexpr UINT ODS_SELECTED = 0x1;
inline constexpr UINT ODS_GRAYED = 0x2;
inline constexpr UINT ODS_DISABLED = 0x4;
inline constexpr UINT ODS_FOCUS = 0x10;
// Comes with WM_DRAWITEM and has no NMHDR, so it must not be handled as a WM_NOTIFY record; the
// sender is identified by CtlID and hwndItem.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    // ODS_ bits that can occur together, such as 0x11 for selected with focus, so test each bit
    // separately.
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// Size flags of WM_SIZE.
inline constexpr UINT SIZE_RESTORED = 0;
