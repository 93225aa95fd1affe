/*
 * Writes indexed pictures as GIF data and checks them at three levels: exact bytes for a single
 * pixel, the code stream as ReadGif takes it apart, and the colours from pictest::Decode. Gif
 * writes to memory, while SaveGif writes the file that Decode needs. Indices lists the expected
 * indices in the order the rows are stored, which lets the interlaced test check its passes.
 */
#include <gtest/gtest.h>

#include <random>

#include "PictureTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "widgets/DIBLite.h"

namespace {

using pictest::FileBytes;
using pictest::MakeIndexed;
using pictest::ReadGif;

// EXPECT and not ASSERT, because ASSERT needs a function that returns void; after a failure the
// caller still gets the string as it stands.
std::string Gif(const CDIBLite& dib, BOOL interlaced = FALSE)
{
    std::string file;
    EXPECT_TRUE(dib.WriteGif(file, interlaced));
    return file;
}

// The indices of the image's rows in the order given.
std::vector<int> Indices(int width, const std::vector<int>& rows, const std::function<int(int, int)>& pixel)
{
    std::vector<int> out;
    for (int y : rows)
        for (int x = 0; x < width; ++x) out.push_back(pixel(x, y));
    return out;
}

std::vector<int> TopDown(int height)
{
    std::vector<int> rows(size_t(height), 0);
    for (int y = 0; y < height; ++y) rows[size_t(y)] = y;
    return rows;
}

}  // namespace

TEST(DIBLiteGif, OnePixelIsClearThePixelAndEnd)
{
    CDIBLite dib;
    ASSERT_TRUE(MakeIndexed(dib, 1, 1, 8, [](int, int) { return 7; }));
    const std::string file = Gif(dib);
    std::string expected = "GIF89a";
    // Width and height go low byte first. 0xF7 says that a global table follows, with 8 bits per
    // colour and 2^(7+1) = 256 entries.
    expected += {1, 0, 1, 0, char(0xF7), 0, 0};
    for (int i = 0; i < 256; ++i) expected += {char(i), char(255 - i), char(128)};
    expected += {',', 0, 0, 0, 0, 1, 0, 1, 0, 0};
    // Codes are packed from the low bit up: 256 sets bit 8, 7 shifted by 9 sets bits 9 to 11, and
    // 257 shifted by 18 sets bits 18 and 26. That makes 27 bits in four bytes, hence the block
    // length of 4.
    expected += {8, 4, 0x00, 0x0F, 0x04, 0x04};  // code size 8; 256, 7, 257 in nine bits each
    expected += {0, ';'};
    EXPECT_EQ(file, expected);
}

TEST(DIBLiteGif, EachDepthHasItsCodeSizeAndColourTableAndDecodesToItsIndices)
{
    struct Case {
        int bitCount;
        int codeSize;
        int entries;
        int screenFlags;
    };
    // One bit still gets code size 2, the least the format allows. The low three bits of the flags
    // give the table size: 0xB3 ends in 3, so 2^(3+1) = 16 entries.
    const Case cases[] = {{1, 2, 2, 0x80}, {4, 4, 16, 0xB3}, {8, 8, 256, 0xF7}};
    CTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitCount);
        const int top = (1 << c.bitCount) - 1;
        auto pixel = [&](int x, int y) { return (x * 7 + y * 3 + x * y) % (top + 1); };
        CDIBLite dib;
        // At 37 pixels a row ends in padding at all three depths (8 bits: 37 bytes in 40), which
        // must not reach the codes.
        ASSERT_TRUE(MakeIndexed(dib, 37, 23, c.bitCount, pixel));
        const std::string path = dir / "depth.gif";
        ASSERT_TRUE(dib.SaveGif(path.c_str(), FALSE));
        const pictest::tagGIF_IMAGE gif = ReadGif(FileBytes(path));
        EXPECT_EQ(gif.minCodeSize, c.codeSize);
        EXPECT_EQ(gif.tableEntries, c.entries);
        EXPECT_EQ(gif.screenFlags, c.screenFlags);
        EXPECT_EQ(gif.imageFlags, 0);
        EXPECT_EQ(gif.indices, Indices(37, TopDown(23), pixel));

        EXPECT_EQ(pictest::Decode(path).colors, pictest::IndexColors(37, 23, pixel));  // the layer's reader (Qt's)
    }
}

TEST(DIBLiteGif, AFullTableSendsTheClearCodeAtTwelveBitsAndStartsAgainAtNine)
{
    // A fixed seed repeats the same noise on each run. Noise has few repeated strings, so the code
    // table fills quickly.
    std::mt19937 random(7);
    std::vector<int> noise(120 * 120);
    for (int& v : noise) v = int(random() % 256);
    auto pixel = [&](int x, int y) { return noise[size_t(y) * 120 + x]; };
    CDIBLite dib;
    ASSERT_TRUE(MakeIndexed(dib, 120, 120, 8, pixel));
    const pictest::tagGIF_IMAGE gif = ReadGif(Gif(dib));

    size_t clears = 0;
    // Starts at 1 to pass over the clear code that opens the stream.
    for (size_t i = 1; i < gif.codes.size(); ++i) {
        if (gif.codes[i].code != 256) continue;
        ++clears;
        EXPECT_EQ(gif.codes[i].width, 12);
        ASSERT_LT(i + 1, gif.codes.size());
        EXPECT_EQ(gif.codes[i + 1].width, 9);
        // Codes 258 to 4,095 were given out before it: one per code written since the last clear.
        EXPECT_GE(i, 4095u - 258u);
    }
    // Without this, a stream with no second clear would pass the loop unchecked.
    EXPECT_GE(clears, 1u);
    EXPECT_EQ(gif.indices, Indices(120, TopDown(120), pixel));
    for (size_t i = 0; i + 1 < gif.blockLengths.size(); ++i) EXPECT_EQ(gif.blockLengths[i], 255);
    EXPECT_GE(gif.blockLengths.back(), 1);
    EXPECT_LE(gif.blockLengths.back(), 255);
}

TEST(DIBLiteGif, InterlacedRowsGoOutInTheFourPasses)
{
    auto pixel = [](int x, int y) { return y * 10 + x; };
    struct Case {
        int height;
        std::vector<int> rows;
    };
    // The passes take rows 0, 8 and so on, then 4, 12, then 2, 6, 10, then the odd rows. At height
    // 3 the second pass is empty, which leaves 0, 2, 1.
    const Case cases[] = {
        {1, {0}},
        {3, {0, 2, 1}},
        {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
    };
    CTempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        CDIBLite dib;
        ASSERT_TRUE(MakeIndexed(dib, 2, c.height, 8, pixel));
        const pictest::tagGIF_IMAGE gif = ReadGif(Gif(dib, TRUE));
        EXPECT_EQ(gif.imageFlags, 0x40);
        EXPECT_EQ(gif.indices, Indices(2, c.rows, pixel));

        if (c.height < 5) continue;  // the layer's reader (Qt's) mis-stacks interlaced pictures this small
        const std::string path = dir / "interlaced.gif";
        ASSERT_TRUE(dib.SaveGif(path.c_str(), TRUE));
        EXPECT_EQ(pictest::Decode(path).colors, pictest::IndexColors(2, c.height, pixel));
    }
}

TEST(DIBLiteGif, DepthsAGifCannotHoldAreRefusedWithoutAFile)
{
    CTempDir dir;
    CDIBLite dib;
    std::vector<BYTE> bits(16, 0);
    BITMAPINFO info{BITMAPINFOHEADER{40, 2, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0}, {}};
    ASSERT_TRUE(dib.CreateFromHeader(&info, bits.data()));
    const std::string path = dir / "deep.gif";
    EXPECT_FALSE(dib.SaveGif(path.c_str(), FALSE));
    EXPECT_FALSE(std::filesystem::exists(path));
    info.bmiHeader.biBitCount = 2;
    EXPECT_FALSE(dib.CreateFromHeader(&info, bits.data()));
    EXPECT_FALSE(dib.SaveGif(path.c_str(), FALSE));
    EXPECT_FALSE(std::filesystem::exists(path));
}
