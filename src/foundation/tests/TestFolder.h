// A unique temporary folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

class CTestFolder {
public:
    CTestFolder()
    {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        // create_directory returns false if the folder already exists, so the loop tries names
        // until this object has made its own. Other failures throw and end it.
        do {
            m_path = (base / ("lwfoundation-" + std::to_string(random()))).string();
        } while (!std::filesystem::create_directory(m_path));
    }
    ~CTestFolder()
    {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would remove the same folder a second time, while the other object still used it.
    CTestFolder(const CTestFolder&) = delete;
    CTestFolder& operator=(const CTestFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::string ReadBytes(const std::string& path)
{
    // Binary mode leaves CR LF as it is. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}
