/*
 * Drives the log through real files in a temporary folder and compares their exact bytes, with a
 * fixed clock supplying the time stamps. A writer enters the log's lock before each write call,
 * and the call itself leaves the lock, whether or not a line was written. Several tests therefore
 * finish by letting a second thread take the lock.
 */
#include "foundation/SimpleLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>

#include "EventLoop.h"
#include "FixedClock.h"
#include "TestFolder.h"
#include "foundation/FoundationMessages.h"
#include "platform/sys/MsgWnd.h"

namespace {

namespace fs = std::filesystem;

// One call of each write operation, each entering the lock first as writers do.
void WriteOneOfEach(CSimpleLog& log)
{
    log.Lock();
    log.Info("info %d", 1);
    log.Lock();
    log.Error("error %s", "two");
    log.Lock();
    log.DevInfo("dev");
    log.Lock();
    log.Plain("plain");
}

// True when another thread can take the log's lock and write, so nobody left it held.
bool LockIsFree(CSimpleLog& log)
{
    std::atomic<bool> done{false};
    std::thread other([&] {
        log.Lock();
        log.FlushAndUnlock();
        done = true;
    });
    // Polls every 2 ms for up to about 5 seconds, so a lock left held gives a failed test and not
    // a hang.
    for (int waited = 0; !done && waited < 5000; waited += 2)
        Sleep(2);
    if (!done) {
        other.detach();  // blocked for good: the test has failed
        return false;
    }
    other.join();
    return true;
}

// The clock is set before every test, so undisturbed lines begin with 2024-03-05 09:08:07.
class SimpleLogTest : public ::testing::Test {
protected:
    void SetUp() override { m_clock.SetLocal(2024, 3, 5, 9, 8, 7); }

    std::string Contents() const { return ReadBytes(m_folder / "WispLog.txt"); }

    CFixedClock m_clock;
    CTestFolder m_folder;
};

// The expected text is the whole file after one call of each write operation at that level.
struct LevelCase {
    int level;
    const char* expected;
};

TEST_F(SimpleLogTest, TheLevelChoosesTheLinesAndLevel3AddsTheSource)
{
    const LevelCase cases[] = {
        {0, ""},
        {1, "2024-03-05 09:08:07 Error error two\r\n"},
        {2, "2024-03-05 09:08:07 Info info 1\r\n"
            "2024-03-05 09:08:07 Error error two\r\n"
            "2024-03-05 09:08:07 , plain\r\n"},
        {3, "2024-03-05 09:08:07 Info , 0 info 1\r\n"
            "2024-03-05 09:08:07 Error , 0 error two\r\n"
            "2024-03-05 09:08:07 DevInfo , 0 dev\r\n"
            "2024-03-05 09:08:07 , , 0 plain\r\n"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Each level has its own file, because opening appends and the lines of earlier levels
        // would otherwise be mixed in.
        const std::string name = "level" + std::to_string(c.level) + ".txt";
        CSimpleLog log;
        ASSERT_TRUE(log.Open(m_folder.Path(), name, CSimpleLog::namingFixed, false));
        log.SetLevel(c.level);
        WriteOneOfEach(log);
        EXPECT_EQ(ReadBytes(m_folder / name), c.expected);
        EXPECT_TRUE(LockIsFree(log));
    }
}

TEST_F(SimpleLogTest, ADetailedLineNamesTheSourceFileAndLine)
{
    CSimpleLog log;
    ASSERT_TRUE(log.Open(m_folder.Path(), "WispLog.txt", CSimpleLog::namingFixed, true));
    log.SetLevel(CSimpleLog::levelDetailed);
    // The path mixes both separators; only the part after the last one appears in the line.
    log.SetSourceFile("src\\foundation/SimpleLog.cpp");
    log.SetSourceLine(42);
    // A value set beforehand shows whether logging disturbs the caller's errno.
    errno = EINTR;
    log.Lock();
    log.Info("line\r\nbreak");
    EXPECT_EQ(errno, EINTR) << "errno is kept";
    EXPECT_EQ(Contents(), "2024-03-05 09:08:07 Info SimpleLog.cpp, 42 line\r\nbreak\r\n")
        << "a message's line breaks are written unchanged";

    std::string text = "a\r\nb\nc\r";
    CSimpleLog::ReplaceLineBreaks(text);
    // Each CR and each LF becomes its own bar, so the pair after "a" gives two.
    EXPECT_EQ(text, "a||b|c|");
}

TEST_F(SimpleLogTest, OpeningAppendsAndStoresCodePage950)
{
    WriteBytes(m_folder / "WispLog.txt", "kept\r\n");
    CSimpleLog log;
    ASSERT_TRUE(log.Open(m_folder.Path(), "WispLog.txt", CSimpleLog::namingFixed, false));
    EXPECT_EQ(log.GetFullPath(), m_folder / "WispLog.txt");
    log.SetLevel(CSimpleLog::levelNormal);
    log.Lock();
    log.Error("台積電");
    // The three characters are stored as two bytes each, after the text that was already in the
    // file.
    EXPECT_EQ(Contents(), "kept\r\n2024-03-05 09:08:07 Error \xA5\x78\xBF\x6E\xB9\x71\r\n");
}

TEST_F(SimpleLogTest, ADisabledLogWritesNothingAndLeavesTheLock)
{
    CSimpleLog log;
    ASSERT_TRUE(log.Open(m_folder.Path(), "WispLog.txt", CSimpleLog::namingFixed, false));
    log.SetLevel(CSimpleLog::levelDetailed);
    // Disabling wins over the level, which would otherwise let all four lines through.
    log.Enable(false);
    WriteOneOfEach(log);
    EXPECT_EQ(Contents(), "");
    EXPECT_TRUE(LockIsFree(log));
}

TEST_F(SimpleLogTest, AFailedWriteLeavesTheLock)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to fail the writes";
    CSimpleLog log;
    // The device opens normally but fails writes for lack of space, so the error comes only once
    // the lock is held.
    ASSERT_TRUE(log.Open("/dev", "full", CSimpleLog::namingFixed, true));
    log.SetLevel(CSimpleLog::levelNormal);
    log.Lock();
    log.Error("disk full");
    EXPECT_TRUE(LockIsFree(log));
}

TEST_F(SimpleLogTest, OpenFailsForAnEmptyNameOrAnUnknownNamingKind)
{
    CSimpleLog log;
    EXPECT_FALSE(log.Open(m_folder.Path(), "", CSimpleLog::namingFixed, false)) << "names the folder";
    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(log.Open(m_folder.Path(), "WispLog.txt", 5, false));
    EXPECT_FALSE(log.IsOpen());
    log.SetLevel(CSimpleLog::levelNormal);
    // Writing to a log that never opened must still leave the lock.
    log.Lock();
    log.Error("nowhere");
    EXPECT_TRUE(LockIsFree(log));
}

TEST_F(SimpleLogTest, ADailyLogMovesToTheNewDatesFileAfterMidnight)
{
    const std::string logs = m_folder / "logs";
    m_clock.SetLocal(2024, 3, 5, 23, 59, 59);
    CSimpleLog log;
    // Daily naming builds the file name from the date, so the empty name is accepted here, unlike
    // with fixed naming.
    ASSERT_TRUE(log.Open(logs, "", CSimpleLog::namingDay, false));
    EXPECT_EQ(log.GetFullPath(), logs + "/2024-03-05.log");
    log.SetLevel(CSimpleLog::levelNormal);
    log.Lock();
    log.Info("before");
    // Two seconds later the date has changed; the next write switches files without another Open.
    m_clock.SetLocal(2024, 3, 6, 0, 0, 1);
    log.Lock();
    log.Info("after");

    EXPECT_EQ(ReadBytes(logs + "/2024-03-05.log"), "2024-03-05 23:59:59 Info before\r\n");
    EXPECT_EQ(ReadBytes(logs + "/2024-03-06.log"), "2024-03-06 00:00:01 Info after\r\n");
    EXPECT_EQ(log.GetFullPath(), logs + "/2024-03-06.log");
}

// Keeps the last WM_LOG_LINE text and frees the copy, as receivers must.
class CLineWnd : public CMsgWnd {
public:
    // lParam carries a char array made with new[] that now belongs to the receiver. Other messages
    // go to the base class.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_LOG_LINE)
            return CMsgWnd::WindowProc(message, wParam, lParam);
        char* copy = reinterpret_cast<char*>(lParam);
        m_line = copy;
        delete[] copy;
        return 0;
    }

    std::string m_line;
};

TEST_F(SimpleLogTest, TheNotifyWindowGetsACopyOfEachLine)
{
    CLineWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "LineWnd", 0, 0, 0, 0, 0, nullptr, 0));
    CSimpleLog log;
    ASSERT_TRUE(log.Open(m_folder.Path(), "WispLog.txt", CSimpleLog::namingFixed, false));
    log.SetLevel(CSimpleLog::levelNormal);
    log.SetNotifyWindow(wnd.m_hWnd);
    log.Lock();
    log.Info("tell 台積電");
    // The line reaches the window through the event loop, so the loop has to run before the text
    // can be checked.
    ASSERT_TRUE(RunEventLoopUntil([&] { return !wnd.m_line.empty(); }));
    // The window gets the text in the encoding of the source literal, not in the code page 950
    // bytes of the file.
    EXPECT_EQ(wnd.m_line, "2024-03-05 09:08:07 Info tell 台積電\r\n");

    // A window that is gone gets nothing, and the copy is not leaked.
    wnd.DestroyWindow();
    log.Lock();
    log.Info("no one");
    // The last 8 bytes are the six of "no one" plus CR and LF: the file is still written without a
    // window.
    EXPECT_EQ(Contents().substr(Contents().size() - 8), "no one\r\n");
}

}  // namespace
