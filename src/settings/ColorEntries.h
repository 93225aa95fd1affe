// The forty colours of a colour scheme, in the order of the look page that lists them: their
// names and the built-in screen values. The chart colour table keeps its live entries in this
// order, so entry N of a scheme is colour-table entry N everywhere.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"

constexpr int kSchemeColors = 40;
constexpr int kIndicatorLineColors = 16;

enum : int {
    CLR_CHART_BACK = 0,     // "圖形背景"
    CLR_CHART_TEXT,         // "圖形文字"
    CLR_AXIS_LINE,          // "坐標軸線"
    CLR_AXIS_TEXT,          // "坐標數字"
    CLR_UP_BAR,             // "陽線"
    CLR_DOWN_BAR,           // "陰線"
    CLR_OHLC_BAR,           // "美國線"
    CLR_DRAWING,            // "自畫線"
    CLR_LIST_BACK1,         // "列表背景1"
    CLR_LIST_BACK2,         // "列表背景2"
    CLR_LIST_RISE,          // "列表上漲字"
    CLR_LIST_FLAT,          // "列表平盤字"
    CLR_LIST_FALL,          // "列表下跌字"
    CLR_LIST_LINE,          // "列表框線"
    CLR_STK_CODE,           // "品種代碼"
    CLR_STK_NAME,           // "品種名稱"
    CLR_LABEL_TEXT,         // "標籤文字"
    CLR_DATA_TEXT,          // "數據文字"
    CLR_INFO_TEXT,          // "資料文字"
    CLR_RECALL_BACK,        // "歷史回憶背景"
    CLR_HIGHLIGHT_BACK,     // "高亮背景色"
    CLR_COST_PROFIT,        // "成本獲利盤"
    CLR_COST_TRAPPED,       // "成本套牢盤"
    CLR_COST_AVERAGE,       // "平均成本"
    CLR_INDICATOR_LINE1,    // "指標線" 1 .. 16: the series colours
};

struct tagCOLOR_ENTRY {
    const char* szName;  // the indicator lines share one name, numbered by GetColorEntryName
    COLORREF crScreen;   // built-in value of the screen scheme
};

// kSchemeColors entries.
const tagCOLOR_ENTRY* GetColorEntries();
// The name the look page shows: "指標線1" .. "指標線16" for the series colours. Empty outside 0..39.
std::string GetColorEntryName(int entry);
