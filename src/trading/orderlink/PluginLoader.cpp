#include "trading/orderlink/PluginLoader.h"

#include <filesystem>

#include "app/SettingsKeys.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"
#include "platform/base/PathMap.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/UiService.h"
#include "trading/orderlink/PlugBlocks.h"
#include "trading/orderlink/PluginCalls.h"
#include "trading/orderlink/PluginHost.h"

namespace {

const std::string kPluginsKey = std::string(kSystemKey) + "\\Plugins";
constexpr const char* kEntryPoint = "WispGetPluginObject";
constexpr const char* kTooMany = "插件過多";
constexpr const char* kLoadFailed = "插件裝載失敗";

CPluginHost*& Host()
{
    static CPluginHost* host = nullptr;
    return host;
}

void ShowNotice(const char* text)
{
    MessageBox(Host() ? Host()->GetMainFrame() : nullptr, text, "message", MB_ICONINFORMATION);
}

bool IsPlainName(const std::string& name)
{
    return !name.empty() && name[0] != '.' && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
}

std::string PluginsFolder()
{
    return GetAppDir() + "\\Plugins";
}

bool IsPluginFile(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(MapPath(PluginsFolder() + "\\" + name), ec);
}

std::string CompanionPath(const std::string& path)
{
    const size_t slash = path.find_last_of('\\');
    std::string name = path.substr(slash + 1);
    for (size_t at = name.find("MiniOrder"); at != std::string::npos; at = name.find("MiniOrder", at + 8))
        name.replace(at, 9, "Controls");
    const std::string companion = PluginsFolder() + "\\" + name;
    return companion != path && IsPluginFile(name) ? companion : std::string();
}

}  // namespace

void FreePluginModule(PLUG_ST& plugin)
{
    if (plugin.hModule) CModuleLoader::Free(plugin.hModule);
    if (plugin.hCompanion) CModuleLoader::Free(plugin.hCompanion);
    plugin.hModule = plugin.hCompanion = nullptr;
    plugin.pObject = nullptr;
    plugin.pTradeObject = nullptr;
    plugin.dwIdentity = 0;
}

namespace {

const WISP_PLUGIN_OBJECT* CallEntryPoint(HMODULE module, bool& found)
{
    const auto entry = reinterpret_cast<WISP_GET_PLUGIN_OBJECT>(CModuleLoader::GetProc(module, kEntryPoint));
    found = entry != nullptr;
    if (!found) return nullptr;
    const WISP_PLUGIN_OBJECT* object = nullptr;
    GuardPluginCall("entry point", [&] { object = entry(0, 1); });
    // An object of another layout is not called into.
    if (object && (object->nVersion < 1 || object->nSize < sizeof(WISP_PLUGIN_OBJECT))) return nullptr;
    return object;
}

bool InRange(int index)
{
    return index >= 0 && static_cast<size_t>(index) < GetPlugins().size();
}

void ReadEntry(CBCGPRegImpl& registry, const std::string& key)
{
    if (!OpenSettingsKey(registry, kPluginsKey + "\\" + key, false)) return;
    PLUG_ST plugin;
    registry.ReadString("name", plugin.strName);
    registry.ReadString("path", plugin.strPath);
    if (!registry.ReadInt("autorun", plugin.nAutorun)) plugin.nAutorun = 0;
    if (!plugin.strName.empty() && !plugin.strPath.empty()) GetPlugins().push_back(plugin);
}

// False when more subkeys than the list may hold were found: nothing is started then.
bool ReadList()
{
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    std::vector<std::string> keys;
    if (!OpenSettingsKey(registry, kPluginsKey, true) || !registry.ReadSubKeys(keys)) return true;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > static_cast<size_t>(kMaxPlugins)) return false;
        ReadEntry(registry, keys[i]);
    }
    return true;
}

}  // namespace

void SetPluginHost(CPluginHost* host)
{
    Host() = host;
}

CPluginHost* GetPluginHost()
{
    return Host();
}

std::string ResolvePluginPath(const std::string& path)
{
    if (path.find("..") != std::string::npos) return {};
    const size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!IsPlainName(name)) return {};
    if (slash != std::string::npos) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path folder = fs::weakly_canonical(MapPath(PluginsFolder()), ec);
        const fs::path given = fs::weakly_canonical(MapPath(path.substr(0, slash)), ec);
        if (ec || folder != given) return {};
    }
    return PluginsFolder() + "\\" + name;
}

void LoadPluginList()
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    if (!ReadList()) return;
    for (size_t i = 0; i < GetPlugins().size(); ++i)
        if (GetPlugins()[i].nAutorun) ActivatePlugin(static_cast<int>(i));
}

int LoadPlugin(int index)
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    if (!InRange(index)) return 0;
    if (GetPlugins().size() > static_cast<size_t>(kMaxPlugins)) {
        ShowNotice(kTooMany);
        return 0;
    }
    PLUG_ST& plugin = GetPlugins()[static_cast<size_t>(index)];
    if (plugin.hModule) return 1;  // loaded already: not a second time
    const std::string path = ResolvePluginPath(plugin.strPath);
    bool found = false;
    if (!path.empty()) {
        if (const std::string companion = CompanionPath(path); !companion.empty())
            plugin.hCompanion = CModuleLoader::Load(companion);
        plugin.hModule = CModuleLoader::Load(path);
        if (plugin.hModule) plugin.pObject = CallEntryPoint(plugin.hModule, found);
    }
    if (found) return 1;
    OutputDebugLine("Trade plug-in " + plugin.strName + " (" + plugin.strPath + ") not loaded: " +
                    (path.empty() ? std::string("not a file of the Plugins folder") : CModuleLoader::LastError()));
    ShowNotice(kLoadFailed);
    FreePluginModule(plugin);
    return 0;
}

PLUG_ST* FindPluginByIdentity(DWORD identity)
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    for (PLUG_ST& plugin : GetPlugins()) {
        if (plugin.pObject && plugin.dwIdentity == 0)
            if (const auto* control = GetPluginInterface<WISP_PLUGIN_CONTROL>(plugin, WISP_PLUGIN_CONTROL_ID))
                plugin.dwIdentity = CallPlugin(control, &WISP_PLUGIN_CONTROL::GetIdentity, 0u);
        if (plugin.pObject && plugin.dwIdentity == identity) return &plugin;
    }
    return nullptr;
}

PLUG_ST* FindPluginByTradeObject(const void* tradeObject)
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    for (PLUG_ST& plugin : GetPlugins()) {
        if (plugin.pObject && !plugin.pTradeObject)
            plugin.pTradeObject = GetPluginInterface<WISP_PLUGIN_CONTROL>(plugin, WISP_PLUGIN_CONTROL_ID);
        if (plugin.pTradeObject && plugin.pTradeObject == tradeObject) return &plugin;
    }
    return nullptr;
}

void ClosePlugin(PLUG_ST& plugin)
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    if (!plugin.pObject) {
        FreePluginModule(plugin);
        return;
    }
    if (const auto* control = GetPluginInterface<WISP_PLUGIN_CONTROL>(plugin, WISP_PLUGIN_CONTROL_ID))
        CallPlugin(control, &WISP_PLUGIN_CONTROL::Close);
    else if (const auto* window = GetPluginInterface<WISP_PLUGIN_WINDOW_IF>(plugin, WISP_PLUGIN_WINDOW_ID))
        CallPlugin(window, &WISP_PLUGIN_WINDOW_IF::Close);
    FreePluginModule(plugin);
}

void UnloadPlugins()
{
    std::lock_guard<std::recursive_mutex> lock(GetPluginsLock());
    for (PLUG_ST& plugin : GetPlugins()) ClosePlugin(plugin);
    GetPlugins().clear();
}
