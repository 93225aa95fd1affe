/*
 * Splits script text into classed tokens (comments, strings, numbers, functions, keywords, blocks)
 * for a caller that may pass the text in pieces. Scan picks a branch from the character at hand,
 * and each branch gives a length by which the scan moves on; plain text yields no token, so gaps
 * between tokens are plain. The caller keeps depth between calls, since a value of 1 makes the
 * next piece start inside a block comment. Words are looked up in two sets built once from the
 * function table and the lexer's keywords.
 */
#include "formulas/ScriptScanner.h"

#include <algorithm>
#include <unordered_set>

#include "Wfl/FncLexer.h"
#include "Wfl/InnerFncTable.h"

namespace {

using WordSet = std::unordered_set<std::u16string>;

struct tagWORD_SETS {
    WordSet functions;
    WordSet keywords;
};

// Built once per process, on first use.
const tagWORD_SETS& WordSets()
{
    static const tagWORD_SETS sets = [] {
        tagWORD_SETS s;
        // The table ends at a row without a name; alias and title may be missing or empty and are
        // then skipped.
        for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName != nullptr; ++row)
            for (const char* word : {row->pszName, row->pszAlias, row->pszTitle})
                if (word != nullptr && *word != '\0')
                    s.functions.insert(CScriptScanner::ToUtf16(word));
        for (const std::string& word : CFncLexer::KeywordWords())
            s.keywords.insert(CScriptScanner::ToUtf16(word));
        return s;
    }();
    return sets;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Letters, "_" and every character from "@" on (Chinese among them), but not the brackets.
bool StartsWord(char16_t c)
{
    return (c == u'_' || c >= u'@') && c != u'[' && c != u']';
}

bool IsWordChar(char16_t c) { return IsDigit(c) || StartsWord(c); }

// From i to the first of the characters (included), or to the end.
size_t Through(std::u16string_view text, size_t i, std::u16string_view end)
{
    const size_t at = text.find(end, i);
    return at == std::u16string_view::npos ? text.size() : at + end.size();
}

}  // namespace

CScriptScanner::CScriptScanner(bool caseSensitive, char16_t open, char16_t close)
    : m_bCaseSensitive(caseSensitive), m_chOpen(open), m_chClose(close)
{
}

std::u16string CScriptScanner::ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        // The lead byte keeps 5, 4 or 3 bits for one, two or three following bytes, each adding 6:
        // E4 B8 BB gives 4, then 0x138, then 0x4E3B. A sequence cut off by the end of the text
        // yields what it has.
        char32_t code = extra == 0 ? b : b & (0x3F >> extra);
        size_t n = 1;
        for (; n <= static_cast<size_t>(extra) && i + n < utf8.size(); ++n)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + n]) & 0x3F);
        i += n;
        if (code >= 0x10000) {
            // Codes beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, giving 0xD83D
            // and 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::u16string CScriptScanner::Folded(std::u16string_view word) const
{
    std::u16string folded(word);
    // Only a to z are raised, and the sets keep their words as the tables spell them, so with case
    // ignored an entry containing a to z is never matched.
    if (!m_bCaseSensitive)
        for (char16_t& c : folded)
            if (c >= u'a' && c <= u'z')
                c = static_cast<char16_t>(c - u'a' + u'A');
    return folded;
}

bool CScriptScanner::IsFunctionWord(std::u16string_view word) const
{
    return WordSets().functions.count(Folded(word)) != 0;
}

bool CScriptScanner::IsKeywordWord(std::u16string_view word) const
{
    return WordSets().keywords.count(Folded(word)) != 0;
}

void CScriptScanner::Scan(std::u16string_view text, int& depth, std::vector<tagSCRIPT_TOKEN>& tokens,
                          std::vector<tagCOMMENT_MARKER>& markers) const
{
    for (size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        int length = 1;
        int tokenClass = SCRIPT_PLAIN;
        // A comment left open by the previous piece continues here, so no opener is expected.
        if (i == 0 && depth == 1) {
            length = BlockComment(text, i, depth, markers, false);
            tokenClass = SCRIPT_COMMENT;
        } else if (c == m_chOpen) {
            // This test precedes the word branch because StartsWord accepts nearly every character
            // from "@" on, and an opener among them would be read as a word.
            length = BlockComment(text, i, depth, markers, true);
            tokenClass = SCRIPT_COMMENT;
        } else if (text.substr(i, 2) == u"//") {
            const size_t lineEnd = text.find(u'\r', i);
            length = static_cast<int>((lineEnd == std::u16string_view::npos ? text.size() : lineEnd) - i);
            tokenClass = SCRIPT_COMMENT;
        } else if (c == u'[' || c == u']') {
            length = 1;
        } else if (text.substr(i, 2) == u"<%") {
            length = static_cast<int>(Through(text, i + 2, u"%>") - i);
            tokenClass = SCRIPT_BLOCK;
        } else if (c == u'"') {
            const size_t close = text.find_first_of(u"\"\r", i + 1);
            length = static_cast<int>(close == std::u16string_view::npos ? text.size() - i
                                      : text[close] == u'"'                ? close + 1 - i
                                                                           : close - i);
            tokenClass = SCRIPT_STRING;
        } else if (c == u'\'') {
            length = static_cast<int>(Through(text, i + 1, u"'") - i);
            tokenClass = SCRIPT_NUMBER;
        } else if (IsDigit(c)) {
            length = Number(text, i);
            tokenClass = SCRIPT_NUMBER;
        } else if (StartsWord(c)) {
            length = Word(text, i, tokenClass);
        }
        if (tokenClass != SCRIPT_PLAIN)
            tokens.push_back({static_cast<int>(i), length, tokenClass});
        // At least one character is always passed, or the loop would not end.
        i += static_cast<size_t>(std::max(length, 1));
    }
}

int CScriptScanner::BlockComment(std::u16string_view text, size_t i, int& depth,
                                 std::vector<tagCOMMENT_MARKER>& markers, bool opened) const
{
    if (opened) {
        markers.push_back({static_cast<int>(i), m_chOpen});
        ++depth;
    }
    // A continued comment may close on its very first character; a new one is searched from behind
    // its opener. Openers inside are passed over, so comments do not nest.
    const size_t close = text.find(m_chClose, opened ? i + 1 : i);
    if (close == std::u16string_view::npos)
        return static_cast<int>(text.size() - i);
    markers.push_back({static_cast<int>(close), m_chClose});
    --depth;
    return static_cast<int>(close + 1 - i);
}

int CScriptScanner::Word(std::u16string_view text, size_t i, int& wordClass) const
{
    size_t end = i;
    while (end < text.size() && IsWordChar(text[end]))
        ++end;
    const std::u16string_view word = text.substr(i, end - i);
    // A word in both sets counts as a function. An unknown word is still passed whole, so the
    // digit in abc5 never starts a number.
    wordClass = IsFunctionWord(word) ? SCRIPT_FUNCTION : IsKeywordWord(word) ? SCRIPT_KEYWORD : SCRIPT_PLAIN;
    return static_cast<int>(end - i);
}

// The longest prefix that reads as a decimal number: digits, a point and digits, an exponent with
// its digits (what the standard conversion takes, whatever the locale's decimal point).
int CScriptScanner::Number(std::u16string_view text, size_t i)
{
    const auto digits = [&](size_t j) {
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        return j;
    };
    size_t end = digits(i);
    if (end < text.size() && text[end] == u'.')
        end = digits(end + 1);
    // An exponent counts only when digits follow: 1.5e+3 is taken whole, while 2e stops after the
    // 2 and leaves e to start a word.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent]))
            end = digits(exponent);
    }
    return static_cast<int>(end - i);
}
