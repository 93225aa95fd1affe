// CEncryptXOR: the 32-bit string hash stored in place of passwords and the XOR scrambler keyed
// by such a hash. Both exist only so that stored files stay readable and writable; they protect
// nothing. HashString is thread-safe; an object's key is its own (the program's one, made by the
// application context, is for the user-interface thread only).
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"

// The hash's initial value, shared by every user of the hash: stored hashes compare only
// with hashes made from the same value.
constexpr DWORD kEncryptHashSeed = 0x4C574953;
// Bytes of a text that the hash takes; the rest is ignored.
constexpr size_t kEncryptHashLength = 45;

class CEncryptXOR {
public:
    CEncryptXOR();  // key = the hash of the empty text
    virtual ~CEncryptXOR() = default;

    // The hash of a UTF-8 text, taken over its code page 950 form.
    static DWORD HashString(std::string_view text);
    // The hash of stored (code page 950) bytes, up to the first zero byte.
    static DWORD HashBytes(std::string_view cp950);

    DWORD SetKeyText(std::string_view text);
    int SetKey(DWORD key);
    DWORD GetKey() const { return m_dwKey; }

    // Byte i XOR key byte (i mod 4), the key's least significant byte first; its own inverse.
    std::vector<BYTE> Encrypt(const BYTE* data, size_t length) const;
    std::vector<BYTE> Decrypt(const BYTE* data, size_t length) const { return Encrypt(data, length); }

private:
    DWORD m_dwKey;
};
