/*
 * Runs the purge worker against a real table in a temporary folder and checks which series it
 * drops, which tables it asks for and how it stops and restarts. The fixture stores three option
 * series and hands the worker a finder that logs each lookup and returns the table for market OP,
 * kind 4, alone. With m_hold set, the finder waits for m_release, so a stop can be made to arrive
 * in the middle of a batch. The log is shared with the worker and guarded by m_lock, and tests
 * poll through WaitFor instead of sleeping for a fixed time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "HisTestSupport.h"
#include "history/StoragePurgeThread.h"
#include "platform/sys/Event.h"
#include "storage/ChangeStamp.h"
#include "storage/TSStorage.h"
#include "storage/compress/StgRecords.h"

namespace {

constexpr auto kSafety = std::chrono::seconds(20);  // a safety net only

// Tests the condition before the deadline and returns as soon as it holds, so the long limit costs
// time only in a failing run.
bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kSafety;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(StoragePurgeThreadTest, KeepsTheListedSeries)
{
    const CStoragePurgeThread::OptionSet listed = {"ABCC5"}, empty;
    struct Case {
        const char* key;
        const CStoragePurgeThread::OptionSet* options;
        bool kept;
    };
    // A series is matched by its first three characters and its last two, so ABC01234C5 is looked
    // up as ABCC5. O is the third put month and counts as C, while D and P both lead to ABCD5,
    // which isn't listed. An empty or null list keeps everything.
    const Case cases[] = {
        {"ABC01234C5", &listed, true},  {"ABC01234O5", &listed, true},   // a put month M-X is its call month
        {"ABC01234D5", &listed, false}, {"ABC01234P5", &listed, false},
        {"ABC0123", &listed, true},                                      // too short to name a series
        {"ABC01234D5", &empty, true},   {"ABC01234D5", nullptr, true},
    };
    for (const Case& c : cases) EXPECT_EQ(CStoragePurgeThread::IsListedOption(c.options, c.key), c.kept) << c.key;
}

TEST(StoragePurgeThreadTest, ReadsTheOptionList)
{
    CTempFolder dir;
    // Blank lines and lines starting with a semicolon are skipped, and both line endings are
    // accepted. A missing file reads as an empty list, which keeps all series.
    WriteAll(dir / "list.txt", "; listed series\r\nABCC5\r\n\r\nTXOA6\n;TXOB6\n");
    EXPECT_EQ(CStoragePurgeThread::ReadOptionList(dir / "list.txt"), (CStoragePurgeThread::OptionSet{"ABCC5", "TXOA6"}));
    EXPECT_TRUE(CStoragePurgeThread::ReadOptionList(dir / "missing.txt").empty());
}

class StoragePurgeTest : public ::testing::Test {
protected:
    StoragePurgeTest()
    {
        m_table = std::make_shared<stg::CTSStorage>();
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // can't do.
        EXPECT_TRUE(m_table->Open(m_dir / "day.qdb", "OP", 4, 0, false, true));
        for (const char* key : kKeys) {
            stg::struKLINE bar{};
            bar.key = static_cast<LONGLONG>(stg::kEpochStamp + 1700000000ull * stg::kMicrosecondsPerSecond);
            bar.close = 100;
            EXPECT_EQ(m_table->Write(key, 0, reinterpret_cast<const BYTE*>(&bar), sizeof bar, false, true),
                      stg::EWriteResult::stored);
        }
        m_table->Commit(true, true);
    }
    CStoragePurgeThread::StorageFinder Finder()
    {
        return [this](const std::string& market, int kind) -> std::shared_ptr<stg::CStorage> {
            {
                // The inner block gives the lock back before the wait below; otherwise Asked()
                // would block for as long as the finder is held.
                std::lock_guard guard(m_lock);
                m_asked.push_back(market + std::to_string(kind));
            }
            if (m_hold) {
                m_entered.SetEvent();
                // Waits without a limit, so a test that sets m_hold has to set m_release before
                // the worker can be stopped.
                m_release.Lock(INFINITE);
            }
            return market == "OP" && kind == 4 ? m_table : nullptr;
        };
    }
    std::vector<std::string> Asked()
    {
        std::lock_guard guard(m_lock);
        return m_asked;
    }
    std::vector<bool> Present()
    {
        std::vector<bool> present;
        for (const char* key : kKeys) present.push_back(m_table->HasKey(key));
        return present;
    }

    static constexpr const char* kKeys[] = {"ABC01234C5", "ABC01234D5", "ABC01234O5"};
    CTempFolder m_dir;
    std::shared_ptr<stg::CTSStorage> m_table;
    std::mutex m_lock;
    std::vector<std::string> m_asked;
    std::atomic<bool> m_hold{false};
    CEvent m_entered;
    CEvent m_release;
};

TEST_F(StoragePurgeTest, CompactsTheOptionsTableKeepingListedSeries)
{
    WriteAll(m_dir / "list.txt", "ABCC5\r\n");
    CStoragePurgeThread purge(m_dir / "list.txt", Finder());
    purge.AddRequest("TW", 4, false);  // taken with the batch, and passed over
    purge.AddRequest("OP", 4, true);
    ASSERT_TRUE(WaitFor([this] { return !m_table->HasKey("ABC01234D5"); }));
    // Stopped before the keys are read, so the worker isn't changing the table meanwhile.
    purge.Stop();
    EXPECT_EQ(Present(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Asked(), std::vector<std::string>{"OP4"});
}

TEST_F(StoragePurgeTest, WithoutAListEverySeriesStays)
{
    CStoragePurgeThread purge(m_dir / "missing.txt", Finder());
    purge.AddRequest("OP", 4, true);
    // Nothing disappears from the table here, so the lookup is the sign that the request was
    // taken.
    ASSERT_TRUE(WaitFor([this] { return !Asked().empty(); }));
    purge.Stop();
    EXPECT_EQ(Present(), (std::vector<bool>{true, true, true}));
}

TEST_F(StoragePurgeTest, RequestsWaitOnceAndStopAndRestartAreIdempotent)
{
    CStoragePurgeThread purge(m_dir / "missing.txt", Finder());
    // With the worker stopped, requests stay queued and can be counted: kind 7 is entered once and
    // kind 3 once, which makes 2. After the restart, the waking request for kind 2 brings the
    // lookups to 3.
    purge.Stop();
    purge.Stop();
    purge.AddRequest("OP", 7, false);
    purge.AddRequest("OP", 7, true);  // waiting already: no wake either
    purge.AddRequest("OP", 3, false);
    EXPECT_EQ(purge.GetQueuedCount(), 2u);
    purge.Restart();
    purge.Restart();
    purge.AddRequest("OP", 2, true);
    ASSERT_TRUE(WaitFor([&purge] { return purge.GetQueuedCount() == 0; }));
    ASSERT_TRUE(WaitFor([this] { return Asked().size() == 3; }));
    purge.AddRequest("OP", 7, true);  // taken before: queued anew
    ASSERT_TRUE(WaitFor([this] { return Asked().size() == 4; }));
    purge.Stop();
}

TEST_F(StoragePurgeTest, ARestartAfterAStopDuringABatchRuns)
{
    m_hold = true;
    CStoragePurgeThread purge(m_dir / "missing.txt", Finder());
    purge.AddRequest("OP", 2, true);
    ASSERT_TRUE(m_entered.Lock(20000));
    // Stop runs on a second thread because it waits for the batch, which this thread has yet to
    // release.
    std::thread stopper([&purge] { purge.Stop(); });
    // The release must come after the stop request; otherwise the batch could finish before the
    // stop and the case wouldn't arise.
    ASSERT_TRUE(WaitFor([&purge] { return purge.IsStopRequested(); }));
    m_release.SetEvent();
    stopper.join();

    // Cleared before the restart, or the next lookup could wait again on m_release. The second
    // lookup proves that the earlier stop request no longer holds.
    m_hold = false;
    purge.Restart();
    purge.AddRequest("OP", 3, true);
    EXPECT_TRUE(WaitFor([this] { return Asked().size() == 2; })) << "the new worker must not end at once";
    purge.Stop();
}

TEST_F(StoragePurgeTest, UnfinishedCompaction)
{
    CStoragePurgeThread purge(m_dir / "missing.txt", Finder());
    EXPECT_FALSE(purge.HasUnfinishedCompaction("OP"));
    EXPECT_FALSE(purge.HasUnfinishedCompaction("XX"));
    purge.Stop();
}

}  // namespace
