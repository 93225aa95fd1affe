// Activating a trade plug-in: loaded and initialised the first time, shown and its window opened
// every time.
#include <memory>
#include <vector>

#include "foundation/FileHelpers.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/PlugBlocks.h"
#include "trading/orderlink/PluginCalls.h"
#include "trading/orderlink/PluginHost.h"
#include "trading/orderlink/PluginLoader.h"

namespace {

constexpr const char* kInitFailed = "插件初始化出錯!";
constexpr int32_t kNotifyStore = 1;
constexpr int32_t kNotifyLabel = 2;
constexpr int32_t kNotifyKind = 4;

int32_t PostToWindow(uint32_t window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return ::PostMessage(HWNDFromId(window), message, wParam, lParam);
}

intptr_t SendToWindow(uint32_t window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    return ::SendMessage(HWNDFromId(window), message, wParam, lParam);
}

WISP_PLUGIN_WINDOW& FrameWindow()
{
    static WISP_PLUGIN_WINDOW window {sizeof(WISP_PLUGIN_WINDOW), 0, PostToWindow, SendToWindow};
    return window;
}

void SetupData(const WISP_PLUGIN_DATA* data, CPluginHost& host)
{
    const PLUG_HOSTINFO info = BuildPlugHostInfo();
    const std::vector<char> markets = BuildPlugMarkets(host.GetStore());
    const auto paths = std::make_unique<PLUG_PATHS>(BuildPlugPaths(GetAppDir() + "\\StkInfo", GetAppDir() + "\\News"));
    CallPlugin(data, &WISP_PLUGIN_DATA::Setup, &info, reinterpret_cast<const PLUG_MARKETS*>(markets.data()),
               paths.get());
    CallPlugin(data, &WISP_PLUGIN_DATA::RegisterNotify, GetPluginFrameWindow(), WISP_WM_DRIVER_NOTIFY, kNotifyKind);
    CallPlugin(data, &WISP_PLUGIN_DATA::Activate, 1);
}

// False when the plug-in refused to start (it is freed then).
bool StartPlugin(PLUG_ST& plugin, CPluginHost& host)
{
    const auto* control = GetPluginInterface<WISP_PLUGIN_CONTROL>(plugin, WISP_PLUGIN_CONTROL_ID);
    if (!control) return true;
    const std::string commandLine = host.GetCommandLine();
    int32_t started = 1;
    // A plug-in that throws while starting has not started either.
    if (control->Initialize &&
        !GuardPluginCall("Initialize", [&] { started = control->Initialize(control, commandLine.c_str()); }))
        started = 0;
    if (started == 0) {
        MessageBox(host.GetMainFrame(), kInitFailed, "message", MB_OK);
        FreePluginModule(plugin);
        return false;
    }
    CallPlugin(control, &WISP_PLUGIN_CONTROL::SetMainWindow, GetPluginFrameWindow());
    plugin.dwIdentity = CallPlugin(control, &WISP_PLUGIN_CONTROL::GetIdentity, 0u);
    if (const auto* market = GetPluginInterface<WISP_PLUGIN_MARKET>(plugin, WISP_PLUGIN_MARKET_ID))
        CallPlugin(market, &WISP_PLUGIN_MARKET::Notify, kNotifyStore,
                   static_cast<const void*>(reinterpret_cast<const WISP_PLUGIN_STORE*>(host.GetStore())));
    CallPlugin(control, &WISP_PLUGIN_CONTROL::Show, 1);
    if (const auto* data = GetPluginInterface<WISP_PLUGIN_DATA>(plugin, WISP_PLUGIN_DATA_ID)) SetupData(data, host);
    return true;
}

void ShowPlugin(PLUG_ST& plugin, CPluginHost& host)
{
    const auto* control = GetPluginInterface<WISP_PLUGIN_CONTROL>(plugin, WISP_PLUGIN_CONTROL_ID);
    if (control) {
        const auto* market = GetPluginInterface<WISP_PLUGIN_MARKET>(plugin, WISP_PLUGIN_MARKET_ID);
        if (const std::string label = host.GetActiveChartLabel(); market && !label.empty())
            CallPlugin(market, &WISP_PLUGIN_MARKET::Notify, kNotifyLabel, static_cast<const void*>(label.c_str()));
        if (const auto* data = GetPluginInterface<WISP_PLUGIN_DATA>(plugin, WISP_PLUGIN_DATA_ID))
            CallPlugin(data, &WISP_PLUGIN_DATA::Activate, 1);
    }
    if (const auto* window = GetPluginInterface<WISP_PLUGIN_WINDOW_IF>(plugin, WISP_PLUGIN_WINDOW_ID)) {
        CallPlugin(window, &WISP_PLUGIN_WINDOW_IF::SetMainWindow, GetPluginFrameWindow());
        CallPlugin(window, &WISP_PLUGIN_WINDOW_IF::Open, "");
    }
}

}  // namespace

const WISP_PLUGIN_WINDOW* GetPluginFrameWindow()
{
    CPluginHost* host = GetPluginHost();
    FrameWindow().hWnd = host ? HWNDToId(host->GetMainFrame()) : 0;
    return &FrameWindow();
}

void ActivatePlugin(int index)
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    CPluginHost* host = GetPluginHost();
    if (!host || index < 0 || static_cast<size_t>(index) >= GetPlugins().size()) return;
    PLUG_ST& plugin = GetPlugins()[static_cast<size_t>(index)];
    if (plugin.pObject) {
        if (const auto* control = GetPluginInterface<WISP_PLUGIN_CONTROL>(plugin, WISP_PLUGIN_CONTROL_ID))
            CallPlugin(control, &WISP_PLUGIN_CONTROL::Show, 1);
    } else if (!LoadPlugin(index) || !StartPlugin(plugin, *host)) {
        return;
    }
    if (plugin.pObject) ShowPlugin(plugin, *host);
}
