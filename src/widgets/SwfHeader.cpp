/*
 * Checks the eight-byte file header, brings up to 17 bytes of what follows into a Rect, inflating
 * them if needed, and takes four signed bit fields from them. Both readers return how many bytes
 * they delivered, and Read holds that count against the size the first five bits announce before
 * it uses a field. The size members are written last, so a failed Read leaves them alone.
 */
#include "widgets/SwfHeader.h"

#include <zlib.h>

#include <cstring>

#include "platform/base/File.h"

namespace {

constexpr size_t kFileHeaderBytes = 8;
constexpr DWORD kMinLength = 21;
constexpr int kTwipsPerPixel = 20;
constexpr size_t kInflateChunk = 4096;

// Bits of the rectangle, most significant first.
class CBitReader {
public:
    CBitReader(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    UINT GetBits(int n)
    {
        UINT value = 0;
        for (int i = 0; i < n; ++i, ++m_bit) {
            // Bits past the end read as 0, so no field can reach outside the data.
            const BYTE byte = m_bit / 8 < m_size ? m_data[m_bit / 8] : 0;
            value = value << 1 | ((byte >> (7 - m_bit % 8)) & 1);
        }
        return value;
    }
    int GetSignedBits(int n)
    {
        const UINT value = GetBits(n);
        // Two's complement of n bits: with n = 5, binary 11111 is 31 - 32 = -1. The test for n > 0
        // keeps the shift count from becoming -1; a field of no bits is 0.
        return n > 0 && (value >> (n - 1) & 1) ? int(LONGLONG(value) - (1LL << n)) : int(value);
    }

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_bit = 0;
};

// The bytes the rectangle takes, from its first five bits.
size_t RectBytes(BYTE first)
{
    const int n = first >> 3;
    // Five bits of width, four fields of n bits, rounded up to bytes: n = 15 gives 65 bits, so 9
    // bytes; n = 31, the largest, gives 129 bits, so the 17 bytes of a Rect.
    return (5 + 4 * size_t(n) + 7) / 8;
}

}  // namespace

CSwfHeader::CSwfHeader(LPCTSTR lpszPath)
{
    Read(lpszPath);
}

size_t CSwfHeader::ReadPlain(CFile& file, Rect& rect)
{
    return file.Read(rect.data(), static_cast<UINT>(rect.size()));
}

size_t CSwfHeader::ReadCompressed(CFile& file, Rect& rect)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return 0;
    BYTE input[kInflateChunk];
    stream.next_out = rect.data();
    stream.avail_out = static_cast<uInt>(rect.size());
    int status = Z_OK;
    // Ends as soon as the rectangle's bytes are there; an error or the end of the stream also ends
    // it, and what was produced by then still counts.
    while (status == Z_OK && stream.avail_out > 0) {
        if (stream.avail_in == 0) {
            stream.avail_in = file.Read(input, sizeof input);
            stream.next_in = input;
            if (stream.avail_in == 0) break;
        }
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const size_t produced = rect.size() - stream.avail_out;
    inflateEnd(&stream);
    return produced;
}

BOOL CSwfHeader::Read(LPCTSTR lpszPath)
{
    CFile file;
    if (!lpszPath || !file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) return FALSE;
    try {
        BYTE head[kFileHeaderBytes];
        if (file.Read(head, sizeof head) != sizeof head) return FALSE;
        const bool compressed = head[0] == 'C';
        if ((head[0] != 'F' && !compressed) || head[1] != 'W' || head[2] != 'S') return FALSE;
        DWORD length = 0;
        std::memcpy(&length, head + 4, sizeof length);
        if (length < kMinLength) return FALSE;
        Rect rect{};
        const size_t got = compressed ? ReadCompressed(file, rect) : ReadPlain(file, rect);
        // The rectangle must also fit the length the file states: 21 leaves 13 bytes after the
        // header, so a rectangle of 17 is refused.
        if (got == 0 || got < RectBytes(rect[0]) || kFileHeaderBytes + RectBytes(rect[0]) > length) return FALSE;
        CBitReader bits(rect.data(), got);
        const int n = static_cast<int>(bits.GetBits(5));
        const int xMin = bits.GetSignedBits(n);
        const int xMax = bits.GetSignedBits(n);
        const int yMin = bits.GetSignedBits(n);
        const int yMax = bits.GetSignedBits(n);
        // Whole pixels, the rest dropped: xMin 0 and xMax 11010 give 550.
        m_nWidth = (xMax - xMin) / kTwipsPerPixel;
        m_nHeight = (yMax - yMin) / kTwipsPerPixel;
        return TRUE;
    } catch (const CFileException&) {
        return FALSE;
    }
}
