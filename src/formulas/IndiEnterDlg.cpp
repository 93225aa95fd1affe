/*
 * Edits an indicator's buy condition: a line, a comparison and its operands, each a number or a
 * line. SetIndicator runs before the window exists and fills just the members bound to controls;
 * OnInitDialog then fills the lists and selects lines in them. OnOK reads the controls back and
 * writes into the borrowed indicator. OnCompareChanged shows the second operand for comparisons
 * that take two.
 */
#include "formulas/IndiEnterDlg.h"

#include "formulas/Indicator.h"
#include "foundation/NumberText.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "res/FormulaDialogRes.h"
#include "screening/ConditionOperand.h"

namespace {

constexpr UINT IDS_BAD_CONDITION = 64344;  // "條件設定有誤"

}  // namespace

BEGIN_MESSAGE_MAP(CIndiEnterDlg, COkCancelDlg)
    ON_CBN_SELCHANGE(IDC_ENTER_COMPARE, OnCompareChanged)
END_MESSAGE_MAP()

CIndiEnterDlg::CIndiEnterDlg(CWnd* pParent) : COkCancelDlg(IDD_INDI_ENTER, pParent) {}

void CIndiEnterDlg::SetIndicator(CIndicator* indicator)
{
    m_pIndicator = indicator;
    m_bEnabled = indicator != nullptr ? indicator->m_bHasCondParam : 0;
    const CConditionParam* p = indicator != nullptr ? indicator->m_pCondParam.get() : nullptr;
    if (m_bEnabled == 0 || p == nullptr)
        return;
    // Only a number becomes text here; a line index is selected in OnInitDialog, once the list has
    // its entries.
    if (p->m_bFirstIsLine == 0)
        m_strFirst = FormatFloatAuto(p->m_fFirst);
    if (p->m_bSecondIsLine == 0)
        m_strSecond = FormatFloatAuto(p->m_fSecond);
}

void CIndiEnterDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENTER_LINE, m_line);
    DDX_Control(pDX, IDC_ENTER_COMPARE, m_compare);
    DDX_Control(pDX, IDC_ENTER_FIRST, m_first);
    DDX_Control(pDX, IDC_ENTER_SECOND, m_second);
    DDX_Check(pDX, IDC_ENTER_ON, m_bEnabled);
    DDX_CBString(pDX, IDC_ENTER_FIRST, m_strFirst);
    DDX_CBString(pDX, IDC_ENTER_SECOND, m_strSecond);
}

BOOL CIndiEnterDlg::OnInitDialog()
{
    // The base call comes first: it attaches the combo box members through DoDataExchange, and the
    // code below fills them.
    COkCancelDlg::OnInitDialog();
    const int lines = m_pIndicator != nullptr ? static_cast<int>(m_pIndicator->m_aResults.size()) : 0;
    for (int i = 0; i < lines; ++i) {
        const std::string text = m_pIndicator->GetLineTitle(i);
        m_line.AddString(text.c_str());
        // A single line has no other line to be compared with, so the operand lists then stay
        // empty.
        if (lines > 1) {
            m_first.AddString(text.c_str());
            m_second.AddString(text.c_str());
        }
    }
    for (int i = 0; i < kConditionCompares; ++i)
        m_compare.AddString(CompareName(i).c_str());
    const CConditionParam* p = m_pIndicator != nullptr ? m_pIndicator->m_pCondParam.get() : nullptr;
    if (m_bEnabled != 0 && p != nullptr) {
        // m_fFirst holds a number or a line index, and the flag tells which: 2.0 with the flag set
        // selects entry 2, as entries are added in line order.
        if (p->m_bFirstIsLine != 0)
            m_first.SetCurSel(static_cast<int>(p->m_fFirst));
        if (p->m_bSecondIsLine != 0)
            m_second.SetCurSel(static_cast<int>(p->m_fSecond));
        m_line.SetCurSel(p->m_nLine);
        m_compare.SetCurSel(p->m_nCompare);
    } else {
        m_line.SetCurSel(0);
        m_compare.SetCurSel(0);
    }
    // Setting a selection from code sends no CBN_SELCHANGE, so the operand fields are updated by a
    // direct call.
    OnCompareChanged();
    return TRUE;
}

void CIndiEnterDlg::OnCompareChanged()
{
    const int compare = m_compare.GetCurSel();
    const bool two = CompareTakesTwo(compare);
    const char* between = compare == 3 ? "與" : compare == 6 ? "週期後上穿" : compare == 7 ? "週期後下破" : "";
    SetDlgItemText(IDC_ENTER_BETWEEN, between);
    SetDlgItemText(IDC_ENTER_AFTER, compare == 3 ? "之間" : "");
    for (const int id : {IDC_ENTER_BETWEEN, IDC_ENTER_SECOND, IDC_ENTER_AFTER})
        GetDlgItem(id)->ShowWindow(two ? SW_SHOW : SW_HIDE);
}

void CIndiEnterDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_pIndicator->m_bHasCondParam = m_bEnabled;
    // Switching the condition off leaves the stored parameters as they were and skips the operand
    // checks.
    if (m_bEnabled == 0) {
        EndDialog(IDOK);
        return;
    }
    if (m_pIndicator->m_pCondParam == nullptr)
        m_pIndicator->m_pCondParam = std::make_unique<CConditionParam>();
    CConditionParam& p = *m_pIndicator->m_pCondParam;
    // Line and comparison are set first because the operand checks below use them.
    p.m_nLine = m_line.GetCurSel();
    p.m_nCompare = m_compare.GetCurSel();
    // The first operand of comparisons 6 and 7 counts periods: never a line.
    const bool ok = ReadConditionOperand(m_first.GetCurSel(), m_strFirst, p.m_nCompare <= kLastLineFirstOperand, p.m_nLine,
                                         p.m_bFirstIsLine, p.m_fFirst)
        && ReadConditionOperand(m_second.GetCurSel(), m_strSecond, true, p.m_nLine, p.m_bSecondIsLine, p.m_fSecond);
    if (!ok) {
        AfxMessageBox(LoadResString(IDS_BAD_CONDITION));
        return;
    }
    EndDialog(IDOK);
}
