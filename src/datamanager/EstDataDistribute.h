// CEstDataDistribute: how one formula line's values spread over a list of securities on one
// day. RunAll runs the formula once over every security and keeps its dated values; CalcDay
// then gives the day's statistics, 50 value bins and the securities with their values. Empty
// statistics are the no-value number FLT_MIN. User-interface thread only.
#pragma once

#include <functional>
#include <vector>

#include "BaseObject/StkArray.h"
#include "datamanager/ExtDataDefine.h"

class CFncRunner;

struct tagDATED_VALUE {
    int nDate;     // yyyymmdd
    float fValue;
};

class CEstDataDistribute : public CExtDataDefine {
public:
    static constexpr int kBins = 50;
    enum GapMode { kUsePrevious = 0, kLeaveOut = 1 };
    // One security's valid values of the formula line, by ascending date; false for none.
    using SeriesEvaluator = std::function<bool(CFncRunner& runner, const StkHandle& stk, int line,
                                               std::vector<tagDATED_VALUE>& values)>;

    void SetStocks(StkArray stocks);
    const StkArray& GetStocks() const { return m_aStocks; }

    // Runs the formula over the list (day bars through the runner's data provider unless an
    // evaluator is given) under the progress window "計算-<title>...". 0 when cancelled, with
    // nothing to run or while a run is in progress; the values read before a cancel are dropped.
    int RunAll(const SeriesEvaluator& evaluate = {});
    // The values of one security (appended to the list when missing).
    void SetValues(const StkHandle& stk, std::vector<tagDATED_VALUE> values);
    bool IsRunning() const { return m_bRunning; }

    // The statistics of the day: each security's value on it (or, with kUsePrevious, its last
    // before it).
    void CalcDay(int yyyymmdd);
    // Max is a value and some bin is filled.
    bool IsValid() const;
    // The bin of a value, 0..49.
    int BinOf(float value) const;

    int m_nGapMode = kLeaveOut;
    float m_fMax = 0, m_fMin = 0, m_fMean = 0, m_fMedian = 0, m_fStdDev = 0, m_fSum = 0;
    int m_nValidCount = 0;
    int m_nMaxBinCount = 0;
    int m_nBins[kBins] = {};
    float m_fBinWidth = 0;
    StkHandle m_pMaxStk, m_pMinStk;
    // The day's securities with a value, in list order, and their values.
    StkArray m_aValueStks;
    std::vector<float> m_aValues;

private:
    void Clear();
    void CalcBins();

    StkArray m_aStocks;
    std::vector<std::vector<tagDATED_VALUE>> m_aSeries;  // one per security of the list
    bool m_bRunning = false;
    double m_dBinMin = 0, m_dBinWidth = 0;
};
