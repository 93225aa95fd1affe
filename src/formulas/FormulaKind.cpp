#include "formulas/FormulaKind.h"

const char* FormulaKindPrefix(int kind)
{
    static const char* const prefixes[FML_KIND_COUNT] = {"INDI", "EXPL", "TRAD", "CLRK"};
    return IsFormulaKind(kind) ? prefixes[kind] : "";
}

const char* FormulaKindTitle(int kind)
{
    static const char* const titles[FML_KIND_COUNT] = {"技術指標", "條件選股", "交易系統", "五彩K線"};
    return IsFormulaKind(kind) ? titles[kind] : "";
}
