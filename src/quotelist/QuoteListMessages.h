// The messages the quote lists send.
#pragma once

#include "platform/sys/WinMessages.h"

// A quote list asks its owner how to draw a cell: wParam 0, lParam an LXHDREX; non-zero when
// answered.
constexpr UINT WM_LIST_CELL_FORMAT = WM_USER + 1;

// Sent by a sheet-tab strip (wParam its id 12562, lParam a SheetNotify): code 0 to the strip's
// list for a click on a tab's left edge, 2 to the list before a tab is activated, 1 to the list's
// parent after the active tab changed.
constexpr UINT WM_SHEET_BLOCK_SELECT = WM_USER + 100;

// Show this block: wParam 0, lParam a CStkBlock*; sent by the analysis, screening, alert and
// account-book windows.
constexpr UINT WM_SHOW_BLOCK = WM_USER + 111;
// Show a quick ranking: wParam its number as the keyboard wizard's ranking rows name it (1 to 4
// the rise ranking of a class's first two blocks, 11 to 15 a column's, as 33110 to 33114 less
// 33099); lParam 0. Sent to the quote list's view by the chart view's wizard.
constexpr UINT WM_SHOW_RANKING = WM_USER + 138;
// From a formula-column worker, through its wait dialog, to the quote list's view: the column
// is computed (not sent after a stop; wParam 1 when the shared runner was busy and nothing ran),
// and one security is done (lParam its index in the job). The worker posts them; never sent.
constexpr UINT WM_CALC_DONE = WM_USER + 135;
constexpr UINT WM_CALC_PROGRESS = WM_USER + 136;

// One step of the changed-field fade of a quote list (also its timer 4). wParam, lParam 0.
constexpr UINT WM_LIST_FLASH_STEP = WM_USER + 137;

// Sent by a block tree to its notify window after every selection it handled; wParam and lParam
// 0. The window asks the tree for the selected category and block.
constexpr UINT WM_STKTREE_SELCHANGE = WM_USER + 106;

// Posted by the ticker window to its parent (the main frame) when the user closes it: wParam 2.
// The frame records the window as closed and destroys it.
constexpr UINT WM_TICKER_NOTIFY = WM_USER + 166;
