#include "platform/ui/QtUiSink.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "UiTestSupport.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/MessageBoxDlg.h"
#include "platform/ui/ProgressDlg.h"
#include "platform/ui/QuestionDlg.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"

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

namespace {

// What a box, question or progress window raised inside a modal dialog found when it opened.
struct tagRAISED {
    CWnd* owner = nullptr;
    bool enabled = false;
};

// A main window that a modal dialog of its own disables while it runs; inside that dialog the
// test raises what the user must answer, and answers it with a click.
class QtUiSinkInsideDialog : public ::testing::Test {
protected:
    QtUiSinkInsideDialog()
    {
        m_main.CreateEx(0, nullptr, "主視窗", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0);
        m_main.ShowWindow(SW_SHOW);
        m_app.m_pMainWnd = &m_main;
    }
    ~QtUiSinkInsideDialog() override
    {
        CDialog::SetModalHook({});
        m_app.m_pMainWnd = nullptr;
        m_main.DestroyWindow();
        Settle();
    }
    // Runs raise inside an open dialog of the main window; each modal window raise opens is
    // clicked on its button nID.
    void InsideDialog(const std::function<void()>& raise, int nID)
    {
        CMessageBoxDlg outer("編輯中", "", MB_OKCANCEL, &m_main);
        CDialog::SetModalHook([&](CDialog& dialog) {
            if (&dialog == &outer) {
                raise();
                dialog.EndDialog(IDOK);
                return;
            }
            ClickInRaised(dialog, nID);
        });
        EXPECT_EQ(outer.DoModal(), IDOK);
    }
    void ClickInRaised(CDialog& raised, int nID)
    {
        m_raised = {raised.GetOwner(), raised.GetWidget()->isEnabled()};
        if (CWnd* button = raised.GetDlgItem(nID))
            Click(button->GetWidget());
    }

    CWinApp m_app{"sink"};
    CWnd m_main;
    CQtUiSink m_sink;
    tagRAISED m_raised;
};

TEST_F(QtUiSinkInsideDialog, WhatTheUserMustAnswerIsOwnedByTheDialogAndTakesTheClick)
{
    int answer = 0;
    const struct {
        const char* kind;
        std::function<void()> raise;
        int button;
        int expected;
    } cases[] = {
        {"message box", [&] { answer = m_sink.MessageBox("內容已修改, 要存檔嗎?", "", MB_YESNO); }, IDNO, IDNO},
        {"question", [&] { answer = m_sink.AskQuestion("選一個", "", {"甲", "乙"}, 0); }, CQuestionDlg::kFirstChoice + 1,
         1},
        {"progress",
         [&] {
             m_sink.BeginProgress("計算中", 0, 10);
             if (auto* progress = dynamic_cast<CProgressDlg*>(CWnd::FromWidget(QApplication::activeModalWidget())))
                 ClickInRaised(*progress, IDCANCEL);
             answer = m_sink.IsProgressCancelled() ? IDCANCEL : 0;
             m_sink.EndProgress();
         },
         IDCANCEL, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        answer = 0;
        m_raised = {};
        CDialog* innermost = nullptr;
        InsideDialog(
            [&] {
                innermost = CDialog::GetInnermostModal();
                c.raise();
            },
            c.button);
        EXPECT_EQ(answer, c.expected);
        EXPECT_TRUE(m_raised.enabled);
        EXPECT_NE(innermost, nullptr);
        EXPECT_EQ(m_raised.owner, innermost);
        EXPECT_TRUE(m_main.IsWindowEnabled());
    }
    EXPECT_EQ(CDialog::GetInnermostModal(), nullptr);
}

}  // namespace
