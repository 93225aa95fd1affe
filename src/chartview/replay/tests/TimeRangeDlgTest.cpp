/*
 * Runs the dialog modally under a scripted user: times go in through its members, the pickers are
 * edited while it is open, and the members are read again once it has closed.
 */
#include "chartview/replay/TimeRangeDlg.h"

#include <gtest/gtest.h>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "foundation/TimeHelpers.h"
#include "foundation/tests/FixedClock.h"
#include "res/ReplayDialogRes.h"

namespace {

constexpr int kToday = 20240320;

TEST(TimeRangeDlg, OpensOnTheGivenTimesAndReturnsTheEditedOnesOnOk)
{
    // Stands before the dialog is made, because the default times are taken from the clock on
    // construction.
    CFixedClock clock{MakeTime(kToday, 100000)};
    {
        CTimeRangeDlg defaults;
        EXPECT_EQ(defaults.m_tEnd, MakeTime(kToday, 100000));
        // 100 days back from 20240320 10:00 is 20231211 10:00.
        EXPECT_EQ(defaults.m_tStart, MakeTime(kToday, 100000) - 100 * 86400);
    }
    const struct {
        int button;
        // Cancel expects the dates set beforehand, although the pickers are edited in both cases.
        int start, end;  // yyyymmdd after the dialog
    } cases[] = {{IDOK, 20240105, 20240228}, {IDCANCEL, 20240102, 20240301}};
    for (const auto& c : cases) {
        CTimeRangeDlg dlg;
        dlg.m_tStart = MakeTime(20240102, 0);
        dlg.m_tEnd = MakeTime(20240301, 0);
        const INT_PTR result = dlgtest::RunModal(dlg, [&](CDialog& d) {
            EXPECT_EQ(dlgtest::PickerDate(d, IDC_TR_START), 20240102);
            EXPECT_EQ(dlgtest::PickerDate(d, IDC_TR_END), 20240301);
            EXPECT_FALSE(d.GetDlgItem(IDC_TR_START_ON)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_TR_END_ON)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_TR_LOCK)->IsWindowEnabled());
            EXPECT_TRUE(d.GetDlgItem(IDC_TR_START)->IsWindowEnabled());
            dlgtest::SetPickerDate(d, IDC_TR_START, 20240105);
            dlgtest::SetPickerDate(d, IDC_TR_END, 20240228);
            // Comes last, since the button ends the modal run.
            dlgtest::Click(d, c.button);
        });
        EXPECT_EQ(result, c.button);
        EXPECT_EQ(TimeToDateInt(dlg.m_tStart, 1), c.start);
        EXPECT_EQ(TimeToDateInt(dlg.m_tEnd, 1), c.end);
    }
}

}  // namespace
