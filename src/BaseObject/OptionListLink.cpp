/*
 * Keeps one link pointer, atomic so that threads may read it during a change.
 */
#include "BaseObject/OptionListLink.h"

#include <atomic>

namespace {

std::atomic<COptionListLink*> g_link{nullptr};

}  // namespace

COptionListLink* GetOptionListLink()
{
    return g_link.load();
}

void SetOptionListLink(COptionListLink* link)
{
    g_link.store(link);
}
