/*
 * Reads the search text, upper-cases a copy and lets the tree search onwards from its selection,
 * so repeated clicks walk through the matches.
 */
#include "formulas/FmlSearchDlg.h"

#include <algorithm>
#include <cctype>

#include "formulas/FmlTreeWnd.h"
#include "platform/ui/DataExchange.h"
#include "res/FormulaDialogRes.h"

CFmlSearchDlg::CFmlSearchDlg(CWnd* pParent) : CDialog(IDD_FML_SEARCH, pParent) {}

void CFmlSearchDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnFind);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
    DDX_Text(pDX, IDC_FML_SEARCH_TEXT, m_strText);
}

void CFmlSearchDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_btnFind.SetWindowText("下一個");
    // Formula names are upper case; the search compares bytes.
    std::string text = m_strText;
    // The lambda takes unsigned char because toupper is undefined for negative values, which bytes
    // of Chinese text would be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    if (m_pTree != nullptr)
        m_pTree->FindNext(text);
}
