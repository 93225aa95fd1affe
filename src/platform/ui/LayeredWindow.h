// Translucent top-level windows: a window with WS_EX_LAYERED takes an opacity (LWA_ALPHA); taking
// the style away makes it opaque again. Colour keys are not supported (a window region gives a
// window its shape). User-interface thread only.
#pragma once

#include "platform/ui/UiTypes.h"

constexpr DWORD LWA_COLORKEY = 0x00000001;
constexpr DWORD LWA_ALPHA = 0x00000002;

// FALSE for an unknown window, a child window, one without WS_EX_LAYERED or a colour key.
BOOL SetLayeredWindowAttributes(HWND hWnd, COLORREF crKey, BYTE bAlpha, DWORD dwFlags);
// The opacity set last (255 for an opaque window); FALSE as above.
BOOL GetLayeredWindowAttributes(HWND hWnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags);
