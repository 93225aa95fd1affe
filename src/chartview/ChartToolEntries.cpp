/*
 * Keeps the installed tool entries in a function-local static and runs the plug-in manager's
 * command through them.
 */
#include "chartview/ChartToolEntries.h"

namespace {

constexpr int kPluginManagerCommand = 1;

tagCHART_TOOL_ENTRIES& Entries()
{
    static tagCHART_TOOL_ENTRIES entries;
    return entries;
}

}  // namespace

void SetChartToolEntries(tagCHART_TOOL_ENTRIES entries) { Entries() = std::move(entries); }

const tagCHART_TOOL_ENTRIES& GetChartToolEntries() { return Entries(); }

void RunPluginManagerCommand()
{
    // An empty std::function tests false; calling it would throw.
    if (const auto& run = Entries().runPluginCommand)
        run(kPluginManagerCommand, std::string());
}
