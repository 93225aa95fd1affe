/*
 * Answers the finder interface from g_KPatternTable and leaves the marking of bars to
 * MarkKPatterns.
 */
#include "analysis/market/KPatternMarker.h"

#include "analysis/market/KPatternTable.h"

namespace {

// Keeps out row 0, the no-pattern row, and numbers outside the table.
bool IsNamed(int nPattern) { return nPattern >= 1 && nPattern <= CKPattern::kPatternCount; }

}  // namespace

void CKPatternMarker::FindPatterns(const CStkHisData& bars, int* pOut) { MarkKPatterns(bars, pOut); }

std::string CKPatternMarker::GetName(int nPattern) const
{
    return IsNamed(nPattern) ? g_KPatternTable[nPattern].pszName : "";
}

int CKPatternMarker::GetBarCount(int nPattern) const { return IsNamed(nPattern) ? g_KPatternTable[nPattern].nBars : 0; }
