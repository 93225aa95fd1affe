// The replay window: its controls, the steps, publishing the replay time, the automatic
// advance, the window sizes and the program's one object.
#include "chartview/replay/TimeTunnelDlg.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "analysis/stats/RecallDateList.h"
#include "chartview/replay/ReplayTimes.h"
#include "foundation/TimeHelpers.h"
#include "foundation/ui/ChildRect.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "res/ReplayDialogRes.h"
#include "res/ReplayPictures.h"
#include "settings/SystemOptions.h"

BEGIN_MESSAGE_MAP(CTimeTunnelDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_TT_FAST_BACK, OnFastBack)
    ON_BN_CLICKED(IDC_TT_BACK, OnBack)
    ON_BN_CLICKED(IDC_TT_FORWARD, OnForward)
    ON_BN_CLICKED(IDC_TT_FAST_FORWARD, OnFastForward)
    ON_BN_CLICKED(IDC_TT_AUTO, OnAuto)
    ON_BN_CLICKED(IDC_TT_TOGGLE_SIZE, OnToggleSize)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_TT_DATE, OnDateChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_TT_TIME, OnTimeChange)
    ON_EN_CHANGE(IDC_TT_SPEED, OnSpeedChange)
    ON_BN_CLICKED(IDC_TT_RANDOM, OnRandom)
    ON_BN_CLICKED(IDC_TT_TRADING, OnTrading)
    ON_BN_CLICKED(IDC_TT_BY_BAR, OnByBar)
    ON_BN_CLICKED(IDC_TT_RECALL, OnRecallFollows)
    ON_BN_CLICKED(IDC_TT_FROM_MARKET, OnFromMarket)
    ON_BN_CLICKED(IDC_TT_LONG_BUY, OnLongBuy)
    ON_BN_CLICKED(IDC_TT_LONG_SELL, OnLongSell)
    ON_BN_CLICKED(IDC_TT_SHORT_OPEN, OnShortOpen)
    ON_BN_CLICKED(IDC_TT_SHORT_CLOSE, OnShortClose)
    ON_BN_CLICKED(IDC_TT_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TT_VIEW, OnView)
    ON_WM_TIMER()
    ON_WM_MOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kSizeGap = 5;
constexpr const char* kTooLowPrice = "股價過小或為負數, 無法訓練, 請將時間移至股價正常的位置.";
// These three arrays and m_stepButtons run in parallel by index, so an entry moves in all of them
// or in none. The automatic button must stay last, as OnInitDialog reaches it with back().
constexpr int kStepIds[] = {IDC_TT_FAST_BACK, IDC_TT_BACK, IDC_TT_FORWARD, IDC_TT_FAST_FORWARD, IDC_TT_AUTO};
constexpr const char* kStepTips[] = {"快退", "後退", "前進", "快進", "自動前進"};
constexpr UINT kStepPictures[] = {IDB_TT_FAST_BACK, IDB_TT_BACK, IDB_TT_FORWARD, IDB_TT_FAST_FORWARD, IDB_TT_AUTO_OFF};
constexpr int kIntervalIds[] = {IDC_TT_INTERVAL_LABEL, IDC_TT_INTERVAL, IDC_TT_SECONDS, IDC_TT_MINUTES, IDC_TT_DAYS};

// Null until the first Toggle and again after ReleaseInstance. Closing the window keeps the
// object, so the replay time, speed and position carry over to the next opening.
std::unique_ptr<CTimeTunnelDlg>& Instance()
{
    static std::unique_ptr<CTimeTunnelDlg> instance;
    return instance;
}

tagTRAINING_BOOK_ENTRIES& Book()
{
    static tagTRAINING_BOOK_ENTRIES book;
    return book;
}

// The chart view of the main window's active document window; null when it shows none.
CStkChartViewBase* MainActiveChartView()
{
    // Any missing link, be it no main frame, no active child or a view that is no chart, ends in
    // null, which Step takes as "no chart".
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = main ? main->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CStkChartViewBase*>(child->GetActiveView()) : nullptr;
}

std::tm LocalOf(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return tm;
}

// The date of one time with the clock time of another, local.
time32_t Combine(time32_t date, time32_t clock)
{
    std::tm day = LocalOf(date);
    const std::tm hms = LocalOf(clock);
    day.tm_hour = hms.tm_hour;
    day.tm_min = hms.tm_min;
    day.tm_sec = hms.tm_sec;
    // Lets the conversion decide on daylight saving for the combined time; the flag copied from
    // the date's own clock time could be wrong by an hour on a changeover day.
    day.tm_isdst = -1;
    return MkTime32(&day);
}

}  // namespace

// m_tReplay copies m_tNow, so m_tNow must stay declared before it in the class, whatever the order
// in this list.
CTimeTunnelDlg::CTimeTunnelDlg(CWnd* pParent, CStkDoc& doc, CStkData& store)
    : CModelessDialog(IDD_TIME_TUNNEL, 0, pParent),
      m_doc(doc),
      m_store(store),
      m_clock(Time32Now),
      m_activeView(MainActiveChartView),
      m_tNow(Time32Now()),
      m_bByBar(g_Options.Other.bReplayByBar),
      m_bRecallFollows(g_Options.Other.bReplayRecall),
      m_tReplay(m_tNow)
{
}

CTimeTunnelDlg::~CTimeTunnelDlg()
{
    // The window has to go while this class's members still exist, because OnDestroy uses the
    // document, the store and the controls.
    DestroyModeless();
}

// ---- the program's object

void CTimeTunnelDlg::Toggle(CWnd& frame, CStkDoc& doc, CStkData& store)
{
    std::unique_ptr<CTimeTunnelDlg>& dlg = Instance();
    if (!dlg) dlg = std::make_unique<CTimeTunnelDlg>(&frame, doc, store);
    if (::IsWindow(dlg->GetSafeHwnd())) {
        dlg->ReplayFlags(false);
        dlg->DestroyModeless();
        return;
    }
    // The flag goes on before the window is made because OnInitDialog carries the stored bReplay
    // over and publishes the replay time. A failed creation takes it back.
    dlg->ReplayFlags(true);
    if (!dlg->CreateModeless(TRUE)) {
        dlg->ReplayFlags(false);
        return;
    }
    dlg->ShowWindow(SW_SHOW);
    dlg->PlaceOnScreen();
}

// Placed once shown, when the window's frame is known.
void CTimeTunnelDlg::PlaceOnScreen()
{
    CRect window;
    GetWindowRect(&window);
    // The first opening goes to the top right corner: on a screen 1920 wide a window of 400 gets x
    // = 1520, y = 0. Later openings use the corner that OnMove recorded.
    const int x = m_bFirstPlacement ? ::GetSystemMetrics(SM_CXSCREEN) - window.Width() : m_x;
    const int y = m_bFirstPlacement ? 0 : m_y;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bFirstPlacement = FALSE;
    // Set last, so that the moves made while the window is created and placed do not overwrite the
    // remembered corner.
    m_bTrackPosition = TRUE;
}

CTimeTunnelDlg* CTimeTunnelDlg::GetInstance()
{
    return Instance().get();
}

void CTimeTunnelDlg::ReleaseInstance()
{
    Instance().reset();
}

void CTimeTunnelDlg::ReportQuote(float price, const StkHandle& stk)
{
    CTimeTunnelDlg* dlg = GetInstance();
    // The object outlives its window, so both are checked; a quote that arrives while the window
    // is closed is dropped.
    if (dlg && ::IsWindow(dlg->GetSafeHwnd())) dlg->SetQuote(price, stk);
}

void CTimeTunnelDlg::SetTrainingBook(tagTRAINING_BOOK_ENTRIES entries)
{
    // Has to happen before the window opens to take effect there: OnInitDialog looks at the book
    // once to decide whether the training check is enabled.
    Book() = std::move(entries);
}

const tagTRAINING_BOOK_ENTRIES& CTimeTunnelDlg::GetTrainingBook()
{
    return Book();
}

// ---- the window

BOOL CTimeTunnelDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    // The same object is opened repeatedly, so what OnDestroy left behind is reset here; otherwise
    // OnTimer would keep returning early.
    m_bClosing = FALSE;
    m_bAccount = false;
    const tagRECALL_STATE state = m_store.GetRecallState().Get();
    // Keeps the replay flag as Toggle set it, but starts without training and with a neutral price
    // factor of 1.
    m_store.GetRecallState().SetReplay(state.bReplay, false, 1.0f);
    for (size_t i = 0; i < m_stepButtons.size(); ++i) {
        m_stepButtons[i].SetTooltip(kStepTips[i]);
        m_stepButtons[i].SetImage(kStepPictures[i]);
    }
    m_stepButtons.back().SetCheckedImage(IDB_TT_AUTO_ON);
    // The time picker's range would hold its clock at the range's midnight.
    SetDatePickerRange(*this, IDC_TT_DATE);
    m_spinSpeed.SetRange32(1, 60);
    m_spinInterval.SetRange32(1, 60);
    m_clockCtrl.CreateFromControl(this, IDC_TT_CLOCK);

    GetClientRect(&m_rcFull);
    m_rcShort = m_rcMiddle = m_rcFull;
    m_rcShort.bottom = ChildRect(*this, IDC_TT_TOGGLE_SIZE).bottom + kSizeGap;
    m_rcMiddle.bottom = ChildRect(*this, IDC_TT_TRADING).bottom + kSizeGap;
    // OnToggleSize acts on the state being left and then flips it, so FALSE here opens the window
    // expanded, in the full size with training on and the middle one without.
    m_bExpanded = FALSE;
    OnToggleSize();
    SetAutoAdvance(m_bAutoAdvance);
    // Comes after the base call has attached the pickers and the clock has been created, so that
    // all of them show the time that is published to the views.
    SetReplayTime(m_tReplay);

    EnableMarketControls();
    EnableIntervalControls();
    if (CWnd* trading = GetDlgItem(IDC_TT_TRADING)) trading->EnableWindow(Book().IsFilled());
    ShowPrice();
    RefreshStatus();
    return TRUE;
}

void CTimeTunnelDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < m_stepButtons.size(); ++i) DDX_Control(pDX, kStepIds[i], m_stepButtons[i]);
    DDX_Control(pDX, IDC_TT_SPEED_SPIN, m_spinSpeed);
    DDX_Control(pDX, IDC_TT_INTERVAL_SPIN, m_spinInterval);
    DDX_Control(pDX, IDC_TT_TIME, m_time);
    DDX_Control(pDX, IDC_TT_DATE, m_date);
    DDX_Text(pDX, IDC_TT_SPEED, m_nSpeed);
    DDV_MinMaxInt(pDX, m_nSpeed, 10, 150);
    DDX_Text(pDX, IDC_TT_INTERVAL, m_nInterval);
    DDV_MinMaxInt(pDX, m_nInterval, 1, 500);
    DDX_Radio(pDX, IDC_TT_SECONDS, m_nUnit);
    DDX_Text(pDX, IDC_TT_PRICE, m_fPrice);
    // m_bTrading is still the value of the previous exchange here, since its check is read further
    // down. This branch shows its own message without failing the exchange, so the remaining
    // fields are still read.
    if (pDX->m_bSaveAndValidate && !m_bClosing && m_bTrading && m_fPrice <= 0.0001f)
        AfxMessageBox(kTooLowPrice, MB_OK | MB_ICONWARNING);
    else
        DDV_MinMaxFloat(pDX, m_fPrice, 0.0001f, 1e9f);
    DDX_Text(pDX, IDC_TT_VOLUME, m_nVolume);
    DDV_MinMaxUInt(pDX, m_nVolume, 1, 99999999);
    DDX_Check(pDX, IDC_TT_TRADING, m_bTrading);
    DDX_Check(pDX, IDC_TT_RANDOM_FACTOR, m_bRandomFactor);
    DDX_Check(pDX, IDC_TT_FROM_MARKET, m_bFromMarket);
    DDX_Check(pDX, IDC_TT_NO_WARRANTS, m_bNoWarrants);
    DDX_Check(pDX, IDC_TT_BY_BAR, m_bByBar);
    DDX_Check(pDX, IDC_TT_RECALL, m_bRecallFollows);
    // The program's options change only after an exchange in which no field failed; one bad number
    // leaves both as they were.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        g_Options.Other.bReplayByBar = m_bByBar;
        g_Options.Other.bReplayRecall = m_bRecallFollows;
    }
}

void CTimeTunnelDlg::OnDestroy()
{
    StopTimer();
    // Set before the exchange below, which then skips the training price message; a late timer
    // tick also returns on it.
    m_bClosing = TRUE;
    // The last reading of the controls while they exist; if it succeeds, the by-bar and recall
    // choices reach the options.
    UpdateData(TRUE);
    // Clears the member as well as the timer, so the next opening does not start advancing by
    // itself.
    SetAutoAdvance(FALSE);
    m_bTrading = 0;
    // Has to precede the recall and reload calls below, so that the views no longer load under the
    // replay flag. ReloadViews runs only when LeaveRecall returns false.
    ReplayFlags(false);
    if (!m_doc.LeaveRecall()) m_doc.ReloadViews();
    // Saves only if an account was in use in this window and the book reports a change; an
    // unfilled book has no changed function to call.
    if (m_bAccount && Book().changed && Book().changed()) Book().save();
    m_bAccount = false;
    m_bTrackPosition = FALSE;
    CModelessDialog::OnDestroy();
}

void CTimeTunnelDlg::OnMove(int x, int y)
{
    CModelessDialog::OnMove(x, y);
    if (!m_bTrackPosition) return;
    // The message's x and y give the client area's corner, while PlaceOnScreen positions the outer
    // frame, so the window rectangle is recorded instead.
    CRect rc;
    GetWindowRect(&rc);
    m_x = rc.left;
    m_y = rc.top;
}

void CTimeTunnelDlg::ReplayFlags(bool replay)
{
    const tagRECALL_STATE state = m_store.GetRecallState().Get();
    // Training can never be on without the replay, and the price factor passes through unchanged.
    m_store.GetRecallState().SetReplay(replay, replay && m_bTrading, state.fTrainingFactor);
}

// ---- steps

void CTimeTunnelDlg::StepBy(int factor)
{
    if (!UpdateData(TRUE)) return;  // told once, by the exchange
    // The sign carries the direction and Step gets the size in bars. A factor of -5 with an
    // interval of 10 minutes gives -50, which is 3000 seconds back, or 5 bars back when stepping
    // by bar.
    m_nStepCount = factor * m_nInterval;
    Step(std::abs(factor));
}

BOOL CTimeTunnelDlg::Step(int nBars)
{
    if (!UpdateData(TRUE)) return FALSE;
    const time32_t span = StepSpan(m_nStepCount, m_nUnit);
    m_tNow = m_clock();
    // Tests the time before the step, so one step may still end beyond now: from 10 minutes before
    // now, a step of 60 minutes lands 50 minutes after it, and the next forward step is refused.
    // Steps back are not limited.
    if (m_nStepCount > 0 && m_tReplay > m_tNow) return FALSE;
    const time32_t oldTime = m_tReplay;
    m_tReplay += span;
    // Stays null without a chart or in browse mode; the step by bar is then skipped and the plain
    // time span stands.
    m_stk = nullptr;
    const CStkHisData* bars = nullptr;
    int period = 0;
    CStkChartViewBase* view = m_activeView ? m_activeView() : nullptr;
    if (view && !view->IsBrowseMode()) {
        m_stk = view->GetViewStk();
        bars = view->GetViewBars();
        period = view->GetPeriod();
    }
    if (m_bByBar && m_stk) StepByBars(oldTime, nBars, bars, period);
    SetReplayTime(m_tReplay);
    return TRUE;
}

void CTimeTunnelDlg::StepByBars(time32_t oldTime, int nBars, const CStkHisData* pBars, int nPeriod)
{
    if (m_nStepCount < 0 && pBars && !pBars->IsEmpty()) {
        const int i = pBars->FindTime(oldTime, 1, 0);
        // Stepping back, the chart's own bars are enough. From bar 40 with nBars 5 the replay goes
        // to bar 35; from bar 3 it stops at bar 0.
        const int j = std::max(0, i - nBars);
        m_tReplay = (*pBars)[j].time;
        // A day bar counts up to its close, so the replay time moves from the bar's own time to
        // the end of that day's trading.
        if (nPeriod == PERIOD_DAY) m_tReplay = CloseOfDayBar(m_tReplay);
        return;
    }
    // Leaves m_tReplay at the old time plus the span that Step has already added, as do the
    // returns for missing or empty data below.
    if (m_nStepCount <= 0 || nPeriod <= 0) return;
    // Forward needs the bars after the replay time, which the chart does not hold.
    if (nPeriod == PERIOD_TICK) m_store.GetRecallState().SetReplayTime(oldTime + 86400);
    ReplayFlags(false);
    const std::unique_ptr<CStkHisData> all = m_stk->GetPeriodData(nPeriod);
    // Restored before the result is looked at, so that the early return below cannot leave the
    // replay switched off. It also sets the training flag again from m_bTrading.
    ReplayFlags(true);
    if (!all || all->IsEmpty()) return;
    // A negative index from the search counts as the first bar, and the target stops at the last
    // one: with 100 bars, bar 98 plus 5 gives bar 99.
    const int i = std::max(all->FindTime(oldTime, 0, 0), 0);
    const int j = std::min(all->GetCount() - 1, i + nBars);
    m_tReplay = (*all)[j].time;
    if (nPeriod == PERIOD_DAY) m_tReplay = CloseOfDayBar(m_tReplay);
}

time32_t CTimeTunnelDlg::CloseOfDayBar(time32_t barTime) const
{
    // Looks the session up for the bar's own date, as it may differ from day to day. Without a
    // security or a session DayBarClose falls back to the end of the day.
    const std::shared_ptr<CTradeSession> session = m_stk ? m_stk->GetTradeSession(TimeToDateInt(barTime, 1)) : nullptr;
    return DayBarClose(barTime, session.get());
}

void CTimeTunnelDlg::SetReplayTime(time32_t t)
{
    m_tReplay = t;
    // Each control is checked by itself, so the time can also be set and published while there is
    // no window.
    if (::IsWindow(m_date.GetSafeHwnd())) m_date.SetTime(static_cast<long long>(t));
    if (::IsWindow(m_time.GetSafeHwnd())) m_time.SetTime(static_cast<long long>(t));
    const std::tm tm = LocalOf(t);
    if (::IsWindow(m_clockCtrl.GetSafeHwnd())) m_clockCtrl.SetTime(tm.tm_hour, tm.tm_min, tm.tm_sec);
    Publish(true);
}

void CTimeTunnelDlg::Publish(bool notifyViews)
{
    // Stored before anything is notified, so that views which ask for the replay time during the
    // calls below get the new one.
    m_store.GetRecallState().SetReplayTime(m_tReplay);
    if (m_bRecallFollows) {
        CRecallDateList& dates = m_doc.GetRecallDates();
        dates.ScanOnce(m_store);
        int index = 0;
        // The recall date follows only onto a day that the list holds; on any other day it stays
        // where it was. The scan has to come before the count and the search.
        if (dates.GetCount() > 0 && dates.Find(TimeToDateInt(m_tReplay, 1), index)) m_doc.SetRecallDate(m_tReplay);
    }
    if (notifyViews) m_doc.NotifyRecallTime(m_tReplay);
}

void CTimeTunnelDlg::OnDateChange(NMHDR*, LRESULT* pResult)
{
    long long picked = 0;
    m_date.GetTime(picked);
    // Picking a Friday while the replay stands at Tuesday 10:30 gives Friday 10:30. OnTimeChange
    // does the reverse and keeps the day.
    SetReplayTime(Combine(static_cast<time32_t>(picked), m_tReplay));
    if (pResult) *pResult = 0;
}

void CTimeTunnelDlg::OnTimeChange(NMHDR*, LRESULT* pResult)
{
    long long picked = 0;
    m_time.GetTime(picked);
    SetReplayTime(Combine(m_tReplay, static_cast<time32_t>(picked)));
    if (pResult) *pResult = 0;
}

void CTimeTunnelDlg::OnByBar()
{
    UpdateData(TRUE);
    EnableIntervalControls();
}

void CTimeTunnelDlg::OnRecallFollows()
{
    UpdateData(TRUE);
    // Publishing at once brings the recall date to the current replay time without waiting for the
    // next step.
    if (m_bRecallFollows) Publish(true);
    else m_doc.LeaveRecall();
}

void CTimeTunnelDlg::EnableIntervalControls()
{
    // A step by bar takes its length from the button's factor, not from the interval or unit, so
    // these controls are disabled for it.
    for (int id : kIntervalIds)
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!m_bByBar);
}

// ---- the automatic advance

void CTimeTunnelDlg::OnAuto()
{
    SetAutoAdvance(!m_bAutoAdvance);
}

// Keeps the member, the button's check and the timer in agreement, so a change of the automatic
// advance should go through here.
void CTimeTunnelDlg::SetAutoAdvance(BOOL bOn)
{
    m_bAutoAdvance = bOn;
    if (GetSafeHwnd()) CheckDlgButton(IDC_TT_AUTO, bOn ? BST_CHECKED : BST_UNCHECKED);
    if (bOn) StartTimer(kFirstAdvanceMs);
    else StopTimer();
}

void CTimeTunnelDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kAdvanceTimer) {
        CModelessDialog::OnTimer(nIDEvent);
        return;
    }
    // Each tick is single: the timer starts again only after a successful step, so slow steps
    // cannot pile up and no tick arrives while the exchange shows a message.
    StopTimer();
    if (!GetSafeHwnd() || m_bClosing) return;
    // The interval as the dialog shows it now, not as the last step took it.
    if (UpdateData(TRUE)) {
        m_nStepCount = m_nInterval;
        if (Step(1)) {
            // A speed of 60 waits 1000 ms until the next step, 150 waits 400 ms and 10 waits 6000
            // ms.
            StartTimer(static_cast<UINT>(AdvanceTimerMs(m_nSpeed)));
            return;
        }
    }
    // Reached when a field is invalid or the replay time has passed now; the button is unchecked
    // along with the stop.
    SetAutoAdvance(FALSE);
}

// Typing a speed takes it at once; a speed on its way to a valid one is left alone.
void CTimeTunnelDlg::OnSpeedChange()
{
    if (!m_bAutoAdvance) return;
    std::string text;
    GetDlgItemText(IDC_TT_SPEED, text);
    char* end = nullptr;
    const long speed = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number in range. Typing 120 passes through "1", which is ignored,
    // then "12" and "120", which are both taken; an empty text or "12x" changes nothing.
    if (end != text.c_str() && *end == '\0' && speed >= 10 && speed <= 150) m_nSpeed = static_cast<int>(speed);
    StartTimer(kFirstAdvanceMs);
}

void CTimeTunnelDlg::StartTimer(UINT ms)
{
    if (!GetSafeHwnd()) return;
    // Setting a timer under an identifier already in use replaces it, so a restart needs no stop
    // first.
    SetTimer(kAdvanceTimer, ms);
    m_nTimerMs = ms;
}

void CTimeTunnelDlg::StopTimer()
{
    if (GetSafeHwnd()) KillTimer(kAdvanceTimer);
    // Zero stands for no running timer, and it is set even when the window is already gone.
    m_nTimerMs = 0;
}

// ---- window sizes

void CTimeTunnelDlg::OnToggleSize()
{
    // m_bExpanded still describes the size being left, and the button's text points to the next
    // change: ">>" once collapsed, "<<" once expanded.
    if (m_bExpanded) {
        SetDlgItemText(IDC_TT_TOGGLE_SIZE, ">>");
        ResizeTo(m_rcShort);
    } else {
        SetDlgItemText(IDC_TT_TOGGLE_SIZE, "<<");
        ResizeTo(m_bTrading ? m_rcFull : m_rcMiddle);
    }
    m_bExpanded = !m_bExpanded;
}

void CTimeTunnelDlg::ApplySize()
{
    // Training needs the full size and gets it even when collapsed; m_bExpanded is left as it is
    // and decides only without training.
    ResizeTo(m_bTrading ? m_rcFull : m_bExpanded ? m_rcMiddle : m_rcShort);
}

// The rectangles are client areas: the frame is added as the window has it now.
void CTimeTunnelDlg::ResizeTo(const CRect& rc)
{
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // With a window of 420 x 330 around a client area of 400 x 300, a target of 400 x 200 gives a
    // window of 420 x 230.
    const int cx = rc.Width() + window.Width() - client.Width();
    const int cy = rc.Height() + window.Height() - client.Height();
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
