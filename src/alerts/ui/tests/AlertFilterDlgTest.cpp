// The alert analysis window on a fixture of day bars: the results after 5, 10 and 20 bars, the
// averages and the report, and the filters by security, condition and date.
#include "alerts/ui/AlertFilterDlg.h"

#include "AlertWindowTest.h"
#include "alerts/AlertRecord.h"
#include "analysis/market/InputTextsDlg.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "res/AlertRes.h"

namespace {

// Runs the alert analysis window without a user, on 30 consecutive days whose closes are 1 to 30,
// so that expected gains can be worked out by hand. The fixture builds two securities and two
// conditions; a test then adds fired records and usually opens the window through Run, whose modal
// hook does the work while DoModal is active. The analysis writes its results into the records
// themselves, which is why pointers to them are kept and read after the window has closed. What
// belongs to the window, such as list cells and box items, is copied out before EndDialog.
constexpr int kBars = 30;
// An alert fired on this day has no bar of its own, so its results have to count from the bar of
// day 4.
constexpr int kMissingBar = 3;  // a day without trading

class AlertFilterDlgTest : public AlertWindowTest {
protected:
    AlertFilterDlgTest()
    {
        // The price 30 equals the close of the last bar, so "now" and the last close agree in the
        // expected gains.
        m_stk = AddStk("2330", 30);
        m_other = AddStk("1101", 10);
        // Bar k closes at k + 1, one a day, the last today; day 3 has none.
        auto bars = std::make_unique<CStkHisData>(kBars - 1, 8);
        // k counts days and i counts stored bars. The skipped day leaves no hole: index 3 holds
        // day 4, and the 29 bars fill the array exactly.
        for (int k = 0, i = 0; k < kBars; ++k) {
            if (k == kMissingBar) continue;
            tagHISDATA& bar = (*bars)[i++];
            bar.time = Day(k, 13, 30);
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = static_cast<float>(k + 1);
            bar.fVolume = 1000;
        }
        m_stk->SetDayHisData(std::move(bars));
        m_first = &AddCondition(m_alerts, ALERT_PRICE, "甲預警", {m_stk});
        m_second = &AddCondition(m_alerts, ALERT_PRICE, "乙預警", {m_stk, m_other});
    }
    // Day k of the bars at the hour.
    static time32_t Day(int k, int hour, int minute) { return At(2026, 3, 2, hour, minute) - (kBars - 1 - k) * 86400; }
    CAlertRecord& Add(CAlertCondition& condition, const StkHandle& stk, float price, time32_t time)
    {
        CAlertRecord& record = Fired(condition, stk, price);
        record.m_tTime = time;
        return record;
    }
    // The four records of the report: the missing day, 7 bars before the last, today, and one
    // priced 0.
    void AddReportRecords()
    {
        // These addresses are kept while further records are added and are read after the run, so
        // the set must not move its records.
        m_onMissingDay = &Add(*m_first, m_stk, 4, Day(kMissingBar, 12, 0));
        m_sevenBefore = &Add(*m_second, m_stk, 23, Day(22, 12, 0));
        m_today = &Add(*m_second, m_stk, 30, Day(29, 9, 30));
        m_unpriced = &Add(*m_second, m_stk, 0, Day(29, 9, 40));
    }
    void Run(CAlertFilterDlg& dlg, const std::function<void(CAlertFilterDlg&)>& work)
    {
        // The hook is called from within DoModal. The analysis window is handed to work, which
        // ends it itself with EndDialog; another dialog is closed at once.
        CDialog::SetModalHook([&](CDialog& d) {
            if (&d == &dlg) work(dlg);
            else d.EndDialog(IDOK);  // the report
        });
        dlg.DoModal();
        // The hook refers to dlg and work, so it has to be gone before they are.
        CDialog::SetModalHook({});
    }
    static std::vector<std::string> Items(CComboBox& box)
    {
        std::vector<std::string> items;
        for (int i = 0; i < box.GetCount(); ++i) {
            std::string text;
            box.GetLBText(i, text);
            items.push_back(text);
        }
        return items;
    }
    static void Choose(CAlertFilterDlg& dlg, CComboBox& box, int item)
    {
        box.SetCurSel(item);
        // SetCurSel changes the box without notifying its parent, so the CBN_SELCHANGE that a
        // user's choice would cause is sent by hand.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(box.GetDlgCtrlID(), CBN_SELCHANGE), reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
    }

    StkHandle m_stk;
    StkHandle m_other;
    CAlertCondition* m_first = nullptr;
    CAlertCondition* m_second = nullptr;
    CAlertRecord* m_onMissingDay = nullptr;
    CAlertRecord* m_sevenBefore = nullptr;
    CAlertRecord* m_today = nullptr;
    CAlertRecord* m_unpriced = nullptr;
};

TEST_F(AlertFilterDlgTest, ResultsAfterFiveTenAndTwentyBars)
{
    AddReportRecords();
    CAlertFilterDlg dlg(nullptr, m_alerts, nullptr);
    std::vector<std::vector<std::string>> cells;
    Run(dlg, [&](CAlertFilterDlg& d) {
        d.Analyse();
        CAlertRecordListCtrl& list = d.GetRecordList();
        for (int row = 0; row < list.GetItemCount(); ++row)
            cells.push_back({list.GetItemText(row, 4), list.GetItemText(row, 5), list.GetItemText(row, 6)});
        d.EndDialog(IDCANCEL);
    });
    struct {
        const CAlertRecord* record;
        // Bit k tells whether m_fResults[k] holds a result: 7 means all three, 1 only the one
        // after 5 bars. Results are percentages. The record of day 22 finds day 27 with close 28,
        // but 10 bars on would be day 32, past the last day 29.
        int bits;
        float results[3];
    } const cases[] = {
        {m_onMissingDay, 7, {150, 275, 525}},  // from the next bar: closes 10, 15, 25 against 4
        {m_sevenBefore, 1, {(28.0f - 23) / 23 * 100, 0, 0}},
        {m_today, 0, {0, 0, 0}},
        {m_unpriced, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.record->m_nResultBits, c.bits);
        // A result whose bit is clear is not compared, so the zeros in the table only fill the
        // place.
        for (int k = 0; k < 3; ++k)
            if ((c.bits & (1 << k)) != 0) EXPECT_FLOAT_EQ(c.record->m_fResults[k], c.results[k]) << k;
    }
    // The record priced 0 keeps its row in the list although it counts in no average.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"150.00%", "275.00%", "525.00%"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"21.74%", "", ""}));
    EXPECT_EQ(cells[2], (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(m_alerts.m_bModified, 1);
    EXPECT_EQ(m_second->m_nRecordCount, 2) << "the record priced 0 is left out";
    EXPECT_EQ(dlg.GetResultCount(CAlertFilterDlg::kNow), 3);
}

TEST_F(AlertFilterDlgTest, TheReportPrintsEveryColumnThatAnyRecordHas)
{
    AddReportRecords();
    CAlertFilterDlg dlg(nullptr, m_alerts, nullptr);
    std::string shown;
    std::string title;
    Run(dlg, [&](CAlertFilterDlg& d) {
        // Takes the place of the hook set by Run while the analysis window is still up. The next
        // dialog is the report, which the cast relies on.
        CDialog::SetModalHook([&](CDialog& report) {
            auto& texts = static_cast<CInputTextsDlg&>(report);
            shown = texts.GetText();
            std::string caption;
            report.GetWindowText(caption);
            title = caption;
            report.EndDialog(IDOK);
        });
        // SendMessage returns after the click has been handled, so the report has been opened,
        // read and closed before the window is ended.
        d.GetDlgItem(IDC_ALERT_FILTER_ANALYSE)->SendMessage(BM_CLICK);
        d.EndDialog(IDCANCEL);
    });
    // Against the price 30 the gains are 650% from 4, 30.43% from 23 and 0% from 30: 226.81% on
    // average, and 15.22% for the last two alone. After 5 bars the total is (150 + 21.74) / 2 =
    // 85.87%, as today's record has no such result and is not averaged in. The second condition
    // prints 0.00% after 10 and 20 bars because the first one brings in those columns.
    const std::string expected =
        "\t\t\t預警收益分析報告\r\n\r\n\t本報告分析預警發出後若干日後按照當日收盤價賣出，所能得到的平均收益\r\n\r\n"
        "\t預警次數：4\r\n\t預警條件個數：2\r\n\r\n"
        "      預警條件  預警次數  現價平均   5日平均  10日平均  20日平均\r\n\r\n"
        "      全部預警         3   226.81%    85.87%   275.00%   525.00%\r\n"
        "        乙預警         2    15.22%    21.74%     0.00%     0.00%\r\n"
        "        甲預警         1   650.00%   150.00%   275.00%   525.00%\r\n";
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(title, "測試報告");
}

TEST_F(AlertFilterDlgTest, WithoutRecordsTheReportHasOnlyTheTotalsLine)
{
    CAlertFilterDlg dlg(nullptr, m_alerts, nullptr);
    // No window is created here, so the analysis and the report text have to work from the set
    // alone.
    dlg.Analyse();
    const std::string report = dlg.GetReportText();
    EXPECT_NE(report.find("\t預警次數：0\r\n"), std::string::npos);
    // An average over no records prints as 0.00%, and the rows end after the current-price column.
    EXPECT_NE(report.find("      全部預警         0     0.00%\r\n        乙預警         0     0.00%\r\n"), std::string::npos);
}

TEST_F(AlertFilterDlgTest, TheFiltersPickBySecurityConditionAndWholeDays)
{
    Add(*m_first, m_stk, 4, Day(10, 12, 0));
    Add(*m_second, m_other, 10, Day(20, 23, 30));
    Add(*m_second, m_stk, 23, Day(25, 9, 0));
    std::vector<std::string> stocks;
    std::vector<std::string> conditions;
    std::string count;
    std::vector<int> shown;
    std::vector<StkHandle> charts;
    CAlertFilterDlg dlg(nullptr, m_alerts, [&](const StkHandle& stk) { charts.push_back(stk); });
    Run(dlg, [&](CAlertFilterDlg& d) {
        stocks = Items(d.GetStockBox());
        conditions = Items(d.GetConditionBox());
        d.GetDlgItemText(IDC_ALERT_FILTER_COUNT, count);
        EXPECT_EQ(d.GetStockBox().GetCurSel(), 2) << "全部品種";
        shown.push_back(d.GetRecordList().GetItemCount());
        Choose(d, d.GetStockBox(), 0);  // 1101
        shown.push_back(d.GetRecordList().GetItemCount());
        // The filters combine, so each is put back to "all" before the next is tried.
        Choose(d, d.GetStockBox(), 2);
        Choose(d, d.GetConditionBox(), d.GetConditionBox().FindStringExact(-1, "乙預警"));
        shown.push_back(d.GetRecordList().GetItemCount());
        Choose(d, d.GetConditionBox(), 0);
        // Day 20 as the end: its record at 23:30 is in, day 25's is out.
        std::tm tm{};
        LocalTime32(Day(20, 12, 0), &tm);
        // SYSTEMTIME takes the full year and months from 1, where tm counts from 1900 and from 0;
        // the third field is the day of the week. The time is midnight, yet the record at 23:30 of
        // that day must pass.
        SYSTEMTIME end{static_cast<WORD>(tm.tm_year + 1900), static_cast<WORD>(tm.tm_mon + 1), 0,
                       static_cast<WORD>(tm.tm_mday), 0, 0, 0, 0};
        d.SendDlgItemMessage(IDC_ALERT_FILTER_END, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&end));
        d.ApplyFilter();
        shown.push_back(d.GetRecordList().GetItemCount());
        std::string after;
        d.GetDlgItemText(IDC_ALERT_FILTER_COUNT, after);
        EXPECT_EQ(after, "2");
        // Row 1 of the filtered list is the record of day 20 on m_other. The bare NMHDR names no
        // row, so the window has to take it from the selection.
        d.GetRecordList().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        NMHDR hdr{d.GetRecordList().GetSafeHwnd(), IDC_ALERT_FILTER_RECORDS, NM_DBLCLK};
        d.SendMessage(WM_NOTIFY, IDC_ALERT_FILTER_RECORDS, reinterpret_cast<LPARAM>(&hdr));
        d.EndDialog(IDCANCEL);
    });
    // 1101 stands first although 2330 was added first; choosing item 0 above depends on this
    // order.
    EXPECT_EQ(stocks, (std::vector<std::string>{"1101 名1101", "2330 名2330", "全部品種"}));
    EXPECT_EQ(conditions, (std::vector<std::string>{"全部條件", "甲預警", "乙預警"}));
    EXPECT_EQ(count, "3");
    EXPECT_EQ(shown, (std::vector<int>{3, 1, 2, 2}));
    EXPECT_EQ(charts, (std::vector<StkHandle>{m_other}));
}

}  // namespace
