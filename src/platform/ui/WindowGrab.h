// CWindowGrab: a window's picture as it is on the screen, for tests that check what a window
// shows: its pixels (COLORREF rows, top to bottom) and a PNG file beside them.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CWnd;

struct tagWINDOW_PICTURE {
    int cx = 0;
    int cy = 0;
    std::vector<COLORREF> pixels;  // cx * cy
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(cx) + static_cast<size_t>(x)]; }
};

class CWindowGrab {
public:
    // The window with its children; empty for a window without widgets.
    static tagWINDOW_PICTURE Grab(CWnd& wnd);
    // Writes the grab to dir/name.png; the file's path, empty on failure.
    static std::string SavePng(CWnd& wnd, const std::string& dir, const std::string& name);
};
