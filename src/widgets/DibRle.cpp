/*
 * Turns each row into bytes greedily: three or more equal pixels become a count and a value, and
 * shorter runs are gathered into a literal stretch. EncodeDibRle checks its input, then makes a
 * CRleRow for each row, which unpacks the pixels to one byte apiece so that both depths share one
 * search. All rows append to the same string, each closed by a two-byte mark.
 */
#include "widgets/DibRle.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxRun = 255;
// The least literal the format can state: after escape 0, the counts 0, 1 and 2 are commands.
constexpr int kMinLiteral = 3;

// One row as pixel values, and its runs.
class CRleRow {
public:
    CRleRow(const BYTE* row, int width, int bitCount) : m_bitCount(bitCount), m_pixels(size_t(width))
    {
        // At 4 bits the left pixel is the high half of its byte: 0x3A gives 3, then 10.
        for (int x = 0; x < width; ++x)
            m_pixels[x] = bitCount == 8 ? row[x] : BYTE((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F);
    }

    void Encode(std::string& out) const
    {
        const int width = static_cast<int>(m_pixels.size());
        for (int i = 0; i < width;) {
            if (RunAt(i) >= kMinLiteral) {
                i += PutRun(out, i, RunAt(i));
                continue;
            }
            // Short runs join until a run of three begins or 255 pixels are held; the min cuts a
            // run that would pass 255.
            int j = i;
            while (j < width && j - i < kMaxRun && RunAt(j) < kMinLiteral) j += std::min(RunAt(j), kMaxRun - (j - i));
            // One or two pixels go out as runs instead: 5 7 7 7 gives one 5, then three 7s.
            if (j - i >= kMinLiteral) {
                PutLiteral(out, i, j - i);
                i = j;
            } else {
                while (i < j) i += PutRun(out, i, std::min(RunAt(i), j - i));
            }
        }
    }

private:
    int RunAt(int i) const
    {
        const int width = static_cast<int>(m_pixels.size());
        int run = 1;
        while (i + run < width && run < kMaxRun && m_pixels[i + run] == m_pixels[i]) ++run;
        return run;
    }

    int PutRun(std::string& out, int i, int run) const
    {
        // A 4-bit run alternates between the two halves of its value byte, so both hold the pixel:
        // 5 becomes 0x55.
        const BYTE value = m_bitCount == 8 ? m_pixels[i] : BYTE(m_pixels[i] << 4 | m_pixels[i]);
        out += char(run);
        out += char(value);
        return run;
    }

    // Escape 0, the pixel count, the pixels (two a byte at 4 bits), padded to a 16-bit word.
    void PutLiteral(std::string& out, int i, int count) const
    {
        out += char(0);
        out += char(count);
        size_t bytes = 0;
        for (int k = 0; k < count; ++k) {
            if (m_bitCount == 8) {
                out += char(m_pixels[i + k]);
                ++bytes;
            } else if (k % 2 == 0) {
                out += char(m_pixels[i + k] << 4);
                ++bytes;
            } else {
                out.back() = char(BYTE(out.back()) | m_pixels[i + k]);
            }
        }
        if (bytes % 2 != 0) out += char(0);
    }

    int m_bitCount;
    std::vector<BYTE> m_pixels;
};

}  // namespace

std::string EncodeDibRle(const BYTE* pBits, int nWidth, int nHeight, int nBitCount)
{
    if (!pBits || nWidth <= 0 || nHeight <= 0 || (nBitCount != 4 && nBitCount != 8)) return {};
    // Rows round up to 32 bits: 5 pixels at 4 bits are 20 bits, and 51 / 32 * 4 gives 4 bytes.
    const size_t rowBytes = size_t(nWidth * nBitCount + 31) / 32 * 4;
    std::string out;
    for (int y = 0; y < nHeight; ++y) {
        CRleRow(pBits + y * rowBytes, nWidth, nBitCount).Encode(out);
        out += char(0);
        out += char(y + 1 < nHeight ? 0 : 1);  // end of the row, or of the picture
    }
    return out;
}
