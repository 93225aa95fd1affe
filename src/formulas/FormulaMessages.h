// The application messages the formula library's windows send.
#pragma once

#include "platform/sys/WinMessages.h"

// To a formula tree's notify window, both parameters 0: the selection changed, or the selected
// formula's outputs or parameters were edited.
constexpr UINT WM_FMLTREE_NOTIFY = WM_USER + 105;
static_assert(WM_FMLTREE_NOTIFY == 0x469);

// Posted to a chart view (by the formula player and the formula manager): wParam kApplyFormula
// with the formula's library number in lParam (m_nMenuId, found by CFormulaTree::FindByMenuId),
// or kApplyConditions with the combined condition's position in the program's condition tree
// (shown as the screening layer). Never an address: what is gone by the time it arrives finds
// nothing.
constexpr UINT WM_APPLY_FORMULA = WM_USER + 179;
static_assert(WM_APPLY_FORMULA == 0x4B3);
constexpr WPARAM kApplyFormula = 0;
constexpr WPARAM kApplyConditions = 1;
