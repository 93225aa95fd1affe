// The workspace block tree's context menu and its commands.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDR_BLOCK_TREE_MENU = 283;
// The pop-ups of the menu, by position.
constexpr int kBlockTreeMarketMenu = 0;
constexpr int kBlockTreeCustomIndexMenu = 1;
constexpr int kBlockTreeBlockMenu = 2;
constexpr int kBlockTreeTypeMenu = 3;
constexpr int kBlockTreeCustomMenu = 4;

constexpr UINT ID_TREE_NEW_TYPE = 33004;          // "新建分類"
constexpr UINT ID_TREE_REMOVE_TYPE = 33005;       // "移除分類"
constexpr UINT ID_TREE_RENAME_TYPE = 33006;       // "更名分類"
constexpr UINT ID_TREE_NEW_BLOCK = 34001;         // "新建板塊" / "新建自選板塊"
constexpr UINT ID_TREE_REMOVE_BLOCK = 34002;      // "移除"
constexpr UINT ID_TREE_RENAME_BLOCK = 34003;      // "更名"
constexpr UINT ID_TREE_IMPORT_TEXT = 34004;       // "從文字檔案匯入"
constexpr UINT ID_TREE_CLEAR_BLOCK = 34007;       // "清空板塊"
constexpr UINT ID_TREE_TOGGLE_HOT = 34008;        // "設為常用" / "取消常用"
constexpr UINT ID_TREE_BLOCK_MEMO = 34010;        // "備忘錄"
constexpr UINT ID_TREE_SHORT_CODE = 33183;        // "設定快捷碼"
constexpr UINT ID_TREE_EXPORT_TEXT = 33198;       // "匯出到文字檔案"
constexpr UINT ID_TREE_UPDATE_AUTO = 32976;       // "更新該自動板塊"
constexpr UINT ID_TREE_UPDATE_ALL_AUTO = 33065;   // "更新所有自動板塊"
constexpr UINT ID_TREE_NEW_CUSTOM_INDEX = 1172;   // "新建板塊指數"
constexpr UINT ID_TREE_REFILL = 1124;             // fills the tree again

// The menu texts of 34008.
constexpr UINT IDS_TREE_SET_HOT = 63004;
constexpr UINT IDS_TREE_UNSET_HOT = 63005;
// The command messages.
constexpr UINT IDS_TREE_NAME_EXISTS = 65149;
constexpr UINT IDS_TREE_REMOVE_TYPE = 65150;
constexpr UINT IDS_TREE_RENAME_PROMPT = 65151;
constexpr UINT IDS_TREE_NEW_BLOCK_PROMPT = 65152;
constexpr UINT IDS_TREE_SHORT_CODE_PROMPT = 65153;
constexpr UINT IDS_TREE_REMOVE_BLOCK = 65154;
