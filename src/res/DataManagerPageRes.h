// The data manager's sheet "自定義指數和市場": its code-table and clean pages, their controls.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_PAGE_LABEL = 303;       // "代碼對照"
constexpr UINT IDD_PAGE_DATA_CLEAN = 312;  // "清理"

// The code-table page.
constexpr int IDC_LABEL_MARKET = 1881;     // "選擇市場"
constexpr int IDC_LABEL_STKS = 1701;
constexpr int IDC_LABEL_COUNT = 1248;      // "品種數量: %d"
constexpr int IDC_LABEL_ADD = 1172;        // "新增"
constexpr int IDC_LABEL_EDIT = 1174;       // "編輯"
constexpr int IDC_LABEL_REMOVE = 1057;     // "移除"
constexpr int IDC_LABEL_IMPORT = 1771;     // "匯入代碼"
constexpr int IDC_LABEL_EXPORT = 1772;     // "輸出代碼"

// What the work pages (clean, import, export) share.
constexpr int IDC_DATA_KINDS = 1881;       // "日線數據" .. "擴展數據"
constexpr int IDC_DATA_TARGETS = 1112;     // the markets and securities ticked
constexpr int IDC_DATA_ADD_STKS = 1772;    // "加入個股"
constexpr int IDC_DATA_RUN = 1148;
constexpr int IDC_DATA_PROGRESS = 1034;
constexpr int IDC_DATA_STATUS = 1931;
constexpr int IDC_DATA_FROM = 1146;
constexpr int IDC_DATA_TO = 1147;

// The clean page's options, in the order of their rule bits.
constexpr int IDC_CLEAN_BAD_TIME = 1791;    // "無效時間"
constexpr int IDC_CLEAN_DISORDER = 1792;    // "時間紊亂錯位"
constexpr int IDC_CLEAN_REPEATS = 1793;     // "連續等值"
constexpr int IDC_CLEAN_NEG_VOLUME = 1794;  // "成交量為負"
constexpr int IDC_CLEAN_NO_PRICE = 1795;    // "價格小於等於0"
constexpr int IDC_CLEAN_HIGH_LOW = 1796;    // "最高最低價格紊亂"
constexpr int IDC_CLEAN_ABOVE = 1797;       // "價格超過"
constexpr int IDC_CLEAN_SPAN = 1798;        // "時段"
constexpr int IDC_CLEAN_AMOUNT = 1799;      // "成交總額明顯錯誤則按(中價*成交量)重算"
constexpr int IDC_CLEAN_ZERO_VOLUME = 1800; // "成交量為零"
constexpr int IDC_CLEAN_ALL = 1801;         // "移除全部歷史數據"
constexpr int IDC_CLEAN_REBUILD = 1802;     // "重建數據檔案(比如用於移除後的物理壓縮)"
constexpr int IDC_CLEAN_PRICE = 1711;       // the price limit

// The import and export pages and the text layout dialog "數據文字格式".
constexpr UINT IDD_PAGE_DATA_IMPORT = 133;   // "匯入"
constexpr UINT IDD_PAGE_DATA_EXPORT = 313;   // "匯出"
constexpr UINT IDD_TXT_DATA_FORMAT = 1482;   // "數據文字格式"
constexpr UINT IDD_IMPORT_REFUSALS = 1486;   // "匯入結果": the lines an import did not take

constexpr int IDC_DATA_FORMATS = 1882;       // "文本數據" / "系統格式", "文字格式"
constexpr int IDC_DATA_TEXT_FORMAT = 1773;   // "文字格式設定"
constexpr int IDC_DATA_CHOOSE = 1012;        // "選擇"
constexpr int IDC_IMPORT_SOURCE = 1711;
constexpr int IDC_IMPORT_OVERWRITE = 1851;   // "覆蓋方式"
constexpr int IDC_IMPORT_SUPPLEMENT = 1852;  // "補充方式"
constexpr int IDC_IMPORT_SPAN = 1853;        // "時段方式"
constexpr int IDC_IMPORT_TO_QUOTES = 1779;   // "日線生成行情報價"
constexpr int IDC_EXPORT_TARGETS = 1701;
constexpr int IDC_EXPORT_ALL = 1851;         // "所有數據"
constexpr int IDC_EXPORT_SPAN = 1852;        // "指定時段"
constexpr int IDC_EXPORT_PATH = 1712;
constexpr int IDC_EXPORT_SPLIT = 1791;       // "進行還權處理", hidden
constexpr int IDC_EXPORT_APPEND = 1792;      // "追加方式"

constexpr int IDC_TXT_FIELD_FIRST = 1881;    // the twelve column kinds, .. 1892
constexpr int IDC_TXT_FIELD_COUNT = 1711;    // "欄目數量"
constexpr int IDC_TXT_SKIP_LINES = 1712;     // "跳過檔案頭" .. "行"
constexpr int IDC_TXT_FILE_EXT = 1713;       // "檔名後置"
constexpr int IDC_TXT_SEPARATOR = 1160;      // "數據分割符"
constexpr int IDC_TXT_DATE_FORMAT = 1161;    // "日期格式"
constexpr int IDC_TXT_MULTI_STK = 1791;      // "單檔案多股票格式"
constexpr int IDC_TXT_STK_NAME = 1792;       // "股票代碼+股票名稱"
constexpr int IDC_TXT_MARKET_LABEL = 1793;   // "市場前置代碼"
constexpr int IDC_TXT_SAMPLE = 1715;         // "數據檔案樣板"
constexpr int IDC_TXT_PREVIEW = 1714;        // "預覽數據檔案"
constexpr int IDC_TXT_VIEW_FILE = 1771;      // "檢視數據檔案"

// "匯入結果".
constexpr int IDC_IMPORT_REFUSED_SUMMARY = 1931;
constexpr int IDC_IMPORT_REFUSED_LIST = 1714;
constexpr int IDC_IMPORT_REFUSED_COPY = 1771;  // "複製"
