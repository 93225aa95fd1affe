// Handles and records of the window layer. Menu, accelerator, icon, cursor and memory handles
// are ids in tables of their own (never addresses), like window handles; records keep their
// Windows layout where the program stores them.
#pragma once

#include <cstddef>

#include "platform/gdi/GdiTypes.h"
#include "platform/sys/WndHandle.h"

struct HMENU__;
using HMENU = HMENU__*;
struct HACCEL__;
using HACCEL = HACCEL__*;
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;  // cursors are icons with a hot spot, as on Windows
struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;
// A resource module (the program, or one added with AddResourceModule); null means the program.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

using WCHAR = char16_t;
using LPINT = int*;

// No colour (a window without a background brush, a pane without its own colour).
constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// A place in one of the layer's lists (views of a document, documents of a template, templates
// of the application); null ends the walk.
struct POSITION__;
using POSITION = POSITION__*;

// A window's placement as layouts store it: 44 bytes.
struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);
static_assert(offsetof(WINDOWPLACEMENT, rcNormalPosition) == 28);

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

constexpr DWORD TME_HOVER = 0x00000001;
constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_CANCEL = 0x80000000;

struct TRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

// One accelerator: fVirt (FVIRTKEY, FSHIFT, FCONTROL, FALT), a virtual key or a character, and
// the command it sends.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};
using LPACCEL = ACCEL*;
