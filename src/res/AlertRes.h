// The alert manager: its window, controls, context menu, commands and texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_ALERT_MANAGE = 283;        // "預警管理"
constexpr UINT IDR_ALERT_RECORD_MENU = 1758;  // the fired-alert list's context menu
constexpr UINT ID_ALERT_SYSTEM = 32929;       // "預警系統": opens the manager

constexpr int IDC_ALERT_CONDITIONS = 1701;
constexpr int IDC_ALERT_RECORDS = 1702;
constexpr int IDC_ALERT_ADD = 1172;
constexpr int IDC_ALERT_MODIFY = 1174;
constexpr int IDC_ALERT_REMOVE = 1057;
constexpr int IDC_ALERT_START_STOP = 1771;
constexpr int IDC_ALERT_CLOSE = 1173;
constexpr int IDC_ALERT_ANALYSIS = 1773;
constexpr int IDC_ALERT_COUNT = 1455;
constexpr int IDC_ALERT_SHOW_HIDE = 1774;
constexpr int IDC_ALERT_CONTINUOUS = 1791;
constexpr int IDC_ALERT_AUTO_START = 1792;

constexpr UINT ID_ALERT_VIEW_CHART = 33117;     // "檢視圖形"
constexpr UINT ID_ALERT_ADD_TO_BLOCK = 32885;   // "加入到板塊"
constexpr UINT ID_ALERT_REMOVE_RECORDS = 33163; // "移除記錄"
constexpr UINT ID_ALERT_CLEAR_RECORDS = 33164;  // "清空記錄"
constexpr UINT ID_ALERT_COPY_RECORDS = 33077;   // "複製數據"

constexpr UINT IDS_ALERT_KIND_FIRST = 63129;    // + kind: the kind's name
constexpr UINT IDS_ALERT_REMOVE_CONDITION = 64328;
constexpr UINT IDS_ALERT_COUNT = 64860;
constexpr UINT IDS_ALERT_COPY_TIME = 64861;
constexpr UINT IDS_ALERT_STOCK_COUNT = 64862;
constexpr UINT IDS_ALERT_TITLE = 64863;
