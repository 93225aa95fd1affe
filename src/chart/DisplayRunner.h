// CDisplayRunner: the charts' runner over the formula engine's chart runner (the program's
// CFncRunner of role kChartRunner, with its busy flag). Without that runner nothing runs.
// User-interface thread.
#pragma once

#include <memory>
#include <vector>

#include "chart/ChartRunner.h"

class CDisplayRunner : public CChartRunner {
public:
    CDisplayRunner();
    ~CDisplayRunner() override;
    bool Acquire() override;
    int Run(const tagCHART_RUN& run) override;
    int GetLineCount() const override;
    int GetCrossMask() const override;
    int GetDataKinds() const override;
    const CFncResultItem& GetLine(int i) const override;
    const CFncDrawItem* GetDrawItem(const CFncResultItem& line) const override;
    void Release() override;
    void ResetCode() override;

private:
    static CFncRunner* Runner();
    // The references' bars the chart could not give, laid on the run's bars; kept for the run.
    void BindReferences(CFncRunner& runner, const std::vector<tagREF_STOCK>& refs);

    std::vector<std::unique_ptr<CStkHisData>> m_refBars;
};
