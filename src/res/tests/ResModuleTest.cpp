/*
 * Tests the resource lookups for strings, menus, icons and bitmaps. The fixture puts a small
 * module in front of the built-in resources and takes it out again, which shows both the override
 * and the fallback. The remaining tests check the built-in data itself: the format of the pixel
 * art, the nesting of menus and the presence of certain pictures.
 */
#include "platform/res/LoadString.h"
#include "platform/res/ResModule.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>

namespace {

// 62003 also exists in the program's own table, so it shows overriding; 50001 shows a text that
// comes from the module.
constexpr auto kStrings = std::to_array<tagRES_STRING>({{62003, "覆蓋"}, {50001, "模組文字"}});
constexpr auto kMenuItems = std::to_array<tagMENU_RES_ITEM>({{0, 0x10, 0, "檔案(&F)"}, {1, 0, 100, "開啟"}});
constexpr auto kMenus = std::to_array<tagMENU_RES>({{7, kMenuItems}});

// Registered by address, so it has to outlive its registration; at namespace scope it does.
const tagRES_MODULE kModule{"test", kStrings, kMenus, {}, {}, {}, {}, {}};

// Adds the module for the lifetime of the fixture, so a failed test cannot leak it.
class ResModuleTest : public ::testing::Test {
protected:
    void SetUp() override { AddResourceModule(&kModule); }
    // Also runs after a test that has already removed the module itself, so the fixture relies on
    // a second removal being harmless.
    void TearDown() override { RemoveResourceModule(&kModule); }
};

// Every pixel-art tile has cx * cy characters and every palette entry is "cRRGGBB".
void ExpectWellFormed(const tagBITMAP_RES& art)
{
    for (const char* tile : art.tiles)
        EXPECT_EQ(std::strlen(tile), static_cast<size_t>(art.cxTile * art.cyTile)) << art.id;
    std::istringstream entries(art.palette);
    for (std::string entry; entries >> entry;) {
        EXPECT_EQ(entry.size(), 7u) << art.id << " " << entry;
        // The search starts at index 1 to skip the colour letter, which need not be a hex digit.
        EXPECT_EQ(entry.find_first_not_of("0123456789ABCDEFabcdef", 1), std::string::npos) << art.id;
    }
}

}  // namespace

TEST_F(ResModuleTest, AddedModuleIsSearchedFirst)
{
    EXPECT_EQ(LoadString(62003), "覆蓋");
    EXPECT_EQ(LoadString(50001), "模組文字");
    const tagMENU_RES* menu = FindMenuResource(7);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->items.size(), 2u);
    RemoveResourceModule(&kModule);
    // With the module gone, the same id falls back to the program's text.
    EXPECT_EQ(LoadString(62003), "前收");
    EXPECT_EQ(FindMenuResource(7), nullptr);
}

TEST(LoadString, ProgramTableThenLayerTexts)
{
    EXPECT_EQ(LoadString(62004), "今開");
    EXPECT_EQ(LoadString(0xE001), "就緒");
    EXPECT_EQ(LoadString(0xE302), "下一頁\n下一頁");
    EXPECT_EQ(LoadString(1), "");
}

TEST(BuiltInResources, AreWellFormed)
{
    const tagRES_MODULE& module = GetBuiltInResources();
    for (const tagBITMAP_RES& art : module.bitmaps) ExpectWellFormed(art);
    for (const tagBITMAP_RES& art : module.icons) ExpectWellFormed(art);
    for (const tagCURSOR_RES& cursor : module.cursors) ExpectWellFormed(cursor.image);
    for (const tagMENU_RES& menu : module.menus) {
        // Starting at -1 forces the first item to level 0. Levels 0, 1, 1, 0 pass, while 0, 2
        // fails because 2 is more than 0 + 1.
        int level = -1;
        for (const tagMENU_RES_ITEM& item : menu.items) {
            EXPECT_LE(item.level, level + 1) << menu.id;  // a level opens only under a pop-up
            level = item.level;
        }
    }
    ASSERT_NE(FindIconResource(124), nullptr);
}

TEST(BuiltInResources, TheMarkersOfMarksOneToTenAreDrawn)
{
    const tagBITMAP_RES* images = FindBitmapResource(141);
    ASSERT_NE(images, nullptr);
    // Cell 90 is read below, so at least 91 tiles are needed. Stopping here keeps the loop from
    // indexing past the end.
    ASSERT_GE(images->tiles.size(), 91u);
    // Mark n has its marker in cell 80 + n. A tile made up of dots alone counts as not drawn.
    for (size_t cell = 81; cell <= 90; ++cell)
        EXPECT_NE(std::string(images->tiles[cell]).find_first_not_of('.'), std::string::npos) << cell;
    EXPECT_EQ(std::string(images->tiles[80]).find_first_not_of('.'), std::string::npos);  // no mark, no picture
}

TEST(BuiltInResources, TheBackTestListsIconsAreDrawn)
{
    // The same strip as the mark markers, so moving cells in bitmap 141 affects both lists of
    // pictures.
    const tagBITMAP_RES* images = FindBitmapResource(141);
    ASSERT_NE(images, nullptr);
    for (size_t cell : {8u, 9u, 10u, 34u, 44u})  // opening, win, loss, even, all securities
        EXPECT_NE(std::string(images->tiles[cell]).find_first_not_of('.'), std::string::npos) << cell;
}
