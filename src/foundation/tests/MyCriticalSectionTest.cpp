/*
 * Checks that the guard holds a critical section until its scope ends.
 */
#include "foundation/MyCriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

bool TakenFromAnotherThread(CRITICAL_SECTION& section)
{
    BOOL taken = FALSE;
    // A second thread is needed because the owner can always enter again. The join makes the
    // result ready before it is read.
    std::thread([&] {
        taken = TryEnterCriticalSection(&section);
        if (taken) LeaveCriticalSection(&section);
    }).join();
    return taken;
}

TEST(MyCriticalSection, HoldsForItsScopeAndReentersOnItsThread)
{
    CRITICAL_SECTION section;
    {
        CMyCriticalSection outer(&section);
        CMyCriticalSection inner(&section);  // re-entrant on the owning thread
        EXPECT_FALSE(TakenFromAnotherThread(section));
    }
    EXPECT_TRUE(TakenFromAnotherThread(section));
}

}  // namespace
