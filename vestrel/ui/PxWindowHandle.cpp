/*
 * Keeps the tree of window states that an HWND points into and routes messages to the CWnd objects
 * attached to them. A parent's children list owns each child state, and the registry owns the
 * top-level ones. Messages and notifications go through vstlWindowObject, which supplies a default
 * object when none is attached. Destruction has a fixed order: WM_DESTROY, the modeless notice,
 * detaching, and last the freeing of the state. Handlers run inside these calls and may destroy
 * windows themselves.
 */
#include "ui/PxWindowHandle.h"

#include "PxEditorReactor.h"

#include "afxcmn.h"

#include <algorithm>
#include <unordered_set>

namespace {

// live holds child and top-level handles alike until detachAll, so a stale pointer can be tested
// without reading through it. topLevelHandles repeats topLevel in the same order; change both
// together.
struct WindowRegistry {
    std::unordered_set<HWND> live;
    std::vector<std::unique_ptr<PxWindowHandle>> topLevel;
    std::vector<HWND> topLevelHandles;
};

// Never destroyed: objects with static storage may still detach from their windows at exit.
WindowRegistry& registry() {
    static auto* windows = new WindowRegistry();
    return *windows;
}

// Rounds to the nearest, halves away from zero, for a positive denominator: 7 * 6 / 4 gives (42 +
// 2) / 4 = 11, and -7 gives -11. The 64-bit product cannot overflow.
int mulDiv(int value, int numerator, int denominator) {
    long long product = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

std::unique_ptr<CWnd> makeObject(VstlWindowKind kind) {
    switch (kind) {
    case VstlWindowKind::kWindow:
    case VstlWindowKind::kDialog:
        return std::make_unique<CWnd>();
    case VstlWindowKind::kButton:
        return std::make_unique<CButton>();
    case VstlWindowKind::kStatic:
        return std::make_unique<CStatic>();
    case VstlWindowKind::kEdit:
        return std::make_unique<CEdit>();
    case VstlWindowKind::kListBox:
        return std::make_unique<CListBox>();
    case VstlWindowKind::kComboBox:
        return std::make_unique<CComboBox>();
    case VstlWindowKind::kListView:
        return std::make_unique<CListCtrl>();
    case VstlWindowKind::kTreeView:
        return std::make_unique<CTreeCtrl>();
    case VstlWindowKind::kTabControl:
        return std::make_unique<CTabCtrl>();
    }
    return std::make_unique<CWnd>();
}

// The base units of a dialog font: 6 by 13 pixels for the 8-point dialog font, in
// proportion for other sizes.
void setBaseUnits(PxWindowHandle& window, int fontSize) {
    // A size of zero or less counts as 8. Adding 4 rounds to the nearest: size 10 gives 64 / 8 = 8
    // across and 134 / 8 = 16 down.
    int size = fontSize > 0 ? fontSize : 8;
    window.baseUnitX = (size * 6 + 4) / 8;
    window.baseUnitY = (size * 13 + 4) / 8;
}

// Children hear WM_DESTROY before their parent. Only attached objects get it, not default ones.
void sendDestroy(PxWindowHandle& window) {
    for (auto& child : window.children)
        sendDestroy(*child);
    if (window.wrapper != nullptr)
        window.wrapper->SendMessage(WM_DESTROY);
}

void detachAll(PxWindowHandle& window) {
    for (auto& child : window.children)
        detachAll(*child);
    registry().live.erase(&window);
    if (window.wrapper != nullptr) {
        // Both links are cut before PostNcDestroy, because that call may delete the object;
        // neither pointer is used after it.
        CWnd* wrapper = window.wrapper;
        wrapper->m_hWnd = nullptr;
        window.wrapper = nullptr;
        wrapper->PostNcDestroy();
    }
    if (window.defaultWrapper)
        window.defaultWrapper->m_hWnd = nullptr;
}

} // namespace

bool PxWindowHandle::isCheckBox() const {
    DWORD type = buttonType();
    // The type bits mean something else in the styles of other controls, so the kind must be
    // tested too.
    return kind == VstlWindowKind::kButton && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX ||
                                               type == BS_3STATE || type == BS_AUTO3STATE);
}

bool PxWindowHandle::isRadioButton() const {
    DWORD type = buttonType();
    return kind == VstlWindowKind::kButton &&
           (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

bool PxWindowHandle::isPushButton() const {
    DWORD type = buttonType();
    return kind == VstlWindowKind::kButton &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW);
}

// Looks at direct children only, so a control on a page is not found from the outer dialog. Of
// equal ids the first in template order wins.
PxWindowHandle* PxWindowHandle::child(int childId) const {
    for (const auto& control : children) {
        if (control->id == childId)
            return control.get();
    }
    return nullptr;
}

// Position and size are rounded apart and then added, so a width does not depend on where the
// control stands. At base 6, x 7 and cx 50 give left 11 and right 11 + 75 = 86.
CRect PxWindowHandle::toPixels(int x, int y, int cx, int cy) const {
    int left = mulDiv(x, baseUnitX, 4);
    int top = mulDiv(y, baseUnitY, 8);
    return CRect(left, top, left + mulDiv(cx, baseUnitX, 4), top + mulDiv(cy, baseUnitY, 8));
}

// Follows parent, not owner, and gives null when no dialog lies above.
PxWindowHandle* PxWindowHandle::dialog() {
    PxWindowHandle* window = this;
    while (window != nullptr && window->kind != VstlWindowKind::kDialog)
        window = window->parent;
    return window;
}

HWND vstlCreateWindow(VstlWindowKind kind, HWND parent, int id, const std::string& text,
                      DWORD style, const CRect& rect) {
    auto window = std::make_unique<PxWindowHandle>();
    window->kind = kind;
    window->id = id;
    window->text = text;
    window->style = style;
    window->rect = rect;
    window->visible = (style & WS_VISIBLE) != 0;
    window->enabled = (style & WS_DISABLED) == 0;
    window->parent = parent;
    if (parent != nullptr) {
        window->baseUnitX = parent->baseUnitX;
        window->baseUnitY = parent->baseUnitY;
    }
    // The state stays at its heap address when the unique_ptr moves into a list, so this handle
    // remains valid.
    HWND handle = window.get();
    registry().live.insert(handle);
    if (parent != nullptr) {
        parent->children.push_back(std::move(window));
    } else {
        registry().topLevel.push_back(std::move(window));
        registry().topLevelHandles.push_back(handle);
    }
    return handle;
}

VstlWindowKind vstlWindowKindOf(VstlControlClass controlClass) {
    switch (controlClass) {
    case VstlControlClass::kButton:
        return VstlWindowKind::kButton;
    case VstlControlClass::kStatic:
        return VstlWindowKind::kStatic;
    case VstlControlClass::kEdit:
        return VstlWindowKind::kEdit;
    case VstlControlClass::kListBox:
        return VstlWindowKind::kListBox;
    case VstlControlClass::kComboBox:
        return VstlWindowKind::kComboBox;
    case VstlControlClass::kListView:
        return VstlWindowKind::kListView;
    case VstlControlClass::kTreeView:
        return VstlWindowKind::kTreeView;
    case VstlControlClass::kTabControl:
        return VstlWindowKind::kTabControl;
    }
    return VstlWindowKind::kStatic;
}

HWND vstlCreateDialogWindow(const VstlDialogTemplate& dialogTemplate, HWND parent, bool child) {
    // The dialog starts hidden whatever its template says; its controls keep their own WS_VISIBLE.
    DWORD style = dialogTemplate.style & ~WS_VISIBLE;
    if (child)
        style = (style & ~WS_POPUP) | WS_CHILD;
    HWND dialog = vstlCreateWindow(VstlWindowKind::kDialog, child ? parent : nullptr, 0,
                                   dialogTemplate.caption, style, CRect());
    // Must come before toPixels and before the controls are made, since each control copies its
    // parent's base units on creation.
    setBaseUnits(*dialog, dialogTemplate.fontSize);
    dialog->templateName = dialogTemplate.id.text();
    dialog->rect =
        dialog->toPixels(dialogTemplate.x, dialogTemplate.y, dialogTemplate.cx, dialogTemplate.cy);
    // Here parent is only the owner: the dialog is top-level, is not in the owner's children, and
    // its template position counts from the owner's corner.
    if (!child && parent != nullptr) {
        dialog->owner = parent;
        dialog->rect.OffsetRect(parent->rect.left, parent->rect.top);
    }
    for (const VstlControlTemplate& control : dialogTemplate.controls) {
        CRect rect = dialog->toPixels(control.x, control.y, control.cx, control.cy);
        HWND window = vstlCreateWindow(vstlWindowKindOf(control.controlClass), dialog, control.id,
                                       control.text, control.style, rect);
        window->exStyle = control.exStyle;
        // The last default button in the template wins; without one, defaultId stays IDOK.
        if (window->buttonType() == BS_DEFPUSHBUTTON && window->kind == VstlWindowKind::kButton)
            dialog->defaultId = control.id;
    }
    return dialog;
}

void vstlDestroyWindow(HWND hWnd) {
    if (!vstlIsWindow(hWnd))
        return;
    sendDestroy(*hWnd);
    // A WM_DESTROY handler may have destroyed this window already, which leaves hWnd dangling.
    if (!vstlIsWindow(hWnd))
        return;
    if (!hWnd->modelessContext.empty()) {
        // Taken out of the window before the reactors run, so that the end of the operation is
        // reported once.
        const std::string context = std::move(hWnd->modelessContext);
        hWnd->modelessContext.clear();
        if (PxEditor* editor = pxedEditor())
            editor->notify([&](PxEditorReactor& r) { r.modelessOperationEnded(context.c_str()); });
    }
    detachAll(*hWnd);
    WindowRegistry& windows = registry();
    if (hWnd->parent != nullptr) {
        // The parent's focus would otherwise point at freed state.
        if (hWnd->parent->focus == hWnd)
            hWnd->parent->focus = nullptr;
        // Erasing the owning pointer frees the whole subtree, so hWnd must not be read after this.
        std::erase_if(hWnd->parent->children,
                      [&](const auto& child) { return child.get() == hWnd; });
        return;
    }
    std::erase(windows.topLevelHandles, hWnd);
    std::erase_if(windows.topLevel, [&](const auto& window) { return window.get() == hWnd; });
}

bool vstlIsWindow(HWND hWnd) {
    return hWnd != nullptr && registry().live.count(hWnd) != 0;
}

CWnd* vstlWindowObject(HWND hWnd) {
    if (!vstlIsWindow(hWnd))
        return nullptr;
    if (hWnd->wrapper != nullptr)
        return hWnd->wrapper;
    // Made on first use and kept, so repeated calls return the same object. An attached object
    // takes precedence over it.
    if (!hWnd->defaultWrapper) {
        hWnd->defaultWrapper = makeObject(hWnd->kind);
        hWnd->defaultWrapper->m_hWnd = hWnd;
    }
    return hWnd->defaultWrapper.get();
}

// Runs the handler before returning, so the window may be gone afterwards. A dead handle gives 0.
LRESULT vstlSendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = vstlWindowObject(hWnd);
    return object == nullptr ? 0 : object->WindowProc(message, wParam, lParam);
}

void vstlNotifyCommand(HWND control, UINT code) {
    if (!vstlIsWindow(control) || control->parent == nullptr)
        return;
    // The id goes in the low word and the code in the high one: id 5 with code 1 is 0x10005.
    vstlSendMessage(control->parent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(control->id), code),
                    reinterpret_cast<LPARAM>(control));
}

// The header must be the first member of a larger record, as the parent casts lParam back to that
// record. Without a live control or a parent the result is 0.
LRESULT vstlNotify(HWND control, NMHDR& header, UINT code) {
    if (!vstlIsWindow(control) || control->parent == nullptr)
        return 0;
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(control->id);
    header.code = code;
    return vstlSendMessage(control->parent, WM_NOTIFY, header.idFrom,
                           reinterpret_cast<LPARAM>(&header));
}

// This is the registry's own list: copy it before a loop that may create or destroy windows.
const std::vector<HWND>& vstlTopLevelWindows() {
    return registry().topLevelHandles;
}
