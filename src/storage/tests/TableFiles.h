// CTableFiles: the bytes of a table file and its side files, to be put back before each cut.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TestRecords.h"

namespace stg::test {

class CTableFiles {
public:
    explicit CTableFiles(const std::string& path) : m_path(path)
    {
        for (const char* side : kSides)
            if (std::filesystem::exists(path + side)) m_files.emplace_back(side, ReadFileBytes(path + side));
    }
    void PutBack() const
    {
        for (const char* side : kSides) std::filesystem::remove(m_path + side);
        for (const auto& [side, bytes] : m_files) WriteFileBytes(m_path + side, bytes);
    }

private:
    static constexpr const char* kSides[] = {"", ".replica", ".bak", ".~"};
    std::string m_path;
    std::vector<std::pair<std::string, ByteString>> m_files;
};

}  // namespace stg::test
