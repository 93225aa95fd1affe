// The keys a focused text control takes as its own: what it types (letters with or without
// Shift, digits, punctuation, space) and its editing keys (Backspace, Delete, Insert, Home, End,
// the arrows, the clipboard and undo keys with Ctrl). A frame's accelerators and one-key keys
// leave such a key to the control, whatever window holds it, so that a capital T typed into a
// field is a T and not Shift+T's command. User-interface thread only.
#pragma once

#include "platform/sys/WinMessages.h"

// Whether the window is a text control that takes typing: an edit that is not read-only (an
// in-place editor is one), a combo box.
bool IsTypingControl(HWND hWnd);
// Whether the key message (WM_KEYDOWN, WM_KEYUP, WM_CHAR, their WM_SYS forms) goes to the text
// control it is addressed to, before any accelerator: false for another window.
bool IsTextFieldKey(const MSG& msg);
