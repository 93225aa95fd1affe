// ByteWriter: builds the bytes of a file by its layout, field by field, for tests that compare
// what a writer produced with a hand-built file or feed a reader one.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class ByteWriter {
public:
    ByteWriter& U8(BYTE v) { m_bytes.push_back(v); return *this; }
    ByteWriter& U16(WORD v) { return Raw(&v, 2); }
    ByteWriter& I32(int v) { return Raw(&v, 4); }
    ByteWriter& U32(DWORD v) { return Raw(&v, 4); }
    ByteWriter& F32(float v) { return Raw(&v, 4); }
    // The archive's short string form: one length byte, then the bytes.
    ByteWriter& Str(const std::string& s) { U8(static_cast<BYTE>(s.size())); return Raw(s.data(), s.size()); }
    ByteWriter& Bytes(const std::string& s) { return Raw(s.data(), s.size()); }
    // A zero-padded fixed field.
    ByteWriter& Field(const std::string& s, size_t n)
    {
        std::string f = s.substr(0, n);
        f.resize(n, '\0');
        return Bytes(f);
    }
    ByteWriter& Raw(const void* p, size_t n)
    {
        const auto* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    void PutI32At(size_t at, int v) { std::memcpy(&m_bytes[at], &v, 4); }
    size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Data() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};
