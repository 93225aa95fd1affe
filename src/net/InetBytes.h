// Reading the server's little-endian fields wherever they lie, and the one volume rule the
// quote and series conversions share.
#pragma once

#include <cstring>

#include "net/InetStockItem.h"

template <typename T>
T ReadInet(const BYTE* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Kind 3 securities whose codes begin with "0" or "1" count their volumes in units, the rest
// in hundreds.
inline bool CountsUnits(const tagInetStockItem& item)
{
    return (item.bFlags & INET_KIND_MASK) == 3 && (item.szCode[0] == '0' || item.szCode[0] == '1');
}
