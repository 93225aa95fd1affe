#include "platform/ui/QtUiSink.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "UiTestSupport.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/MessageBoxDlg.h"
#include "platform/ui/ProgressDlg.h"
#include "platform/ui/QuestionDlg.h"

using namespace uitest;

namespace {

// Presses the button with this id in each box that opens, until the test ends.
class CChooseWhenOpen {
public:
    explicit CChooseWhenOpen(int nID)
    {
        CDialog::SetModalHook([nID](CDialog& dialog) {
            if (auto* pBox = dynamic_cast<CMessageBoxDlg*>(&dialog))
                pBox->Choose(nID);
        });
    }
    ~CChooseWhenOpen() { CDialog::SetModalHook({}); }
    CChooseWhenOpen(const CChooseWhenOpen&) = delete;
    CChooseWhenOpen& operator=(const CChooseWhenOpen&) = delete;
};

}  // namespace

TEST(QtUiSink, MessageBoxAnswersWithTheButtonChosen)
{
    CQtUiSink sink;
    {
        CChooseWhenOpen choose(IDNO);
        EXPECT_EQ(sink.MessageBox("真的要離開嗎?", "Lanwisp", MB_YESNO | MB_ICONQUESTION), IDNO);
    }
    CChooseWhenOpen choose(CQuestionDlg::kFirstChoice + 1);
    EXPECT_EQ(sink.AskQuestion("選一個", "", {"第一", "第二", "第三"}, 0), 1);
}

TEST(QtUiSink, BoxAskedFromAWorkerOpensOnTheQtThread)
{
    CQtUiSink sink;
    CChooseWhenOpen choose(IDCANCEL);
    std::atomic<int> answer{0};
    std::thread worker([&] { answer = sink.MessageBox("資料已更新", "", MB_OKCANCEL); });
    EXPECT_TRUE(PumpUntil([&] { return answer.load() != 0; }));
    worker.join();
    EXPECT_EQ(answer.load(), IDCANCEL);
}

TEST(QtUiSink, ProgressFollowsItsCallsAndReportsCancel)
{
    CQtUiSink sink;
    sink.BeginProgress("安裝中", 0, 10);
    sink.SetProgressPos(4);
    sink.StepProgress(2);
    auto* dialog = dynamic_cast<CProgressDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetPos(), 6);
    EXPECT_FALSE(sink.IsProgressCancelled());
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(sink.IsProgressCancelled());
    sink.EndProgress();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
