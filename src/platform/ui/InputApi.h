// The keyboard and mouse state calls of the window layer. The key state is what the program's
// windows have seen of the keyboard (modifiers from the latest input event, other keys from
// their presses and releases). User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/ui/UiTypes.h"

// The high bit (0x8000) is set while the key is down.
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);

BOOL GetCursorPos(LPPOINT lpPoint);
BOOL SetCursorPos(int x, int y);
// Keeps the pointer inside lpRect (screen coordinates) as far as the display allows; null frees
// it. Mouse messages never report a point outside the rectangle.
BOOL ClipCursor(LPCRECT lpRect);
BOOL GetClipCursor(LPRECT lpRect);
// TME_LEAVE: one WM_MOUSELEAVE when the pointer leaves hwndTrack; TME_CANCEL withdraws it.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);
HWND GetCapture();
BOOL ReleaseCapture();
UINT GetDoubleClickTime();

constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
constexpr DWORD MOUSEEVENTF_MOVE = 0x0001;
constexpr DWORD MOUSEEVENTF_LEFTDOWN = 0x0002;
constexpr DWORD MOUSEEVENTF_LEFTUP = 0x0004;
constexpr DWORD MOUSEEVENTF_RIGHTDOWN = 0x0008;
constexpr DWORD MOUSEEVENTF_RIGHTUP = 0x0010;
constexpr DWORD MOUSEEVENTF_MIDDLEDOWN = 0x0020;
constexpr DWORD MOUSEEVENTF_MIDDLEUP = 0x0040;

// Input as if from the devices, delivered at once (tests, remote control). A key goes to the
// widget with the focus, else to the active window; nothing takes it when there is neither.
// Mouse events go to the widget holding the mouse, else to the one under the pointer; a move
// is relative (dx, dy pixels) and the buttons follow the flags in their order.
void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, UINT_PTR dwExtraInfo);
void mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD dwData, UINT_PTR dwExtraInfo);
BOOL MessageBeep(UINT uType);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SM_CXMENUCHECK = 71;
constexpr int SM_CYMENUCHECK = 72;
constexpr int SM_CXMAXIMIZED = 61;
constexpr int SM_CYMAXIMIZED = 62;

// Sizes of the primary screen and of the standard parts of windows; 0 for an unknown index.
int GetSystemMetrics(int nIndex);
