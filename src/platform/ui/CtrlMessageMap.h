// Message-map entries of control notifications, in the thunk form of platform/sys/MessageMap.h.
// WM_COMMAND notifications route through OnCmdMsg by code and id; WM_NOTIFY entries are found by
// code and id by CWnd::OnNotify. Reflected entries (WM_REFLECT_BASE + message) sit in the
// control's own map: the parent offers each notification to the control first, and the control
// keeps it unless its _EX handler answers FALSE. Notify thunks receive the LRESULT* in pExtra and
// return TRUE when they handled the notification.
#pragma once

#include "platform/gdi/DC.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/OwnerDrawDefs.h"
#include "platform/ui/StaticDefs.h"

constexpr UINT WM_REFLECT_BASE = 0xBC00;

using HBRUSH = HGDIOBJ;

// void memberFxn(): a control's WM_COMMAND notification.
#define ON_CONTROL(code, id, memberFxn)                                                        \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),        \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {                               \
         static_cast<ThisClass*>(t)->memberFxn();                                              \
         return 0;                                                                             \
     }},

// void memberFxn(UINT nID)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn)                                          \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),    \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT nID, void*) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->memberFxn(nID);                                           \
         return 0;                                                                             \
     }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// void memberFxn(NMHDR* pNMHDR, LRESULT* pResult)
#define ON_NOTIFY(code, id, memberFxn)                                                         \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),         \
     [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void* p) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->memberFxn(reinterpret_cast<NMHDR*>(l), static_cast<LRESULT*>(p)); \
         return TRUE;                                                                          \
     }},

// void memberFxn(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                           \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast),     \
     [](CCmdTarget* t, WPARAM, LPARAM l, UINT nID, void* p) -> LRESULT {                       \
         static_cast<ThisClass*>(t)->memberFxn(nID, reinterpret_cast<NMHDR*>(l), static_cast<LRESULT*>(p)); \
         return TRUE;                                                                          \
     }},

// BOOL memberFxn(UINT nID, NMHDR* pNMHDR, LRESULT* pResult): FALSE lets the notification on.
#define ON_NOTIFY_EX(code, id, memberFxn)                                                      \
    {WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),         \
     [](CCmdTarget* t, WPARAM, LPARAM l, UINT nID, void* p) -> LRESULT {                       \
         return static_cast<ThisClass*>(t)->memberFxn(nID, reinterpret_cast<NMHDR*>(l), static_cast<LRESULT*>(p)); \
     }},

// In a control's map. void memberFxn(NMHDR* pNMHDR, LRESULT* pResult): the parent never sees it.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                     \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0,                               \
     [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void* p) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->memberFxn(reinterpret_cast<NMHDR*>(l), static_cast<LRESULT*>(p)); \
         return TRUE;                                                                          \
     }},

// BOOL memberFxn(NMHDR* pNMHDR, LRESULT* pResult): FALSE lets the parent handle it too.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                  \
    {WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0,                               \
     [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void* p) -> LRESULT {                           \
         return static_cast<ThisClass*>(t)->memberFxn(reinterpret_cast<NMHDR*>(l), static_cast<LRESULT*>(p)); \
     }},

// void memberFxn(): the control's own WM_COMMAND notification.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                    \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0,                              \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {                               \
         static_cast<ThisClass*>(t)->memberFxn();                                              \
         return TRUE;                                                                          \
     }},

// BOOL memberFxn(): FALSE lets the parent handle it too.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                 \
    {WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0, 0,                              \
     [](CCmdTarget* t, WPARAM, LPARAM, UINT, void*) -> LRESULT {                               \
         return static_cast<ThisClass*>(t)->memberFxn();                                       \
     }},

#define ON_BN_CLICKED_REFLECT(memberFxn) ON_CONTROL_REFLECT(BN_CLICKED, memberFxn)
#define ON_EN_CHANGE_REFLECT(memberFxn) ON_CONTROL_REFLECT(EN_CHANGE, memberFxn)

// void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
#define ON_WM_DRAWITEM()                                                                       \
    {WM_DRAWITEM, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {     \
         static_cast<ThisClass*>(t)->OnDrawItem(static_cast<int>(w), reinterpret_cast<LPDRAWITEMSTRUCT>(l)); \
         return TRUE;                                                                          \
     }},

// void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
#define ON_WM_MEASUREITEM()                                                                    \
    {WM_MEASUREITEM, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {  \
         static_cast<ThisClass*>(t)->OnMeasureItem(static_cast<int>(w), reinterpret_cast<LPMEASUREITEMSTRUCT>(l)); \
         return TRUE;                                                                          \
     }},

// In a control's map. void MeasureItem(LPMEASUREITEMSTRUCT) / void DrawItem(LPDRAWITEMSTRUCT).
#define ON_WM_MEASUREITEM_REFLECT()                                                            \
    {WM_REFLECT_BASE + WM_MEASUREITEM, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void*) -> LRESULT { \
         static_cast<ThisClass*>(t)->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(l));    \
         return TRUE;                                                                          \
     }},
#define ON_WM_DRAWITEM_REFLECT()                                                               \
    {WM_REFLECT_BASE + WM_DRAWITEM, 0, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, UINT, void*) -> LRESULT { \
         static_cast<ThisClass*>(t)->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(l));          \
         return TRUE;                                                                          \
     }},

// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor): the brush of the control's background,
// null for the default; pDC carries the text and background colours.
#define LW_ON_CTLCOLOR(msg, kind)                                                              \
    {msg, 0, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, UINT, void*) -> LRESULT {             \
         CDC dc;                                                                               \
         dc.Attach(reinterpret_cast<HDC>(w));                                                  \
         const HBRUSH brush = static_cast<ThisClass*>(t)->OnCtlColor(&dc, CWnd::FromHandle(reinterpret_cast<HWND>(l)), kind); \
         dc.Detach();                                                                          \
         return reinterpret_cast<LRESULT>(brush);                                              \
     }},
#define ON_WM_CTLCOLOR()                                                                       \
    LW_ON_CTLCOLOR(WM_CTLCOLOREDIT, CTLCOLOR_EDIT)                                             \
    LW_ON_CTLCOLOR(WM_CTLCOLORLISTBOX, CTLCOLOR_LISTBOX)                                       \
    LW_ON_CTLCOLOR(WM_CTLCOLORBTN, CTLCOLOR_BTN)                                               \
    LW_ON_CTLCOLOR(WM_CTLCOLORDLG, CTLCOLOR_DLG)                                               \
    LW_ON_CTLCOLOR(WM_CTLCOLORSCROLLBAR, CTLCOLOR_SCROLLBAR)                                   \
    LW_ON_CTLCOLOR(WM_CTLCOLORSTATIC, CTLCOLOR_STATIC)

// In a control's map: HBRUSH CtlColor(CDC* pDC, UINT nCtlColor), asked before the parent for
// every WM_CTLCOLOR* of the control (the parent passes the CTLCOLOR_* kind as the id).
constexpr UINT WM_CTLCOLOR = 0x0019;
#define ON_WM_CTLCOLOR_REFLECT()                                                               \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0xFFFF, [](CCmdTarget* t, WPARAM w, LPARAM, UINT nKind, void* p) -> LRESULT { \
         CDC dc;                                                                               \
         dc.Attach(reinterpret_cast<HDC>(w));                                                  \
         const HBRUSH brush = static_cast<ThisClass*>(t)->CtlColor(&dc, nKind);                \
         dc.Detach();                                                                          \
         *static_cast<LRESULT*>(p) = reinterpret_cast<LRESULT>(brush);                         \
         return brush != nullptr;                                                              \
     }},
