// The futures position pie's place in the program: the order pane's "持倉分佈圖" runs the
// program's one on the account's positions and funds. The program keeps this object through the
// symbol below (this folder's CMakeLists.txt).
#include "analysis/market/dialogs/FuturesPositionDlg.h"
#include "app/WindowRegistry.h"

namespace {

void ShowPositions(const std::vector<CKeepingInfo>& positions, double funds)
{
    CFuturesPositionDlg& pie = CFuturesPositionDlg::Instance();
    pie.SetData(positions, funds);
    pie.DoModal();
}

}  // namespace

extern "C" const bool lanwisp_futures_position_registration = [] {
    CWindowRegistry::SetPositionChart(ShowPositions);
    return true;
}();
