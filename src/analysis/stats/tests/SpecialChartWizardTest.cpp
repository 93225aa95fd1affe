// Typing in the market-profile window: which characters it offers the keyboard wizard (a
// scripted one of the test's), asking for a security without digits starting it.
#include <gtest/gtest.h>

#include <vector>

#include "BaseObject/KeyboardWizard.h"
#include "analysis/stats/SpecialChartDlg.h"
#include "platform/sys/WinMessages.h"

TEST(SpecialChartWizard, LettersGoToTheWizardButDigitsAndThePeriodKeysStayTheWindows)
{
    std::vector<UINT> asked;
    const KeyboardWizardFn previous =
        SetKeyboardWizard([&](CWnd&, UINT ch, UINT, UINT, int kinds, BOOL digits, tagKBD_WIZARD_CHOICE&) {
            EXPECT_EQ(kinds, KBD_STK);
            EXPECT_FALSE(digits);
            asked.push_back(ch);
            return ch != '5';  // the wizard leaves a digit alone while nothing is pending
        });
    CSpecialChartDlg dialog(nullptr, CSpecialChartDlg::kMarketProfile);
    struct tagCASE {
        UINT ch;
        bool taken;
    };
    for (const tagCASE c : {tagCASE{'A', true}, {'5', false}, {'.', false}, {190, false}, {0, true}}) {
        MSG msg{nullptr, WM_CHAR, c.ch, 0x00020001, 0, {}};
        EXPECT_EQ(dialog.PreTranslateMessage(&msg) != FALSE, c.taken) << c.ch;
    }
    EXPECT_EQ(asked, (std::vector<UINT>{'A', '5', 0}));
    // While a code is being typed the period keys are part of it.
    asked.clear();
    const KeyboardPendingFn before = SetKeyboardPending([] { return true; });
    for (const UINT ch : {UINT{'.'}, UINT{190}}) {
        MSG msg{nullptr, WM_CHAR, ch, 0x00020001, 0, {}};
        EXPECT_NE(dialog.PreTranslateMessage(&msg), FALSE) << ch;
    }
    EXPECT_EQ(asked, (std::vector<UINT>{'.', 190}));
    SetKeyboardPending(before);
    SetKeyboardWizard(previous);
}
