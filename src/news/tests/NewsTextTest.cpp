/*
 * Covers reading a news file from disk, searching its bytes and the text object that joins both
 * for the view. The free functions work on raw bytes and byte offsets, while the text object shows
 * UTF-8 and counts its selection in characters. Its search words are still given in code page 950,
 * like the files.
 */
#include <gtest/gtest.h>

#include <string>

#include "news/NewsText.h"
#include "news/NewsTextFile.h"
#include "NewsTestSupport.h"

using namespace newstest;

TEST(NewsTextTest, FilesAreReadAsATextModeStream)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Only the CR of a CR LF pair goes, so CR CR LF keeps its first CR. Ctrl-Z and NUL both end
    // the text. The Ctrl-Z literal is split because C and D would otherwise be read as more hex
    // digits.
    const Case cases[] = {
        {"A\r\nB", "A\nB"},
        {"A\rB\r", "A\rB\r"},
        {"\r\n\r\n", "\n\n"},
        {"AB\x1A" "CD", "AB"},
        {std::string("AB\0CD", 5), "AB"},
        {"\r\r\n", "\r\n"},
        {"", ""},
    };
    CNewsRoot root;
    // Starts non-empty to show that each read replaces the string instead of appending to it.
    std::string text = "left over";
    for (const Case& c : cases) {
        root.Bytes("f.txt", c.bytes);
        ASSERT_TRUE(ReadNewsText(root.Root() + "f.txt", text));
        EXPECT_EQ(text, c.text);
    }
    EXPECT_FALSE(ReadNewsText(root.Root() + "missing.txt", text));
    EXPECT_TRUE(text.empty());
}

TEST(NewsTextTest, TheViewsSearchStartsOnCharacterBoundaries)
{
    // "\xA4\x41" is one character whose second byte is the letter A.
    struct Case {
        std::string text;
        std::string needle;
        size_t from;
        size_t found;
    };
    // The search steps by whole characters. In the fourth row the needle's bytes do occur at
    // offset 1, but that is the middle of the first character; only offsets 0 and 2 are tried, so
    // nothing is found. An empty needle is never found.
    const Case cases[] = {
        {"\xA4\x41", "A", 0, std::string::npos},
        {"\xA4\x41" "A", "A", 0, 2},
        {"xAxA", "A", 2, 3},
        {"\xA4\x40\xA4\x41", "\x40\xA4", 0, std::string::npos},
        {"\xA4\x40\xA4\x41", "\xA4\x41", 0, 2},
        {"abc", "", 0, std::string::npos},
        {"ab", "abc", 0, std::string::npos},
    };
    for (const Case& c : cases) EXPECT_EQ(FindCp950Text(c.text, c.needle, c.from), c.found) << c.text;
}

TEST(NewsTextTest, LoadingSelectsTheFirstOccurrenceAndFindNextTheOthers)
{
    CNewsRoot root;
    root.Text("a.txt", "台積電\r\n營收 台積電");
    const std::string needle = Utf8ToCp950("台積電");
    CNewsText text;
    ASSERT_TRUE(text.LoadFile(root.Root() + "a.txt", &needle));
    EXPECT_EQ(text.GetDisplayText(), "台積電\n營收 台積電");
    EXPECT_EQ(text.GetCaption(), "公告新聞-" + root.Root() + "a.txt");
    long start = 0, end = 0;
    ASSERT_TRUE(text.HasSelection());
    text.GetSelection(start, end);
    EXPECT_EQ(start, 0);
    // The end is exclusive and counts characters: three here, though the name takes six bytes in
    // the file.
    EXPECT_EQ(end, 3);
    ASSERT_TRUE(text.FindNext(needle));
    text.GetSelection(start, end);
    EXPECT_EQ(start, 7);  // three characters, the line break, two more and a blank
    EXPECT_EQ(end, 10);
    // The search does not wrap round to the first occurrence.
    EXPECT_FALSE(text.FindNext(needle));
    // Loading without a needle also drops the selection left by the previous load.
    ASSERT_TRUE(text.LoadFile(root.Root() + "a.txt", nullptr));
    EXPECT_FALSE(text.HasSelection());
}

// The news folder is written with the program's separator after the installation's own: the
// caption shows the file as it is on disk, with one separator.
TEST(NewsTextTest, TheCaptionShowsTheFileWithOneSeparator)
{
    CNewsRoot root;
    root.Text("20261229/上市/b.txt", "台積電");
    // Cuts the last name off the path beside the root, which leaves the folder that holds News.
    const std::string base = root.Outside().substr(0, root.Outside().rfind('/'));
    CNewsText text;
    ASSERT_TRUE(text.LoadFile(base + "/News\\20261229\\上市\\b.txt", nullptr));
    EXPECT_EQ(text.GetCaption(), "公告新聞-" + root.Disk("20261229/上市/b.txt"));
}

TEST(NewsTextTest, AFileThatCannotBeReadEmptiesTheText)
{
    CNewsRoot root;
    root.Text("a.txt", "舊的內容");
    CNewsText text;
    ASSERT_TRUE(text.LoadFile(root.Root() + "a.txt", nullptr));
    EXPECT_FALSE(text.LoadFile(root.Root() + "gone.txt", nullptr));
    // The failed path still becomes the current file; the old text does not stay under it.
    EXPECT_EQ(text.GetCurrentFile(), root.Root() + "gone.txt");
    EXPECT_TRUE(text.GetFullText().empty());
    EXPECT_FALSE(text.HasSelection());
}
