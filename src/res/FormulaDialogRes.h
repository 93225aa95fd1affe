// The formula library's dialogs and the controls of its windows, with their ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_FNC_INSERT = 190;        // "插入函數", the function reference
constexpr UINT IDD_INDI_ENTER = 362;        // "指標買入信號"
constexpr UINT IDD_INDI_REFRESH = 428;      // "自設指標自動更新設定"
constexpr UINT IDD_STOP_SET = 183;          // "交易系統止損平倉條件"
constexpr UINT IDD_PARAM_PANEL = 305;       // the parameter value panel (a child)

// The function reference.
constexpr int IDC_FNC_CATEGORIES = 1701;
constexpr int IDC_FNC_FUNCTIONS = 1702;
constexpr int IDC_FNC_DESCRIPTION = 1711;
constexpr int IDC_FNC_COUNT = 1901;

// The buy signal of an indicator.
constexpr int IDC_ENTER_ON = 1791;
constexpr int IDC_ENTER_LINE = 1881;
constexpr int IDC_ENTER_COMPARE = 1882;
constexpr int IDC_ENTER_FIRST = 1883;
constexpr int IDC_ENTER_SECOND = 1884;
constexpr int IDC_ENTER_BETWEEN = 1931;  // before the second operand
constexpr int IDC_ENTER_AFTER = 1932;    // after it

// The refresh interval of the indicator report.
constexpr int IDC_REFRESH_SECONDS = 1711;

// The stop rules of a trading system: each rule's check box and its fields.
constexpr int IDC_STOP_TAKE_PROFIT = 1791;
constexpr int IDC_STOP_LOSS = 1792;
constexpr int IDC_STOP_RETREAT = 1793;
constexpr int IDC_STOP_SIDEWAYS = 1794;
constexpr int IDC_STOP_TAKE_PROFIT_PCT = 1711;
constexpr int IDC_STOP_LOSS_PCT = 1712;
constexpr int IDC_STOP_RETREAT_BARS = 1713;
constexpr int IDC_STOP_RETREAT_PCT = 1714;
constexpr int IDC_STOP_SIDEWAYS_BARS = 1715;
constexpr int IDC_STOP_SIDEWAYS_PCT = 1716;

// The formula tree in the dialogs that hold one.
constexpr int IDC_FML_TREE = 1589;

// The formula-and-condition page and the formula picker built on it.
constexpr UINT IDD_SELE_FML = 361;             // "選擇指標"
constexpr int IDC_SELE_LINE = 1881;            // output line (or signal)
constexpr int IDC_SELE_COMPARE = 1882;
constexpr int IDC_SELE_FIRST = 1883;
constexpr int IDC_SELE_SECOND = 1884;
constexpr int IDC_SELE_PERIOD = 1885;
constexpr int IDC_SELE_LINE_LABEL = 1931;
constexpr int IDC_SELE_BETWEEN = 1933;         // before the second operand
constexpr int IDC_SELE_AFTER = 1934;           // after it
constexpr int IDC_SELE_PERIOD_LABEL = 1935;
constexpr int IDC_SELE_DECIMALS_LABEL = 1936;
constexpr int IDC_SELE_DECIMALS = 1712;
constexpr int IDC_SELE_SIGN_COLOR = 1792;
constexpr int IDC_SELE_PARAMS = 1268;          // the parameter panel's place; a combined condition's text
