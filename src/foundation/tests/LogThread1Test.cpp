/*
 * Drives a log whose records are written to files by a worker thread, and reads those files back
 * from a scratch folder. Log hands a record over and the worker passes it to OnData, where the
 * subclass counts it once the base class is done. A test must wait for that count before it looks
 * at a file, because writing runs behind the caller. The count covers records of all kinds,
 * including those that reach no file.
 */
#include "foundation/LogThread1.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FixedClock.h"
#include "TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Upper limit for a wait, so that a lost record fails the test instead of hanging it.
constexpr DWORD kSafetyNetMs = 10000;
// Stands before the first record a log writes to a file, and again when the file has to be started
// anew after a roll-over or a removal.
const std::string kBanner = "\r\n------------------new log------------------\r\n";

// Counts the records the worker has dealt with and the starts of its worker.
class CObservedLog : public CLogThread1 {
public:
    using CLogThread1::CLogThread1;
    // The worker is stopped here, while the counters and overrides below still exist. Left to the
    // base destructor, the worker could call into a part of the object that is already gone.
    ~CObservedLog() override { Stop(TRUE, 1500); }

    // Waits until the worker has dealt with that many records in all.
    bool WaitForRecords(int count)
    {
        for (DWORD waited = 0; m_records.load() < count && waited < kSafetyNetMs; waited += 2)
            Sleep(2);
        // Read once more, as the last record may arrive during the final sleep.
        return m_records.load() >= count;
    }
    void Log(const std::string& record, int kind = kindLog)
    {
        // The length goes along explicitly, so a record may hold any bytes and no terminating zero
        // is written.
        CLogThread1::Log(kind, static_cast<int>(record.size()), record.data());
    }

    std::atomic<int> m_records{0};
    std::atomic<int> m_workerStarts{0};

protected:
    void OnThreadInit() override { ++m_workerStarts; }
    void OnData(int kind, int length, const void* data) override
    {
        // The base class must run before the count goes up; the other way round, a waiting test
        // could read the file before the record is in it.
        CLogThread1::OnData(kind, length, data);
        ++m_records;
    }
};

class LogThread1Test : public ::testing::Test {
protected:
    // Has to be declared first: members are initialised in this order and the two paths below are
    // built from it.
    CTestFolder m_folder;
    const std::string m_program = m_folder / "bin/Lanwisp";
    const std::string m_logFolder = m_folder / "bin/log";
};

TEST_F(LogThread1Test, NamesItsFilesAfterTheProgramInTheLogFolder)
{
    CObservedLog log(m_program);
    EXPECT_EQ(log.GetPath(CLogThread1::kindError), m_logFolder + "/Lanwisp_error.inf");
    EXPECT_EQ(log.GetPath(CLogThread1::kindLog), m_logFolder + "/Lanwisp_log.inf");
    EXPECT_EQ(log.GetPath(CLogThread1::kindData), m_logFolder + "/Lanwisp_Data.dat");
    // A kind without a file gives an empty path.
    EXPECT_EQ(log.GetPath(4), "");
    // Being built touches nothing on disk; the first record makes the folder.
    EXPECT_FALSE(fs::exists(m_logFolder));
    log.Log("one\r\n");
    ASSERT_TRUE(log.WaitForRecords(1));
    EXPECT_TRUE(fs::is_directory(m_logFolder));
}

TEST_F(LogThread1Test, AppendsEachKindToItsFileBehindABanner)
{
    const std::string path = m_logFolder + "/Lanwisp_log.inf";
    fs::create_directories(m_logFolder);
    WriteBytes(path, "earlier\r\n");
    CObservedLog log(m_program);
    log.Log("one\r\n");
    log.Log("two\r\n");
    log.Log("bad\r\n", CLogThread1::kindError);
    log.Log("\x01\x02", CLogThread1::kindData);
    log.Log("ignored\r\n", 4);
    // Five, although only four records reach a file: the one of kind 4 is dealt with and counted
    // too.
    ASSERT_TRUE(log.WaitForRecords(5));

    EXPECT_EQ(ReadBytes(path), "earlier\r\n" + kBanner + "one\r\ntwo\r\n");
    EXPECT_EQ(ReadBytes(log.GetPath(CLogThread1::kindError)), kBanner + "bad\r\n");
    EXPECT_EQ(ReadBytes(log.GetPath(CLogThread1::kindData)), kBanner + "\x01\x02");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_logFolder), fs::directory_iterator()), 3)
        << "kind 4 has no file";
}

TEST_F(LogThread1Test, AFileOfExactly2MiBTakesOneMoreRecordAndTheNextRollsItOver)
{
    CFixedClock clock;
    // The clock stands still, so the time in the set-aside file's name is known in advance.
    clock.SetLocal(2016, 11, 18, 9, 30, 15);
    CObservedLog log(m_program);
    const std::string path = log.GetPath(CLogThread1::kindLog);
    log.Log("first\r\n");
    ASSERT_TRUE(log.WaitForRecords(1));
    // 7 is the length of "first\r\n". The next record is sized to bring the file to exactly
    // kRollOverBytes.
    const size_t written = kBanner.size() + 7;
    log.Log(std::string(CLogThread1::kRollOverBytes - written, 'x'));
    ASSERT_TRUE(log.WaitForRecords(2));
    ASSERT_EQ(fs::file_size(path), CLogThread1::kRollOverBytes);

    log.Log("B\r\n");
    ASSERT_TRUE(log.WaitForRecords(3));
    // The length is judged before a record is written, and only a longer file rolls over. At
    // exactly the limit B is still appended, 3 bytes past it, and C then finds the file too long.
    EXPECT_EQ(fs::file_size(path), CLogThread1::kRollOverBytes + 3) << "not longer than 2 MiB before";

    log.Log("C\r\n");
    ASSERT_TRUE(log.WaitForRecords(4));
    EXPECT_EQ(ReadBytes(path), kBanner + "C\r\n");
    // The full file keeps its name with the local time appended as year, month, day, hour, minute
    // and second.
    const std::string aside = ReadBytes(path + "20161118093015");
    ASSERT_EQ(aside.size(), CLogThread1::kRollOverBytes + 3);
    EXPECT_EQ(aside.substr(aside.size() - 3), "B\r\n");
}

TEST_F(LogThread1Test, ConcurrentFirstRecordsStartOneWorkerAndAllArrive)
{
    constexpr int kThreads = 8;
    constexpr int kRecords = 50;
    CObservedLog log(m_program);
    // Holds the threads back until all are created, so that their first records compete to start
    // the worker.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            for (int r = 0; r < kRecords; ++r)
                log.Log("t" + std::to_string(t) + " r" + std::to_string(r) + "\r\n");
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(log.WaitForRecords(kThreads * kRecords));
    EXPECT_EQ(log.m_workerStarts, 1);

    // Every record whole, each thread's in its own order.
    const std::string text = ReadBytes(log.GetPath(CLogThread1::kindLog));
    ASSERT_EQ(text.substr(0, kBanner.size()), kBanner);
    std::vector<int> next(kThreads, 0);
    size_t at = kBanner.size();
    for (int n = 0; n < kThreads * kRecords; ++n) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        int t = -1, r = -1;
        ASSERT_EQ(std::sscanf(text.substr(at, end - at).c_str(), "t%d r%d", &t, &r), 2);
        ASSERT_TRUE(t >= 0 && t < kThreads);
        // Threads may interleave freely, but each one's numbers must rise by one from 0, so a
        // lost, doubled or swapped record shows.
        EXPECT_EQ(r, next[t]++);
        at = end + 2;
    }
    // Nothing may follow the 400 records.
    EXPECT_EQ(at, text.size());
}

TEST_F(LogThread1Test, ARemovedLogFolderComesBackWithTheNextRecord)
{
    CObservedLog log(m_program);
    log.Log("before\r\n");
    ASSERT_TRUE(log.WaitForRecords(1));
    fs::remove_all(m_logFolder);
    log.Log("after\r\n");
    ASSERT_TRUE(log.WaitForRecords(2));
    // The earlier record went with the folder, so the new file starts with a banner.
    EXPECT_EQ(ReadBytes(log.GetPath(CLogThread1::kindLog)), kBanner + "after\r\n");
}

TEST_F(LogThread1Test, AFileThatCannotBeOpenedLosesItsRecordsOnly)
{
    CObservedLog log(m_program);
    fs::create_directories(log.GetPath(CLogThread1::kindError));  // a folder in the file's place
    log.Log("lost\r\n", CLogThread1::kindError);
    log.Log("kept\r\n");
    // The record that could not be written still counts as dealt with; otherwise this wait would
    // run out.
    ASSERT_TRUE(log.WaitForRecords(2));
    EXPECT_EQ(ReadBytes(log.GetPath(CLogThread1::kindLog)), kBanner + "kept\r\n");
}

}  // namespace
