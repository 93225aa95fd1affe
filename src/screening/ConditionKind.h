// The kinds of a screening condition: the four formula kinds (the formula's own type), a stored
// combined condition, a financial item and a K-line pattern.
#pragma once

enum : int {
    COND_NONE = -1,
    COND_INDICATOR = 0,
    COND_EXPLORATION = 1,
    COND_TRADESYSTEM = 2,
    COND_CANDLESFORM = 3,
    COND_COMBINED = 4,
    COND_FINANCE = 5,
    COND_PATTERN = 6,
    COND_KIND_COUNT = 7,
};

constexpr bool IsFormulaCondition(int kind) { return kind >= COND_INDICATOR && kind <= COND_CANDLESFORM; }
