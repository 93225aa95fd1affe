// CExplChartData: what the success-rate test's distribution chart ("分佈圖") draws, figured apart
// from the painting: the plot and strip rectangles, the successes and failures per time bucket
// as curve points, a comparison security's daily closes as a grey line, the axis labels, and the
// counts of the bucket under the mouse for the information strip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CStk;

class CExplChartData {
public:
    static constexpr int kBuckets = 80;
    static constexpr int kTicks = 5;

    // The engine's counts and bucket starts (kBuckets each, not owned) over start..end.
    void SetData(int tStart, int tEnd, int nBucketWidth, const int* pSuccesses, const int* pFailures,
                 const int* pBucketStarts);
    // The security's day closes over the test period; null: no comparison line.
    void SetComparison(const std::shared_ptr<CStk>& spStk);
    // The largest count, the totals, the date step of the axis; then the whole period is shown.
    void Compute();
    // A bucket's times and counts, or for -1 (or another index) the period's and the totals.
    void ShowBucket(int index);
    // The rectangles of a client area.
    void Layout(const RECT& client);
    // The bucket under a point of the plot, -1 outside it.
    int BucketAt(int x, int y) const;

    // The strip's three texts: the shown period, successes and failures.
    std::string PeriodText() const;
    std::string SuccessText() const;
    std::string FailureText() const;
    // Tick i (0..4) of the date axis under the plot and of the value axis beside it.
    std::string DateLabel(int i) const;
    std::string ValueLabel(int i) const;
    // The curve of successes (0) or failures (1); the comparison line, empty without closes.
    std::vector<POINT> CurvePoints(int series) const;
    std::vector<POINT> ComparisonPoints() const;

    const RECT& GetPlot() const { return m_rcPlot; }
    const RECT& GetStrip() const { return m_rcStrip; }
    const std::string& GetComparisonName() const { return m_strComparisonName; }
    int GetShownSuccesses() const { return m_nShownSuccesses; }
    int GetShownFailures() const { return m_nShownFailures; }

private:
    RECT m_rcPlot{};
    RECT m_rcStrip{};
    int m_tStart = 0;
    int m_tEnd = 0;
    int m_nAxisStep = 0;  // the bucket width until Compute, then the date step of the axis
    const int* m_pSeries[2] = {};
    const int* m_pBucketStarts = nullptr;
    int m_nLargest = 0;
    int m_nTotals[2] = {};
    int m_tShownFrom = 0;
    int m_tShownTo = 0;
    int m_nShownSuccesses = 0;
    int m_nShownFailures = 0;
    float m_fBucketStep = 0;
    std::string m_strComparisonName;
    std::vector<float> m_aCloses;
    int m_nDayOffset = 0;
    float m_fLowest = 0;
    float m_fHighest = 0;
};
