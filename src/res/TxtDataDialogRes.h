// Dialog and control ids of the text data sources' manager.
#pragma once

#include "platform/base/WinTypes.h"

// Numbers two windows: the manager that lists the text data sources and the window that defines
// what one source collects. Control ids are unique inside each window, not across both.
constexpr UINT IDD_TXTDATA_MANAGE = 1510;  // "數據採集管理"

constexpr int IDC_TDM_LIST = 1701;
constexpr int IDC_TDM_COLLECT = 1771;    // "採集"
constexpr int IDC_TDM_REMOVE = 1057;     // "移除"
constexpr int IDC_TDM_AUTO_SAVE = 1791;  // "自動存檔"

constexpr UINT IDD_TXTDATA_DEFINE = 1511;  // "數據採集內容設定"

// These two carry the manager's prefix although they stand below the definition window's id; go by
// the prefix, not the position.
constexpr int IDC_TDM_ADD = 1172;     // "添加"
constexpr int IDC_TDM_MODIFY = 1174;  // "修改"

constexpr int IDC_TDD_NAME = 1711;
constexpr int IDC_TDD_DESCRIPTION = 1712;
constexpr int IDC_TDD_KEYWORD = 1713;
constexpr int IDC_TDD_SEARCH_START = 1714;
constexpr int IDC_TDD_SEARCH_END = 1715;
constexpr int IDC_TDD_RELATIVE_POS = 1716;
constexpr int IDC_TDD_MULTIPLIER = 1717;
constexpr int IDC_TDD_MULTIPLIER_LABEL = 1901;
constexpr int IDC_TDD_VALUE_TYPE = 1881;
constexpr int IDC_TDD_SERIES = 1882;
constexpr int IDC_TDD_FINANCE = 1883;
constexpr int IDC_TDD_LINE_START = 1791;
constexpr int IDC_TDD_TO_LINE_END = 1792;
constexpr int IDC_TDD_TO_SELF_DATA = 1851;  // "自定義數據"
constexpr int IDC_TDD_TO_FINANCE = 1852;    // "財務數據"
// The collect button here is 1782, while the manager's own is 1771, so the two constants are not
// interchangeable.
constexpr int IDC_TDD_COLLECT = 1782;       // "採集"
constexpr int IDC_TDD_TEST = 1780;         // "測試"
constexpr int IDC_TDD_TEST_NEXT = 1781;    // "測試下一個"
constexpr int IDC_TDD_RESULT = 1455;
