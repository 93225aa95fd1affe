// The accelerator tables: each key is the one a menu item shows after its "\t", sending that
// item's command. The main frame's table (124) holds the keys of the items every window's menu
// bar has; the quote list's (161) and the chart's (145) hold the keys of their own menus and
// context menus, and take precedence while their window is active. F2, F11 and Alt+S are the
// frame's own keys, built in code before all of these. Keys a window handles itself
// (arrows, page keys, Enter) and the keyboard wizard's words ("K", "BAR") are no accelerators.
#include <array>

#include "platform/ui/AfxIds.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "res/FrameRes.h"
#include "res/ProgramResources.h"
#include "res/StkDocRes.h"

namespace {

constexpr BYTE V = FVIRTKEY;
constexpr BYTE VC = FVIRTKEY | FCONTROL;
constexpr BYTE VS = FVIRTKEY | FSHIFT;
constexpr BYTE VA = FVIRTKEY | FALT;

constexpr WORD Key(UINT vk) { return static_cast<WORD>(vk); }
constexpr WORD Cmd(UINT id) { return static_cast<WORD>(id); }

constexpr auto kFrameKeys = std::to_array<tagACCEL_RES_ENTRY>({
    {VC, Key('O'), Cmd(ID_SYSTEM_OPTIONS)},
    {VC, Key('P'), Cmd(ID_FILE_PRINT)},
    {V, Key(VK_F4), 32797},                  // "大盤指數(&D)"
    {V, Key(VK_F7), 32793},                  // "條件選股(&X)"
    {V, Key(VK_F9), 33038},                  // "公告新聞(&N)"
    {VC, Key(VK_F7), 32987},                 // "程式化交易測評(&T)"
    {VC, Key(VK_F8), Cmd(ID_OPTIMIZER)},
    {V, Key(VK_F12), 240},                   // the plug-in manager's command of the list and chart views
    {VC, Key(VK_F12), 33267},                // "自動交易系統(&A)"
    {VC, Key('A'), 32929},                   // "預警系統(&Y)"
    {VC, Key('D'), 32789},                   // "自定義指數和市場(&D)"
    {VC, Key('E'), 33440},                   // "券商下單(&O)"
    {VC, Key('H'), Cmd(ID_RECALL_DISPLAY)},
    {VC, Key('L'), 35121},                   // "交易登入(&L)"
    {VC, Key('T'), 32706},                   // "投資管理(&T)"
    {VS, Key('W'), Cmd(ID_VIEW_WORKSPACE)},
    {VS, Key('T'), Cmd(AFX_IDW_TOOLBAR)},
    {VS, Key('X'), Cmd(ID_VIEW_DRAWBAR)},
    {VS, Key('U'), 32892},                   // "全螢幕顯示(&U)"
    {VS, Key('C'), 33154},                   // "標題欄(C)"
    {V, Key(VK_TAB), 32900},                 // "切換視窗(Q)"
});

constexpr auto kListKeys = std::to_array<tagACCEL_RES_ENTRY>({
    {VC, Key(VK_RETURN), 32710},             // "開啟新視窗(&N)"
    {VC, Key('M'), 32804},                   // "多圖同列(&00)"
    {VC, Key('W'), 32930},                   // "欄目切換(&W)"
    {V, Key(VK_F6), 32715},                  // "公式指標排序(&I)"
    {V, Key(VK_F8), 32867},                  // "切換板塊(&S)"
    {V, Key(VK_F10), 32863},                 // "基本資料(&B)"
    {VS, Key(VK_NEXT), 32978},               // "自動換頁(&A)"
});

constexpr auto kChartKeys = std::to_array<tagACCEL_RES_ENTRY>({
    {V, Key(VK_F3), 32787},                  // "選擇指標(&I)"
    {V, Key(VK_F5), 32865},                  // "即時日線切換"
    {V, Key(VK_F8), 32867},                  // "分析週期切換"
    {VC, Key(VK_F9), 32861},                 // "優選交易系統(&J)"
    {V, Key(VK_F10), 32863},                 // "基本資料(&B)"
    {VC, Key(VK_F10), 33090},                // "個股備忘錄(&O)"
    {VC, Key('M'), 32804},                   // "多圖切換(&M)", "多圖同列(&00)"
    {VC, Key('R'), 33046},                   // "同步歷史回憶"
    {VC, Key('S'), 32709},                   // "輸出圖形(&O)"
    {VA, Key('1'), 32901},                   // "1圖組合" .. "9圖組合"
    {VA, Key('2'), 32902},
    {VA, Key('3'), 32903},
    {VA, Key('4'), 32904},
    {VA, Key('5'), 32905},
    {VA, Key('6'), 32906},
    {VA, Key('7'), 32907},
    {VA, Key('8'), 32908},
    {VA, Key('9'), 32909},
    {VA, Key('X'), 32982},                   // "百分比即時坐標"
    {VA, Key('Z'), 32890},                   // "加入到自選"
    {VS, Key('P'), 33031},                   // "平移畫面(&Y)"
    {VS, Key('L'), 33279},                   // "測量距離(&L)"
    {VS, Key('I'), 32928},                   // "移動成本分析(&Y)"
    {VS, Key(VK_NEXT), 32978},               // "自動換頁(&A)"
});

constexpr auto kTables = std::to_array<tagACCEL_RES>({
    {IDR_MAINFRAME, kFrameKeys},
    {IDR_LIST_TEMPLATE, kListKeys},
    {IDR_CHART_TEMPLATE, kChartKeys},
});

}  // namespace

std::span<const tagACCEL_RES> GetProgramAccelerators()
{
    return kTables;
}
