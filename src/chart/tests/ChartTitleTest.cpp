// The title strip: the runs of text and colour it paints and the rectangles it records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "chart/AddedCandlesItem.h"
#include "chart/ChartColors.h"
#include "chart/ChartSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/Indicator.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kTitleHeight = 18;

// Day bars from 2 January 2024 of the given (open, high, low, close, volume, amount) rows.
std::unique_ptr<CStkHisData> Rows(const std::vector<std::vector<float>>& rows)
{
    // MakeBars supplies the bar times, one trading day apart; only prices, volume and amount are
    // replaced.
    auto bars = MakeBars(8, LocalTime(2024, 1, 2, 15), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        tagHISDATA& bar = (*bars)[static_cast<int>(i)];
        bar.fOpen = rows[i][0];
        bar.fHigh = rows[i][1];
        bar.fLow = rows[i][2];
        bar.fClose = rows[i][3];
        bar.fVolume = rows[i][4];
        bar.fAmount = rows[i][5];
    }
    return bars;
}

// Copies the bars, so the vector stays usable after their owner has been moved away.
std::vector<tagHISDATA> AsVector(const CStkHisData& bars)
{
    return {bars.GetData(), bars.GetData() + bars.GetCount()};
}

// A main chart with one named stock and the given bars, all in view. Title paints the strip for
// one bar, and the lookups then search the texts that the chart recorded.
class CTitleBed {
public:
    explicit CTitleBed(std::unique_ptr<CStkHisData> bars, int width = 900) : chart(&owner)
    {
        stk = std::make_shared<CStk>();
        stk->SetCode("2330");
        stk->SetName("台積電");
        stk->SetOwnDecimals(2);
        stk->SetMarketIndex(0);
        chart.SetStock(stk);
        chart.SetMargins(kTitleHeight, 60, 20, 0);
        chart.SetRect(0, 0, width, 300);
        // The count is read before the move, which leaves bars null.
        const int count = bars->GetCount();
        chart.SetHisData(std::move(bars));
        chart.GetTimeAxis()->SetRangeF(0, static_cast<float>(count - 1));
    }
    // The canvas is thrown away; what matters is the list recorded while painting. The reference
    // is to the chart's own list, so the next paint changes what it shows.
    const std::vector<tagCHART_TEXT>& Title(int bar)
    {
        CCanvas canvas(chart.GetRect().Width(), 300);
        chart.m_nTitleBar = bar;
        chart.DrawTitle(&canvas.dc());
        return chart.m_arrTitleTexts;
    }
    // The first text that starts with the prefix.
    const tagCHART_TEXT* Find(const std::string& prefix) const
    {
        for (const tagCHART_TEXT& t : chart.m_arrTitleTexts)
            if (t.text.rfind(prefix, 0) == 0)
                return &t;
        return nullptr;
    }
    // A missing text gives a string that names the prefix, so a failed comparison shows what was
    // looked for instead of reading through null.
    std::string Text(const std::string& prefix) const
    {
        const tagCHART_TEXT* t = Find(prefix);
        return t ? t->text : "<none: " + prefix + ">";
    }
    COLORREF Colour(const std::string& prefix) const
    {
        const tagCHART_TEXT* t = Find(prefix);
        return t ? t->colour : RGB(1, 2, 3);
    }

    // owner is declared before chart, so it exists when the chart takes its address and outlives
    // the chart.
    CFakeChartOwner owner;
    CStkMainChart chart;
    std::shared_ptr<CStk> stk;
};

// Parameter defaults count up in fives, so two parameters show as (5,10). The result items are
// left blank, one for each line asked for.
std::unique_ptr<CIndicator> Indicator(const char* name, int params, int lines = 1)
{
    auto formula = std::make_unique<CIndicator>();
    formula->m_strName = name;
    formula->m_nParamCount = static_cast<WORD>(params);
    for (int i = 0; i < params; ++i)
        formula->m_aParam[i].fDefault = static_cast<float>(5 * (i + 1));
    for (int i = 0; i < lines; ++i)
        formula->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
    return formula;
}

const COLORREF kText = RGB(0, 0, 0);

TEST(ChartTitle, TheFirstBarHasBlankArrowsItsOwnOpenAsReferenceAndNoOpenInterestChange)
{
    // With no bar before, the open of 10 is the reference: the close of 10.5 is up 0.50 or 5%, and
    // the range of 11 to 9 is 20% of it.
    CTitleBed bed(Rows({{10, 11, 9, 10.5f, 1000, 300}, {10.5f, 12, 10, 11, 1200, 360}}));
    // As a future the stock shows its amount field unscaled under 倉, with the change under 增.
    bed.stk->AddFlags(STK_FLAG_FUTURES);
    bed.Title(0);
    EXPECT_EQ(bed.Text("台積電"), "台積電");
    EXPECT_EQ(bed.Colour("台積電"), ChartColor(CLR_STK_NAME));
    EXPECT_EQ(bed.Text("2330"), "2330 ");
    EXPECT_EQ(bed.Text("2024/"), "2024/01/02 ");
    const struct { const char* prefix; const char* text; int entry; } prices[] = {
        {"開", "開10.00 ", CLR_CHART_TEXT},  // its own open is the reference
        {"高", "高11.00 ", CLR_UP_BAR},
        {"低", "低9.00 ", CLR_DOWN_BAR},
        {"收", "收10.50 ", CLR_UP_BAR},
    };
    for (const auto& p : prices) {
        EXPECT_EQ(bed.Text(p.prefix), p.text);
        EXPECT_EQ(bed.Colour(p.prefix), ChartColor(p.entry)) << p.prefix;
    }
    EXPECT_EQ(bed.Text("量"), "量1000 ");
    EXPECT_EQ(bed.Text("倉"), "倉300 ");
    EXPECT_EQ(bed.Text("增"), "增+0 振20.00% ");
    EXPECT_EQ(bed.Text("漲"), "漲(0.50)5.00% ");
    EXPECT_EQ(bed.Colour("漲"), ChartColor(CLR_UP_BAR));
    // Line 2 sits one title line down.
    EXPECT_EQ(bed.Find("開")->rect.top, bed.chart.m_rcTitle.top + kTitleHeight);
}

TEST(ChartTitle, ALaterBarComparesWithTheBarBefore)
{
    // The reference is the previous close of 10.5, so the range from 12 to 8 is 4 / 10.5, or
    // 38.10%.
    CTitleBed bed(Rows({{10, 11, 9, 10.5f, 1000, 3000000}, {10.5f, 12, 8, 10.5f, 900, 4000000}}));
    bed.Title(1);
    // Arrow and colour have different references: the arrow is up because the open before was 10,
    // while the colour compares with the close before, also 10.50.
    EXPECT_EQ(bed.Text("開"), "開10.50↑");
    EXPECT_EQ(bed.Colour("開"), ChartColor(CLR_CHART_TEXT));  // the open equals the close before
    EXPECT_EQ(bed.Text("高"), "高12.00↑");
    EXPECT_EQ(bed.Text("低"), "低8.00↓");
    EXPECT_EQ(bed.Text("收"), "收10.50 ");
    EXPECT_EQ(bed.Text("量"), "量900↓");
    // The amount is shown in units of ten thousand: 4000000 becomes 400.
    EXPECT_EQ(bed.Text("額"), "額400↑");
    // 900 of the 5000 that a security without stored day bars counts as its recent volume.
    EXPECT_EQ(bed.Text("換"), "換18.00% 振38.10% ");
    // An unchanged close is plain text.
    EXPECT_EQ(bed.Text("漲"), "漲(0.00)0.00% ");
    EXPECT_EQ(bed.Colour("漲"), ChartColor(CLR_CHART_TEXT));
}

TEST(ChartTitle, AnUnchangedIndexIsARise)
{
    CFakeStkMarket market;
    auto bars = Rows({{10, 11, 9, 10, 1000, 300}, {10, 11, 9, 10, 1000, 300}});
    auto index = std::make_shared<CStk>();
    index->SetCode("TSE");
    index->SetMarketIndex(0);
    market.indexStk = index;
    // Filled under period kind 8, the day bars, and copied before the bars are moved into the bed.
    market.storedBars[8] = AsVector(*bars);
    CTitleBed bed(std::move(bars));
    bed.Title(1);
    EXPECT_EQ(bed.Colour("漲"), ChartColor(CLR_CHART_TEXT));
    EXPECT_EQ(bed.Text("指數"), "指數(0.00)0.00%");
    // The same zero change is plain text for the stock but takes the rising colour for the index.
    EXPECT_EQ(bed.Colour("指數"), ChartColor(CLR_UP_BAR));
}

TEST(ChartTitle, ATitleBarBeyondTheLastShowsTheLast)
{
    // Two bars end at index 1, so a request for 40 shows 3 January, whose close of 12 is above the
    // 10 before.
    CTitleBed bed(Rows({{10, 11, 9, 10, 1000, 300}, {10, 11, 9, 12, 1000, 300}}));
    bed.Title(40);
    EXPECT_EQ(bed.Text("2024/"), "2024/01/03 ");
    EXPECT_EQ(bed.Text("收"), "收12.00↑");
}

TEST(ChartTitle, NothingWithoutATitleBarOrASecurity)
{
    CTitleBed bed(Rows({{10, 11, 9, 10, 1000, 300}}));
    EXPECT_TRUE(bed.Title(-1).empty());
    // Bar 0 does exist, so here the missing stock alone keeps the title empty.
    bed.chart.SetStock(nullptr);
    EXPECT_TRUE(bed.Title(0).empty());
}

TEST(ChartTitle, NoBarsSayNoData)
{
    CTitleBed bed(Rows({{10, 11, 9, 10, 1000, 300}}));
    // With a stock but no bars the title is not empty: it carries a notice in place of the prices.
    bed.chart.SetHisData(nullptr);
    bed.Title(0);
    EXPECT_EQ(bed.Text("無數據"), "無數據");
    EXPECT_EQ(bed.Find("開"), nullptr);
}

TEST(ChartTitle, SeriesTextsStopAtThePlotsRightEdgeButGroupNamesAreDrawn)
{
    CScriptedRunner runner;
    // A width of 500 less the right margin of 60 leaves too little room for the sixty series texts
    // added below.
    CTitleBed bed(Rows({{10, 11, 9, 10, 1000, 300}, {10, 11, 9, 10, 1000, 300}}), 500);
    bed.chart.m_bOneLineTitle = TRUE;
    // The layout is worked out again after the flag changes, so that the title rectangle is for
    // one line.
    bed.chart.RecalcLayout();
    const auto first = Indicator("FIRST", 0, 0);
    const auto second = Indicator("SECOND", 0, 0);
    CSeriesGroup* groups[] = {bed.chart.AddSeriesGroup(first.get(), nullptr), bed.chart.AddSeriesGroup(second.get(), nullptr)};
    for (CSeriesGroup* pGroup : groups) {
        for (int k = 0; k < 30; ++k) {
            auto* pSeries = new CChartSeries;
            pSeries->SetName("LINE" + std::to_string(k));
            pSeries->SetValues({1.0f, 2.0f}, 0, 1);
            pSeries->m_nCount = 2;
            pGroup->m_arrSeries.push_back(pSeries);
        }
    }
    bed.Title(1);
    int lines = 0;
    for (const tagCHART_TEXT& t : bed.chart.m_arrTitleTexts) {
        if (t.text.rfind("LINE", 0) == 0) {
            ++lines;
            // Only the left edge is limited; a text that starts inside the plot may run past its
            // edge.
            EXPECT_LE(t.rect.left, bed.chart.m_rcPlot.right) << t.text << " starts beyond the plot";
        }
    }
    EXPECT_GT(lines, 0);
    // Fewer than the 60 series names added, so some were dropped.
    EXPECT_LT(lines, 60);
    ASSERT_NE(bed.Find("SECOND"), nullptr) << "the second group's name";
    // The second name lies beyond the edge where the series texts stop, so names are not cut by
    // the same rule.
    EXPECT_GT(groups[1]->m_rcName.left, bed.chart.m_rcPlot.right);
}

TEST(ChartTitle, TheOneLineFlagDropsTheBarLineOnly)
{
    CScriptedRunner runner;
    CTitleBed bed(Rows({{10, 11, 9, 10, 1000, 300}, {10, 11, 9, 10, 1000, 300}}));
    const auto indicator = Indicator("MA", 2);
    bed.chart.AddSeriesGroup(indicator.get(), nullptr);
    auto overlay = std::make_shared<CStk>();
    overlay->SetName("聯電");
    bed.chart.ToggleOverlay(overlay);
    CCombineCondition combined;
    combined.m_strName = "強勢";
    auto* condition = new CCondition;
    condition->m_nKind = COND_COMBINED;
    combined.AddCondition(condition, 0);
    auto pExpl = std::make_unique<CExplSeries>(combined);
    pExpl->m_nMode = CExplSeries::kModeCombined;
    ASSERT_TRUE(bed.chart.SetExplLayer(std::move(pExpl)));
    for (BOOL oneLine : {FALSE, TRUE}) {
        bed.chart.m_bOneLineTitle = oneLine;
        bed.chart.RecalcLayout();
        bed.Title(1);
        EXPECT_EQ(bed.Find("開") != nullptr, !oneLine);
        EXPECT_EQ(bed.Find("2330") != nullptr, !oneLine);
        // The overlay list is painted in separate runs, the opening, each name and the closing
        // bracket, so that a name can have its series colour.
        EXPECT_EQ(bed.Text("疊加<"), "疊加<");
        EXPECT_EQ(bed.Colour("聯電"), SeriesColor(0));
        EXPECT_EQ(bed.Text(">"), ">");
        EXPECT_EQ(bed.Text("強勢"), "強勢(組合條件)");
        EXPECT_EQ(bed.Text("MA"), "MA(5,10)");
        for (const tagCHART_TEXT& t : bed.chart.m_arrTitleTexts) {
            if (oneLine) {
                EXPECT_EQ(t.rect.top, bed.chart.m_rcTitle.top) << t.text << " on line 1";
            }
        }
    }
    // The layer's icon and name make its rectangle; the group's name and list follow it.
    const CSeriesGroup& layer = *bed.chart.m_pExplGroup;
    const CSeriesGroup& group = *bed.chart.m_groups.front();
    // The icon takes the first 16 pixels of the layer's rectangle, so the name starts that far in.
    EXPECT_EQ(layer.m_rcName.left + 16, bed.Find("強勢")->rect.left);
    EXPECT_EQ(group.m_rcName.left, layer.m_rcName.right);
    // The parameter list is the tail of the name rectangle: both end at the same x, but the list
    // starts after the name.
    EXPECT_EQ(group.m_rcParams.right, group.m_rcName.right);
    EXPECT_GT(group.m_rcParams.left, group.m_rcName.left);
}

TEST(ChartTitle, AnEmptyFormulaNameWithParametersRecordsItsParameterRectangle)
{
    CScriptedRunner runner;
    CTitleBed bed(Rows({{10, 11, 9, 10, 1000, 300}}));
    const auto unnamed = Indicator("", 2);
    const auto bare = Indicator("KD", 0);
    // No numeric parameters, so the bracket after KD comes from this flag alone.
    bare->m_bHasCondParam = 1;
    CSeriesGroup& group = *bed.chart.AddSeriesGroup(unnamed.get(), nullptr);
    CSeriesGroup& plain = *bed.chart.AddSeriesGroup(bare.get(), nullptr);
    bed.Title(0);
    EXPECT_EQ(bed.Text("("), "(5,10)");
    EXPECT_EQ(bed.Text("KD"), "KD(交易)") << "an indicator with its buy-signal condition on";
    // With no name before it, the list fills the whole width of the name rectangle.
    EXPECT_EQ(group.m_rcParams.left, group.m_rcName.left);
    EXPECT_EQ(group.m_rcParams.right, group.m_rcName.right);
    EXPECT_GT(group.m_rcParams.right, group.m_rcParams.left);
    EXPECT_EQ(group.m_rcName.top, bed.chart.m_rcTitle.top);
    EXPECT_EQ(group.m_rcName.bottom, bed.chart.m_rcTitle.bottom);
    // Without parameters the list's rectangle stays empty at 0.
    EXPECT_EQ(plain.m_rcParams.left, 0);
    EXPECT_EQ(plain.m_rcParams.right, 0);
    // Names follow one another without a gap, in the order the groups were added.
    EXPECT_EQ(plain.m_rcName.left, group.m_rcName.right);
}

TEST(ChartTitle, TheHiddenIdentityHidesNameAndDate)
{
    class CHidingOwner : public CFakeChartOwner {
    public:
        BOOL HidesIdentity() const override { return TRUE; }
    };
    CHidingOwner owner;
    // Built by hand because CTitleBed holds a plain CFakeChartOwner and cannot take another owner.
    CStkMainChart chart(&owner);
    auto stk = std::make_shared<CStk>();
    stk->SetName("台積電");
    chart.SetStock(stk);
    chart.m_bShowStockId = FALSE;
    chart.SetMargins(kTitleHeight, 60, 20, 0);
    chart.SetRect(0, 0, 900, 300);
    chart.SetHisData(Rows({{10, 11, 9, 10, 1000, 300}}));
    CCanvas canvas(900, 300);
    chart.m_nTitleBar = 0;
    chart.DrawTitle(&canvas.dc());
    // Stops here on an empty list, since front() on one is undefined.
    ASSERT_FALSE(chart.m_arrTitleTexts.empty());
    // A fixed label takes the place of the stock's name.
    EXPECT_EQ(chart.m_arrTitleTexts.front().text, "品種名稱");
    // The only bar is of 2 January 2024, so the year in a text would give the date away.
    for (const tagCHART_TEXT& t : chart.m_arrTitleTexts)
        EXPECT_EQ(t.text.find("2024"), std::string::npos) << t.text;
}

}  // namespace
