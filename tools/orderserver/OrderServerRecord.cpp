#include "OrderServerRecord.h"

bool COrderServerRecord::Open(const std::string& strPath)
{
    m_file.open(strPath, std::ios::out | std::ios::app);
    return static_cast<bool>(m_file);
}

void COrderServerRecord::Line(const std::string& strLine)
{
    std::string escaped;
    for (char c : strLine) {
        if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    m_file << escaped << '\n' << std::flush;
}

std::string COrderServerRecord::Hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    return hex;
}
