// The account's properties: the pie of each mode and the settings that reach the account on OK.
#include "invest/dialogs/InvesterPropertyDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "InvestDialogsTestSupport.h"
#include "res/InvestDialogRes.h"
#include "settings/ColorFontSchemes.h"

using namespace invtest;

namespace {

constexpr LONGLONG kDay0 = 1700000000;

// Runs the properties dialog on an account that starts with a deposit of 1,000,000. The colour
// scheme is replaced by recognisable values for the test and put back afterwards, since it is
// global to the process.
class InvesterPropertyDlgTest : public InvestFixture {
protected:
    void SetUp() override
    {
        InvestFixture::SetUp();
        tagCOLOR_SCHEME& scheme = g_ColorFontSchemes.GetCurrent();
        std::copy(std::begin(scheme.crColors), std::end(scheme.crColors), m_savedColors);
        // Every entry gets a colour of its own, so the fill of a piece tells which entry it came
        // from: entry 24 becomes RGB(24, 231, 7).
        for (int i = 0; i < kSchemeColors; ++i) scheme.crColors[i] = RGB(i, 255 - i, 7);
        // Not recalculated here: each test adds its trades first and then calls Recalculate before
        // it opens the dialog.
        m_account.InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 1000000));
    }
    void TearDown() override
    {
        std::copy(std::begin(m_savedColors), std::end(m_savedColors), g_ColorFontSchemes.GetCurrent().crColors);
        InvestFixture::TearDown();
    }

    // The pie's pieces in each mode, the modes chosen as the user does.
    std::vector<std::vector<tagPIE_PIECE>> PiesOfEachMode()
    {
        std::vector<std::vector<tagPIE_PIECE>> pies;
        CInvesterPropertyDlg dialog;
        dialog.SetAccount(&m_account);
        RunModal(dialog, [&](CDialog& d) {
            auto& properties = dynamic_cast<CInvesterPropertyDlg&>(d);
            for (int mode = 0; mode < 3; ++mode) {
                // The three mode buttons have consecutive ids, so adding the mode to the first one
                // gives the button to click.
                Click(d, IDC_INV_PIE_MODE + mode);
                // The pieces are copied while the dialog is open, as its pie control is gone once
                // RunModal returns.
                pies.push_back(properties.GetPie().GetPieces());
            }
            // Cancelled, so looking at the pies leaves the account as it was.
            d.EndDialog(IDCANCEL);
        });
        return pies;
    }
    static COLORREF Colour(int entry) { return SchemeColors()[entry]; }

    CInvester m_account{"A"};
    COLORREF m_savedColors[kSchemeColors] = {};
};

TEST_F(InvesterPropertyDlgTest, CashOnlyGivesOneDegreeOfMarketValueAndNoHoldingPieces)
{
    m_account.Recalculate();
    const auto pies = PiesOfEachMode();
    ASSERT_EQ(pies[0].size(), 2u);
    EXPECT_EQ(pies[0][0].strLabel, "市值");
    // Nothing is held, so the market value is zero; it still gets the smallest angle of 1 degree,
    // and cash takes the other 359.
    EXPECT_EQ(pies[0][0].nAngle, 1);
    EXPECT_EQ(pies[0][0].crFill, Colour(24));
    EXPECT_EQ(pies[0][0].crText, Colour(0));
    EXPECT_EQ(pies[0][1].strLabel, "現金");
    EXPECT_EQ(pies[0][1].nAngle, 359);
    EXPECT_EQ(pies[0][1].crFill, Colour(25));
    // The other two modes draw holdings only, so without any they have no pieces at all.
    EXPECT_TRUE(pies[1].empty());
    EXPECT_TRUE(pies[2].empty());
}

// Eighteen holdings: the invested pie is ordered by cost, the market value pie by value, and
// the colours run from 24 to 39 and start again.
TEST_F(InvesterPropertyDlgTest, HoldingPiesAreSortedByValueAndCycleTheColours)
{
    CStkMarket& tw = m_store.Market("TW");
    for (int i = 0; i < 18; ++i) {
        const std::string code = std::to_string(3000 + i);
        // For 100 shares the cost runs from 1,000 at i = 0 to 2,700 at i = 17, and the value at
        // today's price from 6,000 down to 4,300. The two orders are exact opposites, so a pie
        // sorted by the wrong figure is caught.
        const StkHandle stk = m_store->AddStk(&tw, code, "S" + code, {});
        // Costs rise with i, today's prices fall with it.
        m_account.InsertItem(Item(kInvestBuy, kDay0 + 60 + i, stk, 10.0f + i, 100, 100 * (10.0f + i)));
        stk->GetReport().fLast = 60.0f - i;
    }
    m_account.Recalculate();
    const auto pies = PiesOfEachMode();
    ASSERT_EQ(pies[1].size(), 18u);
    ASSERT_EQ(pies[2].size(), 18u);
    for (int i = 0; i < 18; ++i) {
        // Sixteen colours in turn: piece 15 has entry 39, and piece 16 is back at 24 + 16 % 16 =
        // 24.
        const COLORREF colour = Colour(24 + i % 16);
        // Largest first: the invested pie begins with 3017, which cost most, and the market value
        // pie with 3000, which is worth most.
        EXPECT_EQ(pies[1][i].strLabel, "S" + std::to_string(3017 - i));
        EXPECT_EQ(pies[1][i].crFill, colour);
        EXPECT_EQ(pies[2][i].strLabel, "S" + std::to_string(3000 + i));
        EXPECT_EQ(pies[2][i].crFill, colour);
        EXPECT_EQ(pies[2][i].crText, Colour(0));
        EXPECT_GE(pies[2][i].nAngle, 1);
    }
    EXPECT_EQ(pies[1][16].crFill, Colour(24));
    // 2,700 of the 33,300 invested: 29.2 degrees.
    EXPECT_EQ(pies[1][0].nAngle, 29);
}

TEST_F(InvesterPropertyDlgTest, TheSettingsReachTheAccountOnlyOnOk)
{
    m_account.InsertItem(Item(kInvestBuy, kDay0 + 60, m_1101, 30, 1000, 30000));
    m_account.InsertItem(Item(kInvestSell, kDay0 + 120, m_1101, 31, 1000, 31000));
    // Set before Recalculate, which is where closed holdings are left out. The position was sold
    // completely, so no holding remains.
    m_account.m_bHideClosed = TRUE;
    m_account.Recalculate();
    ASSERT_EQ(m_account.m_holdings.GetSize(), 0);

    CInvesterPropertyDlg refused;
    refused.SetAccount(&m_account);
    bool open = false;
    RunModal(refused, [&](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_INV_MARGIN), "100");
        EXPECT_EQ(Text(d, IDC_INV_NAME), "A");
        // The deposit less the buy plus the sell: 1,000,000 - 30,000 + 31,000.
        EXPECT_EQ(Text(d, 1935), "1001000.00");
        // A valid change is made along with the margin of 101, which is out of range. The refusal
        // has to hold back both, so the kind is checked as well as the ratio.
        Choose(d, IDC_INV_KIND, kInvestFuturesAccount);
        d.SetDlgItemText(IDC_INV_MARGIN, "101");
        Click(d, IDOK);
        open = StaysOpen(d);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(m_account.m_nKind, kInvestStockAccount);
    // The account stores the margin as a fraction: the 100 shown in the dialog is 1 here.
    EXPECT_FLOAT_EQ(m_account.m_fMarginRatio, 1);

    CInvesterPropertyDlg applied;
    applied.SetAccount(&m_account);
    const INT_PTR result = RunModal(applied, [&](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_INV_HIDE_CLOSED), BST_CHECKED);
        // The box was checked, so this click clears it.
        Click(d, IDC_INV_HIDE_CLOSED);
        Choose(d, IDC_INV_KIND, kInvestFuturesAccount);
        Choose(d, IDC_INV_CURRENCY, 1);
        d.SetDlgItemText(IDC_INV_MARGIN, "29");
        d.SetDlgItemText(IDC_INV_REMARK, "長期");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(m_account.m_bHideClosed);
    // OK also works out the holdings again: with hiding switched off, the closed position is back
    // in the list with quantity 0.
    ASSERT_EQ(m_account.m_holdings.GetSize(), 1);
    EXPECT_EQ(m_account.m_holdings.GetItem(0)->m_nQuantity, 0);
    EXPECT_EQ(m_account.m_nKind, kInvestFuturesAccount);
    EXPECT_EQ(m_account.m_nCurrency, 1);
    EXPECT_FLOAT_EQ(m_account.m_fMarginRatio, 0.29f);
    EXPECT_EQ(m_account.m_strRemark, "長期");
    EXPECT_TRUE(m_account.m_bModified);

    // The percent shown again is the one stored, not one less.
    CInvesterPropertyDlg again;
    // 0.29 has no exact float; the stored value lies slightly below it. A hundred times that is
    // just under 29, so cutting off the decimals could show 28, and saving again would then lower
    // the margin each time.
    again.SetAccount(&m_account);
    std::string margin;
    RunModal(again, [&](CDialog& d) {
        margin = Text(d, IDC_INV_MARGIN);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(margin, "29");
}

}  // namespace
