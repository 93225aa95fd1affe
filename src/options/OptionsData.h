// COptionsData: the program's option contract data: the option securities (kind 10) the store
// files, in code order and filed in series by product and contract month; each contract's
// totals of the trading day (volume and open interest from its quotes), which the options
// boards add up per series; the settings of "rates.xml" (rates, yields, volatilities, spot days
// and settlement dates per product, and the board's products); the previous day's volumes of
// "OP\prevol.txt"; and the board windows told when the rates were read again. A file that is
// damaged or holds nothing usable keeps the settings read before (logged once a load). One for
// the run, made before the store starts: while it lives it is the program's COptionsData and
// the store's option link. User-interface thread, except where a member says otherwise.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BaseObject/OptionListLink.h"
#include "BaseObject/StkArray.h"
#include "options/OptionRatesFile.h"
#include "options/OptionSeries.h"
#include "platform/sys/WndHandle.h"

// The totals of one contract over the trading day.
struct tagOPTION_TOTALS {
    double dVolume = 0;
    double dOpenInterest = 0;
};

// A series' totals, calls and puts apart.
struct tagOPTION_SERIES_SUMS {
    double dCallVolume = 0;
    double dPutVolume = 0;
    double dCallOpenInterest = 0;
    double dPutOpenInterest = 0;

    // Puts over calls; 0 while the calls have none.
    double VolumeRatio() const { return dCallVolume > 0 ? dPutVolume / dCallVolume : 0; }
    double OpenInterestRatio() const { return dCallOpenInterest > 0 ? dPutOpenInterest / dCallOpenInterest : 0; }
};

using OptionProductRates = std::vector<tagOPTION_PRODUCT_RATES>;

class COptionsData : public COptionListLink {
public:
    COptionsData();
    ~COptionsData() override;
    COptionsData(const COptionsData&) = delete;
    COptionsData& operator=(const COptionsData&) = delete;

    // A contract is registered once and filed in its series (a code that names none is logged
    // once); dropping it drops its totals and a series left empty.
    void AddStk(const StkHandle& stk) override;
    void RemoveStk(const StkHandle& stk) override;
    // Zeroes every contract's totals. Any thread.
    void ClearTotals() override;
    // The products' rates of the file; the boards are told. False, the settings read before
    // kept and no board told, when the file is missing, damaged or names no product.
    bool LoadOptionRates(const std::string& path) override;
    // The board's products of the same file; false as above when it lists none.
    bool LoadOptionListSettings(const std::string& path);
    // The previous day's volumes; false, the volumes read before kept, when the file is missing
    // or has no usable line.
    bool LoadOptionPrevVolume(const std::string& path);
    // The contracts and series again from the store's option securities (the totals of the
    // contracts that stay are kept). Nothing changes without a store.
    void ResolveContracts();
    // The contracts among the changed securities take their quote's volume and open interest.
    void UpdateTotals(const StkArray& changed);

    // The registered contracts in code order.
    const StkArray& GetContracts() const { return m_contracts; }
    // The series in their order (COptionSeries::operator<).
    const std::vector<COptionSeries>& GetSeries() const { return m_series; }
    const COptionSeries* FindSeries(const std::string& product, int month, bool adjusted = false) const;
    // None for a security that is not registered. Any thread.
    std::optional<tagOPTION_TOTALS> GetTotals(const StkHandle& stk) const;
    tagOPTION_SERIES_SUMS SumSeries(const COptionSeries& series) const;

    // The rates last read; never null. Any thread.
    std::shared_ptr<const OptionProductRates> GetProductRates() const;
    // The rates of a security's product: an option contract's own, else the product whose
    // underlying the security is. False when the file has none. Any thread.
    bool FindRatesOf(const CStk& stk, tagOPTION_PRODUCT_RATES& rates) const;
    const std::vector<tagOPTION_BOARD_PRODUCT>& GetBoardProducts() const { return m_board; }
    // 0 for a contract the file does not list.
    double GetPrevVolume(const std::string& code) const;

    void AddBoardWindow(HWND wnd);
    void RemoveBoardWindow(HWND wnd);

private:
    void FileInSeries(const StkHandle& stk);
    void DropFromSeries(const CStk* stk);
    // False, with one line in the log, when the file cannot be read or parsed.
    static bool ReadRatesFile(const std::string& path, COptionRatesFile& file);

    StkArray m_contracts;
    std::vector<COptionSeries> m_series;
    std::set<std::string> m_unfiledCodes;  // logged already
    mutable std::mutex m_csTotals;
    std::map<const CStk*, tagOPTION_TOTALS> m_totals;
    mutable std::mutex m_csRates;
    std::shared_ptr<const OptionProductRates> m_pRates;
    std::vector<tagOPTION_BOARD_PRODUCT> m_board;
    std::map<std::string, double> m_prevVolumes;
    std::vector<HWND> m_boards;
};
