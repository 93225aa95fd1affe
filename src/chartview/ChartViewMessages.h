// Messages the chart view receives beyond those of the shell (ShellMessages.h). A security in a
// posted message travels as a ticket (CStkTickets); the sent ones may pass addresses valid for
// the call.
#pragma once

#include "app/ShellMessages.h"
#include "formulas/FormulaMessages.h"      // WM_APPLY_FORMULA
#include "screening/ScreeningMessages.h"  // WM_SET_GROUP_PARAMS

// Lay down simulated bars: wParam their count, lParam the template bar (const tagHISDATA*), sent.
constexpr UINT WM_SIMULATED_KLINES = WM_USER + 113;
// The view's own deferred data request: wParam the request kind, lParam a ticket, posted.
constexpr UINT WM_REQUEST_STK_DATA = WM_USER + 126;
// Drawings were removed, imported or reloaded: wParam, lParam 0.
constexpr UINT WM_DRAWINGS_CHANGED = WM_USER + 192;

// Commands on the view's formulas: the library formula kFormulaMenuIdBase + its number, and the
// removal of the selected formula, layer or indicator chart.
constexpr UINT ID_FORMULA_FIRST = 60000;
constexpr UINT ID_FORMULA_LAST = 61999;
constexpr UINT ID_REMOVE_FORMULA = 34013;

// The bar and axis dialogs: add simulated day bars after the last one, edit or remove the bar
// under the cursor, the main chart's Y-axis scale ("內容...").
constexpr UINT ID_ADD_SIMULATED_KLINES = 32959;
constexpr UINT ID_EDIT_KLINE = 33153;
constexpr UINT ID_YAXIS_PROPERTIES = 33295;
// The template manager and the distribution of the selected indicator over the list's block.
constexpr UINT ID_TEMPLATE_MANAGER = 33157;
constexpr UINT ID_INDICATOR_DISTRIBUTION = 33206;
