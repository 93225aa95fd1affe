// The close of day's use of the day's ticks: one- and five-minute bars over the session up to the
// last tick, appended in wall-clock time beside the day bar, and the dated quote file of the day
// that history recall reads.
#include "history/MarketDayClose.h"

#include <cstring>
#include <filesystem>
#include <limits>

#include "BaseObject/StkHisData.h"
#include "TickDayTestSupport.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "history/OldTickFile.h"
#include "history/OldTickFileWriter.h"
#include "history/RecallTicks.h"

namespace {

// Closes a day that has ticks and checks the minute bars and the dated quote file it leaves. Ticks
// enter the day's store through Append and the quote is set by hand to match; CloseMarketDay then
// reads both, and its flags choose between bars in the block files and the dated file. Results are
// read back through LoadHisBars or COldTickFile. The fixture attaches its own history files to the
// market and detaches them before the base class is destroyed.
class MarketDayCloseTicksTest : public TickDayTest {
protected:
    MarketDayCloseTicksTest() : TickDayTest(false)
    {
        m_files = std::make_shared<CHisMarketFiles>(*m_market, MarketFolder());
        m_market->SetHisFiles(m_files);
        for (int file : {0, 1, 2}) m_files->Files().Open(file);
    }
    ~MarketDayCloseTicksTest() override { m_market->SetHisFiles(nullptr); }
    std::vector<tagHISDATA> Stored(int kind)
    {
        std::unique_ptr<CStkHisData> bars;
        const int n = LoadHisBars(*m_stk, bars, kind, 0);
        return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA>{};
    }

    // The path is built from kTickDate while the tests close the market's trade date, so both must
    // name the same day.
    std::string DayPath() const { return m_files->GetDatedQuoteFilePath(kTickDate); }
    // The ticks a file keeps of a code; -1 when the file does not open.
    static int Kept(const std::string& path, const std::string& code, CStkTickData& ticks)
    {
        COldTickFile file;
        // -1 keeps a file that does not open apart from one that holds no ticks of the code, which
        // gives 0.
        if (!file.Open(path, nullptr)) return -1;
        return file.ReadTicks(code, ticks, std::numeric_limits<time32_t>::max(), nullptr);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void TradeToday()
    {
        ASSERT_TRUE(Append(m_stk, MakeTick(At(90030), 10100, 10, 2)));
        // Prices are in hundredths, so 10300 is 103, and volumes are the day's running total: this
        // tick adds 20 to the 10 before it.
        ASSERT_TRUE(Append(m_stk, MakeTick(At(90610), 10300, 30, 1)));
        tagSTK_REPORT& r = m_stk->GetReport();
        r.fOpen = r.fLow = 101;
        r.fHigh = r.fLast = 103;
    }

    std::shared_ptr<CHisMarketFiles> m_files;
};

constexpr tagCLOSE_SAVE kTicksOnly{true, false, false, false};

TEST_F(MarketDayCloseTicksTest, TheDaysTicksBecomeMinuteBars)
{
    ASSERT_TRUE(Append(m_stk, MakeTick(At(90030), 10100, 10)));
    ASSERT_TRUE(Append(m_stk, MakeTick(At(90610), 10300, 30)));
    tagSTK_REPORT& r = m_stk->GetReport();
    r.fOpen = r.fLow = 101;
    r.fHigh = r.fLast = 103;
    const time32_t date = m_market->GetTradeDate();

    // The builder's bars run from the session's start to the last tick: 7 of a minute, 2 of five.
    EXPECT_EQ(CloseMarketDay(*m_market, date, {false, true, true, true}), 1 + 7 + 2);

    // At gives real time and the bars hold wall-clock time, so the zone offset is added before
    // comparing.
    const int zone = GetTimeZoneHours() * 3600;
    const std::vector<tagHISDATA> min1 = Stored(3);
    ASSERT_EQ(min1.size(), 7u);
    EXPECT_EQ(min1[0].time, At(90100) + zone);
    EXPECT_FLOAT_EQ(min1[0].fClose, 101);
    EXPECT_FLOAT_EQ(min1[6].fClose, 103);  // 09:06:10 ends in the 09:07 bar
    const std::vector<tagHISDATA> min5 = Stored(4);
    ASSERT_EQ(min5.size(), 2u);
    EXPECT_EQ(min5[0].time, At(90500) + zone);
    EXPECT_FLOAT_EQ(min5[0].fVolume, 10);
    // A bar holds the growth of the running total: 30 - 10 = 20.
    EXPECT_FLOAT_EQ(min5[1].fVolume, 20);
    ASSERT_EQ(Stored(8).size(), 1u);
    EXPECT_TRUE(m_market->m_bCloseDone);
}

TEST_F(MarketDayCloseTicksTest, TheDaysTicksAndQuotesAreKeptInItsDatedQuoteFile)
{
    TradeToday();
    const StkHandle quiet = AddStk("2317");  // traded nothing: no slot
    // The quote has prices but no ticks, which shows that prices alone do not earn a slot.
    quiet->GetReport().fOpen = quiet->GetReport().fHigh = quiet->GetReport().fLow = quiet->GetReport().fLast = 50;
    CloseMarketDay(*m_market, m_market->GetTradeDate(), kTicksOnly);

    COldTickFile file;
    ASSERT_TRUE(file.Open(DayPath(), nullptr));
    EXPECT_EQ(std::filesystem::path(DayPath()).filename(), "20240305.QRT");
    const std::vector<std::pair<std::string, int>> slots = {{"2330", 28}};
    EXPECT_EQ(file.GetSlots(), slots);
    CStkTickData kept(0), today(0);
    ASSERT_EQ(file.ReadTicks("2330", kept, std::numeric_limits<time32_t>::max(), nullptr), 2);
    ASSERT_EQ(LoadStkTicks(m_stk, today, false), 2);
    // Comparing the raw records with those of the day's store covers every field of a tick, not
    // just price and volume.
    EXPECT_EQ(std::memcmp(kept.GetData(), today.GetData(), 2 * sizeof(tagTICKDATA)), 0);
    BYTE quote[kOldTickQuoteBytes];
    ASSERT_TRUE(file.ReadQuote("2330", quote));
    // The file keeps the leading kOldTickQuoteBytes bytes of the report, so the comparison takes
    // the size of the buffer.
    EXPECT_EQ(std::memcmp(quote, &m_stk->GetReport(), sizeof quote), 0);
}

TEST_F(MarketDayCloseTicksTest, WithoutTheTickOptionNoDatedFileIsWritten)
{
    TradeToday();
    CloseMarketDay(*m_market, m_market->GetTradeDate(), {false, true, true, true});
    EXPECT_FALSE(std::filesystem::exists(DayPath()));
}

TEST_F(MarketDayCloseTicksTest, ClosingTheDayAgainKeepsWhatItsFileHeldBeyondTheStore)
{
    // A file of the day that knows "2317", whose ticks today's store no longer has.
    tagTICKDATA earlier{};
    earlier.time = At(91000);
    earlier.fPrice = 50;
    earlier.fVolume = 4;
    {
        // The inner scope destroys the writer before the close works on the same file.
        const std::string quote(kOldTickQuoteBytes, 'q');
        COldTickFileWriter old(DayPath(), 2);
        ASSERT_TRUE(old.Begin());
        ASSERT_TRUE(old.Add("2317", reinterpret_cast<const BYTE*>(quote.data()), &earlier, 1));
        // 2330 gets one older tick here, so a count of 2 after the close shows replacement; adding
        // to it would give 3.
        ASSERT_TRUE(old.Add("2330", reinterpret_cast<const BYTE*>(quote.data()), &earlier, 1));
        ASSERT_TRUE(old.Commit());
    }
    TradeToday();
    CloseMarketDay(*m_market, m_market->GetTradeDate(), kTicksOnly);

    CStkTickData ticks(0);
    EXPECT_EQ(Kept(DayPath(), "2330", ticks), 2);  // the store's day replaces the older ticks
    // The same array is read into again and must now start with the tick of 2317, so ReadTicks has
    // to replace its content.
    ASSERT_EQ(Kept(DayPath(), "2317", ticks), 1);
    EXPECT_EQ(std::memcmp(ticks.GetData(), &earlier, sizeof earlier), 0);
}

TEST_F(MarketDayCloseTicksTest, ADamagedFileOfTheDayIsSetAsideBeforeTheNewOne)
{
    WriteAll(DayPath(), "not a quote file");
    TradeToday();
    CloseMarketDay(*m_market, m_market->GetTradeDate(), kTicksOnly);

    // The damaged bytes survive under the added ".err", while the day's own path gets the new
    // file.
    EXPECT_EQ(ReadAll(DayPath() + ".err"), "not a quote file");
    CStkTickData ticks(0);
    EXPECT_EQ(Kept(DayPath(), "2330", ticks), 2);
    // Exactly one message is expected, naming the full path.
    EXPECT_EQ(Messages(), std::vector<std::string>{DayPath() + " 損壞! 將會自動備份移除!"});
}

// Cancels at the first security.
class CCancelAtOnceSink : public CRecordingUiSink {
public:
    // True from the first question on, so the run stops before any security is done.
    bool IsProgressCancelled() override { return true; }
};

TEST_F(MarketDayCloseTicksTest, ACancelledCloseLeavesTheDaysFileAsItWas)
{
    // This text is no valid quote file either, so the missing ".err" below shows that a cancelled
    // run does not even set a damaged file aside.
    WriteAll(DayPath(), "kept as it is");
    TradeToday();
    CCancelAtOnceSink sink;
    CUiSink* previous = SetUiSink(&sink);
    EXPECT_EQ(CloseMarketDay(*m_market, m_market->GetTradeDate(), kTicksOnly), 0);
    SetUiSink(previous);
    EXPECT_EQ(ReadAll(DayPath()), "kept as it is");
    EXPECT_FALSE(std::filesystem::exists(DayPath() + ".tmp"));
    EXPECT_FALSE(std::filesystem::exists(DayPath() + ".err"));
}

}  // namespace
