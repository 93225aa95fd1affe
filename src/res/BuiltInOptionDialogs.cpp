// The templates of the option sheet's pages and of the interface look dialog.
#include <array>

#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ComboBoxDefs.h"
#include "platform/ui/CtrlClassNames.h"
#include "platform/ui/DialogDefs.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/ListBoxDefs.h"
#include "platform/ui/StaticDefs.h"
#include "platform/ui/WndStyles.h"
#include "res/OptionSheetRes.h"
#include "res/ProgramResources.h"

namespace {

// Defines seven equally sized option pages and one separate dialog as constant data. Macros turn a
// short row description into labels, fields and check boxes, computing the horizontal positions
// from the widths passed in. The resulting arrays are tied to captions and styles in a table that
// the accessor returns. Current settings are not part of it: the page code must load them into the
// controls and read them back by id. Order within an array matters as much as position, because
// radio buttons are grouped by their sequence and not by the frame drawn around them.
constexpr DWORD kVisTab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kEdit = kVisTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kCheck = kVisTab | BS_AUTOCHECKBOX;
constexpr DWORD kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
// Starts a new radio group and gives Tab a place to enter it. The buttons that follow use kRadio;
// giving one of them this style would split the group and allow two choices at once.
constexpr DWORD kFirstRadio = kRadio | WS_TABSTOP | WS_GROUP;
// Draws a frame and nothing more. It has no WS_GROUP, so it neither starts nor ends a radio group,
// and the controls inside it are still children of the page.
constexpr DWORD kGroupBox = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kList = kVisTab | CBS_DROPDOWNLIST | WS_VSCROLL;
constexpr DWORD kButton = kVisTab | BS_PUSHBUTTON;
// Pages are disabled children without WS_VISIBLE, so the host has to enable and show the one it
// wants to present.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | DS_SETFONT;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// A label, the edit and what follows it, on one row.
#define EDIT_ROW(x, y, labelWidth, label, id, editWidth, unit)                                     \
    {WC_STATIC, IDC_STATIC, label, x, (y) + 2, labelWidth, 8, kLabel, 0},                          \
        {WC_EDIT, id, nullptr, (x) + (labelWidth) + 2, y, editWidth, 12, kEdit, 0},                \
        {WC_STATIC, IDC_STATIC, unit, (x) + (labelWidth) + (editWidth) + 4, (y) + 2, 60, 8, kLabel, 0}

// The same with a longer text after the edit.
#define LONG_EDIT_ROW(x, y, labelWidth, label, id, editWidth, unit, unitWidth)                     \
    {WC_STATIC, IDC_STATIC, label, x, (y) + 2, labelWidth, 8, kLabel, 0},                          \
        {WC_EDIT, id, nullptr, (x) + (labelWidth) + 2, y, editWidth, 12, kEdit, 0},                \
        {WC_STATIC, IDC_STATIC, unit, (x) + (labelWidth) + (editWidth) + 4, (y) + 2, unitWidth, 8, kLabel, 0}

// Expands to two items and leaves the last comma to the caller. LIST_ROW(7, 23, 56, ..., 90) gives
// a label at 7, 25 and a combo box from x 65 to 155. The height of 120 is the room for the opened
// list; the closed box takes its height from the font, so rows can stand 16 units apart.
#define LIST_ROW(x, y, labelWidth, label, id, listWidth)                             \
    {WC_STATIC, IDC_STATIC, label, x, (y) + 2, labelWidth, 8, kLabel, 0},            \
        {WC_COMBOBOX, id, nullptr, (x) + (labelWidth) + 2, y, listWidth, 120, kList, 0}

// Two columns start at x 7 and x 170. EDIT_ROW(7, 7, 56, ..., 40, \"%\") puts the edit at x 65 and
// the unit at x 107; the unit's fixed width of 60 ends at 167, just short of the second column. A
// longer text needs LONG_EDIT_ROW with its own width, as in the riser row, where 67 + 100 also
// ends at 167. The driver-only check box speaks of the settings in its frame, which ends at y 278:
// the two rows at y 246 and 262 are inside, the batch row at y 284 is outside. Keep that in mind
// when moving rows. The edits accept any characters, so values need checking when read.
constexpr auto kParamItems = std::to_array<tagDLGITEM_RES>({
    EDIT_ROW(7, 7, 56, "買入交易費率", IDC_OPT_BUY_FEE, 40, "%"),
    EDIT_ROW(170, 7, 56, "賣出交易費率", IDC_OPT_SELL_FEE, 40, "%"),
    LIST_ROW(7, 23, 56, "中價計算方法", IDC_OPT_MID_PRICE, 90),
    LIST_ROW(170, 23, 56, "未完成的收益", IDC_OPT_OPEN_PROFIT, 90),
    LIST_ROW(7, 39, 104, "交易系統總盈利率計算方法", IDC_OPT_TOTAL_PROFIT, 66),
    EDIT_ROW(7, 55, 66, "有效交易目標週期", IDC_OPT_TARGET_PERIODS, 36, ""),
    EDIT_ROW(170, 55, 40, "目標利潤", IDC_OPT_TARGET_PROFIT, 40, "%"),
    EDIT_ROW(7, 71, 50, "交收方式:T+", IDC_OPT_SETTLEMENT_DAYS, 30, ""),
    LIST_ROW(170, 71, 58, "條件選股介入點", IDC_OPT_ENTRY_PRICE, 90),
    EDIT_ROW(7, 87, 52, "預警時間間隔", IDC_OPT_ALERT_SECONDS, 36, "秒"),
    EDIT_ROW(170, 87, 52, "指標排序更新", IDC_OPT_INDICATOR_SORT, 36, "分鐘"),
    EDIT_ROW(7, 103, 52, "自動換頁時間", IDC_OPT_AUTO_PAGE, 36, "秒"),
    EDIT_ROW(170, 103, 52, "漲速比較時間", IDC_OPT_RISE_SPEED, 36, "分鐘"),
    LONG_EDIT_ROW(7, 119, 26, "漲幅前", IDC_OPT_LEADING_RISERS, 30, "位為領漲股(異動分析等)", 100),
    EDIT_ROW(170, 119, 60, "自定義指數更新", IDC_OPT_CUSTOM_INDEX, 36, "秒"),
    EDIT_ROW(7, 135, 52, "指標運算間隔", IDC_OPT_INDICATOR_INTERVAL, 36, "毫秒"),
    EDIT_ROW(170, 135, 72, "RuzoZide運算間隔", IDC_OPT_TIME_PIPE_INTERVAL, 36, "毫秒"),
    EDIT_ROW(7, 151, 52, "報表刷新速度", IDC_OPT_LIST_REFRESH, 36, "毫秒"),
    {WC_BUTTON, IDC_STATIC, "數據存檔 (0表示系統最大值)", 7, 166, 316, 52, kGroupBox, 0},
    EDIT_ROW(14, 184, 40, "公告訊息", IDC_OPT_NEWS_DAYS, 30, "天"),
    EDIT_ROW(118, 184, 40, "分筆成交", IDC_OPT_TICK_DAYS, 30, "天"),
    EDIT_ROW(222, 184, 40, "1分鐘數據", IDC_OPT_MIN1_DAYS, 30, "天"),
    EDIT_ROW(14, 200, 40, "5分鐘數據", IDC_OPT_MIN5_DAYS, 30, "天"),
    EDIT_ROW(118, 200, 40, "日線數據", IDC_OPT_DAY_DAYS, 30, "天"),
    EDIT_ROW(222, 200, 40, "擴展數據", IDC_OPT_EXT_DAYS, 30, "天"),
    {WC_BUTTON, IDC_STATIC, nullptr, 7, 222, 316, 56, kGroupBox, 0},
    {WC_BUTTON, IDC_OPT_DRIVER_ONLY, "本框內設定僅驅動啟用時有效", 14, 232, 150, 10, kCheck, 0},
    LONG_EDIT_ROW(14, 246, 18, "調入", IDC_OPT_CHART_MINUTE_GROUPS, 40, "組1分鐘/5分鐘數據(用於技術分析視窗內指標計算, 0為全部)", 240),
    LONG_EDIT_ROW(14, 262, 18, "調入", IDC_OPT_HISTORY_DAYS, 40, "天下載歷史數據(0為全部)", 240),
    LONG_EDIT_ROW(14, 284, 18, "調入", IDC_OPT_BATCH_MINUTE_BARS, 40, "組1分鐘/5分鐘數據(用於分鐘週期預警/選股/指標排序等)", 240),
});

// Takes the text before the id, the reverse of the order in the item itself. The height is fixed
// at 10, so a caption has to fit on one line within the given width.
#define CHECK_AT(x, y, width, text, id) {WC_BUTTON, id, text, x, y, width, 10, kCheck, 0}

// Check boxes are 14 units apart, and a width of 156 ends the left column at x 163, before the
// right one begins at 170. The path field and its browse button are enabled in the template
// whatever the box above them says; tying them to it is up to the page code.
constexpr auto kOtherItems = std::to_array<tagDLGITEM_RES>({
    CHECK_AT(7, 7, 156, "報價表高亮顯示價格變動", IDC_OPT_LIST_HIGHLIGHT),
    CHECK_AT(7, 21, 156, "監視剪貼板(股票智慧輸入)", IDC_OPT_CLIPBOARD),
    CHECK_AT(7, 35, 156, "動態行情擴展標示(BS↑↓)", IDC_OPT_QUOTE_MARKS),
    CHECK_AT(7, 49, 156, "列表切換板塊時保持排序", IDC_OPT_KEEP_SORT),
    CHECK_AT(7, 63, 156, "顯示報價表框線", IDC_OPT_LIST_GRID),
    CHECK_AT(7, 77, 156, "觸及漲跌停價高亮背景顯示", IDC_OPT_LIMIT_HIGHLIGHT),
    CHECK_AT(7, 91, 156, "[同步股票顯示]報價表定位同步股票", IDC_OPT_LIST_FOLLOWS_SYNC),
    CHECK_AT(7, 105, 156, "鍵盤精靈模糊匹配", IDC_OPT_FUZZY_MATCH),
    CHECK_AT(7, 119, 156, "權證不納入鍵盤精靈", IDC_OPT_NO_WARRANTS),
    CHECK_AT(170, 7, 156, "啟動時自動啟動預警", IDC_OPT_ALERTS_AT_START),
    CHECK_AT(170, 21, 156, "啟動預警時清空各預警輸出板塊", IDC_OPT_CLEAR_ALERT_BLOCKS),
    CHECK_AT(170, 35, 156, "預警輸出到板塊時先清空板塊", IDC_OPT_CLEAR_ALERT_BLOCK),
    CHECK_AT(170, 49, 156, "啟動時調入離開時的視窗佈局", IDC_OPT_RESTORE_LAYOUT),
    CHECK_AT(170, 63, 156, "啟動時自動啟動行情驅動器", IDC_OPT_AUTO_DRIVER),
    CHECK_AT(170, 77, 156, "離開系統提示", IDC_OPT_ASK_BEFORE_EXIT),
    CHECK_AT(170, 91, 156, "精靈助手操作提示", IDC_OPT_SPRITE_TIPS),
    CHECK_AT(7, 140, 200, "使用其它F10資料檢視系統", IDC_OPT_OTHER_F10),
    {WC_EDIT, IDC_OPT_F10_PATH, nullptr, 7, 154, 270, 12, kEdit, 0},
    {WC_BUTTON, IDC_OPT_F10_BROWSE, "瀏覽...", 282, 153, 41, 14, kButton, 0},
});

// The three intraday scale buttons form one group although edits and units stand between them in
// the array, because none of those carries WS_GROUP. Adding the flag to the minimum field, for
// example, would cut off the last two buttons, and \"automatic\" could then be checked together
// with one of them. The edits stay enabled here whichever button is chosen. The minimum is entered
// in thousandths, as the text after it shows: 5 stands for 5/1000.
constexpr auto kAxisItems = std::to_array<tagDLGITEM_RES>({
    CHECK_AT(7, 7, 150, "顯示橫坐標線", IDC_OPT_GRID_H),
    CHECK_AT(7, 21, 150, "顯示縱坐標線", IDC_OPT_GRID_V),
    CHECK_AT(7, 35, 150, "主圖坐標指示最新價", IDC_OPT_AXIS_LATEST),
    CHECK_AT(7, 49, 150, "主圖坐標僅隨K線變動", IDC_OPT_AXIS_FOLLOWS_BARS),
    EDIT_ROW(7, 65, 40, "等分坐標", IDC_OPT_AXIS_DIVISIONS, 30, "等分"),
    CHECK_AT(7, 83, 150, "等比坐標以最新價為基準", IDC_OPT_GEOMETRIC_FROM_LAST),
    EDIT_ROW(7, 99, 40, "等比坐標", IDC_OPT_GEOMETRIC_STEP, 30, "%"),
    {WC_BUTTON, IDC_STATIC, "即時圖坐標", 170, 7, 156, 70, kGroupBox, 0},
    {WC_BUTTON, IDC_OPT_INTRADAY_AUTO, "自動 最小", 177, 24, 48, 10, kFirstRadio, 0},
    {WC_EDIT, IDC_OPT_INTRADAY_MINIMUM, nullptr, 228, 23, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "/1000", 260, 25, 30, 8, kLabel, 0},
    {WC_BUTTON, IDC_OPT_INTRADAY_AUTO + 1, "固定百分比", 177, 40, 50, 10, kRadio, 0},
    {WC_EDIT, IDC_OPT_INTRADAY_PERCENT, nullptr, 228, 39, 30, 12, kEdit, 0},
    {WC_STATIC, IDC_STATIC, "%", 260, 41, 10, 8, kLabel, 0},
    {WC_BUTTON, IDC_OPT_INTRADAY_AUTO + 2, "最高最低", 177, 56, 60, 10, kRadio, 0},
});

// Three independent radio groups live on this page, each opened by a kFirstRadio button; the check
// boxes and edits between them end no group but are not affected by a choice. Ids within a group
// are consecutive, so the chosen option can be read as an offset from the first. For the chart
// count, offset n means (n + 2) squared charts: offset 0 is 4 and offset 3 is 25. The caption
// order and the ids must therefore change together. The left column's check boxes from y 89 on are
// 13 units apart, not 14, to fit eleven of them by y 219.
constexpr auto kChartItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "多圖同列", 7, 7, 150, 30, kGroupBox, 0},
    {WC_BUTTON, IDC_OPT_CHARTS_4, "4圖", 14, 22, 30, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_OPT_CHARTS_4 + 1, "9圖", 48, 22, 30, 10, kRadio, 0},
    {WC_BUTTON, IDC_OPT_CHARTS_4 + 2, "16圖", 82, 22, 30, 10, kRadio, 0},
    {WC_BUTTON, IDC_OPT_CHARTS_4 + 3, "25圖", 116, 22, 30, 10, kRadio, 0},
    EDIT_ROW(7, 39, 52, "初始K線數量", IDC_OPT_INITIAL_BARS, 36, ""),
    EDIT_ROW(7, 55, 52, "主圖末端空餘", IDC_OPT_RIGHT_MARGIN, 36, ""),
    EDIT_ROW(7, 71, 68, "指標數值顯示小數", IDC_OPT_DECIMALS, 24, "位"),
    CHECK_AT(7, 89, 156, "實體陽線", IDC_OPT_FILLED_BODIES),
    CHECK_AT(7, 102, 156, "解盤指標圖下方顯示[^]標示", IDC_OPT_SIGNAL_MARKS),
    CHECK_AT(7, 115, 156, "自動記憶指標參數", IDC_OPT_REMEMBER_PARAMS),
    CHECK_AT(7, 128, 156, "畫線自動隱藏", IDC_OPT_DRAWINGS_HIDE),
    CHECK_AT(7, 141, 156, "畫線後保持畫筆", IDC_OPT_KEEP_PEN),
    CHECK_AT(7, 154, 156, "十字游標顯示行情訊息小窗", IDC_OPT_CROSSHAIR_WINDOW),
    CHECK_AT(7, 167, 156, "十字游標不跟隨光標移動", IDC_OPT_CROSSHAIR_FIXED),
    CHECK_AT(7, 180, 156, "行情小窗顯示陰曆訊息", IDC_OPT_DATA_WINDOW_LUNAR),
    CHECK_AT(7, 193, 160, "K線圖縮小到顯示所有後可繼續向左壓縮", IDC_OPT_COMPRESS_ALL),
    CHECK_AT(7, 206, 156, "切換股票時保留主圖疊加", IDC_OPT_KEEP_OVERLAYS),
    CHECK_AT(7, 219, 156, "疊加最新價線", IDC_OPT_LATEST_LINE),
    CHECK_AT(170, 7, 156, "買賣盤口置頂顯示", IDC_OPT_BOOK_ON_TOP),
    LONG_EDIT_ROW(170, 21, 60, "買賣盤推算上下", IDC_OPT_BOOK_LEVELS, 24, "檔(0為10檔)", 64),
    {WC_BUTTON, IDC_STATIC, "期貨[細]顯示", 170, 38, 156, 54, kGroupBox, 0},
    {WC_BUTTON, IDC_OPT_FUTURES_NONE, "不顯示持倉訊息", 177, 54, 100, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_OPT_FUTURES_NONE + 1, "顯示持倉增減", 177, 66, 100, 10, kRadio, 0},
    {WC_BUTTON, IDC_OPT_FUTURES_NONE + 2, "顯示開平倉", 177, 78, 100, 10, kRadio, 0},
    CHECK_AT(170, 98, 156, "分筆成交價位連線", IDC_OPT_TICK_LINE),
    CHECK_AT(170, 111, 156, "[細]最新成交在上方", IDC_OPT_TICKS_ON_TOP),
    CHECK_AT(170, 124, 156, "[細]Tick價格取內外盤顏色", IDC_OPT_TICK_SIDE_COLORS),
    CHECK_AT(170, 137, 156, "即時走勢分色", IDC_OPT_DIRECTION_COLORS),
    {WC_BUTTON, IDC_STATIC, "即時圖成交量", 170, 150, 156, 30, kGroupBox, 0},
    {WC_BUTTON, IDC_OPT_VOLUME_ONE_COLOR, "單色", 177, 164, 30, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_OPT_VOLUME_ONE_COLOR + 1, "2色", 212, 164, 30, 10, kRadio, 0},
    {WC_BUTTON, IDC_OPT_VOLUME_ONE_COLOR + 2, "3色", 247, 164, 30, 10, kRadio, 0},
    CHECK_AT(170, 184, 156, "即時圖成交量疊加量比、持倉量", IDC_OPT_VOLUME_OVERLAY),
    CHECK_AT(170, 197, 156, "多日即時走勢不顯示均價線", IDC_OPT_MULTIDAY_NO_AVERAGE),
    CHECK_AT(170, 210, 156, "當日即時走勢不顯示均價線", IDC_OPT_TODAY_NO_AVERAGE),
    CHECK_AT(170, 223, 156, "即時圖首筆前走勢用開盤價填充", IDC_OPT_FILL_FIRST_TICK),
});

// Here the array order differs from the order on screen, and it has to. The solar and lunar
// buttons are on separate rows, y 132 and y 150, but stand next to each other in the array. Sorted
// by row, the lunar button would come after the quarter-line buttons and join their group, so
// picking it would clear the line kind instead of the solar button. Tab follows the array as well
// and visits the lunar list before the quarter lines. The text sample at the bottom is empty and
// has to be given its text, font and colours by the page.
constexpr auto kDataItems = std::to_array<tagDLGITEM_RES>({
    CHECK_AT(7, 7, 156, "選股,交易系統權息校正", IDC_OPT_SCREEN_SPLIT),
    CHECK_AT(7, 20, 156, "圖形分析還權處理", IDC_OPT_CHART_SPLIT),
    CHECK_AT(7, 33, 156, "向後還權", IDC_OPT_SPLIT_BACKWARD),
    CHECK_AT(7, 46, 156, "等比還權", IDC_OPT_SPLIT_PROPORTIONAL),
    CHECK_AT(7, 59, 156, "還權時調整成交量", IDC_OPT_SPLIT_VOLUME),
    CHECK_AT(7, 72, 156, "等比還權時調整成交額", IDC_OPT_SPLIT_AMOUNT),
    CHECK_AT(7, 85, 156, "多分鐘線單根K線可跨日", IDC_OPT_CONTINUOUS_GROUPS),
    CHECK_AT(170, 7, 156, "分線當日最末根使用結算價作為收盤價", IDC_OPT_MINUTE_SETTLEMENT),
    CHECK_AT(170, 20, 156, "日線使用結算價作為收盤價", IDC_OPT_DAY_SETTLEMENT),
    CHECK_AT(170, 33, 156, "干支紀年紀月以節氣為始止", IDC_OPT_SOLAR_TERMS),
    CHECK_AT(170, 46, 156, "公式DLL接口行情時間轉換為UTC", IDC_OPT_DLL_UTC),
    CHECK_AT(170, 59, 156, "創建/更新投資淨值指數對資金增減模擬除權", IDC_OPT_NET_VALUE_SPLITS),
    CHECK_AT(7, 100, 316, "停牌股(最新價為空)不計入報表自設指標、指標排序、板塊分析", IDC_OPT_SKIP_SUSPENDED),
    {WC_BUTTON, IDC_STATIC, "多日線、多分鐘線、多秒線設定", 7, 114, 316, 94, kGroupBox, 0},
    // A radio group runs from its first button to the next control that starts a group.
    {WC_BUTTON, IDC_OPT_SOLAR, "陽曆", 14, 132, 28, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_OPT_SOLAR + 1, "陰曆", 14, 150, 28, 10, kRadio, 0},
    {WC_COMBOBOX, IDC_OPT_LUNAR_KIND, nullptr, 46, 148, 60, 100, kList, 0},
    {WC_BUTTON, IDC_OPT_QUARTER_LINES, "季線", 46, 132, 30, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_OPT_QUARTER_LINES + 1, "半年線", 80, 132, 36, 10, kRadio, 0},
    {WC_BUTTON, IDC_OPT_QUARTER_LINES + 2, "週期數", 120, 132, 36, 10, kRadio, 0},
    {WC_EDIT, IDC_OPT_SOLAR_COUNT, nullptr, 158, 131, 26, 12, kEdit, 0},
    {WC_COMBOBOX, IDC_OPT_SOLAR_UNIT, nullptr, 186, 130, 30, 80, kList, 0},
    CHECK_AT(222, 132, 96, "反向計算多日線", IDC_OPT_REVERSE_MULTIDAY),
    {WC_BUTTON, IDC_OPT_FROM_LISTING, "上市日為起始", 112, 150, 60, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_OPT_FROM_LISTING + 1, "起始日:初", 176, 150, 44, 10, kRadio, 0},
    {WC_EDIT, IDC_OPT_START_DAY, nullptr, 222, 149, 24, 12, kEdit, 0},
    EDIT_ROW(14, 168, 40, "多分鐘線:", IDC_OPT_MULTI_MINUTES, 30, ""),
    {WC_COMBOBOX, IDC_OPT_MINUTE_UNIT, nullptr, 90, 167, 40, 60, kList, 0},
    EDIT_ROW(14, 186, 40, "多秒線:", IDC_OPT_MULTI_SECONDS, 30, "秒"),
    {WC_BUTTON, IDC_STATIC, "資訊文字顯示", 7, 212, 316, 36, kGroupBox, 0},
    {WC_BUTTON, IDC_OPT_TEXT_BACK, "背景顏色", 14, 228, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_OPT_TEXT_COLOR, "文字顏色", 68, 228, 50, 14, kButton, 0},
    {WC_BUTTON, IDC_OPT_TEXT_FONT, "字體", 122, 228, 50, 14, kButton, 0},
    {WC_STATIC, IDC_OPT_TEXT_SAMPLE, nullptr, 178, 228, 138, 14, WS_VISIBLE | SS_CENTER | SS_SUNKEN, 0},
});

// The colour list and the line width box are owner-drawn, so the page must paint their rows. The
// HASSTRINGS flags keep the texts in the controls, where they can still be read back; without them
// a control would store just a value per row. LBS_NOTIFY is needed for selection changes and
// double clicks to reach the page. Font row n pairs button IDC_LOOK_FONT_FIRST + n at y 24 + 18n
// with text IDC_LOOK_FONT_TEXT_FIRST + n at y 27 + 18n, so n = 3 gives 78 and 81. A fifth font
// needs both ids free.
constexpr auto kLookItems = std::to_array<tagDLGITEM_RES>({
    {WC_STATIC, IDC_STATIC, "顏色:", 7, 7, 60, 8, kLabel, 0},
    {WC_LISTBOX, IDC_LOOK_COLORS, nullptr, 7, 18, 130, 196,
     kVisTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 0},
    {WC_BUTTON, IDC_LOOK_CHANGE_COLOR, "修改顏色", 7, 218, 60, 14, kButton, 0},
    {WC_BUTTON, IDC_STATIC, "字體", 150, 7, 176, 100, kGroupBox, 0},
    {WC_BUTTON, IDC_LOOK_FONT_FIRST, "圖形字體", 157, 24, 64, 14, kButton, 0},
    {WC_STATIC, IDC_LOOK_FONT_TEXT_FIRST, nullptr, 225, 27, 96, 8, kLabel, 0},
    {WC_BUTTON, IDC_LOOK_FONT_FIRST + 1, "列表字體", 157, 42, 64, 14, kButton, 0},
    {WC_STATIC, IDC_LOOK_FONT_TEXT_FIRST + 1, nullptr, 225, 45, 96, 8, kLabel, 0},
    {WC_BUTTON, IDC_LOOK_FONT_FIRST + 2, "資訊框字體", 157, 60, 64, 14, kButton, 0},
    {WC_STATIC, IDC_LOOK_FONT_TEXT_FIRST + 2, nullptr, 225, 63, 96, 8, kLabel, 0},
    {WC_BUTTON, IDC_LOOK_FONT_FIRST + 3, "畫線文字字體", 157, 78, 64, 14, kButton, 0},
    {WC_STATIC, IDC_LOOK_FONT_TEXT_FIRST + 3, nullptr, 225, 81, 96, 8, kLabel, 0},
    {WC_STATIC, IDC_STATIC, "預設線寬", 150, 112, 40, 8, kLabel, 0},
    {WC_COMBOBOX, IDC_LOOK_LINE_WIDTH, nullptr, 194, 110, 60, 150, kList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 0},
});

// The password row is written out because EDIT_ROW has no argument for a style and could not add
// ES_PASSWORD; its edit at x 170 + 30 + 2 = 202 follows the same arithmetic. The message body is
// written out for the same reason. ES_WANTRETURN lets Enter break a line there instead of pressing
// a default button of the host, and long lines wrap because ES_AUTOHSCROLL is absent. The test
// button ends at x 286, level with the right edge of the body.
constexpr auto kMailItems = std::to_array<tagDLGITEM_RES>({
    EDIT_ROW(7, 7, 56, "SMTP伺服器:", IDC_MAIL_SMTP, 150, ""),
    CHECK_AT(226, 8, 100, "SMTP伺服器需要驗證", IDC_MAIL_NEED_AUTH),
    EDIT_ROW(7, 23, 56, "POP3伺服器:", IDC_MAIL_POP3, 150, ""),
    EDIT_ROW(7, 39, 56, "帳號:", IDC_MAIL_ACCOUNT, 100, ""),
    {WC_STATIC, IDC_STATIC, "密碼:", 170, 41, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_MAIL_PASSWORD, nullptr, 202, 39, 100, 12, kEdit | ES_PASSWORD, 0},
    EDIT_ROW(7, 55, 56, "寄件者:", IDC_MAIL_FROM, 200, ""),
    EDIT_ROW(7, 71, 56, "收件者:", IDC_MAIL_TO, 200, ""),
    EDIT_ROW(7, 87, 56, "副本:", IDC_MAIL_CC, 200, ""),
    EDIT_ROW(7, 103, 56, "密件副本:", IDC_MAIL_BCC, 200, ""),
    CHECK_AT(7, 120, 200, "允許公式發送郵件", IDC_MAIL_FORMULA_SEND),
    {WC_BUTTON, IDC_STATIC, "測試郵件", 7, 136, 316, 98, kGroupBox, 0},
    EDIT_ROW(14, 154, 30, "主題:", IDC_MAIL_SUBJECT, 240, ""),
    {WC_STATIC, IDC_STATIC, "內容:", 14, 172, 30, 8, kLabel, 0},
    {WC_EDIT, IDC_MAIL_BODY, nullptr, 46, 170, 240, 40,
     kVisTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0},
    {WC_BUTTON, IDC_MAIL_TEST, "測試", 236, 214, 50, 14, kButton, 0},
});

// The style ids run from IDC_LOOK_TRADITIONAL to + 2 in the order shown, so the choice can be
// handled as an index of 0 to 2. WS_GROUP on the OK button closes the radio group, so the arrow
// keys stay among the three styles.
constexpr auto kCustomizeLookItems = std::to_array<tagDLGITEM_RES>({
    {WC_BUTTON, IDC_STATIC, "界面風格", 7, 7, 120, 58, kGroupBox, 0},
    {WC_BUTTON, IDC_LOOK_TRADITIONAL, "傳統風格", 14, 23, 100, 10, kFirstRadio, 0},
    {WC_BUTTON, IDC_LOOK_TRADITIONAL + 1, "Office XP 風格", 14, 37, 100, 10, kRadio, 0},
    {WC_BUTTON, IDC_LOOK_TRADITIONAL + 2, "漸變色風格", 14, 51, 100, 10, kRadio, 0},
    {WC_BUTTON, IDOK, "確定", 133, 7, 50, 14, kVisTab | WS_GROUP | BS_DEFPUSHBUTTON, 0},
    {WC_BUTTON, IDCANCEL, "取消", 133, 25, 50, 14, kButton, 0},
});

#undef EDIT_ROW
#undef LONG_EDIT_ROW
#undef LIST_ROW
#undef CHECK_AT

// The pages share one size, 330 x 300, so they fit the same host area; the tallest, with its last
// edit ending at y 296, nearly fills it. A page that needs more room means enlarging the others
// too. The pages use kPage, while the look dialog is a window of its own with a caption and
// therefore uses kModal. Captions are stored with the templates, where a host can take them as tab
// titles.
constexpr auto kOptionDialogs = std::to_array<tagDIALOG_RES>({
    {IDD_PAGE_OPTION, "參數", 9, "細明體", 0, 0, 330, 300, kPage, 0, kParamItems},
    {IDD_PAGE_OTHER_OPTION, "選項", 9, "細明體", 0, 0, 330, 300, kPage, 0, kOtherItems},
    {IDD_PAGE_OPTION_AXIS, "坐標", 9, "細明體", 0, 0, 330, 300, kPage, 0, kAxisItems},
    {IDD_PAGE_OPTION_CHART, "圖形", 9, "細明體", 0, 0, 330, 300, kPage, 0, kChartItems},
    {IDD_PAGE_OPTION_EX, "數據", 9, "細明體", 0, 0, 330, 300, kPage, 0, kDataItems},
    {IDD_PAGE_LOOK, "外觀", 9, "細明體", 0, 0, 330, 300, kPage, 0, kLookItems},
    {IDD_PAGE_OPTION_EMAIL, "郵件", 9, "細明體", 0, 0, 330, 300, kPage, 0, kMailItems},
    {IDD_CUSTOMIZE_LOOK, "界面定制", 9, "細明體", 0, 0, 190, 72, kModal, 0, kCustomizeLookItems},
});

}  // namespace

// Gives out the finished table as a read-only span of eight templates. Each refers to an item
// array above that lives as long as the program, so pointers into it stay valid after the call.
std::span<const tagDIALOG_RES> GetOptionDialogs()
{
    return kOptionDialogs;
}
