/*
 * Hashes bytes piece by piece through one OpenSSL digest context, which FileHex also uses to read
 * a file of any size in 64 KB chunks.
 */
#include "quotedriver/Sha256.h"

#include <openssl/evp.h>

#include <fstream>
#include <new>
#include <vector>

CSha256::CSha256() : m_pContext(EVP_MD_CTX_new())
{
    if (m_pContext == nullptr)
        throw std::bad_alloc();
    Reset();
}

CSha256::~CSha256()
{
    EVP_MD_CTX_free(m_pContext);
}

void CSha256::Reset()
{
    EVP_DigestInit_ex(m_pContext, EVP_sha256(), nullptr);
}

void CSha256::Update(const void* data, std::size_t length)
{
    if (length > 0)
        EVP_DigestUpdate(m_pContext, data, length);
}

CSha256::Digest CSha256::Final()
{
    Digest digest {};
    unsigned int size = 0;
    EVP_DigestFinal_ex(m_pContext, digest.data(), &size);
    // A finished context takes no more data, so it is initialised again for the next digest.
    Reset();
    return digest;
}

std::string CSha256::Hex(const Digest& digest)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : digest) {
        // High half first: the byte 0x3A becomes "3a".
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    return text;
}

std::string CSha256::FileHex(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    CSha256 sha;
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        sha.Update(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end sets the eof and fail bits but not bad, so an empty file still gets its
    // digest.
    return in.bad() ? std::string() : Hex(sha.Final());
}
