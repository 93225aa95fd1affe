// The name, string and identity functions. Texts live in the stack as UTF-8; lengths, cuts
// and positions count the bytes of their code page 950 form, cut at character boundaries, as
// formulas have always counted them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncLexer.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/FormulaIdentity.h"
#include "Wfl/InnerFncInfo.h"
#include "Wfl/PatternColumns.h"
#include "Wfl/RunErrors.h"
#include "Wfl/UserDataSource.h"
#include "Wfl/ValueType.h"
#include "platform/base/CodePage.h"

namespace {

// Runs one string or identity function per call: it reads the arguments from the stack, computes a
// text or a number, then pops the arguments and pushes the result. The trimming and case functions
// instead rewrite their argument slot in place and return early. Cutting and searching convert to
// code page 950 first, and the boundary helpers keep double-byte characters whole before the text
// goes back to UTF-8. A missing security, block or data source mostly yields an empty text or 0
// rather than an error; an unknown function number sets the error code.
enum : int {
    FNC_FMLNAME = 45310, FNC_STKLABELN, FNC_MARKETLABEL, FNC_STKLABEL, FNC_STKNAME, FNC_INBLOCK, FNC_STRCMP,
    FNC_STRNCMP, FNC_STRLEN, FNC_STKCOUNT, FNC_TPLDATACOUNT, FNC_BLKNAME, FNC_MARKETNAME, FNC_STKINBLOCK,
    FNC_STKNAMEEX, FNC_STKFROMBLK, FNC_LTRIM, FNC_RTRIM, FNC_LOWERSTR, FNC_UPPERSTR, FNC_STRLEFT, FNC_STRRIGHT,
    FNC_STRMID, FNC_NUMTOSTR, FNC_STRTONUM, FNC_STRFIND, FNC_SELFSTRING = 45360,
    FNC_USERNAME = 65297, FNC_LOGINID = 65300, FNC_GETAPPSUBNAME, FNC_GETAPPMAINDIR,
};

constexpr int kPatternCloseColumn = 3;
// The largest float has 39 digits before the point, so with the point and 40 decimals it fills
// exactly 80 characters. A minus sign makes it one longer, and snprintf then cuts the last
// decimal.
constexpr size_t kMaxNumberText = 80;
constexpr const char* kWhiteSpace = " \t\r\n\v\f";

// The result of a call: a text, or a number when `isNumber`.
struct tagTEXT_RESULT {
    bool isNumber = false;
    float number = 0.0f;
    std::string text;
};

tagTEXT_RESULT Number(float value) { return {true, value, {}}; }
tagTEXT_RESULT Text(std::string text) { return {false, 0.0f, std::move(text)}; }

// The boundaries of the characters of a code page 950 text: at, or the last one before it.
size_t BoundaryAtOrBefore(const std::string& cp950, size_t at)
{
    // The scan has to start at the beginning, because a second byte can have the same value as a
    // lead byte or an ASCII character. For a one-byte character followed by a two-byte one,
    // position 2 falls inside the second and gives 1.
    size_t i = 0;
    size_t last = 0;
    while (i <= at && i < cp950.size()) {
        last = i;
        i += IsCp950LeadByte(static_cast<BYTE>(cp950[i])) ? 2 : 1;
    }
    return i <= at ? std::min(i, cp950.size()) : last;
}

size_t BoundaryAtOrAfter(const std::string& cp950, size_t at)
{
    // In the same three-byte text, position 2 moves forward to 3.
    size_t i = 0;
    while (i < at && i < cp950.size())
        i += IsCp950LeadByte(static_cast<BYTE>(cp950[i])) ? 2 : 1;
    return std::min(i, cp950.size());
}

// Bytes from..to of the code page 950 form, widened or narrowed to whole characters.
std::string Cp950Slice(const std::string& cp950, size_t from, size_t to)
{
    // The start moves forward and the end moves back, so a character only half inside the range is
    // left out. If they cross, the max makes the slice empty instead of giving a negative length.
    const size_t a = BoundaryAtOrAfter(cp950, from);
    const size_t b = std::max(a, BoundaryAtOrBefore(cp950, std::min(to, cp950.size())));
    return Cp950ToUtf8(cp950.substr(a, b - a));
}

std::string Mid(const std::string& text, float start, float count)
{
    const std::string a = Utf8ToCp950(text);
    // Positions count from 1, and anything lower means the start. For "ABCDEF" with start 3 and
    // count 2, s is 2 and the end is 4, giving "CD".
    const int s = std::max(TruncToInt(start), 1) - 1;
    if (static_cast<size_t>(s) >= a.size())
        return {};
    // A count below 1 means the rest of the text.
    const int n = TruncToInt(count);
    const size_t end = n < 1 ? a.size() : static_cast<size_t>(s) + static_cast<size_t>(n);
    return Cp950Slice(a, static_cast<size_t>(s), end);
}

float Find(const std::string& text, const std::string& part, float start)
{
    const std::string a = Utf8ToCp950(text);
    const std::string b = Utf8ToCp950(part);
    // The start counts from 1, as does the result, which leaves 0 free for not found. An empty
    // part is found at the start position itself, even just behind the last character, as long as
    // that is a character boundary.
    size_t at = static_cast<size_t>(std::max(TruncToInt(start), 1) - 1);
    while (at <= a.size()) {
        at = a.find(b, at);
        if (at == std::string::npos)
            return 0.0f;
        // A match that begins on the second byte of a character is a chance hit between bytes, so
        // the search goes on one byte further.
        if (BoundaryAtOrAfter(a, at) == at)
            return static_cast<float>(at + 1);
        ++at;
    }
    return 0.0f;
}

int Compare(const std::string& a, const std::string& b, size_t limit)
{
    const std::string x = Utf8ToCp950(a);
    const std::string y = Utf8ToCp950(b);
    // The limit counts raw bytes and may end inside a character; a limit of 0 makes any two texts
    // equal. strncmp promises only the sign, hence the reduction to -1, 0 or 1.
    const int c = std::strncmp(x.c_str(), y.c_str(), limit);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string NumberText(float x, float decimals)
{
    if (x == kNoValue)
        return {};
    // The sign of decimals only asks for trimming; its size gives the digits, at most 40.
    const int d = std::min(std::abs(TruncToInt(decimals)), 40);
    char buffer[kMaxNumberText + 1];
    std::snprintf(buffer, sizeof buffer, "%.*f", d, static_cast<double>(x));
    std::string text = buffer;
    // With -3 decimals, 2.5 is printed as "2.500" and becomes "2.5"; 3 goes from "3.000" through
    // "3." to "3". The test for a point keeps the zeros of a whole number such as "100".
    if (decimals < 0 && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

float TextToNumber(std::string text)
{
    // strtod would stop at a thousands comma, so these go first. It reads the leading number and
    // ignores the rest: "1,234.5x" gives 1234.5, and a text without a number gives 0.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

std::string Trimmed(std::string text, bool leading)
{
    // For a text of nothing but white space the search finds no position: the min then erases the
    // whole text, and in the other branch adding 1 wraps to 0 with the same effect.
    if (leading)
        text.erase(0, std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    else
        text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    return text;
}

std::string LowerAscii(std::string text)
{
    // Every byte of a multi-byte UTF-8 character lies above the ASCII range, so such characters
    // pass unchanged.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A number is not converted here; it counts as an empty text.
std::string ArgText(const tagSTACK_SLOT& slot) { return slot.nKind == VT_TEXT ? slot.strText : std::string(); }

bool Contains(const std::vector<std::shared_ptr<CStk>>& members, const std::shared_ptr<CStk>& stk)
{
    // Members are compared by pointer, so a security is found only if the block holds the very
    // same object.
    return stk != nullptr && std::find(members.begin(), members.end(), stk) != members.end();
}

}  // namespace

void CFncRunner::CallStringFunc()
{
    const int id = m_nCurFuncId;
    // The argument count comes from the function table and decides both which slots are read and
    // how many are popped at the end.
    const int count = std::max(g_InnerFncInfo.GetGroup(id), 0);
    if (!HasSlots(count))
        return;
    // Arguments were pushed in order, so the first lies deepest: with three, arg(0) is two below
    // the top and arg(2) is the top.
    const auto arg = [&](int k) -> tagSTACK_SLOT& { return SlotFromTop(count - 1 - k); };
    const auto number = [&](int k) { return SlotNumber(arg(k), m_nBarCount); };
    CFncDataProvider* data = Data();
    // An empty code stands for the security the formula runs on.
    const auto find = [&](const std::string& code) {
        return code.empty() ? m_spStk : data != nullptr ? data->FindStk(code, true) : nullptr;
    };
    const auto members = [&](const std::string& block, std::vector<std::shared_ptr<CStk>>& out) {
        return data != nullptr && data->GetBlockStocks(block, out);
    };
    std::vector<std::shared_ptr<CStk>> block;
    tagTEXT_RESULT r;
    switch (id) {
    case FNC_FMLNAME: r = Text(m_spFormula != nullptr ? m_spFormula->m_strName : std::string()); break;
    case FNC_STKLABELN: {
        const std::shared_ptr<CStk> stk = data != nullptr ? data->FindStkByName(ArgText(arg(0))) : nullptr;
        r = Text(stk != nullptr ? stk->GetCode() : std::string());
        break;
    }
    case FNC_MARKETLABEL: {
        const CStkMarketBase* market = m_spStk != nullptr ? m_spStk->GetMarket() : nullptr;
        r = Text(market != nullptr ? market->GetMarketCode() : std::string());
        break;
    }
    case FNC_STKLABEL: r = Text(m_spStk != nullptr ? m_spStk->GetCode() : std::string()); break;
    case FNC_STKNAME: r = Text(m_spStk != nullptr ? m_spStk->GetName() : std::string()); break;
    case FNC_INBLOCK: r = Number(members(ArgText(arg(0)), block) && Contains(block, m_spStk) ? 1.0f : 0.0f); break;
    case FNC_STRCMP:
        r = Number(static_cast<float>(Compare(ArgText(arg(0)), ArgText(arg(1)), std::string::npos)));
        break;
    case FNC_STRNCMP: {
        // A negative length becomes 0, which compares as equal.
        const int n = std::max(TruncToInt(number(2)), 0);
        r = Number(static_cast<float>(Compare(ArgText(arg(0)), ArgText(arg(1)), static_cast<size_t>(n))));
        break;
    }
    case FNC_STRLEN: r = Number(static_cast<float>(Cp950Length(ArgText(arg(0))))); break;
    case FNC_STKCOUNT:
        r = Number(members(ArgText(arg(0)), block) ? static_cast<float>(block.size()) : 0.0f);
        break;
    case FNC_TPLDATACOUNT: {
        std::vector<float> closes;
        if (!HasPatternColumnSource())
            NoteUnavailable(id);
        r = Number(GetPatternColumn(ArgText(arg(0)), kPatternCloseColumn, closes) ? static_cast<float>(closes.size()) : 0.0f);
        break;
    }
    case FNC_BLKNAME: {
        std::string names;
        // Names are joined with commas, with none before the first.
        if (data != nullptr && m_spStk != nullptr)
            for (const std::string& name : data->GetBlocksOf(m_spStk))
                names += (names.empty() ? "" : ",") + name;
        r = Text(names);
        break;
    }
    case FNC_MARKETNAME: r = Text(data != nullptr && m_spStk != nullptr ? data->GetMarketName(m_spStk) : std::string()); break;
    case FNC_STKINBLOCK:
        r = Number(members(ArgText(arg(1)), block) && Contains(block, find(ArgText(arg(0)))) ? 1.0f : 0.0f);
        break;
    case FNC_STKNAMEEX: {
        // Unlike STKINBLOCK, an empty code here gives an empty text, not the current security.
        const std::string code = ArgText(arg(0));
        const std::shared_ptr<CStk> stk = !code.empty() && data != nullptr ? data->FindStk(code, true) : nullptr;
        r = Text(stk != nullptr ? stk->GetName() : std::string());
        break;
    }
    case FNC_STKFROMBLK: {
        // Members count from 1, and adding 0.2 absorbs small rounding errors: 2.9 becomes 3.1,
        // then 3, then index 2.
        const int member = TruncToInt(number(1) + 0.2f) - 1;
        const bool inside = members(ArgText(arg(0)), block) && member >= 0 && member < static_cast<int>(block.size());
        r = Text(inside ? block[static_cast<size_t>(member)]->GetStkLabel() : std::string());
        break;
    }
    case FNC_LTRIM:
    // The result replaces the argument in its slot, so nothing is popped or pushed.
    case FNC_RTRIM: arg(0).strText = Trimmed(ArgText(arg(0)), id == FNC_LTRIM); arg(0).nKind = VT_TEXT; return;
    case FNC_LOWERSTR:
    case FNC_UPPERSTR:
        arg(0).strText = id == FNC_UPPERSTR ? CFncLexer::UpperAscii(ArgText(arg(0))) : LowerAscii(ArgText(arg(0)));
        arg(0).nKind = VT_TEXT;
        return;
    case FNC_STRLEFT:
    case FNC_STRRIGHT: {
        const std::string a = Utf8ToCp950(ArgText(arg(0)));
        const size_t n = static_cast<size_t>(std::max(TruncToInt(number(1)), 0));
        // The min keeps the subtraction from wrapping when more bytes are asked for than the text
        // has.
        r = Text(id == FNC_STRLEFT ? Cp950Slice(a, 0, n) : Cp950Slice(a, a.size() - std::min(n, a.size()), a.size()));
        break;
    }
    case FNC_STRMID: r = Text(Mid(ArgText(arg(0)), number(1), number(2))); break;
    case FNC_NUMTOSTR: r = Text(NumberText(number(0), number(1))); break;
    case FNC_STRTONUM: r = Number(TextToNumber(ArgText(arg(0)))); break;
    case FNC_STRFIND: r = Number(Find(ArgText(arg(0)), ArgText(arg(1)), number(2))); break;
    case FNC_SELFSTRING: {
        CUserDataSource* source = GetUserDataSource();
        if (source == nullptr)
            NoteUnavailable(id);
        r = Text(source != nullptr && m_spStk != nullptr ? source->GetSelfText(ArgText(arg(0)), *m_spStk) : std::string());
        break;
    }
    case FNC_USERNAME: r = Text(GetFormulaIdentity().strUserName); break;
    case FNC_LOGINID: r = Text(GetFormulaIdentity().strLoginName); break;
    case FNC_GETAPPSUBNAME: r = Text(GetFormulaIdentity().strEditionName); break;
    case FNC_GETAPPMAINDIR: r = Text(GetFormulaIdentity().strMainDir); break;
    default: m_nError = RUN_ERR_BAD_CODE; return;
    }
    // The arguments are references into the stack, so they can be popped only after the result is
    // complete.
    Pop(count);
    if (r.isNumber)
        PushNumber(r.number);
    else
        PushText(r.text);
}
