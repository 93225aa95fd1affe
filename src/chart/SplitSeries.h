// CSplitSeries: the ex-rights dates of the chart's security as marks just above the time axis,
// with a tip that spells the record out (dividends, splits, capital changes). The value of a bar
// is the 1-based number of the record on it in the security's list (newest first), 0 none.
// The candles belong to the chart. User-interface thread.
#pragma once

#include <memory>
#include <string>

#include "chart/ChartSeries.h"

class CCandleSeries;
class CStk;
struct tagSPLITDATA;

class CSplitSeries : public CChartSeries {
    DECLARE_DYNAMIC(CSplitSeries)
public:
    void Draw(CDC* pDC) override;
    int HitTest(int x, int y) override;
    std::string TitleText(int nIndex) override;

    // The security's records on the bars (none for trend and tick data); nPeriodMul tells the
    // quarter (-1) and half-year (-2) multi-day bars.
    void MapSplitsToBars(const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData, int nPeriodMul = 0);
    // The tip of one record: the date and what the record pays or changes.
    static std::string DescribeSplit(const tagSPLITDATA& record, bool bHoldings);

    std::shared_ptr<CStk> m_spStk;
    CCandleSeries* m_pCandles = nullptr;

private:
    int RecordAt(int i) const;
};
