// The trade plug-in manager: reads the registered plug-ins (System\Plugins) into GetPlugins(),
// loads a plug-in's shared object from the installation's Plugins folder only, by the plain file
// name it was registered with, activates it through its interfaces (WispPlugin.h), carries out
// the events plug-ins send the main frame and tells loaded plug-ins of data requests and
// reloads. Everything but NotifyPluginsOfRequest runs on the user-interface thread; the list is
// held under its lock while a plug-in is called.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/base/WinTypes.h"
#include "trading/orderlink/PlugSt.h"

class CPluginHost;

constexpr int kMaxPlugins = 200;

// Not owned; null: no plug-in is activated.
void SetPluginHost(CPluginHost* host);

void LoadPluginList();
// 1 when the shared object loaded and its entry point was found, else 0.
int LoadPlugin(int index);
void ActivatePlugin(int index);
// The handler of WM_PLUGIN_EVENT; 0.
LRESULT OnPluginEvent(int code, LPARAM lParam);
PLUG_ST* FindPluginByIdentity(DWORD identity);
PLUG_ST* FindPluginByTradeObject(const void* tradeObject);
// Any thread: the quote driver link asks for the security's data of the kind.
void NotifyPluginsOfRequest(const StkHandle& stk, int kind);
// The program reloaded securities or their data.
void NotifyPluginsOfReload();
// The data manager cleared the security's stored data.
void NotifyPluginsOfDataCleared(const std::string& label);
// Closes the entry's plug-in and frees it; the entry stays registered.
void ClosePlugin(PLUG_ST& plugin);
// Every loaded plug-in closed and freed, the list emptied (the program's close).
void UnloadPlugins();

// The module a registered path loads: the plain file name's path in the Plugins folder as the
// program writes it, empty when the path names no file directly in that folder (whether the
// file exists is not asked).
std::string ResolvePluginPath(const std::string& path);
