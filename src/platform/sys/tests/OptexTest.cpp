/*
 * Checks a named lock that its holder may take repeatedly and that shuts out other threads and
 * other processes. Threads cover the first part; for the second, a peer program is run to the end
 * and its exit code tells what happened to the lock.
 */
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

#include "IpcTestSupport.h"
#include "platform/sys/Optex.h"
#include "platform/sys/Process.h"

namespace {

constexpr DWORD kGenerousMs = 20000;

// The process id keeps test runs going on at the same time from sharing a lock.
std::string UniqueName(const std::string& base)
{
    return base + std::to_string(getpid());
}

// Gives 999 when the peer does not start or finish in time, a value no exit code from 0 to 255 can
// be confused with.
DWORD RunPeer(const std::vector<std::string>& args)
{
    CProcess child;
    if (!child.Start(PeerArgs(args)) || !child.Wait(kGenerousMs))
        return 999;
    return child.GetExitCode();
}

TEST(Optex, RecursiveForItsHolderAndExcludesOtherThreads)
{
    COptex lock;
    ASSERT_TRUE(lock.Create(UniqueName("QuillbyteOptexName")));
    ASSERT_TRUE(lock.Lock());
    ASSERT_TRUE(lock.Lock(0));
    ASSERT_TRUE(lock.TryLock());
    bool tried = true;
    bool timed = true;
    std::thread other([&] {
        tried = lock.TryLock();
        timed = lock.Lock(20);
    });
    other.join();
    EXPECT_FALSE(tried);
    EXPECT_FALSE(timed);
    // Three successful locks need three unlocks before another thread can get in.
    lock.Unlock();
    lock.Unlock();
    lock.Unlock();
    std::thread after([&] {
        tried = lock.TryLock();
        if (tried)
            lock.Unlock();
    });
    after.join();
    EXPECT_TRUE(tried);
}

TEST(Optex, ExcludesAnotherProcess)
{
    std::string name = UniqueName("QuillbyteOptexName");
    COptex lock;
    ASSERT_TRUE(lock.Create(name));
    ASSERT_TRUE(lock.Lock());
    EXPECT_EQ(RunPeer({"lock-try", name}), 1u);
    lock.Unlock();
    EXPECT_EQ(RunPeer({"lock-try", name}), 0u);
}

// A holder that dies does not leave the lock taken for ever.
TEST(Optex, LockOfADeadHolderIsTakenOver)
{
    std::string name = UniqueName("deadholder");
    COptex lock;
    ASSERT_TRUE(lock.Create(name));
    ASSERT_EQ(RunPeer({"lock-die", name}), 0u);
    // The peer ended while holding the lock, so this succeeds only by taking it over.
    ASSERT_TRUE(lock.Lock(kGenerousMs));
    lock.Unlock();
    ASSERT_TRUE(lock.TryLock());
    lock.Unlock();
}

TEST(Optex, RefusesUnsafeNamesAndWorksOnlyWhenCreated)
{
    COptex lock;
    EXPECT_FALSE(lock.Create("../x"));
    EXPECT_FALSE(lock.IsCreated());
    EXPECT_FALSE(lock.Lock(0));
    EXPECT_FALSE(lock.TryLock());
    lock.Unlock();
}

}  // namespace
