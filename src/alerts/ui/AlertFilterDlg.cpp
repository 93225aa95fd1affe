// The alert analysis window: the filters, the pay-off of the fired alerts and the report.
#include "alerts/ui/AlertFilterDlg.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>

#include "BaseObject/HisData.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "alerts/Alert.h"
#include "alerts/AlertCondition.h"
#include "alerts/AlertRecord.h"
#include "analysis/market/InputTextsDlg.h"
#include "platform/base/CodePage.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DateTimeCtrl.h"
#include "platform/ui/UiMessageMap.h"
#include "res/AlertRes.h"

BEGIN_MESSAGE_MAP(CAlertFilterDlg, CDialog)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_ALERT_FILTER_START, OnDateChange)
    ON_NOTIFY(DTN_DATETIMECHANGE, IDC_ALERT_FILTER_END, OnDateChange)
    ON_CBN_SELCHANGE(IDC_ALERT_FILTER_CONDITION, OnFilterChange)
    ON_CBN_SELCHANGE(IDC_ALERT_FILTER_STOCK, OnFilterChange)
    ON_BN_CLICKED(IDC_ALERT_FILTER_ANALYSE, OnAnalysis)
    ON_BN_CLICKED(IDC_ALERT_FILTER_COPY, OnCopy)
    ON_NOTIFY(NM_DBLCLK, IDC_ALERT_FILTER_RECORDS, OnRecordDblClk)
END_MESSAGE_MAP()

namespace {

constexpr const char* kAllConditions = "全部條件";
constexpr const char* kAllStocks = "全部品種";
constexpr const char* kReportTitle = "測試報告";
constexpr const char* kReportHead =
    "\t\t\t預警收益分析報告\r\n\r\n\t本報告分析預警發出後若干日後按照當日收盤價賣出，所能得到的平均收益\r\n\r\n";
// The heads line up with ReportLine by code page 950 width: six spaces and four double-byte
// characters make the 14 of the name, and each later head is 10 wide, like "%10d" and "%9.2f%%".
// Change the widths together.
constexpr const char* kColumnsHead = "      預警條件  預警次數  現價平均   5日平均  10日平均  20日平均\r\n\r\n";
constexpr int kButtonIds[] = {IDC_ALERT_FILTER_ANALYSE, IDCANCEL, IDC_ALERT_FILTER_COPY};
constexpr int kNameWidth = 14;  // in code page 950 bytes, as the columns are counted
constexpr int kResultSlots = 3;

// The first time since 2001-01-01 00:00:01, local.
time32_t FirstStartDate()
{
    std::tm tm{};
    tm.tm_year = 2001 - 1900;
    tm.tm_mday = 1;
    tm.tm_sec = 1;
    // -1 lets the C library work out daylight saving for that date. tm_mon stays 0 from the
    // initialiser, which is January.
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

std::string Format(const char* format, float value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

// "%14s%10d%9.2f%%", the name padded by its code page 950 width.
std::string ReportLine(const std::string& name, int count, float now)
{
    // "全部預警" takes 8 bytes in code page 950, so it gets 6 spaces in front. A name of 14 bytes or
    // more gets none and is not cut, so it pushes its numbers to the right.
    const size_t width = Cp950Length(name);
    std::string line(width < kNameWidth ? kNameWidth - width : 0, ' ');
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%10d%9.2f%%", count, static_cast<double>(now));
    return line + name + numbers;
}

// A count of 0 gives 0 instead of a division by zero, so conditions without a measured alert still
// print a number.
float Average(float sum, int count) { return count > 0 ? sum / static_cast<float>(count) : 0.0f; }

// SYSTEMTIME runs year, month, day of week, day, so the range is 2 January 1970 to 1 January 2038.
// Both ends fit a signed 32-bit time, which DoDataExchange narrows the picked time to.
void SetPickerRange(CWnd* picker)
{
    auto* dates = static_cast<CDateTimeCtrl*>(picker);
    if (dates == nullptr) return;
    const SYSTEMTIME first{1970, 1, 0, 2, 0, 0, 0, 0};
    const SYSTEMTIME last{2038, 1, 0, 1, 0, 0, 0, 0};
    dates->SetRange(&first, &last);
}

}  // namespace

// The alert set is held by reference and must outlive the dialog. The range starts as 2001 up to
// now; OnInitDialog lists the records without applying it, and ApplyFilter is the first to use it.
CAlertFilterDlg::CAlertFilterDlg(CWnd* pParent, CAlert& alerts, std::function<void(const StkHandle&)> openChart)
    : CDialog(IDD_ALERT_FILTER, pParent),
      m_alerts(alerts),
      m_openChart(std::move(openChart)),
      m_tEnd(Time32Now()),
      m_tStart(FirstStartDate())
{
}

void CAlertFilterDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kButtonIds); ++i) DDX_Control(pDX, kButtonIds[i], m_buttons[i]);
    DDX_Control(pDX, IDC_ALERT_FILTER_RECORDS, m_records);
    DDX_Control(pDX, IDC_ALERT_FILTER_STOCK, m_stockBox);
    DDX_Control(pDX, IDC_ALERT_FILTER_CONDITION, m_conditionBox);
    auto* start = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_ALERT_FILTER_START));
    auto* end = static_cast<CDateTimeCtrl*>(GetDlgItem(IDC_ALERT_FILTER_END));
    if (start == nullptr || end == nullptr) return;
    if (pDX->m_bSaveAndValidate) {
        long long t = 0;
        // A picker that reports no valid date leaves the member at its earlier value, so the
        // filter keeps working with the last good date.
        if (start->GetTime(t) == GDT_VALID) m_tStart = static_cast<time32_t>(t);
        if (end->GetTime(t) == GDT_VALID) m_tEnd = static_cast<time32_t>(t);
    } else {
        start->SetTime(static_cast<long long>(m_tStart));
        end->SetTime(static_cast<long long>(m_tEnd));
    }
}

BOOL CAlertFilterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetPickerRange(GetDlgItem(IDC_ALERT_FILTER_START));
    SetPickerRange(GetDlgItem(IDC_ALERT_FILTER_END));
    m_conditionBox.AddString(kAllConditions);
    m_stockBox.AddString(kAllStocks);
    m_records.SetAnalysisMode(true);
    m_records.SetupColumns();
    // The mark lives in the condition, not in this window, so it survives from an earlier opening.
    // Without the reset, ListRecord would take such a condition as listed and leave it out of the
    // new combo box.
    for (int i = 0; i < m_alerts.GetSize(); ++i) m_alerts.GetCondition(i)->m_bListed = 0;
    const CAlertRecordArray& records = m_alerts.GetRecords();
    m_records.SetRedraw(FALSE);
    for (int i = 0; i < records.GetSize(); ++i) ListRecord(*records.GetRecord(i));
    m_records.SetRedraw(TRUE);
    SetShownCount(records.GetSize());
    m_conditionBox.SetCurSel(0);
    // Sorted: the text that starts with a double-byte character comes after every code.
    m_stockBox.SetCurSel(m_stockBox.GetCount() - 1);
    return TRUE;
}

// Shows one record and adds its security and condition to the filter boxes at their first
// appearance. Records whose condition is gone or that have no security are skipped. A security
// counts as listed when a box entry already holds its pointer; a condition when its m_bListed mark
// is set.
void CAlertFilterDlg::ListRecord(CAlertRecord& record)
{
    const std::shared_ptr<CAlertCondition> condition = record.m_wpCondition.lock();
    if (!condition || !record.m_spStk) return;
    m_records.AddRecord(&record);
    CStk* stk = record.m_spStk.get();
    bool listed = false;
    for (int i = 0; i < m_stockBox.GetCount() && !listed; ++i) listed = m_stockBox.GetItemDataPtr(i) == stk;
    if (!listed) {
        const std::string text = stk->GetCode() + " " + stk->GetName();
        m_stockBox.SetItemDataPtr(m_stockBox.AddString(text.c_str()), stk);
    }
    if (!condition->m_bListed) {
        // The box keeps a bare pointer that ApplyFilter uses purely for comparison with a record's
        // locked condition. It does not keep the condition alive, so it must not be dereferenced
        // later.
        m_conditionBox.SetItemDataPtr(m_conditionBox.AddString(condition->m_strName.c_str()), condition.get());
        condition->m_bListed = 1;
    }
}

void CAlertFilterDlg::SetShownCount(int count) { SetDlgItemInt(IDC_ALERT_FILTER_COUNT, static_cast<UINT>(count), FALSE); }

void CAlertFilterDlg::OnDateChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ApplyFilter();
}

void CAlertFilterDlg::OnFilterChange() { ApplyFilter(); }

void CAlertFilterDlg::ApplyFilter()
{
    // This brings the picker dates into m_tStart and m_tEnd; the lines below read those members.
    UpdateData(TRUE);
    // Both results are inclusive bounds: a record exactly at start or end stays in the list.
    const time32_t end = MakeTradeDayEndTime(m_tEnd, kNoZoneShift);
    const time32_t start = MakeTradeDayTime(m_tStart, nullptr, kNoZoneShift);
    const int conditionSel = m_conditionBox.GetCurSel();
    // Entry 0 is the text for all conditions; it and an empty selection (-1) give null, which
    // means no filter.
    const void* condition = conditionSel > 0 ? m_conditionBox.GetItemDataPtr(conditionSel) : nullptr;
    const int stockSel = m_stockBox.GetCurSel();
    // Here the entry for all securities is the last one. With three securities the box has 4
    // entries: 0 to 2 filter, while 3 or no selection gives null and lets each security through.
    const void* stk = stockSel >= 0 && stockSel < m_stockBox.GetCount() - 1 ? m_stockBox.GetItemDataPtr(stockSel) : nullptr;
    m_records.SetRedraw(FALSE);
    m_records.DeleteAllItems();
    const CAlertRecordArray& records = m_alerts.GetRecords();
    for (int i = 0; i < records.GetSize(); ++i) {
        CAlertRecord* record = records.GetRecord(i);
        const auto owner = record->m_wpCondition.lock();
        if (!owner || !record->m_spStk || record->m_tTime < start || record->m_tTime > end) continue;
        if ((condition != nullptr && owner.get() != condition) || (stk != nullptr && record->m_spStk.get() != stk)) continue;
        m_records.AddRecord(record);
    }
    m_records.SetRedraw(TRUE);
    m_records.Invalidate();
    SetShownCount(m_records.GetItemCount());
}

// ---- the analysis

void CAlertFilterDlg::ResetResults()
{
    // MeasureRecords adds to these sums and AverageResults then overwrites them with averages.
    // Without the reset, a second analysis would add new changes on top of old averages.
    for (int i = 0; i < m_alerts.GetSize(); ++i) {
        CAlertCondition& c = *m_alerts.GetCondition(i);
        c.m_nResultBits = 0;
        c.m_nRecordCount = 0;
        std::fill(std::begin(c.m_fResultSums), std::end(c.m_fResultSums), 0.0f);
        std::fill(std::begin(c.m_nResultCounts), std::end(c.m_nResultCounts), 0);
    }
    m_nResultBits = 0;
    std::fill(std::begin(m_fResults), std::end(m_fResults), 0.0f);
    std::fill(std::begin(m_nCounts), std::end(m_nCounts), 0);
}

// A record priced 0 has no change to measure: it is left out. Each security's day bars are
// built once for all its records.
void CAlertFilterDlg::MeasureRecords()
{
    std::map<const CStk*, std::unique_ptr<CStkHisData>> days;
    const CAlertRecordArray& records = m_alerts.GetRecords();
    for (int i = 0; i < records.GetSize(); ++i) {
        CAlertRecord& r = *records.GetRecord(i);
        const auto c = r.m_wpCondition.lock();
        if (!c || !r.m_spStk || r.m_fPrice == 0) continue;
        const float a = r.m_fPrice;
        // An alert at 50 with a current price of 55 adds (55 - 50) / 50 * 100 = 10 percent. This
        // slot has no result bit; its count alone tells whether there is anything to average.
        c->m_fResultSums[kNow] += (r.m_spStk->GetCurPrice() - a) / a * 100;
        ++c->m_nResultCounts[kNow];
        ++c->m_nRecordCount;
        r.m_nResultBits = 0;
        // try_emplace reports made for the first record of a security alone. A null result stays
        // in the map too, so it is not asked for again.
        auto [it, made] = days.try_emplace(r.m_spStk.get());
        if (made) it->second = r.m_spStk->GetPeriodData(PERIOD_DAY);
        const CStkHisData* bars = it->second.get();
        // Null or empty bars give -1, and a negative index skips the loop below: the record then
        // counts for the current price but not for the later closes.
        const int d = bars != nullptr && !bars->IsEmpty() ? bars->FindTime(static_cast<time32_t>(r.m_tTime), 0, 0) : -1;
        for (int k = 0; d >= 0 && k < kResultSlots; ++k) {
            const int at = d + kResultDays[k];
            // kResultDays ascends, so once one bar lies beyond the data the later ones do too.
            // With the alert on bar 100 of 112, bars 105 and 110 are used and 120 ends the loop,
            // which leaves bits 0 and 1 set.
            if (at >= bars->GetCount()) break;
            r.m_nResultBits |= 1 << k;
            r.m_fResults[k] = ((*bars)[at].fClose - a) / a * 100;
            c->m_nResultBits |= 1 << k;
            c->m_fResultSums[k] += r.m_fResults[k];
            ++c->m_nResultCounts[k];
        }
    }
}

// Adds each condition's raw sum to the total before turning it into an average, so the overall
// figure weighs alerts and not conditions. Three alerts summing to 30 and one of 2 give 32 / 4 =
// 8, not the mean of 10 and 2. It must run once per measurement, because the sums are replaced in
// place.
void CAlertFilterDlg::AverageResults()
{
    for (int i = 0; i < m_alerts.GetSize(); ++i) {
        CAlertCondition& c = *m_alerts.GetCondition(i);
        m_fResults[kNow] += c.m_fResultSums[kNow];
        m_nCounts[kNow] += c.m_nResultCounts[kNow];
        c.m_fResultSums[kNow] = Average(c.m_fResultSums[kNow], c.m_nResultCounts[kNow]);
        for (int k = 0; k < kResultSlots; ++k) {
            if ((c.m_nResultBits & (1 << k)) == 0) continue;
            m_nResultBits |= 1 << k;
            m_fResults[k] += c.m_fResultSums[k];
            m_nCounts[k] += c.m_nResultCounts[k];
            c.m_fResultSums[k] = Average(c.m_fResultSums[k], c.m_nResultCounts[k]);
        }
    }
    // The loop includes kNow (3), so the total for the current price is averaged here as well.
    for (int k = 0; k <= kNow; ++k) m_fResults[k] = Average(m_fResults[k], m_nCounts[k]);
}

void CAlertFilterDlg::Analyse()
{
    const HCURSOR previous = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    ResetResults();
    MeasureRecords();
    AverageResults();
    m_alerts.m_bModified = 1;
    ::SetCursor(previous);
}

std::string CAlertFilterDlg::GetReportText() const
{
    std::string text = kReportHead;
    char counts[256];
    // The resource text is the format string: it must take two integers, first the number of
    // records, then the number of conditions.
    std::snprintf(counts, sizeof counts, LoadResString(IDS_ALERT_REPORT_COUNTS).c_str(), m_alerts.GetRecords().GetSize(),
                  m_alerts.GetSize());
    text += counts;
    text += kColumnsHead;
    text += ReportLine("全部預警", m_nCounts[kNow], m_fResults[kNow]);
    // A later-close column appears as soon as one alert reached it. MeasureRecords stops at the
    // first missing bar, so missing columns are at the right end and the others stay under their
    // heads.
    for (int k = 0; k < kResultSlots; ++k)
        if ((m_nResultBits & (1 << k)) != 0) text += Format("%9.2f%%", m_fResults[k]);
    text += "\r\n";
    for (int i = 0; i < m_alerts.GetSize(); ++i) {
        const CAlertCondition& c = *m_alerts.GetCondition(i);
        text += ReportLine(c.m_strName, c.m_nResultCounts[kNow], c.m_fResultSums[kNow]);
        // The test uses the overall bits, not the condition's own, to keep the rows equally wide.
        // A condition without a value in that slot prints 0.00% from its reset sum.
        for (int k = 0; k < kResultSlots; ++k)
            if ((m_nResultBits & (1 << k)) != 0) text += Format("%9.2f%%", c.m_fResultSums[k]);
        text += "\r\n";
    }
    return text;
}

void CAlertFilterDlg::OnAnalysis()
{
    Analyse();
    m_records.Invalidate();
    CInputTextsDlg report(this);
    report.SetTitle(kReportTitle);
    report.SetText(GetReportText());
    report.SetViewOnly();
    report.DoModal();
}

void CAlertFilterDlg::OnCopy() { m_records.CopyToClipboard(); }

void CAlertFilterDlg::OnRecordDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The chart follows the first selected row, not the clicked position; a double-click with
    // nothing selected gives -1 and is ignored.
    const int row = m_records.GetNextItem(-1, LVNI_SELECTED);
    const CAlertRecord* record = row >= 0 ? m_records.GetRecord(row) : nullptr;
    if (record != nullptr && record->m_spStk && m_openChart) m_openChart(record->m_spStk);
}
