// The conversion of block files of older layouts, as the opener of a market's files runs it on
// hand-made files: entries keep their places, records are renumbered into blocks of 4000, unknown
// codes drop out, and files of the current layouts or without room for the ".bak" stay as they were.
#include "history/OldHisConvert.h"

#include <filesystem>

#include "HisStoreFixture.h"
#include "history/HisBarStore.h"
#include "history/HisFileHead.h"

namespace {

// Builds block files of older layouts byte by byte, puts them where the market looks for its files
// and opens them, which runs the conversion. OldFile produces the bytes from a list of codes and
// records; the tests then compare the file on disk with the expected layout, and in one case load
// the bars as well. The old file must be written before OpenBlockFile, and a file opened earlier
// is closed with CloseAll before its bytes are replaced.
constexpr time32_t kD = 999993600;

// An old block file: header, entries of code[10], count and `places` block numbers, then the
// blocks of `perBlock` records, each entry's blocks following the last one's.
struct OldFile {
    int type = -35;
    int version = 261;
    int places = 50;
    int perBlock = 3000;
    int recordSize = 32;
    std::vector<std::pair<std::string, std::vector<std::string>>> entries;  // code, records

    std::string Bytes() const
    {
        // An entry is code[10], a 4-byte count and 2 bytes for each place. Version 261 has 50
        // places, 14 + 100 = 114 bytes, whatever `places` says.
        const int entrySize = version == 261 ? 114 : 2 * places + 14;
        const int dataOffset = 32 + entrySize * static_cast<int>(entries.size());
        std::string header(32, '\0'), directory, data;
        int nextBlock = 0;
        for (const auto& [code, records] : entries) {
            std::string entry(static_cast<size_t>(entrySize), '\0');
            // At most 9 characters are copied, so the tenth byte stays zero and ends the code.
            std::memcpy(entry.data(), code.data(), std::min<size_t>(code.size(), 9));
            const int count = static_cast<int>(records.size());
            std::memcpy(entry.data() + 10, &count, 4);
            // 0xFFFF marks a place without a block.
            std::vector<WORD> blocks(static_cast<size_t>(version == 261 ? 50 : places), 0xFFFF);
            // 5000 records in blocks of 3000 take two blocks, starting at records 0 and 3000. An
            // entry without records takes none. The records must fit into the entry's places, or
            // the index runs past `blocks`.
            for (int at = 0, k = 0; at < count; at += perBlock, ++k) {
                blocks[static_cast<size_t>(k)] = static_cast<WORD>(nextBlock++);
                // A block has its full size even when partly filled; the rest stays zero.
                std::string block(static_cast<size_t>(perBlock * recordSize), '\0');
                for (int r = 0; r < perBlock && at + r < count; ++r)
                    block.replace(static_cast<size_t>(r * recordSize), static_cast<size_t>(recordSize), records[static_cast<size_t>(at + r)]);
                data += block;
            }
            std::memcpy(entry.data() + 14, blocks.data(), 2 * blocks.size());
            directory += entry;
        }
        // By now nextBlock is the number of blocks written. The entry count is the last field, at
        // byte 28.
        const int fields[8] = {type, version, places, perBlock, 16384, dataOffset, nextBlock,
                               static_cast<int>(entries.size())};
        std::memcpy(header.data(), fields, 32);
        return header + directory + data;
    }
};

std::string BarBytes(time32_t t, float close)
{
    tagHISDATA bar = MakeBar(t, close);
    // A value other than zero, so that a conversion that lost this field would show.
    bar.counts.nTrades = 77;
    return std::string(reinterpret_cast<const char*>(&bar), sizeof bar);
}

std::vector<std::string> Bars(int n, float base)
{
    std::vector<std::string> bars;
    // Bars are a day apart and close one higher each time, so a close tells which record it came
    // from.
    for (int i = 0; i < n; ++i) bars.push_back(BarBytes(kD + i * 86400, base + static_cast<float>(i)));
    return bars;
}

// Copies the value out, since an offset in the file need not be aligned for T.
template <class T>
T At(const std::string& bytes, size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class OldHisConvertTest : public HisStoreTest {
protected:
    std::string DayPath() const { return m_dir / "TW/DAY.HQD"; }
};

TEST_F(OldHisConvertTest, AVersion261DayFileIsRenumberedIntoBlocksOf4000)
{
    AddStk("2303");
    AddStk("2317");
    OldFile old;
    old.entries = {{"2330", Bars(5000, 100)}, {"2303", Bars(5000, 200)}, {"9999", Bars(10, 1)}, {"2317", Bars(5000, 300)}};
    WriteAll(DayPath(), old.Bytes());
    OpenBlockFile(0);

    const std::string bytes = ReadAll(DayPath());
    // Three listed codes of 5000 records take two blocks each, 4000 and 1000. The last block ends
    // with its last record, so the data is five full blocks and 1000 records of 32 bytes.
    ASSERT_EQ(bytes.size(), 7143456u + (5u * 4000 + 1000) * 32);
    // The new file has 6 blocks but still 4 entries: the dropped code keeps its place and takes no
    // block.
    const int header[8] = {-35, 512, 125, 4000, 16384, 7143456, 6, 4};
    for (int f = 0; f < 8; ++f) EXPECT_EQ(At<int>(bytes, 4 * f), header[f]) << f;
    struct Entry {
        int place;
        const char* code;
        WORD first;
    };
    // Place 2 belonged to 9999. Its ten records are not carried over, so block numbers run on from
    // 2303 to 2317 without a gap.
    for (const Entry& e : {Entry{0, "2330", 0}, Entry{1, "2303", 2}, Entry{3, "2317", 4}}) {
        const size_t at = 32 + 270 * static_cast<size_t>(e.place);
        EXPECT_EQ(std::string(bytes.data() + at), e.code);
        EXPECT_EQ(At<int>(bytes, at + 16), 5000);
        EXPECT_EQ(At<WORD>(bytes, at + 20), e.first);
        EXPECT_EQ(At<WORD>(bytes, at + 22), e.first + 1);
        EXPECT_EQ(At<WORD>(bytes, at + 24), 0xFFFF);
    }
    EXPECT_EQ(bytes.substr(32 + 270 * 2, 270), std::string(270, '\0'));  // 9999 is no longer listed
    // The backup is gone once the conversion has succeeded.
    EXPECT_FALSE(std::filesystem::exists(DayPath() + ".bak"));

    std::unique_ptr<CStkHisData> bars;
    ASSERT_EQ(LoadHisBars(*m_store.FindStkInMarket("2303", m_market), bars, 8, 0), 5000);
    // Record 4999 lies in the second block, so this also checks the step from one block to the
    // next.
    EXPECT_FLOAT_EQ((*bars)[4999].fClose, 200 + 4999);
    EXPECT_EQ((*bars)[4999].counts.nTrades, 77);  // records are copied unchanged
}

TEST_F(OldHisConvertTest, CurrentLayoutsAndAFileWithoutRoomForTheCopyStayAsTheyWere)
{
    OldFile current;
    current.version = 289;
    current.places = 125;
    current.perBlock = 4000;
    current.entries = {{"2330", Bars(3, 10)}};
    WriteAll(DayPath(), current.Bytes());
    OpenBlockFile(0);
    // A plain comparison keeps a failure from printing the whole binary file.
    EXPECT_TRUE(ReadAll(DayPath()) == current.Bytes());

    m_files->Files().CloseAll();
    OldFile old;
    old.entries = {{"2330", Bars(3, 10)}};
    WriteAll(DayPath(), old.Bytes());
    // A folder of that name stands where the backup would go.
    std::filesystem::create_directories(DayPath() + ".bak");  // the copy cannot be made
    OpenBlockFile(0);
    EXPECT_TRUE(ReadAll(DayPath()) == old.Bytes());

    // A directory that claims more entries than it holds is damaged: set aside, not converted.
    m_files->Files().CloseAll();
    // With the folder gone a backup is possible again, so only the damage can stop the conversion.
    std::filesystem::remove(DayPath() + ".bak");
    std::string damaged = old.Bytes();
    const int entries = 2000;  // the directory would run past the end of the file
    // 2000 entries of 114 bytes need 228000 bytes, while the whole file has 96146.
    std::memcpy(damaged.data() + 28, &entries, 4);
    WriteAll(DayPath(), damaged);
    OpenBlockFile(0);
    EXPECT_TRUE(ReadAll(DayPath() + ".err") == damaged);
}

TEST_F(OldHisConvertTest, TablesKeepTheirRecordsAndNameTheirKindInTheProgress)
{
    OldFile margin;
    margin.type = -55;
    margin.version = 270;
    margin.places = 10;
    // Three records in blocks of 2 take two old blocks, the second half empty.
    margin.perBlock = 2;
    margin.recordSize = 68;
    std::vector<std::string> records;
    for (int i = 0; i < 3; ++i) {
        // Each record is filled with its own letter after the time, so mixed-up or shifted records
        // show.
        std::string record(68, static_cast<char>('a' + i));
        const time32_t t = kD + i * 86400;
        std::memcpy(record.data(), &t, 4);
        records.push_back(record);
    }
    margin.entries = {{"2330", records}};
    WriteAll(m_dir / "TW/LON.DAT", margin.Bytes());
    OpenBlockFile(4);

    const std::string bytes = ReadAll(m_dir / "TW/LON.DAT");
    EXPECT_EQ(At<int>(bytes, 0), -55);
    EXPECT_EQ(At<int>(bytes, 32 + 16), 3);
    // The records must follow each other directly in the new block, without the padding of the old
    // ones.
    EXPECT_EQ(bytes.substr(7143456, 3 * 68), records[0] + records[1] + records[2]);
    bool captioned = false;
    for (const auto& call : GetRecordingUiSink().Calls())
        captioned |= call.kind == CRecordingUiSink::Kind::BeginProgress && call.text == "轉換融資融券數據，請稍等...";
    EXPECT_TRUE(captioned);
}

}  // namespace
