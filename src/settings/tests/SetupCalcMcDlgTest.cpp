// The cost distribution setup: every field shown and written back, the turnover base's floor,
// the apply button's callback and refused values.
#include "settings/SetupCalcMcDlg.h"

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

// Each value differs from what the write-back test enters, so a field the dialog failed to write
// would keep its old value and be noticed.
CCalcMcParam Sample()
{
    CCalcMcParam p;
    p.m_nType = 2;
    p.m_nCalcType = 1;
    p.m_fMovingCoef = 0.5f;
    p.m_nTurnoverDays = 60;
    p.m_aPeriods1 = {3, 10, 20, 40};
    p.m_aPeriods2 = {6, 12, 24, 48};
    return p;
}

}  // namespace

TEST(SetupCalcMcDlg, ShowsEveryFieldAndWritesItBack)
{
    // OK writes to the global option store. The guard restores it in its destructor, even when the
    // test ends early.
    tagKEEP_CALC_MC keep;
    CCalcMcParam param = Sample();
    CSetupCalcMcDlg dialog(param);
    std::vector<std::string> shown;
    int mode = 0;
    int shape = 0;
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog& d) {
                           mode = d.GetCheckedRadioButton(IDC_CALC_MC_NONE, IDC_CALC_MC_RECENT);
                           shape = d.GetCheckedRadioButton(IDC_CALC_MC_EVEN, IDC_CALC_MC_TRIANGLE);
                           // Relies on consecutive ids: the coefficient, the days, then two groups
                           // of four periods, ten texts in all.
                           for (int id = IDC_CALC_MC_COEF; id < IDC_CALC_MC_PERIODS2 + 4; ++id)
                               shown.push_back(Text(d, id));
                           Click(d, IDC_CALC_MC_OLDER);
                           Click(d, IDC_CALC_MC_EVEN);
                           d.SetDlgItemText(IDC_CALC_MC_COEF, "1.5");
                           d.SetDlgItemText(IDC_CALC_MC_DAYS, "9");  // too few: the default
                           for (int i = 0; i < 4; ++i) {
                               // Gives the first group 1 to 4 and the second 10 to 40, so swapped
                               // groups or a shifted index would show.
                               d.SetDlgItemText(IDC_CALC_MC_PERIODS1 + i, std::to_string(i + 1).c_str());
                               d.SetDlgItemText(IDC_CALC_MC_PERIODS2 + i, std::to_string(10 * (i + 1)).c_str());
                           }
                           Click(d, IDOK);
                       }),
              IDOK);
    // The sample's type 2 appears as the "recent" button. Clicking "older" then writes 1, and
    // "none" writes 0 in the apply test.
    EXPECT_EQ(mode, IDC_CALC_MC_RECENT);
    EXPECT_EQ(shape, IDC_CALC_MC_TRIANGLE);
    EXPECT_EQ(shown, (std::vector<std::string>{"0.5", "60", "3", "10", "20", "40", "6", "12", "24", "48"}));
    EXPECT_EQ(param.m_nType, 1);
    EXPECT_EQ(param.m_nCalcType, 0);
    EXPECT_FLOAT_EQ(param.m_fMovingCoef, 1.5f);
    // The 9 that was typed is neither kept nor refused, and the earlier 60 does not return: the
    // value becomes 100.
    EXPECT_EQ(param.m_nTurnoverDays, 100);
    EXPECT_EQ(param.m_aPeriods1, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(param.m_aPeriods2, (std::vector<int>{10, 20, 30, 40}));
    // Kept in the option store, which the next application of the options reads.
    EXPECT_EQ(g_Options.CalcMc.nType, 1);
    EXPECT_EQ(g_Options.CalcMc.nTurnoverDays, 100);
    EXPECT_EQ(g_Options.CalcMc.nPeriods2[3], 40);
}

// Apply writes the values into the caller's parameter object and leaves the dialog open, so the
// run still ends through Cancel.
TEST(SetupCalcMcDlg, ApplyTakesTheValuesAndCallsTheOwnerOnce)
{
    tagKEEP_CALC_MC keep;
    CCalcMcParam param = Sample();
    CSetupCalcMcDlg dialog(param);
    int applied = 0;
    // Starts at -1, which is no type used here, so a 0 afterwards proves that the callback ran.
    int typeWhenApplied = -1;
    dialog.SetApplyCallback([&] {
        ++applied;
        // Reads the parameters inside the callback: the new type must already be written when the
        // owner is called, or the owner would work with the old 2.
        typeWhenApplied = param.m_nType;
    });
    EXPECT_EQ(RunModal(dialog,
                       [](CDialog& d) {
                           Click(d, IDC_CALC_MC_NONE);
                           Click(d, IDC_CALC_MC_APPLY);
                           Click(d, IDCANCEL);
                       }),
              IDCANCEL);
    // Cancel after Apply must not call the owner a second time.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(typeWhenApplied, 0);
    EXPECT_EQ(g_Options.CalcMc.nType, keep.saved.nType);  // only OK keeps them
}

TEST(SetupCalcMcDlg, RefusesValuesOutsideTheirRanges)
{
    tagKEEP_CALC_MC keep;
    // A coefficient of zero, a coefficient that is no number, a third period of zero in the first
    // group and a first period of 10000 in the second.
    for (const auto& [id, value] : {std::pair{IDC_CALC_MC_COEF, "0"}, {IDC_CALC_MC_COEF, "x"},
                                    {IDC_CALC_MC_PERIODS1 + 2, "0"}, {IDC_CALC_MC_PERIODS2, "10000"}}) {
        SCOPED_TRACE(std::to_string(id) + " " + value);
        CCalcMcParam param = Sample();
        CSetupCalcMcDlg dialog(param);
        EXPECT_EQ(RunModal(dialog,
                           [&](CDialog& d) {
                               d.SetDlgItemText(id, value);
                               Click(d, IDOK);
                               // Counted before Cancel is clicked, while the refused dialog is
                               // still open, so the message can only come from OK.
                               EXPECT_EQ(COptionTestBed::Messages().size(), 1u);
                               Click(d, IDCANCEL);
                           }),
                  IDCANCEL);
        // A refused OK must leave the caller's parameters as they were, including the fields that
        // were valid.
        EXPECT_EQ(param.m_aPeriods1, Sample().m_aPeriods1);
        EXPECT_FLOAT_EQ(param.m_fMovingCoef, 0.5f);
    }
}
