// The self-defined data's dialogs: the text import "匯入自定義數據" and its controls.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_SELF_DATA_IMPORT = 1509;      // "匯入自定義數據"

constexpr int IDC_SDIMP_PREVIEW = 1711;          // the file's first lines, read-only
constexpr int IDC_SDIMP_NAME = 1882;             // the set's name, its only entry
constexpr int IDC_SDIMP_MODE = 1881;             // "補充方式", "覆蓋方式", "清空方式"
constexpr int IDC_SDIMP_TYPE = 1883;             // "數值", "字符串", disabled
constexpr int IDC_SDIMP_NOTE = 1931;             // the mode's description, then the progress note
