// The after-hours download list "盤後盤後電傳安裝" and its day picker: ids and texts.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/sys/WinMessages.h"

constexpr UINT IDD_DOWNLOAD_DATA = 309;
constexpr UINT IDD_SELE_DAY_DATA = 310;
constexpr UINT ID_DOWNLOAD_DATA = 32913;          // "盤後電傳(&S)"

constexpr int IDC_DL_LIST = 1701;
constexpr int IDC_DL_TREE = 1589;
constexpr int IDC_DL_STOP = 1771;                 // "停止電傳", never enabled
constexpr int IDC_DL_ADD = 1036;                  // "增加電傳"
constexpr int IDC_DL_REMOVE = 1057;               // "移除電傳"
constexpr int IDC_DL_ADD_DAILY = 1773;            // "增加預設時段每日項目"
constexpr int IDC_DL_REMOVE_ALL = 1774;           // "移除全部"
constexpr int IDC_DL_START = 1146;
constexpr int IDC_DL_END = 1147;
constexpr int IDC_DL_SPLITS_ADD = 1791;           // "除權數據安裝為添加方式"
constexpr int IDC_DL_MESSAGE = 1931;
constexpr int IDC_DL_PROGRESS = 1034;
constexpr int IDC_DL_MAKE_QUOTES = 1775;          // "日線生成行情報價", never shown

// The day picker: the range of weekdays and the days picked from it.
constexpr int IDC_SDD_FROM = 1146;
constexpr int IDC_SDD_TO = 1147;
constexpr int IDC_SDD_DAYS = 1701;

constexpr UINT IDS_DL_START_RECEIVER = 64420;     // "需啟動[系統網路接收]\r\n是否啟動或切換接收引擎?"

// From the day picker to the download list, once per picked day: lParam the day's base name
// (a const char*, "%Y%m%d"), valid during the call.
constexpr UINT WM_DOWNLOAD_ADD_NAME = WM_USER + 129;
