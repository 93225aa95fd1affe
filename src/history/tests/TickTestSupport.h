// A store with market "TW" (no configuration: one undated day file) and its tick store in a
// temporary installation, stored-tick builders, the reading back of a day file, and the history
// link installed over such a store.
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
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkMarket.h"
#include "ClassBinding.h"
#include "HisTestSupport.h"
#include "foundation/MyCriticalSection.h"
#include "history/HisStoreLink.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "storage/Storage.h"

constexpr time32_t kTickDay = 1709600400;  // 2024-03-05 09:00:00 Taipei
constexpr int kTickDate = 20240305;

// A trade at t (seconds UTC) of price (two decimals) and cumulative volume.
inline stg::struTICK MakeTick(time32_t t, LONG price, ULONGLONG volume, BYTE side = 0)
{
    stg::struTICK tick{};
    tick.key = static_cast<LONGLONG>(CTickStore::TimeToKey(t, GetTimeZoneHours()));
    tick.format = 2;
    tick.price = price;
    tick.volume = volume;
    tick.amount = volume * static_cast<ULONGLONG>(price);
    tick.side = side;
    return tick;
}

// A record written as (key, volume) in the merge tables.
inline stg::struTICK KeyVolume(LONGLONG key, ULONGLONG volume)
{
    stg::struTICK tick{};
    tick.key = key;
    tick.volume = volume;
    return tick;
}

inline bool SameTicks(const TickList& a, const TickList& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(stg::struTICK)) == 0;
}

class TickStoreTest : public ::testing::Test {
protected:
    TickStoreTest()
    {
        m_store.SetFolders(m_dir.Path() + "/DATA/", m_dir.Path() + "/StkBlock/", m_dir.Path());
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_market = m_store.AddMarket(std::move(market));
        m_stk = AddStk("2330");
        m_tickStore = MakeTickStore();
        GetRecordingUiSink().Clear();
    }
    ~TickStoreTest() override
    {
        m_writer.Stop();
        m_market->SetTickStore(nullptr);
    }

    std::shared_ptr<CTickStore> MakeTickStore()
    {
        auto store = std::make_shared<CTickStore>(*m_market, m_writer);
        m_market->SetTickStore(store);
        return store;
    }
    StkHandle AddStk(const std::string& code)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName("股" + code);
        stk->SetMarketIndex(m_market->GetMarketIndex());
        stk->GetReport().time = kTickDay;
        stk->GetReport().fPrevClose = 100;
        m_store.InsertStk(stk, *m_market);
        return stk;
    }
    void BindToClass(CStk& stk, int kind) { BindStkToClass(*m_market, stk, kind); }
    // What the driver link does for a live tick: the total volume first, then the store.
    bool Append(const StkHandle& stk, const stg::struTICK& tick)
    {
        stk->GetReport().fVolume = static_cast<float>(tick.volume);
        return m_tickStore->AppendTick(stk, tick);
    }
    TickList Pending(const StkHandle& stk)
    {
        CMyCriticalSection guard(stk->GetTickLock());
        return stk->GetTickSummary();
    }
    // Everything stored for the security in its day file.
    TickList Stored(const StkHandle& stk, int date = 0)
    {
        std::shared_ptr<stg::CStorage> file = m_tickStore->GetStorage(date, false);
        stg::ByteString bytes;
        if (!file || !file->ReadRange(CTickStore::MakeKey(*stk), bytes, 0, stg::kAllKeys)) return {};
        TickList ticks(bytes.size() / sizeof(stg::struTICK));
        std::memcpy(ticks.data(), bytes.data(), bytes.size());
        return ticks;
    }
    std::string MarketFolder() const { return m_dir.Path() + "/DATA/TW"; }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls())
            if (call.kind == CRecordingUiSink::Kind::MessageBox) texts.push_back(call.text);
        return texts;
    }

    CTempFolder m_dir;
    CStkData m_store;
    CTickWriter m_writer;
    CStkMarket* m_market = nullptr;
    StkHandle m_stk;
    std::shared_ptr<CTickStore> m_tickStore;
};

// The history link over a fixture's store, installed for the test's length.
template <class Fixture>
class CWithHisStoreLink : public Fixture {
protected:
    CWithHisStoreLink() : m_link(this->m_writer) { m_previous = SetStkHisLink(&m_link); }
    ~CWithHisStoreLink() override { SetStkHisLink(m_previous); }

    CHisStoreLink m_link;
    CStkHisLink* m_previous = nullptr;
};
