/*
 * Exercises CDiskIO on real files in a temporary folder: opening, positioned and sequential
 * access, resizing, pre-reading, gathered writes and syncing. Results are checked through the same
 * object, through its counters, or by reading the file again once it is closed. Two kinds of state
 * matter across calls: a growth that is still pending until a later operation, and the record of
 * blocks already pre-read, which lasts until the file is reopened.
 */
#include "foundation/DiskIO.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr ULONGLONG kGiB = 1ull << 30;

// Gives each test a folder of its own, so that tests can reuse names such as t.qdb without seeing
// each other's files.
class DiskIOTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lwdiskio-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the pattern must be writable, and
        // afterwards it holds the name of the folder made.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        // With an error code, a failed removal is ignored instead of throwing out of the clean-up.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    std::string PathOf(const std::string& name) const { return m_dir + "/" + name; }

    std::string m_dir;
};

TEST_F(DiskIOTest, OpenCreatesMissingFoldersAndAnEmptyFile)
{
    const std::string path = PathOf("a/b/c/table.qdb");
    CDiskIO file(path, true, false);
    ASSERT_TRUE(file.Open(false, false));
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    // Starts at a value other than the expected one, so that a GetSize that stores nothing is
    // noticed.
    ULONGLONG size = 99;
    ASSERT_TRUE(file.GetSize(&size));
    EXPECT_EQ(size, 0u);
}

TEST_F(DiskIOTest, OpenExistingNeedsTheFileAndMakesNoFolder)
{
    CDiskIO missing(PathOf("x/missing.qdb"));
    EXPECT_FALSE(missing.OpenExisting(false, false));
    EXPECT_FALSE(std::filesystem::exists(PathOf("x")));

    // The temporary object is gone at the end of this statement and leaves the file behind for
    // OpenExisting to find.
    CDiskIO(PathOf("present.qdb")).Open(false, false);
    CDiskIO present(PathOf("present.qdb"));
    EXPECT_TRUE(present.OpenExisting(false, true));
}

TEST_F(DiskIOTest, WriteExtendsAndReadStopsAtTheEnd)
{
    CDiskIO file(PathOf("t.qdb"));
    ASSERT_TRUE(file.Open(false, false));
    const std::string text = "0123456789";
    // Writing 10 bytes at offset 100 of an empty file makes it 110 long; the 100 bytes skipped
    // read back as zeros, as the last check shows.
    ASSERT_TRUE(file.Write(text.data(), 100, static_cast<UINT>(text.size())));
    ULONGLONG size = 0;
    ASSERT_TRUE(file.GetSize(&size));
    EXPECT_EQ(size, 110u);

    char buffer[32] = {};
    // Only 110 - 104 = 6 of the 32 bytes asked for exist, so the read is short. At the end or
    // beyond it the result is 0.
    EXPECT_EQ(file.Read(buffer, 104, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(file.Read(buffer, 110, 4), 0u);
    EXPECT_EQ(file.Read(buffer, 500, 4), 0u);
    EXPECT_EQ(file.Read(buffer, 0, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), std::string(4, '\0'));
}

TEST_F(DiskIOTest, SeekReadNextAndPositionFollowEachOther)
{
    CDiskIO file(PathOf("t.qdb"));
    ASSERT_TRUE(file.Open(false, false));
    ASSERT_TRUE(file.Write("abcdef", 0, 6));
    ASSERT_TRUE(file.Seek(2));
    char buffer[2];
    // ReadNext starts at the current position and moves it by what it read: from 2 to 4 here, so
    // the next call continues with "ef".
    EXPECT_EQ(file.ReadNext(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "cd");
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_EQ(file.ReadNext(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "ef");
}

TEST_F(DiskIOTest, SetSizeTruncatesAndGrows)
{
    CDiskIO file(PathOf("t.qdb"));
    ASSERT_TRUE(file.Open(false, false));
    ASSERT_TRUE(file.Write("abcdef", 0, 6));
    ULONGLONG size = 1;
    ASSERT_TRUE(file.SetSize(0));
    ASSERT_TRUE(file.GetSize(&size));
    EXPECT_EQ(size, 0u);
    ASSERT_TRUE(file.SetSize(8192));
    ASSERT_TRUE(file.GetSize(&size));
    EXPECT_EQ(size, 8192u);
}

// A growth waits for the next write; whatever comes next, the file is as a resize at once leaves
// it: as long as asked (or longer when the write reaches further), zeros up to the data.
TEST_F(DiskIOTest, AGrowthComesOutAsAResizeWhateverFollowsIt)
{
    // One operation that may follow a growth from 6 to 8192 bytes, with the size and some bytes
    // the closed file must then have.
    struct tagCase {
        const char* next;
        std::function<void(CDiskIO&)> run;
        ULONGLONG size;  // of the file once closed
        std::vector<std::pair<ULONGLONG, char>> bytes;  // offset and the byte there
    };
    const std::vector<tagCase> cases = {
        {"a write of the new page", [](CDiskIO& f) { ASSERT_TRUE(f.Write("x", 8191, 1)); }, 8192,
         {{4, 'e'}, {100, 0}, {8191, 'x'}}},
        {"a write past it", [](CDiskIO& f) { ASSERT_TRUE(f.Write("y", 9000, 1)); }, 9001, {{8191, 0}, {9000, 'y'}}},
        {"a write before it", [](CDiskIO& f) { ASSERT_TRUE(f.Write("z", 2, 1)); }, 8192, {{2, 'z'}, {8191, 0}}},
        {"a gathered write of it",
         [](CDiskIO& f) {
             // Two pieces of 2 bytes from 8188 end exactly at 8192, so the write fills the last
             // bytes of the growth without extending the file.
             const CFile::tagPiece pieces[] = {{"ab", 2}, {"cd", 2}};
             ASSERT_TRUE(f.WriteGathered(pieces, 2, 8188));
         },
         8192, {{8188, 'a'}, {8191, 'd'}}},
        {"a read",
         [](CDiskIO& f) {
             char buffer[16] = {1};
             // The range 8176 to 8192 lies wholly in the grown part, so a full count shows that a
             // read already sees the new size.
             EXPECT_EQ(f.Read(buffer, 8176, sizeof buffer), sizeof buffer);
             EXPECT_EQ(buffer[15], 0);
         },
         8192, {{8191, 0}}},
        {"a size asked",
         [](CDiskIO& f) {
             ULONGLONG size = 0;
             ASSERT_TRUE(f.GetSize(&size));
             EXPECT_EQ(size, 8192u);
         },
         8192, {{8191, 0}}},
        {"a shrink", [](CDiskIO& f) { ASSERT_TRUE(f.SetSize(3)); }, 3, {{2, 'c'}}},
        {"the close", [](CDiskIO&) {}, 8192, {{3, 'd'}, {8191, 0}}},
    };
    for (const tagCase& c : cases) {
        const std::string path = PathOf("grow.qdb");
        // Each case starts without the file, so no bytes of the case before can pass for its
        // result.
        std::filesystem::remove(path);
        {
            // The object lives only in this block: the file must be closed before its size is
            // taken from the file system, as a pending growth may be carried out no earlier than
            // the close.
            CDiskIO file(path, true, false);
            ASSERT_TRUE(file.Open(false, false));
            ASSERT_TRUE(file.Write("abcdef", 0, 6));
            ASSERT_TRUE(file.SetSize(8192));
            // SetSize also moves the position to the new end, even though the growth itself may
            // still be pending.
            EXPECT_EQ(file.GetPosition(), 8192u) << c.next;
            c.run(file);
        }
        EXPECT_EQ(std::filesystem::file_size(path), c.size) << c.next;
        CFile in(path, CFile::modeRead);
        for (const auto& [offset, byte] : c.bytes) {
            // No expected byte is 1, so a read that stores nothing cannot be mistaken for a zero
            // in the file.
            char read = 1;
            in.Seek(static_cast<LONGLONG>(offset), CFile::begin);
            ASSERT_EQ(in.Read(&read, 1), 1u) << c.next;
            EXPECT_EQ(read, byte) << c.next << " at " << offset;
        }
    }
}

TEST_F(DiskIOTest, AClosedHandleFailsEveryAccess)
{
    CDiskIO file(PathOf("t.qdb"), true, false);
    char buffer[4];
    ULONGLONG size = 0;
    // The object has never been opened. Reads and the position report 0, while the calls that
    // return a success flag report failure.
    EXPECT_EQ(file.Read(buffer, 0, 4), 0u);
    EXPECT_FALSE(file.Write("abcd", 0, 4));
    EXPECT_FALSE(file.GetSize(&size));
    EXPECT_FALSE(file.SetSize(10));
    EXPECT_EQ(file.GetPosition(), 0u);
    file.Close();  // nothing to close
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(DiskIOTest, PreReadCountsOncePerBlockAndAgainAfterReopening)
{
    CDiskIO file(PathOf("t.qdb"), true, false);
    ASSERT_TRUE(file.Open(false, false));
    ASSERT_TRUE(file.SetSize(4 * CDiskIO::kPreReadBlockSize));
    char buffer[16];
    file.Read(buffer, 10, sizeof buffer);
    // This read ends exactly at the block's end, so it stays within block 0 and the count remains
    // 1.
    file.Read(buffer, CDiskIO::kPreReadBlockSize - 16, sizeof buffer);
    EXPECT_EQ(file.GetPreReadCount(), 1u);
    file.Read(buffer, CDiskIO::kPreReadBlockSize, sizeof buffer);
    // Blocks 0, 1 and 3 have been touched by now. Block 2 is skipped and not counted, so the count
    // is 3 rather than 4.
    file.Read(buffer, 3 * CDiskIO::kPreReadBlockSize + 5, sizeof buffer);
    EXPECT_EQ(file.GetPreReadCount(), 3u);

    file.Close();
    ASSERT_TRUE(file.Open(false, false));
    file.Read(buffer, 10, sizeof buffer);
    // Reopening clears both the count and the record of blocks: block 0 is pre-read once more and
    // the count is 1, not 4.
    EXPECT_EQ(file.GetPreReadCount(), 1u);
}

TEST_F(DiskIOTest, WithoutPreReadNothingIsPreRead)
{
    CDiskIO file(PathOf("t.qdb"));
    ASSERT_TRUE(file.Open(false, false));
    ASSERT_TRUE(file.Write("abcd", 0, 4));
    char buffer[4];
    EXPECT_EQ(file.Read(buffer, 0, 4), 4u);
    EXPECT_EQ(file.GetPreReadCount(), 0u);
}

TEST_F(DiskIOTest, WorksPastEightGiBAndPreReadsOnlyBelowIt)
{
    CDiskIO file(PathOf("sparse.qdb"), true, false);
    ASSERT_TRUE(file.Open(false, false));
    ASSERT_TRUE(file.SetSize(9 * kGiB));  // sparse: no disk space is taken

    const std::string text = "past the bitmap";
    // This offset needs more than 32 bits, so it also shows that offsets are not cut short on
    // their way to the file.
    const ULONGLONG far = 8 * kGiB + 4096;
    ASSERT_TRUE(file.Write(text.data(), far, static_cast<UINT>(text.size())));
    std::vector<char> buffer(text.size());
    EXPECT_EQ(file.Read(buffer.data(), far, static_cast<UINT>(buffer.size())), text.size());
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), text);
    EXPECT_EQ(file.Read(buffer.data(), 8 * kGiB, 4), 4u);
    EXPECT_EQ(file.GetPreReadCount(), 0u);

    // The last block the bitmap covers is still pre-read, once.
    file.Read(buffer.data(), 8 * kGiB - 100, 4);
    // Both reads lie in the block that ends at 8 GiB, so the second adds nothing. The reads at and
    // above 8 GiB succeeded but were not counted.
    file.Read(buffer.data(), 8 * kGiB - 8, 4);
    EXPECT_EQ(file.GetPreReadCount(), 1u);
}

TEST_F(DiskIOTest, UnbufferedWritesReadBack)
{
    CDiskIO file(PathOf("t.qdb"), false, true);
    ASSERT_TRUE(file.Open(false, false));
    ASSERT_TRUE(file.Write("abcd", 512, 4));
    char buffer[4];
    EXPECT_EQ(file.Read(buffer, 512, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "abcd");
}

// The pieces land one after the other, an empty one taking no room; the counters see one write.
TEST_F(DiskIOTest, AGatheredWriteLaysItsPiecesBackToBack)
{
    CDiskIO file(PathOf("t.qdb"), false, false);
    ASSERT_TRUE(file.Open(false, false));
    const std::vector<char> big(70000, 'x');  // longer than one transfer may take
    const CFile::tagPiece pieces[] = {{"ab", 2}, {"", 0}, {big.data(), static_cast<UINT>(big.size())}, {"cd", 2}};
    ASSERT_TRUE(file.WriteGathered(pieces, std::size(pieces), 10));
    // The pieces add up to 2 + 0 + 70000 + 2 = 70004 bytes.
    std::vector<char> back(70004);
    ASSERT_EQ(file.Read(back.data(), 10, static_cast<UINT>(back.size())), back.size());
    EXPECT_EQ(std::string(back.data(), 3), "abx");
    // The long piece takes positions 2 to 70001, so the three bytes from 70001 are its last x and
    // then "cd".
    EXPECT_EQ(std::string(back.data() + 70001, 3), "xcd");
    EXPECT_EQ(file.GetWriteCount(), 1u);
    EXPECT_EQ(file.GetBytesWritten(), 70004u);
}

// A forced flush (and the close) reaches the disk only when something was written since the last one.
TEST_F(DiskIOTest, AForcedFlushSyncsOnlyWhatWasWritten)
{
    // The expected counts are running totals for one file, so the order of the steps matters.
    struct tagStep {
        const char* name;
        // A plain function pointer is enough because the steps capture nothing.
        void (*step)(CDiskIO&);
        ULONGLONG syncs;  // after the step and a forced flush
    };
    const tagStep steps[] = {
        {"nothing written", [](CDiskIO&) {}, 0},
        {"a write", [](CDiskIO& f) { f.Write("abcd", 0, 4); }, 1},
        {"flushed again", [](CDiskIO&) {}, 1},
        {"a read", [](CDiskIO& f) { char b[4]; f.Read(b, 0, 4); }, 1},
        {"a new size", [](CDiskIO& f) { f.SetSize(8192); }, 2},
        {"an unforced flush", [](CDiskIO& f) { f.Write("ef", 4, 2); f.Flush(false); }, 3},
    };
    CDiskIO file(PathOf("t.qdb"), false, false);
    ASSERT_TRUE(file.Open(false, false));
    for (const tagStep& s : steps) {
        // Resizing counts as a write, reading does not. Flush(false) leaves the written data due
        // for a sync, so the forced flush that follows still raises the count from 2 to 3.
        s.step(file);
        file.Flush(true);
        EXPECT_EQ(file.GetSyncCount(), s.syncs) << s.name;
    }
    file.Close();
    // The last step ended with a forced flush and nothing was written since, so the close adds no
    // sync.
    EXPECT_EQ(file.GetSyncCount(), 3u);
}

}  // namespace
