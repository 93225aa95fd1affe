// What the channel tests and their peer process agree on: the payload numbering and contents.
#pragma once

#include <cstddef>
#include <cstdint>

namespace peer {

// dwData of the peer's first payload, which carries its window's id as 4 bytes.
constexpr std::uintptr_t kHello = 0x48454C4Fu;
// dwData that ends the peer's message loop.
constexpr std::uintptr_t kDone = 0x444F4E45u;
// What the peer answers for a payload that came out of order.
constexpr long kOutOfOrder = -1;

constexpr std::size_t kMiB = 1u << 20;

// Mostly small payloads, every seventh empty, some up to 256 KiB and some of a whole MiB.
inline std::size_t PayloadSize(std::uint32_t index)
{
    if (index % 500 == 499)
        return kMiB;
    if (index % 100 == 25)
        return (index * 2654435761u) % (256u * 1024u);
    if (index % 7 == 0)
        return 0;
    return (index * 2654435761u) % 4096u;
}

inline unsigned char PayloadByte(std::uint32_t index, std::size_t offset)
{
    return static_cast<unsigned char>(index * 131u + offset * 7u + (offset >> 8));
}

inline long Checksum(const unsigned char* data, std::size_t size)
{
    std::uint32_t sum = static_cast<std::uint32_t>(size);
    for (std::size_t i = 0; i < size; ++i)
        sum = sum * 31u + data[i];
    return static_cast<long>(sum & 0x7FFFFFFF);
}

}  // namespace peer
