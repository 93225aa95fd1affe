/*
 * Checks that ReadLogSwitch takes the level from the log item, whatever its letter case, in a
 * file's first line.
 */
#include "app/LogSwitch.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

TEST(LogSwitch, TheLogItemOfTheFirstLineGivesTheLevel)
{
    const struct {
        const char* text;
        int level;
    } cases[] = {
        {"log=3", 3},
        {"trace=1;LOG=2;x", 2},
        {"Log=0", 0},
        {"other=5", 0},
        {"", 0},
        {"trace=1\nlog=4", 0},  // only the first line counts
        {"log=7\r\n", 7},
    };
    CTempFolder dir;
    for (const auto& c : cases) {
        PutFile(dir / "WispTrader_log.ini", c.text);
        // Starting at -1 shows that 0 is written when there is no log item; a missing file leaves
        // the level alone.
        int level = -1;
        EXPECT_TRUE(ReadLogSwitch(dir / "WispTrader_log.ini", level)) << c.text;
        EXPECT_EQ(level, c.level) << c.text;
    }
    int kept = 9;
    EXPECT_FALSE(ReadLogSwitch(dir / "missing.ini", kept));
    EXPECT_EQ(kept, 9);
}
