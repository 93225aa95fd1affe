/*
 * Hashes text into a 32-bit key by rotating and adding bytes, and XORs data with that key in a
 * repeating four-byte pattern.
 */
#include "formulas/EncryptXOR.h"

#include "platform/base/CodePage.h"

CEncryptXOR::CEncryptXOR() : m_dwKey(HashBytes({})) {}

DWORD CEncryptXOR::HashBytes(std::string_view cp950)
{
    DWORD h = kEncryptHashSeed;
    const size_t n = cp950.size() < kEncryptHashLength ? cp950.size() : kEncryptHashLength;
    for (size_t i = 0; i < n && cp950[i] != '\0'; ++i) {
        // Bytes are added as signed values: 0xA4 adds -92, not 164. An unsigned addition would
        // give other hashes for Chinese text and no longer match the stored ones.
        const auto signedByte = static_cast<signed char>(cp950[i]);
        h = ((h << 8) | (h >> 24)) + static_cast<DWORD>(static_cast<int>(signedByte));
    }
    return h;
}

DWORD CEncryptXOR::HashString(std::string_view text)
{
    return HashBytes(Utf8ToCp950(text));
}

DWORD CEncryptXOR::SetKeyText(std::string_view text)
{
    m_dwKey = HashString(text);
    return m_dwKey;
}

int CEncryptXOR::SetKey(DWORD key)
{
    m_dwKey = key;
    return 0;
}

std::vector<BYTE> CEncryptXOR::Encrypt(const BYTE* data, size_t length) const
{
    std::vector<BYTE> out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<BYTE>(data[i] ^ (m_dwKey >> (8 * (i % 4))));
    return out;
}
