/*
 * Hosts the strip in a topmost window and keeps the saved options, the window and the strip in
 * step. Options go to the strip through ApplyOptions and take effect at its Start; moves and
 * resizes write place and size back, but only while m_bTrackPlace is set. The object outlives its
 * window, so OnDestroy resets the state that belongs to one window and OnInitDialog sets it up
 * again.
 */
#include "quotelist/ticker/ScrollWnd.h"

#include <algorithm>
#include <memory>

#include "platform/gdi/Font.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/UiMessages.h"
#include "quotelist/QuoteListMessages.h"
#include "quotelist/ticker/ScrollOptionDlg.h"
#include "res/TickerRes.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kSmallestSize = 11;   // a kept width or height below it is not taken
constexpr int kTickerRightGap = 4;

std::unique_ptr<CScrollWnd>& Object()
{
    static std::unique_ptr<CScrollWnd> wnd;
    return wnd;
}

tagSCROLL_MSG_OPTIONS& Settings()
{
    return g_Options.ScrollMsg;
}

}  // namespace

BEGIN_MESSAGE_MAP(CScrollWnd, CModelessDialog)
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDBLCLK()
    ON_BN_CLICKED(IDC_SCROLL_OPTIONS_BUTTON, OnSettings)
    ON_COMMAND(ID_SCROLL_SETTINGS, OnSettings)
    ON_COMMAND(ID_SCROLL_CLOSE, OnCloseTicker)
END_MESSAGE_MAP()

CScrollWnd::CScrollWnd(CWnd* pParent) : CModelessDialog(IDD_SCROLL_WND, WM_TICKER_NOTIFY, pParent) {}

CScrollWnd* CScrollWnd::GetInstance()
{
    return Object().get();
}

CScrollWnd& CScrollWnd::Instance(CWnd* pMainWnd)
{
    // The parent counts only when the object is made; later calls return the same object whatever
    // they pass.
    if (!Object()) Object() = std::make_unique<CScrollWnd>(pMainWnd);
    return *Object();
}

void CScrollWnd::ReleaseInstance()
{
    // The window goes before the object, so that OnDestroy still finds m_ticker alive. Show is
    // left as it is, unlike when the user closes the ticker.
    if (Object()) Object()->DestroyModeless();
    Object().reset();
}

CFont& CScrollWnd::TickerFont()
{
    static CFont font;
    // The size is in tenths of a point, so 90 means 9 points. A creation that failed is tried
    // again on the next call.
    if (!font.GetSafeHandle()) font.CreatePointFont(90, "細明體");
    return font;
}

void CScrollWnd::Toggle()
{
    if (IsShown()) {
        DestroyModeless();
        Settings().bShow = 0;
        return;
    }
    // A window that could not be created leaves the Show option unchanged.
    if (!CreateModeless(FALSE)) return;
    ShowWindow(SW_RESTORE);
    if (m_pParentWnd) m_pParentWnd->SetFocus();
    Settings().bShow = 1;
}

bool CScrollWnd::IsShown() const
{
    // Tests that the window exists, not that it is visible.
    return ::IsWindow(m_hWnd) != FALSE;
}

void CScrollWnd::ApplyOptions()
{
    m_ticker.SetOptions(Settings().nMsgType, Settings().nScrollType, Settings().nScrollElapse);
}

BOOL CScrollWnd::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // The ticker has no view to hold: the tool windows' pin has no meaning here.
    if (CWnd* pin = GetDlgItem(IDC_MODELESS_PIN)) pin->ShowWindow(SW_HIDE);
    m_btnOptions.SubclassDlgItem(IDC_SCROLL_OPTIONS_BUTTON, this);
    m_btnOptions.SetImage(::LoadIcon(nullptr, IDI_SCROLL_OPTIONS), FALSE);
    m_btnOptions.SetTooltip("設定選項");
    // The strip is made before PlaceOnScreen, whose resize lets OnSize fit it to the final window.
    m_ticker.Create(TickerRect(), this, IDC_SCROLL_CTRL);

    const tagSCROLL_MSG_OPTIONS& options = Settings();
    CRect window;
    GetWindowRect(&window);
    // Both sizes must pass: a kept 400 by 10 falls back to half the screen's width and the
    // dialog's own height.
    const bool kept = options.nWndWidth >= kSmallestSize && options.nWndHeight >= kSmallestSize;
    const int width = kept ? options.nWndWidth : GetSystemMetrics(SM_CXSCREEN) / 2;
    const int height = kept ? options.nWndHeight : window.Height();
    PlaceOnScreen(std::max(0, options.nWndLeft), std::max(0, options.nWndTop), width, height);
    // Set only after the placing, so that the sizes and positions passed through while opening do
    // not overwrite the kept ones.
    m_bTrackPlace = true;
    m_ticker.SetTickerFont(&TickerFont());
    ApplyOptions();
    m_ticker.Start();
    return TRUE;
}

void CScrollWnd::PlaceOnScreen(int left, int top, int width, int height)
{
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    width = std::min(width, screen);
    // On a screen 1920 wide, a window of 800 asked for at 1500 goes to 1120; one of 2500 has been
    // cut to 1920 and goes to 0.
    left = std::max(0, std::min(left, screen - width));
    SetWindowPos(&wndTopMost, left, top, width, height, SWP_NOACTIVATE);
}

// Beside the settings button, over the whole height, short of the right edge.
CRect CScrollWnd::TickerRect() const
{
    CRect client;
    GetClientRect(&client);
    CRect button;
    if (CWnd* pButton = GetDlgItem(IDC_SCROLL_OPTIONS_BUTTON)) {
        pButton->GetWindowRect(&button);
        ScreenToClient(&button);
    }
    // In a window too narrow for the gap the strip gets width zero, not a negative one.
    return CRect(button.right, 0, std::max<int>(button.right, client.right - kTickerRightGap), client.bottom);
}

// ---- messages

void CScrollWnd::OnSize(UINT, int, int)
{
    Default();
    // Sizes can arrive before OnInitDialog has made the strip.
    if (!m_ticker.GetSafeHwnd()) return;
    m_ticker.Stop();
    const CRect rect = TickerRect();
    m_ticker.MoveWindow(&rect);
    m_ticker.Start();
    if (!m_bTrackPlace) return;
    CRect window;
    GetWindowRect(&window);
    Settings().nWndWidth = window.Width();
    Settings().nWndHeight = window.Height();
}

void CScrollWnd::OnMove(int, int)
{
    Default();
    if (!m_bTrackPlace) return;
    CRect window;
    GetWindowRect(&window);
    Settings().nWndLeft = window.left;
    Settings().nWndTop = window.top;
}

void CScrollWnd::OnDestroy()
{
    // The strip's window still exists during its parent's WM_DESTROY, so its timer can be killed
    // here.
    m_ticker.Stop();
    m_bTrackPlace = false;
    m_bLeaveAsked = false;
    Default();
}

void CScrollWnd::OnPaint()
{
    CPaintDC dc(this);
}

void CScrollWnd::OnLButtonDown(UINT, CPoint point)
{
    // The body is the caption: pressing it moves the window.
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

void CScrollWnd::OnMouseMove(UINT, CPoint)
{
    m_ticker.Pause();
    // One leave request lasts until WM_MOUSELEAVE, so further moves do not ask again.
    if (m_bLeaveAsked) return;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    m_bLeaveAsked = ::TrackMouseEvent(&track) != FALSE;
}

void CScrollWnd::OnMouseLeave()
{
    m_bLeaveAsked = false;
    m_ticker.Resume();
}

void CScrollWnd::OnRButtonUp(UINT, CPoint)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_SCROLL_MENU)) return;
    CPoint cursor;
    ::GetCursorPos(&cursor);
    // The menu wants screen coordinates, hence the cursor position. Its commands come back to this
    // window through the message map.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CScrollWnd::OnLButtonDblClk(UINT, CPoint point)
{
    // The strip passed the point on in this window's coordinates; hit testing needs it in the
    // strip's own again.
    MapWindowPoints(&m_ticker, &point, 1);
    m_ticker.OnDblClickItem(point);
}

void CScrollWnd::OnSettings()
{
    tagSCROLL_MSG_OPTIONS& options = Settings();
    CRect window;
    GetWindowRect(&window);
    CScrollOptionDlg dlg(this);
    dlg.m_nElapse = options.nScrollElapse;
    dlg.m_nMsgType = options.nMsgType;
    dlg.m_nScrollType = options.nScrollType;
    dlg.m_nLength = std::min<int>(window.Width(), GetSystemMetrics(SM_CXSCREEN));
    dlg.m_nHeight = window.Height();
    dlg.m_strSubTypeNews = options.strSubTypeNews;
    dlg.m_strFileName = options.strFileName;
    if (dlg.DoModal() == IDOK) {
        options.nScrollElapse = dlg.m_nElapse;
        options.nMsgType = dlg.m_nMsgType;
        options.nScrollType = dlg.m_nScrollType;
        options.strSubTypeNews = dlg.m_strSubTypeNews;
        options.strFileName = dlg.m_strFileName;
        ApplyOptions();
        PlaceOnScreen(window.left, window.top, dlg.m_nLength, dlg.m_nHeight);
        // Needed even after PlaceOnScreen: with an unchanged size no WM_SIZE arrives, and the new
        // interval and direction would not take effect.
        m_ticker.Stop();
        m_ticker.Start();
    }
    if (m_pParentWnd) m_pParentWnd->SetFocus();
}

void CScrollWnd::OnCloseTicker()
{
    Settings().bShow = 0;
    DestroyModeless();
}
