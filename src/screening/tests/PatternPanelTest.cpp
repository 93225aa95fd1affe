// What the parameter panel shows of a pattern: made from a chart's range, read back from its file
// (the security known by its label only) and drawn by hand.
#include "screening/PatternPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/PeriodKind.h"
#include "analysis/stats/Pattern.h"

// The length comes from the bars taken, both ends included: 2 to 11 makes 10 and 0 to 4 makes 5.
// The period's name follows from the kind 8 given to the bars.
TEST(PatternPanel, TakesTheFieldsOfEachKindOfPattern)
{
    CStkHisData bars(12, 8);
    for (int i = 0; i < bars.GetCount(); ++i)
        bars[i].time = 1704182400 + 86400 * i;
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetName("台積電");

    CPattern ranged;
    ranged.TakeRange(stk, bars, 2, 11);
    ranged.m_fValues[0] = 85;
    // Copied after the threshold was set, so it keeps the 85. Without the security object the
    // panel falls back to the label; with it, the name is shown and not the code.
    CPattern loaded = ranged;
    loaded.m_stock.reset();
    loaded.m_strStkLabel = "TW2330";
    // Has neither security nor label, which leaves that text empty, and its threshold is
    // untouched, so the default one appears.
    CPattern drawn;
    drawn.m_nKind = CPattern::kHandDrawnKind;
    drawn.m_bars.CopyFrom(&bars, 0, 4);

    // Holds the pattern by reference: the three patterns must outlive the table.
    struct Case { const char* name; const CPattern& pattern; int length; int handDrawn; const char* security; const char* weights; float threshold; };
    const Case cases[] = {
        {"a chart's range", ranged, 10, 0, "台積電", "收盤價, 權重100.0%\r\n", 85},
        {"read from its file", loaded, 10, 0, "TW2330", "收盤價, 權重100.0%\r\n", 85},
        {"hand-drawn", drawn, 5, 1, "", "曲線, 權重100.0%\r\n", CPattern::kDefaultMatchDegree},
    };
    for (const Case& c : cases) {
        const tagPATTERN_PANEL panel = MakePatternPanel(c.pattern);
        EXPECT_EQ(panel.nLength, c.length) << c.name;
        EXPECT_EQ(panel.bHandDrawn, c.handDrawn) << c.name;
        EXPECT_EQ(panel.strSecurity, c.security) << c.name;
        EXPECT_EQ(panel.strPeriod, GetPeriodKindName(8)) << c.name;
        EXPECT_FALSE(panel.strPeriod.empty()) << c.name;
        EXPECT_EQ(panel.strWeights, c.weights) << c.name;
        EXPECT_EQ(panel.fThreshold, c.threshold) << c.name;
    }
}
