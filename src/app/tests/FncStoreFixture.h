// A store with the market "TW" and the security 2330 bound to a stock class, whose 60 day bars
// (weekdays from 2024-01-02) are stored in the market's table, with the program's formula data
// link installed over it, a formula library, and the driver commands the link sends recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "TempFolder.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RequestThrottle.h"
#include "app/FncDataLink.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "foundation/ProgramObject.h"
#include "history/HisFileSet.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"
#include "platform/base/Clock.h"
#include "quotedriver/DriverProtocol.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"
#include "storage/ChangeStamp.h"
#include "storage/Storage.h"
#include "storage/compress/StgRecords.h"

namespace fnctest {

// Builds a small working data environment for formula tests: a store in a temporary folder, real
// tables written into it, and the process-wide links pointed at it. The constructor adds the
// market before the security, which takes its market index, and writes the bars before installing
// the links. Tests then add tables, fetch a history with Bars and pass it to RunOn, which compiles
// and runs the formula and returns its result lines. The destructor takes the global hooks back
// before the members they point to are destroyed.
constexpr int kDays = 60;
constexpr int kMarginKind = 8;
constexpr LONGLONG kNow = 1709600000;  // 2024-03-05 08:53:20 Taipei

inline LONGLONG Clock() { return kNow * 1000; }
// 301 seconds on, enough for the request spacing to have run out in the test that swaps the
// clocks.
inline LONGLONG ClockLater() { return (kNow + 301) * 1000; }

// A calendar day at 00:00 as the stored tables write it (wall clock read as UTC).
inline time32_t WallDay(int ymd)
{
    // 20240102 splits into year 124, month 0 and day 2; timegm then gives 1704153600 whatever zone
    // the machine is in.
    std::tm tm{};
    tm.tm_year = ymd / 10000 - 1900;
    tm.tm_mon = ymd / 100 % 100 - 1;
    tm.tm_mday = ymd % 100;
    return static_cast<time32_t>(timegm(&tm));
}

// Keys advance by 1000000 a second from kEpochStamp. The cast comes before the multiplication
// because one day alone is 86,400,000,000, beyond 32 bits.
inline LONGLONG KeyOfWall(time32_t wall) { return static_cast<LONGLONG>(stg::kEpochStamp) + static_cast<LONGLONG>(wall) * 1000000; }

template <class T>
void Append(stg::ByteString& bytes, const T& record)
{
    // The bytes are copied as they lie in memory, so T must be trivially copyable and laid out
    // like the stored record. data() is taken after resize, which may move the buffer.
    const size_t at = bytes.size();
    bytes.resize(at + sizeof record);
    std::memcpy(bytes.data() + at, &record, sizeof record);
}

class CFncStoreTest : public ::testing::Test {
protected:
    CFncStoreTest()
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
        // A command begins with its 32-bit code and 32-bit kind. Requests and resent requests are
        // recorded alike, other commands are ignored. The lambda captures this, so the destructor
        // has to remove it.
        GetStkDrvData().SetCommandTap([this](const DriverBytes& command, BOOL) {
            std::int32_t code = 0;
            std::int32_t kind = 0;
            std::memcpy(&code, command.data(), 4);
            std::memcpy(&kind, command.data() + 4, 4);
            if (code == DRV_CMD_REQUEST || code == DRV_CMD_RESEND_REQUEST)
                m_requests.push_back(kind);
        });
    }
    ~CFncStoreTest() override
    {
        GetStkDrvData().SetCommandTap(nullptr);
        // A test may have set a fixed clock; it must not carry over into the next test.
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
        // 0 is the index of the block and 1 the m_id of the class set up above, so these numbers
        // must change together.
        m_stk->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    }

    std::shared_ptr<stg::CStorage> OpenTable(int kind)
    {
        // ASSERT macros need a void function, so a failed open is recorded here and the lookup
        // below still runs.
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
            // timegm normalizes the copy, so tm_mday can simply keep counting: January 32 becomes
            // February 1. Weekends are skipped but holidays are not, and the 60th day is
            // 2024-03-25.
            std::tm day = tm;
            timegm(&day);
            if (day.tm_wday != 0 && day.tm_wday != 6) {
                const int i = static_cast<int>(m_days.size());
                // Prices are in hundredths, matching format 2: bar 0 closes at 10000, bar 2 at
                // 10100 and bar 3 at 10000 + 150 - 300 = 9850.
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
            // The key and 14 values of 8 bytes take 120 bytes; the rest stays zero. Values count
            // from 0, so value 13 is the last one, at byte 112.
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
        // Reusing the name makes a later run replace the earlier formula. The runner gets a
        // pointer to his, so the caller keeps the history alive, and the returned lines should be
        // read before the same runner runs again.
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

    // Declared first and so destroyed last: the folder outlives the store and the links built over
    // it.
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

}  // namespace fnctest
