/*
 * Places a mutex in named shared memory so that separate processes can lock against each other.
 * The process that makes the block builds the mutex and then publishes a ready mark; the others
 * wait for that mark before they touch the mutex. While no block is open, Lock and TryLock return
 * false and Unlock does nothing.
 */
#include "platform/sys/Optex.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <new>
#include <pthread.h>
#include <thread>

#include "platform/sys/SyncApi.h"

namespace {

constexpr std::uint32_t kBlockReady = 0x5845504F;  // "OPEX"
// With a sleep of 1 ms after each try, a joiner gives up after about a second at the earliest.
constexpr int kReadyWaitTries = 1000;

struct tagOPTEXBLOCK {
    std::atomic<std::uint32_t> ready;
    std::uint32_t reserved;
    pthread_mutex_t mutex;
};
// The atomic must be lock-free, since one built on a hidden lock would keep that lock in a single
// process's memory.
static_assert(std::atomic<std::uint32_t>::is_always_lock_free);

tagOPTEXBLOCK* BlockOf(const CSharedMemory& memory)
{
    return static_cast<tagOPTEXBLOCK*>(memory.Data());
}

bool InitMutex(pthread_mutex_t* mutex)
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return false;
    bool ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
              pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
              pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
              pthread_mutex_init(mutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    return ok;
}

// A lock left by a holder that died is taken over and made usable again.
bool Acquired(pthread_mutex_t* mutex, int rc)
{
    // Without pthread_mutex_consistent the next unlock would leave the mutex unusable for good.
    if (rc == EOWNERDEAD)
        rc = pthread_mutex_consistent(mutex);
    return rc == 0;
}

}  // namespace

COptex::~COptex()
{
    Destroy();
}

bool COptex::Create(const std::string& name)
{
    Destroy();
    if (!m_block.Create(BlockName(name), sizeof(tagOPTEXBLOCK)))
        return false;
    if (m_block.IsCreator()) {
        auto* block = new (m_block.Data()) tagOPTEXBLOCK {};
        if (!InitMutex(&block->mutex)) {
            Destroy();
            return false;
        }
        // The release store pairs with the acquire load in WaitUntilReady: a process that sees the
        // mark also sees the finished mutex, so this must stay after InitMutex.
        block->ready.store(kBlockReady, std::memory_order_release);
        return true;
    }
    if (!WaitUntilReady()) {
        Destroy();
        return false;
    }
    return true;
}

// Another process may have made the block and not yet set up its mutex.
bool COptex::WaitUntilReady()
{
    for (int tries = 0; tries < kReadyWaitTries; ++tries) {
        if (BlockOf(m_block)->ready.load(std::memory_order_acquire) == kBlockReady)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void COptex::Destroy()
{
    // The mutex itself is not destroyed, as other processes may still be using it.
    m_block.Close();
}

bool COptex::Lock(DWORD timeoutMs)
{
    if (!IsCreated())
        return false;
    pthread_mutex_t* mutex = &BlockOf(m_block)->mutex;
    if (timeoutMs == INFINITE)
        return Acquired(mutex, pthread_mutex_lock(mutex));
    // The wait takes an absolute time with nanoseconds below one second. For 1500 ms from 10 s
    // 700000000 ns the sums give 11 s 1200000000 ns, which is carried to 12 s 200000000 ns.
    timespec until {};
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += timeoutMs / 1000;
    until.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        ++until.tv_sec;
        until.tv_nsec -= 1000000000L;
    }
    return Acquired(mutex, pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &until));
}

bool COptex::TryLock()
{
    if (!IsCreated())
        return false;
    pthread_mutex_t* mutex = &BlockOf(m_block)->mutex;
    return Acquired(mutex, pthread_mutex_trylock(mutex));
}

void COptex::Unlock()
{
    if (IsCreated())
        pthread_mutex_unlock(&BlockOf(m_block)->mutex);
}
