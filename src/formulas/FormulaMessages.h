// The application messages the formula library's windows send.
#pragma once

#include "platform/sys/WinMessages.h"

// To a formula tree's notify window, both parameters 0: the selection changed, or the selected
// formula's outputs or parameters were edited.
constexpr UINT WM_FMLTREE_NOTIFY = WM_USER + 105;
static_assert(WM_FMLTREE_NOTIFY == 0x469);

// Posted by the formula player to the active chart view: wParam 0 with a CFormula* of the
// program's library in lParam (applied to the current chart), wParam 1 with a
// CCombineCondition* (shown as a mark layer). The chart view checks the pointer against the
// library and the condition tree before using it.
constexpr UINT WM_CHART_APPLY_FORMULA = WM_USER + 336;
