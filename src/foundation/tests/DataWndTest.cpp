/*
 * Checks the queue that carries entries from any thread to the thread owning a window. SendData
 * queues an entry, a WM_DATAWND_DATA message or the queue timer then moves it, and OnData receives
 * it on the window's thread. The recorder numbers the data messages, so a test can tell which
 * message, or the timer, delivered an entry. Nothing arrives until the test runs the event loop.
 */
#include "foundation/DataWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "EventLoop.h"

namespace {

struct Received {
    int code;
    std::string bytes;  // length bytes and the zero byte after them
    int message;        // which WM_DATAWND_DATA handed it over (0: a timer tick)
};

// Records every entry with the hand-over message it came with.
class CRecordingDataWnd : public CDataWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const bool data = message == WM_DATAWND_DATA;
        // OnData is called from inside the base WindowProc, so it can read the number of the
        // message being handled from m_current. Any other message, such as a timer tick, leaves 0
        // there.
        m_current = data ? ++m_dataMessages : 0;
        const LRESULT result = CDataWnd::WindowProc(message, wParam, lParam);
        m_current = 0;
        return result;
    }

    std::vector<Received> m_received;
    int m_dataMessages = 0;
    int m_ticks = 0;
    DWORD m_thread = 0;

protected:
    void OnData(int code, int length, const void* data) override
    {
        // Reading length + 1 bytes relies on the rule that a zero byte follows each entry; "bb" of
        // length 2 is recorded as three bytes.
        m_received.push_back({code, std::string(static_cast<const char*>(data), length + 1), m_current});
        m_thread = GetCurrentThreadId();
    }
    void OnTimerTick() override { ++m_ticks; }

private:
    int m_current = 0;
};

constexpr UINT kNoTick = 600000;  // a queue timer that never fires during a test

bool DataMessageWaits(HWND hWnd)
{
    MSG msg;
    // PM_NOREMOVE leaves a waiting message in place, so asking does not disturb the delivery.
    return ::PeekMessage(&msg, hWnd, WM_DATAWND_DATA, WM_DATAWND_DATA, PM_NOREMOVE) != FALSE;
}

TEST(DataWnd, EntriesFromAWorkerArriveInOrderOnePerMessageThenThePostingStops)
{
    CRecordingDataWnd wnd;
    ASSERT_TRUE(wnd.Initialize(kNoTick));
    std::thread producer([&] {
        EXPECT_TRUE(wnd.SendData(1, 1, "a"));
        EXPECT_TRUE(wnd.SendData(2, 2, "bb"));
        EXPECT_TRUE(wnd.SendData(3, 3, "ccc"));
    });
    // The window's thread handles no messages until the loop below runs, so all three entries are
    // queued before the first one is handed over.
    producer.join();

    // Three messages with one entry each, and a fourth that finds the queue empty.
    ASSERT_TRUE(RunEventLoopUntil([&] { return wnd.m_dataMessages == 4 && !DataMessageWaits(wnd.m_hWnd); }));
    ASSERT_EQ(wnd.m_received.size(), 3u);
    const std::string bytes[] = {std::string("a\0", 2), std::string("bb\0", 3), std::string("ccc\0", 4)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wnd.m_received[i].code, i + 1);
        EXPECT_EQ(wnd.m_received[i].bytes, bytes[i]);
        EXPECT_EQ(wnd.m_received[i].message, i + 1);
    }
    EXPECT_EQ(wnd.m_thread, GetCurrentThreadId());
    EXPECT_EQ(wnd.m_ticks, 0);
}

TEST(DataWnd, AnEntryOfLengthZeroArrivesAsOneZeroByte)
{
    CRecordingDataWnd wnd;
    ASSERT_TRUE(wnd.Initialize(kNoTick));
    ASSERT_TRUE(wnd.SendData(7, 0, nullptr));
    ASSERT_TRUE(RunEventLoopUntil([&] { return !wnd.m_received.empty(); }));
    EXPECT_EQ(wnd.m_received[0].code, 7);
    EXPECT_EQ(wnd.m_received[0].bytes, std::string(1, '\0'));
}

TEST(DataWnd, RefusesWhatItCannotQueue)
{
    CRecordingDataWnd wnd;
    EXPECT_FALSE(wnd.SendData(1, 1, "a")) << "before Initialize";
    ASSERT_TRUE(wnd.Initialize(kNoTick));
    EXPECT_TRUE(wnd.Initialize(kNoTick)) << "a second Initialize";
    EXPECT_FALSE(wnd.SendData(1, -1, "a")) << "a negative length";
    EXPECT_FALSE(wnd.SendData(1, 4, nullptr)) << "bytes missing";
    wnd.Release();
    EXPECT_FALSE(wnd.SendData(1, 1, "a")) << "after Release";
}

TEST(DataWnd, ReleaseDropsQueuedEntriesAndInitializeStartsAgain)
{
    CRecordingDataWnd wnd;
    ASSERT_TRUE(wnd.Initialize(kNoTick));
    ASSERT_TRUE(wnd.SendData(1, 3, "old"));
    ASSERT_TRUE(wnd.SendData(2, 3, "old"));
    wnd.Release();
    EXPECT_EQ(wnd.m_hWnd, nullptr);

    ASSERT_TRUE(wnd.Initialize(kNoTick));
    ASSERT_TRUE(wnd.SendData(3, 3, "new"));
    // Waiting until no data message is left gives a surviving old entry the chance to arrive;
    // stopping at the first entry could miss it.
    ASSERT_TRUE(RunEventLoopUntil([&] { return !wnd.m_received.empty() && !DataMessageWaits(wnd.m_hWnd); }));
    ASSERT_EQ(wnd.m_received.size(), 1u);
    EXPECT_EQ(wnd.m_received[0].code, 3);
}

TEST(DataWnd, TheTimerMovesTheQueueWhenTheMessageIsLost)
{
    CRecordingDataWnd wnd;
    // The short interval lets the timer fire within the test, unlike kNoTick, which keeps it out
    // of the other tests.
    ASSERT_TRUE(wnd.Initialize(USER_TIMER_MINIMUM));
    ASSERT_TRUE(wnd.SendData(5, 4, "tick"));
    MSG lost;
    // Taking the message out without dispatching it plays the loss: the entry is still queued, but
    // no message is left to move it.
    ASSERT_TRUE(::PeekMessage(&lost, wnd.m_hWnd, WM_DATAWND_DATA, WM_DATAWND_DATA, PM_REMOVE));

    ASSERT_TRUE(RunEventLoopUntil([&] { return !wnd.m_received.empty() && wnd.m_ticks > 0; }));
    EXPECT_EQ(wnd.m_received[0].code, 5);
    EXPECT_EQ(wnd.m_received[0].message, 0) << "handed over by the timer";
}

}  // namespace
