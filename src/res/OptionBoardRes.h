// The options price pane's list menu: its resource id and commands.
#pragma once

#include "platform/base/WinTypes.h"

constexpr int IDR_OPTION_LIST_MENU = 1850;
constexpr UINT ID_OPTION_LIST_FIRST = 34151;  // "報價", "希臘值", "波動率": the pane's lists 0 to 2
constexpr UINT ID_OPTION_LIST_LAST = 34153;
constexpr UINT ID_OPTION_LIST_COLUMNS = 34154;  // "欄位設定..."
constexpr UINT ID_OPTION_LIST_CALC = 34155;     // "期權小算盤": the contract under the click
