// The ordered lists the subsystems join: order by place, then by joining; no entry replaced;
// the start stops at a failure and the exit undoes what ran, the last started first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/JoinList.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

using namespace EStartupPlace;

TEST(JoinList, EntriesRunByPlaceThenInTheOrderTheyJoinedAndNoneIsReplaced)
{
    std::vector<std::string> ran;
    CJoinList<void(int)> list;
    // The returned function keeps name by value, because the parameter is gone by the time the
    // list calls it. The number appended is the argument of the walk, so "radar2" proves that
    // EachReversed(2) passed its 2 on.
    const auto entry = [&](const char* name) { return [&ran, name](int n) { ran.push_back(name + std::to_string(n)); }; };
    const struct {
        const char* name;
        int place;
        bool joined;
    } joins[] = {
        {"drawings", kUserStoreDrawings, true},
        {"screening", kUserStoreConditions, true},
        {"alerts", kUserStoreAlerts, true},
        {"radar", kUserStoreAlerts, true},       // same place: after the one that joined first
        {"screening", kUserStoreRadar, false},   // a name joins once
        {"patterns", kUserStorePatterns, true},
    };
    // The second "screening" is refused even though it asks for another place, and the first stays
    // where it was: the walks below show it once, before the alerts.
    for (const auto& j : joins) EXPECT_EQ(list.Join(j.name, j.place, entry(j.name)), j.joined) << j.name;
    EXPECT_FALSE(list.Join("empty", kQuoteList, nullptr));

    list.Each(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"patterns1", "screening1", "alerts1", "radar1", "drawings1"}));
    ran.clear();
    // The reversal also turns round entries of equal place: radar joined after alerts, so it comes
    // before it here.
    list.EachReversed(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"drawings2", "radar2", "alerts2", "screening2", "patterns2"}));

    EXPECT_TRUE(list.Leave("alerts"));
    EXPECT_FALSE(list.Leave("alerts"));
    EXPECT_EQ(list.Names(), (std::vector<std::string>{"patterns", "screening", "radar", "drawings"}));
}

TEST(JoinList, AnEntryThatChangesTheListDuringAWalkDisturbsNeitherTheWalkNorTheOthers)
{
    CJoinList<void()> list;
    std::vector<std::string> ran;
    list.Join("first", 1, [&] {
        ran.push_back("first");
        // The entry removes itself while its own function is running and goes on using its
        // captures, so the walk must keep that function alive until it returns.
        list.Leave("first");
        list.Leave("second");
        list.Join("late", 0, [&] { ran.push_back("late"); });
    });
    list.Join("second", 2, [&] { ran.push_back("second"); });
    list.Each();
    // A walk goes by the entries present when it began: "second" still runs after it was removed,
    // and "late" waits for the next walk although its place 0 comes before the others.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    list.Each();
    EXPECT_EQ(ran, std::vector<std::string>{"late"});
}

TEST(JoinList, AnswersTheFirstAcceptedOrEveryOnesAgreement)
{
    std::vector<int> asked;
    CJoinList<int(int)> importers;
    // Each answer doubles as the place, so the importers are asked in the order 0, 7, 9.
    for (const int answer : {0, 7, 9})
        importers.Join("importer " + std::to_string(answer), answer, [&asked, answer](int kind) {
            asked.push_back(answer);
            return kind == 4 ? answer : 0;
        });
    const auto taken = [](int answer) { return answer != 0; };
    EXPECT_EQ(importers.FirstAnswer(taken, 4), 7);
    EXPECT_EQ(asked, (std::vector<int>{0, 7}));  // the walk ends at the first taken answer
    EXPECT_EQ(importers.FirstAnswer(taken, 6), 0);

    CJoinList<bool()> repaints;
    // With nobody to ask, agreement holds and there is no first acceptance, so the two calls
    // differ on an empty list.
    EXPECT_TRUE(repaints.EachTrue());
    EXPECT_FALSE(repaints.FirstTrue());
    int calls = 0;
    repaints.Join("busy", 1, [&] { return ++calls, false; });
    repaints.Join("done", 2, [&] { return ++calls, true; });
    EXPECT_FALSE(repaints.EachTrue());
    EXPECT_EQ(calls, 2);  // every one is asked, even after a refusal
    EXPECT_TRUE(repaints.FirstTrue());
}

class StartupStepsTest : public ::testing::Test {
protected:
    // Builds a step that writes to the log before it reports its result, so a failing step shows
    // up there too. It captures the fixture and must not be run after the test has ended.
    CStartupSteps::StartFn Start(const std::string& name, bool result = true)
    {
        return [this, name, result] {
            m_log.push_back("start " + name);
            return result;
        };
    }
    CStartupSteps::ExitFn Exit(const std::string& name)
    {
        return [this, name] { m_log.push_back("exit " + name); };
    }
    std::vector<std::string> m_log;
};

TEST_F(StartupStepsTest, TheProgramsOwnStepOfAPlaceRunsBeforeItsJoinersAndTheExitReversesTheStarts)
{
    CStartupSteps joiners;
    EXPECT_TRUE(joiners.Add("screening", kUserStoreConditions, Start("screening"), Exit("screening")));
    EXPECT_TRUE(joiners.Add("orders", kMainFrame, Start("orders"), Exit("orders")));
    // Adding it works because this list has no "frame" yet. When AddAll meets the name in the
    // other list the entry is passed over, so "start imposter" is missing from the log.
    EXPECT_TRUE(joiners.Add("frame", kUserStoreConditions, Start("imposter")));  // the program's name

    CStartupSteps run;
    run.Add("frame", kMainFrame, Start("frame"), Exit("frame"));
    // A step may come without an exit function: store is listed among the started ones but adds no
    // line when the exit runs.
    run.Add("store", kMarketStore, Start("store"));
    // Has to follow the program's own steps: they then hold their names first, and within a shared
    // place they run first, as frame does before orders at kMainFrame.
    run.AddAll(joiners);
    EXPECT_TRUE(run.Start());
    EXPECT_FALSE(run.Start());  // once
    run.Exit();
    // A second exit undoes nothing again; the log holds each exit line once.
    run.Exit();
    EXPECT_EQ(m_log, (std::vector<std::string>{"start store", "start screening", "start frame", "start orders",
                                               "exit orders", "exit frame", "exit screening"}));
    EXPECT_EQ(run.GetStarted(), (std::vector<std::string>{"store", "screening", "frame", "orders"}));
}

TEST_F(StartupStepsTest, AFailedStepEndsTheStartAndOnlyWhatRanIsUndone)
{
    CStartupSteps run;
    run.Add("settings", kSettings, Start("settings"), Exit("settings"));
    // The failed step's own exit runs as well, so an exit function must cope with a start that was
    // not completed. The store step was not reached and gets neither call.
    run.Add("password", kStartupPassword, Start("password", false), Exit("password"));
    run.Add("store", kMarketStore, Start("store"), Exit("store"));
    EXPECT_FALSE(run.Start());
    run.Exit();
    EXPECT_EQ(m_log, (std::vector<std::string>{"start settings", "start password", "exit password", "exit settings"}));
}

TEST(AddStartupStep, JoinsTheProgramsListOnceUnderItsName)
{
    int starts = 0;
    // A function that returns nothing is accepted as a step and counts as a success, since the
    // start below gives true.
    EXPECT_TRUE(AddStartupStep("tests: counter", kPlugins, [&] { ++starts; }));
    EXPECT_FALSE(AddStartupStep("tests: counter", kQuoteList, [&] { starts += 10; }));
    EXPECT_FALSE(AddStartupStep("tests: nothing", kQuoteList, nullptr));
    CStartupSteps run;
    run.AddAll(CStartupSteps::Program());
    EXPECT_TRUE(run.Start());
    EXPECT_EQ(starts, 1);
    // The step refers to the local counter, so it must leave the shared list before this test
    // returns; a later start would otherwise write to a variable that is gone.
    EXPECT_TRUE(CStartupSteps::Program().Remove("tests: counter"));
}

}  // namespace
