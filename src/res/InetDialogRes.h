// The internet quote client's settings: the receive option page "接收" and the server dialog
// "行情伺服器", their controls and texts; the page dialog.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_PAGE_INET_OPTION = 311;   // "接收"
constexpr UINT IDD_INET_SERVER = 381;        // "行情伺服器"
constexpr UINT IDD_INET_CONNECT = 380;       // "登入行情伺服器"
constexpr UINT IDD_INET_RECEIVER = 384;      // "網上行情接收系統"
constexpr UINT IDD_HTML_VIEW = 2053;         // the page dialog; its caption is the caller's title
constexpr int IDC_HTML_VIEW = 2048;          // its page view, made over the whole client area
constexpr UINT IDR_INET_TRAY_MENU = 323;     // "數據接收", "切換數據源"
constexpr UINT IDC_INET_CHECK_CURSOR = 319;  // over a tree item's check box
constexpr UINT IDS_INET_CONNECT_FAILED = 64421;

constexpr UINT IDS_INET_FIELDS_EMPTY = 64422;   // "所有訊息不能為空"
constexpr UINT IDS_INET_PROXY_EMPTY = 64479;    // "請輸入代理伺服器位址"
constexpr UINT IDS_INET_REMOVE_LAST = 64480;    // "不能全部移除"

// The page: the receive source (radios 1851, 1852 hidden, 1853), the server list, the proxy.
constexpr int IDC_INET_SOURCE_SYSTEM = 1851;    // "系統網路接收", value 0
constexpr int IDC_INET_SOURCE_HIDDEN = 1852;    // value 1, never shown
constexpr int IDC_INET_SOURCE_INET = 1853;      // "天網類網路接收", value 2
constexpr int IDC_INET_PROXY_SOCKS5 = 1854;     // proxy types 0 to 3: 1854 to 1857
constexpr int IDC_INET_PROXY_HTTP = 1857;
constexpr int IDC_INET_SERVERS = 1881;
constexpr int IDC_INET_ADD = 1172;              // "新增"
constexpr int IDC_INET_MODIFY = 1174;           // "修改"
constexpr int IDC_INET_REMOVE = 1057;           // "移除"
constexpr int IDC_INET_AUTO_CONN = 1791;        // "斷開時自動重連伺服器"
constexpr int IDC_INET_CYCLE_CONN = 1792;       // "斷開時自動循環連接"
constexpr int IDC_INET_USE_PROXY = 1793;        // "使用代理伺服器"
constexpr int IDC_INET_PROXY_IP = 1711;
constexpr int IDC_INET_PROXY_PORT = 1712;
constexpr int IDC_INET_PROXY_UID = 1713;
constexpr int IDC_INET_PROXY_PWD = 1714;
constexpr int IDC_INET_TEXT_FIRST = 1901;       // the group box and the texts 1901 to 1907
constexpr int IDC_INET_TEXT_LAST = 1907;

// The server dialog.
constexpr int IDC_INET_SERVER_TYPE = 1881;      // "接口類型"
constexpr int IDC_INET_SERVER_NAME = 1711;      // "站點名稱"
constexpr int IDC_INET_SERVER_ADDRESS = 1712;   // "IP位址"
constexpr int IDC_INET_SERVER_PORT = 1713;      // "埠號"
constexpr int IDC_INET_SERVER_USER = 1714;      // "用戶"
constexpr int IDC_INET_SERVER_PASSWORD = 1715;  // "密碼"

// The receiver window and the connection dialog.
constexpr int IDC_INET_REQUEST_STATUS = 1931;   // beside "請求：" (the connection dialog's label too)
constexpr int IDC_INET_RECEIVE_STATUS = 1932;   // beside "接收："
constexpr int IDC_INET_UPDATE_QUOTES = 1771;    // "更新報價"; 1772 to 1776 the supplements
constexpr int IDC_INET_NEWS = 1777;             // "交易所公告"
constexpr int IDC_INET_SWITCH_SOURCE = 1780;    // "切換數據源", hidden
constexpr int IDC_INET_STOCK_TREE = 1589;
constexpr int IDC_INET_PROGRESS = 1034;
constexpr int IDC_INET_DAY_BARS = 1711;         // "補日線數:"
constexpr int IDC_INET_FIVE_MINUTE_BARS = 1712; // "補5分鐘線數:"
