/*
 * Checks the Win32-style events, waits and critical sections with real threads. The tests are
 * built so that their results do not depend on which thread runs first: an event set early stays
 * set until a waiter takes it or it is reset. Waits with a zero timeout serve as probes of an
 * object's state.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"
#include "platform/sys/SingleLock.h"
#include "platform/sys/SyncApi.h"

TEST(Sync, AutoResetEventWakesExactlyOneWaiter)
{
    CEvent event;  // auto reset
    std::atomic<int> woken{0};
    std::atomic<int> timedOut{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i) {
        // The conditional picks one of the two counters, and ++ then applies to that one.
        waiters.emplace_back([&] {
            (::WaitForSingleObject(event, 500) == WAIT_OBJECT_0 ? woken : timedOut)++;
        });
    }
    ::Sleep(20);  // most waiters are asleep by now; the outcome does not depend on it
    event.SetEvent();
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(woken.load(), 1);
    EXPECT_EQ(timedOut.load(), 3);
    // The single wake-up used up the signal, so nothing is left for a later wait.
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_TIMEOUT);
}

TEST(Sync, ManualResetEventReleasesEveryWaiterAndStaysSet)
{
    // Not set at first, manual reset.
    CEvent event(FALSE, TRUE);
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            if (::WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0)
                ++woken;
        });
    // Some threads may not be waiting yet. They still get through, because the event stays set,
    // and so an infinite wait cannot hang here.
    event.SetEvent();
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(woken.load(), 4);
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    event.ResetEvent();
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_TIMEOUT);
}

TEST(Sync, WaitForMultipleObjectsResults)
{
    // For example, with both events set and waitAll FALSE, the wait returns index 0 and resets
    // only that event, so after0 is false and after1 true.
    const struct {
        bool set0, set1;
        BOOL waitAll;
        DWORD expected;
        bool after0, after1;  // states afterwards (both events auto reset)
    } cases[] = {
        {false, true, FALSE, WAIT_OBJECT_0 + 1, false, false},
        {true, true, FALSE, WAIT_OBJECT_0, false, true},  // lowest index, only it consumed
        {false, false, FALSE, WAIT_TIMEOUT, false, false},
        {true, false, TRUE, WAIT_TIMEOUT, true, false},  // a partial wait-all consumes nothing
        {true, true, TRUE, WAIT_OBJECT_0, false, false},
    };
    for (const auto& c : cases) {
        HANDLE h[2] = {::CreateEvent(nullptr, FALSE, c.set0, nullptr),
                       ::CreateEvent(nullptr, FALSE, c.set1, nullptr)};
        EXPECT_EQ(::WaitForMultipleObjects(2, h, c.waitAll, 10), c.expected);
        // Probing an auto-reset event also resets it, so each state can be read just once.
        EXPECT_EQ(::WaitForSingleObject(h[0], 0) == WAIT_OBJECT_0, c.after0);
        EXPECT_EQ(::WaitForSingleObject(h[1], 0) == WAIT_OBJECT_0, c.after1);
        ::CloseHandle(h[0]);
        ::CloseHandle(h[1]);
    }
}

TEST(Sync, WaitWakesWhenAnotherThreadSets)
{
    CEvent stop;
    CEvent data;
    HANDLE h[2] = {stop, data};
    std::thread setter([&] { data.SetEvent(); });
    // Returns index 1 whether the event is set before or during the wait, as stop is never set.
    EXPECT_EQ(::WaitForMultipleObjects(2, h, FALSE, INFINITE), WAIT_OBJECT_0 + 1);
    setter.join();
}

TEST(Sync, BadHandlesAndCountsFail)
{
    // Set and manual reset, so a wait on it alone would succeed. The failures below therefore come
    // from the bad handle or the count.
    HANDLE event = ::CreateEvent(nullptr, TRUE, TRUE, nullptr);
    HANDLE h[2] = {event, reinterpret_cast<HANDLE>(0x7FFFFFFF)};
    EXPECT_EQ(::WaitForMultipleObjects(2, h, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(::WaitForMultipleObjects(0, h, FALSE, 0), WAIT_FAILED);
    std::vector<HANDLE> many(MAXIMUM_WAIT_OBJECTS + 1, event);
    EXPECT_EQ(::WaitForMultipleObjects(DWORD(many.size()), many.data(), FALSE, 0), WAIT_FAILED);
    EXPECT_TRUE(::CloseHandle(event));
    // A closed handle must be recognised as such by each call that follows.
    EXPECT_FALSE(::CloseHandle(event));
    EXPECT_EQ(::WaitForSingleObject(event, 0), WAIT_FAILED);
    EXPECT_FALSE(::SetEvent(event));
    // Named events are not supported.
    EXPECT_EQ(::CreateEvent(nullptr, FALSE, FALSE, "Named"), nullptr);
}

TEST(Sync, CriticalSectionIsRecursiveAndExcludesOtherThreads)
{
    CCriticalSection section;
    CSingleLock outer(&section, TRUE);
    EXPECT_TRUE(outer.IsLocked());
    {
        CSingleLock inner(&section, TRUE);  // the same thread enters again
        // Leaving this scope undoes only the inner entry. The outer lock still holds the section.
        EXPECT_TRUE(inner.IsLocked());
    }
    BOOL otherGotIt = TRUE;
    // Needs another thread, since the owner itself would get in again. The flag starts TRUE so
    // that a refusal is visible.
    std::thread([&] { otherGotIt = ::TryEnterCriticalSection(section); }).join();
    EXPECT_FALSE(otherGotIt);
    outer.Unlock();
    EXPECT_FALSE(outer.IsLocked());
    std::thread([&] {
        otherGotIt = ::TryEnterCriticalSection(section);
        // Only the thread that entered can leave, so it does so before it ends.
        if (otherGotIt)
            ::LeaveCriticalSection(section);
    }).join();
    EXPECT_TRUE(otherGotIt);
}
