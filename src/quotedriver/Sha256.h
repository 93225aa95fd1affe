// CSha256: the SHA-256 digest of bytes fed in pieces, computed by OpenSSL; the checksum that a
// driver update must carry. One object per digest; not for concurrent use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;

class CSha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    CSha256();
    ~CSha256();
    CSha256(const CSha256&) = delete;
    CSha256& operator=(const CSha256&) = delete;
    void Update(const void* data, std::size_t length);
    // Pads, appends the length and gives the digest; the object starts afresh afterwards.
    Digest Final();

    // The digest of a file as 64 lower-case hex digits; empty when it cannot be read.
    static std::string FileHex(const std::string& path);
    static std::string Hex(const Digest& digest);

private:
    void Reset();

    evp_md_ctx_st* m_pContext;
};
