// The formula DLLs (plug-in modules of the FmlDLL folder) that the engine has loaded. The list is
// filled on the threads that run formulas and freed once at exit, after every runner stopped.
#pragma once

#include <vector>

#include "platform/sys/ModuleLoader.h"

std::vector<HMODULE>& GetFormulaDllHandles();
// Frees every loaded module and sets its handle to null; returns the list's length.
int FreeFormulaDlls();
