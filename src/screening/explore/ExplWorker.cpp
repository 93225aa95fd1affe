/*
 * Spreads the screening of securities, or the measuring of signals, over several threads and tells
 * a window of it by posted messages. Both entry points wrap the work on one item in a function and
 * pass it to a common driver. The driver takes the shared runner's busy mark, gives each thread
 * its own engine and interpreter, joins the threads, merges, and announces the end last. Threads
 * draw item indexes from one atomic counter, so which thread takes an item varies, while each
 * result is kept by index. The work record is prepared beforehand, because preparing it also
 * writes settings into the engine.
 */
#include "screening/explore/ExplWorker.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarketBase.h"
#include "Wfl/FncRunner.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageApi.h"
#include "screening/BatchCalc.h"
#include "screening/ExplSeries.h"
#include "screening/ScreeningMessages.h"
#include "settings/OptionSlots.h"
#include "widgets/WorkerGate.h"

namespace {

// What the threads of one run share.
struct tagRUN_STATE {
    // A reference only: the state lives on RunThreads' stack, and the threads are joined before
    // that frame ends.
    const tagEXPL_WORK& work;
    int nItems;
    std::atomic<int> nNext{0};
    std::atomic<int> nDone{0};
    std::atomic<int> nSelected{0};
    std::atomic<bool> bFatal{false};
};

// What item(engine, i) did with item i: an idle security skipped waits at no gate.
enum class EItem { Skipped, Tested, Selected };
template <class Engine>
using ItemWork = std::function<EItem(Engine& engine, int i)>;

// Runs one thread's share: draws the next index until none is left, the gate is closed or some
// thread met the fatal error.
template <class Engine>
void RunThread(tagRUN_STATE& state, Engine& engine, CFncRunner& runner, const ItemWork<Engine>& item)
{
    CFncExplRunner explRunner(runner, state.work.units);
    engine.m_pRunner = &explRunner;
    CWorkerGate& gate = *state.work.spGate;
    while (gate.IsRunning() && !state.bFatal.load()) {
        // Each index goes to one thread. The counter may pass nItems: with 3 items and 2 threads
        // the last draws give 3 and 4, and both threads leave.
        const int i = state.nNext.fetch_add(1);
        if (i >= state.nItems)
            break;
        const EItem result = item(engine, i);
        if (result == EItem::Selected)
            ++state.nSelected;
        const int done = state.nDone.fetch_add(1) + 1;
        if (state.work.hWnd)
            ::PostMessage(state.work.hWnd, WM_WORK_PROGRESS, static_cast<WPARAM>(done), state.nSelected.load());
        // Read before the next item, which sets the error back to 0. The other threads finish the
        // security they are on and then stop.
        if (engine.m_nLastError == CExpl::kFatalError)
            state.bFatal = true;
        if (result != EItem::Skipped && gate.IsRunning() && !state.bFatal.load())
            gate.Pass();
    }
    // explRunner ends with this function, while the engine is still read by the merge, so the
    // pointer must not stay.
    engine.m_pRunner = nullptr;
    runner.ResetCode();
    runner.ResetRunState();
}

// The run over nItems on the work's threads: engines made from the prototype, item for each,
// merge for each engine and then finish, both before the end is announced: the window takes
// the results on its own thread as soon as it hears of the end.
template <class Engine>
int RunThreads(Engine& prototype, const tagEXPL_WORK& work, int nItems, const ItemWork<Engine>& item,
               const std::function<void(const Engine&)>& merge, const std::function<void()>& finish = {})
{
    CWorkerGate& gate = *work.spGate;
    if (!work.pRunner || !work.pRunner->TryAcquire()) {
        if (work.hWnd)
            ::PostMessage(work.hWnd, WM_WORK_DONE, MAKEWPARAM(kWorkBusy, work.nRunTag), 0);
        gate.MarkEnded();
        return kWorkBusy;
    }
    BatchCalcRunning() = true;
    // Sorted before the settings are copied, so that every thread's engine starts from the same
    // order.
    prototype.SortConditions();
    tagRUN_STATE state{work, nItems};
    // 8 threads for 3 items become 3. No items still give one thread, which finds nothing, and the
    // end is posted as usual.
    const int threads = std::clamp(std::min(work.nThreads, nItems), 1, kMaxExplThreads);
    std::vector<std::unique_ptr<Engine>> engines;
    std::vector<std::unique_ptr<CFncRunner>> runners;
    for (int t = 0; t < threads; ++t) {
        engines.push_back(std::make_unique<Engine>());
        engines.back()->CopySettings(prototype);
        // Thread 0 uses the shared runner itself, so thread t finds its own at runners[t - 1].
        if (t > 0) {
            runners.push_back(std::make_unique<CFncRunner>(1));
            runners.back()->SetServices(work.pRunner->GetDataProvider(), work.pRunner->Formulas());
        }
    }
    std::vector<std::thread> others;
    for (int t = 1; t < threads; ++t)
        others.emplace_back([&, t] { RunThread(state, *engines[t], *runners[t - 1], item); });
    RunThread(state, *engines[0], *work.pRunner, item);
    for (std::thread& thread : others)
        thread.join();
    // Needs no lock, since all threads are joined. The highest error code is the one kept.
    for (const auto& engine : engines) {
        merge(*engine);
        prototype.m_nLastError = std::max(prototype.m_nLastError, engine->m_nLastError);
    }
    if (finish)
        finish();
    // The flag and the runner are given back before the message is posted, so a window that starts
    // another run on hearing it does not find this one in the way.
    BatchCalcRunning() = false;
    work.pRunner->Release();
    // Only the gate decides the code; a run ended by the fatal error also reports kWorkDone, with
    // the error left in the prototype.
    const int code = gate.IsRunning() ? kWorkDone : kWorkStopped;
    if (work.hWnd)
        ::PostMessage(work.hWnd, WM_WORK_DONE, MAKEWPARAM(code, work.nRunTag), state.nSelected.load());
    gate.MarkEnded();
    return code;
}

// Without a trade today while its market's index has one.
bool IsIdle(const CStk& stk)
{
    if (stk.GetReport().fLast > 0)
        return false;
    // Without a market or an index there is nothing to compare with, and the security is tested.
    const CStkMarketBase* market = stk.GetMarket();
    const std::shared_ptr<CStk> index = market ? market->GetIndexStk() : nullptr;
    return index && index->GetReport().fLast > 0;
}

}  // namespace

tagEXPL_WORK MakeExplWork(CExplFml& engine, std::shared_ptr<CWorkerGate> spGate, HWND hWnd)
{
    tagEXPL_WORK work;
    work.spGate = std::move(spGate);
    work.hWnd = hWnd;
    work.pRunner = CProgramObject<CFncRunner, kToolRunner>::Get();
    work.units = CFncExplRunner::MakeUnits(engine.m_condition);
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    work.nThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxExplThreads);
    engine.m_nSplitMode = IsOptionOn(EOption::ScreenSplitAdjust) ? 1 : 0;
    const CStkData* store = GetStkData();
    const tagRECALL_STATE recall = store ? store->GetRecallState().Get() : tagRECALL_STATE{};
    engine.m_tReplay = engine.m_nFollowReplay && recall.bReplay ? recall.tReplay : 0;
    return work;
}

int RunExplWork(CExplFml& engine, const tagEXPL_WORK& work)
{
    engine.m_results.clear();
    const int n = static_cast<int>(engine.m_stocks.size());
    // One slot per security: threads write different elements and need no lock, and collect then
    // packs them in order. Hits at 2 and 0, found in that order, are listed as 0, 2.
    std::vector<std::optional<tagSTK_EXPL_VALUE>> slots(static_cast<size_t>(n));
    const bool skipIdle = !engine.m_nIncludeIdle && !engine.m_nRangeMode;
    const ItemWork<CExplFml> item = [&](CExplFml& e, int i) {
        const std::shared_ptr<CStk>& stk = engine.m_stocks[static_cast<size_t>(i)];
        e.m_nLastError = 0;
        if (!stk || (skipIdle && IsIdle(*stk)))
            return EItem::Skipped;
        e.m_spStk = stk;
        e.BorrowHisData(nullptr);
        if (!e.RunStock())
            return EItem::Tested;
        slots[static_cast<size_t>(i)] =
            tagSTK_EXPL_VALUE{stk, e.m_nHitTime, e.m_nHitExtra, e.m_nRangeMode ? kNoExplValue : e.m_fHitValue};
        return EItem::Selected;
    };
    const auto collect = [&] {
        for (auto& slot : slots)
            if (slot)
                engine.m_results.push_back(std::move(*slot));
    };
    return RunThreads<CExplFml>(engine, work, n, item, [](const CExplFml&) {}, collect);
}

int RunSeriesWork(CExplSeries& engine, const tagEXPL_WORK& work)
{
    std::vector<tagEXPL_RESULT>* entries = engine.m_pEntries;
    const int n = entries ? static_cast<int>(entries->size()) : 0;
    // Done before the threads start, because the merge adds each engine's buckets to these.
    engine.InitBuckets();
    const ItemWork<CExplSeries> item = [entries](CExplSeries& e, int i) {
        tagEXPL_RESULT& entry = (*entries)[static_cast<size_t>(i)];
        e.m_nLastError = 0;
        e.m_spStk = entry.spStk;
        e.BorrowHisData(nullptr);
        // Each thread fills only the entry it drew, so the list must keep its size during the run.
        e.m_pCurrent = &entry;
        e.RunEntry(nullptr);
        e.m_pCurrent = nullptr;
        return entry.nSignals > 0 ? EItem::Selected : EItem::Tested;
    };
    return RunThreads<CExplSeries>(engine, work, n, item, [&engine](const CExplSeries& e) { engine.AddBuckets(e); });
}
