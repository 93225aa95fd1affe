/*
 * Checks how COldHisFiles creates, reads, refuses and replaces bar and table files, using files on
 * disk in a temporary folder. A test either writes an image made by BuildFile or lets the class
 * make the file, then compares the bytes on disk, the offsets the fake market received and the
 * messages in the recording sink. Entries start at byte 32, right after the header, so an offset
 * of 0 can mean that a code has no entry. The file number and the header's type go together: 0
 * with -35, 2 with -37, 3 with -38 and 4 with -55.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "HisTestSupport.h"
#include "history/OldHisFiles.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

// Copies instead of casting, as the string's bytes need not be aligned for the struct. The string
// must hold at least a whole header.
tagHISFILE_HEAD HeadOf(const std::string& bytes)
{
    tagHISFILE_HEAD head{};
    std::memcpy(&head, bytes.data(), sizeof head);
    return head;
}

// A file of the given header and entries, each the code then count 0 and unassigned blocks.
std::string BuildFile(tagHISFILE_HEAD head, const std::vector<std::string>& codes, int entrySize, int headSize)
{
    // The count is always taken from the list, so tests that need a wrong count write a bare
    // header instead.
    head.nEntries = static_cast<int>(codes.size());
    std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
    for (const auto& code : codes) {
        std::string entry(static_cast<size_t>(entrySize), '\xFF');
        // Clears the code field and the 4-byte count behind it. A code shorter than headSize
        // therefore stays zero-terminated, and the rest keeps 0xFF, the mark of an unassigned
        // block.
        std::memset(entry.data(), 0, static_cast<size_t>(headSize) + 4);
        std::memcpy(entry.data(), code.data(), code.size());
        bytes += entry;
    }
    return bytes;
}

// The member order matters: files is built from market and dir, and is destroyed before both, so
// it is gone when the folder goes.
class OldFiles : public ::testing::Test {
protected:
    void SetUp() override { GetRecordingUiSink().Clear(); }
    CTempFolder dir;
    CFakeHisMarket market{"TW", {"1101", "2330", "2454"}};
    COldHisFiles files{market, dir / "TW"};
};

}  // namespace

TEST_F(OldFiles, NewExtDayFileHasNoEntriesInUse)
{
    files.Open(COldHisFiles::kExtDayFile);
    ASSERT_TRUE(files.IsOpen(3));
    const std::string bytes = ReadAll(dir / "TW/EXTDAY.HED");
    // 32 header bytes plus 16384 entries of 270 bytes.
    ASSERT_EQ(bytes.size(), 4423712u);
    const tagHISFILE_HEAD head = HeadOf(bytes);
    const tagHISFILE_HEAD want{-38, 512, 125, 4000, 16384, 4423712, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&head, &want, sizeof head), 0);
    // A 16-byte code and a 4-byte count, all zero, then 250 bytes of 0xFF for the 125 blocks.
    const std::string empty = std::string(20, '\0') + std::string(250, '\xFF');
    EXPECT_EQ(bytes.substr(32, 270), empty);
    EXPECT_EQ(bytes.substr(bytes.size() - 270), empty);
    EXPECT_EQ(market.Offset("1101", 3), 0);
}

TEST_F(OldFiles, NewDayFileListsTheSecuritiesInOrder)
{
    files.Open(0);
    const std::string bytes = ReadAll(dir / "TW/DAY.HQD");
    ASSERT_EQ(bytes.size(), 4423712u);
    EXPECT_EQ(HeadOf(bytes).nEntries, 3);
    for (int i = 0; i < 3; ++i) {
        const std::string& code = market.m_stks[static_cast<size_t>(i)];
        // Gives 32, 302 and 572 for the three codes, in the market's own order.
        EXPECT_EQ(market.Offset(code, 0), 32 + 270 * i);
        EXPECT_EQ(bytes.substr(static_cast<size_t>(32 + 270 * i), 5), code + '\0');
    }
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

// The entry stride depends on version and block count. With a 10-byte code and 20 blocks it is 10
// + 4 + 40 = 54, while 125 blocks keep a stride of 270 for either code length.
TEST_F(OldFiles, IndexesByTheVersionsCodeLength)
{
    struct Case {
        int version;
        int blocks;
        int entrySize;
        int headSize;
    };
    for (const Case& c : {Case{512, 125, 270, 16}, Case{300, 125, 270, 10}, Case{300, 20, 54, 10}}) {
        tagHISFILE_HEAD head = MakeHisFileHead(-35);
        head.nVersion = c.version;
        head.nBlocksPerEntry = c.blocks;
        WriteAll(dir / "TW/DAY.HQD", BuildFile(head, {"2330", "9999", "1101"}, c.entrySize, c.headSize));
        // The fake market outlives each pass, so offsets left from the previous case could hide a
        // failed read.
        market.offsets.clear();
        market.orphans.clear();
        files.Open(0);
        ASSERT_TRUE(files.IsOpen(0));
        EXPECT_EQ(market.Offset("2330", 0), 32);
        // The third entry shows a wrong stride: it lies at 572 for 270-byte entries and at 140 for
        // 54-byte ones.
        EXPECT_EQ(market.Offset("1101", 0), 32 + 2 * c.entrySize) << c.version << " " << c.blocks;
        // A code the market does not list is reported under the market code and its own code
        // joined, with its offset.
        EXPECT_EQ(market.orphans.at({"TW9999", 0}), 32 + c.entrySize);
        files.Close(0, true);
        EXPECT_EQ(market.Offset("2330", 0), 0);
    }
}

TEST_F(OldFiles, DamagedFileIsSetAsideAndRecreated)
{
    tagHISFILE_HEAD head = MakeHisFileHead(-35);
    head.nEntries = 20000;  // above the capacity
    const std::string damaged(reinterpret_cast<const char*>(&head), sizeof head);
    WriteAll(dir / "TW/DAY.HQD", damaged);
    files.Open(0);
    EXPECT_TRUE(files.IsOpen(0));
    EXPECT_EQ(ReadAll(dir / "TW/DAY.HQD.err"), damaged);
    EXPECT_EQ(HeadOf(ReadAll(dir / "TW/DAY.HQD")).nEntries, 3);
    ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
    EXPECT_NE(GetRecordingUiSink().Calls()[0].text.find("DAY.HQD"), std::string::npos);
}

// A valid header of another type is not treated as damage: the file is neither replaced nor
// opened.
TEST_F(OldFiles, WrongTypeOfBarFileStaysClosedAndUntouched)
{
    const std::string foreign = BuildFile(MakeHisFileHead(-36), {"2330"}, 270, 16);
    WriteAll(dir / "TW/DAY.HQD", foreign);
    files.Open(0);
    EXPECT_FALSE(files.IsOpen(0));
    EXPECT_EQ(ReadAll(dir / "TW/DAY.HQD"), foreign);
}

// Each pass needs its own market code and folder, hence no fixture.
TEST(OldHisFiles, TableFileOfAnotherVersionRecreatedOnlyInTwAndTo)
{
    for (const char* code : {"TW", "SF"}) {
        CTempFolder dir;
        CFakeHisMarket market{code, {"1101"}};
        COldHisFiles files{market, dir / code};
        tagHISFILE_HEAD head = MakeHisFileHead(-55);
        head.nVersion = 511;
        const std::string old = BuildFile(head, {"1101"}, 270, 10);
        WriteAll(files.GetPath(4), old);
        files.Open(4);
        const bool tw = std::string(code) == "TW";
        EXPECT_EQ(files.IsOpen(4), tw) << code;
        if (tw)
            EXPECT_EQ(HeadOf(ReadAll(files.GetPath(4))).nVersion, 512);
        else
            EXPECT_EQ(ReadAll(files.GetPath(4)), old);
    }
}

TEST_F(OldFiles, FindOrAddEntryAppendsThenTakesOverStaleEntries)
{
    files.Open(3);
    // Entries follow the order of the requests, not the market's list, where "1101" comes first.
    EXPECT_EQ(files.FindOrAddEntry("2330", 3), 32);
    EXPECT_EQ(files.FindOrAddEntry("1101", 3), 32 + 270);
    EXPECT_EQ(files.FindOrAddEntry("2330", 3), 32);
    EXPECT_EQ(market.Offset("1101", 3), 32 + 270);
    EXPECT_EQ(HeadOf(ReadAll(files.GetPath(3))).nEntries, 2);

    // A full directory: an entry of a code no longer listed is taken over.
    CTempFolder small;
    tagHISFILE_HEAD head = MakeHisFileHead(-38);
    head.nCapacity = 2;
    WriteAll(small / "TW/EXTDAY.HED", BuildFile(head, {"2330", "GONE"}, 270, 16));
    COldHisFiles full{market, small / "TW"};
    full.Open(3);
    // "GONE" is not in the market's list, so its entry at 302 goes to "2454".
    EXPECT_EQ(full.FindOrAddEntry("2454", 3), 32 + 270);
    // Both entries now belong to listed codes, so nothing can be taken over and 0 is returned.
    EXPECT_EQ(full.FindOrAddEntry("1101", 3), 0);
    EXPECT_EQ(ReadAll(full.GetPath(3)).substr(32 + 270, 5), std::string("2454") + '\0');
}

// At the start a missing or damaged file is left to be made at its first write: each new file is
// 4.4 MB of empty directory.
TEST_F(OldFiles, OpenIfPresentMakesAMissingFileAtItsFirstWrite)
{
    files.OpenIfPresent(0);
    EXPECT_FALSE(files.IsOpen(0));
    EXPECT_EQ(files.GetFile(0), nullptr) << "reading finds nothing";
    EXPECT_FALSE(std::filesystem::exists(files.GetPath(0)));
    ASSERT_NE(files.GetFileToWrite(0), nullptr);
    const std::string bytes = ReadAll(files.GetPath(0));
    ASSERT_EQ(bytes.size(), 4423712u);
    EXPECT_EQ(HeadOf(bytes).nEntries, 3);
    // "2330" is second in the market's list, so making the file at the first write also hands out
    // the offsets.
    EXPECT_EQ(market.Offset("2330", 0), 32 + 270);

    // A damaged file is set aside at once and made anew at the first write.
    tagHISFILE_HEAD head = MakeHisFileHead(-37);
    head.nEntries = 20000;
    const std::string damaged(reinterpret_cast<const char*>(&head), sizeof head);
    WriteAll(files.GetPath(2), damaged);
    files.OpenIfPresent(2);
    EXPECT_EQ(ReadAll(files.GetPath(2) + ".err"), damaged);
    EXPECT_FALSE(std::filesystem::exists(files.GetPath(2)));
    ASSERT_NE(files.GetFileToWrite(2), nullptr);
    EXPECT_EQ(HeadOf(ReadAll(files.GetPath(2))).nType, -37);

    // A file the market does not keep, and a bar file of another type, are never made.
    CFakeHisMarket futures{"SF", {"1101"}};
    COldHisFiles other{futures, dir / "SF"};
    other.OpenIfPresent(4);
    EXPECT_EQ(other.GetFileToWrite(4), nullptr);
    EXPECT_FALSE(std::filesystem::exists(other.GetPath(4)));
    const std::string foreign = BuildFile(MakeHisFileHead(-36), {"1101"}, 270, 16);
    WriteAll(other.GetPath(0), foreign);
    other.OpenIfPresent(0);
    EXPECT_EQ(other.GetFileToWrite(0), nullptr);
    EXPECT_EQ(ReadAll(other.GetPath(0)), foreign);
    // Nor is one that was closed meanwhile.
    other.OpenIfPresent(3);
    // Without this Close, the missing file would still be waiting for its first write.
    other.Close(3, false);
    EXPECT_EQ(other.GetFileToWrite(3), nullptr);
}
