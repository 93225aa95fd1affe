// Window messages of the application shell: what producers post or send to the main frame and
// what the frame sends on to the views. Messages that another subsystem sends as well are named
// in its header and only gathered here. A security in a posted message travels as a ticket
// (CStkTickets); a list of securities (StkArray*) only in a sent message, valid during the call.
#pragma once

#include "BaseObject/StkMessages.h"
#include "app/AppMessages.h"
#include "history/TickWriter.h"
#include "net/InetMessages.h"
#include "options/OptionMessages.h"
#include "platform/sys/WinMessages.h"
#include "quotedriver/DriverMessages.h"
#include "quotelist/QuoteListMessages.h"

// A child frame leaves (1) or returns to (0) narrow mode: wParam the mode.
constexpr UINT WM_NARROW_MODE = WM_USER + 102;
// To the frame: a security changed (lParam its ticket); to a chart view the same, posted.
constexpr UINT WM_STK_CHANGED = WM_USER + 107;
// WM_QUOTE_UPDATE (AppMessages.h): to a quote list wParam 0, lParam the changed list
// (StkArray*), sent; to a chart view its own security changed, lParam a ticket, posted.
// WM_QUOTE_SERVER_FAILED (net/InetMessages.h) comes from the internet quote connections.
constexpr UINT WM_OPEN_STOCK_CHART = WM_USER + 123;
// WM_LIST_TICK (AppMessages.h) goes to the quote list and the frame.
// To chart views: the formulas changed (lParam the security's ticket, 0 every security).
constexpr UINT WM_FORMULAS_CHANGED = WM_USER + 134;
// WM_TICKER_NOTIFY (quotelist/QuoteListMessages.h) comes from the ticker window.
constexpr UINT WM_CLIPBOARD_WATCH = WM_USER + 170;
constexpr UINT WM_FRAME_PROGRESS = WM_USER + 180;
constexpr UINT WM_ALERT_INDICATOR_TOGGLE = WM_USER + 183;
constexpr UINT WM_ALERT_INDICATOR_RESET = WM_USER + 184;
// The alert monitoring switched (wParam 1 on, 0 off): the indicator's on or idle image, sent.
constexpr UINT WM_ALERT_INDICATOR_SET = WM_USER + 185;
// A quote batch touched a fired-alert row on screen: the next refresh repaints the list, sent.
constexpr UINT WM_ALERT_LIST_DIRTY = WM_USER + 193;
constexpr UINT WM_RECEIVE_RESTART = WM_USER + 186;
// A chart view took another security, or the quote list's selection changed: lParam its ticket
// (of nothing when no row is selected), posted; the frame only takes it.
constexpr UINT WM_STK_SHOWN = WM_USER + 187;
constexpr UINT WM_MKTCFG_CHANGED = WM_USER + 190;
// The driver link added securities: sent with 0, 0.
constexpr UINT WM_STK_ADDED = WM_USER + 219;
constexpr UINT WM_PLUGIN_EVENT = WM_USER + 300;
constexpr UINT WM_EXIT_REQUEST = WM_USER + 310;
// wParam 2, 3 or 4 (one-minute, five-minute, day bars), lParam the security's label (const
// char*), sent; the result is that of the frame's own post, 0 when the security is unknown.
constexpr UINT WM_RELOAD_PERIOD_DATA = WM_USER + 312;
// Formulas changed: chart views that show stored periods repaint.
constexpr UINT WM_REDRAW_CHARTS = WM_USER + 316;
// Data packages installed: ex-rights (wParam the CStkMarket*, the same message as
// WM_SPLIT_RELOAD), category blocks, bars (wParam the market, lParam period kind 8 or 4).
constexpr UINT WM_PKG_SPLIT_INSTALLED = WM_SPLIT_RELOAD;
constexpr UINT WM_PKG_BLOCKS_INSTALLED = WM_USER + 405;
constexpr UINT WM_PKG_BARS_INSTALLED = WM_USER + 406;
// Load the layout of the last exit.
constexpr UINT WM_RESTORE_LAYOUT = WM_USER + 500;
constexpr UINT WM_DRIVER_INFO = WM_APP + 0xFE;
constexpr UINT WM_DRIVER_PULSE = WM_APP + 0xFF;
constexpr UINT WM_DRIVER_NOTIFY = WM_APP + 0x100;

// The kinds of WM_STK_DATA_CHANGED (wParam).
enum EStkChangeKind : WPARAM {
    kChangeQuotes = 0,        // lParam the changed list (StkArray*), sent or posted
    kChangeTicks = 1,         // lParam a ticket, as for every single-security kind
    kChangeMin1Reload = 2,
    kChangeMin5 = 3,
    kChangeDay = 4,
    kChangeCompanyText = 5,   // lParam passed on unchanged
    kChangeMin1 = 10,
    kChangeQuoteBatch = 11,   // lParam a list, as kind 0
    kChangeChartNotice = 23,  // no lParam
    kChangeSeries = 26,
};
