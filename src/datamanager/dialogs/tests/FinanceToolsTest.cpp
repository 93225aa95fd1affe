// The quote list's finance tools: extracting finance data from company texts, with its
// questions, and the finance editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "datamanager/dialogs/F10FinanceImport.h"
#include "datamanager/dialogs/FinDataEditDlg.h"
#include "foundation/tests/FixedClock.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "res/FinanceDialogRes.h"
#include "res/SettingsDialogRes.h"

namespace {

// Fixture for the extraction: a temporary install with a template and three company texts, a
// market whose text folder points at them, and a fixed clock that decides the report date. Message
// boxes are answered by the sink, the question for each security by the modal hook that Answer
// installs.
class FinanceToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CStkMarket& tw = m_store.Market("TW");
        for (const char* code : {"2330", "1101", "2002"}) m_stks.push_back(m_store->AddStk(&tw, code, code, {}));
        std::filesystem::create_directories(m_install.Path() + "/F10");
        tw.m_texts[1] = m_install.Path() + "/F10";
        // Each template line ties a label to a finance item number: 股本 goes to item 1 and 每股盈餘 to
        // item 33, the numbers the tests pass to Value.
        Write("System/F10FIT.TXT", "{ 股本與盈餘\r\n}\r\n股本*1*\r\n每股盈餘*33*\r\n");
        Write("F10/2330.txt", "股本 1,000\r\n每股盈餘 2.5\r\n");
        Write("F10/1101.txt", "股本 500\r\n每股盈餘 -1.5\r\n");
        // This text has no 每股盈餘 line, so one of the three securities supplies a single value.
        Write("F10/2002.txt", "股本 300\r\n");
        GetRecordingUiSink().Clear();
        // Yes to the opening question; with No the extraction ends before it asks about any
        // security.
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    }
    void TearDown() override
    {
        CDialog::SetModalHook({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        GetRecordingUiSink().SetCancelled(false);
    }
    // Converts the UTF-8 literals to code page 950 and writes in binary mode, so the bytes and the
    // \r\n line ends reach the file unchanged.
    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_install.Path() + "/" + name, std::ios::binary) << Utf8ToCp950(text);
    }
    // Answers the questions in turn: a button id, or IDCANCEL to close the question.
    void Answer(std::vector<int> answers)
    {
        m_answers = std::move(answers);
        CDialog::SetModalHook([this](CDialog& d) {
            const size_t i = static_cast<size_t>(m_asked++);
            // Questions beyond the prepared answers are closed, so an unexpected one cannot block
            // the test. m_asked still counts it, and a test that checks the count notices. The
            // counter is not reset by Answer.
            const int answer = i < m_answers.size() ? m_answers[i] : IDCANCEL;
            if (answer == IDCANCEL) d.EndDialog(IDCANCEL);
            else d.GetDlgItem(answer)->SendMessage(BM_CLICK);
        });
    }
    float Value(size_t stk, int item) const { return m_stks[stk]->GetFinanceValue(item); }

    CFixedClock m_clock{LocalTime(2026, 5, 20, 10, 0, 0)};
    CTempInstall m_install;
    // Built from m_install, so it must be declared after it: members are constructed in this order
    // and destroyed in reverse.
    CTestStore m_store{m_install};
    StkArray m_stks;
    std::vector<int> m_answers;
    int m_asked = 0;
};

TEST_F(FinanceToolsTest, EachSecurityIsAskedForAndYesToAllStoresTheRestUnasked)
{
    // No passes over 2330. The second answer, given at 1101, also covers 2002, hence two questions
    // and two stored securities.
    Answer({IDNO, IDC_QUERY_YES_ALL});
    EXPECT_EQ(ExtractF10Finance(m_stks), 2);
    EXPECT_EQ(m_asked, 2);
    EXPECT_FLOAT_EQ(Value(0, 1), 0);  // passed over
    EXPECT_FLOAT_EQ(Value(1, 1), 500);
    EXPECT_FLOAT_EQ(Value(1, 33), -1.5f);
    EXPECT_FLOAT_EQ(Value(2, 1), 300);
    EXPECT_EQ(m_stks[1]->CopyFinance().time, LocalTime(2026, 5, 20, 10, 0, 0));
}

TEST_F(FinanceToolsTest, ClosingTheQuestionKeepsWhatWasStoredAndCountsIt)
{
    Answer({IDYES, IDYES, IDCANCEL});
    EXPECT_EQ(ExtractF10Finance(m_stks), 2);
    // The text says 1,000; the thousands comma is dropped in the conversion.
    EXPECT_FLOAT_EQ(Value(0, 1), 1000);
    EXPECT_FLOAT_EQ(Value(0, 33), 2.5f);
    EXPECT_FLOAT_EQ(Value(2, 1), 0);
}

TEST_F(FinanceToolsTest, InJanuaryTheReportIsLastYearsAndAMissingTemplateStoresNothing)
{
    // In January the report date is the last day of the previous year: 15 January 2027 gives 31
    // December 2026. In May the first test gets the clock's own time.
    m_clock.Set(LocalTime(2027, 1, 15, 9, 0, 0));
    Answer({IDC_QUERY_YES_ALL});
    EXPECT_EQ(ExtractF10Finance({m_stks[0]}), 1);
    EXPECT_EQ(m_stks[0]->CopyFinance().time, LocalTime(2026, 12, 31));

    std::filesystem::remove(m_install.Path() + "/System/F10FIT.TXT");
    GetRecordingUiSink().Clear();
    EXPECT_EQ(ExtractF10Finance(m_stks), 0);
    EXPECT_EQ(ShownMessages().back(), "模版檔案不存在,無法匯入!");
    // No at the first question stores nothing and runs nothing.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    EXPECT_EQ(ExtractF10Finance(m_stks), 0);
}

TEST_F(FinanceToolsTest, ACancelledProgressStopsTheRunAndSaysSo)
{
    Answer({IDC_QUERY_YES_ALL});
    GetRecordingUiSink().SetCancelled(true);
    // The progress counts as cancelled from the start, yet one security is stored: the cancel
    // takes effect after the first.
    EXPECT_EQ(ExtractF10Finance(m_stks), 1);
    EXPECT_EQ(ShownMessages().back(), "操作取消");
}

class FinDataEditDlgTest : public FinanceToolsTest {
protected:
    // The editor on 2330 with work done on it before OK (or Cancel when cancel is set).
    INT_PTR Edit(const std::function<void(CFinDataEditDlg&)>& work, bool cancel = false)
    {
        CFinDataEditDlg dialog;
        dialog.SetStk(m_stks[0]);
        CDialog::SetModalHook([&](CDialog& d) {
            // Casting to a reference throws if a different dialog opens, so work never runs on the
            // wrong one.
            auto& editor = dynamic_cast<CFinDataEditDlg&>(d);
            work(editor);
            d.GetDlgItem(cancel ? IDCANCEL : IDOK)->SendMessage(BM_CLICK);
        });
        return dialog.DoModal();
    }
    static std::string Chosen(CFinDataEditDlg& d, int id)
    {
        auto* combo = static_cast<CComboBox*>(d.GetDlgItem(id));
        std::string text;
        combo->GetLBText(combo->GetCurSel(), text);
        return text;
    }
    void SetRecord(time32_t time, float shares)
    {
        tagFINANCE_DATA record{};
        record.time = time;
        // The array counts from 0 and the finance items from 1, so fValue[0] is read back as
        // Value(0, 1) and fValue[1] as Value(0, 2).
        record.fValue[0] = shares;
        record.fValue[1] = 8;
        m_stks[0]->SetFinance(record);
    }
};

TEST_F(FinDataEditDlgTest, ThePeriodOpensOnTheStoredYearAndMonthOrTheCurrentYearAndMarch)
{
    struct Case {
        time32_t stored;
        const char* year;
        const char* month;
    };
    // No stored time opens on the current year and March. For 2015 the year falls back to the
    // clock's 2026 while the month 6 is kept; for 2024 both are taken over.
    for (const Case& c : {Case{0, "2026", "3"}, Case{LocalTime(2015, 6, 30, 8, 0, 1), "2026", "6"},
                          Case{LocalTime(2024, 9, 30, 8, 0, 1), "2024", "9"}}) {
        SetRecord(c.stored, 1);
        Edit([&](CFinDataEditDlg& d) {
            EXPECT_EQ(Chosen(d, IDC_FIN_YEAR), c.year) << c.stored;
            EXPECT_EQ(Chosen(d, IDC_FIN_MONTH), c.month) << c.stored;
            EXPECT_EQ(d.GetList().GetItemText(0, 0), "流通股數(張)");
            EXPECT_EQ(d.GetList().GetItemText(0, 1), "1");
        }, true);
    }
}

TEST_F(FinDataEditDlgTest, OkStoresTheQuarterEndAndTheValuesAndCancelChangesNothing)
{
    SetRecord(LocalTime(2025, 3, 31, 8, 0, 1), 1);
    Edit([](CFinDataEditDlg& d) { d.GetList().SetItemText(0, 1, "123.5"); }, true);
    EXPECT_FLOAT_EQ(Value(0, 1), 1);

    struct Case {
        int monthRow;
        time32_t stored;
    };
    // Month rows count from 0 in quarters, so row 2 is September and row 3 December, and year row
    // 0 is 2026. The stored time is the last day of that quarter at 08:00:01, for example 30
    // September.
    for (const Case& c : {Case{2, LocalTime(2026, 9, 30, 8, 0, 1)}, Case{3, LocalTime(2026, 12, 31, 8, 0, 1)}}) {
        EXPECT_EQ(Edit([&](CFinDataEditDlg& d) {
                      static_cast<CComboBox*>(d.GetDlgItem(IDC_FIN_MONTH))->SetCurSel(c.monthRow);
                      static_cast<CComboBox*>(d.GetDlgItem(IDC_FIN_YEAR))->SetCurSel(0);
                      d.GetList().SetItemText(0, 1, "123.5");
                      d.GetList().SetItemText(1, 1, "");
                  }),
                  IDOK);
        EXPECT_EQ(m_stks[0]->CopyFinance().time, c.stored);
        EXPECT_FLOAT_EQ(Value(0, 1), 123.5f);
        EXPECT_FLOAT_EQ(Value(0, 2), 0);  // an emptied cell
    }
}

}  // namespace
