// The range state over a scripted display runner: where the condition marks bars, when it marks
// none, which security each source names, another security's bars laid on the window's, and the
// boxes and the strip bar it paints into a memory context.
#include "analysis/stats/range/RangeFml.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaKind.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "platform/gdi/tests/GdiTestSupport.h"
#include "screening/CombineCondition.h"
#include "settings/ColorEntries.h"

namespace {

using Spans = std::vector<std::pair<int, int>>;

constexpr time32_t kFirstDay = 1704182400;  // 2024-01-02 16:00 in Taipei

// Day bars one calendar day apart, closes from base upwards.
std::unique_ptr<CStkHisData> DayBars(int count, float base = 50.0f, time32_t first = kFirstDay)
{
    auto bars = std::make_unique<CStkHisData>(count, 8);
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar = tagHISDATA{};
        bar.time = first + i * 86400;
        bar.fOpen = bar.fLow = base + i;
        bar.fClose = bar.fHigh = base + i + 0.5f;
        bar.fVolume = 1000.0f;
    }
    return bars;
}

// A line of count values, 1 on the bars given and 0 elsewhere.
std::vector<float> Holds(int count, std::initializer_list<std::pair<int, int>> stretches)
{
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (const auto& [from, to] : stretches)
        for (int i = from; i <= to; ++i)
            values[static_cast<size_t>(i)] = 1.0f;
    return values;
}

CRangeFml RangeOn(CFormula* pFormula)
{
    CRangeFml range;
    range.m_condition.SetFormula(pFormula, 8);
    return range;
}

class RangeFmlTest : public ::testing::Test {
protected:
    fmltest::CFormulaLibraryFixture m_library;
    CScriptedRunner m_runner;
    std::shared_ptr<CStk> m_stk = std::make_shared<CStk>();
    std::unique_ptr<CStkHisData> m_bars = DayBars(30);
};

}  // namespace

TEST_F(RangeFmlTest, TheStretchesAreTheBarsWhereTheConditionHolds)
{
    struct tagCASE {
        const char* what;
        std::vector<float> line;
        int firstValid;
        Spans spans;
    } const cases[] = {
        {"two stretches", Holds(30, {{5, 9}, {20, 22}}), 0, {{5, 9}, {20, 22}}},
        {"one bar and the last bars", Holds(30, {{0, 0}, {27, 29}}), 0, {{0, 0}, {27, 29}}},
        {"before the first valid value", Holds(30, {{5, 9}, {20, 22}}), 12, {{20, 22}}},
        {"never", Holds(30, {}), 0, {}},
    };
    CRangeFml range = RangeOn(m_library.Formula("E1", FML_EXPLORATION));
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        m_runner.Clear();
        m_runner.AddLine(c.line, c.firstValid);
        EXPECT_EQ(range.Calc(m_stk, m_bars.get(), true), 0);
        EXPECT_EQ(range.GetSpans(), c.spans);
        EXPECT_EQ(range.m_flags.size(), 30u);
        EXPECT_EQ(m_runner.m_runs.back().pHisData, m_bars.get());
        EXPECT_EQ(m_runner.m_runs.back().pFormula, m_library.Formula("E1", FML_EXPLORATION));
    }
}

// Every failure leaves one cleared flag per bar, so nothing of an earlier result is painted.
TEST_F(RangeFmlTest, WithoutConditionRunnerOrBarsNothingIsMarked)
{
    struct tagCASE {
        const char* what;
        const char* formula;  // of the condition; null none
        int kind;
        bool busy;
        int error;
        bool bars;
    } const cases[] = {
        {"no condition", nullptr, FML_EXPLORATION, false, 0, true},
        {"an indicator marks nothing", "KDJ", FML_INDICATOR, false, 0, true},
        {"a formula gone from the library", "GONE", FML_EXPLORATION, false, 0, true},
        {"a busy runner", "E1", FML_EXPLORATION, true, 0, true},
        {"a failed run", "E1", FML_EXPLORATION, false, 7, true},
        {"no bars", "E1", FML_EXPLORATION, false, 0, false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        CRangeFml range;
        if (c.formula) {
            range.m_condition.m_nKind = c.kind;
            range.m_condition.m_strText = c.formula;
        }
        m_runner.Clear();
        m_runner.AddLine(Holds(30, {{5, 9}}));
        range.m_flags.assign(30, 1);
        m_runner.m_bBusy = c.busy;
        m_runner.m_nError = c.error;
        EXPECT_NE(range.Calc(m_stk, c.bars ? m_bars.get() : nullptr, true), 0);
        EXPECT_TRUE(range.GetSpans().empty());
        EXPECT_EQ(range.m_flags.size(), c.bars ? 30u : 0u);
        m_runner.m_bBusy = false;
        m_runner.m_nError = 0;
    }
}

TEST_F(RangeFmlTest, AStoredCombinedConditionIsTestedByItsFirstCondition)
{
    auto combined = std::make_shared<CCombineCondition>();
    combined->SetFormula(m_library.Formula("T1", FML_TRADESYSTEM), 8);
    CRangeFml range;
    range.m_condition.m_nKind = COND_COMBINED;
    EXPECT_FALSE(range.HasCondition());
    range.m_spCombined = combined;
    m_runner.AddLine(Holds(30, {{3, 4}}));
    EXPECT_EQ(range.Calc(m_stk, m_bars.get(), true), 0);
    EXPECT_EQ(range.GetSpans(), (Spans{{3, 4}}));
    EXPECT_EQ(m_runner.m_runs.back().pFormula, m_library.Formula("T1", FML_TRADESYSTEM));
}

TEST_F(RangeFmlTest, EachSourceNamesItsSecurity)
{
    CTempInstall install;
    CTestStore store(install);
    CStkMarket& tw = store.Market("TW");
    const StkHandle own = store->AddStk(&tw, "2330", "台積電", "");
    const StkHandle twIndex = store->AddStk(&tw, "IX0001", "加權指數", "");
    const StkHandle fallback = store->AddStk(&store.Market("TF"), "FITX", "台指", "");
    const StkHandle tfStk = store->AddStk(&store.Market("TF"), "TXF1", "台指期", "");
    tw.SetIndexStk(twIndex);
    struct tagCASE {
        const char* what;
        int source;
        StkHandle view;
        const char* named;
        StkHandle expected;
    } const cases[] = {
        {"own", CRangeFml::kSourceOwn, own, "", own},
        {"the market's index", CRangeFml::kSourceIndex, own, "", twIndex},
        {"a market without index", CRangeFml::kSourceIndex, tfStk, "", fallback},
        {"named by label", CRangeFml::kSourceNamed, own, "TFTXF1", tfStk},
        {"named by code", CRangeFml::kSourceNamed, tfStk, "2330", own},
        {"named, unknown", CRangeFml::kSourceNamed, own, "TW9999", nullptr},
        {"named, empty", CRangeFml::kSourceNamed, own, "", nullptr},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        CRangeFml range;
        range.m_nSource = c.source;
        range.m_strStk = c.named;
        EXPECT_EQ(range.FindSourceStk(c.view), c.expected);
    }
}

// The index's bars start later than the window's: the run gets the window's count, the index's
// prices where it has bars, and the bars before it mark nothing.
TEST_F(RangeFmlTest, AnotherSecurityIsTestedOnItsBarsLaidOnTheWindows)
{
    CTempInstall install;
    CTestStore store(install);
    CTestHisLink link;
    const StkHandle index = store->AddStk(&store.Market("TW"), "IX0001", "加權指數", "");
    const std::unique_ptr<CStkHisData> indexBars = DayBars(20, 9000.0f, kFirstDay + 10 * 86400);
    std::vector<tagHISDATA>& stored = link.storedBars[{index->GetStkLabel(), 8}];
    for (int i = 0; i < indexBars->GetCount(); ++i)
        stored.push_back((*indexBars)[i]);

    struct CCapturingRunner : CScriptedRunner {
        int Run(const tagCHART_RUN& run) override
        {
            count = run.pHisData->GetCount();
            close15 = (*run.pHisData)[15].fClose;
            return CScriptedRunner::Run(run);
        }
        int count = 0;
        float close15 = 0.0f;
    } runner;
    CRangeFml range = RangeOn(m_library.Formula("E1", FML_EXPLORATION));
    range.m_nSource = CRangeFml::kSourceIndex;
    // The empty bars before the index's first hold zero prices, on which a condition such as
    // "the close below a level" holds from bar 0 on: they still mark nothing.
    for (const int firstValid : {10, 0}) {
        SCOPED_TRACE(firstValid);
        runner.Clear();
        runner.AddLine(Holds(30, {{2, 4}, {9, 14}}), firstValid);
        ASSERT_EQ(range.Calc(index, m_bars.get(), false), 0);
        EXPECT_EQ(runner.count, 30);
        EXPECT_FLOAT_EQ(runner.close15, 9005.5f);
        EXPECT_EQ(range.GetSpans(), (Spans{{10, 14}}));
    }
}

TEST_F(RangeFmlTest, BoxesCoverTheShownStretchesAndTheStripGetsABar)
{
    CRangeFml range;
    range.m_flags.assign(30, 0);
    for (const int bar : {1, 2, 3, 5, 6, 7, 8, 9, 20, 21, 22})
        range.m_flags[static_cast<size_t>(bar)] = 1;
    CChartAxis axis;
    axis.SetKind(AXIS_INDEX);
    axis.SetRect(0, 100, 300, 120);
    axis.SetMinMax(4, 29, TRUE);  // bars 4..29 shown: the stretch 1..3 is not
    const CRect plot(0, 0, 300, 100);
    const COLORREF box = ChartColor(CLR_HIGHLIGHT_BACK);
    const COLORREF bar = ChartColor(CLR_UP_BAR);
    const COLORREF white = RGB(255, 255, 255);
    CCanvas canvas(300, 120);
    range.Draw(&canvas.dc(), plot, &axis);
    range.Draw(&canvas.dc(), axis.GetRect(), &axis);
    const auto x = [&](int i) { return axis.LinearValueToPixel(i); };
    struct tagPROBE {
        const char* what;
        int x;
        COLORREF plotMid;  // at the plot's middle
        COLORREF stripBar; // two pixels above the strip's bottom
    } const probes[] = {
        {"bar 7", x(7), box, bar},
        {"bar 21", x(21), box, bar},
        {"bar 14", x(14), white, white},
        {"bar 4", x(4), white, white},
        {"bar 25", x(25), white, white},
    };
    for (const tagPROBE& p : probes) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(canvas.At(p.x, 50), p.plotMid);
        EXPECT_EQ(canvas.At(p.x, 117), p.stripBar);
        EXPECT_EQ(canvas.At(p.x, 105), white);  // the strip's labels keep their place
    }
    // The boxes stay in the plot and the bar in the strip.
    EXPECT_EQ(canvas.CountIf([&](int px, int py) { return py < 100 && canvas.At(px, py) == bar; }), 0);
    EXPECT_EQ(canvas.CountIf([&](int px, int py) { return py >= 100 && canvas.At(px, py) == box; }), 0);
}
