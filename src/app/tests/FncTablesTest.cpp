// The supplementary-table functions on tables written through the storage engine: corporate
// events (44-byte records), dividends (80 bytes), basic data (992 bytes), the monthly revenue,
// the futures market's institutional and large-trader tables and a Taiwanese economic series,
// read by formulas through the program's data link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <string>
#include <vector>

#include "FncStoreFixture.h"
#include "BaseObject/ClockText.h"
#include "history/MarketStorage.h"
#include "platform/base/CodePage.h"
#include "storage/QdbLayout.h"
#include "storage/compress/RecFld.h"

using namespace fnctest;

namespace {

// Writes raw table records through the storage engine and checks what the formula functions make
// of them, so byte layouts, key forms and date conversions are tested together. Store and
// StoreBytes write tables of the security 2330, StoreFutures those of TXF in a second market, and
// StoreEconomicSeries a global table that also needs its own schema. Line then runs a formula over
// the day bars or a given history, and Last, BarOf and MarkedDays reduce the line to values that
// can be compared. Data must be stored before the formula that reads it runs. Dates come back less
// 19000000, so 20240116 is expected as 1240116, which a float holds exactly.
constexpr int kSdfrKind = 12;
constexpr int kDejyrKind = 13;
constexpr int kGrtschKind = 22;
constexpr int kStkBascKind = 23;
constexpr int kDivDisxKind = 24;
constexpr int kMonRevKind = 20;
constexpr int kTwEconKind = 51;
constexpr int kBasicRecordBytes = 992;
constexpr int kStockNameAt = 14;   // after UniqueId and StockId, 7 bytes each

// The first four digits of the id are the year by which EVTHANDLE selects: 20180001 and 20180004
// are the two events of 2018.
stg::struGRTSCH Event(long long id, LONG date)
{
    stg::struGRTSCH e{};
    e.key = id;
    e.EventDate = date;
    return e;
}

// Cash is given in ten-thousandths, so 30000 reads back as 3. The id splits into year and
// sequence: 20190002 gives DivYY 2019 and SeqNo 2.
stg::struDIVDISX Dividend(long long id, LONGLONG cash, LONGLONG cashDate)
{
    stg::struDIVDISX d{};
    d.key = id;
    d.CashDiv = cash;
    d.CshDivDate = cashDate;
    return d;
}

// A record of a table of 32-bit columns after its key (SDFR: 36, DEJYR: 20).
stg::ByteString ColumnRecord(int ymd, int columns, LONG first, LONG second)
{
    // 36 columns make 152 bytes and 20 columns make 88. Columns after the second stay zero.
    stg::ByteString r(8 + 4 * static_cast<size_t>(columns), 0);
    const LONGLONG key = KeyOfWall(WallDay(ymd));
    std::memcpy(r.data(), &key, 8);
    std::memcpy(r.data() + 8, &first, 4);
    std::memcpy(r.data() + 12, &second, 4);
    return r;
}

// Adds the futures market beside the base fixture's market. m_dayBars and m_runner are members
// because the references Line returns must stay valid after it ends.
class FncTables : public CFncStoreTest {
protected:
    FncTables()
    {
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TF");
        m_futures = m_store.AddMarket(std::move(market));
    }
    // The base destructor clears the tables of its own market alone. The global tables belong to
    // the process and would otherwise stay open on a folder that is gone when the next test
    // starts.
    ~FncTables() override
    {
        m_futures->GetStorages().clear();
        GetGlobalHisStorages().clear();
    }

    template <class T>
    void Store(int kind, const std::vector<T>& records)
    {
        stg::ByteString bytes;
        for (const T& r : records)
            Append(bytes, r);
        StoreBytes(kind, bytes);
    }
    // Opened once: a table opened again would not yet see what the first object wrote.
    void StoreBytes(int kind, const stg::ByteString& bytes)
    {
        const std::shared_ptr<stg::CStorage> table = GetHisStorage(m_market->GetStorages(), kind);
        ASSERT_EQ((table != nullptr ? table : OpenTable(kind))->Write("2330", 0, bytes.data(), DWORD(bytes.size()), false, true),
                  stg::EWriteResult::stored);
    }
    void StoreFutures(int kind, const std::vector<stg::ByteString>& records)
    {
        // Opens the table on every call, so a test should store all records of one kind in a
        // single call.
        ASSERT_TRUE(OpenMarketStorage(m_futures->GetStorages(), "TF", m_dir / "TF", kind));
        stg::ByteString bytes;
        for (const auto& r : records)
            bytes.insert(bytes.end(), r.begin(), r.end());
        ASSERT_EQ(m_futures->GetStorages()[kind]->Write("TXF", 0, bytes.data(), DWORD(bytes.size()), false, true),
                  stg::EWriteResult::stored);
    }

    // The series "PMI" of the Taiwanese economy, kept monthly: one float after the key.
    void StoreEconomicSeries(const std::vector<std::pair<int, float>>& months)
    {
        ASSERT_TRUE(OpenGlobalStorage(GetGlobalHisStorages(), kTwEconKind, m_dir / "DATA", m_dir / "StkBlock"));
        // A null market selects the global tables, where the call above has just opened this kind.
        const std::shared_ptr<stg::CStorage> table = GetMarketStorage(nullptr, kTwEconKind);
        stg::ByteString schema(stg::kSchemaRecordSize, 0);
        const ULONGLONG number = 1;
        // 12 bytes are the 8-byte key and one 4-byte float; the size must agree with the field
        // widths below and with the records appended at the end.
        const WORD size = 12, period = 30;
        std::memcpy(schema.data(), &number, 8);
        std::memcpy(schema.data() + stg::kSchemaNameOffset, "PMI", 3);
        std::memcpy(schema.data() + stg::kSchemaRecordSizeOffset, &size, 2);
        std::memcpy(schema.data() + stg::kSchemaInfoOffset, &period, 2);
        stg::ByteString fields;
        for (const auto& [name, type, width] : {std::tuple{"KEY", stg::kFieldNumber, 8}, std::tuple{"Pmi", stg::kFieldBytes, 4}}) {
            stg::struRECFLD f{};
            // The upper 32 bits repeat the series number 1 of the schema and the lower ones count
            // the fields already written: KEY gets 4294967296 and Pmi 4294967297.
            f.key = (1ull << 32) + fields.size() / sizeof f;
            std::strcpy(f.name, name);
            f.type = type;
            f.width = static_cast<WORD>(width);
            Append(fields, f);
        }
        stg::ByteString records;
        for (const auto& [ymd, value] : months) {
            Append(records, KeyOfWall(WallDay(ymd)));
            Append(records, value);
        }
        // The schema and the field list go into the same table as the data, under reserved keys;
        // the reader finds the column Pmi by the name stored there.
        ASSERT_EQ(table->Write(stg::kSchemaKey, 0, schema.data(), DWORD(schema.size()), false, true), stg::EWriteResult::stored);
        ASSERT_EQ(table->Write(stg::kFieldKey, 0, fields.data(), DWORD(fields.size()), false, true), stg::EWriteResult::stored);
        ASSERT_EQ(table->Write("PMI", 0, records.data(), DWORD(records.size()), false, true), stg::EWriteResult::stored);
    }

    // The first line of the formula over the stored day bars (or another history).
    const CDataArray& Line(const std::string& source, const CStkHisData* his = nullptr)
    {
        // The bars are loaded anew for each call without a history, after the test has written its
        // tables. A history passed in must outlive the use of the line.
        if (his == nullptr) {
            m_dayBars = Bars(8);
            his = m_dayBars.get();
        }
        return *RunOn(m_runner, source, *his)[0];
    }
    float Last(const std::string& source)
    {
        const CDataArray& line = Line(source);
        // NAN equals nothing, so a line without values fails any EXPECT_EQ and is not mistaken for
        // an expected 0.
        return line.GetFirstValid() >= 0 ? line[line.GetSize() - 1] : NAN;
    }
    // The bar of a day among the stored day bars.
    int BarOf(int ymd) const
    {
        // A day that has no bar gives 60, one past the last index, so callers must name a weekday
        // within the stored range.
        return static_cast<int>(std::find(m_days.begin(), m_days.end(), ymd) - m_days.begin());
    }
    // The days on which the line is 1.
    std::vector<int> MarkedDays(const CDataArray& line) const
    {
        std::vector<int> days;
        // A line without values reports -1 as its first valid bar; max keeps the index from going
        // below 0.
        for (int i = std::max(line.GetFirstValid(), 0); i < line.GetSize(); ++i)
            if (line[i] == 1.0f)
                days.push_back(m_days[static_cast<size_t>(i)]);
        return days;
    }

    CStkMarket* m_futures = nullptr;
    std::unique_ptr<CStkHisData> m_dayBars;
    CFncRunner m_runner;
};

TEST_F(FncTables, CorporateEventsMarkTheirDays)
{
    Store(kGrtschKind, std::vector<stg::struGRTSCH>{Event(20180001, 20180615), Event(20180004, 20180720),
                                                    Event(20240001, 20240220), Event(20240003, 20240116)});
    // Written in a second call to the table already open. The earlier events stay, as the later
    // checks still find the one of 20240116.
    stg::struGRTSCH margin = Event(20240007, 20240301);
    margin.StopMarginDateB = 20240108;
    margin.StopMarginDateE = 20240110;
    Store(kGrtschKind, std::vector<stg::struGRTSCH>{margin});

    EXPECT_EQ(MarkedDays(Line("X:GRTSCH('','除權',0);")), (std::vector<int>{20240116}));
    EXPECT_EQ(Line("X:GRTSCH('','除權',0);").GetFirstValid(), BarOf(20240116));
    // The 10 counts calendar days back from the event: January 16 less 10 is January 6, a
    // Saturday, so the marks start on Monday the 8th and cover seven bars up to the event itself.
    EXPECT_EQ(MarkedDays(Line("X:GRTSCH('','除權',10);")),
              (std::vector<int>{20240108, 20240109, 20240110, 20240111, 20240112, 20240115, 20240116}));
    // Both the first and the last day of the stop period are marked.
    EXPECT_EQ(MarkedDays(Line("X:STKHANDLE('','停止融券',0);")), (std::vector<int>{20240108, 20240109, 20240110}));
    // Each is refused for its own reason: 31 days are too many, 罷工 is no known event, and 除權 is
    // not an event STKHANDLE takes.
    for (const char* source : {"X:GRTSCH('','除權',31);", "X:GRTSCH('','罷工',0);", "X:STKHANDLE('','除權',0);"})
        EXPECT_EQ(Line(source).GetFirstValid(), -1) << source;
    // The bars lie on the event's own day, so the missing value comes from the kind of bars and
    // not from the date.
    CStkHisData minutes(2, 3);
    minutes[0].time = MakeTime(20240116, 90100);
    minutes[1].time = MakeTime(20240116, 90200);
    EXPECT_EQ(Line("X:GRTSCH('','除權',0);", &minutes).GetFirstValid(), -1) << "one-minute bars";

    // The name 除權 and the number 2 both lead to event 20240003. An unknown field or a year without
    // events gives a real 0, not an empty line.
    const struct {
        const char* source;
        float expected;
    } numbers[] = {
        {"X:EVTHANDLE('','2018');", 2},
        {"X:EVTHANDLE('','2018','股東會','EventId');", 1},
        {"X:EVTHANDLE('','2024','除權','EventDate');", 1240116},
        {"X:EVTHANDLE('','2024',2,'EventDate');", 1240116},
        {"X:EVTHANDLE('','2024','除權','NoSuchField');", 0},
        {"X:EVTHANDLE('','1969');", 0},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(Last(c.source), c.expected) << c.source;
}

TEST_F(FncTables, DividendFieldsAndTheRecordCount)
{
    Store(kDivDisxKind, std::vector<stg::struDIVDISX>{Dividend(20180001, 25000, 20180715), Dividend(20190002, 30000, 20190801)});
    // Records are numbered from 1. Without a field, with an unknown field or with a number past
    // the last record, the function falls back to the record count, here 2.
    const struct {
        const char* source;
        float expected;
    } cases[] = {
        {"X:DIVDISX('');", 2},
        {"X:DIVDISX('','CshDivDate',1);", 1180715},
        {"X:DIVDISX('','CashDiv',2);", 3},
        {"X:DIVDISX('','SeqNo',2);", 2},
        {"X:DIVDISX('','DivYY',2);", 2019},
        {"X:DIVDISX('','Unknown',1);", 2},
        {"X:DIVDISX('','CashDiv',3);", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Last(c.source), c.expected) << c.source;
}

TEST_F(FncTables, TablesOfASecurityByName)
{
    stg::ByteString revenue;
    // The records are zero apart from their keys, so the checks below can ask for dates alone.
    for (int ymd : {20231210, 20240110, 20240210}) {
        stg::ByteString r(72, 0);
        const LONGLONG key = KeyOfWall(WallDay(ymd));
        std::memcpy(r.data(), &key, 8);
        revenue.insert(revenue.end(), r.begin(), r.end());
    }
    StoreBytes(kMonRevKind, revenue);
    Store(kGrtschKind, std::vector<stg::struGRTSCH>{Event(20240003, 20240116)});
    EXPECT_EQ(Last("X:SEQDATA('','MONREV',0,'LAST');"), 1240210);
    // A date picks the latest record not after it: January 31 finds the one of January 10.
    EXPECT_EQ(Last("X:SEQDATA('','MONREV','DATE','20240131');"), 1240110);
    const CDataArray& dates = Line("X:SEQDATA('','MONREV','DATE');");
    // February 10 is a Saturday without a bar, so its record reaches February 15 by being carried
    // forward, not by an equal day.
    EXPECT_EQ(dates[BarOf(20240215)], 1240210) << "monthly on day bars";
    // These tables are filled first so that an empty table cannot be the cause of the refusal
    // checked below.
    Store(kDivDisxKind, std::vector<stg::struDIVDISX>{Dividend(20180001, 25000, 20180715)});
    StoreBytes(kStkBascKind, stg::ByteString(kBasicRecordBytes, 0));
    for (const char* table : {"GRTSCH", "STKBASC", "DIVDISX"})
        EXPECT_EQ(Line(std::string("X:SEQDATA('','") + table + "',1);").GetFirstValid(), -1) << table << " is refused";
}

TEST_F(FncTables, TheEconomicSeriesByMonth)
{
    StoreEconomicSeries({{20180731, 50.5f}, {20180930, 52.5f}, {20181031, 51.0f}, {20240131, 48.0f}, {20240229, 49.0f}});
    EXPECT_EQ(Last("X:TWECON('PMI','PMI','201809');"), 52.5f);
    EXPECT_EQ(Last("X:TWECON('PMI','pmi','201808');"), 50.5f) << "the latest earlier month";
    EXPECT_EQ(Last("X:TWECON('PMI','PMI','2018');"), 0.0f) << "four digits are no date";
    EXPECT_EQ(Last("X:TWECON('PMI','DATE','LAST');"), 1240229);
    // BARPOS counts bars from 1 while BarOf counts from 0: February 29 is index 42 and position
    // 43.
    EXPECT_EQ(Last("X:TWECON('PMI','BARPOS','LAST');"), BarOf(20240229) + 1);
    const CDataArray& series = Line("X:TWECON('PMI','PMI');");
    // Months are matched, not days: the bar of January 15 already shows the value dated January
    // 31. March has no record, so the bar of March 5 keeps February's 49.
    EXPECT_EQ(series[BarOf(20240115)], 48.0f);
    EXPECT_EQ(series[BarOf(20240305)], 49.0f);
    EXPECT_EQ(Line("X:USECON('PMI','PMI');").GetFirstValid(), -1) << "not a US series";
}

TEST_F(FncTables, FuturesTablesOnDayBarsOnly)
{
    StoreFutures(kSdfrKind, {ColumnRecord(20240104, 36, 100, 7), ColumnRecord(20240108, 36, 120, 8)});
    const CDataArray& sdfr = Line("X:SDFR('TXF',1);");
    ASSERT_EQ(sdfr.GetFirstValid(), BarOf(20240104));
    // January 5 has no record and keeps the 100 of the 4th; from the 8th on the second record
    // holds, through to the last bar.
    EXPECT_EQ((std::vector<float>{sdfr[BarOf(20240105)], sdfr[BarOf(20240108)], sdfr[BarOf(20240130)]}),
              (std::vector<float>{100, 120, 120}));
    EXPECT_EQ(Last("X:SDFR('TXF',2);"), 8);
    // Columns are numbered 1 to 36, so 0 and 37 lie just outside either end.
    EXPECT_EQ(Line("X:SDFR('TXF',0);").GetFirstValid(), -1);
    EXPECT_EQ(Line("X:SDFR('TXF',37);").GetFirstValid(), -1) << "past the record";
    CStkHisData minutes(2, 3);
    minutes[0].time = MakeTime(20240108, 90100);
    minutes[1].time = MakeTime(20240108, 90200);
    EXPECT_EQ(Line("X:SDFR('TXF',1);", &minutes).GetFirstValid(), -1);

    // Table names match in either case. The result is the date of the last record, and 0 where
    // none is found, as the next two checks show.
    EXPECT_EQ(Last("X:EXTDATALDATE('TXF','sdfr');"), 1240108);
    EXPECT_EQ(Last("X:EXTDATALDATE('TXF','TOPS');"), 0.0f);
    EXPECT_EQ(Last("X:EXTDATALDATE('','SDFR');"), 0.0f) << "no empty code in the futures table";
    WriteMarginTable({{20240104, 70}, {20240111, 80}});
    EXPECT_EQ(Last("X:EXTDATALDATE('','lon');"), 1240111) << "the current security's margin table";
}

TEST_F(FncTables, ALargeTraderTableIsAskedForOncePerSpacing)
{
    StoreFutures(kDejyrKind, {ColumnRecord(20240104, 20, 5, 6)});
    // The clock has to stand still before the first run, so that both runs below fall within one
    // spacing.
    SetWallClockSource(Clock);
    EXPECT_EQ(Last("X:DEJYR('TXF',1); Y:DEJYR('TXF',2);"), 5);
    EXPECT_EQ(Last("X:DEJYR('TXF',2);"), 6);
    // Three reads in two runs sent a single request; the values came from the stored table
    // regardless.
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{1008}));
    // Time moves on by 301 seconds and the next read asks again. The value it returns does not
    // matter here.
    SetWallClockSource(ClockLater);
    Last("X:DEJYR('TXF',1);");
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{1008, 1008}));
}

// The first-minute order statistics of a security bound to a session of its own: the first
// record of each day's session on its day bar.
TEST_F(FncTables, FirstMinuteStatisticsOfTheStoredOrderStatistics)
{
    // Copying the present configuration keeps the stock class the security is bound to; only the
    // session is added and its id, 1, set on that class.
    auto config = std::make_shared<MKTCFG_V6>(*m_market->GetConfig());
    config->m_static = 1;
    CTradeSession session;
    session.m_id = 1;
    session.m_lists.emplace_back();
    session.m_lists.back().definitions.push_back(ParseClockRange("9:00-13:30"));
    config->m_sessions = {session};
    config->m_blocks[0].m_classes[0].m_sessionId = 1;
    m_market->SetConfig(config);
    stg::ByteString records;
    // Two records a day, at 9:00 and 9:01, with different values: if the second minute were read
    // or added in, 8 or 15 would appear in place of 7.
    for (const auto& [ymd, seconds, buy] : {std::tuple{20240104, 9 * 3600, 7}, std::tuple{20240104, 9 * 3600 + 60, 8},
                                           std::tuple{20240109, 9 * 3600, 9}, std::tuple{20240109, 9 * 3600 + 60, 10}}) {
        stg::struENTRUST e{};
        e.key = KeyOfWall(WallDay(ymd) + seconds);
        e.value[2] = buy;  // the buy shares
        Append(records, e);
    }
    ASSERT_EQ(OpenTable(7)->Write("2330", 0, records.data(), DWORD(records.size()), false, true), stg::EWriteResult::stored);

    const CDataArray& line = Line("X:FBSTDAT('',1);");
    ASSERT_EQ(line.GetFirstValid(), BarOf(20240104));
    // Days without records show 0, so the statistics are not carried forward as the futures tables
    // are.
    EXPECT_EQ((std::vector<float>{line[BarOf(20240104)], line[BarOf(20240105)], line[BarOf(20240109)], line[BarOf(20240110)]}),
              (std::vector<float>{7, 0, 9, 0}));
    EXPECT_EQ(Line("X:FBSTDAT('',7);").GetFirstValid(), -1);
}

TEST_F(FncTables, BasicDataTexts)
{
    stg::ByteString record(kBasicRecordBytes, 0);
    // The table holds its text in code page 950, so the name is converted before its bytes are
    // copied in. The zeros around it serve as its terminator.
    const std::string name = Utf8ToCp950("台積電");
    std::memcpy(record.data() + kStockNameAt, name.data(), name.size());
    StoreBytes(kStkBascKind, record);
    EXPECT_EQ(Last("X:STKBASC('','StockName')='台積電';"), 1);
    EXPECT_EQ(Last("X:STKBASC('','STOCKNAME')='台積電';"), 1);
    EXPECT_EQ(Last("X:STRLEN(STKBASC('','NoSuchField'));"), 0);

    // Filling 17 bytes from the start of the name leaves no zero within the field. The text then
    // reads as empty instead of running on into the bytes that follow.
    std::fill(record.begin() + kStockNameAt, record.begin() + kStockNameAt + 17, 'A');
    StoreBytes(kStkBascKind, record);
    EXPECT_EQ(Last("X:STRLEN(STKBASC('','StockName'));"), 0) << "a text without its terminator";
}

}  // namespace
