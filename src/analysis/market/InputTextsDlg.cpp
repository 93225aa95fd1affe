/*
 * Prepares and lays out a resizable dialog around one multi-line edit box. Text and title are held
 * as members until the window exists: DoDataExchange then moves the text to and from the edit box,
 * while OnInitDialog applies the title, the read-only state and the view-only look. m_bViewOnly
 * also steers OnSize, so that the hidden OK button stays hidden when the window is resized.
 */
#include "analysis/market/InputTextsDlg.h"

#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "res/FormulaDialogRes.h"

namespace {

constexpr const char* kReportTitle = "測試報告";
constexpr const char* kCloseCaption = "關閉";

}  // namespace

BEGIN_MESSAGE_MAP(CInputTextsDlg, COkCancelDlg)
    ON_WM_SIZE()
    ON_EN_SETFOCUS(IDC_INPUT_TEXTS_EDIT, OnSetFocusEdit)
END_MESSAGE_MAP()

CInputTextsDlg::CInputTextsDlg(BOOL bViewOnly, CWnd* pParent)
    : COkCancelDlg(IDD_INPUT_TEXTS, pParent), m_bViewOnly(bViewOnly)
{
}

void CInputTextsDlg::ShowReport(const std::string& text)
{
    m_strTitle = kReportTitle;
    m_strText = text;
    m_bViewOnly = TRUE;
}

void CInputTextsDlg::ShowFormulaUsage(const CFormula& formula)
{
    m_strText = formula.m_strUsage;
    m_strTitle = formula.m_strName + FormulaKindTitle(formula.m_nType) + "用法";
    m_bViewOnly = TRUE;
}

void CInputTextsDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INPUT_TEXTS_EDIT, m_strText);
}

BOOL CInputTextsDlg::OnInitDialog()
{
    COkCancelDlg::OnInitDialog();
    if (m_bReadOnly) SendDlgItemMessage(IDC_INPUT_TEXTS_EDIT, EM_SETREADONLY, TRUE);
    if (m_bViewOnly) {
        GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        SetDlgItemText(IDCANCEL, kCloseCaption);
    }
    SetWindowText(m_strTitle.c_str());
    return TRUE;
}

void CInputTextsDlg::OnSetFocusEdit()
{
    // The whole text selected on entry would be replaced by the first key typed.
    SendDlgItemMessage(IDC_INPUT_TEXTS_EDIT, EM_SETSEL, 0, 0);
}

void CInputTextsDlg::OnSize(UINT nType, int cx, int cy)
{
    COkCancelDlg::OnSize(nType, cx, cy);
    CWnd* pEdit = GetDlgItem(IDC_INPUT_TEXTS_EDIT);
    CWnd* pOK = GetDlgItem(IDOK);
    // A size message can arrive before the controls exist; PlaceButton relies on this check.
    if (!pEdit || !pOK || !GetDlgItem(IDCANCEL)) return;
    // Leaves a strip for the buttons: with cy 300 the edit box ends at 266, and buttons 25 high
    // start at 270.
    pEdit->MoveWindow(1, 1, cx - 2, cy - 35);
    CRect button;
    pOK->GetWindowRect(&button);
    const int w = button.Width();
    const int h = button.Height();
    // PlaceButton ends by showing its button, so the OK hidden in a view-only dialog must not go
    // through it. With cx 400 and buttons 75 wide, OK lands at 230 and the other at 315, 10 apart.
    if (!m_bViewOnly) PlaceButton(IDOK, cx - 2 * w - 20, cy - h - 5);
    PlaceButton(IDCANCEL, cx - w - 10, cy - h - 5);
}

void CInputTextsDlg::PlaceButton(int nID, int x, int y)
{
    // Hidden while it moves, so that it repaints cleanly at its new place.
    CWnd* pButton = GetDlgItem(nID);
    CRect rect;
    pButton->GetWindowRect(&rect);
    pButton->ShowWindow(SW_HIDE);
    pButton->MoveWindow(x, y, rect.Width(), rect.Height());
    pButton->ShowWindow(SW_SHOW);
}
