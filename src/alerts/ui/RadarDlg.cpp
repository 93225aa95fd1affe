// The radar hit window: placement, the list's columns and rows, keys and the context menu.
#include "alerts/ui/RadarDlg.h"

#include <algorithm>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "alerts/RadarArray.h"
#include "alerts/RadarKinds.h"
#include "alerts/RadarMini.h"
#include "alerts/ui/RadarAnaDlg.h"
#include "alerts/ui/RadarHitText.h"
#include "alerts/ui/RadarOptionDlg.h"
#include "app/WindowOpeners.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "res/RadarRes.h"
#include "settings/pickers/SeleStkBlkDlg.h"

BEGIN_MESSAGE_MAP(CRadarDlg, CModelessDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RADAR_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_RADAR_LIST, OnCustomDraw)
    ON_NOTIFY(NM_DBLCLK, IDC_RADAR_LIST, OnDblClk)
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_RADAR_ADD_TO_BLOCK, OnAddToBlock)
    ON_COMMAND(ID_RADAR_COPY, OnCopy)
    ON_COMMAND(ID_RADAR_CLEAR, OnClear)
    ON_COMMAND(ID_RADAR_REMOVE_OLD, OnRemoveOld)
    ON_COMMAND(ID_RADAR_SHOW_CODE, OnShowCode)
    ON_COMMAND(ID_RADAR_ANALYSE, OnAnalyse)
    ON_COMMAND(ID_RADAR_SETTINGS, OnSettings)
    ON_COMMAND(ID_RADAR_OPTION_TAB, OnOptionTab)
    ON_COMMAND(ID_RADAR_AUTORUN, OnAutoRun)
    ON_COMMAND(ID_RADAR_START_STOP, OnStartStop)
END_MESSAGE_MAP()

namespace {

// The market list shows the first five headings, the watch list all eight.
constexpr int kMarketColumns = 5;
constexpr int kWatchColumns = 8;
// A stored corner must lie at least this far inside the right and bottom screen edges, so that
// part of the window can still be reached.
constexpr int kScreenMargin = 20;
// The quote fields of columns 4 to 7: change percent, last price, amount, turnover.
constexpr int kQuoteFields[] = {14, 7, 10, 37};

const char* const kHeadings[] = {"品種名稱", "時間|代碼", "異動情況", "數值", "漲幅", "最新價", "成交額", "換手率"};

// Every kind other than the watch list gets the market set.
CRadarArray* ProgramSet(int listKind)
{
    return listKind == CRadarArray::kWatchList ? CProgramObject<CRadarArray, CRadarArray::kWatchList>::Get()
                                               : CProgramObject<CRadarArray, CRadarArray::kMarketList>::Get();
}

}  // namespace

CRadarDlg::CRadarDlg(CWnd* pParent, int nListKind)
    : CModelessDialog(IDD_RADAR, 0, pParent), m_nListKind(nListKind), m_pSet(ProgramSet(nListKind))
{
}

void CRadarDlg::Open()
{
    if (!::IsWindow(GetSafeHwnd())) {
        // Cleared before the window is made, so that the moves and sizes during creation are not
        // written into the stored rules.
        m_bInitialised = 0;
        if (!CreateModeless(TRUE)) return;
    }
    // Each pop-up that is due uses up one of the count and shows the window without taking the
    // focus from where the user works. Any other opening restores and activates it. If creation
    // failed above, the count is untouched.
    const bool popUp = m_nPopUpsDue > 0;
    if (popUp) --m_nPopUpsDue;
    ShowWindow(popUp ? SW_SHOWNOACTIVATE : SW_RESTORE);
    // A hidden window has no frame yet: the placement is its size with the frame.
    MoveWindow(m_nLeft, m_nTop, m_nWidth, m_nHeight);
}

void CRadarDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RADAR_LIST, m_list);
}

BOOL CRadarDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // Only the first window of this object takes its place from the rules; later ones use the
    // values the members hold.
    if (m_bFirstShow) PlaceFirstTime();
    MoveWindow(m_nLeft, m_nTop, m_nWidth, m_nHeight);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_list.SetBkColor(RGB(255, 255, 255));
    m_list.SetTextBkColor(RGB(255, 255, 255));
    // The columns come after the placement because their default width is a share of the list's
    // client width.
    InsertColumns();
    Refresh();
    // Set last: from here on OnSize and OnMove write the window's place into the rules.
    m_bInitialised = 1;
    return TRUE;
}

// The stored size when there is one (the template's, twice as wide for the watch list,
// otherwise); the stored place when it lies on the screen, else the top right corner.
void CRadarDlg::PlaceFirstTime()
{
    CRect window;
    GetWindowRect(&window);
    m_nWidth = window.Width() * (m_nListKind == CRadarArray::kWatchList ? 2 : 1);
    m_nHeight = window.Height();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The default is the top right corner. On a screen 1920 wide, a template of 300 gives left
    // 1620, or 1320 for the doubled watch list.
    m_nLeft = screenWidth - m_nWidth;
    m_nTop = 0;
    if (m_pSet) {
        const tagRADAR_OPTIONS& rules = m_pSet->GetRules();
        // The place is stored with the size; without a size there is none.
        const bool stored = rules.nWndWidth > 10 && rules.nWndHeight > 10;
        if (stored) {
            m_nWidth = rules.nWndWidth;
            m_nHeight = rules.nWndHeight;
            // The corner is worked out again for the stored width, as it still applies when the
            // stored place is refused below.
            m_nLeft = screenWidth - m_nWidth;
        }
        // With a screen 1920 wide, a left edge of 1899 is accepted and 1900 is not. A negative
        // edge is refused too, while the stored size is kept in either case.
        if (stored && rules.nWndLeft >= 0 && rules.nWndLeft < screenWidth - kScreenMargin && rules.nWndTop >= 0
            && rules.nWndTop < screenHeight - kScreenMargin) {
            m_nLeft = rules.nWndLeft;
            m_nTop = rules.nWndTop;
        }
    }
    m_bFirstShow = 0;
}

void CRadarDlg::InsertColumns()
{
    CRect client;
    m_list.GetClientRect(&client);
    const int columns = m_nListKind == CRadarArray::kWatchList ? kWatchColumns : kMarketColumns;
    // A client width of 417 gives the market list 100 a column. The lower limit of 10 keeps the
    // columns visible in a very narrow window, where the division could even go below zero.
    const int defaultWidth = std::max((client.Width() - 17) / (m_nListKind == CRadarArray::kWatchList ? 8 : 4), 10);
    for (int c = 0; c < columns; ++c) {
        // A width of 0 counts as not stored and takes the default.
        const int stored = m_pSet ? m_pSet->GetRules().nColWidth[c] : 0;
        m_list.InsertColumn(c, kHeadings[c], c == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, stored > 0 ? stored : defaultWidth);
    }
}

void CRadarDlg::Refresh()
{
    if (!::IsWindow(GetSafeHwnd()) || !m_pSet) return;
    const int count = m_pSet->GetSize();
    // The set's size becomes the row count of the list, whose texts are asked for on drawing. When
    // pinned, the list keeps its scroll position; otherwise the last row is brought into view.
    m_list.SetItemCountEx(count, m_bPinned ? LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL : LVSICF_NOINVALIDATEALL);
    if (!m_bPinned && count > 0) m_list.EnsureVisible(count - 1, FALSE);
    // The flag above suppresses the control's own repaint, so the whole list is repainted here:
    // rows may show other hits even when the count is the same.
    m_list.Invalidate();
    const char* name = m_nListKind == CRadarArray::kWatchList ? "火眼監盤" : "異動雷達";
    // The title shows new hits and all hits, such as "(3/120)".
    SetWindowText(FormatStdString("%s (%d/%d)", name, m_nNewHits, count).c_str());
}

std::string CRadarDlg::CellText(int nRow, int nCol) const
{
    // The set can shrink before the list learns its new count, so a row past the end gives an
    // empty text.
    const CRadarItem* hit = m_pSet && nRow >= 0 && nRow < m_pSet->GetSize() ? m_pSet->GetHit(nRow) : nullptr;
    if (!hit || !hit->m_pStk) return {};
    const CStk& stk = *hit->m_pStk;
    switch (nCol) {
    case 0: return stk.GetName() + (stk.GetMark() != 0 ? "★" : "");
    case 1: return m_pSet->GetRules().bShowStkLabel ? stk.GetCode() : RadarTimeText(hit->m_tTime);
    case 2: return GetRadarKindInfo(hit->m_nKind).pszName;
    case 3: return RadarValueText(hit->m_nKind, hit->m_fValue);
    // Column 4 uses the first entry of kQuoteFields and column 7 the last. These texts come from
    // the security at drawing time, not from the moment of the hit.
    default: return nCol < kWatchColumns ? stk.FormatField(kQuoteFields[nCol - 4]) : std::string();
    }
}

void CRadarDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", CellText(item.iItem, item.iSubItem).c_str());
}

void CRadarDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The control sends the per-row stage used below only if the first stage asks for it.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    const CRadarItem* hit = m_pSet && row >= 0 && row < m_pSet->GetSize() ? m_pSet->GetHit(row) : nullptr;
    // The row's colour belongs to the kind of its hit; a row without a hit is drawn black.
    draw->clrText = hit ? GetRadarKindInfo(hit->m_nKind).crRow : RGB(0, 0, 0);
    draw->clrTextBk = RGB(255, 255, 255);
}

void CRadarDlg::OpenChartOfRow(int nRow) const
{
    // Callers may pass -1 for no row; it is ignored like a row past the end.
    const CRadarItem* hit = m_pSet && nRow >= 0 && nRow < m_pSet->GetSize() ? m_pSet->GetHit(nRow) : nullptr;
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!hit || !hit->m_pStk || !openers) return;
    tagCHART_REQUEST request;
    request.pStk = hit->m_pStk;
    openers->OpenChartWindow(request);
}

void CRadarDlg::OnDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    OpenChartOfRow(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem);
}

BOOL CRadarDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys are caught here, before the dialog's own handling, which would take Enter for its
    // default button.
    if (pMsg->message == WM_KEYDOWN && m_list.GetSafeHwnd()) {
        const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (pMsg->wParam == VK_RETURN && selected >= 0) {
            OpenChartOfRow(selected);
            return TRUE;
        }
        // Up without a selection starts from the bottom of the visible part. With top row 10, 20
        // rows a page and 25 rows, min(30, 25) - 1 selects row 24. Once a row is selected, Up is
        // left to the usual handling.
        if (pMsg->wParam == VK_UP && selected < 0 && m_list.GetItemCount() > 0) {
            const int last = std::min(m_list.GetTopIndex() + m_list.GetCountPerPage(), m_list.GetItemCount()) - 1;
            m_list.SetItemState(last, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_list.SetFocus();
            return TRUE;
        }
    }
    return CModelessDialog::PreTranslateMessage(pMsg);
}

void CRadarDlg::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!m_pSet || !menu.LoadMenu(IDR_RADAR_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    const tagRADAR_OPTIONS& rules = m_pSet->GetRules();
    // The menu is loaded anew each time, so the check marks and the changed text below are set
    // from the present state on every opening.
    popup->CheckMenuItem(ID_RADAR_SHOW_CODE, rules.bShowStkLabel ? MF_CHECKED : MF_UNCHECKED);
    popup->CheckMenuItem(ID_RADAR_AUTORUN, rules.bAutoRun ? MF_CHECKED : MF_UNCHECKED);
    if (m_pSet->m_bRunning)
        popup->ModifyMenu(ID_RADAR_START_STOP, MF_BYCOMMAND | MF_STRING, ID_RADAR_START_STOP, "停止雷達");
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CRadarDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    if (m_list.GetSafeHwnd()) m_list.MoveWindow(0, 0, cx, cy);
    CRect window;
    // The list fills the client area given by cx and cy, but the remembered size includes the
    // frame, as MoveWindow expects it.
    GetWindowRect(&window);
    m_nWidth = window.Width();
    m_nHeight = window.Height();
    // The small size of a minimised window must not replace the stored one.
    if (m_pSet && m_bInitialised && !IsIconic()) {
        m_pSet->GetRules().nWndWidth = m_nWidth;
        m_pSet->GetRules().nWndHeight = m_nHeight;
    }
}

void CRadarDlg::OnMove(int x, int y)
{
    CModelessDialog::OnMove(x, y);
    if (!m_bInitialised || IsIconic()) return;
    CRect window;
    // The x and y of the message are the client area's corner; the window's own corner is needed
    // to put it back in the same place.
    GetWindowRect(&window);
    m_nLeft = window.left;
    m_nTop = window.top;
    if (m_pSet) {
        m_pSet->GetRules().nWndLeft = m_nLeft;
        m_pSet->GetRules().nWndTop = m_nTop;
    }
}

void CRadarDlg::OnDestroy()
{
    // The parent gets this message before its child windows are destroyed, so the list can still
    // be asked for its widths. The next InsertColumns reads them from the rules.
    if (m_pSet && m_list.GetSafeHwnd()) {
        const int columns = m_nListKind == CRadarArray::kWatchList ? kWatchColumns : kMarketColumns;
        for (int c = 0; c < columns; ++c) m_pSet->GetRules().nColWidth[c] = m_list.GetColumnWidth(c);
    }
    m_bInitialised = 0;
    CModelessDialog::OnDestroy();
}

// ---- the context menu's commands

void CRadarDlg::OnAddToBlock()
{
    if (!m_pSet || m_list.GetSelectedCount() == 0) return;
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK) return;
    CStkBlock* block = picker.GetSelectedBlock();
    if (!block) return;
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    while (pos) {
        const int row = m_list.GetNextSelectedItem(pos);
        // The rows were selected before the picker ran its own message loop, and the set may have
        // changed meanwhile, so each row is checked against the present size.
        if (const CRadarItem* hit = row < m_pSet->GetSize() ? m_pSet->GetHit(row) : nullptr; hit && hit->m_pStk)
            block->AddStk(hit->m_pStk, true);
    }
    // Saved once after the loop and not for each added security.
    block->SaveAndRefresh();
}

void CRadarDlg::OnCopy()
{
    if (m_pSet && m_pSet->GetSize() > 0) CopyTextToClipboard(ListCtrlToText(&m_list));
}

void CRadarDlg::OnClear()
{
    if (!m_pSet) return;
    m_pSet->DeleteAll();
    // The emptied set is marked as changed, as in OnRemoveOld, even if it held nothing.
    m_pSet->m_bModified = 1;
    if (CRadarMini* tracker = CProgramObject<CRadarMini>::Get()) tracker->Clear();
    m_nNewHits = 0;
    Refresh();
}

void CRadarDlg::OnRemoveOld()
{
    if (!m_pSet) return;
    const int before = m_pSet->GetSize();
    m_pSet->RemoveBeforeToday();
    // The file is written again at the exit, or the old hits come back.
    if (m_pSet->GetSize() != before) m_pSet->m_bModified = 1;
    Refresh();
}

void CRadarDlg::OnShowCode()
{
    if (!m_pSet) return;
    m_pSet->GetRules().bShowStkLabel = !m_pSet->GetRules().bShowStkLabel;
    // A repaint is enough, since CellText reads the rule for each cell.
    m_list.Invalidate();
}

void CRadarDlg::PostToMain(UINT nCommand) const
{
    // Posted in the form of a menu command, so the parent handles it after the present handler has
    // returned. Without a parent nothing happens.
    if (CWnd* main = GetParent()) main->PostMessage(WM_COMMAND, nCommand, 0);
}

void CRadarDlg::OnAnalyse()
{
    // The set is handed over before the command is posted, so it is in place when the parent acts
    // on it. If no analysis object exists yet, this call makes it, with the parent window as its
    // parent.
    CRadarAnaDlg::Instance(GetParent()).SetRadarSet(m_pSet);
    PostToMain(ID_RADAR_ANALYSIS);
}

void CRadarDlg::OnSettings()
{
    PostToMain(ID_RADAR_OPTIONS);
}

void CRadarDlg::OnOptionTab()
{
    // The list kind serves as the tab number, so the tabs must keep the order of the kinds. It is
    // stored before the posted command can run.
    CRadarOptionDlg::RememberedTab() = m_nListKind;
    PostToMain(ID_RADAR_OPTIONS);
}

void CRadarDlg::OnAutoRun()
{
    // Only the rule changes here; the radar's running state is left alone.
    if (m_pSet) m_pSet->GetRules().bAutoRun = !m_pSet->GetRules().bAutoRun;
}

void CRadarDlg::OnStartStop()
{
    // The menu text follows this flag the next time the menu is opened.
    if (m_pSet) m_pSet->m_bRunning = !m_pSet->m_bRunning;
}
