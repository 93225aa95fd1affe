// The market administration dialogs (manager, market editor, category editor), their controls
// and texts, and the frame command that opens the manager.
#pragma once

#include "platform/base/WinTypes.h"

// 376 belongs to the look customisation page; the manager takes the next free template id.
constexpr UINT IDD_MARKET_MANAGE = 378;    // "市場管理"
constexpr UINT IDD_MARKET_EDIT = 377;      // "市場設定"
constexpr UINT IDD_MARKET_SUBTYPE = 379;   // "分類券種"

// The manager.
constexpr int IDC_MARKET_LIST = 1701;
constexpr int IDC_MARKET_OTHERS = 1711;
constexpr int IDC_MARKET_SAVE = 1007;
constexpr int IDC_MARKET_ADD = 1172;
constexpr int IDC_MARKET_MODIFY = 1174;
constexpr int IDC_MARKET_REMOVE = 1057;
constexpr int IDC_MARKET_UP = 1042;
constexpr int IDC_MARKET_DOWN = 1046;
constexpr int IDC_MARKET_WARNING = 1934;

// The market editor (the category buttons share the manager's ids).
constexpr int IDC_MKT_SESSIONS = 1701;
constexpr int IDC_MKT_CATEGORIES = 1702;
constexpr int IDC_MKT_INDEX = 1711;
constexpr int IDC_MKT_CODE = 1712;
constexpr int IDC_MKT_SHORT_NAME = 1713;
constexpr int IDC_MKT_NAME = 1714;
constexpr int IDC_MKT_LABEL_LEN = 1715;
constexpr int IDC_MKT_NAME_LEN = 1716;
constexpr int IDC_MKT_MAIN_INDEX = 1717;
constexpr int IDC_MKT_FORBIDEN = 1718;
constexpr int IDC_MKT_TIME_ZONE = 1719;
constexpr int IDC_MKT_TYPE_MASK = 1722;
constexpr int IDC_MKT_DEPTH = 1723;
constexpr int IDC_MKT_SPLIT_BY_HOUR = 1820;
constexpr int IDC_MKT_CELL_EDIT = 1950;  // the sessions grid's in-place editor

// The category editor.
constexpr int IDC_SUBTYPE_INDEX = 1711;
constexpr int IDC_SUBTYPE_NAME = 1712;
constexpr int IDC_SUBTYPE_DECIMALS = 1715;
constexpr int IDC_SUBTYPE_UNIT = 1716;
constexpr int IDC_SUBTYPE_LIMIT_UP = 1717;
constexpr int IDC_SUBTYPE_LIMIT_DOWN = 1718;
constexpr int IDC_SUBTYPE_CURRENCY = 1881;
constexpr int IDC_SUBTYPE_KIND = 1882;

constexpr UINT IDS_MARKET_OTHERS_TOO_MANY = 64345;  // "歸類到其他市場的數量必須比實際市場數少"
constexpr UINT IDS_MARKET_RESTART = 64346;          // "需離開系統並重新執行使更改生效,\r\n是否立即離開系統?"
constexpr UINT IDS_SUBTYPE_NAME_TAKEN = 64454;      // "名稱為空或已存在"
constexpr UINT IDS_MARKET_CODE_LENGTH = 64472;      // "市場代碼必須為2個字符"
constexpr UINT IDS_MARKET_NO_CATEGORY = 64473;      // "請設定分類券種"
constexpr UINT IDS_MARKET_EMPTY_NAMES = 64474;      // "市場名稱、市場簡稱、分類識別掩碼不可為空"
constexpr UINT IDS_MARKET_NO_SESSION = 64475;       // "請設定開市時段"
constexpr UINT IDS_MARKET_ADD_MASK = 64476;         // "請增加修改相應的掩碼"
constexpr UINT IDS_MARKET_REMOVE_MASK = 64477;      // "請移除修改相應的掩碼"
constexpr UINT IDS_MARKET_INDEX_MASK = 64478;       // "若序號有變，請修改相應的掩碼"
constexpr UINT IDS_CONFIRM_REMOVE = 65189;          // "是否確認移除?"

constexpr UINT ID_MARKET_MANAGE = 33035;  // "市場管理(&M)"
