// Pages 4 to 6: the small chart each page shows, the date line and title over pages 4 and 6,
// the recall span they follow, and the driver requests for the bars the small chart lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/TradeSession.h"
#include "chart/SeriesGroup.h"
#include "chart/StkBrowseChart.h"
#include "chart/StkMainChart.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr int kTrend = CStkInfoPanel::PAGE_TREND;
constexpr int kPeriod = CStkInfoPanel::PAGE_PERIOD;
constexpr int kIndex = CStkInfoPanel::PAGE_INDEX;

// Market "TW" gets a configuration whose one class trades in session 1; the sessions of the
// dates given are laid into its day cache with their first and last dates.
void GiveSessions(CPanelWorld& world, const StkHandle& stk, const std::vector<std::pair<int, int>>& firstAndLast)
{
    auto config = std::make_shared<MKTCFG_V6>();
    CMktBlockCfg block;
    CMktClassCfg cls;
    cls.m_id = 1;
    cls.m_sessionId = 1;
    block.m_classes.push_back(cls);
    config->m_blocks.push_back(block);
    for (const auto& [first, last] : firstAndLast) {
        auto session = std::make_shared<CTradeSession>();
        session->m_id = 1;
        session->m_firstDate = first;
        session->m_tradeDate = last;
        // The key pairs 1 with the session's last date, so an evening session of {20240303,
        // 20240304} is filed under 20240304, the date it counts for, and not under the day it
        // starts.
        config->m_tradeDays[{BYTE{1}, last}] = session;
    }
    world.Market("TW").SetConfig(config);
    // The pair matches the index of the single block, 0, and the id of its single class, 1, so it
    // must change along with the configuration above.
    stk->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
}

// The text written at the page area's top-left, where the date line stands; empty for none.
std::string DateLine(const tagPANEL_BED& bed)
{
    const CRect& A = bed.panel->m_rcList;
    for (const tagCHART_TEXT& t : bed.panel->m_arrTexts)
        if (t.rect.left == A.left + 2 && t.rect.top == A.top)
            return t.text;
    return std::string();
}

bool TitleOnPage(const tagPANEL_BED& bed)
{
    const CRect& A = bed.panel->m_rcList;
    // The words alone are no proof: the text must also stand on the page area's top row, so the
    // same title written elsewhere doesn't count. An empty title would match an empty text, so the
    // test of the period page first asserts that the title isn't empty.
    for (const tagCHART_TEXT& t : bed.panel->m_arrTexts)
        if (t.text == bed.panel->m_strHeader && t.rect.top == A.top)
            return true;
    return false;
}

}  // namespace

TEST(StkInfoPanelMiniChart, EachPageShowsItsSecurityInItsPeriod)
{
    CPanelWorld world;
    const StkHandle index = world.Add("TW", "1000", STK_FLAG_INDEX);
    const StkHandle stk = world.Add("TW", "2330");
    ASSERT_EQ(world.Market("TW").GetIndexStk(), index);
    struct tagCASE {
        int page;
        int viewPeriod;
        StkHandle shown;
        int kind;
    };
    // Page 4 complements the view: with a day chart there it shows the trend, and with the trend
    // there it shows day bars. Page 5 takes the period set in m_nMiniPeriod, and page 6 swaps the
    // shown security for the market's index.
    for (const tagCASE& c : {tagCASE{kTrend, PERIOD_DAY, stk, PERIOD_TREND},
                             tagCASE{kTrend, PERIOD_TREND, stk, PERIOD_DAY},  // the view shows the trend itself
                             tagCASE{kPeriod, PERIOD_DAY, stk, PERIOD_WEEK},
                             tagCASE{kIndex, PERIOD_DAY, index, PERIOD_TREND}}) {
        tagPANEL_BED bed;
        bed.host.period = c.viewPeriod;
        bed.Make().m_nMiniPeriod = PERIOD_WEEK;
        bed.Show(stk, c.page);
        const CStkBrowseChart& chart = bed.panel->MiniChart();
        EXPECT_EQ(chart.m_spStk, c.shown) << c.page << " " << c.viewPeriod;
        EXPECT_EQ(chart.m_nPeriodKind, c.kind) << c.page << " " << c.viewPeriod;
        EXPECT_FALSE(chart.m_bHistoryMode);
    }
}

TEST(StkInfoPanelMiniChart, TheRecallSpanGoesToTheTrendAndIndexChartsOnly)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "2330");
    for (const int page : {kTrend, kPeriod, kIndex}) {
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        panel.m_bSyncRecall = TRUE;
        panel.m_bRecallDay = TRUE;
        panel.m_tRecallStart = LocalTime(2024, 3, 1);
        panel.m_tRecallEnd = LocalTime(2024, 3, 8);
        bed.Show(stk, page);
        const CStkBrowseChart& chart = panel.MiniChart();
        const bool follows = page != kPeriod;
        EXPECT_EQ(chart.m_bHistoryMode != FALSE, follows) << page;
        // Both ends reach the chart although m_bRecallDay is set: that flag shortens the date line
        // to one date, but not the span the chart gets.
        if (follows) {
            EXPECT_TRUE(chart.m_bHistoryIntraday);
            EXPECT_EQ(chart.m_tFrom, LocalTime(2024, 3, 1));
            EXPECT_EQ(chart.m_tTo, LocalTime(2024, 3, 8));
        } else {
            EXPECT_EQ(chart.m_nBarsShown, CStkPVChart::kDefaultBarsShown);
        }
    }
}

TEST(StkInfoPanelMiniChart, TheDateLineNamesTheRecallSpanTheRecalledDayOrTheTradingDays)
{
    struct tagCASE {
        const char* name;
        BOOL sync;
        BOOL single;
        int recallDay;  // 0: no history recall
        const char* market;
        std::vector<std::pair<int, int>> sessions;
        std::string line;
    };
    // The cases follow an order of precedence. Synchronised recall comes first and gives the span,
    // or its end date alone when the single-date flag is set; with that flag a history recall
    // blanks the line. Without synchronised recall the recalled day is shown, then the session's
    // dates, and last the market's trade date. A session that starts and ends on the same date
    // gives one date, and one from 20240303 to 20240304 gives both.
    const std::vector<tagCASE> cases = {
        {"span", TRUE, FALSE, 0, "TW", {}, "2024/03/01-2024/03/08"},
        {"span in recall", TRUE, FALSE, 20240205, "TW", {}, "2024/03/01-2024/03/08"},
        {"single date", TRUE, TRUE, 0, "TW", {}, "2024/03/08"},
        {"single date in recall", TRUE, TRUE, 20240205, "TW", {}, ""},
        {"recall", FALSE, FALSE, 20240205, "TW", {}, "2024/02/05"},
        {"no session", FALSE, FALSE, 0, "HK", {}, "2024/03/06"},
        {"one-date session", FALSE, FALSE, 0, "TW", {{20240304, 20240304}}, "2024/03/04"},
        {"evening session", FALSE, FALSE, 0, "TW", {{20240303, 20240304}}, "2024/03/03 - 2024/03/04"},
    };
    for (const tagCASE& c : cases) {
        // Each case builds its own world, because it changes the market's sessions and the store's
        // recall state, which the next case mustn't inherit.
        CPanelWorld world;
        world.Market("HK").SetTradeDate(LocalTime(2024, 3, 6, 10));
        const StkHandle stk = world.Add(c.market, "2330");
        stk->GetReport().time = MakeTime(20240304, 100000);
        if (!c.sessions.empty())
            GiveSessions(world, stk, c.sessions);
        if (c.recallDay)
            world.Store().GetRecallState().BeginRecall(c.recallDay);
        for (const int page : {kTrend, kIndex}) {
            tagPANEL_BED bed;
            CStkInfoPanel& panel = bed.Make();
            panel.m_bSyncRecall = c.sync;
            panel.m_bRecallDay = c.single;
            panel.m_tRecallStart = LocalTime(2024, 3, 1);
            // The end carries an hour to show that only its date reaches the line: 13:00 on 8
            // March is still written 2024/03/08.
            panel.m_tRecallEnd = LocalTime(2024, 3, 8, 13);
            bed.Show(stk, page);
            bed.Paint();
            EXPECT_EQ(DateLine(bed), c.line) << c.name << " page " << page;
        }
    }
}

TEST(StkInfoPanelMiniChart, ThePeriodPageHasNeitherDateLineNorTitle)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("HK", "0005");
    for (const int page : {kTrend, kPeriod, kIndex}) {
        tagPANEL_BED bed;
        bed.Make();
        bed.Show(stk, page);
        bed.panel->RecalcLayout(0, 0, 3 * tagPANEL_BED::kWidth, tagPANEL_BED::kHeight, FALSE);  // room for the title
        bed.Paint();
        // Without a title, its absence from the period page would prove nothing.
        ASSERT_FALSE(bed.panel->m_strHeader.empty());
        const bool lines = page != kPeriod;
        EXPECT_EQ(!DateLine(bed).empty(), lines) << page;
        EXPECT_EQ(TitleOnPage(bed), lines) << page;
    }
}

// The title needs the page's width less three widths of the date beside it.
TEST(StkInfoPanelMiniChart, ATitleTooWideBesideTheDateIsLeftOut)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("HK", "0005");
    // The probe supplies the real date line and title, whose widths set the limit tested below; a
    // fixed number would depend on the font.
    tagPANEL_BED probe;
    probe.Make();
    probe.Show(stk, kTrend);
    probe.Paint();
    CDC& dc = probe.canvas.dc();
    // Text is measured in the font selected into the DC, so the quote font is selected for it and
    // the old one put back afterwards.
    CFont* pOld = dc.SelectObject(&QuoteFont());
    const int date = dc.GetTextExtent(DateLine(probe)).cx;
    const int title = dc.GetTextExtent(probe.panel->m_strHeader).cx;
    dc.SelectObject(pOld);
    ASSERT_GT(date, 0);
    // Wider panels than the canvas still record what they write.
    const int needed = title + 3 * date;
    // The page must be wider than the limit, not equal to it. With a date of 60 pixels and a title
    // of 100 the limit is 100 + 3 * 60 = 280: at 281 the title shows, at 280 it is left out, while
    // the date line stays in both cases.
    for (const auto& [width, shown] : {std::pair{needed + 1, true}, std::pair{needed, false}}) {
        tagPANEL_BED bed;
        bed.Make();
        bed.Show(stk, kTrend);
        bed.panel->RecalcLayout(0, 0, width, tagPANEL_BED::kHeight, FALSE);
        bed.Paint();
        ASSERT_EQ(bed.panel->m_rcList.Width(), width);
        EXPECT_EQ(TitleOnPage(bed), shown) << width;
        EXPECT_FALSE(DateLine(bed).empty());
    }
}

TEST(StkInfoPanelMiniChart, DayBarsAreAskedForOncePerSecurityAndTheIndexTrendEachTime)
{
    CPanelWorld world;
    const StkHandle index = world.Add("TW", "1000", STK_FLAG_INDEX);
    const StkHandle first = world.Add("TW", "2330");
    const StkHandle second = world.Add("TW", "2317");
    const auto kinds = [](const CFakePanelHost& host, const StkHandle& stk) {
        std::vector<int> out;
        for (const CFakePanelHost::Request& r : host.requests)
            if (r.stk == stk)
                out.push_back(r.kind);
        return out;
    };
    {
        // The view shows the trend: page 4 shows day bars, which the view does not hold.
        tagPANEL_BED bed;
        bed.host.period = PERIOD_TREND;
        bed.Make();
        bed.Show(first, kTrend);
        bed.panel->SetPage(kTrend, FALSE);  // new data again: the same security and period
        bed.panel->SetPage(kTrend, FALSE);
        // Show and the two SetPage calls together leave one request, because the panel remembers
        // what it asked for. Asking on each refresh would send the driver the same request over
        // and over.
        EXPECT_EQ(kinds(bed.host, first), std::vector<int>{CStkInfoPanel::kMiniChartDataKind});
        bed.Show(second, kTrend);
        EXPECT_EQ(kinds(bed.host, second), std::vector<int>{CStkInfoPanel::kMiniChartDataKind});
    }
    {
        // A day chart in the view: page 4 shows the trend and asks nothing.
        tagPANEL_BED bed;
        bed.Make();
        bed.Show(first, kTrend);
        EXPECT_TRUE(bed.host.requests.empty());
        bed.Show(first, kIndex);
        bed.panel->SetPage(kIndex, FALSE);
        // One request comes from Show and one from SetPage: the index trend isn't held back like
        // the day bars.
        EXPECT_EQ(kinds(bed.host, index), (std::vector<int>{1, 1}));
    }
}

TEST(StkInfoPanelMiniChart, SwitchingSynchronisedRecallOffReturnsToTheTrendPage)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    bed.Make();
    bed.Show(world.Add("TW", "2330"), CStkInfoPanel::PAGE_FINANCE);
    bed.panel->SetSyncRecall(TRUE, FALSE);
    // Switching on leaves the finance page in place, so the change of page checked next comes from
    // switching off.
    EXPECT_EQ(bed.panel->m_nPage, CStkInfoPanel::PAGE_FINANCE);
    bed.panel->SetSyncRecall(FALSE, FALSE);
    EXPECT_EQ(bed.panel->m_nPage, kTrend);
    EXPECT_FALSE(bed.panel->m_bSyncRecall);
}

TEST(StkInfoPanelMiniChart, TheMainChartsCompiledIndicatorIsDrawnToo)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "2330");
    struct tagCASE {
        const char* name;
        int type;
        bool code;
        bool taken;
    };
    for (const tagCASE& c : {tagCASE{"indicator", FML_INDICATOR, true, true},
                             tagCASE{"not compiled", FML_INDICATOR, false, false},
                             tagCASE{"exploration", FML_EXPLORATION, true, false}}) {
        // The group and the small chart hold plain pointers to this formula, so it is declared
        // before the charts and outlives them.
        CFormula formula;
        formula.m_nType = c.type;
        formula.m_nParamCount = 2;
        // An empty m_pCode stands for a formula that hasn't been compiled, which the small chart
        // must not take.
        if (c.code)
            formula.m_pCode = {1, 2, 3};
        CFakeChartOwner owner;
        CStkMainChart main(&owner);
        auto group = std::make_unique<CSeriesGroup>();
        group->m_pFormula = &formula;
        group->m_params[0] = 5;
        group->m_params[1] = 20;
        main.m_groups.push_back(std::move(group));
        for (const int page : {kTrend, kPeriod, kIndex}) {
            tagPANEL_BED bed;
            // The panel reaches the main chart through its host, so the host must know it before
            // the page is shown.
            bed.host.charts = {&main};
            bed.Make();
            bed.Show(stk, page);
            const CStkBrowseChart& chart = bed.panel->MiniChart();
            EXPECT_EQ(chart.m_pFormula, c.taken ? &formula : nullptr) << c.name << " page " << page;
            if (c.taken) {
                EXPECT_EQ(chart.m_fParams[0], 5.0f);
                EXPECT_EQ(chart.m_fParams[1], 20.0f);
            }
            bed.panel->SetPage(page, FALSE);  // taken again, not switched off
            // The same reference is read after the refresh, so the panel has to keep its chart
            // object; taking the formula it already has must not toggle it off.
            EXPECT_EQ(chart.m_pFormula, c.taken ? &formula : nullptr) << c.name << " again";
        }
    }
}
