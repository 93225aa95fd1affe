// The account chooser other windows open and the risk report of an account's holdings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "InvestDialogsTestSupport.h"
#include "foundation/ProgramObject.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestPwdDlg.h"
#include "invest/dialogs/InvestRiskDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "res/InvestDialogRes.h"

using namespace invtest;

namespace {

// Runs the account chooser and the risk report modally over a book of accounts installed as the
// program's CInvesterArray. The chooser takes no account, so the book has to be installed before
// it opens. The risk fixture builds on the same set-up and adds five day bars for each of two
// securities; its Account makes holdings with known trade dates, and its Rows runs the report and
// copies out the list and the summary. Accounts are added to m_accounts, and tests keep plain
// pointers to them.
class InvestPwdDlgTest : public InvestFixture {
protected:
    // The book is installed after the base is ready and removed before the base goes, so it is not
    // reachable through CProgramObject outside that span.
    void SetUp() override
    {
        InvestFixture::SetUp();
        CProgramObject<CInvesterArray>::Install(&m_accounts);
    }
    // The hook is cleared first, so no test's lambda can run during the rest of the tear-down.
    void TearDown() override
    {
        CDialog::SetModalHook({});
        CProgramObject<CInvesterArray>::Remove(&m_accounts);
        InvestFixture::TearDown();
    }
};

// The chooser verifies a password and names the account, but leaves its lock as it was; opening
// the account is up to the caller.
TEST_F(InvestPwdDlgTest, ListsTheAccountsInOrderAndChecksThePasswordWithoutOpeningTheAccount)
{
    // "Zeta" is added before "Alpha", so a list sorted by name would fail the order check.
    CInvester* first = m_accounts.AddAccount("Zeta", "");
    CInvester* safe = m_accounts.AddAccount("Alpha", "pw1");
    safe->m_bLocked = TRUE;
    std::vector<std::string> names;
    bool refusedStaysOpen = false;
    CInvestPwdDlg dialog;
    const INT_PTR result = RunModal(dialog, [&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(IDC_PWD_ACCOUNT));
        for (int i = 0; i < combo->GetCount(); ++i) {
            std::string name;
            combo->GetLBText(i, name);
            names.push_back(name);
        }
        // The first row is chosen from the start, which is why a plain OK is enough for the second
        // dialog below.
        EXPECT_EQ(combo->GetCurSel(), 0);
        EXPECT_EQ(Text(d, IDC_PWD_NOTE), "");
        Choose(d, IDC_PWD_ACCOUNT, 1);
        d.SetDlgItemText(IDC_PWD_PASSWORD, "wrong");
        // Drops earlier messages, so the one read after the click comes from this refusal.
        GetRecordingUiSink().Clear();
        Click(d, IDOK);
        refusedStaysOpen = StaysOpen(d) && LastMessage() == LoadResString(IDS_INV_WRONG_PASSWORD);
        // Typed into the same running dialog: a wrong password costs nothing but another try.
        d.SetDlgItemText(IDC_PWD_PASSWORD, "pw1");
        Click(d, IDOK);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "Alpha"}));
    EXPECT_TRUE(refusedStaysOpen);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.GetAccount(), safe);
    EXPECT_TRUE(safe->m_bLocked);

    // An account without a password needs none; a refused choice then cancelled gives none.
    CInvestPwdDlg plain;
    EXPECT_EQ(RunModal(plain, [](CDialog& d) { Click(d, IDOK); }), IDOK);
    EXPECT_EQ(plain.GetAccount(), first);
    CInvestPwdDlg cancelled;
    RunModal(cancelled, [](CDialog& d) {
        // Row 1 has a password and none is typed, so OK is refused. The account that was chosen
        // must not remain as the dialog's answer.
        Choose(d, IDC_PWD_ACCOUNT, 1);
        Click(d, IDOK);
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(cancelled.GetAccount(), nullptr);
}

// Inherits the chooser's fixture for its installed book, not for its tests.
class InvestRiskDlgTest : public InvestPwdDlgTest {
protected:
    // Both securities get the same bars and a last price of 10, equal to the buy price used in
    // Account, so the floating profit is 0 and the highs and lows alone make the difference.
    void SetUp() override
    {
        InvestPwdDlgTest::SetUp();
        // One entry a day from 2 to 6 March. From 3 March the highest high is 15 and the lowest
        // low 7; from 5 March the highest high is 13. The high of 12 on 2 March lies before the
        // first buy.
        const float highs[] = {12, 15, 11, 13, 10}, lows[] = {9, 8, 7, 9, 9};
        for (const StkHandle& stk : {m_2330, m_future}) {
            // Stored under the security's label and the day period, the key the bars have to be
            // found by.
            std::vector<tagHISDATA>& bars = m_link.storedBars[{stk->GetStkLabel(), PERIOD_DAY}];
            for (int d = 0; d < 5; ++d)
                bars.push_back(MakeBar(LocalTime(2026, 3, 2 + d), 10, highs[d], lows[d], 10, 1, 10));
            stk->GetReport().fLast = 10;
        }
    }
    // Bought on 3 March and again on 5 March, in a stock account (long) or a futures one (short).
    CInvester* Account(const std::string& name, const StkHandle& stk, int direction)
    {
        CInvester* account = m_accounts.AddAccount(name, "");
        // The kind follows the direction, so a short holding sits in a futures account.
        account->m_nKind = direction == kInvestShort ? kInvestFuturesAccount : kInvestStockAccount;
        account->InsertItem(Item(kInvestDeposit, LocalTime(2026, 3, 1), nullptr, 0, 0, 100000));
        // Two buys of 1000 at 10 make 2000 shares worth 20000 and leave 80000 of the deposit, so
        // the position is 20% of 100000.
        account->InsertItem(Item(kInvestBuy, LocalTime(2026, 3, 3, 10), stk, 10, 1000, 10000, 0, direction));
        account->InsertItem(Item(kInvestBuy, LocalTime(2026, 3, 5, 10), stk, 10, 1000, 10000, 0, direction));
        account->Recalculate();
        return account;
    }
    // The rows' cells with the mode chosen as the user does.
    std::vector<std::vector<std::string>> Rows(CInvester* account, int radio, std::vector<int>* widths = nullptr,
                                               int* clientWidth = nullptr)
    {
        std::vector<std::vector<std::string>> rows;
        CInvestRiskDlg dialog;
        // Given before the dialog runs, because the report is filled for this account.
        dialog.SetAccount(account);
        RunModal(dialog, [&](CDialog& d) {
            // The click refills the list for the chosen starting point, so the rows are read after
            // it.
            Click(d, radio);
            CListCtrl& list = dialog.GetList();
            for (int row = 0; row < list.GetItemCount(); ++row) {
                std::vector<std::string> cells;
                for (int column = 0; column < CInvestRiskDlg::kColumns; ++column)
                    cells.push_back(list.GetItemText(row, column));
                rows.push_back(cells);
            }
            // Callers that pass no vector skip the loop altogether.
            for (int column = 0; widths && column < CInvestRiskDlg::kColumns; ++column)
                widths->push_back(list.GetColumnWidth(column));
            // Measured inside the hook, while the dialog still has a window.
            CRect client;
            d.GetClientRect(&client);
            if (clientWidth) *clientWidth = client.Width();
            m_summary = Text(d, IDC_RISK_SUMMARY);
            d.EndDialog(IDCANCEL);
        });
        return rows;
    }

    // Holds the stored day bars and lives as long as the test, so each report a test opens reads
    // the same ones.
    CTestHisLink m_link;
    // Text of the summary from the latest Rows call; the next call overwrites it.
    std::string m_summary;
};

TEST_F(InvestRiskDlgTest, TheHighAndDrawdownAreMeasuredFromTheLastTradeOrTheFirstBuy)
{
    CInvester* longs = Account("Long", m_2330, kInvestLong);
    CInvester* shorts = Account("Short", m_future, kInvestShort);
    // From the last trade the high is 13 and 10 / 13 - 1 is -23.1%; from the first buy it is 15
    // and -33.3%. For the short the low is 7: the price has risen by 10 / 7 - 1 = 42.9% against
    // it, shown as negative.
    const struct {
        CInvester* account;
        int radio;
        std::vector<std::string> row;
    } cases[] = {
        {longs, IDC_RISK_FROM_LAST, {"台積電", "26/03/05", "20000(20.0%)", "0.00", "10.000(0.0%)", "13.000(-23.1%)"}},
        {longs, IDC_RISK_FROM_FIRST, {"台積電", "26/03/03", "20000(20.0%)", "0.00", "10.000(0.0%)", "15.000(-33.3%)"}},
        // Short: the lowest low, and the drawdown of the opposite sign.
        {shorts, IDC_RISK_FROM_FIRST, {"台指期", "26/03/03", "20000(", "0.00", "10.000(0.0%)", "7.000(-42.9%)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account->m_strName + " " + std::to_string(c.radio));
        const auto rows = Rows(c.account, c.radio);
        ASSERT_EQ(rows.size(), 1u);
        // Compares just as many characters as the expected cell has, so the short's "20000("
        // leaves its percentage unchecked.
        for (int column = 0; column < CInvestRiskDlg::kColumns; ++column)
            EXPECT_EQ(rows[0][column].substr(0, c.row[column].size()), c.row[column]) << column;
    }
}

TEST_F(InvestRiskDlgTest, TheSummaryAndColumnsFollowTheirFormats)
{
    // The round trip in m_1101 costs 10000 and brings 12000. Cash is 100000 - 20000 - 10000 +
    // 12000 = 82000, with the 20000 held that makes 102000, and the 2000 gained is all past
    // profit.
    CInvester* account = Account("Long", m_2330, kInvestLong);
    account->InsertItem(Item(kInvestBuy, LocalTime(2026, 3, 5, 11), m_1101, 10, 1000, 10000));
    account->InsertItem(Item(kInvestSell, LocalTime(2026, 3, 5, 12), m_1101, 12, 1000, 12000));
    account->Recalculate();
    std::vector<int> widths;
    int clientWidth = 0;
    const auto rows = Rows(account, IDC_RISK_FROM_LAST, &widths, &clientWidth);
    EXPECT_EQ(rows.size(), 1u);  // the holding sold to 0 is not listed
    EXPECT_EQ(m_summary,
              "當前股票市值:      20000.00  現金餘額:      82000.00\r\n"
              "股票現金合計:     102000.00  浮動盈虧:          0.00\r\n"
              "歷史盈虧:           2000.00  總盈虧:         2000.00");
    // Three columns are 20 narrower and three 20 wider than a sixth of the width, so together they
    // still add up to six units.
    const int unit = (clientWidth - CInvestRiskDlg::kListMargin) / 6;
    EXPECT_EQ(widths, (std::vector<int>{unit - 20, unit - 20, unit + 20, unit - 20, unit + 20, unit + 20}));
}

// The account has no transactions at all, so the report must cope with a total of zero when it
// works out its figures.
TEST_F(InvestRiskDlgTest, AnAccountWithoutHoldingsShowsNoRowsAndAZeroSummary)
{
    CInvester* account = m_accounts.AddAccount("Empty", "");
    EXPECT_TRUE(Rows(account, IDC_RISK_FROM_FIRST).empty());
    EXPECT_EQ(m_summary.substr(0, m_summary.find("\r\n")), "當前股票市值:          0.00  現金餘額:          0.00");
}

}  // namespace
