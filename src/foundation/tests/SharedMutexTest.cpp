/*
 * Checks that readers hold the mutex together while a writer excludes them and waits its turn.
 * Threads record their steps in a shared, separately locked list, and the order of that list is
 * the result. Short sleeps give a thread that wrongly gets in time to show itself.
 */
#include "foundation/SharedMutex.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ExclusiveLock.h"
#include "foundation/SharedLock.h"
#include "platform/sys/Event.h"

namespace {

// Has its own mutex, so recording a step does not depend on the lock under test.
class CSequence {
public:
    void Add(const std::string& step)
    {
        std::lock_guard guard(m_mutex);
        m_steps.push_back(step);
    }
    std::vector<std::string> Steps()
    {
        std::lock_guard guard(m_mutex);
        return m_steps;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_steps;
};

TEST(SharedMutex, ReadersShareIt)
{
    shared_mutex mutex;
    shared_lock first(mutex);
    CEvent inside;
    std::thread([&] {
        shared_lock second(mutex);
        inside.SetEvent();
    }).join();
    // The thread has been joined, so a zero timeout is enough to see the event.
    EXPECT_TRUE(inside.Lock(0));
}

TEST(SharedMutex, AWriterWaitsForTheReaderAndReadersForTheWriter)
{
    shared_mutex mutex;
    CSequence sequence;
    std::thread writer;
    std::thread lateReader;
    {
        shared_lock reading(mutex);
        writer = std::thread([&] {
            exclusive_lock writing(mutex);
            sequence.Add("writer in");
            lateReader = std::thread([&] {
                shared_lock late(mutex);
                sequence.Add("reader in");
            });
            Sleep(20);  // gives the late reader a chance to get in too early
            sequence.Add("writer out");
        });
        Sleep(20);  // gives the writer a chance to get in too early
        sequence.Add("reader out");
    }
    // The writer thread assigns lateReader, so it must be joined before lateReader is touched
    // here.
    writer.join();
    lateReader.join();
    EXPECT_EQ(sequence.Steps(),
              (std::vector<std::string>{"reader out", "writer in", "writer out", "reader in"}));
}

}  // namespace
