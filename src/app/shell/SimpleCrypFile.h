// CSimpleCrypFile: a file whose bytes are XORed with a 32-bit key by their offset in the file
// (the byte at offset k with key byte k mod 4, least significant first): reading descrambles,
// writing scrambles a copy. It keeps a picture from being a plain image file; it protects
// nothing. The program's key is the setting [System] "SplashKey" of Lanwisp.ini, else
// kDefaultKey.
#pragma once

#include "platform/base/File.h"

class CSimpleCrypFile : public CFile {
public:
    static constexpr DWORD kDefaultKey = 0x4C57A35Bu;

    CSimpleCrypFile();
    explicit CSimpleCrypFile(DWORD key) : m_dwKey(key) {}

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;

    // The same step both ways: applied twice it gives the bytes back.
    static void Scramble(ULONGLONG position, BYTE* buffer, UINT length, DWORD key);

private:
    DWORD m_dwKey;
};
