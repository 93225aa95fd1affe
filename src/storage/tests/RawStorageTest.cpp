// Raw tables: one byte string a key in a chain of pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "RawTable.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "platform/base/Clock.h"
#include "platform/base/File.h"
#include "storage/RawLayout.h"
#include "storage/RawStorage.h"

namespace stg::test {
namespace {

// Stores byte strings through CRawStorage on a clock the tests set, and checks them by the table's
// own reads and by taking the file's pages apart with CRawTable. A string is cut into 490-byte
// pieces behind 22-byte page heads, and the stamp of its write serves as the key of its single
// record, so range reads, change streams and compaction are all judged by stamps. The clock and
// the tests share g_nowMs, which SetUp puts back to kStartMs. Expected page numbers start at 3,
// after header, free list and directory, and depend on the exact order of writes, deletions and
// commits.
constexpr LONGLONG kStartMs = 1735725600000;  // 2025-01-01 10:00 UTC
LONGLONG g_nowMs = kStartMs;

LONGLONG TestClock()
{
    return g_nowMs;
}

// The stamp of a write at the test clock (Taipei is eight hours ahead of UTC).
ULONGLONG StampAt(LONGLONG ms)
{
    // The division drops the milliseconds, so writes within one second get the same clock stamp
    // and the table has to tell them apart itself. For kStartMs the 28800 seconds added turn 10:00
    // into 18:00.
    return kEpochStamp + ULONGLONG(ms / 1000 + 8 * 3600) * kMicrosecondsPerSecond;
}

// The bytes repeat only every 256, which does not divide the 490 bytes a page holds, so a chain
// joined in the wrong order shows: the second page starts with 490 * 7 mod 256 = 102, not 0.
// Another salt changes the byte at every position, which keeps equally long strings of different
// keys apart.
ByteString Pattern(size_t length, BYTE salt = 0)
{
    ByteString bytes(length);
    for (size_t i = 0; i < length; ++i) bytes[i] = BYTE(i * 7 + salt);
    return bytes;
}

// The head takes 22 bytes: owner at 0, previous page at 4, next page at 8, stamp at 12 and the
// count of unused bytes at 20. Tests that damage a file write at these offsets.
struRawPageHead PageHead(const CRawTable& file, LONG page)
{
    return LoadAt<struRawPageHead>(file.Page(page));
}

// Holds one open table for a test and the means to close, damage and reopen its file. m_table is
// declared after m_folder and so is destroyed before it.
class RawStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nowMs = kStartMs;
        SetWallClockSource(TestClock);
        Reopen();
    }
    // The table is closed while the test clock is still in place, so nothing done on closing sees
    // the real time.
    void TearDown() override
    {
        m_table.reset();
        SetWallClockSource(nullptr);
    }

    // One file a kind: "stkbasc.qdb" for security basic data, "System.BLK" for blocks.
    std::string Path() const { return m_folder / (m_kind == kRawBlockKind ? "System.BLK" : "stkbasc.qdb"); }
    // The old table is closed first, because two tables must not have the file open together and
    // because Path() changes with m_kind. The kind falls back to basic data when left out, so a
    // test on blocks has to name it at every call or it would continue with the other file.
    void Reopen(BYTE kind = kRawBasicDataKind)
    {
        m_table.reset();
        m_kind = kind;
        m_table = std::make_unique<CRawStorage>();
        ASSERT_TRUE(m_table->Open(Path(), "TW", kind, 5, false, true));
    }
    void Close() { m_table.reset(); }
    EWriteResult Store(const std::string& key, const ByteString& bytes)
    {
        return m_table->Write(key, 1, bytes.data(), DWORD(bytes.size()), false, true);
    }
    bool Read(const std::string& key, ByteString& out) { return m_table->ReadRange(key, out, 0, kAllKeys); }
    // The file as it stands after a commit.
    CRawTable File()
    {
        m_table->Commit(true, true);
        return CRawTable(Path());
    }

    CTempFolder m_folder;
    BYTE m_kind = kRawBasicDataKind;
    std::unique_ptr<CRawStorage> m_table;
};

// Kinds 23 and 50 are accepted and their neighbours 22 and 51 refused, with no bytes left on disk
// for a refused kind.
TEST_F(RawStorageTest, NewFileIsTwoPagesWithTheRawHeader)
{
    struct {
        BYTE kind;
        bool created;
        const char* header;
    } const cases[] = {
        {23, true, "46 44 00 03 54 57 17 E0 03 00 00 02 40 00 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {50, true, "46 44 00 03 54 57 32 00 00 00 00 02 40 00 05 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {22, false, ""},
        {51, false, ""},
    };
    for (const auto& c : cases) {
        const std::string path = m_folder / ("kind" + std::to_string(c.kind) + ".qdb");
        {
            // The table lives in a block of its own so that it is closed before its file is read.
            CRawStorage table;
            EXPECT_EQ(table.Open(path, "TW", c.kind, 5, true, true), c.created) << int(c.kind);
            EXPECT_EQ(table.GetUserValue(), 0);
        }
        const ByteString file = ReadFileBytes(path);
        if (!c.created) {
            EXPECT_TRUE(file.empty()) << int(c.kind);
            continue;
        }
        ASSERT_EQ(file.size(), 1024u) << int(c.kind);
        ByteString header;
        std::istringstream in(c.header);
        for (std::string item; in >> item;) header.push_back(BYTE(std::stoul(item, nullptr, 16)));
        EXPECT_EQ(ByteString(file.begin(), file.begin() + 30), header) << int(c.kind);
        EXPECT_EQ(ByteString(file.begin() + 30, file.begin() + 512), ByteString(482, 0));
        const auto freeList = LoadAt<struRecyclePageIndexPage>(file.data() + 512);
        EXPECT_EQ(Val(freeList.lMarker), -1);
        EXPECT_EQ(Val(freeList.lPrev), 0);
        EXPECT_EQ(Val(freeList.lNext), 0);
        // The head of the free list takes 16 bytes, so a 512-byte page has room for (512 - 16) / 4
        // = 124 page numbers.
        EXPECT_EQ(Val(freeList.wCapacity), 124);
        EXPECT_EQ(Val(freeList.wCount), 0);
    }
}

TEST_F(RawStorageTest, BasicDataRecordTakesThreePages)
{
    // Basic data has a fixed length: one byte less or more than 992 is refused. The six pages
    // counted below also show that the refused writes took no page.
    EXPECT_EQ(Store("2330", Pattern(991)), EWriteResult::failed);
    EXPECT_EQ(Store("2330", Pattern(993)), EWriteResult::failed);
    const ByteString record = Pattern(992);
    ASSERT_EQ(Store("2330", record), EWriteResult::stored);

    const CRawTable file = File();
    ASSERT_EQ(file.Pages(), 6u);  // header, free list, directory, three string pages
    const struKeyEntry entry = file.Entry(0);
    EXPECT_STREQ(entry.szName, "2330");
    EXPECT_EQ(Val(entry.ullLastKey), StampAt(kStartMs));
    EXPECT_EQ(Val(entry.ullStamp), 0u);
    EXPECT_EQ(Val(entry.dwRecords), 1u);
    EXPECT_EQ(Val(entry.lIndexPage), 3);
    EXPECT_EQ(Val(entry.lChangeLogPage), 0);
    EXPECT_EQ(Val(entry.dwUnitRecords), 1u);
    const LONG prev[] = {0, 3, 4}, next[] = {4, 5, 0};
    // 992 bytes fill two pages of 490 and leave 12 for the third, whose remaining 478 bytes are
    // recorded as spare and written as zeros.
    const WORD spare[] = {0, 0, 478};
    ByteString joined;
    for (LONG i = 0; i < 3; ++i) {
        const struRawPageHead head = PageHead(file, 3 + i);
        EXPECT_EQ(Val(head.lOwner), 0) << i;
        EXPECT_EQ(Val(head.lPrev), prev[i]) << i;
        EXPECT_EQ(Val(head.lNext), next[i]) << i;
        EXPECT_EQ(Val(head.ullStamp), StampAt(kStartMs)) << i;
        EXPECT_EQ(Val(head.wSpare), spare[i]) << i;
        joined.insert(joined.end(), file.Page(3 + i) + 22, file.Page(3 + i) + 512 - spare[i]);
    }
    EXPECT_EQ(joined, record);
    EXPECT_EQ(ByteString(file.Page(5) + 22 + 12, file.Page(5) + 512), ByteString(478, 0));

    ByteString out;
    EXPECT_TRUE(Read("2330", out));
    EXPECT_EQ(out, record);
    // The first read may be served by the table that wrote the string; after reopening, it has to
    // come from the file.
    Reopen();
    out.clear();
    EXPECT_TRUE(m_table->ReadLast("2330", out, 1));
    EXPECT_EQ(out, record);
}

TEST_F(RawStorageTest, SameStringKeepsItsChainAndStampAnotherReplacesThem)
{
    Reopen(kRawBlockKind);
    ASSERT_EQ(Store("(LIST)", Pattern(600)), EWriteResult::stored);
    g_nowMs += 5000;
    // The clock has moved on, yet writing equal bytes must change neither stamp nor pages.
    // Otherwise a reader that compares stamps would fetch the same string again.
    ASSERT_EQ(Store("(LIST)", Pattern(600)), EWriteResult::stored);
    CRawTable file = File();
    EXPECT_EQ(Val(file.Entry(0).ullLastKey), StampAt(kStartMs));
    EXPECT_EQ(Val(file.Entry(0).lIndexPage), 3);

    ASSERT_EQ(Store("(LIST)", Pattern(100, 1)), EWriteResult::stored);
    file = File();
    EXPECT_EQ(Val(file.Entry(0).ullLastKey), StampAt(g_nowMs));
    // The 600 bytes took pages 3 and 4. The new string goes to the fresh page 5 while those are
    // still in use, and they become free only afterwards, so the old chain is not overwritten
    // before its replacement exists.
    EXPECT_EQ(Val(file.Entry(0).lIndexPage), 5);
    EXPECT_EQ(file.FreePages(1), (std::vector<LONG>{3, 4}));

    // Within the same second the stamp still moves on, so a reader sees the change.
    ASSERT_EQ(Store("(LIST)", Pattern(100, 2)), EWriteResult::stored);
    ULONGLONG stamp = 0, unused = 0;
    DWORD count = 0;
    ASSERT_TRUE(m_table->GetKeyInfo("(LIST)", stamp, unused, count));
    EXPECT_EQ(stamp, StampAt(g_nowMs) + 1);

    // An empty string is a string: count 1, no pages, read back as nothing.
    ASSERT_EQ(Store("(LIST)", {}), EWriteResult::stored);
    ASSERT_TRUE(m_table->GetKeyInfo("(LIST)", stamp, unused, count));
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(Val(File().Entry(0).lIndexPage), 0);
    // The output is filled beforehand to show that a successful read appends to it: reading the
    // empty string leaves the two bytes alone.
    ByteString out{1, 2};
    EXPECT_TRUE(Read("(LIST)", out));
    EXPECT_EQ(out, (ByteString{1, 2}));
}

TEST_F(RawStorageTest, ReadsByStampRange)
{
    ASSERT_EQ(Store("2330", Pattern(992)), EWriteResult::stored);
    const ULONGLONG stamp = StampAt(kStartMs);
    struct {
        ULONGLONG from, to;
        bool found;
    } const cases[] = {{0, kAllKeys, true}, {stamp, stamp + 1, true}, {0, stamp, false}, {stamp + 1, kAllKeys, false},
                       {kAllKeys, 0, false}};
    // The lower bound is included and the upper one is not: the range from stamp to stamp + 1
    // finds the string, the one from 0 to stamp does not. A reversed range finds nothing.
    for (const auto& c : cases) {
        ByteString out;
        EXPECT_EQ(m_table->ReadRange("2330", out, c.from, c.to), c.found) << c.from << " " << c.to;
        EXPECT_EQ(out.size(), c.found ? 992u : 0u);
    }
    ByteString out;
    EXPECT_FALSE(m_table->ReadRange("1101", out, 0, kAllKeys));
    // Asking an unknown key for its last 0 records succeeds, as there is nothing to look up;
    // asking for one fails.
    EXPECT_TRUE(m_table->ReadLast("1101", out, 0));
    EXPECT_FALSE(m_table->ReadLast("1101", out, 1));
}

TEST_F(RawStorageTest, ChangesTravelToAnotherRawTable)
{
    Reopen(kRawBlockKind);
    const ByteString list = Pattern(1200);
    ASSERT_EQ(m_table->Write("(LIST)", 7, list.data(), DWORD(list.size()), false, true), EWriteResult::stored);

    ByteString stream;
    ULONGLONG lastKey = 0, stamp = 0;
    ASSERT_TRUE(m_table->ReadChanges("(LIST)", stream, lastKey, stamp));
    EXPECT_EQ(lastKey, StampAt(kStartMs));
    EXPECT_EQ(stamp, lastKey);
    // The stream is the number given to Write (4 bytes), then one operation: 'A', a record count
    // (4), a byte that is 0 for plain bytes, the length (4) and the string. That makes 14 bytes
    // before the 1200 of the list.
    ASSERT_EQ(stream.size(), 14 + list.size());
    EXPECT_EQ(LoadAt<DWORD>(stream.data()), 7u);
    EXPECT_EQ(stream[4], 'A');
    EXPECT_EQ(LoadAt<DWORD>(stream.data() + 5), 1u);
    EXPECT_EQ(stream[9], 0);
    EXPECT_EQ(LoadAt<DWORD>(stream.data() + 10), list.size());

    // Nothing new since: the output stays as it was.
    ByteString again{9};
    // lastKey and stamp go in as well as out: they still hold the values of the first call, and by
    // these the table knows that the reader is up to date.
    EXPECT_TRUE(m_table->ReadChanges("(LIST)", again, lastKey, stamp));
    EXPECT_EQ(again, ByteString{9});

    CRawStorage copy;
    ASSERT_TRUE(copy.Open(m_folder / "copy.qdb", "00", kRawBlockKind, 0, false, true));
    // The leading 4 bytes are not part of the operations, so the stream is passed from offset 4
    // and the number as an argument. The stamp is passed too, and the copy keeps it instead of
    // taking one from its own clock.
    ASSERT_EQ(copy.ApplyChanges("(LIST)", 7, stamp, stream.data() + 4, DWORD(stream.size() - 4), true),
              EWriteResult::stored);
    ByteString out;
    EXPECT_TRUE(copy.ReadRange("(LIST)", out, 0, kAllKeys));
    EXPECT_EQ(out, list);
    ULONGLONG copied = 0, unused = 0;
    DWORD count = 0;
    ASSERT_TRUE(copy.GetKeyInfo("(LIST)", copied, unused, count));
    EXPECT_EQ(copied, lastKey);

    // A key without pages travels as a deletion of everything, and the copy follows it.
    ASSERT_TRUE(m_table->DeleteRange("(LIST)", 5, 6, false));
    // The range 5 to 6 did not contain the stamp, yet the string is gone: a raw table drops its
    // one string whatever range is given.
    stream.clear();
    ASSERT_TRUE(m_table->ReadChanges("(LIST)", stream, lastKey, stamp));
    EXPECT_EQ(lastKey, 0u);
    // The deletion is 17 bytes: 'D' and two 8-byte bounds, which cover every key.
    ASSERT_EQ(stream.size(), 4u + 17u);
    EXPECT_EQ(stream[4], 'D');
    EXPECT_EQ(LoadAt<ULONGLONG>(stream.data() + 5), 0u);
    EXPECT_EQ(LoadAt<ULONGLONG>(stream.data() + 13), kAllKeys);
    ASSERT_EQ(copy.ApplyChanges("(LIST)", 7, stamp, stream.data() + 4, DWORD(stream.size() - 4), true),
              EWriteResult::stored);
    ASSERT_TRUE(copy.GetKeyInfo("(LIST)", copied, unused, count));
    EXPECT_EQ(count, 0u);

    // Unknown operations and coded blocks are refused; the operations before them stay.
    const ByteString refused[] = {
        {'A', 1, 0, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3, 'X'},
        {'A', 1, 0, 0, 0, 1, 3, 0, 0, 0, 1, 2, 3},
        {'A', 1, 0, 0, 0, 0, 9, 0, 0, 0, 1, 2, 3},
    };
    // The first stream holds a complete operation before the unknown 'X', the second marks its
    // block as coded, and the third announces 9 bytes but carries 3. Each call reports failure,
    // though the first has already stored 1, 2, 3, and that is what the read below finds.
    for (const ByteString& bad : refused)
        EXPECT_EQ(copy.ApplyChanges("(LIST)", 7, 99, bad.data(), DWORD(bad.size()), true), EWriteResult::failed);
    out.clear();
    EXPECT_TRUE(copy.ReadRange("(LIST)", out, 0, kAllKeys));
    EXPECT_EQ(out, (ByteString{1, 2, 3}));
}

TEST_F(RawStorageTest, DeletionsAndUserValue)
{
    ASSERT_EQ(Store("2330", Pattern(992)), EWriteResult::stored);
    ASSERT_EQ(Store("2317", Pattern(992, 1)), EWriteResult::stored);
    // The bounds are reversed and still the string goes. The key itself stays in the directory
    // with stamp 0 and count 0.
    EXPECT_TRUE(m_table->DeleteRange("2330", 12345, 1, true));
    ULONGLONG stamp = 1, unused = 1;
    DWORD count = 1;
    ASSERT_TRUE(m_table->GetKeyInfo("2330", stamp, unused, count));
    EXPECT_EQ(stamp, 0u);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(Val(File().Entry(0).dwUnitRecords), 1u);
    ByteString out;
    // With its stamp at 0 the emptied key lies outside a range from 1 on, but inside one from 0
    // on, where it reads as nothing and still counts as found.
    EXPECT_FALSE(m_table->ReadRange("2330", out, 1, kAllKeys));
    EXPECT_TRUE(m_table->ReadRange("2330", out, 0, kAllKeys));
    EXPECT_TRUE(out.empty());

    EXPECT_TRUE(m_table->DeleteKey("2317"));
    EXPECT_FALSE(m_table->HasKey("2317"));
    EXPECT_FALSE(m_table->DeleteKey("2317"));
    // A value set beforehand shows that GetKeyInfo leaves its outputs untouched when the key does
    // not exist.
    stamp = 42;
    EXPECT_FALSE(m_table->GetKeyInfo("2317", stamp, unused, count));
    EXPECT_EQ(stamp, 42u);
    // Deleting a key blanks its name in place, so the entries behind it keep their positions.
    EXPECT_EQ(File().Entry(1).szName[0], 0);

    m_table->SetUserValue(20250101);
    Reopen();
    EXPECT_EQ(m_table->GetUserValue(), 20250101);
    Close();
    // A table that has not been opened answers 0 instead of failing.
    CRawStorage closed;
    EXPECT_EQ(closed.GetUserValue(), 0);
}

// A directory page more moves the page right after the directory, whatever place it has in its chain.
TEST_F(RawStorageTest, DirectoryGrowthMovesAChainPage)
{
    Reopen(kRawBlockKind);
    // "C" gets pages 4, 3, 5 (freed pages come back last released first): page 3 is in the middle.
    ASSERT_EQ(Store("A", Pattern(10)), EWriteResult::stored);
    // A takes page 3 and B page 4. The commit after both deletions is needed to list them as free,
    // otherwise C would get three new pages and page 3 would not lie inside its chain.
    ASSERT_EQ(Store("B", Pattern(10)), EWriteResult::stored);
    ASSERT_TRUE(m_table->DeleteKey("A"));
    ASSERT_TRUE(m_table->DeleteKey("B"));
    m_table->Commit(true, true);
    ASSERT_EQ(Store("C", Pattern(1000)), EWriteResult::stored);
    // Checks the setup itself: the rest proves something only if page 3 has a page before and
    // after it, so that moving it means changing the links of both.
    ASSERT_EQ(Val(PageHead(File(), 3).lPrev), 4);
    // Eight entries a page: the ninth key grows the directory.
    std::vector<std::string> keys{"C"};
    for (char name = 'D'; keys.size() < 9; ++name) {
        keys.push_back(std::string(1, name));
        // The length is taken after the name was added, so D gets 200 bytes and K 900, each with
        // its letter as salt. The checks below work both out again from the position in keys.
        ASSERT_EQ(Store(keys.back(), Pattern(keys.size() * 100, BYTE(name))), EWriteResult::stored) << name;
    }
    const CRawTable file = File();
    EXPECT_EQ(Val(file.Header().dwDirPages), 2u);
    EXPECT_STREQ(file.Entry(8).szName, "K");  // page 3 is a directory page now
    // The first round reads through the table that grew the directory, the second through a
    // reopened one, so a link corrected only in memory would show.
    for (int round = 0; round < 2; ++round) {
        ByteString out;
        EXPECT_TRUE(Read("C", out));
        EXPECT_EQ(out, Pattern(1000));
        for (size_t i = 1; i < keys.size(); ++i) {
            out.clear();
            EXPECT_TRUE(Read(keys[i], out)) << keys[i];
            EXPECT_EQ(out, Pattern((i + 1) * 100, BYTE(keys[i][0]))) << keys[i];
        }
        Reopen(kRawBlockKind);
    }
}

TEST_F(RawStorageTest, DirectoryGrowthReleasesAMovedPageOnce)
{
    // Key 0's first page lies after the directory, its links naming pages that do not name it.
    for (int i = 0; i < 8; ++i) ASSERT_EQ(Store("K" + std::to_string(i), Pattern(992, BYTE(i))), EWriteResult::stored);
    Close();
    ByteString bytes = ReadFileBytes(Path());
    // K0's chain is 3, 4, 5. Page 3 is made to name page 5 as both its previous and its next page,
    // while page 5 still names 4 and 0.
    StoreAt<LONG>(bytes.data() + 3 * 512 + 4, 5);
    StoreAt<LONG>(bytes.data() + 3 * 512 + 8, 5);
    WriteFileBytes(Path(), bytes);
    Reopen();
    // The ninth key needs page 3 for the directory, so the table has to move a page whose links it
    // cannot follow. K0 is left out of the reads below; the other eight keys must be whole.
    ASSERT_EQ(Store("K8", Pattern(992, 8)), EWriteResult::stored);
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 8; ++i) {
            ByteString out;
            EXPECT_TRUE(Read("K" + std::to_string(i), out)) << i;
            EXPECT_EQ(out, Pattern(992, BYTE(i))) << i;
        }
        // A page listed twice in the free list would make the file refuse to open.
        Reopen();
    }
    const CRawTable file = File();
    std::set<LONG> free;
    // Walks every page of the free list and fails on a number already seen, because a page listed
    // twice would be handed out to two owners.
    for (LONG page = 1; page != 0; page = file.FreeListHead(page).lNext)
        for (const LONG listed : file.FreePages(page)) EXPECT_TRUE(free.insert(listed).second) << listed;
}

// A chain page that is not the chain's makes the key unreadable, and a write to it fails without
// changing what the entry names.
TEST_F(RawStorageTest, ForeignOrLoopingChainPagesAreRefused)
{
    struct {
        const char* name;
        std::function<void(ByteString&)> damage;
    } const cases[] = {
        {"owner", [](ByteString& f) { StoreAt<LONG>(f.data() + 4 * 512, 1); }},
        {"stamp", [](ByteString& f) { StoreAt<ULONGLONG>(f.data() + 4 * 512 + 12, 7); }},
        {"previous page", [](ByteString& f) { StoreAt<LONG>(f.data() + 4 * 512 + 4, 5); }},
        {"loop", [](ByteString& f) { StoreAt<LONG>(f.data() + 5 * 512 + 8, 4); }},
        {"link into the directory", [](ByteString& f) { StoreAt<LONG>(f.data() + 4 * 512 + 8, 2); }},
        {"link past the end", [](ByteString& f) { StoreAt<LONG>(f.data() + 4 * 512 + 8, 99); }},
        {"spare beyond the payload", [](ByteString& f) { StoreAt<WORD>(f.data() + 5 * 512 + 20, 491); }},
    };
    // The string lies in pages 3, 4 and 5 of a six-page file, and each case breaks a single field
    // in page 4 or 5. A spare count of 491, for example, is one more than the 490 bytes a page can
    // hold, and page 99 lies past the end.
    for (const auto& c : cases) {
        Close();
        std::filesystem::remove(Path());
        Reopen();
        ASSERT_EQ(Store("2330", Pattern(992)), EWriteResult::stored);
        Close();
        ByteString bytes = ReadFileBytes(Path());
        c.damage(bytes);
        WriteFileBytes(Path(), bytes);
        Reopen();
        // The byte put in first must be gone afterwards: a failed read empties the output, so a
        // caller cannot take half a string for a whole one.
        ByteString out{1};
        EXPECT_FALSE(Read("2330", out)) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
        ULONGLONG lastKey = 0, stamp = 0;
        EXPECT_FALSE(m_table->ReadChanges("2330", out, lastKey, stamp)) << c.name;
        // Replacing or deleting the string would release its chain, and pages reached through
        // wrong links may belong to another key. Both are therefore refused and the entry goes on
        // naming page 3.
        EXPECT_EQ(Store("2330", Pattern(992, 1)), EWriteResult::failed) << c.name;
        EXPECT_FALSE(m_table->DeleteKey("2330")) << c.name;
        EXPECT_EQ(Val(File().Entry(0).lIndexPage), 3) << c.name;
    }
}

TEST_F(RawStorageTest, DamagedFileIsSetAsideAndANewTableMade)
{
    ASSERT_EQ(Store("2330", Pattern(992)), EWriteResult::stored);
    Close();
    ByteString bytes = ReadFileBytes(Path());
    // Breaks the tag at the start of the file. Opening still succeeds, with a new table of two
    // pages, and the damaged bytes are kept unchanged under ".err".
    bytes[0] = 'X';
    WriteFileBytes(Path(), bytes);
    Reopen();
    EXPECT_EQ(m_table->GetSetAsidePath(), Path() + ".err");
    EXPECT_EQ(ReadFileBytes(Path() + ".err"), bytes);
    EXPECT_FALSE(m_table->HasKey("2330"));
    EXPECT_EQ(ReadFileBytes(Path()).size(), 1024u);
}

// Compaction copies strings with their stamps; an aborted one waits as ".~" while the table is open
// and ".replica" while it is closed; a chain that cannot be read is named and the old file kept.
TEST_F(RawStorageTest, CompactionKeepsStringsAndStamps)
{
    Reopen(kRawBlockKind);
    const char* keys[] = {"(LIST)", "B1", "B2", "B3", "B4"};
    // The strings are 0, 300, 600, 900 and 1200 bytes long and written a second apart, so every
    // key has a stamp of its own to compare after the compaction.
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(Store(keys[i], Pattern(300 * i, BYTE(i))), EWriteResult::stored);
        g_nowMs += 1000;
    }
    ASSERT_TRUE(m_table->DeleteRange("B4", 0, kAllKeys, false));
    m_table->SetUserValue(9);
    std::vector<ULONGLONG> stamps;
    for (const char* key : keys) {
        ULONGLONG stamp = 0, unused = 0;
        DWORD count = 0;
        m_table->GetKeyInfo(key, stamp, unused, count);
        stamps.push_back(stamp);
    }
    const auto dropB2 = [](std::string_view key) { return key != "B2"; };

    int visits = 0;
    // The stop callback says yes at its third call, which leaves a partial copy behind. The file
    // in use is still the old one.
    EXPECT_EQ(m_table->Compact(false, dropB2, {}, [&] { return ++visits > 2; }, false).result, ECompactResult::aborted);
    EXPECT_TRUE(std::filesystem::exists(Path() + ".~"));
    ASSERT_EQ(Store("B1", Pattern(50, 9)), EWriteResult::stored);  // copied already: reaches the copy
    Close();
    EXPECT_FALSE(std::filesystem::exists(Path() + ".~"));
    EXPECT_TRUE(std::filesystem::exists(Path() + ".replica"));
    Reopen(kRawBlockKind);
    EXPECT_TRUE(std::filesystem::exists(Path() + ".~"));

    // Takes up the waiting copy and finishes it. B1 must come out with the 50 bytes written after
    // the abort, which shows that writes reach the copy too, even across closing and reopening.
    const tagCompactReport report = m_table->Compact(false, dropB2, {}, {}, false);
    ASSERT_EQ(report.result, ECompactResult::compacted);
    EXPECT_TRUE(report.uncopiedKeys.empty());
    EXPECT_FALSE(m_table->HasKey("B2"));
    EXPECT_FALSE(m_table->HasKey("B4"));  // no string: nothing to keep
    EXPECT_EQ(m_table->GetUserValue(), 9);
    for (size_t i : {0u, 1u, 3u}) {
        ByteString out;
        EXPECT_TRUE(Read(keys[i], out)) << keys[i];
        EXPECT_EQ(out, i == 1 ? Pattern(50, 9) : Pattern(300 * i, BYTE(i))) << keys[i];
        ULONGLONG stamp = 0, unused = 0;
        DWORD count = 0;
        m_table->GetKeyInfo(keys[i], stamp, unused, count);
        EXPECT_EQ(count, 1u) << keys[i];
        // B1 was written again after the stamps were noted, so only the other keys can be compared
        // with them.
        if (i != 1) {
            EXPECT_EQ(stamp, stamps[i]) << keys[i];
        }
    }
    for (const char* side : {".~", ".replica", ".bak"}) EXPECT_FALSE(std::filesystem::exists(Path() + side)) << side;

    // B3's second page no longer names it as owner.
    Close();
    ByteString bytes = ReadFileBytes(Path());
    // With B2 and B4 gone, B3 has moved up to entry 2. Its 900 bytes take two pages, and the
    // second is now made to name entry 0 as its owner.
    const LONG first = CRawTable(Path()).Entry(2).lIndexPage;
    const LONG second = LoadAt<struRawPageHead>(bytes.data() + first * 512).lNext;
    StoreAt<LONG>(bytes.data() + second * 512, 0);
    WriteFileBytes(Path(), bytes);
    Reopen(kRawBlockKind);
    // The compaction still completes without B3. Its name in the report and the old file under
    // ".bak" are what is left to recover it from, while B1, which the filter turned down, is not
    // reported.
    const tagCompactReport damaged = m_table->Compact(false, [](std::string_view key) { return key != "B1"; }, {}, {}, false);
    ASSERT_EQ(damaged.result, ECompactResult::compacted);
    EXPECT_EQ(damaged.uncopiedKeys, (std::vector<std::string>{"B3"}));
    EXPECT_EQ(ReadFileBytes(Path() + ".bak"), bytes);
}

TEST_F(RawStorageTest, ReplaceFileDropsTheLiveCopy)
{
    ASSERT_EQ(Store("2330", Pattern(992)), EWriteResult::stored);
    ASSERT_EQ(Store("2317", Pattern(992, 1)), EWriteResult::stored);
    // Stopping at the first call leaves a live copy made from the old contents. If it outlived the
    // replacement, a later compaction could bring 2330 back into a table that no longer has it.
    ASSERT_EQ(m_table->Compact(false, [](std::string_view key) { return key != "2317"; }, {}, [] { return true; },
                               false).result,
              ECompactResult::aborted);
    const std::string prepared = m_folder / "new.qdb";
    {
        // The prepared file is closed at the end of this block, before ReplaceFile puts it in the
        // table's place.
        CRawStorage other;
        ASSERT_TRUE(other.Open(prepared, "TW", kRawBasicDataKind, 5, false, true));
        const ByteString record = Pattern(992, 7);
        ASSERT_EQ(other.Write("1101", 1, record.data(), 992, false, true), EWriteResult::stored);
    }
    EXPECT_TRUE(m_table->ReplaceFile(prepared));
    EXPECT_TRUE(m_table->HasKey("1101"));
    EXPECT_FALSE(m_table->HasKey("2330"));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".~"));
    EXPECT_FALSE(std::filesystem::exists(Path() + ".replica"));
}

}  // namespace
}  // namespace stg::test
