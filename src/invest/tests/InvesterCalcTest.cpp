// What the transactions add up to: holdings and cash, fees, the summary, the holdings' figures,
// the trades on bars and the formulas' view of the accounts.
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "InvestFixture.h"
#include "foundation/ProgramObject.h"
#include "invest/InvestAccountsLink.h"
#include "invest/TradeFee.h"
#include "trading/broker/Commission.h"

namespace {

// The trades of the series fixture sit at 10:00 on this day and the four after it, Monday to
// Friday, so each comes before the 13:30 stamp of its own date's bar.
const LONGLONG kDay0 = LocalTime(2026, 3, 2, 10, 0, 0);  // a Monday
constexpr LONGLONG kDay = 86400;

tagDEFAULT_FEE_RATES TestRates() { return {0.1425f, 0.4425f}; }

// Every test begins without default rates and with its own commission table, so a break-even price
// equals the cost until a test sets TestRates or calls AddFee.
class InvesterCalc : public InvestFixture {
protected:
    void SetUp() override
    {
        InvestFixture::SetUp();
        SetDefaultFeeRatesSource(nullptr);
    }
    void TearDown() override
    {
        // The source is set through a free function and lives outside the fixture, so a test that
        // installs TestRates would otherwise pass its rates on to the next test.
        SetDefaultFeeRatesSource(nullptr);
        InvestFixture::TearDown();
    }
    // Summarize and Refresh value a holding at this price, so it has to be set before either is
    // called.
    static void SetLast(const StkHandle& stk, float price) { stk->GetReport().fLast = price; }
    // Tax and commission are percentages of the amount and the transfer fee is a percentage of the
    // quantity, while the minimum and the surcharge are sums of money. A transfer fee of 0.05 on
    // 1000 shares is therefore 0.5, whatever the price.
    CCommissionItem* AddFee(int market, const char* prefix, int direction, float tax, float commission,
                            float minimum, float transfer, float surcharge = 0)
    {
        auto* item = new CCommissionItem;
        item->m_nMarket = market;
        item->m_strPrefix = prefix;
        item->m_nDirection = direction;
        item->m_fTax = tax;
        item->m_fCommission = commission;
        item->m_fMinCommission = minimum;
        item->m_fTransferFee = transfer;
        item->m_fSurcharge = surcharge;
        m_fees->Add(item);
        return item;
    }

    CInstalledObject<CCommission> m_fees;
};

// The fields change meaning with the type. A dividend (4) carries its cash in price, bonus shares
// (5) use only quantity, and rights shares (6) carry the subscription price in amount and the
// number of new shares in fee: {6, 0, 0, 8, 200} is 200 shares at 8.
struct tagTRADE {
    int type;
    float price, quantity, amount, fee;
    int direction = 0;
};

TEST_F(InvesterCalc, TransactionsRebuildTheHoldingAndTheCash)
{
    // In a stock account the buy fee is spread over the shares: (10000 + 14.25) / 1000 = 10.01425.
    // In a futures account the cost stays at the trade price, and cash gives up only the margin,
    // 0.1 x 10000 = 1000, and the fee. Closing at 11 earns 1000 - 15 = 985 and returns the margin;
    // the same close on a short gives -1000 - 15 = -1015.
    const struct {
        const char* name;
        int kind;
        // Bonus shares dilute the cost, 11000 / 1100 = 10. A dividend lowers it, (11000 - 500) /
        // 1000 = 10.5, and rights shares average in, (11000 + 200 x 8) / 1200 = 10.5. On an empty
        // holding a dividend moves only the cash, and bonus shares come in at cost 0.
        std::vector<tagTRADE> trades;  // on 2330, after a deposit of 100,000
        float cost;
        int quantity;
        double cash;
        float lastProfit;
    } cases[] = {
        {"stock buy: the fee joins the cost", 0, {{2, 10, 1000, 10000, 14.25f}}, 10.01425f, 1000, 100000 - 10014.25, 0},
        {"futures open: margin and fee", 1, {{2, 10, 1000, 10000, 14.25f}}, 10, 1000, 100000 - 1000 - 14.25, 0},
        {"futures close: profit and margin back, the fee once", 1,
         {{2, 10, 1000, 10000, 14.25f}, {3, 11, 1000, 11000, 15}}, 10, 0, 100000 - 1014.25 + 985 + 1000, 985},
        {"short close: the profit negated, then the fee", 1,
         {{2, 10, 1000, 10000, 14.25f, 1}, {3, 11, 1000, 11000, 15, 1}}, 10, 0, 100000 - 1014.25 - 1015 + 1000, -1015},
        {"stock sell", 0, {{2, 10, 1000, 10000, 0}, {3, 12, 400, 4800, 8}}, 10, 600, 100000 - 10000 + 4792, 792},
        {"bonus shares", 0, {{2, 11, 1000, 11000, 0}, {5, 0, 100, 0, 0}}, 10, 1100, 100000 - 11000, 0},
        {"bonus on an empty holding", 0, {{5, 0, 100, 0, 0}}, 0, 100, 100000, 0},
        {"dividend", 0, {{2, 11, 1000, 11000, 0}, {4, 500, 0, 0, 0}}, 10.5f, 1000, 100000 - 11000 + 500, 0},
        {"dividend on an empty holding", 0, {{4, 500, 0, 0, 0}}, 0, 0, 100000 + 500, 0},
        {"rights shares", 0, {{2, 11, 1000, 11000, 0}, {6, 0, 0, 8, 200}}, 10.5f, 1200, 100000 - 11000 - 1600, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CInvester account("A");
        account.m_nKind = c.kind;
        // The ratio is set for the stock cases too. Their expected cash still drops by the full
        // amount, so the ratio must count for futures accounts alone.
        account.m_fMarginRatio = 0.1f;
        account.InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 100000));
        LONGLONG t = kDay0;
        // Each trade is a minute after the one before, so time order equals list order and the
        // last trade is also the last item checked below.
        for (const tagTRADE& trade : c.trades)
            account.InsertItem(Item(trade.type, t += 60, m_2330, trade.price, trade.quantity, trade.amount, trade.fee,
                                    trade.direction));
        ASSERT_TRUE(account.Recalculate());
        const CInvStkItem* holding = account.FindHolding(m_2330);
        ASSERT_NE(holding, nullptr);
        EXPECT_NEAR(holding->m_fCost, c.cost, 1e-5);
        EXPECT_EQ(holding->m_nQuantity, c.quantity);
        // Without a fee item or default rates, selling is free and break-even is exactly the cost.
        // A closed futures position keeps its cost of 10 but has break-even 0.
        EXPECT_EQ(holding->m_fBreakEven, c.quantity > 0 ? holding->m_fCost : 0);  // no fee rates
        EXPECT_NEAR(account.m_fCash, c.cash, 1e-2);
        // Recalculate also writes running figures into each transaction, so the last one must
        // agree with the account's cash and the holding's quantity.
        const CInvestItem& last = *account.GetItem(account.GetSize() - 1);
        EXPECT_NEAR(last.m_fProfit, c.lastProfit, 1e-3);
        EXPECT_EQ(last.m_fCashAfter, account.m_fCash);
        EXPECT_EQ(last.m_nHoldingAfter, c.quantity);
        // Bonus shares, dividends and rights shares count as trades of the holding too, not just
        // buys and sells.
        EXPECT_EQ(holding->m_nTrades, static_cast<int>(c.trades.size()));
    }
}

// Cash has no floor: a buy of 1000 with a fee of 5 in an account without a deposit leaves -1005.
TEST_F(InvesterCalc, ATransactionWithoutASecurityMovesOnlyTheCash)
{
    CInvester account("A");
    account.InsertItem(Item(kInvestBuy, kDay0, nullptr, 10, 100, 1000, 5));
    account.Recalculate();
    EXPECT_EQ(account.m_holdings.GetSize(), 0);
    EXPECT_EQ(account.m_fCash, -1005);
}

TEST_F(InvesterCalc, FeesComeFromTheMatchingItemOrTheDefaultRates)
{
    // For 10 x 1000 the fee is 0.4425 percent of 10000, 44.25, plus the transfer fee of 0.5
    // counted as 1. For a single share the transfer fee is 0.0005 and is added unrounded.
    AddFee(0, "23", kFeeBoth, 0.3f, 0.1425f, 0, 0.05f);
    // This item covers buys only, so a sell of 1101 goes to the "11" item below. For 1 x 1000, tax
    // 3 and commission 1 make 4, which clears the minimum of 3 although the commission alone would
    // not; the surcharge of 0.5 comes on top.
    AddFee(0, "1101", kFeeBuy, 0.3f, 0.1f, 3, 0, 0.5f);
    // For a sell of 1 x 100, tax and commission come to 0.4425 and are raised to 20. The transfer
    // fee of 0.05 is not added to the raised fee, since exactly 20 is expected.
    AddFee(0, "11", kFeeBoth, 0.3f, 0.1425f, 20, 0.05f);
    AddFee(1, "", kFeeBoth, 1, 1, 100, 1);
    SetDefaultFeeRatesSource(TestRates);
    const StkHandle none;
    const struct {
        const char* name;
        const StkHandle& stk;
        float price;
        int quantity;
        int type;
        float fee;
    } cases[] = {
        {"a transfer fee of 0.5 counts 1", m_2330, 10, 1000, 2, 44.25f + 1},
        {"a transfer fee of 0.0005 stays", m_2330, 10, 1, 3, 0.04425f + 0.0005f},
        {"the surcharge adds; tax counts against the minimum", m_1101, 1, 1000, 2, 4 + 0.5f},
        {"under the minimum: raised to it", m_1101, 1, 100, 3, 20},
        {"futures-like securities pay nothing", m_future, 10, 1000, 2, 0},
        {"no security: the default buy rate", none, 10, 1000, 2, 14.25f},
        {"no security: the default sell rate", none, 10, 1000, 3, 44.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(CalcTradeFee(c.stk, c.price, c.quantity, c.type), c.fee, 1e-5) << c.name;
    // With the table empty, a real security falls back to the default rates just as a missing one
    // does.
    m_fees->DeleteAll();
    EXPECT_NEAR(CalcTradeFee(m_2330, 10, 1000, 3), 44.25f, 1e-4);
    // Break-even is the cost plus the fee of selling at that cost, per share: 10 + 44.25 / 1000 =
    // 10.04425. A quantity of 0 gives 0 instead of a division by zero.
    EXPECT_NEAR(CalcBreakEvenPrice(m_2330, 10, 1000), 10.04425f, 1e-5);
    EXPECT_EQ(CalcBreakEvenPrice(m_2330, 10, 0), 0);
}

TEST_F(InvesterCalc, HidingClosedHoldingsDropsOnlyThoseAtZero)
{
    CInvester account("A");
    account.m_bHideClosed = 1;
    account.InsertItem(Item(kInvestBuy, kDay0, m_2330, 10, 1000, 10000));
    account.InsertItem(Item(kInvestBuy, kDay0, m_1101, 10, 1000, 10000));
    account.Recalculate();
    EXPECT_EQ(account.m_holdings.GetSize(), 2);
    // Inserting and recalculating do not mark the account as modified by themselves, so the flag
    // seen at the end comes from dropping a holding.
    EXPECT_FALSE(account.m_bModified);
    account.InsertItem(Item(kInvestSell, kDay0 + 60, m_2330, 11, 1000, 11000));
    // Selling 1500 of 1000 leaves -500. Hiding tests for exactly zero, so an oversold holding
    // stays in the list.
    account.InsertItem(Item(kInvestSell, kDay0 + 60, m_1101, 11, 1500, 16500));
    account.Recalculate();
    ASSERT_EQ(account.m_holdings.GetSize(), 1);
    EXPECT_EQ(account.m_holdings.GetItem(0)->m_stk, m_1101);
    EXPECT_EQ(account.m_holdings.GetItem(0)->m_nQuantity, -500);
    EXPECT_TRUE(account.m_bModified);
}

TEST_F(InvesterCalc, LookupsNeverAddHoldingsAndNoneIsSaved)
{
    CInvester* account = m_accounts.AddAccount("A", "");
    account->InsertItem(Item(kInvestBuy, kDay0, m_2330, 10, 1000, 10000));
    account->Recalculate();
    // A value other than 0 shows that the failed lookups really write 0 to the output.
    float gap = 7;
    EXPECT_EQ(account->FindHolding(m_1101), nullptr);
    EXPECT_FALSE(account->GetBreakEvenGap(m_1101, 12, gap));
    EXPECT_FALSE(m_accounts.GetBreakEvenGap(m_1101, 12, gap));
    EXPECT_EQ(gap, 0);
    EXPECT_TRUE(m_accounts.GetBreakEvenGap(m_2330, 12, gap));
    // 12 less the break-even price of 10; there are no fee rates, so break-even is the cost.
    EXPECT_FLOAT_EQ(gap, 2);
    EXPECT_EQ(account->m_holdings.GetSize(), 1);
    ASSERT_TRUE(account->Save());
    CInvester again("A");
    again.SetFolder(UserFolder());
    ASSERT_TRUE(again.Load());
    // Had the lookups of 1101 created an empty holding, it would have been saved and would come
    // back here as a second one.
    EXPECT_EQ(again.m_holdings.GetSize(), 1);
}

TEST_F(InvesterCalc, TheSummaryAndTheHoldingsFigures)
{
    CInvester account("A");
    account.InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 100000));
    account.InsertItem(Item(kInvestWithdraw, kDay0, nullptr, 0, 0, 10000));
    account.InsertItem(Item(kInvestBuy, kDay0 + 60, m_2330, 10, 1000, 10000));
    account.InsertItem(Item(kInvestSell, kDay0 + 120, m_2330, 12, 500, 6000));
    account.Recalculate();
    SetLast(m_2330, 11);
    // With a falling price the rise percent expected below is 0, not -1.5.
    m_2330->GetReport().fChangeRate = -1.5f;
    // The sale earned (12 - 10) x 500 = 1000 on a sold cost of 5000, or 20 percent. The 500 shares
    // left cost 5000 and are worth 5500, or 10 percent more. Cash is 90000 - 10000 + 6000 = 86000,
    // and with the market value the total is 91500.
    account.Summarize();
    EXPECT_FLOAT_EQ(account.m_fNetDeposit, 90000);
    EXPECT_FLOAT_EQ(account.m_fHistProfit, 1000);
    EXPECT_FLOAT_EQ(account.m_fSoldCost, 5000);
    EXPECT_FLOAT_EQ(account.m_fHistRate, 20);
    EXPECT_FLOAT_EQ(account.m_fHoldingCost, 5000);
    EXPECT_FLOAT_EQ(account.m_fMarketValue, 5500);
    EXPECT_FLOAT_EQ(account.m_fOpenProfit, 500);
    EXPECT_FLOAT_EQ(account.m_fOpenRate, 10);
    EXPECT_FLOAT_EQ(account.m_fCash, 86000);
    EXPECT_FLOAT_EQ(account.m_fTotalAssets, 91500);
    EXPECT_EQ(account.m_nHeldCount, 1);
    CInvStkItem& holding = *account.m_holdings.GetItem(0);
    holding.Refresh(FALSE, FALSE);
    EXPECT_EQ(holding.m_fLastPrice, 11);
    EXPECT_EQ(holding.m_fRisePercent, 0);
    EXPECT_FLOAT_EQ(holding.m_fMarketValue, 5500);
    EXPECT_FLOAT_EQ(holding.m_fOpenProfit, 500);
}

TEST_F(InvesterCalc, AShortHoldingsFloatingProfitHasTheSameSignInTheSummaryAndTheList)
{
    const struct {
        int direction;
        float last;
        // For a short (direction 1) the sign turns: opened at 100 with the last price at 90, it
        // gains 10.
        float profit;
    } cases[] = {{0, 90, -10}, {0, 110, 10}, {1, 90, 10}, {1, 110, -10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " at " << c.last);
        CInvester account("F");
        account.m_nKind = kInvestFuturesAccount;
        account.InsertItem(Item(kInvestBuy, kDay0, m_future, 100, 1, 100, 0, c.direction));
        account.Recalculate();
        SetLast(m_future, c.last);
        account.Summarize();
        // The account total comes from Summarize and the figure in the list from this refresh.
        // They are separate calculations, so both have to apply the direction.
        account.RefreshHoldings(FALSE);
        EXPECT_FLOAT_EQ(account.m_fOpenProfit, c.profit);
        EXPECT_FLOAT_EQ(account.m_holdings.GetItem(0)->m_fOpenProfit, c.profit);
    }
}

TEST_F(InvesterCalc, TheDrawdownIsMeasuredFromTheHighSinceTheTradeAndIsZeroWithoutAHigh)
{
    CTestHisLink link;
    // One value per day from 2 March. From the first buy on 3 March the highest high is 15 and the
    // lowest low 7; from the last trade on 5 March the highest high is 13.
    const float highs[] = {12, 15, 11, 13, 10}, lows[] = {9, 8, 7, 9, 9};
    std::vector<tagHISDATA>& bars = link.storedBars[{m_2330->GetStkLabel(), PERIOD_DAY}];
    std::vector<tagHISDATA>& flat = link.storedBars[{m_1101->GetStkLabel(), PERIOD_DAY}];
    for (int d = 0; d < 5; ++d) {
        // Bars are stamped at midnight but the trades happen at 10:00, and the bar of the trade's
        // own date still counts: the expected 15 is the bar of 3 March.
        const auto t = static_cast<time32_t>(LocalTime(2026, 3, 2 + d));
        bars.push_back(MakeBar(t, 10, highs[d], lows[d], 10, 1, 10));
        flat.push_back(MakeBar(t, 0, 0, 0, 0, 1, 0));
    }
    SetLast(m_2330, 10);
    SetLast(m_1101, 10);
    const struct {
        const StkHandle& stk;
        int direction;
        BOOL fromLastTrade;
        float high;
        // A long is measured down from the high, (15 - 10) / 15 = 33.3 percent. A short is
        // measured up from the low, (10 - 7) / 7 = 42.9 percent, and m_fHighPrice then holds that
        // low. Bars without prices give a high of 0, where the division must not happen.
        float drawdown;
    } cases[] = {
        {m_2330, 0, FALSE, 15, 100.0f / 3}, {m_2330, 0, TRUE, 13, 300.0f / 13},
        {m_2330, 1, FALSE, 7, 300.0f / 7},  {m_1101, 0, FALSE, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << c.fromLastTrade);
        CInvStkItem holding(c.stk);
        holding.m_nQuantity = 1000;
        holding.m_nDirection = c.direction;
        holding.m_timeFirstBuy = LocalTime(2026, 3, 3, 10, 0, 0);
        holding.m_timeLastTrade = LocalTime(2026, 3, 5, 10, 0, 0);
        // The second argument moves the start of the search from the first buy to the last trade.
        holding.Refresh(TRUE, c.fromLastTrade);
        EXPECT_EQ(holding.m_fHighPrice, c.high);
        EXPECT_NEAR(holding.m_fDrawdown, c.drawdown, 1e-4);
    }
}

// One account with trades of each side on five daily bars. The bars have only a time, because
// matching trades to bars needs no prices.
class InvesterTradeSeries : public InvesterCalc {
protected:
    void SetUp() override
    {
        InvesterCalc::SetUp();
        for (int d = 0; d < 5; ++d) {
            tagHISDATA bar{};
            bar.time = static_cast<time32_t>(LocalTime(2026, 3, 2 + d, 13, 30, 0));
            m_bars.push_back(bar);
        }
        m_account.InsertItem(Item(kInvestBuy, kDay0, m_2330, 10, 100, 1000));                     // long buy
        m_account.InsertItem(Item(kInvestSell, kDay0 + kDay, m_2330, 11, 100, 1100));             // long sell
        m_account.InsertItem(Item(kInvestBuy, kDay0 + kDay, m_1101, 50, 7, 350));                 // another code
        m_account.InsertItem(Item(kInvestBuy, kDay0 + 2 * kDay, m_2330, 12, 200, 2400, 0, 1));    // short buy
        m_account.InsertItem(Item(kInvestSell, kDay0 + 3 * kDay, m_2330, 13, 200, 2600, 0, 1));   // short sell
        m_account.InsertItem(Item(kInvestBuy, kDay0 + 4 * kDay, m_2330, 14, 300, 4200));
        m_account.InsertItem(Item(kInvestBuy, kDay0 + 4 * kDay + 60, m_2330, 15, 400, 6000));     // same bar, later
        // This has the same time as the short buy and is inserted after it. If dividends were
        // marked, its price of 5 would replace the 12 expected on the third bar.
        m_account.InsertItem(Item(kInvestDividend, kDay0 + 2 * kDay, m_2330, 5));
        m_account.Recalculate();
    }
    // Kind 0 gives marks, 1 prices and 2 quantities. Filter 0 takes every buy and sell, 1 long
    // buys, 2 long sells, 3 short buys and 4 short sells. The buffer starts at -1, so each 0 in a
    // result was written by the call.
    std::vector<float> Series(int kind, int filter, const std::string& label, bool* any = nullptr)
    {
        std::vector<float> out(m_bars.size(), -1);
        const bool marked = m_account.FillTradeSeries(kind, filter, out.data(), static_cast<int>(out.size()),
                                                      m_bars.data(), PERIOD_DAY, label);
        if (any) *any = marked;
        return out;
    }

    std::vector<tagHISDATA> m_bars;
    CInvester m_account{"S"};
};

TEST_F(InvesterTradeSeries, EachFilterMarksItsTradesOnTheirBars)
{
    const struct {
        int filter;
        std::vector<float> marks;
    } cases[] = {
        {0, {1, 1, 1, 1, 1}}, {1, {1, 0, 0, 0, 1}}, {2, {0, 1, 0, 0, 0}}, {3, {0, 0, 1, 0, 0}}, {4, {0, 0, 0, 1, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Series(0, c.filter, "TW2330"), c.marks) << c.filter;
    // Two buys fall on the last bar and the later one wins: price 15 here, and quantity 400 below,
    // not the sum of 700.
    EXPECT_EQ(Series(1, 0, "TW2330"), (std::vector<float>{10, 11, 12, 13, 15}));
    EXPECT_EQ(Series(2, 0, "TW2330"), (std::vector<float>{100, 100, 200, 200, 400}));
    EXPECT_EQ(Series(2, 1, "TW1101"), (std::vector<float>{0, 7, 0, 0, 0}));
    // An empty label matches every security, so the 7 shares of 1101 show up beside the buys of
    // 2330.
    EXPECT_EQ(Series(2, 1, ""), (std::vector<float>{100, 7, 0, 0, 400}));
    bool any = true;
    EXPECT_EQ(Series(0, 0, "TW9999", &any), (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(any);
    Series(0, 2, "", &any);
    EXPECT_TRUE(any);
}

TEST_F(InvesterTradeSeries, FormulasReadNothingOfALockedAccount)
{
    CInvesterArray accounts;
    auto* account = new CInvester("S");
    // The items are copied because each account keeps its own list of pointers; the same item must
    // not be in two accounts.
    for (int i = 0; i < m_account.GetSize(); ++i) account->InsertItem(new CInvestItem(*m_account.GetItem(i)));
    account->Recalculate();
    account->m_nPasswordHash = 1;
    account->m_bLocked = 1;
    accounts.Add(account);
    CInvestAccountsLink link(accounts);
    std::vector<float> out(m_bars.size(), -1);
    float funds = -1;
    // A locked account is found but reads as 0, while an unknown name fails. The series call
    // differs: it returns false for the locked account and still clears the buffer.
    EXPECT_TRUE(link.GetFreeMargin("S", funds));
    EXPECT_EQ(funds, 0);
    EXPECT_FALSE(link.FillTradeSeries("S", 0, 0, "TW2330", m_bars.data(), 5, PERIOD_DAY, out.data()));
    EXPECT_EQ(out, std::vector<float>(5, 0));
    EXPECT_FALSE(link.GetFreeMargin("nobody", funds));

    account->m_bLocked = 0;
    EXPECT_TRUE(link.GetFreeMargin("S", funds));
    EXPECT_EQ(funds, account->m_fCash);
    // Without this check, the comparison above would also pass if both values were 0, the answer
    // of a locked account.
    EXPECT_NE(funds, 0);
    EXPECT_TRUE(link.FillTradeSeries("S", 1, 0, "TW2330", m_bars.data(), 5, PERIOD_DAY, out.data()));
    EXPECT_EQ(out, (std::vector<float>{10, 11, 12, 13, 15}));
}

}  // namespace
