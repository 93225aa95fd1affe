// CEstDataDistribute: how one formula line's values spread over the securities of the item's
// blocks on one day. RunAll runs the formula once over every security (as the extended data's
// computation does, sharing its running mark) and keeps its dated values; CalcDay then gives
// the day's statistics, 50 value bins and the securities with their values. Empty statistics
// are the no-value number FLT_MIN. User-interface thread only.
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

    // Runs the formula over the securities of the blocks, each once (its period's history,
    // RunStockFormula, unless an evaluator is given) under the progress window
    // "計算-<description>...". 0 without blocks or formula (the values kept stay), while a
    // computation runs, and when cancelled (the values read before are dropped).
    int RunAll(const SeriesEvaluator& evaluate = {});
    // The values of one security (appended to the list when missing).
    void SetValues(const StkHandle& stk, std::vector<tagDATED_VALUE> values);
    bool IsRunning() const;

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
    void ReadSeries(const StkHandle& stk, CHisDataBuf& buffer, std::vector<tagDATED_VALUE>& values);
    void Clear();
    void CalcBins();

    StkArray m_aStocks;
    std::vector<std::vector<tagDATED_VALUE>> m_aSeries;  // one per security of the list
    double m_dBinMin = 0, m_dBinWidth = 0;
};
