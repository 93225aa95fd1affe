/*
 * Lists the recorded days of a shared date list and hands back the one picked. Rows are added in
 * list order, because OnOK uses the row number as the list index.
 */
#include "BaseObject/dialogs/RecallHisDlg.h"

#include <cstdio>
#include <string>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkData.h"
#include "analysis/stats/RecallDateList.h"
#include "foundation/TimeHelpers.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ListBoxDefs.h"
#include "res/StkDocRes.h"

namespace {

constexpr const char* kBadDay = "請選擇正確日期";
constexpr int kFirstYear = 1970;

// A day recall can go to: a real calendar date from 1970 up to today.
bool IsRecallableDay(int day)
{
    // The year test comes first, so 0, the value OnOK passes for no selection, is refused there: 0
    // / 10000 is below 1970.
    return day / 10000 >= kFirstYear && DateFromYmd(day).ok() && day <= TimeToDateInt(Time32Now(), 1);
}

std::string DayText(int day)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%04d/%02d/%02d", day / 10000, day / 100 % 100, day % 100);
    return text;
}

}  // namespace

CRecallHisDlg::CRecallHisDlg(CRecallDateList& dates, CWnd* pParentWnd)
    : CDialog(IDD_RECALL_HIS, pParentWnd), m_dates(dates)
{
}

BOOL CRecallHisDlg::OnInitDialog()
{
    if (const CStkData* store = GetStkData()) m_dates.ScanOnce(*store);
    for (int i = 0; i < m_dates.GetCount(); ++i)
        SendDlgItemMessage(IDC_RECALL_DAYS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DayText(m_dates.GetDay(i)).c_str()));
    // The recalled day, else the latest.
    const int row = m_dates.GetCurIndex() < m_dates.GetCount() ? m_dates.GetCurIndex() : m_dates.GetCount() - 1;
    // With an empty list the row is -1, which leaves nothing selected.
    SendDlgItemMessage(IDC_RECALL_DAYS, LB_SETCURSEL, static_cast<WPARAM>(row));
    return CDialog::OnInitDialog();
}

void CRecallHisDlg::OnOK()
{
    const int row = static_cast<int>(SendDlgItemMessage(IDC_RECALL_DAYS, LB_GETCURSEL));
    // LB_GETCURSEL returns -1 when no row is selected; the day then becomes 0 and is refused
    // below.
    const int day = row >= 0 && row < m_dates.GetCount() ? m_dates.GetDay(row) : 0;
    if (!IsRecallableDay(day)) {
        AfxMessageBox(kBadDay, MB_OK | MB_ICONWARNING);
        return;
    }
    // The shared index moves after the check, so a refused or cancelled choice leaves the list's
    // current day alone.
    m_dates.SetCurIndex(row);
    m_nDay = day;
    EndDialog(IDOK);
}
