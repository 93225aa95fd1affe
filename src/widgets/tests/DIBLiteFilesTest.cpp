/*
 * Saves small pictures made in memory as plain and run-length BMP files, then checks the bytes and
 * the colours that come back. ExpectedHead builds the header bytes by hand, and the tests append
 * the pixel bytes they expect. Colours are read by pictest::Decode, apart from CDIBLite's own
 * loader, so a mistake shared by writer and loader would still show. The last test damages copies
 * of one good file to see that loading refuses them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "PictureTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "widgets/DIBLite.h"

namespace {

using pictest::FileBytes;
using pictest::MakeIndexed;
using pictest::ReadAt;
using pictest::WriteBytes;

// The header bytes a writer gives an indexed picture: file header, info header, colour table.
std::string ExpectedHead(int width, int height, int bitCount, DWORD compression, DWORD pixelBytes)
{
    const int colors = GetColorTableSize(bitCount);
    // The pixels start after the 14-byte file header, the 40-byte info header and four bytes per
    // colour: 14 + 40 + 1024 = 1078 at 8 bits.
    const DWORD offset = 14 + 40 + 4 * colors;
    std::string head = "BM";
    // Writes the low byte first, whatever the host's byte order: 1078 is 0x436 and goes out as 36
    // 04 00 00.
    auto put = [&](DWORD v, int bytes) {
        for (int i = 0; i < bytes; ++i) head += char(v >> (8 * i) & 0xFF);
    };
    put(offset + pixelBytes, 4);
    put(0, 4);
    put(offset, 4);
    for (DWORD v : {40u, DWORD(width), DWORD(height)}) put(v, 4);
    put(1, 2);
    put(DWORD(bitCount), 2);
    for (DWORD v : {compression, pixelBytes, 0u, 0u, 0u, 0u}) put(v, 4);
    for (int i = 0; i < colors; ++i) {
        const RGBQUAD q = pictest::IndexColor(i);
        head += {char(q.rgbBlue), char(q.rgbGreen), char(q.rgbRed), char(0)};
    }
    return head;
}

class DIBLiteFilesTest : public ::testing::Test {
protected:
    // The sink is shared by the tests, so calls left by an earlier one would break the check for
    // an empty list.
    void SetUp() override { GetRecordingUiSink().Clear(); }
    CTempDir m_dir;
};

}  // namespace

TEST_F(DIBLiteFilesTest, APlainBmpHoldsTheHeadersTheColourTableAndTheRowsAndReadsBack)
{
    CDIBLite dib;
    ASSERT_TRUE(MakeIndexed(dib, 3, 2, 8, [](int x, int y) { return 10 * y + x; }));
    const std::string path = m_dir / "plain.bmp";
    ASSERT_TRUE(dib.SaveBmp(path.c_str()));
    const std::string file = FileBytes(path);
    // Rows are stored bottom up and padded to four bytes: 10 11 12 0 for y = 1, then 0 1 2 0 for y
    // = 0.
    const std::string rows = {char(10), char(11), char(12), char(0), char(0), char(1), char(2), char(0)};
    EXPECT_EQ(file, ExpectedHead(3, 2, 8, BI_RGB, 8) + rows);

    CDIBLite loaded;
    ASSERT_TRUE(loaded.LoadBmpFile(path.c_str()));
    EXPECT_EQ(loaded.GetSize(), CSize(3, 2));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(loaded.GetBits()), 8), rows);
    EXPECT_EQ(loaded.GetBitmapInfo()->bmiColors[12].rgbRed, 12);
    EXPECT_EQ(pictest::Decode(path).colors, pictest::IndexColors(3, 2, [](int x, int y) { return 10 * y + x; }));
}

TEST_F(DIBLiteFilesTest, RunLengthFilesHoldRunsLiteralsAndTheEndMarksAndDecodeAsThePicture)
{
    // Bottom row: four 5s and the literal 1 2 3 4; top row: eight 7s.
    auto pixel8 = [](int x, int y) { return y == 0 ? 7 : x < 4 ? 5 : x - 3; };
    CDIBLite dib;
    ASSERT_TRUE(MakeIndexed(dib, 8, 2, 8, pixel8));
    const std::string path = m_dir / "rle8.bmp";
    ASSERT_TRUE(dib.SaveRleBmp(path.c_str()));
    // 4 5 is a run of four 5s; 0 4 opens a literal of four pixels; 0 0 ends the row; 8 7 is the
    // top row; 0 1 ends the picture, with no row end before it.
    const std::string rle = {4, 5, 0, 4, 1, 2, 3, 4, 0, 0, 8, 7, 0, 1};
    EXPECT_EQ(FileBytes(path), ExpectedHead(8, 2, 8, BI_RLE8, DWORD(rle.size())) + rle);
    EXPECT_EQ(pictest::Decode(path).colors, pictest::IndexColors(8, 2, pixel8));

    // Odd literal lengths are padded to a word; two equal pixels stay a run of their own.
    auto pixel4 = [](int x, int y) { return y == 0 ? (x < 3 ? x + 1 : 9) : x % 5 == 0 ? 2 : 6; };
    ASSERT_TRUE(MakeIndexed(dib, 10, 3, 4, pixel4));
    const std::string path4 = m_dir / "rle4.bmp";
    ASSERT_TRUE(dib.SaveRleBmp(path4.c_str()));
    // Offset 30 is the compression field: 14 bytes of file header plus 16 into the info header.
    EXPECT_EQ(ReadAt<DWORD>(FileBytes(path4), 30), BI_RLE4);
    EXPECT_EQ(pictest::Decode(path4).colors, pictest::IndexColors(10, 3, pixel4));

    CDIBLite wide;
    // A count byte holds at most 255. Pixels 0 to 263 have no equal neighbours, so the literal
    // must be split; 264 and 265 are both 9.
    ASSERT_TRUE(MakeIndexed(wide, 600, 1, 8, [](int x, int) { return x % 3 == 0 ? 9 : x % 256; }));
    const std::string pathWide = m_dir / "wide.bmp";
    ASSERT_TRUE(wide.SaveRleBmp(pathWide.c_str()));
    EXPECT_EQ(pictest::Decode(pathWide).colors, pictest::IndexColors(600, 1, [](int x, int) { return x % 3 == 0 ? 9 : x % 256; }));
}

TEST_F(DIBLiteFilesTest, ARunLengthSaveOfA24BitPictureGivesNothingAndSaysNothing)
{
    std::vector<BYTE> bits(4 * 2, 0x40);
    BITMAPINFO info{BITMAPINFOHEADER{40, 2, 1, 1, 24, BI_RGB, 0, 0, 0, 0, 0}, {}};
    CDIBLite dib;
    ASSERT_TRUE(dib.CreateFromHeader(&info, bits.data()));
    const std::string path = m_dir / "deep.bmp";
    EXPECT_FALSE(dib.SaveRleBmp(path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
    // The same picture saves plainly, so the refusal above came from the depth and not from the
    // path.
    EXPECT_TRUE(dib.SaveBmp(path.c_str()));
    EXPECT_FALSE(dib.SaveBmp((m_dir / "no/folder.bmp").c_str()));
}

TEST_F(DIBLiteFilesTest, MalformedBmpFilesAreRefusedAndLeaveThePictureEmpty)
{
    CDIBLite good;
    ASSERT_TRUE(MakeIndexed(good, 4, 4, 8, [](int x, int y) { return x + y; }));
    const std::string goodPath = m_dir / "good.bmp";
    ASSERT_TRUE(good.SaveBmp(goodPath.c_str()));
    const std::string file = FileBytes(goodPath);
    const size_t pixels = 14 + 40 + 1024;

    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    auto setDword = [](std::string& f, size_t at, DWORD v) { std::memcpy(f.data() + at, &v, 4); };
    // The offsets patched are 10 for the pixel offset, 14 header size, 18 width, 22 height, 28 bit
    // count and 30 compression. The undamaged file ends at 1078 + 16 = 1094, so the short block
    // lacks a single byte.
    const Case cases[] = {
        {"type not BM", [](std::string& f) { f[1] = 'X'; }},
        {"header size 12", [&](std::string& f) { setDword(f, 14, 12); }},
        {"header size 108", [&](std::string& f) { setDword(f, 14, 108); }},
        {"pixel block short", [&](std::string& f) { f.resize(pixels + 15); }},
        {"offset past the end", [&](std::string& f) { setDword(f, 10, 5000); }},
        {"compressed", [&](std::string& f) { setDword(f, 30, BI_RLE8); }},
        {"bit fields", [&](std::string& f) { setDword(f, 30, BI_BITFIELDS); }},
        {"negative height", [&](std::string& f) { setDword(f, 22, DWORD(-4)); }},
        {"zero width", [&](std::string& f) { setDword(f, 18, 0); }},
        {"huge width", [&](std::string& f) { setDword(f, 18, 0x7FFFFFFF); }},
        {"2 bits", [&](std::string& f) { f[28] = 2; }},
        {"colour table cut", [](std::string& f) { f.resize(14 + 40 + 100); }},
        {"headers cut", [](std::string& f) { f.resize(30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = file;
        c.damage(bad);
        const std::string path = m_dir / "bad.bmp";
        WriteBytes(path, bad);
        CDIBLite dib;
        // A good picture is loaded first, so the null bits below prove that a failed load drops
        // the old picture.
        ASSERT_TRUE(dib.LoadBmpFile(goodPath.c_str()));
        EXPECT_FALSE(dib.LoadBmpFile(path.c_str()));
        EXPECT_EQ(dib.GetBits(), nullptr);
        EXPECT_EQ(dib.GetWidth(), 0);
    }
    CDIBLite dib;
    EXPECT_FALSE(dib.LoadBmpFile((m_dir / "missing.bmp").c_str()));
}
