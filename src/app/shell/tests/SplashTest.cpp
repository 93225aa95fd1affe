// The splash picture: the scrambling of the custom picture and the picture chosen, offscreen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/shell/SimpleCrypFile.h"
#include "app/shell/SplashWnd.h"
#include "app/tests/TempFolder.h"
#include "foundation/WholeFile.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

namespace {

// Stored as an integer but used as four bytes, lowest first, so the expected lists below can be
// read straight off the value.
constexpr DWORD kKey = 0x44332211;  // key bytes 0..3: 0x11, 0x22, 0x33, 0x44

// The buffer starts as zeros, so an exclusive-or leaves the key bytes themselves to compare.
// Offset 1 with length 3 starts at key byte 1 and gives 0x22, 0x33, 0x44; offset 2 with length 6
// wraps round to key byte 0 after two bytes.
TEST(SimpleCrypFile, EachByteTakesTheKeyByteOfItsFileOffset)
{
    const struct {
        ULONGLONG offset;
        UINT length;
        std::vector<BYTE> keyBytes;
    } cases[] = {
        {1, 3, {0x22, 0x33, 0x44}},
        {2, 6, {0x33, 0x44, 0x11, 0x22, 0x33, 0x44}},
        {1, 2, {0x22, 0x33}},
        {0, 9, {0x11, 0x22, 0x33, 0x44, 0x11, 0x22, 0x33, 0x44, 0x11}},
    };
    for (const auto& c : cases) {
        // Twelve bytes are longer than the longest case of nine, so a byte changed past the given
        // length shows up as non-zero.
        std::array<BYTE, 12> buffer{};
        CSimpleCrypFile::Scramble(c.offset, buffer.data(), c.length, kKey);
        for (UINT i = 0; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], i < c.length ? c.keyBytes[i] : 0) << c.offset << " " << c.length << " byte " << i;
        // The same offset and key cancel the first pass; with another offset the key bytes would
        // line up differently and the zeros would not come back.
        CSimpleCrypFile::Scramble(c.offset, buffer.data(), c.length, kKey);
        EXPECT_EQ(buffer, (std::array<BYTE, 12>{})) << "twice restores";
    }
}

TEST(SimpleCrypFile, WritingScramblesACopyAndReadingGivesTheBytesBack)
{
    CTempFolder dir;
    const std::string path = dir / "x.bin";
    const std::string text = "Lanwisp splash!";
    {
        CSimpleCrypFile file(kKey);
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
        // Two writes of unequal length make the second one start at file offset 1. The key
        // position must follow the file position and not start again with each call.
        file.Write("L", 1);
        file.Write(text.data() + 1, static_cast<UINT>(text.size() - 1));
    }
    std::string stored;
    ASSERT_TRUE(ReadWholeFile(path, stored));
    ASSERT_EQ(stored.size(), text.size());
    // Offset 5 is 1 modulo 4, so key byte 1, which is 0x22, applies there.
    EXPECT_EQ(static_cast<BYTE>(stored[5]), static_cast<BYTE>(text[5] ^ 0x22));
    CSimpleCrypFile file(kKey);
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    // Reading from offset 3 starts in the middle of the key, at byte 0x44, so the seek has to move
    // the key position as well.
    file.Seek(3, CFile::begin);
    std::string back(text.size() - 3, '\0');
    EXPECT_EQ(file.Read(back.data(), static_cast<UINT>(back.size())), back.size());
    EXPECT_EQ(back, text.substr(3));
}

// Writes the bytes as the custom picture, scrambled with the program's key.
void PutCustomPicture(const std::string& path, const std::string& bytes)
{
    CSimpleCrypFile file;
    // A failed assertion in this helper returns from the helper alone; the calling test runs on
    // and fails at its own checks.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

TEST(SplashWnd, ACustomPictureIsReadWholeWhateverItsSize)
{
    CTempFolder dir;
    // The sizes sit on the edges of the chunked read: nothing, less than a chunk, exactly one, and
    // one byte more. An empty file must succeed with an empty string, unlike the missing file at
    // the end.
    for (size_t size : {size_t{0}, size_t{1000}, size_t{CSplashWnd::kReadChunk}, size_t{CSplashWnd::kReadChunk + 1}}) {
        std::string bytes(size, '\0');
        // The second term shifts the pattern every thousand bytes, so a chunk that is repeated or
        // misplaced does not match by chance: byte 0 is 0, byte 1024 is 1.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 1000);
        PutCustomPicture(dir / "cusSplash.bmp", bytes);
        std::string read;
        ASSERT_TRUE(CSplashWnd::ReadCustomPicture(dir / "cusSplash.bmp", read));
        EXPECT_EQ(read, bytes) << size;
    }
    std::string none;
    EXPECT_FALSE(CSplashWnd::ReadCustomPicture(dir / "missing.bmp", none));
}

TEST(SplashWnd, ACustomPictureShowsUnlessItIsBrokenAndNoPlainCopyIsLeft)
{
    CTempFolder dir;
    CBitmap built;
    // The built-in picture is measured here, so the fallback cases expect its real width and need
    // no change when it is redrawn.
    CSplashWnd::MakeBuiltInPicture(built);
    BITMAP builtInfo{};
    built.GetBitmap(&builtInfo);

    // A real picture of 30 x 20.
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CBitmap small;
    small.CreateCompatibleBitmap(&screen, 30, 20);
    ASSERT_TRUE(small.SaveToFile((dir / "plain.bmp").c_str()));
    std::string plain;
    ASSERT_TRUE(ReadWholeFile(dir / "plain.bmp", plain));

    const struct {
        const char* name;
        std::string bytes;
        bool custom;
        LONG width;
    } cases[] = {
        {"picture", plain, true, 30},
        {"broken", plain.substr(0, 20), false, builtInfo.bmWidth},
        {"not a picture", std::string(600, 'x'), false, builtInfo.bmWidth},
    };
    for (const auto& c : cases) {
        PutCustomPicture(dir / "cusSplash.bmp", c.bytes);
        CBitmap picture;
        // A false result still leaves a usable picture: the fallback cases find the built-in one
        // in the same bitmap.
        EXPECT_EQ(CSplashWnd::LoadPicture(dir.Path(), picture), c.custom) << c.name;
        BITMAP info{};
        picture.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, c.width) << c.name;
    }
    // The window deletes an older run's plain copy and writes none of its own.
    ASSERT_TRUE(WriteWholeFile(dir / "tmpSp.bmp", plain));
    CSplashWnd splash;
    ASSERT_TRUE(splash.Create(dir.Path()));
    EXPECT_FALSE(std::filesystem::exists(dir / "tmpSp.bmp"));
    bool gone = false;
    splash.Dismiss([&] { gone = true; });
    // Sending the timer message by hand spares the wait; it is handled before the call returns, so
    // the callback and the window's end can be checked at once.
    splash.SendMessage(WM_TIMER, CSplashWnd::kDismissTimer);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(::IsWindow(splash.GetSafeHwnd()));
}

TEST(SplashWnd, AnAnimatedCustomPicturePlays)
{
    // A GIF of two 1 x 1 frames, black and white, 10 ms each, looping.
    const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF,
        0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        0x21, 0xF9, 4, 0, 1, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
        0x21, 0xF9, 4, 0, 1, 0, 0, 0, 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4C, 0x01, 0,
        0x3B};
    CTempFolder dir;
    PutCustomPicture(dir / "cusSplash.bmp", std::string(reinterpret_cast<const char*>(gif), sizeof(gif)));
    CSplashWnd splash;
    ASSERT_TRUE(splash.Create(dir.Path()));
    ASSERT_NE(splash.GetAnimation(), nullptr);
    EXPECT_TRUE(splash.GetAnimation()->IsAnimated());
    EXPECT_GE(splash.GetAnimation()->GetShownFrames(), 1);
    splash.DestroyWindow();

    // A still custom picture is painted by the window itself.
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CBitmap still;
    still.CreateCompatibleBitmap(&screen, 4, 4);
    ASSERT_TRUE(still.SaveToFile((dir / "still.bmp").c_str()));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(dir / "still.bmp", bytes));
    PutCustomPicture(dir / "cusSplash.bmp", bytes);
    CSplashWnd plain;
    ASSERT_TRUE(plain.Create(dir.Path()));
    EXPECT_EQ(plain.GetAnimation(), nullptr);
    plain.DestroyWindow();
}

}  // namespace
