/*
 * Spot-checks texts by id and confirms that an unknown id gives an empty string.
 */
#include "platform/res/ResString.h"

#include <gtest/gtest.h>

TEST(ResString, LoadsTextsById)
{
    struct Case { UINT id; const char* text; };
    const Case cases[] = {
        {62003, "前收"},
        {62054, "跌停價"},
        {62200, "更新日期"},
        {62256, "總資產增長率"},
        {63111, "即時"},
        {63124, "多秒線"},
        {64911, "操作%s檔案出錯: "},
        {64912, "%s檔案失敗: %s\""},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadResString(c.id), c.text) << c.id;
}

TEST(ResString, UnknownIdIsEmpty)
{
    EXPECT_EQ(LoadResString(0), "");
    // A finance word's id is 62200 plus its number, so 62255 is a gap just before 62256, which has
    // a text.
    EXPECT_EQ(LoadResString(62255), "");  // finance word 55 has no name
    EXPECT_FALSE(HasResString(62255));
    EXPECT_TRUE(HasResString(64914));
}
