/*
 * Checks the file list of a news folder: rows inserted one by one end up sorted newest first, and
 * listing a folder deletes its expired files and shows the rest. The listing tests work on a
 * temporary folder with set write times, and pass in the same fixed present from which those times
 * are counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "news/NewsExpiry.h"
#include "news/NewsFileList.h"
#include "NewsTestSupport.h"

using namespace newstest;

namespace {

std::vector<std::string> Names(const CNewsFileList& list)
{
    std::vector<std::string> names;
    for (const tagNEWS_FILE_ROW& row : list.GetRows()) names.push_back(row.strName);
    return names;
}

}  // namespace

TEST(NewsFileListTest, RowsEndNewestFirstInWhateverOrderTheyCome)
{
    // 0x80000010 has the top bit set, so the times must compare as unsigned; as signed it would be
    // negative and sort last.
    const std::vector<std::pair<std::string, DWORD>> files = {
        {"old", 1000}, {"mid", 2000}, {"new", 3000}, {"after2038", 0x80000010u}};
    // next_permutation reaches every order only from the sorted one; four files give 24 runs.
    std::vector<int> order = {0, 1, 2, 3};
    do {
        CNewsFileList list;
        for (const int i : order) list.InsertFileRow(files[i].first, files[i].second);
        EXPECT_EQ(Names(list), (std::vector<std::string>{"after2038", "new", "mid", "old"}));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(NewsFileListTest, EqualTimesKeepTheOrderTheyCameIn)
{
    CNewsFileList list;
    list.InsertFileRow("first", 5);
    // A new row goes in after the rows of equal time, not before them.
    list.InsertFileRow("second", 5);
    list.InsertFileRow("older", 4);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"first", "second", "older"}));
    EXPECT_EQ(list.FindRow("second"), 1);
    EXPECT_EQ(list.FindRow("missing"), -1);
}

TEST(NewsFileListTest, ListingDeletesExpiredFilesAndShowsTheRestNewestFirst)
{
    CNewsRoot root;
    root.Text("20240315/券商/a.txt", "a", kNow - 3 * kDay);
    root.Text("20240315/券商/b.txt", "b", kNow - 60);
    root.Text("20240315/券商/gone.txt", "c", kNow - 6 * kDay);
    root.Folder("20240315/券商/sub");
    CNewsFileList list;
    // With 5 days kept, the files of 3 days and of a minute stay and the one of 6 days goes; the
    // subfolder gives no row.
    ASSERT_TRUE(list.ListFolderFiles(root.Root() + "20240315\\券商\\", CNewsExpiry(5, kNow)));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b.txt", "a.txt"}));
    EXPECT_FALSE(root.Exists("20240315/券商/gone.txt"));
    EXPECT_TRUE(root.Exists("20240315/券商/a.txt"));
    CNewsFileList none;
    EXPECT_FALSE(none.ListFolderFiles("", CNewsExpiry(5, kNow)));
}

TEST(NewsFileListTest, KeptWithNothingExpiredWhenTheOptionIsZero)
{
    CNewsRoot root;
    root.Text("20240315/券商/ancient.txt", "a", kNow - 900 * kDay);
    CNewsFileList list;
    list.ListFolderFiles(root.Root() + "20240315/券商", CNewsExpiry(0, kNow));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ancient.txt"}));
    EXPECT_TRUE(root.Exists("20240315/券商/ancient.txt"));
}

TEST(NewsFileListTest, LinkedFilesAreNeitherListedNorDeleted)
{
    CNewsRoot root;
    root.Folder("20240315/券商");
    std::filesystem::create_directories(root.Outside());
    std::ofstream(root.Outside() + "/target.txt") << "outside";
    // The target is old enough to expire, so following the link would delete something outside the
    // news folder.
    CNewsRoot::SetWritten(root.Outside() + "/target.txt", kNow - 100 * kDay);
    std::filesystem::create_symlink(root.Outside() + "/target.txt", root.Disk("20240315/券商/link.txt"));
    CNewsFileList list;
    list.ListFolderFiles(root.Root() + "20240315/券商", CNewsExpiry(5, kNow));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(root.Exists("20240315/券商/link.txt"));
    EXPECT_TRUE(std::filesystem::exists(root.Outside() + "/target.txt"));
}

TEST(NewsFileListTest, RowTimesAreLocalMinutes)
{
    EXPECT_EQ(CNewsFileList::FormatRowTime(static_cast<DWORD>(LocalTime(2024, 3, 5, 9, 7))), "24/03/05 09:07");
}
