// The optimisation ranges dialog run modally, driven by the modal hook: the count of runs, its
// refusals, a fifth tick, the cells edited in place and what OK writes into the model.
#include "screening/backtest/dialogs/ParamOptDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "EvaluateFixtures.h"
#include "formulas/Indicator.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "res/BackTestDialogRes.h"

namespace {

// Compared character for character with what the sink recorded; the case table expects this one
// for a count of 0 and kTooMany for a count above 5000.
constexpr const char* kNoRuns = "優化次數不可以為0! 優化參數設定錯誤。";
constexpr const char* kTooMany = "優化次數不能超過5000\r\n請先粗優化再重新劃定優化區進行精細優化";

// One row as the user leaves it: ticked, minimum, maximum and step.
struct tagROW {
    // SetRows writes these to the row: the texts go to columns 2, 3 and 4, the tick to the check
    // box.
    bool ticked;
    const char* min;
    const char* max;
    const char* step;
};

class ParamOptDlgTest : public ::testing::Test {
protected:
    // Six parameters give the list more rows than the four that may be ticked. The tree is handed
    // the formula by release(), so m_formula is just a pointer for use here.
    ParamOptDlgTest()
    {
        auto six = MakeFormula<CIndicator>("SIX", {"A"}, {1, 2, 3, 4, 5, 6});
        for (int i = 0; i < 6; ++i) six->m_strParamName[i] = "N" + std::to_string(i + 1);
        m_formula = six.get();
        CProgramObject<CFormulaTree>::Get()->AddFormula(six.release(), 0, FALSE);
        bed.model.m_Condition.SetFormula(m_formula, 8);
        for (int i = 0; i < 6; ++i) bed.model.m_Ranges[i] = {static_cast<float>(i + 1), 1, 10, 1};
    }
    // The hook outlives a test unless it is cleared, and it refers to objects of that test.
    ~ParamOptDlgTest() override { CDialog::SetModalHook({}); }

    // Runs the dialog; work gets it shown, then OK is pressed.
    INT_PTR Run(const std::function<void(CParamOptDlg&)>& work)
    {
        CParamOptDlg dlg(nullptr);
        dlg.SetModel(&bed.model);
        // Captures work and the fixture by reference, so it is good only while DoModal below runs.
        // When OK is refused the hook simply returns and DoModal answers IDCANCEL.
        CDialog::SetModalHook([&](CDialog& shown) {
            auto& d = static_cast<CParamOptDlg&>(shown);
            work(d);
            m_count = d.UpdateComboCount();  // cells set here were not typed
            m_text = d.GetDlgItem(IDC_OPT_COUNT)->GetWindowText();
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        GetRecordingUiSink().Clear();
        return dlg.DoModal();
    }
    // Rows beyond the given ones keep what the model put there. Each tick comes after its row's
    // texts, so it is made on the final range.
    static void SetRows(CParamOptDlg& d, const std::vector<tagROW>& rows)
    {
        for (size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            d.GetList().SetItemText(row, 2, rows[r].min);
            d.GetList().SetItemText(row, 3, rows[r].max);
            d.GetList().SetItemText(row, 4, rows[r].step);
            d.GetList().SetCheck(row, rows[r].ticked);
        }
    }

    CEvaluateBed bed;
    CFormula* m_formula = nullptr;
    std::string m_text;
    std::int64_t m_count = -1;
};

TEST_F(ParamOptDlgTest, TheCountOfRunsAndWhatOkRefuses)
{
    struct tagCASE {
        const char* name;
        std::vector<tagROW> rows;
        // 64 bits wide, yet a product such as 100000 cubed is expected to stop at 2147483647, so
        // the cast to int in the text check loses nothing.
        std::int64_t count;
        const char* refusal;  // null: OK closes
    };
    // The count is the product over the ticked rows. 5..20 by 5 gives 5, 10, 15, 20, so 4; by 4
    // the values 5, 9, 13, 17 leave a rest up to 20, which counts as a fifth run. Unticked rows
    // are ignored, even with step 0, and leave 1. One bad ticked row makes the whole product 0. 50
    // x 100 = 5000 is still accepted, 3 x 1667 = 5001 is not.
    const tagCASE cases[] = {
        {"5..20 by 5", {{true, "5", "20", "5"}}, 4, nullptr},
        {"5..20 by 4", {{true, "5", "20", "4"}}, 5, nullptr},
        {"5..20 by 3", {{true, "5", "20", "3"}}, 6, nullptr},
        {"nothing ticked", {{false, "5", "20", "0"}}, 1, nullptr},
        {"step 0", {{true, "5", "20", "0"}}, 0, kNoRuns},
        {"a negative step", {{true, "5", "20", "-5"}, {true, "1", "2", "1"}}, 0, kNoRuns},
        {"maximum below minimum", {{true, "20", "5", "5"}}, 0, kNoRuns},
        {"5000", {{true, "1", "50", "1"}, {true, "1", "100", "1"}}, 5000, nullptr},
        {"5001", {{true, "1", "3", "1"}, {true, "1", "1667", "1"}}, 5001, kTooMany},
        {"far too many", {{true, "1", "100000", "1"}, {true, "1", "100000", "1"}, {true, "1", "100000", "1"}},
         2147483647, kTooMany},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        const INT_PTR answer = Run([&](CParamOptDlg& d) { SetRows(d, c.rows); });
        EXPECT_EQ(m_count, c.count);
        EXPECT_EQ(m_text, "優化次數：" + std::to_string(static_cast<int>(c.count)));
        EXPECT_EQ(answer, c.refusal ? IDCANCEL : IDOK);
        EXPECT_EQ(ShownMessages(), c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    }
}

TEST_F(ParamOptDlgTest, OkWritesTheTicksAndRangesAndNothingTickedLeavesOptimisationOff)
{
    ASSERT_EQ(Run([](CParamOptDlg& d) { SetRows(d, {{false, "1", "9", "1"}, {true, "5", "20", "5"}, {false, "1", "2", "1"}, {true, "0.5", "1.5", "0.5"}}); }), IDOK);
    EXPECT_EQ(bed.model.m_bOptimise, 1);
    EXPECT_EQ(bed.model.m_bOptimiseFlags[1], 1);
    EXPECT_EQ(bed.model.m_bOptimiseFlags[0], 0);
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[3].fMin, 0.5f);
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[3].fStep, 0.5f);
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[1].fMax, 20);
    ASSERT_EQ(bed.model.m_nOptimisedCount, 2);
    EXPECT_EQ(bed.model.m_nOptimisedParams[0], 1);
    EXPECT_EQ(bed.model.m_nOptimisedParams[1], 3);
    // Row 1 has 5, 10, 15, 20 and row 3 has 0.5, 1, 1.5, so 4 x 3 = 12.
    EXPECT_EQ(bed.model.GetCombinationCount(), 12);

    // Works on the model the first run left, so the ticks of rows 1 and 3 have to be taken away
    // again.
    ASSERT_EQ(Run([](CParamOptDlg& d) {
                  for (int r = 0; r < d.GetList().GetItemCount(); ++r) d.GetList().SetCheck(r, FALSE);
              }),
              IDOK);
    EXPECT_EQ(m_text, "優化次數：1");
    EXPECT_EQ(bed.model.m_bOptimise, 0);

    // Cancel changes nothing.
    CParamOptDlg dlg(nullptr);
    dlg.SetModel(&bed.model);
    // Run cannot serve here because it ends with OK.
    CDialog::SetModalHook([](CDialog& d) {
        static_cast<CParamOptDlg&>(d).GetList().SetCheck(0, TRUE);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(bed.model.m_bOptimiseFlags[0], 0);
}

TEST_F(ParamOptDlgTest, AFifthTickIsTakenBackAsItIsMade)
{
    // Two values a row keep four ticks at 2 x 2 x 2 x 2 = 16. With the fixture's ten values a row
    // they would make 10000, and OK would refuse.
    for (int i = 0; i < 6; ++i) bed.model.m_Ranges[i] = {1, 1, 2, 1};
    Run([](CParamOptDlg& d) {
        for (int r = 0; r < 5; ++r) d.GetList().SetCheck(r, TRUE);
    });
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"優化參數不能超過4個"});
    EXPECT_EQ(bed.model.m_nOptimisedCount, 4);
    EXPECT_EQ(bed.model.m_bOptimiseFlags[4], 0);
    EXPECT_EQ(m_count, 16);
}

TEST_F(ParamOptDlgTest, OnlyTheRangeCellsAreEditedAndAnEditRecounts)
{
    Run([&](CParamOptDlg& d) {
        SetRows(d, {{true, "5", "20", "5"}});
        EXPECT_EQ(d.GetList().BeginCellEdit(0, 0), nullptr);
        EXPECT_EQ(d.GetList().BeginCellEdit(0, 1), nullptr);
        CInPlaceEdit* edit = d.GetList().BeginCellEdit(0, 4);
        // Inside the lambda a failed ASSERT leaves the lambda alone; Run still recounts and
        // presses OK.
        ASSERT_NE(edit, nullptr);
        edit->SetWindowText("3");
        edit->End(false);
        EXPECT_EQ(d.GetList().GetItemText(0, 4), "3");
        // Asked before Run calls UpdateComboCount, so the 6 (5, 8, 11, 14, 17, 20) comes from the
        // edit itself.
        EXPECT_EQ(d.GetComboCount(), 6);
        EXPECT_EQ(d.GetList().GetItemText(0, 1), "N1");
        EXPECT_EQ(d.GetList().GetItemText(0, 0), "1");
    });
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[0].fStep, 3);
}

}  // namespace
