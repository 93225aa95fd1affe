/*
 * Exercises a tick store against real files in a temporary folder: how it files, deletes and reads
 * back ticks. Live ticks enter through Append and wait in the security's pending list until
 * WriteStkCaches or Flush moves them to a day file; blocks enter through QueueTicks and wait for
 * Flush. The tests then check the file with Stored, the pending list with Pending, or the
 * converted arrays with LoadTicks. BindToClass gives the market a configuration and with it dated
 * files such as tick20240305.qdb; tests without it work on the undated tick.qdb.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include "TickTestSupport.h"
#include "storage/QdbLayout.h"
#include "storage/TSStorage.h"

namespace {

namespace fs = std::filesystem;

// The ticks of a security as a full load converts them.
std::vector<tagTICKDATA> Converted(const CStkTickData& ticks)
{
    return std::vector<tagTICKDATA>(ticks.GetData(), ticks.GetData() + ticks.GetCount());
}

// Compares the records byte by byte. The counts come first, so memcmp does not read past the
// shorter array.
bool SameArrays(const CStkTickData& a, const CStkTickData& b)
{
    return a.GetCount() == b.GetCount()
        && std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetCount()) * sizeof(tagTICKDATA)) == 0;
}

TEST_F(TickStoreTest, DayFileLookupWithoutCreate)
{
    BindToClass(*m_stk, STK_KIND_STOCK);
    EXPECT_EQ(m_tickStore->GetStorage(kTickDate, false), nullptr) << "no file filed";
    // The lookups below are not symmetric: with 20240305 as the one file, 20240304 falls back to
    // it, while 20240306 gives null until a caller passes true.
    const std::shared_ptr<stg::CStorage> day = m_tickStore->GetStorage(kTickDate, true);
    ASSERT_NE(day, nullptr);
    EXPECT_TRUE(fs::exists(MarketFolder() + "/tick20240305.qdb"));
    EXPECT_EQ(m_tickStore->GetStorage(kTickDate - 1, false), day) << "an earlier date: the earliest file";
    EXPECT_EQ(m_tickStore->GetStorage(kTickDate + 1, false), nullptr) << "a later date: none";
}

TEST_F(TickStoreTest, TicksOfASecurityWithoutAQuoteGoToItsTradingDay)
{
    BindToClass(*m_stk, STK_KIND_STOCK);
    // AddStk set this time to kTickDay. Zero stands for a security that was never quoted, so the
    // date of its file has to come from the market's trading day.
    m_stk->GetReport().time = 0;
    ASSERT_TRUE(m_market->SetTradeDate(kTickDay));
    // Without a session of its own, and with the session of security files written before any
    // quote (an index's back-fill at the first start of an installation).
    tagTRADE_TIME sessionOf1970{};
    sessionOf1970.tDayStart = MakeTime(19700101, 0);
    for (const bool session : {false, true}) {
        SCOPED_TRACE(session ? "a session of 1970" : "no session");
        if (session) m_stk->SetOwnTradeTime(sessionOf1970);
        m_tickStore = MakeTickStore();
        ASSERT_TRUE(m_tickStore->Open());
        m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay + 1, 4990, 4)}));
        ASSERT_TRUE(m_tickStore->Flush());
        EXPECT_TRUE(fs::exists(MarketFolder() + "/tick20240305.qdb"));
        EXPECT_FALSE(fs::exists(MarketFolder() + "/tick19700101.qdb"));
        // The second round queues the same tick again and the count stays 1: a tick that is
        // already in the day file is not stored twice.
        EXPECT_EQ(Stored(m_stk, kTickDate).size(), 1u);
    }
}

TEST_F(TickStoreTest, DeleteStaleFiles)
{
    // The two that go are a date other than the kept one and a name with seven digits instead of
    // eight. The undated tick.qdb and the differently named day.qdb stay.
    const char* names[] = {"tick20240305.qdb", "tick.qdb", "tick20240304.qdb", "tick2024030.qdb", "day.qdb"};
    for (const char* name : names) WriteAll(MarketFolder() + "/" + name, "x");
    m_tickStore->DeleteStaleFiles({{kTickDate}, 0});
    const bool kept[] = {true, true, false, false, true};
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(fs::exists(MarketFolder() + "/" + names[i]), kept[i]) << names[i];
}

// The start's stale-file pass goes by the days the securities were quoted on, never by a quote
// set that was never quoted: the day files that stay, as the security files left the quotes.
TEST_F(TickStoreTest, TheStartDeletesOnlyDayFilesBeforeAQuotedDay)
{
    const char* names[] = {"tick20240301.qdb", "tick20240304.qdb", "tick20240305.qdb",
                           "tick20240306.qdb", "tick2024030.qdb",  "tick.qdb"};
    constexpr time32_t kDay = 86400;
    tagTRADE_TIME sessionOf1970{};
    sessionOf1970.tDayStart = MakeTime(19700101, 0);
    const struct tagCASE {
        const char* name;
        std::vector<time32_t> quotes;  // the securities' quote times; 0: never quoted
        bool sessionsOf1970;           // the sessions of security files written before any quote
        time32_t marketDate;
        // One flag per entry of names, in the same order. In the second case the quoted days are 1
        // March (four days before the 5th) and 5 March, so 20240304 goes. In the fourth the market
        // is at 4 March and the quote at 6 March, so 20240301 and 20240305 go.
        std::vector<bool> kept;
    } cases[] = {
        {"quoted on the day: older and misnamed files go, a newer one stays", {kTickDay, kTickDay}, false, kTickDay,
         {false, false, true, true, false, true}},
        {"two quoted days: the days between them go", {kTickDay - 4 * kDay, kTickDay}, false, kTickDay,
         {true, false, true, true, false, true}},
        {"the report of an earlier day's exit: the day after it stays", {kTickDay - kDay}, false, kTickDay - kDay,
         {false, true, true, true, false, true}},
        {"the market's date stays though a security was quoted later", {kTickDay + kDay}, false, kTickDay - kDay,
         {false, true, false, true, false, true}},
        {"a report never quoted, sessions of 1970: nothing goes", {0, 0}, true, kTickDay,
         {true, true, true, true, true, true}},
        {"no securities (no security list yet): nothing goes", {}, false, kTickDay,
         {true, true, true, true, true, true}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop walks a copy of the list, because RemoveStk takes securities away from the
        // market meanwhile. The fixture's m_stk goes too, so the quote times are those of the case
        // alone.
        for (const StkHandle& stk : StkArray(m_market->GetStks())) m_store.RemoveStk(stk);
        for (size_t i = 0; i < c.quotes.size(); ++i) {
            const StkHandle stk = AddStk("23" + std::to_string(30 + i));
            BindToClass(*stk, STK_KIND_STOCK);
            stk->GetReport().time = c.quotes[i];
            if (c.sessionsOf1970) stk->SetOwnTradeTime(sessionOf1970);
        }
        if (c.quotes.empty()) BindToClass(*m_stk, STK_KIND_STOCK);  // the market keeps its configuration
        ASSERT_TRUE(m_market->SetTradeDate(c.marketDate));
        for (const char* name : names) WriteAll(MarketFolder() + "/" + name, "");
        // Open runs the stale-file pass, so it comes after the quotes, the market's date and the
        // files are in place.
        ASSERT_TRUE(MakeTickStore()->Open());
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(fs::exists(MarketFolder() + "/" + names[i]), c.kept[i]) << names[i];
        m_market->SetTickStore(nullptr);
    }
}

TEST_F(TickStoreTest, OpenFilesTheTradingDaysAndRegisters)
{
    BindToClass(*m_stk, STK_KIND_STOCK);
    WriteAll(MarketFolder() + "/tick20240301.qdb", "");
    ASSERT_TRUE(m_tickStore->Open());
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick20240301.qdb"));
    EXPECT_EQ(m_tickStore->GetStorage(kTickDate, false), nullptr) << "a missing day file waits for its first write";
    EXPECT_EQ(m_writer.GetMarkets(), std::vector<CStkMarket*>{m_market});
    m_tickStore->Open();
    EXPECT_EQ(m_writer.GetMarkets().size(), 1u);
}

TEST_F(TickStoreTest, FlushWritesPendingTicksThenTheBlockWithTotals)
{
    ASSERT_TRUE(m_tickStore->Open());
    // The live tick is later than both ticks of the block, so the stored order (volumes 4, 8, 10)
    // differs from the order of arrival.
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 5, 5000, 10)));
    auto block = std::make_shared<TickList>(TickList{MakeTick(kTickDay + 1, 4990, 4), MakeTick(kTickDay + 3, 5010, 8)});
    m_tickStore->QueueTicks(m_stk, block);
    EXPECT_EQ(m_tickStore->GetLastTickTime(m_stk), kTickDay + 5);
    ASSERT_TRUE(m_tickStore->Flush());
    EXPECT_TRUE(Pending(m_stk).empty());
    const TickList stored = Stored(m_stk);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(ULONGLONG{stored[0].volume}, 4u);
    EXPECT_EQ(ULONGLONG{stored[2].volume}, 10u);
    EXPECT_EQ(block->size(), 2u) << "the caller's block is not changed";

    ASSERT_TRUE(m_writer.HasTotals());
    const std::vector<tagTICK_TOTAL> totals = m_writer.TakeTotals();
    ASSERT_EQ(totals.size(), 1u);
    // Volumes are cumulative, so the total is that of the last tick, 10, and not the sum of the
    // three. The last trade's own volume is the step from the tick before it: 10 - 8 = 2.
    EXPECT_EQ(totals[0].volume, 10u);
    EXPECT_EQ(totals[0].count, 3);
    EXPECT_EQ(totals[0].lastVolume, 2);
    EXPECT_EQ(m_tickStore->GetTickCount(m_stk), 3);
    EXPECT_EQ(m_tickStore->GetLastTickTime(m_stk), kTickDay + 5);
}

TEST_F(TickStoreTest, FlushDropsTheBlockOfAVanishedSecurityAndGoesOn)
{
    ASSERT_TRUE(m_tickStore->Open());
    // This security is not inserted into m_store, and the reset below gives up the test's own
    // handle. Flush must pass over its block, still write the one of 2330 and report success.
    StkHandle gone = std::make_shared<CStk>();
    gone->SetCode("9999");
    gone->SetMarketIndex(m_market->GetMarketIndex());
    m_tickStore->QueueTicks(gone, std::make_shared<TickList>(TickList{MakeTick(kTickDay, 100, 1)}));
    gone.reset();
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay, 5000, 1)}));
    EXPECT_TRUE(m_tickStore->Flush());
    EXPECT_EQ(Stored(m_stk).size(), 1u);
}

TEST_F(TickStoreTest, AFailedDayFileKeepsWhatWaits)
{
    // A plain file at the folder's path keeps the day file from being created. Open still
    // succeeds, because the day file is first needed when something is written.
    WriteAll(MarketFolder(), "a file where the market folder belongs");
    ASSERT_TRUE(m_tickStore->Open());
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 5, 5000, 10)));
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay + 1, 4990, 4)}));
    EXPECT_FALSE(m_tickStore->Flush());
    m_tickStore->WriteStkCaches({m_stk});
    EXPECT_EQ(Pending(m_stk).size(), 1u);
    EXPECT_EQ(m_tickStore->GetLastTickTime(m_stk), kTickDay + 5);

    fs::remove(MarketFolder());
    // The failed Flush kept its block, so this one writes the block's tick and the pending one
    // without either being handed in again.
    EXPECT_TRUE(m_tickStore->Flush());
    EXPECT_EQ(Stored(m_stk).size(), 2u);
    EXPECT_TRUE(Pending(m_stk).empty());
}

// What a writer pass wrote is on disk when it ends: the file as a process that starts after a
// kill finds it (opened afresh while this store still holds it, never closed) holds the ticks.
TEST_F(TickStoreTest, AWriterPassCommitsTheTicksItWrote)
{
    ASSERT_TRUE(m_tickStore->Open());
    const std::function<void()> passes[] = {
        [&] {
            ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 5, 5000, 10)));
            m_tickStore->WriteStkCaches({m_stk});
        },
        [&] {
            m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay + 9, 5010, 12)}));
            ASSERT_TRUE(m_tickStore->Flush());
        },
    };
    size_t written = 0;
    for (const auto& pass : passes) {
        pass();
        ++written;
        stg::CTSStorage afterAKill;
        ASSERT_TRUE(afterAKill.Open(MarketFolder() + "/tick.qdb", "TW", kTickStorageKind, 1, false, true));
        stg::ByteString bytes;
        afterAKill.ReadRange(CTickStore::MakeKey(*m_stk), bytes, 0, stg::kAllKeys);
        EXPECT_EQ(bytes.size(), written * sizeof(stg::struTICK));
    }
}

// Ticks of several securities arrive live or are missed and sent again later in blocks that
// overlap what was stored; every tick is stored once, in order.
TEST_F(TickStoreTest, TenThousandTicksThroughAppendQueueAndFlushReadBackIdentical)
{
    ASSERT_TRUE(m_tickStore->Open());
    StkArray stks = {m_stk, AddStk("2317"), AddStk("1101")};
    std::mt19937 random(19);
    std::map<CStk*, TickList> all;
    std::map<CStk*, size_t> handed;  // ticks given to the store so far, live or in blocks
    std::map<CStk*, time32_t> clock;
    std::map<CStk*, ULONGLONG> volume;
    for (int n = 0; n < 10000; ++n) {
        const StkHandle& stk = stks[random() % stks.size()];
        // Steps of 0 to 2 seconds let several ticks share a second, while the volume grows by at
        // least 1 each time. Two ticks of one security therefore differ even within a second, and
        // dropping a new one as a resend would show.
        clock[stk.get()] += static_cast<time32_t>(random() % 3);
        volume[stk.get()] += 1 + random() % 50;
        all[stk.get()].push_back(MakeTick(kTickDay + clock[stk.get()], 5000 + static_cast<LONG>(random() % 40),
                                          volume[stk.get()], static_cast<BYTE>(1 + random() % 2)));
        TickList& ticks = all[stk.get()];
        size_t& given = handed[stk.get()];
        // Rolls 5 to 79 append the tick live. Rolls 80 to 84 send a block or, with 20 ticks or
        // fewer, just write the pending ones, as 85 to 89 do. In the remaining rounds, and in
        // those that just write, the new tick is missed until a later block brings it.
        const unsigned roll = random() % 100;
        if (roll < 80) {
            // Live, unless the tick is missed (a later block brings it).
            if (roll >= 5) {
                ASSERT_TRUE(Append(stk, ticks.back()));
                given = ticks.size();
            }
        } else if (roll < 85 && ticks.size() > 20) {
            // A back-fill block: what was missed, resending some stored ticks around it.
            m_tickStore->WriteStkCaches(stks);
            // Takes the last 1 to 20 ticks. More than 20 exist, so the unsigned subtraction stays
            // above zero: 21 ticks and a draw of 19 give 21 - 1 - 19 = 1. The pending ticks were
            // written just before, so the block can overlap records in the file.
            const size_t from = ticks.size() - 1 - random() % 20;
            m_tickStore->QueueTicks(stk, std::make_shared<TickList>(ticks.begin() + static_cast<std::ptrdiff_t>(from), ticks.end()));
            ASSERT_TRUE(m_tickStore->Flush());
            given = ticks.size();
        } else if (roll < 90) {
            m_tickStore->WriteStkCaches(stks);
        }
    }
    // What was missed last arrives in one block per security.
    m_tickStore->WriteStkCaches(stks);
    // Each block holds the whole history of its security, so it also fills gaps older than the 20
    // ticks that a block in the loop can reach.
    for (const StkHandle& stk : stks) m_tickStore->QueueTicks(stk, std::make_shared<TickList>(all[stk.get()]));
    ASSERT_TRUE(m_tickStore->Flush());

    size_t total = 0;
    for (const StkHandle& stk : stks) {
        const TickList& expected = all[stk.get()];
        total += expected.size();
        EXPECT_TRUE(SameTicks(Stored(stk), expected)) << stk->GetCode();
        CStkTickData loaded(0);
        int incremental = 0;
        m_tickStore->LoadTicks(stk, loaded, incremental, 0);
        ASSERT_EQ(loaded.GetCount(), static_cast<int>(expected.size()));
        EXPECT_EQ(float{loaded[loaded.GetCount() - 1].fVolume}, static_cast<float>(expected.back().volume));
    }
    EXPECT_EQ(total, 10000u);
}

TEST_F(TickStoreTest, IncrementalLoadMatchesARebuild)
{
    ASSERT_TRUE(m_tickStore->Open());
    CStkTickData live(0);
    int incremental = 1;
    ULONGLONG v = 0;
    for (int step = 0; step < 12; ++step) {
        // Cycles through 1, 2, 3 and 4 new ticks. Step 7 adds 4 and writes nothing (7 % 3 = 1), so
        // its load must report 4 added.
        const int added = 1 + step % 4;
        for (int i = 0; i < added; ++i) {
            v += 7;
            ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + step * 10 + i, 5000 + (step * 3 + i) % 5, v)));
        }
        if (step % 3 == 2) m_tickStore->WriteStkCaches({m_stk});
        // The flag goes both ways: 1 asks for an incremental load, and on return it tells whether
        // that was done (1) or the arrays were rebuilt (0). It is therefore set again before each
        // load.
        incremental = 1;
        m_tickStore->LoadTicks(m_stk, live, incremental, 0);
        // Ticks that went to the day file since the last load make the next load rebuild.
        if (step > 0 && step % 3 != 2) {
            EXPECT_EQ(incremental, 1) << step;
            EXPECT_EQ(live.GetAdded(), added) << step;
        }
        {
            // Empties the loaded ticks under the tick lock, so the comparison load cannot continue
            // from what the load into live left there and has to rebuild, although it asks for an
            // incremental load too.
            CMyCriticalSection guard(m_stk->GetTickLock());
            m_stk->GetTickLoaded().clear();
        }
        CStkTickData rebuilt(0);
        int full = 1;
        m_tickStore->LoadTicks(m_stk, rebuilt, full, 0);
        EXPECT_EQ(full, 0) << step;
        ASSERT_TRUE(SameArrays(live, rebuilt)) << step;
    }
}

TEST_F(TickStoreTest, IndexArraysAreRebuiltAndRecallLoadsNothing)
{
    BindToClass(*m_stk, STK_KIND_INDEX);
    ASSERT_TRUE(m_tickStore->Open());
    stg::struTICK tick = MakeTick(kTickDay, 1800000, 100);
    const WORD counts[2] = {310, 420};
    // An index tick carries two counts at byte 30 and two totals at byte 38. Offset 38 is no
    // multiple of 8, so the values are copied in rather than written through a wider pointer.
    std::memcpy(reinterpret_cast<BYTE*>(&tick) + 30, counts, sizeof counts);
    const ULONGLONG totals[2] = {5555, 6666};  // ask total, bid total
    std::memcpy(reinterpret_cast<BYTE*>(&tick) + 38, totals, sizeof totals);
    ASSERT_TRUE(Append(m_stk, tick));

    CStkTickData ticks(0);
    int incremental = 1;
    m_tickStore->LoadTicks(m_stk, ticks, incremental, 0);
    ASSERT_EQ(ticks.GetCount(), 1);
    // The stored tick has the ask total first, the converted record the bid total, so 6666 comes
    // out at index 0.
    EXPECT_EQ(float{ticks[0].fBidVolume[0]}, 6666);
    EXPECT_EQ(float{ticks[0].fBidVolume[1]}, 5555);
    WORD read[2];
    std::memcpy(read, reinterpret_cast<const BYTE*>(&ticks[0]) + kIndexAdvanceOffset, sizeof read);
    EXPECT_EQ(read[0], 310);
    EXPECT_EQ(read[1], 420);

    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 1, 1800100, 120)));
    // The array already holds a record and an incremental load is asked for, yet an index is
    // rebuilt and the flag comes back 0.
    incremental = 1;
    m_tickStore->LoadTicks(m_stk, ticks, incremental, 0);
    EXPECT_EQ(incremental, 0);
    EXPECT_EQ(ticks.GetCount(), 2);

    const std::vector<tagTICKDATA> before = Converted(ticks);
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 2, 1800200, 130)));
    incremental = 1;
    // The last argument, 1, makes this a recall: a third tick is pending, but the arrays keep
    // their two records byte for byte and the flag stays 1.
    m_tickStore->LoadTicks(m_stk, ticks, incremental, 1);
    EXPECT_EQ(incremental, 1);
    EXPECT_EQ(ticks.GetCount(), 2);
    EXPECT_EQ(std::memcmp(before.data(), ticks.GetData(), before.size() * sizeof(tagTICKDATA)), 0);
}

TEST_F(TickStoreTest, ClearingAndReset)
{
    ASSERT_TRUE(m_tickStore->Open());
    // Puts a tick in each stage: volume 1 in the day file, 2 in the pending list, 3 in a queued
    // block. After DeleteStkTicks neither the count nor the last time may show them, and Flush
    // must still succeed.
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay, 5000, 1)));
    m_tickStore->WriteStkCaches({m_stk});
    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 1, 5000, 2)));
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(TickList{MakeTick(kTickDay + 2, 5000, 3)}));
    m_tickStore->DeleteStkTicks(m_stk);
    EXPECT_EQ(m_tickStore->GetTickCount(m_stk), 0);
    EXPECT_EQ(m_tickStore->GetLastTickTime(m_stk), 0);
    EXPECT_TRUE(m_tickStore->Flush());

    ASSERT_TRUE(Append(m_stk, MakeTick(kTickDay + 3, 5000, 4)));
    m_tickStore->WriteStkCaches({m_stk});
    // ResetAll reaches beyond the current day file, so a back-fill date, a side file and an older
    // day file are set up for it to clear.
    m_market->m_feedState.nBackfillDate = kTickDate;
    WriteAll(MarketFolder() + "/tick.resend", "x");
    WriteAll(MarketFolder() + "/tick20240301.qdb", "x");
    m_tickStore->ResetAll();
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.qdb"));
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick20240301.qdb"));
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.resend"));
    EXPECT_EQ(m_market->m_feedState.nBackfillDate, 0);
    EXPECT_EQ(m_tickStore->GetTickCount(m_stk), 0);
}

}  // namespace
