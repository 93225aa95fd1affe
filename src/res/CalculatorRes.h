// The investment calculator ("投資小算盤") and its control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_CALCULATOR = 1621;

constexpr UINT IDC_CALC_CODE = 1001;  // the security's code, typed
constexpr UINT IDC_CALC_PICK = 1002;  // "選擇..."
constexpr UINT IDC_CALC_NAME = 1003;

// The number fields, each taking an expression, in the order of their tab stops.
constexpr UINT IDC_CALC_BUY = 1010;
constexpr UINT IDC_CALC_SELL = 1011;
constexpr UINT IDC_CALC_QUANTITY = 1012;
constexpr UINT IDC_CALC_TARGET = 1013;  // the wanted return, percent
constexpr UINT IDC_CALC_FIRST_FIELD = IDC_CALC_BUY;
constexpr UINT IDC_CALC_LAST_FIELD = IDC_CALC_TARGET;

// The results.
constexpr UINT IDC_CALC_BUY_COST = 1020;
constexpr UINT IDC_CALC_SELL_PROCEEDS = 1021;
constexpr UINT IDC_CALC_BUY_FEE = 1022;
constexpr UINT IDC_CALC_SELL_FEE = 1023;  // with the tax
constexpr UINT IDC_CALC_NET = 1024;
constexpr UINT IDC_CALC_RETURN = 1025;
constexpr UINT IDC_CALC_BREAK_EVEN = 1026;
constexpr UINT IDC_CALC_TARGET_PRICE = 1027;

// A field's or result's label: its id and this more.
constexpr UINT IDC_CALC_LABEL = 100;
