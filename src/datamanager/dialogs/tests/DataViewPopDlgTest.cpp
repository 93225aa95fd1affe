// The chart data window driven as the crosshair drives it: ShowBar with a chart's bars, and
// the window's labels, colours, lunar lines and place read back.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "app/GlobalSettings.h"
#include "Wfl/LunarConvert.h"
#include "Wfl/LunarDayTable.h"
#include "datamanager/dialogs/DataViewPopDlg.h"
#include "foundation/ProgramObject.h"
#include "res/DataViewDialogRes.h"
#include "settings/OptionSlots.h"

namespace {

// The trading day that the session times and the default bars belong to.
constexpr int kDay = 20130613;

// The lunar days around the test day as the calendar converts them.
std::shared_ptr<CLunarDayTable> MakeLunarTable()
{
    // The entries are appended from 1 June on, one per day without gaps, so the entry for 13 June
    // is the thirteenth, at position 12.
    const time32_t base = MakeTime(20130601, 0);
    std::vector<tagLUNAR_DAY> days;
    for (int d = 1; d <= 30; ++d) {
        int ly = 0, lm = 0, ld = 0;
        // The lunar year, month and day come back through the reference arguments, the term as the
        // return value.
        const int term = SolarToLunar(2013, 6, d, ly, lm, ld);
        days.push_back({static_cast<std::int16_t>(ly), static_cast<std::uint8_t>(lm), static_cast<std::uint8_t>(ld), 0,
                        static_cast<std::uint8_t>(term)});
    }
    return std::make_shared<CLunarDayTable>(base, std::move(days));
}

// Owns the window under test and installs it as the one the static CDataViewPop calls reach. Tests
// add bars to m_bars, call Show with a bar number and a period, and read the labels back.
class DataViewPopTest : public ::testing::Test {
protected:
    DataViewPopTest() : m_stk(std::make_shared<CStk>())
    {
        m_stk->SetCode("2330");
        m_stk->SetName("台積電");
        m_market.tradeTime.nSegments = 1;
        m_market.tradeTime.wHhmm[0][0] = 900;
        m_market.tradeTime.wHhmm[0][1] = 1330;
        // Works out the session times of the day from 900 and 1330. The intraday labels need them
        // to name the minute of a bar that does not exist yet.
        CalcTradeTimes(m_market.tradeTime, MakeTime(kDay, 0), FALSE, 0);
        SetLunarDayTable(MakeLunarTable());
        // Must come before the window is created, because the option decides at creation whether
        // the window reaches down over the lunar lines.
        SetOptionValue(EOption::DataWindowLunar, 1);
        m_window.CreateHidden();
        CProgramObject<CDataViewPop>::Install(&m_window);
        CDataViewPop::ShowFor(&m_window);
    }
    ~DataViewPopTest() override
    {
        // The installed pointer refers to a member of this object and the lunar table is global,
        // so both are withdrawn before the next test.
        CProgramObject<CDataViewPop>::Remove(&m_window);
        SetLunarDayTable(nullptr);
    }

    // Volume and amount are the same in each bar: the amount of 250000 appears as 25.00 in ten
    // thousands for a stock and as 250000 where the field is shown as open interest.
    void AddBar(float open, float high, float low, float close, int day = kDay, int hhmmss = 133000)
    {
        tagHISDATA bar{};
        bar.time = MakeTime(day, hhmmss);
        bar.fOpen = open;
        bar.fHigh = high;
        bar.fLow = low;
        bar.fClose = close;
        bar.fVolume = 1000;
        bar.fAmount = 250000;
        m_bars.Append(&bar, 1);
    }
    // The bar number may lie beyond the stored bars, as the pointer can be to the right of the
    // last one. The value is the price at the cursor's height, not one from the bar.
    void Show(int nBar, int period, float value = 11.0f)
    {
        tagDATA_VIEW_BAR bar;
        bar.spStk = m_stk;
        bar.pBars = &m_bars;
        bar.nBar = nBar;
        bar.nPeriod = period;
        bar.fValue = value;
        bar.x = -1000;  // far from the window
        CDataViewPop::ShowBar(bar);
    }
    std::string Label(int id) const
    {
        std::string text;
        m_window.GetDlgItemText(id, text);
        return text;
    }
    const tagDATA_VIEW_TEXTS& Texts() const { return m_window.GetTexts(); }

    CInstalledObject<CGlobalSettings> m_settings;  // the lunar lines' option
    CFakeStkMarket m_market;
    std::shared_ptr<CStk> m_stk;
    CStkHisData m_bars;
    CDataViewPopDlg m_window;
};

TEST_F(DataViewPopTest, FirstDayBarTakesItsOpenAsPreviousClose)
{
    AddBar(10, 12, 9, 11);
    Show(0, PERIOD_DAY);
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST), "2013/06/13");
    EXPECT_EQ(Label(IDC_DVP_NAME_FIRST + 8), "漲跌值");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 8), "1.00");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 9), "10.00%");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 10), "30.00%");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 7), "25.00");  // the amount in ten thousands
    EXPECT_EQ(m_window.GetWindowText(), "2330-台積電");
}

// One table over the layouts the chart kind and the security give.
TEST_F(DataViewPopTest, RowTextsByChartAndSecurity)
{
    // The pairs hold a row number and the text expected there; rows that a case does not list are
    // not checked.
    struct Case {
        const char* name;
        int flags;
        int period;
        int bar;
        float prevBarClose;  // the close of the bar before the shown one
        std::vector<std::pair<int, std::string>> names;
        std::vector<std::pair<int, std::string>> values;
    };
    const Case cases[] = {
        {"index on a day chart", STK_FLAG_INDEX, PERIOD_DAY, 1, 10,
         {{11, "上漲數"}, {12, "下跌數"}}, {{11, "300"}, {12, "200"}}},
        {"market index change", 0, PERIOD_DAY, 1, 10, {{11, "換手率"}, {12, "指數漲"}}, {{12, "1.00(10.00%)"}}},
        {"open interest on a day chart", STK_FLAG_FUTURES, PERIOD_DAY, 1, 10, {{7, "持倉量"}}, {{7, "250000"}}},
        {"previous close 0", 0, PERIOD_DAY, 1, 0, {{9, "漲跌幅"}, {10, "振幅"}}, {{9, ""}, {10, ""}, {8, "11.00"}}},
        {"no-volume security", STK_FLAG_NO_VOLUME, PERIOD_DAY, 1, 10, {{11, ""}}, {{11, ""}}},
        {"open interest intraday", STK_FLAG_FUTURES, PERIOD_TREND, 1, 10, {{6, "持倉量"}, {2, "成交價"}},
         {{6, "250000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bars are rebuilt for each case, so the previous close and the counts of an earlier
        // case do not carry over.
        m_bars.SetCount(0);
        AddBar(c.prevBarClose, c.prevBarClose, c.prevBarClose, c.prevBarClose, kDay - 1);
        AddBar(10, 12, 9, 11);
        m_bars[1].counts.index.wAdvance = 300;
        m_bars[1].counts.index.wDecline = 200;
        m_stk->SetFlags(c.flags);
        // Without flags the shown stock is also the market's index, so the index row is computed
        // from the same two bars: from 10 to 11 is 1.00(10.00%). With a previous close of 0 the
        // percentages have no base and stay empty, while the plain change is 11 - 0 = 11.00.
        m_market.indexStk = c.flags == 0 ? m_stk : nullptr;
        m_market.storedBars[PERIOD_DAY] = {m_bars[0], m_bars[1]};
        Show(c.bar, c.period);
        for (const auto& [row, text] : c.names) EXPECT_EQ(Label(IDC_DVP_NAME_FIRST + row), text) << "name " << row;
        for (const auto& [row, text] : c.values) EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + row), text) << "value " << row;
    }
}

// Two minute bars exist and bar 4 is asked for. The time is counted on from the open at 09:00,
// where bar 0 is 09:01, so bar 4 is 09:05; the remaining rows have no data and must be blank.
TEST_F(DataViewPopTest, IntradayRightOfLastBarFillsTimeAndValueOnly)
{
    m_stk->GetReport().fPrevClose = 10;
    AddBar(10, 10, 10, 10.5f, kDay, 90100);
    AddBar(10, 10, 10, 10.6f, kDay, 90200);
    Show(0, PERIOD_TREND);
    // The lunar lines are first shown to be filled, so that finding them empty afterwards proves
    // they were cleared.
    ASSERT_FALSE(Texts().strLunarDate.empty());
    Show(4, PERIOD_TREND);
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST), "06/13 09:05");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 1), "11.00");
    for (int row = 2; row < kDataViewRows; ++row) EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + row), "") << row;
    EXPECT_EQ(Label(IDC_DVP_LUNAR_DATE), "");
    EXPECT_EQ(Label(IDC_DVP_LUNAR_PILLARS), "");
}

TEST_F(DataViewPopTest, IntradayBarShowsChangeAndTheBookTotals)
{
    m_stk->GetReport().fPrevClose = 10;
    AddBar(10, 10, 10, 10.5f, kDay, 90100);
    // Gives the one bar its extended record, which has to exist before the book can be written
    // into it.
    m_bars.SetSize(1, true);
    tagHISDATA_EXT& book = m_bars.GetExtData()[0];
    book = tagHISDATA_EXT{};
    for (int level = 0; level < 5; ++level) {
        book.fSellVolume[level] = static_cast<float>(level + 1);  // the first three: 6
        book.fBuyVolume[level] = static_cast<float>(10 * (level + 1));  // 60
    }
    Show(0, PERIOD_TREND, 9.5f);
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST), "06/13 09:01");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 2), "10.50");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 3), "0.50");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 4), "5.00%");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 7), "6");
    EXPECT_EQ(Label(IDC_DVP_VALUE_FIRST + 8), "60");
    EXPECT_EQ(Texts().colors[1], kDataViewFall);  // the cursor value under the previous close
    EXPECT_EQ(Texts().colors[2], kDataViewRise);
    EXPECT_EQ(Texts().colors[7], kDataViewFall);
    EXPECT_EQ(Texts().colors[8], kDataViewRise);
}

// The previous close is 10, so the open of 10 stays plain, the high of 12 is a rise and the low of
// 9 a fall. On a day chart row 1 is plain too.
TEST_F(DataViewPopTest, RowsTwoToFourColouredAgainstThePreviousClose)
{
    AddBar(10, 10, 10, 10, kDay - 1);
    AddBar(10, 12, 9, 11);
    Show(1, PERIOD_DAY);
    EXPECT_EQ(Texts().colors[2], kDataViewPlain);  // open equal to the previous close
    EXPECT_EQ(Texts().colors[3], kDataViewRise);
    EXPECT_EQ(Texts().colors[4], kDataViewFall);
    EXPECT_EQ(Texts().colors[1], kDataViewPlain);
}

// 13 June 2013 is the sixth day of the fifth lunar month; the second line names the same day by
// its year, month and day pillars.
TEST_F(DataViewPopTest, LunarLinesOfTheBarDay)
{
    AddBar(10, 12, 9, 11);
    Show(0, PERIOD_DAY);
    EXPECT_EQ(Label(IDC_DVP_LUNAR_DATE), "五月初六");
    EXPECT_EQ(Label(IDC_DVP_LUNAR_PILLARS), "癸巳年 戊午月 庚戌日");
}

// With the option off the window ends one pixel below the top of the lunar date line. The
// fixture's window was created with the option on, so a second one is created to see the cut.
TEST_F(DataViewPopTest, LunarLinesHiddenWithTheOptionOff)
{
    CRect shown;
    m_window.GetWindowRect(&shown);
    CRect lunar;
    m_window.GetDlgItem(IDC_DVP_LUNAR_DATE)->GetWindowRect(&lunar);
    EXPECT_GE(shown.bottom, lunar.bottom);
    SetOptionValue(EOption::DataWindowLunar, 0);
    CDataViewPopDlg other;
    other.CreateHidden();
    CRect cut;
    other.GetWindowRect(&cut);
    CRect cutLunar;
    other.GetDlgItem(IDC_DVP_LUNAR_DATE)->GetWindowRect(&cutLunar);
    // Set back before the checks, so the option is on again whatever their outcome.
    SetOptionValue(EOption::DataWindowLunar, 1);
    EXPECT_EQ(cut.bottom, cutLunar.top + 1);
    EXPECT_LT(cut.Height(), shown.Height());
}

// The place belongs to the window and not to a chart: hiding it and showing it for another chart
// changes the owner but not the position.
TEST_F(DataViewPopTest, DraggedWindowKeepsItsPlaceForAnotherChart)
{
    m_window.MoveWindow(300, 200, 120, 180);
    CDataViewPop::Hide();
    CWnd otherChart;
    CDataViewPop::ShowFor(&otherChart);
    CRect rect;
    m_window.GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(300, 200));
    EXPECT_EQ(CDataViewPopDlg::GetSavedPosition(), CPoint(300, 200));
    EXPECT_EQ(m_window.GetOwnerView(), &otherChart);
}

// Losing the active chart hides the window and activating a chart brings it back. After Hide,
// activating the same chart must not bring it back.
TEST_F(DataViewPopTest, FollowsTheActiveChartWhileTheCrosshairIsOn)
{
    CWnd chart;
    CDataViewPop::FrameActivated(nullptr, false);
    EXPECT_FALSE(m_window.IsWindowVisible());
    CDataViewPop::FrameActivated(&chart, true);
    EXPECT_TRUE(m_window.IsWindowVisible());
    CDataViewPop::Hide();
    CDataViewPop::FrameActivated(&chart, true);
    EXPECT_FALSE(m_window.IsWindowVisible());
}

}  // namespace
