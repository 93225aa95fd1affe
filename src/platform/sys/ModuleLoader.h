// Plug-in modules (shared objects) loaded with dlopen (RTLD_NOW | RTLD_LOCAL), from the
// installation folder only: a path must be absolute and, with every link resolved, lie inside
// that folder. An HMODULE is an id from this loader's table, never an address: a freed or
// made-up handle finds nothing. Loading one file twice gives the same handle, counted.
// Thread-safe.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
// Callers cast it to the entry's own type (a "void (*)()" converts to any function type without a warning).
using FARPROC = void (*)();

class CModuleLoader {
public:
    // The folder modules may come from; until it is set every load is refused.
    static bool SetInstallFolder(const std::string& folder);
    // `path` as the program writes it ('\' or '/'); null when refused or not loadable.
    static HMODULE Load(const std::string& path);
    static FARPROC GetProc(HMODULE module, const char* name);
    static bool Free(HMODULE module);
    // Why the last Load or GetProc of this thread failed.
    static std::string LastError();
};

inline HMODULE LoadLibrary(LPCTSTR path)
{
    return path ? CModuleLoader::Load(path) : nullptr;
}

inline FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    return CModuleLoader::GetProc(module, name);
}

inline BOOL FreeLibrary(HMODULE module)
{
    return CModuleLoader::Free(module) ? TRUE : FALSE;
}
