// The quote list's finance tools: "提取F10財務數據" and "修改財務數據". The program keeps this
// object through the symbol below (this folder's CMakeLists.txt).
#include "datamanager/dialogs/F10FinanceImport.h"
#include "datamanager/dialogs/FinDataEditDlg.h"
#include "quotelist/QuoteListTools.h"

namespace {

bool EditFinance(const StkHandle& stk)
{
    CFinDataEditDlg dialog;
    dialog.SetStk(stk);
    return dialog.DoModal() == IDOK;
}

}  // namespace

extern "C" const bool lanwisp_finance_tools_registration = [] {
    CQuoteListTools::Get().importF10Finance = ExtractF10Finance;
    CQuoteListTools::Get().editFinance = EditFinance;
    return true;
}();
