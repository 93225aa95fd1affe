// The account book's shared constants: transaction types, account kinds, currencies and the
// sizes of the stored labels and records of the account files (docs/formats/invest.md).
#pragma once

#include "platform/base/WinTypes.h"

// Transaction types, in the order of their names.
enum EInvestType : int {
    kInvestDeposit = 0,     // cash paid in
    kInvestWithdraw = 1,    // cash taken out
    kInvestBuy = 2,         // futures account: open a position
    kInvestSell = 3,        // futures account: close a position
    kInvestDividend = 4,
    kInvestBonus = 5,
    kInvestRights = 6,
};
constexpr int kInvestTypeCount = 7;
constexpr const char* kInvestTypeNames[kInvestTypeCount] = {"投入資金", "支取資金", "買入", "賣出",
                                                            "紅利",     "送股",     "配股"};

enum EInvestKind : int { kInvestStockAccount = 0, kInvestFuturesAccount = 1 };
enum EInvestDirection : int { kInvestLong = 0, kInvestShort = 1 };

constexpr int kInvestCurrencyCount = 4;
constexpr const char* kInvestCurrencyNames[kInvestCurrencyCount] = {"人民幣", "美元", "港幣", "台幣"};
constexpr int kInvestDefaultCurrency = 3;

// A security label in memory, and the bytes of it each record version stores.
constexpr int kInvestLabelSize = 20;
constexpr int kInvestLabelBytes = 18;     // version 259
constexpr int kInvestOldLabelBytes = 12;  // versions 257 and 258

// Record versions: 256 keeps the label as two strings, 257 has no direction field.
constexpr UINT kInvestRecordVersion = 259;
constexpr UINT kInvestOldestRecordVersion = 256;
constexpr UINT kInvestFirstDirectionVersion = 258;
constexpr UINT kInvestArrayVersion = 256;
// Account file head: the margin ratio from version 257 on, the hide-closed flag from 258 on.
constexpr UINT kInvestMarginVersion = 257;
constexpr UINT kInvestHideClosedVersion = 258;

constexpr const char* kInvestFileKindName = "投資帳戶";    // in the version message
constexpr const char* kSimulationAccountName = "模擬訓練";
constexpr const char* kInvestBackupFolder = "BACKUP";
constexpr int kInvestBackupsKept = 20;
constexpr int kInvestAccountsSystemBlock = 4;  // "投資帳戶" of the system blocks
