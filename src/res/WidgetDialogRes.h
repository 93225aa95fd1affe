// The widgets' own dialogs, with their control ids: the program's message box (IDD_MYMSGBOX),
// the question that answers yes by itself (IDD_TIMEOUT), the consent to the quote terms
// (IDD_WARNING), the symbol picker (IDD_SPECIAL_CHAR, no controls) and the monitored blocks
// (IDD_STK_RECOM_PLATFORM), the list column chooser (IDD_LIST_COLUMN) and the wait dialog of the
// quote list's formula columns (IDD_CALC_WAIT).
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_MYMSGBOX = 455;
constexpr UINT IDD_TIMEOUT = 1476;
constexpr UINT IDD_WARNING = 597;
constexpr UINT IDD_SPECIAL_CHAR = 1485;
constexpr UINT IDD_STK_RECOM_PLATFORM = 535;
constexpr UINT IDD_LIST_COLUMN = 132;
constexpr UINT IDD_CALC_WAIT = 365;

constexpr int IDC_CALC_PROGRESS = 1034;

constexpr int IDC_MSGBOX_TEXT = 1165;
constexpr int IDC_MSGBOX_ICON = 1248;
constexpr int IDC_MSGBOX_EDIT = 1711;

constexpr int IDC_TIMEOUT_QUESTION = 1901;
constexpr int IDC_TIMEOUT_COUNT = 1902;

constexpr int IDC_RECOM_BLOCKS = 1702;
constexpr int IDC_RECOM_ADD = 1771;
constexpr int IDC_RECOM_REMOVE = 1772;
constexpr int IDC_RECOM_MODIFY = 1773;

constexpr int IDC_COLUMN_AVAILABLE = 1701;
constexpr int IDC_COLUMN_APPLIED = 1702;
constexpr int IDC_COLUMN_ADD = 1036;
constexpr int IDC_COLUMN_REMOVE = 1039;
constexpr int IDC_COLUMN_UP = 1042;
constexpr int IDC_COLUMN_DOWN = 1046;
constexpr UINT IDS_COLUMN_NEEDED = 64389;

// The rich text views' paragraph alignment commands (CRichView).
constexpr UINT ID_PARA_LEFT = 35011;    // "左對齊(&L)"
constexpr UINT ID_PARA_CENTER = 35012;  // "中間對齊(&C)"
constexpr UINT ID_PARA_RIGHT = 35013;   // "右對齊(&R)"
