// The close of day through its public path: which securities take part and the day bars they
// leave in the block file, the dated quote files it removes, and a cancelled run.
#include "history/MarketDayClose.h"

#include <filesystem>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "HisStoreFixture.h"
#include "history/HisBarStore.h"

namespace {

// Runs CloseMarketDay over hand-set quotes and checks its return value, the stored day bars and
// the market's closed flag. The fixture sets up the blocks, the trade date and the open day file;
// a test then fills quotes through Quoted, closes the day and reads the bars back through
// LoadHisBars. DeleteOldQuoteFiles is tested by itself over a table of dates and retention counts,
// and once as part of a close.
constexpr int kDayFile = 0;

// Local midnight of a date, as a market's trade date holds it.
time32_t LocalDay(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // A negative value marks daylight saving as unknown; the zero left by tm{} would claim
    // standard time.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

class MarketDayCloseTest : public HisStoreTest {
protected:
    MarketDayCloseTest()
    {
        m_store.SetFolders(m_dir.Path() + "/", m_dir.Path() + "/", m_dir.Path() + "/");
        CStkType* type = m_store.AddType(std::make_unique<CStkType>("期貨", STK_TYPE_CUSTOM));
        type->AppendBlock(std::make_unique<CStkBlock>("股票", STK_TYPE_CUSTOM))->m_nIndexKind = STK_KIND_STOCK;
        // The order of the blocks matters: futures come second, and the future in the tests
        // carries category key 1.
        type->AppendBlock(std::make_unique<CStkBlock>("期貨", STK_TYPE_CUSTOM))->m_nIndexKind = STK_KIND_FUTURE;
        m_market->SetType(type);
        m_market->SetTradeDate(kDate);
        OpenBlockFile(kDayFile);
    }
    // Quote of a security: open, high, low, last, volume.
    StkHandle Quoted(const std::string& code, float open, float high, float low, float last, float volume)
    {
        // The base fixture has already added 2330, so its handle is reused instead of adding the
        // code twice.
        StkHandle stk = code == "2330" ? m_stk : AddStk(code);
        tagSTK_REPORT& r = stk->GetReport();
        r.fOpen = open;
        r.fHigh = high;
        r.fLow = low;
        r.fLast = last;
        r.fVolume = volume;
        r.fAmount = volume * last;
        return stk;
    }
    std::vector<tagHISDATA> DayBars(CStk& stk)
    {
        std::unique_ptr<CStkHisData> bars;
        const int n = LoadHisBars(stk, bars, 8, 0);
        // With no bars the pointer may be empty, so the count is checked before it is used.
        return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA>{};
    }

    // Member initialisers run before the constructor body, so SetTradeDate there already gets this
    // date.
    const time32_t kDate = LocalDay(2009, 3, 31);
    const tagCLOSE_SAVE kDayOnly{false, false, false, true};
};

// A price is enough for a bar: 2303 has no volume and still gets one, while 2330, with neither
// price nor volume, is left out. That makes three bars from four securities.
TEST_F(MarketDayCloseTest, TradedSecuritiesGetTheirDayBar)
{
    const StkHandle idle = Quoted("2330", 0, 0, 0, 0, 0);
    const StkHandle priced = Quoted("2303", 10, 11, 9, 10.5f, 0);
    const StkHandle future = Quoted("TXF", 99, 100, 98, 100, 500);
    future->SetCategoryKey(1);
    future->GetReport().fAvgPrice = 101;  // the settlement price
    future->GetReport().fTickCount = 321.7f;
    const StkHandle index = Quoted("TWII", 7000, 7100, 6900, 7050, 1e6f);
    index->AddFlags(STK_FLAG_INDEX);
    index->GetReport().fBuyVolume[0] = 612.9f;   // rising members
    index->GetReport().fSellVolume[0] = 301.2f;  // falling members

    EXPECT_EQ(CloseMarketDay(*m_market, kDate, kDayOnly), 3);

    EXPECT_TRUE(DayBars(*idle).empty());
    ASSERT_EQ(DayBars(*priced).size(), 1u);
    // Stored times are wall clock read as UTC, so the bar is compared with WallDay and not with
    // kDate, which is local midnight.
    EXPECT_EQ(DayBars(*priced)[0].time, WallDay(2009, 3, 31));
    EXPECT_FLOAT_EQ(DayBars(*priced)[0].fClose, 10.5f);
    ASSERT_EQ(DayBars(*future).size(), 1u);
    const tagHISDATA f = DayBars(*future)[0];
    // The future closes at its settlement price 101, not at its last price 100. The high is raised
    // from 100 to 101 to take in the close; the low stays 98.
    EXPECT_FLOAT_EQ(f.fClose, 101);
    EXPECT_FLOAT_EQ(f.fHigh, 101);
    EXPECT_FLOAT_EQ(f.fLow, 98);
    // Fractions are cut off, not rounded: 321.7 becomes 321, and below 612.9 becomes 612.
    EXPECT_EQ(f.counts.nTrades, 321);
    ASSERT_EQ(DayBars(*index).size(), 1u);
    EXPECT_EQ(DayBars(*index)[0].counts.index.wAdvance, 612);
    EXPECT_EQ(DayBars(*index)[0].counts.index.wDecline, 301);
    EXPECT_TRUE(m_market->m_bCloseDone);
    EXPECT_EQ(m_market->m_tLastCloseDate, kDate);
}

TEST_F(MarketDayCloseTest, WithoutDayBarsNothingIsStoredButTheMarketCloses)
{
    Quoted("2330", 10, 11, 9, 10.5f, 100);
    // Only the tick flag is set, so the count of stored bars is 0, yet the market is marked
    // closed.
    EXPECT_EQ(CloseMarketDay(*m_market, kDate, {true, false, false, false}), 0);
    EXPECT_TRUE(DayBars(*m_stk).empty());
    EXPECT_TRUE(m_market->m_bCloseDone);
}

// Cancels from the second security on.
class CCancellingSink : public CRecordingUiSink {
public:
    void StepProgress(int delta) override
    {
        steps += delta;
        CRecordingUiSink::StepProgress(delta);
    }
    // The answer turns true once two steps are reported; the test expects the bar of 2303 to be
    // stored by then and that of 2330 not.
    bool IsProgressCancelled() override { return steps >= 2; }
    int steps = 0;
};

TEST_F(MarketDayCloseTest, CancelAfterTheFirstSecurityLeavesTheMarketOpen)
{
    // 2303 must be handled before 2330 although the fixture added 2330 first, so the test relies
    // on an order other than that of adding.
    const StkHandle first = Quoted("2303", 10, 11, 9, 10.5f, 100);
    const StkHandle second = Quoted("2330", 500, 510, 490, 505, 100);
    CCancellingSink sink;
    CUiSink* previous = SetUiSink(&sink);
    const int stored = CloseMarketDay(*m_market, kDate, kDayOnly);
    // The sink is a local object, so the previous one goes back before the test ends.
    SetUiSink(previous);
    // A cancelled run returns 0 even though one bar was appended.
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(DayBars(*first).size(), 1u);  // what was appended stays
    EXPECT_TRUE(DayBars(*second).empty());
    EXPECT_FALSE(m_market->m_bCloseDone);
}

TEST_F(MarketDayCloseTest, DatedQuoteFilesOlderThanTheTickRetentionGo)
{
    const std::string folder = m_dir / "TW";
    const std::vector<std::string> names = {"20090316.QRT", "20090317.QRT", "20090310.qrt", "20231201.QRT",
                                            "2009031.QRT",  "20090301.TXT", "abcdefgh.QRT"};
    struct Case {
        time32_t tradeDate;
        int keepDays;
        std::vector<std::string> kept;
    };
    // A file dated on the cut-off stays, and a lower-case extension counts too. For 1 March 2024
    // the cut-off is 16 February, so the file of December 2023 goes as well. Zero days kept
    // removes nothing, and names that are not eight digits with the QRT extension are left alone.
    const Case cases[] = {
        // 10 days kept on 31 March 2009: 14 calendar days, the cut-off is 17 March.
        {kDate, 10, {"20090317.QRT", "20231201.QRT", "2009031.QRT", "20090301.TXT", "abcdefgh.QRT"}},
        {LocalDay(2024, 3, 1), 10, {"2009031.QRT", "20090301.TXT", "abcdefgh.QRT"}},
        {kDate, 0, names},
    };
    for (const Case& c : cases) {
        // The files are written anew for each case, since the case before may have removed some.
        for (const std::string& name : names) WriteAll(folder + "/" + name, "q");
        DeleteOldQuoteFiles(folder, c.tradeDate, c.keepDays);
        std::vector<std::string> kept;
        for (const std::string& name : names)
            if (std::filesystem::exists(folder + "/" + name)) kept.push_back(name);
        EXPECT_EQ(kept, c.kept) << c.keepDays;
    }
}

TEST_F(MarketDayCloseTest, TheCloseRemovesTheMarketsOldQuoteFiles)
{
    tagHIS_BAR_OPTIONS options;
    options.nTickDaysKept = 10;
    SetHisBarOptions(options);
    WriteAll(m_dir / "TW/20090316.QRT", "q");
    WriteAll(m_dir / "TW/20090317.QRT", "q");
    // The old files go even though kDayOnly leaves the tick flag off.
    CloseMarketDay(*m_market, kDate, kDayOnly);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "TW/20090316.QRT"));
    EXPECT_TRUE(std::filesystem::exists(m_dir / "TW/20090317.QRT"));
}

}  // namespace
