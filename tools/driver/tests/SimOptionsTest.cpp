// The simulated options market: the months a day lists, its contracts and their codes, prices
// on the model and the tick grid, volumes and open interest through a session, and the files
// the driver sends.
#include "SimOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "PackedValue.h"
#include "SimCalendar.h"
#include "SimOptionFeed.h"
#include "SimSecurities.h"
#include "options/OptionCode.h"
#include "options/OptionPrevVolumes.h"
#include "options/OptionRatesFile.h"
#include "platform/base/CodePage.h"

namespace {

constexpr std::uint64_t kSeed = 20240102;
constexpr int kDate = 20240315;

// The options are built from the market and the feed from both, so the three members must stay in
// this order.
class SimOptionsTest : public ::testing::Test {
protected:
    // The future the options are priced from: its previous close centres the strikes, its quotes
    // drive theirs, and its session is their session.
    int Future() const { return m_market.Find("TF", "TXF1"); }
    int SessionSeconds() const { return CSimMarket::SessionMinutes(m_market.Security(Future())) * 60; }

    CSimMarket m_market{kSeed};
    CSimOptions m_options{m_market, kSeed};
    CSimOptionFeed m_feed{m_market, m_options};
};

TEST_F(SimOptionsTest, AMonthTradesUntilItsThirdWednesdayAndTheNextMonthsFollow)
{
    // A month is listed up to and including its settlement day. On 2024-03-20, March's third
    // Wednesday, March is still there; a day later the list starts with April. December 2024
    // settles on the 18th, so on the 19th both listed months lie in the next year.
    const struct {
        int date;
        std::vector<int> months;
    } cases[] = {
        {20240315, {202403, 202404}}, {20240320, {202403, 202404}}, {20240321, {202404, 202405}},
        {20241219, {202501, 202502}}, {20240101, {202401, 202402}}, {20241130, {202412, 202501}},
    };
    for (const auto& c : cases) EXPECT_EQ(CSimOptions::ListedMonths(c.date, 2), c.months) << c.date;
    // The third Wednesday falls between the 15th and the 21st. May 2024 begins on a Wednesday and
    // gives the earliest case, the 15th; March's first Wednesday is the 6th, which gives the 20th.
    for (const auto& [month, day] : std::map<int, int>{{202403, 20240320}, {202412, 20241218}, {202501, 20250115},
                                                       {202602, 20260218}, {202405, 20240515}})
        EXPECT_EQ(CSimOptions::SettlementDate(month), day) << month;
}

TEST_F(SimOptionsTest, TheExchangesTickGrid)
{
    // Prices are hundredths of a point, and the larger step starts at the edge itself: 9.9 points
    // moves by 0.1, 10 points already by 0.5.
    const std::pair<int, int> cases[] = {{10, 10}, {990, 10}, {1000, 50}, {4950, 50}, {5000, 100},
                                         {49900, 100}, {50000, 500}, {99500, 500}, {100000, 1000}};
    for (const auto& [cents, tick] : cases) EXPECT_EQ(CSimOptions::Tick(cents), tick) << cents;
}

TEST_F(SimOptionsTest, CallsAndPutsOfTwoMonthsAroundTheFuturesPreviousClose)
{
    const tagSIM_OPTION_PRODUCT& txo = GetSimOptionProducts().front();
    const std::vector<tagSIM_CONTRACT> contracts = m_options.Contracts(kDate);
    // One strike in the middle and nStrikesEachSide above and below it; two months with calls and
    // puts then make four such rows.
    const int strikes = 2 * txo.nStrikesEachSide + 1;
    ASSERT_EQ(contracts.size(), static_cast<std::size_t>(2 * 2 * strikes));
    // The future's price is in hundredths while strikes are whole points, hence the division.
    const double reference = m_market.PrevClose(Future(), kDate) / 100.0;
    std::map<std::pair<int, bool>, std::vector<int>> sides;  // (month, call): strikes
    for (const tagSIM_CONTRACT& contract : contracts) {
        SCOPED_TRACE(contract.strCode);
        tagOPTION_CODE code;
        // The codes go through the program's own parser, so a code it could not read, or would
        // read as another strike, month or side, fails here.
        ASSERT_TRUE(ParseOptionCode(contract.strCode, 2024, code)) << "the program files it in a series";
        EXPECT_EQ(code.strProduct, "TXO");
        EXPECT_EQ(code.nStrike, contract.nStrike);
        EXPECT_EQ(code.nMonth, contract.nMonth);
        EXPECT_EQ(code.bCall, contract.bCall);
        EXPECT_FALSE(code.bAdjusted);
        // The length is measured in CP950, the encoding of the names in the wire records. A
        // Chinese character takes two bytes there and three in UTF-8, so the UTF-8 length would be
        // too strict.
        EXPECT_LE(Utf8ToCp950(contract.strName).size(), 32u);
        EXPECT_EQ(contract.nSettlement, CSimOptions::SettlementDate(contract.nMonth));
        sides[{contract.nMonth, contract.bCall}].push_back(contract.nStrike);
    }
    ASSERT_EQ(sides.size(), 4u);
    for (const auto& [side, list] : sides) {
        ASSERT_EQ(list.size(), static_cast<std::size_t>(strikes));
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
        // The middle strike is the one nearest to the future's previous close, so it lies at most
        // half a step away. With a step of 100, a close of 19683 gives 19700, which is 17 off.
        EXPECT_LE(std::abs(list[static_cast<std::size_t>(txo.nStrikesEachSide)] - reference), txo.nStrikeStep / 2.0);
        EXPECT_EQ(list.back() - list.front(), 2 * txo.nStrikesEachSide * txo.nStrikeStep);
    }
}

TEST_F(SimOptionsTest, PricesFollowTheFutureOnTheGridAndVolumesGrowThroughTheSession)
{
    const std::vector<tagSIM_CONTRACT> contracts = m_options.Contracts(kDate);
    const int length = SessionSeconds();
    for (const tagSIM_CONTRACT& contract : contracts) {
        SCOPED_TRACE(contract.strCode);
        std::int64_t volume = 0;
        // The last sample must be the close itself, because the volume it leaves behind is
        // compared with the whole day's below. That works as long as the session is a multiple of
        // 600 seconds: 300 minutes are 18000 seconds, or 30 steps.
        for (int second = 0; second <= length; second += 600) {
            const tagSIM_QUOTE future = m_market.QuoteAt(Future(), kDate, second);
            const tagSIM_QUOTE quote = m_options.QuoteAt(contract, kDate, second, future);
            // An option has no trades before its future has, and trades from the same second on.
            ASSERT_EQ(quote.bTraded, future.bTraded);
            if (!quote.bTraded) continue;
            EXPECT_LE(quote.nLow, quote.nLast);
            EXPECT_LE(quote.nLast, quote.nHigh);
            EXPECT_LE(quote.nLow, quote.nOpen);
            EXPECT_LE(quote.nOpen, quote.nHigh);
            EXPECT_EQ(quote.nLast % CSimOptions::Tick(quote.nLast), 0);
            // However far the strike is from the future, the price does not fall below the lowest
            // step, 0.1 point.
            EXPECT_GE(quote.nLast, 10);
            // Never below what exercising would bring, less a step of rounding.
            const double intrinsic = (contract.bCall ? future.nLast - contract.nStrike * 100 : contract.nStrike * 100 - future.nLast);
            // With the future at 20000 points, a call at 19500 has 50000 hundredths of intrinsic
            // value. The bound is 99 percent of that less a step, so a quote of 49500, whose step
            // is 100, has to reach 49400. Out of the money the intrinsic value is negative and the
            // check passes by itself.
            EXPECT_GE(quote.nLast, intrinsic * 0.99 - CSimOptions::Tick(quote.nLast));
            EXPECT_GE(quote.nVolume, volume);
            EXPECT_EQ(quote.nInner + quote.nOuter, quote.nVolume);
            volume = quote.nVolume;
        }
        EXPECT_EQ(volume, m_options.DayVolume(contract, kDate)) << "the day's volume by the close";
        const tagSIM_QUOTE closed = m_options.QuoteAt(contract, kDate, length, m_market.QuoteAt(Future(), kDate, length));
        EXPECT_EQ(closed.nOpenInterest, m_options.OpenInterest(contract, kDate));
        // Open interest moves during the session from the previous trading day's figure at the
        // first second to the day's own at the close.
        EXPECT_EQ(m_options.QuoteAt(contract, kDate, 0, m_market.QuoteAt(Future(), kDate, 0)).nOpenInterest,
                  m_options.OpenInterest(contract, CSimCalendar::PreviousTradingDay(kDate)));
    }
    // Dearer calls at lower strikes, dearer puts at higher ones, on the same future price.
    const int future = m_market.PriceAt(Future(), kDate, length / 2);
    // Entries two apart are compared when they share month and side. Strikes rise within a side in
    // the order of the list, so a has the lower strike of the two.
    for (std::size_t i = 2; i < contracts.size(); ++i) {
        const tagSIM_CONTRACT& a = contracts[i - 2];
        const tagSIM_CONTRACT& b = contracts[i];
        if (a.nMonth != b.nMonth || a.bCall != b.bCall) continue;
        // Both contracts are valued at one given future price, so the strike alone makes the
        // difference.
        const int lower = m_options.Value(a, kDate, future), higher = m_options.Value(b, kDate, future);
        if (a.bCall) EXPECT_GE(lower, higher) << a.strCode;
        else EXPECT_LE(lower, higher) << a.strCode;
    }
}

TEST_F(SimOptionsTest, TheRatesFileHasTheDocumentedLayoutAndReadsBackAsSent)
{
    const std::string bytes = m_feed.RatesFile(kDate);
    const std::string head = "<?xml version=\"1.0\" encoding=\"big5\"?>\r\n"
                             "<rates>\r\n"
                             "  <product code=\"TXO\" underlying=\"TFTXF1\" pricing=\"futures\" rate=\"1.5\" dividend=\"0\" spotdays=\"0\">\r\n"
                             "    <volatility month=\"202403\" value=\"18\"/>\r\n"
                             "    <volatility month=\"202404\" value=\"17\"/>\r\n"
                             "    <settlement date=\"20220316\"/>\r\n";
    // The expected name is converted to CP950, as the text is compared byte by byte and the file
    // declares big5.
    const std::string tail = "    <settlement date=\"20250319\"/>\r\n"
                             "  </product>\r\n"
                             "  <board>\r\n"
                             "    <product code=\"TXO\" name=\"" + Utf8ToCp950("臺指選擇權") + "\" ref1=\"TW1A0001\" ref2=\"TFTXF1\" ref3=\"\"/>\r\n"
                             "  </board>\r\n"
                             "</rates>\r\n";
    // This has to stop the test if the text is too short: the subtraction below would wrap around,
    // and substr throws on a start past the end. Checking the sum also keeps head and tail from
    // overlapping.
    ASSERT_GE(bytes.size(), head.size() + tail.size());
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

    COptionRatesFile file;
    ASSERT_TRUE(file.Parse(bytes)) << file.GetError();
    EXPECT_TRUE(file.GetDropped().empty());
    ASSERT_EQ(file.GetProducts().size(), 1u);
    const tagOPTION_PRODUCT_RATES& txo = file.GetProducts()[0];
    EXPECT_EQ(txo.volatilities, (std::map<int, double>{{202403, 18}, {202404, 17}}));
    // Three years of third Wednesdays: two back, one ahead.
    ASSERT_EQ(txo.settlementDates.size(), 37u);
    // Dividing by 100 drops the day, so 20240320 asks for the settlement of 202403 and must get
    // itself back.
    for (int date : txo.settlementDates) EXPECT_EQ(CSimOptions::SettlementDate(date / 100), date);
    EXPECT_NE(std::find(txo.settlementDates.begin(), txo.settlementDates.end(), 20240320), txo.settlementDates.end());
    ASSERT_EQ(file.GetBoardProducts().size(), 1u);
    // The parser hands the name back in UTF-8, though the file holds it in CP950.
    EXPECT_EQ(file.GetBoardProducts()[0].strName, "臺指選擇權");
}

TEST_F(SimOptionsTest, ThePreviousVolumesNameEveryContractOfTheDay)
{
    const std::string text = m_feed.PrevVolumeFile(kDate);
    std::map<std::string, double> volumes;
    std::vector<int> bad;
    ASSERT_TRUE(ReadPrevVolumes(text, volumes, bad));
    EXPECT_TRUE(bad.empty());
    const std::vector<tagSIM_CONTRACT> contracts = m_options.Contracts(kDate);
    // With the counts equal, no contract can be missing without a foreign code in its place. The
    // lookups below would show that as a 0, since operator[] adds an absent code with that value.
    ASSERT_EQ(volumes.size(), contracts.size());
    const tagSIM_CONTRACT& first = contracts.front();
    // The first line is compared whole, its line end included: the code, one space, the volume of
    // the trading day before, then CR and LF.
    EXPECT_EQ(text.substr(0, text.find("\r\n") + 2),
              first.strCode + " " + std::to_string(m_options.DayVolume(first, CSimCalendar::PreviousTradingDay(kDate))) + "\r\n");
    for (const tagSIM_CONTRACT& contract : contracts)
        EXPECT_EQ(volumes[contract.strCode], m_options.DayVolume(contract, CSimCalendar::PreviousTradingDay(kDate)));
}

TEST_F(SimOptionsTest, TheWireRecordsCarryTheContractsAndTheirQuotes)
{
    const std::vector<tagV6_STK_INFO> list = m_feed.StkList(kDate);
    const std::vector<tagSIM_CONTRACT> contracts = m_options.Contracts(kDate);
    ASSERT_EQ(list.size(), contracts.size());
    const tagSIM_TIME time{kDate, 11 * 3600, false};
    const std::vector<tagV6_REPORT> reports = m_feed.Reports(time);
    ASSERT_EQ(reports.size(), contracts.size());
    // The time counts seconds from midnight, while QuoteAt counts them from the open. At 11:00
    // that is 39600, and an open at 08:45 is 31500, which leaves 8100.
    const int second = time.nClock - CSimCalendar::SecondsOf(CSimMarket::OpenTime(m_market.Security(Future())));
    // Both feeds keep the order of Contracts, so one index picks the same contract in the three
    // lists.
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(contracts[i].strCode);
        const tagV6_STK_INFO info = list[i];
        const tagV6_REPORT report = reports[i];
        EXPECT_EQ(ReadCp950Field(info.szMarket), "OP");
        EXPECT_EQ(ReadCp950Field(info.szCode), contracts[i].strCode);
        EXPECT_EQ(ReadCp950Field(info.szName), contracts[i].strName);
        EXPECT_EQ(Val(info.nPrevClose), m_options.PrevClose(contracts[i], kDate));
        EXPECT_EQ(Val(info.nPrevOpenInt), m_options.OpenInterest(contracts[i], CSimCalendar::PreviousTradingDay(kDate)));
        EXPECT_EQ(ReadCp950Field(report.szCode), contracts[i].strCode);
        // The quote is rebuilt from the future's quote of the same second, the way the feed has to
        // do it; another second would give other prices and volumes.
        const tagSIM_QUOTE quote =
            m_options.QuoteAt(contracts[i], kDate, second, m_market.QuoteAt(Future(), kDate, second));
        EXPECT_EQ(Val(report.nLast), quote.nLast);
        EXPECT_EQ(Val(report.nVolume), quote.nVolume);
        EXPECT_EQ(Val(report.nOpenInterest), quote.nOpenInterest);
        EXPECT_EQ(Val(report.nReference), Val(info.nPrevClose));
        // The best ask must lie above the best bid, by no more than two steps at the last price.
        EXPECT_GT(Val(report.asks[0].nPrice), Val(report.bids[0].nPrice));
        EXPECT_LE(report.asks[0].nPrice - report.bids[0].nPrice, CSimOptions::Tick(report.nLast) * 2);
    }
}

}  // namespace
