// The simulated options market of the driver, through the real link into the store and the
// option data: the contracts form the driver's series, its rates and previous volumes arrive
// as the driver sends them, and the quotes of the session make the series' totals grow.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "DriverPacketWriter.h"
#include "SimMarket.h"
#include "SimOptionFeed.h"
#include "SimOptions.h"
#include "SimSecurities.h"
#include "app/MarketInfos.h"
#include "foundation/ProgramObject.h"
#include "foundation/WholeFile.h"
#include "foundation/tests/FixedClock.h"
#include "options/OptionFiles.h"
#include "options/OptionsData.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"
#include "quotedriver/tests/FakeDriverLink.h"
#include "quotedriver/tests/QuoteTestSupport.h"

namespace {

constexpr DWORD kQuoteMessage = 0x3F001236;
constexpr std::uint64_t kSeed = 20240102;
// The same day as the fixture's clock, so that the simulated market and the code reading the clock
// agree on it.
constexpr int kDate = 20240315;

// As the program's frame does: batches bring the totals, the files are read as they arrive.
class COptionsHost : public CQuoteTestV6Host {
public:
    // Keeps a reference, so the option data has to outlive the host.
    explicit COptionsHost(COptionsData& options) : m_options(options) {}
    void SendStkChanges(const StkArray& changed) override { m_options.UpdateTotals(changed); }
    void ReloadOptionRates(const std::string& path) override
    {
        // The totals are cleared after each file, whether or not the load succeeded; the next
        // batch of quotes fills them again.
        m_options.LoadOptionRates(path);
        m_options.ClearTotals();
    }
    void ReloadOptionPrevVolume() override
    {
        // Resolves to the path under which ListTheMarket writes its file.
        m_options.LoadOptionPrevVolume(GetStkData()->GetDataFolder() + kOptionPrevVolumeFile);
        m_options.ClearTotals();
    }

private:
    COptionsData& m_options;
};

class OptionsMarketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_clock.SetLocal(2024, 3, 15, 10, 0, 0);
        // The configuration of the market is written before the store is built over it, and the
        // folder is made because the previous volumes are written into it later.
        m_install.WriteConfig("OP", MakeConfigXml(R"(label="OP" name="選擇權" static="0")", {"8:45-13:45"},
                                                  {{"0", ".+", "指數", 1}, {"1", ".+", "選擇權", 1}}));
        std::filesystem::create_directories(m_install.DataFolder() + "OP");
        m_store = std::make_unique<CTestStore>(m_install, std::vector<tagMARKET_INFO>{MakeMarketRow("OP", "選擇權", "", "")});
        m_definitions.Infos = m_store->Rows();
        m_driverStore = std::make_unique<CStkDataDriverStore>(**m_store, m_definitions);
        m_host.m_strInstallDir = m_install.Path();
        m_drv->SetHost(&m_host);
        m_drv->SetStore(m_driverStore.get());
        m_drv->SetV6Host(&m_v6);
    }
    // Members are destroyed in reverse order, so both hosts go before the driver object that
    // points to them. Taking the pointers back here keeps it from holding any that have expired.
    void TearDown() override
    {
        m_drv->SetHost(nullptr);
        m_drv->SetStore(nullptr);
        m_drv->SetV6Host(nullptr);
    }
    void Dispatch(const PacketBytes& bytes)
    {
        // The written bytes begin with a four-byte type that is not part of the packet's data. The
        // packet's first pointer and length cover header and payload, the second pair the payload
        // alone: of 100 bytes the first length is 96, the second 96 less the header. The packet
        // only points into the bytes, which must stay alive during the call.
        constexpr size_t kType = sizeof(std::int32_t);
        const tagDRV_PACKET packet{DRV_PKT_V6_QUOTE, kQuoteMessage, bytes.data() + kType, static_cast<int>(bytes.size() - kType),
                                   bytes.data() + kType + sizeof(tagV6_DATA),
                                   static_cast<int>(bytes.size() - kType - sizeof(tagV6_DATA))};
        m_drv->OnDriverDataV6(kQuoteMessage, packet);
    }
    // What the driver sends when it lists the market: the contracts, rates.xml, and the notice
    // after it wrote the previous volumes.
    void ListTheMarket()
    {
        // The contracts come first, so that they exist when the files and quotes for them arrive.
        Dispatch(CDriverPacketWriter::V6Records(V6_STK_LIST, m_feed.StkList(kDate)));
        const std::string rates = m_feed.RatesFile(kDate);
        Dispatch(CDriverPacketWriter::V6(V6_RATES_FILE, static_cast<std::int32_t>(rates.size()), rates.data(), rates.size()));
        // Written before the notice goes out, because the notice carries no data and the host
        // reads the file as soon as it gets it.
        ASSERT_TRUE(WriteWholeFile(m_install.DataFolder() + "OP/prevol.txt", m_feed.PrevVolumeFile(kDate)));
        Dispatch(CDriverPacketWriter::V6(V6_OPTION_PREV_VOLUME, 0, nullptr, 0));
    }
    void QuotesAt(int hhmmss)
    {
        // Turns the clock reading into seconds of the day: 103001 becomes 10 * 3600 + 30 * 60 + 1
        // = 37801.
        Dispatch(CDriverPacketWriter::V6Records(V6_QUOTES, m_feed.Reports(tagSIM_TIME{kDate, hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100, true})));
    }
    std::vector<tagOPTION_SERIES_SUMS> Sums() const
    {
        // One entry per series in the order of GetSeries, so results taken at two times can be
        // compared by index while the contracts stay the same.
        std::vector<tagOPTION_SERIES_SUMS> sums;
        for (const COptionSeries& series : m_options.GetSeries()) sums.push_back(m_options.SumSeries(series));
        return sums;
    }

    CFixedClock m_clock;
    CTempInstall m_install;
    COptionsData m_options;
    std::unique_ptr<CTestStore> m_store;
    CMarketInfos m_definitions;
    std::unique_ptr<CStkDataDriverStore> m_driverStore;
    CInstalledObject<CSTKDRV> m_drv;
    CFakeDriverHost m_host;
    COptionsHost m_v6{m_options};
    // The simulation objects build on one another, so they must be declared in this order, and the
    // fixed seed makes each run see the same market.
    CSimMarket m_sim{kSeed};
    CSimOptions m_simOptions{m_sim, kSeed};
    CSimOptionFeed m_feed{m_sim, m_simOptions};
};

TEST_F(OptionsMarketTest, TwoSeriesWithCallsAndPutsAtEveryStrikeAndTotalsThatGrow)
{
    ListTheMarket();
    const tagSIM_OPTION_PRODUCT& txo = GetSimOptionProducts().front();
    // The strikes on each side plus the one in the middle: 10 a side would make 21 strikes, and
    // two months with a call and a put each would make 84 contracts.
    const std::size_t strikes = 2 * static_cast<std::size_t>(txo.nStrikesEachSide) + 1;
    EXPECT_EQ(m_options.GetContracts().size(), 2 * 2 * strikes);
    ASSERT_EQ(m_options.GetSeries().size(), 2u);
    EXPECT_EQ(m_options.GetSeries()[0].GetMonth(), 202403) << "March still trades before its settlement on the 20th";
    EXPECT_EQ(m_options.GetSeries()[1].GetMonth(), 202404);
    for (const COptionSeries& series : m_options.GetSeries()) {
        EXPECT_EQ(series.GetProduct(), "TXO");
        ASSERT_EQ(series.GetStrikes().size(), strikes);
        for (const tagOPTION_STRIKE& strike : series.GetStrikes()) {
            // ASSERTs, since the code of the call is read through its handle a few lines below.
            ASSERT_NE(strike.call, nullptr) << strike.nStrike;
            ASSERT_NE(strike.put, nullptr) << strike.nStrike;
            EXPECT_EQ(strike.nStrike % txo.nStrikeStep, 0);
            EXPECT_GT(m_options.GetPrevVolume(strike.call->GetCode()), 0);
        }
    }

    // The rates the driver prices with, and its settlement days.
    const auto rates = m_options.GetProductRates();
    ASSERT_EQ(rates->size(), 1u);
    EXPECT_EQ(rates->front().nPricing, OPTION_ON_FUTURES);
    EXPECT_EQ(rates->front().dRate, txo.fRate);
    double volatility = 0;
    EXPECT_TRUE(rates->front().FindVolatility(202403, volatility));
    EXPECT_EQ(volatility, txo.fVolatility);
    EXPECT_TRUE(rates->front().FindVolatility(202404, volatility));
    EXPECT_NE(std::find(rates->front().settlementDates.begin(), rates->front().settlementDates.end(), 20240320),
              rates->front().settlementDates.end());
    // The host answers a rates file with LoadOptionRates alone, which does not touch the board
    // list.
    ASSERT_EQ(m_options.GetBoardProducts().size(), 0u) << "the board's list is read at start-up only";

    QuotesAt(100000);
    // Copies of the sums, so the later quotes cannot change the figures they are compared with.
    const std::vector<tagOPTION_SERIES_SUMS> early = Sums();
    QuotesAt(103000);
    const std::vector<tagOPTION_SERIES_SUMS> later = Sums();
    ASSERT_EQ(later.size(), 2u);
    for (std::size_t i = 0; i < later.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(early[i].dCallVolume, 0);
        EXPECT_GT(early[i].dPutVolume, 0);
        EXPECT_GT(later[i].dCallVolume, early[i].dCallVolume);
        EXPECT_GT(later[i].dPutVolume, early[i].dPutVolume);
        EXPECT_GT(later[i].dCallOpenInterest, 0);
        EXPECT_GT(later[i].VolumeRatio(), 0);
    }
    // A reset of the totals, and the next quotes bring them back.
    m_options.ClearTotals();
    EXPECT_EQ(Sums()[0].dCallVolume, 0);
    QuotesAt(103001);
    // One batch after the reset brings the sums back to at least the level of 10:30, as the quotes
    // carry the volume of the day so far and not just what was added since the last one.
    EXPECT_GE(Sums()[0].dCallVolume, later[0].dCallVolume);
}

}  // namespace
