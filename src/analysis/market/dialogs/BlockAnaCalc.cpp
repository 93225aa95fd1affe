// The computation of the block analysis: the tables, the per-column runs, the statistics, the
// sorts, the value texts and the histograms.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "Wfl/FncRunner.h"
#include "analysis/market/dialogs/BlockAnaManage.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "platform/sys/UiService.h"
#include "quotelist/EvalFormulaForStock.h"

namespace {

constexpr int kHistoryFunctions = 3;  // the function class that needs the bar history

// The progress is told and asked at the first security and then every kPumpEvery at most: a
// pump per security would cost as much as a quote formula's run.
constexpr std::chrono::milliseconds kPumpEvery{15};

// Collects the securities done and reports them in batches. Between two batches Step returns true
// without asking, so a cancel is noticed at the next batch.
struct tagPROGRESS_PACE {
    using Clock = std::chrono::steady_clock;
    int nPending = 0;
    Clock::time_point tLast{};

    // Counts one security; false when the user cancelled.
    bool Step()
    {
        ++nPending;
        const Clock::time_point now = Clock::now();
        // A tLast still at its initial value marks the first call, which goes through at once.
        if (tLast != Clock::time_point{} && now - tLast < kPumpEvery)
            return true;
        Flush();
        tLast = now;
        PumpWaitingMessages();
        return !IsProgressCancelled();
    }
    void Flush()
    {
        if (nPending > 0)
            StepProgress(nPending);
        nPending = 0;
    }
};

bool IsValue(float value) { return value != kBlockAnaNoValue; }

// Larger values first, a missing value after every other.
bool GoesBefore(float a, float b)
{
    // Two missing values give false both ways, which std::sort needs of its comparison.
    if (!IsValue(b))
        return IsValue(a);
    return IsValue(a) && a > b;
}

// One valid member of a block. The weight is filled in for every statistic but used by
// WeightedMean alone.
struct tagVALUE {
    float fValue;
    double dWeight;
};

double Mean(const std::vector<tagVALUE>& values)
{
    double sum = 0;
    for (const tagVALUE& v : values) sum += v.fValue;
    return sum / static_cast<double>(values.size());
}

// Divides by the count, not by the count less one: 1 and 3 have the mean 2 and the variance (1 +
// 1) / 2 = 1.
double Variance(const std::vector<tagVALUE>& values)
{
    const double mean = Mean(values);
    double sum = 0;
    for (const tagVALUE& v : values) sum += (v.fValue - mean) * (v.fValue - mean);
    return sum / static_cast<double>(values.size());
}

// Values 2 and 4 with weights 1 and 3 give 14 / 4 = 3.5. Without any real weight the result is 0,
// not a missing value.
double WeightedMean(const std::vector<tagVALUE>& values)
{
    double weights = 0, sum = 0;
    for (const tagVALUE& v : values) {
        weights += v.dWeight;
        sum += v.dWeight * v.fValue;
    }
    return weights > FLT_MIN ? sum / weights : 0;
}

// Takes its own copy to sort. For 9, 7, 3, 1 the middle pair is values[2] = 3 and values[1] = 7,
// so the result is 5.
double Median(std::vector<tagVALUE> values)
{
    std::sort(values.begin(), values.end(), [](const tagVALUE& a, const tagVALUE& b) { return a.fValue > b.fValue; });
    const size_t m = values.size();
    return m % 2 ? values[m / 2].fValue : (values[m / 2].fValue + values[m / 2 - 1].fValue) / 2.0;
}

// The statistic over the valid values (at least one).
float Reduce(int statistic, const std::vector<tagVALUE>& values)
{
    const auto byValue = [](const tagVALUE& a, const tagVALUE& b) { return a.fValue < b.fValue; };
    double sum = 0;
    switch (statistic) {
    case BLKANA_SUM:
        for (const tagVALUE& v : values) sum += v.fValue;
        return static_cast<float>(sum);
    case BLKANA_MEAN: return static_cast<float>(Mean(values));
    case BLKANA_FLOAT_WEIGHTED:
    case BLKANA_SHARE_WEIGHTED: return static_cast<float>(WeightedMean(values));
    case BLKANA_MAX: return std::max_element(values.begin(), values.end(), byValue)->fValue;
    case BLKANA_MIN: return std::min_element(values.begin(), values.end(), byValue)->fValue;
    case BLKANA_MEDIAN: return static_cast<float>(Median(values));
    case BLKANA_VARIANCE: return static_cast<float>(Variance(values));
    case BLKANA_DEVIATION: return static_cast<float>(std::sqrt(Variance(values)));
    // An unknown statistic shows as a missing value.
    default: return kBlockAnaNoValue;
    }
}

int BinOf(float value, float smallest, float step)
{
    // The step is 0 when all values are equal; they then share the first bin and nothing is
    // divided by 0.
    if (!(step > 0))
        return 0;
    const double bin = std::trunc((static_cast<double>(value) - smallest) / step);
    // The largest value comes out at kBlockAnaBins, one past the end, and is put into the last
    // bin. With smallest 0 and step 2, a value of 5 goes to bin 2.
    return static_cast<int>(std::clamp(bin, 0.0, static_cast<double>(kBlockAnaBins - 1)));
}

// The two overloads let Fill run over the table of all securities as well as over the pointers of
// one block.
const BlockAnaValues& ValuesOf(const tagBLKANA_STK_ITEM& entry) { return entry.fValues; }
const BlockAnaValues& ValuesOf(const tagBLKANA_STK_ITEM* entry) { return entry->fValues; }

// Fills the bins with the valid values of the column and returns the peak (at least 1).
template <class Entries>
int Fill(std::array<int, kBlockAnaBins>& bins, const Entries& entries, int column, float smallest, float step)
{
    bins.fill(0);
    for (const auto& entry : entries) {
        const float value = ValuesOf(entry)[static_cast<size_t>(column)];
        if (IsValue(value))
            ++bins[static_cast<size_t>(BinOf(value, smallest, step))];
    }
    return std::max(1, *std::max_element(bins.begin(), bins.end()));
}

}  // namespace

// Visits each place that holds values by column, so that InsertColumn and RemoveColumn shift them
// all alike. Another member with values by column has to be added here, or it falls out of step
// with the definitions.
template <class Move>
void CBlockAnaManage::ForEachValues(Move move)
{
    for (tagBLKANA_STKBLK_ITEM& row : m_aBlocks) move(row.fValues);
    for (tagBLKANA_STK_ITEM& entry : m_aStocks) move(entry.fValues);
    move(m_fColumnMax);
    move(m_fColumnMin);
}

// Starts the tables anew with all values missing. Null blocks and null securities are left out, so
// the other methods can use pBlock and spStk of a row unchecked. The rows in m_aBlockStocks point
// into m_aStocks and are therefore dropped as well.
void CBlockAnaManage::BuildTables(const std::vector<CStkBlock*>& blocks)
{
    m_aBlocks.clear();
    m_aStocks.clear();
    m_aBlockStocks.clear();
    StkArray members;
    for (CStkBlock* block : blocks) {
        if (block == nullptr)
            continue;
        m_aBlocks.push_back({block, NoBlockAnaValues()});
        for (const StkHandle& stk : block->GetStks())
            if (stk != nullptr) members.push_back(stk);
    }
    // Ordered by address, for which std::less is defined even between unrelated objects. FindStock
    // searches by the same order, so m_aStocks must not be sorted in any other way.
    std::sort(members.begin(), members.end(), [](const StkHandle& a, const StkHandle& b) {
        return std::less<const CStk*>()(a.get(), b.get());
    });
    // A security in several blocks is kept once, so each column's formula runs once for it. Equal
    // handles are neighbours only after the sort.
    members.erase(std::unique(members.begin(), members.end()), members.end());
    m_aStocks.reserve(members.size());
    for (StkHandle& stk : members) m_aStocks.push_back({std::move(stk), NoBlockAnaValues()});
    m_fColumnMax = NoBlockAnaValues();
    m_fColumnMin = NoBlockAnaValues();
}

// Binary search by address; null when the security is in no block of the table. The pointer holds
// until BuildTables runs again.
tagBLKANA_STK_ITEM* CBlockAnaManage::FindStock(const StkHandle& stk)
{
    const auto at = std::lower_bound(m_aStocks.begin(), m_aStocks.end(), stk.get(),
                                     [](const tagBLKANA_STK_ITEM& entry, const CStk* key) {
                                         return std::less<const CStk*>()(entry.spStk.get(), key);
                                     });
    return at != m_aStocks.end() && at->spStk.get() == stk.get() ? &*at : nullptr;
}

// Runs the columns first to last, cut to those that exist, then works out the block rows from the
// results. After a cancel it returns false and skips the block rows, which keep their earlier
// values, while securities already computed have their new ones.
bool CBlockAnaManage::Calculate(int first, int last)
{
    last = std::min({last, GetSize() - 1, kBlockAnaMaxColumns - 1});
    first = std::max(first, 0);
    // One runner serves all columns of this run; CalcColumn makes its own when it is called
    // outside.
    m_pRunner = std::make_unique<CFncRunner>(0);
    m_bCalculating = true;
    m_bCancelRequested = false;
    // The total is columns times securities: columns 0 to 2 over 100 securities make 300 steps. An
    // empty range gives 0 rather than a negative total.
    BeginProgress(kProgressText, 0, std::max(0, last - first + 1) * static_cast<int>(m_aStocks.size()));
    bool done = true;
    for (int c = first; c <= last && done; ++c) {
        m_nCurColumn = c;
        done = CalcColumn(*GetDefine(c));
    }
    if (done)
        Aggregate(first, last);
    EndProgress();
    m_bCalculating = m_bCancelRequested = false;
    m_pRunner.reset();
    return done;
}

// Computes the column in m_nCurColumn, which the caller sets first. False means cancelled and
// nothing else: a column outside the value arrays is skipped with true, so that Calculate goes on.
bool CBlockAnaManage::CalcColumn(CBlockAnaDefine& define)
{
    if (m_nCurColumn < 0 || m_nCurColumn >= kBlockAnaMaxColumns)
        return true;
    if (m_bCalculating)
        SetProgressText(define.m_strName);
    CFncRunner own(0);
    CFncRunner& runner = m_pRunner != nullptr ? *m_pRunner : own;
    // A definition without an indicator leaves the runner without a formula, and CalcStocks then
    // marks each security as missing.
    runner.SetFormula(define.m_pIndicator != nullptr ? MakeRunUnit(*define.m_pIndicator) : nullptr);
    bool cancelled = false;
    CalcStocks(runner, define, cancelled);
    runner.SetFormula(nullptr);
    return !cancelled;
}

// Fills one column for all securities and keeps its extremes along the way. On a cancel the
// securities not reached keep their old values, and the extremes cover only those done.
void CBlockAnaManage::CalcStocks(CFncRunner& runner, const CBlockAnaDefine& define, bool& cancelled)
{
    const size_t c = static_cast<size_t>(m_nCurColumn);
    const bool compiled = runner.GetFormula() != nullptr;
    // Asked once per column, as the answer depends on the formula and not on the security.
    const bool history = compiled && runner.HasFuncOfKind(kHistoryFunctions);
    float& largest = m_fColumnMax[c];
    float& smallest = m_fColumnMin[c];
    largest = smallest = kBlockAnaNoValue;
    tagPROGRESS_PACE pace;
    for (tagBLKANA_STK_ITEM& entry : m_aStocks) {
        // The assignment is intended: it passes the cancel on to CalcColumn. Outside Calculate the
        // first test fails, so no progress is stepped and cancelled stays false.
        if (m_bCalculating && (cancelled = !pace.Step() || m_bCancelRequested))
            return;
        float value = kBlockAnaNoValue;
        // Set again after a failure, because the evaluation may have written to value before it
        // gave up.
        if (!compiled || !EvalFormulaForStock(runner, entry.spStk, value, history, define.m_nPeriod, 0, 0))
            value = kBlockAnaNoValue;
        entry.fValues[c] = value;
        if (!IsValue(value))
            continue;
        // The first valid value becomes both extremes: 5, 2, 9 ends with smallest 2 and largest 9.
        if (!IsValue(largest) || largest < value)
            largest = value;
        if (!IsValue(smallest) || smallest > value)
            smallest = value;
    }
    // Reports the securities counted since the last batch, so that a finished column adds its full
    // share to the total.
    if (m_bCalculating)
        pace.Flush();
}

// Gives every block row its value in the columns first to last from the securities' values, which
// must be computed before. It uses the current block and column as working state: afterwards
// m_aBlockStocks holds the members of the last block, perhaps sorted.
void CBlockAnaManage::Aggregate(int first, int last)
{
    last = std::min({last, GetSize() - 1, kBlockAnaMaxColumns - 1});
    for (tagBLKANA_STKBLK_ITEM& row : m_aBlocks) {
        SelectBlockStocks(row.pBlock);
        for (int t = std::max(first, 0); t <= last; ++t) {
            const CBlockAnaDefine& define = *GetDefine(t);
            int m = static_cast<int>(m_aBlockStocks.size());
            const int top = define.m_nTopCount;
            // A top count of 0, or one not below the member count, takes all members. With 10
            // members and a top count of 3 the largest three are needed, so the rows are sorted
            // and m becomes 3.
            if (define.m_nStatistic == BLKANA_MEDIAN || (top > 0 && top < m)) {
                // SortBlockStocks sorts by the current column, so it has to be set first.
                m_nCurColumn = t;
                SortBlockStocks();
                m = top > 0 ? std::min(m, top) : m;
            }
            row.fValues[static_cast<size_t>(t)] = BlockValue(define, t, m);
        }
    }
}

// Takes the first members entries of m_aBlockStocks in their present order, so a top count relies
// on the sort before it. Missing values are left out and not replaced: a top 3 with one missing
// value is worked out over two.
float CBlockAnaManage::BlockValue(const CBlockAnaDefine& define, int column, int members) const
{
    std::vector<tagVALUE> values;
    for (int i = 0; i < members; ++i) {
        const tagBLKANA_STK_ITEM& entry = *m_aBlockStocks[static_cast<size_t>(i)];
        const float x = entry.fValues[static_cast<size_t>(column)];
        if (IsValue(x))
            values.push_back({x, entry.spStk->GetFinanceValue(1)});
    }
    // Reduce divides by the count and reads the first element, so it must not get an empty list.
    return values.empty() ? kBlockAnaNoValue : Reduce(define.m_nStatistic, values);
}

// Makes the block current and lists its rows of m_aStocks in the block's own order. A security
// without a row is passed over, and a null block leaves the list empty.
void CBlockAnaManage::SelectBlockStocks(CStkBlock* block)
{
    m_pCurBlock = block;
    m_aBlockStocks.clear();
    if (block == nullptr)
        return;
    for (const StkHandle& stk : block->GetStks())
        if (tagBLKANA_STK_ITEM* entry = FindStock(stk))
            m_aBlockStocks.push_back(entry);
}

// Puts the largest value of the current column first and missing values last, so a top count
// reaches a missing value only when the valid ones run out.
void CBlockAnaManage::SortBlockStocks()
{
    const size_t c = static_cast<size_t>(std::clamp(m_nCurColumn, 0, kBlockAnaMaxColumns - 1));
    std::sort(m_aBlockStocks.begin(), m_aBlockStocks.end(),
              [c](const tagBLKANA_STK_ITEM* a, const tagBLKANA_STK_ITEM* b) {
                  return GoesBefore(a->fValues[c], b->fValues[c]);
              });
}

// Key 0 sorts by name, key 1 by member count with the largest first, and from 2 on by the column
// key - 2, so key 5 sorts by column 3. Rows that compare equal may change places, as std::sort
// keeps no order among them.
void CBlockAnaManage::SortBlocks(int key)
{
    using Row = tagBLKANA_STKBLK_ITEM;
    if (key == 0) {
        std::sort(m_aBlocks.begin(), m_aBlocks.end(),
                  [](const Row& a, const Row& b) { return a.pBlock->GetName() < b.pBlock->GetName(); });
    } else if (key == 1) {
        std::sort(m_aBlocks.begin(), m_aBlocks.end(),
                  [](const Row& a, const Row& b) { return a.pBlock->GetStkCount() > b.pBlock->GetStkCount(); });
    } else if (key - 2 < kBlockAnaMaxColumns) {
        const size_t c = static_cast<size_t>(key - 2);
        std::sort(m_aBlocks.begin(), m_aBlocks.end(),
                  [c](const Row& a, const Row& b) { return GoesBefore(a.fValues[c], b.fValues[c]); });
    }
}

// Both histograms use the range of all securities, so a bin means the same values in each and the
// block can be set against the whole. The current block must be selected first. When no value is
// valid, the bins stay 0 and both peaks are 1.
void CBlockAnaManage::PrepareDistribution()
{
    const int c = std::clamp(m_nCurColumn, 0, kBlockAnaMaxColumns - 1);
    tagBLKANA_DISTRIBUTION& d = m_Distribution;
    d.fMax = m_fColumnMax[static_cast<size_t>(c)];
    d.fMin = m_fColumnMin[static_cast<size_t>(c)];
    d.fStep = (d.fMax - d.fMin) / kBlockAnaBins;
    d.nAllPeak = Fill(d.nAll, m_aStocks, c, d.fMin, d.fStep);
    d.nBlockPeak = Fill(d.nBlock, m_aBlockStocks, c, d.fMin, d.fStep);
}

// Takes ownership of the definition; when it returns 0 because the columns are full or the
// definition is null, nothing is inserted and the definition is deleted. An index out of range is
// moved to the nearest end.
int CBlockAnaManage::InsertColumn(int index, std::unique_ptr<CBlockAnaDefine> define)
{
    const int n = GetSize();
    if (n >= kBlockAnaMaxColumns || define == nullptr)
        return 0;
    index = std::clamp(index, 0, n);
    InsertAt(index, define.release());
    ForEachValues([&](BlockAnaValues& values) {
        // Copied from the back because the ranges overlap. With 4 columns and index 1, the values
        // 1 to 3 move to 2 to 4; place n exists because n is below the maximum.
        std::copy_backward(values.begin() + index, values.begin() + n, values.begin() + n + 1);
        // The new column shows no value until it is calculated.
        values[static_cast<size_t>(index)] = kBlockAnaNoValue;
    });
    return 1;
}

// Deletes the definition first and moves the values only if that worked, so the two stay in step.
int CBlockAnaManage::RemoveColumn(int index)
{
    const int n = GetSize();
    if (index < 0 || index >= n || !DeleteAt(index))
        return 0;
    // Such a column has a definition but no place in the value arrays.
    if (index >= kBlockAnaMaxColumns)
        return 1;
    const int used = std::min(n, kBlockAnaMaxColumns);
    ForEachValues([&](BlockAnaValues& values) {
        // With 5 columns and index 1, the values 2 to 4 move to 1 to 3 and place 4 is emptied, so
        // a column added later finds no old value there.
        std::copy(values.begin() + index + 1, values.begin() + used, values.begin() + index);
        values[static_cast<size_t>(used - 1)] = kBlockAnaNoValue;
    });
    return 1;
}

// A missing value gives an empty text. Without a definition or format the text is left as the
// caller passed it.
void CBlockAnaManage::FormatValue(std::string& text, int column, float value) const
{
    if (!IsValue(value)) {
        text.clear();
        return;
    }
    const CBlockAnaDefine* define = GetDefine(column);
    const char* format = define != nullptr ? BlockAnaFormatOf(define->m_nFormat) : nullptr;
    if (format == nullptr)
        return;
    char buffer[64];
    // Writes at most 63 characters and the end mark; a longer text is cut.
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
    text = buffer;
}
