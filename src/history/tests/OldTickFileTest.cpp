// The quote files: a hand-built day file read back, the writer's and the creation's bytes against
// the layout, the directory rewrite, and damaged files refused with nothing changed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "HisStoreFixture.h"
#include "history/HisMarketFiles.h"
#include "history/OldTickFile.h"
#include "history/OldTickFileWriter.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"

namespace {

constexpr int kDay = 20240304;
constexpr time32_t kOpen = 1709514000;  // 2024-03-04 09:00 Taipei

// A file image written field by field at the offsets of the layout.
class CImage {
public:
    // Starts all zero, so fields a test does not set, and the bytes after a short code, are
    // expected to be zero in the file.
    explicit CImage(size_t size) : m_bytes(size, '\0') {}
    CImage& Int(size_t at, int value) { return Put(at, &value, 4); }
    CImage& Word(size_t at, WORD value) { return Put(at, &value, 2); }
    // Writes no terminator. Over a longer text the old tail would remain, so such a caller must
    // pass the zeros itself.
    CImage& Text(size_t at, const std::string& text) { return Put(at, text.data(), text.size()); }
    CImage& Tick(size_t at, const tagTICKDATA& tick) { return Put(at, &tick, sizeof tick); }
    CImage& Fill(size_t at, size_t n, char c)
    {
        std::memset(m_bytes.data() + at, c, n);
        return *this;
    }
    // The other writers go through here. The range must lie inside the image, since nothing grows
    // it; a later write replaces an earlier one, which is how the damage cases alter a good image.
    CImage& Put(size_t at, const void* data, size_t n)
    {
        std::memcpy(m_bytes.data() + at, data, n);
        return *this;
    }
    void Resize(size_t size) { m_bytes.resize(size, '\0'); }
    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Value-initialised first, so that fields not set here are zero and two ticks made from the same
// arguments compare equal byte by byte.
tagTICKDATA Tick(int second, float price, float volume)
{
    tagTICKDATA tick{};
    tick.time = kOpen + second;
    tick.fPrice = price;
    tick.fVolume = volume;
    tick.fAmount = price * volume;
    tick.fBidPrice[0] = price - 0.5f;
    tick.fAskPrice[0] = price + 0.5f;
    tick.fBidVolume[0] = 7;
    tick.fAskVolume[0] = 9;
    tick.nSide = second % 2 ? 2 : 1;
    return tick;
}

std::vector<tagTICKDATA> Ticks(const CStkTickData& ticks)
{
    return std::vector<tagTICKDATA>(ticks.GetData(), ticks.GetData() + ticks.GetCount());
}

// The sizes are compared first, so memcmp never reads past the shorter list.
bool SameTicks(const std::vector<tagTICKDATA>& a, const std::vector<tagTICKDATA>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(tagTICKDATA)) == 0;
}

// The bytes climb through 50 values and start again, so a quote read a few bytes off its place
// does not match. Different start letters tell the quotes of two slots apart.
std::string QuotePattern(char first)
{
    std::string quote(kOldTickQuoteBytes, '\0');
    for (size_t i = 0; i < quote.size(); ++i) quote[i] = static_cast<char>(first + i % 50);
    return quote;
}

// The day file a Windows copy of the program could leave: two slots, R = 2, and three blocks
// whose chain for "2330" runs 1 -> 0, out of their numeric order.
const std::vector<tagTICKDATA> k2330 = {Tick(1, 100, 5), Tick(2, 101, 8), Tick(3, 100.5f, 12)};
const std::vector<tagTICKDATA> k2317 = {Tick(4, 50, 3)};

CImage HandBuiltDay()
{
    // A slot takes 200 bytes and a block 4 + 2 * 98 = 200, so the data starts at 428 and the
    // blocks at 428, 628 and 828. The file ends at 930, right after the single tick of block 2:
    // the last block is not padded to its full size.
    const size_t data = 28 + 2 * 200, block = 4 + 2 * 98;
    CImage file(data + 2 * block + 4 + 98);
    // The header holds type, version, ticks per block, slot capacity, start of the data, blocks in
    // use and slots in use.
    file.Int(0, -32).Int(4, 512).Int(8, 2).Int(12, 2).Int(16, static_cast<int>(data)).Int(20, 3).Int(24, 2);
    // Within a slot the code is at 0, the tick count at 20, the first and last block numbers at 24
    // and 26, and the quote at 28.
    file.Text(28, "2330").Int(48, 3).Word(52, 1).Word(54, 0).Text(56, QuotePattern('a'));
    file.Text(228, "2317").Int(248, 1).Word(252, 2).Word(254, 2).Text(256, QuotePattern('A'));
    // A block begins with the number of the next one, and 0xFFFF ends the chain. "2330" has its
    // first two ticks in block 1 and the third in block 0, so a reader that took blocks in numeric
    // order would return them wrongly.
    file.Word(data + block, 0).Tick(data + block + 4, k2330[0]).Tick(data + block + 4 + 98, k2330[1]);
    file.Word(data, 0xFFFF).Tick(data + 4, k2330[2]);
    file.Word(data + 2 * block, 0xFFFF).Tick(data + 2 * block + 4, k2317[0]);
    return file;
}

class OldTickFileTest : public HisStoreTest {
protected:
    OldTickFileTest() { m_other = AddStk("2317"); }
    // Closes the recall files while the base fixture's store still exists, also when a test
    // stopped early at an ASSERT.
    ~OldTickFileTest() override { CloseAllRecallFiles(m_store, true); }

    std::string DayPath() const { return m_files->GetDatedQuoteFilePath(kDay); }
    // The names in the market's folder, used to show that no temporary or set-aside file was left
    // beside the day file.
    std::set<std::string> FolderNames() const
    {
        std::set<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(m_dir / "TW"))
            names.insert(item.path().filename().string());
        return names;
    }
    std::vector<tagTICKDATA> Recalled(const StkHandle& stk)
    {
        CStkTickData ticks(0);
        LoadStkTicks(stk, ticks, true);
        return Ticks(ticks);
    }

    StkHandle m_other;
};

TEST_F(OldTickFileTest, AHandBuiltDayGivesItsTicksAndQuotes)
{
    WriteAll(DayPath(), HandBuiltDay().Bytes());
    COldTickFile file;
    std::string error;
    ASSERT_TRUE(file.Open(DayPath(), &error)) << error;

    CStkTickData ticks(0);
    // The time given lies after the last tick of the image, so it cuts nothing off.
    EXPECT_EQ(file.ReadTicks("2330", ticks, kOpen + 1000, nullptr), 3);
    EXPECT_TRUE(SameTicks(Ticks(ticks), k2330));
    // The same container is used again: a read replaces the ticks of the one before.
    EXPECT_EQ(file.ReadTicks("2317", ticks, kOpen + 1000, nullptr), 1);
    EXPECT_TRUE(SameTicks(Ticks(ticks), k2317));
    EXPECT_EQ(file.ReadTicks("1101", ticks, kOpen + 1000, nullptr), 0);
    // The recall time ends the day.
    EXPECT_EQ(file.ReadTicks("2330", ticks, k2330[1].time, nullptr), 2);
    BYTE quote[kOldTickQuoteBytes];
    ASSERT_TRUE(file.ReadQuote("2317", quote));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(quote), sizeof quote), QuotePattern('A'));
    const std::vector<std::pair<std::string, int>> slots = {{"2330", 28}, {"2317", 228}};
    EXPECT_EQ(file.GetSlots(), slots);
}

TEST_F(OldTickFileTest, TheRecalledDayIsReadThroughTheMarketsRecallFile)
{
    WriteAll(DayPath(), HandBuiltDay().Bytes());
    OpenAllRecallFiles(m_store, kDay);
    // The position kept for a security is the offset of its slot, 28 and 28 + 200, and 0 once the
    // file is closed.
    EXPECT_EQ(m_stk->HisPosition(CHisMarketFiles::kRecallFile), 28);
    EXPECT_EQ(m_other->HisPosition(CHisMarketFiles::kRecallFile), 228);
    EXPECT_TRUE(SameTicks(Recalled(m_stk), k2330));
    EXPECT_TRUE(SameTicks(Recalled(m_other), k2317));

    CloseAllRecallFiles(m_store, true);
    EXPECT_FALSE(m_files->IsOldTickFileOpen(true));
    EXPECT_EQ(m_stk->HisPosition(CHisMarketFiles::kRecallFile), 0);
    // A closed recall file gives an empty list without a message, unlike a damaged one.
    EXPECT_TRUE(Recalled(m_stk).empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OldTickFileTest, TheWriterLaysItsFileOutByteForByte)
{
    std::vector<tagTICKDATA> many;
    // 1201 ticks are one more than a block of 1200 holds, which forces a second block and a link
    // to it.
    for (int i = 0; i < 1201; ++i) many.push_back(Tick(i, 50 + i % 3, static_cast<float>(i + 1)));
    const std::string quoteA = QuotePattern('a'), quoteB = QuotePattern('A');
    const std::string path = m_dir / "TW/out.QRT";
    COldTickFileWriter writer(path, 3);
    ASSERT_TRUE(writer.Begin());
    ASSERT_TRUE(writer.Add("2330", reinterpret_cast<const BYTE*>(quoteA.data()), k2330.data(), 3));
    ASSERT_TRUE(writer.Add("2317", reinterpret_cast<const BYTE*>(quoteB.data()), many.data(), 1201));
    EXPECT_TRUE(writer.Add("2330", reinterpret_cast<const BYTE*>(quoteB.data()), many.data(), 1));  // kept once
    EXPECT_TRUE(writer.Add("1101", reinterpret_cast<const BYTE*>(quoteB.data()), nullptr, 0));  // no ticks, no slot
    ASSERT_TRUE(writer.Commit());

    // The data starts at 628 and a block takes 117604 bytes. Block 0 holds only 3 ticks but keeps
    // its full size because others follow; the last block ends after its one tick.
    const size_t data = 28 + 3 * 200, block = 4 + 1200 * 98;
    CImage expected(data + 2 * block + 4 + 98);
    expected.Int(0, -32).Int(4, 512).Int(8, 1200).Int(12, 3).Int(16, static_cast<int>(data)).Int(20, 3).Int(24, 2);
    // Still quoteA and 3 ticks: the second Add of "2330" reported success but changed nothing.
    expected.Text(28, "2330").Int(48, 3).Word(52, 0).Word(54, 0).Text(56, quoteA);
    expected.Text(228, "2317").Int(248, 1201).Word(252, 1).Word(254, 2).Text(256, quoteB);
    // The third slot stays unused, with both block numbers at 0xFFFF.
    expected.Word(452, 0xFFFF).Word(454, 0xFFFF);
    expected.Word(data, 0xFFFF);
    for (size_t i = 0; i < 3; ++i) expected.Tick(data + 4 + i * 98, k2330[i]);
    expected.Word(data + block, 2);
    for (size_t i = 0; i < 1200; ++i) expected.Tick(data + block + 4 + i * 98, many[i]);
    expected.Word(data + 2 * block, 0xFFFF).Tick(data + 2 * block + 4, many[1200]);
    EXPECT_EQ(ReadAll(path), expected.Bytes());
    // No temporary file may be left after a commit.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    COldTickFile file;
    ASSERT_TRUE(file.Open(path, nullptr));
    CStkTickData ticks(0);
    // The last tick is 1200 seconds after the open, so the limit of 1000 used elsewhere would cut
    // this day short.
    EXPECT_EQ(file.ReadTicks("2317", ticks, kOpen + 5000, nullptr), 1201);
    EXPECT_TRUE(SameTicks(Ticks(ticks), many));
}

TEST_F(OldTickFileTest, AWriterThatIsNotCommittedLeavesTheFileAsItWas)
{
    const std::string path = DayPath();
    WriteAll(path, HandBuiltDay().Bytes());
    {
        // The inner scope ends the writer before the checks, so they also cover what its
        // destructor leaves behind.
        COldTickFileWriter writer(path, 1);
        ASSERT_TRUE(writer.Begin());
        const std::string quote = QuotePattern('x');
        ASSERT_TRUE(writer.Add("2330", reinterpret_cast<const BYTE*>(quote.data()), k2317.data(), 1));
        EXPECT_FALSE(writer.Add("2317", reinterpret_cast<const BYTE*>(quote.data()), k2317.data(), 1));  // no slot left
    }
    EXPECT_EQ(ReadAll(path), HandBuiltDay().Bytes());
    EXPECT_EQ(FolderNames(), std::set<std::string>{std::to_string(kDay) + ".QRT"});
}

TEST_F(OldTickFileTest, ANewQuoteFileHasOneHundredEmptySlots)
{
    ASSERT_TRUE(m_files->CreateOldTickFile());
    // 28 + 100 * 200 bytes: the directory alone. The data offset equals the file size, as there
    // are no blocks yet.
    CImage expected(20028);
    expected.Int(0, -32).Int(4, 512).Int(8, 1200).Int(12, 100).Int(16, 20028).Int(20, 0).Int(24, 0);
    for (size_t i = 0; i < 100; ++i) expected.Word(28 + i * 200 + 24, 0xFFFF).Word(28 + i * 200 + 26, 0xFFFF);
    EXPECT_EQ(ReadAll(m_files->GetQuoteFilePath()), expected.Bytes());
    EXPECT_EQ(std::filesystem::path(m_files->GetQuoteFilePath()).filename(), "Report.QRT");
    EXPECT_TRUE(m_files->IsOldTickFileOpen(false));
}

TEST_F(OldTickFileTest, RewritingTheDirectoryEmptiesTheSlotsAndGivesKnownSecuritiesTheirQuotes)
{
    CImage day = HandBuiltDay();
    // The length is passed because a string built from the literal alone would stop at the first
    // zero.
    day.Text(228, std::string("9999\0\0\0\0", 8));  // no longer a security of the market
    WriteAll(DayPath(), day.Bytes());
    // Gives the report a value that the quote pattern in the slot does not have, so the replaced
    // quote can be seen.
    m_stk->GetReport().fLast = 123.5f;
    COldTickFile file;
    ASSERT_TRUE(file.Open(DayPath(), nullptr));
    std::vector<std::pair<std::string, int>> visited;
    // The callback sees each used slot and returns true when it has filled in the quote. For false
    // the slot keeps its old quote, while its count and chain are cleared all the same.
    file.RewriteDirectory([&](const std::string& code, int offset, BYTE* quote) {
        visited.emplace_back(code, offset);
        if (code != "2330") return false;
        std::memcpy(quote, &m_stk->GetReport(), kOldTickQuoteBytes);
        return true;
    });

    const std::vector<std::pair<std::string, int>> slots = {{"2330", 28}, {"9999", 228}};
    EXPECT_EQ(visited, slots);
    // Starting from the old image states what must stay: the codes, the number of slots in use,
    // the quote of "9999" and the bytes of the blocks, which are no longer reachable.
    CImage expected = day;
    expected.Int(20, 0).Int(48, 0).Word(52, 0xFFFF).Word(54, 0xFFFF).Put(56, &m_stk->GetReport(), kOldTickQuoteBytes);
    expected.Int(248, 0).Word(252, 0xFFFF).Word(254, 0xFFFF);
    EXPECT_EQ(ReadAll(DayPath()), expected.Bytes());
    CStkTickData ticks(0);
    EXPECT_EQ(file.ReadTicks("2330", ticks, kOpen + 1000, nullptr), 0);
}

// A damaged day file is refused with its path; it stays as it was and nothing beside it changes.
struct tagDAMAGE {
    const char* name;
    // Applied to a fresh hand-built image, so the offsets are those of its layout: 48 is the count
    // of "2330", 52 and 54 its first and last block, and 428 the link at the head of block 0.
    std::function<void(CImage&)> damage;
    // The text expected between the parentheses of the message.
    const char* reason;
    // A count of 5 passes the opening, since three blocks could hold 6, and fails only when the
    // chain 1 -> 0 turns out to hold 4. A count of 7 exceeds all the blocks and is refused at
    // once.
    bool atOpen;  // else found when the first security's chain is read
};

// Some cases by number: capacity 5 needs a directory up to 1028 in a file of 930 bytes. Linking
// block 0 back to 1 makes the chain 1 -> 0 -> 1 while 5 ticks are still wanted. A last block of 2
// disagrees with a chain that ends at 0. Cut to 900, the file ends inside the tick of block 2,
// which needs bytes 832 to 930.
const tagDAMAGE kDamages[] = {
    {"type code", [](CImage& f) { f.Int(0, -33); }, "檔頭錯誤", true},
    {"version", [](CImage& f) { f.Int(4, 513); }, "檔頭錯誤", true},
    {"no records per block", [](CImage& f) { f.Int(8, 0); }, "檔頭錯誤", true},
    {"data inside the directory", [](CImage& f) { f.Int(16, 100); }, "檔頭錯誤", true},
    {"entries above capacity", [](CImage& f) { f.Int(24, 3); }, "檔頭錯誤", true},
    {"capacity above the file", [](CImage& f) { f.Int(12, 5).Int(16, 28 + 5 * 200); }, "檔案長度不足", true},
    {"blocks above the file", [](CImage& f) { f.Int(20, 9); }, "檔案長度不足", true},
    {"short header", [](CImage& f) { f.Resize(20); }, "檔案長度不足", true},
    {"code without an end", [](CImage& f) { f.Fill(28, 20, '7'); }, "目錄錯誤", true},
    {"negative count", [](CImage& f) { f.Int(48, -1); }, "目錄錯誤", true},
    {"first block beyond the blocks", [](CImage& f) { f.Word(52, 3); }, "區塊編號錯誤", true},
    {"count above every block", [](CImage& f) { f.Int(48, 7); }, "筆數超出區塊", true},
    {"chain that loops", [](CImage& f) { f.Int(48, 5).Word(428, 1); }, "區塊鏈循環", false},
    {"count above its blocks", [](CImage& f) { f.Int(48, 5); }, "筆數超出區塊", false},
    {"chain ending off its last block", [](CImage& f) { f.Word(54, 2); }, "區塊編號錯誤", false},
    {"next block beyond the blocks", [](CImage& f) { f.Int(48, 5).Word(428, 8); }, "區塊編號錯誤", false},
    {"cut in a block", [](CImage& f) { f.Word(52, 2).Word(54, 2).Int(48, 1).Resize(900); }, "檔案長度不足", false},
};

TEST_F(OldTickFileTest, ADamagedDayIsRefusedAndNothingChanges)
{
    for (const tagDAMAGE& d : kDamages) {
        SCOPED_TRACE(d.name);
        // The sink collects across cases, and each case expects exactly one message.
        GetRecordingUiSink().Clear();
        CImage day = HandBuiltDay();
        d.damage(day);
        WriteAll(DayPath(), day.Bytes());
        const std::set<std::string> before = FolderNames();

        OpenAllRecallFiles(m_store, kDay);
        EXPECT_EQ(m_files->IsOldTickFileOpen(true), !d.atOpen);
        EXPECT_TRUE(Recalled(m_stk).empty());
        // Whichever way the damage was found, the file is closed after the first read.
        EXPECT_FALSE(m_files->IsOldTickFileOpen(true));
        const std::string text = DayPath() + " 損壞(" + d.reason + ")! 無法讀取分筆成交數據";
        EXPECT_EQ(Messages(), std::vector<std::string>{text});
        EXPECT_TRUE(Recalled(m_other).empty());  // the refused file stays closed
        EXPECT_EQ(Messages().size(), 1u);
        EXPECT_EQ(ReadAll(DayPath()), day.Bytes());
        EXPECT_EQ(FolderNames(), before);
        CloseAllRecallFiles(m_store, true);
    }
}

TEST_F(OldTickFileTest, DamageFoundByAWorkerIsReportedOnTheThreadThatRecalled)
{
    CImage day = HandBuiltDay();
    day.Int(48, 5);  // "2330" counts more ticks than its chain holds
    WriteAll(DayPath(), day.Bytes());
    OpenAllRecallFiles(m_store, kDay);
    // Starts with one tick, so an empty list afterwards proves that the worker stored its result.
    std::vector<tagTICKDATA> seen{Tick(0, 1, 1)};
    std::thread worker([&] { seen = Recalled(m_stk); });
    // The join must come before the checks, since the worker writes to seen.
    worker.join();
    EXPECT_TRUE(seen.empty());
    // The message waits: a worker must not wait on the user-interface thread for a box.
    EXPECT_TRUE(Messages().empty());
    // This recall on the main thread brings out the waiting message, although it asks for the
    // other security.
    EXPECT_TRUE(Recalled(m_other).empty());
    EXPECT_EQ(Messages().size(), 1u);
}

}  // namespace
