/*
 * Runs the writer thread of the tick stores and the work it shares with the main window. CScript
 * replaces waiting and posting: the worker takes its wait results from a list, so its rounds run
 * in a fixed order without real time passing, and its notices are recorded. Run installs a script,
 * starts the writer, waits until the list is used up and stops it. Other tests use the real thread
 * or call Shutdown, OnTickStoreEvent and ApplyTotal directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "TickTestSupport.h"
#include "platform/sys/SyncApi.h"

namespace {

constexpr DWORD kSafetyMs = 20000;  // a safety net only: the scripts end at once

struct tagPOSTED {
    UINT message;
    WPARAM wParam;
};

// Hands the worker a scripted list of wait results, then the stop event; records posts.
class CScript {
public:
    explicit CScript(std::deque<DWORD> results) : m_results(std::move(results)) {}

    // The result tells the worker which event fired: WAIT_OBJECT_0 stops it, + 1 means queued
    // blocks and + 2 write requests. The function captures this, so the script has to outlive its
    // last call.
    CTickWriter::WaitFunction Wait()
    {
        return [this](DWORD, const HANDLE*, DWORD) {
            std::lock_guard guard(m_lock);
            if (m_results.empty()) {
                // Set from within the worker's next wait, so the scripted rounds have been worked
                // through when WaitDone returns.
                m_done.SetEvent();
                return WAIT_OBJECT_0;
            }
            const DWORD result = m_results.front();
            m_results.pop_front();
            return result;
        };
    }
    CTickWriter::PostFunction Post()
    {
        return [this](UINT message, WPARAM wParam, LPARAM) {
            std::lock_guard guard(m_lock);
            m_posted.push_back({message, wParam});
        };
    }
    bool WaitDone() { return m_done.Lock(kSafetyMs) != FALSE; }
    std::vector<tagPOSTED> Posted()
    {
        std::lock_guard guard(m_lock);
        return m_posted;
    }

private:
    std::mutex m_lock;
    std::deque<DWORD> m_results;
    std::vector<tagPOSTED> m_posted;
    CEvent m_done;
};

class TickWriterTest : public TickStoreTest {
protected:
    // The functions and the enabled flag are set before Start, so the thread has them from its
    // first round. Stop comes before the wait function is taken away, because the worker calls it
    // until it ends.
    void Run(CScript& script)
    {
        m_writer.SetWaitFunction(script.Wait());
        m_writer.SetPostFunction(script.Post());
        m_writer.Enable(true);
        m_writer.Start();
        ASSERT_TRUE(script.WaitDone());
        m_writer.Stop();
        m_writer.SetWaitFunction({});
    }
};

TEST_F(TickWriterTest, PostsSixNoticesInSixtyFiveIdleSeconds)
{
    // Each timeout stands for an idle second. The 65 give 6 notices, as one for each full ten
    // does: 65 / 10 = 6, with 5 left over.
    CScript script(std::deque<DWORD>(65, WAIT_TIMEOUT));
    Run(script);
    const std::vector<tagPOSTED> posted = script.Posted();
    ASSERT_EQ(posted.size(), 6u);
    for (const tagPOSTED& p : posted) {
        EXPECT_EQ(p.message, WM_TICK_STORE_EVENT);
        EXPECT_EQ(p.wParam, 0u);
    }
    EXPECT_NE(m_writer.GetThreadId(), 0u);
}

TEST_F(TickWriterTest, DataWritesBlocksAndRequestsWritePendingTicks)
{
    ASSERT_TRUE(m_tickStore->Open());
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay, 5000, 1)}));
    const StkHandle other = AddStk("1101");
    ASSERT_TRUE(Append(other, MakeTick(kTickDay, 3000, 5)));
    m_writer.AddRequest(*m_market, {other});
    CScript script({WAIT_OBJECT_0 + 1, WAIT_OBJECT_0 + 2});
    Run(script);
    EXPECT_EQ(Stored(m_stk).size(), 1u);
    EXPECT_EQ(Stored(other).size(), 1u);
    EXPECT_TRUE(Pending(other).empty());
    // Two securities were written but one total waits, that of the block; writing pending ticks on
    // request adds none.
    EXPECT_EQ(m_writer.TakeTotals().size(), 1u);
}

TEST_F(TickWriterTest, TheRealThreadWritesWhatIsQueued)
{
    ASSERT_TRUE(m_tickStore->Open());
    m_writer.Enable(true);
    m_writer.Start();
    m_writer.Start();  // running: nothing more
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay, 5000, 1)}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSafetyMs);
    // A total appears once a block was written, so it serves as the sign that the thread got to
    // it. The deadline ends the loop if none comes.
    while (!m_writer.HasTotals() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_writer.Stop();
    m_writer.Stop();
    EXPECT_TRUE(m_writer.IsStopped());
    EXPECT_EQ(Stored(m_stk).size(), 1u);
}

TEST_F(TickWriterTest, ShutdownKeepsWhatWaitsInTheSideFiles)
{
    ASSERT_TRUE(m_tickStore->Open());
    m_writer.Enable(true);
    m_writer.Start();
    m_writer.Stop();  // nothing is written from here on
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay, 5000, 1)));
    m_market->m_feedState.nBackfillDate = kTickDate;
    m_writer.Shutdown();
    // The pending tick and the back-fill date were set after the thread ended, so Shutdown has to
    // save them itself. It leaves the pending list as it was.
    EXPECT_TRUE(std::filesystem::exists(MarketFolder() + "/tick.cache"));
    EXPECT_TRUE(std::filesystem::exists(MarketFolder() + "/tick.resend"));
    EXPECT_EQ(Pending(m_stk).size(), 1u);
}

TEST_F(TickWriterTest, ShutdownSavesTheMarketsWhoseFilesOrFinanceChanged)
{
    ASSERT_TRUE(m_tickStore->Open());
    const struct {
        bool filesChanged, financeChanged, saved;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    const std::string symbol = MarketFolder() + "/symbol.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.filesChanged) + std::to_string(c.financeChanged));
        // Removed so that the file's presence afterwards shows a save made in this case and not in
        // an earlier one.
        std::filesystem::remove(symbol);
        m_market->SetFilesChanged(c.filesChanged);
        m_market->GetFinanceLoader().SetFinanceChanged(c.financeChanged);
        m_writer.Shutdown();
        EXPECT_EQ(std::filesystem::exists(symbol), c.saved);
        EXPECT_FALSE(m_market->HasUnsavedChanges());
    }
}

TEST_F(TickWriterTest, StartNeedsTheEnabledFlag)
{
    m_writer.Start();
    EXPECT_TRUE(m_writer.IsStopped());
    m_writer.Stop();
    EXPECT_TRUE(m_writer.IsStopped());
}

// Fixes the wall clock for its lifetime.
class CFixedWallClock {
public:
    explicit CFixedWallClock(time32_t t)
    {
        Now() = t;
        // The lambda captures nothing, so the time lives in the static behind Now(), which allows
        // one such clock at a time. The cast precedes the multiplication because 1709601000 * 1000
        // does not fit into 32 bits.
        SetWallClockSource([] { return static_cast<LONGLONG>(Now()) * 1000; });
    }
    ~CFixedWallClock() { SetWallClockSource(nullptr); }
    CFixedWallClock(const CFixedWallClock&) = delete;
    CFixedWallClock& operator=(const CFixedWallClock&) = delete;

private:
    static time32_t& Now()
    {
        static time32_t now = 0;
        return now;
    }
};

TEST_F(TickWriterTest, TheMainWindowWalkSelectsDueSecurities)
{
    const time32_t now = kTickDay + 600;
    CFixedWallClock clock(now);
    CScript script({});
    m_writer.SetPostFunction(script.Post());
    CStkMarket* second = m_store.AddMarket(std::make_unique<CStkMarket>(m_store));
    m_writer.RegisterMarket(*m_market);
    m_writer.RegisterMarket(*second);
    // Registering a market again adds no entry. With three entries, the event with parameter 2
    // below would find a market and return 1.
    m_writer.RegisterMarket(*m_market);

    struct Case {
        const char* code;
        int ticks;
        time32_t lastAge;   // seconds before now of the last pending tick
        time32_t span;      // seconds from the first to the last
        time32_t loadedAge; // seconds since the last load, -1: nothing loaded
        bool selected;
        bool loadedKept;    // a loaded cache is there after the walk
    };
    // 1001 and 1002 lie on either side of the limit of 100 ticks. 1003 is due by a last tick 61
    // seconds old; 1004 is due although its last is 10 seconds old, as its first lies 71 back. A
    // cache loaded 6 seconds ago is dropped, one of 5 seconds kept.
    const Case cases[] = {
        {"1001", 99, 0, 30, -1, false, false}, {"1002", 100, 0, 30, -1, true, false},
        {"1003", 1, 61, 0, -1, true, false},   {"1004", 2, 10, 61, -1, true, false},
        {"1005", 0, 0, 0, 6, false, false},   {"1006", 0, 0, 0, 5, false, true},
    };
    StkArray stks;
    for (const Case& c : cases) {
        const StkHandle stk = AddStk(c.code);
        stks.push_back(stk);
        for (int i = 0; i < c.ticks; ++i) {
            // Spreads the ticks evenly over the span: for 1004 they fall at now - 71 and now - 10.
            // The check for more than one tick avoids a division by zero.
            const time32_t t = now - c.lastAge - (c.ticks > 1 ? c.span * (c.ticks - 1 - i) / (c.ticks - 1) : 0);
            ASSERT_TRUE(Append(stk, MakeTick(t, 100, static_cast<ULONGLONG>(i + 1))));
        }
        if (c.loadedAge >= 0) {
            CMyCriticalSection guard(stk->GetTickLock());
            stk->GetTickLoaded().push_back(MakeTick(now, 100, 1));
            stk->LastTickLoadTime() = now - c.loadedAge;
        }
    }
    // Each call handles one market and posts the next number: 0 and 1 take the two markets and
    // post 1 and 2, while 2 is past the last and ends the walk.
    EXPECT_EQ(m_writer.OnTickStoreEvent(0), 1);
    EXPECT_EQ(m_writer.OnTickStoreEvent(1), 1);
    EXPECT_EQ(m_writer.OnTickStoreEvent(2), 0);
    const std::vector<tagPOSTED> posted = script.Posted();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].wParam, 1u);
    EXPECT_EQ(posted[1].wParam, 2u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        CMyCriticalSection guard(stks[i]->GetTickLock());
        EXPECT_EQ(!stks[i]->GetTickLoaded().empty(), cases[i].loadedKept) << cases[i].code;
    }

    // The request writes exactly the selected securities.
    m_market->SetTickStore(m_tickStore);
    CScript writes({WAIT_OBJECT_0 + 2});
    Run(writes);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Pending(stks[i]).empty(), cases[i].selected || cases[i].ticks == 0) << cases[i].code;
}

TEST_F(TickWriterTest, TotalsAfterAWrite)
{
    tagSTK_REPORT& report = m_stk->GetReport();
    report.fDirection = 0xE0;
    report.fVolume = 900;
    // With no tick pending, the volume per tick is that of the written total, 600 / 20 = 30, and
    // not drawn from the report's 900.
    CTickWriter::ApplyTotal({m_stk, 600, 20, 30, 0x81});
    EXPECT_EQ(report.fCurVolume, 30);
    EXPECT_EQ(report.fTickCount, 20);
    EXPECT_EQ(report.fVolumePerTick, 30);
    EXPECT_EQ(report.fDirection, 0x81);

    // Three ticks came after the write: they keep their count and their direction bits.
    report.fDirection = 0xE0;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + i, 100, 700 + static_cast<ULONGLONG>(i))));
    report.fVolume = 920;
    // With 3 ticks pending the count is 20 + 3 = 23 and the volume per tick follows the report,
    // 920 / 23 = 40. The written direction bits move down one place per pending tick, 0x81 >> 3 =
    // 0x10, and with 0xE0 on top give 0xF0.
    CTickWriter::ApplyTotal({m_stk, 600, 20, 30, 0x81});
    EXPECT_EQ(report.fTickCount, 23);
    EXPECT_EQ(report.fVolumePerTick, 40);
    EXPECT_EQ(report.fDirection, (0x81 >> 3) + 0xE0);
}

}  // namespace
