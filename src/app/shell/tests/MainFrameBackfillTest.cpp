// The frame's side of the tick back-fill and the market reset, through the real driver host and
// the store's driver view: packets 50 to 57 reach the link, timer 1 keeps the back-fill watch,
// the status texts reach the board and a reset asks the views' history again.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "FrameTestSupport.h"
#include "app/MarketInfos.h"
#include "app/shell/FrameDriverHost.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/StkDataDriverStore.h"

namespace {

constexpr int kWednesday = 20240306;

// A chart view that charts its security's day bars.
class CHistoryChartView : public CFakeChartView {
public:
    // Reads stk at the moment of the call, so a test may set it after the view was made. The 8 in
    // the pair is the day period.
    void CollectShownHistory(bool, tagSHOWN_HISTORY& needs) const override
    {
        needs.shown.push_back(stk);
        needs.history.emplace_back(stk, 8);
    }
};

class MainFrameBackfillTest : public FrameCoreTest {
protected:
    // The members are built before this body runs, so the link can take the addresses of
    // m_driverStore and m_host here. m_definitions gets its rows only now, after m_driverStore was
    // built over it.
    MainFrameBackfillTest()
    {
        CTestWallClock::Now() = MakeTime(kWednesday, 100000);
        m_definitions.Infos = m_store.Rows();
        m_link->SetStore(&m_driverStore);
        m_link->SetHost(&m_host);
        m_link->SetV6Host(&m_host);
        m_packets->SetCommandTap([this](const DriverBytes& command, BOOL) { m_commands.push_back(command); });
    }
    // The link and the packets come from the base fixture and outlive this class's members, so the
    // tap that captures this and the pointers to m_host and m_driverStore must be taken back
    // before those die.
    ~MainFrameBackfillTest() override
    {
        m_packets->SetCommandTap(nullptr);
        m_link->SetV6Host(nullptr);
        m_link->SetHost(nullptr);
        m_link->SetStore(nullptr);
    }
    // Fields other than the market and the progress stay zero. The head comes back as plain bytes,
    // so a caller can append what follows it on the wire.
    std::vector<BYTE> BackfillHead(std::uint16_t progress)
    {
        tagDRV_BACKFILL_HEAD head {};
        WriteCp950Field(head.szMarket, "TW");
        head.nProgress = progress;
        std::vector<BYTE> bytes;
        AppendWire(bytes, head);
        return bytes;
    }
    std::vector<std::int32_t> CommandNumbers() const
    {
        std::vector<std::int32_t> numbers;
        for (const DriverBytes& command : m_commands) numbers.push_back(ReadWire<std::int32_t>(command.data()));
        return numbers;
    }

    CTestWallClock m_clock;
    CMarketInfos m_definitions;
    // Members are built in the order of their declaration, so m_definitions has to stay above this
    // line.
    CStkDataDriverStore m_driverStore{*m_store, m_definitions};
    CFrameDriverHost m_host{m_core, *m_store};
    std::vector<DriverBytes> m_commands;
};

TEST_F(MainFrameBackfillTest, TheClockSecondPollsAWatchedBackfillAfterTenSilentSeconds)
{
    std::vector<BYTE> report = BackfillHead(kDrvBackfillPosition);
    // The position ends in 1000 and the clock stands at 100000, the same minute, so the
    // nBackfillTime expected below fits either source.
    AppendWire<std::int64_t>(report, 202403061000LL);
    m_host.OnPackagePacket(DRV_PKT_BACKFILL, report.data(), static_cast<int>(report.size()));
    const tagDRV_FEED_STATE& state = m_driverStore.FindDriverMarket("TW")->FeedState();
    EXPECT_EQ(state.bBackfilling, 1);
    EXPECT_EQ(state.nBackfillTime, 100000);

    // Ten seconds of silence are still allowed; the poll goes out at the eleventh, and only when
    // the clock timer ticks.
    CTestWallClock::Now() += 10;
    Send(WM_TIMER, CMainFrameCore::kClockTimer);
    EXPECT_TRUE(m_commands.empty());
    CTestWallClock::Now() += 1;
    Send(WM_TIMER, CMainFrameCore::kClockTimer);
    EXPECT_EQ(CommandNumbers(), std::vector<std::int32_t> {DRV_CMD_BACKFILL_POLL});
}

TEST_F(MainFrameBackfillTest, TheBoardShowsTheBackfillProgressByTheMarketsName)
{
    // Progress counts tenths of a percent: 505 shows as 50.5%.
    std::vector<BYTE> progress = BackfillHead(505);
    m_host.OnBackfill(progress.data(), static_cast<int>(progress.size()));
    EXPECT_EQ(m_core.GetBackfillText(), "【TICK回補 -> 上市 50.5%】");
    progress = BackfillHead(kDrvBackfillDone);
    m_host.OnPackagePacket(DRV_PKT_BACKFILL, progress.data(), static_cast<int>(progress.size()));
    EXPECT_EQ(m_core.GetBackfillText(), "【TICK回補 -> 上市 100%】");
    // The finished text is cleared by a posted message, so 100% stays readable until the queue is
    // pumped.
    PumpPosted();
    EXPECT_EQ(m_core.GetBackfillText(), "");
}

TEST_F(MainFrameBackfillTest, AResetAsksForTheHistoryTheChartViewsShow)
{
    const StkHandle shown = AddStk("TW", "2330");
    const StkHandle other = AddStk("TF", "TXF1");
    MakeView<CHistoryChartView>().stk = shown;
    MakeView<CHistoryChartView>().stk = other;
    m_link->OnMarketResetV6("TW");
    // The real-time request and the day bars of the TW chart only.
    ASSERT_EQ(CommandNumbers(), (std::vector<std::int32_t> {DRV_CMD_RESEND_REQUEST, DRV_CMD_RESEND_REQUEST}));
    EXPECT_EQ(ReadWire<std::int32_t>(m_commands[0].data() + 4), 1);
    EXPECT_EQ(ReadWire<std::int32_t>(m_commands[1].data() + 4), 4);
    // Byte 15 starts the 13-byte code field, which holds the code without its market.
    EXPECT_EQ(ReadCp950Field(reinterpret_cast<const char*>(m_commands[1].data()) + 12 + 3, 13), "2330");
}

}  // namespace
