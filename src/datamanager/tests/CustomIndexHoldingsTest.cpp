// Account indices: members from an account, the holdings list and the net-value history.
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "CustomIndexFixture.h"
#include "datamanager/HoldStks.h"
#include "foundation/tests/FixedClock.h"
#include "invest/Invester.h"

namespace {

// Monday 2024-03-04 to Friday 2024-03-08, then the weekend and Monday 2024-03-11.
time32_t Day(int d) { return MakeTime(20240304, 0) + d * 86400; }

// Builds indices from an account's records or positions and compares members, closes, cash flows
// and holdings with figures worked out by hand. A test fills m_account, and where prices matter
// the stored closes, before it calls LoadHoldings; CalcHoldingsDayBars, FillHoldings and
// BuildHoldings then work from what was loaded. The clock stands on Monday 2024-03-11, so the
// valued days run from Day(0) to Day(7) without the weekend.
class CustomIndexHoldings : public CustomIndexFixture {
protected:
    void SetUp() override
    {
        CustomIndexFixture::SetUp();
        // Hold mode 1 with an account index makes a net-value index, with a member for each
        // record; the investment indices below set the account index alone and take the positions
        // instead.
        m_net.m_nHoldMode = 1;
        m_net.m_nAccountIndex = 1;
        m_net.m_tBaseDate = Day(0);
        // m_net is not added to the store, so the security that receives its cash-flow records is
        // made here.
        m_net.m_pStk = std::make_shared<CStk>();
    }
    // The balance is given, not derived from the amount. A valuation takes it as the cash held, so
    // it has to include the record's own effect.
    static CInvestItem Cash(int kind, int day, float amount, float balance)
    {
        CInvestItem r;
        r.m_nType = kind;
        r.m_time = Day(day) + 10 * 3600;
        r.m_fAmount = amount;
        r.m_fCashAfter = balance;
        return r;
    }
    static CInvestItem Trade(int kind, int day, const StkHandle& stk, float quantity, float balance)
    {
        CInvestItem r = Cash(kind, day, 0, balance);
        r.SetStk(stk);
        r.m_fQuantity = quantity;
        return r;
    }
    // The records as they stand, balances included, without the account's rebuild.
    void SetRecords(const std::vector<CInvestItem>& records)
    {
        for (const CInvestItem& record : records) m_account.Add(new CInvestItem(record));
    }
    void SetHoldings(const std::vector<std::pair<StkHandle, int>>& holdings)
    {
        for (const auto& [stk, quantity] : holdings) {
            auto* holding = new CInvStkItem(stk);
            holding->m_nQuantity = quantity;
            m_account.m_holdings.Add(holding);
        }
    }
    void StoreCloses(const StkHandle& stk, const std::vector<std::pair<int, float>>& dayCloses)
    {
        std::vector<tagHISDATA>& bars = m_link.storedBars[{stk->GetStkLabel(), PERIOD_DAY}];
        for (auto [d, close] : dayCloses) bars.push_back(MakeBar(Day(d), close, close, close, close, 1, close));
        // Drops a day series loaded earlier, so that the next request goes to the link and finds
        // these bars.
        stk->FreePeriodData(PERIOD_DAY);
    }
    std::vector<std::pair<time32_t, float>> Closes() const
    {
        std::vector<std::pair<time32_t, float>> closes;
        // Without a day series the list stays empty, and the comparison fails instead of reading
        // through null.
        for (int b = 0; m_net.m_pDayData && b < m_net.m_pDayData->GetCount(); ++b)
            closes.emplace_back((*m_net.m_pDayData)[b].time, (*m_net.m_pDayData)[b].fClose);
        return closes;
    }

    CFixedClock m_clock{MakeTime(20240311, 100000)};
    CTestHisLink m_link;
    CInvester m_account;
    CCustomIndex m_net;
};

TEST_F(CustomIndexHoldings, OnlyDepositsGiveTheCashOnEveryWeekdayAndNoInvestmentMember)
{
    SetRecords({Cash(kInvestDeposit, 0, 1000, 1000), Cash(kInvestDeposit, 2, 500, 1500)});
    EXPECT_EQ(m_net.LoadHoldings(m_account, false, 8), 2);
    ASSERT_EQ(m_net.CalcHoldingsDayBars(), 1);
    const std::vector<std::pair<time32_t, float>> want = {
        {Day(0), 1000}, {Day(1), 1000}, {Day(2), 1500}, {Day(3), 1500}, {Day(4), 1500}, {Day(7), 1500}};
    EXPECT_EQ(Closes(), want);

    CCustomIndex investment;
    investment.m_nAccountIndex = 1;
    investment.SetWeightKind(kWeightCustom);
    // The same records give no member here, because the account has no positions.
    EXPECT_EQ(investment.LoadHoldings(m_account, false, 8), 0);
    EXPECT_EQ(investment.GetSize(), 0);
}

TEST_F(CustomIndexHoldings, AHoldingIsValuedAtItsBarOrItsPreviousClose)
{
    // No bar on Wednesday and none after Thursday.
    StoreCloses(m_stks[0], {{0, 10}, {1, 11}, {3, 13}});
    SetRecords({Cash(kInvestDeposit, 0, 1000, 1000),
                           Trade(kInvestBuy, 0, m_stks[0], 10, 900),
                           Trade(kInvestSell, 3, m_stks[0], 15, 1030)});
    // Cash after the buy is 900: Monday is 900 + 10 x 10 = 1000, Tuesday 900 + 10 x 11 = 1010, and
    // Wednesday, without a bar, uses the 11 again.
    m_net.LoadHoldings(m_account, false, 8);
    ASSERT_EQ(m_net.CalcHoldingsDayBars(), 1);
    // The sell of more than held leaves nothing from Thursday on.
    const std::vector<std::pair<time32_t, float>> want = {
        {Day(0), 1000}, {Day(1), 1010}, {Day(2), 1010}, {Day(3), 1030}, {Day(4), 1030}, {Day(7), 1030}};
    EXPECT_EQ(Closes(), want);
    ASSERT_EQ(m_net.m_pHoldings->GetCount(), 1);
    // The entry stays in the list after the sale, at 0 and not at 10 - 15 = -5.
    EXPECT_EQ(m_net.m_pHoldings->GetItem(0).m_fQuantity, 0);
}

TEST_F(CustomIndexHoldings, ASaturdaySessionDoesNotHoldTheValuationBack)
{
    StoreCloses(m_stks[0], {{0, 10}, {5, 12}, {7, 13}});  // a bar on Saturday 9 March
    SetRecords({Trade(kInvestBuy, 0, m_stks[0], 10, 0)});
    m_net.LoadHoldings(m_account, false, 8);
    ASSERT_EQ(m_net.CalcHoldingsDayBars(), 1);
    // Saturday's bar gets no close of its own but must be passed over to reach Monday's: 10 x 13 =
    // 130 with no cash.
    ASSERT_EQ(Closes().size(), 6u);
    EXPECT_EQ(Closes().back(), std::make_pair(Day(7), 130.0f));
}

TEST_F(CustomIndexHoldings, RecordsBecomeMembersAsTheyStand)
{
    CInvestItem dividend = Cash(kInvestDividend, 1, 0, 1100);
    dividend.m_fPrice = 100;
    CInvestItem rights = Trade(kInvestRights, 2, m_stks[1], 0, 1000);
    rights.m_fFee = 7;
    SetRecords({Cash(kInvestDeposit, 0, 1000, 1000), dividend, rights,
                           Trade(kInvestBonus, 3, m_stks[1], 4, 1000)});
    ASSERT_EQ(m_net.LoadHoldings(m_account, false, 8), 4);
    struct Want {
        int kind;
        float number;
        float cash;
        bool stk;
    };
    // The number comes from another field for each kind: the amount 1000, the price 100, the fee 7
    // and the quantity 4.
    const Want want[] = {{0, 1000, 1000, false}, {4, 100, 1100, false}, {6, 7, 1000, true}, {5, 4, 1000, true}};
    for (int i = 0; i < 4; ++i) {
        const float* v = m_net.GetMember(i)->m_fValue;
        EXPECT_EQ(v[0], want[i].kind) << i;
        // Member values are floats, which lie 128 apart at about 1.7 billion seconds, so the time
        // cannot match exactly.
        EXPECT_NEAR(v[1], m_account.GetItem(i)->m_time, 128) << i;
        EXPECT_EQ(v[2], want[i].number) << i;
        EXPECT_EQ(v[3], want[i].cash) << i;
        EXPECT_EQ(m_net.GetMember(i)->m_pStk != nullptr, want[i].stk) << i;
    }
}

TEST_F(CustomIndexHoldings, ARecordLateInTheEveningStaysOnItsDay)
{
    CInvestItem late = Cash(kInvestDeposit, 1, 500, 1500);
    // As a float this time rounds up to Wednesday 00:00:00, a multiple of 128 seconds; a day taken
    // straight from that value would leave Tuesday at 1000.
    late.m_time = Day(2) - 10;  // Tuesday 23:59:50
    SetRecords({Cash(kInvestDeposit, 0, 1000, 1000), late});
    m_net.LoadHoldings(m_account, false, 8);
    ASSERT_EQ(m_net.CalcHoldingsDayBars(), 1);
    ASSERT_GE(Closes().size(), 3u);
    EXPECT_EQ(Closes()[1], std::make_pair(Day(1), 1500.0f));
}

TEST_F(CustomIndexHoldings, CashFlowsAfterTheFirstDepositBecomeRecordsNewestFirst)
{
    // The first deposit and the withdrawal ahead of it make no flow; only the last two records do.
    SetRecords({Cash(kInvestWithdraw, 0, 50, -50), Cash(kInvestDeposit, 0, 2000, 1950),
                           Cash(kInvestWithdraw, 3, 500, 2450), Cash(kInvestDeposit, 1, 1000, 2950)});
    m_net.LoadHoldings(m_account, false, 8);
    EXPECT_TRUE(m_net.m_pStk->GetSplits()->empty());
    m_net.RemoveAllMembers();
    m_net.LoadHoldings(m_account, true, 8);
    const std::vector<tagSPLITDATA>& flows = *m_net.m_pStk->GetSplits();
    ASSERT_EQ(flows.size(), 2u);
    // The local day's start written as UTC, as day-based records are kept.
    EXPECT_EQ(flows[0].time, Day(3) + 8 * 3600);
    // Money taken out counts like a dividend paid, so a withdrawal is positive and a deposit
    // negative.
    EXPECT_EQ(flows[0].fCashDividend, 500);
    EXPECT_EQ(flows[1].time, Day(1) + 8 * 3600);
    EXPECT_EQ(flows[1].fCashDividend, -1000);
    for (const tagSPLITDATA& flow : flows) EXPECT_EQ(flow.fBonusShares + flow.fEmployeeShares + flow.fSubscriptionPrice, 0);
}

TEST_F(CustomIndexHoldings, BuildingUpToADayStopsAtTheFirstLaterRecord)
{
    SetRecords({Trade(kInvestBuy, 0, m_stks[0], 10.7f, 900), Trade(kInvestBuy, 1, m_stks[1], 5, 800),
                           Trade(kInvestBuy, 0, m_stks[0], 3, 700)});
    m_net.LoadHoldings(m_account, false, 8);
    CHoldStks holdings;
    // Tuesday's buy ends the walk, so the third record is not reached although it is dated Monday:
    // 10 shares and 900, not 13 and 700.
    m_net.FillHoldings(holdings, Day(0) + 13 * 3600);
    ASSERT_EQ(holdings.GetCount(), 1);
    EXPECT_EQ(holdings.GetItem(0).m_fQuantity, 10);  // quantities are whole shares
    EXPECT_EQ(holdings.m_fCash, 900);
    // A limit of 0 takes all records. The list is built afresh: 10 + 3 = 13, where adding to the
    // earlier 10 would give 23.
    m_net.BuildHoldings(holdings, 0);
    ASSERT_EQ(holdings.GetCount(), 2);
    EXPECT_EQ(holdings.GetItem(0).m_fQuantity, 13);
    EXPECT_EQ(holdings.m_fCash, 700);
}

TEST_F(CustomIndexHoldings, TheInvestmentIndexHoldsThePositionsByQuantity)
{
    SetHoldings({{m_stks[0], 30}, {m_stks[1], 10}, {m_stks[2], 0}, {nullptr, 5}});
    CCustomIndex investment;
    investment.m_nAccountIndex = 1;
    investment.SetWeightKind(kWeightCustom);
    ASSERT_EQ(investment.LoadHoldings(m_account, false, 8), 2);
    EXPECT_EQ(Codes(investment), (std::vector<std::string>{"1101", "2330"}));
    // 10 / (30 + 10): shares are counted, not their value, and the 5 without a security stay out
    // of the total.
    EXPECT_FLOAT_EQ(investment.GetMember(0)->m_fValue[CCustomIndexStkItem::kWeightShare], 0.25f);
}

}  // namespace
