// The similarity search dialog "K線形態相似度分析": its template, controls and messages, and the
// frame command that opens it.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_CLONE_SEARCH = 33094;  // "形態分析(&T)"
constexpr UINT IDD_CLONE_SEARCH = 1479;

constexpr int IDC_CLONE_CODE = 1711;        // read-only
constexpr int IDC_CLONE_NAME = 1712;        // read-only
constexpr int IDC_CLONE_START = 1146;       // date picker
constexpr int IDC_CLONE_END = 1147;         // date picker
constexpr int IDC_CLONE_PERIOD = 1931;      // the bars' period name
constexpr int IDC_CLONE_TPL_NAME = 1713;
constexpr int IDC_CLONE_TPL_DESC = 1714;
constexpr int IDC_CLONE_TEMPLATES = 1701;   // owner data, one selection
constexpr int IDC_CLONE_RESULTS = 1702;     // owner data, several selections
constexpr int IDC_CLONE_RANGE = 1358;       // the range text
constexpr int IDC_CLONE_SAVE = 1771;
constexpr int IDC_CLONE_REMOVE = 1772;
constexpr int IDC_CLONE_CHANGE_RANGE = 1773;
constexpr int IDC_CLONE_COMPUTE = 1774;
constexpr int IDC_CLONE_ADD_TO_BLOCK = 1775;
constexpr int IDC_CLONE_COPY = 1776;
constexpr int IDC_CLONE_PROGRESS = 1034;

constexpr UINT IDS_CLONE_BAD_NAME = 64330;     // "名稱不合法或已存在,請改名"
constexpr UINT IDS_CLONE_NO_TEMPLATES = 64455; // "請先在圖形分析下的[時段統計]中創建形態模組"
constexpr UINT IDS_CLONE_NO_TEMPLATE = 64456;  // "無形態模組"
constexpr UINT IDI_CLONE_SEARCH = 124;
