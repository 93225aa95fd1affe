/*
 * Builds the tree of day and source folders from real directories and checks its order, its depth,
 * its newest day and the walk through it. Each test makes its folders first, because the tree
 * reads the disk when it is built. The expiry passed to the build can remove old days, and a count
 * of 0 days keeps them all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "news/NewsExpiry.h"
#include "news/NewsTree.h"
#include "NewsTestSupport.h"

using namespace newstest;

namespace {

// Gives the days in the tree's own order, so comparing the result checks the sorting as well as
// the names.
std::vector<std::string> DayTexts(const CNewsTree& tree)
{
    std::vector<std::string> texts;
    for (const auto& day : tree.GetRoot().GetChildren()) texts.push_back(day->GetText());
    return texts;
}

}  // namespace

TEST(NewsTreeTest, TheNewestDayIsTheGreatestDateWhateverTheOrderOfCreation)
{
    // The third order holds two names that sort after 20240301 but are no dates: 99999999 has no
    // such month and 202403011 has nine digits. Taking the last name as the newest day would fail
    // there.
    const std::vector<std::vector<std::string>> orders = {
        {"20240110", "20240301", "20231231", "misc", "20240301x"},
        {"20240301x", "misc", "20231231", "20240301", "20240110"},
        {"20240301", "99999999", "202403011", "20240110"},
    };
    for (const auto& order : orders) {
        CNewsRoot root;
        for (const std::string& name : order) root.Folder(name);
        CNewsTree tree(root.Root());
        tree.BuildTree(CNewsExpiry(0, kNow));
        ASSERT_NE(tree.GetNewestDay(), nullptr);
        EXPECT_EQ(tree.GetNewestDay()->GetText(), "20240301");
        // Names that are not dates stay in the tree, sorted among the days by plain string order;
        // they just cannot be the newest day.
        std::vector<std::string> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(DayTexts(tree), sorted);
    }
}

TEST(NewsTreeTest, OnlyTwoLevelsOfRealFoldersAreShown)
{
    CNewsRoot root;
    root.Folder("20240315/券商/deeper");
    root.Text("20240315/file.txt", "不是資料夾");
    std::filesystem::create_directories(root.Outside());
    std::filesystem::create_directory_symlink(root.Outside(), root.Disk("20240315/linked"));
    CNewsTree tree(root.Root());
    tree.BuildTree(CNewsExpiry(0, kNow));
    // Neither the file nor the link counts as a source, so the day is left with one child.
    ASSERT_EQ(tree.GetRoot().GetChildren().size(), 1u);
    const CNewsFolder& day = *tree.GetRoot().GetFirstChild();
    ASSERT_EQ(day.GetChildren().size(), 1u);
    EXPECT_EQ(day.GetFirstChild()->GetText(), "券商");
    EXPECT_TRUE(day.GetFirstChild()->GetChildren().empty());
}

TEST(NewsTreeTest, ExpiryLeavesLinkedDayFoldersAndWhatTheyPointAt)
{
    CFixedClock clock(kNow);
    CNewsRoot root;
    std::filesystem::create_directories(root.Outside());
    std::ofstream(root.Outside() + "/keep.txt") << "keep";
    // The name is years older than the five days kept, so a real folder of that name would be due
    // for removal. Following the link would delete keep.txt outside the root.
    std::filesystem::create_directory_symlink(root.Outside(), root.Disk("20200101"));
    CNewsTree tree(root.Root());
    tree.BuildTree(CNewsExpiry(5, kNow));
    EXPECT_TRUE(root.Exists("20200101"));
    EXPECT_TRUE(std::filesystem::exists(root.Outside() + "/keep.txt"));
    // The link survives on disk but gets no item in the tree.
    EXPECT_TRUE(tree.GetRoot().GetChildren().empty());
}

TEST(NewsTreeTest, AMissingRootGivesAnEmptyTree)
{
    CNewsTree missing("/nonexistent/lwnews/News/");
    // A root that is named but missing builds successfully as an empty tree; only an empty root
    // name makes the build fail.
    EXPECT_TRUE(missing.BuildTree(CNewsExpiry(5, kNow)));
    EXPECT_TRUE(missing.GetRoot().GetChildren().empty());
    EXPECT_EQ(missing.GetNewestDay(), nullptr);
    CNewsTree none("");
    EXPECT_FALSE(none.BuildTree(CNewsExpiry(5, kNow)));
}

TEST(NewsTreeTest, NextTreeItemWalksDaysAndTheirSourcesInOrder)
{
    CNewsRoot root;
    for (const char* folder : {"20240301/上交所", "20240301/券商", "20240302", "20240303/深交所"}) root.Folder(folder);
    CNewsTree tree(root.Root());
    tree.BuildTree(CNewsExpiry(0, kNow));
    std::vector<std::string> paths;
    // The walk gives a day, then its sources, then the next day, and ends with null after the last
    // item. A day without sources, such as 20240302, leads straight to the next one.
    for (const CNewsFolder* item = tree.GetRoot().GetFirstChild(); item; item = CNewsTree::NextTreeItem(item))
        paths.push_back(CNewsTree::GetItemPath(*item));
    const std::vector<std::string> expected = {"20240301", "20240301\\上交所", "20240301\\券商", "20240302",
                                               "20240303", "20240303\\深交所"};
    EXPECT_EQ(paths, expected);
    // The lookup accepts a slash between day and source, while the full path it leads to is
    // written with a backslash.
    const CNewsFolder* source = tree.FindItem(root.Root() + "20240303/深交所");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(tree.GetItemFullPath(*source), root.Root() + "20240303\\深交所");
    EXPECT_EQ(tree.FindItem(root.Root() + "20240304"), nullptr);
}
