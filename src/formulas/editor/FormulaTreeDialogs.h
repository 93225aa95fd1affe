// The dialogs of the formula tree's commands: the formula editor for new and edited formulas,
// the one-line input for group names, the group chooser and the usage notes. The shell installs
// them at start-up (and removes them at exit) so that every formula tree can use them.
#pragma once

#include <functional>

void InstallFormulaTreeDialogs(std::function<void()> formulasChanged);
void RemoveFormulaTreeDialogs();
