/*
 * Checks the conversions between UTF-8, code page 936, the stored form and wide strings, in both
 * directions and on empty input. Where the expected value is built with Utf8ToCp936, a case checks
 * that two conversions agree, not fixed bytes.
 */
#include "foundation/CodeConvert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodeConvert, TraditionalTextBecomesSimplifiedCodePage936)
{
    EXPECT_EQ(Big5ToGb("臺灣銀行"), Utf8ToCp936("台湾银行"));
    EXPECT_EQ(Big5ToGb("abc 123"), "abc 123");
    EXPECT_EQ(Big5ToGb(""), "");
}

TEST(CodeConvert, SimplifiedCodePage936BecomesTraditionalText)
{
    EXPECT_EQ(GbToBig5(Utf8ToCp936("电脑与网络")), "電腦與網絡");
}

TEST(CodeConvert, ASentenceSurvivesTheRoundTrip)
{
    const std::string sentence = "台灣證券交易所今日開盤指數上漲，銀行與電子股領先。";
    const std::string gb = Big5ToGb(sentence);
    EXPECT_EQ(Cp936ToUtf8(gb), "台湾证券交易所今日开盘指数上涨，银行与电子股领先。");
    EXPECT_EQ(GbToBig5(gb), sentence);
}

TEST(CodeConvert, ACharacterCodePage936LacksBecomesAQuestionMark)
{
    // The emoji takes four bytes in UTF-8 yet gives one question mark: the replacement is per
    // character, not per byte.
    EXPECT_EQ(Big5ToGb("股\u20AC\U0001F600"), Utf8ToCp936("股") + "\x80?");  // 936 holds the euro
}

TEST(CodeConvert, StoredFormsAndBack)
{
    EXPECT_EQ(AnsiToUtf8(""), "");
    EXPECT_EQ(Utf8ToAnsi(""), "");
    EXPECT_EQ(Utf8ToAnsi("台"), "\xA5\x78");
    // Explicit lengths carry the embedded zero through: 2 + 1 + 1 = 4 bytes in, 3 + 1 + 1 = 5 out.
    EXPECT_EQ(AnsiToUtf8(std::string("\xA5\x78\0A", 4)), std::string("台\0A", 5));
}

TEST(CodeConvert, WideStringsHoldEveryCharacter)
{
    const std::string text = "台灣 a\U0001F600";
    const std::wstring wide = MultiByteToWide(text);
    EXPECT_EQ(wide, (std::wstring{L'台', L'灣', L' ', L'a', static_cast<wchar_t>(0x1F600)}));
    EXPECT_EQ(WideToMultiByte(wide), text);
    EXPECT_EQ(MultiByteToWide(""), L"");
}

TEST(CodeConvert, AMalformedSequenceBecomesTheReplacementCharacter)
{
    // The literal is split because the hex escape would otherwise take the b as another digit.
    EXPECT_EQ(MultiByteToWide("a\xFF" "b"), (std::wstring{L'a', static_cast<wchar_t>(0xFFFD), L'b'}));
}

}  // namespace
