// The rebuild of a daily-table block file: the room of removed records comes back, every
// security reads back the same records, and bar kinds are left alone; the rebuild of the ticks
// makes the open quote file anew.
#include "history/HisRebuild.h"

#include <cstring>
#include <filesystem>

#include "HisStoreFixture.h"
#include "history/HisBarStore.h"
#include "history/HisClean.h"
#include "history/HisDataBuf.h"
#include "history/DailyTableRecords.h"
#include "history/HisFileHead.h"

namespace {

constexpr time32_t kD = 999993600;

std::vector<ExtRecord> ExtRecords(int n, float base)
{
    std::vector<ExtRecord> records;
    for (int i = 0; i < n; ++i) records.push_back(ExtRecord{kD + i * 86400, {base + static_cast<float>(i), 2, 3}});
    return records;
}

class HisRebuildTest : public HisStoreTest {
protected:
    HisRebuildTest() { OpenBlockFile(3); }
    void Save(CStk& stk, const std::vector<ExtRecord>& records)
    {
        ASSERT_EQ(SaveHisData(stk, records.data(), static_cast<int>(records.size()), 20, HIS_SAVE_REPLACE, 56, 0, 0, 0),
                  static_cast<int>(records.size()));
    }
    std::string Records(CStk& stk)
    {
        CHisDataBuf buffer;
        const int n = LoadDailyTableRecords(stk, 20, buffer, false);
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), static_cast<size_t>(n) * 56);
    }
    // The next-free block counter as the file holds it.
    WORD NextBlock()
    {
        const std::string bytes = ReadAll(ExtPath());
        WORD next = 0;
        std::memcpy(&next, bytes.data() + 24, 2);
        return next;
    }
    std::string ExtPath() { return m_files->Files().GetPath(3); }
};

TEST_F(HisRebuildTest, TheRebuiltFileHoldsTheSameRecordsInTheBlocksTheyNeed)
{
    const StkHandle other = AddStk("2303");
    Save(*m_stk, ExtRecords(5000, 100));  // two blocks, of which one is left in use below
    ReplaceStoredRecords(*m_stk, nullptr, 0, 20, 10, 56);
    Save(*other, ExtRecords(20, 500));
    m_files->Files().Close(3, false);
    OpenBlockFile(3);
    ASSERT_EQ(NextBlock(), 3);
    const std::string mine = Records(*m_stk);
    const std::string theirs = Records(*other);
    ASSERT_EQ(mine.size(), 10u * 56);

    EXPECT_TRUE(RebuildHisFile(*m_market, 20));
    EXPECT_EQ(NextBlock(), 2);
    EXPECT_EQ(Records(*m_stk), mine);
    EXPECT_EQ(Records(*other), theirs);
    EXPECT_FALSE(std::filesystem::exists(ExtPath() + ".BAK"));
}

TEST_F(HisRebuildTest, AFileThatDoesNotReadBackIsPutBack)
{
    Save(*m_stk, ExtRecords(30, 1));
    const std::string bytes = ReadAll(ExtPath());
    tagHIS_BAR_OPTIONS options;
    options.fExtDayKept = 5;  // the import would keep only the last five
    SetHisBarOptions(options);
    EXPECT_FALSE(RebuildHisFile(*m_market, 20));
    SetHisBarOptions({});
    EXPECT_TRUE(ReadAll(ExtPath()) == bytes);
    EXPECT_FALSE(std::filesystem::exists(ExtPath() + ".BAK"));
    EXPECT_EQ(Records(*m_stk).size(), 30u * 56);
}

TEST_F(HisRebuildTest, BarKindsAndAnEmptyFileAreLeftAlone)
{
    EXPECT_FALSE(RebuildHisFile(*m_market, 20));  // nothing stored: nothing to export
    Save(*m_stk, ExtRecords(3, 1));
    const std::string bytes = ReadAll(ExtPath());
    for (int kind : {8, 4, 3, 2}) EXPECT_FALSE(RebuildHisFile(*m_market, kind)) << kind;
    EXPECT_TRUE(ReadAll(ExtPath()) == bytes);
}

TEST_F(HisRebuildTest, TheTicksRebuildMakesTheOpenQuoteFileAnewAndEmpty)
{
    const std::string path = m_files->GetQuoteFilePath();
    EXPECT_FALSE(RebuildHisFile(*m_market, 2));  // no quote file open: nothing to rebuild
    WriteAll(path, "left by another program");
    EXPECT_FALSE(RebuildHisFile(*m_market, 2));
    EXPECT_EQ(ReadAll(path), "left by another program");

    ASSERT_TRUE(m_files->CreateOldTickFile());
    const std::string empty = ReadAll(path);
    ASSERT_EQ(empty.size(), 20028u);
    // Ticks since written into it: a slot of "2330" in use and two blocks handed out.
    std::string used = empty;
    const int inUse = 1, blocks = 2, count = 1300;
    std::memcpy(used.data() + 20, &blocks, 4);
    std::memcpy(used.data() + 24, &inUse, 4);
    std::memcpy(used.data() + 28, "2330", 4);
    std::memcpy(used.data() + 48, &count, 4);
    used.append(2 * (4 + 1200 * 98), 'x');
    WriteAll(path, used);

    EXPECT_TRUE(RebuildHisFile(*m_market, 2));
    EXPECT_EQ(ReadAll(path), empty);
    EXPECT_TRUE(m_files->IsOldTickFileOpen(false));
    EXPECT_EQ(m_stk->HisPosition(CHisMarketFiles::kQuoteFile), 0);
}

TEST_F(HisRebuildTest, ResettingEmptiesTheExtendedDayData)
{
    Save(*m_stk, ExtRecords(30, 1));
    ResetExtDataFiles(m_store);
    EXPECT_TRUE(Records(*m_stk).empty());
    EXPECT_EQ(ReadAll(ExtPath()).size(), static_cast<size_t>(kHisDataOffset));
    Save(*m_stk, ExtRecords(2, 1));  // the new file takes records again
    EXPECT_EQ(Records(*m_stk).size(), 2u * 56);
}

}  // namespace
