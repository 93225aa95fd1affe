#include "platform/sys/RuntimeDir.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string EnvValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string ChooseFolder()
{
    std::string path = EnvValue("LANWISP_RUNTIME_DIR");
    if (!path.empty())
        return path;
    path = EnvValue("XDG_RUNTIME_DIR");
    if (!path.empty())
        return path + "/lanwisp";
    return "/tmp/lanwisp-" + std::to_string(geteuid());
}

}  // namespace

bool CRuntimeDir::IsPrivateFolder(const std::string& path)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

std::string CRuntimeDir::Path()
{
    std::string path = ChooseFolder();
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty() || path.front() != '/')
        return {};
    if (mkdir(path.c_str(), 0700) == 0) {
        // Whatever the umask left, the folder we made is ours alone.
        if (chmod(path.c_str(), 0700) != 0)
            return {};
    } else if (errno != EEXIST) {
        return {};
    }
    return IsPrivateFolder(path) ? path : std::string();
}
