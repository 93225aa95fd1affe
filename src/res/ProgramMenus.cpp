// The program's menus.
#include <array>
#include <vector>

#include "platform/ui/AfxIds.h"
#include "platform/ui/MenuDefs.h"
#include "res/DrawTreeRes.h"
#include "res/ProgramResources.h"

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

constexpr auto kMenus = std::to_array<tagMENU_RES>({
    {152, kRichViewMenu},
    {160, kScriptEditMenu},
    {206, kQuoteListMenu},
    {276, kFormulaTreeMenu},
    {279, kRankingMenu},
    {283, kBlockTreeMenu},
    {328, kQuoteHeaderMenu},
    {IDR_DRAW_TREE_MENU, kDrawTreeMenu},
    {1744, kTickerMenu},
});

}  // namespace

std::span<const tagMENU_RES> GetProgramMenus()
{
    static const std::vector<tagMENU_RES> menus = [] {
        std::vector<tagMENU_RES> all(kMenus.begin(), kMenus.end());
        const std::span<const tagMENU_RES> frame = GetFrameMenus();
        all.insert(all.end(), frame.begin(), frame.end());
        return all;
    }();
    return menus;
}
