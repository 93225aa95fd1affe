// Page allocation, the free-page list and the growth of the key directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "RawTable.h"
#include "TableFileCheck.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestTable.h"
#include "storage/PageSpace.h"

namespace stg::test {
namespace {

// Drives CPageSpace directly on a file of 4096-byte pages, then through whole tables, and checks
// the outcome in the bytes on disk with CRawTable. A page goes through three steps: it is
// allocated, released, and handed out again only after the released pages have been listed as
// free. The directory tests rely on the fixed start of a file (header, free list, directory in
// pages 0 to 2), so that page 3 is the first one a growing directory needs. Expected page numbers
// follow from the exact order of calls, so an extra allocation or commit shifts them.
class PageSpaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_file = std::make_shared<CDiskIO>(Path());
        ASSERT_TRUE(m_file->Open(false, false));
        m_pages.Attach(m_file, 4096, kFirstFreeListPage);
        ASSERT_TRUE(m_pages.CreateFreeList());
        struFileHeader header{};  // for reading the file back with CRawTable
        header.wTag = kFileTag;
        header.wPageSize = 4096;
        ASSERT_TRUE(m_file->Write(&header, 0, kHeaderSize));
    }
    std::string Path() const { return m_folder / "pages.qdb"; }
    ULONGLONG Size()
    {
        ULONGLONG size = 0;
        m_file->GetSize(&size);
        return size;
    }

    CTempFolder m_folder;
    std::shared_ptr<CDiskIO> m_file;
    CPageSpace m_pages;
};

// Pages 0 (header) and 1 (free list) exist from SetUp, so the first page handed out is 2 and the
// file then measures three pages.
TEST_F(PageSpaceTest, WithNothingFreeTheFileGrowsByAPage)
{
    EXPECT_EQ(m_pages.AllocatePage(), 2);
    EXPECT_EQ(Size(), 3u * 4096);
    EXPECT_EQ(m_pages.AllocatePage(), 3);
    EXPECT_EQ(Size(), 4u * 4096);
}

// Page 7 shows that a released page is not reused while it is merely waiting: the free list is
// empty until ListReleasedPages runs. From then on the list works as a stack, so 3, 5, 4 come back
// as 4, 5, 3, and page 8 is new growth again.
TEST_F(PageSpaceTest, ReleasedPagesComeBackOnlyOnceListedAndLastReleasedFirst)
{
    for (int i = 0; i < 5; ++i) m_pages.AllocatePage();  // 2 to 6
    for (const LONG page : {3, 5, 4}) m_pages.Release(page);
    EXPECT_EQ(m_pages.AllocatePage(), 7);
    ASSERT_TRUE(m_pages.ListReleasedPages(false));
    EXPECT_EQ(CRawTable(Path()).FreePages(1), (std::vector<LONG>{3, 5, 4}));
    EXPECT_EQ(m_pages.AllocatePage(), 4);
    EXPECT_EQ(m_pages.AllocatePage(), 5);
    EXPECT_EQ(m_pages.AllocatePage(), 3);
    EXPECT_EQ(m_pages.AllocatePage(), 8);
}

// A 4096-byte list page has a 16-byte head and room for (4096 - 16) / 4 = 1020 page numbers. Pages
// 2 to 1022 are 1021 releases: the first 1020 fill page 1, and the last, 1022, is not entered as a
// number but turned into the next list page, linked back to page 1 and still empty.
TEST_F(PageSpaceTest, TheReleaseThatOverflowsAFreeListPageBecomesTheNextOne)
{
    for (int i = 0; i < 1100; ++i) m_pages.AllocatePage();
    for (LONG page = 2; page < 2 + 1021; ++page) m_pages.Release(page);
    ASSERT_TRUE(m_pages.ListReleasedPages(false));
    {
        const CRawTable raw(Path());
        const struRecyclePageIndexPage first = raw.FreeListHead(1);
        EXPECT_EQ(Val(first.wCount), 1020);
        EXPECT_EQ(Val(first.lNext), 1022);
        const struRecyclePageIndexPage second = raw.FreeListHead(1022);
        EXPECT_EQ(Val(second.lMarker), -1);
        EXPECT_EQ(Val(second.lPrev), 1);
        EXPECT_EQ(Val(second.lNext), 0);
        EXPECT_EQ(Val(second.wCapacity), 1020);
        EXPECT_EQ(Val(second.wCount), 0);
    }
    // The empty second list page is the next page handed out; page 1 ends the chain on disk first.
    EXPECT_EQ(m_pages.AllocatePage(), 1022);
    // Page 1 must stop naming 1022 before that page gets other contents, or a reader of the file
    // would follow the chain into data. The next allocation then takes 1021, the last number left
    // on page 1.
    EXPECT_EQ(Val(CRawTable(Path()).FreeListHead(1).lNext), 0);
    EXPECT_EQ(m_pages.AllocatePage(), 1021);
}

// The 300 allocations end at page 301. A second CPageSpace, knowing only the file and that last
// page, must hand out the 240 listed pages from 249 down to 10, and grow the file to page 302 once
// they run out.
TEST_F(PageSpaceTest, AFreeListReadBackHoldsWhatWasListed)
{
    for (int i = 0; i < 300; ++i) m_pages.AllocatePage();
    for (LONG page = 10; page < 250; ++page) m_pages.Release(page);
    ASSERT_TRUE(m_pages.ListReleasedPages(false));
    CPageSpace reread;
    reread.Attach(m_file, 4096, m_pages.LastPage());
    ASSERT_TRUE(reread.LoadFreeList(2));
    for (LONG page = 249; page >= 10; --page) ASSERT_EQ(reread.AllocatePage(), page);
    EXPECT_EQ(reread.AllocatePage(), m_pages.LastPage() + 1);
}

// Through a table: 25 released pages make an unforced commit write the directory and free list.
TEST(PageRelease, TwentyFivePagesWaitingMakeTheCommitAndAreReusedLastFirst)
{
    struct tagCase {
        size_t dataPages;
        bool committed;
    };
    // 17 records fill a data page here, so 17 * 23 keys give 23 data pages. With the index page
    // that makes 24 released pages, one short of the 25 that bring about the commit; 24 data pages
    // reach it exactly.
    for (const tagCase c : {tagCase{23, false}, tagCase{24, true}}) {  // and one index page each
        CTempFolder folder;
        const std::string path = folder / "split.qdb";
        auto table = OpenTable(path, 6, 0, false);
        ASSERT_TRUE(table);
        ASSERT_EQ(WriteRecords(*table, "A", Records(kSplitSize, KeyRun(1, 17 * c.dataPages))), EWriteResult::stored);
        table->Commit(true, true);
        const std::vector<struPageRef> refs = CRawTable(path).Refs(0);
        const LONG indexPage = CRawTable(path).Entry(0).lIndexPage;
        ASSERT_EQ(refs.size(), c.dataPages);

        ASSERT_TRUE(table->DeleteRange("A", 0, kAllKeys, false));
        const CRawTable raw(path);
        // The file is read without an explicit commit in between, so it shows whether the deletion
        // alone wrote the directory. Below the threshold the entry on disk still has its records
        // and the free list is empty; the two must change together, since a listed page that an
        // entry still names could be overwritten.
        EXPECT_EQ(Val(raw.Entry(0).dwRecords) == 0, c.committed) << c.dataPages;
        EXPECT_EQ(Val(raw.FreeListHead(1).wCount), c.committed ? c.dataPages + 1 : 0) << c.dataPages;
        if (!c.committed) continue;

        ASSERT_EQ(WriteRecords(*table, "B", Records(kSplitSize, {1})), EWriteResult::stored);
        table->Commit(true, true);
        const CRawTable after(path);
        ASSERT_EQ(after.Refs(1).size(), 1u);
        // The data pages were released in the order of the refs, so the last of them is on top of
        // the list. The write of B takes its data page first and its index page second, which
        // gives them the last and the last but one of A's data pages.
        EXPECT_EQ(Val(after.Refs(1)[0].lPage), Val(refs.back().lPage));
        EXPECT_EQ(Val(after.Entry(1).lIndexPage), Val(refs[refs.size() - 2].lPage));
        EXPECT_NE(indexPage, 0);
    }
}

// Tables of 512-byte pages hold 8 entries a directory page, so the ninth key grows the directory
// over page 3, which the first key's first write took.
class DirectoryGrowthTest : public ::testing::Test {
protected:
    std::string Path() const { return m_folder / "split.qdb"; }
    // The 20 records of a key need two data pages (17 + 3) and an index page, three pages a key.
    // Keys start 100 apart, so each key's contents differ from the others'.
    void WriteKeys(CTSStorage& table, int first, int count)
    {
        for (int k = first; k < first + count; ++k) {
            ASSERT_EQ(WriteRecords(table, "K" + std::to_string(k), Records(kSplitSize, KeyRun(100 * k, 20))),
                      EWriteResult::stored);
        }
    }
    void ExpectKeys(CTSStorage& table, int count)
    {
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(ReadAll(table, "K" + std::to_string(k)), Records(kSplitSize, KeyRun(100 * k, 20))) << k;
        }
    }

    CTempFolder m_folder;
};

// Entry 8 is the first entry of the second directory page. That page has to be page 3, which K0
// still uses, so K0's page must be copied elsewhere and its ref changed before the directory takes
// the place.
TEST_F(DirectoryGrowthTest, ADataPageBehindTheDirectoryMovesAway)
{
    auto table = OpenTable(Path(), 6, 0, false);
    WriteKeys(*table, 0, 8);
    table->Commit(true, true);
    ASSERT_EQ(Val(CRawTable(Path()).Refs(0).front().lPage), 3);

    WriteKeys(*table, 8, 1);
    // The table is closed before the file is examined, so that what closing writes is included.
    table.reset();
    const CRawTable raw(Path());
    EXPECT_EQ(Val(raw.Header().dwDirPages), 2u);
    EXPECT_NE(Val(raw.Refs(0).front().lPage), 3);
    EXPECT_STREQ(raw.Entry(8).szName, "K8");
    EXPECT_EQ(CheckTableFile(Path()), "");
    table = OpenTable(Path(), 6);
    ExpectKeys(*table, 9);
}

TEST_F(DirectoryGrowthTest, AFreePageBehindTheDirectoryIsOnlyTakenOffTheList)
{
    auto table = OpenTable(Path(), 6, 0, false);
    WriteKeys(*table, 0, 8);
    // K0 written anew, twice: its first pages (3, 4, 5) are released and listed free.
    ASSERT_EQ(WriteRecords(*table, "K0", Records(kSplitSize, KeyRun(0, 20), 1)), EWriteResult::stored);
    // This second rewrite also brings back the records that ExpectKeys looks for at the end.
    ASSERT_EQ(WriteRecords(*table, "K0", Records(kSplitSize, KeyRun(0, 20))), EWriteResult::stored);
    table->Commit(true, true);
    const std::vector<LONG> freeBefore = CRawTable(Path()).FreePages(1);
    ASSERT_NE(std::find(freeBefore.begin(), freeBefore.end(), 3), freeBefore.end());
    const auto size = std::filesystem::file_size(Path());

    WriteKeys(*table, 8, 1);
    table.reset();
    const CRawTable raw(Path());
    const std::vector<LONG> freeAfter = raw.FreePages(1);
    EXPECT_EQ(std::find(freeAfter.begin(), freeAfter.end(), 3), freeAfter.end());
    EXPECT_EQ(Val(raw.Header().dwDirPages), 2u);
    // An unchanged size shows that the growth copied nothing to the end of the file and that K8's
    // three pages came from the free list.
    EXPECT_EQ(std::filesystem::file_size(Path()), size);
    EXPECT_EQ(CheckTableFile(Path()), "");
    table = OpenTable(Path(), 6);
    ExpectKeys(*table, 9);
}

// Each growth doubles the directory, moving what lies after it: the keys written between the
// growths (and the appends of the first keys, whose pages sit right after the directory) all stay.
TEST_F(DirectoryGrowthTest, TheDirectoryDoublesOverPagesInUse)
{
    // Number of keys to directory pages expected: the count doubles whenever the entries are full,
    // at 8, 16 and 32 keys. The 33rd key would need only five pages, but the directory goes from
    // four to eight.
    const std::map<int, DWORD> pagesAfter{{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 4}, {33, 8}};
    auto table = OpenTable(Path(), 6, 0, false);
    std::map<int, int> records;
    for (int k = 0; k < 33; ++k) {
        WriteKeys(*table, k, 1);
        records[k] = 20;
        for (int earlier = 0; earlier < k && earlier < 3; ++earlier) {
            ASSERT_EQ(WriteRecords(*table, "K" + std::to_string(earlier),
                                   Records(kSplitSize, {ULONGLONG(100 * earlier + records[earlier]++)})),
                      EWriteResult::stored);
        }
        // The growth for the 33rd key comes two keys after the last explicit commit (k = 29), so
        // it also meets changes made since then. The growths at 9 and 17 keys follow right after
        // one.
        if (k % 5 == 4) table->Commit(true, true);
        if (const auto expected = pagesAfter.find(k + 1); expected != pagesAfter.end()) {
            table->Commit(true, true);
            EXPECT_EQ(Val(CRawTable(Path()).Header().dwDirPages), expected->second) << k + 1 << " keys";
            EXPECT_EQ(CheckTableFile(Path()), "") << k + 1 << " keys";
        }
    }
    table.reset();
    EXPECT_EQ(CheckTableFile(Path()), "");
    table = OpenTable(Path(), 6);
    // The first three keys have gained one record with each later key: K0 ends with 20 + 32 = 52,
    // K1 with 51 and K2 with 50.
    for (const auto& [k, count] : records)
        EXPECT_EQ(ReadAll(*table, "K" + std::to_string(k)), Records(kSplitSize, KeyRun(100 * k, size_t(count)))) << k;
}

}  // namespace
}  // namespace stg::test
