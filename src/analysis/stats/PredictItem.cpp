/*
 * Turns a forecast's percentages into prices and paints the forecast as two bands with dotted
 * target lines and points. HighOver, LowOver and TargetOffset share the same edges, the upper
 * target plus half the width and the lower target less half of it, so bands and prices agree when
 * the rectangle spans those two prices.
 */
#include "analysis/stats/PredictItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"

IMPLEMENT_SERIAL(CPredictItem, CBaseObject, 1)

namespace {

// Rises are red and falls green on these markets.
constexpr COLORREF kUpperBand = RGB(96, 32, 32);
constexpr COLORREF kUpperLine = RGB(255, 80, 80);
constexpr COLORREF kLowerBand = RGB(24, 72, 24);
constexpr COLORREF kLowerLine = RGB(80, 220, 80);
constexpr int kPointRadius = 3;

}  // namespace

float CPredictItem::HighOver(float fClose) const
{
    // With an upper target of 10, a width of 2 and a close of 100: (10 + 1) / 100 + 1 = 1.11, so
    // 111.
    return ((m_fUpper + m_fWidth / 2) / 100 + 1) * fClose;
}

float CPredictItem::LowOver(float fClose) const
{
    return fClose * ((m_fLower - m_fWidth / 2) / 100 + 1);
}

int CPredictItem::TargetOffset(const CRect& rc, float fPercent) const
{
    const float top = m_fUpper + m_fWidth / 2;
    const float span = top - (m_fLower - m_fWidth / 2);
    // Targets that meet or cross leave no height to share out, and a zero span would divide by
    // zero.
    if (span <= 0)
        return 0;
    // Targets 10 and -10 with width 2 span 22; in 220 pixels the upper one lies (11 - 10) / 22 *
    // 220 = 10 down, the lower one 210.
    return static_cast<int>(std::lround((top - fPercent) / span * rc.Height()));
}

void CPredictItem::Draw(CDC* pDC, const CRect& rc) const
{
    // On a price axis turned upside down the rect's top (the upper price) lies below its bottom:
    // the offsets run upwards then.
    if (!pDC || rc.Width() <= 0 || rc.Height() == 0 || !HasPoints())
        return;
    // The upper target lies half a width below the top, so its offset is also half a band in
    // pixels; at least 1 keeps a thin band visible.
    const int halfBand = std::max(1, std::abs(TargetOffset(rc, m_fUpper)));
    const struct {
        int y;
        COLORREF band;
        COLORREF line;
    } targets[] = {{rc.top + TargetOffset(rc, m_fUpper), kUpperBand, kUpperLine},
                   {rc.top + TargetOffset(rc, m_fLower), kLowerBand, kLowerLine}};
    for (const auto& t : targets) {
        pDC->FillSolidRect(rc.left, t.y - halfBand, rc.Width(), 2 * halfBand, t.band);
        CPen pen(PS_DOT, 1, t.line);
        CBrush brush(t.line);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        pDC->MoveTo(rc.left, t.y);
        pDC->LineTo(rc.right, t.y);
        for (int i = 0; i < m_nPoints; ++i) {
            // The last point falls on the last pixel column: 100 pixels and 5 points give 19, 39,
            // 59, 79 and 99. The 64-bit product cannot overflow.
            const int x = rc.left + static_cast<int>((i + 1) * static_cast<long long>(rc.Width()) / m_nPoints) - 1;
            pDC->Ellipse(x - kPointRadius, t.y - kPointRadius, x + kPointRadius, t.y + kPointRadius);
        }
        // The old objects go back before pen and brush are destroyed at the end of the pass.
        pDC->SelectObject(pOldBrush);
        pDC->SelectObject(pOldPen);
    }
}
