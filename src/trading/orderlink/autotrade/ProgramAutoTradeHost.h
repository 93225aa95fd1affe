// CProgramAutoTradeHost: the running program as the auto-trade manager sees it: the shared
// document's chart views and their charts' formula lines, the quote login the driver reported,
// the access rights, the store and the quote list. User-interface thread only.
#pragma once

#include "trading/orderlink/AutoTradeHost.h"

class CProgramAutoTradeHost : public CAutoTradeHost {
public:
    std::vector<const CWnd*> GetChartViews() const override;
    StkHandle GetViewStk(const CWnd* view) const override;
    std::vector<tagSTRATEGY_GROUP> GetStrategyGroups(const CWnd* view) const override;
    bool IsQuoteLoggedIn() const override;
    std::string GetQuoteUser() const override;
    std::string GetQuotePassword() const override;
    bool HasRight(int id, const std::string& value) const override;
    time32_t GetClockTime() const override;
    CStkData* GetStore() const override;
    void RedrawQuoteList() override;

    // The identifier links know a formula by: a hash of its name.
    static DWORD FormulaId(const std::string& name);
};
