/*
 * Runs the overwrite question and checks which answer each button or key leaves behind. The return
 * code only separates an answer from a cancel, so callers need GetResult to tell the answers
 * apart.
 */
#include <gtest/gtest.h>

#include "DialogDriver.h"
#include "OptionTestSupport.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/VirtualKeys.h"
#include "res/SettingsDialogRes.h"
#include "settings/QueryDlg.h"

namespace {

using settest::Click;
using settest::RunModal;

TEST(QueryDlg, EachButtonGivesItsAnswer)
{
    struct Case {
        int button;
        INT_PTR result;
        int answer;
    };
    // Even "no" closes with IDOK, because it is an answer. Cancel leaves the result at 0, which is
    // none of the three answers.
    const Case cases[] = {
        {IDC_QUERY_YES_ALL, IDOK, CQueryDlg::kYesToAll},
        {IDYES, IDOK, CQueryDlg::kYes},
        {IDNO, IDOK, CQueryDlg::kNo},
        {IDCANCEL, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        CQueryDlg dlg;
        dlg.SetText("MACD:系統中存在同名指標,是否將它覆蓋?");
        std::string shown;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            shown = settest::Text(d, IDC_QUERY_TEXT);
            Click(d, c.button);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.GetResult(), c.answer);
        EXPECT_EQ(shown, "MACD:系統中存在同名指標,是否將它覆蓋?");
    }
    // Pins the numbers themselves, since a change of value would pass unnoticed through the
    // comparisons by name above.
    EXPECT_EQ(CQueryDlg::kYes, 1);
    EXPECT_EQ(CQueryDlg::kNo, 2);
    EXPECT_EQ(CQueryDlg::kYesToAll, 3);
}

TEST(QueryDlg, EnterAnswersYesAndEscapeCancels)
{
    struct Case {
        UINT key;
        INT_PTR result;
        int answer;
    };
    for (const Case& c : {Case{VK_RETURN, IDOK, CQueryDlg::kYes}, Case{VK_ESCAPE, IDCANCEL, 0}}) {
        CQueryDlg dlg;
        const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
            // The key is addressed to the focused control but handed to IsDialogMessage, which
            // turns Enter into the default button and Escape into a cancel.
            MSG msg{CWnd::GetFocus()->GetSafeHwnd(), WM_KEYDOWN, c.key, 1, 0, POINT{0, 0}};
            EXPECT_TRUE(d.IsDialogMessage(&msg));
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.GetResult(), c.answer);
    }
}

}  // namespace
