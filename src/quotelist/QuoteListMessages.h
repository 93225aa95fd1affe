// The messages the quote lists send.
#pragma once

#include "platform/sys/WinMessages.h"

// Sent by a block tree to its notify window after every selection it handled; wParam and lParam
// 0. The window asks the tree for the selected category and block.
constexpr UINT WM_STKTREE_SELCHANGE = WM_USER + 106;
