// The market data store as the driver link sees it: the hello's markets, securities and their
// markets, the tables' key information, request times, order-book marks, the markets of the V6
// decoders and the offer to start the real-time data afresh.
#include <gtest/gtest.h>

#include "DriverDataTestSupport.h"
#include "BaseObject/SessionTime.h"
#include "foundation/TimeHelpers.h"
#include "history/Entrust.h"
#include "history/HisFileSet.h"
#include "storage/Storage.h"
#include "storage/compress/StgRecords.h"

namespace {

class StkDataDriverStore : public CDriverDataTest {
protected:
    CDriverStore& Store() { return *m_driverStore; }
};

TEST_F(StkDataDriverStore, TheHelloListsTheStoresMarketsWithTheirCategoryTexts)
{
    const std::vector<CDriverStore::tagMARKET_ROW> rows = Store().GetMarketRows();
    ASSERT_EQ(rows.size(), m_store->Rows().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].strCode, m_store->Rows()[i].strCode);
        EXPECT_EQ(rows[i].strName, (*m_store)->GetMarket(static_cast<int>(i))->GetName());
        EXPECT_EQ(rows[i].strTypes, m_store->Rows()[i].strSubType);
    }
    EXPECT_FALSE(rows[0].strTypes.empty());
}

TEST_F(StkDataDriverStore, SecuritiesTheirMarketsAndQuoteDates)
{
    const StkHandle stk = Store().FindStkById("TW2330");
    ASSERT_EQ(stk, Stk("2330"));
    EXPECT_EQ(Store().FindStkById("TW9999"), nullptr);
    EXPECT_EQ(Store().GetMarketCode(*stk), "TW");
    ASSERT_TRUE(Market().SetTradeDate(MakeTime(20240315, 100000)));
    EXPECT_EQ(Store().GetQuoteDate(*stk), 20240315);
    EXPECT_EQ(Store().GetIndexCode("TW"), "");
    (*m_store)->AddStk(&Market(), Market().GetMainIndexCode(), "加權指數", {});
    EXPECT_EQ(Store().GetIndexCode("TW"), Market().GetMainIndexCode());
    EXPECT_EQ(Store().GetIndexCode("XX"), "");
}

TEST_F(StkDataDriverStore, KeyRangesAreTheTablesLastKeyAndChangeStamp)
{
    LONGLONG first = -1;
    LONGLONG last = -1;
    EXPECT_FALSE(Store().HasStorage("TW", DRV_FILE_DAY));
    Store().GetKeyRange("TW", "2330", DRV_FILE_DAY, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);

    ASSERT_TRUE(OpenMarketStorage(Market().GetStorages(), "TW", m_install.DataFolder() + "TW", DRV_FILE_DAY));
    const std::shared_ptr<stg::CStorage> table = Market().GetStorages()[DRV_FILE_DAY];
    stg::struKLINE records[2] {};
    records[0].key = 1000;
    records[1].key = 2000;
    ASSERT_EQ(table->Write("2330", 1, reinterpret_cast<const BYTE*>(records), sizeof records, false, true),
              stg::EWriteResult::stored);
    ULONGLONG lastKey = 0;
    ULONGLONG stamp = 0;
    DWORD count = 0;
    ASSERT_TRUE(table->GetKeyInfo("2330", lastKey, stamp, count));
    EXPECT_TRUE(Store().HasStorage("TW", DRV_FILE_DAY));
    EXPECT_FALSE(Store().HasStorage("TW", DRV_FILE_FINANCE));
    Store().GetKeyRange("TW", "2330", DRV_FILE_DAY, first, last);
    EXPECT_EQ(first, 2000);
    EXPECT_EQ(static_cast<ULONGLONG>(last), stamp);
    Market().GetStorages().clear();
}

TEST_F(StkDataDriverStore, RequestTimesAreKeptPerSecurityAndKey)
{
    CStk& tsmc = *Stk("2330");
    time32_t when = -1;
    EXPECT_FALSE(Store().GetRequestTime(tsmc, DRV_FILE_DAY, when));
    Store().SetRequestTime(tsmc, DRV_FILE_DAY, 1234);
    Store().SetRequestTime(tsmc, -2, 99);
    ASSERT_TRUE(Store().GetRequestTime(tsmc, DRV_FILE_DAY, when));
    EXPECT_EQ(when, 1234);
    EXPECT_FALSE(Store().GetRequestTime(*Stk("2317"), DRV_FILE_DAY, when));
    Store().SetRequestTime(tsmc, DRV_FILE_DAY, 0);
    ASSERT_TRUE(Store().GetRequestTime(tsmc, DRV_FILE_DAY, when));
    EXPECT_EQ(when, 0) << "an answered request keeps its entry";
}

TEST_F(StkDataDriverStore, OrderBookMarksLiveOnTheBooksAndAnIndexUsesTheMarkets)
{
    CTestHisLink link;
    CStk& tsmc = *Stk("2330");
    EXPECT_FALSE(Store().IsEntrustRequested(tsmc));
    ASSERT_NE(tsmc.GetEntrustObject(), nullptr) << "made when missing";
    Store().SetEntrustRequested(tsmc);
    EXPECT_TRUE(tsmc.GetEntrustObject()->IsHistoryRequested());
    tsmc.GetEntrustObject()->GetSnapshot()[5] = 9;
    Store().ResetEntrustRequest(tsmc);
    EXPECT_FALSE(Store().IsEntrustRequested(tsmc));
    EXPECT_EQ(tsmc.GetEntrustObject()->GetSnapshot()[5], 0);
    // A market reset clears the pre-open mark and the state, not the request mark.
    Store().SetEntrustRequested(tsmc);
    tsmc.GetEntrustObject()->SetPreOpen(true);
    tsmc.GetEntrustObject()->GetSnapshot()[5] = 9;
    Store().ResetEntrustState(tsmc);
    EXPECT_TRUE(Store().IsEntrustRequested(tsmc));
    EXPECT_FALSE(tsmc.GetEntrustObject()->IsPreOpen());
    EXPECT_EQ(tsmc.GetEntrustObject()->GetSnapshot()[5], 0);
    // Every request time of a security becomes 0, its keys kept.
    Store().SetRequestTime(tsmc, 4, 77);
    Store().ClearRequestTimes(tsmc);
    time32_t when = 1;
    ASSERT_TRUE(Store().GetRequestTime(tsmc, 4, when));
    EXPECT_EQ(when, 0);

    CStk& other = *Stk("2317");
    other.AddFlags(STK_FLAG_INDEX);
    Store().SetEntrustRequested(other);
    ASSERT_NE(Market().GetMarketEntrust(), nullptr);
    EXPECT_TRUE(Market().GetMarketEntrust()->IsHistoryRequested());
    EXPECT_EQ(other.GetEntrustObject(), nullptr);
}

TEST_F(StkDataDriverStore, EachMarketHasOneDriverMarket)
{
    CDriverMarket* tw = Store().FindDriverMarket("TW");
    ASSERT_NE(tw, nullptr);
    EXPECT_EQ(Store().FindDriverMarket("TW"), tw);
    EXPECT_EQ(tw->GetCode(), "TW");
    EXPECT_EQ(tw->FindStk("2330"), Stk("2330"));
    Market().SetCfgString(4, "2317");
    EXPECT_EQ(tw->GetCfgString(4), "2317");
    EXPECT_EQ(tw->GetMaxCodeLength(), Market().m_nMaxCodeLength);
    EXPECT_NE(Store().FindDriverMarket("TF"), tw);
    EXPECT_EQ(Store().FindDriverMarket("XX"), nullptr);
    EXPECT_EQ(Store().FindDriverMarket("T"), nullptr);
}

TEST_F(StkDataDriverStore, AnotherDaysQuotesAreOfferedAFreshStart)
{
    ASSERT_TRUE(Market().SetTradeDate(Time32Now()));
    Store().OfferRealtimeRestart();
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());

    ASSERT_TRUE(Market().SetTradeDate(Time32Now() - 3 * 86400));
    Store().OfferRealtimeRestart();
    ASSERT_FALSE(GetRecordingUiSink().Calls().empty());
    EXPECT_EQ(GetRecordingUiSink().Calls()[0].text, "是否初始化所有市場即時行情數據?\r\n");
    EXPECT_EQ(CompareTimeInCycle(Time32Now(), Market().GetTradeDate(), 8, 0), 0) << "the markets start today";
}

}  // namespace
