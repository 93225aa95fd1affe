/*
 * Reads the target of the /proc/self link, a process number, once and keeps it for all later
 * calls.
 */
#include "quotedriver/OwnProcessId.h"

#include <cstdlib>
#include <filesystem>
#include <string>

DWORD GetOwnProcessId()
{
    static const DWORD pid = [] {
        std::error_code ec;
        const std::string self = std::filesystem::read_symlink("/proc/self", ec).string();
        return ec ? DWORD {0} : static_cast<DWORD>(std::strtoul(self.c_str(), nullptr, 10));
    }();
    return pid;
}
