// The correlation analysis window "相關分析", its table-saving dialog and the correlation table
// window "相關表": templates, controls, the list's menu, messages and the frame command.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_CORR_ANALYSIS = 33225;  // "相關分析(&C)"
constexpr UINT IDD_CORR_ANA = 1516;
constexpr UINT IDD_CORR_SAVE_TBL = 1532;
constexpr UINT IDD_CORR_TBL = 1533;
constexpr UINT IDI_CORR_ANA = 124;

// The analysis window.
constexpr int IDC_CORR_TAB = 1897;
constexpr int IDC_CORR_PERIOD = 1881;
constexpr int IDC_CORR_EXRIGHTS = 1791;
constexpr int IDC_CORR_USE_DATE = 1792;
constexpr int IDC_CORR_DATE = 1146;
constexpr int IDC_CORR_CALC = 1771;        // "計算", "停止" while computing
constexpr int IDC_CORR_STKS = 1772;
constexpr int IDC_CORR_BASE = 1773;
constexpr int IDC_CORR_COPY = 1774;
constexpr int IDC_CORR_COLUMN = 1775;      // add a column, or choose the cross indicator
constexpr int IDC_CORR_SAVE_TBL = 1776;
constexpr int IDC_CORR_LIST = 1701;        // owner data, several selections
constexpr int IDC_CORR_PROGRESS = 1034;

// The list's menu.
constexpr UINT IDR_CORR_MENU = 1766;
constexpr UINT ID_CORR_SET_COLUMN = 33153;
constexpr UINT ID_CORR_NEW_COLUMN = 33152;
constexpr UINT ID_CORR_REMOVE_COLUMN = 33058;
constexpr UINT ID_CORR_ADD_TO_BLOCK = 32885;

// The table-saving dialog.
constexpr int IDC_CORRSAVE_VALUE = 1881;
constexpr int IDC_CORRSAVE_COMPARE = 1882;
constexpr int IDC_CORRSAVE_FIRST = 1711;
constexpr int IDC_CORRSAVE_SECOND = 1712;  // shown for "介於" only, with the dash
constexpr int IDC_CORRSAVE_DASH = 1901;

// The table window.
constexpr int IDC_CORRTBL_CHOOSE = 1771;
constexpr int IDC_CORRTBL_OVERLAY = 1791;
constexpr int IDC_CORRTBL_LIST = 1701;     // owner data, one selection

constexpr UINT IDS_CORR_NO_STKS = 64457;      // "請設定股票範圍"
constexpr UINT IDS_CORR_NO_COLUMNS = 64458;   // "請先增加計算欄目"
constexpr UINT IDS_CORR_NO_CROSS = 64459;     // "請先設定計算指標"
constexpr UINT IDS_CORR_NO_RESULT = 64460;    // "請先執行計算"
constexpr UINT IDS_CORR_TOO_MANY = 64461;     // "股票範圍不可超過300只股票"
constexpr UINT IDS_CORR_NO_TABLE = 64462;     // "該股票無相關表"
constexpr UINT IDS_CORR_ADDED = 64904;        // "已加入到 [%s] 中"
constexpr UINT IDS_CORR_REMOVE_ASK = 64932;   // "是否確認移除[%s]?"
constexpr UINT IDS_CORR_SAVED_ONE = 64934;    // "已經將%d只股票存檔到[%s]的相關表"
constexpr UINT IDS_CORR_SAVED_CROSS = 64935;  // "已存檔%d只股票的相關表"
constexpr UINT IDS_CORR_TABLE_TITLE = 64936;  // "[%s]共有%d只相關股票"
