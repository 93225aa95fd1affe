// Shell_NotifyIcon: an icon of the desktop's notification area (system tray), over Qt's tray
// icon. A click posts the callback message to the window with wParam the icon's id and lParam
// the mouse message (WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP). Without a tray (an offscreen
// or tray-less desktop) NIM_ADD fails and nothing shows. User-interface thread only.
#pragma once

#include "platform/sys/WndHandle.h"
#include "platform/ui/UiTypes.h"

enum : DWORD {
    NIM_ADD = 0,
    NIM_MODIFY = 1,
    NIM_DELETE = 2,
};

enum : UINT {
    NIF_MESSAGE = 0x1,
    NIF_ICON = 0x2,
    NIF_TIP = 0x4,
};

struct NOTIFYICONDATA {
    DWORD cbSize = sizeof(NOTIFYICONDATA);
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    HICON hIcon = nullptr;
    char szTip[128] = {};  // UTF-8
};

BOOL Shell_NotifyIcon(DWORD dwMessage, NOTIFYICONDATA* pData);
