// The fee table's dialogs ("設定選項、費率" and the category editor), their controls and texts,
// and the frame command that opens the table.
#pragma once

#include "platform/base/WinTypes.h"

constexpr UINT ID_COMMISSION = 35120;        // "交易費率(&C)"
constexpr UINT IDD_COMMISSION = 285;         // "設定選項、費率"
constexpr UINT IDD_COMMISSION_INPUT = 246;   // one category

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
