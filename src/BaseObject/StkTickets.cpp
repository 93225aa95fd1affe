#include "BaseObject/StkTickets.h"

#include <map>
#include <mutex>

#include "platform/sys/MessageApi.h"

namespace {

struct tagTICKET_TABLE {
    std::mutex lock;
    std::map<LPARAM, StkHandle> waiting;  // by ticket, oldest first
    LPARAM next = 1;
};

tagTICKET_TABLE& Table()
{
    static tagTICKET_TABLE table;
    return table;
}

}  // namespace

LPARAM CStkTickets::Issue(const StkHandle& stk)
{
    if (!stk) return 0;
    tagTICKET_TABLE& table = Table();
    std::lock_guard guard(table.lock);
    if (table.waiting.size() >= kMaxWaiting) table.waiting.erase(table.waiting.begin());
    const LPARAM ticket = table.next++;
    table.waiting.emplace(ticket, stk);
    return ticket;
}

StkHandle CStkTickets::Take(LPARAM ticket)
{
    tagTICKET_TABLE& table = Table();
    std::lock_guard guard(table.lock);
    const auto found = table.waiting.find(ticket);
    if (found == table.waiting.end()) return {};
    StkHandle stk = std::move(found->second);
    table.waiting.erase(found);
    return stk;
}

std::size_t CStkTickets::GetWaitingCount()
{
    tagTICKET_TABLE& table = Table();
    std::lock_guard guard(table.lock);
    return table.waiting.size();
}

BOOL PostStkMessage(HWND wnd, UINT message, WPARAM wParam, const StkHandle& stk)
{
    const LPARAM ticket = CStkTickets::Issue(stk);
    if (::PostMessage(wnd, message, wParam, ticket)) return TRUE;
    CStkTickets::Take(ticket);
    return FALSE;
}

LRESULT SendStkMessage(HWND wnd, UINT message, WPARAM wParam, const StkHandle& stk)
{
    const LPARAM ticket = CStkTickets::Issue(stk);
    const LRESULT result = ::SendMessage(wnd, message, wParam, ticket);
    CStkTickets::Take(ticket);
    return result;
}
