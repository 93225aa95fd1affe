// The auto-trade manager joins the program's start-up with the plug-ins: it is made and
// installed with its channel, and joins the frame's timers and close, the driver link's
// contract months and the chart view's command 240. The exit leaves every list and destroys it.
#include <memory>

#include "app/FrameEntries.h"
#include "chartview/ChartToolEntries.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "quotedriver/STKDRV.h"
#include "settings/SystemOptions.h"
#include "trading/orderlink/OrderClientChannel.h"
#include "trading/orderlink/PlugAutoTrade.h"
#include "trading/orderlink/autotrade/ProgramAutoTradeHost.h"

namespace {

constexpr const char* kName = "order client: auto-trade manager";
constexpr int kPlace = EStartupPlace::kPlugins;

struct tagAUTOTRADE_OBJECTS {
    CProgramAutoTradeHost host;
    CInstalledObject<PLUG_AUTOTRADE> manager;
    CInstalledObject<COrderClientChannel> priceChannel;  // the quote panel's, over the manager
};

std::unique_ptr<tagAUTOTRADE_OBJECTS>& RunObjects()
{
    static std::unique_ptr<tagAUTOTRADE_OBJECTS> objects;
    return objects;
}

void JoinFrame(tagFRAME_ENTRIES& e, PLUG_AUTOTRADE& m)
{
    e.sendStrategyPositions.Join(kName, kPlace, [&m] { m.ResendPending(); });
    e.checkOrderClient.Join(kName, kPlace, [&m] { m.WatchClient(); });
    e.closeSilentStrategyLinks.Join(kName, kPlace, [&m](time32_t now) { m.CheckQuoteLoss(now); });
    e.getContractMonth.Join(kName, kPlace, [&m] { return m.GetNearMonth() > 0 ? m.GetNearMonth() : 0; });
    e.setContractMonth.Join(kName, kPlace, [&m](int month) { m.SetNearMonth(month); });
    e.sendToOrderClient.Join(kName, kPlace, [&m](int code, const std::string& text) { m.Send(text, code); });
    e.shutdownAutoTrade.Join(kName, kPlace, [&m] { m.Shutdown(); });
}

void LeaveFrame(tagFRAME_ENTRIES& e)
{
    e.sendStrategyPositions.Leave(kName);
    e.checkOrderClient.Leave(kName);
    e.closeSilentStrategyLinks.Leave(kName);
    e.getContractMonth.Leave(kName);
    e.setContractMonth.Leave(kName);
    e.sendToOrderClient.Leave(kName);
    e.shutdownAutoTrade.Leave(kName);
}

void SetPluginCommand(std::function<void(int, const std::string&)> run)
{
    tagCHART_TOOL_ENTRIES entries = GetChartToolEntries();
    entries.runPluginCommand = std::move(run);
    SetChartToolEntries(std::move(entries));
}

void Start()
{
    RunObjects() = std::make_unique<tagAUTOTRADE_OBJECTS>();
    PLUG_AUTOTRADE& manager = *RunObjects()->manager;
    manager.SetHost(&RunObjects()->host);
    // The option store keeps the value and saves it; the manager only carries it.
    manager.SetLogOption(g_Options.OrderPlugin.nLog);
    if (tagFRAME_ENTRIES* frame = CProgramObject<tagFRAME_ENTRIES>::Get())
        JoinFrame(*frame, manager);
    if (CSTKDRV* link = CProgramObject<CSTKDRV>::Get())
        link->Entries().sendContractMonths.Join(kName, kPlace,
                                                [&manager](const ContractMonths& months) { manager.SendCurMonth(months); });
    SetPluginCommand([&manager](int show, const std::string& text) { manager.StartOrderClient(show, text); });
}

void Exit()
{
    if (!RunObjects())
        return;
    SetPluginCommand(nullptr);
    if (tagFRAME_ENTRIES* frame = CProgramObject<tagFRAME_ENTRIES>::Get())
        LeaveFrame(*frame);
    if (CSTKDRV* link = CProgramObject<CSTKDRV>::Get())
        link->Entries().sendContractMonths.Leave(kName);
    RunObjects()->manager->Shutdown();
    RunObjects().reset();
}

bool JoinStartup()
{
    return AddStartupStep(kName, kPlace, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_autotrade_startup = JoinStartup();
