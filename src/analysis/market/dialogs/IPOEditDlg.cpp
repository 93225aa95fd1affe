/*
 * Edits an issue date, price and volume for m_stk and writes them to up to two places.
 * OnInitDialog fills the members from the finance record and the day bars, and the base call then
 * shows them. OnOK reads the controls back and, by the two choices, calls StoreFinance and
 * StoreFirstBar. Both the proposal and the storing are skipped when m_stk is null.
 */
#include "analysis/market/dialogs/IPOEditDlg.h"

#include <cstdlib>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/dialogs/DateExchange.h"
#include "app/MarketTables.h"
#include "foundation/NumberText.h"
#include "history/HisBarStore.h"
#include "platform/ui/DataExchange.h"
#include "res/AnalysisToolsRes.h"

namespace {

constexpr time32_t kDaySeconds = 86400;
constexpr float kTenThousand = 10000.0f;

// Both choices start checked. The check boxes are bound directly to this static object, so the
// next dialog shows what the last exchange left.
struct tagIPO_CHOICES {
    int bToFinance = TRUE;
    int bFirstBar = TRUE;
};

tagIPO_CHOICES& Choices()
{
    static tagIPO_CHOICES choices;
    return choices;
}

// A weekend day moves back to the Friday before.
time32_t WeekdayOnOrBefore(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    if (tm.tm_wday == 0) return t - 2 * kDaySeconds;
    if (tm.tm_wday == 6) return t - kDaySeconds;
    return t;
}

}  // namespace

CIPOEditDlg::CIPOEditDlg(CWnd* pParent) : COkCancelDlg(IDD_IPO_EDIT, pParent), m_tDate(Time32Now()) {}

void CIPOEditDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_DateTime32(pDX, IDC_IPO_DATE, m_tDate);
    DDX_Text(pDX, IDC_IPO_PRICE, m_fPrice);
    DDX_Text(pDX, IDC_IPO_VOLUME, m_strVolume);
    DDX_Check(pDX, IDC_IPO_TO_FINANCE, Choices().bToFinance);
    DDX_Check(pDX, IDC_IPO_FIRST_BAR, Choices().bFirstBar);
}

BOOL CIPOEditDlg::OnInitDialog()
{
    // Filled in before the base call, which moves the members into the controls. Without a stored
    // price the defaults of 10 and 5000 stay.
    if (m_stk && m_stk->GetFinanceValue(kFinanceIssuePrice) > 0.0001f) {
        m_fPrice = m_stk->GetFinanceValue(kFinanceIssuePrice);
        m_strVolume = FormatFloatAuto(m_stk->GetFinanceValue(kFinanceIssuedLots));
    }
    if (m_stk) ProposeDate();
    const BOOL result = COkCancelDlg::OnInitDialog();
    SetDatePickerRange(*this, IDC_IPO_DATE);
    return result;
}

// The day before the first bar, or the index's last trading day at or before it.
void CIPOEditDlg::ProposeDate()
{
    const std::unique_ptr<CStkHisData> bars = m_stk->GetPeriodData(PERIOD_DAY);
    if (!bars || bars->IsEmpty()) return;
    // With no index to ask, a first bar on Monday gives Sunday here, and WeekdayOnOrBefore then
    // moves it to Friday.
    m_tDate = (*bars)[0].time - kDaySeconds;
    const CStkMarketBase* market = m_stk->GetMarket();
    const StkHandle index = market ? market->GetIndexStk() : nullptr;
    if (!index) {
        m_tDate = WeekdayOnOrBefore(m_tDate);
        return;
    }
    const std::unique_ptr<CStkHisData> indexBars = index->GetPeriodData(PERIOD_DAY);
    const int found = indexBars ? indexBars->FindTime(m_tDate, 1, 0) : -1;
    if (found >= 0) m_tDate = (*indexBars)[found].time;
}

void CIPOEditDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // A volume that is no number counts as 0.
    const float volume = static_cast<float>(std::atof(m_strVolume.c_str()));
    if (m_stk && Choices().bToFinance) StoreFinance(volume);
    if (m_stk && Choices().bFirstBar) StoreFirstBar(volume);
    EndDialog(IDOK);
}

void CIPOEditDlg::StoreFinance(float volume) const
{
    if (!m_stk->HasOwnFinance()) return;
    tagFINANCE_DATA finance = m_stk->CopyFinance();
    // The finance field numbers start at 1 and the array at 0, hence the - 1.
    finance.fValue[kFinanceIssuePrice - 1] = m_fPrice;
    finance.fValue[kFinanceIssuedLots - 1] = volume;
    m_stk->SetFinance(finance);
    if (CStkMarketBase* market = m_stk->GetMarket()) market->SetModified();
}

void CIPOEditDlg::StoreFirstBar(float volume) const
{
    tagSTK_CATEGORY terms;
    m_stk->GetCategoryTerms(terms);
    tagHISDATA bar{};
    bar.time = MakeTradeDayTime(m_tDate, nullptr, kNoZoneShift);
    bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = m_fPrice;
    // The typed volume counts ten thousands of shares and the bar counts units of nUnit shares:
    // 5000 with a unit of 100 gives 500,000. A unit of zero or less counts as 1. At a price of 10
    // the amount is 500,000,000.
    bar.fVolume = volume * kTenThousand / static_cast<float>(terms.nUnit > 0 ? terms.nUnit : 1);
    bar.fAmount = m_fPrice * volume * kTenThousand;
    // Day records are stored at their day's start written as UTC.
    ShiftRecordTimes(&bar, sizeof bar, 1, g_nTimeZoneHours, true, false);
    DecodeHisRecords(*m_stk, &bar, 1, PERIOD_DAY, HIS_SAVE_REPLACE_OVERLAP, sizeof bar, 0, 0, 0);
    // Dropped after the store, so that day bars read earlier do not hide the new one.
    m_stk->FreePeriodData(PERIOD_DAY);
}
