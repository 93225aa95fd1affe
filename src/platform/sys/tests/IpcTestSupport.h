// Test helpers of the process, shared memory, channel, registry and module tests: a unique
// temporary folder removed afterwards, and the peer process built with the tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>
#include <vector>

class CIpcTempDir {
public:
    CIpcTempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lwsys-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~CIpcTempDir()
    {
        std::error_code ec;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ec);
    }
    CIpcTempDir(const CIpcTempDir&) = delete;
    CIpcTempDir& operator=(const CIpcTempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string PeerPath()
{
    return LWSYS_PEER;
}

inline std::vector<std::string> PeerArgs(std::vector<std::string> args)
{
    args.insert(args.begin(), PeerPath());
    return args;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
