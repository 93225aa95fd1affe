// CGifCodePacker: packs LZW codes, least significant bit first, into the data sub-blocks of a GIF
// image (a length byte of 1 to 255, then that many bytes) appended to a byte string it does not
// own. Finish writes the last partial byte and sub-block; the block terminator is the caller's.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

class CGifCodePacker {
public:
    explicit CGifCodePacker(std::string& out) : m_out(out) {}
    CGifCodePacker(const CGifCodePacker&) = delete;
    CGifCodePacker& operator=(const CGifCodePacker&) = delete;

    // nWidth bits of nCode (at most 12).
    void PutCode(UINT nCode, int nWidth)
    {
        m_accumulator |= DWORD(nCode) << m_nBits;
        m_nBits += nWidth;
        while (m_nBits >= 8) {
            PutByte(BYTE(m_accumulator));
            m_accumulator >>= 8;
            m_nBits -= 8;
        }
    }
    void Finish();

private:
    static constexpr size_t kBlockBytes = 255;

    void PutByte(BYTE b)
    {
        if (m_nBlock == 0) {
            m_lengthAt = m_out.size();
            m_out += char(0);
        }
        m_out += char(b);
        if (++m_nBlock == kBlockBytes) CloseBlock();
    }
    void CloseBlock();

    std::string& m_out;
    DWORD m_accumulator = 0;
    int m_nBits = 0;
    size_t m_nBlock = 0;    // bytes in the open sub-block
    size_t m_lengthAt = 0;  // where its length byte is
};
