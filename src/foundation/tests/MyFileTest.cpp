/*
 * Checks cutting bytes off the front of a memory file and copying a range out of it. Files are
 * filled, changed, then read back whole and compared with strings.
 */
#include "foundation/MyFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Moves the file position to the end, so a test that checks the position must do so before calling
// this.
std::string Contents(CMemFile& file)
{
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void Fill(CMyFile& file, const std::string& bytes)
{
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

const std::string kThirty = "abcdefghijklmnopqrstuvwxyz0123";

TEST(MyFile, RemoveHead)
{
    struct Case { UINT count; int result; std::string left; };
    // A count beyond the 30 bytes empties the file and still succeeds, while 0 returns 0 and
    // changes nothing.
    const Case cases[] = {{20, 1, "uvwxyz0123"}, {50, 1, ""}, {30, 1, ""}, {0, 0, kThirty}, {1, 1, kThirty.substr(1)}};
    for (const auto& c : cases) {
        CMyFile file;
        Fill(file, kThirty);
        EXPECT_EQ(file.RemoveHead(c.count), c.result) << c.count;
        if (c.result) {
            EXPECT_EQ(file.GetPosition(), 0u);
        }
        EXPECT_EQ(Contents(file), c.left) << c.count;
    }
}

TEST(MyFile, RemoveHeadMovesMoreThanOneChunk)
{
    // Two stretches of 0x80000 bytes and 10 more: after the cut, full chunks and a short rest have
    // to move down.
    std::string big(0x80000 * 2 + 10, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    CMyFile file;
    Fill(file, big);
    file.RemoveHead(5);
    EXPECT_EQ(Contents(file), big.substr(5));
}

TEST(MyFile, CopyToAndCopyFileRange)
{
    struct Case { DWORD offset; UINT count; std::string copied; };
    // A count past the end is shortened: from 20 on, only 10 of the 100 bytes exist. An offset
    // past the end copies nothing.
    const Case cases[] = {{20, 0, ""}, {20, 5, "uvwxy"}, {20, 100, "uvwxyz0123"}, {40, 5, ""}, {0, 30, kThirty}};
    for (const auto& c : cases) {
        CMyFile source;
        Fill(source, kThirty);
        CMemFile target, viaFree;
        source.CopyTo(&target, c.offset, c.count);
        EXPECT_EQ(target.GetPosition(), 0u);
        EXPECT_EQ(Contents(target), c.copied) << c.offset << "+" << c.count;
        CopyFileRange(&viaFree, &source, c.offset, c.count);
        EXPECT_EQ(viaFree.GetPosition(), 0u);
        EXPECT_EQ(Contents(viaFree), c.copied);
    }
}

}  // namespace
