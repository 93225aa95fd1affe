// CExplSeries: the screening engine whose hits are signals, measured: did the price reach the
// target gain within the holding bars after each signal? The success-rate test runs it per
// security on a worker (RunEntry, statistics into the current entry, successes and failures by
// time bucket); the chart's screening layer and range state run it over the shown bars on the
// display runner and read the chart marks (1 success, 2 failure).
#pragma once

#include <string>
#include <vector>

#include "screening/ExplFml.h"
#include "screening/ExplResults.h"

class CExplSeries : public CExplFml {
public:
    // The mode of a combined condition of several conditions.
    static constexpr int kModeCombined = 4;
    static constexpr int kBuckets = 80;

    CExplSeries();
    // A copy of the condition set; a combined one (mode 4) keeps its conditions' order.
    explicit CExplSeries(const CCombineCondition& condition);

    // The other's settings and bucket bounds (CExplFml::CopySettings), counts cleared.
    void CopySettings(const CExplSeries& other);
    // The other's bucket counts added to ours.
    void AddBuckets(const CExplSeries& other);
    // Buckets of at least one second over m_tStart..m_tEnd, counts cleared.
    void InitBuckets();
    // The current entry's statistics (and, when given, one detail per hit) for m_spStk.
    void RunEntry(std::vector<tagEXPL_ENTER_DETAIL>* pDetails);
    void MeasureSignals(std::vector<tagEXPL_ENTER_DETAIL>* pDetails);
    // The chart marks of the hits over the engine's bars (bars m_nStartIndex..m_nEndIndex).
    void MarkChart();

    std::string m_strName;
    int m_nMode = 0;             // the first condition's kind, or kModeCombined
    int m_nHoldBars = 5;
    float m_fTargetGain = 10.0f; // per cent
    int m_nDirection = 0;        // 0 long, 1 short
    int m_nPriceKind = 0;        // as CStkHisData::GetValue takes it
    int m_nDelayBars = 1;
    int m_nUseDayBars = 1;
    std::vector<tagEXPL_RESULT>* m_pEntries = nullptr;  // the test's, not owned
    tagEXPL_RESULT* m_pCurrent = nullptr;
    int* m_pChartMarks = nullptr;  // the caller's array of m_nChartMarks ints
    int m_nChartMarks = 0;
    int m_successByBucket[kBuckets] = {};
    int m_failureByBucket[kBuckets] = {};
    int m_bucketStart[kBuckets] = {};
    int m_nBucketWidth = 1;
    int m_nFirstBucketTime = 0;

private:
    // Sums over one security's signals.
    struct tagSIGNAL_SUMS {
        float fProfit1 = 0;
        float fProfit2 = 0;
        bool bMeasured = false;
    };
    void MeasureSignal(const CStkHisData& bars, int validFrom, int lastIdx, const tagEXPL_ENTER_ITEM& hit,
                       tagSIGNAL_SUMS& sums, tagEXPL_ENTER_DETAIL* pDetail);
    int Bucket(int t) const;
};
