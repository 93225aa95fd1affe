// The multi-line text dialog run modally offscreen: an edited text comes back on OK only, and a
// formula's usage is shown read-only under the formula's name and kind.
#include "analysis/market/InputTextsDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "formulas/Indicator.h"
#include "platform/ui/EditDefs.h"
#include "res/FormulaDialogRes.h"

TEST(InputTextsDlg, TheTextComesBackOnOkOnly)
{
    for (const int button : {IDOK, IDCANCEL}) {
        CInputTextsDlg dialog;
        dialog.SetTitle("用法註釋");
        dialog.SetText("第一行\r\n第二行");
        EXPECT_EQ(dlgtest::RunModal(dialog,
                                    [&](CDialog& d) {
                                        std::string caption;
                                        d.GetWindowText(caption);
                                        EXPECT_EQ(caption, "用法註釋");
                                        EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_TEXTS_EDIT), "第一行\r\n第二行");
                                        d.SetDlgItemText(IDC_INPUT_TEXTS_EDIT, "新的\r\n說明");
                                        d.SendMessage(WM_COMMAND, button);
                                    }),
                  button);
        EXPECT_EQ(dialog.GetText(), button == IDOK ? "新的\r\n說明" : "第一行\r\n第二行");
    }
}

TEST(InputTextsDlg, FormulaUsageIsShownReadOnly)
{
    CIndicator kd;
    kd.m_strName = "KD";
    kd.m_strUsage = "黃金交叉買進";
    CInputTextsDlg dialog;
    dialog.ShowFormulaUsage(kd);
    dlgtest::RunModal(dialog, [](CDialog& d) {
        std::string caption;
        d.GetWindowText(caption);
        EXPECT_EQ(caption, "KD技術指標用法");
        EXPECT_EQ(dlgtest::Text(d, IDC_INPUT_TEXTS_EDIT), "黃金交叉買進");
        EXPECT_NE(d.GetDlgItem(IDC_INPUT_TEXTS_EDIT)->GetStyle() & ES_READONLY, 0u);
        EXPECT_FALSE(d.GetDlgItem(IDCANCEL)->IsWindowVisible());
    });
}
