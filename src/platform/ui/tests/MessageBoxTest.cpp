#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/MessageBoxDlg.h"
#include "platform/ui/QuestionDlg.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { GetRecordingUiSink().Clear(); }
    void TearDown() override
    {
        CDialog::SetModalHook({});
        uitest::Settle();
    }
};

TEST_F(MessageBoxTest, HeadlessBoxAnswersThroughTheSink)
{
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(AfxMessageBox("確定要刪除嗎?", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION), IDNO);
    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    EXPECT_EQ(AfxMessageBox("確定要刪除嗎?", MB_YESNO), IDYES);
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "確定要刪除嗎?");
    EXPECT_EQ(calls[0].type & MB_TYPEMASK, MB_YESNO);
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
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL, IDCANCEL},
        {MB_YESNO, {IDYES, IDNO}, IDYES, 0},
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
            for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
                if (d.GetDlgItem(id) != nullptr)
                    shown.push_back(id);
            }
            defaultId = LOWORD(d.GetDefID());
            d.SendMessage(WM_COMMAND, IDCANCEL);
            escapeKeptOpen = c.escape == 0 && ::IsWindow(d.GetSafeHwnd()) && d.IsWindowVisible();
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

TEST_F(MessageBoxTest, QuestionAnswersWithTheIndexOfTheButton)
{
    CQuestionDlg question("要如何處理?", "", {"儲存", "不儲存", "取消"}, 1);
    CDialog::SetModalHook([](CDialog& d) {
        EXPECT_EQ(LOWORD(d.GetDefID()), CQuestionDlg::kFirstChoice + 1);
        static_cast<CMessageBoxDlg&>(d).Choose(CQuestionDlg::kFirstChoice + 2);
    });
    EXPECT_EQ(question.DoModal(), 2);

    CQuestionDlg escaped("要如何處理?", "", {"儲存"}, 0);
    CDialog::SetModalHook([](CDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL); });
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
        if (&d == &outer) {
            innerAnswer = inner.DoModal();
            innermost.push_back(CDialog::GetInnermostModal());
            return;
        }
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
