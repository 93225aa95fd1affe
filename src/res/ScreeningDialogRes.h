// Resource ids of the screening window and its formula-and-condition page.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_EXPLORATION = 296;    // "條件選股"
constexpr UINT IDD_EXPL_FML_PAGE = 249;  // its formula and condition page

constexpr int IDC_EXPL_PAGE_PLACE = 1005;
constexpr int IDC_EXPL_TAB = 1897;
constexpr int IDC_EXPL_CAPTION = 1144;
constexpr int IDC_EXPL_START = 1148;
constexpr int IDC_EXPL_ADVANCED = 1075;
constexpr int IDC_EXPL_SERIES_TEST = 1179;
constexpr int IDC_EXPL_PROGRESS = 1034;
constexpr int IDC_EXPL_QUOTE_LIST = 1791;
constexpr int IDC_EXPL_RANGE_TEXT = 1358;
constexpr int IDC_EXPL_CHANGE_RANGE = 1771;
constexpr int IDC_EXPL_PICK_BLOCK = 1772;
constexpr int IDC_EXPL_HISTORY = 1792;
constexpr int IDC_EXPL_START_DATE = 1146;
constexpr int IDC_EXPL_END_DATE = 1147;
constexpr int IDC_EXPL_INCLUDE_IDLE = 1793;
constexpr int IDC_EXPL_BLOCK_NAME = 1933;
constexpr int IDC_EXPL_SET_AUTO = 1773;
constexpr int IDC_EXPL_CANCEL_AUTO = 1774;
constexpr int IDC_EXPL_APPEND = 1794;
constexpr int IDC_EXPL_LIST = 1701;
constexpr int IDC_EXPL_LIST_ADD = 33152;
constexpr int IDC_EXPL_LIST_REMOVE = 33058;
constexpr int IDC_EXPL_LIST_SAVE = 10;
constexpr int IDC_EXPL_AND = 1851;
constexpr int IDC_EXPL_OR = 1852;

// The combined-condition dialog ("條件組合").
constexpr UINT IDD_CONDITION_GROUP = 360;
constexpr int IDC_CNDGRP_NAME = 1711;
constexpr int IDC_CNDGRP_FROM = 1712;
constexpr int IDC_CNDGRP_TO = 1713;
constexpr int IDC_CNDGRP_ALL_GROUPS = 1851;  // "條件組相與"
constexpr int IDC_CNDGRP_ANY_GROUP = 1852;   // "條件組相或"
constexpr int IDC_CNDGRP_TREE = 1589;
constexpr int IDC_CNDGRP_NEW_CONDITION = 1172;
constexpr int IDC_CNDGRP_MODIFY = 1174;
constexpr int IDC_CNDGRP_REMOVE = 1057;
constexpr int IDC_CNDGRP_GROUP_AND = 1771;
constexpr int IDC_CNDGRP_GROUP_OR = 1772;
constexpr int IDC_CNDGRP_NEW_GROUP = 1774;
constexpr int IDC_CNDGRP_RESET = 1775;
constexpr int IDC_CNDGRP_MORE = 1075;

// The screening result window ("選股結果") and its list's menu.
constexpr UINT IDD_EXPL_RESULT = 1537;
constexpr int IDC_EXPL_RESULT_LIST = 1701;
constexpr UINT IDR_EXPL_RESULT_MENU = 1767;  // "ADD2BLK"
constexpr UINT ID_EXPL_RESULT_ADD_TO_BLOCK = 32885;  // "加入到板塊"
