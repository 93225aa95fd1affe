// The stored records of the fixed-size record types, as the pages of a table hold them before
// compression (docs/formats/codecs.md). Every record starts with its 64-bit key; the rest is
// little-endian and packed. Keys are microsecond time counts unless a record says otherwise; dates
// stored as values are yyyymmdd numbers, 0 meaning none.
#pragma once

#include <cstddef>

#include "platform/base/WinTypes.h"

namespace stg {

#pragma pack(push, 1)

// One order-book level of a tick.
struct struTICKLEVEL {
    LONG price;
    LONG volume;
};
static_assert(sizeof(struTICKLEVEL) == 8);

// Record type 1: a trade of the tick tables, with the order book after it. A tick without a book
// keeps other values of the tick store in the book area (see docs/formats/codecs.md).
struct struTICK {
    LONGLONG key;
    BYTE format;          // 0-15: decimal places of the prices; 16 and up: a fractional price notation
    LONG price;
    ULONGLONG volume;     // cumulative after this trade
    ULONGLONG amount;     // cumulative after this trade
    BYTE side;            // bits 0-1 only
    struTICKLEVEL ask[5]; // best (lowest) first
    struTICKLEVEL bid[5]; // best (highest) first
};
static_assert(sizeof(struTICK) == 110);
static_assert(offsetof(struTICK, format) == 8 && offsetof(struTICK, price) == 9);
static_assert(offsetof(struTICK, volume) == 13 && offsetof(struTICK, amount) == 21);
static_assert(offsetof(struTICK, side) == 29 && offsetof(struTICK, ask) == 30 && offsetof(struTICK, bid) == 70);

// Record type 2: a bar of the one-minute, five-minute and day tables.
struct struKLINE {
    LONGLONG key;
    BYTE format;     // 0-15: decimal places of the prices; 16 and up: a fractional price notation
    LONG open;       // prices in units of 10^-decimals
    LONG high;
    LONG low;
    LONG close;
    LONGLONG volume;
    LONGLONG amount;
    LONG count;
    LONG extra1;     // advancing securities of an index; settlement price of futures and options
    LONG extra2;     // declining securities of an index; open interest of futures and options
};
static_assert(sizeof(struKLINE) == 53);
static_assert(offsetof(struKLINE, format) == 8 && offsetof(struKLINE, open) == 9);
static_assert(offsetof(struKLINE, volume) == 25 && offsetof(struKLINE, amount) == 33);
static_assert(offsetof(struKLINE, count) == 41 && offsetof(struKLINE, extra2) == 49);

// Record type 3: order statistics (entrust.qdb).
struct struENTRUST {
    LONGLONG key;
    LONG value[8];
};
static_assert(sizeof(struENTRUST) == 40 && offsetof(struENTRUST, value) == 8);

// One of the six groups of a type-4 record: four stored values and two derived on reading.
struct struFMITGROUP {
    LONG a;
    LONG b;
    LONG c;
    LONG d;
    LONG aMinusC;
    LONG bMinusD;
};
static_assert(sizeof(struFMITGROUP) == 24 && offsetof(struFMITGROUP, aMinusC) == 16);

// Record type 4: figures of market "TF" (fmit.qdb).
struct struFMIT {
    LONGLONG key;
    struFMITGROUP group[6];
};
static_assert(sizeof(struFMIT) == 152 && offsetof(struFMIT, group) == 8);

// Record type 5: figures of market "TF" (flgt.qdb).
struct struFLGT {
    LONGLONG key;
    LONG value[20];
};
static_assert(sizeof(struFLGT) == 88 && offsetof(struFLGT, value) == 8);

// Record type 6: margin trading (lon.qdb).
struct struLON {
    LONGLONG key;
    LONGLONG MarginBuyShares;
    LONGLONG MarginSellShares;
    LONGLONG CashRedeemShares;
    LONGLONG MarginShares;
    LONGLONG CreditLimit;
    LONGLONG ShortSellShares;
    LONGLONG ShortBuyShares;
    LONGLONG ShortCoverShares;
    LONGLONG ShortShares;
    LONGLONG CreditOffset;
    LONGLONG MarginBuyAmt;
    LONGLONG MarginSellAmt;
    LONGLONG CashRedeemAmt;
    LONGLONG MarginAmt;
    BYTE byteValue[6];
    BYTE unused[2];  // not stored: reads back as 0
};
static_assert(sizeof(struLON) == 128 && offsetof(struLON, MarginAmt) == 112);
static_assert(offsetof(struLON, byteValue) == 120 && offsetof(struLON, unused) == 126);

// Record type 7: institutional investors' trading (gal.qdb); a net is buy minus sell.
struct struGAL {
    LONGLONG key;
    LONGLONG FrnBuy;
    LONGLONG FrnSell;
    LONGLONG FrnDiff;
    LONGLONG EntBuy;
    LONGLONG EntSell;
    LONGLONG EntDiff;
    LONGLONG DlrBuy;
    LONGLONG DlrSell;
    LONGLONG DlrDiff;
    LONGLONG TotDiff;
    LONGLONG TotBuy;
    LONGLONG TotSell;
};
static_assert(sizeof(struGAL) == 104 && offsetof(struGAL, DlrDiff) == 72 && offsetof(struGAL, TotSell) == 96);

// Record type 8: foreign holdings (fgn.qdb).
struct struFGN {
    LONGLONG key;
    LONGLONG IssueShares;
    LONGLONG FCompanyInvestableShares;
    LONGLONG FCompanyHoldShares;
    LONGLONG ForeignerHoldShares;
    LONGLONG FCompanyInvestableRate;
    LONGLONG FCompanyHoldRate;
    LONGLONG InvestableCeilingRate;
};
static_assert(sizeof(struFGN) == 64 && offsetof(struFGN, InvestableCeilingRate) == 56);

// Record type 9: buying and selling of the top brokers (top.qdb).
struct struTOP {
    LONGLONG key;
    LONGLONG BuyShares_1;
    LONGLONG SellShares_1;
    LONGLONG BuyShares_2;
    LONGLONG SellShares_2;
    LONGLONG BuyShares_3;
    LONGLONG SellShares_3;
    LONGLONG BuyBrokers;
    LONGLONG SellBrokers;
};
static_assert(sizeof(struTOP) == 72 && offsetof(struTOP, SellBrokers) == 64);

// One holding level of a type-10 record.
struct struDEPSTKLEVEL {
    LONGLONG Holders;
    LONGLONG HoldShares;
    LONGLONG HoldRate;
};
static_assert(sizeof(struDEPSTKLEVEL) == 24);

// Record type 10: shareholding distribution in 17 levels (depstk.qdb).
struct struDEPSTK {
    LONGLONG key;
    struDEPSTKLEVEL level[17];
};
static_assert(sizeof(struDEPSTK) == 416 && offsetof(struDEPSTK, level) == 8);

// Record type 11: monthly revenue (monrev.qdb).
struct struMONREV {
    LONGLONG key;
    LONGLONG CurOprReve;
    LONGLONG PerOprReve;
    LONGLONG AccOprReve;
    LONGLONG CurEbit;
    LONGLONG AccEbit;
    LONGLONG LastMonComp;
    LONGLONG LastYearComp;
    LONGLONG AccLastYearComp;
};
static_assert(sizeof(struMONREV) == 72 && offsetof(struMONREV, AccLastYearComp) == 64);

// Record type 12: operating ratios (opreff.qdb).
struct struOPREFF {
    LONGLONG key;
    LONGLONG SalePerShare;
    LONGLONG AccSalePerShare;
    LONGLONG OpIncomePerShare;
    LONGLONG AccOpIncomePerShare;
    LONGLONG EbitSale;
    LONGLONG AccEbitSale;
    LONGLONG BebtSale;
    LONGLONG CashFlowPerShare;
    LONGLONG NetValuePerShare;
    LONGLONG EaitSale;
    LONGLONG AccEaitSale;
    LONGLONG SalePerson;
    LONGLONG AccSalePerson;
    LONGLONG NetProfitPerson;
    LONGLONG AccNetProfitPerson;
    LONGLONG RoeBeforeTax;
    LONGLONG AccRoeBeforeTax;
    LONGLONG RoeAfterTax;
    LONGLONG AccRoeAfterTax;
    LONGLONG SaleGrowupRate;
    LONGLONG AccSaleGrowupRate;
    LONGLONG ProfitMargins;
    LONGLONG AccProfitMargins;
    LONGLONG OperIncome;
    LONGLONG AccOperIncome;
    LONGLONG OpGrowupRate;
    LONGLONG AccOpGrowupRate;
    LONGLONG EBIT;
    LONGLONG AccEBIT;
    LONGLONG EBITGrowupRate;
    LONGLONG AccEBITGrowupRate;
    LONGLONG EAIT;
    LONGLONG AccEAIT;
    LONGLONG ROA;
    LONGLONG AccROA;
    LONGLONG ROAGrowupRate;
    LONGLONG CurrentRate;
    LONGLONG QuickRate;
    LONGLONG DebtRate;
    LONGLONG InteEarnRate;
    LONGLONG AccInteEarnRate;
    LONGLONG ARTurnover;
    LONGLONG InventTurnover;
    LONGLONG AssetTurnover;
    LONGLONG LTCapFixAssetRate;
    LONGLONG CashFlowRate;
    LONGLONG CFFairlyRate;
    LONGLONG CashReinvRate;
    LONGLONG FinalCapital;
};
static_assert(sizeof(struOPREFF) == 400 && offsetof(struOPREFF, FinalCapital) == 392);

// Record type 13: corporate events (grtsch.qdb); key % 1000 is the event kind.
struct struGRTSCH {
    LONGLONG key;
    LONG EventDate;
    LONG LastTransferDate;
    LONG StopTransferDateB;
    LONG StopTransferDateE;
    LONG StopFinancingDateB;
    LONG StopFinancingDateE;
    LONG StopMarginDateB;
    LONG StopMarginDateE;
    LONG MarginPatchDate;
};
static_assert(sizeof(struGRTSCH) == 44 && offsetof(struGRTSCH, EventDate) == 8);
static_assert(offsetof(struGRTSCH, LastTransferDate) == 12 && offsetof(struGRTSCH, MarginPatchDate) == 40);

// Record type 14: day trading (daytrading.qdb).
struct struDAYTRADING {
    LONGLONG key;
    LONGLONG Shares;
    LONGLONG BuyAmt;
    LONGLONG SellAmt;
};
static_assert(sizeof(struDAYTRADING) == 32 && offsetof(struDAYTRADING, SellAmt) == 24);

// Record type 15: dividends (divdisx.qdb); key = DivYY x 10000 + SeqNo, amounts in 1/10000.
struct struDIVDISX {
    LONGLONG key;
    LONGLONG CashDiv;
    LONGLONG CshDivDate;
    LONGLONG ErnDiv;
    LONGLONG CapDiv;
    LONGLONG StkDiv;
    LONGLONG StkDivDate;
    LONGLONG FinalCapital;
    LONGLONG PayDate;
    LONGLONG NewListDate;
};
static_assert(sizeof(struDIVDISX) == 80 && offsetof(struDIVDISX, NewListDate) == 72);

// Record type 16: financial data items (finance.qdb), scaled by their reader.
struct struFINANCE {
    LONGLONG key;
    LONGLONG value[56];
};
static_assert(sizeof(struFINANCE) == 456 && offsetof(struFINANCE, value) == 8);

// Record type 17: holdings and pledged shares (drthdm.qdb).
struct struDRTHDM {
    LONGLONG key;
    LONGLONG AccRealHoldings;
    LONGLONG AccPledgedShares;
    LONGLONG IssueShares;
};
static_assert(sizeof(struDRTHDM) == 32 && offsetof(struDRTHDM, IssueShares) == 24);

// Record type 18: securities lending (lend.qdb).
struct struLEND {
    LONGLONG key;
    LONGLONG LendSellShares;
    LONGLONG LendCoverShares;
    LONGLONG LendAdjShares;
    LONGLONG LendShares;
    LONGLONG UpperLimit;
};
static_assert(sizeof(struLEND) == 48 && offsetof(struLEND, LendShares) == 32);

// Record type 19: capital changes (table kind 27): a cash increase (group A), a reduction (group B).
struct struCAPCHGX {
    LONGLONG key;
    LONGLONG CashIncrease;
    LONGLONG CashBuyRate;
    LONGLONG CashBuyPrice;
    LONGLONG CashMark;
    LONGLONG DeAmt;
    LONGLONG DeRate;
    LONGLONG DeTrnStk;
    LONGLONG DePerRtn;
    LONGLONG DeMark;
    LONGLONG Capital;
    LONGLONG NewListDate;
};
static_assert(sizeof(struCAPCHGX) == 96 && offsetof(struCAPCHGX, DeAmt) == 40);
static_assert(offsetof(struCAPCHGX, Capital) == 80 && offsetof(struCAPCHGX, NewListDate) == 88);

// Record type 20: net buying and selling figures (top1.qdb, top2.qdb).
struct struTOP1 {
    LONGLONG key;
    LONGLONG value[8];
};
static_assert(sizeof(struTOP1) == 72 && offsetof(struTOP1, value) == 8);

#pragma pack(pop)

}  // namespace stg
