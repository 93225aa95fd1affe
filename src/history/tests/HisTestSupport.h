// A temporary folder and a market of a few securities for the history file tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "history/HisFileMarket.h"

// Gives the history tests a folder that lasts as long as its object, binary reads and writes of
// whole files, and an in-memory market that records the entry offsets it is handed. A test puts
// bytes into the folder with WriteAll, runs the code under test and compares what ReadAll returns.
// The fake market keys offsets by code and file number, with entries of listed securities and
// orphans in separate maps.
class CTempFolder {
public:
    CTempFolder()
    {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("lwhistory-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_path);
    }
    ~CTempFolder() { std::filesystem::remove_all(m_path); }
    // A copy would remove the folder while the other object still works in it.
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    std::string Path() const { return m_path.string(); }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// A file that does not open reads as an empty string, just like an empty file.
inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class CFakeHisMarket : public CHisFileMarket {
public:
    CFakeHisMarket(std::string code, std::vector<std::string> stks) : m_code(std::move(code)), m_stks(std::move(stks)) {}
    std::string GetMarketCode() const override { return m_code; }
    std::vector<std::string> GetStkCodes() const override { return m_stks; }
    bool HasStk(const std::string& code) const override
    {
        for (const auto& s : m_stks)
            if (s == code)
                return true;
        return false;
    }
    bool SetEntryOffset(const std::string& code, int file, int offset) override
    {
        if (!HasStk(code))
            return false;
        offsets[{code, file}] = offset;
        return true;
    }
    void ClearEntryOffsets(int file) override
    {
        // Offsets are zeroed, not erased; Offset gives 0 for a cleared entry and for one never
        // set.
        for (auto& [key, value] : offsets)
            if (key.second == file)
                value = 0;
    }
    void AddOrphanEntry(int file, const std::string& label, int offset) override
    {
        // insert keeps the first offset when the same label and file come again.
        orphans.insert({{label, file}, offset});
    }
    int Offset(const std::string& code, int file) const
    {
        auto it = offsets.find({code, file});
        return it == offsets.end() ? 0 : it->second;
    }

    std::string m_code;
    std::vector<std::string> m_stks;
    std::map<std::pair<std::string, int>, int> offsets;
    std::map<std::pair<std::string, int>, int> orphans;
};
