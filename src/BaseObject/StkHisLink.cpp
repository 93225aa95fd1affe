/*
 * Keeps the installed link in one atomic pointer, so threads can read it while another installs or
 * removes one.
 */
#include "BaseObject/StkHisLink.h"

#include <atomic>

#include "BaseObject/StkHisData.h"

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

std::unique_ptr<CStkHisData> CStkHisLink::BuildTickBars(const StkHandle&, int, int)
{
    return nullptr;
}
