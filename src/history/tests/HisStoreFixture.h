// A store with one market whose block files and tables live in a temporary folder, for the
// tests of bar loading and saving, stored-table decoding and the data beside day bars.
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
#include "BaseObject/StkMarket.h"
#include "ClassBinding.h"
#include "HisTestSupport.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisFileSet.h"
#include "history/HisMarketFiles.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "storage/ChangeStamp.h"
#include "storage/Storage.h"
#include "storage/compress/StgRecords.h"

// Seconds of a calendar date at 00:00 as the stored files write it (wall clock read as UTC).
inline time32_t WallDay(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    return static_cast<time32_t>(timegm(&tm));
}

inline LONGLONG KeyOfWall(time32_t wall)
{
    return static_cast<LONGLONG>(stg::kEpochStamp) + static_cast<LONGLONG>(wall) * 1000000;
}

template <class T>
void AppendRecord(stg::ByteString& bytes, const T& record)
{
    const size_t at = bytes.size();
    bytes.resize(at + sizeof record);
    std::memcpy(bytes.data() + at, &record, sizeof record);
}

// A record of the extended day data: its day and 13 values.
struct ExtRecord {
    time32_t time;
    float value[13];
};
static_assert(sizeof(ExtRecord) == 56);

inline tagHISDATA MakeBar(time32_t t, float close)
{
    tagHISDATA bar{};
    bar.time = t;
    bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = close;
    bar.fVolume = 10;
    return bar;
}

// The bars of the kind as the security's entry holds them (wall-clock times).
inline std::vector<tagHISDATA> StoredBars(CStk& stk, int kind)
{
    std::unique_ptr<CStkHisData> bars;
    const int n = LoadHisBars(stk, bars, kind, 0);
    return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA>{};
}

inline std::vector<time32_t> BarTimes(const std::vector<tagHISDATA>& bars)
{
    std::vector<time32_t> times;
    for (const tagHISDATA& b : bars) times.push_back(b.time);
    return times;
}

class HisStoreTest : public ::testing::Test {
protected:
    HisStoreTest()
    {
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_market = m_store.AddMarket(std::move(market));
        m_files = std::make_shared<CHisMarketFiles>(*m_market, m_dir / "TW");
        m_market->SetHisFiles(m_files);
        m_stk = AddStk("2330");
        SetHisBarOptions({});
        GetRecordingUiSink().Clear();
    }
    ~HisStoreTest() override
    {
        SetHisBarOptions({});
        m_market->SetHisFiles(nullptr);
        m_market->GetStorages().clear();
    }

    StkHandle AddStk(const std::string& code)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName("股" + code);
        stk->SetMarketIndex(m_market->GetMarketIndex());
        m_store.InsertStk(stk, *m_market);
        return stk;
    }
    void OpenBlockFile(int file) { m_files->Files().Open(file); }
    void BindToClass(CStk& stk, int kind) { BindStkToClass(*m_market, stk, kind); }
    std::shared_ptr<stg::CStorage> OpenTable(int kind)
    {
        EXPECT_TRUE(OpenMarketStorage(m_market->GetStorages(), "TW", m_dir / "TW", kind));
        return m_market->GetStorages()[kind];
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox)
                texts.push_back(call.text);
        return texts;
    }

    CTempFolder m_dir;
    CStkData m_store;
    CStkMarket* m_market = nullptr;
    std::shared_ptr<CHisMarketFiles> m_files;
    StkHandle m_stk;
};
