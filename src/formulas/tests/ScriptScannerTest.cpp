// The token classes of formula source, rule by rule, with the comment markers and depths.
#include "formulas/ScriptScanner.h"

#include <gtest/gtest.h>

namespace {

// "class:text" per coloured token.
std::vector<std::string> Tokens(const std::string& utf8, int& depth, std::vector<tagCOMMENT_MARKER>* markers = nullptr)
{
    const CScriptScanner scanner;
    const std::u16string text = CScriptScanner::ToUtf16(utf8);
    std::vector<tagSCRIPT_TOKEN> tokens;
    std::vector<tagCOMMENT_MARKER> found;
    // Scan reads depth as the comment state before the text and leaves the state after it there,
    // so one variable carries both ways.
    scanner.Scan(text, depth, tokens, found);
    if (markers != nullptr)
        *markers = found;
    std::vector<std::string> out;
    for (const tagSCRIPT_TOKEN& t : tokens) {
        // A unit from 0x80 up prints as '#', one per UTF-16 unit, so the three characters of 開盤價
        // read as "1:###".
        std::string piece;
        for (char16_t c : text.substr(static_cast<size_t>(t.nStart), static_cast<size_t>(t.nLength)))
            piece += c < 0x80 ? static_cast<char>(c) : '#';
        out.push_back(std::to_string(t.nClass) + ":" + piece);
    }
    return out;
}

}  // namespace

TEST(ScriptScanner, EachRuleGivesItsTokens)
{
    struct {
        const char* text;
        // A start depth of 1 puts the text inside an open comment: "a}b+C" gives "a}" as comment
        // text and ends at 0.
        int depth;
        // Words without a class leave no entry, as x in "IF x THEN".
        std::vector<std::string> tokens;
        int endDepth;
        // In "{a{b}c}" only the braces at 0 and 4 are marked; the inner one at 2 neither nests nor
        // leaves a marker.
        std::vector<int> markers;  // positions
    } const cases[] = {
        {"", 0, {}, 0, {}},
        {"ma(close,5)", 0, {"1:ma", "1:close", "4:5"}, 0, {}},
        {"X:開盤價;", 0, {"1:###"}, 0, {}},
        {"IF x THEN", 0, {"1:IF", "2:THEN"}, 0, {}},  // THEN is a keyword only
        {"A:=C;{note\rB:=2;", 0, {"1:C", "3:{note\rB:=2;"}, 1, {5}},
        {"A{x}B{c}", 0, {}, 0, {}},  // braces inside words
        {"a}b+C", 1, {"3:a}", "1:C"}, 0, {1}},
        {"{a{b}c}", 0, {"3:{a{b}"}, 0, {0, 4}},
        {"\"abc\rd\"e\"", 0, {"5:\"abc", "5:\"e\""}, 0, {}},
        {"'abc\rd", 0, {"4:'abc\rd"}, 0, {}},
        {"<%a\r b%> C", 0, {"6:<%a\r b%>", "1:C"}, 0, {}},
        {"12.5e2+MA5+1e+", 0, {"4:12.5e2", "4:1"}, 0, {}},
        {"// MA\rMA", 0, {"3:// MA", "1:MA"}, 0, {}},
        {"[MA]", 0, {"1:MA"}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases are const and Scan writes to its depth, so it works on a copy.
        int depth = c.depth;
        std::vector<tagCOMMENT_MARKER> markers;
        EXPECT_EQ(Tokens(c.text, depth, &markers), c.tokens);
        EXPECT_EQ(depth, c.endDepth);
        std::vector<int> positions;
        for (const tagCOMMENT_MARKER& m : markers)
            positions.push_back(m.nPosition);
        EXPECT_EQ(positions, c.markers);
    }
}

TEST(ScriptScanner, WordsAreFoundWhateverTheirCase)
{
    const CScriptScanner folding;
    EXPECT_TRUE(folding.IsFunctionWord(u"ma"));
    EXPECT_TRUE(folding.IsFunctionWord(u"開盤價"));
    EXPECT_TRUE(folding.IsKeywordWord(u"Input"));
    // The whole word must match: MA5 is not found through its prefix MA.
    EXPECT_FALSE(folding.IsFunctionWord(u"MA5"));
    // With true passed, the lookup keeps case, so only the upper-case spelling matches.
    const CScriptScanner exact(true);
    EXPECT_FALSE(exact.IsFunctionWord(u"ma"));
    EXPECT_TRUE(exact.IsFunctionWord(u"MA"));
}
