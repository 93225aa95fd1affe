/*
 * Loads a security's ticks from its market's recall file or from its live tick store, and opens
 * and closes the recall files of the markets. A load on any thread queues its damage report under
 * one lock; the thread that last opened the recall files shows the queue at its next load or open,
 * or at once when the report is its own. Opening the files also copies the recorded quotes into
 * the securities' second records.
 */
#include "history/RecallTicks.h"

#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/ViewDay.h"
#include "foundation/MyCriticalSection.h"
#include "history/HisMarketFiles.h"
#include "history/MarketStorage.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/UiService.h"

namespace {

// A message box shown from a worker would wait for the user-interface thread, which may be
// waiting for a lock the worker holds: workers leave their reports for that thread.
std::mutex g_lock;
// Set by OpenAllRecallFiles; until the first open the reports only gather in the queue.
DWORD g_reportThread = 0;
std::vector<std::string> g_pending;

void ShowPendingReports()
{
    std::vector<std::string> reports;
    {
        std::lock_guard guard(g_lock);
        if (GetCurrentThreadId() != g_reportThread) return;
        // The queue is emptied under the lock, but the boxes come after its release: a message box
        // pumps messages, which can lead to another load on this thread, and std::mutex must not
        // be locked twice by one thread.
        reports.swap(g_pending);
    }
    for (const std::string& text : reports) AfxMessageBox(text);
}

void Report(std::string text)
{
    {
        std::lock_guard guard(g_lock);
        g_pending.push_back(std::move(text));
    }
    ShowPendingReports();
}

int LoadRecalledDay(const CStk& stk, CStkTickData& ticks)
{
    ticks.SetCount(0);
    CHisMarketFiles* files = GetHisFilesOf(stk);
    if (!files) return 0;
    const tagVIEW_DAY view = GetViewDay();
    // Outside recall the limit is the largest time there is, so no tick is later than it.
    const time32_t limit = view.bRecall ? view.tRecall : std::numeric_limits<time32_t>::max();
    std::string message;
    const int n = files->LoadRecallTicks(stk, ticks, limit, &message);
    // A negative result becomes a report and a count of 0, so callers of LoadStkTicks need not
    // handle a negative count from here.
    if (n >= 0) return n;
    Report(std::move(message));
    return 0;
}

// Each security's second record takes the quote recorded with its ticks: the windows show the
// recalled day's quotes from it.
void LoadRecalledQuotes(CStkMarket& market, CHisMarketFiles& files)
{
    for (const StkHandle& stk : market.GetStks()) {
        tagSTK_REPORT quote;
        if (!stk || !files.ReadRecallQuote(stk->GetCode(), quote)) continue;
        CalcReportChange(quote, stk->GetCapital(true), nullptr);
        // The quote is read and its change worked out before the lock is taken, which then covers
        // only the copy.
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetReport2() = quote;
    }
}

}  // namespace

int LoadStkTicks(const StkHandle& stk, CStkTickData& ticks, bool recall)
{
    ShowPendingReports();
    if (!stk) return 0;
    if (recall) return LoadRecalledDay(*stk, ticks);
    CStkMarket* market = GetStkMarketOf(*stk);
    CTickStore* store = market ? market->GetTickStore().get() : nullptr;
    // Emptied before the store is checked, so a security without a store does not keep the ticks
    // of an earlier load.
    ticks.SetCount(0);
    if (!store) return 0;
    int incremental = 0;
    store->LoadTicks(stk, ticks, incremental, 0);
    return ticks.GetCount();
}

void OpenAllRecallFiles(CStkData& store, int day)
{
    {
        std::lock_guard guard(g_lock);
        // Set before ShowPendingReports, which compares the calling thread with it and would
        // otherwise still go by the thread of the last open.
        g_reportThread = GetCurrentThreadId();
    }
    ShowPendingReports();
    for (int i = 0; i < store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *store.GetMarket(i);
        // A market whose file does not open for the day is passed over, and its second records
        // stay as they are.
        if (CHisMarketFiles* files = market.GetHisFiles().get(); files && files->OpenRecallFile(day))
            LoadRecalledQuotes(market, *files);
    }
}

void CloseAllRecallFiles(CStkData& store, bool recall)
{
    for (int i = 0; i < store.GetMarketArraySize(); ++i)
        if (CHisMarketFiles* files = store.GetMarket(i)->GetHisFiles().get()) files->CloseRecallFile(recall);
}
