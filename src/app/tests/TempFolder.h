// The foundation tests' unique temporary folder and whole-file helpers, with a write that makes
// the missing folders first.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/tests/TestFolder.h"

using CTempFolder = CTestFolder;

inline void PutFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, bytes);
}

inline bool Exists(const std::string& path)
{
    return std::filesystem::exists(path);
}
