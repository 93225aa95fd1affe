// What the test order server saw, one line each, appended to a file that the tests read:
// "connect N", "request N CODE SERIAL HEADHEX TEXT", "bad N HEADHEX", "closed N". Texts are
// UTF-8 with CR and LF written as \r and \n. Thread-safe.
#pragma once

#include <fstream>
#include <mutex>
#include <string>

class COrderServerRecord {
public:
    bool Open(const std::string& strPath);
    void Line(const std::string& strLine);

    static std::string Hex(const std::string& bytes);

private:
    std::mutex m_lock;
    std::ofstream m_file;
};
