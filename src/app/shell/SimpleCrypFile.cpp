#include "app/shell/SimpleCrypFile.h"

#include <cstring>
#include <vector>

#include "app/AppIni.h"

CSimpleCrypFile::CSimpleCrypFile()
    : m_dwKey(GetAppIniString("System", "SplashKey").empty() ? kDefaultKey
                                                             : static_cast<DWORD>(GetAppIniInt("System", "SplashKey")))
{
}

void CSimpleCrypFile::Scramble(ULONGLONG position, BYTE* buffer, UINT length, DWORD key)
{
    // Byte by byte up to a whole word of the file, whole words, then the rest.
    UINT i = 0;
    for (; i < length && (position + i) % 4 != 0; ++i) buffer[i] ^= static_cast<BYTE>(key >> (8 * ((position + i) % 4)));
    for (; i + 4 <= length; i += 4) {
        DWORD word;
        std::memcpy(&word, buffer + i, 4);
        word ^= key;
        std::memcpy(buffer + i, &word, 4);
    }
    for (; i < length; ++i) buffer[i] ^= static_cast<BYTE>(key >> (8 * ((position + i) % 4)));
}

UINT CSimpleCrypFile::Read(void* buffer, UINT count)
{
    const ULONGLONG position = GetPosition();
    const UINT read = CFile::Read(buffer, count);
    Scramble(position, static_cast<BYTE*>(buffer), read, m_dwKey);
    return read;
}

void CSimpleCrypFile::Write(const void* buffer, UINT count)
{
    std::vector<BYTE> copy(static_cast<const BYTE*>(buffer), static_cast<const BYTE*>(buffer) + count);
    Scramble(GetPosition(), copy.data(), count, m_dwKey);
    CFile::Write(copy.data(), count);
}
