// The K-line locator's dialog: what it shows first, what Cancel and OK keep for the next opening,
// the moment it names and where that bar is placed. The only user of the shared choice in this
// test program, so the first opening is the program's first.
#include "analysis/market/GetTimeDlg.h"

#include <gtest/gtest.h>

#include <ctime>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "res/AnalysisToolsRes.h"

namespace {

bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }

// Packs the local date as year, month and day digits, the form in which the picker's date is
// compared: 13 June 2013 is 20130613.
int Today()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear * 10000 + now.wMonth * 100 + now.wDay;
}

void SetPickerTime(CDialog& d, int hour, int minute, int second)
{
    // The control takes a complete date and time, so 1 January 2000 merely fills the date part. It
    // must not reach the result, whose day comes from the date picker.
    SYSTEMTIME st{2000, 1, 0, 1, static_cast<WORD>(hour), static_cast<WORD>(minute), static_cast<WORD>(second), 0};
    d.SendDlgItemMessage(IDC_GET_TIME_TIME, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
}

}  // namespace

// The three openings belong in one test because they share state that outlives a dialog: the first
// needs it untouched, the third needs what the second left. Each callback must end with OK or
// Cancel, or the modal loop would go on.
TEST(GetTimeDlg, OpensWithTheStartAtTheRightAndKeepsOnlyWhatOkTook)
{
    CGetTimeDlg first;
    EXPECT_EQ(dlgtest::RunModal(first,
                                [](CDialog& d) {
                                    EXPECT_EQ(dlgtest::PickerDate(d, IDC_GET_TIME_DATE), Today());
                                    EXPECT_TRUE(Checked(d, IDC_GET_TIME_RIGHT));
                                    EXPECT_FALSE(Checked(d, IDC_GET_TIME_LEFT) || Checked(d, IDC_GET_TIME_MIDDLE));
                                    // Both the date and the place are changed before Cancel, so
                                    // the second opening would reveal either one being kept.
                                    dlgtest::SetPickerDate(d, IDC_GET_TIME_DATE, 20130613);
                                    dlgtest::Click(d, IDC_GET_TIME_LEFT);
                                    d.SendMessage(WM_COMMAND, IDCANCEL);
                                }),
              IDCANCEL);
    EXPECT_EQ(CGetTimeDlg::GetPlace(), CGetTimeDlg::kRight) << "Cancel keeps the shared values";

    CGetTimeDlg second;
    EXPECT_EQ(dlgtest::RunModal(second,
                                [](CDialog& d) {
                                    EXPECT_EQ(dlgtest::PickerDate(d, IDC_GET_TIME_DATE), Today());
                                    EXPECT_TRUE(Checked(d, IDC_GET_TIME_RIGHT));
                                    dlgtest::SetPickerDate(d, IDC_GET_TIME_DATE, 20130613);
                                    SetPickerTime(d, 9, 30, 15);
                                    dlgtest::Click(d, IDC_GET_TIME_MIDDLE);
                                    d.SendMessage(WM_COMMAND, IDOK);
                                }),
              IDOK);
    std::tm expected{};
    // The fields count years from 1900 and months from 0, so 113 and 5 mean June 2013. The -1
    // further down leaves it to the library to decide whether daylight saving applies.
    expected.tm_year = 113;
    expected.tm_mon = 5;
    expected.tm_mday = 13;
    expected.tm_hour = 9;
    expected.tm_min = 30;
    expected.tm_sec = 15;
    expected.tm_isdst = -1;
    EXPECT_EQ(second.GetTime(), MkTime32(&expected)) << "the date's day with the time's hour";
    EXPECT_EQ(CGetTimeDlg::GetPlace(), CGetTimeDlg::kMiddle);

    CGetTimeDlg third;
    dlgtest::RunModal(third, [](CDialog& d) {
        EXPECT_EQ(dlgtest::PickerDate(d, IDC_GET_TIME_DATE), 20130613);
        EXPECT_TRUE(Checked(d, IDC_GET_TIME_MIDDLE));
        // Ends the dialog without another change to the shared choice.
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
}
