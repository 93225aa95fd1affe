// The news window's texts.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT IDS_NEWS_SEARCH_DONE = 64411;  // "尋找完畢"
constexpr UINT IDS_NEWS_REMOVE_ASK = 64896;   // "是否確認移除選中的檔案?"
constexpr UINT IDS_STKTXT_EDIT_DONE = 64413;  // "編輯完成後請[重載標籤模組]"

// The account book's memo pane.
constexpr UINT ID_SAVE_MEMO = 33016;              // "存檔備忘錄(&S)"
constexpr UINT IDS_INVEST_MEMO_CHANGED = 64920;  // "[%s]的投資備忘錄已改變,是否存檔?"

// The news folder view (form 382): its controls, the file list's menu and its command.
constexpr int IDC_NEWS_PRINT = 1771;
constexpr int IDC_NEWS_SEARCH = 1772;
constexpr int IDC_NEWS_CONTINUE = 1773;
constexpr int IDC_NEWS_REMOVE = 1774;
constexpr int IDC_NEWS_TREE = 1589;
constexpr int IDC_NEWS_FILES = 1701;
constexpr UINT IDR_NEWS_FILES_MENU = 1740;
constexpr UINT ID_NEWS_REMOVE_FILES = 33058;  // "移除檔案"

// The news search "新聞檢索".
constexpr UINT IDD_NEWS_SEARCH = 1491;
constexpr int IDC_NEWS_SEARCH_TEXT = 1711;
constexpr int IDC_NEWS_WHOLE_WORD = 1791;
constexpr int IDC_NEWS_MATCH_CASE = 1792;
constexpr int IDC_NEWS_PICK_STOCK = 1771;

// The broker-number lookup "經紀查詢".
constexpr UINT IDD_ORDER_DETAIL = 540;
constexpr int IDC_BROKER_NUMBER = 1711;
constexpr int IDC_BROKER_FIRM = 1881;
constexpr int IDC_BROKER_SEARCH = 1772;
constexpr int IDC_BROKER_FIRM_LIST = 1701;
constexpr int IDC_BROKER_BUY_LIST = 1702;
constexpr int IDC_BROKER_SELL_LIST = 1703;

// The sound player "播放器".
constexpr UINT IDD_MP3_PLAYER = 1535;
constexpr int IDC_MP3_OPEN = 1771;
constexpr int IDC_MP3_MORE = 1075;
constexpr int IDC_MP3_PREVIOUS = 1774;
constexpr int IDC_MP3_NEXT = 1776;
constexpr int IDC_MP3_INTERVAL = 1711;
constexpr int IDC_MP3_HIDE = 1777;
constexpr int IDC_MP3_FILES = 1881;
constexpr UINT IDB_MP3_OPEN = 419;
constexpr UINT IDB_MP3_PREVIOUS = 426;
constexpr UINT IDB_MP3_NEXT = 427;

// The company text window: its tab strip's controls and the text view's commands.
constexpr int IDC_STKTXT_TABS = 1897;
constexpr int IDC_STKTXT_PRINT = 1771;
constexpr int IDC_STKTXT_FIND = 1772;
constexpr int IDC_STKTXT_PREVIOUS = 1773;
constexpr int IDC_STKTXT_NEXT = 1774;
constexpr int IDC_STKTXT_NAME = 1775;
constexpr UINT ID_STKTXT_EDIT_TEMPLATE = 33195;    // "編輯標籤模組(&E)"
constexpr UINT ID_STKTXT_RELOAD_TEMPLATE = 33196;  // "重載標籤模組(&L)"
constexpr UINT ID_STKTXT_DATA_GATHERING = 33212;   // "F10數據採集(&L)"
