// PLUG_ST: one registered trade plug-in (a ".so" module of the installation's Plugins folder):
// its name (unique, exact comparison), path and autorun flag as the registry keeps them under
// "System\Plugins\<name>", and, once the plug-in manager has loaded it, its module, interface
// object and the value it reported when started. GetPlugins() is the program's list.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/sys/ModuleLoader.h"

struct PLUG_ST {
    virtual ~PLUG_ST() = default;

    void* pObject = nullptr;  // the plug-in's interface object; null while not loaded
    HMODULE hModule = nullptr;
    std::string strPath;
    std::string strName;
    int nReported = 0;
    int nAutorun = 0;
};

std::vector<PLUG_ST>& GetPlugins();
