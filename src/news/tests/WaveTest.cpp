/*
 * Drives CWave against fake media backends and checks its aliases and devices, the MM_MCINOTIFY
 * notices a window gets and the error boxes. The fixture's m_backends keeps the backends made, and
 * a test plays the player's part by calling UserStop, End or Fail on the last one. Tests pump
 * messages before they look at the window's notices. Boxes are read from the recording sink that
 * the tests share.
 */
#include "news/Wave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeMediaBackend.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndStyles.h"

namespace {

using newstest::CFakeMediaBackends;

// The window the order pane would be: it keeps the end notices it hears.
class CNoticeWnd : public CWnd {
public:
    CNoticeWnd() { CreateEx(0, nullptr, "notice", WS_POPUP, 0, 0, 10, 10, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == MM_MCINOTIFY) m_notices.push_back(wParam);
        // The notice is passed on as well as recorded, so CWnd still handles every message.
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<WPARAM> m_notices;
};

std::vector<std::string> Boxes()
{
    std::vector<std::string> texts;
    for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
        if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
    return texts;
}

class WaveTest : public ::testing::Test {
protected:
    // The sink outlives a test, so boxes left by an earlier one would be counted here.
    void SetUp() override { GetRecordingUiSink().Clear(); }
    CFakeMediaBackends m_backends;
};

TEST_F(WaveTest, EveryObjectOpensItsOwnDeviceUnderANewAliasNeverReused)
{
    std::string first;
    {
        CWave wave;
        first = wave.GetAlias();
        EXPECT_NE(wave.GetDeviceID(), 0U);
    }
    CWave second;
    CWave third;
    // Measured from the first alias, since other tests in the process may have used some: after
    // "5" come "6" and "7", although the first object is gone.
    EXPECT_EQ(std::stoi(second.GetAlias()), std::stoi(first) + 1);
    EXPECT_EQ(std::stoi(third.GetAlias()), std::stoi(first) + 2);
    EXPECT_EQ(m_backends.m_made.size(), 3U);
    EXPECT_EQ(second.OpenDevice(), 0U);  // open already: no second device
    EXPECT_EQ(m_backends.m_made.size(), 3U);
}

TEST_F(WaveTest, AFileThatPlaysToItsEndTellsTheWindowOnceAndAStopTellsNobody)
{
    CNoticeWnd wnd;
    CWave wave;
    ASSERT_EQ(wave.Play(&wnd, "Sound/fill.wav"), 0U);
    EXPECT_EQ(m_backends.Last().m_calls, (std::vector<std::string>{"open Sound/fill.wav", "play"}));
    EXPECT_NE(wave.GetElementID(), 0U);
    m_backends.Last().UserStop();
    // Silence cannot be waited for, so the queue is pumped for a fixed 50 ms before the list is
    // checked.
    PumpMessagesFor(50);
    EXPECT_TRUE(wnd.m_notices.empty());
    wave.Play(&wnd, "Sound/fill.wav");
    m_backends.Last().End();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.m_notices.empty(); }, 2000));
    EXPECT_EQ(wnd.m_notices, std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(wave.Close(), 0U);
    EXPECT_EQ(wave.GetElementID(), 0U);
}

TEST_F(WaveTest, ErrorsAreShownOnceWithThePlayersTextAndTheElementIsClosed)
{
    m_backends.m_strRefuse = "missing.wav";
    CNoticeWnd wnd;
    CWave wave;
    EXPECT_EQ(wave.Play(&wnd, "missing.wav"), MCIERR_FILE_NOT_FOUND);
    EXPECT_EQ(wave.GetElementID(), 0U);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"找不到檔案：missing.wav"});

    // Without this the first error's box would show up in the next comparison.
    GetRecordingUiSink().Clear();
    ASSERT_EQ(wave.Play(&wnd, "broken.wma"), 0U);
    m_backends.Last().Fail("");  // the player could not decode it and gave no reason
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Unknown Error"});
    EXPECT_EQ(wave.GetElementID(), 0U);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.m_notices.empty(); }, 2000));
    EXPECT_EQ(wnd.m_notices, std::vector<WPARAM>{MCI_NOTIFY_FAILURE});

    GetRecordingUiSink().Clear();
    wave.CloseDevice();
    EXPECT_EQ(wave.Play(&wnd, "a.wav"), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(Boxes().size(), 1U);
}

}  // namespace
