// The text, commentary-mark and order-mark kinds of CFncDrawSeries.
#include <algorithm>

#include "BaseObject/StkHisData.h"
#include "Wfl/Calendar.h"
#include "chart/ChartAxis.h"
#include "chart/FncDrawSeries.h"
#include "chart/SeriesPointer.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kCycleNames = 60;
constexpr int kTrigrams = 8;
constexpr int kHexagrams = 64;
constexpr int kOrderMarkHalf = 4;

int FloorMod(int a, int m)
{
    // The remainder takes the sign of a in C++, so -1 % 8 is -1 and becomes 7. m must be positive.
    const int r = a % m;
    return r < 0 ? r + m : r;
}

// The code points of a UTF-8 text, each as its own text.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        // Bytes of the form 10xxxxxx continue a character, so a three-byte character gives n = 3.
        // n starts at 1, so even malformed text advances and the loop ends.
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

void CFncDrawSeries::DrawText(const tagPASS& pass, int x, int y) const
{
    CDC* pDC = pass.pDC;
    if (!pass.bPrice)
        return;
    // A single pixel marks the exact point, since the text itself may be moved away from it by the
    // style.
    pDC->SetPixel(x, y, m_crColor);
    int top = y - 1;
    if (m_nStyle == 3)
        top = (Top() + Bottom()) / 2 - 5;
    else if (m_nStyle == 4)
        top = Top();
    else if (m_nStyle == 5)
        top = Bottom() - pass.nTextHeight / 4;
    // The pen width raises the text, with the top of the plot as the limit, as for icons.
    DrawMultilineText(pDC, x, std::max(top - m_nPenWidth, Top()), m_item->m_strText);
}

void CFncDrawSeries::DrawTextEx(CDC* pDC) const
{
    // The text belongs to the series rather than to a bar: it is drawn once, and only if the
    // condition holds at the last bar.
    if (m_nLast < 0 || !Holds(0, m_nLast))
        return;
    const float x = m_item->m_fNumber2;
    const float y = m_item->m_fNumber3;
    const int top = Top();
    // A positive m_fNumber1 makes x and y thousandths of the plot, so (500, 250) is halfway across
    // and a quarter of the way down. Otherwise they are pixels from the axis rectangle's left edge
    // and the plot's top.
    if (m_item->m_fNumber1 > 0.0001f) {
        const int start = m_pXAxis->m_nPixStart;
        DrawMultilineText(pDC, start + static_cast<int>(x / 1000.0f * (m_pXAxis->m_nPixEnd - start)),
                          top + static_cast<int>(y / 1000.0f * (Bottom() - top)), m_item->m_strText);
    } else {
        DrawMultilineText(pDC, m_pXAxis->GetRect().left + static_cast<int>(x), top + static_cast<int>(y),
                          m_item->m_strText);
    }
}

void CFncDrawSeries::DrawYiText(const tagPASS& pass, int i, int x, int y) const
{
    CDC* pDC = pass.pDC;
    if (!pass.bPrice || !IsValidTo(2, pass.nTo))
        return;
    pDC->SetPixel(x, y, m_crColor);
    // Adding 0.3 before the cut absorbs small float errors: 22.9999 becomes 23, while 22.5 still
    // gives 22.
    const int n = static_cast<int>(Arr(2)[i] + 0.3f);
    std::string text;
    if (m_item->m_fNumber1 != 0.0f) {
        // The tens and units digits each pick one of eight, counted from 1. 11 gives 0, 23 gives 1
        // * 8 + 2 = 10 and 88 gives 63. A digit 0 wraps round to 8, and 9 to 1.
        const int k = FloorMod(n / 10 - 1, kTrigrams) * kTrigrams + FloorMod(n % 10 - 1, kTrigrams);
        text = GetHexagramName(std::clamp(k, 0, kHexagrams - 1));
    } else {
        // Any whole number finds a name in the cycle of sixty: 60 gives index 0 and -1 gives 59.
        text = GetGanZhiName(FloorMod(n, kCycleNames));
    }
    int top = std::max(y - m_nPenWidth, Top());
    if (m_nStyle != 3) {
        pDC->TextOut(AlignedX(pDC, x, text), top, text);
        return;
    }
    // Style 3 writes downwards, one character under another, each step being the height of the
    // character just drawn. It starts at x itself, without the alignment used for a row.
    for (const std::string& c : Characters(text)) {
        pDC->TextOut(x, top, c);
        top += pDC->GetTextExtent(c).cy;
    }
}

void CFncDrawSeries::DrawNumber(const tagPASS& pass, int i, int x, int y) const
{
    CDC* pDC = pass.pDC;
    if (!pass.bPrice || !IsValidTo(2, pass.nTo))
        return;
    pDC->SetPixel(x, y, m_crColor);
    const std::string text = FormatStdString(m_strNumberFormat.c_str(), Arr(2)[i]);
    const CSize size = pDC->GetTextExtent(text);
    // Style 3 centres the number in the plot by its measured height; the others start one pixel
    // above the price, at the top, or a quarter of the height above the bottom.
    int top = y - 1;
    if (m_nStyle == 3)
        top = (Top() + Bottom()) / 2 - size.cy / 2;
    else if (m_nStyle == 4)
        top = Top();
    else if (m_nStyle == 5)
        top = Bottom() - size.cy / 4;
    top = std::max(top - m_nPenWidth, Top());
    const int left = AlignedX(pDC, x, text);
    // The two spare pixels leave room for the measured text, so that DT_WORDBREAK has no cause to
    // wrap it.
    CRect rc(left, top, left + size.cx + 2, top + size.cy + 2);
    pDC->DrawText(text, &rc, DT_WORDBREAK | DT_NOCLIP);
}

void CFncDrawSeries::DrawExplainMark(CDC* pDC, int x) const
{
    pDC->TextOut(x - pDC->GetTextExtent("^").cx / 2 + 1, Bottom(), "^");
}

// Buys below the bar's low, sells above its high; the volume and the price beside the mark.
void CFncDrawSeries::DrawOrderMark(CDC* pDC, int i, int x) const
{
    // The bar's low and high are read from the history, so the index must lie within it as well as
    // within both arrays.
    if (i >= m_pHisData->GetCount() || !IsValidTo(1, i) || !IsValidTo(2, i))
        return;
    // Marks are centred 4 or 12 pixels from the bar. With a half height of 4, an opening and a
    // closing mark on the same side of one bar stand clear of each other.
    constexpr int s = kOrderMarkHalf;
    const tagHISDATA& bar = (*m_pHisData)[i];
    CSeriesPointer mark;
    mark.m_nHalfWidth = mark.m_nHalfHeight = s;
    mark.m_bFilled = TRUE;
    int y = 0;
    // Green stays for both kinds of sell; the buys set their own colour.
    COLORREF colour = RGB(0, 255, 0);
    switch (Kind()) {
    case DRAW_BUY_OPEN:
        mark.m_nKind = PTR_UP_ARROW;
        y = YOfValue(bar.fLow) + s;
        colour = RGB(255, 0, 0);
        break;
    case DRAW_BUY_CLOSE:
        mark.m_nKind = PTR_UP_TRIANGLE;
        y = YOfValue(bar.fLow) + 3 * s;
        colour = RGB(0, 0, 255);
        break;
    case DRAW_SELL_CLOSE:
        mark.m_nKind = PTR_DOWN_ARROW;
        y = YOfValue(bar.fHigh) - s;
        break;
    default:
        mark.m_nKind = PTR_DOWN_TRIANGLE;
        y = YOfValue(bar.fHigh) - 3 * s;
        break;
    }
    mark.DrawPointer(pDC, x, y, colour, 1);
    // From 1 upwards, m_fNumber1 shows m_fNumber2 as a percentage, the same at each bar, in place
    // of the bar's own volume.
    const std::string volume = m_item->m_fNumber1 >= 1.0f ? FormatStdString("%d%%", static_cast<int>(m_item->m_fNumber2))
                                                          : FormatStdString("%.0f", Arr(1)[i]);
    const int textY = Kind() == DRAW_SELL_CLOSE || Kind() == DRAW_SELL_OPEN ? y - s : y;
    pDC->TextOut(x + 8, textY, volume);
    // The volume starts at x + 8, so adding its width and 12 leaves a gap of four pixels before
    // the price. A price of zero is not written.
    if (Arr(2)[i] > 0.0001f)
        pDC->TextOut(x + pDC->GetTextExtent(volume).cx + 12, y - s / 2, FormatStdString("%.0f", Arr(2)[i]));
}
