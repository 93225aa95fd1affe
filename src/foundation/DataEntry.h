// CDataEntry: one entry handed from a producer thread to a consumer (CDataWnd, CDataThread):
// a code and a copy of the producer's bytes followed by one zero byte, so that a text payload
// reads as a zero-terminated string. Owns its bytes; movable, not copyable.
#pragma once

#include <vector>

class CDataEntry {
public:
    // Copies length bytes of data (data may be null when length is 0). Throws std::bad_alloc.
    CDataEntry(int code, int length, const void* data);
    CDataEntry(CDataEntry&&) = default;
    CDataEntry& operator=(CDataEntry&&) = default;
    CDataEntry(const CDataEntry&) = delete;
    CDataEntry& operator=(const CDataEntry&) = delete;

    // What a producer may hand over: a length of at least 0, with data unless it is 0.
    static bool IsValid(int length, const void* data) { return length == 0 || (length > 0 && data); }

    int Code() const { return m_nCode; }
    int Length() const { return static_cast<int>(m_bytes.size()) - 1; }
    const void* Data() const { return m_bytes.data(); }

private:
    int m_nCode;
    std::vector<char> m_bytes;
};
