/*
 * Drives a progress popup from the thread that is busy with the job, and once from a worker
 * thread. Range, step and text can be set before Start and show up in the popup. Calls on the
 * popup's own thread take effect at once and also let waiting messages through, which is how
 * painting and Cancel work without a message loop; calls from another thread are posted.
 */
#include <gtest/gtest.h>

#include <thread>

#include "WidgetTestSupport.h"
#include "platform/ui/ProgressDlg.h"
#include "widgets/ThrdProgress.h"

namespace {

class ThrdProgressTest : public ::testing::Test {
protected:
    // Also takes the popup down when an ASSERT has ended the test early.
    void TearDown() override { progress.End(); }

    CProgressDlg& Popup()
    {
        auto* pPopup = dynamic_cast<CProgressDlg*>(progress.GetPopup());
        EXPECT_NE(pPopup, nullptr);
        return *pPopup;
    }

    CThrdProgress progress;
};

}  // namespace

TEST_F(ThrdProgressTest, APositionOfZeroStepsInstead)
{
    progress.SetRange(0, 100);
    progress.SetStep(5);
    progress.SetText("正在生成 [%s] %s", "上市", "行情報價");
    ASSERT_TRUE(progress.Start());
    EXPECT_TRUE(Popup().IsWindowVisible());
    progress.SetPos(10);
    EXPECT_EQ(Popup().GetPos(), 10);
    progress.SetPos(0);
    // 0 does not set the position but adds the step: 10 + 5 = 15, and StepIt then gives 20.
    EXPECT_EQ(Popup().GetPos(), 15);
    progress.StepIt();
    EXPECT_EQ(Popup().GetPos(), 20);
}

TEST_F(ThrdProgressTest, CancelIsSeenAtTheNextAskWhileThePopupStays)
{
    progress.SetRange(0, 1000);
    ASSERT_TRUE(progress.Start());
    CWnd* pCancel = Popup().GetDlgItem(IDCANCEL);
    ASSERT_NE(pCancel, nullptr);
    int stoppedAt = 0;
    for (int item = 1; item <= 1000; ++item) {
        // The user clicks while the job keeps the thread busy.
        if (item == 7)
            pCancel->PostMessage(BM_CLICK);
        progress.SetPos(item);
        if (progress.IsCancelled()) {
            stoppedAt = item;
            break;
        }
    }
    // The click was only posted, so it waits in the queue until SetPos or IsCancelled lets it
    // through. Both follow in the same pass, so the job stops at 7 and not at 8.
    EXPECT_EQ(stoppedAt, 7);
    EXPECT_TRUE(Popup().IsWindowVisible());
    progress.End();
    EXPECT_EQ(progress.GetPopup(), nullptr);
}

TEST_F(ThrdProgressTest, ThePopupPaintsWhileTheThreadIsBusy)
{
    progress.SetRange(0, 50);
    ASSERT_TRUE(progress.Start());
    for (int item = 1; item <= 50; ++item) {
        Popup().Invalidate();
        progress.SetPos(item);
        CRect invalid;
        // An empty update rectangle means that the paint was done inside SetPos.
        ASSERT_FALSE(Popup().GetUpdateRect(&invalid)) << item;
    }
}

TEST_F(ThrdProgressTest, AWorkersCallsArePostedAndTheLatestTextWins)
{
    progress.SetRange(0, 10);
    ASSERT_TRUE(progress.Start());
    std::thread worker([&] {
        // 30 lies beyond the first range of 0 to 10, so this range has to arrive before the
        // position.
        progress.SetRange(0, 40);
        progress.SetText("第 %d 筆", 1);
        progress.SetText("第 %d 筆", 2);
        progress.SetPos(30);
    });
    worker.join();
    EXPECT_EQ(Popup().GetPos(), 0);  // nothing is done on the worker
    ::DispatchWaitingMessages();
    EXPECT_EQ(Popup().GetPos(), 30);
    std::string text;
    CWnd* pLabel = Popup().GetWindow(GW_CHILD);
    ASSERT_NE(pLabel, nullptr);
    pLabel->GetWindowText(text);
    EXPECT_EQ(text, "第 2 筆");
}

TEST_F(ThrdProgressTest, ALongTextIsCutAtACharacterBoundary)
{
    progress.SetText("%s", std::string(300, 'a').append(300, 'b').c_str());
    ASSERT_TRUE(progress.Start());
    std::string text;
    Popup().GetWindow(GW_CHILD)->GetWindowText(text);
    // All 600 characters are single bytes, so the cut text has exactly kMaxText bytes.
    EXPECT_EQ(text.size(), CThrdProgress::kMaxText);
}
