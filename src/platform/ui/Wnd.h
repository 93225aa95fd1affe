// CWnd: a window on the screen, over a QWidget, with a message map and WindowProc. Qt's events
// reach it as the Windows messages (WM_SIZE, WM_LBUTTONDOWN, WM_KEYDOWN with virtual keys, ...);
// input messages pass PreTranslateMessage first. A self-drawn window keeps a persistent backing
// image of its client area: WM_PAINT (CPaintDC) and GetDC/CClientDC draw into it, and Qt's paint
// only copies it to the screen. Windows are made on the Qt thread only (other threads use
// message-only windows); the object owns its widget and must outlive its handle (the destructor
// destroys the window).
#pragma once

#include <memory>
#include <string>

#include "platform/base/Rect.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/MsgWnd.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/WndStyles.h"

class CDC;
class CFont;
class CFrameWnd;
class CMenu;
class CRgn;
class CScrollBar;
struct CCreateContext;
struct CWndState;
class QImage;
class QRegion;
class QWidget;

class CWnd : public CMsgWnd {
    DECLARE_DYNCREATE(CWnd)

public:
    CWnd();
    ~CWnd() override;

    // Insert-after markers of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // ---- creation and destruction
    // rect is in the parent's client coordinates for child windows, else on the screen.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                const RECT& rect, CWnd* pParentWnd, UINT nID,
                CCreateContext* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, UINT_PTR nIDorHMenu,
                  LPVOID lpParam = nullptr) override;
    // Destroys the child windows too (WM_DESTROY on the way down, WM_NCDESTROY on the way up).
    BOOL DestroyWindow() override;
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    // ---- messages
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Offers the notifications of a child control (WM_COMMAND from a control, WM_NOTIFY,
    // owner-draw, colour and scroll messages) to that control first.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A notification the parent received from this control, offered back to it. The default
    // looks for the reflected entry (WM_REFLECT_BASE + message; for WM_COMMAND and WM_NOTIFY by
    // notification code) in the control's own map. TRUE when the control used the message up.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_NOTIFY: offered to the control it came from, then to this map's entry of its code and
    // id, whose thunk gets pResult as its extra argument. TRUE when handled.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // TRUE when the message was used up and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers pMsg to PreTranslateMessage of its window and each parent up to hWndStop.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                  BOOL bDeep = TRUE);
    // pHook sees every message of this window, through its OnHookedMessage, before this window's
    // message map does; the hook ends with either window. A hook is kept once.
    void HookMessages(CWnd* pHook);
    void UnhookMessages(CWnd* pHook);

    // ---- handles and relations
    // The object of a live window of the calling thread, or null.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    operator HWND() const { return m_hWnd; }
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    // GW_CHILD, GW_HWNDFIRST/LAST/NEXT/PREV among the siblings, GW_OWNER.
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return GetWindow(nFlag); }
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetDescendantWindow(int nID) const;
    int GetDlgCtrlID() const;
    // Makes this object the one of an existing window (a dialog's control taken over by a
    // program class) through the control layer's take-over; FALSE when it cannot.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // The control layer installs its take-over here; without one subclassing fails.
    using PFN_TAKEOVER = BOOL (*)(CWnd* pNew, HWND hWnd);
    static void SetTakeOverHandler(PFN_TAKEOVER pfnTakeOver);
    int SetDlgCtrlID(int nID);
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetTopLevelParent() const;
    // The nearest frame above this window (not itself); null when none.
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;

    // ---- style and text
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(std::string& rString) const;
    std::string GetWindowText() const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    // ---- geometry
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    // pWndInsertAfter: a sibling, &wndTop, &wndBottom, &wndTopMost or &wndNoTopMost.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // The window's shape (window coordinates): it shows and takes the mouse only inside a copy of
    // pRgn, the caller keeping its region; null restores the whole rectangle. 0 without a window.
    int SetWindowRgn(const CRgn* pRgn, BOOL bRedraw);
    void BringWindowToTop();

    // ---- state
    // The previous visibility.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // The previous disabled state.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    // The innermost visible window under a screen point; null over none of the program's.
    static CWnd* WindowFromPoint(POINT point);
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* GetForegroundWindow();

    // ---- painting
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    // The bounding box of the invalid area; FALSE when nothing is invalid.
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) const;
    // Paints the invalid area now (WM_PAINT) when there is one.
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE);
    // Moves the client contents (and the child windows when lpRect is null) and invalidates
    // what is uncovered.
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr,
                      LPCRECT lpClipRect = nullptr);
    // A context drawing into the backing image; give it back with ReleaseDC.
    CDC* GetDC();
    CDC* GetWindowDC() { return GetDC(); }
    int ReleaseDC(CDC* pDC);
    // The paint calls of WM_PAINT handlers that do not use CPaintDC.
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(LPPAINTSTRUCT lpPaint);

    // ---- mouse capture
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // ---- scroll bars (WS_HSCROLL / WS_VSCROLL)
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int GetScrollLimit(int nBar) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);

    // ---- menus (frames hold one)
    virtual CMenu* GetMenu() const;
    virtual BOOL SetMenu(CMenu* pMenu);
    virtual void DrawMenuBar();

    // A message box of the user-interface service.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // ---- platform side
    // The widget that stands for the whole window, and the one of its client area (where
    // children go); null before creation and after destruction.
    QWidget* GetWidget() const;
    QWidget* GetClientWidget() const;
    static CWnd* FromWidget(const QWidget* pWidget);
    // The backing image of a self-drawn window (null for windows Qt draws).
    QImage* GetBackingImage() const;
    // The colour WM_ERASEBKGND fills with by default; CLR_NONE for none.
    void SetBackgroundColor(COLORREF crBackground);
    // The state a derived class of the layer works with.
    CWndState& State() const { return *m_pState; }

protected:
    // Makes the widgets of a window being created: State().pOuter (the window) and
    // State().pClient (its client area), children of pParent when it is given. The default makes
    // a self-drawn window, with a border and scroll bars around it when the style asks for them.
    virtual void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent);
    // Places a window just made; control bars leave that to their frame.
    virtual void PlaceCreated(const CREATESTRUCT& cs);
    // A message of a window this one hooks (HookMessages), before that window handles it.
    virtual void OnHookedMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Called after ModifyStyle changed the style bits.
    virtual void OnStyleChanged(DWORD dwOldStyle, DWORD dwNewStyle);
    // Called after WM_SETTEXT changed the window text.
    virtual void OnTextChanged();
    // Bring WM_SIZE / WM_MOVE up to date with the widgets' geometry.
    void SendSizeIfChanged();
    void SendMoveIfChanged();
    void PostNcDestroy() override;
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The child control a notification of this window concerns; null when none.
    CWnd* ChildOfMessage(UINT message, WPARAM wParam, LPARAM lParam) const;

    // The default of every handler is the window's default processing.
    void OnPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    void OnSize(UINT, int, int) { Default(); }
    void OnMove(int, int) { Default(); }
    void OnShowWindow(BOOL, UINT) { Default(); }
    void OnActivate(UINT, CWnd*, BOOL) { Default(); }
    void OnSetFocus(CWnd*) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnEnable(BOOL) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnRButtonDblClk(UINT, CPoint) { Default(); }
    void OnMButtonDown(UINT, CPoint) { Default(); }
    void OnMButtonUp(UINT, CPoint) { Default(); }
    void OnMButtonDblClk(UINT, CPoint) { Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    void OnMouseLeave() { Default(); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnKeyUp(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    void OnSysKeyDown(UINT, UINT, UINT) { Default(); }
    void OnSysKeyUp(UINT, UINT, UINT) { Default(); }
    void OnSysChar(UINT, UINT, UINT) { Default(); }
    void OnContextMenu(CWnd*, CPoint) { Default(); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
    void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
    int OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
    void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    void OnCaptureChanged(CWnd*) { Default(); }
    void OnNcDestroy() { Default(); }
    void OnInitMenu(CMenu*) { Default(); }
    void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
    void OnDrawClipboard() { Default(); }
    void OnClipboardUpdate() { Default(); }
    void OnChangeCbChain(HWND, HWND) { Default(); }
    void OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
    BOOL OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }

private:
    friend class CWndBridge;
    friend class CWndWidget;
    friend class CPaintDC;
    friend class CClientDC;

    explicit CWnd(int marker);
    void InstallWidgets(const CREATESTRUCT& cs);
    void DestroyChildren();
    void CallMessageHooks(UINT message, WPARAM wParam, LPARAM lParam);
    void SendFrameChanged();
    void ReleaseWidgets();
    QRegion TakeInvalidRegion(PAINTSTRUCT* ps);
    void PaintNow();
    BOOL EraseBackground(HDC hDC);
    void DrawingStarted();
    void DrawingEnded(bool bScreenChanged);
    void ResizeBacking();
    void RelayoutHost();
    UINT SizeType() const;
    void ApplyScrollBar(int nBar);
    void ScrollBarAction(int nBar, int action);
    void ScrollBarReleased(int nBar);

    std::unique_ptr<CWndState> m_pState;
};
