// CByteReader: reads little-endian values from a byte range, failing instead of running past its end.
#pragma once

#include <cstddef>

#include "storage/QdbLayout.h"

namespace stg {

class CByteReader {
public:
    CByteReader(const BYTE* data, size_t length) : m_pData(data), m_nLength(data ? length : 0) {}

    template <class T>
    bool Read(T& value)
    {
        if (Left() < sizeof(T)) return false;
        value = LoadAt<T>(m_pData + m_nPos);
        m_nPos += sizeof(T);
        return true;
    }
    // Points at the next length bytes and skips them.
    bool Take(size_t length, const BYTE*& bytes)
    {
        if (Left() < length) return false;
        bytes = m_pData + m_nPos;
        m_nPos += length;
        return true;
    }
    bool AtEnd() const { return m_nPos == m_nLength; }
    size_t Left() const { return m_nLength - m_nPos; }
    size_t Position() const { return m_nPos; }

private:
    const BYTE* m_pData;
    size_t m_nLength;
    size_t m_nPos = 0;
};

// By value: the fields of packed records cannot be bound to references.
template <class T>
void AppendValue(ByteString& out, T value)
{
    const size_t at = out.size();
    out.resize(at + sizeof(T));
    StoreAt(out.data() + at, value);
}

inline void AppendBytes(ByteString& out, const BYTE* bytes, size_t length)
{
    out.insert(out.end(), bytes, bytes + length);
}

}  // namespace stg
