// The main frame's menu (124), the menus of the six document templates and the three toolbars.
// Commands whose windows have not come to the program yet stay in the menus; the frame greys them.
#include <array>

#include "platform/ui/AfxIds.h"
#include "platform/ui/MenuDefs.h"
#include "res/FrameRes.h"
#include "res/ProgramResources.h"
#include "res/StkDocRes.h"
#include "res/WidgetDialogRes.h"

namespace {

// Holds the frame's menus and toolbars as constant tables and hands them out through two
// functions. A menu is a flat list of rows giving depth, flags, command id and text; a pop-up row
// has flag P and id 0 and owns the deeper rows after it, until the depth falls back. The items
// common to the window menus are a macro expanded into four of the arrays. The finished arrays are
// tied to their resource ids in kMenus and kToolbars. A key shown after "\t" is text only: the
// accelerator tables must carry the same key and command for it to work.
constexpr UINT P = MF_POPUP;
// The macro below names P and S, and the preprocessor expands it inside the arrays that use it, so
// both constants must be visible at those places. A row with flags 0 is a plain enabled text item,
// because MF_STRING and MF_ENABLED are both 0. A separator row has id 0 and a null text, so code
// that walks the rows must test the flag before it reads the text.
constexpr UINT S = MF_SEPARATOR;

// The items every window's menu bar shows; the chart's adds its information menu at the end.
#define LANWISP_COMMON_MENU                                       \
    {0, P, 0, "系統(&S)"},                                        \
    {1, 0, 32949, "連接行情伺服器(&G)"},                          \
    {1, 0, 33178, "斷開行情伺服器(&Q)"},                          \
    {1, 0, 33048, "切換數據源"},                                  \
    {1, 0, 33042, "數據接收"},                                    \
    {1, S, 0, nullptr},                                           \
    {1, 0, ID_SYSTEM_OPTIONS, "系統選項(&O)\tCtrl+O"},            \
    {1, 0, 35120, "交易費率(&C)"},                                \
    {1, 0, 35121, "交易登入(&L)\tCtrl+L"},                       \
    {1, 0, 33288, "設定啟動密碼(&P)"},                            \
    {1, 0, 33308, "回到系統預設狀態"},                            \
    {1, 0, 33009, "定制...(&M)"},                                 \
    {1, S, 0, nullptr},                                           \
    {1, P, 0, "調入視窗佈局"},                                    \
    {2, 0, ID_PLACEHOLDER_LAYOUTS, "<layout>"},                   \
    {1, S, 0, nullptr},                                           \
    {1, 0, ID_FILE_PRINT, "列印(&P)...\tCtrl+P"},                 \
    {1, 0, ID_FILE_PRINT_DIRECT, "直接列印(&D)"},                 \
    {1, 0, ID_FILE_PRINT_PREVIEW, "列印預覽(&V)"},                \
    {1, 0, 32912, "圖形列印設定(&U)..."},                         \
    {1, S, 0, nullptr},                                           \
    {1, 0, ID_APP_EXIT, "離開(&X)"},                              \
    {0, P, 0, "報價(&Q)"},                                        \
    {1, 0, ID_QUOTE_LIST, "行情報價表(&L)\tF2"},                  \
    {1, 0, 32797, "大盤指數(&D)\tF4"},                            \
    {1, 0, ID_SELECT_STOCK, "選擇股票(&S)"},                      \
    {1, S, 0, nullptr},                                           \
    {1, 0, 33312, "選擇權報價(&Q)\tCtrl+Q"},                      \
    {1, 0, 33355, "新建新選擇權視窗(&O)"},                        \
    {1, S, 0, nullptr},                                           \
    {1, 0, 32888, "綜合排名(81)"},                                \
    {1, 0, 33072, "熱點聚焦(9&1)"},                               \
    {1, 0, 33071, "異動雷達(9&2)"},                               \
    {1, 0, 33081, "火眼監盤(9&3)"},                               \
    {1, 0, 33104, "太陽風暴(9&4)"},                               \
    {1, 0, 33313, "強弱跟蹤(9&5)"},                               \
    {1, 0, 33126, "跑馬燈(&H)"},                                  \
    {1, 0, 33038, "公告新聞(&N)\tF9"},                            \
    {0, P, 0, "分析(&A)"},                                        \
    {1, 0, 32793, "條件選股(&X)\tF7"},                            \
    {1, 0, ID_SYSTEM_EVALUATION, "交易系統評價(&E)"},             \
    {1, 0, ID_OPTIMIZER, "交易系統最佳參數(&P)\tCtrl+F8"},        \
    {1, 0, 32987, "程式化交易測評(&T)\tCtrl+F7"},                 \
    {1, 0, 32988, "開啟測評檔案(&O)"},                            \
    {1, 0, 32962, "訓練模式(&M)"},                                \
    {1, S, 0, nullptr},                                           \
    {1, 0, 33320, "公式管理器(&F)"},                              \
    {1, 0, 33014, "公式瀏覽器(&B)"},                              \
    {1, 0, 33321, "新建條件選股公式(&W)"},                        \
    {1, 0, 33322, "新建交易系統(&N)"},                            \
    {1, 0, 33323, "新建五彩K線公式(&K)"},                         \
    {1, S, 0, nullptr},                                           \
    {1, 0, 33129, "異動分析(&Y)"},                                \
    {1, 0, 33094, "形態分析(&T)"},                                \
    {1, 0, 33150, "板塊分析(&B)"},                                \
    {1, 0, 33162, "指數分析(&I)"},                                \
    {1, 0, 33225, "相關分析(&C)"},                                \
    {1, 0, 33101, "江恩分析(&G)"},                                \
    {1, 0, 32707, "陰陽日曆(&R)"},                                \
    {1, S, 0, nullptr},                                           \
    {1, 0, 33218, "預測分析(&P)"},                                \
    {1, 0, 32805, "主圖疊加(&K)..."},                             \
    {1, 0, 34090, "點數圖(&OX)"},                                 \
    {1, 0, 34091, "市場輪廓(&TPO)"},                              \
    {1, S, 0, nullptr},                                           \
    {1, P, 0, "特殊功能(&P)"},                                    \
    {2, 0, ID_PLACEHOLDER_SPECIAL, "特殊功能"},                   \
    {0, P, 0, "數據(&D)"},                                        \
    {1, 0, 32913, "盤後電傳(&S)"},                                \
    {1, 0, 33207, "數據瀏覽器(&V)"},                              \
    {1, 0, 33035, "市場管理(&M)"},                                \
    {1, 0, 32789, "自定義指數和市場(&D)\tCtrl+D"},                \
    {1, 0, 33095, "擴展數據管理(&X)"},                            \
    {1, 0, 33096, "橫向統計管理(&H)"},                            \
    {1, 0, 33211, "自定義數據管理(&U)"},                          \
    {1, 0, 33161, "數據備份(&B)"},                                \
    {1, 0, 33107, "初始化數據(&I)"},                              \
    {1, 0, 192, "刪除驅動數據(&E)"},                              \
    {1, S, 0, nullptr},                                           \
    {1, 0, ID_RECALL_OPEN, "開啟歷史回憶(&A)"},                   \
    {1, 0, ID_RECALL_PREV, "回憶前一天(&Q)"},                     \
    {1, 0, ID_RECALL_NEXT, "回憶後一天(&N)"},                     \
    {1, 0, ID_RECALL_DISPLAY, "即時/歷史切換(&H)\tCtrl+H"},       \
    {1, 0, ID_RECALL_CLOSE, "關閉歷史回憶(&C)"},                  \
    {1, 0, ID_PLACEHOLDER_DATA, "數據管理"},                      \
    {0, P, 0, "工具(&T)"},                                        \
    {1, 0, 32929, "預警系統(&Y)\tCtrl+A"},                        \
    {1, 0, 33080, "雷達設定(&Z)"},                                \
    {1, 0, 33022, "手機短信遠程報警(&R)"},                        \
    {1, S, 0, nullptr},                                           \
    {1, 0, 32706, "投資管理(&T)\tCtrl+T"},                        \
    {1, 0, 32951, "投資小算盤(&J)"},                              \
    {1, 0, 33311, "期權小算盤(&Q)"},                              \
    {1, 0, 33093, "提示訊息(&Z)"},                                \
    {1, 0, 33175, "監視剪貼板"},                                  \
    {1, S, 0, nullptr},                                           \
    {1, 0, 33045, "插件管理...(&P)"},                             \
    {1, 0, ID_PLACEHOLDER_TOOLS, "工具"},                         \
    {0, P, 0, "顯示(&V)"},                                        \
    {1, 0, ID_VIEW_WORKSPACE, "管理面板(&W)\tShift+W"},           \
    {1, 0, ID_VIEW_TOOLBOX, "工具箱(&B)"},                        \
    {1, 0, 33440, "券商下單(&O)\tCtrl+E"},                        \
    {1, 0, AFX_IDW_TOOLBAR, "標準工具列(&T)\tShift+T"},           \
    {1, 0, ID_VIEW_DRAWBAR, "畫線工具列(&D)\tShift+X"},           \
    {1, 0, ID_VIEW_PERIODBAR, "週期工具列(&P)"},                  \
    {1, S, 0, nullptr},                                           \
    {1, 0, 32892, "全螢幕顯示(&U)\tShift+U"},                     \
    {1, 0, 33154, "標題欄(C)\tShift+C"},                          \
    {1, S, 0, nullptr},                                           \
    {1, P, 0, "介面選項(&I)"},                                    \
    {2, 0, ID_PLACEHOLDER_INTERFACE, "介面選項"},                 \
    {0, P, 0, "視窗(&W)"},                                        \
    {1, 0, 32899, "關閉所有(&A)"},                                \
    {1, 0, 32961, "窄視窗模式(&S)"},                              \
    {1, 0, ID_WINDOW_CASCADE, "重疊顯示(&C)"},                    \
    {1, 0, ID_WINDOW_TILE_HORZ, "水平並排(&T)"},                  \
    {1, 0, ID_WINDOW_TILE_VERT, "垂直並排(&V)"},                  \
    {1, S, 0, nullptr},                                           \
    {1, 0, 32900, "切換視窗(Q)\tTAB"},                            \
    {1, 0, ID_STK_SYNC, "同步股票顯示(&B)"},                      \
    {0, P, 0, "說明(&H)"},                                        \
    {1, 0, ID_TIP_OF_DAY, "今日提示(&p)..."},                     \
    {1, S, 0, nullptr},                                           \
    {1, 0, 57667, "說明主題(&H)"},                                \
    {1, 0, 32700, "產品主頁(&W)"},                                \
    {1, 0, 33419, "服務公告(&D)"},                                \
    {1, 0, ID_APP_ABOUT, "關於Lanwisp(&A)..."},                   \
    {1, 0, ID_PLACEHOLDER_HELP, "說明"}

// The macro has no comma after its last row, so an array that adds rows after it must supply one,
// as the other three users do. This array serves four windows in kMenus, and a change to the macro
// reaches all the window menus at once. Depth closes a pop-up: after the layouts placeholder at
// depth 2, the separator at depth 1 belongs to the system pop-up again. Ids written as numbers
// must equal the constants used elsewhere, for example 33225 here and ID_CORR_ANALYSIS, or 32913
// and ID_DOWNLOAD_DATA.
constexpr auto kCommonMenu = std::to_array<tagMENU_RES_ITEM>({LANWISP_COMMON_MENU});
// The account book's: its own popups, then the common ones. The window closes from its caption:
// the shared document's close would take every window with it.
constexpr auto kInvestMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "檔案(&F)"},
    {1, 0, 33016, "存檔備忘錄(&S)"},
    {0, P, 0, "檢視(&V)"},
    {1, 0, 35110, "股票帳戶(&A)"},
    {1, 0, 35111, "匯總表(&H)"},
    {1, 0, 35112, "資金帳(Z)"},
    {1, 0, 35113, "個股交易記錄(T)"},
    {1, S, 0, nullptr},
    {1, 0, 35148, "複製(C)"},
    {0, P, 0, "帳戶(&A)"},
    {1, 0, 35130, "新建(&N)"},
    {1, 0, 35132, "內容(&E)"},
    {1, 0, 35131, "移除(&D)"},
    {1, 0, 35133, "設定密碼(&P)"},
    {1, S, 0, nullptr},
    {1, 0, 35139, "投資指數(&I)"},
    {1, 0, 35140, "淨值指數"},
    {1, S, 0, nullptr},
    {1, 0, 32994, "風險控制(&R)"},
    {0, P, 0, "記錄(&R)"},
    {1, 0, 35141, "新建(&N)"},
    {1, 0, 35142, "修改(&E)"},
    {1, 0, 35143, "移除(&D)"},
    {0, P, 0, "備忘錄(&M)"},
    {1, 0, ID_EDIT_CUT, "剪下(&T)"},
    {1, 0, ID_EDIT_COPY, "複製(&C)"},
    {1, 0, ID_EDIT_PASTE, "貼上(&P)"},
    {1, S, 0, nullptr},
    {1, 0, ID_FORMAT_FONT, "字型(&F)..."},
    {1, 0, ID_PARA_LEFT, "左對齊(&L)"},
    {1, 0, ID_PARA_CENTER, "中間對齊(&C)"},
    {1, 0, ID_PARA_RIGHT, "右對齊(&R)"},
    LANWISP_COMMON_MENU,
});
// The chart window's: the information menu (which the first chart opening takes away), then the
// chart view's own commands. A key the common items show already is left off the chart's item.
constexpr auto kChartMenu = std::to_array<tagMENU_RES_ITEM>({
    LANWISP_COMMON_MENU,
    {0, P, 0, "資訊(&I)"},
    {1, 0, 33038, "公告新聞(&N)\tF9"},
    {0, P, 0, "圖形(&K)"},
    {1, 0, 32787, "選擇指標(&I)\tF3"},
    {1, P, 0, "常用指標(&C)"},
    {2, 0, 33413, "MACD"},
    {2, 0, 33414, "SAR"},
    {2, 0, 33415, "KDJ"},
    {2, 0, 33416, "RSI"},
    {2, 0, 33417, "OBV"},
    {2, S, 0, nullptr},
    {2, 0, 154, "1.策略一"},
    {2, 0, 155, "2.策略二"},
    {2, 0, 156, "3.玉米日線交易系統"},
    {1, P, 0, "指標模組(&T)"},
    {2, 0, 33067, "存檔指標模組(&U)"},
    {2, 0, 33068, "自動綁定模組(&N)"},
    {2, 0, 33157, "指標模組管理(&M)"},
    {1, S, 0, nullptr},
    {1, P, 0, "多圖組合(&N)"},
    {2, 0, 32901, "1圖組合\tAlt+1"},
    {2, 0, 32902, "2圖組合\tAlt+2"},
    {2, 0, 32903, "3圖組合\tAlt+3"},
    {2, 0, 32904, "4圖組合\tAlt+4"},
    {2, 0, 32905, "5圖組合\tAlt+5"},
    {2, 0, 32906, "6圖組合\tAlt+6"},
    {2, 0, 32907, "7圖組合\tAlt+7"},
    {2, 0, 32908, "8圖組合\tAlt+8"},
    {2, 0, 32909, "9圖組合\tAlt+9"},
    {1, 0, 33122, "多週期視窗(&M)"},
    {1, 0, 33179, "多股票視窗(&G)"},
    {1, 0, 32865, "即時日線切換\tF5"},
    {1, 0, 33060, "切換即時主圖模式"},
    {1, 0, 32910, "僅當日1分鐘線"},
    {1, S, 0, nullptr},
    {1, 0, 32799, "十字游標(&C)(雙擊)"},
    {1, 0, 33031, "平移畫面(&Y)\tShift+P"},
    {1, 0, 33279, "測量距離(&L)\tShift+L"},
    {1, 0, 32928, "移動成本分析(&Y)\tShift+I"},
    {1, 0, 32978, "自動換頁(&A)\tShift+PgDn"},
    {1, 0, 33358, "K線定位(&W)"},
    {1, P, 0, "畫線狀態(&D)"},
    {2, 0, 33830, "選擇狀態"},
    {2, 0, 33900, "畫線複製狀態"},
    {2, 0, 33902, "保持畫筆"},
    {2, 0, 33908, "鎖定畫線"},
    {1, S, 0, nullptr},
    {1, 0, 33142, "成交明細(0&1)"},
    {1, 0, 33143, "分價分量(0&2)"},
    {1, 0, 33287, "相關表(&A)"},
    {1, 0, 32861, "優選交易系統(&J)\tCtrl+F9"},
    {1, 0, 33228, "播放公式(&P)"},
    {1, 0, 32955, "訊息地雷(&X)"},
    {1, S, 0, nullptr},
    {1, 0, 33171, "從自選移除(&D)"},
    {1, 0, 32863, "基本資料(&B)\tF10"},
    {1, 0, 33090, "個股備忘錄(&O)\tCtrl+F10"},
    {1, 0, 6400, "網路搜尋代碼(&W)"},
    {1, 0, 32709, "輸出圖形(&O)\tCtrl+S"},
});
// The quote list window's: the list view's own commands. The first market's index keeps F4 for
// the frame's index command the common items show.
constexpr auto kListMenu = std::to_array<tagMENU_RES_ITEM>({
    LANWISP_COMMON_MENU,
    {0, P, 0, "報價表(&B)"},
    {1, 0, 32710, "開啟新視窗(&N)\tCtrl+Enter"},
    {1, 0, 32804, "多圖同列(&00)\tCtrl+M"},
    {1, 0, 32863, "基本資料(&B)\tF10"},
    {1, 0, 32787, "大盤指數(&I)"},
    {1, 0, 32867, "切換板塊(&S)\tF8"},
    {1, S, 0, nullptr},
    {1, P, 0, "快速排名(&R)"},
    {2, 0, 33110, "漲幅排名(3&0)"},
    {2, 0, 33111, "漲速排名(3&1)"},
    {2, 0, 33112, "量比排名(3&2)"},
    {2, 0, 33113, "成交額排名(3&3)"},
    {2, 0, 33114, "換手率排名(3&4)"},
    {2, 0, 33115, "振幅排名(3&5)"},
    {1, 0, 173, "熱點板塊(9&6)"},
    {1, 0, 174, "板塊訊息(9&7)"},
    {1, S, 0, nullptr},
    {1, 0, 32930, "欄目切換(&W)\tCtrl+W"},
    {1, 0, 32970, "歷史階段行情(&H)..."},
    {1, 0, 32971, "當前動態行情(&ESC)"},
    {1, 0, 32978, "自動換頁(&A)\tShift+PgDn"},
    {1, S, 0, nullptr},
    {1, 0, 32715, "公式指標排序(&I)\tF6"},
    {1, 0, 33176, "調入自設指標報表(&I)"},
    {1, 0, 33266, "另存自設指標報表(&U)"},
});

#undef LANWISP_COMMON_MENU

// The drop-down menus of the toolbars: the ex-rights button and the indicator templates of the
// standard toolbar, and the eleven drawing-tool groups (tool commands are 33830 + kind).
constexpr auto kExRightsMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "權"},
    {1, 0, ID_EX_RIGHTS, "除權調整(&A)\tF11"},
});
// A tool's kind is its command less 33830: 33833 gives kind 3 and 33885 gives kind 55. The nine
// menus from here to kDrawMarksMenu together hold the kinds 1 to 65, each exactly once, so a tool
// moved to another group must be taken out of its old one. The order of the rows is the order
// shown and has no bearing on the kind.
constexpr auto kDrawLinesMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "直線"},
    {1, 0, 33833, "線段"}, {1, 0, 33834, "直線"}, {1, 0, 33866, "射線"}, {1, 0, 33873, "箭頭線段"},
    {1, 0, 33850, "水平線"}, {1, 0, 33855, "垂直線"}, {1, 0, 33835, "平行線"}, {1, 0, 33831, "速阻線"},
    {1, 0, 33862, "對稱線"}, {1, S, 0, nullptr}, {1, 0, 33874, "三浪線"}, {1, 0, 33875, "五浪線"},
    {1, 0, 33881, "八浪線"}, {1, 0, 33885, "轉折趨勢"},
});
// The three golden-section tools are separate kinds despite their close labels: 33836 is kind 6,
// 33837 is kind 7 and 33854 is kind 24. The separator splits seven ratio lines from four measuring
// tools and uses no command number.
constexpr auto kDrawRatiosMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "百分比線"},
    {1, 0, 33838, "百分比線"}, {1, 0, 33836, "黃金分割A"}, {1, 0, 33837, "黃金分割B"}, {1, 0, 33854, "黃金分割"},
    {1, 0, 33853, "柵形線"}, {1, 0, 33892, "自由費氏線"}, {1, 0, 33886, "自由比例"}, {1, S, 0, nullptr},
    {1, 0, 33865, "波浪尺"}, {1, 0, 33876, "幅度尺"}, {1, 0, 33882, "量度目標"}, {1, 0, 33883, "解消點(神秘黑洞)"},
});
// Neighbouring rows need not have neighbouring ids: 33843 is kind 13, while 33859 right after it
// is kind 29. Regrouping rows is therefore harmless, but renumbering one changes which tool it
// starts.
constexpr auto kDrawCyclesMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "等週期線"},
    {1, 0, 33842, "等週期線"}, {1, 0, 33843, "費波納契週期"}, {1, 0, 33859, "費波納契時間"},
    {1, 0, 33884, "自由週期"}, {1, 0, 33888, "週期尺"}, {1, 0, 33870, "時間尺"},
});
// Here 33832 is kind 2 and 33879 is kind 49. The ids of a group are not one run, so a tool's group
// can't be found with a range test on its command; it takes a search of these rows.
constexpr auto kDrawGannMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "江恩角度線"},
    {1, 0, 33832, "江恩角度線"}, {1, 0, 33858, "江恩箱"}, {1, 0, 33868, "江恩網格"},
    {1, 0, 33879, "對稱角度線"}, {1, 0, 33852, "對數螺旋線"}, {1, 0, 33857, "正絃線"},
});
// The row matching the pop-up's title comes first although its id is not the lowest: 33841 is kind
// 11, followed by 33839 and 33840 as kinds 9 and 10. Sorting the rows by id would change the order
// the user sees.
constexpr auto kDrawChannelsMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "回歸通道"},
    {1, 0, 33841, "回歸通道"}, {1, 0, 33839, "線性回歸"}, {1, 0, 33840, "線性回歸帶"}, {1, 0, 33869, "標準差通道"},
    {1, 0, 33871, "上升通道"}, {1, 0, 33872, "下降通道"}, {1, 0, 33863, "多通道線"},
});
// A group with a single tool keeps the same shape as the others, a depth 0 pop-up row with its
// item at depth 1, so code that opens a group needs no special case. Its one command, 33860, is
// kind 30.
constexpr auto kDrawForkMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "安德魯音叉線"},
    {1, 0, 33860, "安德魯音叉線"},
});
// The separator sets the two chart-pattern shapes, 33880 (kind 50) and 33887 (kind 57), apart from
// the six plain ones. Counting rows to find a tool would go wrong here, since the title and the
// separator are rows too.
constexpr auto kDrawShapesMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "矩形"},
    {1, 0, 33845, "矩形"}, {1, 0, 33851, "箱體線"}, {1, 0, 33877, "平行四邊形"}, {1, 0, 33867, "三角形"},
    {1, 0, 33890, "時空矩形"}, {1, 0, 33893, "面積比例"}, {1, S, 0, nullptr}, {1, 0, 33880, "M頭W底"},
    {1, 0, 33887, "頭肩形"},
});
// The kinds here run from 16 (33846) to 61 (33891), with other groups' kinds in between.
constexpr auto kDrawCurvesMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "圓"},
    {1, 0, 33861, "圓"}, {1, 0, 33846, "圓弧"}, {1, 0, 33847, "多圓弧"}, {1, 0, 33856, "費氏圓"},
    {1, 0, 33878, "橢圓"}, {1, 0, 33889, "拋物線"}, {1, 0, 33891, "三點曲線"},
});
// 33895 is kind 65, the highest in the tables. A new tool would continue at 33896 as kind 66; the
// room ends at 33899, because the chart menu already uses 33900 for a drawing state.
constexpr auto kDrawMarksMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "文字"},
    {1, 0, 33844, "文字工具"}, {1, 0, 33864, "符號"}, {1, 0, 33848, "上箭頭"}, {1, 0, 33849, "下箭頭"},
    {1, 0, 33895, "價格籤條"}, {1, 0, 33894, "點石成金"},
});
// This is a command and no drawing tool: 33903 less 33830 would be 73, beyond the last kind, 65. A
// test that takes commands above 33830 for tools needs an upper bound, or it would read this one
// as a kind.
constexpr auto kDrawColourMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "畫線顏色"},
    {1, 0, 33903, "預設顏色"},
});
// Like the colour command, 33904 lies outside the tool kinds. It sits just before the drawing file
// commands, which begin at 33905 with ID_DRAW_SAVE_AS, so the number after it is already taken.
constexpr auto kDrawSaveMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "畫線存檔"},
    {1, 0, 33904, "存檔畫線"},
});

// The placeholders' menus, each one pop-up whose items replace those of the pop-up that holds
// the placeholder; the frame leaves out what this program does not offer and adds the lists.
constexpr auto kInterfaceMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "介面選項"},
    {1, 0, ID_VIEW_WORKSPACE, "管理面板(&W)\tShift+W"},
    {1, 0, ID_VIEW_TOOLBOX, "工具箱(&B)"},
    {1, 0, AFX_IDW_TOOLBAR, "標準工具列(&T)\tShift+T"},
    {1, 0, ID_VIEW_DRAWBAR, "畫線工具列(&D)\tShift+X"},
    {1, 0, ID_VIEW_PERIODBAR, "週期工具列(&P)"},
    {1, 0, ID_CHAT, "聊天室"},
    {1, 0, ID_INFO_BAR, "資訊列"},
    {1, S, 0, nullptr},
    {1, 0, 33132, "自動隱藏工具列"},
    {1, 0, 33133, "自動隱藏管理面板"},
    {1, 0, 33009, "定制...(&M)"},
    {1, S, 0, nullptr},
    {1, 0, 33324, "切換到精粹模式"},
});
// Takes the place of the whole common help pop-up, not just of its last row, so the tip, the help
// topics, the home page, the service notice and the about item are repeated here. Leaving one out
// would lose it once the swap is done. The two lists share ids and labels, and a change to one of
// these belongs in both.
constexpr auto kHelpMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "說明"},
    {1, 0, ID_TIP_OF_DAY, "今日提示(&p)..."},
    {1, S, 0, nullptr},
    {1, 0, 57667, "說明主題(&H)"},
    {1, 0, 33265, "功能/快捷鍵(&M)"},
    {1, 0, 33420, "傳輸說明(&L)"},
    {1, S, 0, nullptr},
    {1, 0, 32700, "產品主頁(&W)"},
    {1, 0, 32701, "投資計劃書(&P)"},
    {1, 0, 32702, "社區論壇(&F)"},
    {1, 0, 32704, "期貨論壇"},
    {1, 0, 33419, "服務公告(&D)"},
    {1, 0, 33053, "軟體註冊(&R)"},
    {1, 0, 33429, "線上客服"},
    {1, S, 0, nullptr},
    {1, 0, ID_APP_ABOUT, "關於Lanwisp(&A)..."},
});
// The common tools pop-up names the plug-in manager directly; here it moves into a nested pop-up
// of its own. That pop-up holds another placeholder, so the plug-in placeholder reaches a menu bar
// only after this menu has been put in, and has to be resolved after it. The separator at depth 1
// then closes the nested pop-up. Ctrl+F12 sends 33267, and of the menus here this one alone shows
// that item.
constexpr auto kToolsMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "工具"},
    {1, 0, 32929, "預警系統(&Y)\tCtrl+A"},
    {1, 0, 33080, "雷達設定(&Z)"},
    {1, 0, 33022, "手機短信遠程報警(&R)"},
    {1, S, 0, nullptr},
    {1, 0, 153, "閃電下單(&S)"},
    {1, 0, 33267, "自動交易系統(&A)\tCtrl+F12"},
    {1, 0, 33440, "券商下單(&O)\tCtrl+E"},
    {1, 0, 33289, "交易帳戶設定"},
    {1, S, 0, nullptr},
    {1, 0, 32706, "投資管理(&T)\tCtrl+T"},
    {1, 0, 32951, "投資小算盤(&J)"},
    {1, 0, 33311, "期權小算盤(&Q)"},
    {1, 0, 33093, "提示訊息(&Z)"},
    {1, 0, 33175, "監視剪貼板"},
    {1, 0, 33278, "心理訓練(&X)"},
    {1, S, 0, nullptr},
    {1, P, 0, "插件(&L)"},
    {2, 0, ID_PLACEHOLDER_PLUGINS, "插件"},
    {1, S, 0, nullptr},
    {1, 0, ID_TOOL_FILE_MANAGER, "檔案總管"},
    {1, 0, ID_TOOL_PROGRAM_FOLDER, "程式資料夾"},
});
// Replaces the common data pop-up and so repeats its commands, adding the connection items from
// the system pop-up and a few more, such as 33299 and 33212. The placeholder itself is not
// repeated, which means that a second pass over the swapped menu finds nothing left to replace.
// The recall commands use the same ids as in the common menu, so one handler and one enabled state
// serve both.
constexpr auto kDataMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "數據管理"},
    {1, 0, 32949, "連接行情伺服器(&G)"},
    {1, 0, 33178, "斷開行情伺服器(&Q)"},
    {1, 0, 33042, "數據接收"},
    {1, 0, 33439, "VIP行情驅動器"},
    {1, 0, 32913, "盤後電傳(&S)"},
    {1, 0, 33299, "下載歷史數據(&L)"},
    {1, S, 0, nullptr},
    {1, 0, 33207, "數據瀏覽器(&V)"},
    {1, 0, 33206, "指標橫向分佈"},
    {1, 0, 33035, "市場管理(&M)"},
    {1, 0, 32789, "自定義指數和市場(&D)\tCtrl+D"},
    {1, 0, 33095, "擴展數據管理(&X)"},
    {1, 0, 33096, "橫向統計管理(&H)"},
    {1, 0, 33211, "自定義數據管理(&U)"},
    {1, 0, 33212, "自定義數據匯入"},
    {1, 0, 33161, "數據備份(&B)"},
    {1, 0, 33107, "初始化數據(&I)"},
    {1, 0, 192, "刪除驅動數據(&E)"},
    {1, S, 0, nullptr},
    {1, 0, ID_RECALL_OPEN, "開啟歷史回憶(&A)"},
    {1, 0, ID_RECALL_PREV, "回憶前一天(&Q)"},
    {1, 0, ID_RECALL_NEXT, "回憶後一天(&N)"},
    {1, 0, ID_RECALL_DISPLAY, "即時/歷史切換(&H)\tCtrl+H"},
    {1, 0, ID_RECALL_CLOSE, "關閉歷史回憶(&C)"},
});
// The formula pop-ups go in at positions 1 and 2, the two chart switches at 4 and 5.
constexpr auto kSpecialMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "特殊功能"},
    {1, 0, 33320, "公式管理器(&F)"},
    {1, S, 0, nullptr},
    {1, 0, 33129, "異動分析(&Y)"},
    {1, 0, 33094, "形態分析(&T)"},
});
// The separator closes the fixed part, leaving the plug-ins' own entries to follow below it. With
// no entries added, it would be the last row of the pop-up.
constexpr auto kPluginsMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "插件"},
    {1, 0, 33045, "插件管理...(&P)"},
    {1, S, 0, nullptr},
});
// Its only item is a placeholder, so the menu has no command of its own to offer until a list is
// filled in. Unlike the data or help menu, it contains the placeholder it is named for: code that
// swaps menus for as long as it finds the id would never finish.
constexpr auto kSpecialIndicatorMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "特殊指標"},
    {1, 0, ID_PLACEHOLDER_SPECIAL_INDICATORS, "特殊指標"},
});
// Has the same shape as the special indicators' menu: one placeholder row that marks where the
// list goes. Any fixed command added here must be a row of its own, since the placeholder's row is
// not meant to stay.
constexpr auto kTemplateMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "指標模板"},
    {1, 0, ID_PLACEHOLDER_TEMPLATES, "指標模板"},
});
// Uses its own id, ID_PLACEHOLDER_TEMPLATES_3, and not that of kTemplateMenu, so the two lists can
// be told apart although both menus are built alike. Giving both the same id would make a search
// by id unable to choose between them.
constexpr auto kTemplateKindMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "模板"},
    {1, 0, ID_PLACEHOLDER_TEMPLATES_3, "模板"},
});
// The common menu's layout pop-up holds the same ID_PLACEHOLDER_LAYOUTS, at depth 2, while here it
// is at depth 1 because this menu stands alone. After the swap the id is still present, now
// marking where the layout names go, so swapping and filling must be two separate steps. The
// placeholder comes last to keep the save and load commands above a list of unknown length.
constexpr auto kLayoutMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "調入視窗佈局"},
    {1, 0, 32945, "存檔視窗佈局(&W)"},
    {1, 0, 32947, "調入檔案(&D)"},
    {1, S, 0, nullptr},
    {1, 0, ID_PLACEHOLDER_LAYOUTS, "<layout>"},
});
// Its three commands all appear in kHelpMenu with the same ids and labels, so a change to one of
// them has to be made in both arrays. It has no tip, about item or separator.
constexpr auto kShortHelpMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "說明"},
    {1, 0, 57667, "說明主題(&H)"},
    {1, 0, 32701, "投資計劃書(&P)"},
    {1, 0, 32700, "產品主頁(&W)"},
});
// The service notice 33419 is also in the common help pop-up and in kHelpMenu, with the same label
// in all three. The news command 33038 of the chart's own information pop-up is not repeated here.
constexpr auto kInfoMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, P, 0, "資訊"},
    {1, 0, 33148, "主站公告"},
    {1, 0, 33347, "資訊地雷"},
    {1, 0, 33419, "服務公告(&D)"},
});

// Ties resource ids to the arrays above; each id appears once, so a search by id has one answer.
// The seven window menus come first, then the menus used for placeholders and toolbar drop-downs.
// The main frame, list and chart ids also select an accelerator table, while the other four
// windows have none of their own. A command number can mean different things by window: 32787
// chooses an indicator in kChartMenu but opens the index in kListMenu, so it must be handled by
// the active view. A new array stays unreachable until it has a row here.
constexpr auto kMenus = std::to_array<tagMENU_RES>({
    {IDR_MAINFRAME, kCommonMenu},
    {IDR_LIST_TEMPLATE, kListMenu},
    {IDR_CHART_TEMPLATE, kChartMenu},
    {IDR_STKTXT_TEMPLATE, kCommonMenu},
    {IDR_INVEST_TEMPLATE, kInvestMenu},
    {IDR_NEWS_TEMPLATE, kCommonMenu},
    {IDR_OPTIONS_TEMPLATE, kCommonMenu},
    {IDR_INTERFACE_MENU, kInterfaceMenu},
    {IDR_HELP_MENU, kHelpMenu},
    {IDR_TOOLS_MENU, kToolsMenu},
    {IDR_DATA_MENU, kDataMenu},
    {IDR_SPECIAL_MENU, kSpecialMenu},
    {IDR_PLUGINS_MENU, kPluginsMenu},
    {IDR_SPECIAL_INDICATOR_MENU, kSpecialIndicatorMenu},
    {IDR_TEMPLATE_MENU, kTemplateMenu},
    {IDR_TEMPLATE_KIND_MENU, kTemplateKindMenu},
    {IDR_LAYOUT_MENU, kLayoutMenu},
    {IDR_SHORT_HELP_MENU, kShortHelpMenu},
    {IDR_INFO_MENU, kInfoMenu},
    {IDR_EX_RIGHTS_MENU, kExRightsMenu},
    {IDR_DRAW_LINES_MENU, kDrawLinesMenu},
    {IDR_DRAW_RATIOS_MENU, kDrawRatiosMenu},
    {IDR_DRAW_CYCLES_MENU, kDrawCyclesMenu},
    {IDR_DRAW_GANN_MENU, kDrawGannMenu},
    {IDR_DRAW_CHANNELS_MENU, kDrawChannelsMenu},
    {IDR_DRAW_FORK_MENU, kDrawForkMenu},
    {IDR_DRAW_SHAPES_MENU, kDrawShapesMenu},
    {IDR_DRAW_CURVES_MENU, kDrawCurvesMenu},
    {IDR_DRAW_MARKS_MENU, kDrawMarksMenu},
    {IDR_DRAW_COLOUR_MENU, kDrawColourMenu},
    {IDR_DRAW_SAVE_MENU, kDrawSaveMenu},
});

// The standard toolbar: windows, receiving, analysis, settings.
constexpr auto kStandardButtons = std::to_array<UINT>({
    ID_QUOTE_LIST, 32797, ID_SELECT_STOCK, 0, 32949, 33178, 0, 32793, 32987, 32929, 0, 33320, ID_EX_RIGHTS,
    33131, 0, ID_SYSTEM_OPTIONS, 32892, 57667,
});
// The drawing toolbar: the eleven drawing-tool groups, each opening its tools.
constexpr auto kDrawButtons = std::to_array<UINT>({
    33232, 33233, 33234, 33235, 33236, 33237, 33238, 33239, 33240, 33241, 33242,
});
// The period toolbar: the chart periods 1 (intraday) to 14 (multi-second).
constexpr auto kPeriodButtons = std::to_array<UINT>({
    32871, 32872, 32873, 32874, 32875, 32876, 32877, 32878, 32879, 32880, 32881, 32882, 32883, 32884,
});

// The button lists hold command ids. In the standard list the zeros are no commands but gaps,
// which part it into five groups of 3, 2, 3, 3 and 3 buttons; the other two lists have none. A
// period button's command is 32870 plus the period, so period 1 is 32871 and period 14 is 32884.
// The eleven drawing buttons, 33232 to 33242, have ids of their own, distinct from the tool
// commands in the menus they open.
constexpr auto kToolbars = std::to_array<tagTOOLBAR_RES>({
    {IDR_STANDARD_TOOLBAR, 20, 20, kStandardButtons},
    {IDR_DRAW_TOOLBAR, 20, 20, kDrawButtons},
    {IDR_PERIOD_TOOLBAR, 20, 20, kPeriodButtons},
});

}  // namespace

// Gives the whole table, drop-down and placeholder menus included, not just the menus of the
// windows. A caller picks its menu by resource id and should not count on a position in the table,
// since rows can be added.
std::span<const tagMENU_RES> GetFrameMenus()
{
    // The array converts to a span without being copied. It is a constexpr object at namespace
    // scope and lives as long as the program, so a caller may keep the span; the elements are
    // const, and menus altered at run time must be built from them as separate objects.
    return kMenus;
}

// The toolbar counterpart of GetFrameMenus, with the same lookup by resource id. The buttons carry
// command ids and no labels, so any text for a button has to come from elsewhere.
std::span<const tagTOOLBAR_RES> GetProgramToolbars()
{
    // Again a view of static data: the caller neither owns nor frees it, and repeated calls give
    // the same three entries.
    return kToolbars;
}
