// The program's menus.
#include <array>
#include <vector>

#include "platform/ui/AfxIds.h"
#include "platform/ui/MenuDefs.h"
#include "res/AlertRes.h"
#include "res/BlockAnaDialogRes.h"
#include "res/ChartMenuRes.h"
#include "res/CorrAnaRes.h"
#include "res/DrawTreeRes.h"
#include "res/GannRes.h"
#include "res/OptionBoardRes.h"
#include "res/ProgramResources.h"
#include "res/HotFocusRes.h"
#include "res/IndexAnaRes.h"
#include "res/InvestDialogRes.h"
#include "res/NewsRes.h"
#include "res/RadarRes.h"
#include "res/ScreeningDialogRes.h"

namespace {

// The text views' context menu (CRichView).
constexpr auto kRichViewMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "文字"},
    {1, 0, ID_EDIT_CUT, "剪切(&T)"},
    {1, 0, ID_EDIT_COPY, "複製(&C)"},
    {1, 0, ID_EDIT_PASTE, "粘貼(&P)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_FORMAT_FONT, "字體(&F)"},
});

// The formula script edit control's menu (CFncScriptEdit).
constexpr auto kScriptEditMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "編輯"},
    {1, 0, ID_EDIT_CUT, "剪切(&t)"},
    {1, 0, ID_EDIT_COPY, "複製(&C)"},
    {1, 0, ID_EDIT_PASTE, "粘貼(&P)"},
    {1, 0, ID_EDIT_CLEAR, "移除(&D)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_EDIT_SELECT_ALL, "全選(&S)"},
});

// The options price pane's list menu: the calculator on the contract under the click, which
// list shows (the pane checks it) and its columns.
constexpr auto kOptionListMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "OPTIONLIST"},
    {1, 0, ID_OPTION_LIST_CALC, "期權小算盤"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_OPTION_LIST_FIRST, "報價"},
    {1, 0, ID_OPTION_LIST_FIRST + 1, "希臘值"},
    {1, 0, ID_OPTION_LIST_LAST, "波動率"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_OPTION_LIST_COLUMNS, "欄位設定..."},
});

// The quote list header's context menu (CSpListCtrl); the list greys and checks its items.
constexpr auto kQuoteHeaderMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "報價表列"},
    {1, 0, 32983, "升序"},
    {1, 0, 32984, "降序"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33051, "另選指標"},
    {1, 0, 33089, "更新指標"},
    {1, 0, 32986, "移除該列"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33177, "更新所有自設指標"},
    {1, 0, 33305, "自動更新設定"},
    {1, 0, 33306, "自動更新"},
});

// The formula tree's context menu (CFmlTreeWnd), one pop-up per item kind; the tree greys and
// renames its items.
constexpr auto kFormulaTreeMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "FMLTREE"},
    {1, 0, 32940, "公式組"},
    {1, 0, 32941, "全部公式"},
    {1, 0, 32942, "自編公式"},
    {1, 0, 32943, "常用公式"},
    {1, 0, 32944, "修改時間"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32938, "匯出公式"},
    {1, 0, 32937, "匯入公式"},
    {1, 0, 32939, "臨時匯入"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33263, "尋找公式"},
    {0, MF_POPUP, 0, "FMLTYPE"},
    {1, 0, 34011, "新建公式組"},
    {1, 0, 1127, "完全展開"},
    {1, 0, 1128, "完全縮進"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32938, "匯出公式"},
    {1, 0, 32937, "匯入公式"},
    {1, 0, 32939, "臨時匯入"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32940, "公式組"},
    {1, 0, 32941, "全部公式"},
    {1, 0, 32942, "自編公式"},
    {1, 0, 32943, "常用公式"},
    {1, 0, 32944, "修改時間"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33263, "尋找公式"},
    {0, MF_POPUP, 0, "FMLGROUP"},
    {1, 0, 34011, "新建公式"},
    {1, 0, 34013, "移除公式組"},
    {1, 0, 1059, "更名公式組"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32938, "匯出公式"},
    {1, 0, 32937, "匯入公式"},
    {1, 0, 32939, "臨時匯入"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32940, "公式組"},
    {1, 0, 32941, "全部公式"},
    {1, 0, 32942, "自編公式"},
    {1, 0, 32943, "常用公式"},
    {1, 0, 32944, "修改時間"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33263, "尋找公式"},
    {0, MF_POPUP, 0, "FML"},
    {1, 0, 34011, "新建公式"},
    {1, 0, 1631, "編輯公式"},
    {1, 0, 34013, "移除公式"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34008, "設為常用"},
    {1, 0, 32946, "用法註釋"},
    {1, 0, 33020, "公式檢測"},
    {1, 0, 33243, "轉移到..."},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32976, "條件選股"},
    {1, 0, 33098, "指標排序"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32938, "匯出公式"},
    {1, 0, 32937, "匯入公式"},
    {1, 0, 32939, "臨時匯入"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33263, "尋找公式"},
    {0, MF_POPUP, 0, "CNDTYPE"},
    {1, 0, 34011, "新建組合條件"},
    {0, MF_POPUP, 0, "CND"},
    {1, 0, 34011, "新建組合條件"},
    {1, 0, 1631, "編輯組合條件"},
    {1, 0, 34013, "移除組合條件"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32976, "條件選股"},
    {0, MF_POPUP, 0, "PTNTYPE"},
    {1, 0, 34011, "新建模式匹配"},
    {0, MF_POPUP, 0, "PTN"},
    {1, 0, 34011, "新建模式匹配"},
    {1, 0, 1631, "編輯模式匹配"},
    {1, 0, 34013, "移除模式匹配"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32976, "條件選股"},
});

// A ranking list's context menu (CSortedStkListCtrl); the list checks its kind, its order and
// the window-wide switches that are on.
constexpr auto kRankingMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "排行"},
    {1, 0, 37121, "當日漲幅排名"},
    {1, 0, 37122, "當日跌幅排名"},
    {1, 0, 37123, "當日振幅排名"},
    {1, 0, 37124, "當日成交額排名"},
    {1, 0, 37125, "當日成交量排名"},
    {1, 0, 37126, "當日換手率排名"},
    {1, 0, 37127, "當日量比排名"},
    {1, 0, 37128, "當日委比排名"},
    {1, 0, 37129, "當日委差排名"},
    {1, 0, 37130, "外內盤比值排名"},
    {1, 0, 37131, "外內盤差值排名"},
    {1, 0, 37132, "漲速正序排名"},
    {1, 0, 37133, "漲速逆序排名"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32983, "升序"},
    {1, 0, 32984, "降序"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32968, "同步鎖定"},
    {1, 0, 33186, "顯示股票代碼"},
    {1, 0, 32936, "更新"},
});

// The workspace block tree's context menus by item (CStkTreeWnd); the tree greys their items.
constexpr auto kBlockTreeMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "MARKET"},
    {1, 0, 34008, "設為常用"},
    {1, 0, 34002, "移除"},
    {0, MF_POPUP, 0, "CUSTOMINDEX"},
    {1, 0, 1172, "新建板塊指數"},
    {0, MF_POPUP, 0, "STKBLOCK"},
    {1, 0, 34003, "更名"},
    {1, 0, 33183, "設定快捷碼"},
    {1, 0, 34002, "移除"},
    {1, 0, 34008, "設為常用"},
    {1, 0, 34010, "備忘錄"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34007, "清空板塊"},
    {1, 0, 34004, "從文字檔案匯入"},
    {1, 0, 33198, "匯出到文字檔案"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32976, "更新該自動板塊"},
    {1, 0, 33065, "更新所有自動板塊"},
    {0, MF_POPUP, 0, "BLOCKTYPE"},
    {1, 0, 33004, "新建分類"},
    {1, 0, 33006, "更名分類"},
    {1, 0, 33005, "移除分類"},
    {1, 0, 34001, "新建板塊"},
    {0, MF_POPUP, 0, "ZXG"},
    {1, 0, 34001, "新建自選板塊"},
});

// The drawing tree's context menu (CDrawTreeCtrl).
constexpr auto kDrawTreeMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "DRAW"},
    {1, 0, ID_DRAW_VIEW, "檢視(雙擊)"},
    {1, 0, ID_DRAW_DETAILS, "統計畫線"},
    {1, 0, ID_DRAW_REMOVE, "移除畫線"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_DRAW_IMPORT, "匯入畫線"},
    {1, 0, ID_DRAW_IMPORT_TEMP, "臨時匯入"},
    {1, 0, ID_DRAW_EXPORT, "匯出畫線"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_DRAW_SAVE_AS, "另存為..."},
    {1, 0, ID_DRAW_OPEN_FILE, "開啟檔案"},
    {1, 0, ID_DRAW_DEFAULT_FILE, "恢復預設"},
});

// The radar hit window's context menu (CRadarDlg); the window checks and words its items.
constexpr auto kRadarMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "異動雷達"},
    {1, 0, ID_RADAR_ADD_TO_BLOCK, "加入到自選"},
    {1, 0, ID_RADAR_COPY, "複製到剪貼板"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_RADAR_CLEAR, "清空所有"},
    {1, 0, ID_RADAR_REMOVE_OLD, "移除今日以前"},
    {1, 0, ID_RADAR_SHOW_CODE, "顯示股票代碼"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_RADAR_ANALYSE, "異動分析"},
    {1, 0, ID_RADAR_SETTINGS, "雷達設定"},
    {1, 0, ID_RADAR_AUTORUN, "開機自啟動"},
    {1, 0, ID_RADAR_START_STOP, "啟動雷達"},
});

// The alert manager's fired-alert list (CAlertManageDlg).
constexpr auto kAlertRecordMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "預警記錄"},
    {1, 0, ID_ALERT_VIEW_CHART, "檢視圖形"},
    {1, 0, ID_ALERT_ADD_TO_BLOCK, "加入到板塊"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_ALERT_REMOVE_RECORDS, "移除記錄"},
    {1, 0, ID_ALERT_CLEAR_RECORDS, "清空記錄"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_ALERT_COPY_RECORDS, "複製數據"},
});

// The movement analysis's hit-list menu (CRadarAnaDlg).
constexpr auto kRadarAnaMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "異動分析"},
    {1, 0, ID_RADAR_COPY, "複製數據"},
});

// The scatter radar's menus (CStarRadarCtrl): the plot's and the dragged rectangle's.
constexpr auto kStarRadarMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "太陽風暴"},
    {1, 0, ID_STAR_REFRESH, "更新"},
    {1, 0, ID_STAR_ZOOM_RESET, "取消放大"},
    {1, 0, ID_STAR_LABEL_ALL, "標注所有股票"},
    {1, 0, ID_STAR_SETTINGS, "設定"},
    {0, MF_POPUP, 0, "區域"},
    {1, 0, ID_STAR_ZOOM, "放大"},
    {1, 0, ID_STAR_ADD_TO_BLOCK, "加入到板塊"},
    {1, 0, ID_STAR_BLOCK_LINKS, "所屬板塊分析"},
});

// The hot sectors' stock-list menu (CHotFocusDlg).
constexpr auto kHotFocusMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "熱點聚焦"},
    {1, 0, ID_HOT_ADD_FAVOURITE, "加入到自選"},
    {1, 0, ID_HOT_COPY, "複製"},
});

// The correlation analysis's list menu (CCorrAnaDlg).
constexpr auto kCorrAnaMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "相關分析"},
    {1, 0, ID_CORR_SET_COLUMN, "設定欄目"},
    {1, 0, ID_CORR_NEW_COLUMN, "新增欄目"},
    {1, 0, ID_CORR_REMOVE_COLUMN, "移除欄目"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_CORR_ADD_TO_BLOCK, "加入到板塊"},
});

// The index analysis's list menu (CIndexAnaDlg).
constexpr auto kIndexAnaMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "指數分析"},
    {1, 0, ID_INDEX_ADD, "新增項目"},
    {1, 0, ID_INDEX_CHANGE, "修改項目"},
    {1, 0, ID_INDEX_REMOVE, "移除項目"},
    {1, 0, ID_BLOCK_LINKS, "所屬板塊"},
    {1, 0, ID_INDEX_COPY, "複製到剪貼板"},
});

// The block analysis's comparison list.
constexpr auto kBlockAnaMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "COL"},
    {1, 0, ID_BLKANA_ADD_COLUMN, "新增項目"},
    {1, 0, ID_BLKANA_CHANGE_COLUMN, "修改項目"},
    {1, 0, ID_BLKANA_REMOVE_COLUMN, "移除項目"},
    {1, 0, ID_BLKANA_UPDATE_COLUMN, "更新項目"},
    {1, 0, ID_BLKANA_DISTRIBUTION, "檢視分佈圖"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BLKANA_NEW_INDEX, "新建板塊指數"},
    {1, 0, ID_BLKANA_BATCH_INDICES, "批次創建板塊指數"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_BLKANA_COPY, "複製到剪貼板"},
});

// The ticker's context menu (CScrollWnd).
constexpr auto kTickerMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "跑馬燈"},
    {1, 0, 33079, "設定"},
    {1, 0, 33127, "關閉"},
});

// The quote list's context menu (CStkListCtrl): ordinary blocks, then the blocks of custom
// indices; the list greys, checks and words the items for the shown block.
constexpr auto kQuoteListMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "_POPUP_"},
    {1, 0, 32769, "開啟"},
    {1, 0, 32712, "開啟新視窗"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32863, "F10基本資料\tF10"},
    {1, 0, 32975, "所屬分類板塊"},
    {1, 0, 33214, "樣本股分析"},
    {1, 0, 33027, "修改財務數據"},
    {1, 0, 33063, "提取F10財務數據"},
    {1, 0, 33304, "發行價/發行量"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "標記"},
    {2, 0, 33402, "取消標記"},
    {2, 0, 33403, "標記１"},
    {2, 0, 33404, "標記２"},
    {2, 0, 33405, "標記３"},
    {2, 0, 33406, "標記４"},
    {2, 0, 33407, "標記５"},
    {2, 0, 33408, "標記６"},
    {2, 0, 33409, "標記７"},
    {2, 0, 33410, "標記８"},
    {2, 0, 33411, "標記９"},
    {2, 0, 33412, "標記十"},
    {1, 0, 32890, "加入到自選"},
    {1, 0, 32885, "加入到板塊"},
    {1, 0, 33300, "置頂顯示"},
    {1, 0, 32886, "從板塊中刪除"},
    {1, 0, 33208, "鍵盤精靈加入證券"},
    {1, 0, 33061, "存檔選股結果"},
    {1, 0, 34008, "設為常用板塊"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 1603, "複製數據"},
    {1, 0, 33130, "取消排序(&Esc)"},
    {1, 0, 33215, "選中全部"},
    {1, 0, 33216, "選中當前畫面"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "列表類別"},
    {2, 0, 32921, "基本行情"},
    {2, 0, 32922, "股本結構"},
    {2, 0, 32923, "資產負債表"},
    {2, 0, 32924, "損益表"},
    {2, 0, 32925, "現金流量表"},
    {2, 0, 32926, "損益預測表"},
    {2, 0, 32927, "自設指標"},
    {1, 0, 25000, "定製表頭欄目"},
    {0, MF_POPUP, 0, "BKZS"},
    {1, 0, 32769, "開啟"},
    {1, 0, 32712, "開啟新視窗"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 1265, "更新板塊指數"},
    {1, 0, 33050, "更新所有"},
    {1, 0, 1172, "新建板塊指數"},
    {1, 0, 1174, "修改指數定義"},
    {1, 0, 33264, "重置板塊成分股"},
    {1, 0, 1057, "移除板塊指數"},
    {1, 0, 33180, "成分股板塊報價"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "列表類別"},
    {2, 0, 32921, "基本行情"},
    {2, 0, 32922, "股本結構"},
    {2, 0, 32923, "資產負債表"},
    {2, 0, 32924, "損益表"},
    {2, 0, 32925, "現金流量表"},
    {2, 0, 32926, "損益預測表"},
    {2, 0, 32927, "自設指標"},
    {1, 0, 25000, "定製表頭欄目"},
});

// The chart view's browse grid.
constexpr auto kChartBrowseMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "BROWSE"},
    {1, 0, 32804, "多圖切換(&M)\tCtrl+M"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32914, "多股票組合(&S)"},
    {1, 0, 32915, "多週期組合(&T)"},
    {1, 0, 32916, "多日即時組合(&D)"},
    {1, 0, 32917, "個股全景組合(&Q)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32867, "分析週期切換\tF8"},
    {1, MF_POPUP, 0, "分析週期(&T)"},
    {2, 0, 32871, "即時圖(&R)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 32872, "分筆成交(&0)"},
    {2, 0, 32873, "1分鐘圖(&1)"},
    {2, 0, 32874, "5分鐘圖(&2)"},
    {2, 0, 32875, "15分鐘圖(&3)"},
    {2, 0, 32876, "30分鐘圖(&4)"},
    {2, 0, 32877, "60分鐘圖(&5)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 32878, "日線圖(&6)"},
    {2, 0, 32879, "周線圖(&7)"},
    {2, 0, 32880, "月線圖(&8)"},
    {2, 0, 32881, "年線圖(&9)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 32882, "多日線圖(&D)"},
    {2, 0, 32883, "多分鐘線圖(&M)"},
    {2, 0, 32884, "多秒線圖(&S)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 33280, "季度線(&Q)"},
    {2, 0, 33281, "半年線(&N)"},
    {2, 0, 33282, "節氣線(&J)"},
    {2, 0, 33283, "2小時線(&H2)"},
    {2, 0, 33284, "4小時線(&H4)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32820, "等差坐標"},
    {1, 0, 32824, "等分坐標"},
    {1, 0, 32822, "黃金分割坐標"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32786, "設定指標及參數(&Z)"},
    {1, 0, 33469, "移除指標顯示"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32730, "放大(&I)\t↑"},
    {1, 0, 32731, "縮小(&O)\t↓"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32732, "下一頁(&N)\tPgDn"},
    {1, 0, 32733, "上一頁(&P)\tPgUp"},
});

// The chart view's period box.
constexpr auto kChartPeriodMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "PERIOD"},
    {1, 0, 32871, "即時圖(&R)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32872, "分筆成交(&0)"},
    {1, 0, 32873, "1分鐘圖(&1)"},
    {1, 0, 32874, "5分鐘圖(&2)"},
    {1, 0, 32875, "15分鐘圖(&3)"},
    {1, 0, 32876, "30分鐘圖(&4)"},
    {1, 0, 32877, "60分鐘圖(&5)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32878, "日線圖(&6)"},
    {1, 0, 32879, "周線圖(&7)"},
    {1, 0, 32880, "月線圖(&8)"},
    {1, 0, 32881, "年線圖(&9)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32882, "多日線圖(&D)"},
    {1, 0, 32883, "多分鐘線圖(&M)"},
    {1, 0, 32884, "多秒線圖(&S)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33280, "季度線(&Q)"},
    {1, 0, 33281, "半年線(&N)"},
    {1, 0, 33282, "節氣線(&J)"},
    {1, 0, 33283, "2小時線(&H2)"},
    {1, 0, 33284, "4小時線(&H4)"},
});

// The small box right of a chart's title.
constexpr auto kChartInfoColumnMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "INFO"},
    {1, 0, 104, "右訊息欄"},
    {1, 0, 33346, "擴展買賣盤"},
    {1, 0, 33345, "買賣隊列"},
    {1, 0, 32804, "多圖組合"},
    {1, 0, 33441, "關聯股票"},
});

// A bar range selected on a chart: K-line bars, the intraday chart.
constexpr auto kChartRangeMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "RANGE"},
    {1, 0, 32808, "放大"},
    {1, 0, 32803, "時段統計"},
    {1, 0, 33144, "時段漲幅排序"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33297, "模式匹配選股"},
    {1, 0, 33286, "模式匹配設計"},
    {1, 0, 33174, "盤中獵莊"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32887, "交易系統收益"},
    {1, 0, 32775, "探索最優參數..."},
    {1, 0, 32862, "優選交易系統..."},
    {0, MF_POPUP, 0, "DYNARANGE"},
    {1, 0, 32803, "時段統計"},
    {1, 0, 33144, "時段漲幅排序"},
    {1, 0, 33437, "時段振幅排序"},
    {1, 0, 33174, "盤中獵莊"},
});

// A selected drawing.
constexpr auto kChartDrawingMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "DRAW"},
    {1, 0, 34113, "顏色"},
    {1, 0, 32870, "移除畫線"},
    {1, 0, 33912, "移除所有畫線"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33043, "設定畫線"},
    {1, 0, 33219, "設定字體"},
    {1, 0, 33170, "趨勢線預警"},
});

// The main chart's price axis.
constexpr auto kChartPriceAxisMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "YAXIS"},
    {1, 0, 33052, "向後還權"},
    {1, 0, 33172, "高級還權"},
    {1, 0, 33200, "等比還權"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32820, "等差坐標"},
    {1, 0, 32823, "等比坐標"},
    {1, 0, 32824, "等分坐標"},
    {1, 0, 32821, "百分比坐標"},
    {1, 0, 32822, "黃金分割坐標"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32816, "普通坐標"},
    {1, 0, 32817, "對數坐標"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33059, "僅隨K線變動"},
    {1, 0, 33295, "內容..."},
});

// The time axis.
constexpr auto kChartTimeAxisMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "XAXIS"},
    {1, 0, 33054, "交易日坐標(&T)"},
    {1, 0, 33055, "自然日坐標(&N)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32830, "陽曆時間(&S)"},
    {1, 0, 32831, "農曆時間(&L)"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32964, "顯示節氣月相坐標線(&J)"},
});

// What lies under the pointer on a chart; the view ticks, greys, renames and extends the items.
constexpr auto kChartObjectMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "INDI"},
    {1, 0, 33077, "複製數據"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34106, "指標用法說明"},
    {1, 0, 34101, "調整指標參數"},
    {1, 0, 1631, "修改指標公式"},
    {1, 0, 34013, "隱藏指標"},
    {1, 0, 32938, "匯出公式"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33296, "疊加K線"},
    {1, 0, 33091, "反轉坐標"},
    {1, 0, 33328, "添加副圖視窗"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32976, "條件選股"},
    {1, 0, 33206, "指標橫向分佈"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34008, "設為常用指標"},
    {0, MF_POPUP, 0, "EXPL"},
    {1, 0, 33077, "複製數據"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34013, "移除指標系統信號指示"},
    {0, MF_POPUP, 0, "TRADESYS"},
    {1, 0, 33077, "複製數據"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32887, "交易系統收益"},
    {1, 0, 34101, "調整交易系統參數"},
    {1, 0, 1631, "修改交易系統公式"},
    {1, 0, 34013, "移除交易系統指示"},
    {1, 0, 32938, "匯出公式"},
    {1, 0, 33331, "預測信號價位"},
    {0, MF_POPUP, 0, "KPATTERN"},
    {1, 0, 33077, "複製數據"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34101, "調整五彩K線參數"},
    {1, 0, 1631, "修改五彩K線公式"},
    {1, 0, 34013, "取消五彩K線"},
    {1, 0, 32938, "匯出公式"},
    {0, MF_POPUP, 0, "MAINCHART"},
    {1, MF_POPUP, 0, "分析週期"},
    {2, 0, 32871, "即時圖(&R)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 32872, "分筆成交(&0)"},
    {2, 0, 32873, "1分鐘圖(&1)"},
    {2, 0, 32874, "5分鐘圖(&2)"},
    {2, 0, 32875, "15分鐘圖(&3)"},
    {2, 0, 32876, "30分鐘圖(&4)"},
    {2, 0, 32877, "60分鐘圖(&5)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 32878, "日線圖(&6)"},
    {2, 0, 32879, "周線圖(&7)"},
    {2, 0, 32880, "月線圖(&8)"},
    {2, 0, 32881, "年線圖(&9)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 32882, "多日線圖(&D)"},
    {2, 0, 32883, "多分鐘線圖(&M)"},
    {2, 0, 32884, "多秒線圖(&S)"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 33280, "季度線(&Q)"},
    {2, 0, 33281, "半年線(&N)"},
    {2, 0, 33282, "節氣線(&J)"},
    {2, 0, 33283, "2小時線(&H2)"},
    {2, 0, 33284, "4小時線(&H4)"},
    {1, MF_POPUP, 0, "主圖類型"},
    {2, 0, 34080, "蠟燭線\tK"},
    {2, 0, 34081, "美國線\tBAR"},
    {2, 0, 34082, "價位線\tPRICE"},
    {2, 0, 34083, "寶塔線\tTWR"},
    {2, 0, 34085, "鬼變臉\tGBL"},
    {2, 0, 34084, "壓縮線\tCNDEQV"},
    {1, MF_POPUP, 0, "成交堆積"},
    {2, 0, 34070, "成交堆積(&CNP)"},
    {2, 0, 34071, "線性成交堆積(&LCNP)"},
    {2, 0, 34072, "加權成交堆積(&WCNP)"},
    {1, 0, 33307, "顯示波段高低價"},
    {1, 0, 33091, "反轉坐標"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33119, "更新數據"},
    {1, 0, 33077, "複製數據"},
    {1, 0, 33153, "修改數據"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "添加標記"},
    {2, 0, 33402, "取消標記"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 33403, "標記１"},
    {2, 0, 33404, "標記２"},
    {2, 0, 33405, "標記３"},
    {2, 0, 33406, "標記４"},
    {2, 0, 33407, "標記５"},
    {2, 0, 33408, "標記６"},
    {2, 0, 33409, "標記７"},
    {2, 0, 33410, "標記８"},
    {2, 0, 33411, "標記９"},
    {2, 0, 33412, "標記十"},
    {1, 0, 32975, "所屬分類板塊"},
    {1, 0, 32886, "從板塊中移除"},
    {1, 0, 32885, "加入到板塊"},
    {1, 0, 32890, "加入到自選\tAlt+Z"},
    {1, 0, 33040, "添加用戶備註"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33099, "鎖定顯示時段"},
    {1, 0, 33100, "鎖定成本分佈"},
    {1, 0, 33418, "鎖定品種"},
    {1, 0, 33285, "區間狀態"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33046, "同步歷史回憶\tCtrl+R"},
    {1, 0, 33070, "歷史回憶\tEnter"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33220, "移除主圖疊加"},
    {1, 0, 33015, "取消放大"},
    {1, 0, 33901, "隱藏畫線"},
    {1, 0, 33428, "顯示常用指標工具欄"},
    {0, MF_POPUP, 0, "OVERLAYK"},
    {1, 0, 33077, "複製數據"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 34013, "移除主圖疊加"},
    {1, 0, 33220, "移除所有主圖疊加"},
    {0, MF_POPUP, 0, "DynaChart"},
    {1, 0, 33301, "統計副圖\tAlt+S"},
    {1, 0, 33056, "即時副圖切換(*)"},
    {1, 0, 32982, "百分比即時坐標\tAlt+X"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 33221, "疊加分價分量"},
    {1, 0, 33222, "疊加買賣盤"},
    {1, 0, 33293, "疊加最新價線"},
    {1, 0, 33436, "疊加大盤指數(/)"},
    {1, 0, 33220, "移除主圖疊加"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, 32803, "成交統計"},
    {1, 0, 33174, "盤中獵莊"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "多日即時圖"},
    {2, 0, 33084, "當日即時圖"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 33085, "增加一日(Up)\t↓"},
    {2, 0, 33086, "減少一日(Down))\t↑"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, "添加標記"},
    {2, 0, 33402, "取消標記"},
    {2, MF_SEPARATOR, 0, nullptr},
    {2, 0, 33403, "標記１"},
    {2, 0, 33404, "標記２"},
    {2, 0, 33405, "標記３"},
    {2, 0, 33406, "標記４"},
    {2, 0, 33407, "標記５"},
    {2, 0, 33408, "標記６"},
    {2, 0, 33409, "標記７"},
    {2, 0, 33410, "標記８"},
    {2, 0, 33411, "標記９"},
    {2, 0, 33412, "標記十"},
    {1, 0, 32975, "所屬分類板塊"},
    {1, 0, 32886, "從板塊中移除"},
    {1, 0, 32885, "加入到板塊"},
    {1, 0, 32890, "加入到自選\tAlt+Z"},
    {1, 0, 32804, "多圖同列(&00)\tCtrl+M"},
});

// The back-test evaluation window's trade list.
constexpr auto kTradeTestEvaluateMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "TRADES"},
    {1, 0, 33117, "檢視圖形"},
    {1, 0, 33077, "複製數據"},
});

// The screening result window's list menu (CExplResultDlg).
constexpr auto kExplResultMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "ADD2BLK"},
    {1, 0, ID_EXPL_RESULT_ADD_TO_BLOCK, "加入到板塊"},
});

// The Gann chart's menu (CGannCtrl).
constexpr auto kGannMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "GANN"},
    {1, 0, ID_GANN_EXPORT, "輸出圖形"},
});

// The news window's file list menu (CNewsDirView).
constexpr auto kNewsFilesMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "NEWS"},
    {1, 0, ID_NEWS_REMOVE_FILES, "移除檔案"},
});

// The internet quote receiver's tray menu; the main frame runs both commands.
constexpr auto kInetTrayMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "TRAY"},
    {1, 0, 33042, "數據接收"},
    {1, 0, 33048, "切換數據源"},
});

// The account book list's menus: of an account (mode 0) and of the other modes.
constexpr auto kInvestAccountMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "IVSACCOUNT"},
    {1, 0, ID_INV_NEW_ACCOUNT, "新建帳戶"},
    {1, 0, ID_INV_ACCOUNT_PROPERTY, "帳戶內容"},
    {1, 0, ID_INV_REMOVE_ACCOUNT, "移除帳戶"},
    {1, 0, ID_INV_SET_PASSWORD, "設定密碼"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_INV_MODE_HOLDINGS, "檢視匯總表"},
    {1, 0, ID_INV_MODE_LEDGER, "檢視資金帳"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_INV_INVEST_INDEX, "投資指數"},
    {1, 0, ID_INV_NET_VALUE_INDEX, "淨值指數"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_INV_NEW_ITEM, "新建投資記錄"},
});
// Rows are read in order: the level 0 row opens the pop-up and the level 1 rows after it are its
// items, so moving a row moves the item on screen. A separator has command 0 and a null text, so
// code that walks the rows must test the text before using it. ID_INV_NEW_ITEM,
// ID_INV_MODE_HOLDINGS and ID_INV_MODE_LEDGER also stand in kInvestAccountMenu under other
// captions, so a change to what they do shows in both menus. The index commands do not overlap:
// this menu has ID_INV_VIEW_INVEST_INDEX, the account menu ID_INV_INVEST_INDEX.
constexpr auto kInvestViewMenu = std::to_array<tagMENU_RES_ITEM>({
    {0, MF_POPUP, 0, "IVSVIEW"},
    {1, 0, ID_INV_NEW_ITEM, "新建記錄"},
    {1, 0, ID_INV_EDIT_ITEM, "修改記錄"},
    {1, 0, ID_INV_REMOVE_ITEM, "移除記錄"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_INV_MODE_HOLDINGS, "匯總表"},
    {1, 0, ID_INV_MODE_LEDGER, "資金帳"},
    {1, 0, ID_INV_MODE_STK_TRADES, "個股交易記錄"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_INV_COPY, "複製"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, 0, ID_INV_VIEW_CHART, "檢視股票圖形"},
    {1, 0, ID_INV_VIEW_INVEST_INDEX, "檢視投資指數"},
    {1, 0, ID_INV_VIEW_NET_VALUE_INDEX, "檢視淨值指數"},
});

// Pairs each menu's resource id with its item table. The tables are private to this source file,
// so a new one reaches the rest of the program only through a row here, and it must be defined
// above this point. The rows are not sorted by id (323 comes last, after 1765), so a lookup has to
// scan rather than bisect. Nothing here rejects a repeated id. One row can carry several top-level
// pop-ups: 276 holds eight, from FMLTREE at position 0 to PTN at position 7, so inserting one in
// the middle shifts the positions of those after it.
constexpr auto kMenus = std::to_array<tagMENU_RES>({
    {152, kRichViewMenu},
    {160, kScriptEditMenu},
    {206, kQuoteListMenu},
    {276, kFormulaTreeMenu},
    {279, kRankingMenu},
    {IDR_INVEST_ACCOUNT_MENU, kInvestAccountMenu},
    {283, kBlockTreeMenu},
    {IDR_INVEST_VIEW_MENU, kInvestViewMenu},
    {328, kQuoteHeaderMenu},
    {IDR_OPTION_LIST_MENU, kOptionListMenu},
    {IDR_DRAW_TREE_MENU, kDrawTreeMenu},
    {IDR_EXPL_RESULT_MENU, kExplResultMenu},
    {IDR_NEWS_FILES_MENU, kNewsFilesMenu},
    {1744, kTickerMenu},
    {IDR_RADAR_MENU, kRadarMenu},
    {IDR_ALERT_RECORD_MENU, kAlertRecordMenu},
    {IDR_RADAR_ANA_MENU, kRadarAnaMenu},
    {IDR_STAR_RADAR_MENU, kStarRadarMenu},
    {IDR_HOT_FOCUS_MENU, kHotFocusMenu},
    {IDR_CORR_MENU, kCorrAnaMenu},
    {IDR_INDEX_ANA_MENU, kIndexAnaMenu},
    {IDR_BLKANA_MENU, kBlockAnaMenu},
    {IDR_CHART_BROWSE_MENU, kChartBrowseMenu},
    {IDR_CHART_PERIOD_MENU, kChartPeriodMenu},
    {IDR_CHART_INFO_COLUMN_MENU, kChartInfoColumnMenu},
    {IDR_CHART_RANGE_MENU, kChartRangeMenu},
    {IDR_CHART_DRAWING_MENU, kChartDrawingMenu},
    {IDR_CHART_PRICE_AXIS_MENU, kChartPriceAxisMenu},
    {IDR_CHART_TIME_AXIS_MENU, kChartTimeAxisMenu},
    {IDR_CHART_OBJECT_MENU, kChartObjectMenu},
    {1765, kTradeTestEvaluateMenu},
    {IDR_GANN_MENU, kGannMenu},
    {323, kInetTrayMenu},
});

}  // namespace

// Returns one contiguous list of the menus in kMenus followed by those from GetFrameMenus. The
// first call builds the list and later calls return a view of the same storage, so they cost no
// allocation. The caller gets a read-only span and owns nothing. With the 33 rows of kMenus and,
// say, 2 frame menus, the span has 35 entries: 0 to 32 come from kMenus, 33 and 34 from the frame.
std::span<const tagMENU_RES> GetProgramMenus()
{
    // A function-local static is initialised once, on the first call, and the language makes other
    // threads wait until that is done. Building it here rather than at namespace scope also means
    // GetFrameMenus is not called during static start-up unless someone calls this function then.
    // If the lambda throws, for example when memory runs out, the static stays uninitialised and
    // the next call tries again. GetFrameMenus must not call GetProgramMenus, directly or
    // indirectly: entering this initialisation again on the same thread is undefined behaviour.
    static const std::vector<tagMENU_RES> menus = [] {
        // kMenus is a constant array of fixed size, so its rows are copied into a vector that can
        // grow to take the frame's rows too.
        std::vector<tagMENU_RES> all(kMenus.begin(), kMenus.end());
        // The span is kept in a variable so that begin and end below come from the same call; two
        // separate calls would give a matching range only if both returned the same storage. The
        // span owns nothing, so its rows must stay alive until the insert has copied them.
        const std::span<const tagMENU_RES> frame = GetFrameMenus();
        // Appending keeps the rows of kMenus in front. If the same id appeared in both sources, a
        // search from the front would meet the kMenus row first. An empty frame span adds nothing
        // and leaves just the rows of kMenus.
        all.insert(all.end(), frame.begin(), frame.end());
        // The lambda returns the vector by value, so the static owns the finished list and nothing
        // refers to the local once the lambda ends.
        return all;
    }();
    // The vector converts to a span that points into its storage. This is valid after the return
    // because the vector is static, and because it is const and never grows again, so no
    // reallocation can move the rows. Callers may keep the span, but not use it after static
    // objects are destroyed at program exit.
    return menus;
}
