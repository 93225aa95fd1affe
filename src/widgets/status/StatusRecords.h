// What the status window's quote and log pages show: the process-wide quote counters, the ring of
// the last 50 quote events and the log texts. The shell and the driver link add to them from any
// thread; the status window reads them. Thread-safe.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CStk;
using StkHandle = std::shared_ptr<CStk>;

// Kinds of quote events that open something on a double click.
enum : int {
    QUOTE_EVENT_TREND = 1,      // 1 and 2: the real-time trend chart
    QUOTE_EVENT_TREND2 = 2,
    QUOTE_EVENT_MINUTE5 = 3,    // the five-minute chart
    QUOTE_EVENT_DAY = 4,        // the day chart
    QUOTE_EVENT_COMPANY = 5,    // the company text window
    QUOTE_EVENT_NEWS = 6,       // the news window
    QUOTE_EVENT_MINUTE1 = 10,   // the one-minute chart
};

struct tagQUOTE_EVENT {
    int nKind = 0;
    StkHandle stk;
    std::string strText;
};

struct tagQUOTE_COUNTERS {
    int nTotalTicks = 0;
    int nSecondTicks = 0;
    int nLastMinuteTicks = 0;
};

constexpr int kQuoteEventRing = 50;
// The oldest log texts go beyond this many.
constexpr size_t kMaxStatusLogs = 10000;

void AddQuoteTicks(int nTicks);
void AddSecondQuoteTicks(int nTicks);
// The main frame's minute timer: the ticks since the last call become the last minute's.
void CountMinuteQuoteTicks();
tagQUOTE_COUNTERS GetQuoteCounters();

void AddQuoteEvent(int nKind, const StkHandle& stk, const std::string& text);
// Events held, at most the ring's size.
int GetQuoteEventCount();
// Row r of the quote page, oldest first; false beyond the events held.
bool GetQuoteEvent(int nRow, tagQUOTE_EVENT& event);

void AddStatusLog(const std::string& text);
int GetStatusLogCount();
std::string GetStatusLog(int nRow);

// Back to nothing at all (the tests' start).
void ClearStatusRecords();
