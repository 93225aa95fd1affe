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
