/*
 * Tests bitmaps, palettes and image lists through real files, bytes in memory and drawn pixels.
 * Canvases supply pictures with known content, which are saved, loaded or copied and then
 * compared. A small hand-written GIF serves as input for loading, for reading a size and for
 * transparency. Several tests also make a call fail and check that the object keeps what it held
 * before.
 */
#include <QFile>

#include <filesystem>
#include <fstream>
#include <vector>

#include "GdiTestSupport.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Palette.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

class BitmapTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so two tests can both write "two.gif"
    // without sharing a CTempDir.
    CTempDir m_dir;
};

// A 2 x 1 GIF: a red and a blue pixel.
const unsigned char kTwoPixelGif[] = {
    'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,                // screen, 2-entry table
    0xFF, 0, 0, 0, 0, 0xFF,                                              // red, blue
    ',', 0, 0, 0, 0, 2, 0, 1, 0, 0,                                       // image descriptor
    2, 2, 0x44, 0x0A, 0,                                                 // codes: clear, 0, 1, end
    ';'};

TEST_F(BitmapTest, PicturesRoundTripThroughTheirFiles)
{
    CCanvas canvas(16, 12);
    // Sixteen columns get sixteen different colours, and x % 12 wraps the last four onto rows 0 to
    // 3, so swapped channels or shifted rows would show in the comparison.
    for (int x = 0; x < 16; ++x) canvas.dc().SetPixel(x, x % 12, RGB(x * 16, 255 - x * 16, 40));
    for (const char* ext : {"bmp", "png"}) {
        const std::string path = m_dir / (std::string("picture.") + ext);
        ASSERT_TRUE(canvas.bitmap().SaveToFile(path.c_str())) << ext;
        CBitmap loaded;
        ASSERT_TRUE(loaded.LoadFromFile(path.c_str())) << ext;
        EXPECT_TRUE(SameBytes(*loaded.GetImage(), canvas.image())) << ext;
    }
    // JPEG loses detail, so only the size and depth are checked here, not the bytes.
    const std::string jpeg = m_dir / "picture.jpg";
    ASSERT_TRUE(canvas.bitmap().SaveToFile(jpeg.c_str()));
    CBitmap loaded;
    ASSERT_TRUE(loaded.LoadFromFile(jpeg.c_str()));
    BITMAP bm{};
    loaded.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 12);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // An extension that names no picture format makes the save fail.
    EXPECT_FALSE(canvas.bitmap().SaveToFile((m_dir / "picture.xyz").c_str()));
}

TEST_F(BitmapTest, GifPicturesLoad)
{
    const std::string path = m_dir / "two.gif";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kTwoPixelGif), sizeof kTwoPixelGif);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(path.c_str()));
    EXPECT_EQ(bitmap.GetImage()->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.GetImage()->pixel(1, 0), qRgb(0, 0, 255));
}

TEST_F(BitmapTest, APicturesSizeIsReadFromItsHeader)
{
    const std::string gif = m_dir / "two.gif";
    std::ofstream(gif, std::ios::binary).write(reinterpret_cast<const char*>(kTwoPixelGif), sizeof kTwoPixelGif);
    CCanvas canvas(30, 7);
    const std::string bmp = m_dir / "wide.bmp";
    ASSERT_TRUE(canvas.bitmap().SaveToFile(bmp.c_str()));
    // A header that claims 60000 x 50000 pixels before a few bytes of pixels.
    std::vector<unsigned char> huge(kTwoPixelGif, kTwoPixelGif + sizeof kTwoPixelGif);
    // GIF stores these numbers low byte first: 0x60, 0xEA is 0xEA60, or 60000, and 0x50, 0xC3 is
    // 0xC350, or 50000. The screen size starts at byte 6. The image descriptor starts at byte 19,
    // after a 13-byte header and a 6-byte table, which puts its width at 24 and its height at 26.
    huge[6] = huge[24] = 0x60;  // screen and image width
    huge[7] = huge[25] = 0xEA;
    huge[8] = huge[26] = 0x50;  // and height
    huge[9] = huge[27] = 0xC3;
    // Decoding this picture would take three thousand million pixels, and the file holds data for
    // two, so the expected size can only come from the header.
    const std::string big = m_dir / "big.gif";
    std::ofstream(big, std::ios::binary).write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));

    const struct {
        std::string path;
        BOOL ok;
        SIZE size;
    } cases[] = {
        {gif, TRUE, {2, 1}},
        {bmp, TRUE, {30, 7}},
        {big, TRUE, {60000, 50000}},
        {m_dir / "missing.png", FALSE, {0, 0}},
    };
    for (const auto& c : cases) {
        // A fresh zero size for each case lets the missing file show that nothing was written to
        // it.
        SIZE size{};
        EXPECT_EQ(CBitmap::ReadPictureSize(c.path.c_str(), &size), c.ok) << c.path;
        EXPECT_EQ(size.cx, c.size.cx) << c.path;
        EXPECT_EQ(size.cy, c.size.cy) << c.path;
    }
}

TEST_F(BitmapTest, PicturesInMemoryLoadWithTheirTransparentPartsInTheMaskColour)
{
    // The two-pixel GIF with a graphic control extension that makes index 1 (blue) transparent.
    std::vector<unsigned char> gif(kTwoPixelGif, kTwoPixelGif + 19);
    const unsigned char control[] = {0x21, 0xF9, 4, 1, 0, 0, 1, 0};
    // The extension goes in at byte 19, between the colour table and the image descriptor, because
    // it applies to the image that follows it.
    gif.insert(gif.end(), control, control + sizeof control);
    gif.insert(gif.end(), kTwoPixelGif + 19, kTwoPixelGif + sizeof kTwoPixelGif);

    CBitmap bitmap;
    BOOL transparent = FALSE;
    ASSERT_TRUE(bitmap.LoadFromData(gif.data(), gif.size(), kMagenta, &transparent));
    EXPECT_TRUE(transparent);
    EXPECT_EQ(bitmap.GetImage()->pixel(0, 0), qRgb(255, 0, 0));
    // The transparent pixel is blue in the file but comes out in the mask colour passed to
    // LoadFromData.
    EXPECT_EQ(bitmap.GetImage()->pixel(1, 0), qRgb(255, 0, 255));

    // The flag is still TRUE from the load before, so this also checks that an opaque picture sets
    // it back to FALSE.
    ASSERT_TRUE(bitmap.LoadFromData(kTwoPixelGif, sizeof kTwoPixelGif, kMagenta, &transparent));
    EXPECT_FALSE(transparent);
    EXPECT_EQ(bitmap.GetImage()->pixel(1, 0), qRgb(0, 0, 255));

    // A signature with nothing after it fails to load, and the picture loaded before stays.
    EXPECT_FALSE(bitmap.LoadFromData("GIF89a", 6, kMagenta));
    EXPECT_EQ(bitmap.GetImage()->pixel(1, 0), qRgb(0, 0, 255));
}

TEST_F(BitmapTest, PalettesHoldOneTo256Entries)
{
    LOGPALETTE log{0x300, 2, {}};
    log.palPalEntry[0] = PALETTEENTRY{1, 2, 3, 0};
    log.palPalEntry[1] = PALETTEENTRY{4, 5, 6, 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&log));
    EXPECT_EQ(palette.GetEntryCount(), 2);
    PALETTEENTRY entries[3]{};
    // Three entries are asked for from index 1 of a palette of two, so one is copied, and it lands
    // at the start of the output.
    EXPECT_EQ(palette.GetPaletteEntries(1, 3, entries), 1u);
    EXPECT_EQ(entries[0].peBlue, 6);
    // These are the counts just outside the allowed range. Both calls must fail and leave the
    // earlier palette of two entries in place.
    for (WORD count : {0, 257}) {
        log.palNumEntries = count;
        EXPECT_FALSE(palette.CreatePalette(&log));
    }
    EXPECT_EQ(palette.GetEntryCount(), 2);
}

TEST_F(BitmapTest, ADamagedOrMissingFileLeavesTheBitmapAsItWas)
{
    CCanvas canvas(4, 4, RGB(1, 2, 3));
    const std::string bad = m_dir / "bad.bmp";
    std::ofstream(bad, std::ios::binary) << "BM this is not a picture";
    EXPECT_FALSE(canvas.bitmap().LoadFromFile(bad.c_str()));
    EXPECT_FALSE(canvas.bitmap().LoadFromFile((m_dir / "missing.png").c_str()));
    // Both failed loads above must leave the canvas's own pixels untouched.
    EXPECT_EQ(canvas.At(2, 2), RGB(1, 2, 3));

    // The extension is valid here; the save fails because the folder does not exist.
    EXPECT_FALSE(canvas.bitmap().SaveToFile((m_dir / "no/such/folder.png").c_str()));
}

TEST_F(BitmapTest, BitsAreRowsOfBlueGreenRedAndAnUnusedByte)
{
    CCanvas canvas(3, 2);
    canvas.dc().SetPixel(1, 0, RGB(10, 20, 30));
    // Rows follow each other without padding: 3 pixels of 4 bytes make 12 bytes a row, 24 in all.
    // The pixel at (1, 0) therefore starts at byte 4.
    std::vector<BYTE> bits(3 * 2 * 4);
    ASSERT_EQ(canvas.bitmap().GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data()), bits.size());
    EXPECT_EQ(bits[4], 30);
    EXPECT_EQ(bits[5], 20);
    EXPECT_EQ(bits[6], 10);
    EXPECT_EQ(bits[7], 0);
    bits[12 + 8] = 200;  // second row, third pixel: blue 200
    ASSERT_EQ(canvas.bitmap().SetBitmapBits(static_cast<DWORD>(bits.size()), bits.data()), bits.size());
    // Only the blue byte was changed on a white pixel, so red and green stay 255.
    EXPECT_EQ(canvas.dc().GetPixel(2, 1), RGB(255, 255, 200));
    // A buffer smaller than the bitmap gets just as many bytes as it asked for.
    EXPECT_EQ(canvas.bitmap().GetBitmapBits(5, bits.data()), 5u);
}

TEST_F(BitmapTest, ImageListsDrawTheirImagesWithoutTheMaskColour)
{
    // The strip holds three images of 16 x 16 side by side. All of it is mask colour except one
    // pixel, at (3, 4) of image 1.
    CCanvas strip(48, 16, kMagenta);
    strip.dc().SetPixel(16 + 3, 4, RGB(0, 128, 0));
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 1));
    // Add returns the index of the first image added, and the width of 48 makes it three images.
    EXPECT_EQ(images.Add(&strip.bitmap(), kMagenta), 0);
    EXPECT_EQ(images.GetImageCount(), 3);

    CCanvas target(40, 40, RGB(9, 9, 9));
    EXPECT_TRUE(images.Draw(&target.dc(), 1, POINT{10, 20}, ILD_TRANSPARENT));
    // The image's pixel (3, 4) drawn at (10, 20) lands at (13, 24); the other 1599 pixels of the
    // target must keep their colour.
    EXPECT_EQ(target.At(13, 24), RGB(0, 128, 0));
    EXPECT_EQ(target.Count(RGB(9, 9, 9)), 40 * 40 - 1);
    // Three images have indexes 0 to 2, so 3 is refused.
    EXPECT_FALSE(images.Draw(&target.dc(), 3, POINT{0, 0}, ILD_NORMAL));
}

}  // namespace
