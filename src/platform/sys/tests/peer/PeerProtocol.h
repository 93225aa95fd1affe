// What the channel tests and their peer process agree on: the payload numbering and contents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

// The bytes payloads are cut from: payload i is PayloadSize(i) bytes from PayloadStart(i) on.
inline const std::vector<unsigned char>& Pattern()
{
    static const std::vector<unsigned char> pattern = [] {
        std::vector<unsigned char> bytes(kMiB + 256);
        for (std::size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<unsigned char>(k * 7 + (k >> 8));
        return bytes;
    }();
    return pattern;
}

inline const unsigned char* PayloadStart(std::uint32_t index)
{
    return Pattern().data() + index % 251;
}

// The peer's answer to a payload it found whole and in order.
inline long Answer(std::uint32_t index, std::size_t size)
{
    return static_cast<long>((index * 31u + size) & 0x7FFFFFFF);
}

}  // namespace peer
