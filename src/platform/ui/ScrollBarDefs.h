// Scroll bar control styles, with their Windows values. A bar control reports to its parent with
// WM_HSCROLL or WM_VSCROLL and the SB_* codes of ScrollDefs.h, lParam the bar's handle.
#pragma once

#include "platform/base/WinTypes.h"

constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr DWORD SBS_TOPALIGN = 0x0002;
constexpr DWORD SBS_LEFTALIGN = 0x0002;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;
constexpr DWORD SBS_SIZEBOX = 0x0008;
