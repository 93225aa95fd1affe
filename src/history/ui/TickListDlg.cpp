// The tick list window: opening, the lists' columns, notifications and layout, the limits and
// the program's one window object.
#include "history/ui/TickListDlg.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/TradeSession.h"
#include "foundation/ChartLookProvider.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "foundation/ui/ChildRect.h"
#include "foundation/ui/ClipboardText.h"
#include "history/PriceVolData.h"
#include "platform/gdi/DC.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/TickListRes.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"
#include "widgets/ChartLook.h"

// Both lists send their notifications to the same handlers, which tell them apart by the sender's
// control ID. Edits of either limit arrive while the user types, and the change handlers decide
// whether they take effect at once.
BEGIN_MESSAGE_MAP(CTickListDlg, CModelessDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TICK_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TICK_PRICE_VOL, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_TICK_LIST, OnCustomDraw)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_TICK_PRICE_VOL, OnCustomDraw)
    ON_BN_CLICKED(IDC_TICK_FILTER, OnFilterClicked)
    ON_BN_CLICKED(IDC_TICK_COPY, OnCopyClicked)
    ON_EN_CHANGE(IDC_TICK_LOWER, OnLowerChange)
    ON_EN_CHANGE(IDC_TICK_UPPER, OnUpperChange)
    ON_EN_KILLFOCUS(IDC_TICK_LOWER, OnLowerKillFocus)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kGap = 8;
constexpr int kWindowSpare = 200;

// Returns the owning pointer by reference so that Open can fill it and ReleaseInstance can empty
// it. It is null until the first opening and keeps the object after the window has closed.
std::unique_ptr<CTickListDlg>& Instance()
{
    static std::unique_ptr<CTickListDlg> instance;
    return instance;
}

struct tagCOLUMN {
    int nWidthChars;  // the column's width in digit widths
    int nFormat;
};

// The position in this table is the sub-item index later handed to TickCellText and TickCellColor,
// so the widths, the headings in InsertColumns and the cell texts must keep one order.
constexpr tagCOLUMN kTickColumns[] = {{8, LVCFMT_LEFT},  {9, LVCFMT_RIGHT},  {9, LVCFMT_RIGHT}, {9, LVCFMT_RIGHT},
                                      {3, LVCFMT_LEFT},  {8, LVCFMT_RIGHT},  {10, LVCFMT_RIGHT}, {16, LVCFMT_LEFT}};
// The fifth width is used only when the table shows the open and close column.
constexpr int kPriceVolChars[] = {10, 16, 16, 16, 60};

void ShowItem(const CWnd& parent, int nID, bool show)
{
    if (CWnd* child = parent.GetDlgItem(nID)) child->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// " (yyyy/mm/dd)" of the first tick, or both dates of a session that runs over midnight.
std::string DateSuffix(CStk& stk, time32_t firstTick)
{
    using namespace std::chrono;
    // A session counts when its first and last lists both hold segments. Its dates are taken from
    // the first start and the last end: 15:00 on 4 March to 13:45 on 5 March gives " (2024/03/04 -
    // 2024/03/05)". A session within one date falls through to the local date of the first tick.
    if (stk.GetTradeTime()) {
        if (const std::shared_ptr<CTradeSession> session = stk.GetTradeSession();
            session && !session->m_lists.empty() && !session->m_lists.front().segments.empty()
            && !session->m_lists.back().segments.empty()) {
            const year_month_day from{floor<days>(session->m_lists.front().segments.front().first)};
            const year_month_day to{floor<days>(session->m_lists.back().segments.back().second)};
            if (from != to)
                return FormatStdString(" (%04d/%02d/%02d - %04d/%02d/%02d)", int(from.year()), unsigned(from.month()),
                                       unsigned(from.day()), int(to.year()), unsigned(to.month()), unsigned(to.day()));
        }
    }
    std::tm local{};
    // A time that cannot be converted adds nothing to the caption.
    if (!LocalTime32(firstTick, &local)) return {};
    return FormatStdString(" (%04d/%02d/%02d)", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

CTickListDlg::CTickListDlg(CWnd* pParent)
    : CModelessDialog(IDD_TICK_LIST, 0, pParent), m_pPriceVol(std::make_unique<CPriceVolData>())
{
}

CTickListDlg::~CTickListDlg() = default;

BOOL& CTickListDlg::FilterSwitch()
{
    static BOOL on = FALSE;
    return on;
}

UINT& CTickListDlg::LowerLimit()
{
    static UINT lower = 100;
    return lower;
}

// ---- the program's window

void CTickListDlg::Open(CWnd* pMainWnd, const StkHandle& stk, UINT nCommand, bool bBrowse)
{
    std::unique_ptr<CTickListDlg>& dlg = Instance();
    // An open window is left as it is, so choosing the command again changes neither its security
    // nor its mode.
    if (bBrowse || !stk || (dlg && ::IsWindow(dlg->GetSafeHwnd()))) return;
    if (nCommand != ID_TICK_DETAILS && nCommand != ID_TICK_PRICE_VOL) return;
    if (nCommand == ID_TICK_PRICE_VOL && stk->IsIndex()) return;
    // The object is reused by later openings, so the parent given on the first one stays in force.
    if (!dlg) dlg = std::make_unique<CTickListDlg>(pMainWnd);
    // Mode, security and data must be in place before the window is created, because OnInitDialog
    // reads all three for the visible controls, the columns and the row counts. If creation fails,
    // the object remains and the next command tries again.
    dlg->SetMode(nCommand == ID_TICK_DETAILS ? kDetails : kPriceVol);
    dlg->SetStock(stk);
    dlg->LoadData();
    if (!dlg->CreateModeless(TRUE)) return;
    dlg->ShowWindow(SW_RESTORE);
}

CTickListDlg* CTickListDlg::GetInstance()
{
    return Instance().get();
}

void CTickListDlg::RefreshChanged(const StkArray& changed)
{
    CTickListDlg* dlg = GetInstance();
    // The object outlives its window, so a closed window has to be ruled out as well as a missing
    // object.
    if (!dlg || !::IsWindow(dlg->GetSafeHwnd()) || !dlg->m_stk) return;
    for (const StkHandle& stk : changed) {
        // Handles are compared, so the batch must hold the same object. The return after the first
        // match limits a batch to one refresh even if the security occurs twice.
        if (stk == dlg->m_stk) {
            dlg->Refresh();
            return;
        }
    }
}

void CTickListDlg::ReleaseInstance()
{
    std::unique_ptr<CTickListDlg>& dlg = Instance();
    // The window goes before the object that handles its messages. Without a first opening there
    // is nothing to destroy, and the reset does no harm.
    if (dlg) dlg->DestroyModeless();
    dlg.reset();
}

// ---- the window

void CTickListDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TICK_LIST, m_tickList);
    DDX_Control(pDX, IDC_TICK_PRICE_VOL, m_priceVolList);
    // The exchange works on local copies that start with the values in force: on the way to the
    // controls they are shown, on the way back they are stored at the end.
    BOOL filter = FilterSwitch();
    DDX_Check(pDX, IDC_TICK_FILTER, filter);
    // A refused lower limit leaves the one in force.
    UINT lower = LowerLimit();
    DDX_Text(pDX, IDC_TICK_LOWER, lower);
    DDV_MinMaxUInt(pDX, lower, 1, kMaxLowerLimit);
    UINT upper = m_nUpperLimit;
    DDX_Text(pDX, IDC_TICK_UPPER, upper);
    // Nothing is stored unless the whole exchange succeeded. A lower limit of 0 falls outside the
    // range, so the switch and the upper limit keep their old values too.
    if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
    FilterSwitch() = filter;
    LowerLimit() = lower;
    m_nUpperLimit = upper;
}

BOOL CTickListDlg::OnInitDialog()
{
    // Filling the edit fields raises change notifications; while this flag is false the change
    // handlers ignore them. It becomes true once lists and layout are complete.
    m_bReady = false;
    CModelessDialog::OnInitDialog();
    if (!m_stk) return TRUE;
    const bool details = m_nMode == kDetails;
    for (const int id : {IDC_TICK_FILTER, IDC_TICK_LOWER, IDC_TICK_LOWER_LABEL, IDC_TICK_LOWER_UNIT})
        ShowItem(*this, id, details);
    ShowItem(*this, IDC_TICK_SUMMARY, !details);

    const CChartLookProvider* look = GetChartLookProvider();
    if (CFont* font = look ? look->GetChartFont() : nullptr) {
        SetFont(font);
        m_tickList.SetFont(font);
        m_priceVolList.SetFont(font);
    }
    // Measured with the list's own font, which must be set before this, and needed by the column
    // widths below. The old font is selected back before the context is released; without a
    // context the previous width stays.
    if (CDC* dc = m_tickList.GetDC()) {
        CFont* old = dc->SelectObject(m_tickList.GetFont());
        m_nCharWidth = dc->GetTextExtent("8").cx + 1;
        dc->SelectObject(old);
        m_tickList.ReleaseDC(dc);
    }
    // The doubled percent sign survives the first formatting: two decimals give "%8.2f", which
    // serves later as a format itself.
    m_strPriceFormat = FormatStdString("%%8.%df", m_stk->GetPriceDecimals());
    for (CListCtrl* list : {&m_tickList, &m_priceVolList}) {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list->SetBkColor(ChartLookColor(CLR_CHART_BACK));
        list->SetTextBkColor(ChartLookColor(CLR_CHART_BACK));
    }
    InsertColumns();
    // The lists are given counts, not texts; they request the cells they draw through
    // OnGetDispInfo.
    m_priceVolList.SetItemCount(m_pPriceVol->GetCount());
    const int rows = GetTickRowCount();
    m_tickList.SetItemCount(rows);
    // With no rows the index of the last one would be -1, so scrolling and selecting are skipped.
    if (rows > 0) {
        m_tickList.EnsureVisible(rows - 1, FALSE);
        m_tickList.SetItemState(rows - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SetCaption();

    // Until these widths are set on the first opening, LayoutLists returns without moving
    // anything. With a character width of 8 they are 598 and 601 pixels, so a details window opens
    // 798 wide.
    m_nTickListWidth = m_nCharWidth * 71 + 30;
    m_nPriceVolWidth = m_nCharWidth * 72 + 25;
    m_nListTop = ChildRect(*this, IDC_TICK_LIST).top;
    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, (details ? m_nTickListWidth : m_nPriceVolWidth) + kWindowSpare, window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER);
    // Lays the lists out explicitly, since setting the size sends no size message when the window
    // already has that width.
    CRect client;
    GetClientRect(&client);
    LayoutLists(client.Width(), client.Height());
    if (!details) UpdateSummary();
    // Reads back the caption set above, so SetCaption has to run before this test.
    if (GetWindowText().find(LoadStringEx(IDS_TICK_DETAILS)) == std::string::npos) {
        // The summary line takes the place of the limits.
        for (const int id : {IDC_TICK_LOWER, IDC_TICK_UPPER, IDC_TICK_UPPER_LABEL, IDC_TICK_UPPER_UNIT})
            ShowItem(*this, id, false);
    }
    ShowBigOrderTotals();
    m_bReady = true;
    return TRUE;
}

void CTickListDlg::InsertColumns()
{
    const int cw = m_nCharWidth;
    // There must be a heading for each entry of kTickColumns, as the loop below indexes both. The
    // empty one heads the narrow column beside the price.
    const std::string headings[] = {
        LoadStringEx(IDS_TICK_TIME),
        LoadStringEx(IDS_TICK_BID),
        LoadStringEx(IDS_TICK_ASK),
        LoadStringEx(IDS_TICK_PRICE),
        "",
        LoadStringEx(m_bIndex ? IDS_TICK_AMOUNT : IDS_TICK_VOLUME),
        LoadStringEx(m_bIndex ? IDS_TICK_TOTAL_AMOUNT : IDS_TICK_TOTAL_VOLUME),
        GetOptionInt(EOption::FuturesDetail) != 0 ? "內容(持倉增減)" : "內容",
    };
    for (int i = 0; i < static_cast<int>(std::size(kTickColumns)); ++i)
        m_tickList.InsertColumn(i, headings[i].c_str(), kTickColumns[i].nFormat,
                                cw * kTickColumns[i].nWidthChars + (i == 0 ? 5 : 0));
    const std::string priceVol[] = {LoadStringEx(IDS_TICK_PRICE), LoadStringEx(IDS_TICK_VOLUME), "主動性買單",
                                    "主動性賣單", "開平倉"};
    const int columns = ShowsOpenClose() ? 5 : 4;
    for (int i = 0; i < columns; ++i)
        m_priceVolList.InsertColumn(i, priceVol[i].c_str(), LVCFMT_LEFT, cw * kPriceVolChars[i]);
}

void CTickListDlg::SetCaption()
{
    // The strings whose characters are passed here are temporaries; they live until the end of
    // this statement, long enough for the formatting.
    std::string caption = FormatStdString("%s-%s", LoadStringEx(m_nMode == kDetails ? IDS_TICK_DETAILS : IDS_TICK_PRICE_VOL).c_str(),
                                          m_stk->GetName().c_str());
    // Takes the date from the unfiltered rows, so it appears even if no trade passes the limits.
    if (!m_rows.empty()) caption += DateSuffix(*m_stk, m_rows.front().time);
    SetWindowText(caption.c_str());
}

void CTickListDlg::SetListCounts()
{
    // A pinned window also keeps its scroll position when the count changes; otherwise the last
    // row is brought into view below.
    const DWORD flags = m_bPinned ? LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL : LVSICF_NOINVALIDATEALL;
    const int rows = GetTickRowCount();
    m_tickList.SetItemCountEx(rows, flags);
    m_priceVolList.SetItemCountEx(m_pPriceVol->GetCount(), flags);
    if (!m_bPinned && rows > 0) m_tickList.EnsureVisible(rows - 1, FALSE);
    // The flag above suppresses the full repaint, but a reload may have changed rows already on
    // screen, so both lists are redrawn here.
    m_tickList.Invalidate();
    m_priceVolList.Invalidate();
}

void CTickListDlg::Refresh()
{
    // The data is rebuilt even without a window. The counts follow after it, so that the lists ask
    // for rows that exist.
    LoadData();
    if (!::IsWindow(m_hWnd)) return;
    SetListCounts();
    UpdateSummary();
}

void CTickListDlg::UpdateSummary()
{
    if (!::IsWindow(m_hWnd) || m_nMode != kPriceVol || m_bIndex) return;
    // A format within a format: with two decimals this is "%.2f", spliced into the summary's
    // format below to print the price of the largest volume.
    const std::string price = FormatStdString("%%.%df", m_stk ? m_stk->GetPriceDecimals() : 2);
    const std::string format = "主買%.0f/主賣%.0f   量最大之價:" + price + " 量:%.0f";
    std::string text = FormatStdString(format.c_str(), m_fBuyVolume, m_fSellVolume, m_fMaxLevelPrice, m_fMaxLevelVolume);
    if (ShowsOpenClose()) {
        const CPriceVolData& t = *m_pPriceVol;
        // The opened total adds long and short openings and the closed total their closings; the
        // four parts follow in the same text.
        text += FormatStdString("開倉%.0f/平倉%.0f 多頭開%.0f/平%.0f 空頭開%.0f/平%.0f", t.GetLongOpen() + t.GetShortOpen(),
                                t.GetLongClose() + t.GetShortClose(), t.GetLongOpen(), t.GetLongClose(),
                                t.GetShortOpen(), t.GetShortClose());
    }
    SetDlgItemText(IDC_TICK_SUMMARY, text.c_str());
    PlaceBeside(IDC_TICK_SUMMARY, IDC_TICK_COPY, IDC_TICK_UPPER_LABEL);
}

void CTickListDlg::ShowBigOrderTotals()
{
    // Shown in the details list alone and with the big-order switch on; in the other cases the
    // controls keep their present state.
    if (m_nMode != kDetails || !::IsWindow(m_hWnd) || !FilterSwitch() || !m_stk || m_stk->GetKind() == 0) return;
    SetDlgItemText(IDC_TICK_BIG_TOTALS,
                   ("  主買:" + FormatDoubleDec(m_fBigBuy, 0) + "  主賣:" + FormatDoubleDec(m_fBigSell, 0)).c_str());
    ShowItem(*this, IDC_TICK_BIG_NOTE, false);
    ShowItem(*this, IDC_TICK_SUMMARY, false);
    PlaceBeside(IDC_TICK_BIG_TOTALS, IDC_TICK_UPPER_UNIT, IDC_TICK_UPPER_LABEL);
}

// The text from kGap right of one control to kGap before the right edge, at another's top, as
// high as the copy button.
void CTickListDlg::PlaceBeside(int nID, int nLeftOfID, int nTopOfID)
{
    CWnd* item = GetDlgItem(nID);
    if (!item) return;
    CRect client;
    GetClientRect(&client);
    const int left = ChildRect(*this, nLeftOfID).right + kGap;
    const int top = ChildRect(*this, nTopOfID).top;
    const int height = ChildRect(*this, IDC_TICK_COPY).Height();
    // With a client edge at 600 and the left neighbour ending at 400, the text starts at 408 and
    // is 184 wide. In a narrow window the width stops at 0 instead of going negative.
    item->MoveWindow(left, top, std::max(client.right - kGap - left, 0), height);
}

void CTickListDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // Size messages can arrive before the data exchange has attached the list controls.
    if (m_tickList.GetSafeHwnd()) LayoutLists(cx, cy);
}

void CTickListDlg::LayoutLists(int cx, int cy)
{
    if (m_nTickListWidth <= 0) return;
    const int height = std::max(cy - 1 - m_nListTop, 0);
    // Both lists appear side by side once the window holds their full widths. With 598 and 601
    // that takes more than 1201 pixels: at 1202 the second list starts at 600 and gets exactly its
    // 601.
    if (cx > m_nTickListWidth + m_nPriceVolWidth + 2) {
        m_tickList.MoveWindow(1, m_nListTop, m_nTickListWidth, height);
        m_priceVolList.MoveWindow(m_nTickListWidth + 2, m_nListTop, std::max(cx - 1 - (m_nTickListWidth + 2), 0), height);
        m_tickList.ShowWindow(SW_SHOW);
        m_priceVolList.ShowWindow(SW_SHOW);
        return;
    }
    // In a narrower window the list of the current mode takes the whole width and the other is
    // hidden, so the mode matters for the layout only here.
    CListCtrl& shown = m_nMode == kDetails ? m_tickList : m_priceVolList;
    CListCtrl& hidden = m_nMode == kDetails ? m_priceVolList : m_tickList;
    shown.MoveWindow(1, m_nListTop, std::max(cx - 2, 0), height);
    shown.ShowWindow(SW_SHOW);
    hidden.ShowWindow(SW_HIDE);
}

// ---- notifications

void CTickListDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    LVITEM& item = info->item;
    // The request may concern something other than text, and the list supplies the buffer, so
    // there must be one with room before anything is written.
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const std::string text = pNMHDR->idFrom == static_cast<UINT_PTR>(IDC_TICK_LIST)
                                 ? TickCellText(item.iItem, item.iSubItem)
                                 : PriceVolCellText(item.iItem, item.iSubItem);
    // Cuts the text to the list's buffer and ends it with a null. Passing it as an argument keeps
    // percent signs in it from being read as a format.
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

void CTickListDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    const bool ticks = pNMHDR->idFrom == static_cast<UINT_PTR>(IDC_TICK_LIST);
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    // Each answer decides which stages follow. The first asks for a call per row; for the tick
    // list the row's answer asks for a call per cell, since its colours differ by column. The
    // price table is coloured by the row and needs no further call.
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *pResult = CDRF_NOTIFYITEMDRAW; return;
    case CDDS_ITEMPREPAINT:
        draw->clrTextBk = ChartLookColor(CLR_CHART_BACK);
        draw->clrText = ticks ? TickCellColor(row, 0) : PriceVolCellColor(row);
        *pResult = ticks ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT;
        return;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        draw->clrTextBk = ChartLookColor(CLR_CHART_BACK);
        draw->clrText = TickCellColor(row, draw->iSubItem);
        *pResult = CDRF_DODEFAULT;
        return;
    default: *pResult = CDRF_DODEFAULT; return;
    }
}

void CTickListDlg::OnFilterClicked()
{
    // The exchange stores the switch and limits, so the test below sees the new state of the check
    // box. Refused input leaves the list as it is.
    if (!UpdateData(TRUE)) return;
    if (FilterSwitch()) {
        BuildBigOrderList();
    } else {
        SetDlgItemText(IDC_TICK_BIG_TOTALS, "");
        SetDlgItemText(IDC_TICK_BIG_NOTE, "");
    }
    // Filtered and full lists differ in length, so the count is set again before the repaint.
    m_tickList.SetItemCountEx(GetTickRowCount(), LVSICF_NOINVALIDATEALL);
    m_tickList.Invalidate();
}

void CTickListDlg::OnLowerChange()
{
    if (!m_bReady || !FilterSwitch()) return;
    CWnd* edit = GetDlgItem(IDC_TICK_LOWER);
    // An emptied field is not passed on, so the limit in force remains while the user types a new
    // number.
    if (edit && !edit->GetWindowText().empty()) OnFilterClicked();
}

void CTickListDlg::OnUpperChange()
{
    // Unlike the lower limit, an emptied upper field goes through the exchange as well.
    if (m_bReady && FilterSwitch()) OnFilterClicked();
}

void CTickListDlg::OnLowerKillFocus()
{
    CWnd* edit = GetDlgItem(IDC_TICK_LOWER);
    // Puts the limit in force back into a field left empty. Setting the text raises a change
    // notification in turn, so with the switch on OnLowerChange applies the limit again.
    if (edit && edit->GetWindowText().empty()) SetDlgItemText(IDC_TICK_LOWER, FormatStdString("%d", LowerLimit()).c_str());
}

void CTickListDlg::OnCopyClicked()
{
    CopyTextToClipboard(ListText());
}
