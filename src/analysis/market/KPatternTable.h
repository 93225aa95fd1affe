// The named K-line patterns that chart marks index, and the marker that sets the marks. Row 0
// stands for no pattern; rows 1..CKPattern::kPatternCount name the patterns and the bars each
// spans, ending at the marked bar. Only "雨打浮萍" (kRainOnDuckweed) has a detector.
#pragma once

#include "analysis/market/KPattern.h"

class CStkHisData;

struct tagKPATTERN {
    const char* pszName;
    int nKind;  // 1 for a named row, 0 for row 0
    int nBars;
    int nReserved;
};

constexpr int kRainOnDuckweed = 66;

extern const tagKPATTERN g_KPatternTable[CKPattern::kPatternCount + 1];

// Sets marks[i] to the row of the pattern ending at bar i; marks of 1 or more are kept and their
// bars start no pair. The caller clears the marks first; marks holds one entry per bar.
void MarkKPatterns(const CStkHisData& bars, int* marks);
