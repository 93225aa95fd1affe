// The alert set's trend-line alerts, as the drawing store and the chart view add them.
#include "alerts/Alert.h"

#include <gtest/gtest.h>

#include "BaseObject/Stk.h"

TEST(Alert, ATrendLineAlertWatchesTheLineOnOneSecurityAndIsNamedAfterThePeriod)
{
    CAlert alerts;
    const auto stk = std::make_shared<CStk>();
    // The line itself is the drawing store's test; here it is only carried.
    EXPECT_EQ(alerts.AddTrendLineAlert(nullptr, stk, 8), 1);
    EXPECT_EQ(alerts.AddTrendLineAlert(nullptr, stk, 5), 1);
    ASSERT_EQ(alerts.GetSize(), 2);
    const CAlertCondition& day = *alerts.GetCondition(0);
    EXPECT_EQ(day.m_nKind, ALERT_TREND_LINE);
    EXPECT_EQ(day.m_strName, "趨勢線-日線");
    EXPECT_EQ(day.m_nPeriod, 8);
    EXPECT_EQ(day.GetStocks(), std::vector<StkHandle>{stk});
    EXPECT_EQ(day.GetFlags(), CAlertCondition::kDefaultFlags);
    EXPECT_EQ(alerts.GetCondition(1)->m_strName, "趨勢線-15分鐘");
    EXPECT_EQ(alerts.m_bModified, 0);  // the drawings carry the alert
}
