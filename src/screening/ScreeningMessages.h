// The application messages of the screening windows and of the pickers of formulas and conditions.
#pragma once

#include "platform/sys/WinMessages.h"

// To a formula-and-condition page's notify window: its tree chose a formula (the formula tree's
// WM_FMLTREE_NOTIFY).
constexpr UINT WM_FORMULA_SELECTED = WM_USER + 105;
// A condition page to its dialog, wParam 1 or 0: whether Start or OK may be enabled.
constexpr UINT WM_ENABLE_START = WM_USER + 106;
// To a chart view, sent: recalculate the series group (wParam, null for the selected one) with
// the 16 parameter values lParam points to.
constexpr UINT WM_SET_GROUP_PARAMS = WM_USER + 117;
// Posted by a batch worker (a screening, a test, an alert pass) when its run ended.
constexpr UINT WM_WORK_DONE = WM_USER + 135;
// One item of a worker's run finished.
constexpr UINT WM_WORK_PROGRESS = WM_USER + 136;
static_assert(WM_WORK_DONE == 0x487 && WM_WORK_PROGRESS == 0x488);
static_assert(WM_FORMULA_SELECTED == 0x469 && WM_ENABLE_START == 0x46A && WM_SET_GROUP_PARAMS == 0x475);
