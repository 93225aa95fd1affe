// The ticker's window and settings dialog, their controls, the ticker's menu and icon, and the
// main frame's command that toggles the window.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_SCROLL_WND = 562;
constexpr UINT IDD_SCROLL_OPTION = 566;
constexpr int IDC_SCROLL_OPTIONS_BUTTON = 1771;  // the icon button at the window's left edge
constexpr int IDC_SCROLL_CTRL = 1001;            // the scrolling strip

// The settings dialog's fields.
constexpr int IDC_SCROLL_ELAPSE = 1711;
constexpr int IDC_SCROLL_LENGTH = 1712;
constexpr int IDC_SCROLL_HEIGHT = 1713;
constexpr int IDC_SCROLL_NEWS_SUB = 1714;
constexpr int IDC_SCROLL_FILE = 1715;
constexpr int IDC_SCROLL_BROWSE = 1012;      // "選擇"
constexpr int IDC_SCROLL_KIND_NEWS = 1851;   // first of the content radio group (1851..1854)
constexpr int IDC_SCROLL_KIND_STOCKS = 1852;
constexpr int IDC_SCROLL_KIND_FILE = 1853;
constexpr int IDC_SCROLL_KIND_MOVERS = 1854;
constexpr int IDC_SCROLL_HORIZONTAL = 1855;  // first of the direction radio group
constexpr int IDC_SCROLL_VERTICAL = 1856;

constexpr UINT IDR_SCROLL_MENU = 1744;
constexpr UINT ID_SCROLL_SETTINGS = 33079;  // "設定"
constexpr UINT ID_SCROLL_CLOSE = 33127;     // "關閉"
constexpr UINT IDI_SCROLL_OPTIONS = 401;

constexpr UINT ID_VIEW_TICKER = 33126;  // the main frame's "跑馬燈(&H)"
