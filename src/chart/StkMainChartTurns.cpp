// The main chart's swing points and volume accumulation.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/StkMainChart.h"
#include "foundation/NumberText.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kTurnStart = 10;  // bars the first averages need

}  // namespace

// Finds swing highs and lows from the crossings of the 5-bar and 10-bar averages of the closes.
// When the short average falls below the long one, the highest bar since the last low becomes a
// high; the opposite crossing gives a low. Each entry holds the bar, its price and whether it is a
// high. With fewer than 11 bars the list stays empty.
void CStkMainChart::BuildTurns()
{
    m_turns.clear();
    m_turns.reserve(100);
    if (!m_pHisData || m_pHisData->GetCount() < kTurnStart + 1)
        return;
    const CStkHisData& bars = *m_pHisData;
    int hb = 0;
    int lb = 0;
    float s10 = 0.0f;
    float s5 = 0.0f;
    for (int i = 0; i < kTurnStart; ++i) {
        // The comparison is strict, so the earliest of several equal highs is kept; the same holds
        // for the lows.
        if (bars[i].fHigh > bars[hb].fHigh)
            hb = i;
        if (bars[i].fLow < bars[lb].fLow)
            lb = i;
        s10 += bars[i].fClose;
        // The short sum takes bars 5 to 9, the last five of the ten starting bars.
        if (i >= 5)
            s5 += bars[i].fClose;
    }
    // The extremes of the first ten bars open the list, high first, even if the low came earlier
    // in time.
    m_turns.push_back({hb, bars[hb].fHigh, TRUE});
    m_turns.push_back({lb, bars[lb].fLow, FALSE});
    bool up = s10 / 10.0f < s5 / 5.0f;
    int last = 0;
    for (int i = kTurnStart; i < bars.GetCount(); ++i) {
        // Both sums slide by one bar. At bar 10 the long sum drops bar 0 and covers 1 to 10, and
        // the short one drops bar 5 and covers 6 to 10. This has to happen before the distance
        // check below, or the sums would miss the skipped bars.
        s10 += bars[i].fClose - bars[i - 10].fClose;
        s5 += bars[i].fClose - bars[i - 5].fClose;
        const float m10 = s10 / 10.0f;
        const float m5 = s5 / 5.0f;
        // Turns are confirmed at least four bars apart, which filters out quick crossings: after
        // one at bar 20 the next can come at bar 24.
        if (last + 3 >= i)
            continue;
        if (up && m10 > m5) {
            // The search starts from the current bar, so there is a result even if no bar since
            // the last low is higher.
            hb = i;
            for (int j = lb + 1; j < i; ++j)
                if (bars[j].fHigh > bars[hb].fHigh)
                    hb = j;
            m_turns.push_back({hb, bars[hb].fHigh, TRUE});
            up = false;
            last = i;
        } else if (!up && m10 < m5) {
            // The mirror case looks for the lowest bar after the last high. Flipping the direction
            // each time makes the turns found here alternate.
            lb = i;
            for (int j = hb + 1; j < i; ++j)
                if (bars[j].fLow < bars[lb].fLow)
                    lb = j;
            m_turns.push_back({lb, bars[lb].fLow, FALSE});
            up = true;
            last = i;
        }
    }
}

void CStkMainChart::DrawTurns(CDC* pDC)
{
    // Without a security, or with a negative decimal count, prices show two decimals.
    const int decimals = m_spStk && m_spStk->GetPriceDecimals() >= 0 ? m_spStk->GetPriceDecimals() : 2;
    for (const tagBDHLP& turn : m_turns) {
        if (turn.nBar < m_pXAxis->GetMin() || turn.nBar > m_pXAxis->GetMax())
            continue;
        const std::string text = FormatFloatDec(turn.fPrice, decimals);
        const CSize size = pDC->GetTextExtent(text);
        const int x = m_pXAxis->LinearValueToPixel(turn.nBar) - size.cx / 2;
        int y = m_pYAxis->ValueToPixel(turn.fPrice);
        // The label goes above the point for a high on a normal axis or a low on a reversed one.
        // In the other two cases it starts at the point and hangs below it, away from the bar.
        if (turn.bHigh != m_pYAxis->m_bReversed) {
            y -= size.cy;
            if (y <= m_pYAxis->m_nPixStart)
                y = m_pYAxis->m_nPixStart - 7;
        }
        pDC->SetTextColor(ChartColor(turn.bHigh ? CLR_UP_BAR : CLR_DOWN_BAR));
        pDC->TextOut(x, y, text);
    }
}

// Measures the volume of the visible bars, either bar by bar or spread over price bins. The
// results are reset first, so after an early return m_fBinMax is 0 and DrawAccumulation draws no
// lines.
void CStkMainChart::CalcAccumulation()
{
    const int f = m_pCandles->m_nFirstVisible;
    const int l = m_pCandles->m_nLastVisible;
    m_fBinMax = 0.0f;
    m_nBins = 0;
    if (!m_pHisData || f < 0 || l < f || l >= m_pHisData->GetCount())
        return;
    const CStkHisData& bars = *m_pHisData;
    if (m_nAccumMode == ACCUM_PER_BAR) {
        // This mode leaves m_pBins untouched; the largest volume is enough, since the drawing
        // reads each volume from its bar.
        m_nBins = l - f + 1;
        for (int i = f; i <= l; ++i)
            m_fBinMax = std::max(m_fBinMax, bars[i].fVolume);
        return;
    }
    float lo = 0.0f;
    float hi = 0.0f;
    bars.GetMinMax(lo, hi, f, l, false);
    m_fBinBase = lo;
    // Under 4 pixels of prices, or one price, there are no bins to fill.
    const int n = std::abs(m_pYAxis->ValueToPixel(lo) + 1 - m_pYAxis->ValueToPixel(hi)) / 4;
    if (hi == lo || n < 1)
        return;
    // From 10 to 12 with n at 40 the step is 0.05. One more bin than steps is used, so that the
    // top price has a bin too, within the limit of kMaxBins.
    m_dBinStep = (static_cast<double>(hi) - lo) / n;
    m_nBins = std::min(n + 1, kMaxBins);
    std::fill(m_pBins.begin(), m_pBins.begin() + m_nBins, 0.0f);
    if (m_dBinStep <= FLT_MIN)
        return;
    // The weighted mode shrinks all bins by this factor before each bar is added, so older bars
    // count less. With 100 visible bars it is 0.99, and the first bar keeps about 37 percent of
    // its volume.
    const float d = static_cast<float>(l - f) / static_cast<float>(l - f + 1);
    for (int i = f; i <= l; ++i) {
        if (m_nAccumMode == ACCUM_WEIGHTED)
            std::for_each(m_pBins.begin(), m_pBins.begin() + m_nBins, [d](float& bin) { bin *= d; });
        // A bar spreads its volume evenly over the bins it spans. With a base of 10, a step of
        // 0.5, a low of 11, a high of 13 and a volume of 500, k is 5, s is 2, and bins 2 to 6 get
        // 100 each.
        const int k = std::max(1, static_cast<int>((bars[i].fHigh - bars[i].fLow) / m_dBinStep + 1.0));
        const float share = bars[i].fVolume / static_cast<float>(k);
        // Adding 0.9 rounds up, except for a low that lies less than a tenth of a step above a
        // bin: 2.3 steps give bin 3, 2.05 steps give bin 2.
        const int s = static_cast<int>((bars[i].fLow - m_fBinBase) / m_dBinStep + 0.9);
        for (int b = std::max(s, 0); b < s + k && b < m_nBins; ++b)
            m_pBins[static_cast<size_t>(b)] += share;
    }
    m_fBinMax = *std::max_element(m_pBins.begin(), m_pBins.begin() + m_nBins);
}

// Draws horizontal volume lines that grow leftwards from the right edge of the plot. The figures
// are recalculated on each draw, so they follow the visible range and the current price scale.
void CStkMainChart::DrawAccumulation(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CalcAccumulation();
    if (m_fBinMax >= FLT_MIN) {
        // The largest amount takes a third of the plot width. In a plot of 900 pixels it is 300
        // long, and half that amount is 150.
        const float scale = static_cast<float>(m_rcPlot.Width() / 3) / m_fBinMax;
        const int right = m_rcPlot.right;
        const auto line = [&](float price, float amount) {
            const int y = m_pYAxis->ValueToPixel(price);
            pDC->MoveTo(right, y);
            pDC->LineTo(right - static_cast<int>(amount * scale), y);
        };
        if (m_nAccumMode == ACCUM_PER_BAR) {
            tagSTK_CATEGORY terms;
            if (m_spStk)
                m_spStk->GetCategoryTerms(terms);
            for (int i = m_pCandles->m_nFirstVisible; i <= m_pCandles->m_nLastVisible; ++i) {
                const tagHISDATA& bar = (*m_pHisData)[i];
                if (bar.fVolume <= FLT_MIN)
                    continue;
                // Places the line at the bar's average traded price, the amount divided by the
                // volume in units. A result outside the bar's own range cannot be a traded price,
                // so the middle of the bar is used instead.
                float price = bar.fAmount / (bar.fVolume * static_cast<float>(terms.nUnit));
                if (price < bar.fLow || price > bar.fHigh)
                    price = (bar.fLow + bar.fHigh) / 2.0f;
                line(price, bar.fVolume);
            }
        } else {
            for (int i = 0; i < m_nBins; ++i)
                line(static_cast<float>(m_fBinBase + i * m_dBinStep), m_pBins[static_cast<size_t>(i)]);
        }
    }
    // The old pen goes back before the local pen is destroyed, because a GDI object must not be
    // deleted while it is selected.
    pDC->SelectObject(pOldPen);
}
