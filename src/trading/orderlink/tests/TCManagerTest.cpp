/*
 * Checks how the manager keeps a trade command in step in three places: the row in the database,
 * the copy it holds in memory and the row of the displayed table. SaveCommand() feeds all three,
 * LoadCommands() only fills the caller's list, and LoadActiveCommands() takes stored commands into
 * the manager. Further tests cover the sorted lists of held commands, the change log, the numbers
 * for local sources and the rule for a user's change that comes too late. The clock is set by hand
 * because the current day decides which commands are taken in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TcFixture.h"

namespace {

class TcManager : public CTcFixture {
protected:
    TcManager() { OpenManager(); }

    // Sets differing values in most fields, so a swapped column is visible. The day and both order
    // numbers are left to the test or the manager.
    static CTradeCommand StopLoss(const std::string& label, float trigger)
    {
        CTradeCommand command;
        command.companyID = "F002000";
        command.clientID = "9801234";
        command.jysdm = "TF";
        command.label = label;
        command.command = TC_STOP_LOSS;
        command.action = 3;
        command.wtsl = 2;
        command.dynaIndex = 7;
        command.cmpDirect = TC_CMP_AT_OR_BELOW;
        command.trigerPrice = trigger;
        command.stat = TC_STAT_ARMED;
        command.jybm = "A1";
        return command;
    }
    // Builds a command with a number chosen by the test, for AddCommand(), without going through
    // the database. The unique_ptr hands ownership over.
    static std::unique_ptr<CTradeCommand> Held(int idx, int kind, const std::string& label, const std::string& source)
    {
        auto command = std::make_unique<CTradeCommand>();
        command->idx = idx;
        command->command = kind;
        command->label = label;
        command->sourceHtxh = source;
        return command;
    }
    static std::vector<int> Ids(const std::vector<CTradeCommand*>& list)
    {
        std::vector<int> ids;
        for (const CTradeCommand* command : list)
            ids.push_back(command->idx);
        return ids;
    }
    // The cast is needed because this helper is const while Table() is not; the table is only
    // read. A missing row fails the test but still returns a default command.
    CTradeCommand Row(int row) const
    {
        CTradeCommand command;
        EXPECT_TRUE(const_cast<TcManager*>(this)->Table().GetRow(row, command));
        return command;
    }
};

TEST_F(TcManager, ANewCommandGetsAnIdTodayARowAndAHeldCopyAndSavingAgainUpdatesThem)
{
    CTradeCommand command = StopLoss("TXFC4", 17500.4f);
    // A new command gets the current day whatever the caller put here, as the check for 20240315
    // shows.
    command.productDay = "20240101";
    EXPECT_EQ(Manager().SaveCommand(command), 0);
    EXPECT_GT(command.idx, 0);
    EXPECT_EQ(command.productDay, "20240315");
    ASSERT_NE(Manager().FindCommand(command.idx), nullptr);
    EXPECT_EQ(Manager().FindCommand(command.idx)->label, "TXFC4");
    EXPECT_EQ(Table().GetSize(), 1);
    EXPECT_EQ(Row(0).idx, command.idx);
    // The trigger 17500.4 is stored as 17500.0, since prices are kept whole. The 3 before A1 is
    // the armed state, and the two empty fields before it are the order numbers.
    EXPECT_EQ(Value("select idx, companyID, clientID, jysdm, label, command, action, wtjg, wtsl, dynaIndex, "
                    "cmpDirect, trigerPrice, productDay, sourceHtxh, execHtxh, stat, jybm from commands"),
              std::to_string(command.idx) + "|F002000|9801234|TF|TXFC4|0|3|0.0|2|7|1|17500.0|20240315|||3|A1");

    command.stat = TC_STAT_PAUSED;
    command.execHtxh = "88";
    // Now idx is set and the command is held, so the save updates in place. Here -1 means that
    // nothing was added, not that the save failed.
    EXPECT_EQ(Manager().SaveCommand(command), -1);
    EXPECT_EQ(Manager().FindCommand(command.idx)->stat, TC_STAT_PAUSED);
    EXPECT_EQ(Table().GetSize(), 1);
    EXPECT_EQ(Row(0).stat, TC_STAT_PAUSED);
    EXPECT_EQ(Value("select count(*), stat, execHtxh from commands"), "1|1|88");
}

TEST_F(TcManager, ValuesComeBackAsStoredWholePricesAndTextsVerbatim)
{
    CTradeCommand command = StopLoss("TXF'C4$label", 17500.4f);
    // Text that looks like SQL must be stored and matched as plain text; the table is still there
    // for the queries below.
    command.companyID = "F0'); drop table commands; --";
    command.clientID = "$clientID";
    // Rounded up to 17500 while the trigger 17500.4 is rounded down, so prices go to the nearest
    // whole number and are not cut off.
    command.wtjg = 17499.6f;
    Manager().SaveCommand(command);

    std::vector<CTradeCommand> loaded;
    Manager().LoadCommands(command.companyID, "$clientID", "20240315", loaded);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].idx, command.idx);
    EXPECT_EQ(loaded[0].label, "TXF'C4$label");
    EXPECT_EQ(loaded[0].companyID, command.companyID);
    EXPECT_EQ(loaded[0].trigerPrice, 17500);
    EXPECT_EQ(loaded[0].wtjg, 17500);
    EXPECT_EQ(loaded[0].jybm, "A1");
    EXPECT_EQ(loaded[0].security, nullptr);

    Manager().LoadCommands(command.companyID, "$clientID", "", loaded);
    EXPECT_EQ(loaded.size(), 1u);
    // Each load replaces the caller's list, so a day without commands leaves it empty.
    Manager().LoadCommands(command.companyID, "$clientID", "20240314", loaded);
    EXPECT_TRUE(loaded.empty());
    // F0 is only the beginning of the stored company, which must match as a whole.
    Manager().LoadCommands("F0", "$clientID", "", loaded);
    EXPECT_TRUE(loaded.empty());
}

TEST_F(TcManager, ACommandOfAnEarlierDayLoadedAndSavedJoinsTheManager)
{
    SetLocalTime(2024, 3, 14, 13, 0, 0);
    CTradeCommand yesterday = StopLoss("TXFC4", 17500);
    Manager().SaveCommand(yesterday);
    OpenManager();
    SetLocalTime(2024, 3, 15, 9, 0, 0);
    std::vector<CTradeCommand> loaded;
    Manager().LoadCommands("F002000", "9801234", "", loaded);
    ASSERT_EQ(loaded.size(), 1u);
    // Loading into a list does not make the manager hold the command; that happens with the save
    // below.
    EXPECT_EQ(Manager().FindCommand(yesterday.idx), nullptr);
    loaded[0].stat = TC_STAT_REMOVED;
    // The command has a number but is not yet held, so the save takes it in and returns 0, as for
    // a new one.
    EXPECT_EQ(Manager().SaveCommand(loaded[0]), 0);
    EXPECT_EQ(Manager().FindCommand(yesterday.idx)->stat, TC_STAT_REMOVED);
    // Only a new command is given today's date; this one keeps its own day.
    EXPECT_EQ(Manager().FindCommand(yesterday.idx)->productDay, "20240314");
}

TEST_F(TcManager, ARunTakesInTodaysCommandsThatCanStillFire)
{
    // Remembers the numbers of the second day's commands by state, so the expected list can name
    // them.
    std::vector<int> today(7);
    for (int day = 14; day <= 15; ++day) {
        SetLocalTime(2024, 3, day, 9, 0, 0);
        for (int stat = 0; stat <= 6; ++stat) {
            CTradeCommand command = StopLoss("TXFC4", 17000 + stat);
            command.stat = stat;
            Manager().SaveCommand(command);
            if (day == 15)
                today[stat] = command.idx;
        }
    }
    OpenManager();
    Manager().LoadActiveCommands();
    // Of fourteen stored commands only states 3, 1 and 0 of the 15th are taken in. Their labels
    // are equal, so the one added last stands first.
    EXPECT_EQ(Ids(Manager().GetPriceCommands()), (std::vector<int>{today[3], today[1], today[0]}));
    EXPECT_EQ(Table().GetSize(), 3);
    // The trigger was 17000 plus the state, which proves that the values came back with the right
    // command.
    EXPECT_EQ(Manager().FindCommand(today[3])->trigerPrice, 17003);

    // A second start of the engine takes nothing in twice.
    Manager().LoadActiveCommands();
    EXPECT_EQ(Manager().GetPriceCommands().size(), 3u);
    EXPECT_EQ(Table().GetSize(), 3);
}

TEST_F(TcManager, EveryKindIsFiledInItsSortedList)
{
    struct Added {
        int idx;
        int kind;
        const char* label;
        const char* source;
    };
    const Added added[] = {
        {10, TC_STOP_LOSS, "TXFD4", ""},      {11, TC_TAKE_PROFIT, "TXFC4", ""},   {12, TC_CHASE, "MXFC4", ""},
        {13, TC_RESTING, "TXFC4", ""},        {14, 5, "TXFE4", ""},                {26, TC_FOLLOW_FILL, "TXFC4", "200"},
        {27, TC_FOLLOW_FILL, "TXFC4", "100"}, {28, TC_FOLLOW_FILL, "TXFC4", "200"}, {23, TC_FOLLOW_FILL, "", "200"},
    };
    // The result is the count of commands added before, not the place in a sorted list: the first
    // add gives 0 and the ninth 8.
    for (size_t i = 0; i < std::size(added); ++i)
        EXPECT_EQ(Manager().AddCommand(Held(added[i].idx, added[i].kind, added[i].label, added[i].source)),
                  static_cast<int>(i));
    // A null command adds nothing, although 0 is also the result of the first real add; the table
    // still has nine rows at the end.
    EXPECT_EQ(Manager().AddCommand(nullptr), 0);

    // The later of two equal labels first; equal source orders by idx.
    EXPECT_EQ(Ids(Manager().GetPriceCommands()), (std::vector<int>{12, 13, 11, 10, 14}));
    // Number 23 was added last but precedes 26 and 28, because equal sources are ordered by idx
    // and not by arrival.
    EXPECT_EQ(Ids(Manager().GetFollowCommands()), (std::vector<int>{27, 23, 26, 28}));
    // The labels in order are MXFC4, TXFC4 twice, TXFD4 and TXFE4. The first TXFC4 is at 1, TXFC5
    // would go in at 3, and a label past the end gives the size, 5. A caller must check for that
    // before using the position.
    EXPECT_EQ(Manager().LowerBoundByLabel("TXFC4"), 1);
    EXPECT_EQ(Manager().LowerBoundByLabel("TXFC5"), 3);
    EXPECT_EQ(Manager().LowerBoundByLabel("ZZZ"), 5);
    EXPECT_EQ(Manager().LowerBoundBySource("200"), 1);
    EXPECT_EQ(Manager().LowerBoundBySource("150"), 1);
    // Sources compare as text, so "1" comes before "100" and gives 0.
    EXPECT_EQ(Manager().LowerBoundBySource("1"), 0);
    EXPECT_EQ(Manager().FindCommand(23)->sourceHtxh, "200");
    EXPECT_EQ(Table().GetSize(), 9);
}

TEST_F(TcManager, EveryChangeLoggedWithinOneSecondIsKept)
{
    CTradeCommand command = StopLoss("TXFC4", 17500);
    Manager().SaveCommand(command);
    Manager().ArchiveCommand(command.idx, "新增");
    command.stat = TC_STAT_PAUSED;
    Manager().SaveCommand(command);
    // Each log row copies the command as it is at this moment, so the first keeps state 3 and the
    // second shows 1.
    Manager().ArchiveCommand(command.idx, "狀態改變");
    Manager().ArchiveCommand(9999, "狀態改變");  // no such command: nothing logged
    // Both rows have the same time and the same number, so the log must not use either as a unique
    // key.
    const std::string time = std::to_string(Time32Now());
    EXPECT_EQ(Rows("select timeStamp, idx, label, stat, comment from tcLog order by rowid"),
              (std::vector<std::string>{time + "|" + std::to_string(command.idx) + "|TXFC4|3|新增",
                                        time + "|" + std::to_string(command.idx) + "|TXFC4|1|狀態改變"}));
}

TEST_F(TcManager, LocalSourceNumbersGoOnPastMinusNine)
{
    // Going past 9 matters because as text "-10" sorts before "-9". Numbers have to be compared by
    // value, or the tenth would be handed out again.
    for (int expected = 1; expected <= 11; ++expected) {
        const std::string number = Manager().NewLocalSourceNumber();
        EXPECT_EQ(number, "-" + std::to_string(expected));
        CTradeCommand command = StopLoss("TXFC4", 17500);
        command.sourceHtxh = number;
        // The number must be saved with a command, so that the next call can see it as used.
        Manager().SaveCommand(command);
    }
    // A positive number from a real order must not disturb the sequence, which goes on with -12.
    CTradeCommand brokerOrder = StopLoss("TXFC4", 17500);
    brokerOrder.sourceHtxh = "12345";
    Manager().SaveCommand(brokerOrder);
    EXPECT_EQ(Manager().NewLocalSourceNumber(), "-12");
}

TEST_F(TcManager, AUserChangeToACommandTheEngineMovedOnIsRefusedAndTheRowRefreshed)
{
    CTradeCommand command = StopLoss("TXFC4", 17500);
    Manager().SaveCommand(command);
    // A copy of what the user sees, taken while the command is still armed.
    CTradeCommand shown = Row(0);

    // The engine fires it before the user's pause arrives.
    CTradeCommand fired = *Manager().FindCommand(command.idx);
    fired.stat = TC_STAT_FIRED;
    fired.execHtxh = "501";
    Manager().SaveCommand(fired);

    CTradeCommand paused = shown;
    paused.stat = TC_STAT_PAUSED;
    // The second argument is the state the user acted on. It is armed, but the held command has
    // already fired, so the change is refused. Storing it would turn a fired command into a paused
    // one that could fire again.
    EXPECT_FALSE(Manager().SaveCommandChange(paused, shown.stat));
    EXPECT_EQ(Manager().FindCommand(command.idx)->stat, TC_STAT_FIRED);
    // After the refusal the table shows the fired state and its order number, so the user decides
    // anew on current data.
    EXPECT_EQ(Row(0).stat, TC_STAT_FIRED);
    EXPECT_EQ(Row(0).execHtxh, "501");
    EXPECT_EQ(Value("select stat, execHtxh from commands"), "4|501");

    // Against the state the row shows, the change is stored.
    CTradeCommand removed = Row(0);
    removed.stat = TC_STAT_REMOVED;
    // The expected state now equals the held one, so the change goes through to both the table and
    // the database.
    EXPECT_TRUE(Manager().SaveCommandChange(removed, TC_STAT_FIRED));
    EXPECT_EQ(Row(0).stat, TC_STAT_REMOVED);
    EXPECT_EQ(Value("select stat from commands"), "2");
}

}  // namespace
