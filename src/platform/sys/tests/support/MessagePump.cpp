/*
 * Alternates between emptying the thread's message queue and testing a condition, on the calling
 * thread itself, so handlers run inside the call.
 */
#include "platform/sys/tests/support/MessagePump.h"

#include <chrono>
#include <thread>

#include "platform/sys/MessageApi.h"

namespace {

void DispatchWaiting()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessage(&msg);
}

}  // namespace

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD nLimitMs)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(nLimitMs);
    for (;;) {
        DispatchWaiting();
        if (done())
            return true;
        // Checked after done(), so even a limit of 0 dispatches once and tests the condition once.
        if (std::chrono::steady_clock::now() >= limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpMessagesFor(DWORD nMs)
{
    PumpMessagesUntil([] { return false; }, nMs);
}
