// The application messages the formula library's windows send.
#pragma once

#include "platform/sys/WinMessages.h"

// To a formula tree's notify window, both parameters 0: the selection changed, or the selected
// formula's outputs or parameters were edited.
constexpr UINT WM_FMLTREE_NOTIFY = WM_USER + 105;
static_assert(WM_FMLTREE_NOTIFY == 0x469);

// Posted by the formula player to the active chart view: wParam 0 with the formula's library
// number in lParam (m_nMenuId, found by CFormulaTree::FindByMenuId; applied to the current chart),
// wParam 1 with the combined condition's position in the program's condition tree (shown as a
// mark layer). Never an address: what is gone by the time it arrives finds nothing.
constexpr UINT WM_CHART_APPLY_FORMULA = WM_USER + 336;
