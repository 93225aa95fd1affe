// Ex-rights (code 260) and finance (code 261) records from the driver: runs found through the
// market configuration's codes, dates checked, the packet limits, and the newest finance report.
#include <gtest/gtest.h>

#include "BaseObject/SessionTime.h"
#include "DriverDataTestSupport.h"

namespace {

// Builds a split record whose values are packed as whole tenths with exponent -1: 2.5 becomes 25
// and reads back as 2.5. The cast cuts off what lies beyond one decimal, so tests must use values
// with a single decimal. The values not set here stay zero.
tagDRV_SPLIT Split(std::int32_t date, float bonus, float cash)
{
    tagDRV_SPLIT split {};
    split.nDate = date;
    split.dwValues[0] = Packed(static_cast<DWORD>(bonus * 10), -1);
    split.dwValues[3] = Packed(static_cast<DWORD>(cash * 10), -1);
    return split;
}

// Sets the first value and the one at index 55 with opposite signs, so a test sees that both
// places were carried over and not mixed up.
tagDRV_FINANCE Finance(std::int32_t date, float first)
{
    tagDRV_FINANCE finance {};
    finance.nDate = date;
    finance.fValues[0] = first;
    finance.fValues[55] = -first;
    return finance;
}

class DriverSplits : public CDriverDataTest {
protected:
    void SetUp() override
    {
        CDriverDataTest::SetUp();
        // The number is what a run's head names: IndexedHead("TW", 1) in the tests leads to 2330
        // through this entry. Number 7 is left unset on purpose of the split test.
        Market().SetCfgString(1, "2330");
        Market().SetCfgString(2, "2317");
        Market().SetCfgString(9, "9999");  // a code the market has no security of
        m_store->Market("TF").SetCfgString(1, "2330");
    }
};

TEST_F(DriverSplits, EachRunsRecordsAreAddedToItsSecurity)
{
    // Of the records below, 2330 must end up with just two. The others have no run, a date before
    // 1970, another market, an unknown market, a number without a code, or a code without a
    // security.
    CDriverRecords records(sizeof(tagDRV_SPLIT));
    records.Add(Split(20240701, 9, 9));  // before any head: no run
    records.IndexedHead("TW", 1).Add(Split(20240701, 0.5f, 2.5f)).Add(Split(19691231, 1, 1));
    records.IndexedHead("TW", 1).Add(Split(20301231, 0.1f, 1.2f));  // the same security goes on
    records.IndexedHead("TF", 1).Add(Split(20240705, 1, 1));        // the same code of another market
    records.IndexedHead("XX", 2).Add(Split(20240702, 1, 1));
    records.IndexedHead("TW", 7).Add(Split(20240703, 1, 1));
    records.IndexedHead("TW", 9).Add(Split(20240704, 1, 1));
    // Month 13 is no date, so 2317 keeps the first of these two records.
    records.IndexedHead("TW", 2).Add(Split(20230815, 0, 3.2f)).Add(Split(20241301, 1, 1));
    Dispatch(DRV_CODE_SPLIT, records);

    const CStk::SplitList splits = Stk("2330")->GetSplits();
    // The list runs from the newest date to the oldest, although 20301231 was sent last and in a
    // run of its own.
    ASSERT_EQ(splits->size(), 2u);
    // Local midnight moved by the time zone: the day's midnight in stored time.
    EXPECT_EQ((*splits)[0].time, Utc(20301231));
    EXPECT_FLOAT_EQ((*splits)[0].fBonusShares, 0.1f);
    EXPECT_FLOAT_EQ((*splits)[0].fCashDividend, 1.2f);
    EXPECT_EQ((*splits)[1].time, Utc(20240701));
    EXPECT_FLOAT_EQ((*splits)[1].fBonusShares, 0.5f);
    EXPECT_FLOAT_EQ((*splits)[1].fEmployeeShares, 0);
    EXPECT_FLOAT_EQ((*splits)[1].fCashDividend, 2.5f);
    ASSERT_EQ(Stk("2317")->GetSplits()->size(), 1u);
    EXPECT_EQ(Stk("1101")->GetSplits()->size(), 0u);
    EXPECT_EQ(LogLines(), (std::vector<std::string> {"補除權:2330(  2補  2)", "補除權:2317(  1補  1)"}));
}

TEST_F(DriverSplits, PacketsBeyondTheWorkBufferAreRefused)
{
    // The limit counts whole records, heads included: a packet of exactly that many is worked on,
    // one record more is refused as a whole.
    const struct {
        std::int32_t code;
        std::size_t size;
        int limit;
    } cases[] = {{DRV_CODE_SPLIT, sizeof(tagDRV_SPLIT), 312000}, {DRV_CODE_FINANCE, sizeof(tagDRV_FINANCE), 27368}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CDriverRecords run(c.size);
        run.IndexedHead("TW", 2);
        if (c.code == DRV_CODE_SPLIT)
            run.Add(Split(20240701, 1, 1));
        else
            run.Add(Finance(20240331, 1));
        for (const int count : {c.limit + 1, c.limit}) {
            // Records before the run's head belong to no run.
            std::vector<BYTE> bytes((static_cast<std::size_t>(count) - 2) * c.size, 0);
            // Zero records fill the packet up to the wanted count, and the head and its one record
            // come last. For the finance limit of 27368 that is 27366 zero records and these two,
            // so a log line also shows that the packet was read to its end.
            bytes.insert(bytes.end(), run.Bytes().begin(), run.Bytes().end());
            // Without this the lines of the previous packet would be counted again.
            GetStkDrv().m_nLogCount = 0;
            Dispatch(c.code, count, bytes);
            EXPECT_EQ(LogLines().size(), count == c.limit ? 1u : 0u) << count;
        }
    }
}

TEST_F(DriverSplits, TheNewestFinanceReportIsKept)
{
    CDriverRecords records(sizeof(tagDRV_FINANCE));
    records.IndexedHead("TW", 1);
    // The date decides, not the order: the report of 20230630 comes later but is older and must
    // not replace 20240331. Of two reports with the same date the later one wins, hence the
    // expected value 3.
    records.Add(Finance(20231231, 1)).Add(Finance(20240331, 2)).Add(Finance(20240331, 3)).Add(Finance(20230630, 4));
    records.Add(Finance(20301301, 5));  // not a date
    Dispatch(DRV_CODE_FINANCE, records);

    const StkHandle stk = Stk("2330");
    const tagFINANCE_DATA finance = stk->CopyFinance();
    // The expected time comes from MakeTime here, where the split test compares with Utc.
    EXPECT_EQ(finance.time, MakeTime(20240331, 0));
    EXPECT_FLOAT_EQ(finance.fValue[0], 3);
    EXPECT_FLOAT_EQ(finance.fValue[55], -3);
    EXPECT_TRUE(stk->HasFlag(STK_FLAG_FINANCE_RECEIVED));
    EXPECT_TRUE(Market().GetFinanceLoader().IsFinanceChanged()) << "saved with the market's files";
    EXPECT_FALSE(Stk("2317")->HasOwnFinance());
    // Five records were sent and the log speaks of 4: the one with the bad date is not counted,
    // the superseded ones are.
    EXPECT_EQ(LogLines(), std::vector<std::string> {"補財務:2330(  4補  1)"});
}

}  // namespace
