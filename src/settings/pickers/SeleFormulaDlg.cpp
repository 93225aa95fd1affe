#include "settings/pickers/SeleFormulaDlg.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "formulas/FormulaMessages.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/FormulaDialogRes.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionOperand.h"
#include "screening/ScreeningMessages.h"

namespace {

constexpr UINT IDS_BAD_CONDITION = 64344;  // "條件設定有誤"
constexpr int kMostDecimals = 6;
static_assert(WM_FORMULA_SELECTED == WM_FMLTREE_NOTIFY, "the tree's notice is the page's formula choice");

int Selection(const CComboBox& combo)
{
    const int sel = combo.GetCurSel();
    return sel == CB_ERR ? -1 : sel;
}

void ShowItem(CWnd& page, int id, bool show)
{
    if (CWnd* item = page.GetDlgItem(id))
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSeleFormulaDlg, CStackedPage)
    ON_MESSAGE(WM_FORMULA_SELECTED, OnFormulaSelected)
    ON_CBN_SELCHANGE(IDC_SELE_COMPARE, OnCompareChanged)
END_MESSAGE_MAP()

CSeleFormulaDlg::CSeleFormulaDlg(UINT nIDTemplate, CWnd* pParent) : CStackedPage(nIDTemplate, pParent) {}

void CSeleFormulaDlg::SetKindMask(int mode, bool compares)
{
    m_choice = CConditionChoice(mode);
    m_bCompares = compares;
    if (GetSafeHwnd() != nullptr)
        ShowControls();
}

void CSeleFormulaDlg::SetKindFilter(int mask, int option)
{
    m_nTreeType = mask;
    m_nFilterOption = option;
}

void CSeleFormulaDlg::ShowDisplayChoices(int decimals, int signColor)
{
    m_bDisplayChoices = true;
    m_nDecimals = decimals;
    m_bSignColor = signColor;
}

void CSeleFormulaDlg::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FML_TREE, m_tree);
    DDX_Control(pDX, IDC_SELE_PERIOD, m_period);
    DDX_Control(pDX, IDC_SELE_LINE, m_line);
    DDX_Control(pDX, IDC_SELE_COMPARE, m_compare);
    DDX_Control(pDX, IDC_SELE_FIRST, m_first);
    DDX_Control(pDX, IDC_SELE_SECOND, m_second);
    if (m_bDisplayChoices) {
        DDX_Text(pDX, IDC_SELE_DECIMALS, m_nDecimals);
        DDV_MinMaxInt(pDX, m_nDecimals, 0, kMostDecimals);
        DDX_Check(pDX, IDC_SELE_SIGN_COLOR, m_bSignColor);
    }
}

BOOL CSeleFormulaDlg::OnInitDialog()
{
    CStackedPage::OnInitDialog();
    m_tree.InitTree(static_cast<WORD>(m_nTreeType));
    m_tree.SetNotifyWnd(GetSafeHwnd());
    for (int i = 0; i < kConditionCompares; ++i)
        m_compare.AddString(CompareName(i).c_str());
    m_compare.SetCurSel(0);
    m_panel.CreatePanel(this);
    CRect area;
    GetDlgItem(IDC_SELE_PARAMS)->GetWindowRect(&area);
    ScreenToClient(&area);
    m_panel.MoveWindow(&area);
    if (m_bPreset)
        ShowChoice(CConditionChoice::FromCondition(m_condition));
    ShowControls();
    return TRUE;
}

void CSeleFormulaDlg::ShowCondition(const CCondition& condition)
{
    m_condition = condition;
    m_bPreset = true;
    if (GetSafeHwnd() != nullptr) {
        ShowChoice(CConditionChoice::FromCondition(condition));
        ShowControls();
    }
}

void CSeleFormulaDlg::ShowChoice(const tagCONDITION_CHOICE& choice)
{
    if (choice.pFormula != nullptr)
        m_tree.SelectFormula(choice.pFormula, 0);
    else if (choice.pCombined != nullptr)
        m_tree.SelectCombinedByName(choice.strCombined);
    if (m_pFormula == nullptr || m_pFormula != choice.pFormula)
        return;  // not offered here: the page starts empty
    m_period.SetCurPeriod(choice.nPeriod);
    m_line.SetCurSel(choice.nLine);
    if (choice.nCompare >= 0) {
        m_compare.SetCurSel(choice.nCompare);
        m_first.SetCurSel(choice.nFirstLine);
        if (choice.nFirstLine < 0)
            m_first.SetWindowText(choice.strFirst.c_str());
        m_second.SetCurSel(choice.nSecondLine);
        if (choice.nSecondLine < 0)
            m_second.SetWindowText(choice.strSecond.c_str());
    }
    float values[kPanelParams] = {};
    std::copy_n(choice.aValues, std::min(kPanelParams, kParamValueSlots), values);
    if (choice.nParamCount > 0)
        m_panel.SetParamValues(values);
}

LRESULT CSeleFormulaDlg::OnFormulaSelected(WPARAM, LPARAM)
{
    m_pFormula = m_tree.GetSelFormula();
    m_pCombined = m_pFormula == nullptr ? m_tree.GetSelCombined().get() : nullptr;
    FillLines();
    if (m_pFormula != nullptr) {
        m_period.FillForFormula(m_pFormula, TRUE);
        m_panel.SetFormula(m_pFormula);
        m_panel.ShowWindow(SW_SHOW);
        SetDlgItemText(IDC_SELE_PARAMS, "");
    } else {
        m_panel.SetFormula(nullptr);
        m_panel.ShowWindow(SW_HIDE);
        SetDlgItemText(IDC_SELE_PARAMS, m_pCombined != nullptr ? m_pCombined->m_strName.c_str() : "");
    }
    ShowControls();
    NoticeStart();
    return 0;
}

void CSeleFormulaDlg::FillLines()
{
    for (CComboBox* combo : {&m_line, &m_first, &m_second})
        combo->ResetContent();
    if (m_pFormula == nullptr)
        return;
    const std::vector<std::string> titles = CConditionChoice::LineTitles(*m_pFormula);
    for (const std::string& title : titles) {
        m_line.AddString(title.c_str());
        if (titles.size() > 1) {
            m_first.AddString(title.c_str());
            m_second.AddString(title.c_str());
        }
    }
    m_line.SetCurSel(titles.empty() ? -1 : 0);
}

void CSeleFormulaDlg::OnCompareChanged() { ShowControls(); }

void CSeleFormulaDlg::ShowControls()
{
    const bool formula = m_pFormula != nullptr;
    const bool line = formula && m_choice.TakesLine(*m_pFormula);
    const bool compares = line && m_bCompares;
    const bool two = compares && CompareTakesTwo(Selection(m_compare));
    ShowItem(*this, IDC_SELE_LINE, line);
    ShowItem(*this, IDC_SELE_LINE_LABEL, line);
    ShowItem(*this, IDC_SELE_COMPARE, compares);
    ShowItem(*this, IDC_SELE_FIRST, compares);
    for (const int id : {IDC_SELE_SECOND, IDC_SELE_BETWEEN, IDC_SELE_AFTER})
        ShowItem(*this, id, two);
    ShowItem(*this, IDC_SELE_PERIOD, formula);
    ShowItem(*this, IDC_SELE_PERIOD_LABEL, formula);
    for (const int id : {IDC_SELE_DECIMALS, IDC_SELE_DECIMALS_LABEL, IDC_SELE_SIGN_COLOR})
        ShowItem(*this, id, m_bDisplayChoices);
}

tagCONDITION_CHOICE CSeleFormulaDlg::ReadChoice()
{
    tagCONDITION_CHOICE choice;
    choice.pFormula = m_pFormula;
    choice.pCombined = m_pCombined;
    if (m_pCombined != nullptr)
        choice.strCombined = m_pCombined->m_strName;
    choice.nPeriod = m_pFormula != nullptr ? m_period.GetCurPeriod() : m_condition.m_nPeriod;
    choice.nLine = Selection(m_line);
    if (m_bCompares) {
        choice.nCompare = Selection(m_compare);
        choice.nFirstLine = Selection(m_first);
        choice.strFirst = m_first.GetWindowText();
        choice.nSecondLine = Selection(m_second);
        choice.strSecond = m_second.GetWindowText();
    }
    choice.nParamCount = m_panel.GetCount();
    std::copy_n(m_panel.m_fValues, std::min(kPanelParams, kParamValueSlots), choice.aValues);
    return choice;
}

BOOL CSeleFormulaDlg::SaveCondition(bool warn)
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_pFormula != nullptr && !m_panel.ReadValues())
        return FALSE;
    CCondition made;
    if (!m_choice.Build(ReadChoice(), made)) {
        if (warn)
            AfxMessageBox(LoadResString(IDS_BAD_CONDITION));
        return FALSE;
    }
    m_condition = made;
    return TRUE;
}

void CSeleFormulaDlg::NoticeStart()
{
    if (m_bStartNotices && GetParent() != nullptr)
        GetParent()->PostMessage(WM_ENABLE_START, m_pFormula != nullptr || m_pCombined != nullptr ? 1 : 0);
}
