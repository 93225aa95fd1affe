/*
 * Answers two modal questions without a user: one counts down and says yes by itself, the other
 * takes Enter as a no. A hook acts on the open dialog, sending the ticks directly so that no real
 * second passes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"
#include "res/WidgetDialogRes.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/TimeOutDlg.h"
#include "widgets/WarningDlg.h"

namespace {

int Counter(CDialog& dlg)
{
    return static_cast<int>(dlg.GetDlgItemInt(IDC_TIMEOUT_COUNT, nullptr, TRUE));
}

void Tick(CDialog& dlg)
{
    dlg.SendMessage(WM_TIMER, CTimeOutDlg::kCountdownTimer);
}

}  // namespace

TEST(TimeOutDlg, LeftAloneItAnswersYesAfterTenTicks)
{
    std::vector<int> counter;
    std::string question;
    wtest::CModalHookScope hook([&](CDialog& dlg) {
        dlg.GetDlgItemText(IDC_TIMEOUT_QUESTION, question);
        counter.push_back(Counter(dlg));
        auto& timed = dynamic_cast<CTimeOutDlg&>(dlg);
        // The tick that reaches 0 ends the dialog with IDOK; nothing here presses a button.
        while (timed.SecondsLeft() > 0) {
            Tick(dlg);
            counter.push_back(Counter(dlg));
        }
    });
    CTimeOutDlg dlg;
    dlg.m_strQuestion = "真的要離開嗎?";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(question, "真的要離開嗎?");
    // The starting 10 and ten ticks make eleven entries.
    EXPECT_EQ(counter, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(TimeOutDlg, NoBeforeTheEndAnswersNo)
{
    int left = -1;
    wtest::CModalHookScope hook([&](CDialog& dlg) {
        // Nine ticks leave 1, the last moment before the automatic yes.
        for (int i = 0; i < 9; ++i)
            Tick(dlg);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
        // The counter can still be read, as the window exists until the hook returns to DoModal.
        left = Counter(dlg);
    });
    CTimeOutDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(left, 1);
}

TEST(WarningDlg, EnterDoesNotConsent)
{
    wtest::CModalHookScope hook([](CDialog& dlg) { wtest::PressKey(&dlg, VK_RETURN); });
    CWarningDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
