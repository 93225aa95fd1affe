// The program's formula data link over a real store: day bars and a margin table written through
// the history store, period building for a weekly reference, RSI and ATR on the stored bars, and
// the driver requests of chart runs as the driver link sends them.
#include "app/FncDataLink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "TempFolder.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RequestThrottle.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "history/HisFileSet.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "storage/ChangeStamp.h"
#include "storage/Storage.h"
#include "storage/compress/StgRecords.h"

namespace {

constexpr int kDays = 60;
constexpr int kMarginKind = 8;
constexpr LONGLONG kNow = 1709600000;  // 2024-03-05 08:53:20 Taipei

LONGLONG Clock() { return kNow * 1000; }
LONGLONG ClockLater() { return (kNow + 301) * 1000; }

// A calendar day at 00:00 as the stored tables write it (wall clock read as UTC).
time32_t WallDay(int ymd)
{
    std::tm tm{};
    tm.tm_year = ymd / 10000 - 1900;
    tm.tm_mon = ymd / 100 % 100 - 1;
    tm.tm_mday = ymd % 100;
    return static_cast<time32_t>(timegm(&tm));
}

LONGLONG KeyOfWall(time32_t wall) { return static_cast<LONGLONG>(stg::kEpochStamp) + static_cast<LONGLONG>(wall) * 1000000; }

template <class T>
void Append(stg::ByteString& bytes, const T& record)
{
    const size_t at = bytes.size();
    bytes.resize(at + sizeof record);
    std::memcpy(bytes.data() + at, &record, sizeof record);
}

class FncDataLinkTest : public ::testing::Test {
protected:
    FncDataLinkTest()
    {
        m_store.SetFolders(m_dir / "DATA/", m_dir / "StkBlock/", m_dir.Path());
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_market = m_store.AddMarket(std::move(market));
        m_stk = std::make_shared<CStk>();
        m_stk->SetCode("2330");
        m_stk->SetName("台積電");
        m_stk->SetMarketIndex(m_market->GetMarketIndex());
        m_store.InsertStk(m_stk, *m_market);
        BindToStockClass();
        WriteDayBars();
        m_previousLink = SetStkHisLink(&m_hisLink);
        m_link = &CFncDataLink::Install(m_store, &m_lookup);
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) {
            std::int32_t code = 0;
            std::int32_t kind = 0;
            std::memcpy(&code, command.data(), 4);
            std::memcpy(&kind, command.data() + 4, 4);
            if (code == DRV_CMD_REQUEST || code == DRV_CMD_RESEND_REQUEST)
                m_requests.push_back(kind);
        });
    }
    ~FncDataLinkTest() override
    {
        GetStkDrvData().SetCommandTap(nullptr);
        SetWallClockSource(nullptr);
        CFncDataLink::Uninstall();
        SetStkHisLink(m_previousLink);
        m_market->GetStorages().clear();
    }

    // The store reads the bars of a security bound to its market's configuration from the
    // market's tables.
    void BindToStockClass()
    {
        auto config = std::make_shared<MKTCFG_V6>();
        config->m_blocks.resize(1);
        config->m_blocks[0].m_classes.emplace_back();
        config->m_blocks[0].m_classes.back().m_id = 1;
        config->m_blocks[0].m_classes.back().m_kind = STK_KIND_STOCK;
        m_market->SetConfig(config);
        m_stk->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    }

    std::shared_ptr<stg::CStorage> OpenTable(int kind)
    {
        EXPECT_TRUE(OpenMarketStorage(m_market->GetStorages(), "TW", m_dir / "TW", kind));
        return m_market->GetStorages()[kind];
    }

    // Weekdays from 2024-01-02: closes that rise by 0.5 and fall back every fourth day.
    void WriteDayBars()
    {
        stg::ByteString records;
        std::tm tm{};
        tm.tm_year = 124;
        tm.tm_mday = 2;
        while (static_cast<int>(m_days.size()) < kDays) {
            std::tm day = tm;
            timegm(&day);
            if (day.tm_wday != 0 && day.tm_wday != 6) {
                const int i = static_cast<int>(m_days.size());
                const LONG close = 10000 + 50 * i - (i % 4 == 3 ? 300 : 0);
                stg::struKLINE k{};
                k.key = KeyOfWall(static_cast<time32_t>(timegm(&day)));
                k.format = 2;
                k.open = close - 20;
                k.high = close + 60;
                k.low = close - 80;
                k.close = close;
                k.volume = 1000 + i;
                Append(records, k);
                m_days.push_back((day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday);
            }
            ++tm.tm_mday;
        }
        ASSERT_EQ(OpenTable(4)->Write("2330", 0, records.data(), DWORD(records.size()), false, true),
                  stg::EWriteResult::stored);
    }

    // Margin records (14 values, stored as 64-bit integers): value 13 on the given days.
    void WriteMarginTable(const std::vector<std::pair<int, LONGLONG>>& dayValues)
    {
        stg::ByteString records;
        for (const auto& [ymd, value] : dayValues) {
            stg::ByteString r(128, 0);
            const LONGLONG key = KeyOfWall(WallDay(ymd));
            std::memcpy(r.data(), &key, 8);
            std::memcpy(r.data() + 8 + 8 * 13, &value, 8);
            records.insert(records.end(), r.begin(), r.end());
        }
        ASSERT_EQ(OpenTable(kMarginKind)->Write("2330", 0, records.data(), DWORD(records.size()), false, true),
                  stg::EWriteResult::stored);
    }

    void AddFormula(const std::string& name, const std::string& source)
    {
        auto f = std::make_unique<CFormula>();
        f->m_strName = name;
        f->m_strSource = source;
        ASSERT_EQ(CompileFormula(*f, &m_tree), 0) << source;
        if (m_tree.AddFormula(f.get(), 0, TRUE) == f.get())
            f.release();  // the tree took it; a replaced formula was copied
    }

    // Runs the formula over the history; its lines.
    std::vector<const CDataArray*> RunOn(CFncRunner& runner, const std::string& source, const CStkHisData& his)
    {
        AddFormula("TEST", source);
        runner.SetStock(m_stk);
        runner.SetFormula(MakeRunUnit(*m_tree.FindFormula("TEST", 0)));
        runner.SetHisData(&his);
        EXPECT_EQ(runner.Run(), 0) << source;
        std::vector<const CDataArray*> lines;
        for (int i = 0; i < runner.GetResultCount(); ++i)
            lines.push_back(runner.GetResult(i).m_pData);
        return lines;
    }

    std::unique_ptr<CStkHisData> Bars(int period) { return m_link->GetPeriodData(m_stk, period, 0, 0, 0); }

    CTempFolder m_dir;
    CStkData m_store;
    CStkMarket* m_market = nullptr;
    std::shared_ptr<CStk> m_stk;
    std::vector<int> m_days;
    CTickWriter m_writer;
    CHisStoreLink m_hisLink{m_writer};
    CStkHisLink* m_previousLink = nullptr;
    CFormulaTree m_tree;
    CFormulaTreeLookup m_lookup{&m_tree};
    CFncDataLink* m_link = nullptr;
    CInstalledObject<CRequestThrottle> m_throttle;
    CInstalledObject<CSTKDRV> m_driverLink;
    CInstalledObject<CStkDrvData> m_packetWindow;
    CInstalledObject<CStkDrvComm> m_channel;
    std::vector<std::int32_t> m_requests;
};

TEST_F(FncDataLinkTest, AWeeklyReferenceFillsTheDaysOfEachWeek)
{
    AddFormula("MACD", "DIF:EMA(CLOSE,12)-EMA(CLOSE,26); DEA:EMA(DIF,9); MACD:(DIF-DEA)*2;");
    const std::unique_ptr<CStkHisData> days = Bars(8);
    const std::unique_ptr<CStkHisData> weeks = Bars(9);
    ASSERT_TRUE(days != nullptr && weeks != nullptr);
    ASSERT_EQ(days->GetCount(), kDays);
    EXPECT_EQ(weeks->GetCount(), 13) << "2 January to 25 March";
    CFncRunner weekly;
    const std::vector<const CDataArray*> week = RunOn(weekly, "X:\"MACD.DIF\";", *weeks);
    CFncRunner daily;
    const std::vector<const CDataArray*> day = RunOn(daily, "X:\"MACD.DIF#WEEK\";", *days);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]->GetFirstValid(), 3) << "the first week bar carries the time of its last day, 5 January";
    constexpr int kWeekCycle = 9;
    int w = 0;
    for (int i = 3; i < kDays; ++i) {
        while (CompareTimeInCycle((*weeks)[w].time, (*days)[i].time, kWeekCycle, 0) < 0)
            ++w;
        ASSERT_FLOAT_EQ((*day[0])[i], (*week[0])[w]) << "day " << m_days[static_cast<size_t>(i)];
    }
}

TEST_F(FncDataLinkTest, MarginDataFromTheStoredTable)
{
    WriteMarginTable({{20240104, 70}, {20240108, 80}});
    const std::unique_ptr<CStkHisData> days = Bars(8);
    CFncRunner runner;
    const std::vector<const CDataArray*> lines = RunOn(runner, "X:LONDATA(14); Y:LONDATA(1);", *days);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->GetFirstValid(), 2) << "4 January";
    EXPECT_EQ((std::vector<float>{(*lines[0])[2], (*lines[0])[3], (*lines[0])[4], (*lines[0])[30]}),
              (std::vector<float>{70, 70, 80, 80}));
    EXPECT_EQ((*lines[1])[3], 0.0f);
    const std::unique_ptr<CStkHisData> weeks = Bars(9);
    EXPECT_EQ(RunOn(runner, "X:LONDATA(14);", *weeks)[0]->GetFirstValid(), -1) << "day bars only";
}

TEST_F(FncDataLinkTest, RsiAndAtrOnStoredBars)
{
    const std::unique_ptr<CStkHisData> days = Bars(8);
    CFncRunner runner;
    const std::vector<const CDataArray*> lines =
        RunOn(runner,
              "LC:=REF(CLOSE,1); RSI1:SMA(MAX(CLOSE-LC,0),6,1)/SMA(ABS(CLOSE-LC),6,1)*100;"
              "MTR:=MAX(MAX((HIGH-LOW),ABS(REF(CLOSE,1)-HIGH)),ABS(REF(CLOSE,1)-LOW)); ATR:MA(MTR,14);",
              *days);
    ASSERT_EQ(lines.size(), 2u);
    double up = 0;
    double move = 0;
    double ranges = 0;
    for (int i = 1; i < kDays; ++i) {
        const tagHISDATA& bar = (*days)[i];
        const double previous = (*days)[i - 1].fClose;
        const double change = bar.fClose - previous;
        up = i == 1 ? std::max(change, 0.0) : (std::max(change, 0.0) + 5 * up) / 6;
        move = i == 1 ? std::fabs(change) : (std::fabs(change) + 5 * move) / 6;
        if (i >= kDays - 14)
            ranges += std::max({static_cast<double>(bar.fHigh - bar.fLow), std::fabs(previous - bar.fHigh), std::fabs(previous - bar.fLow)});
    }
    EXPECT_EQ(lines[0]->GetFirstValid(), 2);
    EXPECT_NEAR((*lines[0])[kDays - 1], up / move * 100, 1e-3);
    EXPECT_EQ(lines[1]->GetFirstValid(), 14);
    EXPECT_NEAR((*lines[1])[kDays - 1], ranges / 14, 1e-4);
}

TEST_F(FncDataLinkTest, ChartRunsRequestATableAtMostOncePerSpacing)
{
    WriteMarginTable({{20240104, 70}});
    SetWallClockSource(Clock);
    const std::unique_ptr<CStkHisData> days = Bars(8);
    CFncRunner runner;
    runner.SetChartMode(1);
    RunOn(runner, "X:LONDATA(14); Y:LONDATA(2);", *days);
    RunOn(runner, "X:LONDATA(14);", *days);
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{52}));
    SetWallClockSource(ClockLater);
    RunOn(runner, "X:LONDATA(14);", *days);
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{52, 52}));
}

TEST_F(FncDataLinkTest, RequestsOfOtherThreadsGoOutOnTheUserInterfaceThread)
{
    std::thread worker([&] { m_link->RequestMktExtHist(m_stk, 54); });
    worker.join();
    EXPECT_TRUE(m_requests.empty()) << "queued";
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    EXPECT_EQ(m_requests, (std::vector<std::int32_t>{54}));
}

}  // namespace
