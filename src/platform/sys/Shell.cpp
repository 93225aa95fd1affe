/*
 * Turns an open request into one call of an opener, or into an error code. CShell::Open first
 * refuses other verbs and parameters, then passes web addresses on, refuses other schemes, and
 * treats what is left as a file to resolve and check. The opener gets a web address as written, or
 * a path with its links resolved. The replaceable opener is shared by all threads under one mutex.
 */
#include "platform/sys/Shell.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <strings.h>
#include <sys/stat.h>

#include "platform/base/PathMap.h"
#include "platform/sys/Process.h"

namespace {

std::mutex g_openerLock;
CShell::Opener g_opener;

// The opener runs on its own and is reaped in the background when it ends.
bool OpenWithDesktop(const std::string& target)
{
    CProcess opener;
    return opener.Start({"xdg-open", target});
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    std::size_t n = std::char_traits<char>::length(prefix);
    return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

// "name:" in front, as in "mailto:" or "file:"; a single letter is a drive, not a scheme.
bool HasScheme(const std::string& target)
{
    // A character that no scheme may hold, such as a slash before the colon, makes the text a
    // path: "dir/a:b" goes on to the file lookup, "ab:c" does not.
    std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = target[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok)
            return false;
    }
    return true;
}

// The existing file's absolute path with every link resolved; empty when there is none.
std::string ResolveFile(const std::string& file, const char* dir)
{
    // Reads the first character, so the name must not be empty; Open has checked that.
    bool relative = file.front() != '/' && file.front() != '\\';
    std::string path = MapPath(relative && dir && *dir ? std::string(dir) + "/" + file : file);
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool Launch(const std::string& target)
{
    // The lock stays held while the opener runs, so an opener that calls SetOpener or comes back
    // here would deadlock.
    std::lock_guard guard(g_openerLock);
    return g_opener ? g_opener(target) : OpenWithDesktop(target);
}

}  // namespace

bool CShell::IsWebAddress(const std::string& target)
{
    std::size_t prefix = StartsWithNoCase(target, "http://") ? 7 : StartsWithNoCase(target, "https://") ? 8 : 0;
    if (prefix == 0 || target.size() == prefix || target[prefix] == '/')
        return false;
    for (unsigned char c : target) {
        if (c <= 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

void CShell::SetOpener(Opener opener)
{
    std::lock_guard guard(g_openerLock);
    g_opener = std::move(opener);
}

INT_PTR CShell::Open(LPCTSTR verb, LPCTSTR file, LPCTSTR params, LPCTSTR dir)
{
    bool isOpen = !verb || !*verb || strcasecmp(verb, "open") == 0;
    if (!isOpen || (params && *params) || !file || !*file)
        return SE_ERR_NOASSOC;
    std::string target = file;
    if (IsWebAddress(target))
        return Launch(target) ? SE_OPENED : SE_ERR_NOASSOC;
    if (HasScheme(target))
        return SE_ERR_NOASSOC;
    std::string path = ResolveFile(target, dir);
    if (path.empty())
        return SE_ERR_FNF;
    struct stat st {};
    // Links are already resolved, so this tests the target itself; devices, pipes and sockets are
    // refused.
    if (stat(path.c_str(), &st) != 0 || !(S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)))
        return SE_ERR_ACCESSDENIED;
    return Launch(path) ? SE_OPENED : SE_ERR_NOASSOC;
}
