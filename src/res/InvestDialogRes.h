// The account book's dialogs: the account's properties ("帳戶內容"), the transaction sheet
// ("投資項目"), the account chooser ("選擇投資帳戶") and the risk report ("風險控制"), with their
// control ids and the texts they show.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDD_INVEST_INPUT = 239;
constexpr UINT IDD_INVESTER_PROPERTY = 247;
constexpr UINT IDD_INVEST_PWD = 1524;
constexpr UINT IDD_INVEST_RISK = 366;

// The account chooser.
constexpr int IDC_PWD_ACCOUNT = 1881;        // "帳戶名稱"
constexpr int IDC_PWD_PASSWORD = 1711;       // "密碼"
constexpr int IDC_PWD_NOTE = 1901;           // stays empty

// The risk report.
constexpr int IDC_RISK_LIST = 1701;
constexpr int IDC_RISK_FROM_LAST = 1851;     // "從最近一次交易開始"
constexpr int IDC_RISK_FROM_FIRST = 1852;    // "從初次買入開始"
constexpr int IDC_RISK_SUMMARY = 1931;
constexpr UINT ID_INV_RISK_REPORT = 32994;   // "風險控制(&R)"

// Both dialogs.
constexpr int IDC_INV_REMARK = 1711;         // properties: the remark; transaction: the code
constexpr int IDC_INV_CODE = 1711;
constexpr int IDC_INV_MARGIN = 1712;         // properties: the margin percent
constexpr int IDC_INV_CURRENCY = 1881;       // properties: the currency
constexpr int IDC_INV_MARKET = 1881;         // transaction: the market
constexpr int IDC_INV_KIND = 1882;           // properties: the account kind
constexpr int IDC_INV_DIRECTION = 1882;      // transaction: "多倉", "空倉"
constexpr int IDC_INV_NAME = 1931;           // the account's or the security's name

// The properties.
constexpr int IDC_INV_PIE = 1021;
constexpr int IDC_INV_CREATED = 1270;
constexpr int IDC_INV_PIE_MODE = 1851;       // 1851 to 1853: "總資產分佈", "投資分佈", "市值分佈"
constexpr int IDC_INV_HIDE_CLOSED = 1791;
constexpr int IDC_INV_NET_DEPOSIT = 1932;    // 1932 to 1942: the summary's figures
constexpr int IDC_INV_TOTAL_PROFIT = 1942;

// The transaction sheet; the edits 1712 to 1715 change their roles with the page.
constexpr int IDC_INV_DATE = 1146;
constexpr int IDC_INV_HINT = 1256;
constexpr int IDC_INV_KEYBOARD = 1390;       // "鍵"
constexpr int IDC_INV_LIST = 1701;           // never shown
constexpr int IDC_INV_PICK = 1771;           // "選擇股票"
constexpr int IDC_INV_TABS = 1897;
constexpr int IDC_INV_PRICE = 1712;          // or the dividend
constexpr int IDC_INV_TOTAL = 1713;          // or the cash amount, or the rights price
constexpr int IDC_INV_QUANTITY = 1714;       // or the bonus shares
constexpr int IDC_INV_FEE = 1715;            // or the rights shares
constexpr int IDC_INV_SPARE = 1716;          // never shown
constexpr int IDC_INV_PRICE_LABEL = 1902;
constexpr int IDC_INV_TOTAL_LABEL = 1903;
constexpr int IDC_INV_QUANTITY_LABEL = 1904;
constexpr int IDC_INV_FEE_LABEL = 1905;
constexpr int IDC_INV_SPARE_LABEL = 1906;
constexpr int IDC_INV_DIRECTION_LABEL = 1908;
constexpr int IDC_INV_CODE_LABEL = 1909;
constexpr int IDC_INV_NAME_LABEL = 1910;
constexpr int IDC_INV_MARKET_LABEL = 1911;

// The transaction sheet's refusals and hints.
constexpr UINT IDS_INV_NEED_RIGHTS_PRICE = 64356;   // "請輸入認購價!"
constexpr UINT IDS_INV_NEED_RIGHTS_SHARES = 64357;  // "請輸入配股數!"
constexpr UINT IDS_INV_NEED_STK = 64376;            // "請先選擇市場和輸入正確的股票代碼"
constexpr UINT IDS_INV_NEED_CODE = 64377;           // "請輸入股票代碼"
constexpr UINT IDS_INV_NEED_MARKET = 64378;         // "請輸入正確的股票代碼"
constexpr UINT IDS_INV_NO_SUCH_CODE = 64379;        // "該市場不存在此股票代碼"
constexpr UINT IDS_INV_BAD_PRICE = 64380;           // "非法價格!"
constexpr UINT IDS_INV_BAD_QUANTITY = 64381;        // "非法交易量!"
constexpr UINT IDS_INV_SHORT_OF_CASH = 64383;       // "現金餘額不足!"
constexpr UINT IDS_INV_NEED_BONUS = 64384;          // "請輸入送配訊息!"
constexpr UINT IDS_INV_ONE_BONUS = 64385;           // "不能同時輸入送配分紅訊息,請分別添加!"
constexpr UINT IDS_INV_BAD_AMOUNT = 64386;          // "資總額輸入錯誤!"
constexpr UINT IDS_INV_OVERSOLD = 64382;            // "賣出數量超過持倉量!"
constexpr UINT IDS_INV_BUYABLE = 64892;             // "現金餘額:%.2f,可購買%.0f股"
constexpr UINT IDS_INV_HELD = 64897;                // "%s當前持倉量%.0f"

// The account book list: its menus, commands and texts.
constexpr UINT IDR_INVEST_ACCOUNT_MENU = 282;      // "IVSACCOUNT"
constexpr UINT IDR_INVEST_VIEW_MENU = 286;         // "IVSVIEW"
constexpr UINT ID_INV_MODE_ACCOUNTS = 35110;       // 35110 to 35113: the list's modes
constexpr UINT ID_INV_MODE_HOLDINGS = 35111;
constexpr UINT ID_INV_MODE_LEDGER = 35112;
constexpr UINT ID_INV_MODE_STK_TRADES = 35113;
constexpr UINT ID_INV_NEW_ACCOUNT = 35130;
constexpr UINT ID_INV_REMOVE_ACCOUNT = 35131;
constexpr UINT ID_INV_ACCOUNT_PROPERTY = 35132;
constexpr UINT ID_INV_SET_PASSWORD = 35133;
constexpr UINT ID_INV_INVEST_INDEX = 35139;
constexpr UINT ID_INV_NET_VALUE_INDEX = 35140;
constexpr UINT ID_INV_NEW_ITEM = 35141;
constexpr UINT ID_INV_EDIT_ITEM = 35142;
constexpr UINT ID_INV_REMOVE_ITEM = 35143;
constexpr UINT ID_INV_COPY = 35148;
constexpr UINT ID_INV_VIEW_CHART = 32999;
constexpr UINT ID_INV_VIEW_INVEST_INDEX = 33002;
constexpr UINT ID_INV_VIEW_NET_VALUE_INDEX = 33003;
constexpr UINT ID_INV_REMOVE_EMPTY_HOLDINGS = 33149;

constexpr UINT IDS_INV_WRONG_PASSWORD = 64300;      // "密碼錯誤!"
constexpr UINT IDS_INV_NOTHING_TO_INDEX = 64387;    // "無投資流水帳或無股票餘額,無法操作!"
constexpr UINT IDS_INV_NO_INDEX_MEMBERS = 64388;    // "無股票餘額,無法計算數據!"
constexpr UINT IDS_INV_ACCOUNT_COUNT = 64898;       // "共有%d個股票帳戶"
constexpr UINT IDS_INV_SUMMARY = 64899;             // "市值: %s 現金: %s 合計: %s ..."
constexpr UINT IDS_INV_STK_SUMMARY = 64900;         // "%s 最新: %s 平衡: %.3f 持倉: %d ..."
constexpr UINT IDS_INV_PASSWORD_PROMPT = 64901;     // "請輸入投資者[%s]的密碼"
constexpr UINT IDS_INV_NAME_IN_USE = 64902;         // "帳戶名已存在"
