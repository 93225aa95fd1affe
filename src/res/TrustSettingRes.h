// The order settings sheet ("委託選項"): its general and password pages.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_TRUST_SETTING_GEN = 457;   // "通用設定"
constexpr UINT IDD_TRUST_SETTING_PASS = 465;  // "修改密碼"

// General page.
constexpr int IDC_TSG_SEND_WITHOUT_CONFIRM = 1273;
constexpr int IDC_TSG_AUTO_DEL_PRE_WT = 1275;
constexpr int IDC_TSG_AUTO_RESET_WT_BAR = 1276;
constexpr int IDC_TSG_PRICE_STEPS = 1277;
constexpr int IDC_TSG_AUTO_PRICE = 1293;
constexpr int IDC_TSG_ALERT_CLIENT = 1294;
constexpr int IDC_TSG_ONE_KEY_LOTS = 1711;
constexpr int IDC_TSG_ALERT_SOUND = 1712;
constexpr int IDC_TSG_CJ_SOUND = 1713;
constexpr int IDC_TSG_BROWSE_ALERT_SOUND = 1771;
constexpr int IDC_TSG_BROWSE_CJ_SOUND = 1772;
constexpr int IDC_TSG_ACCEL_OVERRIDE = 1791;
constexpr int IDC_TSG_FNC_SEND_WITHOUT_CONFIRM = 1792;

// Password page.
constexpr int IDC_TSP_KIND = 1795;
constexpr int IDC_TSP_OLD = 1796;
constexpr int IDC_TSP_NEW = 1797;
constexpr int IDC_TSP_REPEAT = 1798;
constexpr int IDC_TSP_CONFIRM = 1771;  // "確認"
