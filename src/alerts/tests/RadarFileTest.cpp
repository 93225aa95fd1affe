// The radar hit files "Radar.RDR" and "RadarZXG.RDR": the layout byte for byte, the hits that
// age out at load, the older versions, the blocks, damage and the save.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "RadarTestSupport.h"
#include "alerts/RadarArray.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"
#include "platform/base/tests/TempDir.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

namespace {

using Bytes = std::string;

// Appends the value's bytes as they lie in memory, so T must be a plain type. Callers name T
// explicitly, because it alone fixes the width in the file.
template <class T>
void Put(Bytes& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A fixed-width text field in code page 950, filled up with zero bytes. The size counts converted
// bytes: 半導體 takes 6, and 74 zeros follow in a field of 80. A longer text is cut without a
// terminator.
void PutField(Bytes& bytes, const std::string& utf8, std::size_t size)
{
    std::string field = Utf8ToCp950(utf8);
    field.resize(size, '\0');
    bytes += field;
}

struct tagHIT {
    std::string label;
    int kind;
    time32_t time;
    float value;
};

// A hit file as its layout gives it; version 0x100 has neither blocks nor the last hit's time
// and both older versions 12-byte labels.
Bytes HitFile(const std::vector<std::string>& blocks, const std::vector<tagHIT>& hits, unsigned version = 0x103,
              int type = -23)
{
    Bytes bytes;
    Put<int>(bytes, type);
    Put<unsigned>(bytes, version);
    if (version >= 0x102) {
        Put<int>(bytes, static_cast<int>(blocks.size()));
        for (const std::string& name : blocks)
            PutField(bytes, name, 80);
    }
    // A file without hits still has the field, holding 0.
    if (version >= 0x101)
        Put<time32_t>(bytes, hits.empty() ? 0 : hits.back().time);
    Put<int>(bytes, static_cast<int>(hits.size()));
    for (const tagHIT& hit : hits) {
        // The label's width is the only difference between hits of the versions: 18 + 4 + 4 + 4 =
        // 30 bytes in 0x103, 24 in the older ones.
        PutField(bytes, hit.label, version >= 0x103 ? 18 : 12);
        Put<int>(bytes, hit.kind);
        Put<time32_t>(bytes, hit.time);
        Put<float>(bytes, hit.value);
    }
    return bytes;
}

// Each test writes a file built by HitFile into a temporary folder, lets a set load it, and
// compares hits, blocks, messages and the file that Save leaves. The clock is fixed because Load
// drops hits by their age.
class RadarFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is shared by the whole test program, so messages of earlier tests must go
        // first.
        GetRecordingUiSink().Clear();
        // A hit is kept at load only if its security is in the store. Asking for a label creates
        // it, so a label meant to be gone must never be passed to Stk.
        for (const char* label : {"TW2330", "TW2317", "TO6488"})
            m_store.Stk(label);
    }

    std::string Folder() const { return m_dir.Path() + "/"; }
    std::string Path(const char* file = CRadarArray::kMarketFile) const { return Folder() + file; }
    void Write(const Bytes& bytes, const char* file = CRadarArray::kMarketFile) const
    {
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before a set loads them. Binary mode keeps line-end bytes as they are.
        std::ofstream(Path(file), std::ios::binary) << bytes;
    }
    // Gives empty bytes when the file does not exist, so a comparison with expected content then
    // fails.
    Bytes Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CRecordingUiSink::Call& call : GetRecordingUiSink().Calls())
            texts.push_back(call.text);
        return texts;
    }
    std::vector<time32_t> Times(const CRadarArray& set) const
    {
        std::vector<time32_t> times;
        for (int i = 0; i < set.GetSize(); ++i)
            times.push_back(set.GetHit(i)->m_tTime);
        return times;
    }

    CFixedClock m_clock;
    CTempDir m_dir;
    CRadarTestStore m_store;
    tagRADAR_OPTIONS m_rules;
    CRadarArray m_set {CRadarArray::kMarketList, m_rules, Folder()};
};

TEST_F(RadarFileTest, AFileReadsBackAndIsWrittenAgainByteForByte)
{
    CStkBlock* watched = m_store.Block("半導體");
    watched->AddStk(m_store.Stk("TW2330"), true);
    const Bytes file = HitFile({"半導體"}, {{"TW2330", 12, kNow - 600, 612.5f}, {"TO6488", 10, kNow - 60, 318}});
    // The head, the block's 80 bytes and a hit's 30 bytes, at their places.
    ASSERT_EQ(file.size(), 8u + 4 + 80 + 4 + 4 + 2 * 30);
    // -23 is E9 FF FF FF and 0x103 is 03 01 00 00, low byte first. The length 8 is given because
    // the literal contains zero bytes.
    EXPECT_EQ(file.substr(0, 8), Bytes("\xE9\xFF\xFF\xFF\x03\x01\x00\x00", 8));
    Write(file);

    ASSERT_EQ(m_set.Load(), 1);
    ASSERT_EQ(m_set.GetBlocks(), std::vector<CStkBlock*> {watched});
    // Loading the block names also flags the members, just as MonitorBlocks would.
    EXPECT_TRUE(m_store.Stk("TW2330")->HasFlag(STK_FLAG_RADAR_BLOCK));
    ASSERT_EQ(m_set.GetSize(), 2);
    const CRadarItem& first = *m_set.GetHit(0);
    EXPECT_EQ(first.m_pStk, m_store.Stk("TW2330"));
    EXPECT_EQ(first.m_nKind, 12);
    EXPECT_EQ(first.m_tTime, kNow - 600);
    EXPECT_FLOAT_EQ(first.m_fValue, 612.5f);
    EXPECT_EQ(m_set.GetHit(1)->m_pStk, m_store.Stk("TO6488"));
    // Nothing was dropped, so the set counts as unchanged.
    EXPECT_EQ(m_set.m_bModified, 0);
    EXPECT_TRUE(Messages().empty());

    // With the old file gone, the bytes read below can only come from Save. The mark is set by
    // hand because Save writes nothing without it.
    std::remove(Path().c_str());
    m_set.m_bModified = 1;
    ASSERT_EQ(m_set.Save(), 1);
    EXPECT_EQ(Read(Path()), file);
    EXPECT_EQ(m_set.m_bModified, 0);
}

// The cut-off is the later of two times: five days before today's 00:00, and two days before the
// start of the UTC day of the file's last hit. A hit exactly at the cut-off is dropped, one a
// second later is kept, which is why the cases come in such pairs.
TEST_F(RadarFileTest, HitsAgeOutByTheLastHitAndByFiveDaysBeforeToday)
{
    const struct {
        const char* what;
        std::vector<time32_t> times;  // the last is the file's last hit
        std::vector<time32_t> kept;
    } cases[] = {
        {"all older than five days", {kToday - 7 * kDay, kToday - 6 * kDay}, {}},
        // The last hit four days ago: five days before today's 00:00 is the cut-off.
        {"newest four days old", {kToday - 5 * kDay, kToday - 5 * kDay + 1, kToday - 4 * kDay},
         {kToday - 5 * kDay + 1, kToday - 4 * kDay}},
        // The last hit three days ago at 09:00: from the start of the day (UTC, 08:00 here) two
        // days before it.
        {"newest three days old",
         {kToday - 5 * kDay + 1, kToday - 5 * kDay + 8 * 3600, kToday - 5 * kDay + 8 * 3600 + 1, kToday - 3 * kDay + 9 * 3600},
         {kToday - 5 * kDay + 8 * 3600 + 1, kToday - 3 * kDay + 9 * 3600}},
        // The last hit today: the day two days before it starts at 00:00 UTC, 08:00 here.
        {"newest today",
         {kToday - 2 * kDay + 8 * 3600, kToday - 2 * kDay + 8 * 3600 + 1, kNow},
         {kToday - 2 * kDay + 8 * 3600 + 1, kNow}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tagHIT> hits;
        for (const time32_t t : c.times)
            hits.push_back({"TW2330", 0, t, 1});
        // Each case overwrites the same file and loads it into a fresh set, so no hit or mark
        // carries over.
        Write(HitFile({}, hits));
        tagRADAR_OPTIONS rules;
        CRadarArray set(CRadarArray::kMarketList, rules, Folder());
        EXPECT_EQ(set.Load(), 1);
        EXPECT_EQ(Times(set), c.kept);
        // Dropping a hit at load marks the set as modified, so the next Save writes the shorter
        // list.
        EXPECT_EQ(set.m_bModified, c.kept.size() < c.times.size() ? 1 : 0);
    }
}

TEST_F(RadarFileTest, TheOldestVersionHasNoBlocksNoLastHitAndShortLabels)
{
    CStkBlock* block = m_store.Block("半導體");
    // Without a last hit the cut-off is two days before today's 00:00.
    Write(HitFile({"半導體"}, {{"TW2317", 1, kToday - 2 * kDay, 500}, {"TW2317", 6, kToday - 2 * kDay + 1, 800}}, 0x100));
    ASSERT_EQ(m_set.Load(), 1);
    // HitFile was given a block name, but version 0x100 has no place for it.
    EXPECT_TRUE(m_set.GetBlocks().empty());
    EXPECT_FALSE(m_set.IsBlockMonitored(block));
    // The first hit lies exactly on the cut-off and goes; the second, one second later, stays.
    ASSERT_EQ(m_set.GetSize(), 1);
    EXPECT_EQ(m_set.GetHit(0)->m_pStk, m_store.Stk("TW2317"));
    EXPECT_EQ(m_set.GetHit(0)->m_nKind, 6);
    EXPECT_EQ(m_set.m_bModified, 1);

    // Version 0x102: blocks and the last hit, still short labels; the save writes the newest form.
    Write(HitFile({"半導體"}, {{"TO6488", 3, kNow, 55}}, 0x102));
    tagRADAR_OPTIONS rules;
    CRadarArray set(CRadarArray::kMarketList, rules, Folder());
    ASSERT_EQ(set.Load(), 1);
    EXPECT_EQ(set.GetBlocks(), std::vector<CStkBlock*> {block});
    ASSERT_EQ(set.GetSize(), 1);
    EXPECT_EQ(set.GetHit(0)->m_pStk, m_store.Stk("TO6488"));
    set.m_bModified = 1;
    ASSERT_EQ(set.Save(), 1);
    // HitFile defaults to 0x103 here, so the label has grown from 12 to 18 bytes while block and
    // hit are unchanged.
    EXPECT_EQ(Read(Path()), HitFile({"半導體"}, {{"TO6488", 3, kNow, 55}}));
}

TEST_F(RadarFileTest, BlocksAndSecuritiesThatAreGoneAreLeftOut)
{
    CStkBlock* kept = m_store.Block("電子");
    kept->AddStk(m_store.Stk("TW2317"), true);
    // Neither 已刪除 nor TW9999 was ever created in the store. Both hits are recent, so age plays no
    // part in what is left out.
    Write(HitFile({"已刪除", "電子"}, {{"TW9999", 0, kNow - 1, 1}, {"TW2317", 0, kNow, 1}}));
    ASSERT_EQ(m_set.Load(), 1);
    EXPECT_EQ(m_set.GetBlocks(), std::vector<CStkBlock*> {kept});
    EXPECT_TRUE(m_store.Stk("TW2317")->HasFlag(STK_FLAG_RADAR_BLOCK));
    ASSERT_EQ(m_set.GetSize(), 1);
    EXPECT_EQ(m_set.GetHit(0)->m_pStk, m_store.Stk("TW2317"));
    // The set now differs from its file, which marks it, but the user gets no message about it.
    EXPECT_EQ(m_set.m_bModified, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RadarFileTest, AnotherKindOrANewerVersionGivesNothingAndIsSetAsideBeforeASave)
{
    CStkBlock* block = m_store.Block("半導體");
    // The member makes the flag check below meaningful: had the block been taken from the file,
    // TW2330 would carry the flag.
    block->AddStk(m_store.Stk("TW2330"), true);
    const struct {
        const char* what;
        Bytes file;
        std::vector<std::string> messages;
    } cases[] = {
        {"another kind", HitFile({"半導體"}, {{"TW2330", 0, kNow, 1}}, 0x103, -16), {}},
        {"newer", HitFile({"半導體"}, {{"TW2330", 0, kNow, 1}}, 0x104),
         {"異動雷達檔案版本比軟體版本高,無法讀取,請升級軟體"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GetRecordingUiSink().Clear();
        // Removes what the case before set aside, so that the .err file read below belongs to this
        // case.
        std::remove((Path() + ".err").c_str());
        Write(c.file);
        tagRADAR_OPTIONS rules;
        CRadarArray set(CRadarArray::kMarketList, rules, Folder());
        EXPECT_EQ(set.Load(), 0);
        // No block name is taken from a file that is not loaded.
        EXPECT_TRUE(set.GetBlocks().empty());
        EXPECT_FALSE(m_store.Stk("TW2330")->HasFlag(STK_FLAG_RADAR_BLOCK));
        EXPECT_EQ(set.GetSize(), 0);
        EXPECT_EQ(Messages(), c.messages);
        set.AddHit(m_store.Stk("TW2317"), kNow, 0, 1);
        // AddHit leaves the mark alone, so it is set here; without it Save would touch neither
        // file.
        set.m_bModified = 1;
        ASSERT_EQ(set.Save(), 1);
        // The file that could not be loaded survives byte for byte under .err, and the new file
        // holds only the set's own hit.
        EXPECT_EQ(Read(Path() + ".err"), c.file);
        EXPECT_EQ(Read(Path()), HitFile({}, {{"TW2317", 0, kNow, 1}}));
    }
}

TEST_F(RadarFileTest, ACountBeyondTheFileKeepsTheHitsReadAndIsDamage)
{
    Bytes file = HitFile({}, {{"TW2330", 0, kNow - 2, 1}, {"TW2317", 5, kNow - 1, -2}});
    // The hit count is at offset 16, after type, version, a block count of zero and the last hit's
    // time, 4 bytes each.
    std::memcpy(file.data() + 16, "\x00\x00\x00\x10", 4);  // 2^28 hits announced
    const Bytes cut = file + Bytes(10, '\0');             // and a third hit cut short
    Write(cut);
    // A return of 0 does not mean an empty set here: the two complete hits stay, and the 10 spare
    // bytes of a 30-byte hit are ignored.
    EXPECT_EQ(m_set.Load(), 0);
    EXPECT_EQ(Times(m_set), (std::vector<time32_t> {kNow - 2, kNow - 1}));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(Path()), std::string::npos);

    // A block count beyond the file takes no block.
    m_store.Block("半導體");
    Bytes blocks = HitFile({"半導體"}, {});
    // The block count is at offset 8, right after type and version; the bytes make it 2^31 - 1.
    std::memcpy(blocks.data() + 8, "\xFF\xFF\xFF\x7F", 4);
    // Goes to the watch file, so that the market file stays damaged for the save below.
    Write(blocks, CRadarArray::kWatchFile);
    tagRADAR_OPTIONS rules;
    CRadarArray watch(CRadarArray::kWatchList, rules, Folder());
    EXPECT_EQ(watch.Load(), 0);
    EXPECT_TRUE(watch.GetBlocks().empty());

    // The damaged file is kept aside when the set is saved.
    m_set.m_bModified = 1;
    ASSERT_EQ(m_set.Save(), 1);
    EXPECT_EQ(Read(Path() + ".err"), cut);
    // The new file announces the two hits it really holds.
    EXPECT_EQ(Read(Path()), HitFile({}, {{"TW2330", 0, kNow - 2, 1}, {"TW2317", 5, kNow - 1, -2}}));
}

TEST_F(RadarFileTest, ASaveWritesOnlyWhenModifiedAndKeepsTheMarkWhenItCannotWrite)
{
    const std::string path = Path();
    // An unmodified set has nothing to save, which counts as success and creates no file.
    ASSERT_EQ(m_set.Save(), 1);
    EXPECT_FALSE(CFile::Exists(path));

    // The set's file lies in a folder that is not there.
    tagRADAR_OPTIONS rules;
    CRadarArray lost(CRadarArray::kWatchList, rules, Folder() + "missing/");
    lost.AddHit(m_store.Stk("TW2330"), kNow, 0, 1);
    lost.m_bModified = 1;
    EXPECT_EQ(lost.Save(), 0);
    // The mark stays, so the hit is still due to be written at the next Save.
    EXPECT_EQ(lost.m_bModified, 1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("寫"), std::string::npos);
    EXPECT_NE(Messages()[0].find("RadarZXG.RDR"), std::string::npos);
}

TEST_F(RadarFileTest, RemoveBeforeTodayKeepsAHitAtMidnight)
{
    for (const time32_t t : {kToday - kDay, kToday - 1, kToday, kToday + 1, kNow})
        m_set.AddHit(m_store.Stk("TW2330"), t, 0, 1);
    m_set.RemoveBeforeToday();
    // The limit is inclusive, unlike the one at load: the hit at exactly 00:00 stays, the one a
    // second earlier goes.
    EXPECT_EQ(Times(m_set), (std::vector<time32_t> {kToday, kToday + 1, kNow}));
    // Neither AddHit nor the removal sets the mark, so a caller that wants the shorter list on
    // disk must set it.
    EXPECT_EQ(m_set.m_bModified, 0);
    // A second call on the same day finds nothing more to remove.
    m_set.RemoveBeforeToday();
    EXPECT_EQ(m_set.GetSize(), 3);
}

}  // namespace
