// The replay's simulated trading on the training account.
#include "InvestFixture.h"
#include "invest/SimulationBook.h"

namespace {

class SimulationBook : public InvestFixture {};

TEST_F(SimulationBook, TradesMoveTheTrainingAccountAndOnlyDepositsSurviveAClear)
{
    CSimulationBook book(m_accounts);
    EXPECT_FALSE(book.IsChanged());
    ASSERT_TRUE(book.Open());
    EXPECT_EQ(book.GetAccount(), m_accounts.FindByName("模擬訓練"));
    EXPECT_EQ(book.GetCash(), 1e6);
    EXPECT_FALSE(book.GetHolding(m_2330));

    const time32_t t = LocalTime(2020, 5, 4, 10, 0, 0);
    book.AddTrade({2, 0, 50, 2000, 100000, 142.5, m_2330, t});
    book.AddTrade({3, 0, 55, 1000, 55000, 200, m_2330, t + 600});
    EXPECT_TRUE(book.IsChanged());
    const auto holding = book.GetHolding(m_2330);
    ASSERT_TRUE(holding);
    EXPECT_EQ(holding->nQuantity, 1000);
    EXPECT_NEAR(holding->fAvgCost, 50.07125, 1e-4);
    EXPECT_NEAR(holding->fProfit, (55 - 50.07125) * 1000 - 200, 1e-2);
    EXPECT_NEAR(book.GetCash(), 1e6 - 100142.5 + 54800, 1e-1);

    ASSERT_TRUE(book.Save());
    EXPECT_FALSE(book.IsChanged());
    CInvester onDisk("模擬訓練");
    onDisk.SetFolder(UserFolder());
    ASSERT_TRUE(onDisk.Load());
    EXPECT_EQ(onDisk.GetSize(), 3);
    EXPECT_EQ(onDisk.GetItem(2)->GetLabel(), "TW2330");

    book.RemoveTrades();
    EXPECT_TRUE(book.IsChanged());
    EXPECT_FALSE(book.GetHolding(m_2330));
    EXPECT_EQ(book.GetCash(), 1e6);
    EXPECT_EQ(book.GetAccount()->GetSize(), 1);
}

}  // namespace
