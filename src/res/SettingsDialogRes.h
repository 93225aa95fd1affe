// The small dialogs of the settings that many windows open: the one-line input, the four-answer
// question, the account name and password, the proxy, the text-message alert and the user note,
// with their control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_INPUT = 147;
constexpr UINT IDD_QUERY = 149;
constexpr UINT IDD_PROXY_SETTING = 164;
constexpr UINT IDD_PWD_EDIT = 288;
constexpr UINT IDD_CUSTOM_INFO_MINE = 329;
constexpr UINT IDD_REMOTE_ALERT = 1530;

// One-line input.
constexpr int IDC_INPUT_PROMPT = 1901;
constexpr int IDC_INPUT_TEXT = 1711;

// Question: "是" and "否" are IDYES and IDNO, "取消" IDCANCEL.
constexpr int IDC_QUERY_TEXT = 1901;
constexpr int IDC_QUERY_YES_ALL = 1771;

// Account name and password.
constexpr int IDC_PWD_PROMPT = 1901;
constexpr int IDC_PWD_NAME_LABEL = 1902;
constexpr int IDC_PWD_OLD_LABEL = 1903;
constexpr int IDC_PWD_NAME = 1711;
constexpr int IDC_PWD_OLD = 1712;
constexpr int IDC_PWD_NEW = 1713;
constexpr int IDC_PWD_CONFIRM = 1714;

// Proxy: the type radios run from IDC_PROXY_NONE to IDC_PROXY_HTTP in type order.
constexpr int IDC_PROXY_NONE = 1851;
constexpr int IDC_PROXY_SOCKS4 = 1852;
constexpr int IDC_PROXY_SOCKS4A = 1853;
constexpr int IDC_PROXY_SOCKS5 = 1854;
constexpr int IDC_PROXY_HTTP = 1855;
constexpr int IDC_PROXY_HOST = 1711;
constexpr int IDC_PROXY_PORT = 1712;
constexpr int IDC_PROXY_USER = 1713;
constexpr int IDC_PROXY_PASSWORD = 1714;

// Text-message alert.
constexpr int IDC_SMS_ACCOUNT = 1711;
constexpr int IDC_SMS_PASSWORD = 1712;
constexpr int IDC_SMS_ALERT_TO = 1713;
constexpr int IDC_SMS_SEND_TO = 1714;
constexpr int IDC_SMS_GATEWAY = 1715;
constexpr int IDC_SMS_SEND_ALERT = 1791;
constexpr int IDC_SMS_TEST = 1771;

// User note.
constexpr int IDC_NOTE_TIME = 1146;
constexpr int IDC_NOTE_TITLE = 1711;
constexpr int IDC_NOTE_TEXT = 1712;

// Pickers of securities and blocks.
constexpr UINT IDD_SELE_STK_BLK = 187;
constexpr UINT IDD_SELE_STK = 225;
constexpr UINT IDD_SELE_STK_BLKS = 298;
constexpr UINT IDD_SET_STKS = 1531;
constexpr int IDC_PICKER_TREE = 1589;
constexpr int IDC_PICKER_STKS = 1701;    // the selected block's securities
constexpr int IDC_PICKER_PICKED = 1702;  // what the caller gets: securities or blocks
constexpr int IDC_PICKER_STKS_LABEL = 1901;
constexpr int IDC_PICKER_ADD = 1771;
constexpr int IDC_PICKER_REMOVE = 1772;

// The cost distribution setup.
constexpr UINT IDD_SETUP_CALC_MC = 385;
constexpr int IDC_CALC_MC_NONE = 1801;      // snapshot modes 0, 1, 2: one radio group
constexpr int IDC_CALC_MC_OLDER = 1802;
constexpr int IDC_CALC_MC_RECENT = 1803;
constexpr int IDC_CALC_MC_EVEN = 1804;      // shapes 0 and 1
constexpr int IDC_CALC_MC_TRIANGLE = 1805;
constexpr int IDC_CALC_MC_COEF = 1711;
constexpr int IDC_CALC_MC_DAYS = 1712;
constexpr int IDC_CALC_MC_PERIODS1 = 1713;  // four edits each
constexpr int IDC_CALC_MC_PERIODS2 = 1717;
constexpr int IDC_CALC_MC_APPLY = 1765;

// The analysis page's setup: the averages' bar count of the view's period kind; its apply button
// is the cost setup's.
constexpr UINT IDD_SETUP_SPECIAL = 386;
constexpr int IDC_SPECIAL_BARS = 1711;

// The parameters of a chart's indicator.
constexpr UINT IDD_SET_INDI_PARAMS = 363;
constexpr int IDC_INDI_PARAMS_AREA = 1005;  // the placeholder of the parameter panel
constexpr int IDC_INDI_PARAMS_DEFAULT = 1772;
constexpr int IDC_INDI_PARAMS_RESTORE = 1773;
