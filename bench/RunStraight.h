// RunStraight: the anchor of the market-wide benchmarks: the bound formula run straight on one
// runner over each security of the synthetic market, its bars from the provider, the first
// line's last value kept.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "SyntheticMarket.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"

namespace bench {

inline void RunStraight(CSyntheticMarket& market, CFncRunner& runner, std::vector<float>& values)
{
    size_t i = 0;
    for (const auto& stk : market.Stocks()) {
        const auto bars = market.GetPeriodData(stk, 8, 0, 0, 0);
        runner.SetStock(stk);
        runner.SetHisData(bars.get());
        if (runner.Run() == 0) {
            const CDataArray& line = *runner.GetResult(0).m_pData;
            values[i] = line[line.GetSize() - 1];
        }
        runner.SetHisData(nullptr);
        ++i;
    }
    benchmark::DoNotOptimize(values.data());
}

}  // namespace bench
