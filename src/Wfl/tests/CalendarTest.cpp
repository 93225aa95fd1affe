/*
 * Checks the lunar calendar, stem-branch and five-element functions against a small synthetic day
 * table, so the results do not depend on real calendar data. The table is passed directly to most
 * of the functions, while the series kernel reads the one installed by SetLunarDayTable, which is
 * shared state that its test clears again. Dates are written as (year - 1900) * 10000 + month *
 * 100 + day, and times as hours, minutes and seconds in one number.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <vector>

#include "KernelFixture.h"
#include "Wfl/Calendar.h"
#include "Wfl/FncIds.h"
#include "Wfl/SeriesKernels.h"

namespace {

// The tm fields count years from 1900 and months from 0. A tm_isdst of -1 leaves it open whether
// daylight saving applies on that date.
time32_t LocalMidnight(int year, int month, int day)
{
    std::tm tm = {};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// 500 days from 1983-12-01: lunar year 1984 from its new year on 1984-02-02, and a few solar
// terms of early 1984 and 1985.
std::shared_ptr<CLunarDayTable> MakeTable()
{
    const time32_t base = LocalMidnight(1983, 12, 1);
    std::vector<tagLUNAR_DAY> days(500);
    // 31 days of December, 31 of January and one more put the new year at index 63.
    const int newYear = (LocalMidnight(1984, 2, 2) - base) / 86400;
    for (int i = 0; i < 500; ++i) {
        tagLUNAR_DAY& d = days[static_cast<size_t>(i)];
        // Months are simplified to 30 days. The day before the new year has since = -1 and becomes
        // month 12, day 30 of 1983; since = 30 becomes month 2, day 1 of 1984.
        const int since = i - newYear;
        d = {static_cast<std::int16_t>(since < 0 ? 1983 : 1984),
             static_cast<std::uint8_t>(since < 0 ? 12 : since / 30 % 12 + 1),
             static_cast<std::uint8_t>((since < 0 ? since + 30 : since) % 30 + 1), 0, 0};
    }
    const struct { int y, m, d, term; } terms[] = {
        {1984, 1, 6, 1}, {1984, 1, 21, 2}, {1984, 2, 4, 3}, {1984, 2, 19, 4}, {1984, 3, 5, 5}, {1985, 2, 4, 3}};
    // Terms are set after the fill loop, which resets nSolarTerm to 0 for the whole table. The
    // term of 1984-02-04 lands at index 65.
    for (const auto& t : terms)
        days[static_cast<size_t>((LocalMidnight(t.y, t.m, t.d) - base) / 86400)].nSolarTerm = static_cast<std::uint8_t>(t.term);
    return std::make_shared<CLunarDayTable>(base, std::move(days));
}

TEST(Calendar, NamesAndFormats)
{
    // The cycle of 60 starts at 0 in 1984. 2024 is 40 years later: stem 40 % 10 = 0 is 甲 and
    // branch 40 % 12 = 4 is 辰. The flag drops the animal.
    EXPECT_EQ(FormatGanZhiYear(1984, false), "甲子 鼠年");
    EXPECT_EQ(FormatGanZhiYear(2024, false), "甲辰 龍年");
    EXPECT_EQ(FormatGanZhiYear(2023, true), "癸卯");
    EXPECT_EQ(GetSolarTermName(3), "立春");
    // There are 24 solar terms, so 25 is past the end and gives an empty name.
    EXPECT_EQ(GetSolarTermName(25), "");
    EXPECT_EQ(GetGanZhiName(0), "甲子");
    EXPECT_EQ(GetGanZhiName(59), "癸亥");
    EXPECT_EQ(GetHexagramName(0), "干為天");
    EXPECT_EQ(GetHexagramName(63), "坤為地");
    // The tens are irregular: 20 and 30 are written 二十 and 三十, while 21 to 29 begin with 廿.
    const struct { int day; const char* text; } days[] = {
        {1, "初一"}, {10, "初十"}, {11, "十一"}, {20, "二十"}, {21, "廿一"}, {29, "廿九"}, {30, "三十"}, {31, ""}};
    for (const auto& d : days)
        EXPECT_EQ(FormatLunarDay(d.day), d.text) << d.day;
    EXPECT_EQ(FormatLunarMonth(1, false, true), "一");
    EXPECT_EQ(FormatLunarMonth(1, true, true), "正");
    // The padded form keeps one width: a full-width space with 一月 and two plain spaces with 十一
    // both take six bytes in code page 950. The third argument removes the padding and the 月.
    EXPECT_EQ(FormatLunarMonth(1, false, false), "　一月");
    EXPECT_EQ(FormatLunarMonth(5, false, false), "　五月");
    EXPECT_EQ(FormatLunarMonth(11, false, false), "  十一");
    EXPECT_EQ(FormatLunarMonth(12, false, true), "十二");
    EXPECT_EQ(FormatLunarMonth(13, false, true), "");
}

TEST(Calendar, StemBranchPillars)
{
    const std::shared_ptr<CLunarDayTable> table = MakeTable();
    EXPECT_EQ(GetSolarTermDate(*table, 84, 3), 840204);
    // Term 0 gives 1000101, which in this date form reads 2000-01-01.
    EXPECT_EQ(GetSolarTermDate(*table, 84, 0), 1000101);

    // The last argument picks the pillar: 0 year, 1 month, 2 day, 3 hour. The flag moves the start
    // of the year from the lunar new year to 立春.
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840210, 100000, 0), 0) << "lunar 1984";
    EXPECT_EQ(GetGanZhiIndex(*table, true, 840210, 100000, 0), 0) << "after 立春 on 02-04";
    EXPECT_EQ(GetGanZhiIndex(*table, true, 840120, 100000, 0), 59) << "before 立春";
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840120, 100000, 0), 59) << "lunar 1983";

    EXPECT_EQ(GetGanZhiIndex(*table, false, 840210, 0, 1), 2) << "first lunar month of a 甲 year: 丙寅";
    EXPECT_EQ(GetGanZhiIndex(*table, true, 840210, 0, 1), 2);
    EXPECT_EQ(GetGanZhiIndex(*table, true, 840201, 0, 1), 1) << "before 立春: the 丑 month of the year before";

    // Index 10 means stem 10 % 10 = 0, 甲, and branch 10 % 12 = 10, 戌.
    const int day = GetGanZhiIndex(*table, false, 840210, 0, 2);
    EXPECT_EQ(day, 10) << "1984-02-10 is a 甲戌 day, whatever day the table starts on";
    // 3000 is 00:30:00. A 甲 day begins its hours at index 0, so the 丑 hour below has branch 1.
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840210, 3000, 3), 0) << "the 子 hour of a 甲 day is 甲子";
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840211, 0, 2), (day + 1) % 60);
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840210, 233000, 3), GetGanZhiIndex(*table, false, 840210, 3000, 3))
        << "23:30 and 00:30 are the same 子 hour";
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840210, 13000, 3) % 12, 1) << "01:30 is 丑";
    // A pillar number past 3 gives -1.
    EXPECT_EQ(GetGanZhiIndex(*table, false, 840210, 0, 4), -1);
}

TEST(Calendar, GanZhiKernelNeedsTheTable)
{
    const std::vector<float> dates = {840210, 840120};
    const std::vector<float> times = {0, 0};
    // The installed table outlives a test, so it is cleared first to make the kernel's -1
    // independent of what ran before.
    SetLunarDayTable(nullptr);
    EXPECT_EQ(CKernelBlock(2).Id(FNC_GANZHI).X(dates, 0).Y(times, 0).NumZ(0).Run(CalcPairKernel).first, -1);
    SetLunarDayTable(MakeTable());
    const tagKERNEL_RUN run = CKernelBlock(2).Id(FNC_GANZHI).X(dates, 0).Y(times, 0).NumZ(0).Run(CalcPairKernel);
    // Cleared before the ASSERT, which leaves the test on failure and would otherwise keep the
    // table installed for later tests.
    SetLunarDayTable(nullptr);
    ASSERT_EQ(run.first, 0);
    EXPECT_EQ(run.out, (std::vector<float>{0, 59}));
}

TEST(Calendar, LunarFields)
{
    const std::shared_ptr<CLunarDayTable> table = MakeTable();
    // One hour past midnight still has to find the entry of the same day.
    const time32_t t = LocalMidnight(1984, 2, 2) + 3600;
    EXPECT_EQ(GetLunarYear(*table, t), 1984);
    EXPECT_EQ(GetLunarMonth(*table, t), 1);
    EXPECT_EQ(GetLunarDay(*table, t), 1);
    EXPECT_EQ(GetSolarTermOfDay(*table, LocalMidnight(1984, 2, 4)), 3);
    EXPECT_EQ(GetLunarYear(*table, 0), 1983) << "times before the table clamp to its first day";
    // An empty table has no first day to clamp to, so the year is 0.
    EXPECT_EQ(GetLunarYear(CLunarDayTable(0, {}), t), 0);
}

TEST(Calendar, FiveElements)
{
    // In these cases the relation equals (b - a) modulo 5: 2 to 0 gives 3, and 4 to 0 wraps round
    // to 1.
    const struct { int a, b, relation; } relations[] = {{0, 1, 1}, {0, 2, 2}, {2, 0, 3}, {1, 0, 4}, {3, 3, 0}, {4, 0, 1}};
    for (const auto& r : relations)
        EXPECT_EQ(GetWuXingRelation(r.a, r.b), r.relation) << r.a << "," << r.b;
    // Both orders of a clashing pair, six branches apart, give 3. Where no special pair applies,
    // the result is an element relation, as in the water cases below.
    EXPECT_EQ(GetBranchRelation(0, 6), 3);
    EXPECT_EQ(GetBranchRelation(6, 0), 3);
    EXPECT_EQ(GetBranchRelation(0, 7), 4);
    EXPECT_EQ(GetBranchRelation(0, 3), 5);
    EXPECT_EQ(GetBranchRelation(3, 0), 5);
    EXPECT_EQ(GetBranchRelation(5, 2), 4) << "harm comes before the elements";
    EXPECT_EQ(GetBranchRelation(0, 2), 1) << "water generates wood";
    EXPECT_EQ(GetBranchRelation(0, 5), 2) << "water overcomes fire";
    // -1 fills the unused places. Two branches combine in either order, but for three the order
    // counts: 8, 0, 4 gives 1 while 0, 8, 4 gives -1.
    EXPECT_EQ(GetBranchCombination(0, 1, -1, -1), 4);
    EXPECT_EQ(GetBranchCombination(1, 0, -1, -1), 4);
    EXPECT_EQ(GetBranchCombination(4, 9, -1, -1), 0);
    EXPECT_EQ(GetBranchCombination(6, 7, -1, -1), 4);
    EXPECT_EQ(GetBranchCombination(8, 0, 4, -1), 1);
    EXPECT_EQ(GetBranchCombination(0, 8, 4, -1), -1);
    EXPECT_EQ(GetBranchCombination(1, 4, 7, 10), 4);
    EXPECT_EQ(GetWuXingBySeason(0, 4), 2);
    EXPECT_EQ(GetWuXingBySeason(5, 0), 0);
    EXPECT_EQ(GetBranchOfStage(2, 3), 11);
    EXPECT_EQ(GetBranchOfStage(0, 3), 5);
    EXPECT_EQ(GetBranchOfStage(7, 3), 0);
    EXPECT_EQ(GetWuXing(0, 0), 2);
    EXPECT_EQ(GetWuXing(11, 1), 1);
    EXPECT_EQ(GetWuXing(1, 2), 0);
    EXPECT_EQ(GetWuXing(8, 2), 4);
    // An index of -1 and a kind of 3 both give 0, a number that valid input such as (1, 2) also
    // returns.
    EXPECT_EQ(GetWuXing(-1, 0), 0);
    EXPECT_EQ(GetWuXing(1, 3), 0);
}

}  // namespace
