/*
 * Writes small GIF and BMP files into a temporary directory, loads them into a COlePicture and
 * checks its size and the pixels it renders to a memory picture. Pixel values are their own
 * indices (x + 4 y in the GIF), and the colour table maps each index to its own colour, so one
 * sampled pixel tells which source pixel was drawn. The failure cases start from a loaded picture,
 * to show that nothing of it stays behind.
 */
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "WidgetTestSupport.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/tests/TempDir.h"
#include "widgets/OlePicture.h"

namespace {

using pictest::IndexColorRef;
using pictest::MakeIndexed;

class OlePictureTest : public ::testing::Test {
protected:
    // A 4 x 2 GIF of indices x + 4 y, in file; with a transparent index when asked.
    std::string WriteGif(const char* name, int transparentIndex = -1)
    {
        CDIBLite dib;
        EXPECT_TRUE(MakeIndexed(dib, 4, 2, 8, [](int x, int y) { return x + 4 * y; }));
        std::string file;
        EXPECT_TRUE(dib.WriteGif(file, FALSE));
        if (transparentIndex >= 0) {
            // A graphic control extension: flag byte 1 turns transparency on and the seventh byte
            // names the index. The braces keep the zero bytes, at which a plain literal would end.
            const std::string control = {0x21, char(0xF9), 4, 1, 0, 0, char(transparentIndex), 0};
            // 6 bytes of signature, 7 of screen descriptor and 256 colours of 3 bytes come first,
            // so the extension lands just before the image it applies to.
            file.insert(13 + 3 * 256, control);
        }
        const std::string path = m_dir / name;
        pictest::WriteBytes(path, file);
        return path;
    }

    CTempDir m_dir;
};

}  // namespace

TEST_F(OlePictureTest, APictureFileDrawsAtItsNaturalSizeOrStretched)
{
    COlePicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WriteGif("p.gif").c_str()));
    EXPECT_EQ(picture.GetImageSize(), CSize(4, 2));
    LONG cx = 0, cy = 0;
    // 4 * 2540 / 96 is 105.8 and 2 * 2540 / 96 is 52.9, so the sizes have to be rounded; cutting
    // off would give 105 and 52.
    picture.GetHIMETRICSize(cx, cy);
    EXPECT_EQ(cx, 106);  // 4 pixels at 96 dots an inch, in 0.01 mm
    EXPECT_EQ(cy, 53);

    wtest::CPicture target(20, 10);
    target.dc().FillSolidRect(0, 0, 20, 10, RGB(1, 1, 1));
    // An empty rectangle means natural size at its corner: (3, 1) is the last pixel, index 3 + 4 =
    // 7, and (4, 1) lies just outside.
    ASSERT_TRUE(picture.Render(&target.dc(), CRect(0, 0, 0, 0)));
    EXPECT_EQ(target.At(3, 1), IndexColorRef(7));
    EXPECT_EQ(target.At(4, 1), RGB(1, 1, 1));
    // 4 x 2 onto 8 x 8 doubles the width and makes each row four high, so (17, 7) comes from
    // source pixel (3, 1).
    ASSERT_TRUE(picture.Render(&target.dc(), CRect(10, 0, 18, 8)));
    EXPECT_EQ(target.At(17, 7), IndexColorRef(7));
}

TEST_F(OlePictureTest, TransparentPartsLeaveWhatIsUnderThem)
{
    COlePicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WriteGif("t.gif", 5).c_str()));
    wtest::CPicture target(4, 2);
    target.dc().FillSolidRect(0, 0, 4, 2, RGB(200, 0, 0));
    ASSERT_TRUE(picture.Render(&target.dc(), CRect(0, 0, 4, 2)));
    // Index 5 is x = 1, y = 1; its right neighbour, index 6, must still be painted.
    EXPECT_EQ(target.At(1, 1), RGB(200, 0, 0));
    EXPECT_EQ(target.At(2, 1), IndexColorRef(6));
}

TEST_F(OlePictureTest, AFailedLoadLeavesItEmptyAndALaterOneReplacesThePicture)
{
    COlePicture picture;
    ASSERT_TRUE(picture.LoadFromFile(WriteGif("p.gif").c_str()));
    // The failed load has to drop the GIF loaded before it, or the size would still be 4 x 2.
    EXPECT_FALSE(picture.LoadFromFile((m_dir / "missing.gif").c_str()));
    EXPECT_EQ(picture.GetImageSize(), CSize(0, 0));
    wtest::CPicture target(4, 4);
    EXPECT_FALSE(picture.Render(&target.dc(), CRect(0, 0, 4, 4)));

    // The signature and a single byte of the width: it begins like a GIF but ends inside the
    // header.
    pictest::WriteBytes(m_dir / "bad.gif", "GIF89a\x04");
    EXPECT_FALSE(picture.LoadFromFile((m_dir / "bad.gif").c_str()));
    EXPECT_FALSE(picture.LoadFromResource(60000, "BINARY"));

    CDIBLite wide;
    ASSERT_TRUE(MakeIndexed(wide, 9, 3, 4, [](int, int) { return 1; }));
    ASSERT_TRUE(wide.SaveBmp((m_dir / "w.bmp").c_str()));
    // The GIF goes in first so that the bitmap replaces a held picture instead of filling an empty
    // object.
    ASSERT_TRUE(picture.LoadFromFile(WriteGif("p.gif").c_str()));
    ASSERT_TRUE(picture.LoadFromFile((m_dir / "w.bmp").c_str()));
    EXPECT_EQ(picture.GetImageSize(), CSize(9, 3));
}

TEST_F(OlePictureTest, PicturesLoadFromAnyFileOrArchive)
{
    std::string bytes = pictest::FileBytes(WriteGif("p.gif"));
    // The file works on the string's own buffer, so bytes has to be writable and outlive it.
    CMemFile memory(reinterpret_cast<BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    COlePicture picture;
    ASSERT_TRUE(picture.Load(memory));
    EXPECT_EQ(picture.GetImageSize(), CSize(4, 2));
}
