// The messages a worker thread posts to the window that started it, shared by the screening,
// back-test and alert workers.
#pragma once

#include "platform/sys/WinMessages.h"

// Posted by a worker when its run or pass ended (wParam: the worker's reason, 0 done).
constexpr UINT WM_WORK_DONE = WM_USER + 135;
// One item finished, lParam the item.
constexpr UINT WM_WORK_PROGRESS = WM_USER + 136;
static_assert(WM_WORK_DONE == 0x487 && WM_WORK_PROGRESS == 0x488);
