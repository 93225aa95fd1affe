// What a fired alert does: sound, pop-up, the AlertOut.TXT line, the text message and the orders.
#include <sys/stat.h>

#include <fstream>

#include "alerts/AlertReactions.h"
#include "alerts/AlertRecord.h"
#include "alerts/AutoTradeOrderPane.h"
#include "alerts/tests/AlertTestSupport.h"
#include "platform/base/CodePage.h"
#include "platform/sys/PlaySound.h"

namespace {

// Nothing here plays or sends for real: the sound hook and the entries write what they were asked
// into the vectors, and each test compares those. Played files, stops and beeps share m_sounds, so
// their order can be checked as well.
class AlertReactionsTest : public AlertTest {
protected:
    AlertReactionsTest()
    {
        // A purge call is noted as "stop" whatever its path. Returning false for "broken.wav"
        // plays the part of a file that cannot be played.
        SetPlaySoundHook([this](const std::string& path, DWORD flags) {
            m_sounds.push_back(flags & SND_PURGE ? "stop" : path);
            return path != "broken.wav";
        });
        m_stk = AddStk("2330", 12.5f);
    }
    // The hook captures this and is kept outside the fixture, so it has to go before the fixture
    // does.
    ~AlertReactionsTest() override { SetPlaySoundHook(nullptr); }

    // The lambdas capture this, so a CAlertReactions built from them must not be used after the
    // fixture is gone.
    tagALERT_REACTION_ENTRIES Entries()
    {
        tagALERT_REACTION_ENTRIES entries;
        entries.show = [this](CAlertRecord&, bool popUp) { m_popUps.push_back(popUp); };
        entries.beep = [this] { m_sounds.push_back("beep"); };
        entries.showError = [this](const std::string& text) { m_errors.push_back(text); };
        // The text is noted even when the answer is false, so a test can see the attempt as well
        // as the refusal.
        entries.sendText = [this](const std::string& text) {
            m_texts.push_back(text);
            return m_bTextGoesOut;
        };
        entries.sendOrder = [this](const tagAUTOTRADE_ORDER& order) {
            m_orders.push_back(order);
            return true;
        };
        return entries;
    }
    // The default price has more digits than the text message shows: 12.3456 stands in full in the
    // log line but becomes 12.346 in the message.
    CAlertRecord Record(const std::shared_ptr<CAlertCondition>& condition, float price = 12.3456f)
    {
        CAlertRecord record;
        record.m_wpCondition = condition;
        record.m_strConditionName = condition->m_strName;
        record.m_spStk = m_stk;
        record.m_tTime = At(2026, 3, 2, 9, 5, 7);
        record.m_fPrice = price;
        return record;
    }
    // Each call adds one more condition to m_alerts, also within a loop. The returned pointer
    // shares it with the set, so a test can still change it afterwards.
    std::shared_ptr<CAlertCondition> Condition(int kind, UINT flags, const std::string& sound = {})
    {
        auto condition = std::make_shared<CAlertCondition>(kind, "突破");
        condition->SetFlags(flags);
        condition->m_strSoundFile = sound;
        m_alerts.InsertSorted(condition);
        return condition;
    }
    std::string LogPath() const { return m_dir / CAlertReactions::kLogFileName; }
    // The separator at the end is needed, as CAlertReactions puts the file name straight after the
    // folder.
    std::string Folder() const { return m_dir.Path() + "/"; }

    StkHandle m_stk;
    std::vector<std::string> m_sounds;
    std::vector<bool> m_popUps;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_texts;
    std::vector<tagAUTOTRADE_ORDER> m_orders;
    bool m_bTextGoesOut = true;
};

// A trend-line alert takes both flags and file from the line template and ignores its own; the
// other kinds do the reverse.
TEST_F(AlertReactionsTest, SoundAndPopUpFollowTheConditionOrForTrendLinesTheLineTemplate)
{
    struct Case {
        const char* what;
        int kind;
        UINT flags;
        const char* file;
        UINT templateFlags;
        const char* templateFile;
        std::vector<std::string> sounds;
        bool popUp;
    };
    // A file is preceded by a stop, while a beep for want of a file is not. In the "unplayable"
    // case the hook refuses broken.wav after the stop, and the beep comes third. The two
    // trend-line rows give condition and template opposite flags, so reading the wrong one fails.
    const Case cases[] = {
        {"its file", ALERT_PRICE, ALERT_FLAG_SOUND, "ring.wav", 0, "", {"stop", "ring.wav"}, false},
        {"no file beeps", ALERT_PRICE, ALERT_FLAG_SOUND | ALERT_FLAG_POPUP, "", 0, "", {"beep"}, true},
        {"unplayable beeps", ALERT_CHANGE, ALERT_FLAG_SOUND, "broken.wav", 0, "", {"stop", "broken.wav", "beep"}, false},
        {"no sound flag", ALERT_PRICE, ALERT_FLAG_POPUP, "ring.wav", 0, "", {}, true},
        {"line template's file", ALERT_TREND_LINE, 0, "own.wav", ALERT_FLAG_SOUND | ALERT_FLAG_POPUP, "line.wav",
         {"stop", "line.wav"}, true},
        {"line template silent", ALERT_TREND_LINE, ALERT_FLAG_SOUND | ALERT_FLAG_POPUP, "own.wav", 0, "line.wav", {}, false},
    };
    for (const Case& c : cases) {
        m_sounds.clear();
        m_popUps.clear();
        // The template belongs to the set that all cases share, so it is written anew for each
        // one.
        m_alerts.GetLineTemplate().SetFlags(c.templateFlags);
        m_alerts.GetLineTemplate().m_strSoundFile = c.templateFile;
        CAlertReactions reactions(m_alerts, Folder(), Entries());
        CAlertRecord record = Record(Condition(c.kind, c.flags, c.file));
        reactions.OnAlertFired(record);
        EXPECT_EQ(m_sounds, c.sounds) << c.what;
        // The vector must hold exactly one value: the show entry is called once for each alert,
        // and without a pop-up it gets false.
        EXPECT_EQ(m_popUps, std::vector<bool>{c.popUp}) << c.what;
    }
}

TEST_F(AlertReactionsTest, TheLogIsAppendedAcrossRunsInTheStoredCodePageWithCrLf)
{
    {
        // Text from before the first run shows that the log is appended to, not truncated. Binary
        // mode keeps the CR LF as written.
        std::ofstream(LogPath(), std::ios::binary) << "earlier\r\n";
    }
    const auto logged = Condition(ALERT_PRICE, ALERT_FLAG_LOG);
    const auto silent = Condition(ALERT_PRICE, 0);
    // The year is left out and the price has four decimals. The whole line is converted, since
    // both the condition's name and the security's name hold Chinese characters.
    const std::string line = Utf8ToCp950("03/02 09:05:07 突破:2330 名2330 12.3456") + "\r\n";
    // A new CAlertReactions for each run opens the file afresh. Each run fires one alert with the
    // log flag and one without, so two runs add two lines.
    for (int run = 0; run < 2; ++run) {
        CAlertReactions reactions(m_alerts, Folder(), Entries());
        CAlertRecord record = Record(logged);
        reactions.OnAlertFired(record);
        CAlertRecord quiet = Record(silent);
        reactions.OnAlertFired(quiet);
    }
    EXPECT_EQ(ReadBytes(LogPath()), "earlier\r\n" + line + line);
    {
        // A run in which no alert asks for the log must leave the file as it was.
        CAlertReactions runWithoutLog(m_alerts, Folder(), Entries());
        CAlertRecord quiet = Record(silent);
        runWithoutLog.OnAlertFired(quiet);
    }
    EXPECT_EQ(ReadBytes(LogPath()), "earlier\r\n" + line + line);
    EXPECT_TRUE(m_errors.empty());
}

// WriteAlertLog is called directly, so the condition's flags and the other reactions play no part.
TEST_F(AlertReactionsTest, ALogThatCannotBeOpenedIsReportedAtEachAlertAndTriedAgain)
{
    // The folder does not exist yet, which makes opening the log fail.
    const std::string folder = m_dir / "later/";
    CAlertReactions reactions(m_alerts, folder, Entries());
    CAlertRecord record = Record(Condition(ALERT_PRICE, ALERT_FLAG_LOG));
    reactions.WriteAlertLog(record);
    reactions.WriteAlertLog(record);
    EXPECT_EQ(m_errors, (std::vector<std::string>(2, CAlertReactions::kLogOpenFailed)));
    // The same object must succeed once the folder is there: a failed open is not remembered, and
    // the error count stays at two.
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    reactions.WriteAlertLog(record);
    EXPECT_EQ(m_errors.size(), 2u);
    // The object is still alive here, so the line has to be in the file when WriteAlertLog
    // returns, not only at destruction.
    EXPECT_FALSE(ReadBytes(folder + CAlertReactions::kLogFileName).empty());
}

TEST_F(AlertReactionsTest, TheTextMessageCarriesConditionCodeNameAndPriceAndNeedsTheSecurity)
{
    // With no flags set the text is still handed over, so it does not depend on the sound, pop-up
    // or log flags.
    const auto condition = Condition(ALERT_PRICE, 0);
    CAlertReactions reactions(m_alerts, Folder(), Entries());
    m_bTextGoesOut = false;  // backing off: logged, nothing else happens
    CAlertRecord record = Record(condition);
    reactions.OnAlertFired(record);
    // Without a security no text is made at all, so m_texts keeps only the first record's message.
    CAlertRecord orphan = Record(condition);
    orphan.m_spStk.reset();
    reactions.OnAlertFired(orphan);
    EXPECT_EQ(m_texts, std::vector<std::string>{"突破:2330 名2330 12.346"});
}

TEST_F(AlertReactionsTest, OrdersGoClosingFirstWithTheirSellAndCloseFlags)
{
    // The part of an order that differs between the cases: bs is 1 for a sell, openClose is 1 for
    // a close.
    struct Sent {
        int bs;
        int openClose;
        bool operator==(const Sent&) const = default;
    };
    struct Case {
        int direction;
        int signals;
        std::vector<Sent> sent;
        int signalsAfter;
    };
    // Bit 0x2 is buy to open, 0x4 sell to close, 0x8 sell to open and 0x10 buy to close. Direction
    // 0 takes the record's own signals; a direction d from 1 to 4 replaces them with the single
    // bit 1 << d. So direction 1 with signal 0x4 sends a buy to open and leaves 0x2 in the record.
    // With all four bits set, both closing orders precede both opening ones.
    const Case cases[] = {
        {0, 0x2 | 0x4, {{1, 1}, {0, 0}}, 0x6},
        {0, 0x2 | 0x4 | 0x8 | 0x10, {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, 0x1E},
        {1, 0x4, {{0, 0}}, 0x2},
        {2, 0, {{1, 1}}, 0x4},
        {3, 0, {{1, 0}}, 0x8},
        {4, 0, {{0, 1}}, 0x10},
        {0, 0, {}, 0},
    };
    for (const Case& c : cases) {
        m_orders.clear();
        auto condition = Condition(ALERT_TRADE_SYSTEM, 0);
        condition->m_pTrade = std::make_unique<CAlertTrade>();
        // Set explicitly because order settings start switched off, which the next test relies on.
        condition->m_pTrade->m_bEnabled = 1;
        condition->m_pTrade->m_bConfirm = 0;
        condition->m_pTrade->m_nDirection = c.direction;
        // Two unlike numbers, so that lots and percentage cannot change places unnoticed on their
        // way to enterFixedVol and maxOPITotal.
        condition->m_pTrade->m_quantities.nOpenLots = 7;
        condition->m_pTrade->m_quantities.nSingleLimitPercent = 44;
        CAlertReactions reactions(m_alerts, Folder(), Entries());
        CAlertRecord record = Record(condition);
        record.m_nSignals = c.signals;
        reactions.OnAlertFired(record);
        std::vector<Sent> sent;
        for (const tagAUTOTRADE_ORDER& order : m_orders) {
            sent.push_back({order.bs, order.openClose});
            EXPECT_EQ(order.stock, m_stk);
            EXPECT_EQ(order.stockLabel, m_stk->GetStkLabel());
            EXPECT_EQ(order.confirm, 0);
            EXPECT_EQ(order.enterFixedVol, 7);
            EXPECT_EQ(order.maxOPITotal, 44);
            EXPECT_EQ(order.optionWtjg, 0.f);
        }
        EXPECT_EQ(sent, c.sent) << c.direction << " " << c.signals;
        // OnAlertFired writes the signals it acted on back into the record passed to it.
        EXPECT_EQ(record.m_nSignals, c.signalsAfter);
    }
}

TEST_F(AlertReactionsTest, OrderSettingsSwitchedOffSendNothing)
{
    auto condition = Condition(ALERT_TRADE_SYSTEM, 0);
    condition->m_pTrade = std::make_unique<CAlertTrade>();
    // Direction 1 would send a buy to open if the settings were on. The record's signals must stay
    // 0 too: a switched-off setting does not mark the record.
    condition->m_pTrade->m_nDirection = 1;
    CAlertReactions reactions(m_alerts, Folder(), Entries());
    CAlertRecord record = Record(condition);
    reactions.OnAlertFired(record);
    EXPECT_TRUE(m_orders.empty());
    EXPECT_EQ(record.m_nSignals, 0);
}

}  // namespace

namespace {

TEST(AutoTradeOrderPaneTest, AnOrderReachesTheInstalledPaneAndWithoutOneNothingGoesOut)
{
    tagAUTOTRADE_ORDER order;
    EXPECT_FALSE(SendAutoTradeOrder(order));
    CMessageLog pane;
    // The lambda refers to the local window, so the pane is taken out again before the test ends.
    SetAutoTradeOrderPane([&pane] { return pane.GetSafeHwnd(); });
    EXPECT_TRUE(SendAutoTradeOrder(order));
    SetAutoTradeOrderPane({});
    EXPECT_FALSE(SendAutoTradeOrder(order));
    // The message carries the address of the caller's order, not a copy. A single entry also shows
    // that the sends before and after the installation reached no window.
    EXPECT_EQ(pane.m_messages, (std::vector<CMessageLog::tagMESSAGE>{{0x4FA, reinterpret_cast<LPARAM>(&order)}}));
}

}  // namespace
