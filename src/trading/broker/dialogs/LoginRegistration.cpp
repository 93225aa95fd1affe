// The trading login's place in the shell: the main frame's "交易登入(&L)" shows the program's one
// login dialog, made hidden on first use with the frame as its parent (which reads the server
// list, starts the download and opens the current slot's order link); the frame's end destroys
// it. Enabled while the program has its trading data. The program keeps this object through
// the symbol below (CMakeLists.txt).
#include <memory>

#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/dialogs/LoginDlg.h"
#include "trading/orderlink/TrustData.h"

namespace {

std::unique_ptr<CLoginDlg>& LoginDialog()
{
    static std::unique_ptr<CLoginDlg> dialog;
    return dialog;
}

void OpenLoginDialog(CWnd& frame)
{
    if (LoginDialog() == nullptr)
        LoginDialog() = std::make_unique<CLoginDlg>(&frame);
    LoginDialog()->ShowLoginDialog();
}

bool RegisterLoginDialog()
{
    CWindowRegistry::RegisterCommand(ID_TRADE_LOGIN, {OpenLoginDialog,
                                                      [] { return CProgramObject<CTrustData>::Get() != nullptr; },
                                                      [] { LoginDialog().reset(); },
                                                      {}});
    return true;
}

}  // namespace

extern "C" const bool lanwisp_trade_login_registration = RegisterLoginDialog();
