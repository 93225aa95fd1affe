// The after-hours download list: package names, its period and working day, the day picker,
// removing and the receiver question of OK.
#include "datamanager/dialogs/DownloadDataDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/tests/MarketTestSupport.h"
#include "app/GlobalSettings.h"
#include "datamanager/dialogs/SeleDayDataDlg.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/FixedClock.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "res/DownloadDialogRes.h"

namespace {

// Friday 2024-01-05, and the Sunday and Monday around it.
const time32_t kFriday = LocalTime(2024, 1, 5, 15, 0, 0);
const time32_t kSunday = LocalTime(2024, 1, 7, 10, 0, 0);

// Stands for the main frame: the commands posted to it.
class CCommandRecorder : public CWnd {
public:
    // Keeps the low word of WM_COMMAND, which is the command id, and still passes the message on,
    // so the window otherwise behaves as a plain CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

class DownloadDataDlgTest : public ::testing::Test {
protected:
    void SetUp() override { GetRecordingUiSink().Clear(); }
    // The modal hook and the message box answer outlive a test, and the hooks set here capture
    // locals by reference, so both are reset before the next test. The window is destroyed only if
    // it still exists, since a test may have closed it itself.
    void TearDown() override
    {
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        if (m_dialog && m_dialog->GetSafeHwnd()) m_dialog->DestroyModeless();
    }

    // The clock and the last download are set before the dialog is built, because its period is
    // worked out from them. A second call replaces the dialog, so a test that loops destroys the
    // old window first. The creation check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    CDownloadDataDlg& Make(time32_t now, int latestDownload = 0)
    {
        m_clock.Set(now);
        m_settings->LatestDownload = latestDownload;
        m_dialog = std::make_unique<CDownloadDataDlg>(nullptr);
        EXPECT_TRUE(m_dialog->CreateModeless(FALSE));
        return *m_dialog;
    }
    // Steps through the top-level tree items, so kind 0 is the first one; with too few items the
    // result is null.
    HTREEITEM Root(int kind)
    {
        HTREEITEM item = m_dialog->GetTree().GetRootItem();
        for (int i = 0; i < kind && item; ++i) item = m_dialog->GetTree().GetNextSiblingItem(item);
        return item;
    }
    // Only tells the first child from the second: any child other than 0 gives the second.
    HTREEITEM Child(int kind, int child)
    {
        HTREEITEM item = m_dialog->GetTree().GetChildItem(Root(kind));
        return child == 0 ? item : m_dialog->GetTree().GetNextSiblingItem(item);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_dialog->GetPackages().GetSize(); ++i)
            names.push_back(m_dialog->GetPackages().GetItem(i)->m_strFileName);
        return names;
    }
    void Click(int id) { m_dialog->GetDlgItem(id)->SendMessage(BM_CLICK); }

    // The clock and the settings are declared before the dialog, so they are destroyed after it.
    CFixedClock m_clock;
    CInstalledObject<CGlobalSettings> m_settings;
    std::unique_ptr<CDownloadDataDlg> m_dialog;
};

TEST_F(DownloadDataDlgTest, EveryKindNamesItsPackage)
{
    // Indexed by kind. The first three packages have fixed names; the other nine carry the working
    // day, here 20240105, and differ in the suffix.
    const char* expected[kDownloadKindCount] = {
        "zvsplit.zip",      "zvfin.zip",       "stkblock.zip",   "20240105.zip",
        "20240105m.zip",    "20240105m1.zip",  "20240105n.zip",  "20240105j.zip",
        "20240105l.zip",    "20240105g.zip",   "20240105f.zip",  "20240105t.zip"};
    CDownloadDataDlg& dialog = Make(kFriday);
    for (int kind = 0; kind < kDownloadKindCount; ++kind) {
        // Each kind adds exactly one row, so after this call the newest package is the last one
        // and its row number equals the kind.
        dialog.AddCategoryItems(Root(kind));
        EXPECT_EQ(Names().back(), expected[kind]) << kind;
        EXPECT_EQ(dialog.GetList().GetItemText(kind, 1), kDownloadKindNames[kind]);
    }
    EXPECT_EQ(dialog.GetPackages().GetItem(6)->m_strLocalPath.find("20240105n.zip") != std::string::npos, true);
    // A package with a fixed name has date 0; a daily one has midnight of its day.
    EXPECT_EQ(dialog.GetPackages().GetItem(0)->m_date, 0);
    EXPECT_EQ(dialog.GetPackages().GetItem(3)->m_date, LocalTime(2024, 1, 5));
}

TEST_F(DownloadDataDlgTest, ThePeriodEndsOnTheLastWeekdayAndStartsAfterTheLastDownload)
{
    struct Case {
        time32_t latest;
        time32_t start;
    };
    const time32_t friday = LocalTime(2024, 1, 5);
    // Seen from Sunday 7 January, the period ends on Friday the 5th. Without a last download it
    // starts there too. A download on Friday evening would put the start on Saturday, past the
    // end, so it stays on Friday; one on Tuesday the 2nd gives Wednesday the 3rd.
    for (const Case& c : {Case{0, friday}, Case{static_cast<time32_t>(LocalTime(2024, 1, 5, 18)), friday},
                          Case{static_cast<time32_t>(LocalTime(2024, 1, 2, 18)), LocalTime(2024, 1, 3)}}) {
        CDownloadDataDlg& dialog = Make(kSunday, c.latest);
        EXPECT_EQ(dialog.GetEndDate(), friday);
        EXPECT_EQ(dialog.GetWorkDate(), friday);
        EXPECT_EQ(dialog.GetStartDate(), c.start) << c.latest;
        dialog.DestroyModeless();
    }
}

TEST_F(DownloadDataDlgTest, TheDefaultPeriodAddsEveryWeekdayAndTheFixedPackagesOnce)
{
    // Friday to Monday: the weekend is skipped.
    CDownloadDataDlg& dialog = Make(LocalTime(2024, 1, 8, 15), static_cast<time32_t>(LocalTime(2024, 1, 4, 18)));
    ASSERT_EQ(dialog.GetStartDate(), LocalTime(2024, 1, 5));
    Click(IDC_DL_ADD_DAILY);
    const std::vector<std::string> names = Names();
    // Three fixed packages once, plus nine daily ones for each of two weekdays: 3 + 2 * 9 = 21.
    // Friday's therefore begin at index 3 and Monday's at 12.
    ASSERT_EQ(names.size(), 21u);
    EXPECT_EQ(names[0], "zvsplit.zip");
    EXPECT_EQ(names[3], "20240105.zip");
    EXPECT_EQ(names[12], "20240108.zip");
    EXPECT_EQ(dialog.GetWorkDate(), LocalTime(2024, 1, 8));  // back on the end day for the next add
    // A second run adds nothing new; a start after the end adds nothing at all.
    Click(IDC_DL_ADD_DAILY);
    EXPECT_EQ(Names().size(), 21u);
    // The list is emptied first, so that a run that adds nothing leaves it empty. The start then
    // moves to the 9th, one day after the end.
    Click(IDC_DL_REMOVE_ALL);
    EXPECT_EQ(dialog.GetList().GetItemCount(), 0);
    CDateTimeCtrl* start = static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(IDC_DL_START));
    start->SetTime(static_cast<long long>(LocalTime(2024, 1, 9)));
    Click(IDC_DL_ADD_DAILY);
    EXPECT_TRUE(Names().empty());
}

TEST_F(DownloadDataDlgTest, HistoryDaysComeFromThePickerAndCancelAddsNothing)
{
    CDownloadDataDlg& dialog = Make(kFriday);
    dialog.AddCategoryItems(Root(4));  // the kind of the picked days
    int namesSent = 0;
    CDialog::SetModalHook([&](CDialog& d) {
        auto& picker = dynamic_cast<CSeleDayDataDlg&>(d);
        ASSERT_GE(picker.GetShownDays().size(), 3u);
        EXPECT_EQ(picker.GetShownDays()[0], LocalTime(2024, 1, 5));
        EXPECT_EQ(picker.GetShownDays()[1], LocalTime(2024, 1, 4));
        // The picker lists the newest day first, so rows 1 and 2 are 4 and 3 January.
        d.SendDlgItemMessage(IDC_SDD_DAYS, LB_SETSEL, TRUE, 1);
        d.SendDlgItemMessage(IDC_SDD_DAYS, LB_SETSEL, TRUE, 2);
        // Counting on both sides of OK shows that the names are added while the picker handles the
        // command, not after it closes: 3 - 1 = 2.
        namesSent = static_cast<int>(Names().size());
        d.SendMessage(WM_COMMAND, IDOK);
        namesSent = static_cast<int>(Names().size()) - namesSent;
    });
    dialog.AddCategoryItems(Child(4, 1));
    EXPECT_EQ(namesSent, 2);
    // The picked days are appended oldest first, the reverse of the picker's order, after the
    // package that was already there.
    EXPECT_EQ(Names(), (std::vector<std::string>{"20240105m.zip", "20240103m.zip", "20240104m.zip"}));

    CDialog::SetModalHook([](CDialog& d) { d.EndDialog(IDCANCEL); });
    dialog.AddCategoryItems(Child(5, 1));
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(DownloadDataDlgTest, RemoveTakesTheSelectedRowsAndTheTextsFollowTheItems)
{
    CDownloadDataDlg& dialog = Make(kFriday);
    Click(IDC_DL_REMOVE);  // nothing selected, nothing listed
    // Kind 1 is added twice but listed once, so four adds give three packages.
    for (int kind : {0, 1, 1, 3}) dialog.AddCategoryItems(Root(kind));
    ASSERT_EQ(Names(), (std::vector<std::string>{"zvsplit.zip", "zvfin.zip", "20240105.zip"}));
    // With rows present but none selected, removing must leave the list alone.
    Click(IDC_DL_REMOVE);
    EXPECT_EQ(Names().size(), 3u);
    dialog.GetList().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Click(IDC_DL_REMOVE);
    EXPECT_EQ(Names(), (std::vector<std::string>{"zvsplit.zip", "20240105.zip"}));

    // The item is changed directly and the list is not told; the new texts show that they are made
    // from the item when asked for. 50 of 200 gives 25%, and a size of 0 gives 0% rather than a
    // division by zero.
    CDownloadItem& item = *dialog.GetPackages().GetItem(0);
    EXPECT_EQ(dialog.GetList().GetItemText(0, 2), "0");
    EXPECT_EQ(dialog.GetList().GetItemText(0, 3), "0(0%)");
    EXPECT_EQ(dialog.GetList().GetItemText(0, 4), "準備狀態");
    item.m_nSize = 200;
    item.m_nDone = 50;
    item.m_nState = 10;
    EXPECT_EQ(dialog.GetList().GetItemText(0, 3), "50(25%)");
    EXPECT_EQ(dialog.GetList().GetItemText(0, 4), "安裝完成");
}

TEST_F(DownloadDataDlgTest, OkOnlyAsksToSwitchToTheNetworkReceiver)
{
    CWinApp app{"lwdatamanager_dialogs"};
    CCommandRecorder frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The dialog reaches the frame through the application's main window, so the recorder has to
    // be installed there before OK is clicked.
    app.m_pMainWnd = &frame;
    Make(kFriday);
    for (int answer : {IDNO, IDYES}) {
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        Click(IDOK);
        // A posted command arrives only when the queue is pumped, so the loop gives it several
        // rounds before the result is checked.
        for (int i = 0; i < 5; ++i) PumpUiEvents();
    }
    // Cleared before the frame is destroyed, so the application does not keep a pointer to a dead
    // window.
    app.m_pMainWnd = nullptr;
    // Both clicks ask the question, but only the Yes answer posts a command; the single entry
    // proves that No posts none.
    EXPECT_EQ(frame.commands, std::vector<UINT>{33048});
    EXPECT_EQ(ShownMessages().size(), 2u);
    EXPECT_TRUE(Names().empty());
    frame.DestroyWindow();
}

}  // namespace
