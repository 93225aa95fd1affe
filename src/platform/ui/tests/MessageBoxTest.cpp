/*
 * Drives message and question boxes without a person at the screen. A modal hook runs for each
 * dialog that opens; in it a test inspects the box, presses keys, sends commands or ends the
 * loops, and DoModal then returns the answer to compare. The headless test takes its answers from
 * the recording sink instead. Hook and sink are shared by all the tests, so the fixture empties
 * the sink's record before each one and removes the hook after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KeyHeld.h"
#include "UiTestSupport.h"
#include "platform/base/Clock.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/MessageBoxDlg.h"
#include "platform/ui/QuestionDlg.h"
#include "platform/ui/VirtualKeys.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { GetRecordingUiSink().Clear(); }
    void TearDown() override
    {
        // Hooks here capture locals of their test by reference, so one left in place would touch
        // dead objects when a later dialog opens.
        CDialog::SetModalHook({});
        uitest::Settle();
    }
};

TEST_F(MessageBoxTest, HeadlessBoxAnswersThroughTheSink)
{
    // An answer of 0 stands for none given, and the box then answers with its default button: the
    // second of Yes and No, hence IDNO.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(AfxMessageBox("確定要刪除嗎?", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION), IDNO);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    EXPECT_EQ(AfxMessageBox("確定要刪除嗎?", MB_YESNO), IDYES);
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "確定要刪除嗎?");
    // The mask drops the icon and default-button bits and leaves the set of buttons.
    EXPECT_EQ(calls[0].type & MB_TYPEMASK, MB_YESNO);
    // Back to no set answer, so that IDYES does not carry over into later tests.
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

TEST_F(MessageBoxTest, BoxShowsTheButtonsOfItsTypeAndAnswersWithTheChosenOne)
{
    struct Case {
        UINT type;
        std::vector<int> ids;
        int defaultId;
        int escape;  // 0: Escape does nothing
    };
    // Escape gives Cancel where the box has it, No for Yes and No, and OK when that is the sole
    // button. Abort, Retry and Ignore leave it without an answer.
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, IDYES, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, {IDYES, IDNO, IDCANCEL}, IDNO, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT, 0},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY, IDCANCEL},
    };
    for (const Case& c : cases) {
        CMessageBoxDlg box("訊息", "標題", c.type | MB_ICONINFORMATION);
        std::vector<int> shown;
        int defaultId = 0;
        bool escapeKeptOpen = false;
        CDialog::SetModalHook([&](CDialog& d) {
            // Asks for each standard id in a fixed order that differs from the order in the table,
            // which is why both lists are sorted before they are compared.
            for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
                if (d.GetDlgItem(id) != nullptr)
                    shown.push_back(id);
            }
            defaultId = LOWORD(d.GetDefID());
            // This is the command Escape gives in a dialog. It is sent, not posted, so its effect
            // can be checked on the next line.
            d.SendMessage(WM_COMMAND, IDCANCEL);
            escapeKeptOpen = c.escape == 0 && ::IsWindow(d.GetSafeHwnd()) && d.IsWindowVisible();
            // A box that ignores Escape needs another way out; its last button is chosen, so the
            // Abort, Retry and Ignore box answers IDIGNORE.
            if (c.escape == 0)
                static_cast<CMessageBoxDlg&>(d).Choose(c.ids.back());
        });
        const INT_PTR answer = box.DoModal();
        std::sort(shown.begin(), shown.end());
        std::vector<int> expected = c.ids;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.type;
        EXPECT_EQ(defaultId, c.defaultId) << c.type;
        EXPECT_EQ(answer, c.escape != 0 ? c.escape : c.ids.back()) << c.type;
        if (c.escape == 0) {
            EXPECT_TRUE(escapeKeptOpen) << c.type;
        }
    }
}

// The box the keys reach: it notes the first command a key gave it.
class CKeyedBox : public CMessageBoxDlg {
public:
    using CMessageBoxDlg::CMessageBoxDlg;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles the command, which may end the box. Later commands
        // leave the first one in place, and the hook's wait ends as soon as this is not 0.
        if (m_nFirst == 0)
            m_nFirst = LOWORD(wParam);
        return CMessageBoxDlg::OnCommand(wParam, lParam);
    }
    int m_nFirst = 0;
};

// Keys pressed as on the keyboard, the box active: a button answers to the key its text names,
// with or without Alt; Escape to Cancel, else No; Enter to the default button.
TEST_F(MessageBoxTest, TheKeysTheButtonsNameGiveTheirAnswers)
{
    struct Case {
        UINT type;
        BYTE held;  // 0: none
        BYTE vk;
        INT_PTR answer;  // 0: none, the box stays open
    };
    // Rows with answer 0 expect IDCANCEL from DoModal. Their boxes have no Cancel button, so that
    // result cannot be confused with a button press. Ctrl with N is such a row: a mnemonic works
    // bare or with Alt, not with Ctrl.
    const Case cases[] = {
        {MB_YESNO, 0, 'Y', IDYES},
        {MB_YESNO, 0, 'N', IDNO},
        {MB_YESNO, VK_MENU, 'N', IDNO},
        {MB_YESNO, VK_MENU, 'Y', IDYES},
        {MB_YESNO, 0, VK_ESCAPE, IDNO},
        {MB_YESNO, 0, VK_RETURN, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, 0, VK_RETURN, IDNO},
        {MB_YESNOCANCEL, 0, 'N', IDNO},
        {MB_YESNOCANCEL, 0, VK_ESCAPE, IDCANCEL},
        {MB_OKCANCEL, 0, VK_ESCAPE, IDCANCEL},
        {MB_OK, 0, VK_ESCAPE, IDOK},
        {MB_RETRYCANCEL, 0, 'R', IDRETRY},
        {MB_ABORTRETRYIGNORE, 0, 'I', IDIGNORE},
        {MB_ABORTRETRYIGNORE, 0, VK_ESCAPE, 0},
        {MB_YESNO, 0, 'X', 0},
        {MB_YESNO, VK_CONTROL, 'N', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " key " + std::to_string(c.vk) + " held " + std::to_string(c.held));
        CKeyedBox box("系統指標,建議不要隨便改動算法!\n是否繼續?", "", c.type | MB_ICONQUESTION);
        CDialog::SetModalHook([&](CDialog&) {
            {
                // The held key lives only in this inner block, so it spans the press and release
                // of the other key and is gone before the wait starts.
                std::unique_ptr<CKeyHeld> held = c.held != 0 ? std::make_unique<CKeyHeld>(c.held) : nullptr;
                keybd_event(c.vk, 0, 0, 0);
                keybd_event(c.vk, 0, KEYEVENTF_KEYUP, 0);
            }
            // A button's own mnemonic clicks it a moment later.
            for (const ULONGLONG end = GetTickCount64() + 2000; box.m_nFirst == 0 && GetTickCount64() < end;)
                uitest::Settle();
        });
        // Unanswered, the box is ended as the program ends one: none of these boxes has Cancel.
        EXPECT_EQ(box.DoModal(), c.answer != 0 ? c.answer : IDCANCEL);
    }
}

TEST_F(MessageBoxTest, QuestionAnswersWithTheIndexOfTheButton)
{
    // The last argument is the index of the default button: 1 makes the second button the default,
    // with id kFirstChoice + 1.
    CQuestionDlg question("要如何處理?", "", {"儲存", "不儲存", "取消"}, 1);
    CDialog::SetModalHook([](CDialog& d) {
        EXPECT_EQ(LOWORD(d.GetDefID()), CQuestionDlg::kFirstChoice + 1);
        static_cast<CMessageBoxDlg&>(d).Choose(CQuestionDlg::kFirstChoice + 2);
    });
    // Button ids are kFirstChoice plus the index, and DoModal gives the index back: kFirstChoice +
    // 2 becomes 2, the third button.
    EXPECT_EQ(question.DoModal(), 2);

    CQuestionDlg escaped("要如何處理?", "", {"儲存"}, 0);
    CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL); });
    // Escape picks no button, and -1 cannot be mistaken for an index.
    EXPECT_EQ(escaped.DoModal(), -1);
}

TEST_F(MessageBoxTest, ABoxThatTheProgramEndsGivesTheAnswerThatDoesTheLeast)
{
    const struct {
        UINT type;
        INT_PTR answer;
    } cases[] = {
        {MB_OK, IDOK},         {MB_OKCANCEL, IDCANCEL},    {MB_YESNOCANCEL, IDCANCEL},       {MB_YESNO, IDNO},
        {MB_RETRYCANCEL, IDCANCEL}, {MB_ABORTRETRYIGNORE, IDABORT},
    };
    for (const auto& c : cases) {
        CMessageBoxDlg box("確定嗎?", "", c.type);
        CDialog::SetModalHook([](CDialog&) { CDialog::EndModalLoops(); });
        EXPECT_EQ(box.DoModal(), c.answer) << c.type;
    }
    // The hook set in the last pass of the loop is still in place and ends this question as well.
    CQuestionDlg question("要如何處理?", "", {"儲存", "不儲存"}, 0);
    EXPECT_EQ(question.DoModal(), -1);
}

TEST_F(MessageBoxTest, EndingTheModalLoopsEndsEveryRunningBoxWithCancelInnermostFirst)
{
    CMessageBoxDlg outer("正在編輯", "", MB_YESNOCANCEL);
    CMessageBoxDlg inner("要存檔嗎?", "", MB_OKCANCEL);
    std::vector<const CDialog*> innermost;
    INT_PTR innerAnswer = 0;
    CDialog::SetModalHook([&](CDialog& d) {
        innermost.push_back(CDialog::GetInnermostModal());
        // One hook serves both boxes and tells them apart by address. The inner box runs inside
        // the outer one's hook call, so the notes come in the order outer, inner, then two nulls.
        if (&d == &outer) {
            innerAnswer = inner.DoModal();
            innermost.push_back(CDialog::GetInnermostModal());
            return;
        }
        // Returns while both DoModal calls are still on the stack, yet no box counts as innermost
        // from here on.
        CDialog::EndModalLoops();
        innermost.push_back(CDialog::GetInnermostModal());
    });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(innerAnswer, IDCANCEL);
    // Each box was the innermost while it ran, and none was once the loops were ended.
    EXPECT_EQ(innermost, (std::vector<const CDialog*>{&outer, &inner, nullptr, nullptr}));
    EXPECT_EQ(CDialog::GetInnermostModal(), nullptr);
}

}  // namespace
