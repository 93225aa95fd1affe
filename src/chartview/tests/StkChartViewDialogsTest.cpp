// The chart view's commands that open the bar dialog and the Y-axis dialog, driven through
// WM_COMMAND with the dialogs worked by the modal hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/BarPeriods.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "chart/ChartAxis.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/ChartViewDialogRes.h"

namespace {

using dlgtest::Click;
using dlgtest::Text;

// A view over a security of the test market with day bars shown.
class CDialogBed {
public:
    // Sets the view up as if the security had been chosen, and clears the recorder last so that
    // calls made during setup are not left in it.
    CDialogBed()
    {
        stk->SetMarketIndex(0);
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        GetRecordingUiSink().Clear();
    }
    // The hook is static on CDialog and would outlive the test, along with the references its
    // lambda captured.
    ~CDialogBed() { CDialog::SetModalHook({}); }
    CStkChartView& View() { return window.View(); }
    // SendMessage returns only when the command has been handled, so what the hook stored can be
    // read straight afterwards. If the command opens no dialog, the hook does not run, which is
    // what the opened counters rely on.
    void Command(UINT id, const std::function<void(CDialog&)>& work)
    {
        CDialog::SetModalHook(work);
        View().SendMessage(WM_COMMAND, id, 0);
        CDialog::SetModalHook({});
    }

    // Members are destroyed in reverse order, so the window closes while the world and the market
    // still exist.
    dlgtest::CTestMarket market;
    CViewTestWorld world;
    CChartWindow window{800, 500};
    StkHandle stk = MakeStk("2330");
};

}  // namespace

TEST(StkChartViewDialogs, AddedBarsFollowTheLastShownBarOnTradingDays)
{
    CDialogBed bed;
    bed.View().LoadHistory(DayBars(20), FALSE, TRUE, FALSE);
    const time32_t last = bed.View().m_pHisData->Last().time;
    bed.Command(ID_ADD_SIMULATED_KLINES, [](CDialog& d) {
        // OK adds the three bars and Cancel then ends the dialog. The bars added by OK must
        // survive that Cancel.
        d.SetDlgItemText(IDC_KLINE_ADD_COUNT, "3");
        Click(d, IDOK);
        Click(d, IDCANCEL);
    });
    const std::vector<tagHISDATA>& simulated = bed.stk->GetSimulatedBars();
    ASSERT_EQ(simulated.size(), 3u);
    time32_t t = last;
    for (const tagHISDATA& bar : simulated) {
        // Each expected time is stepped from the one before, the first from the last shown bar, so
        // a gap or a repeat anywhere in the run fails.
        t = AddBarPeriods(t, PERIOD_DAY, 1, nullptr, 0, nullptr);
        EXPECT_EQ(bar.time, t);
    }
}

TEST(StkChartViewDialogs, NoBarsNoDialogToAddBarsAfter)
{
    CDialogBed bed;
    bed.View().LoadHistory(nullptr, FALSE, TRUE, FALSE);
    int opened = 0;
    bed.Command(ID_ADD_SIMULATED_KLINES, [&](CDialog& d) {
        ++opened;
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(bed.stk->GetSimulatedBars().empty());
}

TEST(StkChartViewDialogs, EditingABarOffersItAsStoredNotAsAdjusted)
{
    CDialogBed bed;
    // The bars are built twice, so that halving the shown closes leaves the stored ones intact for
    // the comparison.
    const std::unique_ptr<CStkHisData> stored = DayBars(20);
    bed.market.storedBars[PERIOD_DAY].assign(stored->GetData(), stored->GetData() + stored->GetCount());
    std::unique_ptr<CStkHisData> shown = DayBars(20);
    // A stored close of 50 would be shown as 25, so reading the wrong source misses the tolerance
    // below by far.
    for (int i = 0; i < shown->GetCount(); ++i) (*shown)[i].fClose /= 2;  // as after ex-rights
    bed.View().LoadHistory(std::move(shown), FALSE, TRUE, FALSE);
    // Both sets hold 20 bars in the same order, so this index picks the same day in each. The
    // shown set has been moved into the view by now.
    const int cursor = bed.View().m_nCursorBar;
    std::string close, caption;
    bed.Command(ID_EDIT_KLINE, [&](CDialog& d) {
        caption = d.GetWindowText();
        close = Text(d, IDC_KLINE_CLOSE);
    });
    EXPECT_EQ(caption, "修改數據");
    // std::stof throws on an empty string, so the test has to stop here if the hook did not run.
    ASSERT_FALSE(close.empty());
    EXPECT_NEAR(std::stof(close), (*stored)[cursor].fClose, 0.001);  // the shown one is half of it
}

TEST(StkChartViewDialogs, OnlyABarOfAStoredPeriodCanBeEdited)
{
    struct Case {
        const char* name;
        int period;
        int bars;
        BOOL intraday;
        BOOL enabled;
    };
    const Case cases[] = {
        {"day bars", PERIOD_DAY, 20, FALSE, TRUE},
        {"five-minute bars", PERIOD_MIN5, 20, FALSE, TRUE},
        {"weeks, built from the days", PERIOD_WEEK, 20, FALSE, FALSE},
        {"no bars", PERIOD_DAY, 0, FALSE, FALSE},
        {"the intraday chart", PERIOD_DAY, 20, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDialogBed bed;
        bed.View().LoadHistory(c.bars ? DayBars(c.bars) : nullptr, FALSE, TRUE, FALSE);
        // Only the period number changes. The loaded bars are the same day bars in each case that
        // has any, so the result depends on the period and not on the data.
        bed.View().m_nPeriod = c.period;
        bed.View().m_bDyna = c.intraday;
        CCmdUI ui;
        ui.m_nID = ID_EDIT_KLINE;
        ui.DoUpdate(&bed.View(), FALSE);
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        int opened = 0;
        // The command is sent even where its menu item is disabled, because disabling does not
        // stop a WM_COMMAND sent directly. The handler has to refuse by itself.
        bed.Command(ID_EDIT_KLINE, [&](CDialog&) { ++opened; });
        EXPECT_EQ(opened, c.enabled ? 1 : 0);
        bed.View().m_bDyna = FALSE;
    }
}

TEST(StkChartViewDialogs, TheYAxisDialogSetsTheMainChartsScale)
{
    CDialogBed bed;
    bed.View().LoadHistory(DayBars(20), FALSE, TRUE, FALSE);
    CChartAxis& axis = *bed.View().m_pMainChart->m_pYAxis;
    std::string shownMax;
    bed.Command(ID_YAXIS_PROPERTIES, [&](CDialog& d) {
        shownMax = Text(d, IDC_YAXIS_MAX);
        // Click toggles the box, so it is clicked only when checked. The box ends up off whatever
        // state the dialog opened with.
        if (d.IsDlgButtonChecked(IDC_YAXIS_FOLLOW_BARS))
            Click(d, IDC_YAXIS_FOLLOW_BARS);
        d.CheckDlgButton(IDC_YAXIS_FIXED_MAX, 1);
        d.CheckDlgButton(IDC_YAXIS_FIXED_MIN, 1);
        d.SetDlgItemText(IDC_YAXIS_MAX, "100");
        d.SetDlgItemText(IDC_YAXIS_MIN, "20");
        Click(d, IDOK);
    });
    EXPECT_FALSE(shownMax.empty());
    EXPECT_TRUE(axis.m_bFixedMax);
    EXPECT_TRUE(axis.m_bFixedMin);
    EXPECT_FLOAT_EQ(axis.GetMax(), 100);
    EXPECT_FLOAT_EQ(axis.GetMin(), 20);
    EXPECT_FALSE(axis.m_bCandlesOnly);

    // The first round left the follow box off, so one click turns it on. That must also release
    // the fixed maximum typed before.
    bed.Command(ID_YAXIS_PROPERTIES, [](CDialog& d) {
        Click(d, IDC_YAXIS_FOLLOW_BARS);
        Click(d, IDOK);
    });
    EXPECT_TRUE(axis.m_bCandlesOnly);
    EXPECT_FALSE(axis.m_bFixedMax);
    EXPECT_LT(axis.GetMax(), 100);  // back to the bars' range
}
