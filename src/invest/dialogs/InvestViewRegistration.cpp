#include "app/WindowRegistry.h"
#include "invest/dialogs/InvestView.h"

// The program links this object in through the symbol (see CMakeLists.txt).
extern "C" const bool lanwisp_invest_view = [] {
    CWindowRegistry::RegisterView(EViewSlot::investView, RUNTIME_CLASS(CInvestView));
    return true;
}();
