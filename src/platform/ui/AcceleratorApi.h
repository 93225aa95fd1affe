// Accelerator tables: key combinations that send commands. A table from the resource tables is
// made once and shared; one made with CreateAcceleratorTable belongs to the caller.
// TranslateAccelerator turns a matching key-down (or character) into WM_COMMAND for hWnd, with
// HIWORD(wParam) 1, as on Windows. User-interface thread only.
#pragma once

#include "platform/sys/WinMessages.h"
#include "platform/ui/UiTypes.h"

HACCEL CreateAcceleratorTable(const ACCEL* paccel, int cAccel);
// Null when there is no such resource.
HACCEL LoadAccelerators(HINSTANCE hInstance, UINT nIDResource);
BOOL DestroyAcceleratorTable(HACCEL hAccel);
// The entries copied (all of them when lpAccelDst is null: their count).
int CopyAcceleratorTable(HACCEL hAccelSrc, LPACCEL lpAccelDst, int cAccelEntries);
// The entry the key message matches, whatever the window's state; null when none. It lives as
// long as its table.
const ACCEL* FindAccelerator(HACCEL hAccTable, const MSG& msg);
// Nonzero when the message matched an entry and the command was sent; 0 for a disabled window
// and for a key a focused text field takes (IsTextFieldKey).
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);
