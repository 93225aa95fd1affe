// The issue-price dialog in the shell: the quote list's "發行價/發行量" opens it on the security
// of the current row. The program keeps this object through the symbol below (this folder's
// CMakeLists.txt).
#include "analysis/market/dialogs/IPOEditDlg.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListTools.h"

namespace {

void EditIssuePrice(const StkHandle& stk)
{
    CIPOEditDlg dlg(AfxGetMainWnd());
    dlg.m_stk = stk;
    dlg.DoModal();
}

}  // namespace

extern "C" const bool lanwisp_ipo_edit_registration = [] {
    CQuoteListTools::Get().editIssuePrice = EditIssuePrice;
    return true;
}();
