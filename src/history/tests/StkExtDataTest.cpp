// Extended day data laid against day bars, and ex-rights records given to a security.
#include "HisStoreFixture.h"
#include "history/HisBarStore.h"
#include "history/StkExtData.h"

namespace {

// The mark is defined by its bits, so they are copied byte for byte; assigning the constant to a
// float would convert its number and give another value.
float EmptyMark()
{
    float f;
    std::memcpy(&f, &kHisEmptyValueBits, 4);
    return f;
}

// The rules are set outside the fixture, so the destructor puts default ones back for the next
// test. Only entry 0 is switched on, which is why slot 0 fills and slot 1 stays empty.
class StkExtData : public HisStoreTest {
protected:
    StkExtData()
    {
        OpenBlockFile(3);
        m_rules = ExtDataRules{};
        m_rules[0].bInUse = true;
        SetExtDataRules(m_rules);
    }
    ~StkExtData() override { SetExtDataRules(ExtDataRules{}); }

    // Day bars of March 2024, as loading gives them (local midnight).
    static CStkHisData MarchBars(int first, int last)
    {
        CStkHisData bars(last - first + 1, 8);
        for (int d = first; d <= last; ++d)
            bars[d - first] = MakeBar(WallDay(2024, 3, d) - 8 * 3600, float(d));
        return bars;
    }
    void StoreExt(const std::vector<std::pair<int, float>>& days)
    {
        std::vector<ExtRecord> records;
        for (const auto& [day, v] : days) {
            // Records carry the plain wall day, while the bars sit 8 hours earlier, so matching
            // them has to bridge that shift. Both values are set, so an empty slot 1 comes from
            // its rule and not from missing data.
            ExtRecord r{};
            r.time = WallDay(2024, 3, day);
            r.value[0] = v;
            r.value[1] = v;
            records.push_back(r);
        }
        ASSERT_EQ(SaveHisData(*m_stk, records.data(), int(records.size()), 20, HIS_SAVE_REPLACE, 56, 0, 0, 0),
                  int(records.size()));
    }
    const CStk::AuxSeries& Slot(int i) const { return m_stk->GetAuxSeries(i); }

    ExtDataRules m_rules;
};

// The first record is on day 3, so the series starts at bar index 2. Days 4 and 5 take 5, days 6
// to 9 take 9, and day 10 gets no entry. The result of 10 counts the bars, not the 7 values.
TEST_F(StkExtData, BarsWithoutARecordTakeTheNextRecordsValues)
{
    StoreExt({{3, 3.0f}, {5, 5.0f}, {9, 9.0f}});
    const CStkHisData bars = MarchBars(1, 10);
    EXPECT_EQ(LoadExtDataForBars(*m_stk, bars), 10);
    EXPECT_EQ(Slot(0).nIndex, 2);
    EXPECT_EQ(Slot(0).values, (std::vector<float>{3, 5, 5, 9, 9, 9, 9}));
    EXPECT_TRUE(Slot(1).values.empty());  // not in use
}

// A slot never written holds FF FF FF FF.
float NeverWritten()
{
    // As a float this pattern is a NaN, which is unequal even to itself, so a comparison with ==
    // can't find it.
    float f;
    const unsigned bits = 0xFFFFFFFFu;
    std::memcpy(&f, &bits, 4);
    return f;
}

TEST_F(StkExtData, AnEmptyValueTakesTheDefaultOrThePreviousValue)
{
    for (const float empty : {EmptyMark(), NeverWritten()}) {
        StoreExt({{1, 1.0f}, {2, empty}, {3, 3.0f}});
        struct Case {
            int rule;
            float second;
        };
        // Rule 1 puts the default 2.5 on day 2, while rule 0 repeats the 1.0 of day 1.
        for (const Case& c : {Case{1, 2.5f}, Case{0, 1.0f}}) {
            m_rules[0].nNoDataRule = c.rule;
            m_rules[0].fDefault = 2.5f;
            SetExtDataRules(m_rules);
            m_stk->ClearHisCache();
            EXPECT_EQ(LoadExtDataForBars(*m_stk, MarchBars(1, 3)), 3);
            EXPECT_EQ(Slot(0).values, (std::vector<float>{1.0f, c.second, 3.0f})) << c.rule;
        }
    }
}

TEST_F(StkExtData, ASeriesStartsAtItsFirstWrittenValue)
{
    StoreExt({{1, NeverWritten()}, {2, 2.0f}});
    EXPECT_EQ(LoadExtDataForBars(*m_stk, MarchBars(1, 3)), 3);
    EXPECT_EQ(Slot(0).nIndex, 1);
    EXPECT_EQ(Slot(0).values, (std::vector<float>{2.0f})) << "bars after the last record are the reader's";
}

TEST_F(StkExtData, RecordsAfterTheLastBarOrBarsOfAnotherKindFillNothing)
{
    StoreExt({{20, 1.0f}});
    EXPECT_EQ(LoadExtDataForBars(*m_stk, MarchBars(1, 10)), 0);
    CStkHisData minutes = MarchBars(1, 2);
    minutes.SetKind(4);
    EXPECT_EQ(LoadExtDataForBars(*m_stk, minutes), 0);
    EXPECT_TRUE(Slot(0).values.empty());
}

tagSPLITDATA Split(int month, int day, float cash)
{
    tagSPLITDATA s{};
    s.time = WallDay(2024, month, day) - 8 * 3600;
    s.fCashDividend = cash;
    return s;
}

TEST_F(StkExtData, ExRightsRecordsAddOnlyNewDaysOrReplaceTheList)
{
    m_stk->SetSplits({Split(3, 1, 1.0f)});
    m_stk->SetSplitFetched(true);
    m_stk->SetDayHisData(std::make_unique<CStkHisData>(MarchBars(1, 2)));
    m_market->SetFilesChanged(false);
    const std::vector<tagSPLITDATA> received = {Split(2, 1, 0.5f), Split(3, 1, 9.0f), Split(3, 5, 2.0f)};
    // With mode 1, February 1 lies before the given February 15 and March 1 is listed already, so
    // only March 5 is added. The list runs newest first, although the records came oldest first.
    EXPECT_EQ(SetStkSplitRecords(*m_stk, received.data(), 3, 1, WallDay(2024, 2, 15)), 1);
    ASSERT_EQ(m_stk->GetSplits()->size(), 2u);
    EXPECT_FLOAT_EQ(m_stk->GetSplits()->at(0).fCashDividend, 2.0f);
    EXPECT_FLOAT_EQ(m_stk->GetSplits()->at(1).fCashDividend, 1.0f);  // the listed day kept its record
    EXPECT_FALSE(m_stk->GetDayHisData());
    EXPECT_TRUE(m_market->IsFilesChanged());

    // Mode 0 replaces the list: all three records enter, and March 1 now pays 9 instead of 1.
    EXPECT_EQ(SetStkSplitRecords(*m_stk, received.data(), 3, 0, 0), 3);
    ASSERT_EQ(m_stk->GetSplits()->size(), 3u);
    EXPECT_FLOAT_EQ(m_stk->GetSplits()->at(0).fCashDividend, 2.0f);
    EXPECT_FLOAT_EQ(m_stk->GetSplits()->at(1).fCashDividend, 9.0f);
    EXPECT_FLOAT_EQ(m_stk->GetSplits()->at(2).fCashDividend, 0.5f);
    EXPECT_EQ(SetStkSplitRecords(*m_stk, received.data(), 0, 0, 0), 0);
}

}  // namespace
