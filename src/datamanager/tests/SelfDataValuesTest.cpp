// The value files .DDT, .SDT and .ADT byte for byte, the old numbers file rewritten, heads that
// do not fit their files, and texts longer than their field.
#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "BaseObject/Stk.h"
#include "Wfl/ValueType.h"
#include "datamanager/tests/SelfDataFixture.h"
#include "platform/base/CodePage.h"

namespace {

// These tests set expected files up byte by byte and compare them with what the set writes, so a
// change of record layout shows at once.
class SelfDataValuesTest : public SelfDataFixture {
protected:
    std::vector<std::pair<std::string, float>> Numbers(const CSelfDataDefine& set) const
    {
        std::vector<std::pair<std::string, float>> numbers;
        // Every entry must have its security, because the label is read through the pointer; use
        // this on loaded lists and not on one with a null entry.
        for (const tagSDZSZ_DATA& entry : set.m_aNumbers) numbers.emplace_back(entry.stk->GetStkLabel(), entry.value);
        return numbers;
    }
    static std::vector<tagESTDATA> Records(const CHisDataBuf& series)
    {
        // Copying the records out gives the tests plain values that do not depend on the buffer,
        // and an empty series skips the copy.
        std::vector<tagESTDATA> records(static_cast<size_t>(series.GetCount()));
        if (!records.empty())
            std::memcpy(records.data(), series.GetData(), records.size() * sizeof(tagESTDATA));
        return records;
    }
};

TEST_F(SelfDataValuesTest, NumbersAreWrittenForKnownSecuritiesAndReadBackByLabel)
{
    CSelfDataDefine& set = MakeSet("本益比", CSelfDataDefine::kNumber);
    // The missing-value marker belongs to a known security and is stored like any other number;
    // only the entry without a security has no label to be written under.
    set.m_aNumbers = {{Stk("2330"), 15.5f}, {nullptr, 9.0f}, {Stk("1101"), kNoValue}};
    ASSERT_TRUE(set.SaveData(nullptr));
    EXPECT_EQ(ReadBytes(Folder() + "本益比.DDT"),
              ValuesFile(16, 2, {{"TW2330", FloatBytes(15.5f)}, {"TW1101", FloatBytes(kNoValue)}}))
        << "the entry without a security is left out";

    // Another set of the same name holds no values yet, so the check below sees the file's
    // contents and also the order that loading gives them: the file has 2330 first, the list 1101.
    CSelfDataDefine& back = MakeSet("本益比", CSelfDataDefine::kNumber);
    ASSERT_TRUE(back.LoadData(nullptr));
    EXPECT_TRUE(back.IsLoaded());
    EXPECT_EQ(Numbers(back), (std::vector<std::pair<std::string, float>>{{"TW1101", kNoValue}, {"TW2330", 15.5f}}))
        << "sorted by label";
}

TEST_F(SelfDataValuesTest, TheOldNumbersFileIsRewrittenSortedByKey)
{
    // The head of the old file says record size 14, the new one 16. Where a key appears twice, the
    // three records shrink to two, so the rewritten head must carry the new count as well.
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> records;
        std::vector<std::pair<std::string, std::string>> rewritten;
    } table[] = {
        {"three keys",
         {{"TW2330", FloatBytes(1)}, {"TW2317", FloatBytes(3)}, {"TW1101", FloatBytes(2)}},
         {{"TW1101", FloatBytes(2)}, {"TW2317", FloatBytes(3)}, {"TW2330", FloatBytes(1)}}},
        {"a key twice: the later value",
         {{"TW2330", FloatBytes(1)}, {"TW1101", FloatBytes(2)}, {"TW2330", FloatBytes(5)}},
         {{"TW1101", FloatBytes(2)}, {"TW2330", FloatBytes(5)}}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        WriteBytes(Folder() + "舊檔.DDT", ValuesFile(14, 3, c.records));
        // This set belongs to no manager and needs its folder and name set by hand before it can
        // find its file.
        CSelfDataDefine set;
        set.SetFolder(Folder());
        set.m_strName = "舊檔";
        // Loading alone converts the file; there is no call to SaveData.
        ASSERT_TRUE(set.LoadData(nullptr));
        EXPECT_EQ(ReadBytes(Folder() + "舊檔.DDT"), ValuesFile(16, static_cast<int>(c.rewritten.size()), c.rewritten));
        EXPECT_EQ(set.m_aNumbers.size(), c.rewritten.size());
    }
}

TEST_F(SelfDataValuesTest, AHeadThatDoesNotFitItsFileLoadsNothing)
{
    // The rows vary the head against these same three records, for example a count of 4, or the
    // old size 14 with a count of 2. Sizes and counts have to agree with the file's length before
    // any record is read.
    const std::vector<std::pair<std::string, std::string>> three = {
        {"TW2330", FloatBytes(1)}, {"TW1101", FloatBytes(2)}, {"TW2317", FloatBytes(3)}};
    // A text record is 256 bytes, 12 for the label and 244 for the text, just as a number record
    // is 12 + 4 = 16.
    const std::string text(244, 'x');
    const struct {
        const char* what;
        int kind;
        std::string bytes;
    } table[] = {
        {"numbers: record size 0", CSelfDataDefine::kNumber, ValuesFile(0, 3, three)},
        {"numbers: a count beyond the file", CSelfDataDefine::kNumber, ValuesFile(16, 4, three)},
        {"numbers: a negative count", CSelfDataDefine::kNumber, ValuesFile(16, -1, three)},
        {"numbers: old size, other record length", CSelfDataDefine::kNumber, ValuesFile(14, 2, three)},
        {"numbers: no head", CSelfDataDefine::kNumber, std::string(5, '\0')},
        {"texts: record size 12", CSelfDataDefine::kText, ValuesFile(12, 1, {{"TW2330", ""}})},
        {"texts: a count beyond the file", CSelfDataDefine::kText, ValuesFile(256, 2, {{"TW2330", text}})},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        CSelfDataDefine set;
        set.SetFolder(Folder());
        set.m_strName = "壞檔";
        set.SetKind(c.kind);
        // The path is asked for after the kind is set, because the kind decides the extension.
        WriteBytes(set.GetFilePath(nullptr), c.bytes);
        EXPECT_FALSE(set.LoadData(nullptr));
        EXPECT_FALSE(set.IsLoaded()) << "the next use reads the file again";
        EXPECT_TRUE(set.m_aNumbers.empty());
        EXPECT_TRUE(set.m_aTexts.empty());
        // A file that does not pass the check must not be converted or emptied, so its bytes can
        // still be recovered.
        EXPECT_EQ(ReadBytes(set.GetFilePath(nullptr)), c.bytes) << "the file is left as it was";
    }
}

TEST_F(SelfDataValuesTest, ATextIsCutToItsFieldOnACharacterBoundary)
{
    std::string chinese;
    for (int i = 0; i < 150; ++i) chinese += "中";  // 300 bytes in code page 950
    CSelfDataDefine& set = MakeSet("產業", CSelfDataDefine::kText);
    // The leading "a" shifts the characters by one byte. With it, 1 + 121 x 2 = 243 bytes fit
    // exactly; without it, 121 x 2 = 242 is the last whole character, and byte 243 would be half
    // of the next.
    set.m_aTexts = {{Stk("2330"), "a" + chinese}, {Stk("1101"), chinese}, {Stk("2317"), "水泥"}};
    ASSERT_TRUE(set.SaveData(nullptr));
    auto field = [](const std::string& utf8, size_t bytes) {
        std::string cp950 = Utf8ToCp950(utf8).substr(0, bytes);
        // The rest of the field is zero, which leaves at least one closing NUL after the longest
        // text of 243 bytes.
        cp950.resize(244, '\0');
        return cp950;
    };
    EXPECT_EQ(ReadBytes(Folder() + "產業.SDT"),
              ValuesFile(256, 3, {{"TW2330", field("a" + chinese, 243)}, {"TW1101", field(chinese, 242)},
                                  {"TW2317", field("水泥", 4)}}))
        << "243 bytes, or 242 where the 243rd would split a character";
    EXPECT_EQ(set.GetStockText(*Stk("2317")), "水泥");
}

TEST_F(SelfDataValuesTest, ALargerRecordThanThisProgramWritesIsReadWithinTheTextField)
{
    const std::string longText(500, 'x');  // no NUL in the whole field
    std::string shortText = "short";
    shortText.resize(500, '\0');
    // The head announces 512 bytes a record, 12 for the label and 500 for the text. The reader has
    // to step by that size to reach the third record, while it copies no more than its own field
    // holds.
    WriteBytes(Folder() + "大檔.SDT", ValuesFile(512, 3, {{"TW2330", longText}, {"TW9999", longText}, {"TW1101", shortText}}));
    CSelfDataDefine set;
    set.SetFolder(Folder());
    set.m_strName = "大檔";
    set.SetKind(CSelfDataDefine::kText);
    ASSERT_TRUE(set.LoadData(nullptr));
    ASSERT_EQ(set.m_aTexts.size(), 2u) << "the unknown security is passed over";
    // No NUL ends this text, so the limit of 243 bytes has to come from the reader.
    EXPECT_EQ(set.GetStockText(*Stk("2330")), std::string(243, 'x'));
    EXPECT_EQ(set.GetStockText(*Stk("1101")), "short");
}

TEST_F(SelfDataValuesTest, SeriesTimesAreStoredShiftedByTheProgramsTimeZone)
{
    // The two times are one day apart, the first at midnight UTC on 1 March 2024.
    const std::vector<tagESTDATA> records = {{1709251200, 1.5f}, {1709337600, -2.0f}};
    CSelfDataDefine& market = MakeSet("大盤量", CSelfDataDefine::kSeries);
    CSelfDataDefine& perStk = MakeSet("外資", CSelfDataDefine::kStkSeries);
    for (CSelfDataDefine* set : {&market, &perStk})
        for (const tagESTDATA& r : records) set->SetSeriesValue(r.time, r.value, true, false);
    const StkHandle stk = Stk("2330");
    ASSERT_TRUE(market.SaveData(nullptr));
    ASSERT_TRUE(perStk.SaveData(stk));
    std::string expected;
    for (const tagESTDATA& r : records) {
        // The file holds each time eight hours later than memory does: 1709251200 becomes
        // 1709280000. Saving adds the shift and loading takes it off again.
        Put<int>(expected, r.time + 8 * 3600);
        Put<float>(expected, r.value);
    }
    EXPECT_EQ(ReadBytes(Folder() + "大盤量.ADT"), expected);
    EXPECT_EQ(ReadBytes(Folder() + "外資/TW2330.ADT"), expected) << "one file a security in the set's folder";
    // The shift must go into a copy or be undone; if it stayed in the series, a second save would
    // add it twice.
    EXPECT_EQ(Records(market.m_Series).size(), 2u) << "the series in memory keeps its times";
    EXPECT_EQ(Records(market.m_Series)[0].time, records[0].time);

    CSelfDataDefine& back = MakeSet("外資", CSelfDataDefine::kStkSeries);
    ASSERT_TRUE(back.LoadData(stk));
    ASSERT_EQ(Records(back.m_Series).size(), 2u);
    EXPECT_EQ(Records(back.m_Series)[1].time, records[1].time);
    EXPECT_EQ(Records(back.m_Series)[1].value, -2.0f);
    // A failed load also empties the series. Otherwise the points of 2330 would remain and could
    // be saved under 1101.
    EXPECT_FALSE(back.LoadData(Stk("1101"))) << "another security's series has no file";
    EXPECT_TRUE(back.m_Series.GetCount() == 0) << "and replaces the one in memory";
}

// A damaged file's time that the zone shift would take out of range is no value's: it is left out
// and the others are read.
TEST_F(SelfDataValuesTest, ASeriesTimeOutOfRangeIsLeftOut)
{
    std::string bytes;
    // Loading subtracts eight hours, 28800 seconds. The smallest 32-bit time falls far below the
    // range, and the smallest plus 28799 misses it by one second, which tests the edge exactly.
    // The record between them is valid and must survive its neighbours.
    for (const std::int32_t time : {std::numeric_limits<std::int32_t>::min(), 1709251200 + 8 * 3600,
                                    std::numeric_limits<std::int32_t>::min() + 8 * 3600 - 1}) {
        Put<int>(bytes, time);
        Put<float>(bytes, 3.0f);
    }
    WriteBytes(Folder() + "大盤量.ADT", bytes);
    CSelfDataDefine& set = MakeSet("大盤量", CSelfDataDefine::kSeries);
    ASSERT_TRUE(set.LoadData(nullptr));
    const std::vector<tagESTDATA> read = Records(set.m_Series);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].time, 1709251200);
}

TEST_F(SelfDataValuesTest, APerSecuritySetWithoutAFileNameForItsSecurityKeepsNothing)
{
    CSelfDataDefine& set = MakeSet("外資", CSelfDataDefine::kStkSeries);
    // The set has a point in memory, so a failed save is due to the file name and not to an empty
    // series.
    set.SetSeriesValue(1709251200, 1, true, false);
    // The colon in the code goes into the label, and the label is what names a security's file.
    const StkHandle odd = m_store->AddStk(&m_store.Market("TW"), "A:B", "冒號", {});
    ASSERT_NE(odd, nullptr);
    for (const StkHandle& stk : {StkHandle(), odd}) {
        SCOPED_TRACE(stk != nullptr ? "a label that is no file name" : "no security");
        EXPECT_FALSE(set.SaveData(stk));
        EXPECT_FALSE(set.LoadData(stk));
    }
    // Not even the set's folder may be made, so the name has to be checked before anything is
    // created on disk.
    EXPECT_FALSE(std::filesystem::exists(Folder() + "外資")) << "nothing was written";
}

}  // namespace
