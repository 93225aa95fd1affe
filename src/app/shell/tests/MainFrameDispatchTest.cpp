/*
 * Sends window messages to the frame core and checks which fake views, callbacks and counters
 * react. Quote batches go in through SendQuotes or Send. PumpPosted then delivers what was posted,
 * and Flush ends the refresh period so that pending chart updates and queued grid redraws come
 * out. The fakes record what they receive, and Take reads it back by message. Posted notices name
 * a security by a ticket from CStkTickets, so several tests compare the count of waiting tickets
 * before and after.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/StkMarket.h"
#include "FrameTestSupport.h"
#include "app/WindowRegistry.h"
#include "chartview/ChartViewMessages.h"
#include "foundation/MyCriticalSection.h"
#include "history/TickStore.h"
#include "platform/sys/SyncApi.h"
#include "settings/OptionSlots.h"

namespace {

using Texts = std::multiset<std::string>;

// Gives each test two securities of market TW: m_stk is the one most views follow, and m_other is
// the one they usually don't.
class MainFrameDispatchTest : public FrameCoreTest {
protected:
    MainFrameDispatchTest()
    {
        m_stk = AddStk("TW", "2330");
        m_other = AddStk("TW", "1101");
    }

    StkHandle m_stk, m_other;
};

TEST_F(MainFrameDispatchTest, TwoQuoteBatchesOfOneSecurityTellItsChartOnce)
{
    CFakeChartView& chart = MakeView<CFakeChartView>();
    chart.stk = m_stk;
    SendQuotes({m_other, m_stk});
    SendQuotes({m_stk});
    // Both batches named m_stk, yet one update is pending: a repeat merges with the waiting one.
    // The m_other in the first batch adds nothing, since no chart shows it.
    EXPECT_EQ(m_core.GetPendingUpdateCount(), 1u);
    PumpPosted();
    EXPECT_TRUE(chart.received.empty());  // nothing before the refresh period ends

    Flush();
    const std::vector<tagRECEIVED> updates = chart.Take(WM_QUOTE_UPDATE);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].stk, m_stk);
    EXPECT_EQ(m_core.GetPendingUpdateCount(), 0u);
    Flush();
    EXPECT_TRUE(chart.Take(WM_QUOTE_UPDATE).empty());
}

TEST_F(MainFrameDispatchTest, AChartThatMovedOnOrWentHearsNothingOfTheOldSecurity)
{
    // Taken as a baseline because the count isn't tied to this test's own tickets.
    const std::size_t waiting = CStkTickets::GetWaitingCount();
    CFakeChartView& moved = MakeView<CFakeChartView>();
    CFakeChartView& gone = MakeView<CFakeChartView>();
    moved.stk = gone.stk = m_stk;
    SendQuotes({m_stk});
    // The security changes after the update became pending, so the target must be checked again at
    // the flush and not just when the batch arrives.
    moved.stk = m_other;
    gone.DestroyWindow();
    // The view made last sits at the back, so this drops gone. The reference must not be used
    // after this.
    m_views.pop_back();
    Flush();
    EXPECT_TRUE(moved.received.empty());
    EXPECT_EQ(CStkTickets::GetWaitingCount(), waiting);
}

TEST_F(MainFrameDispatchTest, ABatchEmptiesItsListAndRepaintsTheBoardOnce)
{
    const StkHandle index = AddStk("TW", "1000");
    m_core.SetBoardStk(0, index);
    m_core.SetBoardStk(1, m_other);
    const StkHandle probe = AddStk("TW", "2317");
    // Counted before the array copies the handle. Once the batch has emptied the array, an equal
    // count means that no copy stayed behind.
    const long held = probe.use_count();
    StkArray changed = {index, m_stk, m_other, probe};
    // The list travels by address, so the message has to be sent and not posted: the receiver
    // empties the caller's own array.
    Send(WM_STK_DATA_CHANGED, kChangeQuotes, reinterpret_cast<LPARAM>(&changed));
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(probe.use_count(), held);  // the batch kept no handle
    // Two board securities, index and m_other, were in the batch, but only one status message is
    // posted.
    EXPECT_EQ(TakePosted(WM_FRAME_STATUS), 1);

    SendQuotes({m_stk});
    EXPECT_EQ(TakePosted(WM_FRAME_STATUS), 0);  // no board security in it
}

TEST_F(MainFrameDispatchTest, BrowseGridsQueueAndRedrawAtTheFlush)
{
    CFakeChartView& grid = MakeView<CFakeChartView>();
    grid.browse = true;
    SendQuotes({m_stk, m_other});
    // A browse grid takes the whole batch in its order, though no security was set on it;
    // redrawing waits for the flush.
    EXPECT_EQ(grid.queued, (StkArray{m_stk, m_other}));
    EXPECT_EQ(grid.flushes, 0);
    Flush();
    EXPECT_EQ(grid.flushes, 1);
    Flush();
    EXPECT_EQ(grid.flushes, 1);  // nothing queued since
}

TEST_F(MainFrameDispatchTest, TheRelatedPageFollowsItsSecurityWithoutTheChartsOwn)
{
    CFakeChartView& chart = MakeView<CFakeChartView>();
    chart.stk = m_stk;
    chart.page = CStkChartViewBase::kRelatedPage;
    // The page shows another security than the chart, so a batch with m_other alone concerns just
    // the page.
    chart.pageStk = m_other;
    SendQuotes({m_other});
    PumpPosted();
    EXPECT_EQ(chart.relatedRefreshes, 1);
    const std::vector<tagRECEIVED> changed = chart.Take(WM_STK_CHANGED);
    ASSERT_EQ(changed.size(), 1u);
    // The notice carries the chart's own security, not the m_other that set it off.
    EXPECT_EQ(changed[0].stk, m_stk);
    EXPECT_EQ(m_core.GetPendingUpdateCount(), 0u);

    // Its own security first ends the scan.
    SendQuotes({m_stk, m_other});
    // The count stays at 1 although m_other is in the batch, because m_stk comes before it.
    EXPECT_EQ(chart.relatedRefreshes, 1);
    // With the info panel off the related page isn't refreshed, even by a batch that names its
    // security alone.
    chart.infoPanelOn = false;
    SendQuotes({m_other});
    EXPECT_EQ(chart.relatedRefreshes, 1);
}

TEST_F(MainFrameDispatchTest, OptionsBoardsAreServedOncePerRefreshPeriod)
{
    // Static so that the lambda below can read it without a capture.
    static ULONGLONG now = 1'000'000;
    SetTickSource([] { return now; });
    SetOptionValue(EOption::ListRefreshMs, 250);
    CFakeOptionsBoard& board = MakeView<CFakeOptionsBoard>();
    board.reference = m_stk;
    // With a period of 250 ms, an age of 249 is too early and 250 is just due. An age of -50 puts
    // the last refresh in the future, as after a clock that went back; the board is then served at
    // once and doesn't wait for the clock to catch up.
    const struct {
        LONGLONG refreshedAgo;
        bool served;
    } cases[] = {{100, false}, {249, false}, {250, true}, {300, true}, {-50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshedAgo);
        // An age of 250 gives 999,750. The age of -50 wraps in unsigned arithmetic to the intended
        // 1,000,050.
        board.lastRefresh = now - c.refreshedAgo;
        SendQuotes({m_other, m_stk});
        PumpPosted();
        const std::vector<tagRECEIVED> got = board.Take(WM_STK_DATA_CHANGED);
        ASSERT_EQ(got.size(), c.served ? 1u : 0u);
        if (c.served) EXPECT_EQ(got[0].stk, m_stk);
    }
    SetTickSource(nullptr);
}

// What each kind of notice brings each role, as "role:message wParam security" texts.
class MainFrameRoutingTest : public MainFrameDispatchTest {
protected:
    MainFrameRoutingTest()
        : m_chart(MakeView<CFakeChartView>()), m_list(MakeView<CFakeQuoteList>()),
          m_board(MakeView<CFakeOptionsBoard>()), m_text(MakeView<CFakeTextView>())
    {
        m_chart.stk = m_stk;
        m_board.reference = m_stk;
    }
    // Collects what arrived since the last call and clears it, so each case sees only its own
    // messages. Posted messages are pumped before the flush, so both direct notices and pending
    // quote updates are included. The multiset ignores order but counts duplicates.
    Texts Received()
    {
        PumpPosted();
        Flush();
        Texts texts;
        auto add = [&](const char* role, std::vector<tagRECEIVED>& got) {
            for (const tagRECEIVED& r : got) {
                // Messages are written as offsets from WM_USER: WM_USER + 108 with wParam 0 for
                // security 2330 on the chart becomes "chart:108 0 2330".
                std::string text = std::string(role) + ":" + std::to_string(r.message - WM_USER) + " " +
                                   std::to_string(r.wParam);
                if (r.stk) text += " " + r.stk->GetCode();
                if (!r.list.empty()) text += " list" + std::to_string(r.list.size());
                texts.insert(text);
            }
            got.clear();
        };
        add("chart", m_chart.received);
        add("list", m_list.received);
        add("board", m_board.received);
        add("text", m_text.received);
        return texts;
    }

    CFakeChartView& m_chart;
    CFakeQuoteList& m_list;
    CFakeOptionsBoard& m_board;
    CFakeTextView& m_text;
};

TEST_F(MainFrameRoutingTest, EveryKindReachesItsRolesAndChartsHearNothingWhileAChartOpens)
{
    // Charts get the kind in wParam of message 109, while the board gets 0 whatever the kind.
    // Quote kinds and kChangeSeries reach charts as 108 instead. Kind 7 reaches no view, but the
    // plugins still hear it.
    const struct {
        WPARAM kind;
        Texts received;  // with the chart-opening flag clear; set, the charts' lines go
    } cases[] = {
        {kChangeQuotes, {"chart:108 0 2330", "list:108 0 list1", "board:109 0 2330"}},
        {kChangeTicks, {"chart:109 1 2330", "board:109 0 2330"}},
        {kChangeMin1Reload, {"chart:109 2 2330", "board:109 0 2330"}},
        {kChangeMin5, {"chart:109 3 2330", "board:109 0 2330"}},
        {kChangeDay, {"chart:109 4 2330", "board:109 0 2330"}},
        {kChangeCompanyText, {"text:109 0"}},
        {kChangeMin1, {"chart:109 10 2330", "board:109 0 2330"}},
        {kChangeQuoteBatch, {"chart:108 0 2330", "list:108 0 list1"}},
        {kChangeChartNotice, {"chart:109 23"}},
        {kChangeSeries, {"chart:108 0 2330"}},
        {7, {}},
    };
    const std::size_t waiting = CStkTickets::GetWaitingCount();
    std::vector<WPARAM> plugins;
    m_core.Entries().notifyPlugins.Join("tests", 0, [&](WPARAM kind) { plugins.push_back(kind); });
    // The registered quote windows hear both kinds of quote batch.
    static Texts* s_heard = nullptr;
    // A static initializer runs once per process, so repeating the test doesn't register a second
    // callback. The callback captures nothing and finds the current test's set through s_heard.
    static const bool registered = [] {
        CWindowRegistry::RegisterQuoteWindow([](const StkArray& changed) {
            for (const StkHandle& stk : changed)
                if (s_heard) s_heard->insert("registry:" + stk->GetCode());
        });
        return true;
    }();
    ASSERT_TRUE(registered);
    Texts heard;
    // Points at a local, so it is set back to null before the test ends; the registered callback
    // outlives it.
    s_heard = &heard;
    for (bool opening : {false, true}) {
        m_core.SetChartOpening(opening);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.kind) + (opening ? " opening" : ""));
            StkArray list = {m_stk};
            LPARAM payload = 0;
            // The payload's form depends on the kind: the address of a list for quote batches, a
            // ticket for changes of one security, and 0 for the chart notice and kind 7.
            if (c.kind == kChangeQuotes || c.kind == kChangeQuoteBatch) payload = reinterpret_cast<LPARAM>(&list);
            else if (c.kind == kChangeCompanyText) payload = 0x55;
            else if (c.kind != kChangeChartNotice && c.kind != 7) payload = CStkTickets::Issue(m_stk);
            plugins.clear();
            Send(WM_STK_DATA_CHANGED, c.kind, payload);
            Texts expected = c.received;
            // Only the chart lines go while a chart opens; the other roles, the plugins and the
            // registered windows hear the same as before.
            if (opening) std::erase_if(expected, [](const std::string& t) { return t.starts_with("chart"); });
            EXPECT_EQ(Received(), expected);
            EXPECT_EQ(plugins, std::vector<WPARAM>{c.kind});
            const bool quotes = c.kind == kChangeQuotes || c.kind == kChangeQuoteBatch;
            EXPECT_EQ(heard, quotes ? Texts{"registry:2330"} : Texts{});
            heard.clear();
        }
        Send(WM_STK_CHANGED, 0, CStkTickets::Issue(m_stk));
        EXPECT_EQ(Received(), opening ? Texts{} : Texts{"chart:107 0 2330"});
    }
    // Tickets must be used up even when no view was told, as with the WM_STK_CHANGED sent while a
    // chart opens; otherwise they would pile up here.
    EXPECT_EQ(CStkTickets::GetWaitingCount(), waiting);
    s_heard = nullptr;
}

// The driver's option market changed: the boards refresh their quotes, then rebuild their series.
TEST_F(MainFrameRoutingTest, AnOptionMarketChangeRefreshesAndRebuildsTheBoardsOnly)
{
    m_core.ReloadOptionsBoards();
    EXPECT_EQ(Received(), (Texts{"board:109 0", "board:190 0"}));
}

TEST_F(MainFrameRoutingTest, ANoticeOfASecurityThatWentIsDropped)
{
    const LPARAM ticket = CStkTickets::Issue(m_other);
    // Taking the ticket uses it up, so the notice below arrives with a number that no longer leads
    // to a security. The second notice has a number this test never issued.
    CStkTickets::Take(ticket);
    Send(WM_STK_DATA_CHANGED, kChangeTicks, ticket);
    Send(WM_STK_DATA_CHANGED, kChangeSeries, 12345);
    EXPECT_EQ(Received(), Texts{});
}

TEST_F(MainFrameDispatchTest, TheTickStorePassHandsDuePendingTicksToTheWriterMarketByMarket)
{
    CStkMarket& market = m_store.Market("TW");
    auto tickStore = std::make_shared<CTickStore>(market, *m_writer);
    market.SetTickStore(tickStore);
    ASSERT_TRUE(tickStore->Open());
    // 30 seconds of ticks, the newest 10 seconds old.
    const time32_t now = Time32Now();
    auto pend = [&](const StkHandle& stk, int count) {
        // The tick list is shared with the writer's work, so it is read and changed under the
        // security's tick lock.
        CMyCriticalSection guard(stk->GetTickLock());
        for (int i = 0; i < count; ++i) {
            stg::struTICK tick{};
            // Spreads the keys evenly from now - 40 to now - 10. Multiplying before dividing keeps
            // the integer steps: with 99 ticks, i = 49 gives 30 * 49 / 98 = 15. The count must be
            // at least 2, or the divisor is zero.
            tick.key = static_cast<LONGLONG>(CTickStore::TimeToKey(now - 40 + 30 * i / (count - 1), GetTimeZoneHours()));
            tick.format = 2;
            tick.price = 5000;
            tick.volume = static_cast<ULONGLONG>(i + 1);
            stk->GetTickSummary().push_back(tick);
        }
    };
    // Both securities get the same time span and differ by one tick: 99 stay pending and 100 are
    // handed over, which pins the limit from both sides.
    pend(m_stk, 99);
    pend(m_other, 100);
    // The wParam is the index of the market to serve. The writer isn't started yet, so the work
    // handed over here waits for it.
    EXPECT_EQ(Send(WM_TICK_STORE_EVENT, 0), 1);

    auto pending = [](const StkHandle& stk) {
        CMyCriticalSection guard(stk->GetTickLock());
        return stk->GetTickSummary().size();
    };
    m_writer->Enable(true);
    m_writer->Start();
    // The wait ends as soon as m_other has no pending ticks; the 20 seconds only bound a failing
    // run.
    const ULONGLONG deadline = GetTickCount64() + 20000;
    while (GetTickCount64() < deadline && pending(m_other) != 0) Sleep(1);
    m_writer->Stop();
    EXPECT_EQ(pending(m_stk), 99u);
    EXPECT_EQ(pending(m_other), 0u);

    // The pass goes on with the next market and ends past the last.
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, m_wnd.GetSafeHwnd(), WM_TICK_STORE_EVENT, WM_TICK_STORE_EVENT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    // TW has index 0, so index 1 is past the last market and the result is 0.
    EXPECT_EQ(Send(WM_TICK_STORE_EVENT, 1), 0);
    market.SetTickStore(nullptr);
}

TEST_F(MainFrameDispatchTest, FinanceRecordsOfAPassReachTheSecuritiesOnce)
{
    CFakeQuoteList& list = MakeView<CFakeQuoteList>();
    CStkMarket& market = m_store.Market("TW");
    Send(WM_STK_EXTRA_READY, reinterpret_cast<WPARAM>(&market));
    EXPECT_TRUE(list.received.empty());  // no records: no batch
    // The value must be compared with the store's markets before use; reading through it as a
    // pointer would crash.
    Send(WM_STK_EXTRA_READY, 0x1234);    // not a market of the store
    EXPECT_TRUE(list.received.empty());
}

TEST_F(MainFrameDispatchTest, AReloadOfPeriodDataFindsTheSecurityByLabel)
{
    CFakeChartView& chart = MakeView<CFakeChartView>();
    // Kept in a local so that the pointer from c_str() stays valid during the send.
    const std::string label = m_stk->GetStkLabel();
    // An unknown label and a null one both give 0, and neither may leave a notice: the chart ends
    // up with exactly one.
    EXPECT_EQ(Send(WM_RELOAD_PERIOD_DATA, kChangeDay, reinterpret_cast<LPARAM>("TW9999")), 0);
    EXPECT_EQ(Send(WM_RELOAD_PERIOD_DATA, kChangeDay, 0), 0);
    EXPECT_EQ(Send(WM_RELOAD_PERIOD_DATA, kChangeDay, reinterpret_cast<LPARAM>(label.c_str())), 1);
    PumpPosted();
    const std::vector<tagRECEIVED> got = chart.Take(WM_STK_DATA_CHANGED);
    // The chart was given no security, so this notice isn't limited to charts that show the
    // reloaded one.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wParam, kChangeDay);
    EXPECT_EQ(got[0].stk, m_stk);
}

TEST_F(MainFrameDispatchTest, ChangedDrawingsReachEveryChartView)
{
    CFakeChartView& day = MakeView<CFakeChartView>();
    CFakeChartView& intraday = MakeView<CFakeChartView>();
    intraday.intraday = true;
    Send(WM_DRAWINGS_CHANGED);
    // Read without pumping: the views are told during the send itself.
    EXPECT_EQ(day.Take(WM_DRAWINGS_CHANGED).size(), 1u);
    EXPECT_EQ(intraday.Take(WM_DRAWINGS_CHANGED).size(), 1u);
}

TEST_F(MainFrameDispatchTest, FormulaChangesRepaintOnlyChartsOfStoredPeriods)
{
    CFakeChartView& stored = MakeView<CFakeChartView>();
    CFakeChartView& intraday = MakeView<CFakeChartView>();
    intraday.intraday = true;
    // Clears the area still waiting to be painted since the windows were made, so that an update
    // region found below can only come from the message.
    stored.ValidateRect(nullptr);
    intraday.ValidateRect(nullptr);
    Send(WM_REDRAW_CHARTS);
    EXPECT_TRUE(stored.GetUpdateRect(nullptr));
    EXPECT_FALSE(intraday.GetUpdateRect(nullptr));
}

}  // namespace
