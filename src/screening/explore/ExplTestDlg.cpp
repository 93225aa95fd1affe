/*
 * Measures a condition's signals over a list of securities on a worker thread and presents them as
 * report, list and chart. Engine and entries share one run object, which the worker's closure also
 * holds. OnTest reads the controls into the engine, clears old figures and starts the worker;
 * window messages bring back progress and the end, and OnWorkDone fills the views. While
 * m_bRunning is set, sorting, charts, details and a second start are refused, because the worker
 * is using the run object. A run tag tells the present run's end message from an earlier one's.
 */
#include "screening/explore/ExplTestDlg.h"

#include <algorithm>
#include <cstdio>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeDayTime.h"
#include "app/WindowOpeners.h"
#include "chartview/StkChartView.h"
#include "foundation/CycleHelpers.h"
#include "foundation/SystemHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/sys/WinThread.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/ProgressDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/QuoteListRes.h"
#include "res/ScreeningDialogRes.h"
#include "screening/ScreeningMessages.h"
#include "screening/explore/ExplWorker.h"
#include "screening/successtest/ExplResultRow.h"
#include "screening/successtest/ExplTestReport.h"
#include "screening/tradesys/dialogs/TradeDetailDlg.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

constexpr UINT IDS_END_BEFORE_START = 64335;  // "終了時間不允許小於起始時間"
constexpr UINT IDS_NO_ROW = 64336;            // "請先選中一條記錄"
constexpr const char* kRunnerBusy = "另一個選股或測試正在執行,請稍後再試";
constexpr const char* kCopyHead = "條件選股成功率測試結果\r\n";

// The position is the tab index that ShowTab compares with the tab constants, so the order
// matters.
constexpr const char* kTabNames[] = {"統計報告", "統計列表", "分佈圖"};
// The position is stored as the engine's m_nPriceKind and in the range 0 to 9 of the entry price
// option; reordering changes what is measured.
constexpr const char* kEntryPoints[] = {"本週期中價", "本週期開盤價", "本週期最高價", "本週期最低價", "本週期收盤價",
                                        "次週期中價", "次週期開盤價", "次週期最高價", "次週期最低價", "次週期收盤價"};

struct tagCOLUMN {
    const char* name;
    int nFormat;
    int nExtra;  // added to the column unit w
};
// The position is the column number given to GetExplResultText and CompareExplResults. The nExtra
// values add up to 0, so the nine columns together are 9 * w wide.
constexpr tagCOLUMN kColumns[] = {
    {"代碼", LVCFMT_LEFT, 0},    {"名稱", LVCFMT_LEFT, 10},     {"成功", LVCFMT_RIGHT, -10},
    {"失敗", LVCFMT_RIGHT, -10}, {"未完", LVCFMT_RIGHT, -10},   {"成功率", LVCFMT_RIGHT, 0},
    {"最大利潤", LVCFMT_RIGHT, 10}, {"利潤1", LVCFMT_RIGHT, 5}, {"利潤2", LVCFMT_RIGHT, 5},
};

// The pickers' range: 1970-01-02 to 2038-01-01.
void LimitPicker(CDateTimeCtrl* picker)
{
    if (!picker) return;
    SYSTEMTIME low{}, high{};
    low.wYear = 1970, low.wMonth = 1, low.wDay = 2;
    high.wYear = 2038, high.wMonth = 1, high.wDay = 1;
    picker->SetRange(&low, &high);
}

// The test period's end, process-wide: the program's start until a test ends elsewhere.
time32_t& TestEndTime()
{
    // ReadSettings writes through the returned reference, so a dialog opened later starts with the
    // last accepted end date.
    static time32_t tEnd = Time32Now();
    return tEnd;
}
// Seeded as the program loads.
[[maybe_unused]] const time32_t kProgramStart = TestEndTime();

// The index security of the first market; an empty handle when there is no store or market.
StkHandle ComparisonStock()
{
    const CStkData* store = GetStkData();
    if (!store || store->GetMarketCount() <= 0 || !store->GetMarket(0)) return {};
    return store->GetMarket(0)->GetIndexStk();
}

}  // namespace

BEGIN_MESSAGE_MAP(CExplTestDlg, CThreadDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_EXPLTEST_RUN, OnTest)
    ON_BN_CLICKED(IDC_EXPLTEST_COPY, OnCopy)
    ON_BN_CLICKED(IDC_EXPLTEST_DETAILS, OnDetails)
    ON_NOTIFY(TCN_SELCHANGE, IDC_EXPLTEST_TAB, OnSelChangeTab)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EXPLTEST_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_EXPLTEST_LIST, OnCustomDraw)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_EXPLTEST_LIST, OnColumnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_EXPLTEST_LIST, OnDblClk)
    ON_NOTIFY(LVN_BEGINDRAG, IDC_EXPLTEST_LIST, OnBeginDrag)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_MESSAGE(WM_WORK_PROGRESS, OnWorkProgress)
    ON_MESSAGE(WM_WORK_DONE, OnWorkDone)
END_MESSAGE_MAP()

CExplTestDlg::CExplTestDlg(CWnd* pParent)
    : CThreadDialog(IDD_EXPL_TEST, 0, pParent), m_spRun(std::make_shared<tagRUN>())
{
    // Entry 0 stays the day unit for the object's whole life; ApplyMeasuring relies on that.
    m_targetUnits.push_back(GetCycleName(PERIOD_DAY, 0, 0, 1));
}

CExplTestDlg::~CExplTestDlg()
{
    // The worker is stopped first, while the members are still whole.
    StopWorker();
    if (m_spDetailDlg) m_spDetailDlg->DestroyModeless();
}

void CExplTestDlg::SetCondition(const CCombineCondition& condition)
{
    m_condition.Copy(condition);
    m_spRun->engine.SetCondition(m_condition);
    // Drops the unit of an earlier condition and keeps the day unit.
    m_targetUnits.resize(1);
    const CCondition* first = m_condition.GetFirstCondition();
    // A second unit appears only for a period other than the day, which would otherwise be listed
    // twice.
    if (m_condition.m_nKind >= 0 && m_condition.m_nKind <= 3 && first && first->m_nPeriod != PERIOD_DAY)
        m_targetUnits.push_back(GetCycleName(first->m_nPeriod, 0, 0, 1));
    if (::IsWindow(m_hWnd)) FillChoices();
}

void CExplTestDlg::SetStocks(const StkArray& stocks)
{
    std::vector<tagEXPL_RESULT>& entries = m_spRun->entries;
    // Every entry starts afresh, so figures from a former list do not carry over.
    entries.assign(stocks.size(), tagEXPL_RESULT{});
    for (size_t i = 0; i < stocks.size(); ++i) entries[i].spStk = stocks[i];
    if (::IsWindow(m_list.GetSafeHwnd())) {
        m_list.SetItemCount(static_cast<int>(entries.size()));
        m_list.Invalidate();
    }
}

void CExplTestDlg::DoDataExchange(CDataExchange* pDX)
{
    CThreadDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPLTEST_TAB, m_tab);
    DDX_Control(pDX, IDC_EXPLTEST_LIST, m_list);
    DDX_Text(pDX, IDC_EXPLTEST_HOLD_BARS, m_nHoldBars);
    // Each range check must directly follow its field's exchange, since it reports on the control
    // exchanged last.
    DDV_MinMaxInt(pDX, m_nHoldBars, 1, 1000);
    DDX_Radio(pDX, IDC_EXPLTEST_LONG, m_nDirection);
    DDX_Text(pDX, IDC_EXPLTEST_TARGET_PROFIT, m_fTargetProfit);
    DDV_MinMaxFloat(pDX, m_fTargetProfit, 0.01f, 300);
    DDX_Text(pDX, IDC_EXPLTEST_SETTLEMENT, m_nSettlementDays);
    DDV_MinMaxInt(pDX, m_nSettlementDays, 0, 10);
}

BOOL CExplTestDlg::OnInitDialog()
{
    // The members are loaded before the base call, whose data exchange puts them into the
    // controls.
    m_nHoldBars = GetOptionInt(EOption::TargetPeriods);
    m_fTargetProfit = GetOptionValue(EOption::TargetProfit);
    m_nSettlementDays = GetOptionInt(EOption::SettlementDays);
    CThreadDialog::OnInitDialog();
    auto* start = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_EXPLTEST_START_DATE));
    auto* end = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_EXPLTEST_END_DATE));
    LimitPicker(start);
    LimitPicker(end);
    if (start) start->SetTime(g_Options.Other.tSuccessTestStart);
    if (end) end->SetTime(TestEndTime());
    m_chart.SubclassDlgItem(IDC_EXPLTEST_CHART, this);
    for (int t = 0; t < 3; ++t) m_tab.InsertItem(t, kTabNames[t]);
    // Needs m_list attached, which the base call's data exchange has done by now.
    InitList();
    FillChoices();
    SetDlgItemText(IDC_EXPLTEST_REPORT, m_strReport.c_str());
    ShowTab(kReportTab);
    // Until a test runs, a row's chart measures with the values shown.
    ApplyMeasuring(m_spRun->engine);
    return TRUE;
}

void CExplTestDlg::InitList()
{
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    RECT client{};
    m_list.GetClientRect(&client);
    // A client 470 wide gives w = 450 / 9 = 50, so the name column gets 60 and the success count
    // 40.
    const int w = (client.right - client.left - 20) / 9;
    for (int i = 0; i < 9; ++i) m_list.InsertColumn(i, kColumns[i].name, kColumns[i].nFormat, w + kColumns[i].nExtra);
    m_list.SetItemCount(static_cast<int>(m_spRun->entries.size()));
}

void CExplTestDlg::FillChoices()
{
    // Filled only once, so a new condition keeps the chosen entry point; a stored option outside
    // the list is clamped, 12 becoming 9.
    if (auto* points = static_cast<CComboBox*>(GetDlgItem(IDC_EXPLTEST_ENTRY_POINT)); points && points->GetCount() == 0) {
        for (const char* name : kEntryPoints) points->AddString(name);
        points->SetCurSel(std::clamp(GetOptionInt(EOption::EntryPrice), 0, 9));
    }
    // Rebuilt on each call because the units depend on the condition; the choice returns to days.
    if (auto* units = static_cast<CComboBox*>(GetDlgItem(IDC_EXPLTEST_TARGET_UNIT))) {
        units->ResetContent();
        for (const std::string& name : m_targetUnits) units->AddString(name.c_str());
        units->SetCurSel(0);
    }
    SetWindowText(("信號成功率測試 - " + m_condition.GetTitle()).c_str());
}

void CExplTestDlg::ShowTab(int tab)
{
    // Setting the selection from code sends no TCN_SELCHANGE, so this does not call itself again.
    if (m_tab.GetCurSel() != tab) m_tab.SetCurSel(tab);
    const auto show = [this](int id, bool on) {
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(on ? SW_SHOW : SW_HIDE);
    };
    show(IDC_EXPLTEST_REPORT, tab == kReportTab);
    // Depends on m_bRunning, so the flag must be cleared before ShowTab is called at the end of a
    // run.
    show(IDC_EXPLTEST_LIST, tab == kListTab && !m_bRunning);
    show(IDC_EXPLTEST_DETAILS, tab == kListTab);
    show(IDC_EXPLTEST_HINT, tab == kListTab);
    show(IDC_EXPLTEST_CHART, tab == kChartTab);
}

void CExplTestDlg::OnSelChangeTab(NMHDR*, LRESULT* pResult)
{
    ShowTab(m_tab.GetCurSel());
    *pResult = 0;
}

BOOL CExplTestDlg::ReadSettings()
{
    // Fails on a number that is unreadable or out of range, before anything is stored.
    if (!UpdateData(TRUE)) return FALSE;
    long long start = 0, end = 0;
    if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_EXPLTEST_START_DATE))) picker->GetTime(start);
    if (auto* picker = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_EXPLTEST_END_DATE))) picker->GetTime(end);
    const time32_t tStart = MakeTradeDayTime(static_cast<time32_t>(start), nullptr, kNoZoneShift);
    const time32_t tEnd = MakeTradeDayEndTime(static_cast<time32_t>(end), kNoZoneShift);
    // Tested before the options and the engine are written, so a refused period leaves both as
    // they were.
    if (tStart > tEnd) {
        AfxMessageBox(LoadStringEx(IDS_END_BEFORE_START));
        return FALSE;
    }
    SetOptionValue(EOption::TargetPeriods, static_cast<float>(m_nHoldBars));
    SetOptionValue(EOption::TargetProfit, m_fTargetProfit);
    // The raw picker times are remembered for the next opening; the engine gets the converted
    // trade-day times.
    g_Options.Other.tSuccessTestStart = static_cast<time32_t>(start);
    TestEndTime() = static_cast<time32_t>(end);
    CExplSeries& engine = m_spRun->engine;
    engine.m_tStart = tStart;
    engine.m_tEnd = tEnd;
    ApplyMeasuring(engine);
    // Entries and engine are members of the same run object, so the pointer holds as long as the
    // engine does, even when the vector is refilled.
    engine.m_pEntries = &m_spRun->entries;
    engine.InitBuckets();
    return TRUE;
}

void CExplTestDlg::ApplyMeasuring(CExplSeries& engine) const
{
    engine.m_nHoldBars = m_nHoldBars;
    engine.m_fTargetGain = m_fTargetProfit;
    engine.m_nDirection = m_nDirection;
    const auto* points = static_cast<const CComboBox*>(GetDlgItem(IDC_EXPLTEST_ENTRY_POINT));
    // GetCurSel gives -1 without a selection, which becomes 0, the first entry point.
    engine.m_nPriceKind = points ? std::max(points->GetCurSel(), 0) : 0;
    engine.m_nDelayBars = m_nSettlementDays;
    const auto* units = static_cast<const CComboBox*>(GetDlgItem(IDC_EXPLTEST_TARGET_UNIT));
    // Index 0, no selection or no control means day bars; index 1 is the condition's own period.
    engine.m_nUseDayBars = !units || units->GetCurSel() <= 0 ? 1 : 0;
}

void CExplTestDlg::OnTest()
{
    // The flag is tested first, because ReadSettings would change the engine under a running
    // worker.
    if (m_bRunning || !ReadSettings()) return;
    // Keeps the security and resets the figures of the previous run.
    for (tagEXPL_RESULT& entry : m_spRun->entries) entry = tagEXPL_RESULT{entry.spStk};
    if (CWnd* bar = GetDlgItem(IDC_EXPLTEST_PROGRESS)) {
        // PBM_SETRANGE takes 16-bit limits: with 40000 entries the range ends at 32767, and later
        // positions leave the bar full.
        bar->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, std::min<size_t>(m_spRun->entries.size(), 0x7FFF)));
        bar->SendMessage(PBM_SETPOS, 0, 0);
    }
    tagEXPL_WORK work = MakeExplWork(m_spRun->engine, nullptr, m_hWnd);
    // The tag returns in the high word of the end message's wParam, where OnWorkDone compares it.
    work.nRunTag = ++m_nRunTag;
    // The closure's copy of m_spRun keeps engine and entries alive until the procedure ends; it is
    // mutable because it sets the gate in its own copy of work.
    const BOOL started = StartWorker(
        [run = m_spRun, work](CWorkerGate& gate) mutable {
            // The gate outlives the procedure (the thread's start record holds it).
            work.spGate = std::shared_ptr<CWorkerGate>(&gate, [](CWorkerGate*) {});
            RunSeriesWork(run->engine, work);
        },
        THREAD_PRIORITY_IDLE);
    if (!started) return;
    // The end message is handled on this same thread, so it cannot be processed between the start
    // and this line.
    m_bRunning = TRUE;
    SetRunningControls(TRUE);
}

void CExplTestDlg::SetRunningControls(BOOL bRunning)
{
    for (int id : {IDC_EXPLTEST_RUN, IDC_EXPLTEST_START_DATE, IDC_EXPLTEST_TAB, IDC_EXPLTEST_REPORT})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!bRunning);
    if (CWnd* bar = GetDlgItem(IDC_EXPLTEST_PROGRESS)) bar->ShowWindow(bRunning ? SW_SHOW : SW_HIDE);
    // Only hides the list; the ShowTab calls in OnWorkDone bring it back when its tab is chosen.
    if (bRunning) m_list.ShowWindow(SW_HIDE);
}

LRESULT CExplTestDlg::OnWorkProgress(WPARAM wParam, LPARAM)
{
    CWnd* bar = GetDlgItem(IDC_EXPLTEST_PROGRESS);
    // A progress message that arrives after a stop is dropped.
    if (m_bRunning && bar) bar->SendMessage(PBM_SETPOS, wParam, 0);
    return 0;
}

LRESULT CExplTestDlg::OnWorkDone(WPARAM wParam, LPARAM)
{
    // The end of a run stopped before the present one started is no news.
    if (HIWORD(wParam) != m_nRunTag || !m_bRunning) return 0;
    // Cleared before ShowTab, which keeps the list hidden while the flag is set.
    m_bRunning = FALSE;
    SetRunningControls(FALSE);
    // The runner was taken by another screening or test, so the report and chart are not rebuilt;
    // ShowTab only restores the current tab's controls.
    if (LOWORD(wParam) == kWorkBusy) {
        AfxMessageBox(kRunnerBusy);
        ShowTab(m_tab.GetCurSel());
        return 0;
    }
    ShowResults();
    ShowTab(kReportTab);
    ShowWindow(SW_RESTORE);
    return 0;
}

void CExplTestDlg::ShowResults()
{
    // Kept as a member for copying and for OnInitDialog, which shows it again when the window is
    // recreated.
    m_strReport = BuildExplTestReport(m_spRun->entries);
    SetDlgItemText(IDC_EXPLTEST_REPORT, m_strReport.c_str());
    m_chart.SetSeries(m_spRun->engine, ComparisonStock());
    m_list.SetItemCount(static_cast<int>(m_spRun->entries.size()));
    m_list.Invalidate();
}

void CExplTestDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const auto& entries = m_spRun->entries;
    if ((item.mask & LVIF_TEXT) == 0 || item.iItem < 0 || item.iItem >= static_cast<int>(entries.size())) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                  GetExplResultText(entries[static_cast<size_t>(item.iItem)], item.iSubItem).c_str());
}

void CExplTestDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    *pResult = CDRF_DODEFAULT;
    // Colours are set per row, and the control sends row notices only when this first stage asks
    // for them. The row stage leaves CDRF_DODEFAULT, so the control still draws the text itself.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && row >= 0 &&
               row < static_cast<int>(m_spRun->entries.size())) {
        draw->clrText = GetExplResultTextColour(m_spRun->entries[static_cast<size_t>(row)]);
        draw->clrTextBk = GetExplResultBackColour(row);
    }
}

void CExplTestDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    // Sorting during a run would move entries while the worker fills them.
    if (!m_bRunning)
        std::stable_sort(m_spRun->entries.begin(), m_spRun->entries.end(),
                         [column](const tagEXPL_RESULT& a, const tagEXPL_RESULT& b) {
                             // Strictly less, as stable_sort requires; rows that compare equal
                             // keep their order, so earlier sorts survive as secondary keys.
                             return CompareExplResults(a, b, column) < 0;
                         });
    m_list.Invalidate();
    *pResult = 0;
}

void CExplTestDlg::OnDblClk(NMHDR* pNMHDR, LRESULT*)
{
    // A double click below the last row gives an empty handle, which OpenChart ignores.
    OpenChart(RowStock(reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR)->iItem));
}

void CExplTestDlg::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_spDragStk = RowStock(reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iItem);
    if (!m_spDragStk || m_bRunning) return;
    m_bDragging = TRUE;
    // With the capture, moves and the button release reach this window even when the mouse is
    // outside it.
    SetCapture();
    ::SetCursor(::LoadCursor(AfxGetInstanceHandle(), IDC_DRAG_REFUSED));
}

void CExplTestDlg::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging) {
        Default();
        return;
    }
    // The point is in client coordinates, while IsOverThis looks up a window by screen position.
    ClientToScreen(&point);
    ::SetCursor(::LoadCursor(AfxGetInstanceHandle(), IsOverThis(point) ? IDC_DRAG_REFUSED : IDC_DRAG_NONE));
}

void CExplTestDlg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bDragging) {
        Default();
        return;
    }
    m_bDragging = FALSE;
    // Taken out before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler resets
    // m_spDragStk, and the drop would lose its security.
    const StkHandle stk = std::move(m_spDragStk);
    ::ReleaseCapture();
    ClientToScreen(&point);
    if (!IsOverThis(point)) OpenChart(stk);
}

void CExplTestDlg::OnCaptureChanged(CWnd* pWnd)
{
    // Another window taking the capture cancels the drag. After a normal drop this runs too, with
    // nothing left to cancel.
    if (pWnd != this) {
        m_bDragging = FALSE;
        m_spDragStk.reset();
    }
    Default();
}

bool CExplTestDlg::IsOverThis(CPoint screen) const
{
    // Climbs the parents, so a point over one of the dialog's controls counts as over the dialog.
    for (const CWnd* wnd = CWnd::WindowFromPoint(screen); wnd; wnd = wnd->GetParent())
        if (wnd == this) return true;
    return false;
}

void CExplTestDlg::OpenChart(const StkHandle& stk)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    // Refused during a run as well, since the chart is given the engine the worker is using.
    if (!openers || !stk || m_bRunning) return;
    const CExplSeries& engine = m_spRun->engine;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = MeasuredPeriod();
    auto* frame = dynamic_cast<CMDIChildWnd*>(openers->OpenChartWindow(std::move(request)));
    if (!frame) return;  // the window limit said so
    if (auto* view = dynamic_cast<CStkChartView*>(frame->GetActiveView())) {
        view->AddExplSeries(engine);
        // An empty period is not zoomed to; the chart then keeps its own range.
        if (engine.m_tEnd > engine.m_tStart) view->ZoomToTimes(engine.m_tStart, engine.m_tEnd);
    }
    frame->MDIActivate();
}

// The bars the holding bars counted: days, or the condition's own period.
int CExplTestDlg::MeasuredPeriod() const
{
    const CCondition* first = m_condition.GetFirstCondition();
    // Without a first condition there is no period to take, so days are used.
    return m_spRun->engine.m_nUseDayBars || !first ? PERIOD_DAY : first->m_nPeriod;
}

StkHandle CExplTestDlg::RowStock(int row) const
{
    const auto& entries = m_spRun->entries;
    // A row of -1 or past the end gives an empty handle, which callers test.
    return row >= 0 && row < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(row)].spStk : StkHandle{};
}

void CExplTestDlg::OnDetails()
{
    // Returns -1 when no row is selected; with several selected, the first one counts.
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || row >= static_cast<int>(m_spRun->entries.size())) {
        AfxMessageBox(LoadStringEx(IDS_NO_ROW));
        return;
    }
    if (m_bRunning) return;
    // Measured again on a copy, so the list's row and the test's buckets stay as they are.
    tagEXPL_RESULT entry = m_spRun->entries[static_cast<size_t>(row)];
    std::vector<tagEXPL_ENTER_DETAIL> details;
    if (!RunSeriesDetails(m_spRun->engine, entry, details)) {
        AfxMessageBox(kRunnerBusy);
        return;
    }
    // Made once and reused; closing it destroys only the window, so the object can still take new
    // signals.
    if (!m_spDetailDlg) m_spDetailDlg = std::make_unique<CTradeDetailDlg>(nullptr);
    m_spDetailDlg->SetSignals(entry, std::move(details));
    // Creates the window only when none exists; an open one is refreshed and brought back instead.
    if (!::IsWindow(m_spDetailDlg->m_hWnd) && !m_spDetailDlg->CreateModeless(TRUE)) return;
    m_spDetailDlg->Refresh();
    m_spDetailDlg->ShowWindow(SW_RESTORE);
}

std::string CExplTestDlg::GetCopyText() const
{
    switch (m_tab.GetCurSel()) {
    case kReportTab: return m_strReport;
    case kListTab: return kCopyHead + ListCtrlToText(&m_list);
    // The chart tab has no text, and OnCopy then leaves the clipboard as it was.
    default: return {};
    }
}

void CExplTestDlg::OnCopy()
{
    const std::string text = GetCopyText();
    if (!text.empty()) CopyTextToClipboard(text);
}

void CExplTestDlg::OnCancel()
{
    // The worker is stopped before the flag is cleared; an end message still waiting is then
    // ignored by OnWorkDone.
    StopWorker();
    m_bRunning = FALSE;
    CThreadDialog::OnCancel();
}

void CExplTestDlg::OnDestroy()
{
    // Repeated here for a window destroyed without OnCancel, because the worker reports to this
    // window's handle.
    StopWorker();
    if (m_spDetailDlg) m_spDetailDlg->DestroyModeless();
    m_bRunning = FALSE;
    CThreadDialog::OnDestroy();
}
