// The status window's dialog, its controls, texts and the main window commands it and the
// assistant sprite send.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_STATUS_INFO = 383;
constexpr int IDC_STATUS_LIST = 1701;
constexpr int IDC_STATUS_TABS = 1897;

constexpr UINT IDS_STATUS_ALERTS = 64884;  // "預警總數:%d 新增:%d"
constexpr UINT IDS_STATUS_SEARCH = 64885;  // "尋找結果:(%d/%d)"
constexpr UINT IDS_STATUS_LOG = 64886;     // "日誌記錄:%d"

constexpr UINT ID_NEWS_WINDOW = 33038;     // "公告新聞(&N)"
constexpr UINT ID_SHOW_STATUS_INFO = 33093;  // "提示訊息(&Z)": opens the status window
