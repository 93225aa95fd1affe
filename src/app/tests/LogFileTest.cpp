/*
 * Checks that a log entry is its text, six dashes, the local time and a line end, added at the end
 * of the file in CP950. A fixed clock makes the stamps predictable.
 */
#include "app/LogFile.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "foundation/tests/FixedClock.h"

namespace {

class LogFileTest : public ::testing::Test {
protected:
    CTempFolder m_dir;
    CFixedClock m_clock;
};

TEST_F(LogFileTest, EntriesAreTheTextAndTheStampAppended)
{
    const std::string path = m_dir / "orderLog.txt";
    PutFile(path, "old\r\n");
    CLogFile log;
    ASSERT_TRUE(log.Open(path, CFile::modeReadWrite | CFile::shareDenyNone));
    m_clock.SetLocal(2024, 3, 5, 9, 1, 2);
    log.WriteEntry("a");
    log.SeekToBegin();  // entries go to the end wherever the file stands
    m_clock.SetLocal(2024, 3, 5, 9, 1, 3);
    // The text's own line break stays, so this entry's dashes start a new line.
    log.WriteEntry("委託\r\n");
    log.Close();
    EXPECT_EQ(ReadBytes(path), "old\r\n"
                               "a------2024-03-05 09:01:02\r\n"
                               "\xA9\x65\xB0\x55\r\n------2024-03-05 09:01:03\r\n");
}

TEST_F(LogFileTest, AFailedWriteThrows)
{
    const std::string path = m_dir / "orderLog.txt";
    PutFile(path, "");
    CLogFile log;
    // Opened for reading, so the write fails and WriteEntry lets the exception out.
    ASSERT_TRUE(log.Open(path, CFile::modeRead));
    EXPECT_THROW(log.WriteEntry("a"), CFileException);
}

}  // namespace
