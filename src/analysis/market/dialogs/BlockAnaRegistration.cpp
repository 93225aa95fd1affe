// The block analysis's place in the shell: the frame's "板塊分析" opens the window, one for the
// run; the quote list's "樣本股分析" hands its samples over first (the list then posts the
// frame's command); the frame's end releases the window. The program keeps this object through
// the symbol below (this folder's CMakeLists.txt).
#include "analysis/market/dialogs/BlockAnaDlg.h"
#include "app/WindowRegistry.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListTools.h"
#include "res/BlockAnaDialogRes.h"

extern "C" const bool lanwisp_block_analysis_registration = [] {
    CWindowRegistry::RegisterCommand(ID_BLOCK_ANALYSIS, {[](CWnd& frame) { CBlockAnaDlg::Open(&frame); }, {},
                                                         CBlockAnaDlg::ReleaseInstance});
    CQuoteListTools::Get().analyseSample = [](const StkArray& stks) {
        CBlockAnaDlg::Get(AfxGetMainWnd()).SetSamples(stks);
    };
    return true;
}();
