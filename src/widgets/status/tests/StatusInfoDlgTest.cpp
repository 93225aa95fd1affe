/*
 * Exercises the status window through its public calls and the messages a user would cause, with
 * its data supplied by callbacks instead of live sources. The fixture's counters are read whenever
 * the window asks, so a test changes a number, triggers a refresh and then checks caption and
 * rows. Posted work shows only after Settle has pumped the queue, which several tests use to tell
 * before from after.
 */
#include <gtest/gtest.h>

#include <thread>

#include "StatusTestSupport.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ScreenGrab.h"

using stattest::CStatusBench;
using stattest::MakeStk;
using stattest::Settle;

namespace {

class StatusInfoDlgTest : public CStatusBench {
protected:
    void SetUp() override
    {
        // The base set-up empties StatusSources, so the callbacks must be installed after it.
        CStatusBench::SetUp();
        stk = MakeStk("2330", "台積電");
        tagSTATUS_SOURCES& s = StatusSources();
        s.firedAlertCount = [this] { return fired; };
        s.newAlertCount = [this] { return fresh; };
        s.newAlert = [this](int row, tagSTATUS_ALERT& alert) {
            // The row equal to badRow gets a null security; with the default of -1 no row does.
            alert = tagSTATUS_ALERT{0, "突破", row == badRow ? StkHandle() : stk, ""};
            // False tells the caller that the row lies past the end; with fresh at 3, rows 0 to 2
            // exist.
            return row < fresh;
        };
        s.openChart = [this](const StkHandle& opened, int period) { charts.emplace_back(opened, period); };
    }
    std::string Caption() const { return status.GetWindowText(); }
    // An NMHDR carries no row number, so the row is first made the only selected and focused one,
    // then the notification is sent as the list would send it.
    void DoubleClick(int row)
    {
        List().SetItemState(-1, 0, LVIS_SELECTED);
        List().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        NMHDR hdr{List().GetSafeHwnd(), UINT_PTR(IDC_STATUS_LIST), NM_DBLCLK};
        status.SendMessage(WM_NOTIFY, IDC_STATUS_LIST, reinterpret_cast<LPARAM>(&hdr));
    }

    StkHandle stk;
    int fired = 7;
    int fresh = 3;
    int badRow = -1;
    std::vector<std::pair<StkHandle, int>> charts;
};

}  // namespace

TEST_F(StatusInfoDlgTest, TheAlertPageCountsInItsCaptionAndScrollsOnlyUnpinned)
{
    status.ShowPage(CStatusInfoDlg::kAlertPage);
    ASSERT_TRUE(::IsWindow(status.GetSafeHwnd()));
    EXPECT_EQ(Caption(), "預警總數:7 新增:3");
    EXPECT_FALSE(status.IsPinned());
    fresh = 200;
    status.UpdateAlertPage();
    EXPECT_EQ(List().GetItemCount(), 200);
    EXPECT_GT(List().GetTopIndex(), 100);  // the last row is in view

    status.GetDlgItem(IDC_MODELESS_PIN)->SendMessage(BM_CLICK);
    ASSERT_TRUE(status.IsPinned());
    // Scrolls back to the top, so that a top index of 0 after the refresh proves the pinned window
    // stayed put.
    List().EnsureVisible(0, FALSE);
    fresh = 260;
    status.UpdateAlertPage();
    EXPECT_EQ(List().GetItemCount(), 260);
    EXPECT_EQ(List().GetTopIndex(), 0);
}

TEST_F(StatusInfoDlgTest, ARefreshForAnotherPageChangesNothing)
{
    status.ShowPage(CStatusInfoDlg::kAlertPage);
    const std::string caption = Caption();
    AddQuoteEvent(QUOTE_EVENT_DAY, stk, "2330 漲停");
    AddStatusLog("連線成功");
    AddQuoteTicks(5);
    // None of these three belongs to the page on show, so caption and rows must survive them.
    status.UpdateQuoteCount(FALSE);
    status.UpdateLogPage();
    status.UpdateSearchPage();
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(List().GetItemCount(), 3);

    status.ShowPage(CStatusInfoDlg::kQuotePage);
    // The ticks and the event added while another page was up were still recorded, and appear once
    // their page is opened.
    EXPECT_EQ(Caption(), "行情分筆:5(0) 上一分鐘:0");
    EXPECT_EQ(List().GetItemCount(), 1);
    status.ShowPage(CStatusInfoDlg::kLogPage);
    EXPECT_EQ(Caption(), "日誌記錄:1");
}

TEST_F(StatusInfoDlgTest, TheAlertWorkersRefreshIsPostedToTheWindow)
{
    status.ShowPage(CStatusInfoDlg::kAlertPage);
    fresh = 9;
    std::thread worker([this] { status.PostUpdateAlertPage(); });
    // After the join the message has been posted, but this thread has not pumped yet, so the old
    // caption must still stand.
    worker.join();
    EXPECT_EQ(Caption(), "預警總數:7 新增:3");  // not on the worker's thread
    Settle();
    EXPECT_EQ(Caption(), "預警總數:7 新增:9");
}

TEST_F(StatusInfoDlgTest, ADoubleClickOpensTheAlertsChartOnlyForAValidSecurity)
{
    badRow = 1;
    status.ShowPage(CStatusInfoDlg::kAlertPage);
    DoubleClick(1);
    EXPECT_TRUE(charts.empty());
    DoubleClick(2);
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0].first, stk);
    EXPECT_EQ(charts[0].second, -1);
}

TEST_F(StatusInfoDlgTest, OnlyTheFirstOpeningIsCentredAndLaterOnesKeepTheirPlace)
{
    status.ShowPage(CStatusInfoDlg::kLogPage);
    CRect first;
    status.GetWindowRect(&first);
    EXPECT_NEAR(first.CenterPoint().x, GetSystemMetrics(SM_CXSCREEN) / 2, 4);  // the frame comes with the showing
    // Changes both place and size, so the reopened window has to restore each of them.
    status.MoveWindow(40, 30, first.Width() + 60, first.Height() + 20);
    status.SendMessage(WM_CLOSE);
    Settle();
    ASSERT_FALSE(::IsWindow(status.GetSafeHwnd()));
    status.ShowPage(CStatusInfoDlg::kLogPage);
    CRect again;
    status.GetWindowRect(&again);
    EXPECT_EQ(again, CRect(40, 30, 40 + first.Width() + 60, 30 + first.Height() + 20));
}

TEST_F(StatusInfoDlgTest, MinimisedItBecomesTheSpriteWhoseClickBringsItBack)
{
    status.ShowPage(CStatusInfoDlg::kAlertPage);
    // The rectangle is read back after the move, and the sprite's corner is compared with what the
    // window really took.
    status.MoveWindow(100, 80, 300, 200);
    CRect window;
    status.GetWindowRect(&window);
    status.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    Settle();
    EXPECT_FALSE(::IsWindow(status.GetSafeHwnd()));
    CTransparentWnd& sprite = status.GetSprite();
    ASSERT_TRUE(::IsWindow(sprite.GetSafeHwnd()));
    CRect rect;
    sprite.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(35, 31));
    EXPECT_EQ(rect.BottomRight(), window.BottomRight());

    // Press and release share one point and the window does not move between them, so this counts
    // as a click. The bench's main window then reopens the page.
    sprite.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    sprite.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    Settle();
    EXPECT_FALSE(::IsWindow(sprite.GetSafeHwnd()));
    ASSERT_TRUE(::IsWindow(status.GetSafeHwnd()));
    EXPECT_EQ(status.GetCurrentPage(), CStatusInfoDlg::kAlertPage);
    CRect back;
    status.GetWindowRect(&back);
    EXPECT_EQ(back, window);
}

TEST_F(StatusInfoDlgTest, TheLogRowsShowAboveTheTabs)
{
    AddStatusLog("第一行日誌");
    status.ShowPage(CStatusInfoDlg::kLogPage);
    Settle();
    CRect list;
    List().GetWindowRect(&list);
    CBitmap screen;
    // Grabs the screen rather than painting the list by itself, so a control lying over the first
    // row would hide the text and fail the test.
    ASSERT_TRUE(GrabScreenRect(CRect(list.left, list.top, list.left + 120, list.top + 16), &screen));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOld = dc.SelectObject(&screen);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 120; ++x) ink += wtest::IsDark(dc.GetPixel(x, y)) ? 1 : 0;
    dc.SelectObject(pOld);
    EXPECT_GT(ink, 20);  // the row's text
}
