// A market store for the tests of data from the published driver interface: a temporary
// installation with the standard markets and Shenzhen ("SZ": indices 399###, stocks ######),
// whose securities keep their bars in block files and their ticks in a tick store, reached
// through the program's driver store; what was stored is read back. Main thread only.
#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "app/MarketInfos.h"
#include "foundation/WholeFile.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "platform/base/CodePage.h"
#include "quotedriver/StkDataDriverStore.h"

class CPublishedStore {
public:
    using Ticks = std::vector<std::pair<time32_t, float>>;

    CPublishedStore()
    {
        std::vector<tagMARKET_INFO> rows = StandardRows();
        rows.push_back(MakeMarketRow("SZ", "深圳", "指數,1,0,2,0;股票,100,0,2,5", "399###,0;######,1"));
        m_store = std::make_unique<CTestStore>(m_install, std::move(rows));
        m_definitions.Infos = m_store->Rows();
        m_driverStore = std::make_unique<CStkDataDriverStore>(**m_store, m_definitions);
        CStkMarket& sz = Market();
        m_files = std::make_shared<CHisMarketFiles>(sz, m_install.DataFolder() + "SZ");
        sz.SetHisFiles(m_files);
        for (int file = 0; file < COldHisFiles::kFileCount; ++file)
            m_files->Files().Open(file);
        m_ticks = std::make_shared<CTickStore>(sz, m_writer);
        sz.SetTickStore(m_ticks);
        SetHisBarOptions({});
    }
    ~CPublishedStore()
    {
        Market().SetTickStore(nullptr);
        Market().SetHisFiles(nullptr);
    }
    CPublishedStore(const CPublishedStore&) = delete;
    CPublishedStore& operator=(const CPublishedStore&) = delete;

    CDriverStore& DriverStore() { return *m_driverStore; }
    CStkMarket& Market() const { return m_store->Market("SZ"); }
    StkHandle Add(const std::string& code, const std::string& name) { return (*m_store)->AddStk(&Market(), code, name, {}); }
    // The installation folder and its news folder as the hello names it.
    const std::string& Path() const { return m_install.Path(); }
    std::string NewsFolder() const { return m_install.Path() + "\\News\\"; }

    // The bars of the stored kind (times as stored).
    static std::vector<tagHISDATA> Bars(const StkHandle& stk, int kind)
    {
        std::unique_ptr<CStkHisData> bars;
        const int n = LoadHisBars(*stk, bars, kind, 0);
        return n > 0 ? std::vector<tagHISDATA>(bars->GetData(), bars->GetData() + n) : std::vector<tagHISDATA> {};
    }
    // The ticks the tick store holds for the security, written or queued: time and price (in
    // cents, so that the float compares).
    Ticks StoredTicks(const StkHandle& stk) const
    {
        CStkTickData ticks;
        int incremental = 0;
        m_ticks->LoadTicks(stk, ticks, incremental, 0);
        Ticks out;
        for (int i = 0; i < ticks.GetCount(); ++i) {
            const time32_t time = ticks[i].time;
            const float price = ticks[i].fPrice;
            out.emplace_back(time, std::round(price * 100) / 100);
        }
        return out;
    }
    void DropTicks(const StkHandle& stk) { m_ticks->DeleteStkTicks(stk); }
    // The text files under the installation, by their path from it, read as code page 950.
    std::map<std::string, std::string> TextFiles() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_install.Path()))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") {
                std::string bytes;
                ReadWholeFile(entry.path().string(), bytes);
                files[std::filesystem::relative(entry.path(), m_install.Path()).generic_string()] = Cp950ToUtf8(bytes);
            }
        return files;
    }

private:
    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
    CMarketInfos m_definitions;
    std::unique_ptr<CStkDataDriverStore> m_driverStore;
    std::shared_ptr<CHisMarketFiles> m_files;
    CTickWriter m_writer;
    std::shared_ptr<CTickStore> m_ticks;
};
