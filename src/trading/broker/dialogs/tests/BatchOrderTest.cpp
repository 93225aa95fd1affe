// The batch-order dialog as the order pane makes it: modeless, without a parent.
#include "trading/broker/dialogs/BatchOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/MessageApi.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "res/BrokerDialogRes.h"

namespace {

// The texts of the message boxes recorded since the last Clear, in order; other recorded calls are
// skipped.
std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox)
            texts.push_back(call.text);
    return texts;
}

// The recording sink is shared by the whole process, so it is cleared before and after each test
// to keep messages from leaking into the next one.
class BatchOrderTest : public ::testing::Test {
protected:
    BatchOrderTest()
    {
        GetRecordingUiSink().Clear();
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(m_dlg.CreateModeless());
    }
    ~BatchOrderTest() override
    {
        m_dlg.DestroyWindow();
        GetRecordingUiSink().Clear();
    }
    // SendMessage returns after the click has been handled, so the results can be checked on the
    // next line.
    void Ok() { m_dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK); }

    CBatchOrder m_dlg;
};

TEST_F(BatchOrderTest, OkChecksTheLotsPerBatchAndTheInterval)
{
    EXPECT_EQ(m_dlg.GetParent(), nullptr);
    EXPECT_FALSE(m_dlg.IsWindowVisible()) << "made hidden";
    m_dlg.ShowWindow(SW_SHOW);
    struct tagCASE {
        const char* lots;
        const char* interval;
        const char* message;  // empty: taken
    };
    // The refused values lie just outside the limits: 0 and 100000 around 1 to 99999, 0 and 61
    // around 1 to 60. The first row has both fields wrong and expects the lots message alone, so
    // the lots are checked first and the check stops there.
    const tagCASE cases[] = {
        {"0", "0", "請輸入介於 1 和 99999 之間的整數。"},
        {"100000", "5", "請輸入介於 1 和 99999 之間的整數。"},
        {"10", "0", "請輸入介於 1 和 60 之間的整數。"},
        {"10", "61", "請輸入介於 1 和 60 之間的整數。"},
        {"99999", "60", ""},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::string(c.lots) + " " + c.interval);
        GetRecordingUiSink().Clear();
        // Shown again for each case, so the visibility check does not depend on how the previous
        // case ended.
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.SetDlgItemText(IDC_BATCH_LOTS, c.lots);
        m_dlg.SetDlgItemText(IDC_BATCH_INTERVAL, c.interval);
        Ok();
        if (*c.message != '\0') {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_TRUE(m_dlg.IsWindowVisible()) << "a refused OK keeps the dialog";
        } else {
            EXPECT_TRUE(Messages().empty());
            // These numbers belong to the one accepted row, 99999 and 60; another accepted row
            // would need its own expected values.
            EXPECT_EQ(m_dlg.m_nLotsPerBatch, 99999);
            EXPECT_EQ(m_dlg.m_nIntervalSeconds, 60);
            EXPECT_EQ(m_dlg.m_nPriceRule, -1) << "no price rule chosen";
        }
    }
}

TEST_F(BatchOrderTest, EveryShowingCentresItOnTheWorkArea)
{
    m_dlg.m_strContract = "TXF2501";
    m_dlg.m_strBuySell = "買入";
    m_dlg.UpdateData(FALSE);
    // Between showings the window is moved to 5,5 and hidden, so the second and third rounds pass
    // only if showing it centres it again.
    for (int i = 0; i < 3; ++i) {
        m_dlg.ShowWindow(SW_SHOW);
        uitest::Settle();
        CRect rect;
        m_dlg.GetWindowRect(&rect);
        // The first showing measures the window before its frame is known.
        const int slack = i == 0 ? 3 : 0;
        // With a work area 1920 wide and a dialog 400 wide, left should be (1920 - 400) / 2 = 760.
        EXPECT_NEAR(rect.left, (GetSystemMetrics(SM_CXFULLSCREEN) - rect.Width()) / 2, slack) << i;
        EXPECT_NEAR(rect.top, (GetSystemMetrics(SM_CYFULLSCREEN) - rect.Height()) / 2, slack) << i;
        m_dlg.MoveWindow(5, 5, rect.Width(), rect.Height());
        m_dlg.ShowWindow(SW_HIDE);
    }
    std::string text;
    m_dlg.GetDlgItemText(IDC_BATCH_CONTRACT, text);
    EXPECT_EQ(text, "TXF2501");
    m_dlg.GetDlgItemText(IDC_BATCH_SENT, text);
    // text still held the contract before this read, so an empty string shows that the counter's
    // own text was fetched.
    EXPECT_EQ(text, "") << "the counters start empty";
}

}  // namespace
