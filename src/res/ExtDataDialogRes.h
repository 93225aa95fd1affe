// The extended data's dialogs: the manager "擴展數據設定" and the definition "擴展數據內容", their
// controls besides the formula picker's.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_EXT_DATA_MANAGE = 444;        // "擴展數據設定"
constexpr UINT IDD_EXT_DATA_DEFINE = 445;        // "擴展數據內容"

constexpr int IDC_EXTM_LIST = 1701;
constexpr int IDC_EXTM_RESERVE = 1773;           // "系統保留"
constexpr int IDC_EXTM_UPDATE_ALL = 1772;        // "全部更新"
constexpr int IDC_EXTM_UPDATE = 1771;            // "更新"
constexpr int IDC_EXTM_ADD = 1172;               // "新增", "改名稱" in the extended mode
constexpr int IDC_EXTM_REMOVE = 1057;            // "移除"
constexpr int IDC_EXTM_MODIFY = 1174;            // "修改"
constexpr int IDC_EXTM_SYNC = 1791;              // "同步更新動態數據", hidden
constexpr int IDC_EXTM_ONLY_AFTER = 1792;        // "分筆/1分鐘週期僅更新"
constexpr int IDC_EXTM_AFTER_DATE = 1146;
constexpr int IDC_EXTM_AFTER_LABEL = 1901;       // "之後"

constexpr int IDC_EXTD_NAME = 1711;              // "數據名稱"
constexpr int IDC_EXTD_DEFAULT = 1712;           // the default value
constexpr int IDC_EXTD_ADJUSTED = 1791;          // "計算時使用還權後的數據"
constexpr int IDC_EXTD_RANKING = 1792;           // "生成橫向排名數據(從大到小排)"
constexpr int IDC_EXTD_EXCLUDE_MAX = 1793;       // "扣除最大值", hidden
constexpr int IDC_EXTD_EXCLUDE_MIN = 1794;       // "扣除最小值", hidden
constexpr int IDC_EXTD_MINUTE = 1800;            // "盤中動態每分鐘更新", hidden
constexpr int IDC_EXTD_METHOD = 1886;
constexpr int IDC_EXTD_METHOD_LABEL = 1901;
constexpr int IDC_EXTD_NO_DATA = 1851;           // radios 1851 to 1853
constexpr int IDC_EXTD_NO_DATA_LAST = 1853;
constexpr int IDC_EXTD_NO_DATA_LABEL = 1902;     // "無有效數據時:"
constexpr int IDC_EXTD_EXCLUDE_LABEL = 1903;     // "統計前", hidden
constexpr int IDC_EXTD_BLOCKS = 1358;            // the range's block names
constexpr int IDC_EXTD_SET_RANGE = 1771;         // "設定範圍"
constexpr int IDC_EXTD_DISTRIBUTION = 1772;      // "橫向分佈圖"
constexpr int IDC_EXTD_REMOVE_LINK = 1773;       // "去除關聯"
