// CKPatternMarker: the program's K-line pattern finder over the named pattern table; the start-up
// installs it for the charts' pattern marks. Stateless.
#pragma once

#include "analysis/market/KPattern.h"

class CKPatternMarker : public CKPattern {
public:
    void FindPatterns(const CStkHisData& bars, int* pOut) override;
    std::string GetName(int nPattern) const override;
    int GetBarCount(int nPattern) const override;
};
