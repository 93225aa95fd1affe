// CDIBLite: the GIF89a writer with its LZW encoder.
#include <array>
#include <vector>

#include "foundation/WholeFile.h"
#include "widgets/DIBLite.h"
#include "widgets/GifCodePacker.h"

namespace {

// Being prime, it lets any step from 1 to 5050 reach every slot. As fewer than 4,096 codes are
// stored between clears, an empty slot always remains and the search in Find ends.
constexpr int kHashSlots = 5051;  // a prime above 4,096 codes
// Cannot clash with a real code, as those stay below 4,096.
constexpr WORD kEmptySlot = 0xFFFF;
constexpr UINT kMaxCodes = 4096;
constexpr int kMaxCodeWidth = 12;

// The interlaced passes: starting row and step.
constexpr std::array<std::pair<int, int>, 4> kPasses{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

struct tagLZW_SLOT {
    WORD code;
    WORD prefix;
    BYTE pixel;
};

void PutWord(std::string& out, int value)
{
    // Low byte first: 300 goes out as 0x2C, 0x01.
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}

// The image rows in the order they go out.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> rows;
    rows.reserve(size_t(height));
    if (!interlaced) {
        for (int r = 0; r < height; ++r) rows.push_back(r);
        return rows;
    }
    // For a height of 10 the order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9, each row exactly once.
    for (const auto& [first, step] : kPasses)
        for (int r = first; r < height; r += step) rows.push_back(r);
    return rows;
}

// The string table of the encoder: codes of (prefix, pixel) pairs in an open-addressed hash.
class CLzwTable {
public:
    CLzwTable() { Clear(); }
    void Clear() { m_slots.fill(tagLZW_SLOT{kEmptySlot, 0, 0}); }

    // The slot of the pair: the one holding it, or the empty one where it goes.
    int Find(int prefix, BYTE pixel) const
    {
        // A prefix below 4,096 and a shifted pixel of at most 4,080 give at most 4,095, so the
        // start is always inside the table.
        int h = prefix ^ (pixel << 4);
        const int step = h == 0 ? 1 : kHashSlots - h;
        while (m_slots[h].code != kEmptySlot) {
            if (m_slots[h].prefix == prefix && m_slots[h].pixel == pixel) break;
            h -= step;
            if (h < 0) h += kHashSlots;
        }
        return h;
    }
    WORD CodeAt(int slot) const { return m_slots[slot].code; }
    void Store(int slot, UINT code, int prefix, BYTE pixel) { m_slots[slot] = tagLZW_SLOT{WORD(code), WORD(prefix), pixel}; }

private:
    std::array<tagLZW_SLOT, kHashSlots> m_slots;
};

}  // namespace

bool CDIBLite::WriteGif(std::string& out, BOOL bInterlaced) const
{
    const int b = GetBitsPerPixel();
    // Width and height go into 16-bit fields, hence the limit of 0xFFFF.
    if (m_bits.empty() || (b != 1 && b != 4 && b != 8) || GetWidth() > 0xFFFF || GetHeight() > 0xFFFF) return false;
    out.assign("GIF89a");
    PutWord(out, GetWidth());
    PutWord(out, GetHeight());
    // Both size fields hold the depth less one: 4 bits give 0x80 + 0x30 + 0x03 = 0xB3.
    out += char(0x80 | (b - 1) << 4 | (b - 1));  // a global table of 2^b colours
    out += char(0);                              // background colour
    out += char(0);                              // pixel aspect ratio
    for (int i = 0; i < (1 << b); ++i) {
        const RGBQUAD& c = m_info.bmiColors[i];
        out += char(c.rgbRed);
        out += char(c.rgbGreen);
        out += char(c.rgbBlue);
    }
    out += ',';
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, GetWidth());
    PutWord(out, GetHeight());
    out += char(bInterlaced ? 0x40 : 0);
    EncodeLzw(out, bInterlaced);
    out += char(0);  // block terminator
    out += ';';
    return true;
}

// Grows the current string, held as its code in prefix, for as long as the table knows it with the
// next pixel added. When it does not, the code goes out, the longer string is stored under the
// next free code, and a new string starts at that pixel. Strings run on across row ends.
void CDIBLite::EncodeLzw(std::string& out, BOOL bInterlaced) const
{
    const int bitCount = GetBitsPerPixel();
    // GIF allows no code size below 2, so pictures of 1 bit use 2 as well.
    const int minCodeSize = bitCount > 1 ? bitCount : 2;
    const UINT clearCode = 1u << minCodeSize;
    out += char(minCodeSize);

    auto table = std::make_unique<CLzwTable>();
    CGifCodePacker packer(out);
    // Two codes after the pixel values are reserved, for clear and end. At 8 bits these are 256
    // and 257, so strings start at 258 with 9-bit codes and a limit of 512.
    UINT nextCode = clearCode + 2;
    int width = minCodeSize + 1;
    UINT limit = 1u << width;
    packer.PutCode(clearCode, width);

    bool first = true;
    int prefix = 0;
    for (int r : RowOrder(GetHeight(), bInterlaced != FALSE)) {
        const BYTE* row = Row(r);
        for (int x = 0; x < GetWidth(); ++x) {
            const BYTE pixel = bitCount == 8 ? row[x]
                               : bitCount == 4 ? BYTE((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0x0F)
                                               : BYTE((row[x >> 3] >> (7 - (x & 7))) & 1);
            if (first) {
                prefix = pixel;
                first = false;
                continue;
            }
            const int slot = table->Find(prefix, pixel);
            if (table->CodeAt(slot) != kEmptySlot) {
                prefix = table->CodeAt(slot);
                continue;
            }
            packer.PutCode(UINT(prefix), width);
            const UINT assigned = nextCode;
            if (assigned < kMaxCodes) {
                table->Store(slot, assigned, prefix, pixel);
                ++nextCode;
            }
            // The width grows only after the code equal to the limit is assigned, because a
            // decoder builds its table one entry behind: at 9 bits, code 512 is stored first and
            // the next code goes out in 10 bits.
            if (assigned == limit) {
                if (width >= kMaxCodeWidth) {
                    // Reached when the next code would be 4,096, which was not stored. The clear
                    // code still goes out at the old width; only then do both sides start again
                    // with an empty table.
                    packer.PutCode(clearCode, width);
                    width = minCodeSize + 1;
                    nextCode = clearCode + 2;
                    table->Clear();
                } else {
                    ++width;
                }
                limit = 1u << width;
            }
            prefix = pixel;
        }
    }
    // The last string is still pending when the pixels run out, so it must go out before the end
    // code.
    packer.PutCode(UINT(prefix), width);
    packer.PutCode(clearCode + 1, width);
    packer.Finish();
}

BOOL CDIBLite::SaveGif(LPCTSTR lpszPath, BOOL bInterlaced) const
{
    std::string file;
    // The whole file is built in memory first, so a picture GIF cannot hold is refused before
    // anything is written.
    if (!lpszPath || !*lpszPath || !WriteGif(file, bInterlaced)) return FALSE;
    return WriteWholeFile(lpszPath, file) ? TRUE : FALSE;
}
