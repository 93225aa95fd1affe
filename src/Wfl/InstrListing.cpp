/*
 * Turns instructions into text by trying three sources in turn. FormatInstr looks the code up
 * among the mnemonics without operands, then among those with an index and flags, then in a switch
 * for the codes with operands of their own. What is left is taken as a built-in function id and
 * named through g_InnerFncInfo. ListCode joins the results, with each instruction's position in
 * front.
 */
#include "Wfl/InstrListing.h"

#include <cstdio>

#include "Wfl/InnerFncInfo.h"

namespace {

struct tagMNEMONIC {
    std::int32_t nCode;
    const char* pszName;
};

// Codes listed here print the name alone, so an operand such an instruction carries does not show.
constexpr tagMNEMONIC kPlain[] = {
    {OP_ADD, "ADD"}, {OP_SUB, "SUB"}, {OP_MUL, "MUL"}, {OP_DIV, "DIV"},
    {OP_EQ, "EQ"}, {OP_NE, "NE"}, {OP_GT, "GT"}, {OP_GE, "GE"}, {OP_LT, "LT"}, {OP_LE, "LE"},
    {OP_AND, "AND"}, {OP_OR, "OR"}, {OP_EXIT, "EXIT"},
    {MK_IF, "MK_IF"}, {MK_BEGIN, "MK_BEGIN"}, {MK_END, "MK_END"}, {MK_ELSE, "MK_ELSE"},
    {MK_WHILE, "MK_WHILE"}, {MK_BREAK, "MK_BREAK"}, {MK_VARBEGIN, "MK_VARBEGIN"},
    {MK_VAREND, "MK_VAREND"}, {MK_LINE, "MK_LINE"}, {OP_OMITTED, "OMITTED"},
};

// Codes listed here print GetIndex() and then the flags that are set.
constexpr tagMNEMONIC kIndexed[] = {
    {OP_PUSHPARAM, "PUSHPARAM"}, {OP_LOADVAR, "LOADVAR"}, {OP_STORE, "STORE"},
    {OP_PUSHSTR, "PUSHSTR"}, {OP_INCVAR, "INCVAR"}, {OP_DECVAR, "DECVAR"},
    {OP_DECLARRAY, "DECLARRAY"}, {OP_INITARRAY, "INITARRAY"}, {OP_SCRIPT, "SCRIPT"},
};

// Returns null for a code not in the table, which sends FormatInstr on to its next source.
const char* Find(const tagMNEMONIC* table, size_t n, std::int32_t code)
{
    for (size_t i = 0; i < n; ++i)
        if (table[i].nCode == code)
            return table[i].pszName;
    return nullptr;
}

std::string Flags(const tagFNC_INSTR& instr)
{
    std::string flags;
    if (instr.GetFlagA())
        flags += " A";
    if (instr.GetFlagB())
        flags += " B";
    return flags;
}

// Text beyond 95 characters is cut off. The arguments go to a C variadic call, so each must match
// its format letter and a std::string cannot be passed.
std::string Format(const char* fmt, auto... args)
{
    char buf[96];
    std::snprintf(buf, sizeof(buf), fmt, args...);
    return buf;
}

} // namespace

std::string FormatInstr(const tagFNC_INSTR& instr)
{
    const std::int32_t code = instr.nCode;
    if (const char* name = Find(kPlain, std::size(kPlain), code))
        return name;
    if (const char* name = Find(kIndexed, std::size(kIndexed), code))
        return Format("%s %d", name, instr.GetIndex()) + Flags(instr);
    switch (code) {
    case OP_PUSHNUM:
        return Format("PUSHNUM %g", static_cast<double>(instr.GetFloat()));
    case OP_PUSHPCT:
        return Format("PUSHPCT %g", static_cast<double>(instr.GetFloat()));
    case OP_JUMPFALSE:
        return Format("JUMPFALSE %d", instr.GetTarget());
    case OP_JUMP:
        return Format("JUMP %d", instr.GetTarget());
    case OP_LOADDATA:
        return Format("LOADDATA %d %d", instr.GetByte4(), instr.GetByte5());
    case OP_CALLREF:
        // Both flags are printed as numbers here, set or not, unlike the letters that Flags()
        // appends.
        return Format("CALLREF %d %d %d %d", instr.GetByte4(), instr.GetByte5(), instr.GetFlagA(), instr.GetFlagB());
    default:
        break;
    }
    const std::string name = g_InnerFncInfo.GetName(code);
    // The function name is joined outside Format, so its length is not limited by the buffer; an
    // id without a name still shows its number.
    return name.empty() ? Format("CALL #%d", code) : "CALL " + name;
}

std::string ListCode(const tagFNC_INSTR* code, int count)
{
    std::string listing;
    for (int i = 0; i < count; ++i)
        listing += Format("%d ", i) + FormatInstr(code[i]) + "\n";
    return listing;
}
