// The option calculator ("期權小算盤") and its control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_CALC_OPTION = 1620;

constexpr UINT IDC_COC_TAB = 1000;  // "單一期權", "部位損益"

// The single option's page; the position page prices its legs with the same market fields.
constexpr UINT IDC_COC_CONTRACT = 1001;  // a contract code
constexpr UINT IDC_COC_FILL = 1002;      // "帶入"
constexpr UINT IDC_COC_SIDE = 1003;      // Call, Put
constexpr UINT IDC_COC_FORM = 1004;      // 現貨, 期貨
constexpr UINT IDC_COC_UNDERLYING = 1005;
constexpr UINT IDC_COC_STRIKE = 1006;
constexpr UINT IDC_COC_DAYS = 1007;
constexpr UINT IDC_COC_RATE = 1008;
constexpr UINT IDC_COC_VOLATILITY = 1009;
constexpr UINT IDC_COC_DIVIDEND = 1010;
constexpr UINT IDC_COC_PRICE = 1011;     // the market price the implied volatility is of
constexpr UINT IDC_COC_CALC = 1012;      // "計算"
constexpr UINT IDC_COC_IMPLIED = 1013;   // "隱含波動率"
constexpr UINT IDC_COC_RESULT = 1014;

// The position's page: a strategy's fields, and the second one's at IDC_COC_SECOND_OFFSET more.
constexpr UINT IDC_COC_STRATEGY = 1020;
constexpr UINT IDC_COC_LEG_STRIKE = 1021;   // three
constexpr UINT IDC_COC_LEG_PREMIUM = 1024;  // three
constexpr UINT IDC_COC_QUANTITY = 1027;
constexpr UINT IDC_COC_SECOND_OFFSET = 20;
constexpr UINT IDC_COC_SECOND = 1060;       // "加入第二策略"
constexpr UINT IDC_COC_STEP = 1061;
constexpr UINT IDC_COC_POSITION = 1062;     // "計算損益"
constexpr UINT IDC_COC_SHOW = 1063;         // "顯示於圖形"
constexpr UINT IDC_COC_POSITION_RESULT = 1064;

// A field's label and unit: its id and these more. Ids of which the last two digits are below 20
// (1001 to 1019, with labels and units) are the single option's page, the others the position's.
constexpr UINT IDC_COC_LABEL = 100;
constexpr UINT IDC_COC_UNIT = 200;
constexpr UINT IDC_COC_FIRST = IDC_COC_CONTRACT;
constexpr UINT IDC_COC_LAST = IDC_COC_POSITION_RESULT + IDC_COC_UNIT;
constexpr UINT IDC_COC_PAGE_SPLIT = 20;
