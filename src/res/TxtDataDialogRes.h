// Dialog and control ids of the text data sources' manager.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_TXTDATA_MANAGE = 1510;  // "數據採集管理"

constexpr int IDC_TDM_LIST = 1701;
constexpr int IDC_TDM_COLLECT = 1771;    // "採集"
constexpr int IDC_TDM_REMOVE = 1057;     // "移除"
constexpr int IDC_TDM_AUTO_SAVE = 1791;  // "自動存檔"
