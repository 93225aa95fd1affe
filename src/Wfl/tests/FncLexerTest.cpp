/*
 * Checks how formula text is turned into tokens, with their codes, values and texts, and which
 * errors are raised on the way. A helper feeds a text to a fresh lexer, collects tokens up to the
 * end code and keeps the first error it meets. Expected results mostly sit in small tables, so a
 * new case is a new row. The last test drives the lexer by hand, because raw names and the line
 * and column position do not show in the token list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Wfl/FncLexer.h"

namespace {

// Errors are taken before the check for the end, so one raised by the last call still counts. The
// caller's error is written only while it is 0; reusing the variable after an error needs a reset
// first.
std::vector<tagFNC_TOKEN> Lex(const std::string& text, bool refMode = false, int* error = nullptr)
{
    CFncLexer lexer;
    lexer.SetText(text);
    lexer.SetRefMode(refMode);
    std::vector<tagFNC_TOKEN> tokens;
    for (;;) {
        tagFNC_TOKEN tok;
        lexer.Next(tok);
        if (const int e = lexer.TakeError(); e && error && !*error)
            *error = e;
        if (tok.nCode == TK_END)
            return tokens;
        tokens.push_back(tok);
    }
}

// Drops whatever follows the first token and gives a default token for a text without any, so a
// case with a tail needs Lex.
tagFNC_TOKEN LexOne(const std::string& text, int* error = nullptr)
{
    const std::vector<tagFNC_TOKEN> tokens = Lex(text, false, error);
    return tokens.empty() ? tagFNC_TOKEN() : tokens.front();
}

// Bytes from 0x80 up belong to names, which keeps the bytes of a Chinese character together. The
// percent sign does too, so the tail of 12.5% comes out as a name.
TEST(FncLexer, CharacterClasses)
{
    struct {
        unsigned char c;
        int cls;
    } const cases[] = {
        {'A', CC_NAME}, {'z', CC_NAME}, {'_', CC_NAME}, {'%', CC_NAME}, {'\\', CC_NAME}, {'^', CC_NAME},
        {'`', CC_NAME}, {'}', CC_NAME}, {'~', CC_NAME}, {127, CC_NAME}, {0x80, CC_NAME}, {0xE4, CC_NAME},
        {0xFF, CC_NAME}, {'0', CC_DIGIT}, {'9', CC_DIGIT}, {'@', CC_OTHER}, {'[', CC_OTHER}, {']', CC_OTHER},
        {'|', CC_OTHER}, {'#', CC_OTHER}, {'$', CC_OTHER}, {'&', CC_OTHER}, {' ', CC_OTHER}, {'"', CC_OTHER},
        {'?', CC_OTHER}, {'\'', CC_QUOTE}, {0, CC_END},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFncLexer::ClassOf(c.c), c.cls) << int(c.c);
}

struct tagWORD_CASE {
    const char* pszText;
    int nCode;
    float fValue;
};

// Numbers behind an attribute word are clamped: thickness 99 to 8, precision 9 to 7, shift 300 to
// 255. Colours are hexadecimal, so 0080FF is 128 * 256 + 255 = 33023. The largest value here,
// 16777216, is 2 to the power 24 and still exact in a float, so plain equality works.
TEST(FncLexer, AttributeWords)
{
    const tagWORD_CASE cases[] = {
        {"COLORFUL", TK_COLOR, 1.0f},            // U is no hexadecimal digit
        {"COLORBLACK", TK_COLOR, 65536.0f},      // 0x010000, not 0
        {"COLORFF", TK_COLOR, 255.0f},
        {"colorred", TK_COLOR, 255.0f},
        {"COLOR0080FF", TK_COLOR, 33023.0f},
        {"COLOR", TK_COLOR, 1.0f},
        {"COLORTRANSPARENT", TK_COLOR, 16777216.0f},
        {"LINETHICK0", TK_LINETHICK, -1.0f},
        {"LINETHICK3", TK_LINETHICK, 3.0f},
        {"LINETHICK99", TK_LINETHICK, 8.0f},
        {"PRECISION9", TK_PRECISION, 7.0f},
        {"ALIGN200", TK_ALIGN, 127.0f},
        {"SHIFT300", TK_SHIFT, 255.0f},
        {"SHIFTX", TK_SHIFT, 0.0f},
        {"PXUP5", TK_PXUP, 5.0f},
        {"PXDN200", TK_PXDN, 127.0f},
        {"NOAXIS", KW_NOAXIS, 0.0f},
        {"TFILTER", KW_TFILTER, 0.0f},
    };
    for (const tagWORD_CASE& c : cases) {
        const tagFNC_TOKEN tok = LexOne(c.pszText);
        EXPECT_EQ(tok.nCode, c.nCode) << c.pszText;
        EXPECT_EQ(tok.fValue, c.fValue) << c.pszText;
    }
}

// Aliases share one function number: C, c and the Chinese name give 5, IF and IIF give 29. MIN5 is
// a plain name and DAY a function here, while reference mode turns both into keywords.
TEST(FncLexer, NameClassification)
{
    struct {
        const char* pszText;
        int nCode;
        int nFunc;
    } const cases[] = {
        {"C", TK_FUNCTION, 5}, {"c", TK_FUNCTION, 5}, {"收盤價", TK_FUNCTION, 5}, {"IIF", TK_FUNCTION, 29},
        {"IF", TK_FUNCTION, 29}, {"STICK", TK_FUNCTION, 674}, {"DAY", TK_FUNCTION, 11},
        {"MIN5", TK_NAME, 0}, {"WEEK", TK_NAME, 0}, {"SEASON", KW_SEASON, 0}, {"DATA2", KW_DATA2, 0},
        {"ENTERLONG", TK_NAME, 0}, {"THEN", KW_THEN, 0}, {"AND", TK_AND, 0}, {"or", TK_OR, 0},
        {"EXPLORER", KW_EXPLORER, 0}, {"MA5", TK_NAME, 0}, {"中文", TK_NAME, 0},
    };
    for (const auto& c : cases) {
        const tagFNC_TOKEN tok = LexOne(c.pszText);
        EXPECT_EQ(tok.nCode, c.nCode) << c.pszText;
        if (c.nCode == TK_FUNCTION) {
            EXPECT_EQ(tok.nFunc, c.nFunc) << c.pszText;
        }
    }
}

TEST(FncLexer, ReferenceModeTakesKeywordsOnly)
{
    const std::vector<tagFNC_TOKEN> tokens = Lex("CLOSE MIN5 DAY DIF 2330", true);
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0].nCode, 723);
    EXPECT_EQ(tokens[1].nCode, 708);
    EXPECT_EQ(tokens[2].nCode, 712);
    EXPECT_EQ(tokens[3].nCode, TK_NAME);
    EXPECT_EQ(tokens[4].nCode, TK_NAME) << "digits start names inside a reference";
    EXPECT_EQ(tokens[4].strText, "2330");
}

// The limit is 16 characters, not bytes: sixteen Chinese characters take 48 bytes in UTF-8 and
// pass, and a seventeenth raises error 20. COLORTRANSPARENT has exactly 16.
TEST(FncLexer, NameLengthCountsCharacters)
{
    struct {
        std::string text;
        int nError;
    } const cases[] = {
        {"ABCDEFGHIJKLMNOP", 0},                       // 16
        {"ABCDEFGHIJKLMNOPQ", 20},                     // 17
        {"COLORTRANSPARENT", 0},
        {"一二三四五六七八九十一二三四五六", 0},        // 16 two-byte characters
        {"一二三四五六七八九十一二三四五六七", 20},
    };
    for (const auto& c : cases) {
        int error = 0;
        LexOne(c.text, &error);
        EXPECT_EQ(error, c.nError) << c.text;
    }
}

// The digit before an x does not count, so 5x1F is 31 just as 0x1F is. In 0X1g the g takes a place
// with the value 0, giving 1 * 16 + 0 = 16.
TEST(FncLexer, Numbers)
{
    const tagWORD_CASE cases[] = {
        {"0x1F", TK_NUMBER, 31.0f}, {"5x1F", TK_NUMBER, 31.0f}, {"0X1g", TK_NUMBER, 16.0f},
        {"12", TK_NUMBER, 12.0f}, {"12.5", TK_NUMBER, 12.5f}, {"12%", TK_PERCENT, 12.0f},
        {"12.5%", TK_NUMBER, 12.5f},
    };
    for (const tagWORD_CASE& c : cases) {
        int error = 0;
        const tagFNC_TOKEN tok = LexOne(c.pszText, &error);
        EXPECT_EQ(error, 0) << c.pszText;
        EXPECT_EQ(tok.nCode, c.nCode) << c.pszText;
        EXPECT_EQ(tok.fValue, c.fValue) << c.pszText;
    }
    const std::vector<tagFNC_TOKEN> rest = Lex("12.5%");
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[1].nCode, TK_NAME) << "the % after a decimal is a name";
}

// 38 digits pass and 39 fail. Digits on both sides of the point count together, as 20 + 19 = 39
// shows.
TEST(FncLexer, BadNumbers)
{
    for (const std::string& text : std::vector<std::string>{"1.", "1.x", std::string(39, '9'), std::string(20, '1') + "." + std::string(19, '2'), std::string("0x;")}) {
        int error = 0;
        Lex(text, false, &error);
        EXPECT_EQ(error, 16) << text;
    }
    int error = 0;
    Lex(std::string(38, '9'), false, &error);
    EXPECT_EQ(error, 0);
}

// Braces and slashes inside quotes are text, not comments. A literal may hold 1001 bytes as
// counted in code page 950, where the Chinese character takes two: 600 + 2 + 399 = 1001 passes,
// 600 + 2 + 400 = 1002 does not.
TEST(FncLexer, StringLiterals)
{
    const std::vector<tagFNC_TOKEN> tokens = Lex("'a {not} // kept' 'open");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].nCode, TK_STRING);
    EXPECT_EQ(tokens[0].strText, "a {not} // kept");
    EXPECT_EQ(tokens[1].strText, "open") << "a literal left open ends at the end of the text";

    int error = 0;
    Lex("'" + std::string(1001, 'x') + "'", false, &error);
    EXPECT_EQ(error, 0);
    Lex("'" + std::string(1002, 'x') + "'", false, &error);
    EXPECT_EQ(error, 40);
    // Lex leaves an error that is already set, so without this reset the next check would still
    // see 40.
    error = 0;
    Lex("'" + std::string(600, 'x') + "中" + std::string(399, 'x') + "'", false, &error);
    EXPECT_EQ(error, 0) << "1001 bytes in code page 950 though 1002 in UTF-8";
    Lex("'" + std::string(600, 'x') + "中" + std::string(400, 'x') + "'", false, &error);
    EXPECT_EQ(error, 40);
}

// A comment ends a name, so A{x}B is two tokens, and a line comment ends at the line break.
TEST(FncLexer, CommentsAndBlanks)
{
    const std::vector<tagFNC_TOKEN> tokens = Lex("A{x}B // rest\n\tC中{y}D");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[0].strText, "A");
    EXPECT_EQ(tokens[1].strText, "B");
    EXPECT_EQ(tokens[2].strText, "C中");
    EXPECT_EQ(tokens[3].strText, "D") << "a brace after a Chinese character starts a comment";
}

// Two-character signs win over their first character, as in <>, := and ##. A doubled & or | gives
// the same code as the word AND or OR, while a single one is TK_OTHER.
TEST(FncLexer, Punctuation)
{
    const std::vector<tagFNC_TOKEN> tokens = Lex("( ) , ; + - * / = <> > >= < <= := : \" . @ # ## $ [ ] && || & | ! ?");
    const std::vector<int> expected = {TK_LPAREN, TK_RPAREN, TK_COMMA, TK_SEMICOLON, TK_PLUS, TK_MINUS,
        TK_STAR, TK_SLASH, TK_EQ, TK_NE, TK_GT, TK_GE, TK_LT, TK_LE, TK_ASSIGN, TK_COLON, TK_QUOTE, TK_DOT,
        TK_AT, TK_HASH, TK_HASH2, TK_DOLLAR, TK_LBRACKET, TK_RBRACKET, TK_AND, TK_OR, TK_OTHER, TK_OTHER,
        TK_OTHER, TK_OTHER};
    ASSERT_EQ(tokens.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(tokens[i].nCode, expected[i]) << i;
}

// The text between the marks is kept as written, line breaks and tab included. The A stands
// directly behind the closing mark and must not be swallowed with it.
TEST(FncLexer, ScriptBlockKeepsItsTextAndTheNextCharacter)
{
    const std::vector<tagFNC_TOKEN> tokens = Lex("<%x = 1\r\n\ty%>A");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].nCode, TK_SCRIPT);
    EXPECT_EQ(tokens[0].strText, "x = 1\r\n\ty");
    EXPECT_EQ(tokens[1].strText, "A");
}

TEST(FncLexer, RawNamesAndPositions)
{
    tagFNC_TOKEN tok;
    CFncLexer raw;
    raw.SetText(" MACD");
    ASSERT_FALSE(raw.ReadRawName(tok)) << "a raw name that runs to the end of the text";
    EXPECT_EQ(raw.TakeError(), 3);

    CFncLexer lines;
    lines.SetText("A\n\tBC");
    lines.Next(tok);
    lines.Next(tok);
    EXPECT_EQ(tok.strText, "BC");
    EXPECT_EQ(lines.GetLine(), 1);
    EXPECT_EQ(lines.GetLineStart(), 2);
    EXPECT_EQ(lines.GetCol(), 6) << "a tab advances to the next multiple of 4";
}

} // namespace
