// The trend-line alerts of the check pass: the close crossing a drawn line, and a detached line.
#include "alerts/tests/AlertTestSupport.h"
#include "drawing/DrawObject.h"

namespace {

TEST_F(AlertTest, ATrendLineAlertFiresWhenTheCloseCrossesTheLine)
{
    // The line from (bar 10, 100) to (bar 20, 110) over 30 bars: 118 at the bar before the
    // last, 119 at the last.
    struct {
        float closePrev, closeLast;
        bool fires;
    } cases[] = {{117, 120, true}, {120, 117, true}, {117, 118, false}, {120, 121, false}};
    for (const auto& c : cases) {
        CAlert alerts;
        std::vector<float> closes(30, 100);
        closes[28] = c.closePrev;
        closes[29] = c.closeLast;
        const StkHandle stk = AddStk("L" + std::to_string(static_cast<int>(c.closePrev * 1000 + c.closeLast)), c.closeLast);
        auto bars = DayBars(closes, At(2026, 3, 2, 13, 30));
        CDrawObject line(4);
        line.m_tTime[0] = (*bars)[10].time;
        line.m_tTime[1] = (*bars)[20].time;
        line.m_fPrice[0] = 100;
        line.m_fPrice[1] = 110;
        stk->SetDayHisData(std::move(bars));
        alerts.AddTrendLineAlert(&line, stk, 8);
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize(), c.fires ? 1 : 0) << c.closePrev << " then " << c.closeLast;
        // Detached, the alert is disabled and never reaches the line again.
        EXPECT_EQ(alerts.DetachTrendLines(), 1);
        EXPECT_TRUE(alerts.GetCondition(0)->HasFlag(ALERT_FLAG_DISABLED));
        alerts.m_bForceCheck = 1;
        alerts.GetCondition(0)->GetStk(0)->m_tLastHit = 0;
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize(), c.fires ? 1 : 0);
    }
}

}  // namespace
