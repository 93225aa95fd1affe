// What loaded trade plug-ins hear of the program's data: the quote driver link's requests (any
// thread), reloads and a security's data cleared.
#include <ctime>
#include <string>

#include "BaseObject/Stk.h"
#include "platform/base/Clock.h"
#include "trading/orderlink/PlugBlocks.h"
#include "trading/orderlink/PluginCalls.h"
#include "trading/orderlink/PluginHost.h"
#include "trading/orderlink/PluginLoader.h"

namespace {

constexpr int kKindRealtime = 1;
constexpr int kKindMin5 = 3;
constexpr int kKindDay = 4;
constexpr int kKindCompany = 5;
constexpr int kKindNone = 10;

// Entries whose GetPluginInterface result is null are skipped. The lock is held across the calls,
// so another thread that takes it cannot change the list during the loop; as it is recursive, a
// plug-in calling back on the same thread can take it again.
template <class Interface, class Call>
void EachLoaded(int id, Call call)
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    for (const PLUG_ST& plugin : GetPlugins())
        if (const auto* found = GetPluginInterface<Interface>(plugin, id)) call(found);
}

void TellRequest(const WISP_PLUGIN_DATA* data, const CStk& stk, int kind, const std::string& label)
{
    // A kind without a case reaches no plug-in even when its request size is not 0: kind 2, for
    // instance, can pass the tests of NotifyPluginsOfRequest and still end in the default.
    switch (kind) {
    case kKindRealtime:
        CallPlugin(data, &WISP_PLUGIN_DATA::OnRealtimeRequest, label.c_str(), static_cast<int64_t>(std::time(nullptr)));
        break;
    case kKindMin5:
    case kKindDay: {
        // The request is a local, so the address handed over is good only until the call returns.
        const PLUG_REQUEST request = BuildPlugRequest(stk, kind);
        CallPlugin(data, &WISP_PLUGIN_DATA::OnRequest, kind, &request, intptr_t {0});
        break;
    }
    case kKindCompany:
        CallPlugin(data, &WISP_PLUGIN_DATA::OnRequest5, label.c_str());
        break;
    default:
        break;
    }
}

}  // namespace

void NotifyPluginsOfRequest(const StkHandle& stk, int kind)
{
    CPluginHost* host = GetPluginHost();
    // A request size of 0 switches the kind off. These tests run before the list lock is taken, so
    // a refused request does not wait for a plug-in being called.
    if (!stk || !host || kind == kKindNone || host->GetRequestSize(kind) == 0) return;
    const std::string label = stk->GetStkLabel();
    EachLoaded<WISP_PLUGIN_DATA>(WISP_PLUGIN_DATA_ID,
                                 [&](const WISP_PLUGIN_DATA* data) { TellRequest(data, *stk, kind, label); });
}

void NotifyPluginsOfReload()
{
    EachLoaded<WISP_PLUGIN_MARKET>(WISP_PLUGIN_MARKET_ID,
                                   [](const WISP_PLUGIN_MARKET* market) { CallPlugin(market, &WISP_PLUGIN_MARKET::Reload, 1); });
}

void NotifyPluginsOfDataCleared(const std::string& label)
{
    EachLoaded<WISP_PLUGIN_DATA>(WISP_PLUGIN_DATA_ID, [&](const WISP_PLUGIN_DATA* data) {
        CallPlugin(data, &WISP_PLUGIN_DATA::OnDataCleared, label.c_str());
    });
}
