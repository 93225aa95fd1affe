// The issue-price dialog over a history store in a temporary folder: the proposed issue date,
// what OK writes into the finance record and the first-day bar, and what it leaves alone.
#include "analysis/market/dialogs/IPOEditDlg.h"

#include <gtest/gtest.h>

#include <functional>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "history/HisStoreLink.h"
#include "history/TickWriter.h"
#include "history/tests/HisStoreFixture.h"
#include "quotelist/QuoteListTools.h"
#include "res/AnalysisToolsRes.h"

namespace {

using dlgtest::Text;

// The fixture connects the history store to the program through a link and gives the market a type
// with one block. Tests store daily bars, run the dialog over m_stk, then read the bars and the
// finance record back.
class IPOEditDlgTest : public HisStoreTest {
protected:
    IPOEditDlgTest()
    {
        OpenBlockFile(0);
        // The link in use until now is returned and kept, so that the destructor can put it back.
        m_previous = SetStkHisLink(&m_link);
        m_type.AddBlock("上市股票")->m_nIndexUnit = 1000;
        m_market->SetType(&m_type);
        m_stk->SetCategoryKey(0);
    }
    ~IPOEditDlgTest() override
    {
        // The market and the global link must let go of m_type and m_link here, because both
        // members are destroyed right after this body, before the base class.
        m_market->SetType(nullptr);
        SetStkHisLink(m_previous);
    }

    // Every bar is made with the price 20, which sets it apart from the issue price 10 written by
    // the dialog. A failed assertion leaves only this helper, not the test that called it.
    void Store(const StkHandle& stk, const std::vector<time32_t>& days)
    {
        std::vector<tagHISDATA> bars;
        for (const time32_t day : days) bars.push_back(MakeBar(day, 20));
        ASSERT_EQ(SaveHisData(*stk, bars.data(), static_cast<int>(bars.size()), PERIOD_DAY, HIS_SAVE_REPLACE, 32, 0, 0, 0),
                  static_cast<int>(bars.size()));
    }
    // The value in the first slot gives the security a finance record of its own, while its issue
    // price stays 0.
    void GiveFinance()
    {
        tagFINANCE_DATA finance{};
        finance.fValue[0] = 1;
        m_stk->SetFinance(finance);
    }
    // Runs the dialog of m_stk: work sees it open and presses a button.
    INT_PTR Run(const std::function<void(CDialog&)>& work)
    {
        // A new dialog object is made for each run, so whatever carries over from one run to the
        // next is not held in the object.
        CIPOEditDlg dlg;
        dlg.m_stk = m_stk;
        return dlgtest::RunModal(dlg, work);
    }
    // The dialog remembers its choices between openings, so tests that press OK set both boxes and
    // do not rely on how they start.
    static void SetChoices(CDialog& d, bool finance, bool bar)
    {
        d.CheckDlgButton(IDC_IPO_TO_FINANCE, finance ? BST_CHECKED : BST_UNCHECKED);
        d.CheckDlgButton(IDC_IPO_FIRST_BAR, bar ? BST_CHECKED : BST_UNCHECKED);
    }

    // The link refers to the writer, so the writer is declared first and destroyed after it.
    CTickWriter m_writer;
    CHisStoreLink m_link{m_writer};
    CStkHisLink* m_previous = nullptr;
    CStkType m_type{"TW", 0};
};

// 2024-03-11 is a Monday.
TEST_F(IPOEditDlgTest, TheProposedDateIsTheTradingDayBeforeTheFirstBar)
{
    // The day before Monday the 11th is a Sunday. Going back over the weekend gives Friday the
    // 8th.
    Store(m_stk, {WallDay(2024, 3, 11), WallDay(2024, 3, 12)});
    Run([](CDialog& d) {
        EXPECT_EQ(dlgtest::PickerDate(d, IDC_IPO_DATE), 20240308) << "without an index: the Friday before";
        EXPECT_EQ(Text(d, IDC_IPO_PRICE), "10");
        EXPECT_EQ(Text(d, IDC_IPO_VOLUME), "5000");
        // The work has to end the dialog itself, since Run returns only when the modal dialog
        // closes.
        d.EndDialog(IDCANCEL);
    });

    const StkHandle index = AddStk("TWII");
    // The index has no bar on the 8th, as on a holiday. Its last day at or before that Friday is
    // the 7th, and the 11th is too late to count.
    Store(index, {WallDay(2024, 3, 6), WallDay(2024, 3, 7), WallDay(2024, 3, 11)});
    m_market->SetIndexStk(index);
    Run([](CDialog& d) {
        EXPECT_EQ(dlgtest::PickerDate(d, IDC_IPO_DATE), 20240307) << "the index's last day at or before";
        d.EndDialog(IDCANCEL);
    });
    m_market->SetIndexStk(nullptr);
}

TEST_F(IPOEditDlgTest, ARecordedIssueIsShownWithTheFewestDecimals)
{
    tagFINANCE_DATA finance{};
    // The finance constants count from 1 and the array from 0, hence the minus 1. Both values are
    // exact as floats, so the texts show no rounding.
    finance.fValue[kFinanceIssuePrice - 1] = 12.5f;
    finance.fValue[kFinanceIssuedLots - 1] = 3000.25f;
    m_stk->SetFinance(finance);
    Run([](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_IPO_PRICE), "12.5");
        EXPECT_EQ(Text(d, IDC_IPO_VOLUME), "3000.25");
        d.EndDialog(IDCANCEL);
    });
}

// The first-day bar: the price as open, high, low and close, the volume in trading units.
TEST_F(IPOEditDlgTest, OkStoresTheFirstDayBarAndTheFinanceRecord)
{
    struct Case {
        const char* volume;
        float bars;
        float amount;
    };
    // With 5000 the bar gets 5000 × 10 = 50000 units, and 50000 × 1000 × price 10 = 500000000 as
    // the amount. A volume that is no number counts as 0, and OK still stores the bar.
    for (const Case& c : {Case{"5000", 50000, 500000000}, Case{"很多", 0, 0}}) {
        Store(m_stk, {WallDay(2024, 3, 11)});
        GiveFinance();
        EXPECT_EQ(Run([&](CDialog& d) {
                      SetChoices(d, true, true);
                      d.SetDlgItemText(IDC_IPO_PRICE, "10");
                      d.SetDlgItemText(IDC_IPO_VOLUME, c.volume);
                      d.SendMessage(WM_COMMAND, IDOK);
                  }),
                  IDOK);
        const std::vector<tagHISDATA> stored = StoredBars(*m_stk, PERIOD_DAY);
        // The new bar of the 8th stands before the one of the 11th. The size is asserted first
        // because both elements are read below.
        ASSERT_EQ(stored.size(), 2u) << c.volume;
        const tagHISDATA& first = stored[0];
        EXPECT_EQ(first.time, WallDay(2024, 3, 8)) << "the day's start written as UTC";
        EXPECT_EQ(first.fOpen, 10);
        EXPECT_EQ(first.fHigh, 10);
        EXPECT_EQ(first.fLow, 10);
        EXPECT_EQ(first.fClose, 10);
        EXPECT_EQ(first.fVolume, c.bars) << c.volume;
        EXPECT_EQ(first.fAmount, c.amount) << c.volume;
        EXPECT_EQ(first.counts.nTrades, 0);
        EXPECT_EQ(stored[1].fClose, 20) << "the first traded day is kept";
        EXPECT_EQ(m_stk->GetFinanceValue(kFinanceIssuePrice), 10);
        // The record keeps the volume as typed, a tenth of the bar's: 50000 / 10 = 5000, and 0 in
        // the second case.
        EXPECT_EQ(m_stk->GetFinanceValue(kFinanceIssuedLots), c.bars / 10);
    }
}

TEST_F(IPOEditDlgTest, WithBothChoicesClearedOkChangesNothing)
{
    Store(m_stk, {WallDay(2024, 3, 11)});
    GiveFinance();
    // The flag is cleared after the preparation, so that only a change made by the dialog can set
    // it.
    m_market->SetFilesChanged(false);
    Run([](CDialog& d) {
        SetChoices(d, false, false);
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(StoredBars(*m_stk, PERIOD_DAY).size(), 1u);
    EXPECT_EQ(m_stk->GetFinanceValue(kFinanceIssuePrice), 0);
    EXPECT_FALSE(m_market->IsFilesChanged());
    // The choices are kept for the next opening.
    Run([](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_IPO_TO_FINANCE), static_cast<UINT>(BST_UNCHECKED));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_IPO_FIRST_BAR), static_cast<UINT>(BST_UNCHECKED));
        SetChoices(d, true, true);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

TEST_F(IPOEditDlgTest, APriceThatIsNoNumberKeepsTheDialogOpenAndASecurityWithoutFinanceGetsNone)
{
    Run([](CDialog& d) {
        SetChoices(d, true, false);
        d.SetDlgItemText(IDC_IPO_PRICE, "十元");
        d.SendMessage(WM_COMMAND, IDOK);
        // The first OK has already returned, so a visible window means it did not end the dialog.
        // The second OK, with 12, does.
        EXPECT_TRUE(d.IsWindowVisible()) << "refused";
        d.SetDlgItemText(IDC_IPO_PRICE, "12");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    // The finance box was ticked and OK accepted, yet no record is created for a security that had
    // none.
    EXPECT_FALSE(m_stk->HasOwnFinance());
    Run([](CDialog& d) {
        SetChoices(d, true, true);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

TEST_F(IPOEditDlgTest, TheQuoteListOpensTheDialog)
{
    ASSERT_TRUE(CQuoteListTools::Get().editIssuePrice);
    std::string caption;
    CDialog::SetModalHook([&](CDialog& d) {
        caption = d.GetWindowText();
        d.EndDialog(IDCANCEL);
    });
    CQuoteListTools::Get().editIssuePrice(m_stk);
    // The hook refers to the local caption, so it is removed before that string goes out of scope.
    CDialog::SetModalHook({});
    EXPECT_EQ(caption, "編輯發行價/發行量");
}

}  // namespace
