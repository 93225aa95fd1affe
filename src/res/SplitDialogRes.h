// The two ex-rights dialogs: one record of a security (IDD_SPLIT_EDIT) and the advanced
// adjustment settings (IDD_SPLIT_EXT), with their control ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_SPLIT_EDIT = 372;
constexpr UINT IDD_SPLIT_EXT = 1497;

// Date pickers (shared by both dialogs).
constexpr int IDC_SPLIT_DATE = 1146;   // the ex-rights date; the pivot date of the advanced mode 0
constexpr int IDC_SPLIT_TIME2 = 1147;  // end of the first range
constexpr int IDC_SPLIT_TIME3 = 1148;  // end of the second range

// The record's terms.
constexpr int IDC_SPLIT_BONUS = 1711;      // stock dividend in dollars a share (bonus shares x 10)
constexpr int IDC_SPLIT_CASH = 1712;       // cash dividend a share
constexpr int IDC_SPLIT_EMPLOYEE = 1713;   // employee-bonus shares in percent
constexpr int IDC_SPLIT_PRICE = 1714;      // subscription price
constexpr int IDC_SPLIT_GUESS = 1771;

// Advanced adjustment.
constexpr int IDC_SPLIT_MODE_PIVOT = 1851;
constexpr int IDC_SPLIT_MODE_RANGES = 1852;
constexpr int IDC_SPLIT_KIND1 = 1881;
constexpr int IDC_SPLIT_KIND2 = 1882;
constexpr int IDC_SPLIT_KIND3 = 1883;
