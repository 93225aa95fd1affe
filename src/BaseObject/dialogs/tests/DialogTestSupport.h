// Helpers of the dialog tests: a market whose answers the test sets, running a modal dialog
// through the test hook, control texts and picker dates, and a temporary folder.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/HisData.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/DateTimeDefs.h"
#include "platform/ui/Dialog.h"

namespace dlgtest {

// Market 0 of the lookup while it lives: stored bars by kind, and a count of SetModified.
class CTestMarket : public CStkMarketBase {
public:
    CTestMarket()
    {
        // The lookup lambda captures nothing and reads Current() at each call, so the pointer is
        // set before the lookup is installed.
        Current() = this;
        SetStkMarketLookup([](int index) -> CStkMarketBase* { return index == 0 ? Current() : nullptr; });
    }
    ~CTestMarket() override
    {
        // Undone in reverse order: the lookup goes first, then the pointer it reads.
        SetStkMarketLookup(nullptr);
        Current() = nullptr;
    }
    // A copy's destructor would remove the lookup while the original still lives, so copying is
    // barred.
    CTestMarket(const CTestMarket&) = delete;
    CTestMarket& operator=(const CTestMarket&) = delete;

    std::string GetMarketCode() const override { return "TW"; }
    int GetEntrustDepth() const override { return 5; }
    std::shared_ptr<MKTCFG_V6> GetConfig() const override { return nullptr; }
    tagTRADE_TIME* GetTradeTime() override { return &tradeTime; }
    time32_t GetTradeDate() const override { return 0; }
    std::shared_ptr<CStk> GetIndexStk() const override { return nullptr; }
    bool GetCategoryTerms(int, tagSTK_CATEGORY&) const override { return false; }
    std::vector<std::shared_ptr<CStk>> GetCustomIndexMembers(const CStk&) const override { return {}; }
    std::unique_ptr<CStkHisData> LoadStoredHisData(const std::shared_ptr<CStk>&, int kind, int) override
    {
        // Searches with find, since operator[] would add an empty entry for a kind the test never
        // set. An absent kind and an empty list both give null, not an empty series.
        const auto found = storedBars.find(kind);
        if (found == storedBars.end() || found->second.empty()) return nullptr;
        auto bars = std::make_unique<CStkHisData>();
        bars->Append(found->second.data(), static_cast<int>(found->second.size()));
        return bars;
    }
    std::vector<StkTickPrice> LoadDayTickPrices(const std::shared_ptr<CStk>&) override { return {}; }
    int FillAuxDailySeries(const std::shared_ptr<CStk>&, const CStkHisData&) override { return 0; }
    void SetModified() override { ++modified; }
    std::shared_ptr<CEntrust> CreateEntrust() override { return nullptr; }
    bool ResetEntrust(CEntrust&) override { return false; }
    void ResetMarketEntrust() override {}

    tagTRADE_TIME tradeTime{};
    std::map<int, std::vector<tagHISDATA>> storedBars;
    int modified = 0;

private:
    // A function-local static lets the header hold the one shared pointer without a definition in
    // a source file.
    static CTestMarket*& Current()
    {
        static CTestMarket* current = nullptr;
        return current;
    }
};

// Runs the dialog modally with work as the test hook; the dialog's result.
inline INT_PTR RunModal(CDialog& dialog, const std::function<void(CDialog&)>& work)
{
    // The hook is static, shared by all dialogs. It is set just before DoModal and cleared after
    // it, so a dialog opened later does not run this work.
    CDialog::SetModalHook(work);
    const INT_PTR result = dialog.DoModal();
    CDialog::SetModalHook({});
    return result;
}

inline void Click(CDialog& dialog, int id)
{
    // SendMessage returns only when the click has been handled, including a modal dialog the
    // handler opens, so the caller can check the outcome on its next line.
    dialog.GetDlgItem(id)->SendMessage(BM_CLICK);
}

inline std::string Text(const CDialog& dialog, int id)
{
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text;
}

// The picker's local date as yyyymmdd.
inline int PickerDate(CDialog& dialog, int id)
{
    SYSTEMTIME st{};
    dialog.SendDlgItemMessage(id, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    // For 2 January 2020: 2020 * 10000 + 1 * 100 + 2 = 20200102.
    return st.wYear * 10000 + st.wMonth * 100 + st.wDay;
}

inline void SetPickerDate(CDialog& dialog, int id, int yyyymmdd)
{
    // The third field of SYSTEMTIME is the day of the week, left at 0, and the day of the month
    // comes fourth. 20200102 splits into 20200102 / 10000 = 2020, 202001 % 100 = 1 and 20200102 %
    // 100 = 2.
    SYSTEMTIME st{static_cast<WORD>(yyyymmdd / 10000), static_cast<WORD>(yyyymmdd / 100 % 100), 0,
                  static_cast<WORD>(yyyymmdd % 100), 0, 0, 0, 0};
    dialog.SendDlgItemMessage(id, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
}

// A day bar at local midnight of the date.
inline tagHISDATA DayBar(int yyyymmdd, float open, float close)
{
    tagHISDATA bar{};
    bar.time = MakeTime(yyyymmdd, 0);
    bar.fOpen = open;
    // High and low come from open and close alone, so the bar has no wicks: open 10 and close 12
    // give high 12, low 10 and amount 12000.
    bar.fHigh = std::max(open, close);
    bar.fLow = std::min(open, close);
    bar.fClose = close;
    bar.fVolume = 1000;
    bar.fAmount = 1000 * close;
    return bar;
}

using ::CTempDir;

}  // namespace dlgtest
