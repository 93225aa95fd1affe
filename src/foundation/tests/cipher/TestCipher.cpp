// A stand-in cipher module for the loader's tests: each byte XOR the key's bytes in turn.
#include "platform/base/MemFile.h"

namespace {

int Transform(const void* data, int length, CMemFile* out, const char* key)
{
    if (!data || length < 0 || !out || !key || !*key)
        return 0;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const char* k = key;
    for (int i = 0; i < length; ++i) {
        const BYTE b = static_cast<BYTE>(bytes[i] ^ static_cast<unsigned char>(*k));
        out->Write(&b, 1);
        if (!*++k) k = key;
    }
    return 1;
}

}  // namespace

extern "C" int CipherBuffer(const char* data, int length, CMemFile* out, const char* key)
{
    return Transform(data, length, out, key);
}

extern "C" int DeCipherBuffer(const void* data, int length, CMemFile* out, const char* key)
{
    return Transform(data, length, out, key);
}
