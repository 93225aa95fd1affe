// The application messages of the alert check pass, to the alert manager window.
#pragma once

#include "screening/ScreeningMessages.h"

// WM_WORK_DONE: posted by the worker when its pass ended. WM_WORK_PROGRESS: sent (the pass
// waits) for each fire; lParam the new CAlertRecord.

// Posted before each condition, lParam the CAlertCondition; once more with 0 after the pass.
constexpr UINT WM_ALERT_CHECKING = WM_USER + 139;
static_assert(WM_WORK_DONE == 0x487 && WM_WORK_PROGRESS == 0x488 && WM_ALERT_CHECKING == 0x48B);
