// The formula library's dialogs and the controls of its windows, with their ids.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_FNC_INSERT = 190;        // "插入函數", the function reference
constexpr UINT IDD_INDI_ENTER = 362;        // "指標買入信號"
constexpr UINT IDD_INDI_REFRESH = 428;      // "自設指標自動更新設定"
constexpr UINT IDD_STOP_SET = 183;          // "交易系統止損平倉條件"
constexpr UINT IDD_PARAM_PANEL = 305;       // the parameter value panel (a child)

// The function reference.
constexpr int IDC_FNC_CATEGORIES = 1701;
constexpr int IDC_FNC_FUNCTIONS = 1702;
constexpr int IDC_FNC_DESCRIPTION = 1711;
constexpr int IDC_FNC_COUNT = 1901;

// The buy signal of an indicator.
constexpr int IDC_ENTER_ON = 1791;
constexpr int IDC_ENTER_LINE = 1881;
constexpr int IDC_ENTER_COMPARE = 1882;
constexpr int IDC_ENTER_FIRST = 1883;
constexpr int IDC_ENTER_SECOND = 1884;
constexpr int IDC_ENTER_BETWEEN = 1931;  // before the second operand
constexpr int IDC_ENTER_AFTER = 1932;    // after it

// The refresh interval of the indicator report.
constexpr int IDC_REFRESH_SECONDS = 1711;

// The stop rules of a trading system: each rule's check box and its fields.
constexpr int IDC_STOP_TAKE_PROFIT = 1791;
constexpr int IDC_STOP_LOSS = 1792;
constexpr int IDC_STOP_RETREAT = 1793;
constexpr int IDC_STOP_SIDEWAYS = 1794;
constexpr int IDC_STOP_TAKE_PROFIT_PCT = 1711;
constexpr int IDC_STOP_LOSS_PCT = 1712;
constexpr int IDC_STOP_RETREAT_BARS = 1713;
constexpr int IDC_STOP_RETREAT_PCT = 1714;
constexpr int IDC_STOP_SIDEWAYS_BARS = 1715;
constexpr int IDC_STOP_SIDEWAYS_PCT = 1716;

// The formula tree in the dialogs that hold one.
constexpr int IDC_FML_TREE = 1589;

// The formula-and-condition page and the formula picker built on it.
constexpr UINT IDD_SELE_FML = 361;             // "選擇指標"
constexpr int IDC_SELE_LINE = 1881;            // output line (or signal)
constexpr int IDC_SELE_COMPARE = 1882;
constexpr int IDC_SELE_FIRST = 1883;
constexpr int IDC_SELE_SECOND = 1884;
constexpr int IDC_SELE_PERIOD = 1885;
constexpr int IDC_SELE_LINE_LABEL = 1931;
constexpr int IDC_SELE_BETWEEN = 1933;         // before the second operand
constexpr int IDC_SELE_AFTER = 1934;           // after it
constexpr int IDC_SELE_PERIOD_LABEL = 1935;
constexpr int IDC_SELE_DECIMALS_LABEL = 1936;
constexpr int IDC_SELE_DECIMALS = 1712;
constexpr int IDC_SELE_SIGN_COLOR = 1792;
constexpr int IDC_SELE_PARAMS = 1268;          // the parameter panel's place; a combined condition's text

// The formula editor (a caption of its own is set when it opens).
constexpr UINT IDD_FNC_EDIT = 292;
constexpr int IDC_EDIT_NAME = 1711;
constexpr int IDC_EDIT_PASSWORD = 1712;
constexpr int IDC_EDIT_DESCRIPTION = 1713;
constexpr int IDC_EDIT_AXIS_LINES = 1714;
constexpr int IDC_EDIT_SHORTCUT = 1715;
constexpr int IDC_EDIT_USAGE = 1771;         // "用法註釋"
constexpr int IDC_EDIT_PARAM_GUIDE = 1772;   // "參數精靈"
constexpr int IDC_EDIT_INSERT_FNC = 1773;    // "插入函數"
constexpr int IDC_EDIT_COMPILE = 1774;       // "編譯公式"
constexpr int IDC_EDIT_IMPORT = 1775;        // "匯入公式" / "恢復預設"
constexpr int IDC_EDIT_PERIODS = 1776;       // "禁用週期"
constexpr int IDC_EDIT_STOPS = 1777;         // "止損條件" / "買入信號"
constexpr int IDC_EDIT_FAST_CALC = 1778;     // "快速計算"
constexpr int IDC_EDIT_APPLY = 1765;         // "套用於圖"
constexpr int IDC_EDIT_PASSWORD_ON = 1791;
constexpr int IDC_EDIT_OVERLAY = 1792;
constexpr int IDC_EDIT_MAIN_CHART = 1793;
constexpr int IDC_EDIT_HIDE_AXIS = 1794;
constexpr int IDC_EDIT_RECOMPUTE = 1795;
constexpr int IDC_EDIT_LIMIT_COORDS = 1796;
constexpr int IDC_EDIT_CHINESE = 1797;
constexpr int IDC_EDIT_PRICE_RULE = 1881;
constexpr int IDC_EDIT_SIGNAL_COLOR = 1882;
constexpr int IDC_EDIT_PARAM_TABS = 1897;
constexpr int IDC_EDIT_SIGNAL_TABS = 1898;
constexpr int IDC_EDIT_STEP_LABEL = 1901;
constexpr int IDC_EDIT_AXIS_LABEL = 1902;
constexpr int IDC_EDIT_PRICE_LABEL = 1903;
constexpr int IDC_EDIT_COLOR_LABEL = 1904;
constexpr int IDC_EDIT_ROW_LABEL = 1931;     // 1931-1934: the page's row numbers
constexpr int IDC_EDIT_PARAM_NAME = 1221;    // 1221-1224
constexpr int IDC_EDIT_PARAM_DEFAULT = 1227; // 1227-1230
constexpr int IDC_EDIT_PARAM_MIN = 1231;     // 1231-1234
constexpr int IDC_EDIT_PARAM_MAX = 1235;     // 1235-1238
constexpr int IDC_EDIT_PARAM_STEP = 1239;    // 1239-1242
constexpr int IDC_EDIT_MESSAGE = 1144;
constexpr int IDC_EDIT_SOURCE = 1015;

// The disabled periods of a formula: 13 boxes for the period kinds 2 to 14, and the default.
constexpr UINT IDD_FML_PERIOD = 295;
constexpr int IDC_PERIOD_FIRST_BOX = 1791;   // 1791-1803
constexpr int IDC_PERIOD_DEFAULT = 1881;

// Formula import and export: the checked formula tree and the texts of the selected formula.
constexpr UINT IDD_FNC_PORT = 291;
constexpr int IDC_PORT_TREE = 1589;
constexpr int IDC_PORT_LABEL = 1931;
constexpr int IDC_PORT_DESCRIPTION = 1932;
constexpr int IDC_PORT_USAGE = 1712;
constexpr int IDC_PORT_SOURCE = 1713;
constexpr int IDC_PORT_FULL_ENCRYPT = 1791;
constexpr int IDC_PORT_SAME_NAME = 1772;
constexpr int IDC_PORT_INTO_GROUP = 1795;
constexpr int IDC_PORT_GROUP = 1714;
constexpr int IDC_PORT_AS_SYSTEM = 1773;

// Moving a formula to another group.
constexpr UINT IDD_FML_MODIFY = 1518;
constexpr int IDC_FML_MODIFY_GROUP = 1881;

// The formula manager: the tree and the buttons that forward to its commands.
constexpr UINT IDD_FML_MANAGE = 2064;
constexpr int IDC_FML_MANAGE_TREE = 1589;
constexpr int IDC_FML_MANAGE_NEW = 1172;
constexpr int IDC_FML_MANAGE_MODIFY = 1174;
constexpr int IDC_FML_MANAGE_REMOVE = 1057;
constexpr int IDC_FML_MANAGE_EXPORT = 1771;
constexpr int IDC_FML_MANAGE_IMPORT = 1772;
constexpr int IDC_FML_MANAGE_NOTE = 1455;

// The formula search.
constexpr UINT IDD_FML_SEARCH = 1519;
constexpr int IDC_FML_SEARCH_TEXT = 1711;

// The formula player.
constexpr UINT IDD_FML_PLAYER = 1517;
constexpr int IDC_PLAYER_PLAY = 1771;
constexpr int IDC_PLAYER_NEXT = 1772;
constexpr int IDC_PLAYER_PREV = 1773;
constexpr int IDC_PLAYER_SIZE = 1075;
constexpr int IDC_PLAYER_TREE = 1589;
constexpr int IDC_PLAYER_NAME = 1931;
constexpr int IDC_PLAYER_ALL = 1851;
constexpr int IDC_PLAYER_TYPE = 1852;
constexpr int IDC_PLAYER_GROUP = 1853;
constexpr int IDC_PLAYER_LOOP = 1791;
constexpr int IDC_PLAYER_SPEED = 1250;

// The multi-line text dialog (usage notes, parameter guides).
constexpr UINT IDD_INPUT_TEXTS = 302;
constexpr int IDC_INPUT_TEXTS_EDIT = 1711;

// The indicator template manager.
constexpr UINT IDD_INDI_TPL_MANAGE = 1492;  // "模組管理"
constexpr int IDC_TPL_TEMPLATES = 1701;
constexpr int IDC_TPL_PERIODS = 1702;
constexpr int IDC_TPL_STOCKS = 1703;
constexpr int IDC_TPL_TYPES = 1704;
constexpr int IDC_TPL_NAME = 1711;
constexpr int IDC_TPL_SHORTCUT = 1712;
constexpr int IDC_TPL_MODIFY = 1174;        // "修改"
constexpr int IDC_TPL_REMOVE = 1057;        // "移除模組"
constexpr int IDC_TPL_UNBIND_PERIOD = 1771;
constexpr int IDC_TPL_UNBIND_STOCK = 1772;
constexpr int IDC_TPL_UNBIND_TYPE = 1773;
constexpr int IDC_TPL_STOCK_FIRST = 1851;   // "股票>券種>週期"
constexpr int IDC_TPL_PERIOD_FIRST = 1852;  // "週期>股票>券種"

// The formula browser, which converts folders of formula files.
constexpr UINT IDD_TRAN_FML = 163;          // "公式瀏覽器"
constexpr int IDC_TRAN_FILES = 1701;
constexpr int IDC_TRAN_FORMULAS = 1702;
constexpr int IDC_TRAN_SOURCE = 1711;       // the formula-file folder
constexpr int IDC_TRAN_TARGET = 1712;       // the conversion folder
constexpr int IDC_TRAN_HEADER = 1713;
constexpr int IDC_TRAN_TEXT = 1714;         // "公式源碼："
constexpr int IDC_TRAN_USAGE = 1715;
constexpr int IDC_TRAN_USAGE_LABEL = 1931;
constexpr int IDC_TRAN_STATUS = 1932;
constexpr int IDC_TRAN_CONVERT = 1771;      // "轉換"
constexpr int IDC_TRAN_SHOW = 1772;         // "顯示"
constexpr int IDC_TRAN_CHOOSE_SOURCE = 1775;
constexpr int IDC_TRAN_CHOOSE_TARGET = 1776;
constexpr int IDC_TRAN_IMPORT = 1777;       // "匯入"
constexpr int IDC_TRAN_REMOVE = 1778;       // "移除"

// The distribution of an indicator over the securities of a block.
constexpr UINT IDD_FML_HXTJ = 1502;         // "指標橫向分佈"
constexpr int IDC_HXTJ_LIST = 1701;
constexpr int IDC_HXTJ_CHOOSE = 1771;       // "選取指標"
constexpr int IDC_HXTJ_UPDATE = 1772;       // "計算更新"
constexpr int IDC_HXTJ_ADD_TO_BLOCK = 1773;
constexpr int IDC_HXTJ_COPY = 1774;
constexpr int IDC_HXTJ_PREV_DAY = 1775;
constexpr int IDC_HXTJ_NEXT_DAY = 1776;
constexpr int IDC_HXTJ_AUTO_PLAY = 1777;
constexpr int IDC_HXTJ_RANGE = 1881;
constexpr int IDC_HXTJ_DATE = 1146;
constexpr int IDC_HXTJ_USE_PREVIOUS = 1851; // "取前一組數值"
constexpr int IDC_HXTJ_LEAVE_OUT = 1852;    // "不統計在內"
constexpr UINT IDS_TPL_NAME_REFUSED = 64454;  // "名稱為空或已存在", the text the market names use too
constexpr UINT IDS_TRAN_SELECT_FILES = 64450;   // "請先選中公式檔案，可多選"
constexpr UINT IDS_TRAN_ASK_REMOVE = 64451;     // "是否確認移除選中的公式檔案?"
constexpr UINT IDS_HXTJ_SELECT_STOCKS = 64395;  // "請先選取若干股票"
constexpr UINT IDS_HXTJ_BAND = 64939;          // the band's summary
