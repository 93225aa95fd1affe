// The read side of the extended data: names, descriptions, the statistics table from
// ESTDAY.HES, statistics laid on bars by day, and the ex-rights adjustment of a fixed slot.
#include <gtest/gtest.h>

#include <cmath>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "Wfl/ValueType.h"
#include "datamanager/ExtDataUserSource.h"
#include "datamanager/tests/ExtDataFixture.h"
#include "history/EstDayFile.h"
#include "history/HisDataBuf.h"

namespace {

// Day bars at local midnight of the dates (yyyymmdd), closing at 10.
std::vector<tagHISDATA> DayBars(const std::vector<int>& dates)
{
    // Fields other than time and close stay zero through the braces. The bars keep the order of
    // the dates, and the tests pass these in ascending order.
    std::vector<tagHISDATA> bars;
    for (int date : dates) {
        tagHISDATA bar{};
        bar.time = MakeTime(date, 0);
        bar.fClose = 10;
        bars.push_back(bar);
    }
    return bars;
}

// Adds the statistics file to the fixture. The values of a horizontal item are not in the set
// itself but in the file behind GetEstDayFile(), under the item's slot, so a test needs both an
// item in m_set and a series in that file.
class ExtDataReadTest : public ExtDataFixture {
protected:
    // The data folder has to exist before the file is opened in it. A failed ASSERT in SetUp keeps
    // the test body from running against a closed file.
    void SetUp() override
    {
        ExtDataFixture::SetUp();
        std::filesystem::create_directories(m_install.DataFolder());
        ASSERT_TRUE(GetEstDayFile().Open(m_install.DataFolder()));
    }
    // GetEstDayFile() is shared by all tests of the process, so it is closed here before the next
    // test opens it in another folder.
    void TearDown() override { GetEstDayFile().Close(); }

    // Horizontal items named "H0".. with the series of (date, value) pairs stored in their slots.
    void AddStatItems(const std::vector<std::vector<std::pair<int, float>>>& series)
    {
        // The items are added behind the thirteen fixed ones, so series k becomes item 13 + k with
        // slot k. The slot is the only link between the item and its series.
        for (size_t k = 0; k < series.size(); ++k) {
            auto* item = new CExtDataDefine;
            item->m_nKind = CExtDataDefine::kHorizontal;
            item->m_strName = "H" + std::to_string(k);
            item->m_nSlot = static_cast<int>(k);
            m_set.Add(item);
            CHisDataBuf buf(sizeof(tagESTDATA), 0);
            for (const auto& [date, value] : series[k]) {
                // Records carry DayTime, the local date as a UTC midnight, while bars carry local
                // midnight; the lookups have to match the two by day. Each record goes in at the
                // end, so the series must be given in date order.
                const tagESTDATA record{CExtDataManage::DayTime(MakeTime(date, 0)), value};
                buf.InsertAt(buf.GetCount(), &record, 1);
            }
            // An empty series is written as null, which leaves the slot without data.
            ASSERT_TRUE(GetEstDayFile().Write(series[k].empty() ? nullptr : &buf, static_cast<int>(k)));
        }
        // Set by hand once all items are in, since the set takes its horizontal items from this
        // count. A failed ASSERT above leaves the helper before this line.
        m_set.m_nStatCount = static_cast<int>(series.size());
    }
    float Cell(const CHisDataBuf& table, int row, int column) const
    {
        // A row is a 4-byte day followed by one float per item, so column 2 lies at byte 12. The
        // bytes are copied because the row is not a float array.
        float v;
        std::memcpy(&v, table.GetAt(row) + 4 + 4 * column, sizeof v);
        return v;
    }
};

TEST_F(ExtDataReadTest, ItemsAreFoundByNameWithoutCaseOrByNumber)
{
    // The name "總和" is given to fixed item 5 and to item 15, so the horizontal flag must decide.
    // Horizontal results count from the first statistics item: 15 - 13 = 2.
    m_set.GetItem(4)->m_strName = "Rank";
    m_set.GetItem(5)->m_strName = "總和";
    AddStatItems({{}, {}, {}});
    m_set.GetItem(15)->m_strName = "總和";
    m_set.GetItem(14)->m_strName = "Mean";
    const struct {
        const char* name;
        bool horizontal;
        int index;
    } table[] = {
        {"總和", true, 2},  {"總和", false, 5}, {"RANK", false, 4}, {"rank", true, -1},
        {"mEAN", true, 1},  {"Mean", false, -1}, {"沒有", false, -1}, {"", true, -1},
    };
    for (const auto& c : table) EXPECT_EQ(m_set.FindIndexByName(c.name, c.horizontal), c.index) << c.name;

    // A number argument v of EXTDATA selects item int(v + 0.1) - 1 in the formula engine; the
    // set answers names only.
    CExtDataUserSource source(m_set);
    EXPECT_EQ(source.FindExtended("rank"), 4);
    EXPECT_EQ(source.FindStatistic("MEAN"), 1);
}

TEST_F(ExtDataReadTest, DescriptionsNameTheFormulaItsParametersLineAndPeriod)
{
    const struct {
        const char* what;
        int kind;
        bool bound;
        int line, period;
        const char* text;
    } table[] = {
        {"system item", 0, true, 0, 8, "(系統自用)"},
        {"no formula", 1, false, 0, 8, "未設定"},
        {"named line", 1, true, 0, 8, "MA(5,10.5)指標線MA1-日線"},
        {"unnamed line", 2, true, 1, 8, "MA(5,10.5)第2條指標線-日線"},
        {"line beyond the outputs", 1, true, 2, 8, "MA(5,10.5)-日線"},
        {"another period", 1, true, 0, 1, "MA(5,10.5)指標線MA1-即時"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        CExtDataDefine item;
        item.m_nKind = c.kind;
        item.m_pFormula = c.bound ? m_ma : nullptr;
        const float params[] = {5, 10.5f, 7};
        item.SetParams(3, params);  // only as many as the formula has are shown
        item.m_nLine = c.line;
        item.m_nPeriod = c.period;
        EXPECT_EQ(item.GetDescription(), c.text);
    }
}

TEST_F(ExtDataReadTest, TheStatisticsTableHoldsEveryDayOfEveryItem)
{
    AddStatItems({{{20240304, 1.5f}, {20240306, 2.5f}}, {{20240301, 7.0f}, {20240305, 8.0f}}, {}});
    CHisDataBuf table;
    m_set.BuildStatTable(table);
    // The 4-byte day and three floats make 16 bytes. The third item has no data but still takes a
    // column.
    ASSERT_EQ(table.GetRecordSize(), 16);
    // The rows are the union of the days of all series in ascending order. No two series share a
    // day here, so each row has one value and kNoValue in the other columns.
    const struct {
        int date;
        float values[3];
    } rows[] = {
        {20240301, {kNoValue, 7.0f, kNoValue}},
        {20240304, {1.5f, kNoValue, kNoValue}},
        {20240305, {kNoValue, 8.0f, kNoValue}},
        {20240306, {2.5f, kNoValue, kNoValue}},
    };
    ASSERT_EQ(table.GetCount(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(table.GetTimeAt(r), CExtDataManage::DayTime(MakeTime(rows[r].date, 0))) << r;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Cell(table, r, k), rows[r].values[k]) << r << "," << k;
    }

    // The table still holds four rows from the first call, so this also shows that BuildStatTable
    // empties what it is given.
    CExtDataManage none;
    none.BuildStatTable(table);
    EXPECT_EQ(table.GetCount(), 0) << "no horizontal item";
}

TEST_F(ExtDataReadTest, StatisticsAreLaidOnTheBarsByDay)
{
    // The days are chosen for the edges: the bar of 0301 lies before the first record, 0305 falls
    // between two and must not inherit 1.5, and the record of 0311 has no bar.
    AddStatItems({{{20240304, 1.5f}, {20240306, 2.5f}, {20240311, 4.0f}}, {}});
    const std::vector<tagHISDATA> bars = DayBars({20240301, 20240304, 20240305, 20240306, 20240307});
    std::vector<float> out(bars.size(), -1.0f);
    CExtDataUserSource source(m_set);
    // The return value is the index of the first bar with a value, here 1 for 0304. The -1 filled
    // in beforehand would show a bar that was not written.
    EXPECT_EQ(source.GetStatisticValues(0, bars.data(), 5, out.data()), 1);
    EXPECT_EQ(out, (std::vector<float>{kNoValue, 1.5f, kNoValue, 2.5f, kNoValue}));

    std::vector<float> untouched(bars.size(), -1.0f);
    EXPECT_EQ(source.GetStatisticValues(1, bars.data(), 5, untouched.data()), -1) << "an empty series";
    EXPECT_EQ(source.GetStatisticValues(2, bars.data(), 5, untouched.data()), -1) << "no such item";
    // When -1 is returned the output must be left as it was.
    EXPECT_EQ(untouched, std::vector<float>(bars.size(), -1.0f));
}

TEST_F(ExtDataReadTest, AFixedSlotIsAdjustedForExRightsAsAPriceOrAVolume)
{
    const std::vector<tagHISDATA> bars = DayBars({20240304, 20240305, 20240306, 20240307, 20240308, 20240311});
    tagSPLITDATA split{};
    split.time = MakeTime(20240307, 0);  // three bars from the end
    split.fBonusShares = 0.1f;
    split.fCashDividend = 1;
    m_stks[0]->SetSplits({split});
    m_stks[0]->SetSplitFetched(true);
    // Ten shares become eleven and 1 is paid in cash, so a price of 10 becomes 9 / 1.1, about
    // 8.18, and a volume of 10 becomes 11.
    const float price = (10 - 1) / 1.1f, volume = 10 * 1.1f;
    // Method 1 adjusts as a price, 2 as a volume and 0 not at all; a ranking item is left alone
    // whatever its method. Only values from first up to the bar before the split date change: with
    // the date at bar 3, first = 1 changes bars 1 and 2, and first = 3 changes none.
    const struct {
        const char* what;
        int method, ranking, first;
        std::vector<float> values;
    } table[] = {
        {"as a price", 1, 0, 0, {price, price, price, 10, 10, 10}},
        {"as a volume", 2, 0, 0, {volume, volume, volume, 10, 10, 10}},
        {"from the first valid value", 1, 0, 1, {10, price, price, 10, 10, 10}},
        {"first valid value on the date", 1, 0, 3, {10, 10, 10, 10, 10, 10}},
        {"not adjusted", 0, 0, 0, {10, 10, 10, 10, 10, 10}},
        {"a ranking item", 1, 1, 0, {10, 10, 10, 10, 10, 10}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        CExtDataDefine& item = *m_set.GetItem(2);
        item.m_nMethod = c.method;
        item.m_bRanking = c.ranking;
        // AdjustForSplits works in place, so each case starts from new values.
        std::vector<float> values(6, 10.0f);
        m_set.AdjustForSplits(2, values.data(), c.first, *m_stks[0], bars.data(), 6);
        for (size_t i = 0; i < values.size(); ++i) EXPECT_FLOAT_EQ(values[i], c.values[i]) << i;
    }

    // A date between bars: the bars before it up to the last one before it.
    split.time = MakeTime(20240309, 0);
    m_stks[0]->SetSplits({split});
    // The last case of the table left item 2 as a ranking item with method 1; both fields must be
    // set again or nothing would be adjusted.
    m_set.GetItem(2)->m_nMethod = 2;
    m_set.GetItem(2)->m_bRanking = 0;
    std::vector<float> values(6, 10.0f);
    m_set.AdjustForSplits(2, values.data(), 0, *m_stks[0], bars.data(), 6);
    EXPECT_EQ(values, (std::vector<float>{volume, volume, volume, volume, volume, 10}));
}

TEST_F(ExtDataReadTest, ADayTimeIsTheLocalDateAsAUtcMidnight)
{
    // The zone is added before cutting to the day: one second before Taipei midnight is 16:00 UTC
    // less a second and gives 1709424000, the day before.
    const struct {
        time32_t t;
        int zone;
        int day;
    } table[] = {
        {1709510400, 8, 1709510400},          // 2024-03-04 00:00 UTC = 08:00 in Taipei
        {1709510400 - 1, 8, 1709510400},      // 07:59:59 Taipei is the same date
        {1709510400 - 8 * 3600, 8, 1709510400},  // Taipei midnight
        {1709510400 - 8 * 3600 - 1, 8, 1709424000},
        {1709510400 + 3 * 3600, -5, 1709424000},  // 22:00 the day before in New York
    };
    for (const auto& c : table) {
        CExtDataManage::SetZoneHours(c.zone);
        EXPECT_EQ(CExtDataManage::DayTime(c.t), c.day) << c.t << " " << c.zone;
    }
    // The zone is a static setting that outlives this test, so 8 is put back for the others. The
    // loop uses EXPECT, not ASSERT, so a failed case cannot skip this line.
    CExtDataManage::SetZoneHours(8);
}

TEST_F(ExtDataReadTest, ResettingAnItemKeepsSystemItemsAndEmptiesAStatisticsSlot)
{
    m_set.m_nReservedCount = 1;
    m_set.DeleteAll();
    // Even with 0 asked for, the thirteen fixed items are made, so the statistics item added next
    // is item 13.
    m_set.CreateDefaults(0);
    AddStatItems({{{20240304, 1.5f}}});
    // Without data here at the start, the null expected after the reset would prove nothing.
    ASSERT_NE(m_set.GetStatData(0), nullptr);
    // One item of each sort: 0 is the system item, 1 a plain fixed item and 13 the horizontal one
    // with slot 0.
    for (int index : {0, 1, 13}) {
        CExtDataDefine& item = *m_set.GetItem(index);
        item.m_strName = "名稱";
        item.m_pFormula = m_ma;
        item.m_nPeriod = 5;
        item.m_nMethod = 2;
        item.m_fDefault = 3;
        item.SetBlockNames("股票;");
        m_set.ResetItem(item);
    }
    const CExtDataDefine& system = *m_set.GetItem(0);
    EXPECT_EQ(system.m_strName, "名稱") << "a system item stays";
    for (int index : {1, 13}) {
        const CExtDataDefine& item = *m_set.GetItem(index);
        EXPECT_EQ(item.m_strName, "") << index;
        EXPECT_EQ(item.m_pFormula, nullptr) << index;
        EXPECT_EQ(item.m_nPeriod, 8) << index;
        EXPECT_EQ(item.m_nMethod, 0) << index;
        EXPECT_EQ(item.m_fDefault, 1.0f) << index;
        EXPECT_TRUE(item.m_aBlocks.empty()) << index;
        EXPECT_EQ(item.m_nKind, index == 13 ? 2 : 1) << "the kind stays";
    }
    EXPECT_EQ(m_set.GetStatData(0), nullptr) << "the slot emptied";
    CHisDataBuf stored(sizeof(tagESTDATA), 0);
    // The series must be gone from the file as well as from the set's view of it; otherwise the
    // old values would come back with the next load.
    EXPECT_EQ(GetEstDayFile().Read(stored, 0), 0);
}

}  // namespace
