/*
 * Keeps the counters, events and logs in one structure behind one mutex. Each function locks it
 * once and returns results as copies; the mutex is not recursive, so none may call another while
 * holding it. Row numbers hold only for the moment, since adding to a full store shifts the rows.
 */
#include "widgets/status/StatusRecords.h"

#include <array>
#include <deque>
#include <mutex>

namespace {

struct tagSTATUS_RECORDS {
    std::mutex lock;
    tagQUOTE_COUNTERS counters;
    int nPreviousTotal = 0;
    std::array<tagQUOTE_EVENT, kQuoteEventRing> ring;
    int nStart = 0;  // the oldest event once the ring is full
    int nCount = 0;
    std::deque<std::string> logs;
};

tagSTATUS_RECORDS& Records()
{
    // Created on the first call, which C++ makes thread-safe.
    static tagSTATUS_RECORDS records;
    return records;
}

}  // namespace

void AddQuoteTicks(int nTicks)
{
    std::lock_guard<std::mutex> hold(Records().lock);
    Records().counters.nTotalTicks += nTicks;
}

void AddSecondQuoteTicks(int nTicks)
{
    std::lock_guard<std::mutex> hold(Records().lock);
    // Counted apart: these ticks enter neither the total nor the minute's figure.
    Records().counters.nSecondTicks += nTicks;
}

void CountMinuteQuoteTicks()
{
    tagSTATUS_RECORDS& r = Records();
    std::lock_guard<std::mutex> hold(r.lock);
    // With a total of 500 and 380 at the previous call, the last minute gets 120.
    r.counters.nLastMinuteTicks = r.counters.nTotalTicks - r.nPreviousTotal;
    r.nPreviousTotal = r.counters.nTotalTicks;
}

tagQUOTE_COUNTERS GetQuoteCounters()
{
    std::lock_guard<std::mutex> hold(Records().lock);
    return Records().counters;
}

void AddQuoteEvent(int nKind, const StkHandle& stk, const std::string& text)
{
    tagSTATUS_RECORDS& r = Records();
    std::lock_guard<std::mutex> hold(r.lock);
    if (r.nCount < kQuoteEventRing) {
        // While the ring fills, nStart stays 0 and slots match rows.
        r.ring[size_t(r.nCount++)] = tagQUOTE_EVENT{nKind, stk, text};
        return;
    }
    // The oldest event is overwritten. The 51st goes into slot 0 and nStart becomes 1, so row 0 is
    // slot 1 and row 49 is slot (1 + 49) % 50 = 0.
    r.ring[size_t(r.nStart)] = tagQUOTE_EVENT{nKind, stk, text};
    r.nStart = (r.nStart + 1) % kQuoteEventRing;
}

int GetQuoteEventCount()
{
    std::lock_guard<std::mutex> hold(Records().lock);
    return Records().nCount;
}

bool GetQuoteEvent(int nRow, tagQUOTE_EVENT& event)
{
    tagSTATUS_RECORDS& r = Records();
    std::lock_guard<std::mutex> hold(r.lock);
    if (nRow < 0 || nRow >= r.nCount) return false;
    event = r.ring[size_t((r.nStart + nRow) % kQuoteEventRing)];
    return true;
}

void AddStatusLog(const std::string& text)
{
    tagSTATUS_RECORDS& r = Records();
    std::lock_guard<std::mutex> hold(r.lock);
    r.logs.push_back(text);
    // One text is added per call, so dropping one is enough to keep the limit.
    if (r.logs.size() > kMaxStatusLogs) r.logs.pop_front();
}

int GetStatusLogCount()
{
    std::lock_guard<std::mutex> hold(Records().lock);
    return static_cast<int>(Records().logs.size());
}

std::string GetStatusLog(int nRow)
{
    tagSTATUS_RECORDS& r = Records();
    std::lock_guard<std::mutex> hold(r.lock);
    return nRow >= 0 && size_t(nRow) < r.logs.size() ? r.logs[size_t(nRow)] : std::string();
}

void ClearStatusRecords()
{
    tagSTATUS_RECORDS& r = Records();
    std::lock_guard<std::mutex> hold(r.lock);
    r.counters = {};
    r.nPreviousTotal = 0;
    // Also releases the stock handles the old events held.
    r.ring.fill({});
    r.nStart = 0;
    r.nCount = 0;
    r.logs.clear();
}
