/*
 * Shows one formula record in three stages. SetDrawItem copies it and finds the first bar where
 * the arrays its kind needs have values; GetMinMax offers its range to the chart's scale; Draw
 * then sends backgrounds, free texts and candles to painters of their own and the rest through
 * DrawBars, which calls DrawAt for the bars whose condition holds. A negative m_nFirst means there
 * is nothing to show, and scaling, texts and painting test it. Candle painting uses the range left
 * by GetMinMax, so scaling has to run first.
 */
#include "chart/FncDrawSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/FormulaPictures.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CFncDrawSeries, CChartSeries)

namespace {

constexpr int kIconCount = 15;
constexpr int kMaxPrecision = 6;
constexpr const char* kLineBreak = "\\n";

// How many of arrays 0..3 a kind needs.
int ArraysNeeded(int kind)
{
    switch (kind) {
    case DRAW_ICON: case DRAW_POLYLINE: case DRAW_TEXT: case DRAW_PARTLINE: case DRAW_EXPLAINEX:
        return 2;
    case DRAW_LINE: case DRAW_STICKLINE: case DRAW_KLINE: case DRAW_SL: case DRAW_STICKLINEUD:
    case DRAW_STICKLINEPY:
        return 4;
    case DRAW_YITEXT: case DRAW_NUMBER: case DRAW_FILLRGN: case DRAW_BUY_OPEN: case DRAW_SELL_CLOSE:
    case DRAW_SELL_OPEN: case DRAW_BUY_CLOSE:
        return 3;
    default:
        return 1;
    }
}

bool IsExplainKind(int kind)
{
    // Works because the explain kinds have consecutive numbers; a kind inserted between them would
    // count as one. The order kinds below depend on the same thing.
    return kind >= DRAW_EXPLAIN && kind <= DRAW_EXPLAINICON;
}

bool IsOrderKind(int kind)
{
    return kind >= DRAW_BUY_OPEN && kind <= DRAW_BUY_CLOSE;
}

// Kinds that never take part in the chart's scale.
bool IsUnscaledKind(int kind)
{
    switch (kind) {
    case DRAW_TEXTEX: case DRAW_SOUND: case DRAW_VERTLINE: case DRAW_EXPLAIN: case DRAW_EXPLAINEX:
    case DRAW_EXPLAINICON: case DRAW_GBK: case DRAW_STICKLINEPY: case DRAW_PLANELINEEX:
        return true;
    default:
        return IsOrderKind(kind);
    }
}

// "%.Nf" with N in 0..6.
std::string NumberFormat(float precision)
{
    // The fraction is cut off: 2.9 gives 2 and so the text "%.2f", which is itself a format for
    // the number.
    const int n = std::clamp(static_cast<int>(precision), 0, kMaxPrecision);
    return FormatStdString("%%.%df", n);
}

}  // namespace

CFncDrawSeries::CFncDrawSeries()
{
    m_bDrawSeries = TRUE;
}

// ---- the record

void CFncDrawSeries::SetDrawItem(const CFncDrawItem* pItem)
{
    // The reset comes before either early return, so a null or empty record leaves nothing of the
    // previous one to paint. m_nLast and m_nCount are not reset there, hence m_nFirst must be
    // tested before they are used.
    m_nPenWidth = 1;
    m_nPenStyle = 0;
    m_nShift = 0;
    SetVisibleRange(-1, -1);
    m_nFirst = -1;
    m_item.reset();
    m_bExplain = FALSE;
    if (!pItem)
        return;
    m_item.emplace(*pItem);
    if (pItem->m_nFirstValid < 0)
        return;
    m_nLast = Arr(0).GetSize() - 1;
    m_nCount = Arr(0).GetSize();
    m_nFirst = Arr(0).GetFirstValid();
    // The latest start wins: starts 3, 10 and 5 give 10. One needed array without values makes the
    // whole record invalid.
    for (int k = 1; k < ArraysNeeded(Kind()) && m_nFirst >= 0; ++k)
        m_nFirst = Arr(k).GetFirstValid() < 0 ? -1 : std::max(m_nFirst, Arr(k).GetFirstValid());
    m_bExplain = IsExplainKind(Kind());
    // A line's second end has its own condition and price in arrays 2 and 3, which may start later
    // than the first end. Starts 5, 5, 20, 20 therefore give 5, not 20.
    if (Kind() == DRAW_LINE && m_nFirst >= 0)
        m_nFirst = std::max(Arr(0).GetFirstValid(), Arr(1).GetFirstValid());
}

bool CFncDrawSeries::IsValidTo(int k, int i) const
{
    // Tests only the far end; bars before the array's first valid one are for the caller to
    // exclude.
    return Arr(k).GetFirstValid() >= 0 && Arr(k).GetSize() > i;
}

// ---- scale

BOOL CFncDrawSeries::ScanWhere(int cond, int k, int from, int to, float& lo, float& hi) const
{
    BOOL any = FALSE;
    for (int i = from; i <= to; ++i) {
        // Holds cuts the condition to an int, so 0.7 counts as false. The outputs are written only
        // once a bar qualifies.
        if (!Holds(cond, i))
            continue;
        lo = any ? std::min(lo, Arr(k)[i]) : Arr(k)[i];
        hi = any ? std::max(hi, Arr(k)[i]) : Arr(k)[i];
        any = TRUE;
    }
    return any;
}

BOOL CFncDrawSeries::GetCandleRange(float& fMin, float& fMax)
{
    float lo = 0.0f;
    float hi = 0.0f;
    // Array 1 holds the highs and array 2 the lows; opens and closes lie between them and are not
    // scanned.
    if (!Arr(1).GetMinMax(&lo, &hi, m_nFirstVisible, m_nLastVisible))
        return FALSE;
    float lo2 = lo;
    float hi2 = hi;
    if (Arr(2).GetMinMax(&lo2, &hi2, m_nFirstVisible, m_nLastVisible)) {
        lo = std::min(lo, lo2);
        hi = std::max(hi, hi2);
    }
    // A flat range would leave the scale without height, so it is widened by 1 percent each way:
    // 100 becomes 99 to 101, -100 becomes -101 to -99, and 0 becomes -1 to 1.
    if (lo == hi) {
        if (lo > 0.0f) {
            lo *= 0.99f;
            hi *= 1.01f;
        } else if (lo < 0.0f) {
            lo *= 1.01f;
            hi *= 0.99f;
        } else {
            lo = -1.0f;
            hi = 1.0f;
        }
    }
    // Stored even when FALSE follows, since DrawCandles maps this range onto the axis when T is 1.
    m_fMin = m_fDrawMin = lo;
    m_fMax = m_fDrawMax = hi;
    // With T = 1 the candles fit into the chart's range instead of widening it.
    if (static_cast<int>(m_item->m_fNumber1) == 1)
        return FALSE;
    fMin = lo;
    fMax = hi;
    return TRUE;
}

BOOL CFncDrawSeries::GetValueRange(float& fMin, float& fMax)
{
    const int from = std::max({m_nFirstVisible, Arr(0).GetFirstValid(), Arr(1).GetFirstValid()});
    const int to = m_nLastVisible;
    // ScanWhere indexes without checks, so the last visible bar must lie inside both arrays.
    if (from < m_nFirst || to >= Arr(0).GetSize() || to >= Arr(1).GetSize())
        return FALSE;
    float lo = 0.0f;
    float hi = 0.0f;
    if (!ScanWhere(0, 1, from, to, lo, hi))
        return FALSE;
    const int kind = Kind();
    // These two kinds widen the range passed in, so the caller must have set it: 10 to 20 coming
    // in and 15 to 30 here give 10 to 30. The other kinds overwrite it.
    if (kind == DRAW_SL || kind == DRAW_STICKLINEUD) {
        lo = std::min(lo, fMin);
        hi = std::max(hi, fMax);
    }
    float lo2 = lo;
    float hi2 = hi;
    // Each end of a line is scanned under its own condition, the second with array 2 as condition
    // and 3 as price.
    if (kind == DRAW_LINE && IsValidTo(2, to) && IsValidTo(3, to)) {
        const int second = std::max({from, Arr(2).GetFirstValid(), Arr(3).GetFirstValid()});
        if (ScanWhere(2, 3, second, to, lo2, hi2)) {
            lo = std::min(lo, lo2);
            hi = std::max(hi, hi2);
        }
    } else if ((kind == DRAW_STICKLINE || kind == DRAW_FILLRGN) && IsValidTo(2, to) &&
               ScanWhere(0, 2, std::max(from, Arr(2).GetFirstValid()), to, lo2, hi2)) {
        lo = std::min(lo, lo2);
        hi = std::max(hi, hi2);
    }
    m_fMin = m_fDrawMin = fMin = lo;
    m_fMax = m_fDrawMax = fMax = hi;
    return TRUE;
}

BOOL CFncDrawSeries::GetMinMax(float& fMin, float& fMax)
{
    if (!m_item || m_nFirst < 0 || m_nLastVisible < m_nFirstVisible || m_nFirstVisible < 0)
        return FALSE;
    if (IsUnscaledKind(Kind()))
        return FALSE;
    return Kind() == DRAW_KLINE ? GetCandleRange(fMin, fMax) : GetValueRange(fMin, fMax);
}

// ---- texts

std::string CFncDrawSeries::GetExplainText(int nBar, COLORREF* pColor, int* pStyle, int* pIcon) const
{
    // The early returns leave the colour, style and icon outputs untouched; on success, those
    // passed as null are skipped.
    if (!m_item || m_nFirst < 0 || Arr(0).GetFirstValid() < 0 || nBar < 0 || nBar >= Arr(0).GetSize() ||
        !Holds(0, nBar))
        return {};
    std::string text = m_item->m_strText;
    // Real line breaks become the two characters backslash and n, the mark at which
    // DrawMultilineText splits.
    ReplaceAllStd(text, "\r\n", kLineBreak);
    if (Kind() == DRAW_EXPLAINEX) {
        if (Arr(1).GetFirstValid() < 0 || nBar < Arr(1).GetFirstValid() || nBar >= Arr(1).GetSize())
            return {};
        // With precision 2 and value 3.14159, "MA %f up" becomes "MA 3.14 up". Only the first %f
        // is replaced; without one the number goes at the end.
        const std::string number = FormatStdString(NumberFormat(m_item->m_fNumber1).c_str(), Arr(1)[nBar]);
        const size_t at = text.find("%f");
        if (at == std::string::npos)
            text += number;
        else
            text.replace(at, 2, number);
        if (m_item->m_fNumber2 > 0.0f)
            text += "\r\n";
    }
    if (pColor)
        *pColor = m_crColor;
    if (pStyle)
        *pStyle = Kind() == DRAW_EXPLAINICON ? m_nStyle : -1;
    if (pIcon)
        *pIcon = Kind() == DRAW_EXPLAINICON ? static_cast<int>(m_item->m_fNumber1) : 0;
    return text;
}

int CFncDrawSeries::AlignedX(CDC* pDC, int x, const std::string& text) const
{
    // A text 40 pixels wide at x = 100 starts at 80 with style 0 and at 60 with style 2.
    if (m_nStyle == 0)
        return x - pDC->GetTextExtent(text).cx / 2;
    if (m_nStyle == 2)
        return x - pDC->GetTextExtent(text).cx;
    return x;
}

void CFncDrawSeries::DrawMultilineText(CDC* pDC, int x, int y, const std::string& text) const
{
    std::vector<std::string> lines;
    SplitStdString(text, kLineBreak, lines);
    for (const std::string& line : lines) {
        pDC->TextOut(AlignedX(pDC, x, line), y, line);
        // An empty line has no extent of its own to go by, so it takes the height of a full
        // character and blank lines keep their space.
        y += pDC->GetTextExtent(line.empty() ? std::string("□") : line).cy;
    }
}

// ---- painting

int CFncDrawSeries::Top() const
{
    return m_pYAxis->m_nPixStart;
}

int CFncDrawSeries::Bottom() const
{
    return m_pYAxis->m_nPixEnd;
}

int CFncDrawSeries::XOfBar(double bar) const
{
    // With the axis starting at pixel 50, its first bar 100 and 8 pixels per bar, bar 103 lies at
    // 74. Fractions of a bar are allowed.
    return ClampToInt(m_pXAxis->m_nPixStart + RoundDoubleToInt64((bar - m_pXAxis->m_dMin) * m_pXAxis->m_fPixPerUnit));
}

int CFncDrawSeries::ClampToInt(double v)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Limits before the cast, because casting a double outside the int range is undefined.
    return static_cast<int>(std::clamp(v, lo, hi));
}

bool CFncDrawSeries::IsHidden() const
{
    const int kind = Kind();
    return !m_item || (IsExplainKind(kind) && !IsOptionOn(EOption::ShowSignalMarks)) || m_nFirst < 0 ||
           (IsOrderKind(kind) && !m_pHisData) || kind == DRAW_SOUND || !m_pXAxis || !m_pYAxis;
}

void CFncDrawSeries::RangeOf(int& from, int& to) const
{
    // Segments of these kinds can begin left of the window and still cross it, so the whole record
    // is walked.
    if (Kind() == DRAW_LINE || Kind() == DRAW_POLYLINE) {
        from = m_nFirst;
        to = m_nLast;
        return;
    }
    // Bar i is painted at i + m_nShift, so a shift of 3 with first visible bar 50 has to start at
    // 47.
    from = std::max(m_nShift > 0 ? m_nFirstVisible - m_nShift : m_nFirstVisible, m_nFirst);
    to = std::min(m_nLastVisible, m_nLast);
}

void CFncDrawSeries::Draw(CDC* pDC)
{
    if (IsHidden())
        return;
    const int kind = Kind();
    if (kind == DRAW_GBK || kind == DRAW_BKBMP) {
        // A background depends on the last visible bar alone: if its condition holds, the whole
        // pane is painted.
        if (m_nLastVisible >= 0 && m_nLastVisible < Arr(0).GetSize() && Holds(0, m_nLastVisible))
            kind == DRAW_GBK ? DrawGradient(pDC) : DrawBackPicture(pDC);
        return;
    }
    const float halfBar = m_pXAxis->m_fPixPerUnit / 2.0f;
    const COLORREF oldText = pDC->SetTextColor(m_crColor);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    if (kind == DRAW_TEXTEX)
        DrawTextEx(pDC);
    else if (kind == DRAW_KLINE)
        DrawCandles(pDC, halfBar);
    else
        DrawBars(pDC, halfBar);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldText);
}

// The kinds painted bar by bar where their condition holds.
void CFncDrawSeries::DrawBars(CDC* pDC, float fHalfBar)
{
    const int kind = Kind();
    tagPASS pass{pDC, fHalfBar, 0, -1, 0, false};
    RangeOf(pass.nFrom, pass.nTo);
    if (pass.nFrom > pass.nTo)
        return;
    // Icon numbers start at 1: 1 gives cell 0, and 15 or more gives cell 14. A negative number
    // selects the picture named by the text instead.
    m_nIcon = m_item->m_fNumber1 < 0.0f ? -1 : std::clamp(static_cast<int>(m_item->m_fNumber1) - 1, 0, kIconCount - 1);
    // Leaves before anything is selected into the DC, so there is nothing to restore.
    if (kind == DRAW_ICON && m_nIcon < 0 && !CFormulaPictures::Shared().LoadIconPicture(m_item->m_strText))
        return;
    m_strNumberFormat = NumberFormat(m_item->m_fNumber1);
    // Sticks are solid when the first number is 0; otherwise the background brush makes them look
    // hollow and covers what lies beneath.
    const bool filled = kind == DRAW_FILLRGN ||
                        ((kind == DRAW_STICKLINE || kind == DRAW_STICKLINEUD || kind == DRAW_STICKLINEPY) &&
                         m_item->m_fNumber1 == 0.0f);
    CPen pen(m_nPenStyle, m_nPenWidth, m_crColor);
    CBrush brush(filled ? m_crColor : ChartColor(CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pass.nTextHeight = pDC->GetTextExtent("□").cy;
    // Kinds without a price array get y = 0 in the loop below and must not depend on it.
    pass.bPrice = IsValidTo(1, pass.nTo);
    m_bLineStarted = false;
    // A fill needs neighbouring bars together, so it cannot be painted one bar at a time.
    if (kind == DRAW_FILLRGN) {
        DrawFills(pass);
    } else {
        for (int i = pass.nFrom; i <= pass.nTo; ++i) {
            if (Holds(0, i))
                DrawAt(pass, i, XOfBar(i + m_nShift), pass.bPrice ? YOfValue(Arr(1)[i]) : 0);
        }
    }
    // The old objects must go back before pen and brush are destroyed at the end of the method, as
    // GDI objects may not be deleted while selected.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CFncDrawSeries::DrawAt(const tagPASS& pass, int& i, int x, int y)
{
    CDC* pDC = pass.pDC;
    switch (Kind()) {
    case DRAW_ICON: DrawIcon(pass, x, y); break;
    case DRAW_LINE: DrawLineFrom(pass, i, x, y); break;
    case DRAW_POLYLINE: DrawPolyPoint(pDC, x, y); break;
    case DRAW_STICKLINE:
        if (IsValidTo(2, pass.nTo) && IsValidTo(3, pass.nTo))
            DrawStick(pass, x, y, YOfValue(Arr(2)[i]), Arr(3)[i]);
        break;
    case DRAW_TEXT: DrawText(pass, x, y); break;
    case DRAW_YITEXT: DrawYiText(pass, i, x, y); break;
    case DRAW_NUMBER: DrawNumber(pass, i, x, y); break;
    case DRAW_VERTLINE:
        pDC->MoveTo(x, Top());
        pDC->LineTo(x, Bottom());
        break;
    case DRAW_PARTLINE: DrawPartLine(pass, i, x, y); break;
    case DRAW_EXPLAIN: case DRAW_EXPLAINEX: case DRAW_EXPLAINICON: DrawExplainMark(pDC, x); break;
    case DRAW_SL: DrawSlopedLine(pass, i, x, y); break;
    case DRAW_STICKLINEUD: DrawStickUpDown(pass, i, x, y); break;
    case DRAW_STICKLINEPY:
        if (IsValidTo(2, pass.nTo) && IsValidTo(3, pass.nTo)) {
            const int span = Bottom() - Top();
            // Values are thousandths of the pane's height from its bottom, independent of the
            // price scale. With Top 100 and Bottom 500, 250 lies at 100 + 400 * 750 / 1000 = 400.
            const int yA = Top() + span * (1000 - static_cast<int>(Arr(2)[i])) / 1000;
            const int yB = Top() + span * (1000 - static_cast<int>(Arr(1)[i])) / 1000;
            DrawStick(pass, x, yA, yB, Arr(3)[i]);
        }
        break;
    case DRAW_PLANELINEEX: DrawPlaneLine(pDC); break;
    case DRAW_BUY_OPEN: case DRAW_SELL_CLOSE: case DRAW_SELL_OPEN: case DRAW_BUY_CLOSE: DrawOrderMark(pDC, i, x); break;
    default: break;
    }
}
