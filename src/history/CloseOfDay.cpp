/*
 * Keeps the installed entry and the running flag in function-local statics, which are made on
 * first use, so the order of static initialisation does not matter.
 */
#include "history/CloseOfDay.h"

#include <utility>

namespace {

CloseOfDayEntry& Entry()
{
    static CloseOfDayEntry entry;
    return entry;
}

bool& Running()
{
    static bool running = false;
    return running;
}

}  // namespace

void SetCloseOfDayEntry(CloseOfDayEntry entry)
{
    Entry() = std::move(entry);
}

bool RunCloseOfDay(CStkMarket& market, time32_t tradeDate, const tagCLOSE_SAVE& save)
{
    // A call made from within the running entry returns false instead of starting it again.
    if (!Entry() || Running()) return false;
    Running() = true;
    const bool closed = Entry()(market, tradeDate, save);
    Running() = false;
    return closed;
}

bool IsCloseOfDayRunning()
{
    return Running();
}
