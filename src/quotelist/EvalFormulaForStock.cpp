#include "quotelist/EvalFormulaForStock.h"

#include <cfloat>
#include <memory>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "formulas/StkIndiReport.h"
#include "settings/OptionSlots.h"

namespace {

bool IsDayOrLonger(int period) { return period >= PERIOD_DAY && period <= PERIOD_MULTI_DAY; }

// The value of the run's output line at the bar; false when it has none there.
bool LineValue(const CFncRunner& runner, int line, int bar, float& value)
{
    if (line < 0 || line >= runner.GetResultCount())
        return false;
    const CFncResultItem& result = runner.GetResult(line);
    const CDataArray* series = result.m_pData;
    if (result.m_bDrawOutput || series == nullptr || series->GetFirstValid() < 0 || bar < series->GetFirstValid()
        || bar >= series->GetSize())
        return false;
    value = (*series)[bar];
    return value != FLT_MIN;
}

// No last price: in the quote of the period for a dated run, in the real-time quote for the
// latest data; a negative date never counts a security as suspended.
bool IsSuspended(const CStk& stk, time32_t asOf)
{
    if (asOf < 0)
        return false;
    const tagSTK_REPORT& quote = asOf > 0 ? stk.GetReport2() : stk.GetReport();
    return !(quote.fLast > FLT_MIN);
}

}  // namespace

int EvalFormulaForStock(CFncRunner& runner, const StkHandle& stk, float& target, bool history, int period, int line,
                        time32_t asOf)
{
    if (stk == nullptr || (IsOptionOn(EOption::SkipSuspended) && IsSuspended(*stk, asOf)))
        return 0;
    std::unique_ptr<CStkHisData> bars;
    if (history) {
        CFncDataProvider* data = runner.GetDataProvider();
        const int count = IsDayOrLonger(period) ? 0 : GetOptionInt(EOption::BatchMinuteBars);
        bars = data != nullptr ? data->GetPeriodData(stk, period, 0, 0, count) : nullptr;
        if (bars == nullptr || bars->IsEmpty())
            return 0;
    }
    runner.SetStock(stk);
    runner.SetHisData(bars.get());
    int found = 0;
    if (runner.Run() == 0) {
        const int bar = asOf > 0 && bars != nullptr ? bars->FindTime(asOf, 1, 0) : runner.GetBarCount() - 1;
        float value = 0;
        if (bar >= 0 && LineValue(runner, line, bar, value)) {
            target = value;
            found = 1;
        }
    }
    runner.SetHisData(nullptr);  // the bars end here
    return found;
}

int CalcReportColumn(CStkIndiReport& report, int column, const StkArray* list, time32_t asOf)
{
    return report.CalcColumn(column, list, asOf, EvalFormulaForStock);
}
