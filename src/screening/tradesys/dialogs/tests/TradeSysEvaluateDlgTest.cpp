// The trading-system evaluation window offscreen: parameters past the eighth, the average row
// over the securities that traded, a one-day range, sorting by the header boxes, the copy text,
// the refused values, and a runner another job holds.
#include "screening/tradesys/dialogs/TradeSysEvaluateDlg.h"

#include "TradeSysWindowFixture.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/DateTimeCtrl.h"
#include "res/TradeSysDialogRes.h"

namespace {

// The window is a single shared one, so each test must give it up at its end. This destructor runs
// before the base fixture's, while the market and the systems still exist.
class TradeSysEvaluateDlgTest : public CTradeSysWindowTest {
protected:
    ~TradeSysEvaluateDlgTest() override { CTradeSysEvaluateDlg::ReleaseInstance(); }

    CTradeSysEvaluateDlg& Open()
    {
        CTradeSysEvaluateDlg* dlg = CTradeSysEvaluateDlg::Open(nullptr);
        EXPECT_NE(dlg, nullptr);
        // Twenty days cover every series used here, the longest having eight bars, so a test that
        // wants fewer days must set its own range.
        SetDates(*dlg, kDay0, kDay0 + 20 * kDay);
        return *dlg;
    }
    static void SetDates(CTradeSysEvaluateDlg& dlg, time32_t begin, time32_t end)
    {
        static_cast<CDateTimeCtrl*>(dlg.GetDlgItem(IDC_TSE_BEGIN_DATE))->SetTime(begin);
        static_cast<CDateTimeCtrl*>(dlg.GetDlgItem(IDC_TSE_END_DATE))->SetTime(end);
    }
    // The header boxes have consecutive ids, so the header number is also the list's column
    // number.
    static void PressHeader(CTradeSysEvaluateDlg& dlg, int header) { Click(dlg, IDC_TSE_FIRST_HEADER + header); }
};

// Long at a close above 10, flat at one above 13: a rise from 10 to 14 wins, a fall loses.
constexpr const char* kSwing = "ENTERLONG:C>P1 AND REF(C,1)<=P1;\nEXITLONG:C>P2 OR C<P3;";

}  // namespace

TEST_F(TradeSysEvaluateDlgTest, TenParametersShowEightEditsAndRunWithTheFormulasOwnLastTwo)
{
    // Each entry starts with name, default, minimum and maximum. P1 to P3 drive the formula; the
    // others only fill up the count, so that P9 and P10 fall past the eight edits.
    std::vector<tagPARAM> params{{"P1", 10, 0, 100, 1}, {"P2", 13, 0, 100, 1}, {"P3", 9, 0, 100, 1},
                                 {"P4", 0, 0, 100, 1},  {"P5", 0, 0, 100, 1},  {"P6", 0, 0, 100, 1},
                                 {"P7", 0, 0, 100, 1},  {"P8", 0, 0, 100, 1},  {"P9", 7, 0, 100, 1},
                                 {"P10", 42, 0, 100, 1}};
    CTradeSystem* system = AddSystem("TEN", kSwing, params);
    m_market.Add("2330", "台積電", {9, 11, 12, 14, 12, 9, 11, 8});
    CTradeSysEvaluateDlg& dlg = Open();
    for (int e = 0; e < 8; ++e) EXPECT_TRUE(Shown(dlg.GetDlgItem(IDC_TSE_FIRST_PARAM + e))) << e;
    EXPECT_EQ(ItemText(dlg, IDC_TSE_FIRST_PARAM), "10");
    dlg.AddStock(m_market.Add("2317", "鴻海", {9, 11, 12, 14, 12, 9, 11, 8}));
    // The default was 7 when the window opened. Finding 8 after the run shows that values without
    // an edit are taken from the formula at each compute, not kept from opening.
    system->m_aParam[8].fDefault = 8;  // read when the settings are accepted
    Click(dlg, IDC_TSE_COMPUTE);
    EXPECT_EQ(dlg.GetStatusText(), "計算完成!");
    EXPECT_EQ(dlg.GetParamValues()[8], 8);
    EXPECT_EQ(dlg.GetParamValues()[9], 42);
    EXPECT_EQ(dlg.GetRowSeries(0)->m_fParams[9], 42);
    // The closes enter at 11 after 9 and leave at 14, above 13; they enter again at 11 after 9 and
    // leave at 8, below 9.
    EXPECT_EQ(dlg.GetRowSeries(0)->m_nTradeCount, 2);
}

TEST_F(TradeSysEvaluateDlgTest, TheAverageRowLeavesOutRowsWithoutTradesAndSumsTheCounts)
{
    AddSystem("SWING", kSwing, {{"P1", 10, 0, 100, 1}, {"P2", 13, 0, 100, 1}, {"P3", 9, 0, 100, 1}});
    CTradeSysEvaluateDlg& dlg = Open();
    // Entry at 11 and exit at 14 give 3 / 11, or 27.3 %.
    dlg.AddStock(m_market.Add("1101", "台泥", {9, 11, 12, 14, 12}));     // +27.3 %
    // Entry at 11; 10 is not below 9, so the exit waits for 8, giving -3 / 11.
    dlg.AddStock(m_market.Add("1102", "亞泥", {9, 11, 10, 8, 9}));       // -27.3 %
    // The close is above 10 throughout, so it never crosses from 10 or below and no entry comes.
    dlg.AddStock(m_market.Add("1103", "嘉泥", {20, 20, 20, 20, 20}));    // no trade
    // 9 to 11 enters and 14 leaves, twice over.
    dlg.AddStock(m_market.Add("1104", "環泥", {9, 11, 14, 9, 11, 14}));  // two wins
    // With no traded row there is nothing to divide by, and the averages must come out as plain
    // zeros.
    SetDates(dlg, kDay0, kDay0);  // one day: no trade anywhere
    Click(dlg, IDC_TSE_COMPUTE);
    EXPECT_EQ(dlg.GetStatusText(), "計算完成!");
    EXPECT_EQ(dlg.GetAverageTexts(), (std::vector<std::string>{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
                                                                "0", "0", "0", "0.0"}));
    SetDates(dlg, kDay0, kDay0 + 20 * kDay);
    Click(dlg, IDC_TSE_COMPUTE);
    ASSERT_EQ(dlg.GetRowCount(), 4);
    EXPECT_EQ(dlg.GetRowSeries(2)->m_nTradeCount, 0);
    EXPECT_EQ(dlg.GetCellText(2, 0), "嘉泥");
    // Column 9 is the trade count. The average texts have no name column, so the same figure is at
    // index 8 there.
    EXPECT_EQ(dlg.GetCellText(2, 9), "0");
    const std::vector<std::string>& average = dlg.GetAverageTexts();
    ASSERT_EQ(average.size(), 12u);
    float total = 0;
    // Row 2 had no trade and is left out of both the sum and the divisor, which is 3 and not 4.
    for (int row : {0, 1, 3}) total += dlg.GetRowSeries(row)->m_fTotalProfit;
    EXPECT_EQ(average[1], FormatStdString("%.1f", total / 3));
    EXPECT_EQ(average[8], "4");  // trades: 1 + 1 + 2
    // The counts are sums, not averages: wins 1 + 0 + 2, losses 0 + 1 + 0.
    EXPECT_EQ(average[9], "3");
    EXPECT_EQ(average[10], "1");
    EXPECT_EQ(ItemText(dlg, IDC_TSE_FIRST_AVERAGE + 8), "4");

    // The copy text: the fixed title line, the average line, then the list.
    const std::string copy = dlg.GetCopyText();
    std::string head =
        "品種名稱\t同期漲幅(%)\t總收益率(%)\t平均收益(%)\t去頂收益(%)\t盈利平均(%)\t虧損平均(%)\t最大收益(%)\t最大虧損(%)"
        "\t總交易數 (次)\t盈利交易 (次)\t虧損交易 (次)\t盈虧係數(%)\r\n總平均";
    for (const std::string& text : average) head += "\t" + text;
    head += "\r\n\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n";  // the list's empty titles
    // Only as much as the expected head is compared, so the list rows that follow do not matter
    // here.
    EXPECT_EQ(copy.substr(0, head.size()), head);
    EXPECT_NE(copy.find("台泥\t"), std::string::npos);

    // "最大虧損(%)" puts the most negative first, "總收益率(%)" the largest.
    PressHeader(dlg, 8);
    EXPECT_EQ(dlg.GetCellText(0, 0), "亞泥");
    // A second press on a checked box would normally clear it, so the window has to set it again.
    PressHeader(dlg, 8);  // the active header stays pressed, the others released
    for (int header = 0; header < CTradeSysEvaluateDlg::kColumns; ++header)
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TSE_FIRST_HEADER + header), header == 8 ? BST_CHECKED : BST_UNCHECKED) << header;
    PressHeader(dlg, 2);
    EXPECT_EQ(dlg.GetCellText(0, 0), "環泥");
    // 環泥 has two wins and comes first; 亞泥, the only loser, comes after even the row without
    // trades.
    EXPECT_EQ(dlg.GetCellText(3, 0), "亞泥");
}

TEST_F(TradeSysEvaluateDlgTest, RefusedValuesAndAHeldRunnerComputeNothing)
{
    // P1 may be 5 to 50, so the cases 4 and 51 lie just outside either end.
    AddSystem("SWING", kSwing, {{"P1", 10, 5, 50, 1}, {"P2", 13, 0, 100, 1}, {"P3", 9, 0, 100, 1}});
    CTradeSysEvaluateDlg& dlg = Open();
    dlg.AddStock(m_market.Add("1101", "台泥", {9, 11, 12, 14, 12}));
    struct {
        const char* value;
        const char* message;
    } const cases[] = {{"4", "第1個參數最小值為:5.00"}, {"51", "第1個參數最大值為:50.00"}};
    for (const auto& c : cases) {
        // Emptied for each case, so that exactly one message must come from this press.
        GetRecordingUiSink().Clear();
        dlg.SetDlgItemText(IDC_TSE_FIRST_PARAM, c.value);
        Click(dlg, IDC_TSE_COMPUTE);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.value;
        EXPECT_EQ(dlg.GetStatusText(), "計算失敗!");
        // A refused value must stop the whole run before any row is tested.
        EXPECT_EQ(dlg.GetRowSeries(0)->m_bHasRun, 0);
    }
    // Back to a valid value, so that the held runner is the only reason left for the next failure.
    dlg.SetDlgItemText(IDC_TSE_FIRST_PARAM, "10");
    // The test takes the runner as another job would. The press must then fail without waiting,
    // and the release lets the later one run.
    ASSERT_TRUE(m_runner.TryAcquire());
    Click(dlg, IDC_TSE_COMPUTE);
    m_runner.Release();
    // Only the beginning is compared, as more text may follow it.
    EXPECT_EQ(dlg.GetStatusText().rfind("計算失敗!", 0), 0u);
    EXPECT_EQ(dlg.GetRowSeries(0)->m_bHasRun, 0);

    CFakeWindowOpeners openers;
    // The same press now succeeds, so the earlier refusals have left the window usable.
    Click(dlg, IDC_TSE_COMPUTE);
    EXPECT_EQ(dlg.GetRowSeries(0)->m_bHasRun, 1);
    // Zeroed, so its item is 0, the first row.
    NMITEMACTIVATE notice{};
    notice.hdr = {dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TSE_LIST), NM_DBLCLK};
    dlg.SendMessage(WM_NOTIFY, IDC_TSE_LIST, reinterpret_cast<LPARAM>(&notice));
    ASSERT_EQ(openers.requests.size(), 1u);
    EXPECT_EQ(openers.requests[0].pStk->GetName(), "台泥");
}
