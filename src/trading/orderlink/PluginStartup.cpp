// The trade plug-ins join the program's start-up once the main frame stands: the program's host
// is installed, the frame's plug-in menu, events, data notices and close and the driver host's
// requests are joined, and the registered list is read (starting the plug-ins marked autorun).
// The exit leaves every list and unloads what is still loaded.
#include "app/DriverHostEntries.h"
#include "app/FrameEntries.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "trading/orderlink/PluginLoader.h"
#include "trading/orderlink/ProgramPluginHost.h"

namespace {

constexpr const char* kName = "trade plug-ins";
constexpr int kPlace = EStartupPlace::kPlugins;

CProgramPluginHost& ProgramHost()
{
    static CProgramPluginHost host;
    return host;
}

void JoinFrame(tagFRAME_ENTRIES& e)
{
    e.notifyPlugins.Join(kName, kPlace, [](WPARAM) { NotifyPluginsOfReload(); });
    e.unloadPlugins.Join(kName, kPlace, [] { UnloadPlugins(); });
    e.openPlugin.Join(kName, kPlace, [](int index) { ActivatePlugin(index); });
    e.handlePluginMessage.Join(kName, kPlace,
                               [](WPARAM code, LPARAM lParam) { OnPluginEvent(static_cast<int>(code), lParam); });
}

void LeaveFrame(tagFRAME_ENTRIES& e)
{
    e.notifyPlugins.Leave(kName);
    e.unloadPlugins.Leave(kName);
    e.openPlugin.Leave(kName);
    e.handlePluginMessage.Leave(kName);
}

void Start()
{
    SetPluginHost(&ProgramHost());
    if (tagFRAME_ENTRIES* frame = CProgramObject<tagFRAME_ENTRIES>::Get()) JoinFrame(*frame);
    if (tagDRIVER_HOST_ENTRIES* host = CProgramObject<tagDRIVER_HOST_ENTRIES>::Get())
        host->notifyPluginsOfRequest.Join(kName, kPlace,
                                          [](const StkHandle& stk, int kind, int) { NotifyPluginsOfRequest(stk, kind); });
    LoadPluginList();
}

void Exit()
{
    if (tagFRAME_ENTRIES* frame = CProgramObject<tagFRAME_ENTRIES>::Get()) LeaveFrame(*frame);
    if (tagDRIVER_HOST_ENTRIES* host = CProgramObject<tagDRIVER_HOST_ENTRIES>::Get())
        host->notifyPluginsOfRequest.Leave(kName);
    UnloadPlugins();
    SetPluginHost(nullptr);
}

bool JoinStartup()
{
    return AddStartupStep(kName, kPlace, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_trade_plugins_startup = JoinStartup();
