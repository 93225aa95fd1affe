// Crc32: the standard reflected CRC-32 (zlib's) of the storage files and their neighbours' files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace stg {

// A null pointer gives 0.
std::uint32_t Crc32(const void* data, std::size_t length);

}  // namespace stg
