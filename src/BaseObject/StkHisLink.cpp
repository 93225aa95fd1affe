#include "BaseObject/StkHisLink.h"

#include <atomic>

namespace {

std::atomic<CStkHisLink*> g_link{nullptr};

}  // namespace

CStkHisLink* SetStkHisLink(CStkHisLink* link)
{
    return g_link.exchange(link);
}

CStkHisLink* GetStkHisLink()
{
    return g_link.load();
}
