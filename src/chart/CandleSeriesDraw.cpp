// Painting of CCandleSeries: the six styles, tick marks and the real-time trend line.
#include <algorithm>
#include <atomic>
#include <cfloat>

#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/StkChart.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

// Once in a run of the program the candles ask for a data refresh when an open lies above the
// device (the bars are then out of date against the axis).
std::atomic<bool> g_bOpenAboveReported{false};

// The pens and brushes of rising and falling bars, switched only when the direction changes.
class CDirectionPaint {
public:
    // Index 0 holds the falling tools and 1 the rising ones, so the bool given to Select is the
    // index. Nothing is selected until the first Select.
    CDirectionPaint(CDC* pDC, int width, COLORREF upPen, COLORREF downPen, COLORREF upBrush, COLORREF downBrush)
        : m_pDC(pDC), m_pens{CPen(PS_SOLID, width, downPen), CPen(PS_SOLID, width, upPen)},
          m_brushes{CBrush(downBrush), CBrush(upBrush)}, m_pOldPen(pDC->GetCurrentPen()),
          m_pOldBrush(pDC->GetCurrentBrush())
    {
    }
    // The device's former tools go back before the member pens and brushes are destroyed, so no
    // GDI object is deleted while it is selected.
    ~CDirectionPaint()
    {
        m_pDC->SelectObject(m_pOldPen);
        m_pDC->SelectObject(m_pOldBrush);
    }
    CDirectionPaint(const CDirectionPaint&) = delete;
    CDirectionPaint& operator=(const CDirectionPaint&) = delete;

    void Select(bool rising)
    {
        if (m_nDirection == static_cast<int>(rising))
            return;
        m_nDirection = rising;
        m_pDC->SelectObject(&m_pens[rising]);
        m_pDC->SelectObject(&m_brushes[rising]);
    }

private:
    CDC* m_pDC;
    CPen m_pens[2];
    CBrush m_brushes[2];
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
    // -1 equals neither false nor true, so the first Select takes effect whichever way the bar
    // goes.
    int m_nDirection = -1;
};

// Selects a pen and brush for a scope.
class CPaintScope {
public:
    // Pen and brush are borrowed. Callers declare them before the scope, so the scope ends first
    // and deselects them while they still exist.
    CPaintScope(CDC* pDC, CPen* pPen, CBrush* pBrush = nullptr)
        : m_pDC(pDC), m_pOldPen(pDC->SelectObject(pPen)), m_pOldBrush(pBrush ? pDC->SelectObject(pBrush) : nullptr)
    {
    }
    ~CPaintScope()
    {
        m_pDC->SelectObject(m_pOldPen);
        if (m_pOldBrush)
            m_pDC->SelectObject(m_pOldBrush);
    }
    CPaintScope(const CPaintScope&) = delete;
    CPaintScope& operator=(const CPaintScope&) = delete;

private:
    CDC* m_pDC;
    CPen* m_pOldPen;
    CBrush* m_pOldBrush;
};

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    // LineTo leaves out its end pixel. Callers that want x + hw painted pass x + hw + 1, and a
    // line from y to y - 1 paints one pixel.
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

int LineWidth()
{
    return GetOptionInt(EOption::DefaultLineWidth);
}

}  // namespace

// The state of the tower line: direction, block ends and how many bars the block grew.
struct CCandleSeries::tagTOWER {
    bool up;
    float hi;
    float lo;
    int n;
};

void CCandleSeries::Draw(CDC* pDC)
{
    if (!CanPaint())
        return;
    CalcBarWidth();
    const int period = Period();
    if (period == 1) {
        if (m_bTrendLine)
            DrawTrendLine(pDC);
        else
            DrawCloseLine(pDC);
    } else if (period == 2 && (m_nStyle == CANDLE_STICKS || m_nStyle == CANDLE_OHLC || m_nStyle == CANDLE_VOLUME_WIDTH)) {
        // At period 2 the three bar styles give way to tick marks, while the close line and both
        // towers keep their own painters.
        DrawTicks(pDC);
    } else {
        switch (m_nStyle) {
        case CANDLE_OHLC: DrawOhlc(pDC); break;
        case CANDLE_CLOSE_LINE: DrawCloseLine(pDC); break;
        case CANDLE_TOWER: DrawTower(pDC); break;
        case CANDLE_VOLUME_WIDTH: DrawVolumeWidth(pDC); break;
        case CANDLE_SIMPLE_TOWER: DrawSimpleTower(pDC); break;
        default: DrawSticks(pDC); break;
        }
    }
    if (m_bSelected)
        DrawMarkers(pDC);
}

COLORREF CCandleSeries::BarColor(int i) const
{
    // An index before m_nFirst or past the stored values gets the neutral bar colour; otherwise
    // the series value is itself the colour.
    return i < m_nFirst || i >= static_cast<int>(m_values.size()) ? ChartColor(CLR_OHLC_BAR)
                                                                   : static_cast<COLORREF>(Value(i));
}

bool CCandleSeries::IsFiller(int i, int yH, int yL) const
{
    // All four conditions must hold: a bar with volume is painted even when it is flat, and below
    // period 8 or on another axis scale no bar counts as filler.
    return m_pXAxis->m_nScale == 1 && Period() >= 8 && yH == yL && Bar(i).fVolume <= 0.0f;
}

void CCandleSeries::ReportOpenAboveDevice(int yO) const
{
    // An open that is not above the device leaves the flag alone. exchange sets the flag and
    // returns its old value in one step, so only the first caller passes.
    if (yO >= 0 || g_bOpenAboveReported.exchange(true))
        return;
    if (m_pChart && m_pChart->m_pOwner)
        m_pChart->m_pOwner->RequestDataRefresh();
}

void CCandleSeries::DrawSticks(CDC* pDC)
{
    if (m_bBarColors) {
        DrawColoredSticks(pDC);
        return;
    }
    const bool filled = IsOptionOn(EOption::FilledUpBodies);
    const COLORREF up = ChartColor(CLR_UP_BAR);
    const COLORREF down = ChartColor(CLR_DOWN_BAR);
    const COLORREF hollow = ChartColor(CLR_CHART_BACK);
    const bool reversed = m_pYAxis->m_bReversed;
    // On a reversed axis the looks are traded: rising bars take the down pen and a solid down
    // brush, falling ones the up pen and a hollow or, by option, filled body.
    CDirectionPaint paint(pDC, LineWidth(), reversed ? down : up, reversed ? up : down,
                          reversed ? down : (filled ? up : hollow), reversed ? (filled ? up : hollow) : down);
    const int hw = m_nHalfWidth;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        const tagHISDATA& bar = Bar(i);
        const int x = XOfIndex(i);
        const int yO = PriceY(bar.fOpen);
        const int yH = PriceY(bar.fHigh);
        const int yL = PriceY(bar.fLow);
        const int yC = PriceY(bar.fClose);
        if (bar.fClose == bar.fOpen && IsFiller(i, yH, yL))
            continue;
        paint.Select(IsRising(i));
        // The wick spans the whole height and comes first, so that the body painted next covers
        // the part inside it, even when hollow.
        Line(pDC, x, yH, x, yL);
        // With hw 0 such a bar is its wick alone. Otherwise the body is 2 * hw + 1 pixels wide: x
        // 100 and hw 3 paint 97 to 103.
        if (bar.fClose != bar.fOpen && hw > 0) {
            // Different prices can round to the same pixel, where a Rectangle would have no height
            // and paint nothing.
            if (yO == yC)
                Line(pDC, x - hw, yC, x + hw + 1, yC);
            else
                pDC->Rectangle(x - hw, yO, x + hw + 1, yC);
        } else if (bar.fClose == bar.fOpen) {
            // When open equals close the mark is a cross line, or one pixel at yC if bars have no
            // width, so a bar without wick length still shows.
            if (hw > 0)
                Line(pDC, x - hw, yC, x + hw + 1, yC);
            else
                Line(pDC, x, yC, x, yC - 1);
        }
        ReportOpenAboveDevice(yO);
    }
}

void CCandleSeries::DrawColoredSticks(CDC* pDC)
{
    CBrush hollow(ChartColor(CLR_CHART_BACK));
    CPen pen;
    CBrush brush;
    CPen* pOldPen = pDC->GetCurrentPen();
    CBrush* pOldBrush = pDC->GetCurrentBrush();
    COLORREF current = CLR_INVALID;
    const int hw = m_nHalfWidth;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (!HasData(i))
            continue;
        const COLORREF color = BarColor(i);
        if (color != current) {
            current = color;
            // GDI does not delete a selected object, so the device's own tools go back in before
            // pen and brush are freed and created in the new colour.
            pDC->SelectObject(pOldPen);
            pDC->SelectObject(pOldBrush);
            pen.DeleteObject();
            brush.DeleteObject();
            pen.CreatePen(PS_SOLID, LineWidth(), color);
            brush.CreateSolidBrush(color);
            pDC->SelectObject(&pen);
        }
        const tagHISDATA& bar = Bar(i);
        const int x = XOfIndex(i);
        const int yO = PriceY(bar.fOpen);
        const int yC = PriceY(bar.fClose);
        Line(pDC, x, PriceY(bar.fHigh), x, PriceY(bar.fLow));
        if (bar.fClose == bar.fOpen) {
            Line(pDC, x - hw, yC, x + hw + 1, yC);
        } else if (hw > 0) {
            // The colour comes from the bar's value, so the fill shows the direction. It is
            // selected per body because a colour change puts the device's brush back.
            pDC->SelectObject(bar.fClose > bar.fOpen ? &hollow : &brush);
            if (yO == yC)
                Line(pDC, x - hw, yC, x + hw, yC);
            else
                pDC->Rectangle(x - hw, yO, x + hw + 1, yC);
        }
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CCandleSeries::DrawOhlc(CDC* pDC)
{
    CPen pen(PS_SOLID, 2, ChartColor(CLR_OHLC_BAR));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CPen own;
    COLORREF current = ChartColor(CLR_OHLC_BAR);
    // Ticks are one pixel longer than the half width and at least 2: hw 0 gives 2, hw 5 gives 6.
    const int t = std::max(2, m_nHalfWidth + 1);
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (m_bOverlay && !HasData(i))
            continue;
        if (m_bBarColors && BarColor(i) != current) {
            current = BarColor(i);
            // The neutral pen stands in while own is deleted and recreated, since own may be the
            // selected one.
            pDC->SelectObject(&pen);
            own.DeleteObject();
            own.CreatePen(PS_SOLID, 2, current);
            pDC->SelectObject(&own);
        }
        const tagHISDATA& bar = Bar(i);
        const int x = XOfIndex(i);
        const int yH = PriceY(bar.fHigh);
        const int yL = PriceY(bar.fLow);
        const int yO = PriceY(bar.fOpen);
        const int yC = PriceY(bar.fClose);
        Line(pDC, x, yH, x, yL);
        Line(pDC, x, yO, x - t, yO);
        Line(pDC, x, yC, x + t, yC);
        if (yH == yL)
            Line(pDC, x - t, yC - 1, x + t, yC - 1);
    }
    pDC->SelectObject(pOldPen);
}

void CCandleSeries::DrawCloseLine(CDC* pDC)
{
    // Stored in the member, so the colour outlasts this paint; DrawTrendLine and the overlay
    // colours read the same field.
    m_crColor = ChartColor(CLR_OHLC_BAR);
    const bool directions = IsOptionOn(EOption::IntradayDirectionColors);
    CPen own(PS_SOLID, LineWidth(), m_crColor);
    CPen rising(PS_SOLID, LineWidth(), ChartColor(CLR_UP_BAR));
    CPen barPen;
    CPaintScope scope(pDC, &own);
    COLORREF current = m_bBarColors ? CLR_INVALID : m_crColor;
    float previous = Bar(m_nFirstVisible).fOpen;
    bool started = false;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (m_bOverlay && !HasData(i))
            continue;
        const float close = Bar(i).fClose;
        const int x = XOfIndex(i);
        const int y = PriceY(close);
        if (m_bBarColors && BarColor(i) != current) {
            current = BarColor(i);
            pDC->SelectObject(&own);
            barPen.DeleteObject();
            barPen.CreatePen(PS_SOLID, LineWidth(), current);
        }
        CPen& linePen = m_bBarColors ? barPen : own;
        // With the option on, a close above the last one drawn takes the rising pen even over a
        // bar colour. Changing the pen does not move the current position, so the segments stay
        // joined.
        pDC->SelectObject(directions && close > previous ? &rising : &linePen);
        if (!started) {
            pDC->SetPixel(x, y, m_bBarColors ? current : m_crColor);
            pDC->MoveTo(x, y);
            started = true;
        } else {
            pDC->LineTo(x, y);
        }
        previous = close;
    }
}

void CCandleSeries::DrawTicks(CDC* pDC)
{
    if (IsOptionOn(EOption::TickPriceLine)) {
        DrawCloseLine(pDC);
        return;
    }
    const int s = std::clamp(m_nHalfWidth, 1, 6);
    const bool sides = m_pHisData->HasExtData();
    CPen plain(PS_SOLID, 1, ChartColor(CLR_OHLC_BAR));
    CPen ask(PS_SOLID, 1, ChartColor(CLR_UP_BAR));
    CPen bid(PS_SOLID, 1, ChartColor(CLR_DOWN_BAR));
    CPaintScope scope(pDC, &plain);
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (sides)
            pDC->SelectObject(m_pHisData->GetExtData()[i].nSide != 0 ? &ask : &bid);
        const int x = XOfIndex(i);
        const int y = PriceY(Bar(i).fClose);
        // Each arm runs from a corner towards the centre and stops one pixel short: with s 1 the
        // mark is four pixels diagonally around an unpainted centre.
        for (const POINT corner : {POINT{x - s, y - s}, POINT{x - s, y + s}, POINT{x + s, y + s}, POINT{x + s, y - s}})
            Line(pDC, corner.x, corner.y, x, y);
    }
}

void CCandleSeries::DrawTrendLine(CDC* pDC)
{
    m_nPenWidth = LineWidth();
    const bool directions = IsOptionOn(EOption::IntradayDirectionColors);
    CPen own(PS_SOLID, m_nPenWidth, m_crColor);
    CPen rising(PS_SOLID, m_nPenWidth, ChartColor(CLR_UP_BAR));
    CPen falling(PS_SOLID, m_nPenWidth, ChartColor(CLR_DOWN_BAR));
    CPaintScope scope(pDC, &own);
    float previous = Bar(m_nFirstVisible).fOpen;
    // The line enters at the axis's left edge, so the first bar already has a segment leading to
    // it.
    pDC->MoveTo(m_pXAxis->GetRect().left, PriceY(previous));
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        const float close = Bar(i).fClose;
        if (directions)
            pDC->SelectObject(close > previous ? &rising : close < previous ? &falling : &own);
        pDC->LineTo(XOfIndex(i), PriceY(close));
        previous = close;
    }
}

void CCandleSeries::DrawVolumeWidth(CDC* pDC)
{
    const COLORREF up = m_bOverlay ? m_crColor : ChartColor(CLR_UP_BAR);
    const COLORREF down = m_bOverlay ? m_crColor : ChartColor(CLR_DOWN_BAR);
    CDirectionPaint paint(pDC, 1, up, down, ChartColor(CLR_CHART_BACK), down);
    // The extremes start the wrong way round so that the first bar counted replaces both.
    float vMin = FLT_MAX;
    float vMax = -FLT_MAX;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (m_bOverlay && !HasData(i))
            continue;
        vMin = std::min(vMin, Bar(i).fVolume);
        vMax = std::max(vMax, Bar(i).fVolume);
    }
    // Equal volumes give no width unit: wicks only.
    const float u = (vMax - vMin) / m_fHalfWidth / 9.0f;
    for (int i = m_nFirstVisible; i <= m_nLastVisible; ++i) {
        if (m_bOverlay && !HasData(i))
            continue;
        const tagHISDATA& bar = Bar(i);
        // The half body grows from the half width at the lowest volume to ten times that at the
        // highest. Half width 2 and volumes 100 to 1000 give u = 900 / 2 / 9 = 50: volume 100
        // gives 2, 550 gives 11, 1000 gives 20.
        const int w = u > 0.0f ? static_cast<int>((bar.fVolume - vMin) / u + m_fHalfWidth) : 0;
        const int x = XOfIndex(i);
        const int yH = PriceY(bar.fHigh);
        const int yL = PriceY(bar.fLow);
        const int yO = PriceY(bar.fOpen);
        const int yC = PriceY(bar.fClose);
        paint.Select(IsRisingExactly(i));
        Line(pDC, x, yH, x, yL);
        if (bar.fClose != bar.fOpen) {
            if (w > 0 && yO == yC)
                Line(pDC, x - w, yC, x + w, yC);
            else if (w > 0)
                pDC->Rectangle(x - w, yO, x + w + 1, yC);
        } else if (w > 0) {
            Line(pDC, x - w, yC, x + w, yC);
            if (yH == yL)
                Line(pDC, x - w, yC - 1, x + w, yC - 1);
        } else {
            Line(pDC, x, yC, x, yC - 1);
        }
    }
}

// Towers take the candles' colours; an overlay's are its own colour with hollow rising blocks.
CCandleSeries::tagTOWER_COLORS CCandleSeries::TowerColors() const
{
    const COLORREF hollow = ChartColor(CLR_CHART_BACK);
    // Overlays return before the fill option and the axis direction are read, so neither affects
    // them.
    if (m_bOverlay)
        return {m_crColor, m_crColor, hollow, m_crColor};
    const bool filled = IsOptionOn(EOption::FilledUpBodies);
    const bool reversed = m_pYAxis->m_bReversed;
    const COLORREF up = ChartColor(reversed ? CLR_DOWN_BAR : CLR_UP_BAR);
    const COLORREF down = ChartColor(reversed ? CLR_UP_BAR : CLR_DOWN_BAR);
    return {up, down, reversed ? down : (filled ? up : hollow), reversed ? (filled ? up : hollow) : down};
}

void CCandleSeries::DrawBlock(CDC* pDC, int x, float top, float bottom) const
{
    const int hw = m_nHalfWidth;
    // Paints with whatever pen and brush are selected, so callers choose the direction first.
    const int y1 = PriceY(top);
    const int y2 = PriceY(bottom);
    if (y1 == y2)
        Line(pDC, x - hw, y1, x + hw + 1, y1);
    else
        pDC->Rectangle(x - hw, y1, x + hw + 1, y2);
}

void CCandleSeries::DrawTower(CDC* pDC)
{
    if (BarCount() < 2)
        return;
    const tagTOWER_COLORS c = TowerColors();
    CDirectionPaint paint(pDC, 1, c.up, c.down, c.upBrush, c.downBrush);
    // The walk starts up to three bars left of the view, so the block is already running at the
    // first visible bar. Bars outside the view change t but are not painted.
    const int p = std::max(m_nFirstVisible - 3, 0);
    if (p + 1 > m_nLastVisible)
        return;
    const float c0 = Bar(p).fClose;
    const float c1 = Bar(p + 1).fClose;
    tagTOWER t{c1 > c0, std::max(c0, c1), std::min(c0, c1), 1};
    paint.Select(t.up);
    if (IsVisible(p + 1))
        DrawBlock(pDC, XOfIndex(p + 1), t.hi, t.lo);
    for (int j = p + 2; j <= m_nLastVisible; ++j) {
        if (m_bOverlay && !HasData(j))
            continue;
        const float c = Bar(j).fClose;
        const bool visible = IsVisible(j);
        const int x = XOfIndex(j);
        bool turned = false;
        float farEnd = 0.0f;
        // n starts at 1 and grows with each close that moves back into the block. At 3 the next
        // bar is settled without painting a second block, and n returns to 1.
        if (t.up && t.n == 3) {
            if (c > t.lo) {
                t.hi = c;
            } else {
                t = {false, t.lo, c, 1};
            }
            t.n = 1;
        } else if (t.up) {
            if (c > t.hi) {
                // A new block stands on the old top: 10 to 12 and a close of 13 give 12 to 13.
                t = {true, c, t.hi, 1};
            } else if (c > t.lo) {
                t.lo = c;
                ++t.n;
            } else {
                // A turn paints two blocks on one bar. The old one must come first, while its
                // direction is still selected; the Select below then switches.
                if (visible)
                    DrawBlock(pDC, x, t.hi, t.lo);
                // Saved because t is overwritten next. With 10 to 12 and a close of 9 the bar
                // shows a falling block 9 to 10; then hi goes back to 12, so a following close of
                // 11 lies inside the range.
                farEnd = t.hi;
                t = {false, t.lo, c, 1};
                turned = true;
            }
        } else if (t.n == 3) {
            // After three bars a close equal to hi is enough to turn a falling line up; with a
            // smaller n it has to be above hi.
            if (c >= t.hi) {
                t = {true, c, t.hi, 1};
            } else {
                t.lo = c;
            }
            t.n = 1;
        } else if (c < t.lo) {
            t = {false, t.lo, c, 1};
        } else if (c <= t.hi) {
            t.hi = c;
            ++t.n;
        } else {
            if (visible)
                DrawBlock(pDC, x, t.hi, t.lo);
            farEnd = t.lo;
            t = {true, c, t.hi, 1};
            turned = true;
        }
        paint.Select(t.up);
        if (visible)
            DrawBlock(pDC, x, t.hi, t.lo);
        // The next bars compare with the whole range the line turned in.
        if (turned)
            (t.up ? t.lo : t.hi) = farEnd;
    }
}

void CCandleSeries::DrawSimpleTower(CDC* pDC)
{
    const tagTOWER_COLORS c = TowerColors();
    CDirectionPaint paint(pDC, 1, c.up, c.down, c.upBrush, c.downBrush);
    const int p = std::max(m_nFirstVisible - 3, 0);
    const tagHISDATA& first = Bar(p);
    // Starts from one bar's open and close. n stays 0 because this style does not count bars.
    tagTOWER t{first.fOpen < first.fClose, std::max(first.fOpen, first.fClose), std::min(first.fOpen, first.fClose), 0};
    paint.Select(t.up);
    if (p == m_nFirstVisible)
        DrawBlock(pDC, XOfIndex(p), t.hi, t.lo);
    for (int j = p + 1; j <= m_nLastVisible; ++j) {
        if (m_bOverlay && !HasData(j))
            continue;
        const float c = Bar(j).fClose;
        const bool visible = IsVisible(j);
        const int x = XOfIndex(j);
        if (t.up && c > t.hi) {
            t = {true, c, t.hi, 0};
        } else if (t.up && c >= t.lo) {
            // A close equal to lo does not turn the line here, unlike in DrawTower.
            t.lo = c;
        } else if (t.up) {
            if (visible)
                DrawBlock(pDC, x, t.hi, t.lo);
            // The old hi is dropped. After 10 to 12 a close of 9 leaves hi at 10, so a next close
            // of 11 turns the line up again, where DrawTower would still count it as inside its
            // range.
            t = {false, t.lo, c, 0};
        } else if (c < t.lo) {
            t = {false, t.lo, c, 0};
        } else if (c <= t.hi) {
            t.hi = c;
        } else {
            if (visible)
                DrawBlock(pDC, x, t.hi, t.lo);
            t = {true, c, t.hi, 0};
        }
        paint.Select(t.up);
        if (visible)
            DrawBlock(pDC, x, t.hi, t.lo);
    }
}
