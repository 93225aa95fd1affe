// PLUG_ST: one registered trade plug-in: its name (the menu text), path and autorun flag as the
// registry keeps them under "System\Plugins\<key>", and, while the plug-in manager has it loaded,
// its module, interface object, identity and the trade object (its interface 1) once looked up.
// GetPlugins() is the program's list, in registry order; who walks or changes it holds
// GetPluginsLock() (the driver link's threads tell the plug-ins of requests while the
// user-interface thread loads and unloads them).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/sys/ModuleLoader.h"

struct WISP_PLUGIN_OBJECT;

struct PLUG_ST {
    virtual ~PLUG_ST() = default;

    const WISP_PLUGIN_OBJECT* pObject = nullptr;  // null while not loaded
    HMODULE hModule = nullptr;
    HMODULE hCompanion = nullptr;  // the "Controls" library of a "MiniOrder" plug-in
    std::string strPath;
    std::string strName;
    DWORD dwIdentity = 0;  // 0 while not activated
    int nAutorun = 0;
    const void* pTradeObject = nullptr;
};

std::vector<PLUG_ST>& GetPlugins();
std::recursive_mutex& GetPluginsLock();
