// The quote list's context menu, its commands and the security name dialog with its controls.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDR_QUOTE_LIST_MENU = 206;
// The pop-ups of the menu, by position: ordinary blocks and the blocks of custom indices.
constexpr int kQuoteListBlockMenu = 0;
constexpr int kQuoteListIndexMenu = 1;

constexpr UINT ID_LIST_OPEN = 32769;             // "開啟"
constexpr UINT ID_LIST_OPEN_NEW = 32712;         // "開啟新視窗"
constexpr UINT ID_LIST_OPEN_NEW_WINDOW = 32710;  // "開啟新視窗(&N)\tCtrl+Enter" of the frame menu
constexpr UINT ID_LIST_SAMPLE_ANALYSIS = 33214;  // "樣本股分析"
constexpr UINT ID_LIST_BLOCK_LINKS = 32975;      // "所屬分類板塊"
constexpr UINT ID_LIST_F10 = 32863;              // "F10基本資料\tF10"
constexpr UINT ID_LIST_EDIT_FINANCE = 33027;     // "修改財務數據"
constexpr UINT ID_LIST_IMPORT_F10 = 33063;       // "提取F10財務數據"
constexpr UINT ID_LIST_ISSUE_PRICE = 33304;      // "發行價/發行量"
constexpr UINT ID_LIST_MARK_NONE = 33402;        // "取消標記"; 33403..33412 "標記１".."標記十"
constexpr UINT ID_LIST_MARK_LAST = 33412;
constexpr UINT ID_LIST_ADD_FAVOURITE = 32890;    // "加入到自選"
constexpr UINT ID_LIST_ADD_TO_BLOCK = 32885;     // "加入到板塊"
constexpr UINT ID_LIST_MOVE_TOP = 33300;         // "置頂顯示"
constexpr UINT ID_LIST_REMOVE = 32886;           // "從板塊中移除股票" / "移除股票"
constexpr UINT ID_LIST_REMOVE_ALT = 32932;
constexpr UINT ID_LIST_WIZARD_ADDS = 33208;      // "鍵盤精靈加入證券"
constexpr UINT ID_LIST_SAVE_RESULT = 33061;      // "存檔選股結果"
constexpr UINT ID_LIST_TOGGLE_HOT = 34008;       // "設為常用板塊" / "取消常用板塊"
constexpr UINT ID_LIST_COPY = 1603;              // "複製數據"
constexpr UINT ID_LIST_CLEAR_SORT = 33130;       // "取消排序(&Esc)"
constexpr UINT ID_LIST_SELECT_ALL = 33215;       // "選中全部"
constexpr UINT ID_LIST_SELECT_PAGE = 33216;      // "選中當前畫面"
constexpr UINT ID_LIST_COLUMN_SET_FIRST = 32921; // "基本行情" .. "自設指標"
constexpr UINT ID_LIST_COLUMN_SET_LAST = 32927;
constexpr UINT ID_LIST_COLUMNS = 25000;          // "定製表頭欄目"
constexpr UINT ID_LIST_UPDATE_INDEX = 1265;      // "更新板塊指數"
constexpr UINT ID_LIST_UPDATE_ALL_INDICES = 33050; // "更新所有"
constexpr UINT ID_LIST_NEW_INDEX = 1172;         // "新建板塊指數"
constexpr UINT ID_LIST_EDIT_INDEX = 1174;        // "修改指數定義"
constexpr UINT ID_LIST_RESET_MEMBERS = 33264;    // "重置板塊成分股"
constexpr UINT ID_LIST_REMOVE_INDEX = 1057;      // "移除板塊指數"
constexpr UINT ID_LIST_INDEX_MEMBERS = 33180;    // "成分股板塊報價"
constexpr UINT ID_LIST_CONTEST = 33158;          // "發送到和訊海融公式選股擂台賽"
constexpr UINT ID_LIST_BLOCK_FIRST = 10036;      // the blocks of a sheet tab's block menu
constexpr UINT ID_LIST_BLOCK_LAST = 15999;
constexpr UINT ID_LIST_BACK_TO_LIVE = 32971;     // "當前動態行情(&ESC)"
constexpr UINT ID_LIST_HISTORY_PERIOD = 32970;   // "歷史階段行情(&H)..."
constexpr UINT ID_RECALL_BACK = 32953;           // the history recall's own way back
constexpr UINT ID_LIST_QUICK_RANKING_FIRST = 33110;  // "漲幅排名(3&0)" .. "換手率排名(3&4)", the amplitude
constexpr UINT ID_LIST_QUICK_RANKING_LAST = 33115;
constexpr UINT kQuickRankingBase = 33099;        // the ranking number is the id less this

// The drag cursors: over nothing that takes rows, over a block that takes them, over a tree item
// that does not.
constexpr UINT IDC_DRAG_NONE = 164;
constexpr UINT IDC_DRAG_DROP = 165;
constexpr UINT IDC_DRAG_REFUSED = 166;

constexpr UINT IDD_STK_NAME_EDIT = 143;
constexpr int IDC_STK_EDIT_CODE = 1711;
constexpr int IDC_STK_EDIT_NAME = 1712;
constexpr int IDC_STK_EDIT_SHORT = 1713;

constexpr UINT IDS_PICK_ONE_STK = 64396;   // "請先選取某個股票"
constexpr UINT IDS_PICK_STKS = 64395;      // "請先選取若干股票"
constexpr UINT IDS_CODE_NAME_LENGTH = 64449;  // "代碼或名稱長度不對"
