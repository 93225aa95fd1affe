#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "options/CalcMcParam.h"
#include "options/OptCalc.h"
#include "platform/ui/Dialog.h"
#include "res/SettingsDialogRes.h"
#include "settings/SetupSpecialDlg.h"
#include "settings/SystemOptions.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kDayKind = 8;

// A long call: bought at the premium, worth the price above the strike at expiry; each day left
// adds a tenth of the premium. It notes the days of the values asked, in the order first asked.
class CLongCall : public COptCalc {
public:
    CLongCall(float strike, float premium) : m_fStrike(strike), m_fPremium(premium) {}
    float ValueAtExpiry(float price) const override { return std::max(price - m_fStrike, 0.0f) - m_fPremium; }
    float ValueWithDaysLeft(float price, int days) const override
    {
        if (std::find(askedDays.begin(), askedDays.end(), days) == askedDays.end())
            askedDays.push_back(days);
        return ValueAtExpiry(price) + m_fPremium * 0.1f * static_cast<float>(days);
    }
    float LargestValue(float low, float high) const override
    {
        return std::max(std::fabs(ValueAtExpiry(low)), std::fabs(ValueAtExpiry(high)));
    }
    mutable std::vector<int> askedDays;

private:
    float m_fStrike;
    float m_fPremium;
};

// Page 10 of a stock's day chart; the main price axis spans the page but the figure rows below.
struct tagANALYSIS_BED : tagPANEL_BED {
    tagANALYSIS_BED(CPanelWorld& world, float low, float high, int period = kDayKind)
    {
        settings->m_aCounterClockwise[kDayKind] = 3;
        host.period = period;
        host.priceAxis = &axis;
        CStkInfoPanel& p = Make();
        Show(world.Add("TW", "2330"), CStkInfoPanel::PAGE_DETAIL);
        axis.SetPixelSpan(p.m_rcBody.top + 40, p.m_rcBody.bottom - 140);
        axis.SetMinMax(low, high, FALSE);
    }
    // Bars of the closes, with the volumes; the page computes its averages when it shows.
    void Bars(const std::vector<float>& closes, const std::vector<float>& volumes)
    {
        bars = std::make_unique<CStkHisData>(static_cast<int>(closes.size()), kDayKind);
        for (size_t i = 0; i < closes.size(); ++i) {
            tagHISDATA& bar = (*bars)[static_cast<int>(i)];
            bar = tagHISDATA{};
            bar.time = LocalTime(2024, 3, 1) + static_cast<time32_t>(i) * 86400;
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = closes[i];
            bar.fVolume = volumes[i];
        }
        panel->SetHisData(bars.get());
        host.visibleFirst = 0;
        host.visibleLast = static_cast<int>(closes.size()) - 1;
    }
    void ShowPage() { panel->SetPage(CStkInfoPanel::PAGE_SPECIAL, FALSE); }
    // Pixels of the colour under the page's icons, above the row `bottom` (the page's bottom: 0).
    int Count(COLORREF c, int bottom = 0) const
    {
        const CRect& P = panel->m_rcBody;
        int n = 0;
        for (int y = P.top + 20; y < (bottom > 0 ? bottom : P.bottom); ++y)
            for (int x = P.left; x < P.right; ++x)
                n += canvas.At(x, y) == c ? 1 : 0;
        return n;
    }
    // The leftmost and rightmost x of the colour on rows y..y+1; -1 when absent.
    std::pair<int, int> Span(int y, COLORREF c) const
    {
        int first = -1, last = -1;
        for (int row = y; row <= y + 1; ++row)
            for (int x = panel->m_rcBody.left; x < panel->m_rcBody.right; ++x)
                if (canvas.At(x, row) == c) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
    int Centre() const { return (panel->m_rcBody.left + panel->m_rcBody.right) / 2; }

    CInstalledObject<CCalcMcParam> settings;
    CChartAxis axis;
    std::unique_ptr<CStkHisData> bars;
};

const std::vector<float> kRising = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
const std::vector<float> kVolumes = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

}  // namespace

// The averages run over the period kind's bar count and end on the last bar; too few bars or the
// intraday chart leave both series empty.
TEST(StkInfoPanelAnalysis, TheAveragesRunToTheLastBar)
{
    CPanelWorld world;
    struct tagCASE {
        const char* name;
        int period;
        int bars;
        int firstValid;
        float lastPrice;
        float lastVolume;
    };
    for (const tagCASE& c : {tagCASE{"five bars", kDayKind, 5, 2, 13.0f, 400.0f},
                             tagCASE{"as many bars as the average", kDayKind, 3, 2, 11.0f, 200.0f},
                             tagCASE{"fewer bars", kDayKind, 2, -1, 0.0f, 0.0f},
                             tagCASE{"intraday chart", 1, 5, -1, 0.0f, 0.0f}}) {
        tagANALYSIS_BED bed(world, 9.0f, 20.0f, c.period);
        bed.Bars(std::vector<float>(kRising.begin(), kRising.begin() + c.bars),
                 std::vector<float>(kVolumes.begin(), kVolumes.begin() + c.bars));
        bed.ShowPage();
        const CStkInfoPanel& p = *bed.panel;
        EXPECT_EQ(p.m_averagePrice.GetFirstValid(), c.firstValid) << c.name;
        EXPECT_EQ(p.m_averageVolume.GetFirstValid(), c.firstValid) << c.name;
        if (c.firstValid < 0)
            continue;
        EXPECT_FLOAT_EQ(p.m_averagePrice[c.firstValid], 11.0f) << c.name;
        EXPECT_FLOAT_EQ(p.m_averageVolume[c.firstValid], 200.0f) << c.name;
        EXPECT_FLOAT_EQ(p.m_averagePrice[c.bars - 1], c.lastPrice) << c.name;
        EXPECT_FLOAT_EQ(p.m_averageVolume[c.bars - 1], c.lastVolume) << c.name;
    }
}

// The path needs four visible bars with valid averages; then it starts at "起", ends at "止" and
// rises in the up colour, with the legend naming the bar count.
TEST(StkInfoPanelAnalysis, TheCounterClockwisePathNeedsFourValidVisibleBars)
{
    CPanelWorld world;
    struct tagCASE {
        int first;
        int last;
        bool drawn;
    };
    // The averages of 3 bars are valid from bar 2 on.
    for (const tagCASE& c : {tagCASE{0, 4, false}, tagCASE{0, 5, true}, tagCASE{5, 8, true}, tagCASE{7, 9, false}}) {
        tagANALYSIS_BED bed(world, 9.0f, 20.0f);
        bed.Bars(kRising, kVolumes);
        bed.host.visibleFirst = c.first;
        bed.host.visibleLast = c.last;
        bed.ShowPage();
        bed.Paint();
        const std::string range = std::to_string(c.first) + ".." + std::to_string(c.last);
        EXPECT_EQ(bed.Has("起"), c.drawn) << range;
        EXPECT_EQ(bed.Has("止"), c.drawn) << range;
        EXPECT_EQ(bed.Count(ChartColor(CLR_UP_BAR)) > 0, c.drawn) << range;
        EXPECT_TRUE(bed.Has("2330 ")) << range;  // the title, whatever the path
        if (!c.drawn)
            continue;
        const tagCHART_TEXT* legend = bed.Find("逆時鐘量價圖(參數:3 點擊圖示修改)");
        ASSERT_TRUE(legend) << range;
        EXPECT_EQ(legend->colour, ChartColor(CLR_CHART_TEXT));
        EXPECT_EQ(bed.Find("關注、買入")->colour, ChartColor(CLR_UP_BAR));
        EXPECT_EQ(bed.Find("觀望、警戒、賣出")->colour, ChartColor(CLR_DOWN_BAR));
        // Rising prices with rising volumes: the end lies right of and above the start.
        EXPECT_GT(bed.Find("止")->rect.left, bed.Find("起")->rect.left) << range;
        EXPECT_LT(bed.Find("止")->rect.top, bed.Find("起")->rect.top) << range;
        EXPECT_EQ(bed.Count(ChartColor(CLR_DOWN_BAR), legend->rect.top), 0) << range;
        EXPECT_GT(bed.Count(ChartColor(CLR_UP_BAR), legend->rect.top), 0) << range;
    }
    // Falling averages turn the path to the down colour.
    tagANALYSIS_BED bed(world, 5.0f, 20.0f);
    bed.Bars({10, 11, 12, 13, 14, 15, 12, 9, 7, 6}, kVolumes);
    bed.ShowPage();
    bed.Paint();
    const int legend = bed.Find("關注、買入")->rect.top;
    EXPECT_GT(bed.Count(ChartColor(CLR_UP_BAR), legend), 0);
    EXPECT_GT(bed.Count(ChartColor(CLR_DOWN_BAR), legend), 0);
}

// An average volume that hardly changes still gets a range at least 2 wide, centred on it.
TEST(StkInfoPanelAnalysis, AnEvenAverageVolumeGetsARangeTwoWide)
{
    CPanelWorld world;
    struct tagCASE {
        std::vector<float> volumes;
        double min;
        double max;
    };
    const std::vector<float> even(10, 1000.0f);
    const std::vector<float> near = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1001.5f};
    for (const tagCASE& c : {tagCASE{even, 999.0, 1001.0}, tagCASE{near, 999.0, 1001.5}, tagCASE{kVolumes, 200.0, 900.0}}) {
        tagANALYSIS_BED bed(world, 9.0f, 20.0f);
        bed.Bars(kRising, c.volumes);
        bed.ShowPage();
        bed.Paint();
        EXPECT_NEAR(bed.panel->m_valueAxis.GetMin(), c.min, 1e-3) << c.max;
        EXPECT_NEAR(bed.panel->m_valueAxis.GetMax(), c.max, 1e-3) << c.max;
    }
    tagANALYSIS_BED bed(world, 9.0f, 20.0f);
    bed.Bars(kRising, even);
    bed.ShowPage();
    bed.Paint();
    ASSERT_TRUE(bed.Find("起"));
    EXPECT_EQ(bed.Find("起")->rect.left, bed.Centre() - 2);
}

// Modes 1 and 2 have no picture yet: the title and icon only.
TEST(StkInfoPanelAnalysis, OtherModesDrawNoPath)
{
    CPanelWorld world;
    for (const int mode : {0, 1, 2}) {
        tagANALYSIS_BED bed(world, 9.0f, 20.0f);
        bed.settings->m_nAnalysisMode = mode;
        bed.Bars(kRising, kVolumes);
        bed.ShowPage();
        bed.Paint();
        EXPECT_EQ(bed.Has("起"), mode == 0) << mode;
        EXPECT_TRUE(bed.Has("2330 ")) << mode;
    }
}

// The payoff scale leaves a whole step beyond the largest value, also for an exact multiple and
// a fractional step: the top row's value then stands value / scaled of the half page from the middle.
TEST(StkInfoPanelAnalysis, ThePayoffScaleEndsAWholeStepBeyondTheLargestValue)
{
    CPanelWorld world;
    struct tagCASE {
        const char* name;
        float strike, premium, low, high, step;
        float scaled;  // the value the half page stands for
    };
    for (const tagCASE& c : {tagCASE{"exact multiple", 100, 2, 90, 110, 1, 9},
                             tagCASE{"fractional step", 10, 0.02f, 9.5f, 10.1f, 0.05f, 0.1f},
                             tagCASE{"step above the values", 100, 2, 95, 101, 5, 10}}) {
        tagANALYSIS_BED bed(world, c.low, c.high);
        CLongCall call(c.strike, c.premium);
        call.m_fPriceStep = c.step;
        bed.panel->AttachOptionStrategy(&call, &bed);
        bed.ShowPage();
        bed.Paint();
        const float top = call.ValueAtExpiry(c.high);
        const int half = bed.panel->m_rcBody.Width() / 2;
        const int x = bed.Centre() - static_cast<int>(std::lround(top / c.scaled * static_cast<float>(half)));
        const auto [first, last] = bed.Span(bed.axis.m_nPixStart, ChartColor(top > 0 ? CLR_LIST_RISE : CLR_LIST_FALL));
        ASSERT_GE(first, 0) << c.name;
        EXPECT_NEAR(top > 0 ? first : last, x, 2) << c.name;
    }
}

// Three days left give a curve a day; eight give four curves two days apart; the last one is
// today's, also when the days do not divide by four, and has the second indicator colour.
TEST(StkInfoPanelAnalysis, TimeCurvesStepThroughTheDaysLeft)
{
    CPanelWorld world;
    struct tagCASE {
        int days;
        std::vector<int> curves;
    };
    for (const tagCASE& c : {tagCASE{3, {1, 2, 3}}, tagCASE{8, {2, 4, 6, 8}}, tagCASE{9, {2, 4, 6, 9}}, tagCASE{1, {1}}, tagCASE{0, {}}}) {
        tagANALYSIS_BED bed(world, 90, 110);
        CLongCall call(100, 2);
        call.m_nDaysLeft = c.days;
        bed.panel->AttachOptionStrategy(&call, &bed);
        bed.ShowPage();
        bed.Paint();
        std::vector<int> curves = call.askedDays;
        if (c.days == 0)
            curves.clear();  // today's figure only
        EXPECT_EQ(curves, c.curves) << c.days;
        EXPECT_EQ(bed.Count(ChartColor(CLR_INDICATOR_LINE1)) > 0, c.curves.size() > 1) << c.days;
        EXPECT_EQ(bed.Count(ChartColor(CLR_INDICATOR_LINE1 + 1)) > 0, !c.curves.empty()) << c.days;
    }
}

// The settlement break-even is written at the middle only where it falls on the axis; the figure
// block lists it whatever its place, with the profit rows coloured by their sign.
TEST(StkInfoPanelAnalysis, TheBreakEvenShowsOnlyInsideTheAxis)
{
    CPanelWorld world;
    struct tagCASE {
        float breakEven;
        bool onAxis;
    };
    for (const tagCASE& c : {tagCASE{102, true}, tagCASE{120, false}, tagCASE{0, false}}) {
        tagANALYSIS_BED bed(world, 90, 110);
        bed.Bars({95, 105}, {1, 1});  // the cursor on the last bar, at 105
        CLongCall call(100, 2);
        call.m_fSettleBreakEven = c.breakEven;
        call.m_nDaysLeft = 5;
        bed.panel->AttachOptionStrategy(&call, &bed);
        bed.ShowPage();
        bed.Paint();
        const std::string text = FormatStdString("%10.2f", static_cast<double>(c.breakEven));
        int atMiddle = 0;
        for (const tagCHART_TEXT& t : bed.panel->m_arrTexts)
            atMiddle += t.text == text && t.rect.left == bed.Centre() ? 1 : 0;
        EXPECT_EQ(atMiddle, c.onAxis ? 1 : 0) << c.breakEven;
        if (c.onAxis) {
            const tagCHART_TEXT* t = bed.Find(text);
            EXPECT_EQ(t->colour, ChartColor(CLR_DATA_TEXT));
            EXPECT_NEAR(t->rect.top + t->rect.Height() / 2, bed.axis.ValueToPixel(c.breakEven), 2);
        }
        const tagCHART_TEXT* label = bed.Find("結算損平點");
        ASSERT_TRUE(label) << c.breakEven;
        EXPECT_EQ(label->rect.top, bed.axis.m_nPixEnd + 2 + 4 * label->rect.Height());
        EXPECT_EQ(bed.RowAt(label->rect.top).back(), text);
    }
}

// The position's names head the page; the figure block reads the cursor price, today's and the
// expiry value there in the colour of their sign, and the break-evens.
TEST(StkInfoPanelAnalysis, TheStrategyNamesAndFiguresHeadAndFootThePage)
{
    CPanelWorld world;
    struct tagCASE {
        float cursor;
        COLORREF colour;
    };
    for (const tagCASE& c : {tagCASE{105, ChartColor(CLR_LIST_RISE)}, tagCASE{95, ChartColor(CLR_LIST_FALL)}}) {
        tagANALYSIS_BED bed(world, 90, 110);
        bed.Bars({100, c.cursor}, {1, 1});
        CLongCall call(100, 2);
        call.m_nSecondStrategy = 2;
        call.m_fTodayBreakEven = 101.5f;
        call.m_fSettleBreakEven = 102;
        call.m_fSettleBreakEven2 = 97;
        bed.panel->AttachOptionStrategy(&call, &bed);
        bed.ShowPage();
        bed.Paint();
        const CRect& P = bed.panel->m_rcBody;
        const tagCHART_TEXT* name = bed.Find("  買進: Call [+C]");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->rect.left, P.left + 3);
        EXPECT_EQ(name->rect.top, P.top + 3);
        EXPECT_EQ(name->colour, ChartColor(CLR_STK_NAME));
        ASSERT_TRUE(bed.Find("+ 買進: Put [+P]"));
        EXPECT_EQ(bed.Find("+ 買進: Put [+P]")->rect.top, P.top + 3 + name->rect.Height());
        const int y = bed.axis.m_nPixEnd + 2;
        const int h = name->rect.Height();
        const float value = call.ValueAtExpiry(c.cursor);
        struct tagROW {
            const char* label;
            float value;
            COLORREF colour;
        };
        const tagROW rows[] = {{"    模擬價", c.cursor, ChartColor(CLR_DATA_TEXT)},
                               {"  當日損益", value, c.colour},
                               {"  結算損益", value, c.colour},
                               {"當日損平點", 101.5f, ChartColor(CLR_DATA_TEXT)},
                               {"結算損平點", 102, ChartColor(CLR_DATA_TEXT)}};
        for (size_t i = 0; i < std::size(rows); ++i) {
            const std::vector<std::string> row = bed.RowAt(y + static_cast<int>(i) * h);
            ASSERT_EQ(row.size(), 2u) << i;
            EXPECT_EQ(row[0], rows[i].label);
            EXPECT_EQ(row[1], FormatStdString("%10.2f", static_cast<double>(rows[i].value)));
            EXPECT_EQ(bed.Find(row[1], y + static_cast<int>(i) * h)->colour, rows[i].colour) << i;
        }
        EXPECT_EQ(bed.RowAt(y + 5 * h), std::vector<std::string>{"     97.00"});
    }
}

// The tab reads "權" while a position is attached; another security detaches it and the page
// shows the counter-clockwise chart again. The crosshair crosses the page.
TEST(StkInfoPanelAnalysis, APositionStaysAttachedUntilTheSecurityChanges)
{
    CPanelWorld world;
    tagANALYSIS_BED bed(world, 90, 110);
    CLongCall call(100, 2);
    bed.panel->AttachOptionStrategy(&call, &bed);
    EXPECT_EQ(bed.panel->PageLabel(CStkInfoPanel::PAGE_SPECIAL), "權");
    bed.host.crossShown = true;
    bed.host.cross = CPoint(10, bed.axis.m_nPixStart + 30);
    bed.ShowPage();
    bed.Paint();
    const COLORREF back = ChartColor(CLR_CHART_BACK);
    EXPECT_EQ(bed.canvas.At(bed.panel->m_rcBody.right - 5, bed.host.cross.y), back ^ RGB(192, 192, 192));
    bed.panel->SetStock(world.Add("TW", "2317"));
    EXPECT_EQ(bed.panel->m_pOptCalc, nullptr);
    EXPECT_EQ(bed.panel->PageLabel(CStkInfoPanel::PAGE_SPECIAL), "特");
}

// The page's setup icon edits the averages' bar count of the bars' period kind and computes the
// page again; a position's page has no setup.
TEST(StkInfoPanelAnalysis, TheSetupIconChangesTheBarsOfTheAverages)
{
    CPanelWorld world;
    const tagCALC_MC_OPTIONS saved = g_Options.CalcMc;
    tagANALYSIS_BED bed(world, 9.0f, 20.0f);
    bed.Bars(kRising, kVolumes);
    bed.ShowPage();
    int opened = 0;
    CDialog::SetModalHook([&](CDialog& d) {
        ++opened;
        d.SetDlgItemText(IDC_SPECIAL_BARS, "5");
        dynamic_cast<CSetupSpecialDlg&>(d).OnOK();
    });
    const CRect& P = bed.panel->m_rcBody;
    bed.panel->OnLButtonDown(0, P.right - 12, P.top + 10);
    CLongCall call(100, 2);
    bed.panel->AttachOptionStrategy(&call, &bed);
    bed.panel->OnLButtonDown(0, P.right - 12, P.top + 10);
    CDialog::SetModalHook({});
    g_Options.CalcMc = saved;
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(bed.settings->m_aCounterClockwise[kDayKind], 5);
    EXPECT_EQ(bed.panel->m_averagePrice.GetFirstValid(), 4);
    EXPECT_FALSE(bed.host.repaints.empty());
    bed.panel->AttachOptionStrategy(nullptr, nullptr);
    bed.Paint();
    EXPECT_TRUE(bed.Has("逆時鐘量價圖(參數:5 點擊圖示修改)"));
}
