// The formula library's dialogs and the controls of its windows, with their ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_FNC_INSERT = 190;  // "插入函數", the function reference

// The function reference.
constexpr int IDC_FNC_CATEGORIES = 1701;
constexpr int IDC_FNC_FUNCTIONS = 1702;
constexpr int IDC_FNC_DESCRIPTION = 1711;
constexpr int IDC_FNC_COUNT = 1901;

// The formula tree in the dialogs that hold one.
constexpr int IDC_FML_TREE = 1589;
