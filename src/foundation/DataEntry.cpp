#include "foundation/DataEntry.h"

#include <cstring>

CDataEntry::CDataEntry(int code, int length, const void* data)
    : m_nCode(code), m_bytes(static_cast<size_t>(length) + 1, '\0')
{
    if (length > 0)
        std::memcpy(m_bytes.data(), data, static_cast<size_t>(length));
}
