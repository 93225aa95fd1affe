// The built-in function table: every function, constant, line attribute and statement word of the
// formula language, in table order (grouped by category). Static, read-only data.
#pragma once

#include <cstdint>

// One row. Rows that are not callable carry id kFncNotCallable.
struct tagINNER_FNC {
    std::int32_t nId;
    const char* pszName;    // the formula word, upper case (UTF-8)
    const char* pszAlias;   // a second word, or null
    const char* pszTitle;   // Chinese title, also accepted as the word
    const char* pszHelp;    // usage text, lines joined by CR LF
    std::int32_t nArgCount; // 0..6; 7 for the option-pricing functions
    std::int32_t nCategory; // 1..23, index into g_FncCategoryNames
};

constexpr std::int32_t kFncNotCallable = 65535;
constexpr int kInnerFncRows = 364;      // including the closing row (null name)
constexpr int kFncCategoryCount = 25;   // 0 "all functions" .. 24 (unused by any row)
constexpr int kSysParamCount = 6;

extern const tagINNER_FNC g_InnerFncTable[kInnerFncRows];
extern const char* const g_FncCategoryNames[kFncCategoryCount];
// The six values of SYSPARAM(1) .. SYSPARAM(6).
extern const char* const g_SysParamNames[kSysParamCount];

// Callable rows are matched by compiled code; the closing row ends every sequential scan.
inline bool IsCallableFnc(const tagINNER_FNC& row) { return row.nId != kFncNotCallable; }
