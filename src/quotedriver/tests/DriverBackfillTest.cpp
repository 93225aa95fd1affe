// Data packages (packets 50 to 52) and the tick back-fill (53 to 57): what the driver is asked,
// what reaches the installer, the securities' quotes and the tick store, and the status texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "BaseObject/SessionTime.h"
#include "BaseObject/StkReport.h"
#include "V6TestPackets.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/tests/TestFolder.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"
#include "platform/sys/UiService.h"
#include "quotedriver/StkDrvData.h"
#include "storage/QdbLayout.h"

namespace {

using Bytes = std::vector<BYTE>;
constexpr int kDate = 20240315;

// The clock source is a plain function pointer that can carry no state, so the time lives in a
// global. It stands still until Advance moves it.
LONGLONG g_wallMs = 0;
LONGLONG FakeWallClock()
{
    return g_wallMs;
}

// A table whose header holds a package version.
class CValueStorage : public CRecordingStorage {
public:
    explicit CValueStorage(LONGLONG value) : m_value(value) {}
    // The value is compared with the version in a package offer, so a test sets what the program
    // appears to hold.
    LONGLONG GetUserValue() override { return m_value; }
    LONGLONG m_value;
};

// Builds the packet bytes from the record itself, so a test names fields instead of counting
// offsets.
template <class T>
Bytes Body(const T& record)
{
    Bytes bytes;
    AppendWire(bytes, record);
    return bytes;
}

Bytes Offer(const char* market, std::initializer_list<tagDRV_PACKAGE_ENTRY> entries)
{
    tagDRV_PACKAGE_OFFER head {};
    WriteCp950Field(head.szMarket, market);
    // The count is a single byte on the wire, so an offer built here must stay below 256 entries.
    head.nCount = static_cast<std::uint8_t>(entries.size());
    Bytes bytes = Body(head);
    for (const tagDRV_PACKAGE_ENTRY& entry : entries)
        AppendWire(bytes, entry);
    return bytes;
}

Bytes Position(const char* market, int date, int time)
{
    tagDRV_BACKFILL_POS pos {};
    WriteCp950Field(pos.szMarket, market);
    pos.nDate = date;
    pos.nTime = time;
    return Body(pos);
}

// A command as the driver receives it: its number and the 11-byte position.
Bytes BackfillCommand(int command, const char* market, int date, int time)
{
    Bytes bytes;
    // The number takes the first four bytes, so the market field of a captured command begins at
    // byte 4.
    AppendWire<std::int32_t>(bytes, command);
    const Bytes body = Position(market, date, time);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

tagDRV_BACKFILL_TICK Tick(int time, int price, int volume)
{
    tagDRV_BACKFILL_TICK tick {};
    tick.nDate = kDate;
    tick.nTime = time;
    tick.nFlags = 2;
    tick.nPrice = price;
    tick.nVolume = volume;
    // Each word repeats one byte of its own, from 0x01 to 0x08. A stored tick therefore shows
    // which word went where, and byte order cannot hide a mix-up.
    for (int i = 0; i < 8; ++i)
        tick.nWords[i] = 0x01010101 * (i + 1);
    return tick;
}

// An entry of the back-fill area: its length, the code and the ticks.
Bytes Entry(const char* code, const std::vector<tagDRV_BACKFILL_TICK>& ticks)
{
    Bytes bytes;
    // The length covers the code field and the ticks but not its own four bytes. The decoder steps
    // from entry to entry by it.
    AppendWire<std::int32_t>(bytes, static_cast<std::int32_t>(kDrvBackfillCodeBytes + sizeof(tagDRV_BACKFILL_TICK) * ticks.size()));
    char name[kDrvBackfillCodeBytes] = {};
    WriteCp950Field(name, code);
    AppendWireBytes(bytes, name, sizeof name);
    for (const tagDRV_BACKFILL_TICK& tick : ticks)
        AppendWire(bytes, tick);
    return bytes;
}

// The progress is in tenths of a percent, so 250 reads as 25.0% and 1000 as finished; 1001 marks a
// position report. The market is fixed to TW.
Bytes Backfill(std::uint16_t progress, std::initializer_list<Bytes> entries, int extraLength = 0)
{
    tagDRV_BACKFILL_HEAD head {};
    WriteCp950Field(head.szMarket, "TW");
    head.nProgress = progress;
    Bytes area;
    for (const Bytes& entry : entries)
        area.insert(area.end(), entry.begin(), entry.end());
    // A positive extraLength makes the head claim more bytes than follow, which is how a test
    // forges an area that runs past its packet.
    head.nLength = static_cast<std::int32_t>(area.size()) + extraLength;
    Bytes bytes = Body(head);
    bytes.insert(bytes.end(), area.begin(), area.end());
    return bytes;
}

// Feeds packets straight into the driver object and records what comes out: commands through the
// tap, packages through a joined installer entry, and ticks and statuses through the fake market
// and host. The driver objects are shared by the whole process, so whatever SetUp installs
// TearDown must take out again.
class DriverBackfillTest : public V6DecoderTest {
protected:
    void SetUp() override
    {
        V6DecoderTest::SetUp();
        ASSERT_TRUE(GetStkDrvData().Initialize(600000));
        // The tap collects the raw bytes of each command, so the tests can compare number and body
        // exactly.
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) { m_commands.push_back(command); });
        SetWallClockSource(&FakeWallClock);
        // This is 01:30 UTC on 15 March 2024, or 09:30 at eight hours east of UTC, on the day that
        // kDate names.
        g_wallMs = 1710466200000LL;
        m_host.m_strInstallDir = m_folder.Path();
        m_stk = m_market.Add("2330", STK_KIND_STOCK);
        // An installer has to be joined, because package offers go unanswered without one.
        GetStkDrv().Entries().addDownloadPackage.Join(
            "tests", 0, [this](const tagDRV_PACKAGE& package) { m_packages.push_back(Body(package)); });
    }
    void TearDown() override
    {
        // One test has already left under this name by the time it gets here, so leaving twice
        // must be allowed.
        GetStkDrv().Entries().addDownloadPackage.Leave("tests");
        SetWallClockSource(nullptr);
        GetStkDrvData().SetCommandTap(nullptr);
        GetStkDrvData().Release();
        // Deferred back-fill entries can outlive a test; the check test leaves one of another
        // market. Draining until nothing is left keeps them out of the next test.
        while (GetStkDrvData().DrainBackfill() != 0) {
        }
        // The texts are members of the shared driver object and would otherwise still be there
        // when the next test starts.
        GetStkDrv().m_strBackfillStatus.clear();
        GetStkDrv().m_strDownloadStatus.clear();
        V6DecoderTest::TearDown();
    }
    void Packet(int type, const Bytes& body) { GetStkDrv().OnPackagePacket(type, body.data(), static_cast<int>(body.size())); }
    void Advance(int seconds) { g_wallMs += 1000LL * seconds; }
    void WritePackage(const std::string& name, const char* market, int kind, LONGLONG value, WORD tag = stg::kFileTag)
    {
        // An output file stream does not create missing folders, so without this the write would
        // fail silently.
        std::filesystem::create_directories(m_folder.Path() + "/System/download");
        stg::struFileHeader header {};
        header.wTag = tag;
        // Exactly two bytes are copied, so the market name needs at least two characters; the rest
        // of the field stays zero from the initializer.
        std::memcpy(header.szMarket, market, 2);
        header.byKind = static_cast<BYTE>(kind);
        header.llUserValue = value;
        // Only a header is written, since the version check needs no records. The temporary stream
        // closes at the end of the statement, so the file is complete before a packet is decoded.
        std::ofstream(m_folder.Path() + "/System/download/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(&header), sizeof header);
    }

    CTestFolder m_folder;
    StkHandle m_stk;
    std::vector<DriverBytes> m_commands;
    std::vector<Bytes> m_packages;
};

TEST_F(DriverBackfillTest, PackagesAreAskedForWhenTheOfferIsNewerThanWhatIsHeld)
{
    // Market "00" stands for the shared tables, so its kind 5 is looked up in the store and not in
    // a market.
    m_store.m_sharedStorages[5] = std::make_shared<CValueStorage>(100);
    m_market.m_storages[4] = std::make_shared<CValueStorage>(300);
    // The reply names the version held, not the one offered: an offer of 101 against 100 asks with
    // 100. A missing table counts as -1, so an offer of 0 is wanted and one of -2 is not. The last
    // case claims two entries but carries four bytes, less than one entry.
    const struct {
        const char* what;
        Bytes offer;
        Bytes wanted;  // the command's body; empty: nothing is sent
    } cases[] = {
        {"kinds 5 and 6 together", Offer("00", {{5, 900}, {6, 900}}), {}},
        {"kind 5 alone, newer", Offer("00", {{5, 101}}), Offer("00", {{5, 100}})},
        {"kind 5 alone, the same", Offer("00", {{5, 100}}), {}},
        {"a kind without a table", Offer("00", {{7, 0}}), Offer("00", {{7, -1}})},
        {"a market's table", Offer("TW", {{4, 301}, {6, 5}, {3, -2}}), Offer("TW", {{4, 300}})},
        {"an unknown market", Offer("XX", {{4, 999}}), {}},
        {"entries beyond the packet", Bytes {'0', '0', 0, 2, 1, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_commands.clear();
        Packet(50, c.offer);
        if (c.wanted.empty()) {
            EXPECT_TRUE(m_commands.empty());
            continue;
        }
        Bytes command;
        AppendWire<std::int32_t>(command, DRV_CMD_PACKAGES_WANTED);
        command.insert(command.end(), c.wanted.begin(), c.wanted.end());
        // The wanted kinds of an offer travel together in one command, so exactly one is expected
        // however many entries there were.
        ASSERT_EQ(m_commands.size(), 1u);
        EXPECT_EQ(m_commands[0], command);
    }

    // Without an installer nothing is asked for.
    GetStkDrv().Entries().addDownloadPackage.Leave("tests");
    m_commands.clear();
    Packet(50, Offer("TW", {{4, 999}}));
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(DriverBackfillTest, ADownloadedPackageCountsWithItsOwnVersionUntouched)
{
    // The table holds version 100 while the file written below says 500, so the version in the
    // reply shows which of the two was used.
    m_market.m_storages[4] = std::make_shared<CValueStorage>(100);
    EXPECT_EQ(GetStkDrv().GetPackagePath("TW", 4), m_folder.Path() + "\\System\\download\\TW-DAY.qdb");
    // A kind without a package name gives an empty path instead of a made-up file name.
    EXPECT_EQ(GetStkDrv().GetPackagePath("TW", 99), "");
    const struct {
        const char* what;
        const char* market;
        int kind;
        WORD tag;
        LONGLONG offered;
        LONGLONG held;  // -2: not asked for
    } cases[] = {
        {"offered below the file", "TW", 4, stg::kFileTag, 400, -2},
        {"offered above the file", "TW", 4, stg::kFileTag, 600, 500},
        {"not a table", "TW", 4, 0x1234, 400, 100},
        {"another kind's table", "TW", 3, stg::kFileTag, 400, 100},
        {"another market's table", "TO", 4, stg::kFileTag, 400, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WritePackage("TW-DAY.qdb", c.market, c.kind, 500, c.tag);
        // The file is compared byte for byte afterwards, because checking its version must neither
        // rewrite it nor set it aside under another name, even when its header does not match.
        const std::string before = ReadBytes(m_folder.Path() + "/System/download/TW-DAY.qdb");
        m_commands.clear();
        Packet(50, Offer("TW", {{4, c.offered}}));
        if (c.held == -2) {
            EXPECT_TRUE(m_commands.empty());
        } else {
            ASSERT_EQ(m_commands.size(), 1u);
            // The version follows the command number, the four-byte offer head and the entry's
            // kind, four bytes each, so it starts at byte 12.
            EXPECT_EQ(ReadWire<std::int64_t>(m_commands[0].data() + 4 + 4 + 4), c.held);
        }
        EXPECT_EQ(ReadBytes(m_folder.Path() + "/System/download/TW-DAY.qdb"), before);
        EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "/System/download/TW-DAY.qdb.err"));
    }
}

TEST_F(DriverBackfillTest, DownloadProgressTextsAndTheInstallersPackage)
{
    tagDRV_PROGRESS progress {};
    WriteCp950Field(progress.szMarket, "TW");
    progress.nFileKind = 0x104;  // the low byte names the kind
    progress.nTotal = 1000;
    progress.nValue = 0x1122334455667788LL;
    progress.bUpdate = 1;
    progress.bInstallFlag = 7;
    const struct {
        int received;
        int mode;
        std::vector<std::pair<int, std::string>> statuses;
        std::string pending;
    } cases[] = {
        {999, 0, {{2, "【電傳-> TW-4: 99.9%】"}}, "【電傳-> TW-4: 99.9%】"},
        {999, 0, {}, "【電傳-> TW-4: 99.9%】"},  // unchanged: the frame is not told again
        {250, 1, {{2, "【雲電傳-> TW-4: 25.0%】"}}, "【雲電傳-> TW-4: 25.0%】"},
        {250, -1, {{2, "【電傳-> TW-4: 暫停】"}}, "【電傳-> TW-4: 暫停】"},
        {1000, 5, {{2, "【-> TW-4: 100%】"}, {2, ""}}, ""},
    };
    std::string shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        // The host reports what the status bar shows at present. Carrying the previous text
        // forward is what makes the second case an unchanged one, which must send nothing.
        m_host.m_shownStatus[2] = shown;
        m_host.m_wnd.m_statuses.clear();
        progress.nReceived = c.received;
        progress.nMode = c.mode;
        Packet(51, Body(progress));
        // The queue has to be emptied before the comparison, because statuses reach the window
        // through it.
        PumpWaitingMessages();
        EXPECT_EQ(m_host.m_wnd.m_statuses, c.statuses);
        EXPECT_EQ(GetStkDrv().m_strDownloadStatus, c.pending);
        shown = GetStkDrv().m_strDownloadStatus;
    }

    // The same record sent as packet 52 goes to the installer as a package instead of becoming a
    // status text.
    Packet(52, Body(progress));
    tagDRV_PACKAGE package {};
    WriteCp950Field(package.szMarket, "TW");
    package.nFileKind = 0x104;
    package.nValue = progress.nValue;
    package.nUpdate = 1;
    package.bInstallFlag = 7;
    package.bTransfer = 1;
    // The records are compared as bytes, so a field that was missed or filled wrongly shows up
    // without being named here.
    EXPECT_EQ(m_packages, std::vector<Bytes> {Body(package)});
    // Neither an unknown market nor a body of 36 zero bytes may reach the installer, so the count
    // stays at the one package from before.
    WriteCp950Field(progress.szMarket, "XX");
    Packet(52, Body(progress));
    Packet(52, Bytes(36));
    EXPECT_EQ(m_packages.size(), 1u);
}

TEST_F(DriverBackfillTest, BackfillProgressTextsAndTheFinishedBackfillsPoll)
{
    m_host.m_wnd.m_statuses.clear();
    // At 999 the back-fill is still running: a text appears, but the driver is not polled yet.
    Packet(54, Backfill(999, {}));
    EXPECT_EQ(GetStkDrv().m_strBackfillStatus, "【TICK回補 -> TW 99.9%】");
    EXPECT_TRUE(m_commands.empty());
    // The bar now shows the 99.9% text. The finishing packet must therefore show 100% and then
    // clear it, which gives the three statuses below.
    m_host.m_shownStatus[1] = GetStkDrv().m_strBackfillStatus;
    Packet(54, Backfill(1000, {}));
    PumpWaitingMessages();
    const std::vector<std::pair<int, std::string>> statuses = {
        {1, "【TICK回補 -> TW 99.9%】"}, {1, "【TICK回補 -> TW 100%】"}, {1, ""}};
    EXPECT_EQ(m_host.m_wnd.m_statuses, statuses);
    EXPECT_EQ(m_market.m_state.bBackfilling, 1);
    // A finished back-fill leaves the watch off. Only the position report that follows turns it
    // on.
    EXPECT_EQ(m_market.m_state.tBackfillWatch, 0);
    // The poll carries a zero date and time, since it asks about the market and proposes no
    // starting point.
    EXPECT_EQ(m_commands, std::vector<DriverBytes> {BackfillCommand(DRV_CMD_BACKFILL_POLL, "TW", 0, 0)});

    // A position report starts the watch.
    Bytes report = Backfill(1001, {});
    // The position follows the head as one number, yyyymmddhhmm. 202403151034 splits into 20240315
    // and 1034, and the time becomes 103400 with zero seconds.
    AppendWire<std::int64_t>(report, 202403151034LL);
    Packet(54, report);
    EXPECT_EQ(m_market.m_state.nBackfillDate, kDate);
    EXPECT_EQ(m_market.m_state.nBackfillTime, 103400);
    EXPECT_EQ(m_market.m_state.tBackfillWatch, Time32Now());

    // A text is cut to its 80-byte buffer at a character's end.
    m_host.m_strMarketName = std::string(46, 'x') + "上市上市上市上市上市";
    Packet(54, Backfill(250, {}));
    const std::string& cut = GetStkDrv().m_strBackfillStatus;
    // The opening text takes 14 bytes in code page 950 and the name's letters 46, which makes 60.
    // Nine of the two-byte characters bring it to 78; a tenth would need 80 and leave no room for
    // the terminator.
    EXPECT_EQ(Cp950Length(cut), 78u);
    EXPECT_EQ(cut, "【TICK回補 -> " + std::string(46, 'x') + "上市上市上市上市上");
}

TEST_F(DriverBackfillTest, BackfilledTicksAreStoredUpToTheLiveFeed)
{
    // The security's own volume stays the same in every case, so the differences come from the
    // live ticks alone.
    m_stk->GetReport().fVolume = 1500;
    const struct {
        const char* what;
        std::vector<int> live;  // cumulative volumes of the live ticks
        std::size_t stored;
    } cases[] = {
        {"no live ticks", {}, 3},
        {"the live feed holds the second", {2000}, 1},
        {"the live feed begins later", {2500}, 2},
        {"the live feed holds every one", {500}, 1},
    };
    // The volumes are cumulative and serve to line up the two feeds. A first live volume of 2000
    // leaves only the tick of 1000 to store, and 2500 leaves those of 1000 and 2000. With 500 no
    // tick lies below it, yet one is still expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_market.m_queued.clear();
        {
            // The summary is filled under the tick lock, and the block ends before the packet goes
            // in, so the lock is not held while the decoder runs.
            CMyCriticalSection guard(m_stk->GetTickLock());
            m_stk->GetTickSummary().clear();
            for (int volume : c.live) {
                stg::struTICK tick {};
                tick.volume = static_cast<ULONGLONG>(volume);
                m_stk->GetTickSummary().push_back(tick);
            }
        }
        Packet(54, Backfill(500, {Entry("2330", {Tick(93000, 60000, 1000), Tick(93001, 60100, 2000),
                                                 Tick(93002, 60200, 3000)})}));
        if (c.stored == 0) {
            EXPECT_TRUE(m_market.m_queued.empty());
            continue;
        }
        // An entry gives one batch, however many ticks are in it.
        ASSERT_EQ(m_market.m_queued.size(), 1u);
        EXPECT_EQ(m_market.m_queued[0].size(), c.stored);
    }
}

TEST_F(DriverBackfillTest, StoredTicksFollowTheLayoutOfTheirClass)
{
    const StkHandle index = m_market.Add("1A0001", STK_KIND_INDEX);
    Packet(54, Backfill(500, {Entry("2330", {Tick(93000, 60000, -5)}), Entry("1A0001", {Tick(93000, 1700000, 7)})}));
    ASSERT_EQ(m_market.m_queued.size(), 2u);
    // Builds the part that stock and index ticks share: stamp at byte 0, format at 8, price at 9,
    // volume at 13 and amount at 21. Fields are copied in because the packed layout leaves them
    // unaligned.
    auto expected = [](int price, LONGLONG volume) {
        Bytes bytes(110);
        const LONGLONG stamp = MakeTimestamp(kDate, 93000);
        std::memcpy(bytes.data(), &stamp, 8);
        bytes[8] = 2;  // the display decimals stand for a missing price format
        std::memcpy(bytes.data() + 9, &price, 4);
        std::memcpy(bytes.data() + 13, &volume, 8);
        // Words 0 and 1 together form the eight-byte amount.
        const std::int32_t words[2] = {0x01010101, 0x02020202};
        std::memcpy(bytes.data() + 21, words, 8);
        return bytes;
    };
    // The negative volume shows that the sign is carried into all eight bytes; widening without
    // the sign would leave the upper four at zero.
    Bytes stock = expected(60000, -5);
    // The flags of the tick end up as the side of a stock tick. The index tick below keeps zero in
    // this byte.
    stock[29] = 2;
    const std::int32_t ask = 0x03030303;
    const std::int32_t bid = 0x04040404;
    // Word 2 is the first ask price and word 3 the first bid price, which lies 40 bytes further
    // on, after the remaining ask levels.
    std::memcpy(stock.data() + 30, &ask, 4);
    std::memcpy(stock.data() + 70, &bid, 4);
    const auto* stored = reinterpret_cast<const BYTE*>(m_market.m_queued[0].data());
    EXPECT_EQ(Bytes(stored, stored + 110), stock);

    Bytes indexBytes = expected(1700000, 7);
    // For an index the same two words are cut to their low 16 bits and stored side by side.
    const std::int16_t counts[2] = {0x0303, 0x0404};
    std::memcpy(indexBytes.data() + 30, counts, 4);
    // Words 4 to 7 fill two eight-byte totals, ask at byte 38 and bid at byte 46. A stock tick
    // leaves these bytes zero.
    const std::int32_t totals[4] = {0x05050505, 0x06060606, 0x07070707, 0x08080808};
    std::memcpy(indexBytes.data() + 38, totals, 16);
    stored = reinterpret_cast<const BYTE*>(m_market.m_queued[1].data());
    // All 110 bytes are compared, so a stray write into an unused field fails the test as well.
    EXPECT_EQ(Bytes(stored, stored + 110), indexBytes);
    EXPECT_NE(index, nullptr);
}

TEST_F(DriverBackfillTest, AnEntryUpdatesTheQuoteOnceAndTheWindowsHearOfIt)
{
    // The speed comes from the fake market, so finding 2.5 in the report shows that it was asked
    // for and stored.
    m_market.m_fSpeed = 2.5f;
    const struct {
        const char* what;
        float volume;
        float current;
        std::vector<tagDRV_BACKFILL_TICK> ticks;
        float expected;
    } cases[] = {
        {"two ticks", 1300, 0, {Tick(93000, 60000, 1000), Tick(93001, 60000, 1300)}, 300},
        {"a live current volume stays", 1500, 40, {Tick(93000, 60000, 1000), Tick(93001, 60000, 1300)}, 40},
        {"a current volume of the last trade is replaced", 1300, 40, {Tick(93000, 60000, 1000), Tick(93001, 60000, 1300)}, 300},
        {"one tick without a current volume", 0, 0, {Tick(93000, 60000, 800)}, 800},
        {"one tick keeps a current volume", 0, 5, {Tick(93000, 60000, 800)}, 5},
    };
    // The last trade is the difference of the last two volumes, 1300 - 1000 = 300, or the tick's
    // own volume when it is alone. It replaces the current volume when that is 0 or when the
    // security's volume equals the last tick's; 1500 against 1300 means that the live feed is
    // ahead, so 40 stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_v6.m_sent.clear();
        m_stk->GetReport().fVolume = c.volume;
        m_stk->GetReport().fCurVolume = c.current;
        // The code 9999 belongs to no security of the market. Its entry must be passed over
        // without adding to the securities announced.
        Packet(54, Backfill(500, {Entry("2330", c.ticks), Entry("9999", c.ticks)}));
        EXPECT_FLOAT_EQ(m_stk->GetReport().fCurVolume, c.expected);
        EXPECT_FLOAT_EQ(m_stk->GetReport().fRiseSpeed, 2.5f);
        EXPECT_EQ(m_v6.m_sent, std::vector<StkArray> {StkArray {m_stk}});
    }
}

TEST_F(DriverBackfillTest, EntriesBeforeTheCutOffOrRunningPastTheAreaAreLeftOut)
{
    m_market.m_nCutoff = MakeTimestamp(kDate, 93001);
    // The first tick decides for the whole entry: the second one is past the cut-off but is left
    // out with it.
    Packet(54, Backfill(500, {Entry("2330", {Tick(93000, 60000, 1000), Tick(93005, 60000, 1200)})}));
    EXPECT_TRUE(m_market.m_queued.empty());
    EXPECT_TRUE(m_v6.m_sent.empty());
    // A tick exactly at the cut-off still counts as inside.
    Packet(54, Backfill(500, {Entry("2330", {Tick(93001, 60000, 1000)})}));
    EXPECT_EQ(m_market.m_queued.size(), 1u);

    // An entry whose length runs past the area ends the walk; the ones before it are taken.
    const StkHandle other = m_market.Add("2317", STK_KIND_STOCK);
    m_market.m_queued.clear();
    Bytes broken = Entry("2317", {Tick(93002, 100, 10)});
    // The first four bytes of an entry are its length. The false 1000 reaches far beyond the area,
    // while the entry before it remains whole.
    WriteWire<std::int32_t>(broken.data(), 1000);
    Packet(54, Backfill(500, {Entry("2330", {Tick(93002, 60000, 1000)}), broken}));
    EXPECT_EQ(m_market.m_queued.size(), 1u);
    // An area longer than the packet is read to the packet's end.
    m_market.m_queued.clear();
    // The head claims 5000 bytes more than were sent, so the decoder must go by the smaller of the
    // two sizes.
    Packet(54, Backfill(500, {Entry("2317", {Tick(93002, 100, 10)})}, 5000));
    EXPECT_EQ(m_market.m_queued.size(), 1u);
    EXPECT_NE(other, nullptr);
}

// A tick outside any day (a damaged packet) leaves its entry out; the entries around it are taken.
TEST_F(DriverBackfillTest, AnEntryWithATickOutsideAnyDayIsLeftOut)
{
    const StkHandle other = m_market.Add("2317", STK_KIND_STOCK);
    struct {
        const char* what;
        int date;
        int time;
    } const cases[] = {
        {"an hour past the day", kDate, 240000},
        {"a minute past the hour", kDate, 96000},
        {"a second past the minute", kDate, 93060},
        {"a negative time", kDate, -1},
        {"a time whose seconds overflow the day's", kDate, 1795252113},
        {"a thirteenth month", 20241315, 93000},
        {"a 30th of February", 20240230, 93000},
        {"a year past what the time field holds", 20380119, 93000},
        {"a year before 1970", 19691231, 93000},
    };
    for (const auto& c : cases) {
        m_market.m_queued.clear();
        // The damaged tick comes second, after a good one. This shows that the entry is judged as
        // a whole before anything is queued, and not cut at the bad tick.
        tagDRV_BACKFILL_TICK bad = Tick(c.time, 60000, 1200);
        bad.nDate = c.date;
        Packet(54, Backfill(500, {Entry("2317", {Tick(93000, 100, 10)}), Entry("2330", {Tick(93000, 60000, 1000), bad}),
                                  Entry("2317", {Tick(93001, 100, 20)})}));
        // Two batches are the two entries of 2317. A third would mean that part of the damaged
        // entry got through, and a single one that the walk stopped there.
        EXPECT_EQ(m_market.m_queued.size(), 2u) << c.what;
    }
    EXPECT_NE(other, nullptr);
}

TEST_F(DriverBackfillTest, ABoardSecurityReloadsItsTradeDirection)
{
    // The decoder learns from the host whether a security is on the board. One entry must cause
    // exactly one reload.
    m_host.m_board.insert(m_stk);
    Packet(54, Backfill(500, {Entry("2330", {Tick(93000, 60000, 1000)})}));
    EXPECT_EQ(m_market.m_directionReloads, std::vector<StkHandle> {m_stk});
}

TEST_F(DriverBackfillTest, ThePositionIsPassedWhenTheDriverRepeatsItTooLong)
{
    tagDRV_FEED_STATE& state = m_market.m_state;
    state.bBackfilling = 1;
    // The first report of a position stores it and starts the watch; repeats of the same position
    // are measured from here.
    Packet(55, Position("TW", kDate, 235959));
    EXPECT_EQ(state.nBackfillTime, 235959);
    EXPECT_EQ(state.tBackfillWatch, Time32Now());
    const struct {
        int seconds;
        int date;
        int time;
        bool watching;
    } steps[] = {{10, kDate, 235959, true}, {1, kDate + 1, 0, false}};
    // Ten seconds of repeats are still accepted, and the eleventh moves the position on by one
    // second. From 23:59:59 that leads to midnight of the next day, and the watch stops. The
    // repeat at ten seconds must not restart the watch, or the limit would never be reached.
    for (const auto& step : steps) {
        Advance(step.seconds);
        Packet(55, Position("TW", kDate, 235959));
        EXPECT_EQ(state.nBackfillDate, step.date) << step.seconds;
        EXPECT_EQ(state.nBackfillTime, step.time) << step.seconds;
        EXPECT_EQ(state.tBackfillWatch != 0, step.watching) << step.seconds;
    }
    // Passing the position changes the market's state only; nothing is sent to the driver.
    EXPECT_TRUE(m_commands.empty());
}

TEST_F(DriverBackfillTest, OutsideABackfillTheDriverIsToldWhereToStart)
{
    tagDRV_FEED_STATE& state = m_market.m_state;
    const struct {
        int date;
        int time;
        int driverDate;
        int driverTime;
        Bytes sent;
    } cases[] = {
        {kDate, 100002, kDate, 100001, BackfillCommand(DRV_CMD_BACKFILL_FROM, "TW", kDate, 100002)},
        {kDate, 100003, kDate, 100001, BackfillCommand(DRV_CMD_BACKFILL_FROM, "TW", 0, 0)},
        {kDate + 1, 0, kDate, 235959, BackfillCommand(DRV_CMD_BACKFILL_FROM, "TW", 0, 0)},
        {kDate - 1, 235959, kDate, 0, BackfillCommand(DRV_CMD_BACKFILL_FROM, "TW", kDate - 1, 235959)},
    };
    // The position held is sent when it is at most one second past the driver's, as 100002 is
    // against 100001. Further ahead, at 100003, zeros are sent. Midnight of the next day also
    // gives zeros against 235959, although it is just one second later.
    for (const auto& c : cases) {
        state.nBackfillDate = c.date;
        state.nBackfillTime = c.time;
        m_commands.clear();
        Packet(55, Position("TW", c.driverDate, c.driverTime));
        // The driver's position is noted in each case, whichever starting point is sent back.
        EXPECT_EQ(state.nDriverDate, c.driverDate);
        EXPECT_EQ(state.nDriverTime, c.driverTime);
        EXPECT_EQ(m_commands, std::vector<DriverBytes> {c.sent}) << c.time;
    }

    // A restart polls; a newer offer is taken only when it is later by a minute or a day.
    state.bBackfilling = 1;
    m_commands.clear();
    // The body is only the three-byte market field, with no position after it.
    Packet(53, Bytes {'T', 'W', 0});
    EXPECT_EQ(state.bBackfilling, 0);
    EXPECT_EQ(m_commands, std::vector<DriverBytes> {BackfillCommand(DRV_CMD_BACKFILL_POLL, "TW", 0, 0)});
    state.nBackfillDate = kDate;
    state.nBackfillTime = 100030;
    m_commands.clear();
    state.bBackfilling = 1;
    // From 100030 to 100059 the minute is the same, so the offer is ignored and the running
    // back-fill goes on.
    Packet(56, Position("TW", kDate, 100059));
    EXPECT_TRUE(m_commands.empty());
    EXPECT_EQ(state.bBackfilling, 1);
    // Here the minute changes from 1000 to 1001, so the offer is taken: the back-fill flag is
    // cleared and the new position goes to the driver.
    Packet(56, Position("TW", kDate, 100100));
    EXPECT_EQ(state.bBackfilling, 0);
    EXPECT_EQ(m_commands, std::vector<DriverBytes> {BackfillCommand(DRV_CMD_BACKFILL_FROM, "TW", kDate, 100100)});
    Packet(56, Position("XX", kDate + 1, 0));
    // The count is still the one command from before, so the unknown market caused none.
    EXPECT_EQ(m_commands.size(), 1u);
}

TEST_F(DriverBackfillTest, TheCheckResetsThePositionOrStartsTheMarketsDayOver)
{
    auto check = [](const char* code, int date, int time, int count) {
        tagDRV_BACKFILL_CHECK record {};
        WriteCp950Field(record.szMarket, "TW");
        record.nDate = date;
        record.nTime = time;
        WriteCp950Field(record.szCode, code);
        record.nCount = count;
        return Body(record);
    };
    tagDRV_FEED_STATE& state = m_market.m_state;
    // The check compares the driver's count with this one: 50 matches and keeps the position,
    // while 51 says that a tick is missing and clears it. An unknown code clears it too, even with
    // a count of 0.
    m_stk->GetReport().fTickCount = 50;
    const struct {
        const char* code;
        int count;
        bool reset;
    } cases[] = {{"2330", 50, false}, {"2330", 51, true}, {"9999", 0, true}};
    for (const auto& c : cases) {
        // The position is set again for each case, since a case that resets it would leave zeros
        // for the next.
        state.nBackfillDate = kDate;
        state.nBackfillTime = 100000;
        Packet(57, check(c.code, kDate, 100000, c.count));
        EXPECT_EQ(state.nBackfillDate == 0 && state.nBackfillTime == 0, c.reset) << c.code << c.count;
    }

    // Deferred entries of the market are dropped when its day starts over.
    Bytes batch(sizeof(tagDRV_BATCH_HEAD));
    WriteWire<std::int32_t>(batch.data(), DRV_PKT_BATCH);
    // The head announces two entries, one for each market in the loop below.
    WriteWire<std::int32_t>(batch.data() + offsetof(tagDRV_BATCH_HEAD, nCount), 2);
    for (const char* market : {"TW", "TF"}) {
        const Bytes entry = Backfill(500, {});
        // In a batch the length counts the four-byte packet type as well as the body, but not
        // itself.
        AppendWire<std::int32_t>(batch, static_cast<std::int32_t>(4 + entry.size()));
        AppendWire<std::int32_t>(batch, DRV_PKT_BACKFILL);
        const std::size_t at = batch.size();
        batch.insert(batch.end(), entry.begin(), entry.end());
        // Backfill wrote TW into the body; the market field at its start is overwritten here, so
        // the two entries differ only in their market.
        WriteCp950Field(reinterpret_cast<char*>(batch.data() + at), 3, market);
    }
    ASSERT_TRUE(GetStkDrvData().SendData(0, static_cast<int>(batch.size()), batch.data()));
    // Reading the list moves the back-fill entries to the deferred queue, where both must be
    // waiting before the check arrives.
    GetStkDrvData().GetDataFromList();
    ASSERT_EQ(GetStkDrvData().GetBackfillCount(), 2u);
    // An empty code means the market as a whole: its securities' files are read again once, and
    // its deferred entry goes while that of TF stays.
    Packet(57, check("", 0, 0, 0));
    EXPECT_EQ(m_market.m_nFileReloads, 1);
    EXPECT_EQ(GetStkDrvData().GetBackfillCount(), 1u);
}

TEST_F(DriverBackfillTest, TheWatchPollsOnlyAfterMoreThanTenSilentSeconds)
{
    // The watch goes through the store's rows. XX has no market behind it and must be passed over
    // without a command.
    m_store.m_rows = {{"TW", "上市", ""}, {"XX", "", ""}};
    m_market.m_state.bBackfilling = 1;
    // Exactly ten seconds of silence is still within the limit; the call one second later makes it
    // eleven and polls.
    m_market.m_state.tBackfillWatch = Time32Now() - 10;
    GetStkDrv().CheckBackfillWatch(Time32Now());
    EXPECT_TRUE(m_commands.empty());
    GetStkDrv().CheckBackfillWatch(Time32Now() + 1);
    EXPECT_EQ(m_commands, std::vector<DriverBytes> {BackfillCommand(DRV_CMD_BACKFILL_POLL, "TW", 0, 0)});
    // Zero means that no watch is running, not a very old time, so even a hundred seconds later
    // nothing is sent.
    m_market.m_state.tBackfillWatch = 0;
    GetStkDrv().CheckBackfillWatch(Time32Now() + 100);
    EXPECT_EQ(m_commands.size(), 1u);
}

}  // namespace
