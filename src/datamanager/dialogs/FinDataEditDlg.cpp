#include "datamanager/dialogs/FinDataEditDlg.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "foundation/NumberText.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/FinanceDialogRes.h"

BEGIN_MESSAGE_MAP(CFinDataEditDlg, COkCancelDlg)
    ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_FIN_LIST, OnBeginLabelEdit)
    ON_NOTIFY(LVN_ENDLABELEDIT, IDC_FIN_LIST, OnEndLabelEdit)
END_MESSAGE_MAP()

namespace {

constexpr const char* kMonths[] = {"3", "6", "9", "12"};
constexpr int kReportHour = 8;
constexpr int kReportSecond = 1;

}  // namespace

CFinDataEditDlg::CFinDataEditDlg(CWnd* pParent) : COkCancelDlg(IDD_FIN_DATA_EDIT, pParent) {}

void CFinDataEditDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIN_LIST, m_list);
    DDX_Control(pDX, IDC_FIN_YEAR, m_year);
    DDX_Control(pDX, IDC_FIN_MONTH, m_month);
}

BOOL CFinDataEditDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    const int width = (client.Width() - 20) / 2;
    m_list.InsertColumn(0, "財務數據 ", LVCFMT_RIGHT, width);
    m_list.InsertColumn(1, "編輯數據", LVCFMT_RIGHT, width);
    const tagFINANCE_DATA record = m_stk ? m_stk->CopyFinance() : tagFINANCE_DATA{};
    FillPeriod(record.time);
    FillValues();
    return TRUE;
}

void CFinDataEditDlg::FillPeriod(time32_t reportDate)
{
    std::tm now{};
    LocalTime32(Time32Now(), &now);
    const int thisYear = now.tm_year + 1900;
    std::tm stored{};
    const bool dated = reportDate > 0 && LocalTime32(reportDate, &stored);
    int yearRow = 0, monthRow = 0;
    for (int i = 0; i < kYears; ++i) {
        m_year.AddString(std::to_string(thisYear - i).c_str());
        if (dated && stored.tm_year + 1900 == thisYear - i) yearRow = i;
    }
    for (int i = 0; i < 4; ++i) {
        m_month.AddString(kMonths[i]);
        if (dated && stored.tm_mon + 1 == std::atoi(kMonths[i])) monthRow = i;
    }
    m_year.SetCurSel(yearRow);
    m_month.SetCurSel(monthRow);
}

void CFinDataEditDlg::FillValues()
{
    const tagFINANCE_DATA record = m_stk ? m_stk->CopyFinance() : tagFINANCE_DATA{};
    for (int word = 1; word < kFinanceWords; ++word) {
        const int row = m_list.InsertItem(word - 1, LoadResString(kFinanceNameBase + word).c_str());
        m_list.SetItemText(row, 1, FormatFloatAuto(record.fValue[word - 1]).c_str());
    }
}

// Only the values can be edited, not their names.
void CFinDataEditDlg::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    *pResult = item.iSubItem == 1 ? FALSE : TRUE;
}

void CFinDataEditDlg::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item.pszText != nullptr;
}

void CFinDataEditDlg::OnOK()
{
    if (!m_stk) return;
    std::string year, month;
    m_year.GetLBText(m_year.GetCurSel(), year);
    m_month.GetLBText(m_month.GetCurSel(), month);
    const int monthNumber = std::atoi(month.c_str());
    std::tm tm{};
    tm.tm_year = std::atoi(year.c_str()) - 1900;
    tm.tm_mon = monthNumber - 1;
    tm.tm_mday = monthNumber == 6 || monthNumber == 9 ? 30 : 31;
    tm.tm_hour = kReportHour;
    tm.tm_sec = kReportSecond;
    tm.tm_isdst = -1;
    tagFINANCE_DATA record = m_stk->CopyFinance();
    record.time = MkTime32(&tm);
    for (int word = 1; word < kFinanceWords; ++word)
        record.fValue[word - 1] = StrToFloat(m_list.GetItemText(word - 1, 1));
    m_stk->SetFinance(record);
    if (CStkData* store = GetStkData())
        if (CStkMarket* market = store->GetMarket(m_stk->GetMarketIndex())) market->SetModified();
    COkCancelDlg::OnOK();
}
