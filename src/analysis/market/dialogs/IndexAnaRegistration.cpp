// The index analysis and the blocks-of-securities window in the shell: the frame's "指數分析"
// opens the index analysis, one for the run; the quote list's and the chart view's "所屬分類板塊"
// open the blocks of their securities; the frame's end releases both windows. The program
// keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "analysis/market/dialogs/BlockLinkDlg.h"
#include "analysis/market/dialogs/IndexAnaDlg.h"
#include "app/WindowRegistry.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListTools.h"
#include "res/IndexAnaRes.h"

namespace {

void ShowBlockLinks(const StkArray& stks, bool sortByLinks)
{
    CBlockLinkDlg* dlg = CBlockLinkDlg::Open(AfxGetMainWnd(), stks);
    if (dlg && sortByLinks) dlg->SortByColumn(CBlockLinkDlg::kColShare);
}

void ReleaseWindows()
{
    CIndexAnaDlg::ReleaseInstance();
    CBlockLinkDlg::ReleaseInstance();
}

}  // namespace

extern "C" const bool lanwisp_index_analysis_registration = [] {
    CWindowRegistry::RegisterCommand(ID_INDEX_ANA, {[](CWnd& frame) { CIndexAnaDlg::Open(&frame); }, {}, ReleaseWindows, {}});
    CQuoteListTools::Get().showBlockLinks = ShowBlockLinks;
    return true;
}();
