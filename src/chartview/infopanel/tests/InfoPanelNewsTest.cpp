/*
 * Checks the news page by filling a CInfoMine with dated titles, showing the page for the same
 * security and reading back what the paint left: the recorded texts and the canvas pixels. The
 * mine comes from the test roots, so it is opened for the security's label, filled before or
 * between paints and released at the end. Title rows are told from other texts by their left edge,
 * 16 pixels inside the list area, and both cases depend on that offset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "net/tests/support/InfoMineTestRoots.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

TEST(StkInfoPanelNews, DatesCarryTheYearOnlyOnTheFirstRowOfEachYearWithDotsBeforeANewOne)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    bed.Make();
    StkHandle stk = world.Add("TW", "2330");
    CInfoMineTestRoots roots;
    CInfoMine* mine = roots.Manager().OpenMine(stk->GetStkLabel(), 3, TRUE);
    for (const auto& [t, title] : {std::pair{LocalTime(2023, 11, 2, 9, 0), "法說會"}, std::pair{LocalTime(2023, 12, 5, 9, 0), "月營收"},
                                   std::pair{LocalTime(2024, 1, 8, 9, 0), "除息"}, std::pair{LocalTime(2024, 3, 9, 9, 0), "董事會"}})
        ASSERT_TRUE(CInfoMineTestRoots::Add(mine, MINE_INFO, t, title));
    bed.Show(stk, CStkInfoPanel::PAGE_NEWS);
    bed.Paint();
    std::vector<std::string> rows;
    std::vector<int> tops;
    for (const tagCHART_TEXT& t : bed.panel->m_arrTexts)
        if (t.rect.left == bed.panel->m_rcList.left + 16) {
            rows.push_back(t.text);
            tops.push_back(t.rect.top);
        }
    // The year opens the list and returns with the first row of 2024; rows two and four share the
    // year of the row above them, so they carry month and day only.
    EXPECT_EQ(rows, (std::vector<std::string>{"2023/11/02 法說會", "12/05 月營收", "2024/01/08 除息", "03/09 董事會"}));
    ASSERT_EQ(tops.size(), 4u);
    // Dots every second pixel above the new year's row only (right of the marker's column).
    const COLORREF dots = ChartColor(CLR_CHART_TEXT);
    auto dotted = [&](int y) {
        int n = 0;
        // The strip is 100 pixels wide, so dots on every second one give 50 whichever pixel they
        // start on.
        for (int x = bed.panel->m_rcList.left + 20; x < bed.panel->m_rcList.left + 120; ++x)
            n += bed.canvas.At(x, y) == dots ? 1 : 0;
        return n;
    };
    EXPECT_EQ(dotted(tops[2] - 1), 50);
    EXPECT_EQ(dotted(tops[1] - 1), 0);
    EXPECT_EQ(dotted(tops[3] - 1), 0);
    roots.Manager().ReleaseMine(mine);
}

// A panel that opens on the news page (its stored page) has never laid out another page's list:
// the titles still fill the page, and the page's bar scrolls them.
TEST(StkInfoPanelNews, APanelOpenedOnTheNewsPageListsAndScrollsItsTitles)
{
    CPanelWorld world;
    const int stored = g_Options.Display.nInfoPageKind;
    // The panel takes its first page from this global option when it is made, so the value is set
    // before Make and put back straight after.
    g_Options.Display.nInfoPageKind = CStkInfoPanel::PAGE_NEWS;
    tagPANEL_BED bed;
    bed.Make();
    g_Options.Display.nInfoPageKind = stored;
    StkHandle stk = world.Add("TW", "2330");
    CInfoMineTestRoots roots;
    CInfoMine* mine = roots.Manager().OpenMine(stk->GetStkLabel(), 3, TRUE);
    constexpr int kItems = 60;
    std::vector<std::string> titles;
    for (int i = 0; i < kItems; ++i) {
        titles.push_back("T" + std::to_string(i));
        ASSERT_TRUE(CInfoMineTestRoots::Add(mine, MINE_USER_NOTE, LocalTime(2024, 1 + i / 28, 1 + i % 28, 9, 0), titles.back()));
    }
    bed.Show(stk, CStkInfoPanel::PAGE_NEWS);
    CStkInfoPanel& panel = *bed.panel;
    auto shown = [&] {
        std::vector<std::string> rows;
        for (const tagCHART_TEXT& t : bed.Paint())
            if (t.rect.left == panel.m_rcList.left + 16)
                rows.push_back(t.text.substr(t.text.find(' ') + 1));
        return rows;
    };
    const int page = panel.CalcListPage();
    ASSERT_LT(page, kItems);
    std::vector<std::string> rows = shown();
    ASSERT_EQ(static_cast<int>(rows.size()), page);
    EXPECT_EQ(rows.front(), titles[0]);
    EXPECT_FALSE(panel.m_listBar.GetRect().IsRectEmpty());
    panel.OnListWheel(TRUE);
    rows = shown();
    ASSERT_FALSE(rows.empty());
    // One step of the wheel moves a whole page, so the first title is now the one just past the
    // old last row: with 20 rows, T20 follows T0 to T19.
    EXPECT_EQ(rows.front(), titles[static_cast<size_t>(page)]);
    // Items that arrive while the page shows lengthen its scroll range: the bar reaches the last.
    for (int i = kItems; i < kItems + 10; ++i) {
        titles.push_back("T" + std::to_string(i));
        ASSERT_TRUE(CInfoMineTestRoots::Add(mine, MINE_USER_NOTE, LocalTime(2024, 4, 1 + i % 28, 9, 0), titles.back()));
    }
    // This paint must come before the wheel, since it takes the ten new titles into the scroll
    // range. The 60 steps that follow overshoot the end on purpose, and the list has to stop with
    // the last title in view.
    bed.Paint();
    for (int i = 0; i < kItems; ++i)
        panel.OnListWheel(TRUE);
    rows = shown();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), titles.back());
    roots.Manager().ReleaseMine(mine);
}
