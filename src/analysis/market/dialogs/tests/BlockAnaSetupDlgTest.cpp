// The column setup of the block analysis offscreen, over the program's block analysis with its six
// default columns and a small formula library, driven through its controls and OK: what OK
// refuses (with the focus and, for a compile error, the faulty text selected), what it stores
// into the definition, the hint of a new column and the formula reference it inserts.
#include "analysis/market/dialogs/BlockAnaSetupDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "analysis/market/BlockAnaDefine.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "formulas/tests/FormulaLibraryFixture.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBox.h"
#include "res/BlockAnaDialogRes.h"
#include "settings/pickers/SeleFormulaDlg.h"

namespace {

std::vector<std::string> Messages()
{
    std::vector<std::string> texts;
    for (const auto& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

class BlockAnaSetupDlgTest : public ::testing::Test {
protected:
    BlockAnaSetupDlgTest()
    {
        m_manage.BuildDefaults();
        CProgramObject<CBlockAnaManage>::Install(&m_manage);
        GetRecordingUiSink().Clear();
    }
    ~BlockAnaSetupDlgTest() override
    {
        CDialog::SetModalHook({});
        CProgramObject<CBlockAnaManage>::Remove(&m_manage);
    }

    struct tagOUTCOME {
        INT_PTR result = 0;
        bool open = false;          // after OK
        int focus = 0;              // the control with the focus after OK
        std::string selected;       // the formula editor's selection after OK
    };
    // Opens the dialog on the definition, types the fields that are given and presses OK.
    tagOUTCOME Run(CBlockAnaDefine& define, bool newDefine, const char* name, const char* formula,
                   const char* topCount = nullptr)
    {
        CBlockAnaSetupDlg dlg;
        dlg.m_bNewDefine = newDefine ? 1 : 0;
        dlg.LoadDefine(&define, 0);
        tagOUTCOME out;
        out.result = dlgtest::RunModal(dlg, [&](CDialog& d) {
            if (name) d.SetDlgItemText(IDC_BLKANA_NAME, name);
            if (formula) d.SetDlgItemText(IDC_BLKANA_FORMULA, formula);
            if (topCount) d.SetDlgItemText(IDC_BLKANA_TOP_COUNT, topCount);
            d.SendMessage(WM_COMMAND, IDOK, 0);
            out.open = CDialog::GetInnermostModal() == &d;
            if (CWnd* focus = CWnd::GetFocus()) out.focus = focus->GetDlgCtrlID();
            out.selected = dlg.GetEditor().GetSelText();
        });
        return out;
    }

    fmltest::CFormulaLibraryFixture m_library;
    CBlockAnaManage m_manage;
};

TEST_F(BlockAnaSetupDlgTest, OkRefusesWhatCannotBeAColumnAndLeavesTheDefinitionAsItWas)
{
    const struct {
        const char* what;
        bool newDefine;
        const char* name;
        const char* formula;
        const char* topCount;
        std::string message;  // a prefix of it
        int focus;
        std::string selected;
    } cases[] = {
        {"a formula of blanks", true, "新項目", " \r\n\t ", nullptr, "請輸入公式內容", IDC_BLKANA_FORMULA, ""},
        {"an empty name", true, "  ", "DYNAINFO(7)", nullptr, "名稱為空或已存在", IDC_BLKANA_NAME, ""},
        {"a new column with a name taken", true, "平均漲幅", "DYNAINFO(7)", nullptr, "名稱為空或已存在", IDC_BLKANA_NAME, ""},
        {"two output lines", true, "新項目", "A:CLOSE;B:OPEN;", nullptr, "輸出變量太多", IDC_BLKANA_FORMULA, ""},
        {"a compile error on the second line", true, "新項目", "A:=CLOSE;\r\nB:A+NOSUCH;", nullptr, "行2: ",
         IDC_BLKANA_FORMULA, "NOSUCH"},
        {"a top count beyond 9999", true, "新項目", "DYNAINFO(7)", "10000", "", IDC_BLKANA_TOP_COUNT, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GetRecordingUiSink().Clear();
        CBlockAnaDefine define("舊項目", BLKANA_SUM);
        define.m_strFormula = "DYNAINFO(14)";
        const tagOUTCOME out = Run(define, c.newDefine, c.name, c.formula, c.topCount);
        EXPECT_TRUE(out.open);
        EXPECT_EQ(out.result, IDCANCEL);
        const std::vector<std::string> shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].rfind(c.message, 0), 0u) << shown[0];
        EXPECT_EQ(out.focus, c.focus);
        if (!c.selected.empty()) EXPECT_NE(out.selected.find(c.selected), std::string::npos) << out.selected;
        EXPECT_EQ(define.m_strName, "舊項目");
        EXPECT_EQ(define.m_strFormula, "DYNAINFO(14)");
        EXPECT_EQ(define.m_pIndicator, nullptr);
    }
}

TEST_F(BlockAnaSetupDlgTest, EditingAColumnKeepsItsNameAndStoresTheFieldsAndTheCompiledFormula)
{
    CBlockAnaDefine& define = *m_manage.FindByName("平均漲幅");
    m_manage.CompileAll();
    const CIndicator* before = define.m_pIndicator.get();
    ASSERT_NE(before, nullptr);
    CBlockAnaSetupDlg dlg;
    dlg.LoadDefine(&define, 0);
    const INT_PTR result = dlgtest::RunModal(dlg, [](CDialog& d) {
        d.SetDlgItemText(IDC_BLKANA_FORMULA, "  X:DYNAINFO(7)*2;\r\n");
        d.SetDlgItemText(IDC_BLKANA_TOP_COUNT, "5");
        static_cast<CComboBox*>(d.GetDlgItem(IDC_BLKANA_STATISTIC))->SetCurSel(BLKANA_MEDIAN);
        static_cast<CComboBox*>(d.GetDlgItem(IDC_BLKANA_FORMAT))->SetCurSel(2);
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(result, IDOK) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(define.m_strName, "平均漲幅");
    EXPECT_EQ(define.m_strFormula, "X:DYNAINFO(7)*2;") << "trimmed";
    EXPECT_EQ(define.m_nTopCount, 5);
    EXPECT_EQ(define.m_nStatistic, BLKANA_MEDIAN);
    EXPECT_EQ(define.m_nFormat, 2);
    EXPECT_EQ(define.m_nPeriod, 8);
    EXPECT_EQ(define.m_pIndicator.get(), before) << "the column's indicator takes the new code";
    EXPECT_EQ(define.m_pIndicator->m_strSource, "X:DYNAINFO(7)*2;");
    EXPECT_TRUE(define.m_pIndicator->HasCode());
}

TEST_F(BlockAnaSetupDlgTest, ANewColumnOpensWithTheHintAndGetsItsOwnIndicator)
{
    CBlockAnaDefine define;
    std::string shown;
    CBlockAnaSetupDlg dlg;
    dlg.m_bNewDefine = 1;
    dlg.LoadDefine(&define, 0);
    const INT_PTR result = dlgtest::RunModal(dlg, [&](CDialog& d) {
        shown = dlgtest::Text(d, IDC_BLKANA_FORMULA);
        d.SetDlgItemText(IDC_BLKANA_NAME, " 新項目 ");
        d.SetDlgItemText(IDC_BLKANA_FORMULA, (shown + "DYNAINFO(7)").c_str());
        d.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(shown.rfind("{僅含[動態行情]和[財務數據]函數計算速度很快}", 0), 0u) << shown;
    ASSERT_EQ(result, IDOK) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_EQ(define.m_strName, "新項目");
    ASSERT_NE(define.m_pIndicator, nullptr);
    EXPECT_TRUE(define.m_pIndicator->HasCode());
}

TEST_F(BlockAnaSetupDlgTest, CancelLeavesTheDefinitionUntouched)
{
    CBlockAnaDefine& define = *m_manage.FindByName("平均漲幅");
    const std::string formula = define.m_strFormula;
    CBlockAnaSetupDlg dlg;
    dlg.LoadDefine(&define, 0);
    EXPECT_EQ(dlgtest::RunModal(dlg, [](CDialog& d) {
                  d.SetDlgItemText(IDC_BLKANA_NAME, "別的");
                  d.SendMessage(WM_COMMAND, IDCANCEL, 0);
              }),
              IDCANCEL);
    EXPECT_EQ(define.m_strName, "平均漲幅");
    EXPECT_EQ(define.m_strFormula, formula);
}

TEST_F(BlockAnaSetupDlgTest, ChoosingAFormulaInsertsItsQuotedLineWithParametersAndTakesItsPeriod)
{
    CFormula* macd = m_library.Library().FindFormula("MACD", FML_INDICATOR);
    ASSERT_NE(macd, nullptr);
    for (const char* line : {"DIF", "DEA"}) {
        auto item = std::make_unique<CFormulaResultItem>();
        item->m_strName = line;
        macd->m_aResults.push_back(std::move(item));
    }
    macd->m_nParamCount = 3;
    CFormula* ma = m_library.Library().FindFormula("MA", FML_INDICATOR);  // no parameters, no lines
    ASSERT_NE(ma, nullptr);
    const struct {
        CFormula* formula;
        int line;
        const char* inserted;
    } cases[] = {
        {macd, 0, "\"MACD.DIF\"(12,26,9)"},
        {macd, 1, "\"MACD.DEA\"(12,26,9)"},
        {macd, 5, "\"MACD\"(12,26,9)"},  // a line the formula does not have: its name alone
        {ma, 0, "\"MA\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inserted);
        CCondition chosen;
        chosen.SetFormula(c.formula, 6);
        chosen.m_CondParam.m_nLine = c.line;
        const float values[] = {12, 26, 9};
        chosen.SetParams(3, values);
        CBlockAnaDefine define("新項目", BLKANA_MEAN);
        CBlockAnaSetupDlg dlg;
        dlg.LoadDefine(&define, 0);
        std::string text;
        int period = 0;
        dlgtest::RunModal(dlg, [&](CDialog& d) {
            if (auto* picker = dynamic_cast<CSeleFormulaDlg*>(&d)) {
                picker->SetCondition(chosen);
                picker->EndDialog(IDOK);
                return;
            }
            d.SetDlgItemText(IDC_BLKANA_FORMULA, "A+");
            dlg.GetEditor().SetSel(2, 2);
            dlgtest::Click(d, IDC_BLKANA_REFERENCE);
            text = dlgtest::Text(d, IDC_BLKANA_FORMULA);
            auto* box = static_cast<CComboBox*>(d.GetDlgItem(IDC_BLKANA_PERIOD));
            period = static_cast<int>(box->GetItemData(box->GetCurSel()));
        });
        EXPECT_EQ(text, std::string("A+") + c.inserted);
        EXPECT_EQ(period, 6);
    }
}

}  // namespace
