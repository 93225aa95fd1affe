// The securities a chart's formula reads as DATA2 .. DATA10, and the data kinds its runs read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "Wfl/FncDataKinds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/tests/FakeDataProvider.h"
#include "chart/AddedCandlesItem.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"

namespace {

std::shared_ptr<CStk> MakeStk(const std::string& code)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName("名" + code);
    return stk;
}

// count day bars whose closes (and opens, highs, lows) are price(i), from day `from` of 2024 on.
template <class Price>
std::unique_ptr<CStkHisData> Closes(int count, Price price, int from = 0)
{
    // Makes from + count bars and keeps the last count, so bar i carries the date of day from + i.
    // Closes(25, price, 5) thus matches the last 25 days of a 30-bar chart, while price still
    // counts from 0.
    auto bars = MakeBars(8, LocalTime(2024, 1, 2, 15), from + count);
    auto out = std::make_unique<CStkHisData>(count, 8);
    for (int i = 0; i < count; ++i) {
        tagHISDATA bar = (*bars)[from + i];
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = price(i);
        (*out)[i] = bar;
    }
    return out;
}

// A compile error is reported with the source but does not stop the test, and the formula is
// returned either way.
std::unique_ptr<CIndicator> Compiled(const std::string& source)
{
    auto formula = std::make_unique<CIndicator>();
    formula->m_strName = "REF";
    formula->m_strSource = source;
    EXPECT_EQ(CompileFormula(*formula, nullptr), 0) << source;
    return formula;
}

// A main chart over 30 day bars closing at 20 + i, with an indicator chart under it that follows it.
class CRefBed {
public:
    // The lower chart borrows the main chart's time axis, so both share one bar range. Since sub
    // is declared after main, it is destroyed first, while that axis still exists.
    CRefBed() : main(&owner), sub(&owner)
    {
        InstallChartTestSettings();
        main.SetStock(MakeStk("2330"));
        main.SetMargins(18, 60, 20, 0);
        main.SetRect(0, 0, 400, 200);
        main.SetHisData(Closes(30, [](int i) { return 20.0f + static_cast<float>(i); }));
        main.GetTimeAxis()->SetRangeF(0, 29);
        sub.SetLinkedChart(&main);
        sub.m_pXAxis = main.GetTimeAxis();
        sub.SetMargins(18, 60, 0, 0);
        sub.SetRect(0, 200, 400, 320);
    }
    // Null bars leave the security without day data but still add it as an overlay. The call
    // toggles, so each code is passed once per bed.
    std::shared_ptr<CStk> Overlay(const std::string& code, std::unique_ptr<CStkHisData> bars)
    {
        auto stk = MakeStk(code);
        if (bars)
            stk->SetDayHisData(std::move(bars));
        main.ToggleOverlay(stk);
        return stk;
    }

    CFakeChartOwner owner;
    CStkMainChart main;
    CStkChart sub;
};

TEST(StkChartReferences, DataTwoIsTheOverlayLaidBarByBarOnTheChartsBars)
{
    CInstalledObject<CFncRunner, kChartRunner> engine(0);
    CRefBed bed;
    // The overlay starts five days later: the first five bars have no ratio.
    bed.Overlay("2317", Closes(25, [](int i) { return 10.0f + static_cast<float>(i % 4); }, 5));
    const auto formula = Compiled("R:C/DATA2.C;");
    bed.sub.AddSeriesGroup(formula.get(), nullptr);
    bed.sub.RecalcAll();
    ASSERT_EQ(bed.sub.m_groups[0]->m_nError, 0) << "no RUN_ERR_NO_DATA_SLOT";
    ASSERT_EQ(bed.sub.m_groups[0]->m_arrSeries.size(), 1u);
    const CChartSeries& ratio = *bed.sub.m_groups[0]->m_arrSeries[0];
    // Bar 5 is the first with both closes: 25 / 10 = 2.5. At bar 9 the overlay's cycle of four has
    // restarted, giving 29 / 10.
    ASSERT_EQ(ratio.m_nFirst, 5);
    for (int i = 5; i < 30; ++i)
        EXPECT_FLOAT_EQ(ratio.Value(i), (20.0f + i) / (10.0f + (i - 5) % 4)) << "bar " << i;

    bed.sub.AutoScale(TRUE);
    CCanvas canvas(400, 320);
    bed.sub.Draw(&canvas.dc());
    CChartGrab grab;
    const std::string png = grab.Save(canvas, "data2-ratio");
    const CRect plot = bed.sub.m_rcPlot;
    const COLORREF line = ratio.m_crColor;
    const int x0 = bed.sub.m_pXAxis->LinearValueToPixel(0);
    const int x5 = bed.sub.m_pXAxis->LinearValueToPixel(5);
    // The pixel beside x5 is left out on both sides, so the edge of the line's first point counts
    // neither as before nor as after.
    const int before = canvas.CountIf([&](int x, int y) { return x < x5 - 1 && plot.PtInRect(CPoint(x, y)) && canvas.At(x, y) == line; });
    const int after = canvas.CountIf([&](int x, int y) { return x > x5 + 1 && plot.PtInRect(CPoint(x, y)) && canvas.At(x, y) == line; });
    EXPECT_EQ(before, 0) << png << " nothing from bar " << x0;
    EXPECT_GT(after, 100) << png;
}

TEST(StkChartReferences, OverlaysFirstThenNamedSecuritiesNineAtMostAndMissingOnesKeepTheirSlot)
{
    wfltest::CFakeDataProvider data;
    // The fake provider is a local object held by pointer in global state, so the services are set
    // back to null at the end of the test.
    CFncRunner::SetDefaultServices(&data, nullptr);
    auto named = MakeStk("TW1101");
    data.securities[named->GetStkLabel()] = named;
    const struct {
        const char* name;
        int overlays;
        const char* source;
        std::vector<std::string> codes;   // of the slots, in order
    } cases[] = {
        {"no DATAn: nothing bound", 2, "R:C;", {}},
        {"two overlays", 2, "R:DATA2.C+DATA3.C;", {"O0", "O1"}},
        {"a tenth overlay is refused", 10, "R:DATA10.C;", {"O0", "O1", "O2", "O3", "O4", "O5", "O6", "O7", "O8"}},
        {"then the named ones, an unknown one keeping its slot", 1,
         "R:DATA2.C+\"TW1101$CLOSE\"+\"ZZ9$CLOSE\"+\"TW1101$OPEN\";", {"O0", "TW1101", ""}},
    };
    // The runner is declared before the bed, so it is already installed when the charts run and is
    // removed only after they are gone. A new pair per case keeps the recorded runs apart.
    for (const auto& c : cases) {
        CScriptedRunner runner;
        CRefBed bed;
        for (int i = 0; i < c.overlays; ++i)
            bed.Overlay("O" + std::to_string(i), i == 1 ? nullptr : Closes(30, [](int) { return 5.0f; }));
        const auto formula = Compiled(c.source);
        bed.sub.AddSeriesGroup(formula.get(), nullptr);
        bed.sub.RecalcAll();
        ASSERT_EQ(runner.m_runs.size(), 1u) << c.name;
        const std::vector<tagREF_STOCK>& refs = runner.m_runs[0].refs;
        ASSERT_EQ(refs.size(), c.codes.size()) << c.name;
        for (size_t k = 0; k < refs.size(); ++k) {
            EXPECT_EQ(refs[k].nSlot, static_cast<int>(k)) << c.name;
            // A slot without a security reads as an empty code, which is what the table lists for
            // ZZ9. TW1101 is named twice in that formula yet takes one slot, so three slots are
            // expected, not four.
            EXPECT_EQ(refs[k].spStk ? refs[k].spStk->GetCode() : std::string(), c.codes[k]) << c.name << " slot " << k;
            // The overlay without bars, like the named ones, leaves its bars to the runner.
            const bool aligned = c.codes[k].size() == 2 && c.codes[k] != "O1";
            // Overlay codes O0 to O8 are the only ones two characters long, so the length picks
            // out the overlays; O1 is excepted because it was added without bars.
            EXPECT_EQ(refs[k].pHisData != nullptr, aligned) << c.name << " slot " << k;
        }
    }
    CFncRunner::SetDefaultServices(nullptr, nullptr);
}

// A reference with no bars must not spoil its neighbours: A still gives 49 / 4 = 12.25 at the last
// bar, while B has no valid bar and so gets no series.
TEST(StkChartReferences, AReferenceWithoutBarsGivesNoValueAndNoError)
{
    CInstalledObject<CFncRunner, kChartRunner> engine(0);
    CRefBed bed;
    bed.Overlay("2317", Closes(30, [](int) { return 4.0f; }));
    bed.Overlay("EMPTY", nullptr);
    const auto formula = Compiled("A:C/DATA2.C;B:C/DATA3.C;");
    bed.sub.AddSeriesGroup(formula.get(), nullptr);
    bed.sub.RecalcAll();
    ASSERT_EQ(bed.sub.m_groups[0]->m_nError, 0);
    EXPECT_TRUE(bed.sub.GetGroupMessage().empty());
    ASSERT_EQ(bed.sub.m_groups[0]->m_arrSeries.size(), 1u) << "the line over the missing one has no value to show";
    EXPECT_FLOAT_EQ(bed.sub.m_groups[0]->m_arrSeries[0]->Value(29), 49.0f / 4.0f);
}

TEST(StkChartReferences, RunFlagsGatherTheDataKindsOfEveryGroupSinceTheLastRecalcAll)
{
    CInstalledObject<CFncRunner, kChartRunner> engine(0);
    // Each data kind is one bit of the run flags, so the kinds of several formulas combine with a
    // bitwise or.
    const int quote = 1 << FNC_DATA_QUOTE;
    const int finance = 1 << FNC_DATA_FINANCE;
    const int stats = 1 << FNC_DATA_ORDER_STATS;
    const struct { const char* source; int flags; } cases[] = {
        {"VV:VOL;", 0},
        {"F:FINANCE(7);", finance},
        {"F:FINANCE2(7,'TW2317');", finance},
        {"D:DYNAINFO(7);", quote},
        {"D:DYNAINFO2(7,'TW2317');", quote},
        {"B:BIDPRICE(1);", quote},
        {"B:BIDVOL(1);", quote},
        {"B:ASKPRICE(1);", quote},
        {"B:ASKVOL(1);", quote},
        {"S:BUYSHARES;", stats},
        {"S:SELLSHARES;", stats},
        {"S:TRADESHARES;", stats},
        {"S:BUYORDERS;", stats},
        {"S:SELLORDERS;", stats},
        {"S:TRADEORDERS;", stats},
        {"S:BTRADEORDERS;", stats},
        {"S:STRADEORDERS;", stats},
        {"S:FBSTDAT('TX',1);", stats},
        {"M:MA(C,5)+FINANCE(1)+DYNAINFO(3);", finance | quote},
    };
    // A new bed per formula, so the flags come from that formula alone.
    for (const auto& c : cases) {
        CRefBed bed;
        const auto formula = Compiled(c.source);
        bed.sub.AddSeriesGroup(formula.get(), nullptr);
        bed.sub.RecalcAll();
        EXPECT_EQ(bed.sub.m_nRunFlags, c.flags) << c.source;
    }

    // A chart with the three: what each group read, until the next RecalcAll starts again.
    CRefBed bed;
    const auto vol = Compiled("VV:VOL;");
    const auto fin = Compiled("F:FINANCE(7);");
    const auto dyn = Compiled("D:DYNAINFO(7);");
    for (const auto* f : {vol.get(), fin.get(), dyn.get()})
        bed.sub.AddSeriesGroup(const_cast<CIndicator*>(f), nullptr);
    // Three groups run in one pass: the volume formula adds no bit, and the other two add one
    // each.
    bed.sub.RecalcAll();
    EXPECT_EQ(bed.sub.m_nRunFlags, finance | quote);
    // The higher index goes first, so that index 1 still means the FINANCE group when it is
    // removed.
    bed.sub.RemoveGroup(2);
    bed.sub.RemoveGroup(1);
    // Only the volume group is left to run, and the flags fall back to 0 because RecalcAll gathers
    // them afresh rather than adding to the earlier ones.
    bed.sub.RecalcAll();
    EXPECT_EQ(bed.sub.m_nRunFlags, 0);
}

}  // namespace
