/*
 * Computes a CRC-32 with zlib, in chunks because zlib takes the length as uInt, which can be
 * narrower than size_t; null data gives 0.
 */
#include "storage/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace stg {

std::uint32_t Crc32(const void* data, std::size_t length)
{
    if (!data) return 0;
    const auto* bytes = static_cast<const Bytef*>(data);
    uLong crc = crc32(0L, Z_NULL, 0);
    while (length > 0) {
        const auto chunk = static_cast<uInt>(std::min<std::size_t>(length, std::numeric_limits<uInt>::max()));
        crc = crc32(crc, bytes, chunk);
        bytes += chunk;
        length -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace stg
