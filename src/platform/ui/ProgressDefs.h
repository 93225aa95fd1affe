// Progress bar styles and messages, with their Windows values.
#pragma once

#include "platform/sys/WinMessages.h"

constexpr DWORD PBS_SMOOTH = 0x0001;
constexpr DWORD PBS_VERTICAL = 0x0004;
constexpr DWORD PBS_MARQUEE = 0x0008;

// Numbers from WM_USER up belong to the window class, so the same value means something else to
// another kind of control.
constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;
constexpr UINT PBM_SETBARCOLOR = WM_USER + 9;

// Receives both bounds of PBM_GETRANGE in full int width.
struct PBRANGE {
    int iLow;
    int iHigh;
};
