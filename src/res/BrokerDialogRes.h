// The broker's dialogs: the fee table ("設定選項、費率" and the category editor) and the trading
// login ("登入"), their controls and texts, and the frame commands that open them.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_COMMISSION = 35120;        // "交易費率(&C)"
constexpr UINT IDD_COMMISSION = 285;         // "設定選項、費率"
constexpr UINT IDD_COMMISSION_INPUT = 246;   // one category
constexpr UINT ID_TRADE_LOGIN = 35121;       // "交易登入(&L)"
constexpr UINT IDD_LOGIN = 447;              // "登入"

// The table.
constexpr int IDC_FEE_LIST = 1701;
constexpr int IDC_FEE_USD_RATE = 1712;       // "美元："
constexpr int IDC_FEE_HKD_RATE = 1713;       // "港幣："
constexpr int IDC_FEE_ADD = 1172;
constexpr int IDC_FEE_MODIFY = 1174;
constexpr int IDC_FEE_REMOVE = 1057;

// One category.
constexpr int IDC_FEE_NAME = 1711;
constexpr int IDC_FEE_PREFIX = 1712;
constexpr int IDC_FEE_CODE_LENGTH = 1713;    // read-only
constexpr int IDC_FEE_TAX = 1714;
constexpr int IDC_FEE_COMMISSION = 1715;
constexpr int IDC_FEE_MIN_COMMISSION = 1716;
constexpr int IDC_FEE_TRANSFER = 1717;
constexpr int IDC_FEE_SURCHARGE = 1718;
constexpr int IDC_FEE_MARKET = 1881;
constexpr int IDC_FEE_DIRECTION = 1882;

constexpr const char* kFeeRemoveQuestion = "是否確認移除該券種費率設定?";
constexpr const char* kFeeTextNotStorable = "只能輸入繁體中文字碼可以保存的字元。";

// The trading login.
constexpr int IDC_LOGIN_SERVER = 1881;       // "營業部"
constexpr int IDC_LOGIN_CLIENT_ID = 1219;    // "客戶號"
constexpr int IDC_LOGIN_PASSWORD = 1712;     // "密碼"
constexpr int IDC_LOGIN_REMEMBER = 1791;     // "記住客戶號"
constexpr int IDC_LOGIN_LINK_ICON = 1165;
constexpr int IDC_LOGIN_PROXY = 1771;        // "代理設定"
constexpr int IDC_LOGIN_SIGN_UP = 1291;      // "模擬註冊", hidden
constexpr UINT IDI_LINK_UP = 486;
constexpr UINT IDI_LINK_DOWN = 487;

constexpr const char* kLoginCaption = "登入";
constexpr const char* kLoginWaitCaption = "正在登入。。。";
constexpr const char* kLoginNeedsQuoteLogin = "請首先登入行情伺服器，再進行交易";
constexpr const char* kLoginClientIdInUse = "同一客戶號只能登入一次";
constexpr const char* kLoginErrorTitle = "錯誤";

// The batch-order dialog ("分批下單").
constexpr UINT IDD_BATCH_ORDER = 499;
constexpr int IDC_BATCH_CONTRACT = 1165;      // after "合約"
constexpr int IDC_BATCH_TOTAL_LOTS = 1248;    // after "總張"
constexpr int IDC_BATCH_OPEN_CLOSE = 1249;    // after "開平"
constexpr int IDC_BATCH_BUY_SELL = 1250;      // after "買賣"
constexpr int IDC_BATCH_PRICE = 1282;         // after "價格"
constexpr int IDC_BATCH_HEDGE = 1283;         // after "投保"
constexpr int IDC_BATCH_TRADE_CODE = 1284;    // after "交易編碼"
constexpr int IDC_BATCH_SENT = 1285;          // "已經發送" .. "批"
constexpr int IDC_BATCH_ACCEPTED = 1286;      // "成功發送" .. "批"
constexpr int IDC_BATCH_NEXT = 1287;          // "下次發送" .. "秒之後"
constexpr int IDC_BATCH_COUNT = 1288;         // "共  批"
constexpr int IDC_BATCH_LOTS = 1711;          // "每批張數"
constexpr int IDC_BATCH_INTERVAL = 1712;      // "批次間隔(秒)"
constexpr int IDC_BATCH_LOG = 1713;           // in "發送狀態"
constexpr int IDC_BATCH_LOTS_SPIN = 1831;
constexpr int IDC_BATCH_INTERVAL_SPIN = 1832;
constexpr int IDC_BATCH_FIXED_PRICE = 1853;   // "固定價格", first of the price rules
constexpr int IDC_BATCH_BEST_PRICE = 1854;    // "買一賣一"
constexpr int IDC_BATCH_LAST_PRICE = 1851;    // "最新價"

// The order history dialog ("查歷史").
constexpr UINT IDD_TRUST_HISTORY = 495;
constexpr UINT IDI_TRUST_HISTORY = 124;
constexpr int IDC_HIS_SYSTEM_DATE = 1165;    // "系統日期："
constexpr int IDC_HIS_DETAIL = 1229;         // "明細"
constexpr int IDC_HIS_MERGED = 1230;         // "合併"
constexpr int IDC_HIS_FILLS = 1278;
constexpr int IDC_HIS_FUNDS = 1279;
constexpr int IDC_HIS_COMMANDS = 1280;
constexpr int IDC_HIS_QUERY = 1281;          // "查詢"
constexpr int IDC_HIS_ALERTS = 1282;
constexpr int IDC_HIS_FIRST_DAY = 1711;      // "起始日期"
constexpr int IDC_HIS_LAST_DAY = 1712;       // "結束日期"
constexpr int IDC_HIS_COPY = 1771;           // "複製數據"
constexpr int IDC_HIS_CONTRACT = 1881;       // "合約"
constexpr int IDC_HIS_TAB = 1897;
constexpr const char* kHisRangeTooLong = "歷史查詢日期範圍不能超過30天";
constexpr const char* kHisBadDay = "日期格式錯誤，請輸入YYYYMMDD";
constexpr const char* kHisLastBeforeFirst = "結束日期不能早於起始日期";
constexpr const char* kHisCaption = "系統訊息";

// The conditional-order edit dialog ("修改交易指令").
constexpr UINT IDD_TC_EDIT = 467;
constexpr int IDC_TC_EDIT_QUANTITY = 1711;   // "委託數量"
constexpr int IDC_TC_EDIT_PRICE = 1712;      // "觸發價格"
constexpr int IDC_TC_EDIT_LAST = 1851;       // "最新價"; "買一價" 1852, "賣一價" 1853
constexpr int IDC_TC_EDIT_BID = 1852;
constexpr int IDC_TC_EDIT_ASK = 1853;
constexpr int IDC_TC_EDIT_CONTRACT = 1165;
constexpr int IDC_TC_EDIT_KIND = 1248;
constexpr int IDC_TC_EDIT_ACTION = 1249;
constexpr int IDC_TC_EDIT_CONDITION = 1250;

// The new stop-loss and take-profit dialog ("新建止損止盈指令").
constexpr UINT IDD_TC_NEW = 470;
constexpr int IDC_TC_NEW_LOTS = 1733;        // "平倉數量"
constexpr int IDC_TC_NEW_BUY_TODAY = 1257;   // "平今買入"
constexpr int IDC_TC_NEW_SELL_TODAY = 1256;  // "平今賣出"
constexpr int IDC_TC_NEW_BUY = 1857;         // "平倉買入"
constexpr int IDC_TC_NEW_SELL = 1855;        // "平倉賣出"
constexpr int IDC_TC_NEW_LAST = 1255;        // "最新價"; "買一價" 1852, "賣一價" 1853
constexpr int IDC_TC_NEW_BID = 1852;
constexpr int IDC_TC_NEW_ASK = 1853;
constexpr int IDC_TC_NEW_STOP = 1211;        // "止損價"
constexpr int IDC_TC_NEW_PROFIT = 1212;      // "止盈價"
constexpr int IDC_TC_NEW_POSITION = 1254;
constexpr int IDC_TC_NEW_CONTRACT = 1253;
