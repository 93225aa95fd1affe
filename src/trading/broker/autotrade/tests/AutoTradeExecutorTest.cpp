// The executor: refusals, opening lots within the margin limits, the split of a close, what
// becomes of each send result, and the record's arrival at the pane.
#include <gtest/gtest.h>

#include <functional>

#include "AutoTradeFixture.h"
#include "alerts/FncTrade.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"

namespace {

using AutoTradeExecutor = CAutoTradeFixture;

const std::string kCannot = "指令無法執行,";

}  // namespace

TEST_F(AutoTradeExecutor, EachRefusalWritesARowWithNothingSentAndItsText)
{
    struct Case {
        const char* what;
        std::function<void(tagAUTOTRADE_ORDER&)> setUp;
        std::string text;
        bool onBar;
        const char* clientID;
    };
    const std::string loggedOut =
        "自動交易帳戶未登入。\r\n提示:自動交易只針對三個帳戶中的一個,請在「設定->通用設定」中檢視或修改";
    const Case cases[] = {
        {"A: no account in the slot", [this](tagAUTOTRADE_ORDER&) { pane.settings.AlertClient = 5; },
         loggedOut, true, ""},
        {"A: logged out", [this](tagAUTOTRADE_ORDER&) { Account(0).loggedIn = false; }, loggedOut,
         true, "C1"},
        {"B: positions not read", [this](tagAUTOTRADE_ORDER&) { Account(0).positionsReceived = false; },
         "賬戶持倉訊息未從服務讀回，指令無效。", false, "C1"},
        {"C: no order defaults", [this](tagAUTOTRADE_ORDER&) { SetConfigs({Config("TF", "TXF2", "0", "2")}); },
         kCannot + "找不到TXF1Q的配置選項", true, "C1"},
        {"D: no contract",
         [this](tagAUTOTRADE_ORDER&) {
             SetConfigs({Config(CVarietyConfig::kDefaultKey, CVarietyConfig::kDefaultKey, "0", "2")});
             stock->SetCode("MTX1Q");
         },
         kCannot + "找不到MTX1Q的合約訊息", true, "C1"},
        {"E: a close without position", [this](tagAUTOTRADE_ORDER& o) { o.openClose = 1; },
         kCannot + "找不到TXF1Q的持倉訊息", true, "C1"},
        {"F: no last price", [this](tagAUTOTRADE_ORDER&) { SetQuote(7, 0); },
         kCannot + "TXF1Q的最新價格為0", true, "C1"},
        {"no margin figure",
         [this](tagAUTOTRADE_ORDER&) {
             CVarietyInfo contract = (*m_data)->GetContracts().front();
             contract.Touji = 0;
             (*m_data)->AddContract(contract);
         },
         kCannot + "TXF1Q的保證金比例為0", true, "C1"},
        {"no automatic price",
         [this](tagAUTOTRADE_ORDER& o) {
             SetConfigs({Config("TF", "TXF1", "1", CVarietyConfig::kIgnored)});
             o.optionWtjg = 0;
         },
         kCannot + "生成TXF1Q的委託價格失敗", true, "C1"},
    };
    int rows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pane.messages.clear();
        tagAUTOTRADE_ORDER order = Order();
        c.setUp(order);
        Run(order);
        EXPECT_TRUE(pane.sends.empty());
        EXPECT_TRUE(pane.queue.empty());
        const auto log = LogRows();
        ASSERT_EQ(log.size(), static_cast<std::size_t>(++rows));
        const tagAUTOTRADE_LOG& row = log.back();
        EXPECT_EQ(row.wtsl, "0");
        EXPECT_EQ(std::stof(row.actualWtjg), 0.0f);
        EXPECT_EQ(row.isSended, 0);
        EXPECT_EQ(row.comment, kTime + c.text);
        EXPECT_EQ(row.clientID, c.clientID);
        EXPECT_EQ(row.companyID, *c.clientID ? "Co" : "");
        if (c.onBar)
            EXPECT_EQ(pane.messages, (std::vector<std::pair<std::string, bool>>{{kTime + c.text, true}}));
        else
            EXPECT_TRUE(pane.messages.empty());
        // Back as the fixture made it.
        pane.settings.AlertClient = 0;
        Account(0).loggedIn = Account(0).positionsReceived = true;
        SetConfigs({Config("TF", "TXF1", "0", "2")});
        stock->SetCode("TXF1Q");
        SetQuote(7, 1000);
        CVarietyInfo contract = (*m_data)->GetContracts().front();
        contract.Touji = 0.1;
        (*m_data)->AddContract(contract);
    }
}

TEST_F(AutoTradeExecutor, OpeningLotsByEachRuleCountUnitsOfTheContract)
{
    struct Case {
        const char* what;
        int enterType;
        int value;
        const char* lots;
    };
    // Price 1000, 10 units a lot, leverage 10, available 300000, equity 1000000.
    const Case cases[] = {
        {"fixed lots", 0, 3, "3"},
        {"fixed money: 50000 * 10 / 1000 units", 1, 50000, "50"},
        {"10% of the available funds", 2, 10, "30"},
        {"7% of the equity", 3, 7, "70"},
    };
    for (const Case& c : cases) {
        tagAUTOTRADE_ORDER order = Order();
        order.enterType = c.enterType;
        order.enterFixedVol = order.enterFixedMoney = order.enterAvailableRatio = order.enterTotalRatio = c.value;
        pane.results = {1};
        Run(order);
        ASSERT_EQ(pane.sends.size(), 1u) << c.what;
        EXPECT_EQ(pane.sends.back().lots, c.lots) << c.what;
        EXPECT_EQ(pane.sends.back().openClose, "0") << c.what;
        pane.sends.clear();
    }
    tagAUTOTRADE_ORDER order = Order();
    order.enterType = 9;
    Run(order);
    EXPECT_TRUE(pane.sends.empty());
    EXPECT_EQ(pane.messages.back(), std::make_pair(kTime + std::string("開倉指令被忽略:委託數量為零"), false));
    EXPECT_EQ(LogRows().back().comment, kTime + std::string("開倉指令被忽略:委託數量為零"));
}

TEST_F(AutoTradeExecutor, MarginLimitsCutAnAlertsOrderButNeverAnIndicators)
{
    CKeepingInfo& position = AddPosition();
    position.BuyPos = 2;  // held margin 2 * 1000 * 10 / 10 = 2000
    Account(0).funds.TotalBzj = 10000;
    tagAUTOTRADE_ORDER order = Order();
    order.enterFixedVol = 60;
    order.maxOPI = 5;       // (50000 - 2000) * 10 / 1000 = 480 units
    order.maxOPITotal = 4;  // (40000 - 10000) * 10 / 1000 = 300 units
    pane.results = {1, 1};
    Run(order);
    const std::string formula =
        "計算公式:(總權益1000000*限制比例0.05- 已持倉保證金2000.00)*槓桿值10.00/最新價格1000.00/每張噸數10";
    EXPECT_EQ(pane.messages, (std::vector<std::pair<std::string, bool>>{
                                 {kTime + std::string("本自動委託由於品種持倉比例限制，委託數量改為：48張"), false},
                                 {formula, true},
                                 {formula + "本自動委託由於總持倉比例限制，委託數量改為：30張", true}}));
    order.fromIndicator = 1;
    Run(order);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"30 0 1000", "60 0 1000"}));
    EXPECT_EQ(pane.messages.size(), 3u);
    EXPECT_EQ(pane.sends[0].remark, "預警發出的交易指令");
    EXPECT_EQ(pane.sends[1].remark, "指標發出的交易指令");
}

TEST_F(AutoTradeExecutor, ACutOfAContractWithoutUnitsShowsUnitsUndivided)
{
    CVarietyInfo contract = (*m_data)->GetContracts().front();
    contract.Unit = 0;
    (*m_data)->AddContract(contract);
    tagAUTOTRADE_ORDER order = Order();
    order.enterType = 1;
    order.enterFixedMoney = 50000;  // 500 units
    order.maxOPI = 3;               // 30000 * 10 / 1000 = 300 units
    pane.results = {1};
    Run(order);
    EXPECT_EQ(pane.messages.front().first, kTime + std::string("本自動委託由於品種持倉比例限制，委託數量改為：300張"));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"300 0 1000"}));
}

TEST_F(AutoTradeExecutor, ClosingLotsByRuleAndTheirSplitIntoTodayAndTheRest)
{
    struct Case {
        const char* what;
        int openClose;
        int exitType;
        int closableToday;
        std::vector<std::string> sent;
    };
    // A buy closes the short side: 5 closable.
    const Case cases[] = {
        {"all, 2 of them today", 1, 0, 2, {"2 2 1000", "3 1 1000"}},
        {"all, none today", 1, 0, 0, {"5 1 1000"}},
        {"all, all today", 2, 0, 5, {"5 2 1000"}},
        {"40%", 1, 1, 5, {"2 2 1000"}},
        {"fixed 4, 3 today", 1, 2, 3, {"3 2 1000", "1 1 1000"}},
        {"open/close 3 is no close", 3, 0, 5, {}},
    };
    CKeepingInfo& position = AddPosition();
    position.sellClosable = 5;
    position.buyClosable = 1;
    for (const Case& c : cases) {
        position.sellClosableToday = c.closableToday;
        tagAUTOTRADE_ORDER order = Order();
        order.openClose = c.openClose;
        order.exitType = c.exitType;
        order.exitRatio = 40;
        order.exitFixedVol = 4;
        pane.results = {1, 1};
        Run(order);
        EXPECT_EQ(Sent(), c.sent) << c.what;
        pane.sends.clear();
    }
    EXPECT_EQ(pane.messages.back(), std::make_pair(kTime + std::string("平今指令被忽略:委託數量為零"), false));
}

TEST_F(AutoTradeExecutor, ACloseGoesOutInTwoOrdersOnTheOrderServer)
{
    const auto server = StartServer(
        "connect *\nkey\non 6011\nlogin C1 pw <ver>6.0.1</ver><dzdGeted>1</dzdGeted><dzdMode>0</dzdMode>\n");
    CTrustAccount& account = Account(0);
    account.addr = "127.0.0.1";
    account.port = server->Port();
    account.password = "pw";
    ASSERT_TRUE(OpenOrderLink(0));
    ASSERT_TRUE(PumpUntil([&] { return account.loggedIn && GetOrderLink(0)->HasConnectionKey(); }));
    account.positionsReceived = true;
    CKeepingInfo& position = AddPosition();
    position.sellClosable = 5;
    position.sellClosableToday = 2;
    tagAUTOTRADE_ORDER order = Order();
    order.openClose = 1;
    order.optionWtjg = 0;  // the automatic price: last + 2 steps of 5
    Run(order);
    std::vector<std::string> orders;
    ASSERT_TRUE(PumpUntil([&] {
        orders.clear();
        for (const std::string& line : server->Lines("request"))
            if (ParseRequest(line).nFunction == 6021)
                orders.push_back(ParseRequest(line).strText);
        return orders.size() >= 2;
    }));
    EXPECT_NE(orders[0].find("|TF|TXF1|0|2|0|2|1010| "), std::string::npos) << orders[0];
    EXPECT_NE(orders[1].find("|TF|TXF1|0|1|0|3|1010| "), std::string::npos) << orders[1];
    const auto log = LogRows();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].wtsl, "2");
    EXPECT_EQ(log[1].wtsl, "3");
    EXPECT_EQ(log[1].isSended, 1);
    EXPECT_EQ(pane.pending, (std::vector<int>{7, 7}));
    EXPECT_TRUE(pane.queue.empty());
}

TEST_F(AutoTradeExecutor, AFailedRestIsQueuedAgainAsAFixedCloseOfTheRest)
{
    CKeepingInfo& position = AddPosition();
    position.sellClosable = 5;
    position.sellClosableToday = 2;
    tagAUTOTRADE_ORDER order = Order();
    order.openClose = 1;
    pane.results = {1, 0};
    Run(order);
    ASSERT_EQ(pane.queue.size(), 1u);
    EXPECT_EQ(pane.queue.front().order.exitType, 2);
    EXPECT_EQ(pane.queue.front().order.exitFixedVol, 3);
    EXPECT_EQ(pane.messages.back(), std::make_pair(kTime + std::string("委託發送故障，留待下一次發送"), false));
    position.sellClosable = 3;
    position.sellClosableToday = 0;
    pane.results = {1};
    executor.OnAutoTradeRun();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"2 2 1000", "3 1 1000", "3 1 1000"}));
    EXPECT_TRUE(pane.queue.empty());
}

TEST_F(AutoTradeExecutor, ARecordThatWaitedWithoutATryIsStillSent)
{
    executor.OnAutoTradeOrder(Order());
    m_clock.Advance(40);
    pane.results = {1};
    executor.OnAutoTradeRun();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"3 0 1000"}));
}

TEST_F(AutoTradeExecutor, ANotSentOrderWaitsThirtySecondsAtMost)
{
    pane.results = {0};
    Run(Order());
    ASSERT_EQ(pane.queue.size(), 1u);
    EXPECT_TRUE(pane.messages.empty());
    m_clock.Advance(29);
    pane.results = {0};
    executor.OnAutoTradeRun();
    ASSERT_EQ(pane.queue.size(), 1u) << "still young: tried again";
    m_clock.Advance(1);
    executor.OnAutoTradeRun();
    EXPECT_TRUE(pane.queue.empty());
    EXPECT_EQ(pane.sends.size(), 2u);
    const std::string text = "0315 10:00:30自動委託30秒內未能發出，指令已取消";
    EXPECT_EQ(pane.messages, (std::vector<std::pair<std::string, bool>>{{text, true}}));
    ASSERT_EQ(LogRows().size(), 1u);
    EXPECT_EQ(LogRows().back().comment, text);
    EXPECT_EQ(LogRows().back().wtsl, "0");
}

TEST_F(AutoTradeExecutor, SendResultsDecideWhatBecomesOfTheRecord)
{
    CInstalledObject<CFncTrade> trades;
    struct Case {
        int result;
        bool logged;
        bool queued;
        bool pending;
        bool entryKept;
    };
    const Case cases[] = {{3, true, false, true, true},
                          {0, false, true, false, true},
                          {-1, false, false, false, false},
                          {-2, false, false, false, true}};
    for (const Case& c : cases) {
        if (trades->GetSize() == 0) {
            FNC_TRADE entry;
            entry.id = 7;
            trades->Add(entry);
        }
        const std::size_t rows = LogRows().size();
        pane.queue.clear();
        pane.pending.clear();
        pane.results = {c.result};
        Run(Order());
        EXPECT_EQ(LogRows().size(), rows + (c.logged ? 1 : 0)) << c.result;
        EXPECT_EQ(pane.queue.size(), c.queued ? 1u : 0u) << c.result;
        EXPECT_EQ(pane.pending, c.pending ? std::vector<int>{7} : std::vector<int>{}) << c.result;
        EXPECT_EQ(trades->GetSize(), c.entryKept ? 1 : 0) << c.result;
    }
    EXPECT_EQ(LogRows().front().isSended, 3);
    EXPECT_TRUE(pane.messages.empty());
}

TEST_F(AutoTradeExecutor, ConfirmationFollowsTheRecordAndForIndicatorsTheSetting)
{
    struct Case {
        int fromIndicator;
        int confirm;
        int withoutConfirm;
        bool asked;
    };
    const Case cases[] = {{0, 0, 1, false}, {0, 1, 0, true}, {1, 0, 0, true}, {1, 0, 1, false}, {1, 1, 1, true}};
    for (const Case& c : cases) {
        tagAUTOTRADE_ORDER order = Order();
        order.fromIndicator = c.fromIndicator;
        order.confirm = c.confirm;
        pane.settings.FncSendWithoutConfirm = c.withoutConfirm;
        pane.results = {1};
        Run(order);
        EXPECT_EQ(pane.sends.back().bConfirm, c.asked) << c.fromIndicator << c.confirm << c.withoutConfirm;
    }
}

TEST_F(AutoTradeExecutor, ArrivalShowsAHiddenPaneAndPlaysTheSoundForIndicatorsOnly)
{
    struct Case {
        const char* sound;
        int fromIndicator;
        bool plays;
    };
    const Case cases[] = {{"/tmp/a.wav", 1, true}, {"/tmp/a.wav", 0, false}, {"", 1, false}};
    for (const Case& c : cases) {
        pane.visible = false;
        pane.sounds.clear();
        pane.settings.AlertSound = c.sound;
        tagAUTOTRADE_ORDER order = Order();
        order.fromIndicator = c.fromIndicator;
        executor.OnAutoTradeOrder(order);
        EXPECT_TRUE(pane.visible);
        EXPECT_EQ(pane.sounds, c.plays ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
    EXPECT_EQ(pane.shown, 3);
    EXPECT_EQ(pane.posted, 3);
    ASSERT_EQ(pane.queue.size(), 3u);
    EXPECT_EQ(pane.queue.front().order.stock, stock) << "the copy holds its own security";
}

TEST_F(AutoTradeExecutor, AnExceptionLosesTheRecordWithTheErrorBox)
{
    pane.results = {CRecordingAutoTradePane::kThrow};
    Run(Order());
    EXPECT_TRUE(pane.queue.empty());
    EXPECT_EQ(pane.boxes, (std::vector<std::string>{"錯誤: 自動交易發生未知錯誤"}));
    EXPECT_EQ(pane.messages, (std::vector<std::pair<std::string, bool>>{{"自動交易發生未知錯誤", true}}));
    EXPECT_TRUE(LogRows().empty());
}
