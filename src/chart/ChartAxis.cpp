/*
 * Keeps an axis's value range and pixel span in step, and derives ticks, value-to-pixel mappings
 * and label texts from them. A new rectangle or range ends in the pixels-per-unit factor that the
 * linear mappings use, and on a logarithmic value axis a new range also refreshes the stored log
 * ends. Tick calculation reads that state, so range, scale and coordinate type have to be set
 * first. Ticks run from the top value down.
 */
#include "chart/ChartAxis.h"

#include <cfloat>
#include <cmath>

#include "chart/CandleSeries.h"
#include "chart/StkMainChart.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CChartAxis, CObject)

namespace {

// The logarithm of a price; prices below the smallest normal float map as that float.
float LogOf(double v)
{
    // The floor keeps zero and negative prices from giving minus infinity or NaN.
    return static_cast<float>(std::log(v < FLT_MIN ? FLT_MIN : v));
}

// The step rounded down to 1, 2 or 5 times a power of ten.
float NiceStep(float s)
{
    // Needs a finite s above 0, which CalcStepTicks checks first, or the loops might not end. 37
    // finds m = 10 and gives 20; 0.3 finds m = 0.1 and gives 0.2.
    double m = 1.0;
    if (s > 1.0f) {
        while (10.0 * m <= s)
            m *= 10.0;
    } else {
        while (m > s)
            m /= 10.0;
    }
    if (s >= 5.0 * m)
        return static_cast<float>(5.0 * m);
    if (s >= 2.0 * m)
        return static_cast<float>(2.0 * m);
    return static_cast<float>(m);
}

}  // namespace

CChartAxis::CChartAxis()
{
    m_arrTicks.reserve(10);
}

void CChartAxis::SetKind(int nKind)
{
    m_nKind = nKind;
    m_bIndexAxis = nKind == AXIS_INDEX;
    if (m_bIndexAxis)
        m_bBarInsets = TRUE;
}

void CChartAxis::SetCoordType(int nType, int nScale)
{
    m_nCoordType = nType >= AXIS_ARITHMETIC && nType <= AXIS_EQUAL ? nType : AXIS_ARITHMETIC;
    m_nScale = nScale == 1 ? 1 : 0;
    if (m_pMainChart && m_nCoordType == AXIS_PERCENT)
        m_fBasePrice = m_pMainChart->m_pCandles->m_fFirstOpen;
    else if (m_pMainChart && m_nCoordType == AXIS_GEOMETRIC)
        m_fBasePrice = m_pMainChart->m_pCandles->m_fLastClose;
    if (m_nScale == 1)
        CalcLogRange(&m_fLogMax, &m_fLogMin);
}

void CChartAxis::SetRect(int l, int t, int r, int b)
{
    m_rcAxis.SetRect(l, t, r, b);
    RecalcPixelSpan();
}

void CChartAxis::SetInsets(int nStart, int nEnd)
{
    // New insets move the pixel ends only at the next RecalcPixelSpan.
    m_nInsetStart = nStart;
    m_nInsetEnd = nEnd;
}

void CChartAxis::SetPixelSpan(int nStart, int nEnd)
{
    // m_fPixPerUnit depends on the span but is not refreshed here; RecalcPixelSpan and SetMinMax
    // do that.
    m_nPixStart = nStart;
    m_nPixEnd = nEnd;
    m_nPixSpan = nEnd - nStart;
}

void CChartAxis::RecalcPixelSpan()
{
    if (m_bIndexAxis)
        SetPixelSpan(m_rcAxis.left + m_nInsetStart, m_rcAxis.right - m_nInsetEnd);
    else
        SetPixelSpan(m_rcAxis.top + m_nInsetStart, m_rcAxis.bottom - m_nInsetEnd);
    m_fPixPerUnit = static_cast<float>(m_nPixSpan / m_dRange);
}

void CChartAxis::SetMinMax(double a, double b, BOOL bRecalc)
{
    if (!m_bRangeEnabled)
        return;
    if (m_bMaxSettable)
        m_dMax = std::max(a, b);
    if (m_bMinSettable)
        m_dMin = std::min(a, b);
    // Equal ends are spread by one percent each way: 50 becomes 49.5 to 50.5. For negative values
    // the factors swap so that the minimum stays the lower end.
    if (m_dMax == m_dMin) {
        const double m = m_dMax;
        if (m > 0.00001) {
            m_dMin = m * 0.99;
            m_dMax = m * 1.01;
        } else if (m < -0.00001) {
            m_dMin = m * 1.01;
            m_dMax = m * 0.99;
        } else {
            m_dMin = -1.0;
            m_dMax = 1.0;
        }
    }
    m_dRange = m_dMax - m_dMin;
    // Also catches a negative range, which arises when one end is not settable and the other
    // passes it. Later divisions rely on a range above 0.
    if (m_dRange < FLT_MIN) {
        m_dMin = -1.0;
        m_dMax = 1.0;
        m_dRange = 2.0;
    }
    if (m_bIndexAxis && m_bOneBarInset) {
        SetInsets(static_cast<int>(m_nPixSpan / (m_dRange + 1.0)), 1);
        RecalcPixelSpan();
    } else if (m_bIndexAxis && m_bBarInsets) {
        // Room for two more bar widths than the range: a span of 100 and a range 0 to 8 give w =
        // 10, so insets of 10 and 13.
        const int w = std::max(1, static_cast<int>(m_nPixSpan / (m_dRange + 2.0)));
        SetInsets(w, w + 3);
        RecalcPixelSpan();
    }
    m_fPixPerUnit = static_cast<float>(m_nPixSpan / m_dRange);
    // Index axes are left out because there m_nScale does not mean a logarithmic scale.
    if (m_nScale == 1 && !m_bIndexAxis)
        CalcLogRange(&m_fLogMax, &m_fLogMin);
    if (bRecalc)
        CalcTicks(FALSE);
}

void CChartAxis::SetTicks(const std::vector<float>& ticks)
{
    m_bAutoTicks = FALSE;
    m_arrTicks.assign(ticks.begin(), ticks.end());
}

float CChartAxis::CalcLogRange(float* pLogMax, float* pLogMin)
{
    const float logMax = LogOf(m_dMax);
    const float logMin = LogOf(m_dMin);
    if (pLogMax)
        *pLogMax = logMax;
    if (pLogMin)
        *pLogMin = logMin;
    return logMax - logMin;
}

void CChartAxis::ScrollPixels(int nPixels, BOOL bMoveMin, BOOL bMoveBase)
{
    if (m_dRange < FLT_MIN || m_nPixSpan == 0)
        return;
    // Pixels become value units: 10 pixels on a span of 200 over a range of 50 move it by 2.5.
    const float d = static_cast<float>(nPixels / (m_nPixSpan / m_dRange));
    if (bMoveBase && (m_nCoordType == AXIS_PERCENT || m_nCoordType == AXIS_GEOMETRIC))
        m_fBasePrice -= d;
    else
        SetMinMax(m_dMin + (bMoveMin ? d : 0.0f), m_dMax + d, TRUE);
    // Moving the base price has not touched the ticks, so they are computed here.
    CalcTicks(FALSE);
}

// ---- ticks

void CChartAxis::CalcTicks(BOOL bForce)
{
    if (!bForce && (!m_bAutoTicks || m_bIndexAxis))
        return;
    m_arrTicks.clear();
    switch (m_nCoordType) {
    case AXIS_EQUAL: CalcEqualTicks(); break;
    case AXIS_GOLDEN: CalcGoldenTicks(); break;
    case AXIS_GEOMETRIC: CalcGeometricTicks(); break;
    default: CalcStepTicks(); break;
    }
}

void CChartAxis::CalcEqualTicks()
{
    // n parts need n + 1 ticks: 10 to 50 in 4 parts gives 50, 40, 30, 20, 10. On a log scale the
    // two ends are stored as they are, without going through exp.
    const int n = std::max(1, static_cast<int>(GetOptionValue(EOption::AxisDivisions) + 0.5f));
    if (m_nScale == 1) {
        m_arrTicks.push_back(m_dMax);
        for (int i = 1; i < n; ++i)
            m_arrTicks.push_back(std::exp(m_fLogMax - i * (m_fLogMax - m_fLogMin) / n));
        m_arrTicks.push_back(m_dMin);
        return;
    }
    for (int i = 0; i <= n; ++i)
        m_arrTicks.push_back(m_dMax - i * (m_dMax - m_dMin) / n);
}

void CChartAxis::CalcGoldenTicks()
{
    if (m_nScale == 1) {
        m_arrTicks.push_back(m_dMax);
        for (int i = 1; i < 7; ++i)
            m_arrTicks.push_back(std::exp(m_fLogMax - (m_fLogMax - m_fLogMin) * kGolden[i]));
        return;
    }
    const float max = static_cast<float>(m_dMax);
    const float range = static_cast<float>(m_dMax - m_dMin);
    for (const float g : kGolden)
        m_arrTicks.push_back(max - g * range);
}

void CChartAxis::CalcGeometricTicks()
{
    m_fBasePrice = static_cast<float>(std::clamp<double>(m_fBasePrice, m_dMin, m_dMax));
    const float q = GetOptionValue(EOption::GeometricAxisStep) / 100.0f;
    float v = m_fBasePrice;
    for (int i = 0; i < 100; ++i) {
        m_arrTicks.push_back(v);
        // Base 100, q 0.1 and a range of 80 to 125 give 100, 90, 81 downwards, then 110 and 121
        // upwards, inserted at the front to keep the order descending. The limit of 100 ends the
        // loop when q is 0.
        v = v * (1.0f - q);
        if (v < m_dMin)
            break;
    }
    v = m_fBasePrice;
    for (int i = 0; i < 100; ++i) {
        v = v * (1.0f + q);
        if (v > m_dMax)
            break;
        m_arrTicks.insert(m_arrTicks.begin(), v);
    }
}

// Arithmetic and percentage types: about one label per 80 pixels, at round steps.
void CChartAxis::CalcStepTicks()
{
    const int n = std::max(1, std::min(m_nPixSpan, 2048) / 80 + 1);
    double range = m_dRange;
    double top = m_dMax;
    if (m_nCoordType == AXIS_PERCENT) {
        m_fBasePrice = static_cast<float>(std::clamp<double>(m_fBasePrice, m_dMin, m_dMax));
        const double base = m_fBasePrice;
        // The range is turned into percent of the base: 90 to 110 on base 100 is 20, with top 10.
        // A base near 0 takes 100 for both instead of dividing.
        range = std::fabs(base) < FLT_MIN ? 100.0 : m_dRange / base * 100.0;
        top = std::fabs(base) < FLT_MIN ? 100.0 : (m_dMax - base) / base * 100.0;
    }
    float s = m_bFixedStep && m_dStep > 0.000001 ? static_cast<float>(m_dStep)
                                                   : std::fabs(static_cast<float>(range)) / n;
    // A step that does not count (an infinite percentage over a tiny base) gives no ticks.
    if (!std::isfinite(s) || s <= 0.0f)
        return;
    s = NiceStep(s);
    // The multiple of s nearest the top. A range 0 to 37 with s 5 starts at 35; 0 to 38 starts at
    // 40, which lies above the maximum and is left out below.
    const double first = static_cast<int>(top / s + 0.5) * static_cast<double>(s);
    const int count = s > 0.0000001f ? static_cast<int>(range / s + 1.5) : 1;
    if (m_nCoordType == AXIS_PERCENT) {
        for (int i = 0; i < count; ++i)
            m_arrTicks.push_back(first - i * static_cast<double>(s));
        return;
    }
    m_dStep = s;
    if (!m_bFixedMinorStep)
        m_dMinorStep = s / 4.0;
    if (first <= m_dMax || count < 2)
        m_arrTicks.push_back(first);
    for (int i = 1; i < count; ++i) {
        const double t = first - i * static_cast<double>(s);
        if (t >= m_dMin)
            m_arrTicks.push_back(t);
    }
}

// ---- mappings

float CChartAxis::ValueToPos(double v) const
{
    if (m_nScale != 1) {
        // Pixels grow downwards, so the normal axis measures from the end: 3 on 0 to 10 over
        // pixels 0 to 100 is at 70, or 30 when reversed.
        const double d = (v - m_dMin) * m_fPixPerUnit;
        return static_cast<float>(m_bReversed ? m_nPixStart + d : m_nPixEnd - d);
    }
    if (m_fLogMax == m_fLogMin)
        return LogOf(0.0);
    const float k = m_nPixSpan / (m_fLogMax - m_fLogMin);
    const float d = (LogOf(v) - m_fLogMin) * k;
    return m_bReversed ? m_nPixStart + d : m_nPixEnd - d;
}

int CChartAxis::ValueToPixel(double v) const
{
    return RoundFloatToInt(ValueToPos(v));
}

int CChartAxis::LinearValueToPixel(int i) const
{
    return m_nPixStart + static_cast<int>(RoundDoubleToInt64((i - m_dMin) * m_fPixPerUnit));
}

float CChartAxis::IndexToPos(float v) const
{
    const float x = static_cast<float>((v - m_dMin) * m_nPixSpan / m_dRange);
    return m_bReversed ? m_nPixEnd - x : m_nPixStart + x;
}

int CChartAxis::IndexToPixel(float v) const
{
    return RoundFloatToInt(IndexToPos(v));
}

int CChartAxis::DataToPixel(float v) const
{
    return m_bIndexAxis ? IndexToPixel(v) : ValueToPixel(v);
}

float CChartAxis::PosToValue(float p) const
{
    const float offset = m_bReversed ? m_nPixEnd - p : p - m_nPixStart;
    // An index axis is mapped linearly whatever its m_nScale.
    if (m_nScale != 1 || m_bIndexAxis) {
        if (m_nPixSpan <= 0)
            return 0.0f;
        const double d = offset / m_fPixPerUnit;
        return static_cast<float>(m_bIndexAxis ? m_dMin + d : m_dMax - d);
    }
    // The ends return the stored limits exactly, without rounding through log and exp.
    if (p == m_nPixStart)
        return static_cast<float>(m_bReversed ? m_dMin : m_dMax);
    if (p == m_nPixEnd)
        return static_cast<float>(m_bReversed ? m_dMax : m_dMin);
    if (m_fLogMax - m_fLogMin == 0.0f)
        return static_cast<float>(m_dMin);
    const float t = offset * (m_fLogMax - m_fLogMin) / m_nPixSpan;
    return std::exp(m_fLogMax - t);
}

float CChartAxis::PixelToValue(int px) const
{
    return PosToValue(static_cast<float>(px));
}

int CChartAxis::PixelToIndex(int px) const
{
    // Rounds to the nearest bar, 2.6 to 3; the cast cuts towards zero, so -1.2 gives 0.
    return static_cast<int>(PosToValue(static_cast<float>(px)) + 0.5f);
}

// ---- texts

std::string CChartAxis::FormatAxisValue(float fValue, float fMagnitude, int nPower, BOOL bWide) const
{
    if (nPower >= 1)
        return FormatStdString("%.0f", fValue / std::pow(10.0, nPower));
    int dec = m_nDecimals;
    // Set decimals hold while the magnitude leaves room: 2 decimals up to below 1000, 3 up to
    // below 100. A setting of 0 is kept as it is.
    if (dec < 0 || (dec > 0 && fMagnitude >= std::pow(10.0, 5 - dec))) {
        if (bWide) {
            if (fMagnitude >= 10000.0f || fValue <= -1000.0f)
                dec = 1;
        } else if (fMagnitude >= 10000.0f || fValue <= -1000.0f) {
            // Negative values lose decimals a digit earlier, at -1000 instead of 10000, as the
            // minus sign takes a place.
            dec = 0;
        } else if (fMagnitude >= 1000.0f || fValue <= -100.0f) {
            dec = 1;
        } else {
            dec = 2;
        }
    }
    // Automatic decimals that the wide form left open take the narrow form's two.
    return FormatFloatDec(fValue, dec < 0 ? 2 : dec);
}
