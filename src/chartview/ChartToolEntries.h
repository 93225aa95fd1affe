// tagCHART_TOOL_ENTRIES: the windows of other subsystems that a chart view's security commands
// reach and that live above the chart view: the plug-in manager's commands and the investment
// calculator's security. Their owners install them; a missing entry disables its command.
// User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "BaseObject/StkArray.h"

struct tagCHART_TOOL_ENTRIES {
    // The plug-in manager runs one of its commands with a text.
    std::function<void(int command, const std::string& text)> runPluginCommand;
    // The open investment calculator takes the security.
    std::function<void(const StkHandle& stk)> calculatorStock;
};

void SetChartToolEntries(tagCHART_TOOL_ENTRIES entries);
const tagCHART_TOOL_ENTRIES& GetChartToolEntries();
// F12 (command 240) of the chart and of the quote list: the plug-in manager's command 1 with
// an empty text; nothing without a plug-in manager.
void RunPluginManagerCommand();
