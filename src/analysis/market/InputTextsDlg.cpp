#include "analysis/market/InputTextsDlg.h"

#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "res/FormulaDialogRes.h"

CInputTextsDlg::CInputTextsDlg(CWnd* pParent) : COkCancelDlg(IDD_INPUT_TEXTS, pParent) {}

void CInputTextsDlg::ShowFormulaUsage(const CFormula& formula)
{
    m_strText = formula.m_strUsage;
    m_strTitle = formula.m_strName + FormulaKindTitle(formula.m_nType) + "用法";
    SetViewOnly();
}

void CInputTextsDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INPUT_TEXTS_EDIT, m_strText);
}

BOOL CInputTextsDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    SetWindowText(m_strTitle.c_str());
    if (m_bViewOnly) {
        SendDlgItemMessage(IDC_INPUT_TEXTS_EDIT, EM_SETREADONLY, TRUE);
        GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}
