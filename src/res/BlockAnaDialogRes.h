// The block analysis's modal dialogs: the column setup "板塊分析數據計算方法", the distribution
// chart "板塊分佈" and the batch creation of block indices "批次創建板塊指數": templates,
// controls and messages.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_BLKANA_SETUP = 235;
constexpr int IDC_BLKANA_NAME = 1711;       // at most 20 characters
constexpr int IDC_BLKANA_STATISTIC = 1882;  // the statistic code by index
constexpr int IDC_BLKANA_PERIOD = 1883;     // period kinds 2 to 14, the kind as item data
constexpr int IDC_BLKANA_FORMAT = 1881;     // the format code by index
constexpr int IDC_BLKANA_TOP_COUNT = 1712;  // 0 to 9999
constexpr int IDC_BLKANA_FORMULA = 1015;    // the formula editor
constexpr int IDC_BLKANA_FUNCTION = 1771;   // "選擇函數"
constexpr int IDC_BLKANA_REFERENCE = 1772;  // "選擇公式"

constexpr UINT IDD_BLKANA_CHART = 236;
constexpr int IDC_BLKANA_CHART_STOCKS = 1701;  // small icons, one selection
constexpr int IDC_BLKANA_CHART = 1021;         // the chart window

constexpr UINT IDD_CREATE_CIS = 1493;
constexpr int IDC_CIS_BLOCKS = 1701;       // the preview of the indices
constexpr int IDC_CIS_START_CODE = 1711;   // "起始代碼", 4 characters
constexpr int IDC_CIS_BASE_DATE = 1146;    // "指數基期"
constexpr int IDC_CIS_BASE_VALUE = 1713;   // "指數基值", 1 to 100000
constexpr int IDC_CIS_LIST_DELAY = 1714;   // "新股上市第" .. "天起計入指數", 2 to 20
constexpr int IDC_CIS_WEIGHT_FIRST = 1851; // the weighting radios 1851 to 1858 (1854 unused)
constexpr int IDC_CIS_REALTIME = 1792;     // "即時更新"
constexpr int IDC_CIS_EX_RIGHTS = 1793;    // "還權處理", hidden
constexpr int IDC_CIS_NO_SUSPENDED = 1794; // "不計停牌", hidden
constexpr int IDC_CIS_BEFORE_BASE = 1795;  // "計算基期前的指數"

constexpr UINT IDS_BLKANA_NO_FORMULA = 64453;   // "請輸入公式內容"
constexpr UINT IDS_BLKANA_BAD_NAME = 64454;     // "名稱為空或已存在"
constexpr UINT IDS_BLKANA_ERROR_LINE = 64873;   // "行%d: %s"
constexpr UINT IDS_BLKANA_CHART_CAPTION = 64930;  // "%s-%s分佈圖"
constexpr UINT IDS_CIS_TOO_MANY = 65198;        // "自定義指數代碼的數字部分不能超過兩位"
constexpr UINT IDS_CIS_NOT_LETTERS = 64416;     // "代碼前2位必須為字母"
constexpr UINT IDS_CIS_CODE_EXISTS = 64417;     // "存在重複的自定義指數代碼"

// The block-analysis window "板塊分析" and its list menu.
constexpr UINT ID_BLOCK_ANALYSIS = 33150;          // "板塊分析(&B)"
constexpr UINT IDD_BLKANA = 234;
constexpr UINT IDI_BLKANA = 124;
constexpr int IDC_BLKANA_TABS = 1897;
constexpr int IDC_BLKANA_TREE = 1589;
constexpr int IDC_BLKANA_SAMPLES = 1702;
constexpr int IDC_BLKANA_LIST = 1701;              // owner data
constexpr int IDC_BLKANA_CALCULATE = 1771;         // "更新計算"
constexpr int IDC_BLKANA_ADD = 1772;               // "新增項目"
constexpr int IDC_BLKANA_SAVE_BLOCK = 1773;        // "存檔到板塊"
constexpr int IDC_BLKANA_COPY = 1774;              // "複製"
constexpr int IDC_BLKANA_ADD_SAMPLE = 1775;        // "新增樣本股"
constexpr int IDC_BLKANA_REMOVE_SAMPLE = 1776;     // "移除樣本股"
constexpr int IDC_BLKANA_HINT = 1455;
constexpr int IDC_BLKANA_RADIO_FIRST = 1851;       // 1851 to 1853
constexpr UINT IDR_BLKANA_MENU = 1754;
constexpr UINT ID_BLKANA_ADD_COLUMN = 33152;       // "新增項目"
constexpr UINT ID_BLKANA_CHANGE_COLUMN = 33153;    // "修改項目"
constexpr UINT ID_BLKANA_REMOVE_COLUMN = 33058;    // "移除項目"
constexpr UINT ID_BLKANA_UPDATE_COLUMN = 33119;    // "更新項目"
constexpr UINT ID_BLKANA_DISTRIBUTION = 33227;     // "檢視分佈圖"
constexpr UINT ID_BLKANA_NEW_INDEX = 33160;        // "新建板塊指數"
constexpr UINT ID_BLKANA_BATCH_INDICES = 33159;    // "批次創建板塊指數"
constexpr UINT ID_BLKANA_COPY = 33077;             // "複製到剪貼板"
constexpr UINT IDS_BLKANA_TOO_MANY_COLUMNS = 64931;  // "不允許超過%d個項目"
constexpr UINT IDS_BLKANA_REMOVE_ASK = 64932;        // "是否確認移除[%s]?"
constexpr UINT IDS_BLKANA_STK_COUNT = 64933;         // "已經識別 %d 個股票"
