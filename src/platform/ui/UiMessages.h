// Window messages of the layer that the system layer does not name, with their Windows values.
#pragma once

#include "platform/sys/WinMessages.h"

constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_MOUSEHWHEEL = 0x020E;
constexpr UINT WM_MDIACTIVATE = 0x0222;
constexpr UINT WM_DRAWCLIPBOARD = 0x0308;
constexpr UINT WM_CHANGECBCHAIN = 0x030D;
constexpr UINT WM_CLIPBOARDUPDATE = 0x031D;
// The frame's messages: the status prompt, the idle update of its bars, the views' first update.
constexpr UINT WM_SETMESSAGESTRING = 0x0362;
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;
constexpr UINT WM_INITIALUPDATE = 0x0364;
