// The formula-signal order list: FncTrade.FTD byte for byte, the three operations of the order
// pane on the last matching entry, and a save that cannot write.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "RadarTestSupport.h"
#include "alerts/FncTrade.h"
#include "foundation/DebugOutput.h"
#include "foundation/FileTypes.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

using Bytes = std::string;

// Reads hex numbers separated by white space, one byte each, so the expected files can be grouped
// by field with extra blanks.
Bytes Hex(const char* text)
{
    Bytes bytes;
    std::istringstream in(text);
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

// Copies the value as it lies in memory, in the machine's byte order. Callers name T, since the
// type alone decides how many bytes a field takes.
template <class T>
void Put(Bytes& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A short archive string: its length byte, then its code page 950 bytes.
void PutText(Bytes& bytes, const std::string& utf8)
{
    // The length counts the converted bytes: "均線" is six bytes in UTF-8 but four in code page 950,
    // so its length byte is 04. One byte is enough only for short texts.
    const std::string cp950 = Utf8ToCp950(utf8);
    bytes += static_cast<char>(cp950.size());
    bytes += cp950;
}

// The file of the entries, field by field in the layout's order.
Bytes FileOf(const std::vector<FNC_TRADE>& entries)
{
    // Builds the expected file independently of CFncTrade::Save: a head of 12 bytes, ending in the
    // count, then the entries in list order.
    Bytes bytes;
    Put<int>(bytes, -81);
    Put<unsigned>(bytes, 0x200);
    Put<int>(bytes, static_cast<int>(entries.size()));
    for (const FNC_TRADE& entry : entries) {
        Put<int>(bytes, entry.m_timeTrade);
        std::string label = entry.pStk ? entry.pStk->GetStkLabel() : "";
        // The label has a fixed width of 18 bytes, filled up with zeros. An entry without a
        // security therefore gives 18 zero bytes, and the fields after it keep their places.
        label.resize(18, '\0');
        bytes += label;
        Put<int>(bytes, entry.nFmlType);
        PutText(bytes, entry.strFmlName);
        Put<int>(bytes, entry.DataPeriod);
        Put<int>(bytes, entry.iTradeType);
        Put<int>(bytes, entry.id);
        PutText(bytes, entry.text);
    }
    return bytes;
}

// Copies the entries, so later changes to the list do not reach the result.
std::vector<FNC_TRADE> EntriesOf(const CFncTrade& trades)
{
    std::vector<FNC_TRADE> entries;
    for (int i = 0; i < trades.GetSize(); ++i)
        entries.push_back(*trades.GetAt(i));
    return entries;
}

class FncTradeTest : public ::testing::Test {
protected:
    FncTradeTest() { GetRecordingUiSink().Clear(); }

    std::string Path() const { return m_dir / kFileFncTrade; }
    // The formula type keeps its default, which the layout test expects as 0 in the file.
    FNC_TRADE Entry(int id, const std::string& text, int period)
    {
        FNC_TRADE entry;
        entry.id = id;
        entry.text = text;
        entry.pStk = m_store.Stk("TW2330");
        entry.strFmlName = "MACD";
        entry.DataPeriod = period;
        entry.iTradeType = 0x2;
        entry.m_timeTrade = kNow;
        return entry;
    }
    // What the log gets while the call runs, the debugger output switched on.
    static std::string LoggedBy(const std::function<void()>& call)
    {
        ::setenv(kDebugOutputVariable, "1", 1);
        // Only what is written to stderr during the call is caught; the switch is set just before
        // it and taken back afterwards, so other tests are not affected.
        testing::internal::CaptureStderr();
        call();
        const std::string logged = testing::internal::GetCapturedStderr();
        ::unsetenv(kDebugOutputVariable);
        return logged;
    }

    CTestFolder m_dir;
    CRadarTestStore m_store;
    // The folder comes from a function and ends with a separator. It reads m_dir, which is
    // declared earlier and so outlives the list.
    CFncTrade m_trades{[this] { return m_dir.Path() + "/"; }};
};

TEST_F(FncTradeTest, AnEmptyListWritesTheHeadAndACountOfNothing)
{
    EXPECT_EQ(m_trades.Save(), 1);
    // An empty list still writes a file, just the 12 bytes of the head: -81 is AF FF FF FF, 0x200
    // is 00 02 00 00, and the count is zero.
    EXPECT_EQ(ReadBytes(Path()), Hex("AF FF FF FF  00 02 00 00  00 00 00 00"));
}

TEST_F(FncTradeTest, EntriesAreWrittenInTheLayoutWithTheFormulaNameInCodePage950)
{
    FNC_TRADE second;
    second.id = 8;
    second.text = "A0012";
    second.pStk = m_store.Stk("TO6488");
    second.nFmlType = 2;
    second.strFmlName = "均線";
    second.DataPeriod = 8;
    second.iTradeType = 0x10;
    second.m_timeTrade = kToday;
    FNC_TRADE first = Entry(7, "", 5);
    // Add saves by itself, so the file below is that of the second Add and no Save is called.
    // Entries stand in the order they were added, not by id or time.
    ASSERT_EQ(m_trades.Add(first), 1);
    ASSERT_EQ(m_trades.Add(second), 1);
    // The first entry takes 44 bytes: 4 for the time, 18 for the label, 4 for the formula type, 5
    // for "MACD" with its length, three times 4 for period, trade type and id, and 1 for the empty
    // text.
    EXPECT_EQ(ReadBytes(Path()), Hex("AF FF FF FF  00 02 00 00  02 00 00 00"
                                     // 2024-03-15 10:00, TW2330, indicator "MACD", period 5, buy to open, id 7, no contract
                                     " A0 AB F3 65  54 57 32 33 33 30 00 00 00 00 00 00 00 00 00 00 00 00"
                                     " 00 00 00 00  04 4D 41 43 44  05 00 00 00  02 00 00 00  07 00 00 00  00"
                                     // 2024-03-15 00:00, TO6488, trading system "均線", period 8, buy to close, id 8, A0012
                                     " 00 1F F3 65  54 4F 36 34 38 38 00 00 00 00 00 00 00 00 00 00 00 00"
                                     " 02 00 00 00  04 A7 A1 BD 75  08 00 00 00  10 00 00 00  08 00 00 00"
                                     " 05 41 30 30 31 32"));
}

TEST_F(FncTradeTest, AnEntryWithoutItsSecurityWritesAnEmptyLabel)
{
    FNC_TRADE entry = Entry(1, "", 0);
    entry.pStk = nullptr;
    ASSERT_EQ(m_trades.Add(entry), 1);
    EXPECT_EQ(ReadBytes(Path()), FileOf({entry}));
    // Offset 16 is the 12-byte head plus the entry's 4-byte time, where the label begins.
    EXPECT_EQ(ReadBytes(Path()).substr(16, 18), std::string(18, '\0'));
}

// Two entries share id 1 and two the text "K2": each operation takes the later one; one that
// finds nothing neither changes the list nor writes the file.
TEST_F(FncTradeTest, EachOperationChangesTheLastMatchAndSavesOrDoesNothing)
{
    struct tagCASE {
        const char* name;
        std::function<void(CFncTrade&)> operation;
        std::vector<std::pair<int, std::string>> after;  // period and text of each entry left
    };
    // The periods 10, 20 and 30 differ, so they tell the entries apart where ids and texts repeat.
    const std::vector<std::pair<int, std::string>> unchanged = {{10, "K1"}, {20, "K2"}, {30, "K2"}};
    // Removing id 1 takes the entry with period 30 and leaves the one with period 10. Texts must
    // match in full and in case, so "k2" and "K22" find nothing.
    const std::vector<tagCASE> cases = {
        {"RemoveTrade of a shared id", [](CFncTrade& t) { t.RemoveTrade(1); }, {{10, "K1"}, {20, "K2"}}},
        {"RemoveTrade of a single id", [](CFncTrade& t) { t.RemoveTrade(2); }, {{10, "K1"}, {30, "K2"}}},
        {"RemoveTrade of an unknown id", [](CFncTrade& t) { t.RemoveTrade(9); }, unchanged},
        {"RemoveByName of a shared text", [](CFncTrade& t) { t.RemoveByName("K2"); }, {{10, "K1"}, {20, "K2"}}},
        {"RemoveByName of a single text", [](CFncTrade& t) { t.RemoveByName("K1"); }, {{20, "K2"}, {30, "K2"}}},
        {"RemoveByName in another case", [](CFncTrade& t) { t.RemoveByName("k2"); }, unchanged},
        {"RemoveByName of a longer text", [](CFncTrade& t) { t.RemoveByName("K22"); }, unchanged},
        {"SetText of a shared id", [](CFncTrade& t) { t.SetText(1, "契約9"); }, {{10, "K1"}, {20, "K2"}, {30, "契約9"}}},
        {"SetText of a single id", [](CFncTrade& t) { t.SetText(2, ""); }, {{10, "K1"}, {20, ""}, {30, "K2"}}},
        {"SetText of an unknown id", [](CFncTrade& t) { t.SetText(9, "K9"); }, unchanged},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CTestFolder dir;
        CFncTrade trades([&] { return dir.Path() + "/"; });
        for (const FNC_TRADE& entry : {Entry(1, "K1", 10), Entry(2, "K2", 20), Entry(1, "K2", 30)})
            ASSERT_EQ(trades.Add(entry), 1);
        // The Add calls have already saved, so their file is removed; one that exists afterwards
        // can only come from the operation.
        std::filesystem::remove(dir / kFileFncTrade);
        c.operation(trades);
        const std::vector<FNC_TRADE> entries = EntriesOf(trades);
        std::vector<std::pair<int, std::string>> left;
        for (const FNC_TRADE& entry : entries)
            left.emplace_back(entry.DataPeriod, entry.text);
        EXPECT_EQ(left, c.after);
        // The expected list decides which check applies: an unchanged one must leave no file, a
        // changed one must have been saved whole.
        if (c.after == unchanged)
            EXPECT_FALSE(std::filesystem::exists(dir / kFileFncTrade));
        else
            EXPECT_EQ(ReadBytes(dir / kFileFncTrade), FileOf(entries));
    }
}

// The temporary file's place is taken by a folder, which stops a writer running as root too.
TEST_F(FncTradeTest, AFolderThatCannotBeWrittenKeepsTheOldFileAndTheChangeAndLogsOneLine)
{
    ASSERT_EQ(m_trades.Add(Entry(1, "", 10)), 1);
    const Bytes old = ReadBytes(Path());
    // The inner folder "in" keeps the place from being empty, so it cannot simply be removed or
    // replaced by a file.
    std::filesystem::create_directories(Path() + ".tmp/in");
    // Stops an ordinary user from creating files here; the mode is set back right after the call,
    // so the later save can succeed.
    ASSERT_EQ(::chmod(m_dir.Path().c_str(), 0555), 0);
    const std::string logged = LoggedBy([&] { m_trades.SetText(1, "K1"); });
    ::chmod(m_dir.Path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(Path()), old);
    ASSERT_EQ(m_trades.GetSize(), 1);
    // The change stays in memory although the save failed, and the next successful save takes it
    // along.
    EXPECT_EQ(m_trades.GetAt(0)->text, "K1");
    // An index past the end gives a null pointer.
    EXPECT_EQ(m_trades.GetAt(1), nullptr);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    // The line names the real file, and the failure is told only in the log: no call reaches the
    // user interface.
    EXPECT_NE(logged.find(Path()), std::string::npos) << logged;
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
    // Once the folder can be written again, the next change saves the whole list.
    std::filesystem::remove_all(Path() + ".tmp");
    m_trades.SetText(1, "K2");
    EXPECT_EQ(ReadBytes(Path()), FileOf(EntriesOf(m_trades)));
}

TEST_F(FncTradeTest, WithoutAUserFolderASaveFailsWithOneLogLine)
{
    // Made without a folder function, so there is nowhere to save to.
    CFncTrade trades;
    // Neither of Save's results, 1 for success and 0 for failure, so the 0 below must come from
    // the call.
    int saved = -1;
    const std::string logged = LoggedBy([&] { saved = trades.Save(); });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
}

}  // namespace
