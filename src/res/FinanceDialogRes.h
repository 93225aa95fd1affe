// The finance editor "修改財務數據": its ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_FIN_DATA_EDIT = 373;
constexpr int IDC_FIN_LIST = 1701;
constexpr int IDC_FIN_YEAR = 1881;     // "年度"
constexpr int IDC_FIN_MONTH = 1882;    // "月份"
