// The special-chart windows and the quote batches: today's quote lands in today's bar, never in
// the bar of the day before or in place of a week's volume.
#include <gtest/gtest.h>

#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "analysis/stats/SpecialChartDlg.h"
#include "foundation/TimeHelpers.h"

namespace {

constexpr int kDays = 27;

// Day bars of the weekdays from Monday 2024-03-04 to Tuesday 2024-04-09, each of volume 100.
std::unique_ptr<CStkHisData> DayBars()
{
    auto bars = std::make_unique<CStkHisData>(kDays, PERIOD_DAY);
    for (int i = 0; i < kDays; ++i) {
        const float price = 50.0f + static_cast<float>(i % 5);
        (*bars)[i] = MakeBar(MakeTime(20240304, 0) + (i + i / 5 * 2) * 86400, price, price + 1, price - 1, price, 100, price * 100);
    }
    return bars;
}

// The volume of the day bars in the week of `day`, and the quote's.
float WeekVolume(const CStkHisData& days, time32_t day, float quoteVolume)
{
    float volume = quoteVolume;
    for (int i = 0; i < days.GetCount(); ++i)
        if (CompareTimeInCycle(days[i].time, day, PERIOD_WEEK, 0) == 0 && CompareTimeInCycle(days[i].time, day, PERIOD_DAY, 0) != 0)
            volume += days[i].fVolume;
    return volume;
}

TEST(SpecialChartQuote, TheQuoteLandsInTodaysBarAndAWeekKeepsItsVolume)
{
    struct tagCASE {
        const char* name;
        int kind;
        int tradeDayAfterLast;  // the trading date, in days after the last day bar
        int barsAfter;          // day bars: the count after the quote
    };
    const tagCASE cases[] = {
        {"day bars of the trading date", PERIOD_DAY, 0, kDays},
        {"day bars up to the day before", PERIOD_DAY, 1, kDays + 1},
        {"week bars", PERIOD_WEEK, 1, 0},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CTempInstall install;
        CTestStore store{install};
        CStkMarket& tw = store.Market("TW");
        const StkHandle stk = store->AddStk(&tw, "2330", "台積電", {});
        std::unique_ptr<CStkHisData> days = DayBars();
        const tagHISDATA dayBefore = days->Last();
        const CStkHisData stored(*days);
        ASSERT_TRUE(tw.SetTradeDate(dayBefore.time + 86400 * c.tradeDayAfterLast));
        stk->SetDayHisData(std::move(days));
        const std::unique_ptr<CStkHisData> shown = stk->GetPeriodData(c.kind, 0, 0);  // no quote yet
        ASSERT_NE(shown, nullptr);

        CSpecialChartDlg& dlg = CSpecialChartDlg::Obtain(CSpecialChartDlg::kMarketProfile, nullptr);
        dlg.SetStock(stk);
        dlg.SetBars(shown.get(), -1);
        dlg.ShowChart();
        ASSERT_TRUE(CSpecialChartDlg::IsOpen(CSpecialChartDlg::kMarketProfile));

        SetDayQuote(*stk, 60.0f, 70.0f, 40.0f, 65.0f, 12345.0f);
        CSpecialChartDlg::RefreshChanged({stk});

        const CStkHisData& bars = *dlg.GetBars();
        const time32_t day = GetStkTradeDate(*stk);
        EXPECT_EQ(dlg.GetBar(), bars.GetCount() - 1) << "the last bar stays the one shown";
        EXPECT_EQ(bars.Last().fClose, 65.0f);
        EXPECT_EQ(CompareTimeInCycle(bars.Last().time, day, c.kind, 0), 0);
        if (c.kind == PERIOD_DAY) {
            EXPECT_EQ(bars.GetCount(), c.barsAfter);
            EXPECT_EQ(bars.Last().fVolume, 12345.0f);
            const tagHISDATA& kept = bars[kDays - 1];
            if (c.tradeDayAfterLast != 0) {
                EXPECT_EQ(kept.time, dayBefore.time);
                EXPECT_EQ(kept.fClose, dayBefore.fClose);
                EXPECT_EQ(kept.fVolume, dayBefore.fVolume);
            }
        } else {
            EXPECT_EQ(bars.Last().fVolume, WeekVolume(stored, day, 12345.0f));
        }
        CSpecialChartDlg::ReleaseAll();
    }
}

}  // namespace
