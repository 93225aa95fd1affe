#include "app/LogFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>

#include "TempFolder.h"
#include "platform/base/Clock.h"

namespace {

std::atomic<LONGLONG> g_nowMs{0};
LONGLONG FixedNow() { return g_nowMs.load(); }

void SetLocalNow(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    g_nowMs = static_cast<LONGLONG>(MkTime32(&tm)) * 1000;
}

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { SetWallClockSource(FixedNow); }
    void TearDown() override { SetWallClockSource(nullptr); }
    CTempFolder m_dir;
};

TEST_F(LogFileTest, EntriesAreTheTextAndTheStampAppended)
{
    const std::string path = m_dir / "orderLog.txt";
    WriteBytes(path, "old\r\n");
    CLogFile log;
    ASSERT_TRUE(log.Open(path, CFile::modeReadWrite | CFile::shareDenyNone));
    SetLocalNow(2024, 3, 5, 9, 1, 2);
    log.WriteEntry("a");
    log.SeekToBegin();  // entries go to the end wherever the file stands
    SetLocalNow(2024, 3, 5, 9, 1, 3);
    log.WriteEntry("委託\r\n");
    log.Close();
    EXPECT_EQ(ReadBytes(path), "old\r\n"
                               "a------2024-03-05 09:01:02\r\n"
                               "\xA9\x65\xB0\x55\r\n------2024-03-05 09:01:03\r\n");
}

TEST_F(LogFileTest, AFailedWriteThrows)
{
    const std::string path = m_dir / "orderLog.txt";
    WriteBytes(path, "");
    CLogFile log;
    ASSERT_TRUE(log.Open(path, CFile::modeRead));
    EXPECT_THROW(log.WriteEntry("a"), CFileException);
}

}  // namespace
