/*
 * Reads small files line by line and checks the text and number of each line, the pieces of a line
 * too long for its target, and reading again from the start. GetNextLine returns the line's
 * number, and 0 means the end, so numbers start at 1. Empty lines are not returned, though they
 * may raise the number of the next line. Overflow warnings go to a recording sink shared by the
 * whole process, so the test using it clears it before and after.
 */
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "widgets/StringFile.h"

namespace {

using tagLINES = std::vector<std::pair<DWORD, std::string>>;

// Every line of the file with its number, read with a read buffer of bufferSize.
tagLINES ReadAll(const std::string& path, UINT bufferSize, UINT outputSize = 64)
{
    CStringFile file(bufferSize);
    EXPECT_TRUE(file.Open(path.c_str()));
    tagLINES lines;
    // The size includes the terminating zero: 5 leaves room for four characters.
    std::vector<char> out(outputSize);
    while (const DWORD number = file.GetNextLine(out.data(), outputSize)) lines.emplace_back(number, out.data());
    EXPECT_EQ(file.GetNextLine(out.data(), outputSize), 0u);  // and again at the end
    return lines;
}

}  // namespace

TEST(StringFile, LinesComeWithTheirNumbersWhateverTheLineEndsAndTheBuffer)
{
    struct Case {
        const char* name;
        std::string text;
        tagLINES lines;
    };
    const Case cases[] = {
        {"CR LF counts the empty line", "A\r\n\r\nB\r\n", {{1, "A"}, {3, "B"}}},
        {"LF absorbs the first empty line", "A\n\nB\n", {{1, "A"}, {2, "B"}}},
        {"two empty lines with LF", "A\n\n\nB", {{1, "A"}, {2, "B"}}},
        {"CR alone", "A\rB\r", {{1, "A"}, {2, "B"}}},
        {"no end on the last line", "one\r\ntwo", {{1, "one"}, {2, "two"}}},
        {"only line ends", "\r\n\r\n\n", {}},
        {"empty file", "", {}},
        {"no empty lines, LF", "ab\ncd\nef\n", {{1, "ab"}, {2, "cd"}, {3, "ef"}}},
        {"no empty lines, CR LF", "ab\r\ncd\r\nef\r\n", {{1, "ab"}, {2, "cd"}, {3, "ef"}}},
    };
    CTempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir / "lines.txt";
        pictest::WriteBytes(path, c.text);
        // A buffer of 1 splits each CR LF between two reads, 2 and 3 split some lines and ends,
        // and 4096 takes the whole file at once. The result has to be the same.
        for (UINT buffer : {1u, 2u, 3u, 4096u}) {
            SCOPED_TRACE(std::string(c.name) + ", buffer " + std::to_string(buffer));
            EXPECT_EQ(ReadAll(path, buffer), c.lines);
        }
    }
}

TEST(StringFile, ALineThatFillsTheOutputComesInPiecesWithAWarning)
{
    CTempDir dir;
    const std::string path = dir / "long.txt";
    pictest::WriteBytes(path, "abcd\nxy\n");
    GetRecordingUiSink().Clear();
    EXPECT_EQ(ReadAll(path, 16, 5), (tagLINES{{1, "abcd"}, {2, "xy"}}));
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "m_pBuffer overflow in line 1 (line length over 5 chars)");
    EXPECT_EQ(calls[0].caption, "Warning !");

    pictest::WriteBytes(path, "abcdefg\n");
    // Both pieces carry number 1, by which a caller can tell that they belong together.
    EXPECT_EQ(ReadAll(path, 16, 5), (tagLINES{{1, "abcd"}, {2, "efg"}}));
    CStringFile file(8);
    ASSERT_TRUE(file.Open(path.c_str()));
    std::string line;
    // The string overload returns the line whole, even where the read buffer is filled.
    EXPECT_EQ(file.GetNextLine(line), 1u);
    EXPECT_EQ(line, "abcdefg");
    std::string warning;
    file.GetLastMessage(warning);  // seven characters fill a buffer of eight
    EXPECT_EQ(warning, "m_pBuffer overflow in line 1 (line length over 8 chars)");
    EXPECT_EQ(file.GetNextLine(line), 0u);
    GetRecordingUiSink().Clear();
}

TEST(StringFile, ResetReadsFromTheStartAgain)
{
    CTempDir dir;
    const std::string path = dir / "lines.txt";
    pictest::WriteBytes(path, "A\r\nB\r\n");
    CStringFile file(4);
    // A failed Open leaves the object usable: the next call opens another file with it.
    EXPECT_FALSE(file.Open((dir / "missing.txt").c_str()));
    ASSERT_TRUE(file.Open(path.c_str()));
    std::string line;
    while (file.GetNextLine(line) != 0) {}
    EXPECT_EQ(line, "");
    file.Reset();
    // Reset puts back the line number as well as the position.
    EXPECT_EQ(file.GetNextLine(line), 1u);
    EXPECT_EQ(line, "A");
}
