// The blocks-of-securities window "所屬分類板塊" and the index analysis "大盤指數分析" with its
// definition dialog: templates, controls, the list menu, messages and the frame command.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_BLOCK_LINKS = 32975;         // "所屬板塊"
constexpr UINT IDD_BLOCK_LINK = 367;
constexpr int IDC_BLOCK_LINK_LIST = 1701;
constexpr int IDC_BLOCK_LINK_HINT = 1901;
constexpr int IDC_BLOCK_LINK_COPY = 1603;      // "複製"
constexpr UINT IDS_PICK_SOME_STKS = 64395;     // "請先選取若干股票"
constexpr UINT IDS_FIRST_AND_COUNT = 64864;    // "[%s]等%d只股票"

constexpr UINT ID_INDEX_ANA = 33162;           // "指數分析(&I)"
constexpr UINT IDD_INDEX_ANA = 1495;
constexpr UINT IDI_INDEX_ANA = 124;
constexpr int IDC_INDEX_UPDATE = 1771;         // "更新"
constexpr int IDC_INDEX_AUTO = 1791;           // "自動更新間隔"
constexpr int IDC_INDEX_INTERVAL = 1711;       // seconds
constexpr int IDC_INDEX_INVEST = 1712;         // units of 10,000
constexpr int IDC_INDEX_WEIGHT = 1881;         // the weighting
constexpr int IDC_INDEX_HEAD_LINE = 1931;
constexpr int IDC_INDEX_TOTALS_LINE = 1932;
constexpr int IDC_INDEX_TABS = 1897;
constexpr int IDC_INDEX_LIST = 1701;           // owner data
constexpr UINT IDR_INDEX_ANA_MENU = 1757;
constexpr UINT ID_INDEX_ADD = 33152;           // "新增項目"
constexpr UINT ID_INDEX_CHANGE = 33153;        // "修改項目"
constexpr UINT ID_INDEX_REMOVE = 33058;        // "移除項目"
constexpr UINT ID_INDEX_COPY = 33077;          // "複製到剪貼板"
constexpr UINT IDS_INDEX_TOO_MANY = 64940;     // "不能超過%d個"

constexpr UINT IDD_INDEX_ANA_DEF = 1496;
constexpr int IDC_INDEX_DEF_INDEX = 1931;      // the chosen index's name
constexpr int IDC_INDEX_DEF_BLOCK = 1932;      // the chosen block's name
constexpr int IDC_INDEX_DEF_PICK_INDEX = 1771; // "選擇指數"
constexpr int IDC_INDEX_DEF_PICK_BLOCK = 1772; // "選擇板塊"
constexpr UINT IDS_INDEX_DEF_NO_INDEX = 64470; // "請指定指數"
constexpr UINT IDS_INDEX_DEF_NO_BLOCK = 64471; // "請指定指數成分股對應板塊"
