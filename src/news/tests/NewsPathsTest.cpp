/*
 * Checks the rules for paths below the news folder and the names of day folders. Three of the
 * tests are tables of inputs and expected answers, run through one loop that streams the input
 * into the failure message. The link test alone builds real folders, in a temporary root that is
 * removed when the test ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "news/NewsPaths.h"
#include "NewsTestSupport.h"

using namespace newstest;

TEST(NewsPathsTest, ArrivalsAreASourceFolderAndAFileName)
{
    struct Case {
        std::string path;
        bool plain;
    };
    // The last path gives its length, 5, because a string built from the pointer alone would end
    // at the NUL and become the two-name path a\b.
    const Case cases[] = {
        {"券商\\a.txt", true},   {"券商/a.txt", true},    {"a.txt", true},       {"..\\x.txt", false},
        {"a\\b\\c.txt", false},  {"/etc/x", false},       {"\\x.txt", false},    {"C:\\x.txt", false},
        {"券商\\..", false},     {"券商\\", false},       {"", false},           {".\\x.txt", false},
        {std::string("a\\b\0c", 5), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsNewsArrivalPath(c.path), c.plain) << c.path;
}

TEST(NewsPathsTest, FoldersToOpenAreOneOrTwoPlainNamesBelowTheRoot)
{
    const std::string root = "/inst/News/";
    struct Case {
        std::string folder;
        std::optional<std::string> relative;
    };
    // Either separator matches the root, and a closing separator is dropped from the result. The
    // Newsx row shows that a shared beginning is not enough: the name must start right after the
    // root's separator.
    const Case cases[] = {
        {"/inst/News/20240315", "20240315"},
        {"/inst/News/20240315\\券商", "20240315\\券商"},
        {"\\inst\\News\\20240315\\券商\\", "20240315\\券商"},
        {"/inst/News/20240315/券商/deeper", std::nullopt},
        {"/inst/News/../System", std::nullopt},
        {"/inst/News/20240315/..", std::nullopt},
        {"/inst/News/", std::nullopt},
        {"/inst/Newsx/20240315", std::nullopt},
        {"/etc", std::nullopt},
        {"20240315", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(RelativeNewsFolder(root, c.folder), c.relative) << c.folder;
    EXPECT_EQ(RelativeNewsFolder("", "/x"), std::nullopt);
}

TEST(NewsPathsTest, LinksOutOfTheRootDoNotResolveInsideIt)
{
    CNewsRoot root;
    root.Folder("20240315/券商");
    std::filesystem::create_directories(root.Outside());
    std::filesystem::create_directory_symlink(root.Outside(), root.Disk("20240315/link"));
    EXPECT_TRUE(ResolvesInsideNewsRoot(root.Root(), root.Root() + "20240315\\券商"));
    // A folder that does not exist yet still counts as inside, as long as the root itself exists.
    EXPECT_TRUE(ResolvesInsideNewsRoot(root.Root(), root.Root() + "20240315\\missing"));
    EXPECT_FALSE(ResolvesInsideNewsRoot(root.Root(), root.Root() + "20240315\\link"));
    EXPECT_FALSE(ResolvesInsideNewsRoot(root.Root(), root.Outside()));
    // Below a root that is missing from the disk nothing resolves, even a path that begins with
    // its text.
    EXPECT_FALSE(ResolvesInsideNewsRoot("/nonexistent/lwnews/", "/nonexistent/lwnews/x"));
}

TEST(NewsPathsTest, DayNamesAreEightDigitsOfARealDate)
{
    struct Case {
        const char* name;
        int value;
    };
    // Zero means no date. The leap rule is covered fully: 2024 divides by 4, 2023 does not, 1900
    // divides by 100 but not by 400, and 2000 divides by 400.
    const Case cases[] = {{"20240229", 20240229}, {"20230229", 0}, {"20241301", 0}, {"20240100", 0},
                          {"2024013", 0},         {"202401301", 0}, {"2024013a", 0}, {"-2024013", 0},
                          {"20000229", 20000229}, {"19000229", 0}};
    for (const Case& c : cases) EXPECT_EQ(NewsDayValue(c.name), c.value) << c.name;
    EXPECT_EQ(NewsDayName(kNow), "20240315");
}
