#include "chartview/replay/TimeTunnelDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ReplayTestSupport.h"
#include "app/WindowRegistry.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/WindowGrab.h"
#include "res/ReplayDialogRes.h"

namespace replaytest {
namespace {

// Steps by time: the unit's span, the timer of the automatic advance from the speed, and the
// step into the future that fails and stops the advance.
TEST_F(TimeTunnelTest, StepsMoveByTheUnitAndTheTimerFollowsTheSpeed)
{
    Open();
    const time32_t start = MakeTime(20240315, 100000);
    m_dlg->SetReplayTime(start);
    TakePosted(m_chart->GetSafeHwnd(), WM_RECALL_TIME);
    TakePosted(m_other->GetSafeHwnd(), WM_RECALL_TIME);
    Type(IDC_TT_INTERVAL, "1");
    SetCheck(IDC_TT_DAYS, true);
    Click(IDC_TT_FORWARD);
    EXPECT_EQ(m_dlg->GetReplayTime(), start + 86400);
    EXPECT_EQ(Recall().tReplay, start + 86400);
    // Every chart view of the document hears of it.
    for (CFakeChartView* view : {m_chart, m_other})
        EXPECT_EQ(TakePosted(view->GetSafeHwnd(), WM_RECALL_TIME), (Messages{{0, start + 86400}}));
    Click(IDC_TT_FAST_BACK);
    EXPECT_EQ(m_dlg->GetReplayTime(), start + 86400 - 10 * 86400);
    // An interval out of 1..500 is refused once and nothing moves.
    Type(IDC_TT_INTERVAL, "501");
    GetRecordingUiSink().Clear();
    Click(IDC_TT_FORWARD);
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(m_dlg->GetReplayTime(), start + 86400 - 10 * 86400);
    Type(IDC_TT_INTERVAL, "1");

    SetCheck(IDC_TT_SECONDS, true);
    Click(IDC_TT_AUTO);
    ASSERT_TRUE(m_dlg->IsAutoAdvance());
    EXPECT_EQ(m_dlg->GetTimerMs(), CTimeTunnelDlg::kFirstAdvanceMs);
    const struct {
        const char* speed;
        UINT ms;
    } speeds[] = {{"150", 400}, {"10", 6000}, {"40", 1500}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Type(IDC_TT_SPEED, s.speed);
        EXPECT_EQ(m_dlg->GetTimerMs(), CTimeTunnelDlg::kFirstAdvanceMs);
        const time32_t before = m_dlg->GetReplayTime();
        Timer();
        EXPECT_EQ(m_dlg->GetReplayTime(), before + 1);
        EXPECT_EQ(m_dlg->GetTimerMs(), s.ms);
    }

    // Once past now, a forward step fails and the advance stops.
    m_dlg->SetReplayTime(Time32Now() + 1);
    Timer();
    EXPECT_EQ(m_dlg->GetReplayTime(), Time32Now() + 1);
    EXPECT_FALSE(m_dlg->IsAutoAdvance());
    EXPECT_EQ(m_dlg->GetTimerMs(), 0u);
    EXPECT_NE(m_dlg->IsDlgButtonChecked(IDC_TT_AUTO), static_cast<UINT>(BST_CHECKED));
    // Backwards still goes.
    Click(IDC_TT_BACK);
    EXPECT_EQ(m_dlg->GetReplayTime(), Time32Now());
}

// The automatic-advance button shows a play mark while off and a pause mark while on.
TEST_F(TimeTunnelTest, TheAdvanceButtonPicturesItsState)
{
    Open();
    CWnd& button = *m_dlg->GetDlgItem(IDC_TT_AUTO);
    const auto markColumns = [&] {
        // The columns of the button's middle row that hold the marks' colour.
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(button);
        std::vector<int> columns;
        for (int x = 0; x < picture.cx; ++x)
            if (picture.At(x, picture.cy / 2) == RGB(0x20, 0x30, 0x80)) columns.push_back(x);
        return columns;
    };
    const std::vector<int> off = markColumns();
    ASSERT_FALSE(off.empty());
    // A play mark is one run of columns, a pause mark two.
    const auto runs = [](const std::vector<int>& columns) {
        int count = columns.empty() ? 0 : 1;
        for (size_t i = 1; i < columns.size(); ++i) count += columns[i] != columns[i - 1] + 1;
        return count;
    };
    EXPECT_EQ(runs(off), 1);
    Click(IDC_TT_AUTO);
    ASSERT_TRUE(m_dlg->IsAutoAdvance());
    EXPECT_EQ(runs(markColumns()), 2);
    Click(IDC_TT_AUTO);
    EXPECT_EQ(markColumns(), off);
}

// Steps by bars of the active chart: back from the first bar and forward from the last stay
// there; the day bars' time is the day's end without hours of the security's own.
TEST_F(TimeTunnelTest, BarStepsStayWithinTheChartsBars)
{
    g_Options.Other.bReplayByBar = 1;
    m_dlg = std::make_unique<CTimeTunnelDlg>(nullptr, *m_doc, *m_store);
    m_dlg->SetActiveView([this]() -> CStkChartViewBase* { return m_active; });
    m_chart->stk = m_stk;
    const std::vector<tagHISDATA> all = DayBars(20240101, 30);
    m_active = m_chart;
    Open();
    EXPECT_FALSE(m_dlg->GetDlgItem(IDC_TT_INTERVAL)->IsWindowEnabled());
    auto showBars = [&](int count) {
        m_chart->bars = std::make_unique<CStkHisData>();
        m_chart->bars->Append(all.data(), count);
    };
    const time32_t dayEnd = 86399;
    const struct {
        const char* name;
        time32_t from;
        int shown;  // bars the chart holds
        int button;
        time32_t to;
    } cases[] = {
        {"back one", all[10].time + dayEnd, 11, IDC_TT_BACK, all[9].time + dayEnd},
        {"fast back", all[15].time + dayEnd, 16, IDC_TT_FAST_BACK, all[5].time + dayEnd},
        {"back on the first bar", all[0].time + dayEnd, 1, IDC_TT_BACK, all[0].time + dayEnd},
        {"forward one", all[10].time + dayEnd, 11, IDC_TT_FORWARD, all[11].time + dayEnd},
        {"fast forward", all[10].time + dayEnd, 11, IDC_TT_FAST_FORWARD, all[20].time + dayEnd},
        {"forward on the last bar", all[29].time + dayEnd, 30, IDC_TT_FORWARD, all[29].time + dayEnd},
        {"fast forward near the end", all[25].time + dayEnd, 26, IDC_TT_FAST_FORWARD, all[29].time + dayEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showBars(c.shown);
        m_dlg->SetReplayTime(c.from);
        Click(c.button);
        EXPECT_EQ(m_dlg->GetReplayTime(), c.to);
        EXPECT_TRUE(Recall().bReplay);  // back on after the whole load
    }
    // In browse mode the chart lends no bars: the time span stands.
    m_chart->browse = true;
    m_dlg->SetReplayTime(all[10].time);
    Type(IDC_TT_INTERVAL, "1");
    Click(IDC_TT_FORWARD);
    EXPECT_EQ(m_dlg->GetReplayTime(), all[10].time + 86400);
}

// Publishing: a recorded day moves history recall there, another day does not.
TEST_F(TimeTunnelTest, ARecordedDayMovesHistoryRecallThere)
{
    Record(20240312);
    Open();
    m_dlg->SetReplayTime(MakeTime(20240311, 110000));
    EXPECT_EQ(Recall().nRecallDay, 0);
    m_dlg->SetReplayTime(MakeTime(20240312, 110000));
    EXPECT_EQ(Recall().nRecallDay, 20240312);
    EXPECT_EQ(Recall().tReplay, MakeTime(20240312, 110000));
    // With recall not following, the option leaves recall.
    Click(IDC_TT_RECALL);
    EXPECT_EQ(Recall().nRecallDay, 0);
    EXPECT_EQ(g_Options.Other.bReplayRecall, 0);
    m_dlg->SetReplayTime(MakeTime(20240312, 120000));
    EXPECT_EQ(Recall().nRecallDay, 0);
}

// The pickers: a new date keeps the replay's clock time, a new clock time keeps its date; both
// are published.
TEST_F(TimeTunnelTest, ThePickersMoveTheReplayTime)
{
    Open();
    m_dlg->SetReplayTime(MakeTime(20240311, 93015));
    const auto pick = [&](int id, int yyyymmdd, int hhmmss) {
        SYSTEMTIME st{static_cast<WORD>(yyyymmdd / 10000), static_cast<WORD>(yyyymmdd / 100 % 100), 0,
                      static_cast<WORD>(yyyymmdd % 100), static_cast<WORD>(hhmmss / 10000),
                      static_cast<WORD>(hhmmss / 100 % 100), static_cast<WORD>(hhmmss % 100), 0};
        m_dlg->SendDlgItemMessage(id, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
        NMHDR change{m_dlg->GetDlgItem(id)->GetSafeHwnd(), static_cast<UINT_PTR>(id), DTN_DATETIMECHANGE};
        m_dlg->SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
    };
    pick(IDC_TT_DATE, 20240105, 0);
    EXPECT_EQ(m_dlg->GetReplayTime(), MakeTime(20240105, 93015));
    pick(IDC_TT_TIME, 20240320, 131201);
    EXPECT_EQ(m_dlg->GetReplayTime(), MakeTime(20240105, 131201));
    EXPECT_EQ(Recall().tReplay, MakeTime(20240105, 131201));
    EXPECT_EQ(TakePosted(m_chart->GetSafeHwnd(), WM_RECALL_TIME).back(), Message(0, MakeTime(20240105, 131201)));
}

TEST_F(TimeTunnelTest, SetQuoteShowsThePriceInTheSecuritysFormat)
{
    Open();
    m_stk->SetOwnDecimals(3);
    const struct {
        bool withStk;
        float price;
        const char* text;
    } cases[] = {{true, 12.3456f, "12.346"}, {false, 12.3456f, "12.35"}};
    for (const auto& c : cases) {
        m_dlg->SetQuote(c.price, c.withStk ? m_stk : nullptr);
        EXPECT_EQ(Text(IDC_TT_PRICE), c.text);
        EXPECT_EQ(m_dlg->GetStock(), c.withStk ? m_stk : nullptr);
    }
}

// The random pick: warrants of the market left out, too short histories never taken, the
// price factor's ends.
TEST_F(TimeTunnelTest, RandomPickSkipsWarrantsAndShortHistories)
{
    const StkHandle warrant = AddStk("TW", "W12345", 30);
    const StkHandle shortOne = AddStk("TW", "2317", 20);
    const StkHandle future = AddStk("TF", "TXF", 30);
    Open();
    CFakeWindowOpeners openers;
    const StkArray& all = m_store->GetAllStks();
    const unsigned futureAt = static_cast<unsigned>(std::find(all.begin(), all.end(), future) - all.begin());
    const unsigned longAt = static_cast<unsigned>(std::find(all.begin(), all.end(), warrant) - all.begin());
    std::vector<unsigned> script;
    size_t next = 0;
    m_dlg->SetRandom([&] { return next < script.size() ? script[next++] : 0u; });
    // The market's securities in code order: 2317, 2330, W12345. Each pick leaves the replay
    // before most bars; the next still chooses among whole histories.
    const struct {
        const char* name;
        bool fromMarket, noWarrants;
        std::vector<unsigned> script;
        StkHandle picked;
    } cases[] = {
        {"warrants left out", true, true, {1, 4}, m_stk},
        {"warrants taken", true, false, {2, 4}, warrant},
        {"20 bars never", true, true, {0, 0, 0, 1, 4}, m_stk},
        {"the whole store", false, true, {futureAt, 4}, future},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_dlg->SetQuote(10.0f, m_stk);
        SetCheck(IDC_TT_FROM_MARKET, c.fromMarket);
        EXPECT_EQ(m_dlg->GetDlgItem(IDC_TT_NO_WARRANTS)->IsWindowEnabled(), c.fromMarket);
        SetCheck(IDC_TT_NO_WARRANTS, c.noWarrants);
        script = c.script;
        next = 0;
        Click(IDC_TT_RANDOM);
        EXPECT_EQ(m_dlg->GetStock(), c.picked);
        // A day chart of it opens.
        ASSERT_FALSE(openers.requests.empty());
        EXPECT_EQ(openers.requests.back().pStk, c.picked);
        EXPECT_EQ(openers.requests.back().nPeriod, 8);
        EXPECT_EQ(m_dlg->GetReplayTime(), MakeTime(20240105, 0));
        EXPECT_EQ(Recall().tReplay, MakeTime(20240105, 0));
        EXPECT_EQ(Recall().fTrainingFactor, 1.0f);
    }
    // Twenty tries on too short histories change nothing.
    m_dlg->SetQuote(10.0f, m_stk);
    SetCheck(IDC_TT_FROM_MARKET, true);
    script.assign(40, 0);
    next = 0;
    m_dlg->SetReplayTime(MakeTime(20240301, 0));
    const size_t opened = openers.requests.size();
    Click(IDC_TT_RANDOM);
    EXPECT_EQ(next, 20u);
    EXPECT_EQ(openers.requests.size(), opened);
    EXPECT_EQ(m_dlg->GetReplayTime(), MakeTime(20240301, 0));

    // The factor: 1 + ((r mod 100) - 50) / 100.
    SetCheck(IDC_TT_FROM_MARKET, false);
    SetCheck(IDC_TT_RANDOM_FACTOR, true);
    for (const auto& [r, factor] : {std::pair{100u, 0.5f}, std::pair{199u, 1.49f}, std::pair{50u, 1.0f}}) {
        script = {longAt, 0, r};
        next = 0;
        Click(IDC_TT_RANDOM);
        EXPECT_FLOAT_EQ(Recall().fTrainingFactor, factor) << r;
    }
}

// Simulated trading on the scripted account.
class TimeTunnelTradingTest : public TimeTunnelTest {
protected:
    TimeTunnelTradingTest() { CTimeTunnelDlg::SetTrainingBook(m_book.Entries()); }
    void StartTrading()
    {
        Open();
        SetCheck(IDC_TT_TRADING, true);
        ASSERT_TRUE(m_dlg->IsTrading());
        m_dlg->SetQuote(10.0f, m_stk);
    }
    tagSCRIPTED_BOOK m_book;
};

TEST_F(TimeTunnelTest, WithoutTheAccountBookTradingStaysOff)
{
    Open();
    EXPECT_FALSE(m_dlg->GetDlgItem(IDC_TT_TRADING)->IsWindowEnabled());
    Click(IDC_TT_TRADING);
    EXPECT_FALSE(m_dlg->IsTrading());
    EXPECT_EQ(Text(IDC_TT_STATUS), "");
}

TEST_F(TimeTunnelTradingTest, SwitchingOnInTheShortWindowGivesTheFullSize)
{
    Open();
    EXPECT_TRUE(m_dlg->IsExpanded());
    EXPECT_EQ(Text(IDC_TT_TOGGLE_SIZE), "<<");
    EXPECT_EQ(WindowHeight(), m_dlg->GetMiddleRect().Height());
    Click(IDC_TT_TOGGLE_SIZE);
    EXPECT_EQ(Text(IDC_TT_TOGGLE_SIZE), ">>");
    EXPECT_EQ(WindowHeight(), m_dlg->GetShortRect().Height());
    ASSERT_LT(m_dlg->GetShortRect().Height(), m_dlg->GetMiddleRect().Height());
    ASSERT_LT(m_dlg->GetMiddleRect().Height(), m_dlg->GetFullRect().Height());

    SetCheck(IDC_TT_TRADING, true);
    EXPECT_TRUE(m_dlg->IsTrading());
    EXPECT_EQ(WindowHeight(), m_dlg->GetFullRect().Height());
    EXPECT_EQ(Text(IDC_TT_TOGGLE_SIZE), ">>");
    EXPECT_FALSE(m_dlg->GetDlgItem(IDC_TT_DATE)->IsWindowVisible());
    EXPECT_TRUE(Recall().bTraining);
    EXPECT_EQ(TakePosted(m_chart->GetSafeHwnd(), WM_STK_RELOAD), (Messages{{0, 0}}));

    SetCheck(IDC_TT_TRADING, false);
    EXPECT_EQ(WindowHeight(), m_dlg->GetShortRect().Height());
    EXPECT_FALSE(Recall().bTraining);
    EXPECT_TRUE(m_dlg->GetDlgItem(IDC_TT_DATE)->IsWindowVisible());
}

TEST_F(TimeTunnelTradingTest, AnAccountThatCannotBeHadLeavesTradingOff)
{
    m_book.canOpen = false;
    Open();
    SetCheck(IDC_TT_TRADING, true);
    EXPECT_FALSE(m_dlg->IsTrading());
    EXPECT_NE(m_dlg->IsDlgButtonChecked(IDC_TT_TRADING), static_cast<UINT>(BST_CHECKED));
    EXPECT_FALSE(Recall().bTraining);
}

TEST_F(TimeTunnelTradingTest, TradesGoToTheAccountWithinCashAndHoldings)
{
    StartTrading();
    EXPECT_EQ(Text(IDC_TT_STATUS), "資金餘額:1000000.00 可買:100000\r\n");
    const time32_t when = MakeTime(20240315, 100000);
    m_dlg->SetReplayTime(when);
    GetRecordingUiSink().Clear();
    const struct {
        const char* name;
        int button;
        const char* volume;
        const char* message;  // refused with it; null: the trade is added
        int type, isShort;
    } cases[] = {
        {"buy beyond the cash", IDC_TT_LONG_BUY, "100001", "資金餘額不足", 0, 0},
        {"long buy", IDC_TT_LONG_BUY, "1000", nullptr, TRAINING_TRADE_BUY, 0},
        {"sell of what is not held", IDC_TT_LONG_SELL, "1000", "持倉量不足, 無法賣出", 0, 0},
        {"short open", IDC_TT_SHORT_OPEN, "2000", nullptr, TRAINING_TRADE_BUY, 1},
        {"short close", IDC_TT_SHORT_CLOSE, "2000", nullptr, TRAINING_TRADE_SELL, 1},
    };
    size_t added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Type(IDC_TT_VOLUME, c.volume);
        Click(c.button);
        if (c.message) {
            EXPECT_EQ(ShownMessages(), std::vector<std::string>{c.message});
            EXPECT_EQ(m_book.trades.size(), added);
        } else {
            EXPECT_TRUE(ShownMessages().empty());
            ASSERT_EQ(m_book.trades.size(), ++added);
            const tagTRAINING_TRADE& t = m_book.trades.back();
            EXPECT_EQ(t.nType, c.type);
            EXPECT_EQ(t.nShort, c.isShort);
            EXPECT_FLOAT_EQ(t.fPrice, 10.0f);
            EXPECT_EQ(t.nVolume, static_cast<UINT>(std::stoi(c.volume)));
            EXPECT_DOUBLE_EQ(t.fAmount, 10.0 * t.nVolume);
            EXPECT_DOUBLE_EQ(t.fFee, 0.01 * t.nVolume);
            EXPECT_EQ(t.stk, m_stk);
            EXPECT_EQ(t.time, when);
            EXPECT_EQ(t.strLabel, "TW2330");
        }
        GetRecordingUiSink().Clear();
    }
    EXPECT_EQ(m_book.mode, 1);  // a short trade switched the account's mode

    // A price that cannot be traded is only warned of by the exchange; no trade follows.
    Type(IDC_TT_PRICE, "0");
    Click(IDC_TT_LONG_BUY);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"股價過小或為負數, 無法訓練, 請將時間移至股價正常的位置."});
    EXPECT_EQ(m_book.trades.size(), added);
    GetRecordingUiSink().Clear();

    // With a holding the line tells its value and profits.
    m_book.holdings["TW2330"] = {1000, 8.0, 150.0};
    m_book.cash = 500000;
    m_dlg->SetQuote(12.5f, m_stk);
    EXPECT_EQ(Text(IDC_TT_STATUS),
              "資金餘額:500000.00 可買:40000\r\n持倉量: 1000  市值:12500.00\r\n歷史盈虧: 150.00 浮盈:4500.00");
    Type(IDC_TT_VOLUME, "1000");
    Click(IDC_TT_LONG_SELL);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(m_book.trades.back().nType, TRAINING_TRADE_SELL);

    Click(IDC_TT_REMOVE);
    Click(IDC_TT_VIEW);
    EXPECT_EQ(m_book.removes, 1);
    EXPECT_EQ(m_book.shows, 1);
}

TEST_F(TimeTunnelTradingTest, ClosingEndsTheReplayAndSavesAChangedAccount)
{
    Record(20240312);
    StartTrading();
    m_dlg->SetReplayTime(MakeTime(20240312, 110000));
    ASSERT_EQ(Recall().nRecallDay, 20240312);
    Click(IDC_TT_LONG_BUY);
    ASSERT_TRUE(m_book.changed);
    Click(IDC_TT_AUTO);
    TakePosted(m_chart->GetSafeHwnd(), WM_STK_RELOAD);

    m_dlg->DestroyModeless();
    EXPECT_FALSE(Recall().bReplay);
    EXPECT_FALSE(Recall().bTraining);
    EXPECT_EQ(Recall().nRecallDay, 0);
    EXPECT_FALSE(m_dlg->IsAutoAdvance());
    EXPECT_FALSE(m_dlg->IsTrading());
    EXPECT_EQ(TakePosted(m_chart->GetSafeHwnd(), WM_STK_RELOAD), (Messages{{0, 0}}));
    EXPECT_EQ(m_book.saves, 1);

    // An unchanged account is not written.
    m_book.changed = false;
    Open();
    m_dlg->DestroyModeless();
    EXPECT_EQ(m_book.saves, 1);
}

// The frame runs the registered command on the quote list's document.
TEST_F(TimeTunnelTest, TheFramesCommandReachesTheReplayWindow)
{
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(ID_TIME_TUNNEL);
    ASSERT_NE(command, nullptr);
    CWnd frame;
    frame.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0);
    {
        CFakeWindowOpeners none;
        EXPECT_FALSE(command->enabled());
    }
    CFakeWindowOpeners openers;
    openers.quoteListView = m_other;
    EXPECT_TRUE(command->enabled());
    command->run(frame);
    ASSERT_NE(CTimeTunnelDlg::GetInstance(), nullptr);
    EXPECT_TRUE(::IsWindow(CTimeTunnelDlg::GetInstance()->GetSafeHwnd()));
    EXPECT_TRUE(Recall().bReplay);
    command->run(frame);
    EXPECT_FALSE(Recall().bReplay);
    command->release();
    EXPECT_EQ(CTimeTunnelDlg::GetInstance(), nullptr);
    frame.DestroyWindow();
}

// The main frame's command: the object made once, the window opened top right, replay on; the
// same command closes it and keeps the object; the next opening keeps the replay time.
TEST_F(TimeTunnelTest, TheCommandOpensAndClosesTheWindow)
{
    CWnd frame;
    frame.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0);
    CTimeTunnelDlg::Toggle(frame, *m_doc, *m_store);
    CTimeTunnelDlg* dlg = CTimeTunnelDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(::IsWindow(dlg->GetSafeHwnd()));
    EXPECT_TRUE(Recall().bReplay);
    CRect rc;
    dlg->GetWindowRect(&rc);
    EXPECT_EQ(rc.right, ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(rc.top, 0);
    dlg->SetWindowPos(nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const time32_t reached = MakeTime(20240301, 93000);
    dlg->SetReplayTime(reached);
    // A chart's reload reports its last close to the open window only.
    CTimeTunnelDlg::ReportQuote(5.0f, m_stk);
    EXPECT_EQ(dlg->GetStock(), m_stk);

    CTimeTunnelDlg::Toggle(frame, *m_doc, *m_store);
    EXPECT_EQ(CTimeTunnelDlg::GetInstance(), dlg);
    EXPECT_FALSE(::IsWindow(dlg->GetSafeHwnd()));
    EXPECT_FALSE(Recall().bReplay);
    CTimeTunnelDlg::ReportQuote(6.0f, nullptr);
    EXPECT_EQ(dlg->GetStock(), m_stk);

    CTimeTunnelDlg::Toggle(frame, *m_doc, *m_store);
    EXPECT_TRUE(::IsWindow(dlg->GetSafeHwnd()));
    EXPECT_EQ(dlg->GetReplayTime(), reached);
    // Where the user left it.
    dlg->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(100, 120));
    CTimeTunnelDlg::ReleaseInstance();
    frame.DestroyWindow();
}

}  // namespace
}  // namespace replaytest
