// The data manager's dialogs: the custom index editor "自定義指數", its controls and texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_CUSTOM_INDEX = 289;           // "自定義指數"

constexpr int IDC_CIDX_CODE = 1711;              // "指數代碼"
constexpr int IDC_CIDX_CODE_SPIN = 1831;         // the code's number, 0 to 99
constexpr int IDC_CIDX_NAME = 1712;              // "指數名稱"
constexpr int IDC_CIDX_BASE_DATE = 1146;         // "指數基期"
constexpr int IDC_CIDX_BASE_VALUE = 1713;        // "指數基值"
constexpr int IDC_CIDX_BEFORE_BASE = 1795;       // "計算基期前的指數"
constexpr int IDC_CIDX_NEW_LIST_DAY = 1714;      // "新股上市第" ... "天起計入指數"
constexpr int IDC_CIDX_HALVE_SHADOWS = 1796;     // "上下影線減半處理"
constexpr int IDC_CIDX_WEIGHT_FIRST = 1851;      // "股本權重": kinds 0 to 8 are 1851 to 1859
constexpr int IDC_CIDX_WEIGHT_LAST = 1859;
constexpr int IDC_CIDX_FOLLOW_BLOCK = 1791;      // "板塊"
constexpr int IDC_CIDX_BLOCK = 1881;             // every block of the store
constexpr int IDC_CIDX_MEMBERS = 1701;
constexpr int IDC_CIDX_REALTIME = 1792;          // "即時更新"
constexpr int IDC_CIDX_EXCLUDE_SUSPENDED = 1794; // "不計停牌"
constexpr int IDC_CIDX_EX_RIGHTS = 1793;         // "還權處理"
constexpr int IDC_CIDX_ADD = 1036;               // "新增"
constexpr int IDC_CIDX_REMOVE = 1057;            // "移除"
constexpr int IDC_CIDX_CHANGE_WEIGHT = 1174;     // "修改權重"
constexpr int IDC_CIDX_NOTE = 1256;              // the red note
constexpr int IDC_CIDX_UPDATE = 1265;            // "更新數據", never shown
