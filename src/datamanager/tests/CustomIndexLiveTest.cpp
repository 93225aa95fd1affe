// A user index over two members on the quote cycles and in today's minute series, with a fixed
// clock and the real tick stores of both markets behind the history link.
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeTime.h"
#include "CustomIndexFixture.h"
#include "datamanager/CustomIndexTick.h"
#include "foundation/MyCriticalSection.h"
#include "foundation/tests/FixedClock.h"
#include "history/HisStoreLink.h"
#include "history/RecallTicks.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "history/Timestamp.h"
#include "invest/Invester.h"

namespace {

// Checks the realtime side of an index over 2330 and 1101 against figures worked out by hand. Most
// tests put quotes into the members' reports, run a cycle through the store or UpdateRealtime, and
// read the index's own report and its pending ticks. The minute series is tested by appending
// member ticks to the real store and calling BuildTodayTicks. The clock, the trading periods and
// the ticks share this one date, because they have to agree on the day.
constexpr int kDate = 20240308;

time32_t At(int hhmmss) { return MakeTime(kDate, hhmmss); }

// Prices, volume, amount and change of a member's quote.
struct MemberQuote {
    float open, high, low, last, volume, amount;
};

// Keeps one index ready whose figures are easy to follow: shares 500 and 300 from the base
// fixture, previous closes 10 and 20, and 100 for the index itself. Tests that need another weight
// kind call MakeIndex again, which also gives them an index that has not computed anything yet.
class CustomIndexLive : public CustomIndexFixture {
protected:
    void SetUp() override
    {
        CustomIndexFixture::SetUp();
        tagTRADE_TIME& hours = *m_store.Market("TW").GetTradeTime();
        hours = tagTRADE_TIME{};
        hours.nTimeZone = 8;
        hours.nSegments = 2;
        // Times are hhmm numbers. The break from 12:00 to 13:30 and the close at 15:00 are what
        // the tick-time test relies on.
        hours.wHhmm[0][0] = 900;
        hours.wHhmm[0][1] = 1200;
        hours.wHhmm[1][0] = 1330;
        hours.wHhmm[1][1] = 1500;
        // Works from the zone and the periods, so it comes after they are set.
        CalcTradeTimes(hours, MakeTime(kDate, 0), FALSE, 0);
        m_previousLink = SetStkHisLink(&m_link);
        // The members belong to one market and the index to the other; each needs its own store
        // before its ticks can be kept or read.
        for (CStkMarket* market : {&m_store.Market("TW"), m_store->GetCustomIndexMarket()}) {
            auto ticks = std::make_shared<CTickStore>(*market, m_writer);
            market->SetTickStore(ticks);
            ticks->Open();
        }
        // These closes give the base 10 x 500 + 20 x 300 = 11000, and Quote measures each change
        // against them.
        Stk("2330")->GetReport().fPrevClose = 10;
        Stk("1101")->GetReport().fPrevClose = 20;
        MakeIndex(kWeightTotalShares);
    }
    void TearDown() override
    {
        // The writer stops while the link and the stores that use it are still in place. The
        // earlier link then goes back, because m_link ends with the fixture.
        m_writer.Stop();
        SetStkHisLink(m_previousLink);
        for (CStkMarket* market : {&m_store.Market("TW"), m_store->GetCustomIndexMarket()}) market->SetTickStore(nullptr);
    }
    void MakeIndex(int kind)
    {
        // The new index takes the same name, so the old one leaves the store first.
        if (m_index) m_store->RemoveCustomIndex(m_index);
        auto index = std::make_unique<CCustomIndex>();
        index->m_strName = "AA01";
        index->m_strDescription = "兩檔";
        index->m_bRealtime = true;
        index->AddMember(Item(Stk("2330")), false);
        index->AddMember(Item(Stk("1101")), false);
        index->SetWeightKind(kind);
        // Taken before the move, which empties the unique_ptr but leaves the object at the same
        // address.
        m_index = index.get();
        m_store->AddCustomIndex(std::move(index));
        // Set last, because Index() goes through m_pStk. A previous close of 100 makes the change
        // in percent equal to the change in points.
        Index().fPrevClose = 100;
    }
    tagSTK_REPORT& Index() { return m_index->m_pStk->GetReport(); }
    void Quote(const char* code, const MemberQuote& q)
    {
        tagSTK_REPORT& r = Stk(code)->GetReport();
        r.fOpen = q.open;
        r.fHigh = q.high;
        r.fLow = q.low;
        r.fLast = q.last;
        r.fVolume = q.volume;
        r.fAmount = q.amount;
        // The sign of this change decides whether the member counts as rising or falling.
        r.fChange = q.last - r.fPrevClose;
    }
    // 2330 up from 10 to 11, 1101 down from 20 to 19.
    void BothTrade()
    {
        Quote("2330", {10.5f, 11.2f, 10.4f, 11, 1000, 11000});
        Quote("1101", {20, 20.5f, 18.8f, 19, 500, 9500});
    }
    TickList Pending()
    {
        // The guard lives until the returned list has been made, so the copy is taken under the
        // lock.
        CMyCriticalSection guard(m_index->m_pStk->GetTickLock());
        return m_index->m_pStk->GetTickSummary();
    }
    std::vector<tagTICKDATA> Ticks(const StkHandle& stk)
    {
        CStkTickData ticks(0);
        LoadStkTicks(stk, ticks, false);
        return std::vector<tagTICKDATA>(ticks.GetData(), ticks.GetData() + ticks.GetCount());
    }
    static time32_t TickTime(const stg::struTICK& tick)
    {
        return CTickStore::KeyToTime(static_cast<ULONGLONG>(tick.key), GetTimeZoneHours());
    }
    // Volume is the day's running total, not the size of one trade: calls for a code must not go
    // down in it. The report gets the same total.
    void MemberTick(const char* code, int hhmmss, float price, ULONGLONG volume)
    {
        stg::struTICK tick{};
        tick.key = static_cast<LONGLONG>(CTickStore::TimeToKey(At(hhmmss), GetTimeZoneHours()));
        tick.format = 2;
        // Format 2 goes with a price in hundredths, so 10.5 is stored as 1050; rounding keeps a
        // float just below a whole number from losing one.
        tick.price = static_cast<LONG>(std::lround(price * 100));
        tick.volume = volume;
        tick.amount = static_cast<ULONGLONG>(volume * price);
        Stk(code)->GetReport().fVolume = static_cast<float>(volume);
        ASSERT_TRUE(m_store.Market("TW").GetTickStore()->AppendTick(Stk(code), tick));
    }

    CFixedClock m_clock{At(100000)};
    // Declared ahead of m_link, which is constructed with it and so must be destroyed first.
    CTickWriter m_writer;
    CHisStoreLink m_link{m_writer};
    CStkHisLink* m_previousLink = nullptr;
    CCustomIndex* m_index = nullptr;  // the store's
};

TEST_F(CustomIndexLive, AQuietCycleChangesNothingAndATradeMovesTheIndexByHand)
{
    m_store->UpdateCustomIndices(true);
    EXPECT_EQ(Index().fLast, 0) << "no member traded yet";
    EXPECT_TRUE(Pending().empty());

    BothTrade();
    m_store->UpdateCustomIndices(true);
    // Divisor (10 x 500 + 20 x 300) / 100 = 110.
    const double value = (11.0 * 500 + 19.0 * 300) / 110, high = (11.2 * 500 + 20.5 * 300) / 110,
                 low = (10.4 * 500 + 18.8 * 300) / 110;
    // 11200 / 110 = 101.818; the high is 11750 / 110 = 106.818 and the low 10840 / 110 = 98.545.
    EXPECT_NEAR(Index().fLast, value, 1e-3);
    EXPECT_NEAR(Index().fChangeRate, value - 100, 1e-3);
    EXPECT_NEAR(Index().fAmplitude, high - low, 1e-3);
    EXPECT_EQ(Index().fBuyVolume[0], 1) << "rising";
    EXPECT_EQ(Index().fSellVolume[0], 1) << "falling";
    EXPECT_EQ(Index().fVolume, 1500);
    EXPECT_EQ(Index().fAmount, 20500);
    // The list holds what the latest cycle changed, which is why it is empty again after the quiet
    // cycle below.
    EXPECT_EQ(m_store->GetCustomIndexChanges(), StkArray{m_index->m_pStk});
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(ULONGLONG{Pending()[0].volume}, 1500u);  // a copy: the record is packed

    const tagSTK_REPORT before = Index();
    m_store->UpdateCustomIndices(true);
    // Compares the whole report, so a cycle without trades may not touch even one field.
    EXPECT_EQ(std::memcmp(&before, &Index(), sizeof before), 0) << "nothing traded since";
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_TRUE(m_store->GetCustomIndexChanges().empty());
}

TEST_F(CustomIndexLive, TheFirstComputationOfTheDayGivesOpenHighAndLowForEveryWeightKind)
{
    // (10 + 20) / 2. Kind 8 starts from 100 and adds the logarithm of today's mean over this one,
    // times the scale: for the open, ln(15.25 / 15) x 50 = 0.826.
    const double mean8 = 15;  // the mean previous close of kind 8
    const struct {
        int kind;
        double open, high, low;
    } rows[] = {
        {kWeightTotalShares, (10.5 * 500 + 20 * 300) / 110, (11.2 * 500 + 20.5 * 300) / 110, (10.4 * 500 + 18.8 * 300) / 110},
        {kWeightFloatValue, (10.5 * 500 + 20 * 300) / 10000, (11.2 * 500 + 20.5 * 300) / 10000, (10.4 * 500 + 18.8 * 300) / 10000},
        {kWeightMeanPrice, (10.5 + 20) / 2, (11.2 + 20.5) / 2, (10.4 + 18.8) / 2},
        {kWeightVolumeMean, (10.5 * 1000 + 20 * 500) / 1500, (11.2 * 1000 + 20.5 * 500) / 1500, (10.4 * 1000 + 18.8 * 500) / 1500},
        {kWeightInterestMean, (10.5 * 11000 + 20 * 9500) / 20500, (11.2 * 11000 + 20.5 * 9500) / 20500,
         (10.4 * 11000 + 18.8 * 9500) / 20500},
        {kWeightMeanChange, 100 + std::log(15.25 / mean8) * 50, 100 + std::log(15.85 / mean8) * 50,
         100 + std::log(14.6 / mean8) * 50},
    };
    BothTrade();
    for (const auto& row : rows) {
        // Open, high and low are set by an index's first computation, so each kind needs a new
        // index.
        MakeIndex(row.kind);
        m_index->m_fScale = 50;
        m_index->UpdateRealtime();
        EXPECT_NEAR(Index().fOpen, row.open, 1e-3) << "kind " << row.kind;
        // The expected high is never below the last value, nor the low above it, even where the
        // members' own highs and lows would give that.
        EXPECT_NEAR(Index().fHigh, std::max<double>(row.high, Index().fLast), 1e-3) << "kind " << row.kind;
        EXPECT_NEAR(Index().fLow, std::min<double>(row.low, Index().fLast), 1e-3) << "kind " << row.kind;
        EXPECT_GT(Index().fLast, 0) << "kind " << row.kind;
        EXPECT_TRUE(m_index->m_bOpeningDone) << "kind " << row.kind;
    }
    MakeIndex(kWeightMeanChange);
    // With a scale of 0 this kind has nothing to compute from, and the quote stays at 0 instead of
    // standing at 100.
    m_index->m_fScale = 0;  // day bars never computed
    m_index->UpdateRealtime();
    EXPECT_EQ(Index().fLast, 0);
    EXPECT_EQ(Index().fOpen, 0);
}

TEST_F(CustomIndexLive, TheTickTimeKeepsToTheTradingPeriods)
{
    const struct {
        // Inside a period the time stays as it is; in the break or after the close it goes back to
        // the end of the period before, so 12:10 gives 12:00 and 15:20 gives 15:00.
        int now, tick;
    } rows[] = {{101500, 101500}, {121000, 120000}, {133500, 133500}, {152000, 150000}};
    for (const auto& row : rows) {
        EXPECT_EQ(CustomIndexTickTime(*m_store.Market("TW").GetTradeTime(), At(row.now)), At(row.tick)) << row.now;
    }
    m_clock.Set(At(121000));
    BothTrade();
    m_store->UpdateCustomIndices(true);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(TickTime(Pending()[0]), At(120000));
}

TEST_F(CustomIndexLive, TheStoredTickHoldsTheFieldsAtTheirOffsets)
{
    m_index->m_pStk->SetOwnDecimals(2);
    const CustomIndexSums sums{1234.567, 3e9, 5.5e10, 7, 3};
    const stg::struTICK tick = MakeCustomIndexTick(*m_index->m_pStk, At(101500), sums);
    // Starts as zeros, so the bytes not written below, such as byte 29, must be zero in the tick
    // too.
    BYTE want[sizeof(stg::struTICK)] = {};
    const LONGLONG key = MakeTimestamp(kDate, 101500);  // the wall clock read as UTC
    // 1234.567 with two decimals, rounded and not cut.
    const LONG price = 123457;
    const ULONGLONG volume = 3000000000ULL, amount = 55000000000ULL;
    const short rising = 7, falling = 3;
    std::memcpy(want + 0, &key, 8);
    want[8] = 2;
    // The fields are packed and the price starts at the odd offset 9, hence copies by byte and not
    // typed writes.
    std::memcpy(want + 9, &price, 4);
    std::memcpy(want + 13, &volume, 8);
    std::memcpy(want + 21, &amount, 8);
    std::memcpy(want + 30, &rising, 2);
    std::memcpy(want + 32, &falling, 2);
    EXPECT_EQ(std::memcmp(&tick, want, sizeof want), 0);
}

TEST_F(CustomIndexLive, TheFirstUpdateAfterAStartWritesNoTickBehindTheStoredOnes)
{
    // The stored tick already has volume 5000, while the members' volumes add up to 1000 + 500 =
    // 1500.
    stg::struTICK stored = MakeCustomIndexTick(*m_index->m_pStk, At(100000), {105, 5000, 0, 0, 0});
    ASSERT_TRUE(m_index->m_pStk->ApplyTickQuote(stored));
    m_clock.Set(At(100500));
    BothTrade();
    m_store->UpdateCustomIndices(true);
    EXPECT_GT(Index().fLast, 0) << "the quote is computed";
    ASSERT_EQ(Pending().size(), 1u) << "but its tick would go back in volume";
    EXPECT_EQ(ULONGLONG{Pending()[0].volume}, 5000u);
}

TEST_F(CustomIndexLive, FinanceIsSummedOnEveryRecalculationButOnceByTheQuoteCycles)
{
    // Finance words are numbered from 1 and the array from 0. The call replaces the whole record,
    // so value 1, the share count that weights the index, is given again.
    const auto setFinance = [this](const char* code, float word2, float word18) {
        tagFINANCE_DATA finance{};
        finance.time = At(90000);
        finance.fValue[0] = 100;
        finance.fValue[2 - 1] = word2;
        finance.fValue[18 - 1] = word18;
        finance.fValue[35 - 1] = word18;
        Stk(code)->SetFinance(finance);
    };
    setFinance("2330", 5, 10);
    setFinance("1101", 7, 30);
    m_index->Recalculate();
    const tagFINANCE_DATA first = m_index->m_pStk->CopyFinance();
    EXPECT_EQ(first.fValue[2 - 1], 12) << "summed";
    EXPECT_EQ(first.fValue[18 - 1], 20) << "averaged";
    EXPECT_EQ(first.fValue[35 - 1], 20) << "averaged";
    // The sum carries the clock's time, not the members' 09:00.
    EXPECT_EQ(first.time, At(100000));
    setFinance("2330", 9, 10);
    m_index->Recalculate();
    // 9 + 7: a recalculation takes up the new member value.
    EXPECT_EQ(m_index->m_pStk->CopyFinance().fValue[2 - 1], 16);

    BothTrade();
    m_index->UpdateRealtime();
    setFinance("2330", 1, 10);
    // The quote has to move, or the cycle would be skipped as quiet and prove nothing; summing
    // again would give 1 + 7 = 8.
    Quote("2330", {10.5f, 11.2f, 10.4f, 11.1f, 1100, 12000});
    m_index->UpdateRealtime();
    EXPECT_EQ(m_index->m_pStk->CopyFinance().fValue[2 - 1], 16) << "the cycles summed it at their first";
}

TEST_F(CustomIndexLive, TodaysTicksReplaceTheOldOnesAndAMemberWithoutBarsCountsAtItsClose)
{
    m_writer.Enable(true);
    m_clock.Set(At(90300));
    // An old tick inside the first minute, at a price the rebuild cannot produce, shows whether it
    // was replaced.
    ASSERT_TRUE(m_index->m_pStk->ApplyTickQuote(MakeCustomIndexTick(*m_index->m_pStk, At(90010), {99, 1, 0, 0, 0})));
    MemberTick("2330", 90030, 10.5f, 100);
    MemberTick("2330", 90130, 11, 300);
    m_index->BuildTodayTicks();
    EXPECT_FALSE(m_writer.IsStopped()) << "the writer runs again";
    const std::vector<tagTICKDATA> ticks = Ticks(m_index->m_pStk);
    ASSERT_EQ(ticks.size(), 2u) << "one a minute, the old tick gone";
    // 1101 has no minute bars: it counts at 20 in both.
    EXPECT_NEAR(ticks[0].fPrice, (10.5 * 500 + 20 * 300) / 110, 0.01);
    EXPECT_NEAR(ticks[1].fPrice, (11.0 * 500 + 20 * 300) / 110, 0.01);
    EXPECT_EQ(float{ticks[1].fVolume}, 300) << "cumulative";

    m_index->SetWeightKind(kWeightInterestMean);
    // A third minute now has a trade, so a rebuild would give three ticks; two show that nothing
    // was rewritten.
    MemberTick("2330", 90230, 12, 400);
    m_index->BuildTodayTicks();
    EXPECT_EQ(Ticks(m_index->m_pStk).size(), 2u) << "no minute series for this kind: its ticks stay";
}

// A net-value index: cash plus each holding at its price; its members mirror the holdings.
TEST_F(CustomIndexLive, ANetValueIndexIsItsCashAndHoldingsAtTheirPrices)
{
    CInvester account;
    const auto record = [&account](int kind, const char* code, float quantity, float cash) {
        auto* r = new CInvestItem;
        r->m_nType = kind;
        // The day before, so the holdings are already in place when today's quotes arrive.
        r->m_time = At(93000) - 86400;
        if (code != nullptr) r->SetStk(GetStkData()->FindStkById(std::string("TW") + code));
        r->m_fQuantity = quantity;
        r->m_fAmount = code == nullptr ? cash : 0;
        r->m_fCashAfter = cash;
        account.Add(r);
    };
    record(kInvestDeposit, nullptr, 0, 10000);
    record(kInvestBuy, "2330", 100, 9000);
    record(kInvestBuy, "1101", 50, 8000);
    auto net = std::make_unique<CCustomIndex>();
    net->m_strName = "IA01";
    net->m_nHoldMode = 1;
    net->m_nAccountIndex = 1;
    ASSERT_GT(net->LoadHoldings(account, false, 8), 0);
    CCustomIndex* index = net.get();
    m_store->AddCustomIndex(std::move(net));
    ASSERT_TRUE(index->m_pStk);
    BothTrade();
    index->UpdateRealtime();
    const tagSTK_REPORT& q = index->m_pStk->GetReport();
    // The last recorded balance is the cash: 8000 + 1100 + 950 = 10050.
    EXPECT_FLOAT_EQ(q.fLast, 8000 + 11 * 100 + 19 * 50);
    EXPECT_FLOAT_EQ(q.fOpen, 8000 + 10.5f * 100 + 20 * 50);
    EXPECT_FLOAT_EQ(q.fHigh, 8000 + 11.2f * 100 + 20.5f * 50);
    EXPECT_FLOAT_EQ(q.fLow, 8000 + 10.4f * 100 + 18.8f * 50);
    // The shares held, 100 + 50, not the volume the members traded.
    EXPECT_EQ(q.fVolume, 150);
    EXPECT_EQ(q.fBuyVolume[0], 1);
    EXPECT_EQ(q.fSellVolume[0], 1);
    // Three records went in; the members are now the two stocks held, and the deposit shows only
    // in the cash.
    ASSERT_EQ(index->GetSize(), 2);
    EXPECT_EQ(index->GetMember(0)->m_pStk, Stk("2330"));
    // The change of -1 times the 50 shares held.
    EXPECT_FLOAT_EQ(index->GetMember(1)->m_fValue[CCustomIndexStkItem::kContribution], -1 * 50);
}

TEST_F(CustomIndexLive, TheQuoteCyclesSkipAnIndexAWorkerRecalculates)
{
    std::atomic<bool> inside{false}, release{false};
    m_index->m_fnProgress = [&] {
        // Reports that the calculation is under way, then keeps the worker in it with the lock
        // held until the test lets go.
        inside = true;
        while (!release) std::this_thread::yield();
        return true;
    };
    std::thread worker([this] {
        std::lock_guard<std::mutex> held(m_index->m_calcLock);
        m_index->Recalculate();
    });
    while (!inside) std::this_thread::yield();
    BothTrade();
    // The cycles must pass over a held index and not wait for it: release is set only after them,
    // so a waiting cycle would never return.
    for (int i = 0; i < 3; ++i) m_store->UpdateCustomIndices(true);
    EXPECT_EQ(Index().fLast, 0) << "skipped while the worker holds it";
    EXPECT_TRUE(Pending().empty());
    release = true;
    worker.join();
    // The callback refers to local variables of this test, while the index lives on until the
    // fixture is gone.
    m_index->m_fnProgress = nullptr;
    m_store->UpdateCustomIndices(true);
    EXPECT_NEAR(Index().fLast, (11.0 * 500 + 19.0 * 300) / 110, 1e-3) << "taken at the next cycle";
}

}  // namespace
