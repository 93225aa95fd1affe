// Fixtures of the screening engine tests: day bars of given prices, and a runner that answers
// each formula with the marks the test gives per bar and hands out the bars the test keeps.
#pragma once

#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>

#include "BaseObject/BarPeriods.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "ConditionFixtures.h"
#include "screening/ExplRunner.h"

// count day bars from 2 January 2024, open, high, low, close 100, 101, 99, 100.
inline std::unique_ptr<CStkHisData> PricedDayBars(int count, int kind = 8)
{
    auto bars = std::make_unique<CStkHisData>(count, kind);
    time32_t t = 1704178800;  // 2 January 2024, 15:00 in Taipei
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar.time = t;
        bar.fOpen = 100;
        bar.fHigh = 101;
        bar.fLow = 99;
        bar.fClose = 100;
        t = AddBarPeriods(t, kind, 1, nullptr, 0, nullptr);
    }
    return bars;
}

// A formula's output 0 is 1 at the bars listed for it (per security), 0 elsewhere.
class CMarksRunner : public CExplRunner {
public:
    int RunFormula(const CFormula& formula, int, const float*, const std::shared_ptr<CStk>& spStk,
                   const CStkHisData* pHisData) override
    {
        ++m_nRuns;
        m_lines.clear();
        if (m_nError != 0)
            return m_nError;
        const int count = pHisData ? pHisData->GetCount() : 1;
        std::vector<float> values(static_cast<size_t>(count), 0);
        for (int bar : m_marks[{spStk.get(), &formula}])
            if (bar >= 0 && bar < count)
                values[static_cast<size_t>(bar)] = 1;
        m_lines.push_back(MakeSeries(values));
        return 0;
    }
    int GetOutputCount() const override { return static_cast<int>(m_lines.size()); }
    const CDataArray* GetOutput(int i) const override { return m_lines[static_cast<size_t>(i)].get(); }
    bool ReadsBars(const CFormula& formula) override { return !m_barless.count(&formula); }
    std::unique_ptr<CStkHisData> LoadBars(const std::shared_ptr<CStk>& spStk, int nPeriod, int nSplitMode,
                                          time32_t tEnd) override
    {
        m_loads.push_back({nPeriod, nSplitMode, tEnd});
        const auto found = m_bars.find({spStk.get(), nPeriod});
        return found != m_bars.end() ? std::make_unique<CStkHisData>(*found->second) : nullptr;
    }

    struct tagLOAD {
        int nPeriod;
        int nSplitMode;
        time32_t tEnd;
    };
    std::map<std::pair<const CStk*, const CFormula*>, std::vector<int>> m_marks;
    std::map<std::pair<const CStk*, int>, std::unique_ptr<CStkHisData>> m_bars;
    std::set<const CFormula*> m_barless;
    std::vector<tagLOAD> m_loads;
    std::vector<std::unique_ptr<CDataArray>> m_lines;
    int m_nError = 0;
    int m_nRuns = 0;
};
