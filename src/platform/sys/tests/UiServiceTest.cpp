/*
 * Exercises the calls for message boxes, questions, progress and message pumping while a recording
 * sink stands in for the screen, then reads back what the sink logged and answered. The fixture
 * installs its own sink before a test and withdraws it afterwards, so a test finds just its own
 * calls in the log. The last test runs without the fixture and relies on the shared fallback sink.
 */
#include <gtest/gtest.h>

#include "platform/sys/MsgWnd.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

using Kind = CRecordingUiSink::Kind;

class UiService : public ::testing::Test {
protected:
    void SetUp() override { SetUiSink(&sink); }
    // The service holds the address of a fixture member, so it must be withdrawn before the
    // fixture is destroyed. From then on the shared recording sink serves again.
    void TearDown() override { SetUiSink(nullptr); }

    CRecordingUiSink sink;
};

class CCountWnd : public CMsgWnd {
public:
    int count = 0;

protected:
    LRESULT OnCount(WPARAM, LPARAM)
    {
        ++count;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountWnd, CMsgWnd)
    ON_MESSAGE(WM_APP, OnCount)
END_MESSAGE_MAP()

}  // namespace

TEST(RecordingUiSink, AnswersWithTheDefaultButton)
{
    // The default is counted in the order of the box's buttons: MB_ABORTRETRYIGNORE with
    // MB_DEFBUTTON2 picks the second of Abort, Retry, Ignore, so IDRETRY. Icon bits must not
    // change the result.
    const struct {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_OK | MB_DEFBUTTON3, IDOK},  // no third button: the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRecordingUiSink::DefaultAnswer(c.type), c.answer) << c.type;
}

TEST_F(UiService, MessageBoxesAreRecordedAndAnswered)
{
    EXPECT_EQ(AfxMessageBox("系統檔案不全，請重新安裝"), IDOK);
    EXPECT_EQ(AfxMessageBox("Save?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    sink.SetMessageBoxAnswer(IDYES);
    EXPECT_EQ(::MessageBox(nullptr, "Text", "Title", MB_YESNO), IDYES);
    const auto calls = sink.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::MessageBox);
    EXPECT_EQ(calls[0].text, "系統檔案不全，請重新安裝");
    EXPECT_EQ(calls[0].type, MB_OK);
    EXPECT_EQ(calls[1].value, IDNO);
    EXPECT_EQ(calls[2].caption, "Title");
    EXPECT_EQ(calls[2].value, IDYES);
}

TEST_F(UiService, QuestionsAnswerWithTheDefaultOrTheSetButton)
{
    const std::vector<std::string> buttons = {"Stop", "Go on", "Cancel"};
    // Buttons are numbered from 0, so the default 1 means "Go on" and the answer 2 below means
    // "Cancel".
    EXPECT_EQ(AskQuestion("Stop the download?", buttons, 1), 1);
    sink.SetQuestionAnswer(2);
    EXPECT_EQ(AskQuestion("Again?", buttons, 1, "Title"), 2);
    const auto calls = sink.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::Question);
    EXPECT_EQ(calls[0].buttons, buttons);
    EXPECT_EQ(calls[1].caption, "Title");
}

TEST_F(UiService, ProgressIsRecordedWithItsPosition)
{
    BeginProgress("Export", 0, 10);
    StepProgress();
    StepProgress(2);
    // A step without an argument counts 1, so 0 + 1 + 2 gives 3.
    EXPECT_EQ(sink.ProgressPos(), 3);
    SetProgressPos(8);
    SetProgressText("TW");
    EXPECT_FALSE(IsProgressCancelled());
    sink.SetCancelled(true);
    EXPECT_TRUE(IsProgressCancelled());
    EndProgress();
    const auto calls = sink.Calls();
    // Both cancel queries are logged, while SetCancelled and ProgressPos, being calls on the sink
    // itself, leave no entry.
    const std::vector<Kind> kinds = {Kind::BeginProgress, Kind::StepProgress, Kind::StepProgress,
                                     Kind::ProgressPos,   Kind::ProgressText, Kind::CancelQuery,
                                     Kind::CancelQuery,   Kind::EndProgress};
    ASSERT_EQ(calls.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(calls[i].kind, kinds[i]) << i;
    EXPECT_EQ(calls[0].upper, 10);
    EXPECT_EQ(sink.ProgressPos(), 8);
}

TEST_F(UiService, PumpDispatchesTheThreadsWaitingMessagesAndKeepsTheQuit)
{
    CCountWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Pump", 0, 0, 0, 0, 0, nullptr, 0));
    wnd.PostMessage(WM_APP);
    wnd.PostMessage(WM_APP);
    // Posting just queues the two messages; the handler runs inside this call, on this thread.
    PumpWaitingMessages();
    EXPECT_EQ(wnd.count, 2);
    ::PostQuitMessage(3);
    // Posted after the quit request and still dispatched by the next pump, which shows that a
    // waiting quit does not stop the pumping.
    wnd.PostMessage(WM_APP);
    PumpWaitingMessages();
    EXPECT_EQ(wnd.count, 3);
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);  // posted again for the loop outside, with code 0
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_EQ(sink.Calls().size(), 2u);
    wnd.DestroyWindow();
}

TEST(UiServiceDefault, TheRecordingSinkServesWhenNoneIsInstalled)
{
    EXPECT_EQ(GetUiSink(), &GetRecordingUiSink());
    // This sink is shared by the whole process, so entries left by earlier users would upset the
    // count below.
    GetRecordingUiSink().Clear();
    EXPECT_EQ(AfxMessageBox("headless", MB_OKCANCEL), IDOK);
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 1u);
}
