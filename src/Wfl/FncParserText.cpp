// The text services of CFncParser: name translation and tips. They use the lexer's character
// classes and the function table, and no parser state.
#include "Wfl/FncParser.h"

#include <cstdio>
#include <cstring>

#include "Wfl/InnerFncTable.h"
#include "platform/base/CodePage.h"

namespace {

// Takes an unsigned char so that bytes from 0x80 up compare as large values and fall outside the
// range; a plain char may be negative.
bool IsAsciiDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Bytes from 0x80 up count as letters, so a run of non-ASCII text forms a word that can be looked
// up as a title. A digit cannot start a name, only continue one.
bool StartsName(unsigned char c)
{
    return IsAsciiLetter(c) || c == '_' || c >= 0x80;
}

bool ContinuesName(unsigned char c)
{
    return StartsName(c) || IsAsciiDigit(c);
}

// A null table text equals nothing, so a row may leave a field such as its alias null and still be
// compared.
bool Same(const char* a, const std::string& b)
{
    return a && b == a;
}

// End of a part that is copied unchanged, or `at` when none starts there.
size_t SkipUntranslated(const std::string& text, size_t at)
{
    const size_t n = text.size();
    const unsigned char c = static_cast<unsigned char>(text[at]);
    // An opener without its closer takes the rest of the text: find gives npos and the part ends
    // at n. Otherwise the closer is included, one byte for a brace and two for %>.
    auto through = [n](size_t found, size_t width) { return found == std::string::npos ? n : found + width; };
    if (c == '{')
        return through(text.find('}', at + 1), 1);
    if (c == '<' && at + 1 < n && text[at + 1] == '%')
        return through(text.find("%>", at + 2), 2);
    // A quoted part ends after the same quote character, or just before a carriage return when it
    // is not closed on its line. So 'AB' is skipped as four bytes, while an unclosed 'AB stops at
    // the line end and translation resumes there.
    if (c == '"' || c == '\'') {
        size_t end = at + 1;
        while (end < n && text[end] != static_cast<char>(c) && text[end] != '\r')
            ++end;
        return end < n && text[end] == static_cast<char>(c) ? end + 1 : end;
    }
    // Numbers are skipped whole so that an exponent letter is not taken for a name: 1.5E3 is one
    // part. The E counts only when a digit follows it, after an optional sign; in 2EMA the part
    // ends after the 2 and EMA is then read as a word.
    if (IsAsciiDigit(c)) {
        size_t end = at;
        while (end < n && IsAsciiDigit(text[end]))
            ++end;
        if (end < n && text[end] == '.')
            for (++end; end < n && IsAsciiDigit(text[end]); ++end) {
            }
        if (end < n && (text[end] == 'e' || text[end] == 'E')) {
            size_t exp = end + 1;
            if (exp < n && (text[exp] == '+' || text[exp] == '-'))
                ++exp;
            if (exp < n && IsAsciiDigit(text[exp])) {
                while (exp < n && IsAsciiDigit(text[exp]))
                    ++exp;
                end = exp;
            }
        }
        return end;
    }
    return at;
}

// Towards Chinese, the name or alias matches in any ASCII case; back, the title must match
// exactly. The first callable row that fits wins and a word without one returns as written. An
// alias comes back as the row's main name, so a round trip need not restore the text.
std::string TranslateWord(const std::string& word, bool toChinese)
{
    const std::string upper = CFncLexer::UpperAscii(word);
    for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName; ++row) {
        if (!IsCallableFnc(*row))
            continue;
        if (toChinese && (Same(row->pszName, upper) || Same(row->pszAlias, upper)))
            return row->pszTitle;
        if (!toChinese && Same(row->pszTitle, word))
            return row->pszName;
    }
    return word;
}

// Unlike TranslateWord this takes rows that are not callable too, and it compares as is, so the
// word must already be in upper case. The row with a null name ends the table.
const tagINNER_FNC* FindTipRow(const std::string& word)
{
    for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName; ++row)
        if (Same(row->pszName, word) || Same(row->pszTitle, word) || Same(row->pszAlias, word))
            return row;
    return nullptr;
}

// The position must lie inside the text. Either bracket gives the word "[]"; otherwise the word
// grows in both directions from the position, and a position on no name character gives an empty
// word.
std::string TipWord(const std::string& text, int position)
{
    const unsigned char c = static_cast<unsigned char>(text[position]);
    if (c == '[' || c == ']')
        return "[]";
    auto isLetter = [&](int i) { return CFncLexer::ClassOf(static_cast<unsigned char>(text[i])) == CC_NAME; };
    if (!isLetter(position))
        return std::string();
    int start = position;
    while (start > 0 && isLetter(start - 1))
        --start;
    int end = position;
    while (end < static_cast<int>(text.size()) && isLetter(end))
        ++end;
    // Cut before upper-casing, by the code page's length rule rather than a plain byte count.
    return CFncLexer::UpperAscii(CutToCp950Length(text.substr(start, end - start), kMaxTipWordBytes));
}

} // namespace

// Each pass must move `at` forward or the loop would not end: a skipped part, one other character,
// or one whole word. In MA(C,5) the words MA and C are looked up, the brackets and the comma are
// copied singly, and 5 is skipped as a number.
std::string CFncParser::TranslateNames(const std::string& text, bool toChinese)
{
    std::string result;
    size_t at = 0;
    while (at < text.size()) {
        const size_t skipped = SkipUntranslated(text, at);
        if (skipped > at) {
            result.append(text, at, skipped - at);
            at = skipped;
            continue;
        }
        if (!StartsName(static_cast<unsigned char>(text[at]))) {
            result += text[at++];
            continue;
        }
        size_t end = at;
        while (end < text.size() && ContinuesName(static_cast<unsigned char>(text[end])))
            ++end;
        result += TranslateWord(text.substr(at, end - at), toChinese);
        at = end;
    }
    return result;
}

std::string CFncParser::GetFunctionTip(const std::string& text, int position)
{
    if (position < 0 || position >= static_cast<int>(text.size()))
        return std::string();
    const std::string word = TipWord(text, position);
    const tagINNER_FNC* row = word.empty() ? nullptr : FindTipRow(word);
    if (!row)
        return std::string();
    std::string tip = std::string(row->pszName) + " " + row->pszTitle + "\r\n";
    if (std::strcmp(row->pszName, "SYSPARAM") != 0)
        return tip + row->pszHelp;
    // SYSPARAM numbers count from 1 and the name table from 0. The fixed text takes 11 characters,
    // so the 16-byte buffer holds numbers of up to four digits with the terminator.
    for (int n = 1; n <= kSysParamCount; ++n) {
        char line[16];
        std::snprintf(line, sizeof(line), "SYSPARAM(%d) ", n);
        tip += line;
        tip += g_SysParamNames[n - 1];
        tip += "\r\n";
    }
    return tip;
}
