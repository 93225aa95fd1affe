// The analysis page's setup: the bar count of the view's period kind shown and written back, the
// apply button's callback and refused values.
#include "settings/SetupSpecialDlg.h"

#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "options/CalcMcParam.h"
#include "res/SettingsDialogRes.h"
#include "settings/SystemOptions.h"

namespace {

using settest::Click;
using settest::RunModal;
using settest::Text;

// Index into the bar counts. Its neighbour, kDayKind + 1, serves below as the entry that an edit
// must leave alone.
constexpr int kDayKind = 8;

}  // namespace

TEST(SetupSpecialDlg, EditsTheBarsOfThePeriodKindAndKeepsThemOnOk)
{
    tagKEEP_CALC_MC keep;
    CCalcMcParam param;
    param.m_aCounterClockwise[kDayKind] = 13;
    CSetupSpecialDlg dialog(param, kDayKind);
    std::string shown;
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog& d) {
                           shown = Text(d, IDC_SPECIAL_BARS);
                           // Differs from the 13 shown before, so the 6 found in param and in
                           // g_Options can only come from this edit.
                           d.SetDlgItemText(IDC_SPECIAL_BARS, "6");
                           Click(d, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(shown, "13");
    EXPECT_EQ(param.m_aCounterClockwise[kDayKind], 6);
    // Compared with a freshly built CCalcMcParam, because writing one kind must not spill into the
    // next.
    EXPECT_EQ(param.m_aCounterClockwise[kDayKind + 1], CCalcMcParam().m_aCounterClockwise[kDayKind + 1]);
    EXPECT_EQ(g_Options.CalcMc.nCounterClockwise[kDayKind], 6);
}

TEST(SetupSpecialDlg, ApplyTakesTheValueAndCallsTheOwnerOnce)
{
    tagKEEP_CALC_MC keep;
    CCalcMcParam param;
    CSetupSpecialDlg dialog(param, kDayKind);
    int applied = 0, barsWhenApplied = 0;
    dialog.SetApplyCallback([&] {
        ++applied;
        // Reads param inside the callback, which proves that the value is stored before the owner
        // is called. An owner that recalculates here would otherwise still use the old count.
        barsWhenApplied = param.CounterClockwiseBars(kDayKind);
    });
    EXPECT_EQ(RunModal(dialog,
                       [](CDialog& d) {
                           d.SetDlgItemText(IDC_SPECIAL_BARS, "40");
                           Click(d, IDC_CALC_MC_APPLY);
                           // Cancel after apply must neither call the owner again nor take back
                           // the 40. It also leaves g_Options as keep.saved recorded it, since the
                           // program-wide options are written on OK.
                           Click(d, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(barsWhenApplied, 40);
    EXPECT_EQ(g_Options.CalcMc.nCounterClockwise[kDayKind], keep.saved.nCounterClockwise[kDayKind]);
}

TEST(SetupSpecialDlg, RefusesCountsOutsideTheirRange)
{
    tagKEEP_CALC_MC keep;
    // One count below the range, one above it and one text that is no number.
    for (const char* value : {"0", "1000", "x"}) {
        SCOPED_TRACE(value);
        CCalcMcParam param;
        CSetupSpecialDlg dialog(param, kDayKind);
        EXPECT_EQ(RunModal(dialog,
                           [&](CDialog& d) {
                               d.SetDlgItemText(IDC_SPECIAL_BARS, value);
                               Click(d, IDOK);
                               // A refused OK shows one message and leaves the dialog open, so
                               // Cancel is still needed to end it and decides the result of
                               // RunModal.
                               EXPECT_EQ(COptionTestBed::Messages().size(), 1u);
                               Click(d, IDCANCEL);
                           }),
                  IDCANCEL);
        EXPECT_EQ(param.m_aCounterClockwise, CCalcMcParam().m_aCounterClockwise);
    }
}
