// The transaction sheet, driven as the user does: its pages, the figures a new trade proposes,
// the hint line and every refusal, which keeps the dialog open and the transaction untouched.
#include "invest/dialogs/InvestInputDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "InvestDialogsTestSupport.h"
#include "foundation/StdStringHelpers.h"
#include "BaseObject/KeyboardWizard.h"
#include "invest/TradeFee.h"
#include "res/InvestDialogRes.h"

using namespace invtest;

namespace {

// Runs the transaction sheet modally over a small account and works its controls from inside the
// modal hook. Run hands the sheet a CInvestItem owned by the test, and the work lambda types,
// reads the controls and ends the dialog by OK, Cancel or EndDialog. What the controls show is
// checked while the dialog runs, or copied out to locals; the result and the item's fields are
// checked once it has returned. The tests share an account with 50000 in cash and 1000 shares of
// m_2330, a last price and fixed fee rates, all set up before the dialog is made.
constexpr LONGLONG kDay0 = 1700000000;

// Fixed rates, so a fee the sheet shows and a fee a test works out with CalcTradeFee rest on the
// same numbers. The expected fees are computed that way and never written out, so changing these
// rates does not break the tests.
tagDEFAULT_FEE_RATES TestRates()
{
    return {0.1425f, 0.4425f};
}

// The account is a member and googletest makes a new fixture object for each test, so a test may
// change its kind or its items without affecting the next one.
class InvestInputDlgTest : public InvestFixture {
protected:
    // The base goes first because its securities are used here. The deposit of 100000 less the buy
    // of 50000 leaves 50000 in cash and 1000 shares held, the limits that the refusals for cash
    // and for overselling are measured against.
    void SetUp() override
    {
        InvestFixture::SetUp();
        SetDefaultFeeRatesSource(&TestRates);
        // The price a new trade proposes. A test that needs another one overwrites it before Run,
        // since the sheet fills its edits as it opens.
        m_2330->GetReport().fLast = 50;
        m_account.InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 100000));
        m_account.InsertItem(Item(kInvestBuy, kDay0 + 60, m_2330, 50, 1000, 50000));
        // Cash and holdings are derived from the inserted items, so this follows the last
        // InsertItem.
        m_account.Recalculate();
    }
    // The source is set through a free function and would outlive this fixture, so it is taken
    // back before the base is torn down.
    void TearDown() override
    {
        SetDefaultFeeRatesSource(nullptr);
        InvestFixture::TearDown();
    }

    // Runs the sheet on the transaction with work in it; the dialog's result.
    INT_PTR Run(CInvestItem& item, BOOL bNew, const std::function<void(CInvestInputDlg&)>& work)
    {
        // The dialog lives only for this call. Whatever a test wants from its controls must be
        // read inside work, while the item belongs to the caller and carries the accepted figures
        // out.
        CInvestInputDlg dialog(&m_account, bNew);
        dialog.SetItem(&item);
        // The hook passes a plain CDialog. The cast to a reference throws std::bad_cast should
        // another kind of dialog run, so work never gets the wrong type.
        return RunModal(dialog, [&](CDialog& d) { work(dynamic_cast<CInvestInputDlg&>(d)); });
    }
    // The page's controls and the hint have changed by the time this returns; tests read them on
    // the next line.
    static void SelectPage(CInvestInputDlg& d, int page) { Tabs(d, IDC_INV_TABS).UserSelects(page); }
    // The market comes before the code because the lookup happens as the code is typed and
    // searches the chosen market. The row chosen is the market index, so the combo's rows must
    // stay in that order.
    void TypeCode(CInvestInputDlg& d, const char* code) const
    {
        Choose(d, IDC_INV_MARKET, m_2330->GetMarketIndex());
        d.SetDlgItemText(IDC_INV_CODE, code);
    }

    // Each sheet made by Run gets its address, so it has to outlive the dialog, which a fixture
    // member does.
    CInvester m_account{"A"};
};

// Every refusal names what is wrong, keeps the sheet open and leaves the transaction as it was.
TEST_F(InvestInputDlgTest, WhatDoesNotAddUpIsRefusedAndTheSheetStaysOpen)
{
    // One row is one way of filling in the sheet; an empty string leaves that edit blank.
    struct tagCASE {
        // Tab index: 0 is the deposit, 2 the buy, 3 the sell and 4 the bonus page. Rows below 2
        // have no code typed.
        int page;
        const char* code;
        const char* price;     // 1712
        const char* quantity;  // 1714
        const char* total;     // 1713
        const char* fee;       // 1715
        // Resource id of the expected refusal; its text also labels the row in a failure report.
        UINT message;
    };
    // On page 4 the total edit holds the rights price and the fee edit the number of rights
    // shares. So 10 without shares and 100 shares without a price are each half an entry, and 1000
    // x 1000 = 1000000 is far above the 50000 in cash. The last row sells 1001 of the 1000 shares
    // held.
    const tagCASE cases[] = {
        {4, "2330", "1", "100", "", "", IDS_INV_ONE_BONUS},
        {4, "2330", "", "", "10", "", IDS_INV_NEED_RIGHTS_SHARES},
        {4, "2330", "", "", "", "100", IDS_INV_NEED_RIGHTS_PRICE},
        {4, "2330", "", "", "1000", "1000", IDS_INV_SHORT_OF_CASH},
        {4, "2330", "", "", "", "", IDS_INV_NEED_BONUS},
        {2, "2330", "0", "100", "", "", IDS_INV_BAD_PRICE},
        {3, "2330", "10", "0", "", "", IDS_INV_BAD_QUANTITY},
        {0, "", "", "", "0", "", IDS_INV_BAD_AMOUNT},
        {2, "", "10", "100", "", "", IDS_INV_NEED_CODE},
        {2, "9999", "10", "100", "", "", IDS_INV_NO_SUCH_CODE},
        {3, "2330", "50", "1001", "", "", IDS_INV_OVERSOLD},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(LoadResString(c.message));
        CInvestItem item;
        // Ten minutes after the deposit and nine after the buy, so both come before the entered
        // transaction.
        item.m_time = kDay0 + 600;
        bool open = false;
        std::string message;
        Run(item, TRUE, [&](CInvestInputDlg& d) {
            // The item is a deposit by default, so the sheet has to be moved to the row's page
            // before its edits are filled.
            SelectPage(d, c.page);
            if (c.page >= 2) TypeCode(d, c.code);
            d.SetDlgItemText(IDC_INV_PRICE, c.price);
            d.SetDlgItemText(IDC_INV_QUANTITY, c.quantity);
            // Price and quantity recompute the total, and the total recomputes the fee. Writing in
            // the order price, quantity, total, fee lets the row's own values stand, blank ones
            // included.
            d.SetDlgItemText(IDC_INV_TOTAL, c.total);
            d.SetDlgItemText(IDC_INV_FEE, c.fee);
            Click(d, IDOK);
            // Asked before EndDialog, since StaysOpen compares against the innermost dialog still
            // running.
            open = StaysOpen(d);
            message = LastMessage();
            d.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(message, LoadResString(c.message));
        // These are the values of a fresh CInvestItem. The type is still a deposit even though
        // most rows chose another page, so neither the page nor the edits were written back.
        EXPECT_EQ(item.m_nType, kInvestDeposit);
        EXPECT_EQ(item.m_fAmount, 0);
        EXPECT_FALSE(item.m_stk);
    }
}

// The proposal is 50 x 100 = 5000. A typed price of 60 moves the total to 6000 and the fee with
// it. A typed total of 7000 leaves the price alone, but the fee is then that of 7000 / 100 = 70 a
// share.
TEST_F(InvestInputDlgTest, ANewBuyProposesThePriceAHundredSharesAndTheFeeAndFollowsWhatIsTyped)
{
    CInvestItem item;
    item.m_nType = kInvestBuy;
    item.m_time = kDay0 + 600;
    item.SetStk(m_2330);
    // Formatted to two decimals because the result is compared with the text of the edit.
    const auto fee = [](float price) { return FormatStdString("%.2f", CalcTradeFee(nullptr, price, 100, kInvestBuy)); };
    const INT_PTR result = Run(item, TRUE, [&](CInvestInputDlg& d) {
        EXPECT_EQ(d.GetPage(), CInvestInputDlg::kPageBuy);
        EXPECT_EQ(Text(d, IDC_INV_CODE), "2330");
        EXPECT_EQ(Text(d, IDC_INV_NAME), "台積電");
        EXPECT_EQ(Text(d, IDC_INV_PRICE), "50.00");
        EXPECT_EQ(Text(d, IDC_INV_QUANTITY), "100");
        EXPECT_EQ(Text(d, IDC_INV_TOTAL), "5000.00");
        EXPECT_EQ(Text(d, IDC_INV_FEE), fee(50));
        EXPECT_EQ(Text(d, IDC_INV_PRICE_LABEL), "買入價");
        d.SetDlgItemText(IDC_INV_PRICE, "60");
        EXPECT_EQ(Text(d, IDC_INV_TOTAL), "6000.00");
        EXPECT_EQ(Text(d, IDC_INV_FEE), fee(60));
        d.SetDlgItemText(IDC_INV_TOTAL, "7000");
        // Still "60" and not "60.00": the sheet does not reformat what was typed.
        EXPECT_EQ(Text(d, IDC_INV_PRICE), "60");
        EXPECT_EQ(Text(d, IDC_INV_FEE), fee(70));
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(item.m_nType, kInvestBuy);
    EXPECT_EQ(item.m_stk, m_2330);
    // The label includes the market, unlike the bare code in the edit.
    EXPECT_EQ(item.GetLabel(), "TW2330");
    EXPECT_FLOAT_EQ(item.m_fPrice, 60);
    EXPECT_FLOAT_EQ(item.m_fQuantity, 100);
    // Amount and price are stored as typed, even though 7000 is not 60 x 100.
    EXPECT_FLOAT_EQ(item.m_fAmount, 7000);
    EXPECT_FLOAT_EQ(item.m_fFee, std::stof(fee(70)));  // as the edit shows it
    EXPECT_EQ(item.m_time, kDay0 + 600);
}

// A new trade of a security the account holds offers its live price, not what it was bought at.
TEST_F(InvestInputDlgTest, ANewTradeOfAHeldSecurityOffersTheLivePriceNotItsCost)
{
    // Differs from the 50 the held shares cost, so taking the cost by mistake would show; 57.5 x
    // 100 gives the 5750.00 expected below.
    m_2330->GetReport().fLast = 57.5f;
    for (const int type : {kInvestBuy, kInvestSell}) {
        SCOPED_TRACE(type);
        CInvestItem item;
        item.m_nType = type;
        item.m_time = kDay0 + 600;
        item.SetStk(m_2330);
        Run(item, TRUE, [&](CInvestInputDlg& d) {
            EXPECT_EQ(Text(d, IDC_INV_PRICE), "57.50");
            EXPECT_EQ(Text(d, IDC_INV_TOTAL), "5750.00");
            d.EndDialog(IDCANCEL);
        });
    }
}

// A new sheet has no market chosen: a typed code finds its security in any market and chooses
// that market; a chosen market keeps the search to its own securities.
TEST_F(InvestInputDlgTest, ACodeTypedBeforeAMarketIsChosenFindsItsSecurityAndItsMarket)
{
    struct tagCASE {
        const char* code;
        bool chooseFirst;  // the futures market chosen before typing
        // Null when nothing may be found; OK is then refused and the item keeps its null security.
        StkHandle found;
        const char* name;
    };
    // The first and last rows type the same code. With no market chosen it is found, but with the
    // futures market chosen it is not, and that choice stays.
    const tagCASE cases[] = {
        {"2330", false, m_2330, "台積電"},
        {"TXF1", false, m_future, "台指期"},
        {"TW1101", false, m_1101, "台泥"},  // a label
        {"9999", false, nullptr, ""},
        {"2330", true, nullptr, ""},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.chooseFirst ? " in the futures market" : ""));
        CInvestItem item;
        item.m_nType = kInvestBuy;
        item.m_time = kDay0 + 600;
        // Neither a row nor the -1 of an empty choice, so a hook that never ran fails the check
        // below.
        int chosen = -2;
        const INT_PTR result = Run(item, TRUE, [&](CInvestInputDlg& d) {
            auto& markets = *dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_INV_MARKET));
            EXPECT_EQ(markets.GetCurSel(), -1);
            if (c.chooseFirst) Choose(d, IDC_INV_MARKET, m_future->GetMarketIndex());
            d.SetDlgItemText(IDC_INV_CODE, c.code);
            EXPECT_EQ(Text(d, IDC_INV_NAME), c.name);
            chosen = markets.GetCurSel();
            // With 10 x 100 = 1000 well within the cash, the code is the only thing left that can
            // make OK refuse.
            d.SetDlgItemText(IDC_INV_PRICE, "10");
            d.SetDlgItemText(IDC_INV_QUANTITY, "100");
            Click(d, IDOK);
            if (StaysOpen(d)) d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(result, c.found ? IDOK : IDCANCEL);
        EXPECT_EQ(item.m_stk, c.found);
        // The market of what was found, else the one chosen by hand, else -1 for no choice.
        const int market = c.found ? c.found->GetMarketIndex() : c.chooseFirst ? m_future->GetMarketIndex() : -1;
        EXPECT_EQ(chosen, market);
    }
}

TEST_F(InvestInputDlgTest, AFuturesAccountHasFourPagesADirectionAndTypedFees)
{
    // Set before Run, since the sheet builds its tabs and controls for the account's kind when it
    // opens.
    m_account.m_nKind = kInvestFuturesAccount;
    m_future->GetReport().fLast = 17000;
    CInvestItem item;
    item.m_nType = kInvestBuy;
    item.m_time = kDay0 + 600;
    item.SetStk(m_future);
    const INT_PTR result = Run(item, TRUE, [&](CInvestInputDlg& d) {
        ASSERT_EQ(Tabs(d, IDC_INV_TABS).GetItemCount(), 4);
        EXPECT_EQ(TabText(d, IDC_INV_TABS, 2), "期貨開倉");
        EXPECT_EQ(TabText(d, IDC_INV_TABS, 3), "期貨平倉");
        EXPECT_TRUE(IsShown(d, IDC_INV_DIRECTION));
        EXPECT_TRUE(IsShown(d, IDC_INV_DIRECTION_LABEL));
        SelectPage(d, CInvestInputDlg::kPageDeposit);
        EXPECT_FALSE(IsShown(d, IDC_INV_DIRECTION));
        EXPECT_FALSE(IsShown(d, IDC_INV_CODE));
        SelectPage(d, CInvestInputDlg::kPageSell);
        EXPECT_TRUE(IsShown(d, IDC_INV_DIRECTION));
        SelectPage(d, CInvestInputDlg::kPageBuy);
        // Typed before the quantity on purpose. The total follows to 17000 x 2 = 34000 but the fee
        // stays 120, where a stock account would have recomputed it.
        d.SetDlgItemText(IDC_INV_FEE, "120");
        d.SetDlgItemText(IDC_INV_QUANTITY, "2");
        EXPECT_EQ(Text(d, IDC_INV_TOTAL), "34000.00");
        EXPECT_EQ(Text(d, IDC_INV_FEE), "120");
        Choose(d, IDC_INV_DIRECTION, kInvestShort);
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(item.m_nDirection, kInvestShort);
    EXPECT_FLOAT_EQ(item.m_fFee, 120);
    EXPECT_FLOAT_EQ(item.m_fQuantity, 2);
}

TEST_F(InvestInputDlgTest, TheHintLineTellsWhatCanBeBoughtAndWhatIsHeld)
{
    // A second account without trades, so the cash is the whole deposit. At a margin ratio of 0.2
    // a share at 50 ties up 10, and 100000 / 10 gives the 10000 shares in the hint.
    CInvester account("B");
    account.m_fMarginRatio = 0.2f;
    account.InsertItem(Item(kInvestDeposit, kDay0, nullptr, 0, 0, 100000));
    account.Recalculate();
    CInvestItem buy;
    buy.m_nType = kInvestBuy;
    buy.SetStk(m_2330);
    // Built by hand because Run works on m_account.
    CInvestInputDlg dialog(&account, TRUE);
    dialog.SetItem(&buy);
    std::string buyable;
    RunModal(dialog, [&](CDialog& d) {
        buyable = Text(d, IDC_INV_HINT);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(buyable, "現金餘額:100000.00,可購買10000股");

    CInvestItem sell;
    sell.m_nType = kInvestSell;
    sell.SetStk(m_2330);
    std::string held, none;
    Run(sell, TRUE, [&](CInvestInputDlg& d) {
        held = Text(d, IDC_INV_HINT);
        SelectPage(d, CInvestInputDlg::kPageDeposit);
        // A deposit concerns no security, so changing to its page clears the hint.
        none = Text(d, IDC_INV_HINT);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(held, "台積電當前持倉量1000");
    EXPECT_EQ(none, "");
}

TEST_F(InvestInputDlgTest, AnEditedRightsIssueOpensOnTheBonusPageFilledAndCancelChangesNothing)
{
    // The last two arguments are the amount and the fee. A rights issue keeps its price of 25 in
    // the first and its 500 shares in the second, which is why those two edits are filled and
    // price and quantity stay blank.
    CInvestItem& rights = *Item(kInvestRights, kDay0 + 600, m_2330, 0, 0, 25, 500);
    m_account.InsertItem(&rights);
    const INT_PTR result = Run(rights, FALSE, [&](CInvestInputDlg& d) {
        EXPECT_EQ(d.GetPage(), CInvestInputDlg::kPageBonus);
        EXPECT_EQ(Text(d, IDC_INV_TOTAL), "25.00");
        EXPECT_EQ(Text(d, IDC_INV_FEE), "500");
        EXPECT_EQ(Text(d, IDC_INV_PRICE), "");
        EXPECT_EQ(Text(d, IDC_INV_QUANTITY), "");
        EXPECT_EQ(Text(d, IDC_INV_TOTAL_LABEL), "配股價(元)");
        EXPECT_EQ(Text(d, IDC_INV_HINT), "台積電當前持倉量1000");
        d.SetDlgItemText(IDC_INV_FEE, "800");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FLOAT_EQ(rights.m_fFee, 500);

    // The same edit, accepted this time: 800 shares at 25 cost 20000, which the cash covers.
    Run(rights, FALSE, [&](CInvestInputDlg& d) {
        d.SetDlgItemText(IDC_INV_FEE, "800");
        Click(d, IDOK);
    });
    EXPECT_EQ(rights.m_nType, kInvestRights);
    EXPECT_FLOAT_EQ(rights.m_fAmount, 25);
    EXPECT_FLOAT_EQ(rights.m_fFee, 800);
}

// Selling what is held is allowed, also when an edited sell counts its own shares back.
TEST_F(InvestInputDlgTest, ASellUpToTheHoldingIsTaken)
{
    // Selling 400 of the 1000 leaves 600 held. The edit to 1000 passes because the 400 being
    // edited are added back: 600 + 400 = 1000.
    CInvestItem& sold = *Item(kInvestSell, kDay0 + 600, m_2330, 55, 400, 22000);
    m_account.InsertItem(&sold);
    m_account.Recalculate();
    const INT_PTR result = Run(sold, FALSE, [&](CInvestInputDlg& d) {
        d.SetDlgItemText(IDC_INV_QUANTITY, "1000");
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FLOAT_EQ(sold.m_fQuantity, 1000);
    // The amount follows the new quantity at the item's own price, 55 x 1000, not at the live 50.
    EXPECT_FLOAT_EQ(sold.m_fAmount, 55000);
}

// The "鍵" button opens the wizard empty; what it chooses is shown as a typed code is.
TEST_F(InvestInputDlgTest, TheKeyboardButtonsChoiceBecomesTheSheetsSecurity)
{
    m_1101->GetReport().fLast = 31.5f;
    int asked = 0;
    // The replaced handler is kept and put back at the end. The lambda refers to the local
    // counter, so it must not stay installed after the test returns.
    const KeyboardWizardFn previous = SetKeyboardWizard(
        [&](CWnd&, UINT nChar, UINT, UINT nFlags, int kinds, BOOL, tagKBD_WIZARD_CHOICE& choice) {
            ++asked;
            EXPECT_EQ(nChar, 0u);
            EXPECT_EQ(nFlags, KBD_OPEN_EMPTY);
            EXPECT_EQ(kinds, KBD_STK);
            choice.nKind = KBD_STK;
            choice.stk = m_1101;
            return true;
        });
    // It has no security, so the code, name and price read below can only come from the wizard's
    // choice.
    CInvestItem item;
    item.m_nType = kInvestBuy;
    Run(item, TRUE, [&](CInvestInputDlg& d) {
        Click(d, IDC_INV_KEYBOARD);
        EXPECT_EQ(d.GetStk(), m_1101);
        EXPECT_EQ(Text(d, IDC_INV_CODE), "1101");
        EXPECT_EQ(Text(d, IDC_INV_NAME), "台泥");
        EXPECT_EQ(Text(d, IDC_INV_PRICE), "31.50");
        d.EndDialog(IDCANCEL);
    });
    SetKeyboardWizard(previous);
    EXPECT_EQ(asked, 1);
}

}  // namespace
