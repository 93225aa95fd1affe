// The tick list window's dialog, its controls and texts, and the chart commands that open it.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_TICK_LIST = 405;
constexpr int IDC_TICK_LIST = 1701;
constexpr int IDC_TICK_PRICE_VOL = 1702;
constexpr int IDC_TICK_LOWER = 1711;
constexpr int IDC_TICK_UPPER = 1712;
constexpr int IDC_TICK_COPY = 1771;
constexpr int IDC_TICK_FILTER = 1791;
constexpr int IDC_TICK_LOWER_LABEL = 1931;
constexpr int IDC_TICK_LOWER_UNIT = 1932;
constexpr int IDC_TICK_SUMMARY = 1933;
constexpr int IDC_TICK_BIG_TOTALS = 1934;
constexpr int IDC_TICK_BIG_NOTE = 1935;
constexpr int IDC_TICK_UPPER_LABEL = 1936;
constexpr int IDC_TICK_UPPER_UNIT = 1937;

constexpr UINT IDS_TICK_PRICE = 62310;        // "成交價"
constexpr UINT IDS_TICK_VOLUME = 62311;       // "成交量"
constexpr UINT IDS_TICK_TIME = 62312;         // "時間"
constexpr UINT IDS_TICK_PRICE_VOL = 62313;    // "分價分量"
constexpr UINT IDS_TICK_DETAILS = 62314;      // "成交明細"
constexpr UINT IDS_TICK_TOTAL_AMOUNT = 62315; // "總額"
constexpr UINT IDS_TICK_TOTAL_VOLUME = 62316; // "總量"
constexpr UINT IDS_TICK_AMOUNT = 62317;       // "成交額"
constexpr UINT IDS_TICK_BID = 62028;          // "買一價"
constexpr UINT IDS_TICK_ASK = 62034;          // "賣一價"

constexpr UINT ID_TICK_DETAILS = 33142;    // "成交明細" of the chart view
constexpr UINT ID_TICK_PRICE_VOL = 33143;  // "分價分量"
