// The check pass: what fires, when it fires again, what it skips and what it tells the windows.
#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>

#include "Wfl/FncRunner.h"
#include "Wfl/PublishedValues.h"
#include "alerts/AlertMessages.h"
#include "alerts/AlertRecord.h"
#include "alerts/AlertRecordCells.h"
#include "alerts/AlertSignals.h"
#include "alerts/AlertWorker.h"
#include "alerts/tests/AlertTestSupport.h"
#include "app/ShellMessages.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionGroup.h"
#include "screening/ConditionParam.h"
#include "screening/ExplFml.h"

namespace {


// One row of the table below: upper and lower become the condition's two parameters, price and
// change become the quote. A parameter of 0 switches that side off.
struct tagQUOTE_CASE {
    const char* name;
    int kind;
    float upper, lower;
    float price, change;
    bool fires;
};

// Pins how far short of a limit still counts. For prices 0.00003 short fires and 0.0001 does not;
// for changes 0.003 short fires and 0.01 does not. The lower change limit is given as a positive
// number, so 3 is compared with -3, and an upper change limit of 0.001 counts as unset, even at a
// change of 5.
TEST_F(AlertTest, PriceAndChangeAlertsFireWithinTheirTolerances)
{
    const tagQUOTE_CASE cases[] = {
        {"upper 10 at 9.99997", ALERT_PRICE, 10, 0, 9.99997f, 0, true},
        {"upper 10 at 9.9999", ALERT_PRICE, 10, 0, 9.9999f, 0, false},
        {"upper 10 at 12", ALERT_PRICE, 10, 0, 12, 0, true},
        {"lower 9 at 9.00003", ALERT_PRICE, 0, 9, 9.00003f, 0, true},
        {"lower 9 at 9.0001", ALERT_PRICE, 0, 9, 9.0001f, 0, false},
        {"both 0", ALERT_PRICE, 0, 0, 5, 0, false},
        {"change upper 2 at 1.997", ALERT_CHANGE, 2, 0, 10, 1.997f, true},
        {"change upper 0.001 never", ALERT_CHANGE, 0.001f, 0, 10, 5, false},
        {"change lower 3 at -2.997", ALERT_CHANGE, 0, 3, 10, -2.997f, true},
        {"change lower 3 at -2.99", ALERT_CHANGE, 0, 3, 10, -2.99f, false},
    };
    for (const tagQUOTE_CASE& c : cases) {
        CAlert alerts;
        // The row's index makes the code, Q0 to Q9, and the alert set is new for each row, so no
        // row sees the records or hit times of another.
        const StkHandle stk = AddStk(std::string("Q") + std::to_string(&c - cases));
        Quote(stk, c.price, c.change);
        AddCondition(alerts, c.kind, c.name, {stk}, {c.upper, c.lower});
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize(), c.fires ? 1 : 0) << c.name;
    }
}

TEST_F(AlertTest, AFiredRecordCarriesConditionSecurityPriceAndTheCurrentTime)
{
    const StkHandle stk = AddStk("2330", 11);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "above 10", {stk}, {10, 0});
    // An assertion that stops the test, because the next line dereferences record 0.
    ASSERT_EQ(Pass(), 1);
    const CAlertRecord& record = *m_alerts.GetRecords().GetRecord(0);
    EXPECT_EQ(record.m_wpCondition.lock().get(), &condition);
    EXPECT_EQ(record.m_strConditionName, "above 10");
    EXPECT_EQ(record.m_spStk, stk);
    EXPECT_FLOAT_EQ(record.m_fPrice, 11);
    // Exact equality works only while the test clock stands still between the pass and this line.
    EXPECT_EQ(record.m_tTime, Time32Now());
    EXPECT_EQ(condition.m_nRecordCount, 1);
    EXPECT_EQ(condition.GetStk(0)->m_tLastHit, Time32Now());
    // A new record is both queued and counted, so the two must agree after the pass.
    EXPECT_EQ(m_alerts.m_newRecords.size(), 1u);
    EXPECT_EQ(m_alerts.m_nNewRecordCount, 1);
    EXPECT_EQ(m_alerts.m_bModified, 1);
}

TEST_F(AlertTest, WithoutRepeatASecurityFiresOnceADayWithRepeatAgainAfterAPassThatDidNotHold)
{
    for (const bool repeat : {false, true}) {
        // The previous round leaves the clock on the following day, so each round sets it back.
        CTestClock::Set(At(2026, 3, 2, 10, 0));
        CAlert alerts;
        const StkHandle stk = AddStk(repeat ? "R" : "N", 11);
        CAlertCondition& condition = AddCondition(alerts, ALERT_PRICE, "above 10", {stk}, {10, 0});
        if (repeat) condition.SetFlags(condition.GetFlags() | ALERT_FLAG_REPEAT);
        std::vector<int> fires;
        // At 11 both rounds fire and at 11.5 neither does, since the condition has held since the
        // last hit. The pass at 9 does not hold, which arms the repeating condition again, so only
        // that one fires at the second 11.
        for (const float price : {11.0f, 11.5f, 9.0f, 11.0f}) {
            Later(60);
            Quote(stk, price);
            const int before = alerts.GetRecords().GetSize();
            alerts.Check();
            fires.push_back(alerts.GetRecords().GetSize() - before);
        }
        EXPECT_EQ(fires, repeat ? (std::vector<int>{1, 0, 0, 1}) : (std::vector<int>{1, 0, 0, 0})) << repeat;
        // The next trading day it is armed again.
        CTestClock::Set(At(2026, 3, 3, 9, 30));
        Quote(stk, 11);
        // The first day's records stay in the set, so the test counts the increase and not the
        // total.
        const int before = alerts.GetRecords().GetSize();
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize() - before, 1) << repeat;
    }
}

// Times are hour and minute written as one number, and the end minute is included: with 930 to
// 1130 the alert fires at 11:30 but not at 11:31. An end of 0 leaves the window open, so 930 to 0
// still fires at 13:25.
TEST_F(AlertTest, ATimeWindowSkipsTheConditionOutsideIt)
{
    struct {
        int start, end;
        time32_t at;
        bool fires;
    } cases[] = {
        {930, 1130, At(2026, 3, 2, 11, 31), false},
        {930, 1130, At(2026, 3, 2, 11, 30), true},
        {930, 1130, At(2026, 3, 2, 9, 29), false},
        {930, 0, At(2026, 3, 2, 13, 25), true},
    };
    for (const auto& c : cases) {
        CTestClock::Set(c.at);
        CAlert alerts;
        // The four times differ, so each case gets a security of its own.
        const StkHandle stk = AddStk("T" + std::to_string(c.at), 11);
        CAlertCondition& condition = AddCondition(alerts, ALERT_PRICE, "window", {stk}, {10, 0});
        condition.SetFlags(condition.GetFlags() | ALERT_FLAG_TIME_WINDOW);
        condition.m_nStartTime = c.start;
        condition.m_nEndTime = c.end;
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize(), c.fires ? 1 : 0) << c.start << "-" << c.end << " at " << c.at;
    }
}

// The clock does not move between the two passes. Comparing times alone would take the quote of 11
// as already tested and lose the alert until another quote came.
TEST_F(AlertTest, AQuoteInThePassesOwnSecondIsTestedByTheNextPass)
{
    const StkHandle stk = AddStk("2330", 9);
    AddCondition(m_alerts, ALERT_PRICE, "above 10", {stk}, {10, 0});
    EXPECT_EQ(Pass(), 0);
    // Same second: the store's time has not moved, its count has.
    Quote(stk, 11);
    EXPECT_EQ(Pass(), 1);
}

TEST_F(AlertTest, AnUnchangedStoreOrAnOldQuoteIsNotTestedAgainUnlessForcedOrUninterrupted)
{
    const StkHandle quiet = AddStk("1101", 9);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "above 10", {quiet}, {10, 0});
    EXPECT_EQ(Pass(), 0);
    Later(5);
    // Writing to the report directly leaves the store unaware of the change, so the next pass
    // finds nothing new although the price is now above the limit.
    quiet->GetReport().fLast = 11;  // changed without a quote notice
    EXPECT_EQ(Pass(), 0);
    // The check time is still that of the first pass, five seconds back. This tells a pass that
    // stopped early from one that tested the security and found no hit.
    EXPECT_EQ(condition.GetStk(0)->m_tLastCheck, Time32Now() - 5) << "the pass ended before any condition";
    // Forcing runs one pass over an unchanged store; the pass clears the flag itself, so it must
    // be set again for each forced pass.
    m_alerts.m_bForceCheck = 1;
    EXPECT_EQ(Pass(), 1);
    EXPECT_EQ(m_alerts.m_bForceCheck, 0);

    // Another security's quote runs the pass, but this one's quote is older than its last test.
    const StkHandle other = AddStk("1102", 9);
    // The second parameter is the lower limit, so 11 is a hit for 12. The new condition has not
    // tested this security before, and so the first pass takes even its old quote.
    CAlertCondition& uninterrupted = AddCondition(m_alerts, ALERT_PRICE, "below 12", {quiet}, {0, 12});
    EXPECT_EQ(Pass(), 1);
    Later(5);
    Quote(other, 9);
    // Clearing the hit time lifts the once-a-day block, which leaves the age of the quote as the
    // only reason for the following 0.
    uninterrupted.GetStk(0)->m_tLastHit = 0;
    EXPECT_EQ(Pass(), 0);
    // With this flag an old quote is tested again. The quote of 1102 is still needed to give the
    // store something new.
    uninterrupted.SetFlags(uninterrupted.GetFlags() | ALERT_FLAG_UNINTERRUPTED);
    Later(5);
    Quote(other, 9);
    EXPECT_EQ(Pass(), 1);
}

// A price of 0 lies below the limit of 5 and would be a hit if it were compared. The flag rules
// out the age of the quote as the reason for the 0.
TEST_F(AlertTest, ASecurityWithoutAPriceNeverFiresEvenUninterrupted)
{
    const StkHandle untraded = AddStk("9999", 0);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "below 5", {untraded}, {0, 5});
    condition.SetFlags(condition.GetFlags() | ALERT_FLAG_UNINTERRUPTED);
    EXPECT_EQ(Pass(), 0);
}

// The same price and limit fire without the flag, so the flag alone accounts for the 0.
TEST_F(AlertTest, ADisabledConditionIsSkipped)
{
    const StkHandle stk = AddStk("2330", 11);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "above 10", {stk}, {10, 0});
    condition.SetFlags(condition.GetFlags() | ALERT_FLAG_DISABLED);
    EXPECT_EQ(Pass(), 0);
}

// For a formula on day bars the hit time is the bar's time, not the time of the pass. It is saved
// with the set, which is what keeps a restarted program from firing again on the same bar.
TEST_F(AlertTest, AFormulaAlertOnDayBarsFiresOncePerBarAlsoAfterARestart)
{
    AddFormula("ABOVE", 1, "X: CLOSE > 10;");
    const StkHandle stk = AddStk("2330", 11);
    stk->SetDayHisData(DayBars({9, 9, 11}, At(2026, 3, 2, 13, 30)));
    AddFormulaCondition(m_alerts, ALERT_SCREENING, "ABOVE", {stk});
    ASSERT_EQ(Pass(), 1);
    EXPECT_EQ(m_alerts.GetCondition(0)->GetStk(0)->m_tLastHit, At(2026, 3, 2, 13, 30)) << "the bar's time";
    // Save writes to the folder set here, so it must be the one that the restarted set loads from.
    m_alerts.SetFolder(m_dir.Path() + "/");
    ASSERT_EQ(m_alerts.Save(), 1);

    CAlert restarted;
    restarted.Load(m_dir.Path() + "/", Lookups());
    ASSERT_EQ(restarted.GetSize(), 1);
    Later(60);
    // The new quote makes the pass test the security again, and the formula still holds. The one
    // record expected below is therefore the loaded one, with no second beside it.
    Quote(stk, 11.5f);
    restarted.Check();
    EXPECT_EQ(restarted.GetRecords().GetSize(), 1) << "only the stored record";
}

// The last close of 11 meets the entry line (above 10) but not the exit line (below 5), so the
// record carries a single signal. Bar and signals together identify a fire: a later quote that
// changes neither must not fire again, even with the repeat flag.
TEST_F(AlertTest, ATradingSystemAlertFiresItsSignalsOncePerBarAndSignal)
{
    AddFormula("CROSS10", 2, "ENTERLONG: CLOSE > 10; EXITLONG: CLOSE < 5;");
    const StkHandle stk = AddStk("2330", 11);
    stk->SetDayHisData(DayBars({9, 9, 11}, At(2026, 3, 2, 13, 30)));
    CAlertCondition& condition = AddFormulaCondition(m_alerts, ALERT_TRADE_SYSTEM, "CROSS10", {stk});
    condition.SetFlags(condition.GetFlags() | ALERT_FLAG_REPEAT);
    ASSERT_EQ(Pass(), 1);
    EXPECT_EQ(m_alerts.GetRecords().GetRecord(0)->m_nSignals, ALERT_SIGNAL_ENTERLONG);
    EXPECT_EQ(m_alerts.GetRecords().GetRecord(0)->GetOrderTypeText(), "( 買開 )");
    Later(60);
    Quote(stk, 11);
    EXPECT_EQ(Pass(), 0) << "the same bar and signals";
}

TEST_F(AlertTest, AScriptFailureEndsTheConditionForThePass)
{
    SetFormulaUiThread(GetCurrentThreadId());
    // Compiled as an indicator, whose lines take the script; the pass runs it all the same.
    AddFormula("SCRIPT", 0, "A: C; <%x = 1%> B: C;");
    // The alert looks its formula up as a trading system, type 2, so the unit compiled as type 0
    // is entered under that key too.
    m_units[{"SCRIPT", 2}] = m_units[{"SCRIPT", 0}];
    const StkHandle first = AddStk("2330", 11);
    const StkHandle second = AddStk("2317", 11);
    first->SetDayHisData(DayBars({9, 11}, At(2026, 3, 2, 13, 30)));
    second->SetDayHisData(DayBars({9, 11}, At(2026, 3, 2, 13, 30)));
    CAlertCondition& condition = AddFormulaCondition(m_alerts, ALERT_TRADE_SYSTEM, "SCRIPT", {first, second});
    EXPECT_EQ(Pass(), 0);
    // The first security was tested and the second was not, which separates a pass cut off by the
    // script from one that merely found no hit.
    EXPECT_GT(condition.GetStk(0)->m_tLastCheck, 0);
    EXPECT_EQ(condition.GetStk(1)->m_tLastCheck, 0) << "the second security was not tested";
    // Puts the shared thread setting back for later tests. The checks above use EXPECT so that
    // this line is reached even when one of them fails; an ASSERT would return before it.
    SetFormulaUiThread(0);
}

TEST_F(AlertTest, WithClearFirstTheOutputBlockHoldsOnlyThisPassesFires)
{
    CStkBlock& output = *SystemBlock(2);
    const StkHandle old = AddStk("0050", 1);
    output.AddStk(old, true);
    const StkHandle a = AddStk("2330", 11);
    const StkHandle b = AddStk("2317", 12);
    CAlertCondition& condition = AddCondition(m_alerts, ALERT_PRICE, "above 10", {a, b}, {10, 0});
    ASSERT_EQ(condition.m_pOutputBlock, &output) << "the default output block";
    condition.SetFlags(condition.GetFlags() | ALERT_FLAG_OUTPUT);
    for (const int clearFirst : {0, 1}) {
        tagALERT_PASS_PARAM param;
        param.options.bClearOutputFirst = clearFirst;
        // The set is given the address of a local of this loop, so it must be detached at the end
        // of the round, before that local goes away.
        m_alerts.SetPassParam(&param);
        output.ClearStks();
        output.AddStk(old, true);
        // Both securities fired in the first round. Clearing their hit times, together with the
        // forced check, lets them fire again in the second.
        condition.GetStk(0)->m_tLastHit = condition.GetStk(1)->m_tLastHit = 0;
        m_alerts.m_bForceCheck = 1;
        EXPECT_EQ(Pass(), 2);
        // Without clearing, the old member stays in front of the two new ones; with clearing, only
        // the two that fired remain.
        EXPECT_EQ(output.GetStks(), clearFirst ? (StkArray{a, b}) : (StkArray{old, a, b})) << clearFirst;
        EXPECT_EQ(m_alerts.m_bOutputBlockChanged, 1);
        m_alerts.SetPassParam(nullptr);
    }
}

// The closes are 8, 10 and 12, so the two-day average is (10 + 12) / 2 = 11: above 10.5 but not
// above 12. The screening formula holds because 12 is above 10, and the trading system because its
// entry line needs more than 10.
TEST_F(AlertTest, ACombinedConditionHoldsByItsGroupsAndTheirJoins)
{
    AddFormula("MA2", 0, "M: MA(CLOSE, 2);");
    AddFormula("UP", 1, "X: CLOSE > REF(CLOSE, 1);");
    AddFormula("BUY", 2, "ENTERLONG: CLOSE > 10;");
    AddFormula("CANDLE", 3, "X: CLOSE > OPEN - 1;");
    const StkHandle stk = AddStk("2330", 12);
    stk->SetDayHisData(DayBars({8, 10, 12}, At(2026, 3, 2, 13, 30)));
    const auto formulaCondition = [](int kind, const char* name, int line, int compare, float first) {
        auto condition = std::make_unique<CCondition>();
        condition->m_nKind = kind;
        condition->m_strText = name;
        condition->m_CondParam.m_nLine = line;
        condition->m_CondParam.m_nCompare = compare;
        condition->m_CondParam.m_fFirst = first;
        return condition;
    };
    struct {
        const char* name;
        int kind;
        const char* formula;
        int line, compare;
        float first;
        bool held;
    } cases[] = {
        {"indicator MA2 above 10", COND_INDICATOR, "MA2", 0, 0, 10.5f, true},
        {"indicator MA2 above 12", COND_INDICATOR, "MA2", 0, 0, 12, false},
        {"screening", COND_EXPLORATION, "UP", 0, 0, 0, true},
        {"trading system, its line 1", COND_TRADESYSTEM, "BUY", 1, 0, 0, true},
        {"trading system, every line", COND_TRADESYSTEM, "BUY", 0, 0, 0, true},
        {"candle", COND_CANDLESFORM, "CANDLE", 0, 0, 0, true},
        {"financial item 0", COND_FINANCE, "", 0, 1, 1, true},
        {"combined", COND_COMBINED, "INNER", 0, 0, 0, false},
        {"pattern", COND_PATTERN, "P", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        auto combined = std::make_shared<CCombineCondition>();
        combined->m_strName = c.name;
        auto* group = new CConditionGroup;
        // The group gets the raw pointer and the combined condition gets the group; nothing here
        // deletes either.
        group->Add(formulaCondition(c.kind, c.formula, c.line, c.compare, c.first).release());
        combined->Add(group);
        // Entered under its name before the alert condition is added, since that condition finds
        // it by name.
        m_combined[c.name] = combined;
        CAlert alerts;
        CAlertCondition& condition = AddFormulaCondition(alerts, ALERT_COMBINED, c.name, {stk});
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize(), c.held ? 1 : 0) << c.name;
        EXPECT_EQ(condition.m_spCombined, combined);
    }
    // Two groups: all of a group must hold, one group suffices.
    auto combined = std::make_shared<CCombineCondition>();
    combined->m_strName = "JOINED";
    // With 0 one group that holds is enough. The first group fails because its average of 11 is
    // not above 12, although its screening formula holds. The second needs only one condition and
    // has it in the trading system, so the alert fires.
    combined->m_bMatchAll = 0;
    auto* failing = new CConditionGroup;
    failing->Add(formulaCondition(COND_EXPLORATION, "UP", 0, 0, 0).release());
    failing->Add(formulaCondition(COND_INDICATOR, "MA2", 0, 0, 12).release());
    auto* holding = new CConditionGroup;
    holding->m_bMatchAll = 0;
    holding->Add(formulaCondition(COND_INDICATOR, "MA2", 0, 0, 12).release());
    holding->Add(formulaCondition(COND_TRADESYSTEM, "BUY", 1, 0, 0).release());
    combined->Add(failing);
    combined->Add(holding);
    m_combined["JOINED"] = combined;
    AddFormulaCondition(m_alerts, ALERT_COMBINED, "JOINED", {stk});
    EXPECT_EQ(Pass(), 1);
    // Now both groups must hold and the first does not. The forced check and the cleared hit time
    // make sure that the 0 comes from this join and not from an unchanged store or the earlier
    // hit.
    combined->m_bMatchAll = 1;
    m_alerts.m_bForceCheck = 1;
    m_alerts.GetCondition(0)->GetStk(0)->m_tLastHit = 0;
    EXPECT_EQ(Pass(), 0);
}

// The fired row keeps the price the security traded at when the alert fired and shows beside it
// the live price and the change since the alert (not the day's change).
TEST_F(AlertTest, AFiredRowShowsThePriceAtFiringAndFollowsTheLiveQuote)
{
    const StkHandle stk = AddStk("2330");
    stk->SetOwnDecimals(2);
    Quote(stk, 997, -0.1f);
    // Both limits are 1000, so 997 fires through the lower one.
    AddCondition(m_alerts, ALERT_PRICE, "at 1000", {stk}, {1000, 1000});
    ASSERT_EQ(Pass(), 1);
    const CAlertRecord& record = *m_alerts.GetRecords().GetRecord(0);
    EXPECT_FLOAT_EQ(record.m_fPrice, 997);
    // The quote's day change is -0.1, yet the cell shows +0.00%, because the live price still
    // equals the price at firing.
    EXPECT_EQ(AlertRecordCellText(record, 3, false), "997.00/+0.00%");
    Later(30);
    Quote(stk, 998, 0.0f);
    EXPECT_EQ(AlertRecordCellText(record, 2, false), "03/02 10:00:00  997.00");
    // (998 - 997) / 997 is about 0.1003 percent, shown as +0.10%. The quote's own change of 0
    // would have read +0.00%.
    EXPECT_EQ(AlertRecordCellText(record, 3, false), "998.00/+0.10%");
}

// A financial condition names the same item in a screening and in an alert: on a security whose
// items all differ, and whose record date is a large number, both select the same rows.
TEST_F(AlertTest, AFinancialConditionTestsTheItemScreeningTests)
{
    const StkHandle stk = AddStk("2330", 12);
    tagFINANCE_DATA finance{};
    finance.time = At(2026, 1, 15, 0, 0);
    // The values lie far apart so that reading a wrong item turns a result round. Item 1 is 7 and
    // below 10, while 5000 or 300 would not be; and the range 4000 to 6000, which must fail for
    // item 2, would hold for item 0.
    finance.fValue[0] = 5000;  // item 0
    finance.fValue[1] = 7;     // item 1
    finance.fValue[2] = 300;   // item 2
    stk->SetFinance(finance);
    struct {
        const char* name;
        int item, compare;
        float first, second;
        bool selects;
    } cases[] = {
        {"item 0 > 1000", 0, CMP_ABOVE, 1000, 0, true},
        {"item 0 < 10", 0, CMP_BELOW, 10, 0, false},
        {"item 1 < 10", 1, CMP_BELOW, 10, 0, true},
        {"item 1 > 1000", 1, CMP_ABOVE, 1000, 0, false},
        {"item 1 = 7", 1, CMP_EQUAL, 7, 0, true},
        {"item 2 between 200 and 400", 2, CMP_BETWEEN, 200, 400, true},
        {"item 2 between 4000 and 6000", 2, CMP_BETWEEN, 4000, 6000, false},
    };
    for (const auto& c : cases) {
        auto combined = std::make_shared<CCombineCondition>();
        combined->m_strName = c.name;
        auto* condition = new CCondition;
        condition->m_nKind = COND_FINANCE;
        condition->m_CondParam.m_nLine = c.item;
        condition->m_CondParam.m_nCompare = c.compare;
        condition->m_CondParam.m_fFirst = c.first;
        condition->m_CondParam.m_fSecond = c.second;
        combined->AddCondition(condition, 0);
        m_combined[c.name] = combined;

        CExplFml screening;
        screening.m_spStk = stk;
        // Screening and alert evaluate the same combined condition on the same security, so a
        // difference between the two results can only come from how each reads it.
        screening.SetCondition(*combined);
        EXPECT_EQ(screening.RunStock(), c.selects ? 1 : 0) << "screening " << c.name;

        CAlert alerts;
        AddFormulaCondition(alerts, ALERT_COMBINED, c.name, {stk});
        alerts.Check();
        EXPECT_EQ(alerts.GetRecords().GetSize(), c.selects ? 1 : 0) << "alert " << c.name;
    }
}

// The pass runs on a second thread while the two windows belong to this one. A fire is sent, so
// the worker stands still until this thread handles it; the other messages are posted. This thread
// must therefore keep pumping until the closing message with a zero parameter arrives.
TEST_F(AlertTest, ThePassTellsTheFrameAndTheManagerWhatItDoes)
{
    const StkHandle stk = AddStk("2330", 11);
    CAlertCondition& fires = AddCondition(m_alerts, ALERT_PRICE, "A above 10", {stk}, {10, 0});
    CAlertCondition& quiet = AddCondition(m_alerts, ALERT_PRICE, "B above 20", {stk}, {20, 0});
    CMessageLog manager;
    CMessageLog frame;
    std::atomic<int> running{1};
    tagALERT_PASS_PARAM param;
    param.pRunning = &running;
    param.hManager = manager.GetSafeHwnd();
    param.hMainFrame = frame.GetSafeHwnd();
    std::thread worker([&] { RunAlertPass(m_alerts, param); });
    // The worker waits for each fire to be handled here.
    while (manager.m_messages.empty() || manager.m_messages.back() != CMessageLog::tagMESSAGE{WM_ALERT_CHECKING, 0})
        PumpWaitingMessages();
    // Joining before that loop ended could block both threads for good, the worker waiting for its
    // fire to be handled and this thread for the worker.
    worker.join();
    // Fetches what may still be queued for the frame window, since the loop above watched only the
    // manager's log.
    PumpWaitingMessages();
    const auto record = reinterpret_cast<LPARAM>(m_alerts.GetRecords().GetRecord(0));
    const auto posted = [](const CAlertCondition& c) { return reinterpret_cast<LPARAM>(&c); };
    // The fire is sent, so the pass goes on to the next condition only once it was handled.
    std::vector<CMessageLog::tagMESSAGE> postedOnes;
    // Windows delivers a sent message ahead of posted ones that are already waiting, so the fire's
    // place among the earlier messages is not fixed. It is taken out here and its order checked
    // separately.
    std::copy_if(manager.m_messages.begin(), manager.m_messages.end(), std::back_inserter(postedOnes),
                 [](const auto& m) { return m.message != WM_WORK_PROGRESS; });
    const auto at = [&](CMessageLog::tagMESSAGE m) {
        return std::find(manager.m_messages.begin(), manager.m_messages.end(), m) - manager.m_messages.begin();
    };
    // The difference of one is the single fire, that of the condition above 10; the one above 20
    // stays quiet at 11.
    EXPECT_EQ(manager.m_messages.size(), postedOnes.size() + 1);
    // This order is certain: the second condition is announced only after the fire has returned.
    EXPECT_LT(at({WM_WORK_PROGRESS, record}), at({WM_ALERT_CHECKING, posted(quiet)}));
    EXPECT_EQ(postedOnes, (std::vector<CMessageLog::tagMESSAGE>{{WM_ALERT_CHECKING, posted(fires)},
                                                   {WM_ALERT_CHECKING, posted(quiet)},
                                                   {WM_WORK_DONE, 0},
                                                   {WM_ALERT_CHECKING, 0}}));
    EXPECT_EQ(frame.m_messages, (std::vector<CMessageLog::tagMESSAGE>{{WM_ALERT_INDICATOR_TOGGLE, 0},
                                                                      {WM_ALERT_INDICATOR_RESET, 0}}));
    // The pass puts the flag back to 0 itself when it ends.
    EXPECT_EQ(running.load(), 0);
}

// The set keeps a pointer to param, so the changes below reach the following passes without
// another SetPassParam. Each of the two stops is tried alone, and the last pass, with both lifted,
// fires to show that nothing else was in the way.
TEST_F(AlertTest, AClearedRunningFlagOrAParkedChangeStopsThePass)
{
    const StkHandle stk = AddStk("2330", 11);
    AddCondition(m_alerts, ALERT_PRICE, "above 10", {stk}, {10, 0});
    std::atomic<int> running{0};
    tagALERT_PASS_PARAM param;
    param.pRunning = &running;
    m_alerts.SetPassParam(&param);
    EXPECT_EQ(Pass(), 0);
    running = 1;
    param.hasParkedChange = [] { return true; };
    m_alerts.m_bForceCheck = 1;
    EXPECT_EQ(Pass(), 0);
    param.hasParkedChange = {};
    m_alerts.m_bForceCheck = 1;
    EXPECT_EQ(Pass(), 1);
    m_alerts.SetPassParam(nullptr);
}

// The second pass fires with no new quote and no forced check. The pass that found the runner
// taken must therefore leave the quote marked as untested, or the alert would be lost.
TEST_F(AlertTest, ABusyRunnerEndsThePassAtOnce)
{
    const StkHandle stk = AddStk("2330", 11);
    AddCondition(m_alerts, ALERT_PRICE, "above 10", {stk}, {10, 0});
    ASSERT_TRUE(m_runner.Get().TryAcquire());
    EXPECT_EQ(Pass(), 0);
    m_runner.Get().Release();
    EXPECT_EQ(Pass(), 1);
}

}  // namespace
