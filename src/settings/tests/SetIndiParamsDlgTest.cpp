// The indicator-parameter dialog over the parameter panel: the chart previews every valid edit,
// OK gives the values back, "恢復預設參數" the formula's own, and Enter in the panel closes nothing.
#include "settings/SetIndiParamsDlg.h"

#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "formulas/Formula.h"
#include "platform/ui/VirtualKeys.h"
#include "res/SettingsDialogRes.h"
#include "screening/tests/ParamsOwner.h"

namespace {

using settest::Click;
using settest::RunModal;
using settest::Text;

// The panel's edits have consecutive ids, so parameter i is at kEdit + i.
constexpr int kEdit = CParamDlg::kFirstEdit;

// Builds a three-parameter formula whose own values are 12, 26 and 9, each limited to 2 through
// 200.
std::unique_ptr<CFormula> Macd()
{
    auto made = std::make_unique<CFormula>();
    CFormula& f = *made;
    f.m_strName = "MACD";
    f.m_nParamCount = 3;
    f.m_strParamGuide = "短Param#1 長Param#2 M Param#3\r\n";
    const float own[3] = {12, 26, 9};
    for (int i = 0; i < 3; ++i) {
        f.m_strParamName[i] = "P" + std::to_string(i + 1);
        f.m_aParam[i] = {own[i], 2, 200, 1};
    }
    return made;
}

}  // namespace

// Runs two dialogs on one view: the first edits values and confirms them, the second restores the
// formula's own values. The view records each preview it is sent.
TEST(SetIndiParamsDlg, PreviewsValidEditsGivesTheValuesBackAndRestores)
{
    CParamsOwner view;
    const std::unique_ptr<CFormula> macdFormula = Macd();
    CFormula& macd = *macdFormula;
    // All three differ from the formula's own values, so the test can tell whether a field shows
    // the current value or the default.
    const float current[3] = {10, 20, 5};
    CSetIndiParamsDlg dialog(&view);
    dialog.SetFormula(&macd, current);
    std::vector<std::string> shown;
    bool openAfterEnter = false;
    std::vector<std::array<float, 16>> afterRestore;
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog& d) {
                           CParamDlg& panel = dialog.GetPanel();
                           for (int i = 0; i < 3; ++i)
                               shown.push_back(Text(panel, kEdit + i));
                           EXPECT_TRUE(panel.IsWindowVisible());
                           // Filling the fields at the start must not count as an edit, or the
                           // chart would be sent a preview nobody asked for.
                           EXPECT_TRUE(view.received.empty());
                           panel.SetDlgItemText(kEdit + 1, "30");
                           panel.SetDlgItemText(kEdit + 2, "300");  // out of range: no preview
                           // Enter is pressed while the third field still holds 300, and the
                           // dialog must neither close nor send a preview.
                           wtest::PressKey(panel.GetDlgItem(kEdit), VK_RETURN);
                           openAfterEnter = d.IsWindowVisible() != FALSE;
                           // Makes all fields valid again, which brings the second preview.
                           panel.SetDlgItemText(kEdit + 2, "7");
                           Click(d, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "5"}));
    EXPECT_TRUE(openAfterEnter);
    // One preview for 30 and one for 7. Opening, the invalid 300, Enter and OK add none. The
    // assertion stops the test before the list is indexed.
    ASSERT_EQ(view.received.size(), 2u);
    EXPECT_EQ(view.received[0][1], 30);
    EXPECT_EQ(view.received[1][2], 7);
    // The first parameter was never edited and keeps the current 10, not the formula's 12.
    EXPECT_EQ(dialog.GetValues()[0], 10);
    EXPECT_EQ(dialog.GetValues()[1], 30);
    EXPECT_EQ(dialog.GetValues()[2], 7);

    // The second dialog reports to the same view, so the two earlier previews have to go before
    // counting again.
    view.received.clear();
    CSetIndiParamsDlg again(&view);
    again.SetFormula(&macd, current);
    EXPECT_EQ(RunModal(again,
                       [&](CDialog& d) {
                           Click(d, IDC_INDI_PARAMS_RESTORE);
                           Click(d, IDOK);
                       }),
              IDOK);
    // Restoring changes three fields but sends one preview holding all the new values, not one for
    // each field.
    ASSERT_EQ(view.received.size(), 1u);  // the restored values previewed once
    EXPECT_EQ(view.received[0][0], 12);
    EXPECT_EQ(again.GetValues()[1], 26);
    EXPECT_EQ(again.GetValues()[2], 9);
}
