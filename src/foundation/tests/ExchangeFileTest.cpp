/*
 * Checks buffered reading and writing of files in the stored text encoding, and number texts that
 * follow the C locale. Reads are all or nothing, while a peek leaves the position alone, and text
 * lines are converted to UTF-8 on the way in. On the way out texts are converted back, and a value
 * near the start can be replaced after later data was written. Files are prepared and verified
 * with the plain byte helpers, independently of the classes tested.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TestFolder.h"
#include "foundation/ExportFile.h"
#include "foundation/ImportFile.h"
#include "foundation/PlainNumber.h"

namespace {

TEST(ImportFile, FieldsMustLieInsideTheFile)
{
    CTestFolder folder;
    std::string bytes = "ABCDEFGHIJ";
    WriteBytes(folder / "f.bin", bytes);
    CImportFile file;
    ASSERT_TRUE(file.Open(folder / "f.bin"));
    EXPECT_EQ(file.GetLength(), 10u);
    char four[4];
    ASSERT_TRUE(file.Read(four, 4));
    EXPECT_EQ(std::string(four, 4), "ABCD");
    // Peeking does not advance: the position stays at 4, as the check after the failed read
    // confirms.
    ASSERT_TRUE(file.Peek(four, 2));
    EXPECT_EQ(std::string(four, 2), "EF");
    // A read past the end consumes nothing; a skip past it stops at the end.
    char eight[8];
    // Six bytes remain after position 4, so a request for seven fails as a whole instead of
    // returning six.
    EXPECT_FALSE(file.Read(eight, 7));
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_TRUE(file.Skip(2));
    ASSERT_TRUE(file.Read(four, 4));
    EXPECT_EQ(std::string(four, 4), "GHIJ");
    EXPECT_TRUE(file.AtEnd());
    EXPECT_FALSE(file.Peek(four, 1));
    EXPECT_FALSE(file.Skip(1));
    EXPECT_FALSE(CImportFile().Open(folder / "missing.bin"));
}

TEST(ImportFile, ReadsAcrossItsBuffer)
{
    CTestFolder folder;
    std::string bytes;
    // Half a buffer plus 3 bytes, doubled below, makes the file 6 bytes longer than one buffer, so
    // reading it whole has to refill the buffer.
    for (size_t i = 0; i < CImportFile::kBufferBytes / 2 + 3; ++i) bytes += static_cast<char>(i % 251);
    bytes += bytes;
    WriteBytes(folder / "big.bin", bytes);
    CImportFile file;
    ASSERT_TRUE(file.Open(folder / "big.bin"));
    std::string read(bytes.size(), '\0');
    ASSERT_TRUE(file.Read(read.data(), 5));
    ASSERT_TRUE(file.Skip(CImportFile::kBufferBytes - 7));  // two bytes before the buffer's end
    int word = 0;
    // The position is 5 + kBufferBytes - 7 = kBufferBytes - 2, so the four bytes peeked at lie two
    // on each side of the buffer's end.
    ASSERT_TRUE(file.Peek(&word, sizeof word));
    EXPECT_EQ(std::memcmp(&word, bytes.data() + CImportFile::kBufferBytes - 2, sizeof word), 0);
    // The peek left the position two bytes before the buffer's end, so this reads the last 8 bytes
    // of the file.
    ASSERT_TRUE(file.Read(read.data(), bytes.size() - file.GetPosition()));
    EXPECT_EQ(read.substr(0, bytes.size() - CImportFile::kBufferBytes + 2),
              bytes.substr(CImportFile::kBufferBytes - 2));
}

TEST(ImportFile, TextLinesAreUtf8WithoutTheirEnds)
{
    CTestFolder folder;
    // Mixes both kinds of line end, has an empty line, and leaves the last line without an end;
    // that one must still be returned.
    WriteBytes(folder / "t.txt", "a\r\n\xA4\xA4\xA4\xE5\n\r\nlast");
    CImportFile file;
    ASSERT_TRUE(file.Open(folder / "t.txt"));
    std::string line;
    std::vector<std::string> lines;
    while (file.ReadTextLine(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "中文", "", "last"}));

    // A line longer than the limit keeps its first bytes; the next line is read whole.
    WriteBytes(folder / "long.txt", std::string(CImportFile::kMaxLineBytes + 10, 'x') + "\nnext\n");
    CImportFile longFile;
    ASSERT_TRUE(longFile.Open(folder / "long.txt"));
    ASSERT_TRUE(longFile.ReadTextLine(line));
    EXPECT_EQ(line.size(), CImportFile::kMaxLineBytes);
    // The 10 bytes beyond the limit are dropped together with the line's end; otherwise they would
    // turn up here as a line of their own.
    ASSERT_TRUE(longFile.ReadTextLine(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(longFile.ReadTextLine(line));
}

TEST(ExportFile, WritesTextsAndPatchesItsHead)
{
    CTestFolder folder;
    {
        CExportFile file;
        ASSERT_TRUE(file.Create(folder / "e.bin"));
        file.WriteValue(0);
        file.WriteText("中文\r\n");
        file.Write(std::string(CExportFile::kBufferBytes, 'z').data(), CExportFile::kBufferBytes);
        // Stored with the low byte first, 0x31323334 becomes the bytes 34 33 32 31, which read
        // "4321". The patch must not move the writing position, since "end" still has to follow
        // the z bytes.
        file.WriteValueAt(0, 0x31323334);
        file.WriteText("end");
        // The text counts as 6 bytes, not the 8 of its UTF-8 form: two characters of 2 bytes each,
        // and the line end.
        EXPECT_EQ(file.GetLength(), 4 + 6 + CExportFile::kBufferBytes + 3);
        file.Close();
    }
    EXPECT_EQ(ReadBytes(folder / "e.bin"),
              "4321\xA4\xA4\xA4\xE5\r\n" + std::string(CExportFile::kBufferBytes, 'z') + "end");

    // createNew refuses a file that exists and leaves its bytes alone, as the size after the
    // append below shows.
    EXPECT_FALSE(CExportFile().Create(folder / "e.bin", CExportFile::EOpen::createNew));
    CExportFile again;
    ASSERT_TRUE(again.Create(folder / "e.bin", CExportFile::EOpen::append));
    again.WriteText("+");
    again.Close();
    EXPECT_EQ(ReadBytes(folder / "e.bin").size(), 4 + 6 + CExportFile::kBufferBytes + 3 + 1);
    EXPECT_FALSE(CExportFile().Create(folder / "no-such-folder/e.bin"));
}

TEST(PlainNumber, FormatsAndParsesAsTheCLocale)
{
    EXPECT_EQ(FormatFixedPlain(1.0, 4), "1.0000");
    EXPECT_EQ(FormatFixedPlain(-2.5, 3), "-2.500");
    // 1234567.125 is exact in binary and lies midway between two results, so it goes to the even
    // digit, .12. The next value, 0.0005, is held slightly above the midpoint and goes up.
    EXPECT_EQ(FormatFixedPlain(1234567.125, 2), "1234567.12");
    EXPECT_EQ(FormatFixedPlain(0.0005, 3), "0.001");
    EXPECT_EQ(FormatFixedPlain(7, 0), "7");
    // Leading blanks and a plus sign are passed over, parsing stops at the first character that
    // does not fit ("+4.25x" gives 4.25), and a text without a number gives 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5}, {"  -3", -3}, {"+4.25x", 4.25}, {"1e3", 1000}, {"abc", 0}, {"", 0}, {"\t.5", 0.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParsePlainNumber(c.text), c.value) << c.text;
}

}  // namespace
