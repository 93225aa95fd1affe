// The application messages the widgets send.
#pragma once

#include "platform/sys/WinMessages.h"

// To the progress pop-up's window: wParam the position, 0 for one step.
constexpr UINT WM_PROGRESS_SETPOS = WM_USER + 0x139;
// To the progress pop-up's window: show the latest text.
constexpr UINT WM_PROGRESS_SETTEXT = WM_USER + 0x13A;
// To the progress pop-up's window: take the latest range and step.
constexpr UINT WM_PROGRESS_SETRANGE = WM_USER + 0x13B;
// A modeless message box to itself: its window goes once the button that ended it is done.
constexpr UINT WM_MYMSGBOX_DESTROY = WM_USER + 0x13D;
// To a coloured radio button's parent, wParam the button's control id: it gained or lost the focus.
constexpr UINT WM_COLORRADIO_FOCUS = WM_USER + 206;
constexpr UINT WM_COLORRADIO_KILLFOCUS = WM_USER + 207;
// To a chart window: draw yourself into the context (CDC*) in lParam, over the whole
// rectangle the sender asked for (wParam 0). The chart picture saver sends it.
constexpr UINT WM_DRAW_TO_DC = WM_USER + 191;
