/*
 * Runs the calendar panel: year, month and day controls around a CCalendar grid, with the lunar
 * date of the selected day written at the left. The grid holds the only copy of the date. Buttons,
 * keys and the year and month controls each work out a new date from it and pass that to MoveTo,
 * which updates grid and controls and repaints. A click in the grid goes the other way: the grid
 * has already changed its day and the panel only redraws.
 */
#include "analysis/market/dialogs/CalendarFrm.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Wfl/Calendar.h"
#include "Wfl/LunarConvert.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/VirtualKeys.h"
#include "res/AnalysisToolsRes.h"

namespace {

constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(255, 255, 255);
// Bit 24 of a key message's lParam, which marks the arrow block's keys as opposed to the keypad's.
constexpr LPARAM kExtendedKey = 1 << 24;
// Repeat count 1, no Alt, not held, a press: the extended bit may be set.
constexpr LPARAM kFirstPressMask = 0xE000FFFF;
// What the mask must leave. A first press of the up arrow, 0x01480001, leaves 1; held down it
// repeats as 0x41480001 and leaves 0x40000001, which is refused.
constexpr LPARAM kFirstPress = 1;

// Grows with the date, so dates compare as plain numbers: 6 May 2024 gives 124 * 10000 + 500 + 6 =
// 1240506.
int DateNumber(const tagCALENDAR_DATE& d) { return (d.wYear - 1900) * 10000 + d.wMonth * 100 + d.wDay; }

// Takes ints so that callers can calculate freely; the values must fit a WORD by the time they
// arrive.
tagCALENDAR_DATE Date(int y, int m, int d)
{
    return {static_cast<WORD>(y), static_cast<WORD>(m), static_cast<WORD>(d)};
}

// The pillar's name, or nine blanks where the day table does not reach.
std::string PillarText(const tagCALENDAR_DATE& date, int kind)
{
    const int n = DateNumber(date);
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    // A missing table or a date outside the range gives -1, the same as no pillar found.
    const int index = table && n >= CCalendarFrm::kFirstPillarDate && n <= CCalendarFrm::kLastPillarDate
                          ? GetGanZhiIndex(*table, IsGanZhiAtSolarTerms(), n, 0, kind)
                          : -1;
    return index >= 0 ? GetGanZhiName(index) : std::string(9, ' ');
}

}  // namespace

BEGIN_MESSAGE_MAP(CCalendarFrm, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_CBN_SELCHANGE(IDC_CALENDAR_MONTH, OnMonthChange)
    ON_EN_CHANGE(IDC_CALENDAR_YEAR, OnYearChange)
    ON_BN_CLICKED(IDC_CALENDAR_TODAY, OnToday)
    ON_BN_CLICKED(IDC_CALENDAR_PREV_DAY, OnPrevDay)
    ON_BN_CLICKED(IDC_CALENDAR_NEXT_DAY, OnNextDay)
    ON_MESSAGE(WM_CALENDAR_DAYCLICK, OnCalendarDayClick)
END_MESSAGE_MAP()

BOOL CCalendarFrm::Create(CPoint point, CWnd* pParent, UINT nID)
{
    const CRect rect(point.x, point.y, point.x + kWidth, point.y + kHeight);
    // Paint fills the whole client area; the clip style keeps that fill off the child controls.
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

// The order matters: CreateControls hands the font to the children, and MoveTo sets the spin and
// the month list, which must exist by then.
int CCalendarFrm::OnCreate(LPCREATESTRUCT)
{
    CreateFont();
    CreateControls();
    MoveTo(m_calendar.GetDate());
    return 0;
}

void CCalendarFrm::CreateFont()
{
    LOGFONT lf{};
    lf.lfHeight = 16;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = 136;         // Big5
    lf.lfQuality = 2;           // proof
    lf.lfPitchAndFamily = 18;   // variable pitch, Roman
    std::strcpy(lf.lfFaceName, "Disp Font");
    m_font.CreateFontIndirect(&lf);
    SetFont(&m_font, FALSE);
}

void CCalendarFrm::CreateControls()
{
    constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
    m_year.Create(kChild | WS_BORDER | ES_AUTOHSCROLL, CRect(2, 2, 92, 24), this, IDC_CALENDAR_YEAR);
    m_year.SetLimitText(4);
    // The spin writes its position into the year box as text, which brings OnYearChange. Without
    // the no-thousands style 2024 would appear as "2,024".
    m_spin.Create(kChild | WS_TABSTOP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS, CRect(79, 3, 98, 23), this,
                  IDC_CALENDAR_SPIN);
    m_spin.SetBuddy(&m_year);
    // Must come before the first SetPos32, which limits a position to the range in force.
    m_spin.SetRange32(CYearEdit::kFirstYear, CYearEdit::kLastYear);
    // The height of 154 includes the dropped list, not just the closed box.
    m_month.Create(kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(2, 26, 92, 180), this, IDC_CALENDAR_MONTH);
    // Added in calendar order, so the index is the month less 1, as MoveTo and OnMonthChange
    // expect.
    for (int m = 1; m <= 12; ++m) m_month.AddString(GetLunarMonthText(m, false, false).c_str());
    m_calendar.Create(CPoint(kGridLeft, 2), this, IDC_CALENDAR_GRID);
    m_prevDay.Create("前一日", kChild | WS_TABSTOP | BS_PUSHBUTTON, CRect(99, 184, 172, 206), this, IDC_CALENDAR_PREV_DAY);
    m_nextDay.Create("後一日", kChild | WS_TABSTOP | BS_PUSHBUTTON, CRect(177, 184, 250, 206), this, IDC_CALENDAR_NEXT_DAY);
    m_today.Create("今天", kChild | WS_TABSTOP | BS_PUSHBUTTON, CRect(255, 184, 328, 206), this, IDC_CALENDAR_TODAY);
    // The controls keep only the font's handle, so m_font has to outlive them.
    for (CWnd* child : {static_cast<CWnd*>(&m_year), static_cast<CWnd*>(&m_month), static_cast<CWnd*>(&m_prevDay),
                        static_cast<CWnd*>(&m_nextDay), static_cast<CWnd*>(&m_today)})
        child->SetFont(&m_font, FALSE);
}

// A date the grid refuses changes nothing. The grid must be set before the spin: SetPos32 changes
// the year text and so calls OnYearChange, which finds the grid already at that year and stops.
// The other way round it would see a difference and start a second move with the old month and
// day.
void CCalendarFrm::MoveTo(tagCALENDAR_DATE date)
{
    if (!m_calendar.SetDate(date.wYear, date.wMonth, date.wDay)) return;
    m_spin.SetPos32(date.wYear);
    m_month.SetCurSel(date.wMonth - 1);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

void CCalendarFrm::OnMonthChange()
{
    tagCALENDAR_DATE date = m_calendar.GetDate();
    const int month = m_month.GetCurSel() + 1;
    // No selection gives index -1, hence month 0, and is ignored.
    if (month < 1 || month == date.wMonth) return;
    date.wMonth = static_cast<WORD>(month);
    // The day is cut to the new month's length: 31 January 2023 becomes 28 February.
    date.wDay = static_cast<WORD>(std::min<int>(date.wDay, GetMonthDays(date.wYear, month)));
    MoveTo(date);
}

void CCalendarFrm::OnYearChange()
{
    // Fewer than four characters is a year still being typed.
    if (m_year.GetWindowText().size() <= 3) return;
    tagCALENDAR_DATE date = m_calendar.GetDate();
    // The spin takes its position from the text of the year box beside it.
    const int year = m_spin.GetPos32();
    if (year == date.wYear) return;
    date.wYear = static_cast<WORD>(year);
    // Matters for 29 February: from 2024 to 2023 it becomes the 28th.
    date.wDay = static_cast<WORD>(std::min<int>(date.wDay, GetMonthDays(year, date.wMonth)));
    MoveTo(date);
    // Writing the text brings this handler in again, but the year now equals the grid's and it
    // returns at once.
    m_year.SetWindowText(FormatStdString("%4d", year).c_str());
}

void CCalendarFrm::OnToday()
{
    const tagCALENDAR_DATE today = CCalendar::Today();
    if (today != m_calendar.GetDate()) MoveTo(today);
}

void CCalendarFrm::OnPrevDay()
{
    const tagCALENDAR_DATE d = m_calendar.GetDate();
    if (d.wDay > 1) return MoveTo(Date(d.wYear, d.wMonth, d.wDay - 1));
    // From the first of a month back to the last day of the one before, so 1 January 2024 goes to
    // 31 December 2023. On the first day of the first year the date stays.
    const int year = d.wMonth == 1 ? d.wYear - 1 : d.wYear;
    const int month = d.wMonth == 1 ? 12 : d.wMonth - 1;
    if (year >= CYearEdit::kFirstYear) MoveTo(Date(year, month, GetMonthDays(year, month)));
}

void CCalendarFrm::OnNextDay()
{
    const tagCALENDAR_DATE d = m_calendar.GetDate();
    if (d.wDay < GetMonthDays(d.wYear, d.wMonth)) return MoveTo(Date(d.wYear, d.wMonth, d.wDay + 1));
    // Mirror of OnPrevDay: on to the first of the next month, with no move past the end of the
    // last year.
    const int year = d.wMonth == 12 ? d.wYear + 1 : d.wYear;
    if (year <= CYearEdit::kLastYear) MoveTo(Date(year, d.wMonth == 12 ? 1 : d.wMonth + 1, 1));
}

void CCalendarFrm::WeekBack()
{
    const tagCALENDAR_DATE d = m_calendar.GetDate();
    if (d.wDay > 7) return MoveTo(Date(d.wYear, d.wMonth, d.wDay - 7));
    const int year = d.wMonth == 1 ? d.wYear - 1 : d.wYear;
    const int month = d.wMonth == 1 ? 12 : d.wMonth - 1;
    // 3 March 2024 gives 29 + 3 - 7 = 25 February.
    if (year >= CYearEdit::kFirstYear) MoveTo(Date(year, month, GetMonthDays(year, month) + d.wDay - 7));
}

void CCalendarFrm::WeekForward()
{
    const tagCALENDAR_DATE d = m_calendar.GetDate();
    const int length = GetMonthDays(d.wYear, d.wMonth);
    if (d.wDay + 7 <= length) return MoveTo(Date(d.wYear, d.wMonth, d.wDay + 7));
    const int year = d.wMonth == 12 ? d.wYear + 1 : d.wYear;
    // 28 January gives 28 + 7 - 31 = 4 February.
    if (year <= CYearEdit::kLastYear) MoveTo(Date(year, d.wMonth == 12 ? 1 : d.wMonth + 1, d.wDay + 7 - length));
}

// A click changes only the day, so the year and month controls still fit; the redraw renews the
// lunar texts at the left.
LRESULT CCalendarFrm::OnCalendarDayClick(WPARAM, LPARAM)
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
}

BOOL CCalendarFrm::PreTranslateMessage(MSG* pMsg)
{
    // Only keys of the children: one a child control leaves unused comes to the panel itself
    // afterwards, and would move the date twice.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd != GetSafeHwnd())
        OnMoveKey(static_cast<UINT>(pMsg->wParam), pMsg->lParam);
    return CWnd::PreTranslateMessage(pMsg);  // the key goes on to its window
}

// A held key moves once; the keypad's arrows, which are not extended keys, not at all.
void CCalendarFrm::OnMoveKey(UINT vk, LPARAM lParam)
{
    // Drops repeats from a held key and combinations with Alt.
    if ((lParam & kFirstPressMask) != kFirstPress) return;
    const bool extended = (lParam & kExtendedKey) != 0;
    // Virtual key codes are the same for small and capital letters, so 'W' serves both.
    const bool letter = !extended;
    if ((letter && vk == 'W') || (extended && vk == VK_UP)) WeekBack();
    else if ((letter && vk == 'S') || (extended && vk == VK_DOWN)) WeekForward();
    else if ((letter && vk == 'A') || (extended && vk == VK_LEFT)) OnPrevDay();
    else if ((letter && vk == 'D') || (extended && vk == VK_RIGHT)) OnNextDay();
}

void CCalendarFrm::OnPaint()
{
    CPaintDC dc(this);
    Paint(dc);
}

void CCalendarFrm::Paint(CDC& dc)
{
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    // Two pixels high, dark above light, which looks like an engraved line; the next one does the
    // same upright.
    dc.Draw3dRect(1, 179, client.right, 2, kShadow, kLight);
    dc.Draw3dRect(96, 1, 2, 180, kShadow, kLight);
    CFont* oldFont = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    PaintLunarDate(dc);
    PaintToday(dc);
    dc.SelectObject(oldFont);
}

void CCalendarFrm::PaintLunarDate(CDC& dc)
{
    const tagCALENDAR_DATE date = m_calendar.GetDate();
    int ly = 0;
    int lm = 0;
    int ld = 0;
    // Returns the day's solar term, 0 for none, and fills in the lunar year, month and day.
    const int term = SolarToLunar(date.wYear, date.wMonth, date.wDay, ly, lm, ld);
    // Every text box is as high as a full-width character plus 2 pixels.
    const int height = dc.GetTextExtent("犖").cy + 2;
    // Clears its box and then draws in it; text wider than the box is cut off at its edge.
    auto write = [&](const std::string& text, int left, int top, int width) {
        CRect box(left, top, left + width, top + height);
        dc.FillSolidRect(&box, GetSysColor(COLOR_BTNFACE));
        dc.DrawText(text, &box, DT_SINGLELINE);
    };
    write(GetLunarYearText(ly), 12, 55, 80);
    write(GetLunarMonthText(lm, true, false), 35, 75, 50);
    write(GetLunarDayText(ld), 51, 95, 45);
    // Written after the month: this box runs from 12 to 42 and the month's starts at 35, so where
    // they overlap the later one stands.
    write(PillarText(date, 1), 12, 75, 30);
    write(PillarText(date, 2), 12, 95, 30);
    if (term != 0)
        write(GetSolarTermName(term), 51, 135, 30);
    else
        write(std::string(10, ' '), 12, 135, 80);
}

void CCalendarFrm::PaintToday(CDC& dc)
{
    // Read at every paint, so after midnight the line changes with the next repaint.
    const tagCALENDAR_DATE today = CCalendar::Today();
    dc.Draw3dRect(102, 155, 227, 22, kShadow, kLight);
    // One pixel inside the frame on each side, which leaves its edge visible.
    dc.FillSolidRect(103, 156, 225, 20, GetSysColor(COLOR_MENU));
    dc.TextOut(106, 159, FormatStdString("今天：%4d年%2d月%2d日", today.wYear, today.wMonth, today.wDay));
}
