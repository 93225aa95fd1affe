// The clipboard: text in and out, in the Windows calls' form (CF_UNICODETEXT as UTF-16 with a
// terminating zero, CF_TEXT as the program's UTF-8) and as plain UTF-8 helpers, pictures
// (CF_BITMAP) as copies of a bitmap, and the change
// notifications: the viewer chain (WM_DRAWCLIPBOARD to its first window, which passes it on;
// WM_CHANGECBCHAIN when a window leaves) and format listeners (WM_CLIPBOARDUPDATE).
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/UiTypes.h"

class CBitmap;

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_UNICODETEXT = 13;

// Only one window has the clipboard open at a time.
BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block (the caller must not free it); null on failure.
HGLOBAL SetClipboardData(UINT uFormat, HGLOBAL hMem);
// A block owned by the clipboard, valid until CloseClipboard; null when there is no such data.
HGLOBAL GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);
// The first format of the list the clipboard holds; 0 when it is empty, -1 when it holds none
// of them.
int GetPriorityClipboardFormat(const UINT* paFormatPriorityList, int cFormats);

// Joins the viewer chain at its head; the previous head (the next window to pass
// WM_DRAWCLIPBOARD to), null when none. The new viewer gets WM_DRAWCLIPBOARD at once.
HWND SetClipboardViewer(HWND hWndNewViewer);
BOOL ChangeClipboardChain(HWND hWndRemove, HWND hWndNewNext);
BOOL AddClipboardFormatListener(HWND hWnd);
BOOL RemoveClipboardFormatListener(HWND hWnd);

// With the clipboard open: a copy of the bitmap goes there; FALSE when it is not open or the
// bitmap is empty.
BOOL SetClipboardBitmap(const CBitmap& bitmap);
// A copy of the clipboard's picture; FALSE, the bitmap unchanged, when it holds none.
BOOL GetClipboardBitmap(CBitmap* pBitmap);

BOOL SetClipboardText(const std::string& text);
std::string GetClipboardText();
