// Hooks of the window layer: a keyboard hook sees every key press and release that reaches any
// of the program's widgets before it is delivered, as an application-wide event filter. Only
// WH_KEYBOARD exists. User-interface thread only.
#pragma once

#include "platform/ui/UiTypes.h"

constexpr int WH_KEYBOARD = 2;
constexpr int HC_ACTION = 0;

struct HHOOK__;
using HHOOK = HHOOK__*;
// code HC_ACTION, wParam the virtual key, lParam the key flags of WM_KEYDOWN/WM_KEYUP (bit 31
// set for a release). A hook hands the event on with CallNextHookEx; what it returns is not used:
// the key always goes on to its window.
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

// Null for another kind of hook or without a Qt application. The module and thread are not used:
// the hook sees the user-interface thread's keys.
HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
BOOL UnhookWindowsHookEx(HHOOK hhk);
// Calls the hooks installed before hhk.
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
// The hooks installed now; the application's key filter exists while this is above 0.
int GetWindowsHookCount();
