// CSeleFormulaDlg: the formula-and-condition page: the formula tree (filtered by kind), the
// period, the output line with, where the page compares, the comparison and its operands, and
// the parameter panel over its place. The screening and back-test condition pages and the
// extended-data dialog derive from it with their own templates; CSeleFmlDlg runs it as the modal
// picker (dialog 361). It turns its controls into a condition through CConditionChoice. The tree
// tells it of every choice (WM_FORMULA_SELECTED); with start notices on it posts its dialog
// WM_ENABLE_START, 1 when the page holds a complete condition. User-interface thread only.
#pragma once

#include "formulas/FmlTreeWnd.h"
#include "platform/ui/ComboBox.h"
#include "screening/Condition.h"
#include "screening/ParamDlg.h"
#include "settings/pickers/ConditionChoice.h"
#include "widgets/ComboBoxPeriod.h"
#include "widgets/StackedPage.h"

class CSeleFormulaDlg : public CStackedPage {
public:
    explicit CSeleFormulaDlg(UINT nIDTemplate, CWnd* pParent = nullptr);

    // The kind mode (16: the back-test's trading condition) and whether it compares.
    void SetKindMask(int mode, bool compares = false);
    // The tree type of the formulas offered: 64 indicators, 256 every kind without combined
    // conditions, 1024 and 2048 indicators; option is the callers' own, kept.
    void SetKindFilter(int mask, int option);
    // The decimals and colour-by-sign choices shown, starting from these (the quote lists'
    // formula columns); read back after OK.
    void ShowDisplayChoices(int decimals, int signColor);
    void SetStartNotices(bool on) { m_bStartNotices = on; }

    // Shows the condition in the controls (at once, or when the page is made).
    void ShowCondition(const CCondition& condition);
    void SetCondition(const CCondition& condition) { m_condition = condition; }
    // The controls into the page's condition; FALSE, the condition unchanged, when they give
    // none that can be used (told to the user when warn).
    BOOL SaveCondition(bool warn = false);
    BOOL IsConditionComplete() const { return CConditionChoice::IsComplete(m_condition) ? TRUE : FALSE; }
    const CCondition& GetCondition() const { return m_condition; }
    CFormula* GetSelectedFormula() const { return m_pFormula; }
    CFmlTreeWnd& GetTree() { return m_tree; }
    CParamDlg& GetPanel() { return m_panel; }

    int m_nDecimals = 2;
    int m_bSignColor = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT OnFormulaSelected(WPARAM wParam, LPARAM lParam);
    void OnCompareChanged();

private:
    DECLARE_MESSAGE_MAP()

    void ShowChoice(const tagCONDITION_CHOICE& choice);
    void FillLines();
    void ShowControls();
    tagCONDITION_CHOICE ReadChoice();
    void NoticeStart();

    CConditionChoice m_choice;
    bool m_bCompares = false;
    int m_nTreeType = 64;
    int m_nFilterOption = 0;
    bool m_bDisplayChoices = false;
    bool m_bStartNotices = false;
    bool m_bPreset = false;
    CCondition m_condition;
    CFormula* m_pFormula = nullptr;
    CCombineCondition* m_pCombined = nullptr;
    CFmlTreeWnd m_tree;
    CComboBoxPeriod m_period;
    CComboBox m_line;
    CComboBox m_compare;
    CComboBox m_first;
    CComboBox m_second;
    CParamDlg m_panel;
};
