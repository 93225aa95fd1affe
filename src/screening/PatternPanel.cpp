#include "screening/PatternPanel.h"

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "analysis/stats/Pattern.h"

tagPATTERN_PANEL MakePatternPanel(const CPattern& pattern)
{
    tagPATTERN_PANEL panel;
    panel.nLength = pattern.GetLength();
    panel.bHandDrawn = pattern.IsHandDrawn() ? 1 : 0;
    // A pattern read from its file knows its security by label only.
    panel.strSecurity = pattern.m_stock ? pattern.m_stock->GetName() : pattern.GetStkLabel();
    panel.strPeriod = GetPeriodKindName(pattern.m_bars.GetKind());
    panel.strWeights = pattern.GetWeightsText();
    panel.fThreshold = pattern.m_fValues[0];
    return panel;
}
