/*
 * Checks the sink that shows message boxes, questions and progress as Qt windows, alone and over
 * other modal windows. A modal hook answers boxes as they open, by choosing an id or clicking a
 * button. BeginProgress returns with its window still showing, so tests reach that window through
 * the active modal widget. One fixture adds a main window and an application object, and a second
 * builds on it with a progress window; both note the owner and input state of what opens.
 */
#include "platform/ui/QtUiSink.h"

#include <QApplication>
#include <QSet>
#include <QWindow>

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
            // Dialogs of other kinds pass untouched. Question boxes are answered too, being
            // message boxes by type.
            if (auto* pBox = dynamic_cast<CMessageBoxDlg*>(&dialog))
                pBox->Choose(nID);
        });
    }
    ~CChooseWhenOpen() { CDialog::SetModalHook({}); }
    // A copy would clear the hook when destroyed, while the first object still relied on it.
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
    // The first chooser ended with its block, clearing its hook before this one sets another. The
    // id kFirstChoice + 1 comes back from AskQuestion as index 1.
    CChooseWhenOpen choose(CQuestionDlg::kFirstChoice + 1);
    EXPECT_EQ(sink.AskQuestion("選一個", "", {"第一", "第二", "第三"}, 0), 1);
}

TEST(QtUiSink, BoxAskedFromAWorkerOpensOnTheQtThread)
{
    CQtUiSink sink;
    CChooseWhenOpen choose(IDCANCEL);
    // 0 means not answered yet. It is atomic because the worker writes it while this thread polls
    // it.
    std::atomic<int> answer{0};
    std::thread worker([&] { answer = sink.MessageBox("資料已更新", "", MB_OKCANCEL); });
    // The box opens on this thread, so events must be pumped before join; joining first would
    // leave both threads waiting for each other.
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
    // Position 4 plus a step of 2.
    EXPECT_EQ(dialog->GetPos(), 6);
    EXPECT_FALSE(sink.IsProgressCancelled());
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(sink.IsProgressCancelled());
    // Cancel only raises a flag for the caller to ask about; taking the window down remains the
    // caller's call.
    sink.EndProgress();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

namespace {

// What a box, question or progress window raised inside a modal dialog found when it opened.
struct tagRAISED {
    CWnd* owner = nullptr;
    // Both defaults are failing values, so a window that never opened cannot pass.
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
        // The hook goes first, and the application lets go of the main window before that window
        // is destroyed.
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
            // The hook runs for the outer dialog and again, nested, for a box that raise opens.
            // raise returns once its window is answered, and only then is the outer dialog ended.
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
        // Noted before the click, which may close the window.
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
             // The click is made here and not left to the hook, because BeginProgress does not
             // wait for an answer.
             m_sink.BeginProgress("計算中", 0, 10);
             if (auto* progress = dynamic_cast<CProgressDlg*>(CWnd::FromWidget(QApplication::activeModalWidget())))
                 ClickInRaised(*progress, IDCANCEL);
             // Turns the flag into an id, so that progress fits the same expected column as the
             // boxes.
             answer = m_sink.IsProgressCancelled() ? IDCANCEL : 0;
             m_sink.EndProgress();
         },
         IDCANCEL, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Cleared for each case, so that no result of the one before can pass for this one.
        answer = 0;
        m_raised = {};
        CDialog* innermost = nullptr;
        InsideDialog(
            [&] {
                // Taken before raise, while the dialog opened by InsideDialog is still the
                // innermost; that dialog is not visible from here otherwise.
                innermost = CDialog::GetInnermostModal();
                c.raise();
            },
            c.button);
        EXPECT_EQ(answer, c.expected);
        EXPECT_TRUE(m_raised.enabled);
        EXPECT_NE(innermost, nullptr);
        EXPECT_EQ(m_raised.owner, innermost);
        // Enabled again now that the dialog which disabled it has closed.
        EXPECT_TRUE(m_main.IsWindowEnabled());
    }
    EXPECT_EQ(CDialog::GetInnermostModal(), nullptr);
}

}  // namespace

namespace {

// The windows that Qt's modality refuses input to now (it tells them WindowBlocked).
class CBlockedWindows : public QObject {
public:
    CBlockedWindows() { QApplication::instance()->installEventFilter(this); }
    ~CBlockedWindows() override { QApplication::instance()->removeEventFilter(this); }
    CBlockedWindows(const CBlockedWindows&) = delete;
    CBlockedWindows& operator=(const CBlockedWindows&) = delete;
    bool IsBlocked(const QWidget* window) const
    {
        // The event may have been noted for the widget or for its native window, so both are
        // looked up. Without a native window the handle is null, which is never in the set.
        return m_blocked.contains(window) || m_blocked.contains(window->windowHandle());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            m_blocked.insert(watched);
        else if (event->type() == QEvent::WindowUnblocked)
            m_blocked.remove(watched);
        // The filter only watches; returning true would keep the event from its receiver.
        return false;
    }

private:
    QSet<const QObject*> m_blocked;
};

// What a modal window opened while the progress window shows found when it opened.
struct tagOVER_PROGRESS {
    CDialog* dialog = nullptr;
    CWnd* owner = nullptr;
    bool transientForOwner = false;  // what a window manager stacks it above
    // Starts as blocked, and the other flags as false, so a field left unset fails its check.
    bool blocked = true;
    bool enabled = false;
    bool clearOfProgress = false;  // readable whatever a window manager stacks on top
};

// The main window with the sink's progress window over it; each modal window that opens is
// noted and answered with a click on its button nID.
class QtUiSinkOverProgress : public QtUiSinkInsideDialog {
protected:
    QtUiSinkOverProgress()
    {
        m_sink.BeginProgress("正在匯入上市公司資料財務數據", 0, 10);
        m_pProgress = dynamic_cast<CProgressDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
    }
    // Runs before the base destructor, so the progress window is gone before the main window is
    // destroyed.
    ~QtUiSinkOverProgress() override { m_sink.EndProgress(); }
    void AnswerEachWith(int nID, const std::function<void()>& inside = {})
    {
        // inside is captured by value, since the argument may be a temporary that is gone when the
        // hook runs.
        CDialog::SetModalHook([this, nID, inside](CDialog& dialog) {
            QWidget* outer = dialog.GetWidget();
            const QWindow* owner = dialog.GetOwner() != nullptr ? dialog.GetOwner()->GetWidget()->windowHandle() : nullptr;
            CRect mine, progress;
            dialog.GetWindowRect(&mine);
            m_pProgress->GetWindowRect(&progress);
            // The values follow the field order of tagOVER_PROGRESS. IntersectRect gives false
            // when the rectangles share no area: a box whose top is 200 stands clear of a progress
            // window whose bottom is 200.
            m_opened.push_back({&dialog, dialog.GetOwner(),
                                owner != nullptr && outer->windowHandle()->transientParent() == owner,
                                m_blocked.IsBlocked(outer), outer->isEnabled(), !CRect().IntersectRect(mine, progress)});
            // The window has just been added, so a size of 1 marks the first one. A box that
            // inside raises comes through this hook with size 2 and does not run inside again.
            if (inside && m_opened.size() == 1)
                inside();
            if (CWnd* button = dialog.GetDlgItem(nID))
                Click(button->GetWidget());
        });
    }

    // Built before the constructor body calls BeginProgress, so it also sees the windows which
    // that call blocks.
    CBlockedWindows m_blocked;
    CProgressDlg* m_pProgress = nullptr;
    std::vector<tagOVER_PROGRESS> m_opened;
};

TEST_F(QtUiSinkOverProgress, AModalWindowOpenedWhileTheProgressShowsBelongsToItStandsClearAndTakesTheClick)
{
    ASSERT_NE(m_pProgress, nullptr);
    int answer = 0;
    const struct {
        const char* kind;
        std::function<void()> open;
        int button;
        int expected;
    } cases[] = {
        {"message box", [&] { answer = m_sink.MessageBox("操作取消", "", MB_OKCANCEL); }, IDCANCEL, IDCANCEL},
        {"question", [&] { answer = m_sink.AskQuestion("是否匯入以上數據?", "", {"是", "否"}, 0); },
         CQuestionDlg::kFirstChoice + 1, 1},
        {"dialog given the main window as its parent",
         [&] { answer = static_cast<int>(CMessageBoxDlg("是否繼續?", "", MB_YESNO, &m_main).DoModal()); }, IDNO, IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_opened.clear();
        AnswerEachWith(c.button);
        c.open();
        EXPECT_EQ(answer, c.expected);
        ASSERT_EQ(m_opened.size(), 1u);
        // Holds for the third case too, where the main window was given as parent: the progress
        // window over it becomes the owner.
        EXPECT_EQ(m_opened[0].owner, m_pProgress);
        EXPECT_TRUE(m_opened[0].transientForOwner);
        EXPECT_FALSE(m_opened[0].blocked);
        EXPECT_TRUE(m_opened[0].enabled);
        EXPECT_TRUE(m_opened[0].clearOfProgress);
        EXPECT_TRUE(m_pProgress->IsWindowVisible());
        // The progress window stays usable, so that its Cancel can still be pressed after the box.
        EXPECT_TRUE(m_pProgress->IsWindowEnabled());
    }
}

TEST_F(QtUiSinkOverProgress, ABoxRaisedFromADialogOverTheProgressBelongsToThatDialog)
{
    int inner = 0;
    // This box opens while the first is still waiting for its click, so the first is answered
    // last.
    AnswerEachWith(IDOK, [&] { inner = m_sink.MessageBox("數目有誤", "", MB_OK); });
    EXPECT_EQ(m_sink.MessageBox("是否繼續?", "", MB_OK), IDOK);
    EXPECT_EQ(inner, IDOK);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[0].owner, m_pProgress);
    // The dialog pointer is only compared here; the box it points to has already closed.
    EXPECT_EQ(m_opened[1].owner, m_opened[0].dialog);
    EXPECT_TRUE(m_opened[1].transientForOwner);
    EXPECT_FALSE(m_opened[1].blocked);
}

}  // namespace
