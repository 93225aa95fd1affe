// Formula kinds, their key prefixes and titles; the numbers are stored in every formula file.
#pragma once

#include <string>

enum : int {
    FML_INDICATOR = 0,
    FML_EXPLORATION = 1,
    FML_TRADESYSTEM = 2,
    FML_CANDLESFORM = 3,
    FML_KIND_COUNT = 4,
};

constexpr bool IsFormulaKind(int kind) { return kind >= 0 && kind < FML_KIND_COUNT; }
// Inline, so that the screening records below the formula library name kinds too.
// "INDI", "EXPL", "TRAD", "CLRK"; empty for another number.
constexpr const char* FormulaKindPrefix(int kind)
{
    constexpr const char* prefixes[FML_KIND_COUNT] = {"INDI", "EXPL", "TRAD", "CLRK"};
    return IsFormulaKind(kind) ? prefixes[kind] : "";
}
// "技術指標", "條件選股", "交易系統", "五彩K線"; empty for another number.
constexpr const char* FormulaKindTitle(int kind)
{
    constexpr const char* titles[FML_KIND_COUNT] = {"技術指標", "條件選股", "交易系統", "五彩K線"};
    return IsFormulaKind(kind) ? titles[kind] : "";
}

// The group that an empty group name stands for.
constexpr const char* kDefaultFormulaGroup = "其它";
