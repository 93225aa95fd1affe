// The application messages the formula library's windows send.
#pragma once

#include "platform/sys/WinMessages.h"

// To a formula tree's notify window, both parameters 0: the selection changed, or the selected
// formula's outputs or parameters were edited.
constexpr UINT WM_FMLTREE_NOTIFY = WM_USER + 105;
static_assert(WM_FMLTREE_NOTIFY == 0x469);
