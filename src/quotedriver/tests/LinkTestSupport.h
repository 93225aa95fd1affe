// Helpers of the driver-link tests: a unique temporary folder, the hand-made byte fixtures of
// tests/data (hex text, '#' comments), the main thread's event loop run until a condition holds
// (the time-out is only a safety net), and the other processes built with the tests.
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "quotedriver/DriverProtocol.h"

class CLinkTempFolder {
public:
    CLinkTempFolder()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        do {
            m_path = (base / ("lwquotedriver-" + std::to_string(random()))).string();
        } while (!std::filesystem::create_directory(m_path));
    }
    ~CLinkTempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CLinkTempFolder(const CLinkTempFolder&) = delete;
    CLinkTempFolder& operator=(const CLinkTempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::vector<BYTE> LoadFixture(const std::string& name)
{
    std::ifstream in(std::string(LANWISP_TEST_DATA) + "/" + name);
    std::vector<BYTE> bytes;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string word;
        while (words >> word)
            bytes.push_back(static_cast<BYTE>(std::stoul(word, nullptr, 16)));
    }
    return bytes;
}

// A packed record's field read by value: a reference to it may be misaligned.
template <class T>
T Val(T value)
{
    return value;
}

// A payload of a packet type or command number followed by `bodyBytes` zero bytes.
inline std::vector<BYTE> TestPacket(std::int32_t type, std::size_t bodyBytes = 0)
{
    std::vector<BYTE> bytes;
    AppendWire(bytes, type);
    bytes.resize(4 + bodyBytes);
    return bytes;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs the main thread's event loop until done() holds or timeoutMs pass; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 20000);

inline std::string PeerPath()
{
    return LWQUOTEDRIVER_PEER;
}

inline std::string DriverPath()
{
    return LWQUOTEDRIVER_DRIVER;
}
