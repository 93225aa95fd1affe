// The formula DLLs: plug-in libraries of the installation's FmlDLL folder that formulas call
// ("NAME@FUNCTION"). Each is loaded once per process, under a lock, on whichever formula thread
// first calls it, and freed once at exit after every runner stopped. A name loads only as
// FmlDLL/<name>.so: a plain base name, never a path.
#pragma once

#include <string>
#include <vector>

#include "Wfl/FormulaPlugin.h"
#include "platform/sys/ModuleLoader.h"

// A plain file name: not empty, no "/", "\" or ":", not starting with ".".
bool IsPlainFmlDllName(const std::string& name);
// The path of a file of the FmlDLL folder (the caller checks the name).
std::string FmlDllFolderFile(const std::string& file);
// The loaded library of the name, loading it on first use; null when the name is no plain
// name (one log line per name) or the library does not load (tried again on the next call).
HMODULE LoadFormulaDll(const std::string& name);
// The library's function of that name under the names plug-ins export, in their order.
FmlPluginFunction FindFormulaDllFunction(HMODULE module, const std::string& name);

// The loaded libraries' handles (null once freed), for inspection while no formula runs.
std::vector<HMODULE>& GetFormulaDllHandles();
// Frees every loaded module and sets its handle to null; returns the list's length.
int FreeFormulaDlls();
