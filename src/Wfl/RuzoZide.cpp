/*
 * Computes one pipe's indicator readings for the bound security into a fixed results record.
 * Recalc drives it: it blanks the cells, loads day, 5-minute and 1-minute bars, derives a history
 * for each period or frame, runs library formulas on it and copies the ends of their output lines
 * into cells. A cell that cannot be computed keeps the no-value float, so the steps simply return
 * early. The loaded histories stay in members only until ReleaseHistories. One runner serves the
 * whole pass, so each formula's lines are copied out before the next formula runs.
 */
#include "Wfl/RuzoZide.h"

#include <algorithm>
#include <atomic>
#include <iterator>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/PeriodRequest.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/FormulaLookup.h"
#include "Wfl/RuzoZideParam.h"
#include "Wfl/ValueType.h"
#include "platform/base/Clock.h"

namespace {

// The position in this list is the row index of every per-frame result array: day bars are row 2,
// 120 minutes row 3, 1 minute row 20. Reordering it moves the add-on's rows.
constexpr std::int32_t kFrames[RUZOZIDE_FRAMES] = {-3, -2, -1, 120, 90, 60, 55, 50, 45, 40, 35,
                                                   30, 25, 20, 15, 10, 5,  4,  3,  2,  1};
constexpr int kIntradayBars = 2000;
constexpr int kQuoteLast = 7;      // DYNAINFO fields of the latest price and volume
constexpr int kQuoteVolume = 8;
// The halving line is read at index n - 3, so four bars keep that index at 1 or more.
constexpr int kHalvingBars = 4;
// The mark reads CloseBack with k = 8, which is index 0 when there are exactly eight bars.
constexpr int kMarkBars = 8;
constexpr float kHalvingHeld = 55.0f;
constexpr float kHalvingLost = -45.0f;
constexpr float kProjectionAbove = 10.0f;
constexpr float kProjectionBelow = -90.0f;
constexpr float kDefaultKdj[3] = {9, 3, 3};

// Where a formula's last and previous values go in a frame's results.
enum class EBlock { Oscillators, Wl, Cdp, Tldw };
struct tagPIPE_FORMULA {
    const char* name;
    int lines;
    EBlock block;
    int lastAt;
    int previousAt;  // -1: the previous values are not kept
};
// The three oscillator formulas share one row of 18 cells: 2 + 3 + 4 = 9 last values, then the
// same nine previous ones, so previousAt is lastAt + 9. TPMACD thus fills cells 2 to 4 and 11 to
// 13. These offsets must agree with the array sizes and layout in RuzoZideAddOn.h.
const tagPIPE_FORMULA kFormulas[] = {
    {"TPRSI", 2, EBlock::Oscillators, 0, 9},
    {"TPMACD", 3, EBlock::Oscillators, 2, 11},
    {"TPWAMS", 4, EBlock::Oscillators, 5, 14},
    {"TPWL", 8, EBlock::Wl, 0, 8},
    {"TPCDP", 5, EBlock::Cdp, 0, -1},
    {"TPTLDW", 5, EBlock::Tldw, 0, 5},
};

float* BlockOf(tagRUZOZIDE_RESULTS& r, EBlock block, int a)
{
    switch (block) {
    case EBlock::Oscillators: return r.fOscillators[a];
    case EBlock::Wl: return r.fWl[a];
    case EBlock::Cdp: return r.fCdp[a];
    default: return r.fTldw[a];
    }
}

// T must consist of floats alone, since it is filled as one flat run; fQuick, for example, is 48 *
// 4 = 192 cells.
template <class T>
void FillNoValue(T& cells)
{
    float* first = reinterpret_cast<float*>(&cells);
    std::fill(first, first + sizeof cells / sizeof(float), kNoValue);
}

// Turns an empty history into null, so later code needs one test before it asks for the last bar.
std::unique_ptr<CStkHisData> NonEmpty(std::unique_ptr<CStkHisData> his)
{
    return his != nullptr && his->GetCount() > 0 ? std::move(his) : nullptr;
}

// Gives the caller a history of its own, leaving the loaded bars in place for the other frames
// built from them.
std::unique_ptr<CStkHisData> CopyOf(const CStkHisData* source)
{
    if (source == nullptr)
        return nullptr;
    auto copy = std::make_unique<CStkHisData>();
    copy->CopyFrom(source);
    return copy;
}

// The last and previous value of the run's output line, each only where the line is valid.
void LineEnds(const CFncRunner& runner, int line, float* last, float* previous)
{
    // Every early return leaves the outputs untouched; callers set them to no-value beforehand, so
    // a missing line reads as no value.
    if (line >= runner.GetResultCount() || runner.GetResult(line).m_pData == nullptr)
        return;
    const CDataArray& series = *runner.GetResult(line).m_pData;
    const int n = series.GetSize();
    const int first = series.GetFirstValid();
    if (first < 0)
        return;
    // With 10 values and the first valid at 9, last gets series[9], while index 8 is below 9 and
    // previous stays as it was.
    if (n - 1 >= first)
        *last = series[n - 1];
    if (n - 2 >= first && previous != nullptr)
        *previous = series[n - 2];
}

// c(k): the close k - 1 bars before the last, `back` bars earlier still.
float CloseBack(const CStkHisData& his, int back, int k)
{
    // With 50 bars, back 1 and k 1 this is index 48. The caller must make sure that back + k does
    // not exceed the bar count.
    return his[his.GetCount() - back - k].fClose;
}

// x0 = close0, xk = (x(k-1) + close k) / 2.
std::vector<float> HalvingLine(const CStkHisData& his)
{
    // Needs at least one bar. Closes 10, 12, 8 give 10, 11, 9.5.
    std::vector<float> x(static_cast<size_t>(his.GetCount()));
    x[0] = his[0].fClose;
    for (int k = 1; k < his.GetCount(); ++k)
        x[static_cast<size_t>(k)] = (x[static_cast<size_t>(k - 1)] + his[k].fClose) / 2;
    return x;
}

// Two bars and one bar before the end, the high where the closes last fell below the line and
// the low where they last rose above it.
void HalvingCells(const CStkHisData& his, float* cells)
{
    const std::vector<float> x = HalvingLine(his);
    const int n = his.GetCount();
    // Without a cross in a direction, the first bar's high or low is what gets reported.
    float high = his[0].fHigh;
    float low = his[0].fLow;
    for (int k = 1; k < n; ++k) {
        // Line minus close: positive means the close is under the line. It is 0 at the first bar,
        // and the strict tests below count no cross into or out of an exact 0.
        const float before = x[static_cast<size_t>(k - 1)] - his[k - 1].fClose;
        const float now = x[static_cast<size_t>(k)] - his[k].fClose;
        if (before < 0 && now > 0)
            high = his[k].fHigh;
        else if (before > 0 && now < 0)
            low = his[k].fLow;
    }
    cells[0] = x[static_cast<size_t>(n - 3)];
    cells[1] = x[static_cast<size_t>(n - 2)];
    cells[2] = high;
    cells[3] = low;
}

// The three weighted close projections ending `back` bars before the last.
void Projections(const CStkHisData& his, int back, float* out)
{
    // Bars left once the newest `back` are dropped. Seven bars with back = 1 leave six, so nothing
    // is written and the cells keep no-value.
    const int n = his.GetCount() - back;
    auto c = [&](int k) { return CloseBack(his, back, k); };
    if (n >= 7) {
        // The weights add up to the divisor in all three formulas (here 7 + 3 + 3 - 4 = 9), so a
        // flat series projects to its own close.
        out[0] = (7 * c(1) + 3 * c(2) + 3 * c(3) - c(4) - c(5) - c(6) - c(7)) / 9;
        out[1] = (4 * c(1) + 4 * c(3) - c(7)) / 7;
    }
    if (n >= 10)
        out[2] = (12 * c(1) + 5 * c(3) + 5 * c(4) + 5 * c(5) + 5 * c(6) - 3 * c(7) - 3 * c(8) - 3 * c(9) - 3 * c(10)) / 20;
}

// The lowest low and highest high of the last `bars` bars, both starting from the last close.
void RangeOfLast(const CStkHisData& his, int bars, float& low, float& high)
{
    const int n = his.GetCount();
    low = high = his[n - 1].fClose;
    // A count above the history is cut to all bars; a count of 0 or less skips the loop and leaves
    // both at the last close.
    for (int i = std::max(n - bars, 0); i < n; ++i) {
        low = std::min(low, his[i].fLow);
        high = std::max(high, his[i].fHigh);
    }
}

bool KeepsRunning(std::int32_t* keepRunning)
{
    // The flag is a plain integer that another thread may clear during the pass, hence the atomic
    // access.
    return keepRunning == nullptr || std::atomic_ref<std::int32_t>(*keepRunning).load() != 0;
}

}  // namespace

CRuzoZide::CRuzoZide(CRuzoZideParam& params)
{
    // Must come before the copies below, which would otherwise take the defaults instead of the
    // file's settings. As they are copies, later changes to the shared set do not reach this pipe.
    params.LoadOnce();
    const tagRUZOZIDE_PARAMS& p = params.Params();
    std::copy(std::begin(p.nSelectors), std::end(p.nSelectors), m_results.nSelectors);
    std::copy(std::begin(p.nPeriods), std::end(p.nPeriods), m_results.nPeriods);
    std::copy(std::begin(kFrames), std::end(kFrames), m_results.nFrames);
    m_results.nDecimals = 2;
    m_results.tDataTime = Time32Now();
    ResetResults(false);
}

CRuzoZide::~CRuzoZide() = default;

void CRuzoZide::SetServices(CFncDataProvider* data, const CFormulaLookup* formulas)
{
    m_pData = data;
    m_pFormulas = formulas;
}

void CRuzoZide::SetNotices(ProgressNotice progress, DoneNotice done)
{
    m_progress = std::move(progress);
    m_done = std::move(done);
}

bool CRuzoZide::SetStock(std::shared_ptr<CStk> stk)
{
    // Compares pointers, not codes. On a real change only the decimals are updated here; the old
    // security's readings stay in the record until the next Recalc.
    if (stk == m_spStk)
        return false;
    m_spStk = std::move(stk);
    m_results.nDecimals = m_spStk != nullptr ? m_spStk->GetPriceDecimals() : 2;
    CFncDataProvider* data = m_pData != nullptr ? m_pData : CFncRunner::GetDefaultData();
    if (data != nullptr && m_spStk != nullptr) {
        data->RequestStkQuote(m_spStk);
        data->SendStkRequest(m_spStk);
    }
    return true;
}

void CRuzoZide::ResetResults(bool quick)
{
    // A quick pass stops after this, so the per-frame arrays keep the readings of the last full
    // pass.
    FillNoValue(m_results.fQuick);
    if (quick)
        return;
    FillNoValue(m_results.fClose);
    FillNoValue(m_results.fHalving);
    FillNoValue(m_results.fProjection);
    FillNoValue(m_results.fKdj);
    FillNoValue(m_results.fOscillators);
    FillNoValue(m_results.fWl);
    FillNoValue(m_results.fCdp);
    FillNoValue(m_results.fTldw);
}

void CRuzoZide::Recalc(std::int32_t* keepRunning, bool quick)
{
    ResetResults(quick);
    // 16 steps for a quick pass, 37 for a full one; position runs on through both loops.
    const int range = quick ? RUZOZIDE_PERIODS : RUZOZIDE_PERIODS + RUZOZIDE_FRAMES;
    if (m_progress)
        m_progress(0, range);
    auto runner = std::make_unique<CFncRunner>();
    if (m_pData != nullptr || m_pFormulas != nullptr)
        runner->SetServices(m_pData, m_pFormulas);
    runner->SetStock(m_spStk);
    if (LoadHistories(*runner)) {
        int position = 0;
        for (int p = 0; p < RUZOZIDE_PERIODS && KeepsRunning(keepRunning); ++p) {
            if (m_progress)
                m_progress(++position, range);
            QuickPeriod(*runner, p);
        }
        for (int a = 0; !quick && a < RUZOZIDE_FRAMES && KeepsRunning(keepRunning); ++a) {
            if (m_progress)
                m_progress(++position, range);
            FullFrame(*runner, a);
        }
    }
    // Set even when loading failed or the pass was stopped, so it does not promise that any cell
    // holds a value.
    m_results.nComputed = 1;
    runner.reset();
    ReleaseHistories();
    if (m_done)
        m_done(Title());
    // Cleared last, so the flag reaches 0 only after the histories are released and the done
    // notice has returned.
    if (keepRunning != nullptr)
        std::atomic_ref<std::int32_t>(*keepRunning).store(0);
}

bool CRuzoZide::LoadHistories(CFncRunner& runner)
{
    CFncDataProvider* data = runner.Data();
    if (data == nullptr || m_spStk == nullptr)
        return false;
    m_pDay = NonEmpty(data->GetPeriodData(m_spStk, PERIOD_DAY, 0, 0, 0));
    m_pMin5 = NonEmpty(data->GetPeriodData(m_spStk, PERIOD_MIN5, 0, 0, kIntradayBars));
    m_pMin1 = NonEmpty(data->GetPeriodData(m_spStk, PERIOD_MIN1, 0, 0, kIntradayBars));
    // Day bars are required, and without them price, volume and time keep their earlier values.
    // Missing minute bars only leave the frames built from them without readings.
    if (m_pDay == nullptr)
        return false;
    const tagHISDATA& lastDay = m_pDay->Last();
    m_results.tDataTime = m_pMin5 != nullptr ? m_pMin5->Last().time : lastDay.time;
    const bool replaying = data->IsReplaying();
    // During a replay the price and volume come from the last loaded day bar instead of the live
    // quote.
    m_results.fPrice = replaying ? lastDay.fClose : runner.GetQuoteField(m_spStk, kQuoteLast);
    m_results.fVolume = replaying ? lastDay.fVolume : runner.GetQuoteField(m_spStk, kQuoteVolume);
    return true;
}

void CRuzoZide::ReleaseHistories()
{
    m_pDay.reset();
    m_pMin5.reset();
    m_pMin1.reset();
}

// -3 and -2 months and weeks of the day bars, -1 the day bars; 0 and 1 the 1-minute bars, 2 to 4
// minutes of them, 5 the 5-minute bars, more minutes of them.
std::unique_ptr<CStkHisData> CRuzoZide::FrameHistory(int frame) const
{
    if (frame == -3 || frame == -2)
        return Convert(m_pDay.get(), frame == -3 ? PERIOD_MONTH : PERIOD_WEEK, 0);
    if (frame == -1)
        return CopyOf(m_pDay.get());
    if (frame == 0 || frame == 1)
        return CopyOf(m_pMin1.get());
    if (frame >= 2 && frame <= 4)
        return Convert(m_pMin1.get(), PERIOD_MULTI_MIN, frame);
    if (frame == 5)
        return CopyOf(m_pMin5.get());
    // Anything below -3 ends as null and its period is skipped; the periods come from the settings
    // without a range check.
    return frame > 5 ? Convert(m_pMin5.get(), PERIOD_MULTI_MIN, frame) : nullptr;
}

std::unique_ptr<CStkHisData> CRuzoZide::Convert(const CStkHisData* source, int kind, int length) const
{
    if (source == nullptr)
        return nullptr;
    tagPERIOD_REQUEST request;
    request.nKind = kind;
    request.nLength = length;
    request.bPrepared = true;
    // m_spStk cannot be null here: a source exists only after LoadHistories has checked the
    // security.
    return m_spStk->BuildPeriodData(source, request);
}

bool CRuzoZide::RunFormula(CFncRunner& runner, const char* name, const CStkHisData& his)
{
    // A formula absent from the library and a failed run both give false, and the caller then
    // leaves that formula's cells at no-value.
    const CFormulaLookup* formulas = runner.Formulas();
    std::shared_ptr<const CCompileUnit> unit = formulas != nullptr ? formulas->FindRunUnit(name, 0) : nullptr;
    if (unit == nullptr)
        return false;
    runner.SetFormula(std::move(unit));
    runner.SetHisData(&his);
    return runner.Run() == 0;
}

void CRuzoZide::QuickPeriod(CFncRunner& runner, int p)
{
    const std::unique_ptr<CStkHisData> his = FrameHistory(m_results.nPeriods[p]);
    if (his == nullptr || his->GetCount() < 2)
        return;
    float* kdj = m_results.fQuick[p];
    if (RunFormula(runner, "TPKDJ", *his)) {
        LineEnds(runner, 0, &kdj[0], &kdj[2]);
        LineEnds(runner, 1, &kdj[1], &kdj[3]);
    }
    const int n = his->GetCount();
    if (n >= kHalvingBars)
        m_results.fQuick[RUZOZIDE_PERIODS + p][0] =
            HalvingLine(*his)[static_cast<size_t>(n - 3)] > his->Last().fClose ? kHalvingLost : kHalvingHeld;
    if (n >= kMarkBars) {
        // The same weighting as the second value of Projections taken one bar back: its closes 1,
        // 3 and 7 are closes 2, 4 and 8 here. A last close equal to it takes the lower mark.
        const float earlier = (4 * CloseBack(*his, 0, 2) + 4 * CloseBack(*his, 0, 4) - CloseBack(*his, 0, 8)) / 7;
        m_results.fQuick[2 * RUZOZIDE_PERIODS + p][0] = CloseBack(*his, 0, 1) > earlier ? kProjectionAbove : kProjectionBelow;
    }
}

void CRuzoZide::FullFrame(CFncRunner& runner, int a)
{
    const std::unique_ptr<CStkHisData> his = FrameHistory(kFrames[a]);
    if (his == nullptr || his->GetCount() < 2)
        return;
    m_results.fClose[a] = his->Last().fClose;
    FillKdj(runner, *his, m_results.fKdj[a]);
    for (const tagPIPE_FORMULA& f : kFormulas) {
        if (!RunFormula(runner, f.name, *his))
            continue;
        float* cells = BlockOf(m_results, f.block, a);
        for (int line = 0; line < f.lines; ++line)
            LineEnds(runner, line, &cells[f.lastAt + line], f.previousAt >= 0 ? &cells[f.previousAt + line] : nullptr);
    }
    if (his->GetCount() >= kHalvingBars)
        HalvingCells(*his, m_results.fHalving[a]);
    Projections(*his, 1, &m_results.fProjection[a][0]);
    Projections(*his, 0, &m_results.fProjection[a][3]);
}

// K and D last and previous, and the price levels they stand for in the range of the last N
// (previous values) and N - 1 bars (last values); D's levels use the K it implies.
void CRuzoZide::FillKdj(CFncRunner& runner, const CStkHisData& his, float* cells)
{
    if (!RunFormula(runner, "TPKDJ", his))
        return;
    float k = kNoValue, d = kNoValue, kPrev = kNoValue, dPrev = kNoValue;
    LineEnds(runner, 0, &k, &kPrev);
    LineEnds(runner, 1, &d, &dPrev);
    const CCompileUnit* unit = runner.GetFormula();
    // The formula's own defaults are used only if it has at least three parameters; otherwise N is
    // 9 and m1 is 3.
    const bool own = unit != nullptr && unit->m_nParamCount > 2;
    const int n = IntArg(own ? unit->m_aParam[0].fDefault : kDefaultKdj[0]);
    const float m1 = own ? unit->m_aParam[1].fDefault : kDefaultKdj[1];
    float low = 0, high = 0, lowLast = 0, highLast = 0;
    RangeOfLast(his, n, low, high);
    RangeOfLast(his, n - 1, lowLast, highLast);
    // In a range of 10 to 20, a value of 75 gives 17.5.
    auto level = [](float lo, float hi, float value) { return lo + value / 100 * (hi - lo); };
    // With m1 = 3, D = 50 and K = 60 this is 150 - 120 = 30; when K equals D it returns that same
    // value.
    auto implied = [m1](float dValue, float kValue) { return m1 * dValue - (m1 - 1) * kValue; };
    cells[0] = k;
    cells[1] = d;
    // Exact comparison works because LineEnds leaves the marker untouched when there is no value.
    // Without the test the marker would be scaled into a plausible price.
    if (kPrev != kNoValue)
        cells[2] = level(low, high, kPrev);
    if (kPrev != kNoValue && dPrev != kNoValue)
        cells[3] = level(low, high, implied(dPrev, kPrev));
    if (k != kNoValue)
        cells[4] = level(lowLast, highLast, k);
    if (k != kNoValue && d != kNoValue)
        cells[5] = level(lowLast, highLast, implied(d, k));
    cells[6] = kPrev;
    cells[7] = dPrev;
}

std::string CRuzoZide::Title() const
{
    return m_spStk != nullptr ? m_spStk->GetCode() + " " + m_spStk->GetName() : std::string();
}
