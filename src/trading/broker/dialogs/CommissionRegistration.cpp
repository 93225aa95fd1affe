// The fee table's place in the shell: the main frame's "交易費率(&C)" runs its dialog modally on
// the program's table. The program keeps this object through the symbol below (CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/Commission.h"
#include "trading/broker/dialogs/CommisionDlg.h"

namespace {

void OpenFeeTable(CWnd& frame)
{
    CCommission* fees = CProgramObject<CCommission>::Get();
    if (!fees) return;
    CCommisionDlg dlg(*fees, CCommissionInputDlg::StoreMarkets(), &frame);
    dlg.DoModal();
}

bool RegisterFeeTable()
{
    CWindowRegistry::RegisterCommand(ID_COMMISSION,
                                     {OpenFeeTable, [] { return CProgramObject<CCommission>::Get() != nullptr; }, {}, {}});
    return true;
}

}  // namespace

extern "C" const bool lanwisp_commission_registration = RegisterFeeTable();
