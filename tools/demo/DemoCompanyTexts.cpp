/*
 * Writes one profile record and one financial report for each stock of the markets "TW" and "TO".
 * For each market WriteMarket opens two tables in the market's folder, builds both records for
 * every stock in memory, stores them as raw bytes under the stock's code and commits at the end.
 * All figures of a report derive from the stock's base price and usual daily volume, so its totals
 * agree with each other. The first failure ends the whole run.
 */
#include "DemoCompanyTexts.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "SimSecurities.h"
#include "BaseObject/FinanceLoader.h"
#include "history/CompanyData.h"
#include "history/HisFileSet.h"
#include "history/HisStorageKinds.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"
#include "storage/Storage.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

namespace {

// Words of the finance record the ratio page reads; EPS and the words from 50 on are stored
// in hundredths.
enum : int {
    // The numbers count words from 1, while the record's array starts at 0; put in FinanceRecord
    // takes the 1 off.
    kFloatLots = 1, kCash = 4, kCurrentAssets = 5, kFixedAssets = 8, kTotalAssets = 12, kCurrentLiabilities = 13,
    kLongTermLiabilities = 16, kTotalLiabilities = 19, kCapital = 20, kEquity = 23, kRevenue = 24,
    kGrossProfit = 26, kOperatingIncome = 28, kPretaxIncome = 31, kNetIncome = 33, kEps = 34,
    kOperatingCashFlow = 35, kQuickRatio = 51, kInterestCover = 52, kReceivablesTurnover = 53,
    kInventoryTurnover = 54,
};

// The shares are as many as turn over in this many of the stock's usual days (0.2 % a day), all
// of them floating; 股本 in thousands at NT$10 a share.
constexpr double kTurnoverDays = 500;
constexpr double kCapitalPerLot = 10;  // thousands: 1,000 shares at NT$10
// The price-earnings ratio the made-up earnings give at the stock's base price.
constexpr double kPriceEarnings = 15.0;

bool IsListedStock(const tagSIM_SECURITY& security, const char* market)
{
    return security.kind == SIM_STOCK && std::strcmp(security.market, market) == 0;
}

// The peer names another demo security, so that a profile shows a name the text view marks.
tagCOMPANY_DATA CompanyRecord(const tagSIM_SECURITY& security, const tagSIM_SECURITY& peer)
{
    const bool listed = std::strcmp(security.market, "TW") == 0;
    // Starts zeroed, as the whole struct is stored byte for byte and fields not set below go into
    // the table too.
    tagCOMPANY_DATA record{};
    WriteCp950Field(record.szCode, security.code);
    WriteCp950Field(record.szShortName, security.name);
    WriteCp950Field(record.szMarketFlag, listed ? "0" : "1");
    WriteCp950Field(record.szTypeCode, listed ? "01" : "20");
    WriteCp950Field(record.szCompanyName, std::string(security.name) + "股份有限公司");
    WriteCp950Field(record.szEnglishName, std::string(security.code) + " Demo Co., Ltd.");
    WriteCp950Field(record.szBusiness,
                    std::string("示範安裝的模擬公司，資料僅供熟悉本程式之用。同業：") + peer.name + "。");
    return record;
}

// The last day of the quarter before the day.
int QuarterEndBefore(int day)
{
    static constexpr int kEnds[] = {1231, 331, 630, 930};
    const int year = day / 10000;
    // Months 1 to 3 give 0, which picks December 31 of the year before. So 20240515 gives 20240331
    // and 20240210 gives 20231231; a quarter's own last day, 20240331, also gives 20231231.
    const int quarter = (day / 100 % 100 - 1) / 3;
    return (quarter == 0 ? year - 1 : year) * 10000 + kEnds[quarter];
}

stg::struFINANCE FinanceRecord(const tagSIM_SECURITY& security, int reportDay)
{
    const double lots = security.nDailyVolume * kTurnoverDays;
    const double capital = lots * kCapitalPerLot;
    const double eps = security.nBasePrice / 100.0 / kPriceEarnings;
    // Example: a base price of 30000 (300.00) and 1,000 lots a day give 500,000 lots, a capital of
    // 5,000,000 thousand, earnings of 20 a share and a net income of 10,000,000 thousand, which is
    // 20 for each of the 500 million shares.
    const double net = eps * capital / 10;  // the page's per-share rows: x 1000 / (股本 x 100)
    // Assets are split 40 to 60 between liabilities and equity, so the balance adds up. In the
    // example above revenue is 80,000,000 and assets are 120,000,000.
    const double revenue = net * 8, assets = revenue * 1.5, liabilities = assets * 0.4;
    stg::struFINANCE record{};
    record.key = MakeTimestamp(reportDay, 0);
    // The cast drops any fraction, so values with decimals must be multiplied by 100 before they
    // get here.
    const auto put = [&record](int word, double value) { record.value[word - 1] = static_cast<LONGLONG>(value); };
    put(kFloatLots, lots);
    put(kCash, assets * 0.18);
    put(kCurrentAssets, assets * 0.45);
    put(kFixedAssets, assets * 0.35);
    put(kTotalAssets, assets);
    put(kCurrentLiabilities, liabilities * 0.6);
    put(kLongTermLiabilities, liabilities * 0.3);
    put(kTotalLiabilities, liabilities);
    put(kCapital, capital);
    put(kEquity, assets - liabilities);
    put(kRevenue, revenue);
    put(kGrossProfit, revenue * 0.35);
    put(kOperatingIncome, net * 1.25);
    put(kPretaxIncome, net * 1.2);
    put(kNetIncome, net);
    put(kEps, eps * 100);
    put(kOperatingCashFlow, net * 1.3);
    put(kQuickRatio, 150.0 * 100);
    put(kInterestCover, 2500.0 * 100);
    put(kReceivablesTurnover, 6.5 * 100);
    put(kInventoryTurnover, 5.2 * 100);
    return record;
}

bool WriteMarket(const std::string& folder, const char* code, int played, std::string& error)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    HisStorageMap tables;
    stg::CTSStorage finance;
    // A folder that exists already is no error. When creating it failed, neither table is opened.
    if (made || !OpenMarketStorage(tables, code, folder, kKindStkBasic) ||
        !finance.Open(folder + "/" + kFinanceTableFile, code, kFinanceTableKind, 0, false, true)) {
        error = std::string("cannot open the company tables in ") + folder;
        return false;
    }
    const std::shared_ptr<stg::CStorage> basic = GetHisStorage(tables, kKindStkBasic);
    const int reportDay = QuarterEndBefore(played);
    std::vector<const tagSIM_SECURITY*> stocks;
    for (const tagSIM_SECURITY& security : GetSimSecurities())
        if (IsListedStock(security, code)) stocks.push_back(&security);
    for (std::size_t i = 0; i < stocks.size(); ++i) {
        const tagSIM_SECURITY& security = *stocks[i];
        // The peer is the next stock, and the last one wraps round to the first. A market with a
        // single stock names itself; with none the loop never runs, so there is no division by
        // zero.
        const tagCOMPANY_DATA company = CompanyRecord(security, *stocks[(i + 1) % stocks.size()]);
        const stg::struFINANCE report = FinanceRecord(security, reportDay);
        if (basic->Write(security.code, 1, reinterpret_cast<const BYTE*>(&company), sizeof company, false, true) !=
                stg::EWriteResult::stored ||
            finance.Write(security.code, 0, reinterpret_cast<const BYTE*>(&report), sizeof report, false, true) !=
                stg::EWriteResult::stored) {
            error = std::string("cannot store the company texts of ") + security.code;
            return false;
        }
    }
    // Both tables are committed only after every stock is stored; a failed write returns before
    // this point.
    CommitStorages(tables);
    finance.Commit(true, true);
    return basic->Flush();
}

}  // namespace

bool WriteDemoCompanyTexts(const std::string& dataFolder, int played, std::string& error)
{
    for (const char* code : {"TW", "TO"})
        if (!WriteMarket(dataFolder + code, code, played, error)) return false;
    return true;
}
