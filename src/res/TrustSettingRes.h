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

// Per-contract page.
constexpr UINT IDD_TRUST_SETTING = 438;  // "合約個性設定"
constexpr int IDC_TS_REMOVE = 1207;          // "移除"
constexpr int IDC_TS_LOSS_PERCENT = 1215;
constexpr int IDC_TS_PROFIT_STEPS = 1216;
constexpr int IDC_TS_PROFIT_PERCENT = 1217;
constexpr int IDC_TS_LOSS_STEPS = 1235;
constexpr int IDC_TS_LOSS_BY_PERCENT = 1236;    // radio "止損價差百分之"
constexpr int IDC_TS_LOSS_BY_STEPS = 1237;      // radio "止損價差"
constexpr int IDC_TS_PROFIT_BY_PERCENT = 1238;  // radio "止贏價差百分之"
constexpr int IDC_TS_PROFIT_BY_STEPS = 1239;    // radio "止贏價差"
constexpr int IDC_TS_DEFAULT_LOTS = 1240;
constexpr int IDC_TS_CONTRACTS = 1241;
constexpr int IDC_TS_CLOSE_REVERSE = 1242;      // radio "反向"
constexpr int IDC_TS_CLOSE_STEPS = 1243;
constexpr int IDC_TS_CONFIGS = 1701;
constexpr int IDC_TS_CLOSE_BEST = 1853;         // radio "買一賣一價發出"
constexpr int IDC_TS_CLOSE_LIMIT = 1854;        // radio "市價(反向漲跌停價發出)", hidden
