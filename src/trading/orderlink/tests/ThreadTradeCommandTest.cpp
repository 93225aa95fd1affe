// The conditional-order engine on its own thread over a real manager on the test's tc.db: quote
// batches reach it through the frame's quote windows and fills through the trading data's
// listener, the account is logged in at the project's order server on the loopback, and a
// message-only window stands for the order pane. Each check first lets the engine finish
// what was posted (a marker follow-fill command fires last).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "OrderLinkFixture.h"
#include "RecordingTrustWindows.h"
#include "app/WindowRegistry.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/SingleLock.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcQuoteHook.h"
#include "trading/orderlink/ThreadTradeCommand.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustMessages.h"

namespace {

// The client and the password pw have to agree with what LogIn puts into the account.
std::string LoginScript(const char* pClient)
{
    return std::string("connect *\nkey\non 6011\nlogin ") + pClient + " pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted>\n";
}

// The order pane as the engine sees it: what reached it, in order.
class CRecordingPane : public CMsgWnd {
public:
    // The window belongs to the thread that creates it, so posted messages arrive only while the
    // test pumps its queue. That is why the checks wait with PumpUntil.
    CRecordingPane() { CreateEx(0, "pane", "pane", 0, 0, 0, 0, 0, nullptr, 0); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Both command messages carry the idx of the command in lParam. The quote message carries
        // a ticket instead, which Take exchanges for the security.
        if (message == WM_TC_TRIGGERED || message == WM_TC_LIST_CHANGED)
            seen.emplace_back(message, static_cast<int>(lParam));
        else if (message == WM_STK_DATA_CHANGED)
            quoted.push_back(CStkTickets::Take(lParam));
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
    // Keeps the order of arrival, so a comparison with a list also checks the order in which
    // commands fired.
    std::vector<int> Seen(UINT message) const
    {
        std::vector<int> idxs;
        for (const auto& [m, idx] : seen)
            if (m == message)
                idxs.push_back(idx);
        return idxs;
    }

    std::vector<std::pair<UINT, int>> seen;
    StkArray quoted;
};

class TradeCommandEngine : public COrderLinkFixture {
protected:
    // The order matters: the DATA folder has to exist before the database is opened, and the
    // database is open and the account logged in before the engine starts.
    TradeCommandEngine()
    {
        std::filesystem::create_directory(m_folder / "DATA");
        m_manager.OpenDatabase();
        m_market = m_store.AddMarket(std::make_unique<CStkMarket>(m_store));
        m_market->SetCode("TF");
        m_server = StartServer(LoginScript("C1"));
        LogIn(0, "C1", *m_server);
        EXPECT_TRUE(m_engine.Start());
        (*m_hook).SetPane(m_pane.GetSafeHwnd());
        (*m_data)->SetFillListener([this](int, const std::string& htxh) { (*m_hook).OnFill(htxh); });
    }
    // The listener holds a pointer to this fixture and uses m_hook, while the trading data belongs
    // to the base class and outlives both. It has to be taken out before the members are
    // destroyed.
    ~TradeCommandEngine() override { (*m_data)->SetFillListener({}); }

    void LogIn(int nSlot, const char* pClient, const CTestOrderServer& server)
    {
        CTrustAccount& account = Account(nSlot);
        account.addr = "127.0.0.1";
        account.port = server.Port();
        account.companyID = "Co";
        account.clientID = pClient;
        account.password = "pw";
        ASSERT_TRUE(OpenOrderLink(nSlot));
        // Waits for the login as well as the connection, since the engine leaves a command armed
        // as long as its client is not logged in.
        ASSERT_TRUE(PumpUntil([&] { return account.loggedIn && GetOrderLink(nSlot)->IsConnected(); }));
    }
    // A contract of the trading data whose security the store holds.
    StkHandle AddContract(const std::string& label, const std::string& code)
    {
        CVarietyInfo contract;
        contract.Jysdm = "TF";
        contract.Label = label;
        // The code, not the contract's label, links the contract to its security in the store.
        contract.wispLabel = code;
        (*m_data)->AddContract(contract);
        return AddSecurity(code);
    }
    StkHandle AddSecurity(const std::string& code, CStkMarket* market = nullptr)
    {
        // Without a market the security goes into the TF market, the one the contracts of these
        // tests belong to.
        market = market ? market : m_market;
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetMarketIndex(market->GetMarketIndex());
        m_store.InsertStk(stk, *market);
        return stk;
    }
    // An armed stop loss of the logged-in client C1. Field 7 is the last price, 28 the best bid
    // and 34 the best ask.
    static CTradeCommand Price(const std::string& label, int cmpDirect, float trigerPrice, int dynaIndex = 7)
    {
        CTradeCommand command;
        command.companyID = "Co";
        command.clientID = "C1";
        command.jysdm = "TF";
        command.label = label;
        command.command = TC_STOP_LOSS;
        command.action = 3;
        command.wtsl = 1;
        command.dynaIndex = dynaIndex;
        command.cmpDirect = cmpDirect;
        command.trigerPrice = trigerPrice;
        command.stat = TC_STAT_ARMED;
        return command;
    }
    // Changes a price command into one that waits for the fill of order sourceHtxh; the trigger
    // price of 0 plays no part.
    static CTradeCommand Follow(const std::string& label, const std::string& sourceHtxh, int stat = TC_STAT_ARMED)
    {
        CTradeCommand command = Price(label, TC_CMP_SOURCE_FILLED, 0);
        command.command = TC_FOLLOW_FILL;
        command.sourceHtxh = sourceHtxh;
        command.stat = stat;
        return command;
    }
    // Works on a copy. SaveCommand writes the new idx into it, so the caller learns the idx from
    // the return value and its own command stays as it was.
    int Arm(CTradeCommand command)
    {
        EXPECT_GE(m_manager.SaveCommand(command), 0);
        return command.idx;
    }
    // The lock covers the lookup only. Read the result when the engine has nothing left to handle,
    // which means after Settle.
    const CTradeCommand& Held(int idx)
    {
        CSingleLock lock(&m_manager.GetLock(), TRUE);
        return *m_manager.FindCommand(idx);
    }
    // Waits until the engine has handled everything posted so far, then forgets the marker.
    void Settle()
    {
        // Each call uses a new order number, so the fill of an earlier marker cannot fire this
        // one.
        const std::string source = "marker" + std::to_string(++m_nMarkers);
        const int marker = Arm(Follow("MARK", source));
        (*m_hook).OnFill(source);
        // Messages come in the order the engine posts them, so once the marker is last, everything
        // caused before it has arrived. This needs a pane on the hook, because without one the
        // marker would not fire.
        ASSERT_TRUE(PumpUntil([&] { return !m_pane.seen.empty() && m_pane.seen.back().second == marker; }));
        m_pane.seen.pop_back();
    }
    // Only changes the figures in the report. The engine learns of them when a batch with this
    // security goes through the quote windows. A side left at 0 counts as having no price.
    static void Quote(const StkHandle& stk, float fLast, float fBuy1 = 0, float fSell1 = 0)
    {
        tagSTK_REPORT& report = stk->GetReport();
        report.fLast = fLast;
        report.fBuyPrice[0] = fBuy1;
        report.fSellPrice[0] = fSell1;
    }
    std::string EngineLog() const
    {
        std::ifstream in(m_folder / CThreadTradeCommand::kLogFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    CRecordingTrustWindows m_windows;  // answers the key push's re-login as the pane does
    CStkData m_store;
    // Owned by m_store; this is only a pointer for later use.
    CStkMarket* m_market = nullptr;
    CTradeCommandTable m_table;
    CTCManager m_manager{m_table};
    // Members are destroyed in reverse order, so the hook goes before the engine it feeds, and the
    // engine before the manager and table it works on.
    CThreadTradeCommand m_engine{m_manager};
    CInstalledObject<CTcQuoteHook> m_hook{m_engine, **m_data};
    CRecordingPane m_pane;
    std::unique_ptr<CTestOrderServer> m_server;
    int m_nMarkers = 0;
};

// Moves on by one character after each hit, so overlapping occurrences count too.
std::size_t CountOf(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace

// A security of the contract's code in a later market is not the contract's.
TEST_F(TradeCommandEngine, AQuoteBatchThroughTheFramesQuoteWindowsFiresAnArmedStopLoss)
{
    const StkHandle stk = AddContract("TXFD4", "TXF1");
    const StkHandle other = AddSecurity("2330");
    CStkMarket* later = m_store.AddMarket(std::make_unique<CStkMarket>(m_store));
    later->SetCode("OF");
    const StkHandle sameCode = AddSecurity("TXF1", later);
    const int stop = Arm(Price("TXFD4", TC_CMP_AT_OR_BELOW, 17000));
    // 17500 is above the trigger of 17000 and must not fire. The security of the same code in the
    // other market stands at 16990, which would fire if the engine went by the code alone.
    Quote(stk, 17500);
    Quote(other, 100);
    Quote(sameCode, 16990);
    CWindowRegistry::RefreshQuoteWindows({other, sameCode, stk});
    Settle();
    EXPECT_TRUE(m_pane.seen.empty());
    Quote(stk, 16990);
    CWindowRegistry::RefreshQuoteWindows({other, stk});
    Settle();
    EXPECT_EQ(m_pane.seen, (std::vector<std::pair<UINT, int>>{{WM_TC_TRIGGERED, stop}}));
    EXPECT_EQ(Held(stop).stat, TC_STAT_FIRED);
    // On firing, the engine also notes the security, so that the receiver of the message finds it
    // in the command.
    EXPECT_EQ(Held(stop).security, stk);
    // Fired, it fires no more; the table row is the pane's to store.
    CWindowRegistry::RefreshQuoteWindows({stk});
    Settle();
    EXPECT_EQ(m_pane.seen.size(), 1u);
    CTradeCommand row;
    ASSERT_TRUE(m_table.GetRow(0, row));
    EXPECT_EQ(row.stat, TC_STAT_ARMED);
}

// One contract per row; one batch quotes them all. Only fields 7, 28 and 34 are copied, and a
// field still 0 is no price.
TEST_F(TradeCommandEngine, EachQuoteFieldFiresOnlyOnAPriceThatCrosses)
{
    // The trigger price is 17000 in each row. The fields not under test often hold a price that
    // would satisfy the comparison, so reading the wrong one shows up.
    struct tagCASE {
        int dynaIndex;
        int cmpDirect;
        float fLast, fBuy1, fSell1;
        bool fires;
    };
    const std::vector<tagCASE> cases = {
        {7, TC_CMP_AT_OR_BELOW, 16990, 0, 0, true},
        {7, TC_CMP_AT_OR_BELOW, 0, 16990, 16990, false},  // nothing traded yet
        {28, TC_CMP_AT_OR_ABOVE, 0, 17000, 0, true},      // equal fires
        {28, TC_CMP_AT_OR_BELOW, 16000, 0, 16000, false}, // no bid yet
        {34, TC_CMP_AT_OR_BELOW, 0, 0, 16500, true},
        {34, TC_CMP_AT_OR_ABOVE, 18000, 18000, 16500, false},
        {8, TC_CMP_AT_OR_ABOVE, 18000, 18000, 18000, false},  // a field the engine is not given
    };
    StkArray batch;
    std::vector<int> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const tagCASE& c = cases[i];
        const std::string n = std::to_string(i);
        batch.push_back(AddContract("L" + n, "Q" + n));
        Quote(batch.back(), c.fLast, c.fBuy1, c.fSell1);
        const int idx = Arm(Price("L" + n, c.cmpDirect, 17000, c.dynaIndex));
        // Collected in batch order, which is also the order in which the messages have to arrive.
        if (c.fires)
            expected.push_back(idx);
    }
    CWindowRegistry::RefreshQuoteWindows(batch);
    Settle();
    EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), expected);
}

// A is stored first, so B comes first in the list; one quote of 17000 satisfies both.
TEST_F(TradeCommandEngine, AFiredCommandsPairPartnerRetiresUnlessItIsFinalOrOfAnotherDay)
{
    struct tagCASE {
        const char* what;
        // Two commands with the same negative number in sourceHtxh are a pair; an empty text means
        // no partner.
        std::string sourceA, sourceB;
        int statA;
        std::string dayA;  // empty: today
        bool bothFire;
        int statAAfter;
        bool retired;
    };
    const std::vector<tagCASE> cases = {
        {"unpaired", "", "", TC_STAT_ARMED, "", true, TC_STAT_FIRED, false},
        {"a pair", "-1", "-1", TC_STAT_ARMED, "", false, TC_STAT_PAIR_FIRED, true},
        {"a paused partner", "-2", "-2", TC_STAT_PAUSED, "", false, TC_STAT_PAIR_FIRED, true},
        {"a waiting partner", "-3", "-3", TC_STAT_WAITING, "", false, TC_STAT_PAIR_FIRED, true},
        {"a removed partner", "-4", "-4", TC_STAT_REMOVED, "", false, TC_STAT_REMOVED, false},
        {"another trading day", "-5", "-5", TC_STAT_ARMED, "20240314", true, TC_STAT_FIRED, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const tagCASE& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string n = std::to_string(i);
        const StkHandle stk = AddContract("P" + n, "PQ" + n);
        // A fires at 17000 or above and B at 17000 or below, so a quote of exactly 17000 meets
        // both and only the pairing can hold A back.
        CTradeCommand a = Price("P" + n, TC_CMP_AT_OR_ABOVE, 17000);
        a.sourceHtxh = c.sourceA;
        a.stat = c.statA;
        const int idxA = Arm(a);
        if (!c.dayA.empty()) {
            // The other day goes in by a second save of the held command, which already carries
            // its idx and so replaces the first.
            a = Held(idxA);
            a.productDay = c.dayA;
            m_manager.SaveCommand(a);
        }
        CTradeCommand b = Price("P" + n, TC_CMP_AT_OR_BELOW, 17000);
        b.sourceHtxh = c.sourceB;
        const int idxB = Arm(b);
        // The messages of the case before are still in the list.
        m_pane.seen.clear();
        Quote(stk, 17000);
        CWindowRegistry::RefreshQuoteWindows({stk});
        Settle();
        // B is first in the list and fires first. In a pair that retires A before its turn, so A
        // is reported by a list change and not as triggered.
        const std::vector<int> fired = c.bothFire ? std::vector<int>{idxB, idxA} : std::vector<int>{idxB};
        EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), fired);
        EXPECT_EQ(m_pane.Seen(WM_TC_LIST_CHANGED), c.retired ? std::vector<int>{idxA} : std::vector<int>{});
        EXPECT_EQ(Held(idxB).stat, TC_STAT_FIRED);
        // A removed partner keeps its state, and one of another trading day fires on its own.
        EXPECT_EQ(Held(idxA).stat, c.statAAfter);
    }
}

TEST_F(TradeCommandEngine, AFillFiresEveryArmedFollowFillCommandOfItsOrderWithItsContractsSecurity)
{
    const StkHandle stk = AddContract("TXFD4", "TXF1");
    // A braced list is evaluated from left to right, so armed holds the idxs in the order of
    // saving, and the pane must receive them in that same order.
    const std::vector<int> armed = {Arm(Follow("TXFD4", "5001")), Arm(Follow("TXFD4", "5001")),
                                    Arm(Follow("TXFD4", "5001"))};
    // Has the same source order as the armed ones, but its state keeps it from firing.
    const int waiting = Arm(Follow("TXFD4", "5001", TC_STAT_WAITING));
    const int otherOrder = Arm(Follow("TXFD4", "5002"));
    const int noSecurity = Arm(Follow("MTXD4", "5003"));  // no contract of the trading data

    (*m_data)->NotifyFill(0, "");
    Settle();
    // A fill with an empty order number fires nothing.
    EXPECT_TRUE(m_pane.seen.empty());

    (*m_data)->NotifyFill(0, "5001");
    Settle();
    EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), armed);
    for (int idx : armed) {
        EXPECT_EQ(Held(idx).stat, TC_STAT_FIRED);
        EXPECT_EQ(Held(idx).security, stk);
    }
    EXPECT_EQ(Held(waiting).stat, TC_STAT_WAITING);
    EXPECT_EQ(Held(otherOrder).stat, TC_STAT_ARMED);

    m_pane.seen.clear();
    (*m_data)->NotifyFill(0, "5003");
    Settle();
    EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), std::vector<int>{noSecurity});
    // A missing security does not stop a fill command: it fires with a null one, which a receiver
    // must be ready for.
    EXPECT_EQ(Held(noSecurity).security, nullptr);

    // A contract whose security the store gets later: its first quote makes it known.
    CVarietyInfo contract;
    contract.Label = "MXFD4";
    contract.wispLabel = "MXF1";
    (*m_data)->AddContract(contract);
    (*m_data)->NotifyFill(0, "");
    // The contract was added before its security exists in the store, unlike in AddContract.
    const StkHandle late = AddSecurity("MXF1");
    const int lateFollow = Arm(Follow("MXFD4", "5004"));
    // The batch cannot fire a command that waits for a fill; it only lets the engine learn the
    // security for MXFD4.
    CWindowRegistry::RefreshQuoteWindows({late});
    (*m_data)->NotifyFill(0, "5004");
    Settle();
    EXPECT_EQ(m_pane.seen.back().second, lateFollow);
    EXPECT_EQ(Held(lateFollow).security, late);
}

TEST_F(TradeCommandEngine, ACommandOfAClientNotLoggedInStaysArmedWithOneLogLineUntilItsLogin)
{
    const StkHandle stk = AddContract("TXFD4", "TXF1");
    CTradeCommand command = Price("TXFD4", TC_CMP_AT_OR_ABOVE, 17000);
    command.clientID = "C2";
    const int idx = Arm(command);
    // The log text ends with the idx of the command, so the count below concerns this command
    // alone.
    const std::string entry = CThreadTradeCommand::kNoAccountEntry + std::to_string(idx);
    Quote(stk, 17100);
    // The price of 17100 meets the condition both times, but the second notice must not add
    // another line to the log.
    for (int notice = 0; notice < 2; ++notice) {
        CWindowRegistry::RefreshQuoteWindows({stk});
        Settle();
    }
    EXPECT_TRUE(m_pane.seen.empty());
    EXPECT_EQ(Held(idx).stat, TC_STAT_ARMED);
    EXPECT_EQ(CountOf(EngineLog(), entry), 1u) << EngineLog();

    const auto second = StartServer(LoginScript("C2"));
    // The second client takes slot 1, so C1 stays logged in on slot 0.
    LogIn(1, "C2", *second);
    CWindowRegistry::RefreshQuoteWindows({stk});
    Settle();
    EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), std::vector<int>{idx});
    EXPECT_EQ(CountOf(EngineLog(), entry), 1u);
}

// Nothing would send the order of a command fired while no pane listens: it stays armed.
TEST_F(TradeCommandEngine, WithoutAPaneNothingFiresAndTheCommandStaysArmed)
{
    const StkHandle stk = AddContract("TXFD4", "TXF1");
    const int stop = Arm(Price("TXFD4", TC_CMP_AT_OR_BELOW, 17000));
    Quote(stk, 16990);
    (*m_hook).SetPane(nullptr);
    // The price meets the condition, but the pane has been taken off the hook. It is set again
    // before Settle, whose marker has to reach it.
    CWindowRegistry::RefreshQuoteWindows({stk});
    (*m_hook).SetPane(m_pane.GetSafeHwnd());
    Settle();
    EXPECT_TRUE(m_pane.seen.empty());
    EXPECT_EQ(Held(stop).stat, TC_STAT_ARMED);
    // The price has not changed since. The earlier notice is not made up for, so it takes a new
    // one to fire the command.
    CWindowRegistry::RefreshQuoteWindows({stk});
    Settle();
    EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), std::vector<int>{stop});
}

// The pane's order form follows the market: its security's quotes reach the pane too.
TEST_F(TradeCommandEngine, TheOrderFormsSecurityInABatchIsPostedToThePane)
{
    const StkHandle stk = AddContract("TXFD4", "TXF1");
    const StkHandle other = AddSecurity("2330");
    (*m_hook).SetFormSecurity(other);
    // A batch without the form's security posts nothing, so only the next one may reach the pane.
    CWindowRegistry::RefreshQuoteWindows({stk});
    CWindowRegistry::RefreshQuoteWindows({stk, other});
    EXPECT_TRUE(PumpUntil([&] { return !m_pane.quoted.empty(); }));
    // Allows time for a surplus message to arrive, since the comparison demands exactly one.
    PumpFor(50);
    EXPECT_EQ(m_pane.quoted, StkArray{other});
}

// The next run takes in today's stored commands that can still fire, and they fire.
TEST_F(TradeCommandEngine, TodaysArmedCommandsStoredInTheLastRunFireAfterARestart)
{
    const StkHandle stk = AddContract("TXFD4", "TXF1");
    CTradeCommand command = Price("TXFD4", TC_CMP_AT_OR_BELOW, 17000);
    CTradeCommandTable table;
    int idx = -1;
    {
        // The inner block ends the first manager before the next one opens the same file, so the
        // command can only come from the database.
        CTCManager earlier(table);
        earlier.OpenDatabase();
        // Saved directly and not through Arm, because this manager is not the fixture's; idx is
        // read from the command itself.
        ASSERT_GE(earlier.SaveCommand(command), 0);
        idx = command.idx;
    }
    CTradeCommandTable nextTable;
    CTCManager next(nextTable);
    next.OpenDatabase();
    CThreadTradeCommand engine(next);
    // Started only after the database is open, so the stored commands are there for it to take in.
    ASSERT_TRUE(engine.Start());
    CTcQuoteHook hook(engine, **m_data);
    hook.SetPane(m_pane.GetSafeHwnd());
    Quote(stk, 16990);
    // Called directly, because the hook installed for the frame's quote windows belongs to the
    // fixture's engine and not to this one.
    hook.OnQuotesChanged({stk});
    // Settle would not help here: its marker goes through the fixture's own manager and engine, so
    // the test waits for the message itself.
    ASSERT_TRUE(PumpUntil([&] { return !m_pane.seen.empty(); }));
    EXPECT_EQ(m_pane.Seen(WM_TC_TRIGGERED), std::vector<int>{idx});
}
