#include <gtest/gtest.h>

#include <limits>

#include "BaseObject/RecallState.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/StkData.h"
#include "BaseObject/ViewDay.h"

namespace {

// The windows' day follows the store: the recalled day while it is shown, up to the replay time
// while replaying; the previous-day view is set apart.
TEST(RecallState, TheWindowsShowTheRecalledDayWhileItsDisplayIsOn)
{
    constexpr time32_t kNoLimit = std::numeric_limits<time32_t>::max();
    const time32_t replayTime = MakeTime(20240304, 93000);
    const struct {
        bool recall;
        bool display;
        bool replay;
        bool shown;
        time32_t limit;
    } cases[] = {
        {false, false, false, false, 0},
        {true, true, false, true, kNoLimit},
        {true, true, true, true, replayTime},
        {true, false, true, false, 0},  // Ctrl+H: live display while recalled
        {false, false, true, false, 0},
    };
    CStkData store;
    SetViewDay({false, 0, true});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recall << c.display << c.replay);
        CRecallState& recall = store.GetRecallState();
        if (c.recall) recall.BeginRecall(20240304);
        else recall.EndRecall();
        recall.SetHistoryDisplay(c.display);
        recall.SetReplay(c.replay, false, 1);
        recall.SetReplayTime(replayTime);
        const tagVIEW_DAY day = GetViewDay();
        EXPECT_EQ(day.bRecall, c.shown);
        EXPECT_EQ(day.tRecall, c.limit);
        EXPECT_TRUE(day.bPrevDay);
    }
    SetViewDay({});
}

}  // namespace
