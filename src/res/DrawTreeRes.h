// The drawing tree's context menu and the drawing file commands (also sent by the chart view).
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDR_DRAW_TREE_MENU = 402;

constexpr UINT ID_DRAW_VIEW = 33117;         // "檢視(雙擊)"
constexpr UINT ID_DRAW_DETAILS = 33204;      // "統計畫線"
constexpr UINT ID_DRAW_REMOVE = 33058;       // "移除畫線"
constexpr UINT ID_DRAW_IMPORT = 33909;       // "匯入畫線"
constexpr UINT ID_DRAW_IMPORT_TEMP = 33911;  // "臨時匯入"
constexpr UINT ID_DRAW_EXPORT = 33910;       // "匯出畫線"
constexpr UINT ID_DRAW_SAVE_AS = 33905;      // "另存為..."
constexpr UINT ID_DRAW_OPEN_FILE = 33906;    // "開啟檔案"
constexpr UINT ID_DRAW_DEFAULT_FILE = 33907; // "恢復預設"
