// The two computations of the correlation analysis and the cells they fill.
#include <algorithm>
#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncResultItem.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/CorrAna.h"
#include "analysis/market/CorrValue.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ProgressCtrl.h"

// What one cell runs: the indicator's code as the library holds it now (none when its formula
// left the library), its parameter values and the output line read.
struct tagCORR_CELL_RUN {
    std::shared_ptr<const CCompileUnit> spUnit;
    int nParamCount = 0;
    float fParams[kParamValueSlots] = {};
    int nLine = 0;
};

// The bars of the list in a cross analysis, each fetched once on first use.
class CCorrAna::CCrossBars {
public:
    CCrossBars(const CCorrAna& model, const StkArray& stocks)
        : m_model(model), m_stocks(stocks), m_bars(stocks.size()), m_fetched(stocks.size(), false)
    {
    }
    const StkHandle& Stk(int i) const { return m_stocks[static_cast<size_t>(i)]; }
    int GetCount() const { return static_cast<int>(m_stocks.size()); }
    // Null when the security has no bars.
    const CStkHisData* Bars(int i)
    {
        const auto at = static_cast<size_t>(i);
        if (!m_fetched[at]) {
            m_bars[at] = m_model.GetBars(m_stocks[at]);
            m_fetched[at] = true;
        }
        return m_bars[at].get();
    }

private:
    const CCorrAna& m_model;
    const StkArray& m_stocks;
    std::vector<std::unique_ptr<CStkHisData>> m_bars;
    std::vector<bool> m_fetched;
};

namespace {

tagCORR_CELL_RUN MakeCellRun(const CCondition& condition)
{
    tagCORR_CELL_RUN run;
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    const CFormula* formula = library && condition.m_nKind == FML_INDICATOR
                                  ? library->FindFormula(condition.m_strText, FML_INDICATOR)
                                  : nullptr;
    if (formula)
        run.spUnit = MakeRunUnit(*formula);
    run.nParamCount = std::clamp(condition.m_nParamCount, 0, kParamValueSlots);
    std::copy(condition.m_fParams, condition.m_fParams + run.nParamCount, run.fParams);
    run.nLine = condition.m_CondParam.m_nLine;
    return run;
}

void BindFormula(CFncRunner& runner, const tagCORR_CELL_RUN& run)
{
    runner.SetFormula(run.spUnit);
    runner.SetParamValues(run.nParamCount, run.fParams);
}

// Runs the bound formula with the reference as DATA2 and reads the chosen line at index d: only
// from a value line whose values begin at or before d.
float RunCell(CFncRunner& runner, const tagCORR_CELL_RUN& run, const tagREF_STOCK& ref, int d)
{
    if (!run.spUnit)
        return kCorrNoValue;
    runner.SetRefStock(ref);
    if (runner.Run() != 0 || run.nLine < 0 || run.nLine >= runner.GetResultCount())
        return kCorrNoValue;
    const CFncResultItem& output = runner.GetResult(run.nLine);
    const CDataArray* series = output.m_bDrawOutput ? nullptr : output.m_pData;
    if (!series || series->GetFirstValid() < 0 || series->GetFirstValid() > d || d >= series->GetSize())
        return kCorrNoValue;
    return (*series)[d];
}

// The reference security's bars laid on the formula security's dates; null when they do not
// overlap.
std::unique_ptr<CStkHisData> AlignBars(const CStkHisData& own, const CStkHisData& other, int& first)
{
    CStkHisData* aligned = nullptr;
    first = MergeHisDataArrays(&own, &other, &aligned);
    std::unique_ptr<CStkHisData> result(aligned);
    return first >= 0 ? std::move(result) : nullptr;
}

bool HasProgress(CProgressCtrl* pProgress)
{
    return pProgress && pProgress->GetSafeHwnd();
}

void StepProgress(CProgressCtrl* pProgress, int cells)
{
    if (!HasProgress(pProgress))
        return;
    if (cells == 1)
        pProgress->StepIt();
    else
        pProgress->OffsetPos(cells);
}

}  // namespace

std::unique_ptr<CStkHisData> CCorrAna::GetBars(const StkHandle& stk) const
{
    std::unique_ptr<CStkHisData> bars = stk ? stk->GetPeriodData(m_nPeriod, 0, m_bExRights ? 1 : 0) : nullptr;
    return bars && !bars->IsEmpty() ? std::move(bars) : nullptr;
}

int CCorrAna::GetEvalIndex(const CStkHisData& bars) const
{
    return m_bUseDate ? bars.FindTime(m_tDate, 1, 0) : bars.GetCount() - 1;
}

void CCorrAna::StoreCell(int row, int column, float value)
{
    if (row < 0 || column < 0 || column >= m_nCalcWidth)
        return;
    const size_t at = static_cast<size_t>(row) * static_cast<size_t>(m_nCalcWidth) + static_cast<size_t>(column);
    if (at < m_aMatrix.size())
        m_aMatrix[at] = value;
}

// Nothing of an earlier result is shown while the matrix is refilled: messages let through
// may repaint the rows.
void CCorrAna::BeginResult(int nRows, int nWidth, CProgressCtrl* pProgress)
{
    m_bHasResult = 0;
    m_nMatrixCols = 0;
    m_aRows.clear();
    m_nCalcWidth = nWidth;
    m_aMatrix.assign(static_cast<size_t>(nRows) * static_cast<size_t>(nWidth), kCorrNoValue);
    if (HasProgress(pProgress)) {
        pProgress->SetRange32(0, nRows * nWidth);
        pProgress->SetPos(0);
        pProgress->SetStep(1);
    }
}

// A list changed while messages were let through leaves no result: its rows would not be the
// rows computed.
int CCorrAna::EndResult(int nMode, int nWidth, const StkArray& stocks)
{
    BuildRows(nMode);
    m_nMatrixCols = nWidth;
    m_bHasResult = m_bRunning && stocks == m_aStks ? 1 : 0;
    return m_bRunning ? 1 : 0;
}

int CCorrAna::CalcColumns(CProgressCtrl* pProgress)
{
    if (m_bCalculating)
        return 0;
    m_bCalculating = true;
    const StkArray stocks = m_aStks;
    std::vector<tagCORR_CELL_RUN> runs;
    for (const auto& column : m_aColumns)
        runs.push_back(MakeCellRun(*column));
    const int width = static_cast<int>(runs.size());
    BeginResult(static_cast<int>(stocks.size()), width, pProgress);
    CFncRunner runner(0);
    runner.SetStock(m_spBaseStk);
    const std::unique_ptr<CStkHisData> base = GetBars(m_spBaseStk);
    const int d = base ? GetEvalIndex(*base) : -1;
    if (d >= 0) {
        runner.SetHisData(base.get());
        for (size_t i = 0; i < stocks.size(); ++i)
            if (!CalcColumnsOf(runner, *base, d, stocks[i], static_cast<int>(i), runs, pProgress))
                break;
        runner.SetHisData(nullptr);
    }
    m_bCalculating = false;
    return EndResult(CORR_COLUMNS, width, stocks);
}

// False when the running flag was cleared.
bool CCorrAna::CalcColumnsOf(CFncRunner& runner, const CStkHisData& base, int d, const StkHandle& stk, int row,
                             const std::vector<tagCORR_CELL_RUN>& runs, CProgressCtrl* pProgress)
{
    const int width = static_cast<int>(runs.size());
    int first = -1;
    std::unique_ptr<CStkHisData> aligned;
    if (const std::unique_ptr<CStkHisData> bars = GetBars(stk))
        aligned = AlignBars(base, *bars, first);
    if (!aligned) {
        StepProgress(pProgress, width);
        return true;
    }
    for (int j = 0; j < width; ++j) {
        StepProgress(pProgress, 1);
        BindFormula(runner, runs[static_cast<size_t>(j)]);
        StoreCell(row, j, RunCell(runner, runs[static_cast<size_t>(j)], tagREF_STOCK{stk, aligned.get(), first, 0}, d));
        PumpWaitingMessages();
        if (!m_bRunning)
            return false;
    }
    return true;
}

int CCorrAna::CalcCross(CProgressCtrl* pProgress)
{
    if (m_bCalculating)
        return 0;
    m_bCalculating = true;
    const StkArray stocks = m_aStks;
    const int n = static_cast<int>(stocks.size());
    BeginResult(n, n, pProgress);
    const tagCORR_CELL_RUN run = MakeCellRun(m_CrossCond);
    CFncRunner runner(0);
    BindFormula(runner, run);
    CCrossBars bars(*this, stocks);
    for (int i = 0; i < n; ++i)
        if (!CalcCrossRow(runner, run, i, bars, pProgress))
            break;
    runner.SetHisData(nullptr);
    m_bCalculating = false;
    return EndResult(CORR_CROSS, n, stocks);
}

// False when the running flag was cleared.
bool CCorrAna::CalcCrossRow(CFncRunner& runner, const tagCORR_CELL_RUN& run, int row, CCrossBars& bars,
                            CProgressCtrl* pProgress)
{
    const int n = bars.GetCount();
    const CStkHisData* own = bars.Bars(row);
    const int d = own ? GetEvalIndex(*own) : -1;
    if (d < 0) {
        StepProgress(pProgress, n);
        return true;
    }
    runner.SetStock(bars.Stk(row));
    runner.SetHisData(own);
    for (int j = 0; j < n; ++j) {
        StepProgress(pProgress, 1);
        int first = -1;
        const CStkHisData* other = bars.Bars(j);
        if (const std::unique_ptr<CStkHisData> aligned = other ? AlignBars(*own, *other, first) : nullptr)
            StoreCell(row, j, RunCell(runner, run, tagREF_STOCK{bars.Stk(j), aligned.get(), first, 0}, d));
        PumpWaitingMessages();
        if (!m_bRunning)
            return false;
    }
    return true;
}
