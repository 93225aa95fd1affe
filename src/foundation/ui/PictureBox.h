// The switch box of the information panel: the box shape with one of two pictures over it.
// User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CDC;

// The pictures (icon resources of the program's own).
constexpr UINT IDR_BOX_PICTURE_FIRST = 207;
constexpr UINT IDR_BOX_PICTURE_SECOND = 206;

// The box shape (DrawBoxShape), then the second picture when asked for and there, else the first
// when there, at (left, top) in its own size, or 0.15 of it when small (printing).
void DrawPictureBox(CDC* pDC, int left, int top, int right, int bottom, BOOL small, BOOL second, BOOL outlineOnly);
