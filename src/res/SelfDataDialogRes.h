// The self-defined data's dialogs: the text import "匯入自定義數據", the manager, the new-set
// dialog, the value editor and its input, and their controls.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_SELF_DATA_IMPORT = 1509;      // "匯入自定義數據"

constexpr int IDC_SDIMP_PREVIEW = 1711;          // the file's first lines, read-only
constexpr int IDC_SDIMP_NAME = 1882;             // the set's name, its only entry
constexpr int IDC_SDIMP_MODE = 1881;             // "補充方式", "覆蓋方式", "清空方式"
constexpr int IDC_SDIMP_TYPE = 1883;             // "數值", "字符串", disabled
constexpr int IDC_SDIMP_NOTE = 1931;             // the mode's description, then the progress note

constexpr UINT IDD_SELF_DATA_MANAGE = 1505;      // "自定義數據管理"
constexpr UINT IDD_SELF_DATA_NEW = 1506;         // "新建自定義數據"
constexpr UINT IDD_SELF_DATA_EDIT = 1507;        // "自定義數據"
constexpr UINT IDD_SELF_DATA_INPUT = 1508;       // "添加自定義數據"

constexpr int IDC_SDM_LIST = 1701;
constexpr int IDC_SDM_NEW = 1172;                // "新建"
constexpr int IDC_SDM_REMOVE = 1057;             // "移除"
constexpr int IDC_SDM_DEFINE = 1174;             // "定義"
constexpr int IDC_SDM_UPDATE = 1771;             // "更新數據"
constexpr int IDC_SDM_UPDATE_ALL = 1772;         // "全部更新"
constexpr int IDC_SDM_AUTO_UPDATE = 1773;        // "設定自動更新", hidden
constexpr int IDC_SDM_EDIT = 1774;               // "修改數據"
constexpr int IDC_SDM_IMPORT = 1775;             // "匯入數據"
constexpr int IDC_SDM_EXPORT = 1776;             // "匯出數據"
constexpr int IDC_SDM_CLEAR = 1777;              // "清空數據"
constexpr int IDC_SDM_UP = 1778;                 // "上移"
constexpr int IDC_SDM_DOWN = 1779;               // "下移"
constexpr int IDC_SDM_RANGE = 1791;              // "序列值數據匯出時段:從"
constexpr int IDC_SDM_FROM = 1146;
constexpr int IDC_SDM_TO = 1147;
constexpr int IDC_SDM_TODAY_ONLY = 1792;         // "只更新當日"
constexpr int IDC_SDM_HIDE_SYSTEM = 1793;        // "只顯示自定", hidden

constexpr int IDC_SDN_NAME = 1711;               // "名稱", 31 bytes
constexpr int IDC_SDN_DESCRIPTION = 1712;        // "描述", 31 bytes
constexpr int IDC_SDN_KIND = 1881;
constexpr int IDC_SDN_KIND_TEXT = 1931;          // the kind's description
constexpr int IDC_SDN_LINK = 1791;               // "與指標...相關聯"
constexpr int IDC_SDN_INDICATOR = 1771;          // "指標"

constexpr int IDC_SDE_LIST = 1701;
constexpr int IDC_SDE_CHOOSE_STOCK = 1773;       // "選擇股票"
constexpr int IDC_SDE_EXPORT = 1772;             // "匯出"
constexpr int IDC_SDE_IMPORT = 1771;             // "匯入"
constexpr int IDC_SDE_ADD = 1172;                // "添加"
constexpr int IDC_SDE_REMOVE = 1057;             // "移除"

constexpr int IDC_SDI_LABEL = 1711;              // the security's label, 12 characters
constexpr int IDC_SDI_VALUE = 1712;              // the value, 243 characters
constexpr int IDC_SDI_DATE = 1146;
constexpr int IDC_SDI_PICK = 1771;               // "..."
constexpr int IDC_SDI_CAPTION = 1901;            // "日期" or "股票"
