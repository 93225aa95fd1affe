// Window messages that the foundation's classes post.
#pragma once

#include "platform/sys/WinMessages.h"

// CDataWnd: the next queued entry waits (wParam and lParam unused).
constexpr UINT WM_DATAWND_DATA = WM_USER + 1;
// CSimpleLog: a copy of a written line; lParam is a new[] char array, NUL-terminated, that the
// receiving window owns and deletes with delete[]. wParam 0.
constexpr UINT WM_LOG_LINE = WM_APP + 0x1001;
