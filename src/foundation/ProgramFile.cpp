/*
 * Resolves the link Linux keeps at /proc/self/exe to the running program.
 */
#include "foundation/ProgramFile.h"

#include <filesystem>

std::string GetProgramFilePath()
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.string();
}
