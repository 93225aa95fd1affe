// The option sheet's pages and the interface look dialog, with their control ids.
#pragma once

#include "platform/base/WinTypes.h"

// The page templates' ids are not one run: they are 369 to 371, 374, 375, 1499 and 2057, and their
// order is not that of the sections below. A page cannot be found by adding an index to a first
// id.
constexpr UINT IDD_PAGE_OPTION = 370;        // "參數"
constexpr UINT IDD_PAGE_OPTION_EX = 371;     // "數據"
constexpr UINT IDD_PAGE_OTHER_OPTION = 369;  // "選項"
constexpr UINT IDD_PAGE_LOOK = 374;          // "外觀"
constexpr UINT IDD_PAGE_OPTION_EMAIL = 375;  // "郵件"
// The market dialogs take 377 to 379 directly after this id, so a new template here cannot simply
// use the next number.
constexpr UINT IDD_CUSTOMIZE_LOOK = 376;     // "界面定制"
constexpr UINT IDD_PAGE_OPTION_CHART = 1499; // "圖形"
constexpr UINT IDD_PAGE_OPTION_AXIS = 2057;  // "坐標"

// "參數"
constexpr int IDC_OPT_BUY_FEE = 1701;
// Control ids need to differ only within one dialog. 1702 is the sell fee here, the geometric step
// on "坐標", the decimals on "圖形", the line width on "外觀" and the POP3 field on "郵件". Look a control
// up through its own page's window, and check just that page's section before adding an id.
constexpr int IDC_OPT_SELL_FEE = 1702;
constexpr int IDC_OPT_TARGET_PERIODS = 1703;
constexpr int IDC_OPT_TARGET_PROFIT = 1704;
constexpr int IDC_OPT_SETTLEMENT_DAYS = 1705;
constexpr int IDC_OPT_RISE_SPEED = 1706;
constexpr int IDC_OPT_INDICATOR_INTERVAL = 1707;
constexpr int IDC_OPT_TIME_PIPE_INTERVAL = 1708;
constexpr int IDC_OPT_CUSTOM_INDEX = 1709;
constexpr int IDC_OPT_NEWS_DAYS = 1710;
constexpr int IDC_OPT_TICK_DAYS = 1711;
constexpr int IDC_OPT_MIN1_DAYS = 1712;
constexpr int IDC_OPT_MIN5_DAYS = 1713;
constexpr int IDC_OPT_DAY_DAYS = 1714;
constexpr int IDC_OPT_AUTO_PAGE = 1715;
constexpr int IDC_OPT_EXT_DAYS = 1716;
constexpr int IDC_OPT_INDICATOR_SORT = 1717;
constexpr int IDC_OPT_ALERT_SECONDS = 1718;
constexpr int IDC_OPT_CHART_MINUTE_GROUPS = 1719;
constexpr int IDC_OPT_BATCH_MINUTE_BARS = 1720;
constexpr int IDC_OPT_LEADING_RISERS = 1721;
constexpr int IDC_OPT_HISTORY_DAYS = 1722;
// This id stands apart from the run that ends at 1722, so a loop over 1701 to 1722 misses it, as
// it does 1751 to 1754.
constexpr int IDC_OPT_LIST_REFRESH = 1732;
constexpr int IDC_OPT_MID_PRICE = 1751;
constexpr int IDC_OPT_OPEN_PROFIT = 1752;
constexpr int IDC_OPT_TOTAL_PROFIT = 1753;
constexpr int IDC_OPT_ENTRY_PRICE = 1754;
constexpr int IDC_OPT_DRIVER_ONLY = 1801;

// "選項"
constexpr int IDC_OPT_F10_PATH = 1701;
// 1771 is also the text background on "數據", the colour change on "外觀" and the test on "郵件"; a
// command handler can tell them apart just by the page it belongs to.
constexpr int IDC_OPT_F10_BROWSE = 1771;
constexpr int IDC_OPT_ALERTS_AT_START = 1803;
constexpr int IDC_OPT_FUZZY_MATCH = 1804;
constexpr int IDC_OPT_ASK_BEFORE_EXIT = 1805;
constexpr int IDC_OPT_CLEAR_ALERT_BLOCK = 1806;
constexpr int IDC_OPT_RESTORE_LAYOUT = 1807;
constexpr int IDC_OPT_LIST_FOLLOWS_SYNC = 1808;
constexpr int IDC_OPT_CLEAR_ALERT_BLOCKS = 1809;
constexpr int IDC_OPT_LIMIT_HIGHLIGHT = 1810;
constexpr int IDC_OPT_NO_WARRANTS = 1811;
constexpr int IDC_OPT_LIST_GRID = 1812;
constexpr int IDC_OPT_AUTO_DRIVER = 1813;
constexpr int IDC_OPT_LIST_HIGHLIGHT = 1814;
constexpr int IDC_OPT_CLIPBOARD = 1815;
constexpr int IDC_OPT_QUOTE_MARKS = 1816;
constexpr int IDC_OPT_OTHER_F10 = 1817;
constexpr int IDC_OPT_KEEP_SORT = 1819;
constexpr int IDC_OPT_SPRITE_TIPS = 1830;

// "坐標"
constexpr int IDC_OPT_AXIS_DIVISIONS = 1701;
constexpr int IDC_OPT_GEOMETRIC_STEP = 1702;
constexpr int IDC_OPT_INTRADAY_PERCENT = 1703;
constexpr int IDC_OPT_INTRADAY_MINIMUM = 1704;
constexpr int IDC_OPT_GRID_H = 1801;
constexpr int IDC_OPT_GRID_V = 1802;
constexpr int IDC_OPT_AXIS_LATEST = 1803;
constexpr int IDC_OPT_AXIS_FOLLOWS_BARS = 1804;
constexpr int IDC_OPT_GEOMETRIC_FROM_LAST = 1805;
// Just the group's first id is named. With consecutive ids the three choices are 1861, 1862 and
// 1863, and the checked id minus 1861 gives the choice, 0 to 2. Reordering the buttons would
// change what each number means.
constexpr int IDC_OPT_INTRADAY_AUTO = 1861;  // radio group: 自動 最小, 固定百分比, 最高最低

// "圖形"
constexpr int IDC_OPT_INITIAL_BARS = 1701;
constexpr int IDC_OPT_DECIMALS = 1702;
constexpr int IDC_OPT_RIGHT_MARGIN = 1703;
// The book levels lie outside the run 1701 to 1703, so code that walks those fields has to handle
// this one separately.
constexpr int IDC_OPT_BOOK_LEVELS = 1729;
constexpr int IDC_OPT_SIGNAL_MARKS = 1801;
constexpr int IDC_OPT_REMEMBER_PARAMS = 1802;
constexpr int IDC_OPT_DRAWINGS_HIDE = 1803;
constexpr int IDC_OPT_CROSSHAIR_WINDOW = 1804;
constexpr int IDC_OPT_BOOK_ON_TOP = 1805;
constexpr int IDC_OPT_FILLED_BODIES = 1806;
constexpr int IDC_OPT_KEEP_PEN = 1807;
constexpr int IDC_OPT_CROSSHAIR_FIXED = 1808;
constexpr int IDC_OPT_VOLUME_OVERLAY = 1809;
constexpr int IDC_OPT_TICK_LINE = 1810;
constexpr int IDC_OPT_COMPRESS_ALL = 1811;
constexpr int IDC_OPT_DIRECTION_COLORS = 1812;
constexpr int IDC_OPT_KEEP_OVERLAYS = 1813;
constexpr int IDC_OPT_LATEST_LINE = 1814;
constexpr int IDC_OPT_MULTIDAY_NO_AVERAGE = 1815;
constexpr int IDC_OPT_TODAY_NO_AVERAGE = 1816;
constexpr int IDC_OPT_TICKS_ON_TOP = 1817;
constexpr int IDC_OPT_FILL_FIRST_TICK = 1818;
constexpr int IDC_OPT_TICK_SIDE_COLORS = 1819;
constexpr int IDC_OPT_DATA_WINDOW_LUNAR = 1822;
// The same first id as the groups on "坐標" and in the look dialog, but with four choices: with
// consecutive ids, 25圖 is 1864. A range that ends at 1863, as for those groups, would miss it.
constexpr int IDC_OPT_CHARTS_4 = 1861;        // radio group: 4圖, 9圖, 16圖, 25圖
constexpr int IDC_OPT_FUTURES_NONE = 1870;    // radio group 1870-1872
// 1873 lies between this group and the futures group, which ends at 1872. The two ranges must not
// overlap, or checking a button in one could clear the choice in the other.
constexpr int IDC_OPT_VOLUME_ONE_COLOR = 1874; // radio group: 單色, 2色, 3色

// "數據"
constexpr int IDC_OPT_SOLAR_COUNT = 1760;
constexpr int IDC_OPT_SOLAR_UNIT = 1761;
constexpr int IDC_OPT_LUNAR_KIND = 1762;
constexpr int IDC_OPT_START_DAY = 1763;
constexpr int IDC_OPT_MULTI_MINUTES = 1764;
constexpr int IDC_OPT_MINUTE_UNIT = 1765;
constexpr int IDC_OPT_MULTI_SECONDS = 1766;
constexpr int IDC_OPT_TEXT_BACK = 1771;
constexpr int IDC_OPT_TEXT_COLOR = 1772;
constexpr int IDC_OPT_TEXT_FONT = 1773;
// Shares 1901 with the first font description on "外觀"; the two are on different pages.
constexpr int IDC_OPT_TEXT_SAMPLE = 1901;
constexpr int IDC_OPT_SCREEN_SPLIT = 1801;
constexpr int IDC_OPT_SPLIT_VOLUME = 1802;
constexpr int IDC_OPT_SPLIT_BACKWARD = 1803;
constexpr int IDC_OPT_SOLAR_TERMS = 1804;
constexpr int IDC_OPT_SPLIT_PROPORTIONAL = 1805;
constexpr int IDC_OPT_CHART_SPLIT = 1806;
constexpr int IDC_OPT_SKIP_SUSPENDED = 1807;
constexpr int IDC_OPT_DLL_UTC = 1808;
constexpr int IDC_OPT_NET_VALUE_SPLITS = 1809;
constexpr int IDC_OPT_SPLIT_AMOUNT = 1810;
constexpr int IDC_OPT_CONTINUOUS_GROUPS = 1811;
constexpr int IDC_OPT_MINUTE_SETTLEMENT = 1812;
constexpr int IDC_OPT_DAY_SETTLEMENT = 1813;
constexpr int IDC_OPT_REVERSE_MULTIDAY = 1814;
constexpr int IDC_OPT_SOLAR = 1881;           // radio group: 陽曆, 陰曆
// Three choices with consecutive ids fill 1884 to 1886, and the next group starts at 1887. A
// fourth choice would collide with it unless that group moved.
constexpr int IDC_OPT_QUARTER_LINES = 1884;   // radio group: 季線, 半年線, 週期數
constexpr int IDC_OPT_FROM_LISTING = 1887;    // radio group: 上市日為起始, 起始日:初

// "外觀"
constexpr int IDC_LOOK_COLORS = 1701;
constexpr int IDC_LOOK_LINE_WIDTH = 1702;
constexpr int IDC_LOOK_CHANGE_COLOR = 1771;
// Font i, from 0 to 3, has its button at 1772 + i and its description at 1901 + i, so the last
// font has 1775 and 1904. The colour button at 1771 comes directly before, so a range test for the
// fonts must start at 1772.
constexpr int IDC_LOOK_FONT_FIRST = 1772;     // four buttons, one per display font
constexpr int IDC_LOOK_FONT_TEXT_FIRST = 1901; // the four fonts' descriptions

// "郵件"
constexpr int IDC_MAIL_SMTP = 1701;
constexpr int IDC_MAIL_POP3 = 1702;
constexpr int IDC_MAIL_FROM = 1703;
constexpr int IDC_MAIL_TO = 1704;
constexpr int IDC_MAIL_CC = 1705;
constexpr int IDC_MAIL_BCC = 1706;
constexpr int IDC_MAIL_ACCOUNT = 1707;
// The mail fields run from 1701 to 1710 without a gap, and the password is inside that run: a loop
// that treats them all alike includes it.
constexpr int IDC_MAIL_PASSWORD = 1708;
constexpr int IDC_MAIL_SUBJECT = 1709;
constexpr int IDC_MAIL_BODY = 1710;
constexpr int IDC_MAIL_NEED_AUTH = 1801;
constexpr int IDC_MAIL_FORMULA_SEND = 1802;
constexpr int IDC_MAIL_TEST = 1771;

// "界面定制": radio group of the looks 0 to 2.
constexpr int IDC_LOOK_TRADITIONAL = 1861;
