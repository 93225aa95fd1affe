// The supplementary-table functions over the fake provider's tables: the first-minute order
// statistics of a two-session future, the single-quarter form of a finance table and the
// table cache's reuse of decoded records. The tables as the program stores them are read in
// src/app/tests/FncTablesTest.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "RunnerFixture.h"
#include "Wfl/ValueType.h"
#include "history/TableSchemas.h"

using namespace wfltest;

namespace {

// Only the first value is filled, so column 1 is the one a test can tell from the zeros in the
// others. Times are plain hhmmss numbers: 84600 is 08:46:00 and 150100 is 15:01:00.
tagORDER_STAT Stat(int ymd, int hhmmss, float buyShares)
{
    tagORDER_STAT r{};
    r.time = MakeTime(ymd, hhmmss);
    r.fValue[0] = buyShares;
    return r;
}

// A future with a night session (15:00-05:00) before its day session (08:45-13:45).
class FirstMinuteTest : public CRunnerTest {
protected:
    FirstMinuteTest()
    {
        future = NewSessionStock("TF", "TXF", {"15:00-5:00", "8:45-13:45"}, 20240304, 20240305);
        runner.SetStock(future);
        // The values number the records 1 to 6 in time order, so a result names the record it came
        // from. Records 1 and 5 open the two day sessions, record 3 the night session between
        // them.
        data.storedStats = {Stat(20240304, 84600, 1), Stat(20240304, 84700, 2), Stat(20240304, 150100, 3),
                            Stat(20240304, 150200, 4), Stat(20240305, 84600, 5), Stat(20240305, 84700, 6)};
        data.storedRange.dwWord[0] = 1;
        data.receiving = false;
    }

    // The bars are kept in a member because the runner is handed a raw pointer to them and the
    // line is read after this function has returned. Take what is needed from the result before
    // the next call, which runs another source on the same runner.
    const CDataArray& RunOnDays(const std::string& source, int period)
    {
        m_bars.clear();
        for (int ymd : {20240304, 20240305, 20240306})
            m_bars.push_back(MakeBar(MakeTime(ymd, 0), 10, 10, 10, 10, 1));
        runner.SetBars(period, m_bars.data(), static_cast<int>(m_bars.size()));
        // An ASSERT would not compile here, since it returns without a value from a function that
        // has to return one.
        EXPECT_EQ(Run(source), 0);
        return Line(0);
    }

    std::shared_ptr<CStk> future;
    std::vector<tagHISDATA> m_bars;
};

TEST_F(FirstMinuteTest, TheNightSessionCountsForTheNextTradingDay)
{
    // The bar of 4 March gets 1, the 08:46 record. The bar of 5 March gets 3, from 15:01 the
    // evening before, and not 5 from its own morning. No record lies in the session that opens for
    // 6 March; that gives a valid 0, so the line still starts at bar 0.
    const CDataArray& line = RunOnDays("X:FBSTDAT('',1);", 8);
    ASSERT_EQ(line.GetFirstValid(), 0);
    EXPECT_EQ((std::vector<float>{line[0], line[1], line[2]}), (std::vector<float>{1, 3, 0}));
}

TEST_F(FirstMinuteTest, WeeklyBarsAndColumnsPastSixHaveNoValue)
{
    EXPECT_EQ(RunOnDays("X:FBSTDAT('',1);", 9).GetFirstValid(), -1);
    EXPECT_EQ(RunOnDays("X:FBSTDAT('',7);", 8).GetFirstValid(), -1);
    // Stat leaves column 6 at zero, yet the line is valid from bar 0, so column 7 fails for its
    // number and not for want of data.
    EXPECT_EQ(RunOnDays("X:FBSTDAT('',6);", 8).GetFirstValid(), 0);
}

TEST_F(FirstMinuteTest, MinuteBarsTakeTheLatestSessionStart)
{
    // The 08:45 bar lies before the first record at 08:46, hence the first valid index of 1. At
    // 09:00 the day session's 1 applies, at 16:00 the night session's 3, and at 08:47 the next
    // morning that day's 5.
    m_bars = {MakeBar(MakeTime(20240304, 84500), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240304, 90000), 1, 1, 1, 1, 1),
              MakeBar(MakeTime(20240304, 160000), 1, 1, 1, 1, 1), MakeBar(MakeTime(20240305, 84700), 1, 1, 1, 1, 1),
              MakeBar(MakeTime(20240305, 100000), 1, 1, 1, 1, 1)};
    runner.SetBars(3, m_bars.data(), static_cast<int>(m_bars.size()));
    ASSERT_EQ(Run("X:FBSTDAT('',1);"), 0);
    const CDataArray& line = Line(0);
    EXPECT_EQ(line.GetFirstValid(), 1);
    // Past the last stored record nothing is known of the newest session.
    EXPECT_EQ((std::vector<float>{line[1], line[2], line[3], line[4]}), (std::vector<float>{1, 3, 5, 0}));
}

// A finance table (kind 5) of cumulative quarterly figures.
class FinanceTableTest : public CRunnerTest {
protected:
    FinanceTableTest()
    {
        tagTABLE_SCHEMA schema;
        // The kind has to equal the last part of the key the table is stored under below. Field
        // numbers count the floats behind the 4-byte time, so E_EPS is at byte 4.
        schema.nKind = 5;
        schema.fields = {{"E_EPS", 0}, {"SALES", 1}};
        data.schemas["FIN"] = schema;
        auto records = std::make_shared<CHisDataBuf>(12, 0);
        const struct {
            int ymd;
            float eps;
        } quarters[] = {{20220930, 2.0f}, {20230331, 1.0f}, {20230630, 2.5f}, {20230930, 3.0f}, {20231231, 4.2f},
                        {20240331, 1.1f}};
        for (const auto& q : quarters) {
            BYTE record[12] = {};
            const time32_t t = MakeTime(q.ymd, 0);
            std::memcpy(record, &t, 4);
            std::memcpy(record + 4, &q.eps, 4);
            // Inserting at the current count appends, which keeps the records in rising date
            // order.
            records->InsertAt(records->GetCount(), record, 1);
        }
        CFakeDataProvider::tagSTORED_TABLE table;
        table.range.dwWord[0] = 1;
        table.records = records;
        data.stored[{"TW", "2330", 5}] = table;
    }

    float Value(const std::string& source)
    {
        EXPECT_EQ(Run(source), 0) << source;
        return Line(0)[Line(0).GetSize() - 1];
    }
};

TEST_F(FinanceTableTest, TheSingleQuarterFormTakesTheQuarterBefore)
{
    // The figures add up through the year, so the third quarter alone is 3.0 - 2.5 = 0.5 and the
    // fourth 4.2 - 3.0 = 1.2. The number 1 picks the same column as E_EPS, so columns count from
    // 1. A date reads as the year less 1900, then month and day: 2024-03-31 gives 1240331.
    const struct {
        const char* source;
        float expected;
    } cases[] = {
        {"X:SEQDATA('','FIN','E_EPS','20233');", 3.0f},
        {"X:SEQDATA('','FIN','E_EPS#S','20231');", 1.0f},   // a first quarter is its own
        {"X:SEQDATA('','FIN','E_EPS#S','20233');", 0.5f},
        {"X:SEQDATA('','FIN','E_EPS#S','20234');", 1.2f},
        {"X:SEQDATA('','FIN','E_EPS#S','202212');", 0.0f},  // no quarter before it in the year
        {"X:SEQDATA('','FIN',1,'20233');", 3.0f},
        {"X:SEQDATA('','FIN','DATE','LAST');", 1240331.0f},
        {"X:SEQDATA('','FIN','NOSUCH','LAST');", 0.0f},
    };
    // The tolerance is needed because 4.2f - 3.0f is not exactly 1.2f.
    for (const auto& c : cases)
        EXPECT_NEAR(Value(c.source), c.expected, 1e-5f) << c.source;
}

TEST_F(FinanceTableTest, ASecondRunOfTheSameStoredRangeDecodesNothing)
{
    Value("X:SEQDATA('','FIN','E_EPS','LAST');");
    Value("X:SEQDATA('','FIN','SALES','LAST') + SEQDATA('','FIN','E_EPS','LAST');");
    EXPECT_EQ(data.storedLoads, 1);
    // Only the range changes while the records stay as they were, and that alone costs one more
    // load.
    data.stored[{"TW", "2330", 5}].range.dwWord[1] = 2;
    Value("X:SEQDATA('','FIN','E_EPS','LAST');");
    EXPECT_EQ(data.storedLoads, 2);
    runner.SetStock(NewStock("TW", "2317", "鴻海"));
    runner.SetStock(stk);
    Value("X:SEQDATA('','FIN','E_EPS','LAST');");
    EXPECT_EQ(data.storedLoads, 3) << "another security was bound in between";
}

// Records shorter than their layout are read no further than they reach.
TEST_F(CRunnerTest, ShortRecordsGiveNoValue)
{
    data.RegisterTable(23);
    // The zeros behind the four copied characters end the text, so STRLEN finds 4.
    std::vector<BYTE> basic(100, 0);
    std::memcpy(basic.data() + 7, "2330", 4);  // StockId
    data.StoreRecords("TW", "2330", 23, 100, {basic});
    data.RegisterTable(22);
    std::vector<BYTE> event(40, 0);
    const long long id = 20240003;
    std::memcpy(event.data(), &id, 8);
    data.StoreRecords("TW", "2330", 22, 40, {event});
    data.RegisterTable(24);
    data.StoreRecords("TW", "2330", 24, 72, {std::vector<BYTE>(72, 0)});
    const struct {
        const char* source;
        int first;
        float value;
    } cases[] = {
        {"X:STRLEN(STKBASC('','StockId'));", 0, 4},
        {"X:STRLEN(STKBASC('','Address'));", 0, 0},
        {"X:GRTSCH('','除權',0);", -1, 0},
        {"X:EVTHANDLE('','2024');", 0, 0},
        {"X:DIVDISX('');", 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.source), 0) << c.source;
        EXPECT_EQ(Line(0).GetFirstValid(), c.first) << c.source;
        // A line without a first valid bar has no value to compare.
        if (c.first >= 0) {
            EXPECT_EQ(Line(0)[99], c.value) << c.source;
        }
    }
}

}  // namespace
