// The first-generation decoders' tests: a store of the standard markets without configuration
// whose securities keep their bars in block files of a temporary installation, reached by the
// link through the program's driver store; the host and the V6 host record what the link tells
// them. Builders of the packets' records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "FakeDriverLink.h"
#include "QuoteTestSupport.h"
#include "app/MarketInfos.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "platform/base/CodePage.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "quotedriver/DriverMessages.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"

// UTC seconds of a calendar date and time.
inline time32_t Utc(int yyyymmdd, int hhmmss = 0)
{
    const std::chrono::sys_seconds t = std::chrono::sys_days(DateFromYmd(yyyymmdd)) + TimeFromHhmmss(hhmmss);
    return static_cast<time32_t>(t.time_since_epoch().count());
}

// A packed number of magnitude m and decimal exponent e.
inline DWORD Packed(DWORD m, int e)
{
    return m | static_cast<DWORD>(e + 64) << 24;
}

inline tagHISDATA Bar(time32_t t, float close, float high = 0, float low = 0)
{
    tagHISDATA bar {};
    bar.time = t;
    bar.fOpen = close;
    bar.fHigh = high != 0 ? high : close;
    bar.fLow = low != 0 ? low : close;
    bar.fClose = close;
    bar.fVolume = 100;
    bar.fAmount = close * 100;
    return bar;
}

// Records of a packet: run heads and data records appended in order.
class CDriverRecords {
public:
    explicit CDriverRecords(std::size_t size) : m_size(size) {}

    // A labelled head: -1, the market letters at 4, the code from 6.
    CDriverRecords& Head(const std::string& market, const std::string& code);
    // An indexed head: -1, the market letters at 32, the index at 48.
    CDriverRecords& IndexedHead(const std::string& market, std::int32_t index);
    // A record, cut or padded with zeros to the record size.
    template <class T>
    CDriverRecords& Add(const T& record)
    {
        return Add(std::vector<BYTE>(reinterpret_cast<const BYTE*>(&record), reinterpret_cast<const BYTE*>(&record + 1)));
    }
    CDriverRecords& Add(std::vector<BYTE> bytes)
    {
        bytes.resize(m_size, 0);
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // A record of zeros but for its leading int32.
    CDriverRecords& Dated(std::int32_t first);

    int Count() const { return static_cast<int>(m_bytes.size() / m_size); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::size_t m_size;
    std::vector<BYTE> m_bytes;
};

// The owners behind the link's entries: a self-defined data store of series in memory, the
// information-mine stores opened, the messages shown, the contract months and the registry
// scripts handed on (each imported when m_bImportAccepted).
class CRecordingEntries {
public:
    struct tagSERIES {
        std::string strDescription;
        StkHandle stk;
        std::map<time32_t, float> points;
    };

    tagDRV_LINK_ENTRIES Entries();

    std::map<std::string, tagSERIES> m_series;   // by name
    std::vector<std::string> m_added;            // names in the order added
    int m_nSaves = 0;
    std::vector<std::string> m_stored;           // names whose points were written
    std::vector<std::string> m_opened;
    std::vector<tagINFO_MINE_MESSAGE> m_messages;
    std::vector<ContractMonths> m_months;
    std::vector<std::string> m_scripts;
    bool m_bImportAccepted = true;
};

// A main window that keeps what it is sent and posted.
class CRecordingMainWnd : public CMsgWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DRIVER_PASSTHROUGH)
            m_texts.emplace_back(reinterpret_cast<const char*>(wParam));
        else if (message == WM_CLOSE)
            ++m_nCloses;
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::string> m_texts;
    int m_nCloses = 0;
};

// A host whose main window is the recording one.
class CFrameHost : public CFakeDriverHost {
public:
    CFrameHost() { m_frame.CreateEx(0, nullptr, "Frame", 0, 0, 0, 0, 0, nullptr, 0); }
    HWND GetMainWnd() override { return m_frame.m_hWnd; }
    CRecordingMainWnd m_frame;
};

class CDriverDataTest : public ::testing::Test {
protected:
    explicit CDriverDataTest(std::vector<tagMARKET_INFO> rows = StandardRows());
    void SetUp() override;
    void TearDown() override;

    // Hands a first-generation packet (302) of the code to the dispatcher; the new total.
    int Dispatch(std::int32_t code, std::int32_t count, const std::vector<BYTE>& records);
    int Dispatch(std::int32_t code, const CDriverRecords& records)
    {
        return Dispatch(code, records.Count(), records.Bytes());
    }
    StkHandle Stk(const std::string& code) const { return (*m_store)->FindStkInMarket(code, &Market()); }
    CStkMarket& Market() const { return m_store->Market("TW"); }
    // The bars stored for the security (times as stored).
    std::vector<tagHISDATA> Stored(const std::string& code, int kind) const;
    // The request log's texts since the test began, without their clock time.
    std::vector<std::string> LogLines() const;

    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
    CMarketInfos m_definitions;
    std::unique_ptr<CStkDataDriverStore> m_driverStore;
    std::shared_ptr<CHisMarketFiles> m_files;
    CFakeDriverHost m_host;
    CQuoteTestV6Host m_v6;
};
