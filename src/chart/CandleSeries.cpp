#include "chart/CandleSeries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/BarTimeText.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResString.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CCandleSeries, CChartSeries)

namespace {

constexpr UINT kFirstPeriodName = 63110;  // + the period kind

}  // namespace

const tagHISDATA& CCandleSeries::Bar(int i) const
{
    return (*m_pHisData)[i];
}

int CCandleSeries::BarCount() const
{
    return m_pHisData ? m_pHisData->GetCount() : 0;
}

bool CCandleSeries::HasData(int i) const
{
    return Bar(i).time != 0;
}

int CCandleSeries::Period() const
{
    return m_pHisData ? m_pHisData->GetKind() : 0;
}

bool CCandleSeries::CanPaint() const
{
    return m_pHisData && m_nFirstVisible >= 0 && m_nLastVisible >= m_nFirstVisible && m_nLastVisible < BarCount();
}

int CCandleSeries::PriceY(float price) const
{
    return m_pYAxis->ValueToPixel(m_fScale > FLT_MIN ? price * m_fScale : price);
}

bool CCandleSeries::IsRising(int i) const
{
    const int decimals = m_spStk ? m_spStk->GetPriceDecimals() : 3;
    const float eps = decimals <= 1 ? 0.01f : decimals == 2 ? 0.001f : decimals == 3 ? 0.0001f
                    : decimals == 4 ? 0.00001f : 0.000001f;
    const tagHISDATA& bar = Bar(i);
    if (std::fabs(bar.fOpen - bar.fClose) >= eps)
        return bar.fClose > bar.fOpen;
    return i == 0 || bar.fClose > Bar(i - 1).fClose;
}

bool CCandleSeries::IsRisingExactly(int i) const
{
    const tagHISDATA& bar = Bar(i);
    if (bar.fClose != bar.fOpen)
        return bar.fClose > bar.fOpen;
    return i == 0 || bar.fClose > Bar(i - 1).fClose;
}

void CCandleSeries::SetHisData(CStkHisData* pHisData)
{
    m_pHisData = pHisData;
    if (pHisData)
        pHisData->GetMinMax(m_fMin, m_fMax, 0, -1, false);
}

void CCandleSeries::CalcBarWidth()
{
    m_fHalfWidth = m_pXAxis->m_fPixPerUnit / 2.0f * 4.0f / 5.0f;
    m_nHalfWidth = static_cast<int>(m_fHalfWidth - 0.5f);
}

void CCandleSeries::CalcVisibleRange()
{
    CChartSeries::CalcVisibleRange();
    if (!m_bOverlay || !m_pHisData || m_nFirstVisible < 0)
        return;
    const int last = std::min(m_nLastVisible, BarCount() - 1);
    while (m_nFirstVisible < last && !HasData(m_nFirstVisible))
        ++m_nFirstVisible;
    if (m_nFirstVisible >= last)
        SetVisibleRange(-1, -1);
}

BOOL CCandleSeries::GetVisibleExtremes(float* pLow, float* pHigh, BOOL bClose)
{
    if (!CanPaint())
        return FALSE;
    m_fFirstOpen = Bar(m_nFirstVisible).fOpen;
    const int lastClose = IsOptionOn(EOption::GeometricAxisFromLast) || m_nLastVisible == 0 ? m_nLastVisible
                                                                                           : m_nLastVisible - 1;
    m_fLastClose = Bar(lastClose).fClose;
    m_nLowBar = m_nHighBar = m_nFirstVisible;
    float low = bClose ? Bar(m_nFirstVisible).fClose : Bar(m_nFirstVisible).fLow;
    float high = bClose ? Bar(m_nFirstVisible).fClose : Bar(m_nFirstVisible).fHigh;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (!HasData(i))
            continue;
        const float lo = bClose ? Bar(i).fClose : Bar(i).fLow;
        const float hi = bClose ? Bar(i).fClose : Bar(i).fHigh;
        if (lo < low) {
            low = lo;
            m_nLowBar = i;
        }
        if (hi > high) {
            high = hi;
            m_nHighBar = i;
        }
    }
    *pLow = m_fVisLow = low;
    *pHigh = m_fVisHigh = high;
    return TRUE;
}

void CCandleSeries::DrawMarkers(CDC* pDC)
{
    if (!CanPaint())
        return;
    const int d = (XOfIndex(m_nLastVisible) - XOfIndex(m_nFirstVisible)) / 50;
    const int step = d <= 0 ? 1 : std::max(1, (m_nLastVisible - m_nFirstVisible) / d);
    for (int i = m_nFirstVisible; i <= m_nLastVisible; i += step)
        if (HasData(i))
            DrawXorSquare(pDC, XOfIndex(i), PriceY(Bar(i).fClose));
}

int CCandleSeries::HitTest(int x, int y)
{
    if (!m_pHisData)
        return -1;
    const int i = m_pXAxis->PixelToIndex(x);
    if (!IsVisible(i) || i >= BarCount() || !HasData(i))
        return -1;
    const int w = static_cast<int>(m_pXAxis->GetPixelSpan() / m_pXAxis->GetRangeSize() / 2.0f) + 1;
    const tagHISDATA& bar = Bar(i);
    const int yO = PriceY(bar.fOpen);
    const int yH = PriceY(bar.fHigh);
    const int yL = PriceY(bar.fLow);
    const int yC = PriceY(bar.fClose);
    return std::abs(XOfIndex(i) - x) < w && y >= std::min({yH, yO, yC}) - 3 && y <= std::max({yO, yL, yC}) + 3 ? i : -1;
}

std::string CCandleSeries::TitleText(int nIndex)
{
    if (nIndex < 0 || nIndex >= BarCount() || !HasData(nIndex) || !IsVisible(nIndex))
        return {};
    const float close = Bar(nIndex).fClose;
    return m_strName + " " + (m_spStk ? m_spStk->FormatPrice(close, 0) : FormatStdString("%.2f", close));
}

std::string CCandleSeries::FormatBarsText(int nFrom, int nTo) const
{
    const int kind = Period();
    std::string text = FormatStdString("%s\t%s\t%s\r\n", m_spStk ? m_spStk->GetCode().c_str() : "",
                                       m_spStk ? m_spStk->GetName().c_str() : "",
                                       LoadResString(kFirstPeriodName + kind).c_str());
    const bool counts = m_spStk && (m_spStk->GetFlags() & STK_FLAG_INDEX);
    text += "時間\t開盤\t最高\t最低\t收盤\t成交量\t成交額";
    if (counts)
        text += "\t上漲數\t下跌數";
    const int decimals = m_spStk && m_spStk->GetPriceDecimals() >= 0 ? m_spStk->GetPriceDecimals() : 2;
    const char* timeFormat = kind < 8 || kind > 12 ? "%Y/%m/%d %H:%M:%S" : "%Y/%m/%d";
    for (int i = std::max(nFrom, 0); i <= nTo && i < BarCount(); ++i) {
        const tagHISDATA& bar = Bar(i);
        text += FormatStdString("\r\n%s\t%.*f\t%.*f\t%.*f\t%.*f\t%.0f\t%.0f", FormatBarTime(bar.time, timeFormat).c_str(),
                                decimals, bar.fOpen, decimals, bar.fHigh, decimals, bar.fLow, decimals, bar.fClose,
                                bar.fVolume, bar.fAmount);
        if (counts)
            text += FormatStdString("\t%d\t%d", bar.counts.index.wAdvance, bar.counts.index.wDecline);
    }
    return text + "\r\n";
}

void CCandleSeries::DrawExtremeLabels(CDC* pDC)
{
    if (!m_pHisData || m_nLowBar >= BarCount() || m_nHighBar >= BarCount())
        return;
    CPen pen(PS_SOLID, 1, ChartColor(CLR_CHART_TEXT));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    const std::pair<int, float> extremes[] = {{m_nLowBar, m_fVisLow}, {m_nHighBar, m_fVisHigh}};
    for (const auto& [bar, value] : extremes) {
        const std::string text = m_spStk ? m_spStk->FormatPrice(value, 0) : FormatStdString("%.2f", value);
        const CSize size = pDC->GetTextExtent(text);
        const int x = XOfIndex(bar);
        const int y = PriceY(value);
        int top = y;
        if (y <= m_pYAxis->m_nPixStart)
            top = m_pYAxis->m_nPixStart - 7;
        else if (y + size.cy > m_pYAxis->m_nPixEnd)
            top = m_pYAxis->m_nPixEnd - 3;
        const bool right = x + size.cx + 20 < m_pXAxis->m_nPixEnd;
        pDC->TextOut(right ? x + 20 : x - size.cx - 20, top, text);
        pDC->MoveTo(right ? x + 1 : x - 1, y);
        pDC->LineTo(right ? x + 18 : x - 18, top + size.cy / 2);
    }
    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldPen);
}
