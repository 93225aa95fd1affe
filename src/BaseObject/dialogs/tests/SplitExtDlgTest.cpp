/*
 * Opens the dialog for the extended split settings and checks the way from the stored options to
 * the controls and back. Read collects what the controls show into a Shown, and Choose sets them
 * as a user would; both work only while the dialog is open. The options and the wall clock source
 * are shared state, so the fixture resets them before and after each test. The dates are checked
 * as calendar days, with the fixed clock's day standing in for a date that is not set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/StkOptions.h"
#include "BaseObject/dialogs/SplitExtDlg.h"
#include "DialogTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "res/SplitDialogRes.h"

namespace {

using dlgtest::Click;
using dlgtest::PickerDate;
using dlgtest::RunModal;
using dlgtest::SetPickerDate;

// Index i in this array and the next belongs to the same picker and combo box, and matches index i
// of tSplitTime and nSplitType in the options.
constexpr int kTimeIds[3] = {IDC_SPLIT_DATE, IDC_SPLIT_TIME2, IDC_SPLIT_TIME3};
constexpr int kKindIds[3] = {IDC_SPLIT_KIND1, IDC_SPLIT_KIND2, IDC_SPLIT_KIND3};

LONGLONG FixedNow()
{
    // The clock source answers in milliseconds. The cast comes before the multiplication, because
    // seconds times 1000 would not fit in 32 bits.
    return static_cast<LONGLONG>(MakeTime(20250610, 120000)) * 1000;
}

// What the dialog shows: the mode, the picker dates and the kinds.
struct Shown {
    // Stays -1 when neither mode button is checked, which no expected value matches.
    int mode = -1;
    int dates[3] = {};
    int kinds[3] = {};
    int kindCount = 0;
};

Shown Read(CDialog& d)
{
    Shown shown;
    if (d.IsDlgButtonChecked(IDC_SPLIT_MODE_PIVOT) == BST_CHECKED) shown.mode = 0;
    if (d.IsDlgButtonChecked(IDC_SPLIT_MODE_RANGES) == BST_CHECKED) shown.mode = 1;
    for (int i = 0; i < 3; ++i) {
        shown.dates[i] = PickerDate(d, kTimeIds[i]);
        shown.kinds[i] = static_cast<int>(d.SendDlgItemMessage(kKindIds[i], CB_GETCURSEL));
    }
    // Only the second combo box is counted.
    shown.kindCount = static_cast<int>(d.SendDlgItemMessage(IDC_SPLIT_KIND2, CB_GETCOUNT));
    return shown;
}

// Chooses the mode, the three dates and the three kinds as the user would.
void Choose(CDialog& d, int mode, const int (&dates)[3], const int (&kinds)[3])
{
    // Mode 0 is the pivot; any other value picks the ranges.
    Click(d, mode == 0 ? IDC_SPLIT_MODE_PIVOT : IDC_SPLIT_MODE_RANGES);
    for (int i = 0; i < 3; ++i) {
        SetPickerDate(d, kTimeIds[i], dates[i]);
        d.SendDlgItemMessage(kKindIds[i], CB_SETCURSEL, static_cast<WPARAM>(kinds[i]));
    }
}

class SplitExtDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWallClockSource(FixedNow);
        SetStkOptions(tagSTK_OPTIONS());
        GetRecordingUiSink().Clear();
    }
    void TearDown() override
    {
        // Without this, later tests in the same program would go on seeing the fixed time.
        SetWallClockSource(nullptr);
        SetStkOptions(tagSTK_OPTIONS());
        GetRecordingUiSink().Clear();
    }
};

TEST_F(SplitExtDlgTest, ShowsTheStoredSettingsAndTodayForDatesNotSet)
{
    struct Case {
        tagSTK_OPTIONS options;
        Shown expected;
    };
    tagSTK_OPTIONS ranges;
    ranges.nExtSplitType = 1;
    ranges.nSplitType[0] = 2;
    ranges.nSplitType[1] = 0;
    ranges.nSplitType[2] = 1;
    ranges.tSplitTime[0] = MakeTime(20200102, 0);
    ranges.tSplitTime[1] = MakeTime(20210315, 0);
    // A time of 0 means not set, so the third picker is expected on the fixed clock's day,
    // 20250610.
    ranges.tSplitTime[2] = 0;
    const Case cases[] = {
        {tagSTK_OPTIONS(), {0, {20250610, 20250610, 20250610}, {1, 2, 0}, 3}},
        {ranges, {1, {20200102, 20210315, 20250610}, {2, 0, 1}, 3}},
    };
    for (const Case& c : cases) {
        SetStkOptions(c.options);
        CSplitExtDlg dlg;
        Shown shown;
        // The callback only reads and the dialog is cancelled afterwards, so the stored options
        // stay as the case set them.
        RunModal(dlg, [&](CDialog& d) { shown = Read(d); });
        EXPECT_EQ(shown.mode, c.expected.mode);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown.dates[i], c.expected.dates[i]) << "picker " << i;
            EXPECT_EQ(shown.kinds[i], c.expected.kinds[i]) << "combo " << i;
        }
        EXPECT_EQ(shown.kindCount, 3);
    }
}

TEST_F(SplitExtDlgTest, OkStoresTheSettings)
{
    CSplitExtDlg dlg;
    std::string kindName;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        // The third date lies after the second, so the order check lets these settings pass.
        Choose(d, 1, {20190101, 20200102, 20230401}, {0, 2, 1});
        // Kind index 2 is selected in this combo box, so the text read here ties that stored
        // number to its label.
        d.GetDlgItemText(IDC_SPLIT_KIND2, kindName);
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(kindName, "向後復權");
    const tagSTK_OPTIONS options = GetStkOptions();
    EXPECT_EQ(options.nExtSplitType, 1);
    EXPECT_EQ(options.nSplitType[0], 0);
    EXPECT_EQ(options.nSplitType[1], 2);
    EXPECT_EQ(options.nSplitType[2], 1);
    // Dates are stored as midnight of the chosen day.
    EXPECT_EQ(options.tSplitTime[0], MakeTime(20190101, 0));
    EXPECT_EQ(options.tSplitTime[1], MakeTime(20200102, 0));
    EXPECT_EQ(options.tSplitTime[2], MakeTime(20230401, 0));
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

TEST_F(SplitExtDlgTest, ASecondRangeEndingBeforeTheFirstIsRefusedAndKeepsTheKinds)
{
    CSplitExtDlg dlg;
    bool stayedOpen = false;
    const INT_PTR result = RunModal(dlg, [&](CDialog& d) {
        // The second date, 20230401, lies after the third, 20200102, which is the order the dialog
        // refuses.
        Choose(d, 1, {20190101, 20230401, 20200102}, {0, 0, 2});
        Click(d, IDOK);
        // Read before the callback returns, because the dialog is cancelled after that and would
        // no longer be visible.
        stayedOpen = d.IsWindowVisible() != FALSE;
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "時間順序有誤");
    const tagSTK_OPTIONS options = GetStkOptions();
    // Default options for comparison. The defaults are kinds 1, 2, 0 and the user chose 0, 0, 2,
    // so a kind stored by mistake would show in each of the three slots.
    const tagSTK_OPTIONS initial;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(options.nSplitType[i], initial.nSplitType[i]) << "kind " << i;
    // The mode and the dates were taken before the check.
    EXPECT_EQ(options.nExtSplitType, 1);
    EXPECT_EQ(options.tSplitTime[1], MakeTime(20230401, 0));
    EXPECT_EQ(options.tSplitTime[2], MakeTime(20200102, 0));
}

}  // namespace
