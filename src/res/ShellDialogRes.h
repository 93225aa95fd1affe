// Resource ids of the application's small dialogs: the about box, the tip of the day and the
// plug-in list.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_TIP = 117;
constexpr UINT IDD_ADD_PLUG = 134;

// The about box.
constexpr UINT IDC_ABOUT_PRODUCT = 1139;
constexpr UINT IDC_ABOUT_VERSION = 1901;
constexpr UINT IDC_ABOUT_LOGO = 1207;
constexpr UINT IDC_ABOUT_RIGHTS = 1935;
constexpr UINT IDC_ABOUT_NOTICE = 1937;
constexpr UINT IDC_ABOUT_HOME = 1938;
constexpr UINT IDB_ABOUT_LOGO = 171;

// The tip of the day.
constexpr UINT IDC_TIP_STARTUP = 1001;
constexpr UINT IDC_TIP_NEXT = 1002;
constexpr UINT IDC_TIP_TEXT = 1004;
constexpr UINT IDC_TIP_BULB = 1009;
constexpr UINT IDB_TIP_BULB = 116;
constexpr UINT IDS_TIP_YOU_CAN = 129;     // "你可以"
constexpr UINT IDS_TIP_NO_FILE = 130;     // "提示文字檔案不存在"
constexpr UINT IDS_TIP_READ_ERROR = 138;  // "讀提示文字檔案錯"

// The plug-in list.
constexpr UINT IDC_PLUG_LIST = 1701;
constexpr UINT IDC_PLUG_PATH = 1711;
constexpr UINT IDC_PLUG_NAME = 1712;
constexpr UINT IDC_PLUG_BROWSE = 1771;
constexpr UINT IDC_PLUG_AUTORUN = 1791;
constexpr UINT IDC_PLUG_REMOVE = 1057;
constexpr UINT IDS_PLUG_EMPTY = 64409;     // "請輸入插件名稱和對應檔案路徑!"
constexpr UINT IDS_PLUG_DUPLICATE = 64410; // "已存在同名插件"
constexpr UINT IDS_PLUG_BUILT_IN = 65304;  // "自動下單精靈"

// The stock-code input dialog.
constexpr UINT IDD_CLIPBOARD_MONITOR = 1488;
constexpr UINT IDC_CBM_LIST = 1701;
constexpr UINT IDC_CBM_COUNT = 1901;
constexpr UINT IDC_CBM_CODES = 1791;
constexpr UINT IDC_CBM_NAMES = 1792;
constexpr UINT IDC_CBM_STOP = 1793;
constexpr UINT IDC_CBM_CLEAR = 1771;
constexpr UINT IDC_CBM_REMOVE = 1772;
constexpr UINT IDC_CBM_ADD_SELF = 1773;
constexpr UINT IDC_CBM_ADD_BLOCK = 1774;
constexpr UINT IDS_CBM_COUNT = 64933;  // "已經識別 %d 個股票"

// The backup dialog.
constexpr UINT IDD_BACKUP = 1494;
constexpr UINT IDC_BACKUP_PATH = 1711;
constexpr UINT IDC_BACKUP_FIRST_OPTION = 1791;  // ten check boxes, 1791 to 1800
constexpr UINT IDC_BACKUP_CHOOSE = 1773;
constexpr UINT IDC_BACKUP_SAVE = 1771;
constexpr UINT IDC_BACKUP_RESTORE = 1772;
constexpr UINT IDS_BACKUP_RESTORE_ASK = 64452;  // "將從備份路徑下恢複選擇的數據，是否確認?"
