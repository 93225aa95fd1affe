/*
 * Loads shared objects from one folder and hands out numbers as their handles. Load checks the
 * resolved path, opens the file and enters it in a table, through which GetProc and Free reach the
 * library. One mutex guards the folder, the table and the id counter, while the error text belongs
 * to each thread.
 */
#include "platform/sys/ModuleLoader.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <mutex>

#include "platform/base/PathMap.h"

namespace {

struct tagMODULE {
    void* library;
    // Goes in step with dlopen's own count: each successful Load adds one to both, each Free takes
    // one from both.
    int count;
};

std::mutex g_lock;
std::string g_folder;
std::map<UINT_PTR, tagMODULE> g_modules;
// Raised before use, so the first handle is 1 and differs from null. Numbers aren't reused after
// Free, so an old handle can't match a newer module.
UINT_PTR g_lastId = 0;
thread_local std::string t_error;

std::string Resolve(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

UINT_PTR IdOf(HMODULE module)
{
    return reinterpret_cast<UINT_PTR>(module);
}

bool Fail(const std::string& why)
{
    t_error = why;
    return false;
}

// The module's file with every link resolved, when it lies inside the installation folder.
bool AllowedFile(const std::string& path, std::string& file)
{
    if (path.empty() || path.front() != '/')
        return Fail(path + ": not an absolute path");
    file = Resolve(path);
    if (file.empty())
        return Fail(path + ": no such file");
    std::lock_guard guard(g_lock);
    // The added slash makes the match end at a folder boundary: "/opt/app" admits "/opt/app/x.so"
    // but not "/opt/app2/x.so".
    if (g_folder.empty() || file.compare(0, g_folder.size() + 1, g_folder + "/") != 0)
        return Fail(path + ": outside the installation folder");
    return true;
}

}  // namespace

bool CModuleLoader::SetInstallFolder(const std::string& folder)
{
    std::string resolved = Resolve(MapPath(folder));
    std::lock_guard guard(g_lock);
    // The root folder is refused, as it would admit every file. A failed call also clears the
    // folder set before, so loads are refused from then on.
    g_folder = resolved == "/" ? std::string() : resolved;
    return !g_folder.empty();
}

HMODULE CModuleLoader::Load(const std::string& path)
{
    std::string file;
    if (!AllowedFile(MapPath(path), file))
        return nullptr;
    // Opened without the lock, because a module's initialisers run in here and may call this
    // loader, whose mutex isn't recursive.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        Fail(why ? why : file + ": cannot be loaded");
        return nullptr;
    }
    std::lock_guard guard(g_lock);
    for (auto& [id, module] : g_modules) {
        // dlopen returns the same pointer for a file that is already open, which is how a second
        // load is recognised.
        if (module.library == library) {
            ++module.count;
            return reinterpret_cast<HMODULE>(id);
        }
    }
    UINT_PTR id = ++g_lastId;
    g_modules[id] = {library, 1};
    return reinterpret_cast<HMODULE>(id);
}

FARPROC CModuleLoader::GetProc(HMODULE module, const char* name)
{
    if (!name) {
        Fail("no entry name");
        return nullptr;
    }
    std::lock_guard guard(g_lock);
    auto it = g_modules.find(IdOf(module));
    if (it == g_modules.end()) {
        Fail("not a loaded module");
        return nullptr;
    }
    // The lock is still held, so a Free on another thread can't take the entry away before the
    // lookup is done.
    void* entry = dlsym(it->second.library, name);
    if (!entry)
        Fail(std::string(name) + ": no such entry");
    return reinterpret_cast<FARPROC>(entry);
}

bool CModuleLoader::Free(HMODULE module)
{
    void* library = nullptr;
    {
        std::lock_guard guard(g_lock);
        auto it = g_modules.find(IdOf(module));
        if (it == g_modules.end())
            return false;
        library = it->second.library;
        if (--it->second.count == 0)
            g_modules.erase(it);
    }
    // Closed after the lock is released, since the module's cleanup code may call back into the
    // loader.
    return dlclose(library) == 0;
}

std::string CModuleLoader::LastError()
{
    // A success doesn't clear the text, so it means something only right after a failed call.
    return t_error;
}
