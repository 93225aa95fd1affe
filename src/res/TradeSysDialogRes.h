// Resource ids of the trading-system test's small windows: signal prices, report, trade details.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_TRADE_SIGNAL_PRICE = 4028;  // "計算交易信號出現的價位"

constexpr int IDC_SIGPRICE_FORECAST = 1881;
constexpr int IDC_SIGPRICE_PROGRESS = 1034;
constexpr int IDC_SIGPRICE_COMPUTE = 1771;
constexpr int IDC_SIGPRICE_TAKE_VIEW = 1772;
constexpr int IDC_SIGPRICE_RESULT = 1711;
constexpr int IDC_SIGPRICE_RANGE = 1712;
constexpr int IDC_SIGPRICE_STEP = 1713;
constexpr int IDC_SIGPRICE_STOCK = 1714;
constexpr int IDC_SIGPRICE_PERIOD = 1715;
constexpr int IDC_SIGPRICE_SYSTEM = 1716;

constexpr UINT IDD_TRADE_REPORT = 293;  // "交易測試報告"
constexpr int IDC_TRADE_REPORT_TEXT = 1711;

constexpr UINT IDD_TRADE_DETAIL = 308;  // "交易詳情報告"
constexpr int IDC_TRADE_DETAIL_LIST = 1701;
constexpr int IDC_TRADE_DETAIL_SUMMARY = 1256;
constexpr int IDC_TRADE_DETAIL_COPY = 1603;
