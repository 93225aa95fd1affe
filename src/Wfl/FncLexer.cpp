/*
 * Splits formula text into tokens, one for each call of Next. ReadChar feeds the token readers
 * single characters with comments and white space already turned into spaces, while string and
 * script text is taken raw through Peek and Consume. Between tokens m_cCur holds the first unused
 * character and m_nRead the offset after it, so a reader finishes by loading one character beyond
 * its token. Names are looked up in static tables: functions first outside reference mode, then
 * keywords, then attribute prefixes. Of several lexical errors the first is kept until TakeError
 * fetches it.
 */
#include "Wfl/FncLexer.h"

#include <array>
#include <charconv>
#include <unordered_map>

#include "Wfl/InnerFncTable.h"
#include "Wfl/WflLimits.h"
#include "platform/base/CodePage.h"

namespace {

// Evaluated at compile time, so ClassOf is a single lookup. Later assignments override earlier
// ones: the wide name range from 64 up has to be set before its exceptions.
constexpr std::array<unsigned char, 256> MakeClassTable()
{
    std::array<unsigned char, 256> t{};
    for (int c = 1; c < 256; ++c)
        t[c] = CC_OTHER;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = CC_DIGIT;
    for (int c = 64; c < 256; ++c)
        t[c] = CC_NAME;
    for (unsigned char c : {'#', '$', '@', '[', ']', '|', '&'})
        t[c] = CC_OTHER;
    t['_'] = CC_NAME;
    // The percent sign lies below 64, so it needs its own entry to count as a name character.
    t['%'] = CC_NAME;
    t['\''] = CC_QUOTE;
    // Zero stands for the end of the text. With a class of its own it ends the loops that run over
    // name characters and digits.
    t[0] = CC_END;
    return t;
}

constexpr std::array<unsigned char, 256> kClassTable = MakeClassTable();

struct tagKEYWORD {
    const char* pszName;
    int nId;
};

// Searched in this order; rows of id 65535 are never matched.
constexpr tagKEYWORD kKeywords[] = {
    {"INPUT", 817}, {"REFLINE", 818}, {"VARIABLE", 819},
    {"IF", 784}, {"BEGIN", 786}, {"END", 787}, {"THEN", 788}, {"ELSE", 789},
    {"FOR", 790}, {"TO", 791}, {"DOWNTO", 792}, {"DO", 793},
    {"WHILE", 794}, {"REPEAT", 795}, {"UNTIL", 796},
    {"BREAK", 797}, {"CONTINUE", 798}, {"EXIT", 770},
    {"DATA2", 864}, {"DATA3", 865}, {"DATA4", 866}, {"DATA5", 867}, {"DATA6", 868},
    {"DATA7", 869}, {"DATA8", 870}, {"DATA9", 871}, {"DATA10", 872},
    {"ENTERLONG", 65535}, {"EXITLONG", 65535}, {"ENTERSHORT", 65535}, {"EXITSHORT", 65535},
    {"OR", 46}, {"AND", 45}, {"EXPLORER", 690}, {"SYSTEM", 691},
    {"STICK", 674}, {"COLORSTICK", 675}, {"VOLSTICK", 676}, {"LINESTICK", 677}, {"CROSSDOT", 678},
    {"CIRCLEDOT", 679}, {"POINTDOT", 680}, {"LINEDASH", 681}, {"LINEDOT", 682}, {"LINEDASHDOT", 683},
    {"NOAXIS", 684}, {"TFILTER", 687},
    {"MIN1", 707}, {"MIN5", 708}, {"MIN15", 709}, {"MIN30", 710}, {"MIN60", 711}, {"DAY", 712},
    {"WEEK", 713}, {"MONTH", 714}, {"YEAR", 715}, {"MULTIDAY", 716}, {"MULTIMIN", 717},
    {"MULTISEC", 718}, {"SEASON", 719},
    {"OPEN", 720}, {"HIGH", 721}, {"LOW", 722}, {"CLOSE", 723}, {"VOL", 724}, {"AMOUNT", 725},
    {"OPENINT", 725}, {"CAPITAL", 726},
};
// Stops the build when a row is added or dropped without this count being changed.
static_assert(std::size(kKeywords) == 68);

struct tagCOLOR_NAME {
    const char* pszName;
    float fValue;
};

// Red sits in the low byte and blue in the high one. The largest value, 0x1000000, is 2 to the
// power 24, which a float still holds exactly.
constexpr tagCOLOR_NAME kColorNames[] = {
    {"RED", 0x0000FF}, {"GREEN", 0x00FF00}, {"BLUE", 0xFF0000}, {"BLACK", 0x010000},
    {"WHITE", 0xFFFFFF}, {"GRAY", 0x808080}, {"YELLOW", 0x00FFFF}, {"CYAN", 0xFFFF00},
    {"MAGENTA", 0xFF00FF}, {"BROWN", 0x000080}, {"TRANSPARENT", 0x1000000},
};

// Gives -1 for any other byte. ColorValue then rejects the whole value, while ReadHex counts the
// character as 0.
int HexDigit(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// UTF-8 continuation bytes have the top bits 10. Leaving them out counts characters instead of
// bytes: E4 B8 AD is one character, as only E4 is counted.
bool IsContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Tries the colour names, then reads the rest as hexadecimal: "80" gives 8 * 16 + 0 = 128. An
// empty rest, a zero or any character that is no hex digit gives 1, so the result is never below
// 1.
float ColorValue(const std::string& rest)
{
    for (const tagCOLOR_NAME& color : kColorNames)
        if (rest == color.pszName)
            return color.fValue;
    double value = 0;
    for (unsigned char c : rest) {
        const int d = HexDigit(c);
        if (d < 0) {
            value = 0;
            break;
        }
        value = value * 16 + d;
    }
    return value < 1 ? 1.0f : static_cast<float>(value);
}

// The leading decimal digits of an attribute's rest (none gives 0), saturated.
long DecimalValue(const std::string& rest)
{
    long value = 0;
    for (unsigned char c : rest) {
        if (!IsDigit(c))
            break;
        // Stops growing above 100000, so a long row of digits cannot overflow. The limits in
        // AttributeValue are far lower, so the digits ignored do not alter its result.
        value = value > 100000 ? value : value * 10 + (c - '0');
    }
    return value;
}

struct tagATTR_PREFIX {
    const char* pszPrefix;
    int nToken;
};

constexpr tagATTR_PREFIX kAttrPrefixes[] = {
    {"COLOR", TK_COLOR}, {"LINETHICK", TK_LINETHICK}, {"PRECISION", TK_PRECISION},
    {"SHIFT", TK_SHIFT}, {"ALIGN", TK_ALIGN}, {"PXUP", TK_PXUP}, {"PXDN", TK_PXDN},
};

// Limits each number to the range of its attribute: LINETHICK12 gives 8. LINETHICK with 0 or
// without digits gives -1, which keeps it apart from a real thickness.
float AttributeValue(int token, const std::string& rest)
{
    if (token == TK_COLOR)
        return ColorValue(rest);
    const long n = DecimalValue(rest);
    switch (token) {
    case TK_LINETHICK:
        return n < 1 ? -1.0f : static_cast<float>(std::min(n, 8L));
    case TK_PRECISION:
        return static_cast<float>(std::min(n, 7L));
    case TK_SHIFT:
        return static_cast<float>(std::min(n, 255L));
    default:  // ALIGN, PXUP, PXDN
        return static_cast<float>(std::min(n, 127L));
    }
}

// Built on the first call and shared afterwards. emplace keeps an existing entry, so when two rows
// share a word the earlier row wins, whether the word is a name, title or alias.
const std::unordered_map<std::string, int>& FunctionWords()
{
    static const std::unordered_map<std::string, int> words = [] {
        std::unordered_map<std::string, int> map;
        for (const tagINNER_FNC* row = g_InnerFncTable; row->pszName; ++row) {
            if (!IsCallableFnc(*row))
                continue;
            map.emplace(row->pszName, row->nId);
            map.emplace(row->pszTitle, row->nId);
            if (row->pszAlias)
                map.emplace(row->pszAlias, row->nId);
        }
        return map;
    }();
    return words;
}

// Longer than the limit in its code page 950 form, which is never longer than the UTF-8 form
// (so short texts need no conversion) nor shorter than a quarter of it.
bool ExceedsCp950(const std::string& text, int limit)
{
    return static_cast<int>(text.size()) > limit && static_cast<int>(Cp950Length(text)) > limit;
}

} // namespace

int CFncLexer::ClassOf(unsigned char c)
{
    return kClassTable[c];
}

std::string CFncLexer::UpperAscii(std::string text)
{
    // Bytes of multi-byte characters lie outside a to z and pass through unchanged.
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}

int CFncLexer::FindFunctionWord(const std::string& name)
{
    const auto& words = FunctionWords();
    const auto it = words.find(name);
    return it == words.end() ? -1 : it->second;
}

std::vector<std::string> CFncLexer::KeywordWords()
{
    std::vector<std::string> words;
    for (const tagKEYWORD& keyword : kKeywords)
        words.emplace_back(keyword.pszName);
    return words;
}

int CFncLexer::ClassifyKeyword(const std::string& name, bool refMode, float* value)
{
    for (const tagKEYWORD& kw : kKeywords) {
        if (kw.nId == kFncNotCallable || name != kw.pszName)
            continue;
        // Answers at once instead of going on to the prefixes, so outside a reference a period
        // word is an ordinary name.
        if (!refMode && kw.nId >= KW_PERIOD_FIRST && kw.nId <= KW_PERIOD_LAST)
            return 0;
        return kw.nId;
    }
    // Prefixes come after the whole words because COLORSTICK also begins with COLOR. Any other
    // name that starts with a prefix becomes an attribute: SHIFT3 gives TK_SHIFT with the value 3.
    for (const tagATTR_PREFIX& attr : kAttrPrefixes) {
        const std::string prefix = attr.pszPrefix;
        if (name.compare(0, prefix.size(), prefix) == 0) {
            *value = AttributeValue(attr.nToken, name.substr(prefix.size()));
            return attr.nToken;
        }
    }
    return 0;
}

void CFncLexer::SetText(const std::string& source)
{
    m_strText = source;
    // The zero bytes mark the end for the readers, which stop at the first zero they meet.
    m_strText.append(4, '\0');
    m_nRead = m_nPos = m_nLineStart = m_nLine = m_nCol = 0;
    // The blank stands for a character before the text; the first SkipBlanks replaces it by the
    // real first character.
    m_cCur = ' ';
    m_bRefMode = false;
    m_nError = 0;
}

// Puts back the reading position only. Reference mode and a pending error stay as they are.
void CFncLexer::Restore(const tagSTATE& s)
{
    m_nRead = s.nRead;
    m_nPos = s.nPos;
    m_nLineStart = s.nLineStart;
    m_nLine = s.nLine;
    m_nCol = s.nCol;
    m_cCur = s.cCur;
}

int CFncLexer::TakeError()
{
    const int code = m_nError;
    m_nError = 0;
    return code;
}

void CFncLexer::SetError(int code)
{
    // Later errors are often consequences of the first, so they do not replace it.
    if (m_nError == 0)
        m_nError = code;
}

// Gives 0 beyond the end, so looking ahead needs no length check by the caller.
unsigned char CFncLexer::Peek(int ahead) const
{
    const size_t at = static_cast<size_t>(m_nRead) + static_cast<size_t>(ahead);
    return at < m_strText.size() ? static_cast<unsigned char>(m_strText[at]) : 0;
}

void CFncLexer::Consume()
{
    const unsigned char c = Peek(0);
    // The offset never moves past a zero byte, so reading on at the end keeps giving the end.
    if (c == 0)
        return;
    ++m_nRead;
    if (c == '\t') {
        // Moves to the next multiple of 4: from column 5 a tab leads to column 8.
        m_nCol = (m_nCol / 4 + 1) * 4;
    } else if (c == '\n') {
        ++m_nLine;
        m_nCol = 0;
        // The offset has already moved past the line feed, so this is the first byte of the new
        // line.
        m_nLineStart = m_nRead;
    } else if (c != '\r' && !IsContinuationByte(c)) {
        ++m_nCol;
    }
}

// m_nPos is set before anything is consumed, so it marks where the character, or the comment in
// its place, begins.
void CFncLexer::ReadChar()
{
    m_nPos = m_nRead;
    const unsigned char c = Peek(0);
    // In UTF-8 neither "/" nor "{" is ever part of a multi-byte character.
    if ((c == '/' && Peek(1) == '/') || c == '{') {
        const unsigned char close = c == '{' ? '}' : '\n';
        while (Peek(0) && Peek(0) != close)
            Consume();
        // Takes the closing brace or line feed as well; at the end of the text it does nothing.
        // The whole comment becomes one space, so A{x}B is read as two names.
        Consume();
        m_cCur = ' ';
        return;
    }
    Consume();
    m_cCur = (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
}

void CFncLexer::SkipBlanks()
{
    while (m_cCur == ' ')
        ReadChar();
}

// Picks the reader by the class of the first character that is not blank. In reference mode a
// digit starts a name, so 2A is one name there and not a number followed by a name.
void CFncLexer::Next(tagFNC_TOKEN& tok)
{
    tok = tagFNC_TOKEN();
    SkipBlanks();
    const int cls = ClassOf(m_cCur);
    if (m_cCur == 0)
        tok.nCode = TK_END;
    else if (cls == CC_NAME || (cls == CC_DIGIT && m_bRefMode))
        ReadName(tok);
    else if (cls == CC_DIGIT)
        ReadNumber(tok);
    else if (cls == CC_QUOTE)
        ReadString(tok);
    else
        ReadPunct(tok);
}

void CFncLexer::ReadName(tagFNC_TOKEN& tok)
{
    std::string name;
    int chars = 0;
    while (ClassOf(m_cCur) == CC_NAME || ClassOf(m_cCur) == CC_DIGIT) {
        // Counts characters, not bytes. The equality reports the error once, at the first
        // character too many, and the name is still read to its end.
        if (!IsContinuationByte(m_cCur) && ++chars == kMaxNameChars + 1)
            SetError(20);
        name += static_cast<char>(m_cCur);
        ReadChar();
    }
    tok.strText = UpperAscii(name);
    // Function words outrank keywords of the same spelling. In reference mode they are not looked
    // up at all.
    if (!m_bRefMode) {
        const int id = FindFunctionWord(tok.strText);
        if (id >= 0) {
            tok.nCode = TK_FUNCTION;
            tok.nFunc = id;
            return;
        }
    }
    const int kw = ClassifyKeyword(tok.strText, m_bRefMode, &tok.fValue);
    tok.nCode = kw ? kw : TK_NAME;
}

void CFncLexer::ReadNumber(tagFNC_TOKEN& tok)
{
    std::string text(1, static_cast<char>(m_cCur));
    ReadChar();
    if (m_cCur == 'x' || m_cCur == 'X') {
        ReadChar();
        ReadHex(tok);
        return;
    }
    tok.nCode = TK_NUMBER;
    while (IsDigit(m_cCur)) {
        text += static_cast<char>(m_cCur);
        ReadChar();
    }
    // Taken before the decimal point is added, so only digits count towards the limit: 12.50 has 2
    // + 2 = 4.
    int digits = static_cast<int>(text.size());
    if (m_cCur == '.') {
        text += '.';
        ReadChar();
        // A decimal point must be followed by a digit, so "12." is error 16.
        if (!IsDigit(m_cCur))
            SetError(16);
        for (; IsDigit(m_cCur); ReadChar(), ++digits)
            text += static_cast<char>(m_cCur);
    } else if (m_cCur == '%') {
        tok.nCode = TK_PERCENT;
        ReadChar();
    }
    if (digits > kMaxNumberDigits)
        SetError(16);
    double value = 0;
    // std::from_chars ignores the locale, so the decimal separator is a point on any system. If
    // the conversion fails, the value stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    tok.fValue = static_cast<float>(value);
}

void CFncLexer::ReadHex(tagFNC_TOKEN& tok)
{
    double value = 0;
    int digits = 0;
    // Consumes the whole run of name characters and digits, so nothing of it is left for the next
    // token. Digits beyond the limit are skipped without changing the value.
    for (; ClassOf(m_cCur) == CC_NAME || ClassOf(m_cCur) == CC_DIGIT; ReadChar(), ++digits)
        if (digits < kMaxNumberDigits)
            value = value * 16 + std::max(HexDigit(m_cCur), 0);
    if (digits == 0)
        SetError(16);  // "0x" followed by no digit at all
    tok.nCode = TK_NUMBER;
    tok.fValue = static_cast<float>(value);
}

// Starts with the opening apostrophe in m_cCur and the read offset just behind it. Bytes are taken
// with Peek and Consume because ReadChar would turn "//" or "{" inside the literal into a comment,
// and tabs and line breaks into spaces.
void CFncLexer::ReadString(tagFNC_TOKEN& tok)
{
    tok.nCode = TK_STRING;
    for (unsigned char c = Peek(0); c != 0; c = Peek(0)) {
        Consume();
        if (c == '\'')
            break;
        tok.strText += static_cast<char>(c);
    }
    ReadChar();
    // The limit applies to the code page 950 form, so the length in UTF-8 may be greater without
    // an error.
    if (ExceedsCp950(tok.strText, kMaxLiteralBytes))
        SetError(40);
}

// Called when "<" has been read and m_cCur is the percent sign, so the read offset is already at
// the script's first byte. The text is kept unchanged up to "%>", which is consumed but not
// stored.
void CFncLexer::ReadScript(tagFNC_TOKEN& tok)
{
    tok.nCode = TK_SCRIPT;
    for (unsigned char c = Peek(0); c != 0; c = Peek(0)) {
        if (c == '%' && Peek(1) == '>') {
            Consume();
            Consume();
            break;
        }
        tok.strText += static_cast<char>(c);
        Consume();
    }
    ReadChar();
}

void CFncLexer::ReadPunct(tagFNC_TOKEN& tok)
{
    const unsigned char c = m_cCur;
    ReadChar();
    // Consumes the next character only on a match, so a failed test leaves it for the following
    // one. The two characters must touch: a space or comment between them gives two tokens.
    auto followedBy = [this](unsigned char next) {
        if (m_cCur != next)
            return false;
        ReadChar();
        return true;
    };
    switch (c) {
    case '(': tok.nCode = TK_LPAREN; break;
    case ')': tok.nCode = TK_RPAREN; break;
    case ',': tok.nCode = TK_COMMA; break;
    case ';': tok.nCode = TK_SEMICOLON; break;
    case '+': tok.nCode = TK_PLUS; break;
    case '-': tok.nCode = TK_MINUS; break;
    case '*': tok.nCode = TK_STAR; break;
    case '/': tok.nCode = TK_SLASH; break;
    case '=': tok.nCode = TK_EQ; break;
    case '.': tok.nCode = TK_DOT; break;
    case '@': tok.nCode = TK_AT; break;
    case '$': tok.nCode = TK_DOLLAR; break;
    case '[': tok.nCode = TK_LBRACKET; break;
    case ']': tok.nCode = TK_RBRACKET; break;
    case '"': tok.nCode = TK_QUOTE; break;
    case '<':
        // Must come before the comparisons, as the percent sign here opens a script block and not
        // an operand.
        if (m_cCur == '%') {
            ReadScript(tok);
            return;
        }
        tok.nCode = followedBy('=') ? TK_LE : followedBy('>') ? TK_NE : TK_LT;
        break;
    case '>': tok.nCode = followedBy('=') ? TK_GE : TK_GT; break;
    case ':': tok.nCode = followedBy('=') ? TK_ASSIGN : TK_COLON; break;
    case '#': tok.nCode = followedBy('#') ? TK_HASH2 : TK_HASH; break;
    case '&': tok.nCode = followedBy('&') ? TK_AND : TK_OTHER; break;
    case '|': tok.nCode = followedBy('|') ? TK_OR : TK_OTHER; break;
    default: tok.nCode = TK_OTHER; break;
    }
}

// Takes characters whatever their class, so a name may contain spaces, digits and operators, and
// its case is kept. A comment inside it becomes one space.
bool CFncLexer::ReadRawName(tagFNC_TOKEN& tok)
{
    tok = tagFNC_TOKEN();
    tok.nCode = TK_NAME;
    SkipBlanks();
    for (;;) {
        const unsigned char c = m_cCur;
        // The code page 950 form is at least a quarter of the UTF-8 length, so text beyond four
        // times the limit is surely too long. This stops the search early when no delimiter
        // follows.
        if (c == 0 || static_cast<int>(tok.strText.size()) > 4 * kMaxRawNameBytes) {
            SetError(3);
            return false;
        }
        // The delimiter stays in m_cCur for the next call of Next. If it comes first, the name is
        // empty and the result is still true.
        if (c == '.' || c == '"' || c == '#' || c == '@' || c == '$' || c == '\'' || c == ';')
            break;
        tok.strText += static_cast<char>(c);
        ReadChar();
    }
    if (ExceedsCp950(tok.strText, kMaxRawNameBytes)) {
        SetError(3);
        return false;
    }
    return true;
}
