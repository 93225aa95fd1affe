// The chart owner of the paint benchmarks: a plain window showing one period, never printing,
// recalling or browsing.
#pragma once

#include "chart/ChartOwner.h"

class CBenchChartOwner : public CChartOwner {
public:
    explicit CBenchChartOwner(int period) : m_nPeriod(period) {}
    BOOL IsBrowseMode() const override { return FALSE; }
    BOOL IsTodayMinutes() const override { return m_nPeriod == 1; }
    int GetPeriod() const override { return m_nPeriod; }
    BOOL IsPrinting() const override { return FALSE; }
    BOOL IsReplayOrRecall() const override { return FALSE; }
    BOOL HidesDates() const override { return FALSE; }
    void RequestDataRefresh() override {}

private:
    int m_nPeriod;
};
