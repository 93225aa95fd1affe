// The chart view's commands that choose formulas and templates and act on the selected formula.
#pragma once

#include "platform/base/WinTypes.h"

// Entry i of the common-indicator list; slot i of the special indicators.
constexpr UINT ID_COMMON_FORMULA_FIRST = 10036;
constexpr UINT ID_COMMON_FORMULA_LAST = 15999;
constexpr UINT ID_SPECIAL_INDI_FIRST = 3800;
constexpr UINT ID_SPECIAL_INDI_LAST = 3999;
// Template i of the template list: applied (group 0), bound to the security (1), to its kind (2)
// or to the period (3); command 3000 + 200 group + i.
constexpr UINT ID_TEMPLATE_FIRST = 3000;
constexpr UINT ID_TEMPLATE_LAST = 3799;

constexpr UINT ID_SET_BROWSE_FORMULA = 32786;     // "設定指標及參數(&I)"
constexpr UINT ID_CHOOSE_INDICATOR = 32787;       // "選擇指標(&I)\tF3"
constexpr UINT ID_REMOVE_SIGNALS = 32864;         // "移除交易信號(&L)\tShift_Del"
constexpr UINT ID_EXPORT_FORMULA = 32938;         // "匯出公式"
constexpr UINT ID_SCREEN_WITH_FORMULA = 32976;    // "條件選股"
constexpr UINT ID_SHOW_TRADE_SIGNALS = 32983;     // "顯示交易信號(&I)\tCtrl+F6"
constexpr UINT ID_SAVE_TEMPLATE = 33067;          // "存檔指標模組(&U)"
constexpr UINT ID_AUTO_BIND_TEMPLATE = 33068;     // "自動綁定模組(&N)"
constexpr UINT ID_SIGNAL_PRICE = 33331;           // "預測信號價位"
constexpr UINT ID_MAKE_COMMON_FORMULA = 34008;    // "設為常用指標"
constexpr UINT ID_FORMULA_USAGE = 34106;          // "指標用法說明"
constexpr UINT ID_EDIT_FORMULA = 1631;            // "修改公式"
