// The market manager's place in the shell: the frame's command 33035 "市場管理(&M)" runs it
// modally on the program's market definition table.
#include "BaseObject/dialogs/MarketManageDlg.h"
#include "app/MarketInfos.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "res/MarketDialogRes.h"

namespace {

bool RegisterMarketManager()
{
    CWindowRegistry::RegisterCommand(ID_MARKET_MANAGE, {[](CWnd& frame) {
                                                            CMarketManageDlg dlg(*CProgramObject<CMarketInfos>::Get(), {},
                                                                                 &frame);
                                                            dlg.DoModal();
                                                        },
                                                        {},
                                                        {}});
    return true;
}

}  // namespace

extern "C" const bool lanwisp_market_manager_registration = RegisterMarketManager();
