#include "trading/orderlink/PlugAutoTrade.h"

#include "AutoTradeTestSupport.h"
#include "foundation/ProgramObject.h"

namespace {

const std::string kLookUp = R"(<WISPTRADER><Order action="LookStrategyConn" strategyname="Trend" ID="4" posname="BUY" stkLabel="TFFITX1" oper="1"/></WISPTRADER>)";

std::string Ack(int id, int posId)
{
    return "<WISPTRADER><Order action=\"ReSendPosVal\" ID=\"" + std::to_string(id) + "\" posID=\"" +
           std::to_string(posId) + "\"/></WISPTRADER>";
}

std::vector<std::string> Shown()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    return texts;
}

TEST(PlugAutoTradeMonths, NearAndNextMonthLabelsMapToTheirLetters)
{
    struct {
        int nearMonth;
        const char* label;
        const char* mapped;
    } const cases[] = {
        {12, "TFFITX2", "TFFITXF"}, {12, "TFFITXF", "TFFITX2"}, {12, "TFFITX1", "TFFITXZ"}, {12, "TFFITXZ", "TFFITX1"},
        {4, "FITX1", "FITXJ"},      {4, "FITXK", "FITX2"},      {4, "FITXJ", "FITX1"},      {4, "FITX2", "FITXK"},
        {4, "FITXM", ""},           {4, "TW2330", ""},          {4, "", ""},                {-1, "FITX1", ""},
        {13, "FITX1", ""},
    };
    PLUG_AUTOTRADE manager;
    for (const auto& c : cases) {
        manager.SetNearMonth(c.nearMonth);
        EXPECT_EQ(manager.MapMonthLabel(c.label), c.mapped) << c.nearMonth << " " << c.label;
    }
}

// Prices go with the security's display decimals.
TEST(PlugAutoTradeMonths, PricesAreFormattedWithTheSecuritysDecimals)
{
    struct {
        int decimals;
        float price;
        const char* text;
    } const cases[] = {{0, 17250.4f, "17250"}, {1, 17250.46f, "17250.5"}, {3, 1.5f, "1.500"}};
    for (const auto& c : cases) {
        CStk stk;
        stk.SetOwnDecimals(c.decimals);
        EXPECT_EQ(PLUG_AUTOTRADE::FormatPrice(stk, c.price), c.text) << c.decimals;
    }
}

// A name the driver left out keeps its default: 4 for a near contract, 5 for a next one.
TEST(PlugAutoTradeMonths, TheMonthMessageTakesTheReportedMonthsAndTheNearOneBecomesTheNearMonth)
{
    PLUG_AUTOTRADE manager;
    EXPECT_EQ(manager.SendCurMonth({7, 8, 7, 0, 0, 0, 9, 10}), 1);
    EXPECT_EQ(manager.GetMonthMessage(), FormatCurMonth({7, 8, 7, 5, 4, 5, 9, 10}));
    EXPECT_EQ(manager.GetNearMonth(), 7);
    manager.SendCurMonth({});
    EXPECT_EQ(manager.GetMonthMessage(), FormatCurMonth({4, 5, 4, 5, 4, 5, 4, 5}));
    EXPECT_EQ(manager.GetNearMonth(), 4);
}

TEST_F(CAutoTradeFixture, LoadDllStartsTheSequenceWithTheUsersLoginOnlyThen)
{
    Feed("<WISPTRADER><Order action=\"LoadDll\" value=\"N\"/></WISPTRADER>");
    EXPECT_FALSE(m_manager.IsChannelOpen());
    Feed("<WISPTRADER><Order action=\"LoadDll\" value=\"y\"/></WISPTRADER>");
    EXPECT_TRUE(m_manager.IsRunning());
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatUserInfo("trader", "pa\"ss<1>"), FormatTimeZone(GetTimeZoneHours()),
                                                  FormatRightLevel(m_manager.GetRightLevel()), DefaultCurMonth(),
                                                  FormatSpiritShow()}));
    m_manager.SendCurMonth({7, 8, 7, 8, 7, 8, 7, 8});
    Feed("<WISPTRADER><Order action=\"LOADDLL\" value=\"Y\"/></WISPTRADER>");
    EXPECT_EQ(Settle().at(3), FormatCurMonth({7, 8, 7, 8, 7, 8, 7, 8}));
}

TEST_F(CAutoTradeFixture, ALookUpForALabelOnNoChartIsAnsweredWithZeroAndMakesNoLink)
{
    OpenAndLogIn();
    m_host.AddView("TWX", {Group(0, 5, "Trend", "BUY:C>O;")});
    m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "SELL:C<O;")});
    Feed(kLookUp);
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatLookStrategyConnAnswer("4", "Trend", "BUY", "TFFITX1", false)}));
    EXPECT_TRUE(m_manager.GetLinks().empty());
}

// The first value goes at once and numbered 1; each further one waits for the client's
// acknowledgement of the one before, or for the 10 s retry once the link is ready again.
TEST_F(CAutoTradeFixture, PositionValuesGoOneAtATimeEachAfterTheLastWasAcknowledged)
{
    OpenAndLogIn();
    auto& view = m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "X:=C; BUY:C>O;", {{"X", 3.0f}, {"BUY", 1.0f}})});
    auto sample = [&](float value) {
        view.groups[0].series[1].fValue = value;
        PLUG_AUTOTRADE::SendChartPositions(CFakeAutoTradeHost::Handle(view));
    };
    CProgramObject<PLUG_AUTOTRADE>::Install(&m_manager);
    Feed(kLookUp);
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatLookStrategyConnAnswer("4", "Trend", "BUY", "TFFITX1", true),
                                                  FormatSendPosVal(4, 1, 1.0f)}));
    sample(2.0f);
    sample(2.0f);
    sample(kNoSample);
    EXPECT_TRUE(Settle().empty()) << "not acknowledged yet";
    Feed(Ack(4, 1));
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatSendPosVal(4, 2, 2.0f)}));
    sample(3.0f);
    m_manager.ResendPending();
    EXPECT_TRUE(Settle().empty());
    Feed(Ack(4, 9));  // ready again, but nothing after 9
    Feed(Ack(4, 0));  // names no value
    EXPECT_TRUE(Settle().empty());
    m_manager.ResendPending();
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatSendPosVal(4, 3, 3.0f)}));
    CProgramObject<PLUG_AUTOTRADE>::Remove(&m_manager);
    const auto links = m_manager.GetLinks();
    ASSERT_EQ(links.size(), 1u);
    ASSERT_EQ(links[0].values.size(), 3u);
    EXPECT_EQ(links[0].values[0].nState, kPosValAcknowledged);
    EXPECT_EQ(links[0].values[1].nState, kPosValSent);
    EXPECT_EQ(links[0].values[2].nState, kPosValSent);
    EXPECT_EQ(links[0].values[2].nNumber, 3);
    EXPECT_EQ(links[0].nLastSent, 3);
    EXPECT_EQ(links[0].values[2].nTime, m_host.m_tNow);
}

TEST_F(CAutoTradeFixture, WithoutTheClientsLoginNoValueIsTaken)
{
    Feed("<WISPTRADER><Order action=\"LoadDll\" value=\"Y\"/></WISPTRADER>");
    ASSERT_TRUE(m_client.WaitFor(5));
    m_client.Clear();
    m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "BUY:C>O;", {{"BUY", 1.0f}})});
    Feed(kLookUp);
    ASSERT_EQ(m_manager.GetLinks().size(), 1u);
    EXPECT_TRUE(m_manager.GetLinks()[0].values.empty());
}

// The same ID again keeps the link with its values and numbering.
TEST_F(CAutoTradeFixture, ALookUpOfAKnownIdRenewsItsLinkAndKeepsItsNumbering)
{
    OpenAndLogIn();
    auto& view = m_host.AddView("TFFITX1", {Group(1, 5, "Trend", "BUY:C>O;", {{"BUY", 1.0f}})});
    Feed(kLookUp);
    Feed(Ack(4, 1));
    view.groups[0] = Group(1, 6, "Trend2", "BUY:C>O;", {{"BUY", 2.0f}});
    Feed(kLookUp);
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatLookStrategyConnAnswer("4", "Trend", "BUY", "TFFITX1", true),
                                                  FormatSendPosVal(4, 1, 1.0f),
                                                  FormatLookStrategyConnAnswer("4", "Trend", "BUY", "TFFITX1", true),
                                                  FormatSendPosVal(4, 2, 2.0f)}));
    const auto links = m_manager.GetLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].dwFormulaId, 6u);
    EXPECT_EQ(links[0].strFormulaName, "Trend");
    EXPECT_EQ(links[0].bActive, 1);
}

// The later chart's hit wins; a chart's first hit ends the search of its own groups.
TEST_F(CAutoTradeFixture, TheLastChartWithTheLineFeedsTheLinkAndTooLongTextsAreCutAndShown)
{
    OpenAndLogIn();
    const std::string longName(45, 'n');
    m_host.AddView("TFFITX1", {Group(0, 1, "First", "BUY:C>O;"), Group(0, 2, "SameChart", "BUY:C;"),
                               Group(1, 3, longName, "buy:C;")});
    Feed(kLookUp);
    const auto links = m_manager.GetLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].dwFormulaId, 3u);
    EXPECT_EQ(links[0].strFormulaName, longName.substr(0, PLUG_STRATEGY::kFormulaNameBytes));
    EXPECT_EQ(Shown(), (std::vector<std::string>{PLUG_AUTOTRADE::kTooLongText}));
}

TEST_F(CAutoTradeFixture, TheClientRemovesLinksOneByOneOrAll)
{
    OpenAndLogIn();
    m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "BUY:C>O;")});
    Feed(kLookUp);
    Feed(R"(<WISPTRADER><Order action="LookStrategyConn" ID="5" posname="BUY" stkLabel=""/></WISPTRADER>)");
    Feed(R"(<WISPTRADER><Order action="DelStrategyConn" ID="4" Oper="x&quot;"/></WISPTRADER>)");
    Feed(R"(<WISPTRADER><Order action="DelStrategyConn" ID="77" Oper="1"/></WISPTRADER>)");
    const auto texts = Settle();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], FormatDelStrategyConnEcho(4, "x\""));
    ASSERT_EQ(m_manager.GetLinks().size(), 1u);
    EXPECT_EQ(m_manager.GetLinks()[0].nId, 5);
    Feed(R"(<WISPTRADER><Order action="CloseAllStrategyConn"/></WISPTRADER>)");
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatCloseAllStrategyConnNotice()}));
    EXPECT_TRUE(m_manager.GetLinks().empty());
}

TEST_F(CAutoTradeFixture, TheClientsOtherRequestsChangeWhatTheyName)
{
    OpenAndLogIn();
    Feed(R"(<WISPTRADER><Order action="UpdateWnd"/></WISPTRADER>)");
    EXPECT_EQ(m_host.m_nRedraws, 1);
    Feed(R"(<WISPTRADER><Order action="GetCMBPrice" stkLabel="TFNONE" Info="1"/></WISPTRADER>)");
    Feed(R"(<WISPTRADER><Order action="Unknown"/></WISPTRADER>)");
    Feed("not xml");
    EXPECT_TRUE(Settle().empty()) << "a label of no security and other actions get no answer";
    Feed(R"(<WISPTRADER><Order action="Login" value="F"/></WISPTRADER>)");
    EXPECT_FALSE(m_manager.IsLoggedIn());
}

// Links outlive a lost quote login by the client's time-out.
TEST_F(CAutoTradeFixture, ALostQuoteLoginClosesTheLinksAfterTheTimeOut)
{
    OpenAndLogIn();
    m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "BUY:C>O;")});
    Feed(kLookUp);
    Feed(R"(<WISPTRADER><Order action="SetAllStrategyConnTimeout" value="5"/></WISPTRADER>)");
    Settle();
    m_host.m_bLoggedIn = false;
    const time32_t lost = m_host.m_tNow;
    for (time32_t now = lost; now < lost + 5; ++now)
        m_manager.CheckQuoteLoss(now);
    EXPECT_EQ(m_manager.GetLinks().size(), 1u);
    m_manager.CheckQuoteLoss(lost + 5);
    EXPECT_TRUE(m_manager.GetLinks().empty());
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatCloseAllStrategyConnNotice()}));
    m_manager.CheckQuoteLoss(lost + 6);
    EXPECT_TRUE(Settle().empty()) << "nothing left to close";
}

TEST_F(CAutoTradeFixture, TheClientIsStartedOnlyForALoggedInUserWithRightsAndAKnownMonth)
{
    struct {
        const char* name;
        bool loggedIn;
        const char* user;
        const char* right;
        int nearMonth;
        bool message;
    } const cases[] = {
        {"not logged in", false, "trader", "2", 7, true},
        {"no user", true, "", "2", 7, true},
        {"right level 0", true, "trader", "0", 7, false},
        {"near month 13", true, "trader", "1", 13, false},
        {"no near month", true, "trader", "1", -1, false},
    };
    for (const auto& c : cases) {
        GetRecordingUiSink().Clear();
        m_host.m_bLoggedIn = c.loggedIn;
        m_host.m_strUser = c.user;
        m_host.m_rights = {{PLUG_AUTOTRADE::kRightId, c.right}};
        m_manager.SetNearMonth(c.nearMonth);
        EXPECT_EQ(m_manager.StartOrderClient(1, std::string()), -1) << c.name;
        EXPECT_EQ(Shown(), c.message ? std::vector<std::string>{PLUG_AUTOTRADE::kNotLoggedInText} : std::vector<std::string>{})
            << c.name;
        EXPECT_FALSE(m_manager.IsRunning()) << c.name;
        EXPECT_EQ(m_manager.GetClientPid(), 0u) << c.name;
    }
}

// A show request in the second the client started sends nothing; a later one shows it.
TEST_F(CAutoTradeFixture, ARunningClientIsShownOrHandedTheText)
{
    m_manager.SetNearMonth(7);
    OpenAndLogIn();
    EXPECT_EQ(m_manager.StartOrderClient(1, std::string()), 0);
    EXPECT_TRUE(Settle().empty());
    ++m_host.m_tNow;
    EXPECT_EQ(m_manager.StartOrderClient(1, std::string()), 0);
    EXPECT_EQ(m_manager.StartOrderClient(1, std::string()), 0);
    EXPECT_EQ(m_manager.StartOrderClient(0, "<WISPTRADER/>"), 0);
    EXPECT_EQ(m_manager.StartOrderClient(0, std::string()), 0);
    EXPECT_EQ(Settle(), (std::vector<std::string>{FormatSpiritShow(), FormatSpiritShow(), "<WISPTRADER/>"}));
    EXPECT_EQ(m_manager.GetRightLevel(), 2);
}

TEST_F(CAutoTradeFixture, ShutdownSendsTheQuitNoticeOnceAndDropsTheLinks)
{
    OpenAndLogIn();
    m_host.AddView("TFFITX1", {Group(0, 5, "Trend", "BUY:C>O;")});
    Feed(kLookUp);
    Settle();
    m_manager.Shutdown();
    m_manager.Shutdown();
    EXPECT_TRUE(m_manager.GetLinks().empty());
    ASSERT_TRUE(m_client.WaitFor(1));
    const auto received = m_client.Received();
    EXPECT_EQ(received[0].nCode, kQuitCode);
    EXPECT_EQ(received[0].strText, kQuitText);
    EXPECT_EQ(received[0].nLength, 9 + 312);
    EXPECT_EQ(Settle().size(), 1u) << "the quit notice once";
    m_host.m_rights = {{PLUG_AUTOTRADE::kRightId, "0"}};
    Feed("<WISPTRADER><Order action=\"LoadDll\" value=\"Y\"/></WISPTRADER>");
    Settle();
    m_manager.RecheckRight();
    EXPECT_FALSE(m_manager.IsRunning()) << "a right level of 0 shuts the client down";
}

}  // namespace

namespace {

// Every action the client may send, named in another case, reaches its handling (LoadDll first:
// it opens the channel the answers go on).
TEST_F(CAutoTradeFixture, EveryActionIsHandledWhateverItsCase)
{
    struct {
        const char* attributes;
        std::size_t answers;
        int redraws;
    } const cases[] = {
        {R"(action="loaddll" value="Y")", 5, 0},
        {R"(action="lookstrategyconn" ID="1" posname="BUY" stkLabel="TWNONE")", 1, 0},
        {R"(action="LOGIN" value="T")", 1, 0},
        {R"(action="setallstrategyconntimeout" value="9")", 0, 0},
        {R"(action="getcmbprice" stkLabel="TWNONE")", 0, 0},
        {R"(action="closeallstrategyconn")", 1, 0},
        {R"(action="delstrategyconn" ID="3")", 0, 0},
        {R"(action="resendposval" ID="3" posID="1")", 0, 0},
        {R"(action="updatewnd")", 0, 1},
        {R"(action="getautolstprice" stkLabel="TWNONE" ID="2")", 0, 0},
        {R"(action="SpiritShow")", 0, 0},
    };
    for (const auto& c : cases) {
        const int redraws = m_host.m_nRedraws;
        Feed(std::string("<WISPTRADER><Order ") + c.attributes + "/></WISPTRADER>");
        EXPECT_EQ(Settle().size(), c.answers) << c.attributes;
        EXPECT_EQ(m_host.m_nRedraws - redraws, c.redraws) << c.attributes;
    }
    EXPECT_TRUE(m_manager.IsLoggedIn());
}

}  // namespace
