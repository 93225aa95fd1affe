// Icons and bitmaps of the resource tables: icons as HICON handles (drawn into any context),
// bitmap resources into a CBitmap. User-interface thread only.
#pragma once

#include "platform/ui/UiTypes.h"

class CBitmap;
class CDC;
class QImage;

// The icon resource of that number, made once and kept; null when there is none.
HICON LoadIcon(HINSTANCE hInstance, UINT nIDResource);
// FALSE for an unknown handle or an icon of the resource tables (those stay).
BOOL DestroyIcon(HICON hIcon);
// Draws the icon with its top-left corner at (x, y) (logical), scaled to cx x cy when they are
// not 0, over what is there.
BOOL DrawIconEx(CDC* pDC, int x, int y, HICON hIcon, int cxWidth = 0, int cyWidth = 0);
BOOL DrawIcon(CDC* pDC, int x, int y, HICON hIcon);
// The width and height of an icon; 0 x 0 for an unknown handle.
SIZE GetIconSize(HICON hIcon);

// The tiles of a bitmap resource side by side, with transparent pixels in the mask colour
// RGB(255, 0, 255). FALSE, the bitmap unchanged, when there is no such resource.
BOOL AfxLoadBitmap(CBitmap* pBitmap, UINT nIDResource);

// Platform side: an icon made from an image (the caller destroys it), and an icon's picture.
HICON CreateIconFromImage(const QImage& image);
QImage GetIconImage(HICON hIcon);
