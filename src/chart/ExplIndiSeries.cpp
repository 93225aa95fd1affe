/*
 * Marks signal bars from an int array that the screening engine fills through the pointer
 * ResetResults hands out. Painting, selection frames and hit testing walk the same visible bars
 * and place each mark by SignalAt and SignalY, so a hit agrees with what is on screen. HitTest
 * gives a bar index, which TitleText turns into the tip by measuring the bars after the signal.
 * SetCondition must have supplied the direction and holding period first.
 */
#include "chart/ExplIndiSeries.h"

#include <algorithm>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "foundation/DrawHelpers.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/ImageList.h"
#include "platform/res/ResString.h"
#include "res/MarkArt.h"
#include "screening/ExplSeries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CExplIndiSeries, CPointSeries)

namespace {

constexpr UINT kSignalTip = 64840;
// Indexed by the EntryPrice option: 0 to 4 are prices of the signal's own period, 5 to 9 those of
// the next, a split TitleText relies on.
constexpr const char* kPriceRuleNames[] = {"本週期中價", "本週期開盤價", "本週期最高價", "本週期最低價", "本週期收盤價",
                                           "次週期中價", "次週期開盤價", "次週期最高價", "次週期最低價", "次週期收盤價"};

}  // namespace

void CExplIndiSeries::SetCondition(CExplSeries* pExpl)
{
    m_pExpl = pExpl;
    // Cleared before the null test, so no condition of an earlier engine remains; for a combined
    // condition it stays null and the tip takes the engine's name instead.
    m_pCondition = nullptr;
    if (!pExpl)
        return;
    m_nDays = pExpl->m_nHoldBars;
    m_fTarget = pExpl->m_fTargetGain;
    m_nDirection = pExpl->m_nDirection;
    m_nCondKind = pExpl->m_nMode;
    if (m_nCondKind != CExplSeries::kModeCombined)
        m_pCondition = pExpl->m_condition.GetFirstCondition();
}

int* CExplIndiSeries::ResetResults(int nCount)
{
    // The pointer returned is good until the next call, which may move the array. A count of 0
    // makes m_nLast -1, so the painting loops do not run.
    m_results.assign(static_cast<size_t>(std::max(nCount, 0)), 0);
    m_nCount = nCount;
    m_nFirst = 0;
    m_nLast = nCount - 1;
    return m_results.data();
}

// 0 also beyond the candles' bars, which may have changed since the results were made.
int CExplIndiSeries::SignalAt(int i) const
{
    const bool bar = m_pCandles && m_pCandles->m_pHisData && i < m_pCandles->m_pHisData->GetCount();
    return bar && i >= 0 && i < static_cast<int>(m_results.size()) ? m_results[static_cast<size_t>(i)] : 0;
}

int CExplIndiSeries::SignalY(int i) const
{
    // Callers check SignalAt for a non-zero result first, which also proves that the candles,
    // their bars and index i exist.
    const tagHISDATA& bar = (*m_pCandles->m_pHisData)[i];
    return m_pYAxis->ValueToPixel(m_nDirection == 1 ? bar.fHigh : bar.fLow);
}

void CExplIndiSeries::Draw(CDC* pDC)
{
    CImageList* pImages = GetSharedSmallImages();
    if (!m_pCandles || !m_pCandles->m_pHisData || m_nFirstVisible < 0)
        return;
    const int last = std::min(m_nLastVisible, m_nLast);
    for (int i = m_nFirstVisible; i <= last; ++i) {
        const int v = SignalAt(i);
        if (v == 0 || !pImages)
            continue;
        // 1 gives the red arrow, whatever other non-zero value the green one. A missing image list
        // leaves out the arrows but not the selection frames.
        pImages->Draw(pDC, v == 1 ? kRedArrowCell : kGreenArrowCell, CPoint(XOfIndex(i) + 1, SignalY(i)), ILD_TRANSPARENT);
    }
    if (m_bSelected)
        DrawMarkers(pDC);
}

void CExplIndiSeries::DrawMarkers(CDC* pDC)
{
    if (!m_pCandles || !m_pCandles->m_pHisData || m_nFirstVisible < 0)
        return;
    for (int i = m_nFirstVisible; i <= std::min(m_nLastVisible, m_nLast); ++i) {
        if (SignalAt(i) == 0)
            continue;
        const int x = XOfIndex(i);
        const int y = SignalY(i);
        DrawXorFrame(pDC, x, y, x + 11, y + 14);
    }
}

int CExplIndiSeries::HitTest(int px, int py)
{
    if (!m_pCandles || !m_pCandles->m_pHisData || m_nFirstVisible < 0)
        return -1;
    for (int i = m_nFirstVisible; i <= std::min(m_nLastVisible, m_nLast); ++i) {
        if (SignalAt(i) == 0)
            continue;
        const int x = XOfIndex(i);
        const int y = SignalY(i);
        // Both edges count, so the target is 17 by 17 pixels from the arrow's corner. Where
        // targets overlap, the earlier bar wins.
        if (x <= px && px <= x + 16 && y <= py && py <= y + 16)
            return i;
    }
    return -1;
}

std::string CExplIndiSeries::TitleText(int i)
{
    const CStkHisData* pBars = m_pCandles ? m_pCandles->m_pHisData : nullptr;
    if (!pBars || SignalAt(i) == 0)
        return {};
    const int rule = std::clamp(static_cast<int>(GetOptionValue(EOption::EntryPrice)), 0, 9);
    const int delay = static_cast<int>(GetOptionValue(EOption::SettlementDays));
    // r is the first bar measured. Signal bar 100 with rule 2 gives 101, with rule 7 gives 102, as
    // entry is then a period later; a delay of 3 adds 2 more, while 0 and 1 add nothing.
    int r = i + (rule > 4 ? 2 : 1);
    if (delay > 0)
        r += delay - 1;
    // With r = 101 and 5 days the window is 101 to 105, cut at the last bar there is.
    const int end = std::min(r + m_nDays - 1, pBars->GetCount() - 1);
    float s = 0.0f;
    float gain = 0.0f;
    // If the window would start past the last bar, price and gain stay 0 in the tip.
    if (r < pBars->GetCount()) {
        s = pBars->GetValue(i, rule);
        float high = (*pBars)[r].fHigh;
        float low = (*pBars)[r].fLow;
        for (int k = r; k <= end; ++k) {
            high = std::max(high, (*pBars)[k].fHigh);
            low = std::min(low, (*pBars)[k].fLow);
        }
        // The best move within the window, not the one at its end: a short entered at 50 with a
        // lowest low of 45 gives 0.1, shown as 10. A zero price would divide by zero.
        if (s != 0.0f)
            gain = m_nDirection == 1 ? (s - low) / s : (high - s) / s;
    }
    std::string text = m_nDirection == 1 ? "空頭" : "多頭";
    text += "指示信號:\r\n";
    if (m_nCondKind == CExplSeries::kModeCombined)
        text += "組合條件" + (m_pExpl ? m_pExpl->m_strName : std::string());
    else if (m_pCondition)
        text += m_pCondition->GetDescription(1, 1);
    const std::string price = m_spStk ? m_spStk->FormatPrice(s, 0) : FormatStdString("%.2f", s);
    // The resource is a format string, so its placeholders must keep this order and these types:
    // int, floating point, two strings, floating point.
    text += FormatStdString(LoadResString(kSignalTip).c_str(), m_nDays, m_fTarget, kPriceRuleNames[rule], price.c_str(),
                            gain * 100.0f);
    return text;
}
