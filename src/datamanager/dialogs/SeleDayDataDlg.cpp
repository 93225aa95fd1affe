#include "datamanager/dialogs/SeleDayDataDlg.h"

#include <algorithm>

#include "datamanager/DownloadItem.h"
#include "datamanager/dialogs/DownloadDays.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeDefs.h"
#include "res/DownloadDialogRes.h"

using namespace download_days;

BEGIN_MESSAGE_MAP(CSeleDayDataDlg, CDialog)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_SDD_FROM, OnRangeChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_SDD_TO, OnRangeChange)
END_MESSAGE_MAP()

namespace {

constexpr int kShownDays = 30;
constexpr SYSTEMTIME kFirstDay = {1990, 1, 1, 1, 0, 0, 0, 0};

SYSTEMTIME ToSystemTime(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return {static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1), static_cast<WORD>(tm.tm_wday),
            static_cast<WORD>(tm.tm_mday), 0, 0, 0, 0};
}

time32_t PickedDay(const CDateTimeCtrl& picker)
{
    long long t = 0;
    picker.GetTime(t);
    return Midnight(static_cast<time32_t>(t));
}

}  // namespace

CSeleDayDataDlg::CSeleDayDataDlg(CWnd* pParent, int kind, time32_t lastDay)
    : CDialog(IDD_SELE_DAY_DATA, pParent), m_nKind(kind), m_lastDay(Midnight(lastDay))
{
}

void CSeleDayDataDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SDD_FROM, m_from);
    DDX_Control(pDX, IDC_SDD_TO, m_to);
    DDX_Control(pDX, IDC_SDD_DAYS, m_days);
}

BOOL CSeleDayDataDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nKind >= 0 && m_nKind < kDownloadKindCount)
        SetWindowText((std::string(kDownloadKindNames[m_nKind]) + " - 選擇歷史數據日期").c_str());
    const SYSTEMTIME last = ToSystemTime(m_lastDay);
    for (CDateTimeCtrl* picker : {&m_from, &m_to}) picker->SetRange(&kFirstDay, &last);
    m_from.SetTime(static_cast<long long>(AddDays(m_lastDay, 1 - kShownDays)));
    m_to.SetTime(static_cast<long long>(m_lastDay));
    FillDays();
    return TRUE;
}

void CSeleDayDataDlg::OnRangeChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    FillDays();
}

void CSeleDayDataDlg::FillDays()
{
    m_days.ResetContent();
    m_shown.clear();
    const time32_t from = PickedDay(m_from);
    for (time32_t day = std::min(PickedDay(m_to), m_lastDay); day >= from; day = AddDays(day, -1)) {
        if (!IsWeekday(day)) continue;
        m_shown.push_back(day);
        m_days.AddString(BaseName(day).c_str());
    }
}

// Nothing picked keeps the dialog open.
void CSeleDayDataDlg::OnOK()
{
    std::vector<std::string> picked;
    for (int i = 0; i < m_days.GetCount(); ++i)
        if (m_days.GetSel(i) > 0) picked.push_back(BaseName(m_shown[static_cast<size_t>(i)]));
    if (picked.empty()) return;
    // Oldest first, so the list keeps the days in calendar order.
    std::reverse(picked.begin(), picked.end());
    for (const std::string& name : picked)
        if (CWnd* parent = GetParent()) parent->SendMessage(WM_DOWNLOAD_ADD_NAME, 0, reinterpret_cast<LPARAM>(name.c_str()));
    m_strChosen = picked.back();
    CDialog::OnOK();
}
