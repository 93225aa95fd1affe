/*
 * Paints a list of ticks, one per row, with time, price, direction arrow, volume and, for
 * futures-like securities, open-interest columns. DrawTickList checks its arguments, builds a
 * CTickRows for the one call and runs its Paint. The constructor fixes the column edges from text
 * sizes, so the caller must have selected the list's font beforehand. Paint then walks the ticks
 * in order and carries the previous close and amount from row to row, from which the arrows and
 * the interest changes are derived. Texts go through WriteChartText together with the caller's
 * text list.
 */
#include "chart/TickList.h"

#include <ctime>
#include <string>

#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/ChartColors.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiTypes.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT kRight = DT_RIGHT | DT_VCENTER;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER;

COLORREF Against(float v, float x)
{
    return ChartColor(v > x ? CLR_LIST_RISE : v < x ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

// Markets whose open-interest change counts both sides of a trade.
bool CountsBothSides(const CStk& stk)
{
    const CStkMarketBase* pMarket = stk.GetMarket();
    // A security without a market matches none of the codes and is counted one-sided.
    const std::string code = pMarket ? pMarket->GetMarketCode() : std::string();
    return code == "SQ" || code == "DL" || code == "ZZ";
}

// Keeps references to the security and the ticks, so an object must not outlive the call that
// supplied them.
class CTickRows {
public:
    CTickRows(const std::shared_ptr<CStk>& spStk, const CStkHisData& ticks, CDC* pDC, const RECT& area, int rowHeight,
              std::vector<tagCHART_TEXT>* pTexts)
        : m_stk(*spStk), m_ticks(ticks), m_pDC(pDC), m_area(area), m_nRow(rowHeight), m_pTexts(pTexts)
    {
        const int w = m_area.Width();
        m_x0 = m_area.left + 3;
        m_xt = m_x0 + pDC->GetTextExtent("99:99").cx;
        const CSize fine = pDC->GetTextExtent("細");
        m_cw = fine.cx;
        m_ch = fine.cy;
        // Right edge of the price and left edge of the volume in the plain layout. An area from 0
        // to 200 with a character width of 12 gives 103, and m_xr is 185.
        m_xm = m_area.left + w / 2 + m_cw / 2 - 3;
        m_xr = m_area.right - 15;
        m_fPrevClose = m_stk.GetReport().fPrevClose;
        m_bIndex = m_stk.IsIndex() && !m_stk.IsCustomIndex() && !m_stk.HasFlag(STK_FLAG_SPOT);
        m_nInterest = m_stk.IsFuturesLike() ? GetOptionInt(EOption::FuturesDetail) : 0;
        // Other option values count as no interest columns, so the later code has just 0, 1 and 2
        // to deal with.
        if (m_nInterest != 1 && m_nInterest != 2)
            m_nInterest = 0;
    }

    void Paint(int first, int rows)
    {
        const bool upward = IsOptionOn(EOption::TicksNewestOnTop);
        const int step = upward ? -m_nRow : m_nRow;
        // With the newest on top, the first tick goes to the lowest row and y moves up. Three rows
        // of 18 pixels in an area starting at 0 are drawn at 39, 21 and 3.
        int y = m_area.top + 3 + (upward ? (rows - 1) * m_nRow : 0);
        // The first row is compared with the tick before it, though that one is not drawn. At the
        // very first tick the previous day's close and an amount of 0 take its place.
        float pp = first > 0 ? m_ticks[first - 1].fClose : m_fPrevClose;
        float pa = first > 0 ? m_ticks[first - 1].fAmount : 0.0f;
        // Matches no real minute, so the first row shows hours and minutes in full.
        int lastMinute = -1;
        for (int i = first, drawn = 0; drawn < rows && i < m_ticks.GetCount(); ++i, ++drawn, y += step) {
            const tagHISDATA& bar = m_ticks[i];
            std::tm tm{};
            // A time that can't be converted ends the list; the rows after it are not drawn.
            if (!LocalTime32(bar.time, &tm))
                return;
            const int minute = tm.tm_hour * 60 + tm.tm_min;
            // HasExtData must be asked before the array is indexed. Without this data each tick
            // takes the falling colour and the S mark.
            const bool side = m_ticks.HasExtData() && m_ticks.GetExtData()[i].nSide != 0;
            const COLORREF sideColour = ChartColor(side ? CLR_LIST_RISE : CLR_LIST_FALL);
            DrawTime(tm, minute == lastMinute, drawn > 0, y, upward, m_bIndex ? ChartColor(CLR_CHART_TEXT) : TimeColour(sideColour));
            lastMinute = minute;
            if (m_bIndex)
                DrawIndexRow(bar, y, pp);
            else
                DrawRow(bar, i, y, pp, pa, side, sideColour);
            // Updated only after the row is drawn, since the row needs the values of the tick
            // before.
            pp = bar.fClose;
            pa = bar.fAmount;
        }
    }

private:
    COLORREF TimeColour(COLORREF sideColour) const
    {
        return IsOptionOn(EOption::TickSideColors) ? sideColour : ChartColor(CLR_CHART_TEXT);
    }

    void Write(const std::string& text, int left, int y, int right, int bottom, UINT format, COLORREF colour)
    {
        WriteChartText(m_pDC, text, CRect(left, y, right, bottom), format, colour, m_pTexts);
    }

    void DrawTime(const std::tm& tm, bool sameMinute, bool after, int y, bool upward, COLORREF colour)
    {
        // Further ticks of the same minute show only their seconds, in the chart text font, which
        // is swapped back before returning.
        if (sameMinute) {
            CFont* pOld = m_pDC->SelectObject(&ChartTextFont());
            Write(FormatStdString(":%02d", tm.tm_sec), m_x0, y, m_xt, y + m_ch + 2, kRight, colour);
            m_pDC->SelectObject(pOld);
            return;
        }
        Write(FormatStdString("%02d:%02d", tm.tm_hour, tm.tm_min), m_x0, y, m_xt, y + m_ch + 2, kRight, colour);
        // The separator lies between this row and the previous tick, which is below it when
        // drawing upwards. For y = 21 and a row of 18 the line is at 37 then, and at 19 when
        // drawing downwards.
        if (after)
            DrawDottedLine(m_pDC, m_area.left, (upward ? y + m_nRow : y) - 2, m_area.right, 4, TRUE, ChartColor(CLR_AXIS_LINE));
    }

    void DrawIndexRow(const tagHISDATA& bar, int y, float pp)
    {
        Write(m_stk.FormatPrice(bar.fClose, 0), m_x0, y, m_xm, y + m_ch, kRight, Against(bar.fClose, m_fPrevClose));
        // The amount is shown in units of ten thousand, so 25000000 appears as 2500. Its colour
        // follows the tick before, while the price is coloured against the previous day's close.
        Write(FormatStdString("%.0f", bar.fAmount / 10000), m_xm, y, m_xr, y + m_ch, kRight, Against(bar.fClose, pp));
    }

    void DrawRow(const tagHISDATA& bar, int i, int y, float pp, float pa, bool side, COLORREF sideColour)
    {
        const bool noVolume = m_stk.HasFlag(STK_FLAG_NO_VOLUME);
        const int w = m_area.Width();
        const int mid = m_area.left + w / 2;
        int priceRight = m_xm;
        int thirdLeft = m_xm;
        int thirdRight = m_xr;
        int c1 = 0;
        int c2 = 0;
        // Without volume the price moves right and leaves one character for the arrow. No interest
        // is drawn in this case, so c1 and c2 may stay 0.
        if (noVolume) {
            priceRight = thirdLeft = m_xr - m_cw;
        } else if (m_nInterest > 0) {
            priceRight = thirdLeft = mid - m_cw;
            // Splits the right half among the volume and interest columns. For an area from 0 to
            // 200, room is 85: mode 2 puts c1 at 128 and c2 at 156, mode 1 puts both at 142.
            const int room = m_xr - w / 2 - m_area.left;
            c1 = m_nInterest == 2 ? mid + room / 3 : mid + room / 2;
            c2 = m_nInterest == 2 ? mid + 2 * (room / 3) : c1;
            thirdRight = c1;
        }
        const bool sideColours = IsOptionOn(EOption::TickSideColors);
        Write(m_stk.FormatPrice(bar.fClose, 0), m_x0, y, priceRight, y + m_ch, kRight,
              sideColours ? sideColour : Against(bar.fClose, m_fPrevClose));
        if (bar.fClose > pp)
            Write("↑", thirdLeft, y, thirdRight, y + m_ch, kLeft, ChartColor(CLR_LIST_RISE));
        else if (bar.fClose < pp)
            Write("↓", thirdLeft, y, thirdRight, y + m_ch, kLeft, ChartColor(CLR_LIST_FALL));
        if (!noVolume) {
            const float v = bar.fVolume;
            // Volumes below one keep two decimals, so 0.25 is not rounded to 0; a true zero is
            // written as 0.
            std::string text = FormatStdString(v < 1 && v != 0 ? "%.2f" : "%.0f", v);
            if (IsOptionOn(EOption::ExtendedQuoteMarks))
                text += side ? " B" : " S";
            Write(text, thirdLeft, y, thirdRight, y + m_ch, kRight, sideColour);
        }
        if (m_nInterest > 0 && !noVolume)
            DrawInterest(bar, i, y, bar.fAmount - pa, c1, c2);
    }

    void DrawInterest(const tagHISDATA& bar, int i, int y, float d, int c1, int c2)
    {
        const COLORREF rise = ChartColor(CLR_LIST_RISE);
        const COLORREF fall = ChartColor(CLR_LIST_FALL);
        if (m_nInterest == 1) {
            const COLORREF colour = d >= 0.1f ? rise : d <= -0.1f ? fall : ChartColor(CLR_LIST_FLAT);
            Write(FormatStdString("%.0f", d), c2, y, m_xr, y + m_ch, kRight, colour);
            return;
        }
        // The very first tick has no earlier interest to compare with, so it shows the two column
        // headings in place of figures.
        if (i == 0) {
            Write("開", c1, y, c2, y + m_ch, kRight, rise);
            Write("平", c2, y, m_xr, y + m_ch, kRight, fall);
            return;
        }
        const float v = bar.fVolume;
        const bool both = CountsBothSides(m_stk);
        // Splits the volume into opened and closed positions. For v = 10 and d = 4, counting both
        // sides gives 7 opened and 3 closed, which add up to v. Otherwise it gives 14 and 6, which
        // add up to twice v.
        const float open = both ? (d + v) / 2 : d + v;
        Write(FormatStdString("%.0f", open), c1, y, c2, y + m_ch, kRight, rise);
        Write(FormatStdString("%.0f", both ? v - open : 2 * v - open), c2, y, m_xr, y + m_ch, kRight, fall);
    }

    const CStk& m_stk;
    const CStkHisData& m_ticks;
    CDC* m_pDC;
    CRect m_area;
    int m_nRow;
    std::vector<tagCHART_TEXT>* m_pTexts;
    int m_x0 = 0;
    int m_xt = 0;
    int m_cw = 0;
    int m_ch = 0;
    int m_xm = 0;
    int m_xr = 0;
    float m_fPrevClose = 0.0f;
    bool m_bIndex = false;
    int m_nInterest = 0;  // open-interest columns: 0, 1 or 2
};

}  // namespace

void DrawTickList(const std::shared_ptr<CStk>& spStk, const CStkHisData* pTicks, int nFirst, int nRows, CDC* pDC,
                  const RECT& area, int nRowHeight, std::vector<tagCHART_TEXT>* pTexts)
{
    // Missing data or an empty row count draws nothing. nFirst must not exceed the tick count,
    // because Paint reads the tick before it.
    if (!spStk || !pTicks || nFirst < 0 || nRows <= 0)
        return;
    CTickRows(spStk, *pTicks, pDC, area, nRowHeight, pTexts).Paint(nFirst, nRows);
}
