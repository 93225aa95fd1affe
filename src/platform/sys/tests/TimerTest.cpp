#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <thread>
#include <vector>

#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"

namespace {

// Records the ids of its WM_TIMER messages.
class CTickWnd : public CMsgWnd {
public:
    std::vector<UINT_PTR> ticks;
    int Count(UINT_PTR id) const { return static_cast<int>(std::count(ticks.begin(), ticks.end(), id)); }

protected:
    void OnTimer(UINT_PTR nIDEvent) { ticks.push_back(nIDEvent); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTickWnd, CMsgWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Runs the calling thread's loop until the window has seen `id` fire `times` times.
void PumpUntil(CTickWnd& wnd, UINT_PTR id, int times)
{
    MSG msg;
    while (wnd.Count(id) < times && ::GetMessage(&msg, nullptr, 0, 0))
        ::DispatchMessage(&msg);
}

// Timer tests run on a thread of their own with a plain GetMessage loop; each ends on a
// sentinel timer whose period is longer than the one under test, so the order of due times,
// not the clock's precision, decides the outcome.
template <class F>
void OnOwnThread(F body)
{
    std::thread(body).join();
}

}  // namespace

TEST(Timer, FiresRepeatedlyOnTheWindowsThreadAndStopsWhenKilled)
{
    OnOwnThread([] {
        CTickWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "T", 0, 0, 0, 0, 0, nullptr, 0));
        EXPECT_EQ(wnd.SetTimer(1, 10), 1u);
        PumpUntil(wnd, 1, 3);
        EXPECT_TRUE(wnd.KillTimer(1));
        EXPECT_FALSE(wnd.KillTimer(1));
        wnd.SetTimer(2, 60);  // sentinel: timer 1 would fire several times before it
        PumpUntil(wnd, 2, 1);
        EXPECT_EQ(wnd.Count(1), 3);
    });
}

TEST(Timer, SettingAnIdAgainReplacesIt)
{
    OnOwnThread([] {
        CTickWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "T", 0, 0, 0, 0, 0, nullptr, 0));
        wnd.SetTimer(1, 600000);
        wnd.SetTimer(2, 30000);  // sentinel: fails the test by coming first
        wnd.SetTimer(1, 10);
        PumpUntil(wnd, 1, 2);
        EXPECT_EQ(wnd.Count(2), 0);
        EXPECT_EQ(wnd.ticks, (std::vector<UINT_PTR>{1, 1}));
    });
}

TEST(Timer, TimersDieWithTheirWindow)
{
    OnOwnThread([] {
        CTickWnd doomed;
        CTickWnd sentinel;
        ASSERT_TRUE(doomed.CreateEx(0, nullptr, "D", 0, 0, 0, 0, 0, nullptr, 0));
        ASSERT_TRUE(sentinel.CreateEx(0, nullptr, "S", 0, 0, 0, 0, 0, nullptr, 0));
        const HWND hWnd = doomed.m_hWnd;
        doomed.SetTimer(1, 10);
        doomed.DestroyWindow();
        EXPECT_EQ(::SetTimer(hWnd, 1, 10), 0u);
        EXPECT_FALSE(::KillTimer(hWnd, 1));
        sentinel.SetTimer(1, 60);
        PumpUntil(sentinel, 1, 1);
        EXPECT_TRUE(doomed.ticks.empty());
    });
}

TEST(Timer, PostedMessagesComeBeforeADueTimer)
{
    OnOwnThread([] {
        CTickWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "T", 0, 0, 0, 0, 0, nullptr, 0));
        wnd.SetTimer(1, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // let it fall due
        wnd.PostMessage(WM_APP);
        MSG msg;
        ASSERT_TRUE(::GetMessage(&msg, nullptr, 0, 0));
        EXPECT_EQ(msg.message, WM_APP);
        ASSERT_TRUE(::GetMessage(&msg, nullptr, 0, 0));
        EXPECT_EQ(msg.message, WM_TIMER);
        EXPECT_EQ(msg.wParam, 1u);
        EXPECT_EQ(msg.hwnd, wnd.m_hWnd);
    });
}

TEST(Timer, MainThreadTimersRunInQtsLoop)
{
    CTickWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Main", 0, 0, 0, 0, 0, nullptr, 0));
    wnd.SetTimer(7, 10);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (wnd.Count(7) >= 3)
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // safety net only
    loop.exec();
    EXPECT_GE(wnd.Count(7), 3);
    wnd.DestroyWindow();
}
