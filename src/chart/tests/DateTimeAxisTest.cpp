/*
 * Checks how a time axis extends its bar times into the future, finds bars by time and paints the
 * date strip for day, week, minute and lunar data. Load copies generated bars into an axis and
 * fixes its geometry, which has to happen before Paint. CTimeAxisPicture then draws the axis on a
 * canvas with the plot at y 0 to 199 and the strip from 200 down. The tests read the result as
 * pixels, as grid positions, and as the label texts that CRecordingTimeAxis keeps while drawing.
 */
#include "chart/DateTimeAxis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Wfl/LunarDayTable.h"
#include "chart/ChartColors.h"
#include "chart/ChartCtrl.h"
#include "chart/tests/ChartTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kDay = 8;
// A period code, not a length: bars of this kind are one minute apart, so in a series starting at
// 9:01 the bar at 9:04 has index 3.
constexpr int kMinute = 3;

// A time axis that keeps what it writes.
class CRecordingTimeAxis : public CDateTimeAxis {
public:
    std::vector<std::pair<int, std::string>> m_labels;

protected:
    // Records and then passes on to the base, so the picture stays the same. m_labels keeps the
    // drawing order, which the tests rely on when they read the first label.
    void DrawLabel(CDC* pDC, int x, int y, const std::string& text) override
    {
        m_labels.emplace_back(x, text);
        CDateTimeAxis::DrawLabel(pDC, x, y, text);
    }
};

// An axis over the bars, its strip below a plot, showing all of them.
void Load(CDateTimeAxis& axis, std::unique_ptr<CStkHisData> bars, int width = 620)
{
    axis.SetKind(AXIS_INDEX);
    axis.SetRect(0, 200, width, 220);
    axis.m_rcPlot = CRect(0, 0, width, 199);
    const int count = bars->GetCount();
    // The bars die with the parameter when Load returns, so the axis is given its own copy.
    // LoadBarTimes works on that copy and therefore comes after it.
    axis.MakeHisData().CopyFrom(bars.get());
    axis.LoadBarTimes();
    // With the default width, 100 bars get about 620 / 99 = 6.3 pixels each and 700 bars about
    // 0.9, so the tests choose their layout through the bar count.
    axis.SetRangeF(0, static_cast<float>(count - 1));
}

// The expected time n day periods after last. Counting starts at the last real bar, so table index
// count + 5 corresponds to n = 6.
time32_t FutureTime(time32_t last, int n)
{
    return AddBarPeriods(last, kDay, n, nullptr, 0, nullptr);
}

TEST(DateTimeAxis, BarTimesRunTwentyBarsIntoTheFutureAndGrowOnDemand)
{
    const int count = 30;
    CDateTimeAxis axis;
    Load(axis, MakeBars(kDay, LocalTime(2024, 1, 2, 15), count));
    const time32_t last = axis.GetBarTime(count - 1);
    EXPECT_EQ(axis.GetTimeCount(), count + 20);

    EXPECT_EQ(axis.GetBarTime(count + 5), FutureTime(last, 6));
    EXPECT_EQ(axis.GetTimeCount(), count + 20);  // already there

    // Index 55 lies past the 50 stored times (0 to 49), so the table grows just far enough to hold
    // it: 56 entries, which is count + 26.
    const time32_t t25 = axis.GetBarTime(count + 25);
    EXPECT_EQ(t25, FutureTime(last, 26));
    EXPECT_EQ(axis.GetTimeCount(), count + 26);
    EXPECT_EQ(axis.FindBarIndex(t25, TRUE), count + 25);
    EXPECT_EQ(axis.FindBarIndex(t25, FALSE), count - 1);

    // Beyond what generating 999 bars reaches: reported 1000 bars after the table's end.
    const int end = axis.GetTimeCount() - 1;
    EXPECT_EQ(axis.FindBarIndex(FutureTime(axis.GetBarTime(end), 1200), TRUE), end + 1000);
    EXPECT_EQ(axis.GetTimeCount(), count + 26);  // finding does not store

    // Asking far ahead grows the table by 1000 at the most and answers its last time.
    const time32_t far = axis.GetBarTime(count + 5000);
    EXPECT_EQ(axis.GetTimeCount(), count + 26 + 1000);
    EXPECT_EQ(far, axis.GetBarTime(axis.GetTimeCount() - 1));
    EXPECT_EQ(axis.GetBarTime(-3), axis.GetBarTime(0));
}

TEST(DateTimeAxis, FindBarIndexOfTimes)
{
    CDateTimeAxis days;
    Load(days, MakeBars(kDay, LocalTime(2024, 1, 1, 15), 10));  // Monday 1 .. Friday 12 January
    CDateTimeAxis trend;
    auto minutes = MakeBars(kMinute, LocalTime(2024, 1, 2, 9, 1), 10);
    // Trend data has to match a bar's time exactly: 30 seconds past 9:04 gives -1, where day bars
    // fall back to the bar before.
    minutes->SetKind(1);  // real-time trend data
    Load(trend, std::move(minutes));
    CDateTimeAxis narrow;
    Load(narrow, MakeBars(kDay, LocalTime(2024, 1, 1, 15), 10), 10);
    narrow.SetRect(100, 200, 40, 220);  // a strip turned inside out
    narrow.SetRangeF(0, 9);
    ASSERT_LT(narrow.m_nLabelGap, 0);

    const struct { const char* name; CDateTimeAxis* axis; time32_t t; int index; } cases[] = {
        {"exact bar", &days, LocalTime(2024, 1, 4, 15), 3},
        {"same day, another hour", &days, LocalTime(2024, 1, 4, 9), 3},
        {"Saturday: the Friday before", &days, LocalTime(2024, 1, 6, 12), 4},
        {"before the first bar", &days, LocalTime(2023, 12, 20), 0},
        {"trend bar", &trend, LocalTime(2024, 1, 2, 9, 4), 3},
        {"no trend bar at that time", &trend, LocalTime(2024, 1, 2, 9, 4) + 30, -1},
        {"negative pixel span", &narrow, LocalTime(2024, 1, 4, 15), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.axis->FindBarIndex(c.t, TRUE), c.index) << c.name;

    CDateTimeAxis empty;
    EXPECT_EQ(empty.FindBarIndex(LocalTime(2024, 1, 4), TRUE), 0);
    EXPECT_NEAR(empty.GetBarTime(7), Time32Now(), 5);
}

// Paints a loaded axis as the main chart does (grid pass), with the vertical grid option on.
class CTimeAxisPicture {
public:
    explicit CTimeAxisPicture(int width = 620) : m_canvas(width, 220, ChartColor(CLR_CHART_BACK)), m_width(width) {}
    // The old pen goes back into the context before the local pen is destroyed, since a pen must
    // not be deleted while selected. The axis never clears m_labels, so painting it twice would
    // list its labels twice.
    void Paint(CRecordingTimeAxis& axis)
    {
        COptionScope grid(EOption::GridLinesV, 1);
        CPen pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
        CPen* pOld = m_canvas.dc().SelectObject(&pen);
        m_canvas.dc().SetBkMode(TRANSPARENT);
        axis.Draw(&m_canvas.dc(), FALSE, TRUE);
        m_canvas.dc().SelectObject(pOld);
    }
    std::set<int> GridX(const CDateTimeAxis& axis) const
    {
        return std::set<int>(axis.m_arrGridX, axis.m_arrGridX + axis.m_nGridCount);
    }
    COLORREF At(int x, int y) const { return m_canvas.At(x, y); }

    CCanvas m_canvas;
    int m_width;
};

TEST(DateTimeAxis, WideDayBarsGetWeekSeparatorsMonthsAndYears)
{
    CChartGrab grab;
    CRecordingTimeAxis axis;
    Load(axis, MakeBars(kDay, LocalTime(2023, 10, 2, 15), 100));  // 2 October 2023 .. mid-February
    ASSERT_GT(axis.m_fPixPerUnit, 5.0f);
    CTimeAxisPicture pic;
    pic.Paint(axis);
    const std::string png = grab.Save(pic.m_canvas, "time-axis-days");

    const COLORREF line = ChartColor(CLR_AXIS_LINE);
    const std::set<int> grid = pic.GridX(axis);
    int yearBar = -1;
    for (int i = 1; i < 100; ++i) {
        const tagDATE_PARTS& p = axis.GetDateParts(i);
        const int x = axis.LinearValueToPixel(i);
        // Weekday 2 is Monday, so Sunday counts as 1. A Monday that opens a month is left out,
        // because a month change has its own line.
        if (p.wWeekday == 2 && p.wMonth == axis.GetDateParts(i - 1).wMonth) {  // a Monday
            EXPECT_TRUE(grid.count(x)) << i << " " << png;
            // The separator ends about a third of the way down the strip: 20 / 3 = 6, so y = 205
            // is painted and y = 207 is not.
            EXPECT_EQ(pic.At(x, 200 + 20 / 3 - 1), line) << i;
            EXPECT_NE(pic.At(x, 200 + 20 / 3 + 1), line) << i;
        }
        if (p.wYear == 2024 && yearBar < 0)
            yearBar = i;
    }
    ASSERT_GT(yearBar, 0);
    const int xYear = axis.LinearValueToPixel(yearBar);
    EXPECT_EQ(pic.At(xYear, 218), line);  // the year's line runs the strip's height

    ASSERT_FALSE(axis.m_labels.empty());
    EXPECT_EQ(axis.m_labels.front().second, "2023");
    int lastMonthX = -100;
    bool sawYear = false;
    for (size_t i = 1; i < axis.m_labels.size(); ++i) {
        const auto& [x, text] = axis.m_labels[i];
        if (text == "2024") {
            EXPECT_EQ(x, xYear + 2);
            sawYear = true;
            continue;
        }
        ASSERT_EQ(text.size(), 2u) << text;
        EXPECT_GE(x - lastMonthX, 30) << text;
        lastMonthX = x;
    }
    EXPECT_TRUE(sawYear);
    EXPECT_EQ(axis.m_labels[1].second, "11");
}

TEST(DateTimeAxis, NarrowDayBarsShowYearsOnly)
{
    CRecordingTimeAxis axis;
    // 700 weekdays are 140 weeks, from March 2021 into November 2023, hence three year labels.
    Load(axis, MakeBars(kDay, LocalTime(2021, 3, 1, 15), 700));
    ASSERT_LE(axis.m_fPixPerUnit, 1.0f);
    CTimeAxisPicture pic;
    pic.Paint(axis);
    std::vector<std::string> texts;
    for (const auto& label : axis.m_labels)
        texts.push_back(label.second);
    EXPECT_EQ(texts, (std::vector<std::string>{"2021", "2022", "2023"}));
}

TEST(DateTimeAxis, MinuteBarsOfOneDayShowTimesAndOfSeveralDaysTheDates)
{
    CRecordingTimeAxis oneDay;
    Load(oneDay, MakeBars(kMinute, LocalTime(2024, 3, 5, 9, 1), 270));
    CTimeAxisPicture pic;
    pic.Paint(oneDay);
    pic.m_canvas.dc().SelectObject(&ChartTextFont());
    ASSERT_GT(oneDay.m_labels.size(), 3u);
    EXPECT_EQ(oneDay.m_labels.front().second, "2024/03/05");
    int previousEnd = 0;
    time32_t previous = 0;
    for (size_t i = 1; i < oneDay.m_labels.size(); ++i) {
        const auto& [x, text] = oneDay.m_labels[i];
        ASSERT_EQ(text.size(), 5u) << text;
        const int hour = std::stoi(text.substr(0, 2));
        const int minute = std::stoi(text.substr(3, 2));
        const time32_t t = LocalTime(2024, 3, 5, hour, minute);
        // Labels are at least five minutes apart and must also clear the text before by more than
        // 15 pixels. At about 2.3 pixels a bar, five minutes are only 11.5 pixels, so here the
        // text width decides.
        EXPECT_GE(t - previous, 300) << text;
        EXPECT_GT(x - 2, previousEnd + 15) << text;
        previous = t;
        previousEnd = x - 2 + pic.m_canvas.dc().GetTextExtent(text).cx;
    }

    // Three days of minute bars: each new day gets its date.
    auto bars = std::make_unique<CStkHisData>(0, kMinute);
    for (int day = 5; day <= 7; ++day) {
        auto one = MakeBars(kMinute, LocalTime(2024, 3, day, 9, 1), 270);
        bars->Append(one->GetData(), one->GetCount());
    }
    CRecordingTimeAxis days;
    Load(days, std::move(bars));
    CTimeAxisPicture pic2;
    pic2.Paint(days);
    std::vector<std::string> texts;
    for (const auto& label : days.m_labels)
        texts.push_back(label.second);
    EXPECT_EQ(texts, (std::vector<std::string>{"2024/03/05", "03/06", "03/07"}));
}

TEST(DateTimeAxis, LunarDaysGetMoonPhaseAndTermMarks)
{
    // A lunar calendar of our own: 30-day months starting on 1 October 2023, a term every 15 days.
    const time32_t base = LocalTime(2023, 10, 1);
    std::vector<tagLUNAR_DAY> days;
    // Day i is in month i / 30, counted from month 9 of 2023: i = 119 is day 30 of month 12, and i
    // = 120 gives (4 + 8) / 12 = 1, so day 1 of month 1 of 2024. Terms fall on days 4 and 19 of a
    // month, so never on a moon phase day.
    for (int i = 0; i < 400; ++i)
        days.push_back({static_cast<std::int16_t>(2023 + (i / 30 + 8) / 12), static_cast<std::uint8_t>((i / 30 + 8) % 12 + 1),
                        static_cast<std::uint8_t>(i % 30 + 1), 0, static_cast<std::uint8_t>(i % 15 == 3 ? 1 : 0)});
    SetLunarDayTable(std::make_shared<CLunarDayTable>(base, std::move(days)));

    CChartGrab grab;
    CRecordingTimeAxis axis;
    axis.m_nCoordType = 1;
    axis.m_bTermLines = TRUE;
    Load(axis, MakeBars(kDay, LocalTime(2023, 10, 2, 15), 100));
    CTimeAxisPicture pic;
    pic.Paint(axis);
    const std::string png = grab.Save(pic.m_canvas, "time-axis-lunar");
    // The table does not belong to the axis and would reach later tests, one of which needs it
    // absent.
    SetLunarDayTable(nullptr);

    const COLORREF line = ChartColor(CLR_AXIS_LINE);
    int phases = 0;
    for (int i = 1; i < 100; ++i) {
        const tagDATE_PARTS& p = axis.GetDateParts(i);
        const int x = axis.LinearValueToPixel(i);
        const bool phase = p.wDay == 1 || p.wDay == 8 || p.wDay == 15 || p.wDay == 23;
        // A bar on day 1 follows one of the month before, so it is skipped here too and the phases
        // counted are days 8, 15 and 23.
        if (p.wMonth != axis.GetDateParts(i - 1).wMonth)
            continue;  // a month's own line
        // y = 197 lies in the plot just above the strip. A line must be there on a phase or term
        // day, and on no other.
        EXPECT_EQ(pic.At(x, 197) == line, phase || p.wTerm != 0) << i << " " << png;
        if (phase) {
            ++phases;
            const int ink = pic.m_canvas.CountIf([&](int xx, int y) {
                return xx == x && y < 195 && pic.At(xx, y) == ChartColor(CLR_DOWN_BAR);
            });
            EXPECT_GT(ink, 10) << i;
        }
    }
    EXPECT_GT(phases, 5);
    EXPECT_EQ(axis.m_labels.front().second, "癸卯");
}

TEST(DateTimeAxis, WithoutTheDayTableALunarAxisConvertsEachDate)
{
    CRecordingTimeAxis axis;
    axis.m_nCoordType = 1;
    Load(axis, MakeBars(kDay, LocalTime(2013, 2, 4, 15), 3));
    // 2013-02-04 (a Monday) is lunar 2012/12/24 and the day of 立春.
    const std::vector<std::vector<int>> expected = {{2012, 12, 24, 2, 3}, {2012, 12, 25, 3, 0}, {2012, 12, 26, 4, 0}};
    for (int i = 0; i < 3; ++i) {
        const tagDATE_PARTS& p = axis.GetDateParts(i);
        EXPECT_EQ(std::vector<int>({p.wYear, p.wMonth, p.wDay, p.wWeekday, p.wTerm}), expected[static_cast<size_t>(i)]) << i;
    }
}

TEST(DateTimeAxis, TheStripShowsReplayAndHidesDatesForTraining)
{
    CFakeChartOwner owner;
    CChartCtrl chart(&owner);
    CRecordingTimeAxis axis;
    axis.m_pOwnerChart = &chart;
    Load(axis, MakeBars(kDay, LocalTime(2024, 1, 2, 15), 50));
    // The flags take effect while painting, so they can be set after Load but have to be set
    // before Paint.
    owner.m_bReplay = TRUE;
    owner.m_bHideDates = TRUE;
    CTimeAxisPicture pic;
    pic.Paint(axis);
    EXPECT_EQ(pic.At(300, 210), ChartColor(CLR_RECALL_BACK));
    EXPECT_TRUE(axis.m_labels.empty());
}

TEST(DateTimeAxis, ALockedRangeIsMarkedAtBothEnds)
{
    CTestImages images;
    CRecordingTimeAxis axis;
    Load(axis, MakeBars(kDay, LocalTime(2024, 1, 2, 15), 50));
    axis.m_bLockRange = TRUE;
    axis.m_nLockFrom = 5;
    axis.m_nLockTo = 30;
    CTimeAxisPicture pic;
    pic.Paint(axis);
    for (const int bar : {5, 30})
        EXPECT_EQ(pic.At(axis.LinearValueToPixel(bar) - 4, 204), CTestImages::ColorOf(40)) << bar;
}

}  // namespace

namespace {

// The week bars as the chart builds them: each carries its last day, the Friday, and the week
// in progress its latest day, here Tuesday 29 December 2026. The slots after the last bar are
// the weeks to come, a week apart: the first of them lies in 2027, so the year's label stands
// there and not at the last bar.
TEST(DateTimeAxis, TheYearAfterTheLastWeekBarIsLabelledAtTheFirstWeekToCome)
{
    constexpr int kWeek = 9;
    constexpr int kWeeks = 30;
    auto bars = std::make_unique<CStkHisData>(kWeeks, kWeek);
    // Week i ends (28 - i) weeks before 25 December: i = 28 on that Friday itself, i = 0 on 12
    // June. The last bar is set apart, as it comes only four days later.
    for (int i = 0; i < kWeeks - 1; ++i) (*bars)[i].time = LocalTime(2026, 12, 25, 15) - (kWeeks - 2 - i) * 7 * 86400;
    (*bars)[kWeeks - 1].time = LocalTime(2026, 12, 29, 15);
    for (int i = 0; i < kWeeks; ++i) (*bars)[i].fOpen = (*bars)[i].fHigh = (*bars)[i].fLow = (*bars)[i].fClose = 100;
    CRecordingTimeAxis axis;
    Load(axis, std::move(bars));
    // Load ends the range at the last bar; three more slots are opened so that the week of 5
    // January can be painted.
    axis.SetRangeF(0, static_cast<float>(kWeeks + 2));
    ASSERT_GT(axis.m_fPixPerUnit, 5.0f);
    CTimeAxisPicture pic;
    pic.Paint(axis);

    EXPECT_EQ(axis.GetBarTime(kWeeks - 1), LocalTime(2026, 12, 29, 15));
    EXPECT_EQ(axis.GetBarTime(kWeeks), LocalTime(2027, 1, 5, 15));
    std::vector<int> yearAt;
    for (const auto& [x, text] : axis.m_labels)
        if (text == "2027") yearAt.push_back(x);
    EXPECT_EQ(yearAt, std::vector<int>{axis.LinearValueToPixel(kWeeks) + 2});
}

}  // namespace
