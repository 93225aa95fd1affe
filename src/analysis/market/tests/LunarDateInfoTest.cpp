/*
 * Checks the table that gives each day from 1970-01-02 to 2030-12-31 its lunar date, weekday and
 * solar term. The first tests build it in memory or through Load in a test folder and compare
 * records and file bytes with known days; damaged copies of the file must give way to a fresh
 * build. The later tests install a loaded table for the whole program and read it through
 * indicator formulas and lunar month bars. Because installing is global, both fixtures uninstall
 * when they end.
 */
#include "analysis/market/LunarDateInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "BaseObject/LunarDay.h"
#include "BaseObject/StkOptions.h"
#include "CorrTestSupport.h"
#include "Wfl/FncRunner.h"
#include "foundation/CycleHelpers.h"
#include "foundation/WholeFile.h"
#include "platform/base/File.h"

using namespace corrtest;

namespace {

// Both ends count: 61 years of 365 days and 15 leap days make 22,280, less 1970-01-01.
constexpr int kDays = 22279;
constexpr size_t kFileSize = 12 + 6 * kDays;  // 133,686 bytes

time32_t LocalAt(int y, int m, int d, int hour = 0)
{
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = hour;
    // -1 leaves it to the C library whether daylight saving time applies on that date; a fixed 0
    // would put summer midnights an hour off.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// Days from 1970-01-02, the table's first day, counted plainly (1970..2030: every fourth year leaps).
int DayIndexOf(int y, int m, int d)
{
    // Days before each month in a common year. The 2 taken off at the end makes 1970-01-02 index
    // 0; 2013-06-13 gives 15706 + 151 + 13 - 2 = 15868.
    constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int n = 0;
    for (int year = 1970; year < y; ++year) n += year % 4 == 0 ? 366 : 365;
    return n + kBefore[m - 1] + (y % 4 == 0 && m > 2 ? 1 : 0) + d - 2;
}

// One day as the file holds it: year in bytes 0 and 1, low byte first, then month in 2, day in 3,
// weekday in 4 and solar term in 5. The tests that alter a file reach into it by these offsets.
std::string Record(int year, int month, int day, int weekDay, int term)
{
    std::string bytes;
    PutLe<std::int16_t>(bytes, static_cast<std::int16_t>(year));
    for (int b : {month, day, weekDay, term}) bytes += static_cast<char>(b);
    return bytes;
}

class LunarDateInfoTest : public ::testing::Test {
protected:
    LunarDateInfoTest() { std::filesystem::create_directories(SystemDir()); }
    ~LunarDateInfoTest() override { CLunarDateInfo::Uninstall(); }

    std::string SystemDir() const { return m_dir.Path() + "/System/"; }
    std::string FilePath() const { return SystemDir() + CLunarDateInfo::kFileName; }
    std::string FileBytes() const
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(FilePath(), bytes));
        return bytes;
    }
    // The file as a first start writes it.
    std::string BuiltBytes()
    {
        CLunarDateInfo info;
        EXPECT_TRUE(info.Load(SystemDir()));
        return FileBytes();
    }

    CTestFolder m_dir;
};

TEST_F(LunarDateInfoTest, TheDayTableHoldsEveryDayFrom1970To2030)
{
    CLunarDateInfo info;
    info.Build();
    EXPECT_EQ(info.m_nDays, kDays);
    EXPECT_EQ(info.m_tBase, LocalAt(1970, 1, 2));
    EXPECT_EQ(info.m_tEnd, LocalAt(2030, 12, 31));
    // Weekdays run on without a gap: 1970-01-02 was a Friday (6), and no day slips at a clock change.
    const CLunarDayTable& table = *info.GetTable();
    // 1 is Sunday and 7 Saturday: index 0 gives (0 + 5) % 7 + 1 = 6, and index 2 starts again at
    // 1.
    for (int i = 0; i < kDays; ++i) ASSERT_EQ(table.GetRecordAt(i)->nWeekDay, (i + 5) % 7 + 1) << i;
    struct Case {
        const char* what;
        time32_t t;
        int index;
    };
    // Times outside the table are held to its first or last day. Under daylight saving time local
    // midnight comes an hour early in elapsed seconds, so a plain division by 86,400 would land on
    // the day before; the 23:00 case catches rounding to the nearest day instead.
    const Case cases[] = {
        {"before the first day", LocalAt(1970, 1, 1, 12), 0},
        {"the first day", LocalAt(1970, 1, 2), 0},
        {"noon of the second day", LocalAt(1970, 1, 3, 12), 1},
        {"midnight in daylight saving time", LocalAt(1974, 6, 1), DayIndexOf(1974, 6, 1)},
        {"late evening in daylight saving time", LocalAt(1979, 8, 31, 23), DayIndexOf(1979, 8, 31)},
        {"2013-06-13", LocalAt(2013, 6, 13, 9), DayIndexOf(2013, 6, 13)},
        {"the last day", LocalAt(2030, 12, 31, 23), kDays - 1},
        {"after the last day", LocalAt(2035, 1, 1), kDays - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(info.GetDayIndex(c.t), c.index) << c.what;
    const tagLUNAR_DAY* day = info.GetDayRecord(LocalAt(2013, 6, 13));
    ASSERT_NE(day, nullptr);
    // The record in memory must have the byte layout of the file, so it is compared as raw bytes.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(day), 6), Record(2013, 5, 6, 5, 0));
    EXPECT_EQ(info.GetDayRecord(LocalAt(1974, 6, 1))->nWeekDay, 7) << "a Saturday";
    // Terms are numbered from 小寒 as 1, so 夏至 is 12 and 冬至 24; 0 marks a day without one.
    EXPECT_EQ(info.GetDayRecord(LocalAt(2013, 6, 21))->nSolarTerm, 12);
    EXPECT_EQ(info.GetDayRecord(LocalAt(2013, 2, 10))->nDay, 1);
}

TEST_F(LunarDateInfoTest, LunarDatHasTheHeadAndSixByteRecords)
{
    CLunarDateInfo info;
    EXPECT_TRUE(info.Load(SystemDir())) << "a first start builds the file";
    const std::string bytes = FileBytes();
    ASSERT_EQ(bytes.size(), kFileSize);
    std::string head;
    PutLe<std::int32_t>(head, LocalAt(1970, 1, 2));
    PutLe<std::int32_t>(head, LocalAt(2030, 12, 31));
    PutLe<std::int32_t>(head, kDays);
    EXPECT_EQ(bytes.substr(0, 12), head);
    const auto at = [&](int y, int m, int d) { return bytes.substr(12 + 6 * static_cast<size_t>(DayIndexOf(y, m, d)), 6); };
    EXPECT_EQ(at(1970, 1, 2), Record(1969, 11, 25, 6, 0));
    EXPECT_EQ(at(2013, 6, 13), Record(2013, 5, 6, 5, 0));
    EXPECT_EQ(at(2013, 12, 22), Record(2013, 11, 20, 1, 24));
    // The last day has index 22278, so its record starts at 12 + 6 * 22278 = 133,680, six bytes
    // before the end.
    EXPECT_EQ(at(2030, 12, 31), bytes.substr(kFileSize - 6));
    // Read back and written again: the same bytes.
    CLunarDateInfo again;
    EXPECT_TRUE(again.Load(SystemDir()));
    EXPECT_TRUE(again.Save());
    EXPECT_EQ(FileBytes(), bytes);
}

TEST_F(LunarDateInfoTest, AGoodFileIsTakenAsItIs)
{
    std::string bytes = BuiltBytes();
    // Record 100 starts at byte 612, and byte 3 of it is the lunar day. Reading 29 back shows that
    // the table came from the file and was not built anew.
    bytes[12 + 6 * 100 + 3] = 29;  // a day the checks do not look at
    ASSERT_TRUE(WriteWholeFile(FilePath(), bytes));
    CLunarDateInfo info;
    EXPECT_TRUE(info.Load(SystemDir()));
    EXPECT_EQ(info.GetTable()->GetRecordAt(100)->nDay, 29);
    EXPECT_FALSE(CFile::Exists(FilePath() + ".err"));
}

TEST_F(LunarDateInfoTest, ADamagedFileIsSetAsideAndRebuilt)
{
    const std::string good = BuiltBytes();
    std::string noDays;
    PutLe<std::int32_t>(noDays, LocalAt(1970, 1, 2));
    PutLe<std::int32_t>(noDays, LocalAt(2030, 12, 31));
    PutLe<std::int32_t>(noDays, 0);
    std::string day7 = good;
    // Byte 12 + 6 * 15868 + 3 = 95,223, where the good file has lunar day 6.
    day7[12 + 6 * static_cast<size_t>(DayIndexOf(2013, 6, 13)) + 3] = 7;
    std::string sameFirstDays = good;
    // Copies record 0 (bytes 12 to 17) over record 1 (bytes 18 to 23).
    std::memcpy(sameFirstDays.data() + 18, good.data() + 12, 6);
    std::string otherZone = good;
    // An hour later than local midnight, as the head would read if written in a zone one hour
    // further west.
    const std::int32_t shifted = LocalAt(1970, 1, 2) + 3600;
    std::memcpy(otherZone.data(), &shifted, 4);
    std::string longer = good + std::string(6, '\0');
    // The days of the earlier, coarser tables: 小暑 2016 on 07-06.
    std::string earlyTerm = good;
    earlyTerm[12 + 6 * static_cast<size_t>(DayIndexOf(2016, 7, 6)) + 5] = 13;
    // The term is moved from 07-07, not doubled, so the year still has the same number of terms.
    earlyTerm[12 + 6 * static_cast<size_t>(DayIndexOf(2016, 7, 7)) + 5] = 0;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a head with no days", noDays},
        {"2013-06-13 as day 7", day7},
        {"the first two days the same", sameFirstDays},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a record more than the count", longer},
        {"days of another time zone", otherZone},
        {"a term of the coarser tables", earlyTerm},
        {"shorter than the head", good.substr(0, 7)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteWholeFile(FilePath(), c.bytes)) << c.what;
        CLunarDateInfo info;
        // Load reports success after a rebuild too; the .err copy is what shows that the damage
        // was noticed.
        EXPECT_TRUE(info.Load(SystemDir())) << c.what;
        EXPECT_EQ(info.m_nDays, kDays) << c.what;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 133,686 bytes.
        EXPECT_TRUE(FileBytes() == good) << c.what << ": rebuilt to the same bytes";
        std::string aside;
        EXPECT_TRUE(ReadWholeFile(FilePath() + ".err", aside)) << c.what;
        EXPECT_TRUE(aside == c.bytes) << c.what << ": the damaged file is kept";
        // Removed so that the next case cannot pass on the copy this one left.
        CFile::Remove(FilePath() + ".err");
    }
}

// The installed table serves formulas and the lunar multi-day bars of a security's history.
class LunarInstalledTest : public CCorrTest {
protected:
    LunarInstalledTest()
    {
        std::filesystem::create_directories(m_dir.Path() + "/System/");
        m_info.Load(m_dir.Path() + "/System/");
    }
    // This body runs before m_info is destroyed, so the table is uninstalled while it still
    // exists. Periods and options are set program-wide and go back to their defaults for the next
    // test.
    ~LunarInstalledTest() override
    {
        CLunarDateInfo::Uninstall();
        SetCustomPeriods(tagCUSTOM_PERIODS());
        SetStkOptions(tagSTK_OPTIONS());
    }

    // Day bars of volume 1000 from 2013-01-01 to 2013-03-31.
    StkHandle AddFirstQuarterOf2013()
    {
        // Comes to -4018, the days from 2024-01-02 back to the first bar. The 90 bars are 31 + 28
        // + 31, one for every calendar day, weekends included.
        const int first = DayIndexOf(2013, 1, 1) - DayIndexOf(2024, 1, 2);
        return AddStk("2330", first, Rising(90, 10));
    }
    // The last value of each line of an indicator over the day bars.
    std::vector<float> LastValues(const StkHandle& stk, const std::string& source, int lines, int bar)
    {
        CFormula* formula = AddIndicator("LUNAR", source);
        // The runner gets a plain pointer to these bars, so they are declared before it and
        // outlive it.
        const std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY);
        CFncRunner runner(0);
        runner.SetStock(stk);
        runner.SetHisData(bars.get());
        runner.SetFormula(MakeRunUnit(*formula));
        EXPECT_EQ(runner.Run(), 0);
        std::vector<float> values;
        for (int i = 0; i < lines; ++i) {
            // The value is read at the given bar, which need not be the last; -99 stands for a
            // line without any valid value.
            const CDataArray& line = *runner.GetResult(i).m_pData;
            values.push_back(line.GetFirstValid() < 0 ? -99.0f : line[bar]);
        }
        return values;
    }

    CLunarDateInfo m_info;
};

TEST_F(LunarInstalledTest, FormulasReadLunarDatesTermsAndPillars)
{
    const StkHandle stk = AddFirstQuarterOf2013();
    const char* source = "A:LYEAR; B:LMONTH; D:LDAY; T:LSOLARTERM(DATE); G:GANZHI(DATE,TIME,2);";
    // 33 - (-1) = 34, which is also the bar's index because the bars skip no day.
    const int feb4 = DayIndexOf(2013, 2, 4) - DayIndexOf(2013, 1, 1);
    EXPECT_EQ(LastValues(stk, source, 5, feb4), (std::vector<float>{-99, -99, -99, -99, -99})) << "nothing installed";
    // Comes after the check without a table. The pillar counts from 甲子 as 0, so 辛丑, the 38th of
    // the sixty, reads 37.
    m_info.Install();
    // 2013-02-04: lunar 2012/12/24, 立春 (3); its day pillar 辛丑 (37).
    EXPECT_EQ(LastValues(stk, source, 5, feb4), (std::vector<float>{2012, 12, 24, 3, 37}));
}

TEST_F(LunarInstalledTest, LunarMonthBarsBreakAtTheLunarNewYear)
{
    const StkHandle stk = AddFirstQuarterOf2013();
    tagCUSTOM_PERIODS periods;
    periods.nLunarMode = 1;
    periods.nLunarLineKind = 0;
    SetCustomPeriods(periods);
    tagSTK_OPTIONS options;
    options.bLunarStartDayFixed = 1;
    options.nLunarStartDay = 1;
    SetStkOptions(options);
    // The table must be in place before GetPeriodData groups the days into lunar months.
    m_info.Install();
    const std::unique_ptr<CStkHisData> months = stk->GetPeriodData(PERIOD_MULTI_DAY);
    ASSERT_NE(months, nullptr);
    std::vector<float> volumes;
    // At 1000 a day the volumes count days: 11 up to 01-11, 29 up to 02-09, 30 up to 03-11 and 20
    // up to 03-31, 90 in all.
    for (int i = 0; i < months->GetCount(); ++i) volumes.push_back((*months)[i].fVolume);
    // Lunar 2012/11/20 .. 11/30, month 12 from 01-12, 2013/1 from 02-10 (not 02-01), 2 from 03-12.
    EXPECT_EQ(volumes, (std::vector<float>{11000, 29000, 30000, 20000}));
}

}  // namespace
