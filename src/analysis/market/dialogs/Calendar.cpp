#include "analysis/market/dialogs/Calendar.h"

#include "Wfl/LunarConvert.h"
#include "foundation/StdStringHelpers.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/PaintDC.h"
#include "res/AnalysisToolsRes.h"

namespace {

constexpr const char* kWeekdayNames[] = {"日", "一", "二", "三", "四", "五", "六"};
constexpr int kHeadBottom = 21;
constexpr int kFirstRowY = 26;
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 32;
constexpr int kRows = 6;
// ~S | D: a picture's black strokes turn white over the selection colour.
constexpr DWORD kMergePaint = 0x00BB0226;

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

int CCalendar::DayFromPoint(CPoint point) const
{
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
    if (!CWnd::CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, pParent, nID))
        return FALSE;
    for (int d = 1; d <= 30; ++d) AfxLoadBitmap(&m_dayPictures[d - 1], IDB_LUNAR_DAY0 + d);
    for (int m = 1; m <= 12; ++m) AfxLoadBitmap(&m_monthPictures[m - 1], IDB_LUNAR_MONTH0 + m);
    return TRUE;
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
        m_wDay = static_cast<WORD>(day);
        Invalidate();
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_CALENDAR_DAYCLICK, static_cast<WPARAM>(m_wYear) << 16 | m_wMonth, day);
    }
    SetFocus();
}

CBitmap* CCalendar::PictureOf(int lunarDay, int lunarMonth)
{
    if (lunarDay == 1 && lunarMonth >= 1 && lunarMonth <= 12) return &m_monthPictures[lunarMonth - 1];
    return lunarDay >= 1 && lunarDay <= 30 ? &m_dayPictures[lunarDay - 1] : nullptr;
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
    for (int k = 0; k < 7; ++k) dc.TextOut(9 + kColumnWidth * k, 3, kWeekdayNames[k]);

    CDC pictures;
    pictures.CreateCompatibleDC(&dc);
    int ly = 0;
    int lm = 0;
    int ld = 0;
    SolarToLunar(m_wYear, m_wMonth, 1, ly, lm, ld);
    const int days = GetMonthDays(m_wYear, m_wMonth);
    const int first = GetWeekDay(m_wYear, m_wMonth, 1);
    for (int day = 1; day <= days; ++day) {
        const int cell = first + day - 1;
        if (cell / 7 >= kRows) break;
        PaintCell(dc, pictures, day, cell / 7, cell % 7, ld, lm);
        // Past day 28 the lunar month may end: the next day is converted again.
        if (ld > 28) {
            SolarToLunar(m_wYear, m_wMonth, day + 1, ly, lm, ld);
        } else {
            ++ld;
        }
    }
}

void CCalendar::PaintCell(CDC& dc, CDC& pictures, int day, int row, int column, int lunarDay, int lunarMonth)
{
    const CPoint at = CellOrigin(row, column);
    const bool selected = day == m_wDay;
    const bool term = GetSolarTerm(m_wYear, m_wMonth, day) != 0;
    if (selected) dc.FillSolidRect(at.x - 1, at.y, 30, 20, kSelBackColor);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(term ? kSolarTermColor : selected ? kSelTextColor : kTextColor);
    dc.TextOut(at.x, at.y + 2, FormatStdString("%2d", day));
    if (CBitmap* picture = PictureOf(lunarDay, lunarMonth)) {
        CBitmap* old = pictures.SelectObject(picture);
        dc.BitBlt(at.x + 17, at.y + 2, 8, 16, &pictures, 0, 0, selected ? kMergePaint : SRCCOPY);
        pictures.SelectObject(old);
    }
}
