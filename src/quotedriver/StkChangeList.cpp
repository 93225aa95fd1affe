/*
 * Gathers changed securities in an array for the notice, with a set of their addresses beside it
 * that keeps out repeats.
 */
#include "quotedriver/StkChangeList.h"

#include "BaseObject/StkMessages.h"
#include "platform/sys/MessageApi.h"

void CStkChangeList::Clear()
{
    m_stks.clear();
    m_listed.clear();
}

void CStkChangeList::Add(const StkHandle& stk)
{
    if (stk && m_listed.insert(stk.get()).second)
        m_stks.push_back(stk);
}

bool CStkChangeList::Send(HWND wnd) const
{
    if (m_stks.empty() || wnd == nullptr)
        return false;
    ::SendMessage(wnd, WM_STK_DATA_CHANGED, 0, reinterpret_cast<LPARAM>(&m_stks));
    // SendMessage returns only once the window has handled the notice.
    return true;
}

CStkChangeList& GetStkChangeList()
{
    static CStkChangeList list;
    return list;
}
