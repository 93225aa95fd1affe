/*
 * Checks that CMemFile behaves like a file on disk for reading, writing, seeking and resizing, and
 * who owns its memory. The buffer may be its own, a fixed one of the caller's or a growable one
 * passed in, and Detach hands back whichever is in use.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/MemFile.h"

TEST(MemFileTest, GrowsInStepsAndKeepsEveryByte)
{
    // Steps of 10 bytes against 290 written (10 pieces of 2 and 90 of 3) force the buffer to grow
    // many times.
    CMemFile file(10);
    std::string written;
    for (int i = 0; i < 100; ++i) {
        const std::string piece = std::to_string(i) + ",";
        file.Write(piece.data(), static_cast<UINT>(piece.size()));
        written += piece;
    }
    ASSERT_EQ(file.GetLength(), written.size());
    EXPECT_EQ(file.GetPosition(), written.size());

    BYTE* buffer = file.Detach();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(0, std::memcmp(buffer, written.data(), written.size()));
    EXPECT_EQ(file.GetLength(), 0u);
    // After Detach the memory belongs to the caller and goes back with free, not delete.
    std::free(buffer);
}

TEST(MemFileTest, SeekReadAndSetLength)
{
    CMemFile file;
    file.Write("abcdef", 6);
    EXPECT_EQ(file.Seek(-2, CFile::end), 4u);
    char buf[8] = {};
    EXPECT_EQ(file.Read(buf, 8), 2u);
    EXPECT_STREQ(buf, "ef");
    EXPECT_EQ(file.Read(buf, 8), 0u);
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);

    // A write past the end leaves zeros in the gap.
    file.Seek(8, CFile::begin);
    file.Write("x", 1);
    ASSERT_EQ(file.GetLength(), 9u);
    file.SeekToBegin();
    char all[9];
    file.Read(all, 9);
    EXPECT_EQ(std::string(all, 9), std::string("abcdef\0\0x", 9));

    file.SetLength(3);
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_EQ(file.GetPosition(), 3u);
    // Growing again must give zeros, not the d and e left over from before the cut.
    file.SetLength(5);
    file.SeekToBegin();
    EXPECT_EQ(file.Read(all, 9), 5u);
    EXPECT_EQ(std::string(all, 5), std::string("abc\0\0", 5));
}

TEST(MemFileTest, AttachedFixedBufferIsTheFileAndCannotGrow)
{
    BYTE buffer[4] = {'w', 'x', 'y', 'z'};
    CMemFile file(buffer, sizeof buffer);
    EXPECT_EQ(file.GetLength(), 4u);
    char got[4];
    EXPECT_EQ(file.Read(got, 4), 4u);
    EXPECT_EQ(std::string(got, 4), "wxyz");

    file.SeekToBegin();
    file.Write("AB", 2);
    EXPECT_EQ(buffer[0], 'A');
    try {
        // Two of the four bytes are used, so three more do not fit.
        file.Write("CDE", 3);
        FAIL() << "a fixed buffer grew";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
    }
    EXPECT_EQ(file.Detach(), buffer);  // still the caller's
}

TEST(MemFileTest, AttachedGrowableBufferStartsEmptyAndIsHandedBack)
{
    // From malloc because the file may reallocate it. Growing from 4 to 10 bytes can move the
    // block, so start is not used again and only the pointer from Detach is freed.
    auto* start = static_cast<BYTE*>(std::malloc(4));
    CMemFile file;
    file.Attach(start, 4, 8);
    EXPECT_EQ(file.GetLength(), 0u);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    BYTE* grown = file.Detach();
    EXPECT_EQ(0, std::memcmp(grown, "0123456789", 10));
    std::free(grown);
}

TEST(MemFileTest, HasNoPath)
{
    CMemFile file;
    CFileException error;
    EXPECT_FALSE(file.Open("x", CFile::modeRead, &error));
    EXPECT_EQ(file.GetFilePath(), "");
}
