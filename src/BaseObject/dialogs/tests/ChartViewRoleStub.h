// The chart-view role with nothing behind it: tests that stand in for a chart view derive from it
// and override only what they watch.
#pragma once

#include "BaseObject/dialogs/StkChartViewBase.h"

class CChartViewRoleStub : public CStkChartViewBase {
public:
    StkHandle GetViewStk() const override { return {}; }
    bool IsBrowseMode() const override { return false; }
    bool IsChangingStk() const override { return false; }
    bool IsIntradayMode() const override { return false; }
    void UpdateBrowseStk(const StkHandle&, bool) override {}
    void FlushBrowse() override {}
    bool IsInfoPanelOn() const override { return false; }
    int GetInfoPanelPage() const override { return 0; }
    StkHandle GetInfoPanelStk() const override { return {}; }
    void RefreshRelatedPage() override {}
    int GetPeriod() const override { return -1; }
    void SetPeriod(int) override {}
    void ChangeStock(const StkHandle&) override {}
    void MarkBarAt(int, const std::string&) override {}
    void RelayoutIfMarked() override {}
    bool ApplyFormula(CFormula*) override { return false; }
    const CStkHisData* GetViewBars() const override { return nullptr; }
    bool HasChartAt(POINT) const override { return false; }
    void ShowDroppedStock(const StkHandle&) override {}
    void ToggleOverlayStock(const StkHandle&) override {}
};
