/*
 * Holds the constant tables that describe each storage kind, and answers three questions from them
 * or beside them: the row of a kind, the days it keeps and the kinds a market opens. The kind
 * number is what ties the answers together, so a new kind may need a row in kKinds, a case in
 * GetHisKeepDays and a place in GetMarketTableKinds. Nothing here changes at run time, so the
 * functions need no lock and no set-up call.
 */
#include "history/HisStorageKinds.h"

#include <cstring>
#include <iterator>

namespace {

// Expands to two initializers, the pointer and the count, which fill pFields and nFieldCount
// together. The count therefore follows the array when a name is added; std::size accepts the
// arrays here but would reject a plain pointer.
#define FIELDS(list) list, static_cast<int>(std::size(list))

// Shared by the rows of kinds 2, 3 and 4, so a change here alters all three.
const char* const kBarFields[] = {"OPEN", "HIGH", "LOW", "CLOSE", "VOLUME", "AMOUNT"};
const char* const kLonFields[] = {"MarginBuyShares", "MarginSellShares", "CashRedeemShares", "MarginShares",
                                  "CreditLimit", "ShortSellShares", "ShortBuyShares", "ShortCoverShares",
                                  "ShortShares", "CreditOffset", "MarginBuyAmt", "MarginSellAmt",
                                  "CashRedeemAmt", "MarginAmt"};
const char* const kGalFields[] = {"FrnBuy", "FrnSell", "FrnDiff", "EntBuy", "EntSell", "EntDiff",
                                  "DlrBuy", "DlrSell", "DlrDiff", "TotDiff", "TotBuy", "TotSell"};
const char* const kFgnFields[] = {"IssueShares", "FCompanyInvestableShares", "FCompanyHoldShares",
                                  "ForeignerHoldShares", "FCompanyInvestableRate", "FCompanyHoldRate",
                                  "InvestableCeilingRate"};
// Belongs to kind 11 alone; kinds 80 and 81 have their own shorter lists in kTop1Fields and
// kTop2Fields.
const char* const kTopFields[] = {"BuyShares_1", "SellShares_1", "BuyShares_2", "SellShares_2",
                                  "BuyShares_3", "SellShares_3", "BuyBrokers", "SellBrokers"};
// Seventeen groups of three names, numbered from 1, in the order holders, shares, rate. Group n
// starts at index 3 * (n - 1), so "Holders_5" is at index 12.
const char* const kDepStkFields[] = {
    "Holders_1",  "HoldShares_1",  "HoldRate_1",  "Holders_2",  "HoldShares_2",  "HoldRate_2",
    "Holders_3",  "HoldShares_3",  "HoldRate_3",  "Holders_4",  "HoldShares_4",  "HoldRate_4",
    "Holders_5",  "HoldShares_5",  "HoldRate_5",  "Holders_6",  "HoldShares_6",  "HoldRate_6",
    "Holders_7",  "HoldShares_7",  "HoldRate_7",  "Holders_8",  "HoldShares_8",  "HoldRate_8",
    "Holders_9",  "HoldShares_9",  "HoldRate_9",  "Holders_10", "HoldShares_10", "HoldRate_10",
    "Holders_11", "HoldShares_11", "HoldRate_11", "Holders_12", "HoldShares_12", "HoldRate_12",
    "Holders_13", "HoldShares_13", "HoldRate_13", "Holders_14", "HoldShares_14", "HoldRate_14",
    "Holders_15", "HoldShares_15", "HoldRate_15", "Holders_16", "HoldShares_16", "HoldRate_16",
    "Holders_17", "HoldShares_17", "HoldRate_17"};
const char* const kDayTradingFields[] = {"Shares", "BuyAmt", "SellAmt"};
const char* const kMonRevFields[] = {"CurOprReve", "PerOprReve",   "AccOprReve",      "CurEbit",      "AccEbit",
                                     "LastMonComp", "LastYearComp", "AccLastYearComp", "AccPerOprReve"};
// The strings leave through pFields exactly as spelled, so a changed spelling or order is visible
// to whoever reads the row.
const char* const kOpReffFields[] = {
    "SalePerShare", "AccSalePerShare", "OpIncomePerShare", "AccOpIncomePerShare", "EbitSale", "AccEbitSale",
    "BebtSale", "CashFlowPerShare", "NetValuePerShare", "EaitSale", "AccEaitSale", "SalePerson",
    "AccSalePerson", "NetProfitPerson", "AccNetProfitPerson", "RoeBeforeTax", "AccRoeBeforeTax",
    "RoeAfterTax", "AccRoeAfterTax", "SaleGrowupRate", "AccSaleGrowupRate", "ProfitMargins",
    "AccProfitMargins", "OperIncome", "AccOperIncome", "OpGrowupRate", "AccOpGrowupRate", "EBIT", "AccEBIT",
    "EBITGrowupRate", "AccEBITGrowupRate", "EAIT", "AccEAIT", "ROA", "AccROA", "ROAGrowupRate",
    "CurrentRate", "QuickRate", "DebtRate", "InteEarnRate", "AccInteEarnRate", "ARTurnover",
    "InventTurnover", "AssetTurnover", "LTCapFixAssetRate", "CashFlowRate", "CFFairlyRate", "CashReinvRate",
    "FinalCapital"};
const char* const kGrtSchFields[] = {"EventId", "EventDate", "LastTransferDate", "StopTransferDateB",
                                     "StopTransferDateE", "StopFinancingDateB", "StopFinancingDateE",
                                     "StopMarginDateB", "StopMarginDateE", "MarginPatchDate"};
// The one field list whose kind is also marked raw in kKinds; the other raw row, kind 50, has no
// fields.
const char* const kStkBascFields[] = {
    "UniqueId", "StockId", "StockName", "MktType", "SysId", "StkSector", "StkGroup", "CompanyName",
    "IsinCode", "OtherListedCode", "BusinessField", "Phone", "Fax", "WebSite", "Email", "Address",
    "President", "GelManager", "Spokesman", "SubSpokesman", "RegisterOrg", "RegisterTel", "RegisterAddress",
    "EnglishName", "EnglishAbbrName", "EnglishAddress1", "EnglishAddress2", "FormerName", "CapitalAmt",
    "OrdinaryStk", "PreferStk", "ListedDate", "ChangeListdDate", "DeListedDate", "SpecialDelievery",
    "IndKind", "SectorCode"};
const char* const kDivDisxFields[] = {"DivYY",  "SeqNo",  "CashDiv",    "CshDivDate", "ErnDiv",     "CapDiv",
                                      "StkDiv", "StkDivDate", "FinalCapital", "PayDate", "NewListDate"};
const char* const kDrthdmFields[] = {"AccRealHoldings", "AccPledgedShares", "IssueShares"};
const char* const kLendFields[] = {"LendSellShares", "LendCoverShares", "LendAdjShares", "LendShares",
                                   "UpperLimit"};
const char* const kTop1Fields[] = {"NetBuyShares", "NetSellShares", "BrokerCount"};
const char* const kTop2Fields[] = {"BuyShares", "SellShares"};

// Guards the three longest lists at build time. A forgotten comma would silently join two
// neighbouring strings into one name; here it lowers the count, for example from 51 to 50, and
// stops the build.
static_assert(std::size(kDepStkFields) == 51 && std::size(kOpReffFields) == 49 && std::size(kStkBascFields) == 37);

// Lookup goes by nKind, so the order of rows does not matter to it, but the numbers must stay
// unique because the first match wins. Rows without a registry table carry two nulls and 0, so a
// loop up to nFieldCount does nothing for them, while code that uses pszTable has to test it
// first.
const tagHIS_STORAGE_KIND kKinds[] = {
    {2, "min1.qdb", false, "MIN1", FIELDS(kBarFields)},
    {3, "min5.qdb", false, "MIN5", FIELDS(kBarFields)},
    {4, "day.qdb", false, "DAY", FIELDS(kBarFields)},
    {7, "entrust.qdb", false, nullptr, nullptr, 0},
    {8, "lon.qdb", false, "LON", FIELDS(kLonFields)},
    {9, "gal.qdb", false, "GAL", FIELDS(kGalFields)},
    {10, "fgn.qdb", false, "FGN", FIELDS(kFgnFields)},
    {11, "top.qdb", false, "TOP", FIELDS(kTopFields)},
    {12, "fmit.qdb", false, nullptr, nullptr, 0},
    {13, "flgt.qdb", false, nullptr, nullptr, 0},
    {14, "depstk.qdb", false, "DEPSTK", FIELDS(kDepStkFields)},
    {15, "daytrading.qdb", false, "DAYTRADING", FIELDS(kDayTradingFields)},
    {20, "monrev.qdb", false, "MONREV", FIELDS(kMonRevFields)},
    {21, "opreff.qdb", false, "OPREFF", FIELDS(kOpReffFields)},
    {22, "grtsch.qdb", false, "GRTSCH", FIELDS(kGrtSchFields)},
    {23, "stkbasc.qdb", true, "STKBASC", FIELDS(kStkBascFields)},
    {24, "divdisx.qdb", false, "DIVDISX", FIELDS(kDivDisxFields)},
    {25, "drthdm.qdb", false, "DRTHDM", FIELDS(kDrthdmFields)},
    {26, "lend.qdb", false, "LEND", FIELDS(kLendFields)},
    {80, "top1.qdb", false, "TOP1", FIELDS(kTop1Fields)},
    {81, "top2.qdb", false, "TOP2", FIELDS(kTop2Fields)},
    {50, "StkBlock.BLK", true, nullptr, nullptr, 0},
    {51, "tw-econ.qdb", false, nullptr, nullptr, 0},
    {52, "us-econ.qdb", false, nullptr, nullptr, 0},
};

#undef FIELDS

}  // namespace

// The result points into the constant table: it stays valid for the whole run and must not be
// freed.
const tagHIS_STORAGE_KIND* FindHisStorageKind(int kind)
{
    // Has to be a reference, as a copy would make the returned address point to a loop variable
    // that is gone.
    for (const auto& k : kKinds)
        if (k.nKind == kind)
            return &k;
    return nullptr;
}

// Kind 1 has a limit here although kKinds has no row for it, so a kind must not be looked up there
// first to decide whether it has one.
int GetHisKeepDays(unsigned kind, const char* market)
{
    switch (kind) {
    case 1:
        return 1;
    case 2:
        return 130;
    case 3:
        return 650;
    case 7:
        // The null test comes before strcmp and belongs to the condition, so a null market gets
        // 130, the same as any market other than "OP".
        return market && std::strcmp(market, "OP") == 0 ? 20 : 130;
    default:
        return 0;
    }
}

// Codes are compared exactly, with upper and lower case distinct. The bar kinds 2 to 4 and the
// global kinds 50 to 52 are not listed for any market.
std::vector<int> GetMarketTableKinds(const std::string& market)
{
    if (market == "TF")
        return {7, 12, 13};
    if (market == "OP")
        return {7};
    if (market == "TW" || market == "TO")
        return {7, 8, 9, 10, 11, 80, 81, 26, 14, 15, 20, 21, 22, 24, 23, 25};
    return {};
}
