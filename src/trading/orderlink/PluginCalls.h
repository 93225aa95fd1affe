// How the plug-in manager calls into a plug-in: an interface taken by number, a function called
// only when the plug-in fills its slot, and every exception out of a plug-in caught and logged
// (the call then counts as not made). Inside the manager only.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "foundation/DebugOutput.h"
#include "trading/orderlink/PlugSt.h"
#include "trading/orderlink/WispPlugin.h"

class CPluginHost;

CPluginHost* GetPluginHost();
// The main frame as plug-ins reach it; valid for the run.
const WISP_PLUGIN_WINDOW* GetPluginFrameWindow();
// The library freed without a word to the plug-in; the entry is registered again.
void FreePluginModule(PLUG_ST& plugin);

// False when the plug-in threw.
inline bool GuardPluginCall(const char* what, const std::function<void()>& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        OutputDebugLine(std::string("Trade plug-in threw in ") + what + ": " + e.what());
    } catch (...) {
        OutputDebugLine(std::string("Trade plug-in threw in ") + what);
    }
    return false;
}

template <class Interface>
const Interface* GetPluginInterface(const PLUG_ST& plugin, int id)
{
    if (!plugin.pObject || !plugin.pObject->GetInterface) return nullptr;
    const void* result = nullptr;
    GuardPluginCall("GetInterface", [&] { plugin.pObject->GetInterface(plugin.pObject, id, &result); });
    return static_cast<const Interface*>(result);
}

// A function the plug-in left null is not called; its result is then `otherwise`.
template <class Interface, class Result, class... Params, class... Args>
Result CallPlugin(const Interface* self, Result (*Interface::*slot)(const Interface*, Params...), Result otherwise,
                  Args&&... args)
{
    Result result = otherwise;
    if (self && self->*slot)
        GuardPluginCall("a call", [&] { result = (self->*slot)(self, std::forward<Args>(args)...); });
    return result;
}

template <class Interface, class... Params, class... Args>
void CallPlugin(const Interface* self, void (*Interface::*slot)(const Interface*, Params...), Args&&... args)
{
    if (self && self->*slot) GuardPluginCall("a call", [&] { (self->*slot)(self, std::forward<Args>(args)...); });
}
