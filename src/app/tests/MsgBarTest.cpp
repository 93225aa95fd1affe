#include <gtest/gtest.h>

#include <string>

#include "app/MsgBar.h"
#include "foundation/ProgramObject.h"

TEST(MsgBar, KeepsTheNewestLinesUpToItsBoundAndTellsItsListenerOfEach)
{
    CMsgBar bar;
    int told = 0;
    bar.SetListener([&] { ++told; });
    for (std::size_t i = 0; i < CMsgBar::kMaxLines + 2; ++i)
        bar.AddMessage("line " + std::to_string(i));
    ASSERT_EQ(bar.GetLines().size(), CMsgBar::kMaxLines);
    EXPECT_EQ(bar.GetLines().front(), "line 2");
    EXPECT_EQ(bar.GetLines().back(), "line " + std::to_string(CMsgBar::kMaxLines + 1));
    EXPECT_EQ(told, static_cast<int>(CMsgBar::kMaxLines + 2));
}

TEST(MsgBar, ReportGoesToTheProgramsBarAndIsDroppedWithoutOne)
{
    CMsgBar::Report("nobody hears this");
    CInstalledObject<CMsgBar> bar;
    CMsgBar::Report("委託失敗");
    ASSERT_EQ(bar->GetLines().size(), 1u);
    EXPECT_EQ(bar->GetLines().front(), "委託失敗");
}
