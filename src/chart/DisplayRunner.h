// CDisplayRunner: the charts' runner over the formula engine's chart runner (the program's
// CFncRunner of role kChartRunner, with its busy flag). Without that runner nothing runs.
// User-interface thread.
#pragma once

#include "chart/ChartRunner.h"

class CDisplayRunner : public CChartRunner {
public:
    bool Acquire() override;
    int Run(const tagCHART_RUN& run) override;
    int GetLineCount() const override;
    int GetCrossMask() const override;
    const CFncResultItem& GetLine(int i) const override;
    const CFncDrawItem* GetDrawItem(const CFncResultItem& line) const override;
    void Release() override;
    void ResetCode() override;

private:
    static CFncRunner* Runner();
};
