/*
 * Holds the menus, accelerators, toolbar, pictures and strings that the demonstration frames are
 * built from, as constant tables compiled into the tests. The small tables are gathered by
 * resource number into lists, and DemoResources hands those lists out as one module. A number ties
 * the parts together: the frame's menu, toolbar, toolbar picture and title share one, and the
 * document's menu, accelerators and strings share another. Tests compare the order, number and
 * texts of the entries, so a change here changes what they expect.
 */
#include <array>

#include "UiTestSupport.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"

namespace uitest {
namespace {

// The first number is the depth: a pop-up at 0 owns the entries at 1 that follow it, up to the
// next 0. An ampersand marks the access key, and the text after a tab is the shortcut shown. The
// customisation test expects the first pop-up to hold just new and exit besides its separator.
constexpr auto kFrameMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "檔案(&F)"},
    {1, 0, ID_FILE_NEW, "新建(&N)\tCtrl+N"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_APP_EXIT, "結束(&X)"},
    {0, MF_POPUP, 0, "檢視(&V)"},
    {1, 0, ID_VIEW_TOOLBAR, "工具列(&T)"},
    {1, 0, ID_VIEW_STATUS_BAR, "狀態列(&S)"},
    {1, 0, ID_DEMO_PANE, "管理面板(&W)"},
    {0, MF_POPUP, 0, "視窗(&W)"},
    {1, 0, ID_WINDOW_CASCADE, "重疊顯示(&C)"},
    {1, 0, ID_WINDOW_TILE_HORZ, "水平並排(&T)"},
    {0, MF_POPUP, 0, "說明(&H)"},
    {1, 0, ID_APP_ABOUT, "關於(&A)..."},
});

// Three pop-ups at depth 0, one fewer than the frame's menu, which is how a test tells the two
// apart. The entry at depth 2 belongs to the pop-up nested at depth 1 just above it, and it
// repeats a command that is already in the menu.
constexpr auto kDocMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "檔案(&F)"},
    {1, 0, ID_FILE_NEW, "新建(&N)\tCtrl+N"},
    {1, 0, ID_FILE_CLOSE, "關閉(&C)"},
    {0, MF_POPUP, 0, "編輯(&E)"},
    {1, 0, ID_DEMO_ONE, "命令一(&1)\tF5"},
    {1, 0, ID_DEMO_TWO, "命令二(&2)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_DEMO_CHECK, "勾選(&C)"},
    {1, 0, ID_DEMO_NOBODY, "沒人處理(&N)"},
    {1, MF_POPUP, 0, "更多(&M)"},
    {2, 0, ID_DEMO_TWO, "再一次命令二"},
    {0, MF_POPUP, 0, "視窗(&W)"},
    {1, 0, ID_WINDOW_CASCADE, "重疊顯示(&C)"},
    {1, 0, ID_WINDOW_TILE_HORZ, "水平並排(&T)"},
    {1, 0, ID_WINDOW_TILE_VERT, "垂直並排(&V)"},
});

constexpr auto kMenus = std::to_array<tagMENU_RES>({{IDR_DEMO, kFrameMenu}, {IDR_DEMO_DOC, kDocMenu}});

// With FVIRTKEY the key is a virtual key code, which for a letter is its capital in ASCII. The
// menu texts above only show the shortcuts, so the two must be kept in step by hand.
constexpr auto kDocAccels = std::to_array<tagACCEL_RES_ENTRY>({
    {FVIRTKEY, static_cast<WORD>(VK_F5), static_cast<WORD>(ID_DEMO_ONE)},
    {FVIRTKEY | FCONTROL, static_cast<WORD>('N'), static_cast<WORD>(ID_FILE_NEW)},
});
constexpr auto kAccels = std::to_array<tagACCEL_RES>({{IDR_DEMO_DOC, kDocAccels}});

// The 0 is a separator and has no tile, so five entries go with four tiles: the tiles belong to
// entries 0, 2, 3 and 4. A new command needs a tile at the matching place.
constexpr auto kToolbarCommands = std::to_array<UINT>({ID_FILE_NEW, 0, ID_DEMO_ONE, ID_DEMO_TWO, ID_DEMO_CHECK});
constexpr auto kToolbars = std::to_array<tagTOOLBAR_RES>({{IDR_DEMO, 16, 16, kToolbarCommands}});

// New document, command one (a play arrow), command two (two bars), the check (a tick).
constexpr std::array<const char*, 4> kToolbarTiles{
    "................"
    "..KKKKKKKK......"
    "..KWWWWWWKK....."
    "..KWWWWWWKWK...."
    "..KWWWWWWKKKK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KWWWWWWWWWK..."
    "..KKKKKKKKKKK..."
    "................"
    "................",
    "................"
    "....G..........."
    "....GG.........."
    "....GGG........."
    "....GGGG........"
    "....GGGGG......."
    "....GGGGGG......"
    "....GGGGGGG....."
    "....GGGGGGG....."
    "....GGGGGG......"
    "....GGGGG......."
    "....GGGG........"
    "....GGG........."
    "....GG.........."
    "....G..........."
    "................",
    "................"
    "................"
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "...BBB....BBB..."
    "................"
    "................",
    "................"
    "................"
    "................"
    ".............RR."
    "............RR.."
    "...........RR..."
    "..........RR...."
    ".RR......RR....."
    "..RR....RR......"
    "...RR..RR......."
    "....RRRR........"
    ".....RR........."
    "................"
    "................"
    "................"
    "................",
};
// The palette pairs a letter with its colour in hexadecimal, so G20A040 makes G the colour 20A040.
// The dot of the tiles has no entry. A tile is one string of 16 x 16 = 256 characters, whose row
// literals are joined by the compiler, so a comma may stand only after its last row.
constexpr auto kBitmaps = std::to_array<tagBITMAP_RES>({
    {IDR_DEMO, 16, 16, "K000000 WFFFFFF G20A040 B2050C0 RD02020", kToolbarTiles},
});

// A dark blue tile with a white frame.
constexpr std::array<const char*, 1> kIconTiles{
    "BBBBBBBBBBBBBBBB"
    "BWWWWWWWWWWWWWWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWBBBBBBBBBBBBWB"
    "BWWWWWWWWWWWWWWB"
    "BBBBBBBBBBBBBBBB",
};
// This palette has no dot because the icon leaves no pixel open.
constexpr auto kIcons = std::to_array<tagBITMAP_RES>({
    {IDI_DEMO, 16, 16, "B1F3A6E WFFFFFF", kIconTiles},
});

// A newline divides a string into parts. For a command the second part is the tool tip, so a test
// finds "命令一" for ID_DEMO_ONE. The document's string begins with a newline, which leaves its first
// part empty.
constexpr auto kStrings = std::to_array<tagRES_STRING>({
    {IDR_DEMO, "示範框架"},
    {IDR_DEMO_DOC, "\n文件\n文件"},
    {ID_DEMO_ONE, "執行命令一\n命令一"},
    {ID_DEMO_TWO, "執行命令二\n命令二"},
    {ID_DEMO_CHECK, "切換勾選\n勾選"},
    {ID_FILE_NEW, "新建文件\n新建"},
    {ID_INDICATOR_TIME, "00:00:00"},
});

}  // namespace

// The module is made on the first call and lives until the program ends, as do the tables it is
// built from, so callers may hold on to the reference.
const tagRES_MODULE& DemoResources()
{
    static const tagRES_MODULE module{"demo", kStrings, kMenus, kAccels, kToolbars, kBitmaps, kIcons, {}};
    return module;
}

}  // namespace uitest
