// COptionsData: the program's option contract data: the option securities (kind 10) that the
// store files, each with the totals the options boards add up over a trading day, the text of
// the option rates file "rates.xml" kept for the boards that read its settings, and the board
// windows told when the rates were read again. One for the run, made before the store starts;
// while it lives it is the store's option link. User-interface thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "BaseObject/OptionListLink.h"
#include "BaseObject/StkArray.h"
#include "platform/sys/WndHandle.h"

// The totals of one contract over the trading day.
struct tagOPTION_TOTALS {
    double dVolume = 0;
    double dAmount = 0;
};

class COptionsData : public COptionListLink {
public:
    COptionsData();
    ~COptionsData() override;
    COptionsData(const COptionsData&) = delete;
    COptionsData& operator=(const COptionsData&) = delete;

    // A contract is registered once; dropping it drops its totals.
    void AddStk(const StkHandle& stk) override;
    void RemoveStk(const StkHandle& stk) override;
    void ClearTotals() override;
    // Keeps the file's text (in UTF-8) and tells the boards; false, the old text kept and no
    // board told, when the file cannot be read.
    bool LoadOptionRates(const std::string& path) override;

    // The registered contracts in code order.
    const StkArray& GetContracts() const { return m_contracts; }
    // Null for a security that is not registered.
    tagOPTION_TOTALS* GetTotals(const StkHandle& stk);
    const std::string& GetRatesText() const { return m_strRates; }

    void AddBoardWindow(HWND wnd);
    void RemoveBoardWindow(HWND wnd);

private:
    StkArray m_contracts;
    std::map<const CStk*, tagOPTION_TOTALS> m_totals;
    std::string m_strRates;
    std::vector<HWND> m_boards;
};
