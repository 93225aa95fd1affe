/*
 * Checks how CLayoutlArray collects the layout files of the User folder and offers them as menu
 * entries. The tests write small signed files into the folder that CLayoutTest sets up, let
 * LoadAll read it, and look at the list or at a menu filled from it. AppendMenuItems works on what
 * LoadAll has read, so loading comes first.
 */
#include "app/LayoutlArray.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "LayoutTestSupport.h"
#include "app/Layout.h"
#include "platform/ui/Menu.h"

namespace {

class LayoutlArrayTest : public CLayoutTest {
protected:
    // A complete file with one news window. Dropping its first byte, as bad.lyt does, makes the
    // digest wrong, so that file does not load.
    static std::string News() { return CLayoutBytes().Head(512, 1).Item(280, 3).Int(1000).Int(800).Signed(); }
};

TEST_F(LayoutlArrayTest, LoadAllTakesTheLayoutFilesThatLoadInNameOrder)
{
    PutFile(UserFile("b.lyt"), News());
    PutFile(UserFile("a.LYT"), News());
    PutFile(UserFile(kDefaultLayoutFile), News());
    PutFile(UserFile("我的佈局.lyt"), News());
    PutFile(UserFile("bad.lyt"), News().substr(1));
    PutFile(UserFile("notes.txt"), News());
    std::filesystem::create_directories(UserFile("folder.lyt"));
    CLayoutlArray list;
    // Six files and a folder give four layouts: a.LYT counts in spite of its capitals, while the
    // text file, the folder and the damaged file do not.
    ASSERT_EQ(list.LoadAll(), 4);
    std::vector<std::pair<std::string, std::string>> titles;
    for (int i = 0; i < list.GetSize(); ++i) titles.emplace_back(list.GetLayout(i)->m_strTitle, list.GetLayout(i)->m_strKeyCode);
    EXPECT_EQ(titles, (std::vector<std::pair<std::string, std::string>>{
                          {"a", "A"}, {"b", "B"}, {"default", "DEFAULT"}, {"我的佈局", "WDBJ"}}));
    EXPECT_EQ(list.GetLayout(2)->m_strPath, UserFile(kDefaultLayoutFile));
    std::filesystem::remove(UserFile("b.lyt"));
    // A second LoadAll replaces the list rather than adding to it, and the damaged file has
    // brought no message box.
    EXPECT_EQ(list.LoadAll(), 3);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(LayoutlArrayTest, MenuEntriesInColumnsOfTwenty)
{
    const struct {
        int layouts;
        int entries;
        std::vector<int> columns;  // entries in each column
    } cases[] = {
        {0, 0, {}},
        {1, 1, {1}},
        {21, 21, {20, 1}},
        {25, 25, {20, 5}},
        {201, 200, std::vector<int>(10, 20)},  // only the command range's worth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layouts);
        std::filesystem::remove_all(Paths().UserDir);
        char name[16];
        for (int i = 0; i < c.layouts; ++i) {
            std::snprintf(name, sizeof(name), "L%03d.lyt", i);
            PutFile(UserFile(name), News());
        }
        CLayoutlArray list;
        ASSERT_EQ(list.LoadAll(), c.layouts);
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        list.AppendMenuItems(&menu);
        ASSERT_EQ(menu.GetMenuItemCount(), c.entries);
        std::vector<int> columns;
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(menu.GetMenuItemID(i), ID_LAYOUT_FIRST + i);
            // A column starts at an entry with MF_MENUBARBREAK, and the first entry opens one
            // without it. With 25 layouts the break is at index 20, which gives 20 and 5.
            if (i == 0 || (menu.GetMenuState(i, MF_BYPOSITION) & MF_MENUBARBREAK)) columns.push_back(0);
            ++columns.back();
        }
        EXPECT_EQ(columns, c.columns);
        if (c.entries == 0) continue;
        std::string text;
        menu.GetMenuString(c.entries - 1, text, MF_BYPOSITION);
        std::snprintf(name, sizeof(name), "L%03d", c.entries - 1);
        EXPECT_EQ(text, std::string(name) + " (鍵盤: " + name + ")");
    }
}

}  // namespace
