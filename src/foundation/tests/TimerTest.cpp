/*
 * Runs a counting timer on the test event loop and checks that Stop works from inside a tick,
 * drops the window, and leaves the timer able to start again.
 */
#include "foundation/Timer.h"

#include <gtest/gtest.h>

#include "EventLoop.h"

namespace {

class CCountingTimer : public CTimer {
public:
    int m_ticks = 0;
    // Tick at which OnTick stops the timer; 0 lets it run on, since the first tick already
    // compares 1.
    int m_stopAt = 0;

protected:
    void OnTick() override
    {
        if (++m_ticks == m_stopAt)
            Stop();
    }
};

TEST(Timer, TicksUntilStoppedInsideItsTick)
{
    CCountingTimer timer;
    timer.m_stopAt = 3;
    ASSERT_TRUE(timer.Start(USER_TIMER_MINIMUM, 0));
    ASSERT_TRUE(RunEventLoopUntil([&] { return timer.m_ticks >= 3; }));
    EXPECT_EQ(timer.m_ticks, 3);
    EXPECT_EQ(timer.GetSafeHwnd(), nullptr) << "the window goes with the timer";
}

TEST(Timer, StartsAgainAfterStop)
{
    CCountingTimer timer;
    ASSERT_TRUE(timer.Start(USER_TIMER_MINIMUM, 0));
    timer.Stop();
    EXPECT_EQ(timer.GetSafeHwnd(), nullptr);
    timer.m_stopAt = 1;
    ASSERT_TRUE(timer.Start(USER_TIMER_MINIMUM, USER_TIMER_MINIMUM));
    EXPECT_TRUE(RunEventLoopUntil([&] { return timer.m_ticks == 1; }));
}

}  // namespace
