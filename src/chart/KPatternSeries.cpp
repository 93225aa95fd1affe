/*
 * Runs the pattern finder over the candles' bars and draws an ellipse with a name for every hit.
 * FindPatterns stores one pattern number per bar as a float value; Draw rounds it back, asks the
 * finder how many bars the pattern spans and frames their highs and lows. FindPatterns has to run
 * again when the bars change, because Draw bounds its loop by both sizes but does not check that
 * they belong together.
 */
#include "chart/KPatternSeries.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "analysis/market/KPattern.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

IMPLEMENT_DYNAMIC(CKPatternSeries, CChartSeries)

void CKPatternSeries::FindPatterns()
{
    const CStkHisData* pBars = m_pCandles ? m_pCandles->m_pHisData : nullptr;
    if (!pBars || pBars->IsEmpty()) {
        FreeData();
        return;
    }
    const int count = pBars->GetCount();
    std::vector<int> found(static_cast<size_t>(count), 0);
    if (CKPattern* pFinder = CKPattern::Get())
        pFinder->FindPatterns(*pBars, found.data());
    // Without a finder the zeros stay, so the series has values but Draw skips each one.
    SetValues(std::vector<float>(found.begin(), found.end()), 0, count - 1);
    m_nCount = count;
}

void CKPatternSeries::Draw(CDC* pDC)
{
    CKPattern* pFinder = CKPattern::Get();
    const CStkHisData* pBars = m_pCandles ? m_pCandles->m_pHisData : nullptr;
    if (!pFinder || !pBars || m_values.empty() || m_nFirstVisible < 0 || m_pXAxis->GetRangeSize() <= 0)
        return;
    // Half a bar's width, used as the margin on all four sides: 600 pixels over a range of 100
    // give 3.
    const int w = static_cast<int>(m_pXAxis->GetPixelSpan() / m_pXAxis->GetRangeSize() / 2);
    CPen pen(PS_SOLID, 1, ChartColor(CLR_STK_CODE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->SetTextColor(ChartColor(CLR_STK_NAME));
    const int last = std::min({m_nLastVisible, pBars->GetCount() - 1, static_cast<int>(m_values.size()) - 1});
    for (int i = m_nFirstVisible; i <= last; ++i) {
        const int k = static_cast<int>(std::lround(Value(i)));
        if (k <= 0)
            continue;
        // A three-bar pattern ending at bar 10 starts at 10 - 3 + 1 = 8; a count below 1 is taken
        // as one bar.
        const int first = std::max(0, i - std::max(pFinder->GetBarCount(k), 1) + 1);
        float high = (*pBars)[first].fHigh;
        float low = (*pBars)[first].fLow;
        for (int j = first; j <= i; ++j) {
            high = std::max(high, (*pBars)[j].fHigh);
            low = std::min(low, (*pBars)[j].fLow);
        }
        CRect box(XOfIndex(first) - w, YOfValue(high) - w, XOfIndex(i) + w, YOfValue(low) + w);
        box.NormalizeRect();
        const CPoint centre = box.CenterPoint();
        // Equal start and end points make Arc draw the whole ellipse.
        pDC->Arc(&box, CPoint(box.right, centre.y), CPoint(box.right, centre.y));
        const std::string name = pFinder->GetName(k);
        const CSize size = pDC->GetTextExtent(name);
        pDC->TextOut(centre.x + 10, box.top - size.cy, name);
        pDC->MoveTo(centre.x, box.top);
        pDC->LineTo(centre.x + size.cx + 10, box.top);
    }
    pDC->SelectObject(pOldPen);
}
