// A result file of a real run opened again: the worker runs a trading system over stored day bars
// of two securities, the model writes its results, and a new window opens the file and paints
// every tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "EvaluateFixtures.h"
#include "BaseObject/PeriodKind.h"
#include "Wfl/FncRunner.h"
#include "app/tests/FakeWindowOpeners.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/TradeSystem.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/BackTestWorker.h"
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"
#include "widgets/WorkerGate.h"

namespace {

// Rises above 11 open a long, falls below 13 close it.
const float kCloses[] = {10, 12, 14, 10, 10, 12, 14, 10, 10, 12, 15, 11, 10};

// Runs the whole chain on the test's own thread. On the first security the rises come at bars 1, 5
// and 9 and the falls at bars 3, 7 and 11, which makes three positions and six trades.
TEST(TradeTestEvaluateRun, AResultFileOfARunOpensWithEveryTabPainted)
{
    CEvaluateBed bed;
    CTestHisLink his;
    const time32_t day0 = Day(20240102);
    for (const char* label : {"TW2330", "TW1101"}) {
        std::vector<tagHISDATA>& bars = his.storedBars[{label, PERIOD_DAY}];
        // One bar per calendar day, 86400 seconds apart, with index 0 to 12.
        for (size_t i = 0; i < std::size(kCloses); ++i) {
            tagHISDATA bar{};
            bar.time = day0 + static_cast<time32_t>(i) * 86400;
            // All four prices are equal, so the price field used for a fill makes no difference.
            // TW1101 gets doubled closes of 20 and more, which from bar 1 on cross neither 11 nor
            // 13, so it stands for a security without signals.
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = kCloses[i] * (label[2] == '2' ? 1.0f : 2.0f);
            bar.fVolume = 1;
            bars.push_back(bar);
        }
    }
    // The formula belongs to the library, so the file binds its condition again.
    auto* system = new CTradeSystem;
    system->m_strName = "SYS";
    system->m_strSource = "ENTERLONG:C>11 AND REF(C,1)<=11;\nEXITLONG:C<13 AND REF(C,1)>=13;";
    // The system must compile before the worker gets a run unit made from it; 0 means success.
    ASSERT_EQ(CompileFormula(*system, nullptr), 0);
    CProgramObject<CFormulaTree>::Get()->AddFormula(system, COND_TRADESYSTEM, FALSE);
    CTradeTestModel& model = bed.model;
    model.m_Condition.SetFormula(system, PERIOD_DAY);
    model.m_bAllowOddLots = 1;
    // At a close of 12 this pays for 1200 / 12 = 100 shares, which is why odd lots are allowed
    // above.
    model.m_nCapital = 1200;
    model.m_tStartTime = day0;
    // Twelve days after the first bar is the thirteenth and last one, so the range covers all
    // stored bars.
    model.m_tEndTime = day0 + 12 * 86400;
    model.m_aStks = {bed.Stk("TW2330"), bed.Stk("TW1101")};
    CInstalledObject<CFncRunner, kToolRunner> runner{1};
    CWorkerGate gate;
    // Called directly, so the run is complete when the call returns. Messages posted meanwhile are
    // dispatched afterwards, before the model is read.
    ASSERT_EQ(BackTestWorker({&model, MakeRunUnit(*system), 0, nullptr, nullptr}, gate), kBackTestDone);
    ::DispatchWaitingMessages();
    // The combined evaluation and one for each of the two securities, even if a security has no
    // trades.
    ASSERT_EQ(model.GetSize(), 3);
    ASSERT_GE(model.m_aTrades.size(), 6u);
    const std::string path = bed.install.TradeTest("run.TTR");
    ASSERT_EQ(model.WriteResults(path), 1);

    // Declared before the window so that the openers outlive it.
    CFakeWindowOpeners openers;
    CTradeTestEvaluateDlg dlg(nullptr);
    ASSERT_EQ(dlg.OpenResultFile(path), 1);
    PumpUiEvents();
    ASSERT_EQ(dlg.GetModel(), &dlg.GetOwnModel());
    EXPECT_EQ(dlg.GetSecurityList().GetItemCount(), 3);
    // The combined evaluation is current, so the number of shown trades must equal the number
    // written to the file.
    EXPECT_EQ(dlg.GetShownTrades().size(), model.m_aTrades.size());
    // Collects whole pictures as pixel arrays. Two tabs that look the same would fall together,
    // and the final count would be too small.
    std::set<std::vector<COLORREF>> pictures;
    for (int tab = 0; tab < CTradeTestEvaluateDlg::kTabCount; ++tab) {
        SCOPED_TRACE(tab);
        dlg.GetTab().SetCurSel(tab);
        NMHDR hdr{dlg.GetTab().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EVL_TAB), TCN_SELCHANGE};
        dlg.SendMessage(WM_NOTIFY, IDC_EVL_TAB, reinterpret_cast<LPARAM>(&hdr));
        // Forces a repaint at once; otherwise the grab could still hold the previous tab's
        // picture.
        dlg.Invalidate(FALSE);
        dlg.UpdateWindow();
        PumpUiEvents();
        // Pictures are saved only when this variable names a folder. The checks do not depend on
        // it.
        if (const char* dir = std::getenv("LWBACKTEST_KEEP_GRABS"))
            CWindowGrab::SavePng(dlg, dir, "evaluate_tab" + std::to_string(tab));
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(dlg);
        ASSERT_GT(picture.cx, 0);
        pictures.insert(picture.pixels);
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(CTradeTestEvaluateDlg::kTabCount));  // each tab its own
    dlg.DestroyModeless();
}

}  // namespace
