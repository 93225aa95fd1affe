/*
 * Draws one month as a grid of weeks and turns clicks into days of that month. SetDate checks and
 * stores the date, and both painting and hit testing work from it through the weekday of the
 * month's first day. SetDate neither redraws nor tells the parent, so its caller must repaint; a
 * click on another day does both itself.
 */
#include "analysis/market/dialogs/Calendar.h"

#include "Wfl/LunarConvert.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "res/AnalysisToolsRes.h"
#include "settings/DisplayFonts.h"

namespace {

// The index is the grid column, so GetWeekDay's 0 has to mean Sunday.
constexpr const char* kWeekdayNames[] = {"日", "一", "二", "三", "四", "五", "六"};
constexpr const char* kMonthNames[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                       "七月", "八月", "九月", "十月", "冬月", "臘月"};
constexpr int kHeadBottom = 21;
// Six rows of 20 from here end at 146, inside the window's height of 150.
constexpr int kFirstRowY = 26;
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = CCalendar::kColumnWidth;
// Enough for the longest case: 31 days starting in the last column reach cell 6 + 30 = 36, which
// is in row 36 / 7 = 5.
constexpr int kRows = 6;
constexpr int kNameLeft = 19;  // the lunar name's place in its cell, after the day number

}  // namespace

BEGIN_MESSAGE_MAP(CCalendar, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CCalendar::CCalendar()
{
    const tagCALENDAR_DATE today = Today();
    SetDate(today.wYear, today.wMonth, today.wDay);
}

CCalendar::CCalendar(WORD y, WORD m, WORD d)
{
    if (SetDate(y, m, d)) return;
    const tagCALENDAR_DATE today = Today();
    SetDate(today.wYear, today.wMonth, today.wDay);
}

tagCALENDAR_DATE CCalendar::Today()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

BOOL CCalendar::SetDate(WORD y, WORD m, WORD d)
{
    // The month is checked before GetMonthDays is asked about it. 29 February 2023 is refused, as
    // that month has 28 days.
    if (y <= 1900 || y > 2050 || m < 1 || m > 12 || d < 1 || d > GetMonthDays(y, m)) return FALSE;
    m_wYear = y;
    m_wMonth = m;
    m_wDay = d;
    return TRUE;
}

CPoint CCalendar::CellOrigin(int row, int column)
{
    return {2 + kColumnWidth * column, kFirstRowY + kRowHeight * row};
}

// Inverse of the layout in Paint. In a 30-day month starting in column 3, the point (150, 50) is
// row (50 - 26) / 20 = 1 and column 150 / 46 = 3, so day 7 + 3 - 3 + 1 = 8. The blank cells before
// the first day and after the last give 0.
int CCalendar::DayFromPoint(CPoint point) const
{
    // Needed before the division, which rounds toward zero: y = 20 would otherwise count as row 0.
    if (point.y < kFirstRowY || point.x < 0) return 0;
    const int row = (point.y - kFirstRowY) / kRowHeight;
    const int column = point.x / kColumnWidth;
    const int days = GetMonthDays(m_wYear, m_wMonth);
    const int first = GetWeekDay(m_wYear, m_wMonth, 1);
    const int last = GetWeekDay(m_wYear, m_wMonth, days);
    const int lastRow = (days + first - 1) / 7;
    if (column > 6 || row > lastRow || (row == 0 && column < first) || (row == lastRow && column > last)) return 0;
    return 7 * row + column - first + 1;
}

BOOL CCalendar::Create(CPoint point, CWnd* pParent, UINT nID)
{
    const CRect rect(point.x, point.y, point.x + kWidth, point.y + kHeight);
    return CWnd::CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParent, nID);
}

std::string CCalendar::LunarCellText(int lunarDay, int lunarMonth)
{
    // A month outside 1 to 12 gets the day's name, so the array is never read past its ends.
    if (lunarDay == 1 && lunarMonth >= 1 && lunarMonth <= 12) return kMonthNames[lunarMonth - 1];
    return GetLunarDayText(lunarDay);
}

void CCalendar::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

BOOL CCalendar::OnEraseBkgnd(CDC*)
{
    return TRUE;  // painting covers the whole area
}

void CCalendar::OnLButtonDown(UINT, CPoint point)
{
    const int day = DayFromPoint(point);
    if (day > 0 && day != m_wDay) {
        // Stored without SetDate, as DayFromPoint gives only days of the shown month. A click on
        // the day already selected neither repaints nor posts.
        m_wDay = static_cast<WORD>(day);
        Invalidate();
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_CALENDAR_DAYCLICK, static_cast<WPARAM>(m_wYear) << 16 | m_wMonth, day);
    }
    // Any click takes the focus, even one beside the days, so that key presses then come to this
    // window.
    SetFocus();
}

void CCalendar::Paint(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, kBackColor);
    if (CWnd* parent = GetParent(); parent && parent->GetFont()) dc.SelectObject(parent->GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.FillSolidRect(1, 1, client.Width() - 2, kHeadBottom - 1, kHeadBackColor);
    dc.SetTextColor(kHeadTextColor);
    for (int k = 0; k < 7; ++k) {
        CRect head(2 + kColumnWidth * k, 3, 2 + kColumnWidth * (k + 1), kHeadBottom);
        dc.DrawText(kWeekdayNames[k], &head, DT_CENTER | DT_TOP | DT_SINGLELINE);
    }

    int ly = 0;
    int lm = 0;
    int ld = 0;
    // Converts only the first day; the loop counts the lunar day on from there.
    SolarToLunar(m_wYear, m_wMonth, 1, ly, lm, ld);
    const int days = GetMonthDays(m_wYear, m_wMonth);
    const int first = GetWeekDay(m_wYear, m_wMonth, 1);
    for (int day = 1; day <= days; ++day) {
        // With the first day in column 3, day 12 is cell 14: row 2, column 0.
        const int cell = first + day - 1;
        if (cell / 7 >= kRows) break;
        PaintCell(dc, day, cell / 7, cell % 7, ld, lm);
        // Past day 28 the lunar month may end: the next day is converted again.
        if (ld > 28) {
            SolarToLunar(m_wYear, m_wMonth, day + 1, ly, lm, ld);
        } else {
            // A lunar month has at least 29 days, so up to day 28 the next one is in the same
            // month.
            ++ld;
        }
    }
}

void CCalendar::PaintCell(CDC& dc, int day, int row, int column, int lunarDay, int lunarMonth)
{
    const CPoint at = CellOrigin(row, column);
    const bool selected = day == m_wDay;
    const bool term = GetSolarTerm(m_wYear, m_wMonth, day) != 0;
    if (selected) dc.FillSolidRect(at.x - 1, at.y, kColumnWidth - 2, kRowHeight, kSelBackColor);
    dc.SetBkMode(TRANSPARENT);
    // The solar term is tested first, so its day number stays red even on the selection.
    dc.SetTextColor(term ? kSolarTermColor : selected ? kSelTextColor : kTextColor);
    dc.TextOut(at.x, at.y + 2, FormatStdString("%2d", day));
    // The lunar name at the size of the chart's texts; white on the selection.
    CFont* old = dc.SelectObject(&ChartTextFont());
    dc.SetTextColor(selected ? kSelTextColor : kTextColor);
    CRect name(at.x + kNameLeft, at.y, at.x + kColumnWidth - 3, at.y + kRowHeight);
    dc.DrawText(LunarCellText(lunarDay, lunarMonth), &name, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // Puts back the font Paint selected, in which the next cell's number is drawn.
    dc.SelectObject(old);
}
