/*
 * Turns the signal bits of each visible bar into a marker above or below its candle, and words the
 * tip for that signal. SignalAt reads a bar's value as an integer and Place turns it into shape,
 * colour, trade price and pixel height. Painting, selection frames and hit testing all go through
 * Place, so what is drawn, framed and hit stays in step. TitleText reads the bits by its own table
 * of tests. The candles, their bars, the Y axis and the visible range have to be set before
 * anything is drawn.
 */
#include "chart/TradePointSeries.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "formulas/TradeItem.h"
#include "formulas/TradeSystem.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResString.h"

IMPLEMENT_DYNAMIC(CTradePointSeries, CPointSeries)

namespace {

constexpr int kSignalBits = 32;     // values below hold only entry and exit bits
constexpr int kLongStopsFrom = 64;
// Values from 1024 to 2047 still count as long stops for the tip, but Place gives them no marker,
// so HitTest does not find them either.
constexpr int kLongStopsDrawnTo = 1023;
constexpr int kLongStopsTo = 2047;
constexpr int kShortStopsFrom = 2048;
constexpr int kShortStopsTo = 32767;
constexpr int kSecurityKindPositions = 12;  // futures-like kinds: "增倉" and "減倉"

// Tip strings, by the first bit that matches.
constexpr UINT kEnterLongTip = 63301;
constexpr UINT kExitLongTip = 63302;
constexpr UINT kEnterShortTip = 63303;
constexpr UINT kExitShortTip = 63304;
constexpr UINT kLongStopTip = 63305;
constexpr UINT kShortStopTip = 63306;
constexpr UINT kStopLossRule = 64303;
constexpr UINT kTakeProfitRule = 64304;
constexpr UINT kRetreatRule = 64305;
constexpr UINT kSidewaysRule = 64306;
constexpr UINT kPriceLine = 64841;

// Stops are told apart by range, not by bit: 64 + 2048 = 2112 lies outside the long range and
// counts as a short stop.
bool IsLongStop(int v) { return v >= kLongStopsFrom && v <= kLongStopsTo; }
bool IsShortStop(int v) { return v >= kShortStopsFrom && v <= kShortStopsTo; }

}  // namespace

CTradePointSeries::CTradePointSeries() : CPointSeries(PTR_UP_ARROW)
{
    // The half sizes set more than the look: they are also the marker's distance from the candle,
    // the size of the selection frame and the reach of HitTest.
    m_pointer.m_nHalfWidth = 6;
    m_pointer.m_nHalfHeight = 6;
    m_pointer.m_bFilled = TRUE;
}

int CTradePointSeries::SignalAt(int i) const
{
    // Values are stored as floats, so they are rounded, not cut, before their bits are tested. An
    // index outside the values gives 0, which Place and TitleText both treat as no signal.
    return i >= 0 && i < static_cast<int>(m_values.size()) ? static_cast<int>(std::lround(Value(i))) : 0;
}

BOOL CTradePointSeries::Place(int i, int v, tagPLACE& place) const
{
    // Place does not check its inputs: callers make sure that the candles have bars and that i
    // lies below their count.
    const CStkHisData& bars = *m_pCandles->m_pHisData;
    const auto signal = [&](int kind, int k) {
        place = {kind, m_crSignal[k], 0.0f, i, FALSE, 0};
        // k picks both the colour and the price rule of a signal. Without a system, rule 4 applies
        // here and in TitleText, so the mark and the tip use the same price.
        const int rule = m_pSystem ? m_pSystem->m_nPriceRule[k] : 4;
        place.fPrice = bars.GetValue(i, rule);
        // A rule above 4 puts the price mark one bar on: with rule 5 on bar 7 the arrow stays at
        // bar 7 and the mark stands at bar 8.
        if (rule > 4)
            place.nPriceBar = i + 1;
    };
    if (v < kSignalBits) {
        // One marker per bar: if several bits are set, the first match wins, so an entry hides an
        // exit on the same bar.
        if (v & SIGNAL_ENTER_LONG)
            signal(PTR_UP_ARROW, 0);
        else if (v & SIGNAL_EXIT_LONG)
            signal(PTR_DOWN_ARROW, 1);
        else if (v & SIGNAL_ENTER_SHORT)
            signal(PTR_DOWN_TRIANGLE, 2);
        else if (v & SIGNAL_EXIT_SHORT)
            signal(PTR_UP_TRIANGLE, 3);
        else
            return FALSE;
    } else if (v >= kLongStopsFrom && v <= kLongStopsDrawnTo) {
        // Stops borrow the colours of the matching exits, 1 for long and 3 for short, and take the
        // close as price whatever the system's price rules say.
        place = {PTR_DOWN_ARROW, m_crSignal[1], bars[i].fClose, i, TRUE, 0};
    } else if (IsShortStop(v)) {
        place = {PTR_UP_TRIANGLE, m_crSignal[3], bars[i].fClose, i, TRUE, 0};
    } else {
        return FALSE;
    }
    // Replaced after the kind is chosen, so that signals and stops are both covered.
    if (place.colour == kPaletteRed)
        place.colour = RGB(255, 0, 0);
    const int hh = m_pointer.m_nHalfHeight;
    // Markers that point down stand over the high, the others under the low, one pixel clear of
    // the candle: a high at pixel 100 with a half height of 6 gives y = 93, whose lower edge is
    // 99.
    const bool above = place.nKind == PTR_DOWN_ARROW || place.nKind == PTR_DOWN_TRIANGLE;
    place.y = above ? m_pYAxis->ValueToPixel(bars[i].fHigh) - hh - 1 : m_pYAxis->ValueToPixel(bars[i].fLow) + hh + 1;
    return TRUE;
}

void CTradePointSeries::Draw(CDC* pDC)
{
    if (!m_pCandles || !m_pCandles->m_pHisData || m_nFirstVisible < 0)
        return;
    const int hh = m_pointer.m_nHalfHeight;
    // The visible range may reach past the bars. Without bars this is -1 and the loop does not
    // run.
    const int last = std::min(m_nLastVisible, m_pCandles->m_pHisData->GetCount() - 1);
    CSeriesPointer price;
    price.m_nKind = PTR_RIGHT_TRIANGLE;
    price.m_nHalfWidth = price.m_nHalfHeight = 3;
    for (int i = m_nFirstVisible; i <= last; ++i) {
        tagPLACE place{};
        if (!Place(i, SignalAt(i), place))
            continue;
        const int x = XOfIndex(i);
        // Works on a copy, so the shape set in the constructor stays as it was.
        CSeriesPointer marker = m_pointer;
        marker.m_nKind = place.nKind;
        marker.DrawPointer(pDC, x, place.y, place.colour, 1);
        if (place.bStop) {
            // The stop's bar lies on the marker's outer edge, the side away from the candle.
            const int y = place.nKind == PTR_DOWN_ARROW ? place.y - hh : place.y + hh;
            CPen pen(PS_SOLID, 1, place.colour);
            CPen* pOldPen = pDC->SelectObject(&pen);
            pDC->MoveTo(x - hh, y);
            pDC->LineTo(x + hh + 1, y);
            // The old pen goes back before the local one is destroyed; GDI must not be left
            // holding a deleted pen.
            pDC->SelectObject(pOldPen);
        }
        // Leaves out the mark when the price is zero or negative.
        if (place.fPrice > FLT_MIN)
            price.DrawPointer(pDC, XOfIndex(place.nPriceBar) - 2, m_pYAxis->ValueToPixel(place.fPrice), place.colour, 1);
    }
    if (m_bSelected)
        DrawMarkers(pDC);
}

void CTradePointSeries::DrawMarkers(CDC* pDC)
{
    if (!m_pCandles || !m_pCandles->m_pHisData || m_nFirstVisible < 0)
        return;
    const int hh = m_pointer.m_nHalfHeight;
    for (int i = m_nFirstVisible; i <= std::min(m_nLastVisible, m_pCandles->m_pHisData->GetCount() - 1); ++i) {
        tagPLACE place{};
        if (!Place(i, SignalAt(i), place))
            continue;
        const int x = XOfIndex(i);
        DrawXorFrame(pDC, x - hh - 1, place.y - hh - 2, x + hh + 1, place.y + hh + 3);
    }
}

int CTradePointSeries::HitTest(int px, int py)
{
    if (!m_pCandles || !m_pCandles->m_pHisData || m_nFirstVisible < 0)
        return -1;
    for (int i = m_nFirstVisible; i <= std::min(m_nLastVisible, m_pCandles->m_pHisData->GetCount() - 1); ++i) {
        tagPLACE place{};
        // The edges count as hits. Where markers overlap, the lowest bar index wins; the small
        // price mark is not tested.
        if (Place(i, SignalAt(i), place) && std::abs(XOfIndex(i) - px) <= m_pointer.m_nHalfWidth &&
            std::abs(place.y - py) <= m_pointer.m_nHalfHeight)
            return i;
    }
    return -1;
}

std::string CTradePointSeries::StopRuleText(int v) const
{
    if (!m_pSystem)
        return {};
    const CStopSet& stops = m_pSystem->m_StopSet;
    // Long and short stops share one wording, and the first matching rule names the stop. Limits
    // are held as fractions, so 0.05 is shown as 5.
    if (v & (SIGNAL_LONG_STOP_LOSS | SIGNAL_SHORT_STOP_LOSS))
        return FormatStdString(LoadResString(kStopLossRule).c_str(), stops.m_fStopLoss * 100.0f);
    if (v & (SIGNAL_LONG_TAKE_PROFIT | SIGNAL_SHORT_TAKE_PROFIT))
        return FormatStdString(LoadResString(kTakeProfitRule).c_str(), stops.m_fTakeProfit * 100.0f);
    // The text resource has to take the number of bars first and the percentage second.
    if (v & (SIGNAL_LONG_RETREAT | SIGNAL_SHORT_RETREAT))
        return FormatStdString(LoadResString(kRetreatRule).c_str(), stops.m_nRetreatBars, stops.m_fRetreat * 100.0f);
    if (v & (SIGNAL_LONG_SIDEWAYS | SIGNAL_SHORT_SIDEWAYS))
        return FormatStdString(LoadResString(kSidewaysRule).c_str(), stops.m_nSidewaysBars, stops.m_fSideways * 100.0f);
    return {};
}

std::string CTradePointSeries::TitleText(int i)
{
    const int v = SignalAt(i);
    // A negative index has already become 0 in SignalAt; the count is checked as well because
    // there may be more values than bars.
    if (v == 0 || !m_pCandles || !m_pCandles->m_pHisData || i >= m_pCandles->m_pHisData->GetCount())
        return {};
    const CStkHisData& bars = *m_pCandles->m_pHisData;
    // By the first matching test; a stop (signal -1) trades at the close and names its rule.
    static const struct {
        bool (*test)(int);
        UINT id;
        int nSignal;
    } tips[] = {
        {[](int f) { return (f & SIGNAL_ENTER_LONG) != 0; }, kEnterLongTip, 0},
        {[](int f) { return (f & SIGNAL_EXIT_LONG) != 0; }, kExitLongTip, 1},
        {IsLongStop, kLongStopTip, -1},
        {[](int f) { return (f & SIGNAL_ENTER_SHORT) != 0; }, kEnterShortTip, 2},
        {[](int f) { return (f & SIGNAL_EXIT_SHORT) != 0; }, kExitShortTip, 3},
        {IsShortStop, kShortStopTip, -1},
    };
    const auto tip = std::find_if(std::begin(tips), std::end(tips), [v](const auto& t) { return t.test(v); });
    if (tip == std::end(tips))
        return {};
    std::string text = LoadResString(tip->id);
    float price = bars[i].fClose;
    if (tip->nSignal < 0)
        text += StopRuleText(v);
    else
        price = bars.GetValue(i, m_pSystem ? m_pSystem->m_nPriceRule[tip->nSignal] : 4);
    const CStk* pStk = m_pCandles->m_spStk.get();
    if (pStk && pStk->GetKind() == kSecurityKindPositions) {
        // Runs after the stop rule has been added, so the wording is replaced there too.
        ReplaceAllStd(text, "增倉", "買入");
        ReplaceAllStd(text, "減倉", "賣出");
    }
    if (price > FLT_MIN) {
        const int decimals = pStk ? pStk->GetPriceDecimals() : 2;
        // Formats twice: the first pass puts the number of decimals into the pattern, the second
        // the price. A pattern such as %%.%df would become %.2f for two decimals.
        const std::string format = FormatStdString(LoadResString(kPriceLine).c_str(), decimals);
        text += FormatStdString(format.c_str(), price);
    }
    return text;
}
