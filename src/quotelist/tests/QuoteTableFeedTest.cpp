// The quote table at the end of a quote's road: the simulated market's security list and
// quotes of several seconds go through the driver link into the store, the link's batch notices
// reach the table, and each repaint redraws exactly the visible rows of the changed securities.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "DriverPacketWriter.h"
#include "SimFeed.h"
#include "SimMarket.h"
#include "SimSecurities.h"
#include "app/AppMessages.h"
#include "app/MarketInfos.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"
#include "foundation/ProgramObject.h"
#include "quotedriver/tests/FakeDriverLink.h"
#include "quotedriver/tests/QuoteTestSupport.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/tests/FakeTableList.h"

namespace {

constexpr DWORD kQuoteMessage = 0x3F001236;
constexpr std::uint64_t kSeed = 20240102;
constexpr int kDate = 20240102;
constexpr int kTenOClock = 10 * 3600;

// Hands each batch notice to the quote table as the main frame does, and keeps it.
class CTableFeedingHost : public CQuoteTestV6Host {
public:
    CQuoteTable* table = nullptr;
    void SendStkChanges(const StkArray& changed) override
    {
        CQuoteTestV6Host::SendStkChanges(changed);
        tagQUOTE_BATCH batch{static_cast<int>(changed.size()), changed.data()};
        if (table != nullptr) table->SendMessage(WM_QUOTE_UPDATE, 0, reinterpret_cast<LPARAM>(&batch));
    }
};

class QuoteTableFeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The listed market of the simulation: its index (class "0") and its stocks ("1").
        install.WriteConfig("TW", MakeConfigXml(R"(label="TW" name="上市" static="0")", {"9:00-13:30"},
                                                {{"0", ".+", "指數", 1}, {"1", ".+", "股票", 1}}));
        std::filesystem::create_directories(install.DataFolder() + "TW");
        store = std::make_unique<CTestStore>(install, std::vector<tagMARKET_INFO>{MakeMarketRow("TW", "上市", "", ""),
                                                                                  MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")});
        definitions.Infos = store->Rows();
        driverStore = std::make_unique<CStkDataDriverStore>(**store, definitions);
        host.m_strInstallDir = install.Path();
        host.m_options = {{1, true}};
        drv->SetHost(&host);
        drv->SetStore(driverStore.get());
        drv->SetV6Host(&v6);
        for (const char* market : GetSimMarkets()) {
            std::vector<tagV6_STK_INFO> list;
            for (int sec = 0; sec < sim.Count(); ++sec)
                if (std::string(market) == sim.Security(sec).market) list.push_back(feed.StkInfo(sec, kDate));
            Dispatch(CDriverPacketWriter::V6Records(V6_STK_LIST, list));
        }
        doc = std::make_unique<CStkDoc>();
        table = std::make_unique<CQuoteTable>(list, *doc);
        ASSERT_TRUE(table->Create());
        v6.table = table.get();
    }
    void TearDown() override
    {
        drv->SetHost(nullptr);
        drv->SetStore(nullptr);
        drv->SetV6Host(nullptr);
    }
    void Dispatch(const PacketBytes& bytes)
    {
        constexpr size_t kType = sizeof(std::int32_t);
        const tagDRV_PACKET packet{DRV_PKT_V6_QUOTE, kQuoteMessage, bytes.data() + kType, static_cast<int>(bytes.size() - kType),
                                   bytes.data() + kType + sizeof(tagV6_DATA),
                                   static_cast<int>(bytes.size() - kType - sizeof(tagV6_DATA))};
        drv->OnDriverDataV6(kQuoteMessage, packet);
    }
    void SendQuotesAt(int clock)
    {
        for (const char* market : GetSimMarkets())
            Dispatch(CDriverPacketWriter::V6Records(V6_QUOTES, feed.Reports(market, tagSIM_TIME{kDate, clock, true})));
    }
    // The block of the listed stocks, the largest of the first market's blocks.
    CStkBlock* StockBlock()
    {
        CStkType* node = (*store)->GetType(0);
        CStkBlock* largest = nullptr;
        for (int b = 0; b < node->GetBlockCount(); ++b)
            if (largest == nullptr || node->GetBlock(b)->GetStkCount() > largest->GetStkCount()) largest = node->GetBlock(b);
        return largest;
    }
    std::vector<int> VisibleRowsOf(const StkArray& changed) const
    {
        std::set<const CStk*> set;
        for (const StkHandle& stk : changed) set.insert(stk.get());
        std::vector<int> rows;
        const StkArray& shown = table->GetRowStks();
        for (int row = list.top; row < std::min<int>(list.top + list.perPage, static_cast<int>(shown.size())); ++row)
            if (set.count(shown[static_cast<size_t>(row)].get()) != 0) rows.push_back(row);
        return rows;
    }

    CTempInstall install;
    std::unique_ptr<CTestStore> store;
    CMarketInfos definitions;
    std::unique_ptr<CStkDataDriverStore> driverStore;
    CInstalledObject<CSTKDRV> drv;
    CFakeDriverHost host;
    CTableFeedingHost v6;
    CSimMarket sim{kSeed};
    CSimFeed feed{sim};
    std::unique_ptr<CStkDoc> doc;
    CFakeTableList list;
    std::unique_ptr<CQuoteTable> table;
};

}  // namespace

TEST_F(QuoteTableFeedTest, EachRepaintRedrawsExactlyTheVisibleChangedRows)
{
    CStkBlock* block = StockBlock();
    ASSERT_NE(block, nullptr);
    ASSERT_GE(block->GetStkCount(), 8);
    table->SelectBlock((*store)->GetType(0), block);
    SendQuotesAt(kTenOClock);  // the first quotes: the rows are reloaded with every quoted member
    ASSERT_GE(table->GetRowStks().size(), 8u);
    table->SendMessage(WM_TIMER, CQuoteTable::TIMER_REPAINT, 0);  // what the later packets of that second marked
    list.top = 2;
    list.perPage = 5;

    int repaints = 0;
    int hidden = 0;
    for (int second = 1; second <= 6; ++second) {
        v6.m_sent.clear();
        list.redrawn.clear();
        SendQuotesAt(kTenOClock + second);
        StkArray changed;
        for (const StkArray& batch : v6.m_sent) changed.insert(changed.end(), batch.begin(), batch.end());
        table->SendMessage(WM_TIMER, CQuoteTable::TIMER_REPAINT, 0);
        const std::vector<int> expected = VisibleRowsOf(changed);
        EXPECT_EQ(list.redrawn, expected) << "second " << second;
        repaints += expected.empty() ? 0 : 1;
        hidden += static_cast<int>(changed.size() - expected.size());
    }
    EXPECT_GT(repaints, 0);
    EXPECT_GT(hidden, 0);  // changed securities off the page were not redrawn
}
