// Message-map entries of the window messages, in the thunk form of platform/sys/MessageMap.h:
// each unpacks WPARAM/LPARAM into the handler's own arguments. Handlers have the names and
// signatures below; CWnd has a default of each that calls Default().
#pragma once

#include "platform/gdi/DC.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/UiTypes.h"

// Only pointers to it are passed here, so a declaration is enough; a handler that uses its
// pScrollBar argument needs the full class.
class CScrollBar;
// The scroll bar control a scroll message comes from; null for a window's own scroll bars.
CScrollBar* AfxScrollBarFromLParam(LPARAM lParam);

// The casts to short keep the sign, which a point left of or above the origin needs: 0xFFF60014
// gives x = 0x0014 = 20 and y = 0xFFF6 = -10, where plain words would give y = 65526. The argument
// is expanded twice, so it must have no side effects.
#define LW_POINT_OF(l) CPoint(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)))
// Window handles are table ids, not addresses, so a message parameter has to be looked up through
// CWnd::FromHandle and can't be cast straight to a CWnd pointer.
#define LW_WND_OF(v) CWnd::FromHandle(reinterpret_cast<HWND>(v))

// Expands to one table entry with its trailing comma, so entries follow each other without
// separators. The lambda captures nothing and reaches the object only through t. The static_cast
// is unchecked: ThisClass must be the class whose map holds the entry, or a base of the real
// object. The handler is called by name, so a virtual one reaches its override, and a value it
// returns is dropped because the thunk answers 0.
#define LW_ON_NOARGS(msg, fn)                                                                  \
    {msg, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {                 \
         static_cast<ThisClass*>(t)->fn();                                                     \
         return 0;                                                                             \
     }},

// void memberFxn(UINT nFlags, CPoint point), point in client coordinates.
#define LW_ON_MOUSE(msg, fn)                                                                   \
    {msg, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {             \
         static_cast<ThisClass*>(t)->fn(static_cast<UINT>(w), LW_POINT_OF(l));                 \
         return 0;                                                                             \
     }},

// void memberFxn(UINT nChar, UINT nRepCnt, UINT nFlags)
#define LW_ON_KEY(msg, fn)                                                                     \
    {msg, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {             \
         static_cast<ThisClass*>(t)->fn(static_cast<UINT>(w), LOWORD(l), HIWORD(l));           \
         return 0;                                                                             \
     }},

// void memberFxn(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
#define LW_ON_SCROLL(msg, fn)                                                                  \
    {msg, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {             \
         static_cast<ThisClass*>(t)->fn(LOWORD(w), static_cast<UINT>(static_cast<short>(HIWORD(w))), \
                                        AfxScrollBarFromLParam(l));                            \
         return 0;                                                                             \
     }},

// No DC is passed, so the handler makes its own, as CView::OnPaint does with CPaintDC. By the
// Windows rules the paint DC also validates the update region; without that WM_PAINT keeps coming.
#define ON_WM_PAINT() LW_ON_NOARGS(WM_PAINT, OnPaint)
// The last message a window gets on Windows. The object may delete itself while handling it, which
// is why the thunk must not touch the target after the call; it returns a constant.
#define ON_WM_NCDESTROY() LW_ON_NOARGS(WM_NCDESTROY, OnNcDestroy)
// On Windows this comes only after tracking was requested with TME_LEAVE, and one request gives
// one message, so a handler that wants the next leave has to ask again.
#define ON_WM_MOUSELEAVE() LW_ON_NOARGS(WM_MOUSELEAVE, OnMouseLeave)
// Sent along the clipboard viewer chain. By the Windows rules a viewer passes it to the next
// window, so a class that maps this also needs ON_WM_CHANGECBCHAIN to keep that next handle
// current.
#define ON_WM_DRAWCLIPBOARD() LW_ON_NOARGS(WM_DRAWCLIPBOARD, OnDrawClipboard)
// Goes to windows registered as clipboard listeners. Unlike WM_DRAWCLIPBOARD there is no chain, so
// the handler has nothing to pass on.
#define ON_WM_CLIPBOARDUPDATE() LW_ON_NOARGS(WM_CLIPBOARDUPDATE, OnClipboardUpdate)

// BOOL OnEraseBkgnd(CDC* pDC): nonzero when the background was erased.
#define ON_WM_ERASEBKGND()                                                                     \
    {WM_ERASEBKGND, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM, UINT, void*) -> LRESULT {     \
         CDC dc;                                                                               \
         dc.Attach(reinterpret_cast<HDC>(w));                                                  \
         const BOOL erased = static_cast<ThisClass*>(t)->OnEraseBkgnd(&dc);                    \
         dc.Detach();                                                                          \
         return erased;                                                                        \
     }},

// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE()                                                                           \
    {WM_SIZE, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {         \
         static_cast<ThisClass*>(t)->OnSize(static_cast<UINT>(w), LOWORD(l), HIWORD(l));       \
         return 0;                                                                             \
     }},

// void OnMove(int x, int y): the client area's new origin.
#define ON_WM_MOVE()                                                                           \
    {WM_MOVE, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void*) -> LRESULT {           \
         static_cast<ThisClass*>(t)->OnMove(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))); \
         return 0;                                                                             \
     }},

// void OnShowWindow(BOOL bShow, UINT nStatus)
#define ON_WM_SHOWWINDOW()                                                                     \
    {WM_SHOWWINDOW, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {   \
         static_cast<ThisClass*>(t)->OnShowWindow(static_cast<BOOL>(w), static_cast<UINT>(l)); \
         return 0;                                                                             \
     }},

// void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
#define ON_WM_ACTIVATE()                                                                       \
    {WM_ACTIVATE, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {     \
         static_cast<ThisClass*>(t)->OnActivate(LOWORD(w), LW_WND_OF(l), HIWORD(w));           \
         return 0;                                                                             \
     }},

// void OnSetFocus(CWnd* pOldWnd), void OnKillFocus(CWnd* pNewWnd)
#define ON_WM_SETFOCUS()                                                                       \
    {WM_SETFOCUS, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM, UINT, void*) -> LRESULT {       \
         static_cast<ThisClass*>(t)->OnSetFocus(LW_WND_OF(w));                                 \
         return 0;                                                                             \
     }},
// Here wParam names the window that gains the focus, the reverse of WM_SETFOCUS, where it names
// the one that lost it. It may be zero, for instance when the focus goes to another program.
#define ON_WM_KILLFOCUS()                                                                      \
    {WM_KILLFOCUS, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM, UINT, void*) -> LRESULT {      \
         static_cast<ThisClass*>(t)->OnKillFocus(LW_WND_OF(w));                                \
         return 0;                                                                             \
     }},

// void OnEnable(BOOL bEnable)
#define ON_WM_ENABLE()                                                                         \
    {WM_ENABLE, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM, UINT, void*) -> LRESULT {         \
         static_cast<ThisClass*>(t)->OnEnable(static_cast<BOOL>(w));                           \
         return 0;                                                                             \
     }},

// wParam holds the MK_ bits of the buttons and keys held. With w = 0x0009 (MK_LBUTTON and
// MK_CONTROL) and l = 0x0032000A the call is OnLButtonDown(9, CPoint(10, 50)).
#define ON_WM_LBUTTONDOWN() LW_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
// The button is already up, so nFlags lacks MK_LBUTTON. While the mouse is captured the point can
// lie outside the client area and be negative.
#define ON_WM_LBUTTONUP() LW_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
// On Windows a double click arrives as down, up, double click, up: the second press comes here and
// not to OnLButtonDown, so a handler that must see every press needs both entries.
#define ON_WM_LBUTTONDBLCLK() LW_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
// Maps the press only; on Windows a context menu is asked for at the release, through
// WM_CONTEXTMENU.
#define ON_WM_RBUTTONDOWN() LW_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
// On Windows the default handling of this message produces WM_CONTEXTMENU, so a handler that does
// not call Default() also keeps OnContextMenu from running for the mouse.
#define ON_WM_RBUTTONUP() LW_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
// Replaces the second right press of a double click, in the same order as for the left button.
#define ON_WM_RBUTTONDBLCLK() LW_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
// The press sets MK_MBUTTON in nFlags, next to the bits of other buttons held.
#define ON_WM_MBUTTONDOWN() LW_ON_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
// MK_MBUTTON is already clear here, so the message itself, not nFlags, tells which button was
// released.
#define ON_WM_MBUTTONUP() LW_ON_MOUSE(WM_MBUTTONUP, OnMButtonUp)
// Takes the place of the second middle press; the release that follows still goes to OnMButtonUp.
#define ON_WM_MBUTTONDBLCLK() LW_ON_MOUSE(WM_MBUTTONDBLCLK, OnMButtonDblClk)
// nFlags shows the buttons held during the move, so a drag can be tested with MK_LBUTTON. Windows
// merges waiting moves, so successive points may lie far apart and a handler can't count on seeing
// each pixel.
#define ON_WM_MOUSEMOVE() LW_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)

// BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt), pt in screen coordinates.
#define ON_WM_MOUSEWHEEL()                                                                     \
    {WM_MOUSEWHEEL, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {   \
         return static_cast<ThisClass*>(t)->OnMouseWheel(LOWORD(w), static_cast<short>(HIWORD(w)), \
                                                         LW_POINT_OF(l));                      \
     }},

// nChar is a virtual key. lParam is split into the repeat count (low word) and the flags (high
// word: scan code in bits 0 to 7, extended key in bit 8, previously down in bit 14). The right
// arrow held down with l = 0x414D0001 gives OnKeyDown(0x27, 1, 0x414D); testing 0x4000 in nFlags
// tells an automatic repeat from a first press.
#define ON_WM_KEYDOWN() LW_ON_KEY(WM_KEYDOWN, OnKeyDown)
// By the Windows rules the repeat count is 1 for a release, and bits 14 and 15 of nFlags are both
// set.
#define ON_WM_KEYUP() LW_ON_KEY(WM_KEYUP, OnKeyUp)
// nChar is a character code here, not a virtual key: the A key without Shift gives 0x41 in
// OnKeyDown but 0x61 in OnChar. Shortcut keys belong in the former, typed text in the latter.
#define ON_WM_CHAR() LW_ON_KEY(WM_CHAR, OnChar)
// Keys pressed with Alt held, and F10, come here and not to OnKeyDown. The Alt state is bit 13 of
// nFlags (0x2000). On Windows the default handling gives Alt+F4 and the menu keys their effect, so
// a handler should call Default() for keys it does not use.
#define ON_WM_SYSKEYDOWN() LW_ON_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
// A key pressed with Alt need not end here: when Alt is let go first, the other key's release
// arrives as WM_KEYUP. Code that pairs presses with releases has to watch both.
#define ON_WM_SYSKEYUP() LW_ON_KEY(WM_SYSKEYUP, OnSysKeyUp)
// The character of a key typed with Alt. The default handling on Windows matches it against menu
// mnemonics, so swallowing it disables them.
#define ON_WM_SYSCHAR() LW_ON_KEY(WM_SYSCHAR, OnSysChar)

// void OnContextMenu(CWnd* pWnd, CPoint pos): pos in screen coordinates, (-1, -1) from the
// keyboard.
#define ON_WM_CONTEXTMENU()                                                                    \
    {WM_CONTEXTMENU, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {  \
         static_cast<ThisClass*>(t)->OnContextMenu(LW_WND_OF(w), LW_POINT_OF(l));              \
         return 0;                                                                             \
     }},

// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message): nonzero when a cursor was set.
#define ON_WM_SETCURSOR()                                                                      \
    {WM_SETCURSOR, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {    \
         return static_cast<ThisClass*>(t)->OnSetCursor(LW_WND_OF(w), static_cast<short>(LOWORD(l)), \
                                                        HIWORD(l));                            \
     }},

// nPos has a meaning only for the thumb codes. It is widened through short, so a range below zero
// survives: 0xFFFB becomes 0xFFFFFFFB, which reads as -5 once cast to int. The message carries 16
// bits, so positions outside -32768 to 32767 have to be read from the scroll bar itself.
#define ON_WM_HSCROLL() LW_ON_SCROLL(WM_HSCROLL, OnHScroll)
// The window's own bar and child scroll bar controls share this one handler, so a window with both
// must test pScrollBar before it scrolls its contents.
#define ON_WM_VSCROLL() LW_ON_SCROLL(WM_VSCROLL, OnVScroll)

// int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message): MA_*.
#define ON_WM_MOUSEACTIVATE()                                                                  \
    {WM_MOUSEACTIVATE, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT { \
         return static_cast<ThisClass*>(t)->OnMouseActivate(LW_WND_OF(w), static_cast<short>(LOWORD(l)), \
                                                            HIWORD(l));                        \
     }},

// void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
#define ON_WM_GETMINMAXINFO()                                                                  \
    {WM_GETMINMAXINFO, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void*) -> LRESULT {  \
         static_cast<ThisClass*>(t)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(l));        \
         return 0;                                                                             \
     }},

// void OnCaptureChanged(CWnd* pWnd): pWnd takes the capture (null when nobody does).
#define ON_WM_CAPTURECHANGED()                                                                 \
    {WM_CAPTURECHANGED, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void*) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnCaptureChanged(LW_WND_OF(l));                           \
         return 0;                                                                             \
     }},

// void OnInitMenu(CMenu* pMenu)
#define ON_WM_INITMENU()                                                                       \
    {WM_INITMENU, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM, UINT, void*) -> LRESULT {       \
         static_cast<ThisClass*>(t)->OnInitMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(w)));  \
         return 0;                                                                             \
     }},

// void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
#define ON_WM_INITMENUPOPUP()                                                                  \
    {WM_INITMENUPOPUP, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(w)), \
                                                     LOWORD(l), HIWORD(l));                    \
         return 0;                                                                             \
     }},

// void OnChangeCbChain(HWND hWndRemove, HWND hWndAfter)
#define ON_WM_CHANGECBCHAIN()                                                                  \
    {WM_CHANGECBCHAIN, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT { \
         static_cast<ThisClass*>(t)->OnChangeCbChain(reinterpret_cast<HWND>(w), reinterpret_cast<HWND>(l)); \
         return 0;                                                                             \
     }},

// void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
#define ON_WM_MDIACTIVATE()                                                                    \
    {WM_MDIACTIVATE, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {  \
         auto* self = static_cast<ThisClass*>(t);                                              \
         self->OnMDIActivate(reinterpret_cast<HWND>(l) == self->GetSafeHwnd(), LW_WND_OF(l), LW_WND_OF(w)); \
         return 0;                                                                             \
     }},

// BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct)
#define ON_WM_COPYDATA()                                                                       \
    {WM_COPYDATA, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {     \
         return static_cast<ThisClass*>(t)->OnCopyData(LW_WND_OF(w), reinterpret_cast<COPYDATASTRUCT*>(l)); \
     }},
