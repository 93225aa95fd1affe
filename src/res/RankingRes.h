// The ranking window's dialog, its controls, its list menu and the main frame's commands that
// open it.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_SORTED_LISTS = 294;
constexpr int IDC_SORTED_LIST_FIRST = 1701;   // the nine lists 1701..1709
constexpr int IDC_SORTED_LABEL_FIRST = 1931;  // their labels 1931..1939
constexpr int kSortedLists = 9;

// The list's context menu: the kinds 37121 + kind, the orders and the window-wide switches.
constexpr UINT ID_RANKING_KIND_FIRST = 37121;
constexpr UINT ID_RANKING_KIND_LAST = 37138;  // the range the list takes; past 37133 does nothing
constexpr UINT ID_RANKING_ASCENDING = 32983;   // "升序"
constexpr UINT ID_RANKING_DESCENDING = 32984;  // "降序"
constexpr UINT ID_RANKING_SYNC_LOCK = 32968;   // "同步鎖定"
constexpr UINT ID_RANKING_SHOW_CODE = 33186;   // "顯示股票代碼"
constexpr UINT ID_RANKING_REFRESH = 32936;     // "更新"

// The main frame's commands: the shared document's block, and markets 1 to 4.
constexpr UINT ID_RANKING_BLOCK = 32888;  // "綜合排名(81)"
constexpr UINT ID_RANKING_MARKET_1 = 33388;
constexpr UINT ID_RANKING_MARKET_2 = 33389;
constexpr UINT ID_RANKING_MARKET_3 = 33394;
constexpr UINT ID_RANKING_MARKET_4 = 33395;
