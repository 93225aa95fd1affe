// CExtDataDefine: a horizontal item's daily series, the sum, mean, weighted mean, largest or
// smallest value across the range, on every day some security has a value.
#include <algorithm>
#include <cfloat>

#include "BaseObject/Stk.h"
#include "datamanager/ExtDataDefine.h"
#include "datamanager/ExtDataRun.h"
#include "foundation/StdStringHelpers.h"
#include "history/EstDayFile.h"
#include "history/HisDataBuf.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_RUN = 64817;  // "計算-%s..."
constexpr int kAxisReserve = 500000;
constexpr float kNoValue = FLT_MIN;
constexpr int kCarryLast = 0;  // the no-data mode that carries a security's last value on

int DayOf(time32_t t) { return t / 86400; }

bool IsValue(float v) { return v != kNoValue; }

// Every day of the series on the axis once, in time order.
void AddDays(std::vector<tagESTDATA>& axis, const std::vector<tagESTDATA>& series)
{
    size_t at = 0;
    for (const tagESTDATA& record : series) {
        while (at < axis.size() && DayOf(axis[at].time) < DayOf(record.time)) ++at;
        if (at == axis.size() || DayOf(axis[at].time) != DayOf(record.time))
            axis.insert(axis.begin() + static_cast<std::ptrdiff_t>(at), tagESTDATA{record.time, kNoValue});
    }
}

// One security's value into one day of the axis.
struct tagCROSS_SUM {
    int nMethod;
    std::vector<tagESTDATA>& axis;
    std::vector<float>& weights;

    void Add(size_t t, float v, float w) const
    {
        if (!IsValue(v))
            return;
        float& value = axis[t].value;
        switch (nMethod) {
        case CExtDataDefine::kMax:
            if (!IsValue(value) || v > value) value = v;
            return;
        case CExtDataDefine::kMin:
            if (!IsValue(value) || v < value) value = v;
            return;
        case CExtDataDefine::kFloatWeighted:
        case CExtDataDefine::kTotalWeighted:
            value = IsValue(value) ? value + v * w : v * w;
            weights[t] += w;
            return;
        default:
            value = IsValue(value) ? value + v : v;
            weights[t] += 1;
            return;
        }
    }
    // The means: a day without weight has no value.
    void Finish() const
    {
        if (nMethod != CExtDataDefine::kMean && nMethod != CExtDataDefine::kFloatWeighted
            && nMethod != CExtDataDefine::kTotalWeighted)
            return;
        for (size_t t = 0; t < axis.size(); ++t)
            if (IsValue(axis[t].value))
                axis[t].value = weights[t] != 0 ? axis[t].value / weights[t] : kNoValue;
    }
};

// The security's records walked along the axis: each counts on its own day and, with the
// no-data mode 0, on every later day up to its next record and after its last.
void AddStock(const tagCROSS_SUM& sum, const std::vector<tagESTDATA>& series, float weight, int noDataMode)
{
    const std::vector<tagESTDATA>& axis = sum.axis;
    float prev = kNoValue;
    size_t t = 0;
    for (size_t r = 0; r < series.size() && t < axis.size();) {
        const bool carried = DayOf(series[r].time) > DayOf(axis[t].time);
        if (carried && !(noDataMode == kCarryLast && IsValue(prev))) {
            ++t;
            continue;
        }
        if (!carried)
            prev = series[r].value;
        sum.Add(t++, prev, weight);
        if (carried)
            continue;
        if (++r == series.size() && noDataMode == kCarryLast)
            for (; t < axis.size(); ++t) sum.Add(t, prev, weight);
    }
}

}  // namespace

bool CExtDataDefine::ComputeCrossStats(bool store)
{
    CExtDataRun& run = *m_pRun;
    std::vector<tagESTDATA> axis;
    axis.reserve(kAxisReserve);
    BeginProgress(FormatStdString(LoadResString(IDS_RUN).c_str(), m_strName.c_str()), 0,
                  static_cast<int>(run.m_aStocks.size()));
    for (size_t i = 0; i < run.m_aStocks.size(); ++i) {
        SetProgressText(run.m_aStocks[i]->GetName());
        PumpWaitingMessages();
        if (IsProgressCancelled()) {
            EndProgress();
            run.SetRange({});
            return false;
        }
        const int n = RunStockFormula(run.m_aStocks[i], run.Shared(), false);
        const auto* records = reinterpret_cast<const tagESTDATA*>(run.Shared().GetData());
        run.m_aSeries[i].assign(records, records + n);
        AddDays(axis, run.m_aSeries[i]);
        StepProgress(1);
    }
    EndProgress();
    std::vector<float> weights(axis.size(), 0.0f);
    const tagCROSS_SUM sum{m_nMethod, axis, weights};
    for (size_t i = 0; i < run.m_aStocks.size(); ++i) {
        const float shares = run.m_aStocks[i]->GetFinanceValue(1);
        AddStock(sum, run.m_aSeries[i], shares > kNoValue ? shares : 1.0f, m_nNoDataMode);
    }
    sum.Finish();
    run.SetRange({});
    SetStatSeries(axis, store);
    return true;
}
