// CCalendarFrm: the lunar calendar's panel, 434 x 214 pixels: the year box with its spin, the
// month list, the month grid, the selected date's lunar year, month, day, month and day pillars
// and solar term, today's date, and the buttons "前一日", "後一日" and "今天". W/S and the Up/Down
// arrows move a week, A/D and Left/Right a day, on a first press only, wherever the focus is
// inside it. User-interface thread only.
#pragma once

#include "analysis/market/dialogs/Calendar.h"
#include "analysis/market/dialogs/YearEdit.h"
#include "platform/gdi/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Wnd.h"

class CCalendarFrm : public CWnd {
public:
    // The grid right of the left column's separator, the panel as wide as it needs.
    static constexpr int kGridLeft = 106;
    static constexpr int kWidth = kGridLeft + CCalendar::kWidth + 2;
    static constexpr int kHeight = 214;

    BOOL Create(CPoint point, CWnd* pParent, UINT nID);
    CCalendar& GetCalendar() { return m_calendar; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Shows the date in the grid, the spin, the month list and the panel; nothing outside the
    // years the grid takes.
    void MoveTo(tagCALENDAR_DATE date);

    // The pillars' date numbers, (year - 1900) x 10000 + month x 100 + day.
    static constexpr int kFirstPillarDate = 800101;
    static constexpr int kLastPillarDate = 1301230;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnMonthChange();
    void OnYearChange();
    void OnToday();
    void OnPrevDay();
    void OnNextDay();
    LRESULT OnCalendarDayClick(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void CreateFont();
    void CreateControls();
    void WeekBack();
    void WeekForward();
    void OnMoveKey(UINT vk, LPARAM lParam);
    void Paint(CDC& dc);
    void PaintLunarDate(CDC& dc);
    void PaintToday(CDC& dc);

    CCalendar m_calendar;
    CSpinButtonCtrl m_spin;
    CComboBox m_month;
    CYearEdit m_year;
    CButton m_today;
    CButton m_nextDay;
    CButton m_prevDay;
    CFont m_font;
};
