// The messages the quote lists send.
#pragma once

#include "platform/sys/WinMessages.h"

// Sent by a sheet-tab strip (wParam its id 12562, lParam a SheetNotify): code 0 to the strip's
// list for a click on a tab's left edge, 2 to the list before a tab is activated, 1 to the list's
// parent after the active tab changed.
constexpr UINT WM_SHEET_BLOCK_SELECT = WM_USER + 100;

// Show this block: wParam 0, lParam a CStkBlock*; sent by the analysis, screening, alert and
// account-book windows.
constexpr UINT WM_SHOW_BLOCK = WM_USER + 111;
// One step of the changed-field fade of a quote list (also its timer 4). wParam, lParam 0.
constexpr UINT WM_LIST_FLASH_STEP = WM_USER + 137;

// Sent by a block tree to its notify window after every selection it handled; wParam and lParam
// 0. The window asks the tree for the selected category and block.
constexpr UINT WM_STKTREE_SELCHANGE = WM_USER + 106;
