#include "trading/orderlink/PlugSt.h"

std::vector<PLUG_ST>& GetPlugins()
{
    static std::vector<PLUG_ST> plugins;
    return plugins;
}

std::recursive_mutex& GetPluginsLock()
{
    static std::recursive_mutex lock;
    return lock;
}
