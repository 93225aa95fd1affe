/*
 * Covers a chart control's first rectangle and layout calls, what it deletes when destroyed, and a
 * scope lock on a critical section. Deletions show in g_nDeleted, a global that the counting
 * series and axis raise in their destructors, so it is set to zero before use. Layouts are counted
 * by a subclass that replaces RecalcLayout.
 */
#include "chart/ChartCtrl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "chart/ChartAxis.h"
#include "chart/ChartSeries.h"
#include "chart/SimpleLock.h"
#include "chart/tests/ChartTestSupport.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/SyncApi.h"

namespace {

int g_nDeleted = 0;

class CCountedSeries : public CChartSeries {
public:
    ~CCountedSeries() override { ++g_nDeleted; }
};

class CCountedAxis : public CChartAxis {
public:
    ~CCountedAxis() override { ++g_nDeleted; }
};

class CLayoutCounter : public CChartCtrl {
public:
    using CChartCtrl::CChartCtrl;
    void RecalcLayout() override { ++m_nLayouts; }
    int m_nLayouts = 0;
};

TEST(ChartCtrl, StartsAt100By100AndLaysOutOnEveryNewRectangle)
{
    CFakeChartOwner owner;
    CLayoutCounter chart(&owner);
    EXPECT_EQ(chart.GetRect(), CRect(0, 0, 100, 100));
    EXPECT_TRUE(chart.m_bGridV);
    EXPECT_FALSE(chart.m_bGridH);
    chart.SetRect(10, 20, 300, 200);
    EXPECT_EQ(chart.GetRect(), CRect(10, 20, 300, 200));
    // A virtual call made in the base constructor would not reach the override, so this single
    // count comes from SetRect.
    EXPECT_EQ(chart.m_nLayouts, 1);
}

TEST(ChartCtrl, DeletesWhatItOwnsOnceAndLeavesDrawingSeriesAlone)
{
    g_nDeleted = 0;
    CCountedSeries drawing;
    drawing.m_bDrawSeries = TRUE;
    {
        CFakeChartOwner owner;
        CChartCtrl chart(&owner);
        auto* pBoth = new CCountedSeries;
        // pBoth is in both arrays and must be deleted once only. drawing lives on the stack, so
        // deleting it would be fatal; its m_bDrawSeries flag makes the chart pass over it.
        chart.m_arrSeries = {new CCountedSeries, pBoth, nullptr, &drawing};
        chart.m_arrOwnSeries = {pBoth, new CCountedSeries};
        chart.m_arrAxes = {new CCountedAxis};
        chart.m_pYAxis = new CCountedAxis;
    }
    EXPECT_EQ(g_nDeleted, 3 + 2);  // three series, two axes
}

TEST(SimpleLock, HoldsTheSectionForItsScopeWhateverWayItIsLeft)
{
    CCriticalSection section;
    // A thread that holds a critical section can enter it again, so only a try from another thread
    // shows whether it is held.
    const auto takenElsewhere = [&] {
        std::atomic<bool> taken{false};
        std::thread other([&] {
            taken = TryEnterCriticalSection(&section.m_sect) != FALSE;
            if (taken)
                LeaveCriticalSection(&section.m_sect);
        });
        other.join();
        return taken.load();
    };
    {
        CSimpleLock lock(&section);
        EXPECT_FALSE(takenElsewhere());
    }
    EXPECT_TRUE(takenElsewhere());
    try {
        CSimpleLock lock(&section);
        throw std::runtime_error("out");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(takenElsewhere());
}

}  // namespace
