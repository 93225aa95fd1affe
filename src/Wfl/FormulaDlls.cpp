/*
 * Keeps two parallel lists, names and module handles, and matches a library to its handle by
 * position. LoadFormulaDll checks the name, searches the list and opens the file only when no live
 * handle is found, all under one lock; the handle it returns goes to FindFormulaDllFunction, which
 * takes no lock. FreeFormulaDlls nulls the handles but keeps the slots, so a later load of the
 * same name refills its old slot.
 */
#include "Wfl/FormulaDlls.h"

#include <mutex>
#include <set>

#include "Wfl/FncLexer.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileHelpers.h"

namespace {

std::mutex& DllLock()
{
    static std::mutex lock;
    return lock;
}

// Beside the handles, in the same order.
std::vector<std::string>& DllNames()
{
    static std::vector<std::string> names;
    return names;
}

// The set has no lock of its own: the caller must hold DllLock().
void NoteRefusedName(const std::string& name)
{
    static std::set<std::string> noted;
    if (noted.insert(name).second)
        OutputDebugLine("formula DLL \"" + name + "\" is no plain name in the FmlDLL folder: not loaded");
}

}  // namespace

bool IsPlainFmlDllName(const std::string& name)
{
    // The explicit length 4 makes the zero byte part of the set, so a name with an embedded zero,
    // which would cut the path short at c_str(), is refused too.
    return !name.empty() && name.front() != '.' && name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

std::string FmlDllFolderFile(const std::string& file)
{
    return GetAppDir() + "\\FmlDLL\\" + file;
}

HMODULE LoadFormulaDll(const std::string& name)
{
    std::lock_guard<std::mutex> guard(DllLock());
    if (!IsPlainFmlDllName(name)) {
        NoteRefusedName(name);
        return nullptr;
    }
    std::vector<std::string>& names = DllNames();
    std::vector<HMODULE>& handles = GetFormulaDllHandles();
    // The handle list is reachable from outside, so the names are brought to its length first;
    // every index below is then valid in both lists.
    names.resize(handles.size());
    size_t i = 0;
    while (i < names.size() && names[i] != name)
        ++i;
    if (i < names.size() && handles[i] != nullptr)
        return handles[i];
    HMODULE module = LoadLibrary(FmlDllFolderFile(name + ".so").c_str());
    // A failed load adds no slot, which is why the next call tries again.
    if (module == nullptr) {
        OutputDebugLine("formula DLL \"" + name + "\" did not load: " + CModuleLoader::LastError());
        return nullptr;
    }
    if (i < names.size()) {
        handles[i] = module;
    } else {
        names.push_back(name);
        handles.push_back(module);
    }
    return module;
}

FmlPluginFunction FindFormulaDllFunction(HMODULE module, const std::string& name)
{
    const std::string upper = CFncLexer::UpperAscii(name);
    // For "Calc" the order is _Calc@4, _CALC@4, _CalcVAR@4, _CALCVAR@4, Calc, CALC.
    for (const std::string& candidate : {"_" + name + "@4", "_" + upper + "@4", "_" + name + "VAR@4",
                                         "_" + upper + "VAR@4", name, upper}) {
        if (FARPROC entry = GetProcAddress(module, candidate.c_str()))
            return reinterpret_cast<FmlPluginFunction>(entry);
    }
    return nullptr;
}

std::vector<HMODULE>& GetFormulaDllHandles()
{
    static std::vector<HMODULE> handles;
    return handles;
}

int FreeFormulaDlls()
{
    std::lock_guard<std::mutex> guard(DllLock());
    std::vector<HMODULE>& handles = GetFormulaDllHandles();
    for (HMODULE& module : handles) {
        if (module)
            FreeLibrary(module);
        module = nullptr;
    }
    return static_cast<int>(handles.size());
}
