/*
 * Moves the search text and the two flags between the dialog's controls and its public members,
 * which the caller reads after the dialog closes. The stock picker only fills the text control.
 */
#include "news/NewsSearchDlg.h"

#include "BaseObject/Stk.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/NewsRes.h"
#include "settings/pickers/SeleStkDlg.h"

BEGIN_MESSAGE_MAP(CNewsSearchDlg, CDialog)
    ON_BN_CLICKED(IDC_NEWS_PICK_STOCK, OnPickStock)
END_MESSAGE_MAP()

CNewsSearchDlg::CNewsSearchDlg(CWnd* pParent) : CDialog(IDD_NEWS_SEARCH, pParent) {}

std::string CNewsSearchDlg::StockSearchText(const std::string& name, const std::string& code)
{
    return name + "  " + code;
}

void CNewsSearchDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEWS_SEARCH_TEXT, m_strText);
    DDX_Check(pDX, IDC_NEWS_WHOLE_WORD, m_bWholeWord);
    DDX_Check(pDX, IDC_NEWS_MATCH_CASE, m_bMatchCase);
}

// A cancelled picker or an empty handle leaves the typed text alone. Otherwise the whole text is
// replaced; m_strText follows at the next data exchange.
void CNewsSearchDlg::OnPickStock()
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK) return;
    const StkHandle stk = picker.GetSelectedStock();
    if (stk) SetDlgItemText(IDC_NEWS_SEARCH_TEXT, StockSearchText(stk->GetName(), stk->GetCode()).c_str());
}
