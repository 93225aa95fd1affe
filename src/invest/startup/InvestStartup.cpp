// The account book joins the program's start-up with the user stores: after the fee table,
// every account file of the User folder is loaded into the program's collection, the formula
// functions read the accounts through their link, and trades without a fee item are costed at
// the default rates of the system options. The exit takes all three back.
#include <memory>

#include "Wfl/InvestAccounts.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "invest/InvestAccountsLink.h"
#include "invest/InvesterArray.h"
#include "invest/TradeFee.h"
#include "settings/OptionSlots.h"

namespace {

struct tagINVEST_OBJECTS {
    CInstalledObject<CInvesterArray> accounts;
    CInvestAccountsLink link{*accounts};
};

std::unique_ptr<tagINVEST_OBJECTS>& RunObjects()
{
    static std::unique_ptr<tagINVEST_OBJECTS> objects;
    return objects;
}

tagDEFAULT_FEE_RATES OptionFeeRates()
{
    return {GetOptionValue(EOption::BuyFeeRate), GetOptionValue(EOption::SellFeeRate)};
}

void LoadInvestAccounts()
{
    RunObjects() = std::make_unique<tagINVEST_OBJECTS>();
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get()) RunObjects()->accounts->SetFolder(paths->UserDir);
    SetDefaultFeeRatesSource(OptionFeeRates);
    RunObjects()->accounts->LoadAll();
    SetInvestAccounts(&RunObjects()->link);
}

void DropAccounts()
{
    SetInvestAccounts(nullptr);
    SetDefaultFeeRatesSource(nullptr);
    RunObjects().reset();
}

bool JoinStartup()
{
    return AddStartupStep("user stores: accounts", EStartupPlace::kUserStoreAccounts, LoadInvestAccounts, DropAccounts);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_invest_startup = JoinStartup();
