// The program's built-in resource module: the window layer's own texts, the program icon and the
// pictures of the program's buttons.
// The program's menus, accelerators, toolbars, bitmaps and cursors join these tables.
#include <array>

#include "res/ResModule.h"
#include "res/WidgetPictures.h"

namespace {

// Texts the window layer shows itself (the program's string table comes first).
constexpr auto kLayerStrings = std::to_array<tagRES_STRING>({
    {0xE001, "就緒"},
    {0xE300, "關閉預覽\n關閉"},
    {0xE302, "下一頁\n下一頁"},
    {0xE303, "上一頁\n上一頁"},
    {0xE304, "列印\n列印"},
    {0xF109, "無法執行命令。"},
    {0xF10A, "是否儲存對 %s 的變更?"},
    {0xF10B, "無法開啟文件。"},
    {0xF10C, "無法儲存文件。"},
    {0xF10D, "未命名"},
    {0xF10E, "列印至 PDF 檔案"},
    {0xF10F, "第 %d 頁，共 %d 頁"},
});

// The program icon: rising and falling candles on a dark blue tile.
constexpr const char* kAppIconTile =
    "..BBBBBBBBBBBB.."
    ".BBBBBBBBBBBBBB."
    "BBBBBBBBBBBBBBBB"
    "BBBBBBBBBBBRBBBB"
    "BBBBBBBBBBRRRBBB"
    "BBBBBBGBBBRRRBBB"
    "BBBBBGGGBBRRRBBB"
    "BBBBBGGGBBRRRBBB"
    "BBRBBGGGBBBRBBBB"
    "BRRRBGGGBBBBBBBB"
    "BRRRBBGBBBBBBBBB"
    "BRRRBBBBBBBBBBBB"
    "BBRBBBBBBBBBBBBB"
    "BYYYYYYYYYYYYYYB"
    ".BBBBBBBBBBBBBB."
    "..BBBBBBBBBBBB..";
constexpr std::array<const char*, 1> kAppIconTiles{kAppIconTile};

constexpr auto kIcons = std::to_array<tagBITMAP_RES>({
    {124, 16, 16, "B1F3A6E RE03030 G20A040 YF0C020", kAppIconTiles},
    kPinnedIcon,
    kUnpinnedIcon,
});

}  // namespace

const tagRES_MODULE& GetBuiltInResources()
{
    static const tagRES_MODULE module{"program", kLayerStrings, {}, {}, {}, kButtonBitmaps, kIcons, {}};
    return module;
}
