/*
 * Checks that the throttle grants one turn per label and kind within its spacing, on times the
 * tests pass in, both in sequence and from threads asking at once.
 */
#include "Wfl/RequestThrottle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(RequestThrottle, OneRequestPerLabelAndKindInEachSpacing)
{
    CRequestThrottle throttle;
    EXPECT_TRUE(throttle.TakeTurn("TW2330", 4, 1000));
    EXPECT_FALSE(throttle.TakeTurn("TW2330", 4, 1300));
    EXPECT_TRUE(throttle.TakeTurn("TW2330", 3, 1300));  // another kind
    EXPECT_TRUE(throttle.TakeTurn("TW2317", 4, 1300));  // another security
    // The refusal at 1300 does not restart the wait: 301 after the grant at 1000 passes, 300 after
    // this one does not.
    EXPECT_TRUE(throttle.TakeTurn("TW2330", 4, 1301));
    EXPECT_FALSE(throttle.TakeTurn("TW2330", 4, 1601));
    EXPECT_TRUE(throttle.TakeTurn("TW2330", 4, 900));   // a clock set back does not block
}

TEST(RequestThrottle, ThreadsAskingAtOnceGetOneTurn)
{
    CRequestThrottle throttle;
    std::atomic<int> granted{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 100; ++k)
                if (throttle.TakeTurn("TW2330", k % 4, 5000))
                    ++granted;
        });
    for (std::thread& t : threads)
        t.join();
    // 800 calls at one fixed time cover four kinds, each granted once.
    EXPECT_EQ(granted.load(), 4);
}

}  // namespace
