// The formula picker run modally offscreen over a small program library: what each kind filter
// offers, a preset condition shown and given back, the display choices and an empty choice.
#include "settings/pickers/SeleFmlDlg.h"

#include <gtest/gtest.h>

#include "formulas/tests/FormulaLibraryFixture.h"
#include "res/FormulaDialogRes.h"
#include "screening/ScreeningMessages.h"
#include "settings/tests/DialogDriver.h"

namespace {

using settest::Click;
using settest::RunModal;
using settest::Text;

std::vector<std::string> TopItems(CFmlTreeWnd& tree)
{
    std::vector<std::string> texts;
    for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h != nullptr; h = tree.GetNextSiblingItem(h))
        texts.push_back(tree.GetItemText(h));
    return texts;
}

class SeleFmlDlgTest : public ::testing::Test {
protected:
    SeleFmlDlgTest()
    {
        m_macd = m_library.Formula("MACD");
        m_macd->m_nParamCount = 3;
        const float own[3] = {12, 26, 9};
        for (int i = 0; i < 3; ++i) {
            m_macd->m_strParamName[i] = "P" + std::to_string(i + 1);
            m_macd->m_aParam[i] = {own[i], 1, 100, 1};
        }
        for (const char* line : {"DIF", "DEA", "MACD"}) {
            m_macd->m_aResults.push_back(std::make_unique<CFormulaResultItem>());
            m_macd->m_aResults.back()->m_strName = line;
        }
    }

    fmltest::CFormulaLibraryFixture m_library;
    CFormula* m_macd = nullptr;
};

}  // namespace

TEST_F(SeleFmlDlgTest, EachKindFilterOffersItsFormulas)
{
    struct {
        int mask;
        std::vector<std::string> top;
    } const cases[] = {
        {64, {"技術指標"}},
        {256, {"技術指標", "條件選股", "交易系統", "五彩K線"}},  // no combined conditions
        {2048, {"技術指標"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        CSeleFmlDlg dialog;
        dialog.SetKindFilter(c.mask, 0);
        std::vector<std::string> top;
        RunModal(dialog, [&](CDialog&) {
            top = TopItems(dialog.GetTree());
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(top, c.top);
    }
}

TEST_F(SeleFmlDlgTest, APresetConditionIsShownAndGivenBack)
{
    CCondition preset;
    preset.SetFormula(m_macd, 6);
    const float values[3] = {5, 35, 7};
    preset.SetParams(3, values);
    preset.m_CondParam.m_nLine = 1;
    CSeleFmlDlg dialog;
    dialog.SetKindFilter(64, 0);
    dialog.ShowCondition(preset);
    dialog.ShowDisplayChoices(3, 1);
    std::vector<std::string> shown;
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog& d) {
                           shown.push_back(Text(d, IDC_SELE_LINE));
                           shown.push_back(Text(d, IDC_SELE_DECIMALS));
                           CParamDlg& panel = dialog.GetPanel();
                           shown.push_back(Text(panel, CParamDlg::kFirstEdit + 1));
                           EXPECT_TRUE(panel.IsWindowVisible());
                           EXPECT_FALSE(d.GetDlgItem(IDC_SELE_COMPARE)->IsWindowVisible());  // the picker compares nothing
                           panel.SetDlgItemText(CParamDlg::kFirstEdit + 2, "8");
                           d.SetDlgItemText(IDC_SELE_DECIMALS, "1");
                           d.CheckDlgButton(IDC_SELE_SIGN_COLOR, 0);
                           Click(d, IDOK);
                       }),
              IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"DEA", "3", "35"}));
    EXPECT_EQ(dialog.GetSelectedFormula(), m_macd);
    const CCondition& got = dialog.GetCondition();
    EXPECT_EQ(got.m_pFormula, m_macd);
    EXPECT_EQ(got.m_strText, "MACD");
    EXPECT_EQ(got.m_CondParam.m_nLine, 1);
    EXPECT_EQ(got.m_nPeriod, 6);
    EXPECT_EQ(got.m_nParamCount, 3);
    EXPECT_EQ(got.m_fParams[0], 5);
    EXPECT_EQ(got.m_fParams[2], 8);
    EXPECT_TRUE(dialog.IsConditionComplete());
    EXPECT_EQ(dialog.m_nDecimals, 1);
    EXPECT_EQ(dialog.m_bSignColor, 0);
}

TEST_F(SeleFmlDlgTest, WithoutAFormulaNothingIsChosen)
{
    CSeleFmlDlg dialog;
    dialog.SetKindFilter(64, 0);
    EXPECT_FALSE(dialog.IsConditionComplete());
    std::vector<std::string> messages;
    EXPECT_EQ(RunModal(dialog,
                       [&](CDialog& d) {
                           EXPECT_FALSE(d.GetDlgItem(IDC_SELE_DECIMALS)->IsWindowVisible());
                           Click(d, IDOK);  // refused: the dialog stays
                           for (const auto& call : GetRecordingUiSink().Calls())
                               messages.push_back(call.text);
                           Click(d, IDCANCEL);
                       }),
              IDCANCEL);
    EXPECT_EQ(messages, std::vector<std::string>{"條件設定有誤"});
    EXPECT_FALSE(dialog.IsConditionComplete());
    EXPECT_EQ(dialog.GetSelectedFormula(), nullptr);
}

TEST_F(SeleFmlDlgTest, ChoosingAFormulaShowsItsLinesAndTellsTheDialog)
{
    wtest::CRecordingWnd host(WM_ENABLE_START);
    host.MoveWindow(0, 0, 700, 500);
    host.ShowWindow(SW_SHOW);
    CSeleFormulaDlg page(IDD_SELE_FML, &host);
    page.SetKindMask(0, true);
    page.SetKindFilter(256, 0);
    page.SetStartNotices(true);
    ASSERT_TRUE(page.Create(IDD_SELE_FML, &host));
    page.ShowWindow(SW_SHOW);
    page.GetTree().SelectFormula(m_macd, 0);
    EXPECT_EQ(page.GetSelectedFormula(), m_macd);
    CComboBox& lines = *static_cast<CComboBox*>(page.GetDlgItem(IDC_SELE_LINE));
    EXPECT_EQ(lines.GetCount(), 3);
    EXPECT_TRUE(page.GetDlgItem(IDC_SELE_COMPARE)->IsWindowVisible());
    EXPECT_TRUE(wtest::WaitUntil([&] { return !host.received.empty(); }));
    EXPECT_EQ(host.received.back(), 1u);
    // "上穿" of a line with itself is no condition; with the next line it is.
    static_cast<CComboBox*>(page.GetDlgItem(IDC_SELE_COMPARE))->SetCurSel(4);
    static_cast<CComboBox*>(page.GetDlgItem(IDC_SELE_FIRST))->SetCurSel(0);
    EXPECT_FALSE(page.SaveCondition());
    static_cast<CComboBox*>(page.GetDlgItem(IDC_SELE_FIRST))->SetCurSel(1);
    EXPECT_TRUE(page.SaveCondition());
    EXPECT_EQ(page.GetCondition().m_CondParam.m_nCompare, 4);
    EXPECT_EQ(page.GetCondition().m_CondParam.m_bFirstIsLine, 1);
    page.DestroyWindow();
    host.DestroyWindow();
}
