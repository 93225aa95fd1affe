// Messages the chart view receives beyond those of the shell (ShellMessages.h). A security in a
// posted message travels as a ticket (CStkTickets); the sent ones may pass addresses valid for
// the call.
#pragma once

#include "res/DrawTreeRes.h"

#include "app/ShellMessages.h"
#include "formulas/FormulaMessages.h"      // WM_APPLY_FORMULA
#include "screening/ScreeningMessages.h"  // WM_SET_GROUP_PARAMS

// Lay down simulated bars: wParam their count, lParam the template bar (const tagHISDATA*), sent.
constexpr UINT WM_SIMULATED_KLINES = WM_USER + 113;
// The view's own deferred data request: wParam the request kind, lParam a ticket, posted.
constexpr UINT WM_REQUEST_STK_DATA = WM_USER + 126;
// Drawings were removed, imported or reloaded: wParam, lParam 0.
constexpr UINT WM_DRAWINGS_CHANGED = WM_USER + 192;

// Commands on the view's formulas: the library formula kFormulaMenuIdBase + its number, and the
// removal of the selected formula, layer or indicator chart.
constexpr UINT ID_FORMULA_FIRST = 60000;
constexpr UINT ID_FORMULA_LAST = 61999;
constexpr UINT ID_REMOVE_FORMULA = 34013;

// The bar and axis dialogs: add simulated day bars after the last one, edit or remove the bar
// under the cursor, the main chart's Y-axis scale ("內容...").
constexpr UINT ID_ADD_SIMULATED_KLINES = 32959;
constexpr UINT ID_EDIT_KLINE = 33153;
constexpr UINT ID_YAXIS_PROPERTIES = 33295;
// The template manager and the distribution of the selected indicator over the list's block.
constexpr UINT ID_TEMPLATE_MANAGER = 33157;
constexpr UINT ID_INDICATOR_DISTRIBUTION = 33206;

// Commands the keys and gestures give the view.
constexpr UINT ID_CROSS_MODE = 32799;          // "十字游標(&C)(雙擊)"
constexpr UINT ID_BROWSE_MODE = 32804;         // "多圖切換(&00)\tCtrl+M"
constexpr UINT ID_BROWSE_LAYOUT_FIRST = 32914; // "多股票組合(&S)" .. "個股全景組合(&Q)": grid layouts 0..3
constexpr UINT ID_BROWSE_LAYOUT_LAST = 32917;
constexpr UINT ID_BROWSE_FEWER_BARS = 32730;   // "放大(&I)\t↑"; 32731 "縮小(&O)\t↓" more bars per cell
constexpr UINT ID_BROWSE_MORE_BARS = 32731;
constexpr UINT ID_BROWSE_NEXT_PAGE = 32732;    // "下一頁(&N)\tPgDn"; 32733 "上一頁(&P)\tPgUp"
constexpr UINT ID_BROWSE_PREV_PAGE = 32733;
constexpr UINT ID_REMOVE_BROWSE_FORMULA = 33469; // "移除指標顯示"
constexpr UINT ID_OVERLAY_DIALOG = 32805;      // the main-chart overlay dialog
constexpr UINT ID_MAIN_AXIS_FIRST = 32820;     // "等差坐標\tCtrl+Q" .. "等分坐標": coordinate types 0..4
constexpr UINT ID_SOLAR_DATES = 32830;         // "陽曆時間坐標(&S)"; 32831 the lunar dates
constexpr UINT ID_NEXT_PERIOD = 32867;         // "分析週期切換\tF8"
constexpr UINT ID_REMOVE_DRAWING = 32870;      // "移除畫線"
constexpr UINT ID_PERIOD_FIRST = 32871;        // "即時圖(&R)" .. "多秒線圖(&S)": period kinds 1..14
constexpr UINT ID_PERIOD_LAST = 32884;
constexpr UINT ID_REMOVE_FROM_BLOCK = 32886;   // "從板塊中移除"
constexpr UINT ID_ADD_TO_FAVOURITES = 32890;   // "加入到自選(&Z)"
constexpr UINT ID_TWO_CHARTS = 32902;          // "2圖組合\tAlt+2"
constexpr UINT ID_INFO_MINE = 32955;           // "訊息地雷(&X)"
constexpr UINT ID_CANCEL_ZOOM = 33015;         // "取消放大"
constexpr UINT ID_PAN_MODE = 33031;            // "平移畫面(&Y)\tShift+P"
constexpr UINT ID_SYNC_RECALL = 33046;         // "同步歷史回憶\tCtrl+R"
constexpr UINT ID_INTRADAY_SUB_MODE = 33056;   // "即時副圖切換(*)"
constexpr UINT ID_INTRADAY_MAIN_MODE = 33060;  // "切換即時主圖模式"
constexpr UINT ID_HISTORY_RECALL = 33070;      // "歷史回憶(&Enter)"
constexpr UINT ID_GROUP_PARAMS = 34101;        // the parameters of the selected formula

// The drawing commands and the drawing menu (the file commands in res/DrawTreeRes.h).
constexpr UINT ID_DRAW_TOOL_FIRST = 33830;     // "選擇狀態", then the tools 1..69
constexpr UINT ID_DRAW_TOOL_LAST = 33899;
constexpr UINT ID_DRAW_COPY = 33900;           // "畫線複製狀態"
constexpr UINT ID_DRAW_AUTO_HIDE = 33901;      // "自動隱藏畫線"
constexpr UINT ID_DRAW_KEEP_PEN = 33902;       // "保持畫筆"
constexpr UINT ID_DRAW_DEFAULT_COLOUR = 33903; // "預設畫線顏色"
constexpr UINT ID_DRAW_SAVE = 33904;           // "存檔畫線"
constexpr UINT ID_DRAW_LOCK = 33908;           // "鎖定畫線"
constexpr UINT ID_DRAW_REMOVE_ALL = 33912;     // "移除所有畫線"
constexpr UINT ID_DRAWING_SETTINGS = 33043;    // "設定畫線"
constexpr UINT ID_TREND_LINE_ALERT = 33170;    // "趨勢線預警"
constexpr UINT ID_DRAWING_FONT = 33219;        // "設定字體"
constexpr UINT ID_MEASURE_MODE = 33279;        // "測量距離(&L)\tShift+L"
constexpr UINT ID_DRAWING_COLOUR = 34113;      // "顏色"
constexpr UINT ID_SHOW_DRAW_BAR = 32788;       // the main frame's "顯示畫線工具(&D)\tShift+X"

// The display commands of the context menus and the chart window's menu.
constexpr UINT ID_ONE_CHART = 32901;           // "1圖組合\tAlt+1" .. "9圖組合\tAlt+9"
constexpr UINT ID_NINE_CHARTS = 32909;
constexpr UINT ID_DAY_INTRADAY = 32865;        // "即時日線切換\tF5"
constexpr UINT ID_SUB_PERIOD_LAST = 33284;
constexpr UINT ID_CANDLE_STYLE_LAST = 34085;
constexpr UINT ID_MARK_NONE = 33402;           // "取消標記", then "標記１" .. "標記十"
constexpr UINT ID_MARK_LAST = 33412;
constexpr UINT ID_MAIN_SCALE_FIRST = 32816;     // "普通坐標", "對數坐標"
constexpr UINT ID_DAY_AXIS_FIRST = 33054;       // "交易日坐標(&T)", "自然日坐標(&N)"
constexpr UINT ID_SUB_PERIOD_FIRST = 33280;     // "季度線(&Q)" .. "4小時線(&H4)"
constexpr UINT ID_TERM_LINES = 32964;
constexpr UINT ID_CANDLES_ONLY = 33059;
constexpr UINT ID_ZOOM_RANGE = 32808;
constexpr UINT ID_REVERSE_AXIS = 33091;
constexpr UINT ID_ADD_SUB_CHART = 33328;
constexpr UINT ID_CANDLE_STYLE_FIRST = 34080;
constexpr UINT ID_ACCUM_BASE = 34069;           // + the volume-by-price mode 1..3
constexpr UINT ID_BACKWARD_ADJUST = 33052;      // "向後還權"
constexpr UINT ID_ADV_ADJUST = 33172;           // "高級還權"
constexpr UINT ID_PROPORTIONAL_ADJUST = 33200;  // "等比還權"
constexpr UINT ID_SWING_PRICES = 33307;         // "顯示波段高低價"
constexpr UINT ID_PRICE_VOL_OVERLAY = 33221;    // "疊加分價分量"
constexpr UINT ID_BOOK_OVERLAY = 33222;         // "疊加買賣盤"
constexpr UINT ID_LATEST_PRICE_LINE = 33293;    // "疊加最新價線"
constexpr UINT ID_PERCENT_INTRADAY = 32982;     // "百分比即時坐標(T)\tAlt+X"
constexpr UINT ID_INDI_BAR = 33428;             // "顯示常用指標工具欄"
constexpr UINT ID_CHART_PRINT_SETUP = 32912;    // "圖形列印設定(&U)..."
constexpr UINT ID_INFO_PANEL = 104;             // "交易訊息(&I)\tCtrl+I"
constexpr UINT ID_SIDE_AREA = 33346;            // "擴展買賣盤"
constexpr UINT ID_BOOK_QUEUE = 33345;           // "買賣隊列"
constexpr UINT ID_RELATED = 33441;              // "關聯股票"
constexpr UINT ID_LOCK_RANGE = 33099;           // "鎖定顯示時段"
constexpr UINT ID_RANGE_STATE = 33285;          // "區間狀態(&R)"
constexpr UINT ID_AUTO_PAGE = 32978;            // "自動換頁(&A)\tShift+PgDn"
constexpr UINT ID_TODAY_MINUTES = 32910;        // the 1-minute bars of today only
constexpr UINT ID_TODAY_ONLY = 33084;           // "當日即時圖"
constexpr UINT ID_ONE_DAY_MORE = 33085;         // "增加一日(Up)\t↓"
constexpr UINT ID_ONE_DAY_LESS = 33086;         // "減少一日(Down))\t↑"
constexpr UINT ID_MULTI_PERIOD_WINDOWS = 33122;  // "多週期視窗(&M)"
constexpr UINT ID_MULTI_STOCK_WINDOWS = 33179;   // "多股票視窗(&G)"
constexpr UINT ID_COST_ANALYSIS = 32928;         // "移動成本分析(&Y)\tShift+I"
constexpr UINT ID_LOCK_COST = 33100;             // "鎖定成本分佈"
constexpr UINT ID_EXT_STATS = 33301;             // the intraday statistics sub area, "\tAlt+S"
constexpr UINT ID_INDEX_OVERLAY = 33436;         // "疊加大盤指數(/)"
constexpr UINT ID_KLINE_LOCATE = 33358;          // "K線定位(&W)"
constexpr UINT ID_SECURITY_REQUEST = 196;        // the security's request to the quote feed

// What other windows drive: overlays, the information mines, the forecast and the lock.
constexpr UINT ID_REMOVE_OVERLAYS = 33220;      // "移除主圖疊加", "移除所有主圖疊加"
constexpr UINT ID_OVERLAY_CANDLES = 33296;      // "疊加K線"
constexpr UINT ID_ADD_USER_NOTE = 33040;        // "添加用戶備註"
constexpr UINT ID_PREDICT = 33218;              // "預測分析(&P)"
constexpr UINT ID_LOCK_STOCK = 33418;           // "鎖定品種"

// The security, block and note commands, the simulated bars' removal, and the data, picture and
// forwarded commands.
constexpr UINT ID_COMPANY_TEXT = 32863;            // "基本資料(&B)\tF10"
constexpr UINT ID_BLOCK_LINKS = 32975;             // "所屬分類板塊"
constexpr UINT ID_ADD_TO_BLOCK = 32885;            // "加入到板塊"
constexpr UINT ID_REMOVE_FROM_FAVOURITES = 33171;  // "從自選移除(&D)"
constexpr UINT ID_NOTE_FILE = 33090;               // "個股備忘錄(&O)\tCtrl+F10"
constexpr UINT ID_WEB_SEARCH_FIRST = 6400;         // the web search; 6401..6499 are refused
constexpr UINT ID_WEB_SEARCH_LAST = 6499;
constexpr UINT ID_REMOVE_SIMULATED_KLINES = 32977; // "移除模擬K線(&V)"
constexpr UINT ID_TICK_LIST_FIRST = 33142;         // "成交明細(0&1)", "分價分量(0&2)"
constexpr UINT ID_TICK_LIST_LAST = 33143;
constexpr UINT ID_FORMULA_PLAYER = 33228;          // "播放公式(&P)"
constexpr UINT ID_CALCULATOR = 32951;              // "投資小算盤(&J)"
constexpr UINT ID_INTRADAY_HUNTER = 33174;         // "盤中獵莊", taken and ignored
constexpr UINT ID_RISK_CONTROL = 32994;            // "風險控制(&R)", taken and ignored
constexpr UINT ID_COPY_DATA = 33077;               // "複製數據"
constexpr UINT ID_REFRESH_DATA = 33119;            // "更新數據"
constexpr UINT ID_SAVE_PICTURE = 32709;            // "輸出圖形(&O)\tCtrl+S"
constexpr UINT ID_PLUGIN_COMMAND = 240;            // the plug-in manager's command 1
// The analysis windows on the view's bars or security (StkChartViewAnalysis.cpp).
constexpr UINT ID_POINT_FIGURE = 34090;         // "點數圖(&OX)"
constexpr UINT ID_MARKET_PROFILE = 34091;       // "市場輪廓(&TPO)"
constexpr UINT ID_TRADE_PROFIT = 32887;         // "交易系統收益"
constexpr UINT ID_BEST_PARAMS = 32775;          // "探索最優參數..."
constexpr UINT ID_BEST_TRADE_SYSTEMS = 32862;   // "優選交易系統..."
constexpr UINT ID_BEST_TRADE_SYSTEM = 32861;    // "優選交易系統(&J)\tCtrl+F9"
constexpr UINT ID_CORRELATION = 33287;          // "相關表(&A)"
// The main window finds the best trade system for a security: wParam 0, lParam a ticket, posted.
constexpr UINT WM_BEST_TRADE_SYSTEM = WM_USER + 171;
// The selected range's statistics, patterns and rankings.
constexpr UINT ID_RANGE_STATISTICS = 32803;     // "時段統計", "成交統計"
constexpr UINT ID_PATTERN_DESIGN = 33286;       // "模式匹配設計"
constexpr UINT ID_PATTERN_SCREENING = 33297;    // "模式匹配選股"
constexpr UINT ID_RANGE_GAIN_RANKING = 33144;   // "時段漲幅排序"
constexpr UINT ID_RANGE_SWING_RANKING = 33437;  // "時段振幅排序"
constexpr UINT ID_OPEN_SCREENING = 32793;       // the main window's "條件選股(&X)\tF7"
constexpr UINT ID_LIST_GAIN_RANKING = 33110;    // the quote list's "漲幅排名(3&0)"
constexpr UINT ID_LIST_SWING_RANKING = 33115;   // and its amplitude ranking
