// The account book window's panes, its frame command (32706, Ctrl+T) and the replay's training book.
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "invest/dialogs/InvestCaptionBar.h"
#include "invest/dialogs/InvestTrainingBook.h"
#include "invest/dialogs/InvestTreeView.h"
#include "invest/dialogs/InvestView.h"

namespace {
constexpr UINT kAccountBookCommand = 32706;
}

// The program links this object in through the symbol (see CMakeLists.txt).
extern "C" const bool lanwisp_invest_view = [] {
    CWindowRegistry::RegisterView(EViewSlot::investView, RUNTIME_CLASS(CInvestView));
    CWindowRegistry::RegisterView(EViewSlot::investTree, RUNTIME_CLASS(CInvestTreeView));
    CWindowRegistry::RegisterView(EViewSlot::investCaption, RUNTIME_CLASS(CInvestCaptionBar));
    CWindowRegistry::RegisterCommand(kAccountBookCommand, {[](CWnd&) {
                                                               if (CWindowOpeners* openers = CWindowOpeners::Get())
                                                                   openers->OpenInvestWindow();
                                                           },
                                                           {}, {}, {}});
    CTimeTunnelDlg::SetTrainingBook(CInvestTrainingBook::Entries());
    return true;
}();
