/*
 * Shows four pages through one virtual list that is given only a row count; RowText supplies a
 * row's text when the list asks for it. ShowPage creates or restores the window, and RefreshPage
 * picks the page's update method, which sets the caption and the count. The page and the rectangle
 * are members of the object, not of the window, so they outlive it when it folds into the sprite.
 * PostUpdateAlertPage may run on another thread because it touches nothing but the atomic
 * m_hWndPost.
 */
#include "widgets/status/StatusInfoDlg.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/StatusWndRes.h"
#include "widgets/status/StatusRecords.h"
#include "widgets/status/StatusSources.h"

BEGIN_MESSAGE_MAP(CStatusInfoDlg, CModelessDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_STATUS_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_STATUS_LIST, OnDblClk)
    ON_NOTIFY(TCN_SELCHANGE, IDC_STATUS_TABS, OnTabChange)
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
    ON_MESSAGE(WM_STATUS_ALERTS_CHANGED, OnAlertsChanged)
END_MESSAGE_MAP()

namespace {

constexpr const char* kPageNames[CStatusInfoDlg::kPageCount] = {"行情", "預警", "尋找", "日誌"};
constexpr const char* kSpriteTitle = "精靈助手";
// The single column is this much narrower than the list: a list 325 wide gets a column of 300.
constexpr int kColumnSpare = 25;
// The list ends this far above the bottom of the client area, which leaves the tabs visible below
// it.
constexpr int kTabBand = 20;

// The chart period a quote event of that kind opens, -1 for none named.
int PeriodOfEvent(int nKind)
{
    // Event kinds and chart periods are numbered differently: QUOTE_EVENT_DAY is 4 and gives 8,
    // while QUOTE_EVENT_MINUTE5 is 3 and gives 4.
    switch (nKind) {
    case QUOTE_EVENT_DAY: return 8;
    case QUOTE_EVENT_MINUTE5: return 4;
    case QUOTE_EVENT_MINUTE1: return 3;
    case QUOTE_EVENT_TREND:
    case QUOTE_EVENT_TREND2: return 1;
    default: return -1;
    }
}

// Calls a source, or returns fallback when none is installed, as calling an empty std::function
// would throw. The type of fallback follows from the source's result, so only the source and the
// arguments are deduced.
template <class F, class... A>
auto Ask(const F& source, decltype(source(std::declval<A>()...)) fallback, A... args)
{
    return source ? source(args...) : fallback;
}

// Copies text into a buffer of size bytes, cut before a character that does not fit.
void CopyCut(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0) return;
    // One byte is reserved for the terminator. A byte of the form 10xxxxxx continues a UTF-8
    // character, so the cut moves back to where that character starts. With "行情" (6 bytes) and
    // size 6, n goes from 5 to 3 and only "行" is copied.
    size_t n = std::min(text.size(), size_t(size - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
}

}  // namespace

CStatusInfoDlg::CStatusInfoDlg(CWnd* pParent) : CModelessDialog(IDD_STATUS_INFO, 0, pParent) {}

void CStatusInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS_TABS, m_tab);
    DDX_Control(pDX, IDC_STATUS_LIST, m_list);
}

BOOL CStatusInfoDlg::OnInitDialog()
{
    if (::IsWindow(m_sprite.GetSafeHwnd())) m_sprite.DestroyWindow();
    // Keeps OnMove from overwriting the remembered place with positions the window passes through
    // while it is being set up.
    m_bReady = FALSE;
    ModifyStyleEx(0, WS_EX_TOPMOST);
    CModelessDialog::OnInitDialog();
    // Each opening starts pinned, so new rows do not scroll the list.
    m_bPinned = TRUE;
    if (m_bFirstShow) {
        CentreOnScreen();
        m_bFirstShow = FALSE;
    }
    // OnSpriteMoved can leave a negative top: a sprite bottom at 200 and a height of 300 give
    // -100. The window then opens at 0, with its caption on the screen.
    m_nTop = std::max(m_nTop, 0);
    MoveWindow(m_nLeft, m_nTop, m_nWidth, m_nHeight);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect list;
    m_list.GetClientRect(&list);
    m_list.InsertColumn(0, "", LVCFMT_LEFT, list.Width() - kColumnSpare);
    for (int i = 0; i < kPageCount; ++i) m_tab.InsertItem(i, kPageNames[i]);
    // Selected before the refresh, because the update methods check the current tab through
    // IsShowing.
    m_tab.SetCurSel(m_nPage);
    RefreshPage(m_nPage);
    m_bReady = TRUE;
    // Set last, so that posts from other threads reach only a window whose tabs and list are
    // ready.
    m_hWndPost = m_hWnd;
    return TRUE;
}

void CStatusInfoDlg::CentreOnScreen()
{
    // Takes the size the window was created with as the first remembered size. On a screen 1920
    // wide, a window of 400 starts at 760.
    CRect rc;
    GetWindowRect(&rc);
    m_nWidth = rc.Width();
    m_nHeight = rc.Height();
    m_nLeft = (GetSystemMetrics(SM_CXSCREEN) - m_nWidth) / 2;
    m_nTop = (GetSystemMetrics(SM_CYSCREEN) - m_nHeight) / 2;
}

CRect CStatusInfoDlg::GetRememberedRect() const
{
    return CRect(m_nLeft, m_nTop, m_nLeft + m_nWidth, m_nTop + m_nHeight);
}

void CStatusInfoDlg::ShowPage(int nPage)
{
    // Stored first, because OnInitDialog reads it to choose the tab when the window has to be
    // created.
    m_nPage = nPage;
    if (::IsWindow(m_hWnd)) {
        m_tab.SetCurSel(nPage);
        // SetCurSel sends no TCN_SELCHANGE, so the page has to be refreshed explicitly.
        RefreshPage(nPage);
        ShowWindow(SW_RESTORE);
        return;
    }
    m_bReady = FALSE;
    if (!CreateModeless(TRUE)) return;
    ShowWindow(SW_RESTORE);
    // Placed again once shown: only then does the window manager's frame count in its size.
    MoveWindow(m_nLeft, m_nTop, m_nWidth, m_nHeight);
}

void CStatusInfoDlg::RefreshPage(int nPage)
{
    m_nPage = nPage;
    switch (nPage) {
    case kQuotePage: UpdateQuoteCount(FALSE); break;
    case kAlertPage: UpdateAlertPage(); break;
    case kSearchPage: UpdateSearchPage(); break;
    case kLogPage: UpdateLogPage(); break;
    default: break;
    }
}

bool CStatusInfoDlg::IsShowing(int nPage) const
{
    return ::IsWindow(m_hWnd) && m_tab.GetSafeHwnd() && m_tab.GetCurSel() == nPage;
}

void CStatusInfoDlg::UpdateQuoteCount(BOOL bCaptionOnly)
{
    if (!IsShowing(kQuotePage)) return;
    const tagQUOTE_COUNTERS c = GetQuoteCounters();
    SetWindowText(FormatStdString("行情分筆:%d(%d) 上一分鐘:%d", c.nTotalTicks, c.nSecondTicks, c.nLastMinuteTicks).c_str());
    // With bCaptionOnly set the list is left alone, which spares a redraw of its rows.
    if (!bCaptionOnly) SetListCount(GetQuoteEventCount());
}

void CStatusInfoDlg::UpdateAlertPage()
{
    if (!IsShowing(kAlertPage)) return;
    const tagSTATUS_SOURCES& sources = StatusSources();
    // A negative count is taken as 0, since the number becomes the row count.
    const int fresh = std::max(Ask(sources.newAlertCount, 0), 0);
    SetWindowText(FormatStdString(LoadStringEx(IDS_STATUS_ALERTS).c_str(), Ask(sources.firedAlertCount, 0), fresh).c_str());
    SetListCount(fresh);
}

void CStatusInfoDlg::PostUpdateAlertPage()
{
    // The handle is loaded once, so the value tested is the value used. Without a window the call
    // does nothing; otherwise it returns without waiting for the refresh.
    if (const HWND hWnd = m_hWndPost.load()) ::PostMessage(hWnd, WM_STATUS_ALERTS_CHANGED, 0, 0);
}

LRESULT CStatusInfoDlg::OnAlertsChanged(WPARAM, LPARAM)
{
    UpdateAlertPage();
    return 0;
}

void CStatusInfoDlg::UpdateSearchPage()
{
    // Goes by m_nPage, where the other three update methods compare the selected tab.
    if (!::IsWindow(m_hWnd) || !m_tab.GetSafeHwnd() || m_nPage != kSearchPage) return;
    const tagSTATUS_SOURCES& sources = StatusSources();
    const int found = Ask(sources.searchResultCount, 0);
    SetWindowText(FormatStdString(LoadStringEx(IDS_STATUS_SEARCH).c_str(), found, Ask(sources.searchedFileCount, 0)).c_str());
    SetListCount(found);
}

void CStatusInfoDlg::UpdateLogPage()
{
    if (!IsShowing(kLogPage)) return;
    const int n = GetStatusLogCount();
    SetWindowText(FormatStdString(LoadStringEx(IDS_STATUS_LOG).c_str(), n).c_str());
    SetListCount(n);
}

void CStatusInfoDlg::SetListCount(int n)
{
    // Pinned, the list keeps its scroll position; otherwise it follows the newest row at the end.
    if (m_bPinned) {
        m_list.SetItemCountEx(n, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
    } else {
        m_list.SetItemCountEx(n, LVSICF_NOINVALIDATEALL);
        if (n > 0) m_list.EnsureVisible(n - 1, FALSE);
    }
    // The rows must be redrawn even when the count is unchanged: once the event ring is full the
    // count stays at 50, while each new event moves every text up a row.
    m_list.Invalidate();
    if (n > 0) m_list.RedrawItems(0, n - 1);
}

std::string CStatusInfoDlg::RowText(int nRow) const
{
    const tagSTATUS_SOURCES& sources = StatusSources();
    switch (m_nPage) {
    case kQuotePage: {
        tagQUOTE_EVENT event;
        // The event may have gone since the count was set, for instance after the records were
        // cleared; the row is then empty.
        return GetQuoteEvent(nRow, event) ? event.strText : std::string();
    }
    case kAlertPage: {
        tagSTATUS_ALERT alert;
        if (!sources.newAlert || !sources.newAlert(nRow, alert) || !alert.stk) return {};
        char time[16] = {};
        std::strftime(time, sizeof time, "%H:%M:%S", std::localtime(&alert.tTime));
        // The order text follows the code directly, with no space added here.
        return FormatStdString("%s %s %s %s", time, alert.strName.c_str(), alert.stk->GetName().c_str(),
                               alert.stk->GetCode().c_str()) + alert.strOrderText;
    }
    case kSearchPage:
        return nRow < Ask(sources.searchResultCount, 0) ? Ask(sources.searchResult, std::string(), nRow) : std::string();
    case kLogPage: return GetStatusLog(nRow);
    default: return {};
    }
}

void CStatusInfoDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    // Only the text of the first column is supplied; other requests leave the item as it is.
    if ((pInfo->item.mask & LVIF_TEXT) == 0 || pInfo->item.iSubItem != 0) return;
    CopyCut(RowText(pInfo->item.iItem), pInfo->item.pszText, pInfo->item.cchTextMax);
}

void CStatusInfoDlg::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Acts on the selected row, not on the one in the notification; -1 means that nothing is
    // selected. The log page has no action.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0) return;
    const tagSTATUS_SOURCES& sources = StatusSources();
    if (m_nPage == kQuotePage) {
        OpenQuoteEvent(row);
    } else if (m_nPage == kAlertPage) {
        // The record is fetched again, as the alerts may have changed since the row was drawn.
        tagSTATUS_ALERT alert;
        if (sources.newAlert && sources.newAlert(row, alert) && alert.stk && sources.openChart)
            sources.openChart(alert.stk, -1);
    } else if (m_nPage == kSearchPage && row < Ask(sources.searchResultCount, 0) && sources.showSearchResult) {
        sources.showSearchResult(row);
    }
}

void CStatusInfoDlg::OpenQuoteEvent(int nRow)
{
    tagQUOTE_EVENT event;
    if (!GetQuoteEvent(nRow, event)) return;
    const tagSTATUS_SOURCES& sources = StatusSources();
    // Tested first because news needs no stock; the branches below do.
    if (event.nKind == QUOTE_EVENT_NEWS) {
        if (CWnd* pMain = AfxGetMainWnd()) pMain->PostMessage(WM_COMMAND, ID_NEWS_WINDOW);
    } else if (event.stk && event.nKind == QUOTE_EVENT_COMPANY) {
        // A company event ends here even without an opener installed, so it never opens a chart
        // instead.
        if (sources.openCompanyText) sources.openCompanyText(event.stk);
    } else if (event.stk && sources.openChart) {
        sources.openChart(event.stk, PeriodOfEvent(event.nKind));
    }
}

void CStatusInfoDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (::IsWindow(m_hWnd)) RefreshPage(m_tab.GetCurSel());
}

void CStatusInfoDlg::OnSize(UINT nType, int, int)
{
    Default();
    // Before DoDataExchange has run there is no list to lay out, and a minimised size must not be
    // remembered.
    if (!m_list.GetSafeHwnd() || nType == SIZE_MINIMIZED) return;
    CRect client;
    GetClientRect(&client);
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    // The list keeps its top left corner and follows the client area. At 300 x 200 its right edge
    // is 299 and its bottom 180, while the tab control takes the same rectangle down to 200.
    list.right = client.right - 1;
    list.bottom = client.bottom - kTabBand;
    m_list.MoveWindow(&list);
    m_list.SetColumnWidth(0, list.Width() - kColumnSpare);
    list.bottom = client.bottom;
    m_tab.MoveWindow(&list);
    CRect window;
    GetWindowRect(&window);
    // The outer size is remembered, frame included, because MoveWindow expects that one.
    m_nWidth = window.Width();
    m_nHeight = window.Height();
}

void CStatusInfoDlg::OnMove(int, int)
{
    Default();
    if (!m_bReady) return;
    CRect window;
    // WM_MOVE reports the client area's position, so the window's own corner is read instead.
    GetWindowRect(&window);
    m_nLeft = window.left;
    m_nTop = window.top;
}

void CStatusInfoDlg::OnSpriteMoved(int nRight, int nBottom)
{
    // Works back from the shared bottom right corner: for 1000,700 and a window of 300 x 200 the
    // corner becomes 700,500.
    m_nLeft = nRight - m_nWidth;
    m_nTop = nBottom - m_nHeight;
}

void CStatusInfoDlg::OnDestroy()
{
    // Cleared before the default handling, so that no new posts are aimed at a window that is
    // going away.
    m_hWndPost = nullptr;
    Default();
}

LRESULT CStatusInfoDlg::OnSysCommand(WPARAM wParam, LPARAM)
{
    if (wParam != SC_MINIMIZE) return Default();
    // Default is not called here, so the window is replaced by the sprite instead of being
    // minimised.
    FoldIntoSprite();
    return 0;
}

void CStatusInfoDlg::FoldIntoSprite()
{
    CRect window;
    GetWindowRect(&window);
    m_sprite.m_pOwner = this;
    // If the sprite cannot be made, the window stays open; destroying it first would leave the
    // user with neither.
    if (!m_sprite.Create(kSpriteTitle, CRect(0, 0, kSpriteWidth, kSpriteHeight))) return;
    // Bottom right corners coincide, as OnSpriteMoved assumes: a window ending at 1000,700 puts
    // the sprite at 965,669.
    m_sprite.MoveWindow(window.right - kSpriteWidth, window.bottom - kSpriteHeight, kSpriteWidth, kSpriteHeight);
    m_sprite.ShowWindow(SW_SHOW);
    DestroyWindow();
}
