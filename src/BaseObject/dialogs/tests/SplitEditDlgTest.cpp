/*
 * Edits one day's ex-rights record through the dialog and checks what reaches the security, the
 * market's modified count, the reload broadcast and the recorded message boxes. Edit opens the
 * dialog for a day, and a callback types terms and clicks buttons; results are compared once the
 * modal run has ended. Typed values and stored values use different units, so the tests cover both
 * directions. The message sink and the broadcast target are shared beyond one test, which is why
 * SetUp prepares them and TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "BaseObject/dialogs/SplitEditDlg.h"
#include "DialogTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/SplitDialogRes.h"

namespace {

using dlgtest::Click;
using dlgtest::RunModal;
using dlgtest::Text;

// Ex-rights dates are kept as UTC midnight of the day.
time32_t UtcDay(int yyyymmdd)
{
    std::tm tm{};
    // Example: 20240306 gives year 2024 - 1900 = 124, month 20240306 / 100 % 100 - 1 = 2 and day
    // 6, as std::tm counts years from 1900 and months from 0.
    tm.tm_year = yyyymmdd / 10000 - 1900;
    tm.tm_mon = yyyymmdd / 100 % 100 - 1;
    tm.tm_mday = yyyymmdd % 100;
    return MkGmTime32(&tm);
}

tagSPLITDATA Split(int yyyymmdd, float bonus, float employee, float price, float cash)
{
    // The order is bonus, employee, price, cash, which is not the order of Terms below.
    return tagSPLITDATA{UtcDay(yyyymmdd), bonus, employee, price, cash};
}

// Texts as the user types them: the stock bonus in dollars on a ten-dollar share, the employee
// part in percent, cash and price as plain amounts. The initializer order is bonus, cash,
// employee, price.
struct Terms {
    const char* bonus;
    const char* cash;
    const char* employee;
    const char* price;
};

void EnterTerms(CDialog& d, const Terms& terms)
{
    d.SetDlgItemText(IDC_SPLIT_BONUS, terms.bonus);
    d.SetDlgItemText(IDC_SPLIT_CASH, terms.cash);
    d.SetDlgItemText(IDC_SPLIT_EMPLOYEE, terms.employee);
    d.SetDlgItemText(IDC_SPLIT_PRICE, terms.price);
}

// A security of the test market; message boxes are recorded and the reload broadcast counted.
class SplitEditDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stk->SetMarketIndex(0);
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        // The callback captures the fixture and keeps the kinds in order of arrival. It also
        // requires that a notice names no single security.
        SetStkReloadBroadcast([this](const tagSTK_RELOAD& notice) {
            broadcasts.push_back(notice.kind);
            EXPECT_EQ(notice.pStk, nullptr);
        });
    }
    void TearDown() override
    {
        // Must be dropped before the fixture goes away, since the callback holds a pointer to it.
        SetStkReloadBroadcast({});
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        GetRecordingUiSink().Clear();
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& call : GetRecordingUiSink().Calls()) texts.push_back(call.text);
        return texts;
    }

    INT_PTR Edit(int yyyymmdd, bool isNew, const std::function<void(CDialog&)>& work)
    {
        CSplitEditDlg dlg;
        // The time of 10:30 is deliberate input: records are kept at midnight, so the dialog has
        // to find and store them by day, not by exact time.
        dlg.SetRecord(stk, MakeTime(yyyymmdd, 103000));
        dlg.SetNewRecord(isNew);
        // Returns what ended the dialog. If the callback leaves it open, the modal run cancels it
        // and the result is IDCANCEL.
        return RunModal(dlg, work);
    }

    dlgtest::CTestMarket market;
    std::shared_ptr<CStk> stk = std::make_shared<CStk>();
    std::vector<EStkReload> broadcasts;
};

TEST_F(SplitEditDlgTest, TermsAreStoredPerShareOnTheDay)
{
    struct Case {
        Terms entered;
        tagSPLITDATA stored;
    };
    // Worked values: bonus 1 / 10 = 0.1 and employees 5 / 100 = 0.05 a share, while cash and price
    // are stored as typed. A text without a leading number, such as "abc", counts as 0.
    const Case cases[] = {
        {{"1", "", "", ""}, Split(20240306, 0.1f, 0, 0, 0)},          // one dollar of stock a ten-dollar share
        {{"", "", "5", "28.5"}, Split(20240306, 0, 0.05f, 28.5f, 0)},  // five percent to employees
        {{"", "2.5", "", ""}, Split(20240306, 0, 0, 0, 2.5f)},
        {{"abc", "1.2x", "", ""}, Split(20240306, 0, 0, 0, 1.2f)},     // leading numbers only
    };
    for (const Case& c : cases) {
        // Records, count and broadcasts are cleared for each case, as the checks below expect
        // exactly one of each.
        stk->SetSplits({});
        market.modified = 0;
        broadcasts.clear();
        const INT_PTR result = Edit(20240306, true, [&](CDialog& d) {
            EnterTerms(d, c.entered);
            Click(d, IDOK);
        });
        SCOPED_TRACE(c.entered.bonus + std::string("/") + c.entered.cash + "/" + c.entered.employee);
        EXPECT_EQ(result, IDOK);
        ASSERT_EQ(stk->GetSplits()->size(), 1u);
        // The list handle is held in a local for as long as split refers into the list.
        const CStk::SplitList splits = stk->GetSplits();
        const tagSPLITDATA& split = splits->front();
        EXPECT_EQ(split.time, c.stored.time);
        EXPECT_FLOAT_EQ(split.fBonusShares, c.stored.fBonusShares);
        EXPECT_FLOAT_EQ(split.fEmployeeShares, c.stored.fEmployeeShares);
        EXPECT_FLOAT_EQ(split.fSubscriptionPrice, c.stored.fSubscriptionPrice);
        EXPECT_FLOAT_EQ(split.fCashDividend, c.stored.fCashDividend);
        EXPECT_EQ(market.modified, 1);
        EXPECT_EQ(broadcasts, std::vector<EStkReload>{EStkReload::history});
        EXPECT_TRUE(BoxTexts().empty());
    }
}

TEST_F(SplitEditDlgTest, TheRecordOfTheDayIsShownAndReplaced)
{
    // The edited day is the second entry, so the test also shows that a replaced record keeps its
    // place in the list.
    stk->SetSplits({Split(20240701, 0.2f, 0, 0, 1), Split(20240306, 0.05f, 0.015f, 30, 1.5f)});
    std::vector<std::string> shown;
    const INT_PTR result = Edit(20240306, false, [&](CDialog& d) {
        for (int id : {IDC_SPLIT_BONUS, IDC_SPLIT_CASH, IDC_SPLIT_EMPLOYEE, IDC_SPLIT_PRICE})
            shown.push_back(Text(d, id));
        // Opposite conversion on display: 0.05 * 10 shows "0.5" and 0.015 * 100 shows "1.5".
        EnterTerms(d, {"", "3", "", ""});
        Click(d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"0.5", "1.5", "1.5", "30"}));
    ASSERT_EQ(stk->GetSplits()->size(), 2u);
    EXPECT_FLOAT_EQ(stk->GetSplits()->at(0).fBonusShares, 0.2f);  // the other day is left alone
    EXPECT_EQ(stk->GetSplits()->at(1).time, UtcDay(20240306));
    // A replacement takes over all four fields: the emptied bonus becomes 0 and the old 0.05 is
    // not kept.
    EXPECT_FLOAT_EQ(stk->GetSplits()->at(1).fBonusShares, 0);
    EXPECT_FLOAT_EQ(stk->GetSplits()->at(1).fCashDividend, 3);
}

TEST_F(SplitEditDlgTest, ADayWithoutARecordShowsEmptyTexts)
{
    // The record lies one day before the day asked for and must not show through.
    stk->SetSplits({Split(20240306, 0.1f, 0, 0, 1)});
    std::vector<std::string> shown;
    Edit(20240307, true, [&](CDialog& d) {
        for (int id : {IDC_SPLIT_BONUS, IDC_SPLIT_CASH, IDC_SPLIT_EMPLOYEE, IDC_SPLIT_PRICE})
            shown.push_back(Text(d, id));
        EXPECT_EQ(dlgtest::PickerDate(d, IDC_SPLIT_DATE), 20240307);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"", "", "", ""}));
}

TEST_F(SplitEditDlgTest, ARecordWithoutTermsIsRefusedOrRemoved)
{
    // Only a subscription price: it does not count as a term.
    struct Case {
        const char* name;
        bool isNew;
        int answer;
        const char* message;
        INT_PTR result;  // IDCANCEL: the dialog stayed open until the hook left it
        size_t recordsLeft;
    };
    // When adding, the message only informs, so the IDYES answer changes nothing and the old
    // record stays. When modifying, the answer decides: IDNO keeps record and dialog, IDYES
    // removes the record and closes with IDOK.
    const Case cases[] = {
        {"adding", true, IDYES, "請輸入除權訊息!", IDCANCEL, 1},
        {"modifying, kept", false, IDNO, "是否移除該日除權?", IDCANCEL, 1},
        {"modifying, removed", false, IDYES, "是否移除該日除權?", IDOK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stk->SetSplits({Split(20240306, 0.1f, 0, 0, 0)});
        market.modified = 0;
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        const INT_PTR result = Edit(20240306, c.isNew, [&](CDialog& d) {
            // All of these count as no term: a zero, a blank, and 0.000001 percent, which is a
            // share of only 0.00000001.
            EnterTerms(d, {"0", " ", "0.000001", "25"});
            Click(d, IDOK);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.message});
        EXPECT_EQ(stk->GetSplits()->size(), c.recordsLeft);
        // The market is marked modified only when the record was really removed.
        EXPECT_EQ(market.modified, c.result == IDOK ? 1 : 0);
    }
}

TEST_F(SplitEditDlgTest, GuessMakesTheOpenMeetThePreviousClose)
{
    struct Case {
        const char* name;
        int answer;
        int date;  // the day asked for
        std::vector<tagHISDATA> bars;
        const char* bonus;  // 1711 afterwards
        const char* cash;   // 1712 afterwards
    };
    using dlgtest::DayBar;
    // The gap is the previous close against the open of the bar on or after the day. 100 to 95
    // gives cash 100 - 95 = 5; 100 to 80 gives a bonus of (100 / 80 - 1) * 10 = 2.5. The field not
    // guessed is emptied. Without a previous bar, a bar on or after the day, a nonzero open or a
    // yes from the user, both fields keep the 7 and 8 typed before.
    const Case cases[] = {
        {"small gap: cash dividend", IDYES, 20240306, {DayBar(20240305, 99, 100), DayBar(20240306, 95, 96)}, "", "5"},
        {"large gap: stock dividend", IDYES, 20240306, {DayBar(20240305, 99, 100), DayBar(20240306, 80, 81)},
         "2.5000", ""},
        {"a holiday takes the next bar", IDYES, 20240302, {DayBar(20240301, 99, 100), DayBar(20240304, 95, 96)},
         "", "5"},
        {"the first bar", IDYES, 20240305, {DayBar(20240305, 99, 100), DayBar(20240306, 95, 96)}, "7", "8"},
        {"after the last bar", IDYES, 20240310, {DayBar(20240305, 99, 100), DayBar(20240306, 95, 96)}, "7", "8"},
        {"no bars", IDYES, 20240306, {}, "7", "8"},
        {"an open of 0", IDYES, 20240306, {DayBar(20240305, 99, 100), DayBar(20240306, 0, 96)}, "7", "8"},
        {"the user declines", IDNO, 20240306, {DayBar(20240305, 99, 100), DayBar(20240306, 95, 96)}, "7", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        market.storedBars[PERIOD_DAY] = c.bars;
        // Releases the daily bars held from the previous case, so that the guess works on the bars
        // just put in the market.
        stk->FreePeriodData(PERIOD_DAY);
        stk->SetSplits({});
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(c.answer);
        std::string bonus;
        std::string cash;
        const INT_PTR result = Edit(c.date, true, [&](CDialog& d) {
            EnterTerms(d, {"7", "8", "", ""});
            Click(d, IDC_SPLIT_GUESS);
            bonus = Text(d, IDC_SPLIT_BONUS);
            cash = Text(d, IDC_SPLIT_CASH);
        });
        // The callback clicks only the guess button, so the dialog is still open when it returns.
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(bonus, c.bonus);
        EXPECT_EQ(cash, c.cash);
        // One yes/no question in each case, also where the bars allow no guess: a guess that
        // cannot be made adds no second message.
        ASSERT_EQ(GetRecordingUiSink().Calls().size(), 1u);
        EXPECT_EQ(GetRecordingUiSink().Calls()[0].type & MB_YESNO, MB_YESNO);
        EXPECT_TRUE(stk->GetSplits()->empty());  // nothing is stored until OK
    }
}

}  // namespace
