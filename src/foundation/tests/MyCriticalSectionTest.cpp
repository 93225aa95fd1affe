#include "foundation/MyCriticalSection.h"

#include <gtest/gtest.h>

#include <thread>

TEST(MyCriticalSection, HoldsForItsScopeAndReentersOnItsThread)
{
    CRITICAL_SECTION section;
    {
        CMyCriticalSection outer(&section);
        CMyCriticalSection inner(&section);  // re-entrant on the owning thread
        BOOL takenElsewhere = TRUE;
        std::thread([&] {
            takenElsewhere = TryEnterCriticalSection(&section);
            if (takenElsewhere) LeaveCriticalSection(&section);
        }).join();
        EXPECT_EQ(takenElsewhere, FALSE);
    }
    BOOL takenAfter = FALSE;
    std::thread([&] {
        takenAfter = TryEnterCriticalSection(&section);
        if (takenAfter) LeaveCriticalSection(&section);
    }).join();
    EXPECT_EQ(takenAfter, TRUE);
}
