// CSha256: the SHA-256 digest (FIPS 180-4) of bytes fed in pieces; the checksum that a driver
// update must carry. One object per digest; not for concurrent use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class CSha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    CSha256();
    void Update(const void* data, std::size_t length);
    // Pads, appends the length and gives the digest; the object starts afresh afterwards.
    Digest Final();

    // The digest of a file as 64 lower-case hex digits; empty when it cannot be read.
    static std::string FileHex(const std::string& path);
    static std::string Hex(const Digest& digest);

private:
    void Reset();
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> m_state;
    std::array<std::uint8_t, 64> m_buffer;
    std::size_t m_nBuffered = 0;
    std::uint64_t m_nBytes = 0;
};
