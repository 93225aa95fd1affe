// The conditional-order engine joins the program's start-up just after the order links: its
// thread takes in today's commands, and the hook from then on hands it the contracts' quotes of
// every batch the frame dispatches and every fill the accounts book. The exit lets go of the
// hook, then stops the thread and waits for it before deleting it.
#include <memory>

#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcQuoteHook.h"
#include "trading/orderlink/ThreadTradeCommand.h"
#include "trading/orderlink/TrustData.h"

namespace {

struct tagENGINE_OBJECTS {
    std::unique_ptr<CThreadTradeCommand> engine;
    std::unique_ptr<CInstalledObject<CTcQuoteHook>> hook;
};

tagENGINE_OBJECTS& RunObjects()
{
    static tagENGINE_OBJECTS objects;
    return objects;
}

void Start()
{
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    CTrustData* data = CProgramObject<CTrustData>::Get();
    if (manager == nullptr || data == nullptr)
        return;
    tagENGINE_OBJECTS& objects = RunObjects();
    objects.engine = std::make_unique<CThreadTradeCommand>(*manager);
    if (!objects.engine->Start()) {
        objects.engine.reset();
        return;
    }
    objects.hook = std::make_unique<CInstalledObject<CTcQuoteHook>>(*objects.engine, *data);
    data->SetFillListener([](int, const std::string& htxh) {
        if (CTcQuoteHook* hook = CProgramObject<CTcQuoteHook>::Get())
            hook->OnFill(htxh);
    });
}

void Exit()
{
    if (CTrustData* data = CProgramObject<CTrustData>::Get())
        data->SetFillListener({});
    tagENGINE_OBJECTS& objects = RunObjects();
    objects.hook.reset();
    objects.engine.reset();  // stops the thread and waits for its end
}

bool JoinStartup()
{
    CWindowRegistry::RegisterQuoteWindow([](const StkArray& changed) {
        if (CTcQuoteHook* hook = CProgramObject<CTcQuoteHook>::Get())
            hook->OnQuotesChanged(changed);
    });
    return AddStartupStep("conditional orders: engine", EStartupPlace::kStoreRunTime + 2, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_conditional_order_engine_startup = JoinStartup();
