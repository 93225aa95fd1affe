/*
 * Raises the termination signals in the test process itself and checks that CTermSignalWatch turns
 * each one into a posted window message. It also checks that a second watch is refused while the
 * first lives, and that SIGTERM's earlier handler returns once the watch is gone.
 */
#include <csignal>
#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/SyncApi.h"
#include "platform/sys/TermSignalWatch.h"

namespace {

constexpr UINT kEndAsked = WM_USER + 77;

// Whether the message reached the window's queue within the patience (a loaded machine is slow).
bool Arrives(HWND wnd)
{
    const ULONGLONG deadline = GetTickCount64() + 20000;
    MSG msg;
    // PM_REMOVE takes the message out, so one signal's message cannot satisfy the check for the
    // next.
    while (!PeekMessage(&msg, wnd, kEndAsked, kEndAsked, PM_REMOVE)) {
        if (GetTickCount64() > deadline) return false;
        Sleep(2);
    }
    return true;
}

TEST(TermSignalWatch, EachRequestToEndBecomesTheMessageAndTheOldHandlersComeBack)
{
    CMsgWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "watched", 0, 0, 0, 0, 0, nullptr, 0));
    struct sigaction before {};
    // A null new action only reads the current one.
    sigaction(SIGTERM, nullptr, &before);
    {
        CTermSignalWatch watch(wnd.GetSafeHwnd(), kEndAsked);
        // Must be an ASSERT: without the watch, raising these signals would by default end the
        // test process.
        ASSERT_TRUE(watch.IsWatching());
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            ASSERT_EQ(raise(signal), 0);
            EXPECT_TRUE(Arrives(wnd.GetSafeHwnd())) << signal;
        }
        CTermSignalWatch second(wnd.GetSafeHwnd(), kEndAsked);
        EXPECT_FALSE(second.IsWatching());  // one at a time
    }
    // Both watches have been destroyed here, so the handler found now is the restored one.
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    wnd.DestroyWindow();
}

}  // namespace
