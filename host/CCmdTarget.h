// CCmdTarget: the base of every object that receives window messages, and the message maps
// that bind messages, commands and control notifications to member functions.
//
// A class declares DECLARE_MESSAGE_MAP() and defines its map in its source file:
//
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//         ON_BN_CLICKED(IDC_APPLY, &CMyDialog::OnApply)
//         ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, &CMyDialog::OnSelChangedTree)
//         ON_WM_RBUTTONDOWN()
//     END_MESSAGE_MAP()
//
// A message not found in a class's map is looked up in its base class's map.
#pragma once

#include "CObject.h"
#include "CRect.h"

#include <type_traits>

// clang-format off

class CCmdTarget;
// Declared here by name alone. ON_WM_CONTEXTMENU calls CWnd::FromHandle, so a source file that
// uses that macro needs the full class.
class CWnd;

// Marks a message handler in a class declaration.
#define afx_msg

// One message as a handler sees it; result receives the message's return value.
struct PxMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // ON_MESSAGE rows write through this pointer without a null check, and ON_NOTIFY rows hand it
    // to the handler, so it must point to real storage when such rows can match. The WM_COMMAND
    // and ON_WM_ rows leave it untouched.
    LRESULT* result = nullptr;
};

using AFX_MSG_HANDLER = bool (*)(CCmdTarget* target, const PxMessage& message);

// One row of a message map, normally written by the ON_ macros below. Rows for plain window
// messages leave the code and both ids 0, since nMessage alone identifies them.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;    // notification code of WM_COMMAND and WM_NOTIFY
    UINT nID;      // first control or command id
    // Equal to nID in a row for a single id, so single ids and ranges share one form.
    UINT nLastID;  // last id of a range
    // The macros fill this with a lambda that captures nothing and so converts to a plain function
    // pointer. The object arrives as an argument at each call, which lets one static table serve
    // all objects of the class.
    AFX_MSG_HANDLER handler;
};

struct AFX_MSGMAP {
    // A function rather than a pointer to the base map: each map is a static inside its function,
    // built on the first call, so the order in which source files are initialised does not matter.
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    // The rows in the order they were written. No count is stored; the all-zero row added by
    // END_MESSAGE_MAP marks the end.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

class CCmdTarget : public CObject {
public:
    // Runs the first handler of the class's maps that matches; false when none does.
    bool DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    // Static, so that a derived class's map can store its address as pfnGetBaseMap and reach this
    // map without an object.
    static const AFX_MSGMAP* GetThisMessageMap();
    // Virtual, so that a call through a base pointer yields the map of the object's own class,
    // where the lookup has to start.
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static_assert(std::is_base_of_v<TheBaseClass, ThisClass>, "base class of the map");       \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
        {0, 0, 0, 0, nullptr}};                                                                    \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries};          \
        return &messageMap;                                                                        \
    }

#define VSTL_MAP_TARGET(target) static_cast<ThisClass*>(target)

// Commands and control notifications of WM_COMMAND.
#define ON_CONTROL(code, id, memberFxn)                                                            \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<WORD>(id), static_cast<WORD>(id),           \
     [](CCmdTarget* target, const PxMessage&) {                                                  \
         (VSTL_MAP_TARGET(target)->*(memberFxn))();                                                \
         return true;                                                                              \
     }},
#define ON_CONTROL_RANGE(code, firstId, lastId, memberFxn)                                         \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<WORD>(firstId), static_cast<WORD>(lastId),  \
     [](CCmdTarget* target, const PxMessage& message) {                                          \
         (VSTL_MAP_TARGET(target)->*(memberFxn))(LOWORD(message.wParam));                          \
         return true;                                                                              \
     }},
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_COMMAND_RANGE(firstId, lastId, memberFxn) ON_CONTROL_RANGE(0, firstId, lastId, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)

// Notifications of WM_NOTIFY: memberFxn(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn)                                                             \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),            \
     [](CCmdTarget* target, const PxMessage& message) {                                          \
         (VSTL_MAP_TARGET(target)->*(memberFxn))(reinterpret_cast<NMHDR*>(message.lParam),        \
                                                 message.result);                                  \
         return true;                                                                              \
     }},

// Any message: LRESULT memberFxn(WPARAM, LPARAM).
#define ON_MESSAGE(msg, memberFxn)                                                                 \
    {static_cast<UINT>(msg), 0, 0, 0, [](CCmdTarget* target, const PxMessage& message) {        \
         *message.result = (VSTL_MAP_TARGET(target)->*(memberFxn))(message.wParam, message.lParam); \
         return true;                                                                              \
     }},

// Window messages, each to the member function of the usual name and signature.
#define VSTL_ON_WM(msg, call)                                                                      \
    {msg, 0, 0, 0, [](CCmdTarget* target, const PxMessage& message) {                           \
         [[maybe_unused]] const PxMessage& m = message;                                          \
         VSTL_MAP_TARGET(target)->call;                                                            \
         return true;                                                                              \
     }},
#define VSTL_POINT_OF(lParam)                                                                      \
    CPoint(static_cast<short>(LOWORD(static_cast<UINT_PTR>(lParam))),                              \
           static_cast<short>(HIWORD(static_cast<UINT_PTR>(lParam))))
#define ON_WM_PAINT() VSTL_ON_WM(WM_PAINT, OnPaint())
#define ON_WM_DESTROY() VSTL_ON_WM(WM_DESTROY, OnDestroy())
#define ON_WM_SIZE()                                                                               \
    VSTL_ON_WM(WM_SIZE, OnSize(static_cast<UINT>(m.wParam), LOWORD(static_cast<UINT_PTR>(m.lParam)), \
                               HIWORD(static_cast<UINT_PTR>(m.lParam))))
#define ON_WM_RBUTTONDOWN()                                                                        \
    VSTL_ON_WM(WM_RBUTTONDOWN, OnRButtonDown(static_cast<UINT>(m.wParam), VSTL_POINT_OF(m.lParam)))
#define ON_WM_LBUTTONDOWN()                                                                        \
    VSTL_ON_WM(WM_LBUTTONDOWN, OnLButtonDown(static_cast<UINT>(m.wParam), VSTL_POINT_OF(m.lParam)))
#define ON_WM_LBUTTONUP()                                                                          \
    VSTL_ON_WM(WM_LBUTTONUP, OnLButtonUp(static_cast<UINT>(m.wParam), VSTL_POINT_OF(m.lParam)))
#define ON_WM_LBUTTONDBLCLK()                                                                      \
    VSTL_ON_WM(WM_LBUTTONDBLCLK,                                                                   \
               OnLButtonDblClk(static_cast<UINT>(m.wParam), VSTL_POINT_OF(m.lParam)))
#define ON_WM_CONTEXTMENU()                                                                        \
    VSTL_ON_WM(WM_CONTEXTMENU, OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(m.wParam)),  \
                                             VSTL_POINT_OF(m.lParam)))
#define ON_WM_DRAWITEM()                                                                           \
    VSTL_ON_WM(WM_DRAWITEM, OnDrawItem(static_cast<int>(m.wParam),                                 \
                                       reinterpret_cast<LPDRAWITEMSTRUCT>(m.lParam)))
// clang-format on
