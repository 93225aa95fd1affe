// Correlation tables: which rows a saved table keeps, its ".CTB" file against the record layout
// in both of its forms, labels that name no file, and the cross analysis's table per security.
#include "analysis/market/CorrTbl.h"

#include <gtest/gtest.h>

#include "CorrTestSupport.h"
#include "analysis/market/CorrAna.h"

namespace {

using namespace corrtest;

// A row in plain form, with the label in place of the security handle, so the same value can build
// a file's bytes and check what was read back. The defaulted comparison is exact on the float,
// which works because the bytes travel unchanged.
struct tagENTRY {
    std::string label;
    float value;
    bool operator==(const tagENTRY&) const = default;
};

// The four-byte float follows the label field, so a keyWidth of 18 gives records of 22 bytes and
// 12 gives the older ones of 16. A longer label would be cut to the field.
std::string Records(const std::vector<tagENTRY>& entries, size_t keyWidth)
{
    std::string bytes;
    for (const tagENTRY& e : entries) {
        PutField(bytes, e.label, keyWidth);
        PutLe<float>(bytes, e.value);
    }
    return bytes;
}

// Rows keep the table's order, so a comparison with the result checks the order too. Each row must
// hold a security, since its handle is dereferenced.
std::vector<tagENTRY> Entries(const CCorrTbl& table)
{
    std::vector<tagENTRY> entries;
    for (const CORRTBL_ITEM& item : table.m_aItems)
        entries.push_back({item.spStk->GetStkLabel(), item.fValue});
    return entries;
}

class CorrTblTest : public CCorrTest {
protected:
    CorrTblTest()
    {
        for (const char* code : {"1000", "2330", "2317", "2454", "1101", "2882", "9999"})
            m_stks.push_back(AddStk(code));
    }
    StkHandle Stk(const std::string& code) const
    {
        // The store looks a security up by its full label, market code first: "2330" is found as
        // "TW2330".
        return m_store.FindStkById("TW" + code);
    }
    std::vector<StkHandle> m_stks;
};

TEST_F(CorrTblTest, AFileReadsTwentyTwoByteRecordsWhenItsLengthAllowsElseTheOlderSixteenByteOnes)
{
    const std::vector<tagENTRY> two = {{"TW2330", 0.95f}, {"TW2317", -0.5f}};
    std::vector<tagENTRY> eight;
    // Eight is the smallest count at which the two forms can be confused: 8 * 22 = 11 * 16 = 176.
    // Labels alternate and values climb from 0 to 0.7, so a shifted record would show.
    for (int i = 0; i < 8; ++i)
        eight.push_back({i % 2 ? "TW2454" : "TW1101", 0.1f * static_cast<float>(i)});
    const struct {
        const char* what;
        std::string bytes;
        std::vector<tagENTRY> entries;
    } cases[] = {
        {"44 bytes: two records", Records(two, 18), two},
        {"32 bytes: two older records", Records(two, 12), two},
        // 176 bytes would also be eleven older records: the longer form wins.
        {"176 bytes: eight records", Records(eight, 18), eight},
        {"an unknown security is left out", Records({{"TW2330", 1.0f}, {"TW7777", 0.9f}, {"TW2317", 0.8f}}, 18),
         {{"TW2330", 1.0f}, {"TW2317", 0.8f}}},
        {"an empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(CorrPath("TW1000.CTB"), c.bytes);
        CCorrTbl table;
        table.m_spStk = Stk("1000");
        // A leftover row that is in none of the files: Load has to replace the rows, not add to
        // them, and an empty file must leave the table empty while still counting as read.
        table.m_aItems = {{Stk("2882"), 2.0f}};
        EXPECT_EQ(table.Load(), 1);
        EXPECT_EQ(Entries(table), c.entries);
    }
}

TEST_F(CorrTblTest, AnOlderFileIsWrittenBackInTheTwentyTwoByteForm)
{
    // The entry without a value goes through the file like the others, and the order is already
    // highest first with that entry last.
    const std::vector<tagENTRY> entries = {{"TW2330", 0.95f}, {"TW2317", 0.5f}, {"TW2454", kCorrNoValue}};
    WriteBytes(CorrPath("TW1000.CTB"), Records(entries, 12));
    CCorrTbl table;
    table.m_spStk = Stk("1000");
    ASSERT_EQ(table.Load(), 1);
    ASSERT_EQ(table.Save(), 1);
    EXPECT_EQ(ReadBytes(CorrPath("TW1000.CTB")), Records(entries, 18));
    // The temporary name beside the table must be gone once Save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(CorrPath("TW1000.CTB.tmp")));
}

TEST_F(CorrTblTest, WithoutABaseSecurityOrEntriesNothingIsReadOrWritten)
{
    CCorrTbl table;
    EXPECT_EQ(table.Load(), 0);
    // Here the table has a row but no base, so the 0 from Save can only come from the missing
    // security; further down the roles are swapped.
    table.m_aItems = {{Stk("2330"), 1.0f}};
    EXPECT_EQ(table.Save(), 0);
    table.m_spStk = Stk("1000");
    EXPECT_EQ(table.Load(), 0);  // no file
    // The failed Load also dropped the 2330 row set above, which is what leaves the next Save
    // without entries.
    EXPECT_TRUE(table.m_aItems.empty());
    EXPECT_EQ(table.Save(), 0);  // no entries
    EXPECT_FALSE(std::filesystem::exists(CorrPath("TW1000.CTB")));
}

// A label is a file name only when it is a bare one; another security has no table at all.
TEST_F(CorrTblTest, ALabelThatIsNoPlainFileNameReadsAndWritesNothing)
{
    // With this folder in place the label "TW../x" leads to a real, readable file. Load returning
    // 0 then shows that the label was refused, not that the file was missing.
    std::filesystem::create_directories(CorrPath("TW.."));
    const std::string outside = CorrPath("TW../x.CTB");
    const std::string record = Records({{"TW2330", 1.0f}}, 18);
    WriteBytes(outside, record);
    for (const char* code : {"../x", "..", "a\\b", "x?"}) {
        SCOPED_TRACE(code);
        CCorrTbl table;
        table.m_spStk = AddStk(code);
        EXPECT_EQ(table.GetFilePath(), "");
        EXPECT_EQ(table.Load(), 0);
        EXPECT_TRUE(table.m_aItems.empty());
        // A valid row is put in so that Save cannot return 0 merely for want of entries.
        table.m_aItems = {{Stk("2317"), 0.5f}};
        EXPECT_EQ(table.Save(), 0);
    }
    EXPECT_EQ(ReadBytes(outside), record);
    // The whole temporary folder is counted, not only the correlation folder, so a table written
    // somewhere else below it would be noticed. The one file allowed is the planted record.
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_dir.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(CorrTblTest, SortingPutsTheHighestFirstAndEntriesWithoutAValueLast)
{
    CCorrTbl table;
    // The negative value matters here: -0.7 must still come before the entry that has no value.
    table.m_aItems = {{Stk("2330"), 0.5f}, {Stk("2317"), kCorrNoValue}, {Stk("2454"), 0.9f}, {Stk("1101"), -0.7f}};
    table.Sort();
    EXPECT_EQ(Entries(table), (std::vector<tagENTRY>{
                                  {"TW2454", 0.9f}, {"TW2330", 0.5f}, {"TW1101", -0.7f}, {"TW2317", kCorrNoValue}}));
}

// The base 1000 and six securities on the same ten days; DATA2's close on the last day is the
// value. 9999 has no bars, so its row has no value.
class CorrTblSaveTest : public CCorrTest {
protected:
    CorrTblSaveTest()
    {
        base = AddStk("1000", 0, std::vector<float>(10, 1.0f));
        const std::pair<const char*, float> others[] = {
            {"2330", 0.9f}, {"2317", 1.0f}, {"2454", 0.95f}, {"1101", 1.1f}, {"2882", 0.5f}};
        model.m_aStks = {base};
        for (const auto& [code, last] : others) {
            // The earlier days close at 3.0, a value no expected table contains, so a result taken
            // from the wrong day would stand out.
            std::vector<float> closes(10, 3.0f);
            closes.back() = last;
            model.m_aStks.push_back(AddStk(code, 0, closes));
        }
        // The order of this list is relied on elsewhere: the base is at index 0, 2330 at 1, 2317
        // at 2 and 2454 at 3.
        model.m_aStks.push_back(AddStk("9999"));
        model.m_spBaseStk = base;
        model.m_aColumns.push_back(ConditionOf(AddIndicator("D2C", "X:DATA2.C;")));
        model.m_bRunning = 1;
        // A fatal assertion cannot be used in a constructor, hence the expectation; a failure here
        // is reported but the test body still runs.
        EXPECT_EQ(model.CalcColumns(nullptr), 1);
    }
    StkHandle base;
    CCorrAna model;
};

TEST_F(CorrTblSaveTest, ATableKeepsTheRowsThatPassHighestFirstWithoutItsBaseOrRowsWithoutAValue)
{
    const std::string path = CorrPath("TW1000.CTB");
    const std::string before = Records({{"TW2330", 7.0f}}, 18);
    const struct {
        const char* what;
        int compare;
        // The second limit matters for the between kind alone. Above and below are strict: 2330 at
        // 0.9 is missing from "above 0.9" and 2317 at 1.0 from "below 1.0". The base closes at 1.0
        // too, yet is not listed in its own table.
        float first, second;
        std::vector<tagENTRY> saved;
    } cases[] = {
        {"大於", CORR_ABOVE, 0.9f, 0.0f, {{"TW1101", 1.1f}, {"TW2317", 1.0f}, {"TW2454", 0.95f}}},
        {"小於", CORR_BELOW, 1.0f, 0.0f, {{"TW2454", 0.95f}, {"TW2330", 0.9f}, {"TW2882", 0.5f}}},
        {"介於 keeps both limits", CORR_BETWEEN, 0.9f, 1.0f, {{"TW2317", 1.0f}, {"TW2454", 0.95f}, {"TW2330", 0.9f}}},
        {"介於 with nothing between", CORR_BETWEEN, 2.0f, 3.0f, {}},
        {"a kind that does not exist", 3, 0.0f, 0.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is reset for each case, so an untouched file can be told from one left by the
        // case before.
        WriteBytes(path, before);
        EXPECT_EQ(model.SaveTable(base, 0, c.compare, c.first, c.second), static_cast<int>(c.saved.size()));
        // With no row passing the file stays as it was.
        EXPECT_EQ(ReadBytes(path), c.saved.empty() ? before : Records(c.saved, 18));
    }
    // A limit of -1 would let all the priced rows pass, so the 0 is due to the column index, and
    // on the next line to the missing base.
    EXPECT_EQ(model.SaveTable(base, 1, CORR_ABOVE, -1.0f, 0.0f), 0);  // no such column
    EXPECT_EQ(model.SaveTable(nullptr, 0, CORR_ABOVE, -1.0f, 0.0f), 0);
}

TEST_F(CorrTblSaveTest, ATableThatCannotBeWrittenIsNoSuccess)
{
    // An empty name gives the correlation folder itself. Rows do pass the limit of 0, so a write
    // is attempted and fails: -1 and one message, as opposed to the silent 0 for no rows.
    std::filesystem::remove_all(CorrPath(""));
    EXPECT_EQ(model.SaveTable(base, 0, CORR_ABOVE, 0.0f, 0.0f), -1);
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(CorrTblSaveTest, TheCrossAnalysisSavesATableForEverySecurityFromItsOwnColumn)
{
    // 2317 and 2454 against the list; on the last day 1000 closes 1, 2317 1.0 and 2454 0.95.
    const StkHandle tw2317 = model.m_aStks[2];
    const StkHandle tw2454 = model.m_aStks[3];
    model.m_aStks = {base, tw2317, tw2454};
    model.m_CrossCond = *ConditionOf(AddIndicator("DIFF", "X:C-DATA2.C;"));
    ASSERT_EQ(model.CalcCross(nullptr), 1);
    // Element (i, j): i's close less j's; table j lists every other i with it.
    EXPECT_EQ(model.SaveCrossTables(CORR_ABOVE, -1.0f, 0.0f), 3);
    const struct {
        const char* file;
        std::vector<tagENTRY> entries;
    } tables[] = {
        {"TW1000.CTB", {{"TW2317", 0.0f}, {"TW2454", -0.05f}}},
        {"TW2317.CTB", {{"TW1000", 0.0f}, {"TW2454", -0.05f}}},
        {"TW2454.CTB", {{"TW1000", 0.05f}, {"TW2317", 0.05f}}},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.file);
        CCorrTbl table;
        table.m_spStk = m_store.FindStkById(std::string(t.file).substr(0, 6));
        ASSERT_EQ(table.Load(), 1);
        ASSERT_EQ(table.GetCount(), 2);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(table.m_aItems[k].spStk->GetStkLabel(), t.entries[k].label);
            // The values are computed differences, and 1.0f - 0.95f need not equal the literal
            // 0.05f bit for bit, so a tolerant comparison is needed here.
            EXPECT_FLOAT_EQ(table.m_aItems[k].fValue, t.entries[k].value);
        }
    }
    // Only the tables that got an entry count.
    EXPECT_EQ(model.SaveCrossTables(CORR_ABOVE, 0.01f, 0.0f), 1);
}

}  // namespace
