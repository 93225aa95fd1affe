/*
 * Turns a chart window's bars into one flag per bar by running a condition through the screening
 * engine, and paints the flagged stretches. Recalc picks the security and goes on to Calc, which
 * sizes and clears the flags, brings another security's bars into line with the window's where
 * needed, runs the engine and copies its marks. Draw reads the flags through GetSpans, so it shows
 * the result of the last Calc and computes nothing itself. A formula is looked up in the library
 * by name and kind at each use, never kept as a pointer between runs.
 */
#include "analysis/stats/range/RangeFml.h"

#include <algorithm>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartExplRunner.h"
#include "chart/ChartRunner.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/DC.h"
#include "screening/CombineCondition.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"

namespace {

// Tests an inclusive stretch of the formula kinds, so it depends on their numeric order. A stored
// combined condition is not covered here; callers test for COND_COMBINED first.
bool MarksBars(int kind)
{
    return kind >= FML_EXPLORATION && kind <= FML_CANDLESFORM;
}

// The condition's formula as the library holds it now: a formula deleted since it was chosen
// gives none rather than a stale pointer.
CFormula* CurrentFormula(const CCondition& condition)
{
    const CFormulaTree* pLibrary = CProgramObject<CFormulaTree>::Get();
    return pLibrary ? pLibrary->FindFormula(condition.m_strText, condition.m_nKind) : nullptr;
}

}  // namespace

bool CRangeFml::HasCondition() const
{
    // A combined condition is judged by the shared pointer held here, a formula by a fresh lookup,
    // so the answer for a formula can change when the library does.
    if (m_condition.m_nKind == COND_COMBINED)
        return m_spCombined != nullptr;
    return MarksBars(m_condition.m_nKind) && CurrentFormula(m_condition) != nullptr;
}

std::shared_ptr<CStk> CRangeFml::FindSourceStk(const std::shared_ptr<CStk>& spViewStk) const
{
    const CStkData* pStore = GetStkData();
    switch (m_nSource) {
    case kSourceIndex: {
        const CStkMarketBase* pMarket = spViewStk ? spViewStk->GetMarket() : nullptr;
        // The market's own index comes first; the fallback is asked of the store only when the
        // market is null or has no index.
        std::shared_ptr<CStk> index = pMarket ? pMarket->GetIndexStk() : nullptr;
        if (!index && pStore)
            index = pStore->FindStkById(kFallbackIndex);
        return index;
    }
    case kSourceNamed: return pStore && !m_strStk.empty() ? pStore->FindStk(m_strStk, true) : nullptr;
    default: return spViewStk;
    }
}

void CRangeFml::Recalc(CChartRunner& runner, const std::shared_ptr<CStk>& spChartStk, const CStkHisData* pBars,
                       const void* pOwner)
{
    m_spStk = FindSourceStk(spChartStk);
    // Comparing the two pointers settles whether pBars can be used directly. With the index as
    // source on a chart of that same index they are equal, and nothing has to be laid over.
    Calc(runner, m_spStk, pBars, m_spStk == spChartStk, pOwner);
}

int CRangeFml::Calc(const std::shared_ptr<CStk>& spStk, const CStkHisData* pBars, bool bOwnBars, const void* pOwner)
{
    CChartRunner& runner = CChartRunner::Get();
    if (!runner.Acquire()) {
        // The flags still get one zero per bar when the runner is taken, so their number matches
        // the window and Draw paints nothing.
        m_flags.assign(pBars ? static_cast<size_t>(pBars->GetCount()) : 0, 0);
        return -1;
    }
    const int result = Calc(runner, spStk, pBars, bOwnBars, pOwner);
    runner.Release();
    return result;
}

int CRangeFml::Calc(CChartRunner& runner, const std::shared_ptr<CStk>& spStk, const CStkHisData* pBars,
                    bool bOwnBars, const void* pOwner)
{
    m_spStk = spStk;
    const int count = pBars ? pBars->GetCount() : 0;
    // Cleared before any check, so each early return below leaves flags of the right length, all
    // zero.
    m_flags.assign(static_cast<size_t>(count), 0);
    if (count == 0 || !spStk || !HasCondition())
        return -1;
    // Another security's bars of the same period, laid on the window's so that flag i is bar i's.
    const CStkHisData* pRunBars = pBars;
    std::unique_ptr<CStkHisData> laid;
    int firstLaid = 0;  // the window's bars before it are empty bars of zero prices
    if (!bOwnBars) {
        std::unique_ptr<CStkHisData> bars = spStk->GetPeriodData(pBars->GetKind(), 0, pBars->GetSplitFlags() & 1);
        CStkHisData* pLaid = nullptr;
        // A negative result stands for no bars or a failed merge. Otherwise it is the index of the
        // first window bar with real data: a security whose bars begin three bars after the
        // window's gives 3.
        firstLaid = bars ? MergeHisDataArrays(pBars, bars.get(), &pLaid) : -1;
        laid.reset(pLaid);
        if (firstLaid < 0 || !laid)
            return -1;
        pRunBars = laid.get();
    }
    CCombineCondition condition;
    if (m_condition.m_nKind == COND_COMBINED) {
        condition = *m_spCombined;
    } else {
        CCondition single = m_condition;
        // The pointer goes into a local copy, found again for this run, so m_condition keeps only
        // the name and kind that identify the formula.
        single.m_pFormula = CurrentFormula(m_condition);
        condition.m_nKind = single.m_nKind;
        condition.AddCondition(new CCondition(single), 0);
    }
    CExplSeries engine(condition);
    // The first condition is tested in the period of the window's bars, whatever period was stored
    // with it.
    if (CCondition* pFirst = engine.m_condition.GetFirstCondition())
        pFirst->m_nPeriod = pBars->GetKind();
    // The engine writes into this scratch array rather than into m_flags, so a run that ends in an
    // error leaves the flags cleared.
    std::vector<int> marks(static_cast<size_t>(count), 0);
    engine.m_spStk = spStk;
    engine.BorrowHisData(pRunBars);
    engine.m_tEnd = pRunBars->Last().time;
    engine.m_pChartMarks = marks.data();
    // The smaller count keeps the marks within both arrays: 500 window bars against 480 run bars
    // gives 480.
    engine.m_nChartMarks = std::min(count, pRunBars->GetCount());
    CChartExplRunner explRunner(runner, pOwner);
    engine.m_pRunner = &explRunner;
    engine.RunStock();
    runner.ResetCode();
    if (engine.m_nLastError != 0)
        return engine.m_nLastError;
    engine.MarkChart();
    // Bars before firstLaid hold zero prices, on which a condition such as a low price could come
    // true, so their marks are ignored. For the window's own bars the loop starts at 0.
    for (int i = firstLaid; i < count; ++i)
        m_flags[static_cast<size_t>(i)] = marks[static_cast<size_t>(i)] != 0 ? 1 : 0;
    return 0;
}

// Flags 0 1 1 0 1 give the pairs (1, 2) and (4, 4); both ends are inclusive, and a lone bar has
// equal ends.
std::vector<std::pair<int, int>> CRangeFml::GetSpans() const
{
    std::vector<std::pair<int, int>> spans;
    const int count = static_cast<int>(m_flags.size());
    for (int i = 0; i < count; ++i) {
        if (!m_flags[static_cast<size_t>(i)])
            continue;
        int last = i;
        while (last + 1 < count && m_flags[static_cast<size_t>(last + 1)])
            ++last;
        spans.emplace_back(i, last);
        // The loop's own increment then moves on to the bar after the stretch.
        i = last;
    }
    return spans;
}

void CRangeFml::Draw(CDC* pDC, const CRect& rc, CChartAxis* pTimeAxis) const
{
    if (!pTimeAxis || rc.Width() <= 0 || rc.Height() <= 0)
        return;
    // The same method serves charts and the time axis: being handed the axis's own rectangle
    // selects the thin bar instead of boxes.
    const bool strip = rc == pTimeAxis->GetRect();
    // Rounding inward keeps to bars whose position lies within the axis: a range of 9.5 to 20.5
    // gives bars 10 to 20.
    const int firstShown = std::max(0, static_cast<int>(std::ceil(pTimeAxis->GetMin())));
    const int lastShown = static_cast<int>(std::floor(pTimeAxis->GetMax()));
    // Half a bar's width, at least one pixel, so that a flagged bar stays visible when bars are
    // packed tightly.
    const int half = std::max(1, static_cast<int>(pTimeAxis->m_fPixPerUnit / 2.0f));
    CPen pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    CBrush brush(ChartColor(CLR_HIGHLIGHT_BACK));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    for (const auto& [first, last] : GetSpans()) {
        const int from = std::max(first, firstShown);
        const int to = std::min(last, lastShown);
        if (from > to)
            continue;
        const int left = std::max<int>(rc.left, pTimeAxis->LinearValueToPixel(from) - half);
        // The extra pixel makes up for the right edge being exclusive. At 8 pixels per bar, a
        // stretch from pixel 100 to 116 runs from 96 to 121, before clamping to rc.
        const int right = std::min<int>(rc.right, pTimeAxis->LinearValueToPixel(to) + half + 1);
        // With rc.bottom at 200 the bar fills rows 195 to 198, leaving the last row of the strip
        // free.
        if (strip)
            pDC->FillSolidRect(left, rc.bottom - kStripBarHeight - 1, right - left, kStripBarHeight,
                               ChartColor(CLR_UP_BAR));
        else
            pDC->Rectangle(left, rc.top, right, rc.bottom);
    }
    // The old objects go back before pen and brush are destroyed, since GDI objects must not be
    // deleted while selected into a device context.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
