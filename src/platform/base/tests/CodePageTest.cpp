/*
 * Checks conversion between UTF-8 and the code pages 950 and 936 against byte values written out
 * by hand. The tests go from whole strings in both directions, through input that cannot be
 * converted, to lengths, cuts and fixed char fields counted in code page 950 bytes. The last one
 * runs round trips on four threads at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/CodePage.h"

namespace {

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // Through BYTE because char may be signed: 0xB3 would turn negative and index outside
        // digits.
        const auto b = static_cast<BYTE>(c);
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

}  // namespace

TEST(CodePageTest, TrailByte5CRoundTrip)
{
    bool lossy = false;
    const std::string cp950 = Utf8ToCp950("許功蓋台灣", &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(Hex(cp950), "B35CA55CBB5CA578C657");
    EXPECT_EQ(Cp950ToUtf8(cp950, &lossy), "許功蓋台灣");
    EXPECT_FALSE(lossy);
    // The 5C after B3 is the second half of 許, while the 5C on either side is a real backslash; a
    // bytewise search for separators would split the character.
    EXPECT_EQ(Cp950ToUtf8("C:\\\xB3\x5C\\a"), "C:\\許\\a");
}

TEST(CodePageTest, WindowsExtensionsOfCodePage950)
{
    EXPECT_EQ(Hex(Utf8ToCp950("€碁銹")), "A3E1F9D6F9D7");
    EXPECT_EQ(Cp950ToUtf8("\xF9\xFE"), "▓");
}

TEST(CodePageTest, MissingCharactersAndMalformedBytesBecomeQuestionMarks)
{
    struct Case {
        const char* what;
        std::string input;
        UINT from;
        UINT to;
        std::string expected;
    };
    // A UTF-8 sequence cut after two bytes gives one question mark, not two. With a bad trail byte
    // only the lead is replaced, so A5 20 78 keeps its space and x. The code page that is not
    // supported gives an empty string and still reports loss.
    const Case cases[] = {
        {"emoji into 950", "a😀b", CP_UTF8, 950, "a?b"},
        {"simplified-only character into 950", "简台", CP_UTF8, 950, "?\xA5\x78"},
        {"broken UTF-8", "a\xE5\x8F", CP_UTF8, 950, "a?"},
        {"lead byte without trail", "\xA5", 950, CP_UTF8, "?"},
        {"lead byte with an invalid trail", "\xA5\x20x", 950, CP_UTF8, "? x"},
        {"unknown code page", "abc", 1252, CP_UTF8, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool lossy = false;
        EXPECT_EQ(ConvertCodePage(c.input, c.from, c.to, &lossy), c.expected);
        EXPECT_TRUE(lossy);
    }
}

TEST(CodePageTest, CodePage936AndTheAnsiCodePage)
{
    EXPECT_EQ(Hex(Utf8ToCp936("简体")), "BCF2CCE5");
    EXPECT_EQ(Cp936ToUtf8("\xBC\xF2\xCC\xE5"), "简体");
    EXPECT_EQ(GetACP(), 950u);
    EXPECT_EQ(ConvertCodePage("\xA5\x78", CP_ACP, CP_UTF8), "台");
    EXPECT_EQ(ConvertCodePage("\xA5\x78", 950, 936), Utf8ToCp936("台"));
    EXPECT_EQ(Utf8ToCp950(""), "");
}

TEST(CodePageTest, LengthsAndCutsCountCp950Bytes)
{
    EXPECT_EQ(Cp950Length("台積電2330"), 10u);
    EXPECT_EQ(Cp950Length("😀"), 1u);  // stored as '?'
    // 台 and 積 take 4 of the 5 bytes; 電 would need 6, so one byte stays unused.
    EXPECT_EQ(CutToCp950Length("台積電", 5), "台積");
    EXPECT_EQ(CutToCp950Length("台積電", 6), "台積電");
    EXPECT_EQ(CutToCp950Length("a台", 2), "a");
    EXPECT_EQ(CutToCp950Length("台", 0), "");
}

TEST(CodePageTest, FixedFieldsAreZeroTerminatedAndCutAtACharacter)
{
    char field[6];
    std::memset(field, 'Z', sizeof field);
    WriteCp950Field(field, "台積電");  // 6 bytes do not fit with the terminator
    // Both bytes after the text must be zero, which the Z fill would reveal otherwise.
    EXPECT_EQ(std::string(field, sizeof field), std::string("\xA5\x78\xBF\x6E\0\0", 6));
    EXPECT_EQ(ReadCp950Field(field), "台積");

    const char full[4] = {'a', 'b', 'c', 'd'};  // no terminator: the whole field
    EXPECT_EQ(ReadCp950Field(full), "abcd");

    bool lossy = false;
    WriteCp950Field(field, "😀", &lossy);
    EXPECT_TRUE(lossy);
    EXPECT_EQ(ReadCp950Field(field), "?");
}

TEST(CodePageTest, ThreadsConvertAtTheSameTime)
{
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // Each thread counts in its own element and the vector keeps its size, so no lock is
        // needed.
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 2000; ++i) {
                if (Cp950ToUtf8(Utf8ToCp950("許功蓋台灣")) != "許功蓋台灣") ++failures[t];
                if (Cp936ToUtf8(Utf8ToCp936("简体")) != "简体") ++failures[t];
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}
