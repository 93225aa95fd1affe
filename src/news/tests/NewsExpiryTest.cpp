/*
 * Checks what CNewsExpiry lets go: day folders through a tree built over a temporary news folder,
 * and single files through the age test alone. Both are measured against a fixed present, taken
 * from the clock in the first test and passed in directly in the second. Day folders use a cutoff
 * stretched by 7 / 5, files the plain number of days.
 */
#include <gtest/gtest.h>

#include <string>

#include "news/NewsExpiry.h"
#include "news/NewsPaths.h"
#include "news/NewsTree.h"
#include "NewsTestSupport.h"

using namespace newstest;

namespace {

std::string DaysBack(int days)
{
    return NewsDayName(static_cast<time32_t>(kNow - days * kDay));
}

}  // namespace

// With 5 days kept the cutoff lies 7 calendar days back: older day folders go with their content,
// other first-level folders stay whatever their name begins with.
TEST(NewsExpiryTest, DayFoldersGoOnlyWhenTheyAreDatesBeforeTheCutoff)
{
    struct Case {
        std::string name;
        int daysKept;
        bool expires;
    };
    const Case cases[] = {
        {DaysBack(8), 5, true},
        {DaysBack(7), 5, false},
        {DaysBack(0), 5, false},
        {DaysBack(300), 5, true},
        {DaysBack(300), 0, false},  // 0 keeps everything
        {DaysBack(8), 0, false},
        {DaysBack(15), 10, true},   // 10 x 7 / 5 = 14
        {DaysBack(14), 10, false},
        {"20011231", 5, false},     // not after 2002
        {"20020101", 5, true},
        {"abc", 5, false},
        {"20240101x", 5, false},
        {"202401011", 5, false},
        {"20230230", 5, false},     // no such date
        {"2024011", 5, false},
    };
    CFixedClock clock(kNow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " kept " + std::to_string(c.daysKept));
        CNewsRoot root;
        root.Text(c.name + "/券商/a.txt", "公告");
        // Must stand before the tree is built, since FromOptions reads the days kept from the
        // options and the present from the clock.
        CNewsOptions options(c.daysKept);
        CNewsTree tree(root.Root());
        ASSERT_TRUE(tree.BuildTree(CNewsExpiry::FromOptions()));
        EXPECT_EQ(root.Exists(c.name), !c.expires);
        EXPECT_EQ(tree.GetRoot().GetChildren().size(), c.expires ? 0u : 1u);
    }
}

TEST(NewsExpiryTest, FilesGoWhenWrittenMoreThanTheDaysKeptAgo)
{
    struct Case {
        long long age;  // seconds before now
        int daysKept;
        bool expires;
    };
    const Case cases[] = {
        {5 * kDay + 1, 5, true},
        {5 * kDay - 1, 5, false},
        {0, 5, false},
        {400 * kDay, 0, false},
        {1 * kDay + 60, 1, true},
        {200 * kDay, 1000, false},  // taken as 250
        {251 * kDay, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.age) + " kept " + std::to_string(c.daysKept));
        // With 5 kept, an age of 5 days and one second is expired and one second less than 5 days
        // is not; 1000 kept is cut to 250, so 251 days is expired.
        const CNewsExpiry expiry(c.daysKept, kNow);
        EXPECT_EQ(expiry.IsExpiredFile(kNow - c.age), c.expires);
    }
}
