/*
 * Turns a mode, two dates and a day count into a first and a last second in local time. The dates
 * are held as SYSTEMTIME for the date controls; OnOK reads the controls back, converts the dates,
 * lets RangeOf work out the stretch and stores it for the getters before closing. Days and months
 * are moved in calendar fields rather than by adding seconds.
 */
#include "analysis/stats/RangeSetDlg.h"

#include <algorithm>
#include <ctime>

#include "platform/ui/DataExchange.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "res/StatsDialogRes.h"

namespace {

SYSTEMTIME ToSystemTime(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(tm.tm_year + 1900);
    st.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    st.wDay = static_cast<WORD>(tm.tm_mday);
    return st;
}

time32_t FromSystemTime(const SYSTEMTIME& st)
{
    std::tm tm{};
    tm.tm_year = st.wYear - 1900;
    tm.tm_mon = st.wMonth - 1;
    tm.tm_mday = st.wDay;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// The local midnight that begins the day of t, moved by whole days or months.
time32_t DayStart(time32_t t, int days, int months)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // The fields may leave their ranges here, as day 0 or month -1; MkTime32 is relied on to carry
    // them over as mktime does.
    tm.tm_mday += days;
    tm.tm_mon += months;
    // The moved day may lie across a daylight saving change, so the flag taken from t cannot be
    // kept.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

}  // namespace

CRangeSetDlg::CRangeSetDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_RANGE_SET, pParentWnd)
{
    SetDates(Time32Now(), Time32Now());
}

void CRangeSetDlg::SetDates(time32_t first, time32_t second)
{
    m_first = ToSystemTime(first);
    m_second = ToSystemTime(second);
}

std::pair<time32_t, time32_t> CRangeSetDlg::RangeOf(int mode, time32_t first, time32_t second, int days, time32_t now)
{
    time32_t from = now;
    time32_t to = now;
    int back = 0;
    int months = 0;
    switch (mode) {
    case kPeriod:
        from = std::min(first, second);
        to = std::max(first, second);
        break;
    case kOneDay: from = to = first; break;
    // Today and the six days before it, seven in all.
    case kLastWeek: back = 6; break;
    // The negative back moves forward: 15 May goes a month back and a day on, to 16 April.
    case kLastMonth: months = 1; back = -1; break;  // from the day after this day a month ago
    // Today counts as one of the days, so 5 goes back 4. An unknown mode is handled as a day count
    // too.
    default: back = std::clamp(days, 1, kMaxDays) - 1; break;
    }
    // The second before the next day's midnight: days of 23 or 25 hours end right too.
    return {DayStart(from, -back, -months), DayStart(to, 1, 0) - 1};
}

BOOL CRangeSetDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_RANGE_DAYS_SPIN))) spin->SetRange(1, kMaxDays);
    if (CWnd* blockOnly = GetDlgItem(IDC_RANGE_BLOCK_ONLY)) blockOnly->EnableWindow(FALSE);
    return TRUE;
}

void CRangeSetDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_RANGE_PERIOD, m_nMode);
    DDX_Text(pDX, IDC_RANGE_DAYS, m_nDays);
    // The check has to follow its own field's exchange, as a refusal puts the focus on the field
    // exchanged last.
    DDV_MinMaxInt(pDX, m_nDays, 1, kMaxDays);
    DDX_DateTimeCtrl(pDX, IDC_RANGE_START, m_first);
    DDX_DateTimeCtrl(pDX, IDC_RANGE_END, m_second);
    DDX_Check(pDX, IDC_RANGE_SPLIT, m_bSplit);
    DDX_Check(pDX, IDC_RANGE_BLOCK_ONLY, m_bBlockOnly);
}

void CRangeSetDlg::OnOK()
{
    // A refused value leaves the dialog open and the earlier range untouched.
    if (!UpdateData(TRUE)) return;
    const auto [start, end] = RangeOf(m_nMode, FromSystemTime(m_first), FromSystemTime(m_second), m_nDays, Time32Now());
    m_tStart = start;
    m_tEnd = end;
    EndDialog(IDOK);
}
