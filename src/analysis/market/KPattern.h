// CKPattern: the K-line pattern finder and its table of patterns numbered 1..kPatternCount, each
// with a name and the number of bars it spans. The market analysis tools install the program's
// finder (CProgramObject<CKPattern>); while none is installed no pattern is found.
#pragma once

#include <string>

#include "foundation/ProgramObject.h"

class CStkHisData;

class CKPattern {
public:
    static constexpr int kPatternCount = 71;

    virtual ~CKPattern() = default;

    // Writes into pOut (one int per bar) the number of the pattern that ends at each bar, 0 none.
    virtual void FindPatterns(const CStkHisData& bars, int* pOut) = 0;
    // Of pattern 1..kPatternCount; empty and 0 for another number.
    virtual std::string GetName(int nPattern) const = 0;
    virtual int GetBarCount(int nPattern) const = 0;

    // The installed finder, or null.
    static CKPattern* Get() { return CProgramObject<CKPattern>::Get(); }
};
