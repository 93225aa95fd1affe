// The history replay dialog (IDD_TIME_TUNNEL), the displayed-range dialog (IDD_TIME_RANGE), the
// main frame's replay command and their control ids and texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_TIME_TUNNEL = 32962;  // the main frame's "訓練模式(&M)"

constexpr UINT IDD_TIME_TUNNEL = 135;
constexpr int IDC_TT_CLOCK = 1008;          // the clock's place
constexpr int IDC_TT_TOGGLE_SIZE = 1075;    // ">>" / "<<"
constexpr int IDC_TT_DATE = 1146;
constexpr int IDC_TT_TIME = 1147;
constexpr int IDC_TT_WARRANT_NOTE = 1165;   // the "(" before the warrants check
constexpr int IDC_TT_INTERVAL_LABEL = 1308;
constexpr int IDC_TT_INTERVAL = 1711;
constexpr int IDC_TT_SPEED = 1712;
constexpr int IDC_TT_PRICE = 1713;
constexpr int IDC_TT_VOLUME = 1714;
constexpr int IDC_TT_FAST_BACK = 1771;
constexpr int IDC_TT_BACK = 1772;
constexpr int IDC_TT_FORWARD = 1773;
constexpr int IDC_TT_FAST_FORWARD = 1774;
constexpr int IDC_TT_AUTO = 1775;
constexpr int IDC_TT_LONG_BUY = 1776;
constexpr int IDC_TT_LONG_SELL = 1777;
constexpr int IDC_TT_REMOVE = 1778;
constexpr int IDC_TT_VIEW = 1779;
constexpr int IDC_TT_RANDOM = 1780;
constexpr int IDC_TT_SHORT_OPEN = 1781;
constexpr int IDC_TT_SHORT_CLOSE = 1782;
constexpr int IDC_TT_TRADING = 1791;
constexpr int IDC_TT_BY_BAR = 1792;
constexpr int IDC_TT_RECALL = 1793;
constexpr int IDC_TT_RANDOM_FACTOR = 1795;
constexpr int IDC_TT_FROM_MARKET = 1796;
constexpr int IDC_TT_NO_WARRANTS = 1797;
constexpr int IDC_TT_INTERVAL_SPIN = 1831;
constexpr int IDC_TT_SPEED_SPIN = 1832;
constexpr int IDC_TT_SECONDS = 1851;
constexpr int IDC_TT_MINUTES = 1852;
constexpr int IDC_TT_DAYS = 1853;
constexpr int IDC_TT_STATUS = 1931;

constexpr UINT IDD_TIME_RANGE = 2054;
constexpr int IDC_TR_START = 1146;
constexpr int IDC_TR_END = 1147;
constexpr int IDC_TR_START_ON = 1791;
constexpr int IDC_TR_END_ON = 1792;
constexpr int IDC_TR_LOCK = 1793;

constexpr UINT IDS_TT_NO_CASH = 64360;       // "資金餘額不足"
constexpr UINT IDS_TT_CASH = 64887;          // "資金餘額:%.2f 可買:%d\r\n"
constexpr UINT IDS_TT_HOLDING = 64888;       // "持倉量: %d  市值:%.2f\r\n"
constexpr UINT IDS_TT_PROFIT = 64889;        // "歷史盈虧: %.2f 浮盈:%.2f"
