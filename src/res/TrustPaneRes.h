// The order pane ("下單"): its template, controls, pictures, texts and the frame command that
// shows it.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_VIEW_TRUST_PANE = 33440;  // "券商下單(&O)\tCtrl+D"
constexpr UINT IDD_TRUST_PANE = 427;
constexpr UINT ID_TRUST_PANE_BAR = 0xE830;  // the docking pane's own id

// Top row.
constexpr int IDC_TRUST_KIND_TAB = 1897;
constexpr int IDC_TRUST_REFRESH = 1228;     // "更新"
constexpr int IDC_TRUST_HISTORY = 1280;     // "查歷史"
constexpr int IDC_TRUST_REPORTS = 1204;     // "回報"
constexpr int IDC_TRUST_SETTINGS = 1217;    // "設定"
constexpr int IDC_TRUST_DISCLAIMER = 1244;  // "免責條款", hidden
constexpr int IDC_TRUST_COLLAPSE = 1203;
constexpr int IDC_TRUST_CLIENT = 1292;      // "客戶號1"
constexpr int IDC_TRUST_LINK_ICON = 1270;
constexpr int IDC_TRUST_FORUM = 1771;       // "Lanwisp論壇"
constexpr int IDC_TRUST_ACCOUNT_FIRST = 11000;  // the three account buttons, made at run time

// Form row.
constexpr int IDC_TRUST_CODE_LABEL = 1165;  // "股號" / "代碼"
constexpr int IDC_TRUST_NAME = 1170;
constexpr int IDC_TRUST_PRICE_LABEL = 1171;
constexpr int IDC_TRUST_LOTS_LABEL = 1175;
constexpr int IDC_TRUST_AVAILABLE = 1200;   // "可用:"
constexpr int IDC_TRUST_OPENABLE = 1201;    // "可開:"
constexpr int IDC_TRUST_CLOSABLE = 1202;    // "可平:"
constexpr int IDC_TRUST_CODE_TITLE = 1206;  // "交易編碼"
constexpr int IDC_TRUST_SIDE_HINT = 1295;   // "買入/開倉"
constexpr int IDC_TRUST_CODE = 1711;
constexpr int IDC_TRUST_PRICE = 1172;
constexpr int IDC_TRUST_LOTS = 1733;
constexpr int IDC_TRUST_PRICE_MENU = 1173;
constexpr int IDC_TRUST_SEND = 1189;        // "下單"
constexpr int IDC_TRUST_PRE_ORDER = 1190;   // "預下"
constexpr int IDC_TRUST_MARKET = 1234;      // "市價"
constexpr int IDC_TRUST_SPLIT = 1289;       // "分批"
constexpr int IDC_TRUST_STOCK_CASH = 1179;  // "現" / "資" 1180 / "券" 1181
constexpr int IDC_TRUST_STOCK_MARGIN = 1180;
constexpr int IDC_TRUST_STOCK_SHORT = 1181;
constexpr int IDC_TRUST_BUY = 1182;
constexpr int IDC_TRUST_SELL = 1183;
constexpr int IDC_TRUST_ROD = 1186;
constexpr int IDC_TRUST_IOC = 1187;
constexpr int IDC_TRUST_FOK = 1188;
constexpr int IDC_TRUST_OPEN = 1258;
constexpr int IDC_TRUST_CLOSE = 1259;
constexpr int IDC_TRUST_CLOSE_TODAY = 1260;
constexpr int IDC_TRUST_OPTION_SERIES = 1176;
constexpr int IDC_TRUST_OPTION_MONTH = 1177;
constexpr int IDC_TRUST_OPTION_KIND = 1178;  // call / put
constexpr int IDC_TRUST_TRADE_CODE = 1221;
constexpr int IDC_TRUST_HEDGE = 1296;
constexpr int IDC_TRUST_STOCK_ACCOUNTS = 1881;
constexpr int IDC_TRUST_FUTURES_ACCOUNTS = 1882;
constexpr int IDC_TRUST_STOCK_KIND_GROUP = 1166;
constexpr int IDC_TRUST_OPEN_CLOSE_GROUP = 1168;
constexpr int IDC_TRUST_TIF_GROUP = 1169;
constexpr int IDC_TRUST_SIDE_GROUP = 1262;
constexpr int IDC_TRUST_SPIN = 1218;

// Stop-loss and take-profit, reverse opening.
constexpr int IDC_TRUST_STOP_GROUP = 1214;
constexpr int IDC_TRUST_STOP_ENABLE = 1213;  // "啟用"
constexpr int IDC_TRUST_STOP_LABEL = 1209;   // "止損"
constexpr int IDC_TRUST_PROFIT_LABEL = 1210; // "止贏"
constexpr int IDC_TRUST_STOP_PRICE = 1211;
constexpr int IDC_TRUST_PROFIT_PRICE = 1212;
constexpr int IDC_TRUST_REVERSE_GROUP = 1215;
constexpr int IDC_TRUST_REVERSE = 1245;      // "平倉後反向開倉"
constexpr int IDC_TRUST_REVERSE_LOTS = 1246;
constexpr int IDC_TRUST_REVERSE_UNIT = 1247; // "張"

// Order boxes.
constexpr int IDC_TRUST_BOX_GROUP = 1252;    // "預下單"
constexpr int IDC_TRUST_BOX_TAB = 1898;
constexpr int IDC_TRUST_USER_BOX = 1268;
constexpr int IDC_TRUST_ONE_KEY_BOX = 1269;
constexpr int IDC_TRUST_BOX_SEND_ALL = 1191;      // "送出全部委託"
constexpr int IDC_TRUST_BOX_SEND_BOX = 1192;      // "送出下單匣內委託"
constexpr int IDC_TRUST_BOX_SEND_CHECKED = 1193;  // "送出勾選的委託"
constexpr int IDC_TRUST_BOX_SEND_ONE = 1194;      // "送出單筆委託"
constexpr int IDC_TRUST_BOX_MODIFY = 1195;        // "修改委託"
constexpr int IDC_TRUST_BOX_CLEAR = 1196;         // "清空下單匣"
constexpr int IDC_TRUST_BOX_REMOVE_BOX = 1197;    // "移除下單匣"
constexpr int IDC_TRUST_BOX_ADD_BOX = 1198;       // "新增下單匣"
constexpr int IDC_TRUST_BOX_IMPORT = 1199;        // "匯入檔案"
constexpr int IDC_TRUST_BOX_REMOVE_CHECKED = 1207;  // "移除勾選的委託"

// Conditional orders, order number.
constexpr int IDC_TRUST_COND_GROUP = 1264;   // "條件單指令"
constexpr int IDC_TRUST_COND_REST = 1263;    // "掛單"
constexpr int IDC_TRUST_COND_CHASE = 1265;   // "滿足價格後追進"
constexpr int IDC_TRUST_COND_FOLLOW = 1266;  // "追隨成交"
constexpr int IDC_TRUST_COND_TEXT = 1267;
constexpr int IDC_TRUST_COND_ADD = 1233;     // "新增"
constexpr int IDC_TRUST_ORDER_NO_LABEL = 1223;  // "委託號"
constexpr int IDC_TRUST_ORDER_NO = 1224;

// Full-size lists.
constexpr int IDC_TRUST_CONTRACTS = 1220;
constexpr int IDC_TRUST_POSITIONS = 1702;
constexpr int IDC_TRUST_COMMANDS = 1222;
constexpr int IDC_TRUST_FUNDS = 1225;

// The conditional-order list's menu.
constexpr UINT ID_TRUST_COMMAND_REMOVE = 33058;    // "移除"
constexpr UINT ID_TRUST_COMMAND_ACTIVATE = 33315;  // "手工激活"
constexpr UINT ID_TRUST_LOG_OFF = 33316;           // "註銷"
constexpr UINT ID_TRUST_COMMAND_PAUSE = 33317;     // "暫停" / "繼續"
constexpr UINT ID_TRUST_COMMAND_MODIFY = 33313;    // "修改"
// The one-key and positions lists' menus.
constexpr UINT ID_TRUST_ONE_KEY_REMOVE = 33318;    // "移除"
constexpr UINT ID_TRUST_ADD_STOPS = 152;           // "添加止損止盈指令"
constexpr UINT ID_TRUST_POSITION_CHART = 171;      // "持倉分佈圖"

// Pictures.
constexpr UINT IDI_TRUST_ACCOUNT = 148;
constexpr UINT IDI_TRUST_BOX_UNCHECKED = 468;
constexpr UINT IDI_TRUST_BOX_CHECKED = 469;
constexpr UINT IDI_TRUST_LINK_UP = 491;
constexpr UINT IDI_TRUST_LINK_DOWN = 492;
constexpr UINT IDI_TRUST_EXPAND = 493;
constexpr UINT IDI_TRUST_FOLD = 494;

constexpr const char* kTrustPaneCaption = "下單";
