// CCalendar: the month grid of the lunar calendar, 326 x 150 pixels: a header of weekday names,
// then one cell per day with its number and the name of its lunar day (of its lunar month on the
// month's first day) in the chart texts' font, solar-term days in red, the selected day
// highlighted. A click on a day selects it and posts WM_CALENDAR_DAYCLICK to the parent. Dates
// from 1901 to 2050. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/Wnd.h"

// To the parent after a click selected a day: wParam year << 16 | month, lParam the day.
constexpr UINT WM_CALENDAR_DAYCLICK = WM_USER + 101;

struct tagCALENDAR_DATE {
    WORD wYear;
    WORD wMonth;
    WORD wDay;
    bool operator==(const tagCALENDAR_DATE&) const = default;
};

class CCalendar : public CWnd {
public:
    // Seven columns wide enough for a day number and two characters of the program's text size.
    static constexpr int kColumnWidth = 46;
    static constexpr int kWidth = 2 + 7 * kColumnWidth + 2;
    static constexpr int kHeight = 150;
    static constexpr COLORREF kBackColor = RGB(255, 255, 255);
    static constexpr COLORREF kTextColor = RGB(0, 0, 0);
    static constexpr COLORREF kSelBackColor = RGB(150, 150, 230);
    static constexpr COLORREF kSelTextColor = RGB(255, 255, 255);
    static constexpr COLORREF kHeadBackColor = RGB(190, 70, 70);
    static constexpr COLORREF kHeadTextColor = RGB(255, 255, 0);
    static constexpr COLORREF kSolarTermColor = RGB(255, 0, 0);

    // Today's local date.
    CCalendar();
    // The date, or today's when it is refused.
    CCalendar(WORD y, WORD m, WORD d);

    static tagCALENDAR_DATE Today();
    // Accepted for 1901..2050 and a day of the month; false leaves the date.
    BOOL SetDate(WORD y, WORD m, WORD d);
    tagCALENDAR_DATE GetDate() const { return {m_wYear, m_wMonth, m_wDay}; }
    // The day of the shown month under a client point, 0 when none.
    int DayFromPoint(CPoint point) const;
    // The left top of the cell in row and column of the days, in client pixels.
    static CPoint CellOrigin(int row, int column);

    // Makes the window at point with its fixed size.
    BOOL Create(CPoint point, CWnd* pParent, UINT nID);
    // The name a day's cell shows: its lunar day, or its lunar month on the month's first day.
    static std::string LunarCellText(int lunarDay, int lunarMonth);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    void Paint(CDC& dc);
    void PaintCell(CDC& dc, int day, int row, int column, int lunarDay, int lunarMonth);

    WORD m_wYear = 0;
    WORD m_wMonth = 0;
    WORD m_wDay = 0;
};
