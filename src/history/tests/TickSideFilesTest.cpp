/*
 * Checks the two files that carry ticks over a restart: tick.cache with the pending ticks and
 * tick.resend with queued blocks, the back-fill position and minute prices. Helpers build the
 * expected bytes independently of the store, so the tests can compare what it writes and feed it
 * variants it must refuse. Both files share a header whose CRC covers everything after it. A file
 * is normally used up by loading it, and the tests also pin down when it is set aside or left in
 * place instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TickTestSupport.h"
#include "history/TickSideFiles.h"
#include "storage/Crc32.h"

namespace {

namespace fs = std::filesystem;

// Appends the value's bytes as they lie in memory. Calls name the type explicitly where a literal
// would otherwise choose the width of the field.
template <class T>
void Put(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Get(const std::string& bytes, size_t at)
{
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Writes a key as a fixed field of 24 bytes padded with zeros. The key must not be longer, or the
// field would grow and shift everything behind it.
void PutKey(std::string& bytes, const std::string& key)
{
    std::string field(24, '\0');
    field.replace(0, key.size(), key);
    bytes += field;
}

// A block is its tick count followed by the raw tick records.
void PutTicks(std::string& bytes, const TickList& ticks)
{
    Put<LONG>(bytes, static_cast<LONG>(ticks.size()));
    bytes.append(reinterpret_cast<const char*>(ticks.data()), ticks.size() * sizeof(stg::struTICK));
}

// A side file: type, version, the CRC of everything after it, then the rest.
std::string SideFile(LONG type, UINT version, const std::string& rest)
{
    std::string bytes;
    Put(bytes, type);
    Put(bytes, version);
    Put<UINT>(bytes, stg::Crc32(rest.data(), rest.size()));
    return bytes + rest;
}

// Adds builders for the two file bodies and for the report file. The bodies leave out the header,
// which SideFile puts in front, so a test can alter a body and still get a matching CRC.
class TickSideFilesTest : public TickStoreTest {
protected:
    std::string CachePath() const { return m_tickStore->GetSideFilePath(kTickCacheFile); }
    std::string ResendPath() const { return m_tickStore->GetSideFilePath(kTickResendFile); }
    std::string ReportPath() const { return m_tickStore->GetSideFilePath("report.dat"); }
    // The stamp lies at byte 8, between zeros and filler. A tick.resend carries the same value to
    // show which report it belongs to.
    void WriteReport(UINT stamp)
    {
        std::string report(8, '\0');
        Put(report, stamp);
        report += std::string(20, 'r');
        WriteAll(MarketFolder() + "/report.dat", report);
    }
    static void AddGroup(std::string& rest, const std::string& key, const TickList& ticks)
    {
        PutKey(rest, key);
        PutTicks(rest, ticks);
    }
    // The body starts with the number of groups and the key length, so the key length sits at byte
    // 4, where the damage test replaces it.
    static std::string CacheRest(LONG count, const std::string& groups)
    {
        std::string rest;
        Put<LONG>(rest, count);
        Put<LONG>(rest, 24);
        return rest + groups;
    }
    // The stamp exists from version 260 on; older files go straight from the back-fill time to the
    // blocks.
    static std::string ResendRest(LONG count, UINT version, UINT stamp, const std::string& groups)
    {
        std::string rest;
        Put<LONG>(rest, count);
        Put<LONG>(rest, 24);
        Put<LONG>(rest, kTickDate);
        Put<LONG>(rest, 93000);
        if (version >= 260) Put<UINT>(rest, stamp);
        return rest + groups;
    }
};

TEST_F(TickSideFilesTest, CacheIsWrittenByteForByte)
{
    const StkHandle other = AddStk("1101");
    const TickList mine = {MakeTick(kTickDay, 5000, 10), MakeTick(kTickDay + 1, 5010, 12)};
    const TickList its = {MakeTick(kTickDay + 2, 3000, 7)};
    for (const stg::struTICK& t : mine) ASSERT_TRUE(Append(m_stk, t));
    ASSERT_TRUE(Append(other, its[0]));
    ASSERT_TRUE(m_tickStore->SaveCache());

    std::string groups;
    AddGroup(groups, "TW1101", its);  // the market's order
    AddGroup(groups, "TW2330", mine);
    EXPECT_EQ(ReadAll(MarketFolder() + "/tick.cache"), SideFile(kTickCacheType, 259, CacheRest(2, groups)));
    EXPECT_EQ(Pending(m_stk).size(), 2u) << "saving changes nothing";
}

TEST_F(TickSideFilesTest, ResendIsWrittenByteForByte)
{
    WriteReport(0xDEADBEEF);
    m_market->m_feedState.nBackfillDate = kTickDate;
    m_market->m_feedState.nBackfillTime = 93000;
    const TickList first = {MakeTick(kTickDay, 5000, 10)}, second = {MakeTick(kTickDay + 9, 5010, 20)};
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(first));
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(second));
    // The prices are given out of order, but the map sorts them, so minute 540 comes first in the
    // file.
    m_stk->SetMinutePrices(std::make_shared<std::map<int, float>>(std::map<int, float>{{541, 50.5f}, {540, 50.0f}}));
    ASSERT_TRUE(m_tickStore->SaveResend());

    std::string groups;
    // Each queued block keeps its own group, in the order of queuing, even for the same security.
    // The count in the body is therefore the number of blocks, here 2, and the minute prices that
    // follow are not part of it.
    AddGroup(groups, "TW2330", first);
    AddGroup(groups, "TW2330", second);
    PutKey(groups, "TW2330");
    Put<LONG>(groups, 2);
    for (const auto& [minute, price] : {std::pair{540, 50.0f}, std::pair{541, 50.5f}}) {
        Put<LONG>(groups, minute);
        Put<float>(groups, price);
    }
    EXPECT_EQ(ReadAll(MarketFolder() + "/tick.resend"), SideFile(kTickResendType, 261, ResendRest(2, 261, 0xDEADBEEF, groups)));
}

TEST_F(TickSideFilesTest, NothingToKeepWritesNothing)
{
    WriteAll(MarketFolder() + "/tick.resend", "earlier");
    // Having nothing to save counts as success, and a file left from before is not overwritten or
    // removed.
    EXPECT_TRUE(m_tickStore->SaveResend());
    EXPECT_TRUE(m_tickStore->SaveCache());
    EXPECT_EQ(ReadAll(MarketFolder() + "/tick.resend"), "earlier");
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.cache"));
}

TEST_F(TickSideFilesTest, RestartRestoresCachesBlocksBackFillAndMinutePrices)
{
    // The report must exist before saving, as the resend file is accepted later only if its stamp
    // agrees.
    WriteReport(77);
    // The pending ticks are later than the block and their volumes go on rising (5, 9, 30, 31), so
    // the flush at the end can keep all four.
    const TickList pending = {MakeTick(kTickDay + 20, 5000, 30), MakeTick(kTickDay + 21, 5005, 31)};
    const TickList block = {MakeTick(kTickDay, 4990, 5), MakeTick(kTickDay + 3, 4995, 9)};
    for (const stg::struTICK& t : pending) ASSERT_TRUE(Append(m_stk, t));
    m_tickStore->QueueTicks(m_stk, std::make_shared<TickList>(block));
    m_market->m_feedState.nBackfillDate = kTickDate;
    m_market->m_feedState.nBackfillTime = 91500;
    const std::map<int, float> minutes = {{0, 49.9f}, {1, 50.1f}};
    m_stk->SetMinutePrices(std::make_shared<std::map<int, float>>(minutes));
    ASSERT_TRUE(m_tickStore->SaveCache());
    ASSERT_TRUE(m_tickStore->SaveResend());

    // The next start: nothing in memory.
    {
        // Everything the files should bring back is wiped first; otherwise the checks below would
        // pass on what was still in memory.
        CMyCriticalSection guard(m_stk->GetTickLock());
        m_stk->GetTickSummary().clear();
        m_stk->LastPendingTickKey() = 0;
    }
    m_stk->SetMinutePrices(nullptr);
    m_market->m_feedState.nBackfillDate = m_market->m_feedState.nBackfillTime = 0;
    m_tickStore = MakeTickStore();
    ASSERT_TRUE(m_tickStore->Open());

    EXPECT_TRUE(SameTicks(Pending(m_stk), pending));
    EXPECT_EQ(m_stk->LastPendingTickKey(), static_cast<ULONGLONG>(pending.back().key));
    EXPECT_EQ(m_market->m_feedState.nBackfillDate, kTickDate);
    EXPECT_EQ(m_market->m_feedState.nBackfillTime, 91500);
    ASSERT_NE(m_stk->GetMinutePrices(), nullptr);
    EXPECT_EQ(*m_stk->GetMinutePrices(), minutes);
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.cache"));
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.resend"));
    // The flush brings the restored block and the restored pending ticks together in the day's
    // storage, in time order.
    ASSERT_TRUE(m_tickStore->Flush());
    TickList all = block;
    all.insert(all.end(), pending.begin(), pending.end());
    EXPECT_TRUE(SameTicks(Stored(m_stk), all));
}

TEST_F(TickSideFilesTest, DamagedCachesAreReportedAndSetAside)
{
    std::string groups;
    AddGroup(groups, "TW2330", {MakeTick(kTickDay, 5000, 1)});
    const std::string good = SideFile(kTickCacheType, 259, CacheRest(1, groups));
    std::string badCrc = good;
    // One flipped bit in the last tick leaves the length and the header intact, so only the CRC
    // can notice it.
    badCrc.back() ^= 1;
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;  // null: none
        bool setAside;
    };
    // An old version is dropped silently, while the others are renamed and reported. Except for
    // the flipped bit and the cut header, the CRC is computed over the altered body, so the file
    // gets past that check. The key length becomes 65535, far beyond the data, and 10 bytes are
    // less than the 12 of the header.
    const Case cases[] = {
        {"old version", SideFile(kTickCacheType, 258, CacheRest(1, groups)), nullptr, false},
        {"wrong type", SideFile(-84, 259, CacheRest(1, groups)), kSideFileFormatError, true},
        {"damaged", badCrc, kSideFileCrcError, true},
        {"count past the end", SideFile(kTickCacheType, 259, CacheRest(2, groups)), kSideFileIncomplete, true},
        {"key length past the end", SideFile(kTickCacheType, 259, CacheRest(1, groups).replace(4, 4, "\xff\xff\x00\x00", 4)),
         kSideFileIncomplete, true},
        {"cut header", good.substr(0, 10), kSideFileIncomplete, true},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each case, as the checks below expect exactly one or none.
        GetRecordingUiSink().Clear();
        WriteAll(MarketFolder() + "/tick.cache", c.bytes);
        EXPECT_FALSE(m_tickStore->LoadCache()) << c.name;
        // This also holds for the count of 2, where the first group is complete: a file that
        // breaks off later must not leave part of its ticks behind.
        EXPECT_TRUE(Pending(m_stk).empty()) << c.name;
        EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.cache")) << c.name;
        EXPECT_EQ(fs::exists(MarketFolder() + "/tick.cache.err"), c.setAside) << c.name;
        const std::vector<std::string> messages = Messages();
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.name;
            EXPECT_EQ(messages[0], CachePath() + c.message) << c.name;
        } else {
            EXPECT_TRUE(messages.empty()) << c.name;
        }
        // A leftover would make the next case seem to have been set aside.
        fs::remove(MarketFolder() + "/tick.cache.err");
    }
    WriteAll(MarketFolder() + "/tick.cache", good);
    EXPECT_TRUE(m_tickStore->LoadCache());
    EXPECT_EQ(Pending(m_stk).size(), 1u);
}

TEST_F(TickSideFilesTest, ResendBelongsToTheCurrentReport)
{
    WriteReport(5);
    std::string groups;
    AddGroup(groups, "TW2330", {MakeTick(kTickDay, 5000, 1)});
    AddGroup(groups, "TW9999", {MakeTick(kTickDay, 5000, 1)});  // no such security: skipped
    struct Case {
        const char* name;
        UINT version;
        UINT stamp;
        bool read;
        bool kept;  // the file stays, as ".err" for a later program's
    };
    // The report's stamp is 5, so stamp 6 means another report and the file is deleted without a
    // message. Version 261 also loads without the minute prices at its end.
    const Case cases[] = {
        {"later program", 262, 5, false, true},
        {"other report", 260, 6, false, false},
        {"same report", 260, 5, true, false},
        {"version 259, written the same day as report.dat", 259, 0, true, false},
        {"version 261", 261, 5, true, false},
    };
    for (const Case& c : cases) {
        GetRecordingUiSink().Clear();
        // Ticks and back-fill date from the case before must go, or a refused file would seem to
        // have been read.
        m_tickStore->ClearStks({m_stk});
        m_market->m_feedState.nBackfillDate = 0;
        WriteAll(MarketFolder() + "/tick.resend", SideFile(kTickResendType, c.version, ResendRest(2, c.version, c.stamp, groups)));
        EXPECT_EQ(m_tickStore->LoadResend(false), c.read) << c.name;
        EXPECT_TRUE(Messages().empty()) << c.name;
        EXPECT_EQ(m_market->m_feedState.nBackfillDate, c.read ? kTickDate : 0) << c.name;
        // A refused file leaves the security without ticks, for which the last tick time is 0.
        EXPECT_EQ(m_tickStore->GetLastTickTime(m_stk), c.read ? kTickDay : 0) << c.name;
        EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.resend")) << c.name;
        EXPECT_EQ(fs::exists(MarketFolder() + "/tick.resend.err"), c.kept) << c.name;
        fs::remove(MarketFolder() + "/tick.resend.err");
    }
    // A file without blocks after a start without tick.cache waits for the next start.
    WriteAll(MarketFolder() + "/tick.resend", SideFile(kTickResendType, 261, ResendRest(0, 261, 5, "")));
    EXPECT_TRUE(m_tickStore->LoadResend(false));
    EXPECT_TRUE(fs::exists(MarketFolder() + "/tick.resend"));
    // With true the same file, though it has no blocks, is used up and removed.
    EXPECT_TRUE(m_tickStore->LoadResend(true));
    EXPECT_FALSE(fs::exists(MarketFolder() + "/tick.resend"));
}

}  // namespace
