/*
 * Checks what the manager writes to its database and what it gives back for fills, recorded fill
 * months, position snapshots, position history and the command log. The tests go in through
 * Manager() and read the tables directly with Rows(), so storing and loading are checked
 * separately. The fixture's clock supplies the current day and second, which decide the day of an
 * undated fill, the months that count as past and the time stamps of log rows. The load tests pass
 * in a list that already has an entry, which shows whether a call replaces the list, adds to it or
 * leaves it alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TcFixture.h"
#include "trading/orderlink/CjInfo.h"
#include "trading/orderlink/KeepingInfo.h"
#include "trading/orderlink/TcHis.h"

namespace {

// Two accounts of one company: rows of the second show whether a save or query for the first
// reaches too far.
constexpr const char* kCompany = "F002000";
constexpr const char* kClientA = "9801234";
constexpr const char* kClientB = "9805678";

class TcFills : public CTcFixture {
protected:
    // Every test starts with an open manager; calling OpenManager() again inside a test stands for
    // a restart.
    TcFills() { OpenManager(); }

    // Day stays unset, so a test that needs a particular day must set it. The order and system
    // numbers are built from cjNo, 7 giving H7 and S7, so a value stored in the wrong column shows
    // up in the row comparison.
    static CCjInfo Fill(const std::string& cjNo, const std::string& lots, const std::string& time)
    {
        CCjInfo fill;
        fill.Htxh = "H" + cjNo;
        fill.Jysdm = "TF";
        // The quote would end an SQL text literal if the label were pasted into a statement
        // unescaped.
        fill.Label = "TXF'C4";
        fill.TouBaoName = "投機";
        fill.BSName = "買入";
        fill.OpenCloseName = "開倉";
        fill.Cjjg = "17500";
        fill.Cjsl = lots;
        // SQLite also reads $name as a parameter, so this text must come back unchanged and not be
        // taken for one.
        fill.Jybm = "$jybm";
        fill.SysNo = "S" + cjNo;
        fill.CjNo = cjNo;
        fill.CjTime = time;
        fill.SXF = "60";
        fill.JYF = "12.5";
        return fill;
    }
    // Joins the fields set by Fill() plus Day. A field that the table does not keep shows as
    // nothing between two bars.
    static std::string Text(const CCjInfo& f)
    {
        return f.Htxh + "|" + f.Jysdm + "|" + f.Label + "|" + f.TouBaoName + "|" + f.BSName + "|" + f.OpenCloseName + "|"
               + f.Cjjg + "|" + f.Cjsl + "|" + f.Jybm + "|" + f.SysNo + "|" + f.CjNo + "|" + f.CjTime + "|" + f.Day + "|"
               + f.SXF + "|" + f.JYF;
    }
    // An empty label makes the totals row: it has no Jysdm either, and the manager is expected not
    // to store it.
    static CKeepingInfo Position(const std::string& label, int buy, int sell)
    {
        CKeepingInfo position;
        position.Jysdm = label.empty() ? "" : "TF";
        position.Label = label;
        position.BuyPos = buy;
        position.SellPos = sell;
        return position;
    }
    static std::vector<std::string> Texts(const std::vector<CKeepingInfo>& positions)
    {
        std::vector<std::string> texts;
        for (const CKeepingInfo& p : positions)
            texts.push_back(p.Jysdm + "|" + p.Label + "|" + std::to_string(p.BuyPos) + "|" + std::to_string(p.SellPos));
        return texts;
    }
};

struct RefillCase {
    const char* what;
    const char* lots;
    const char* time;
    const char* stored;  // cjsl and cjTime afterwards
};

// The second filing has the same company, client, day and fill number, so it meets the row of the
// first. It returns true even when it changes nothing. Lots are compared as numbers, so "02"
// equals 2 and the later time is ignored. With 3 lots the row is updated, but an empty time does
// not wipe out the stored 10:00:00.
TEST_F(TcFills, AFillFiledAgainChangesOnlyWhenItsLotsDiffer)
{
    const RefillCase cases[] = {
        {"same lots, new time", "2", "10:05:00", "2|10:00:00"},
        {"same lots written otherwise", "02", "10:05:00", "2|10:00:00"},
        {"other lots", "3", "10:05:00", "3|10:05:00"},
        {"other lots without a time", "3", "", "3|10:00:00"},
    };
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty table, or its first filing would meet the row left by the case
        // before.
        Execute("delete from cjk");
        ASSERT_TRUE(Manager().SaveTodayFill(kCompany, kClientA, Fill("7", "2", "10:00:00")));
        ASSERT_TRUE(Manager().SaveTodayFill(kCompany, kClientA, Fill("7", c.lots, c.time)));
        EXPECT_EQ(Rows("select cjsl, cjTime from cjk"), std::vector<std::string>{c.stored});
    }
    // This is the row left by the last case. The day came from the clock, and the price text 17500
    // reads back as 17500.0 because the column is FLOAT.
    EXPECT_EQ(Rows("select * from cjk"),
              std::vector<std::string>{"F002000|9801234|20240315|TF|TXF'C4|7|H7|買入|開倉|投機|17500.0|3|$jybm|10:00:00"});
}

TEST_F(TcFills, AFillIsFiledUnderItsOwnDayAndTodaysComeBackAfterARestart)
{
    // Half an hour past midnight, so a fill of 23:59:58 belongs to the day before the current one.
    SetLocalTime(2024, 3, 16, 0, 30, 0);
    CCjInfo lateNight = Fill("8", "1", "23:59:58");
    lateNight.Day = "20240315";
    Manager().SaveTodayFill(kCompany, kClientA, lateNight);
    CCjInfo today = Fill("9", "4", "00:29:59");
    today.Day = "20240316";
    Manager().SaveTodayFill(kCompany, kClientA, today);
    Manager().SaveTodayFill(kCompany, kClientA, Fill("10", "1", "00:30:00"));  // no day: today
    Manager().SaveTodayFill(kCompany, kClientB, Fill("11", "1", "00:30:00"));
    // cjNo is a text column, so 10 and 11 sort before 8 and 9.
    EXPECT_EQ(Rows("select day, cjNo from cjk order by cjNo"),
              (std::vector<std::string>{"20240316|10", "20240316|11", "20240315|8", "20240316|9"}));

    OpenManager();
    // This entry must be gone after the load, which replaces the list when it succeeds.
    std::vector<CCjInfo> fills = {Fill("1", "1", "")};
    ASSERT_TRUE(Manager().LoadTodayFills(kCompany, kClientA, fills));
    // Fill 8 is left out as yesterday's and fill 11 as the other client's, which leaves 9 and 10.
    ASSERT_EQ(fills.size(), 2u);
    // The cjk table has no columns for the system number and the two fees, so these come back
    // empty.
    EXPECT_EQ(Text(fills[0]), "H9|TF|TXF'C4|投機|買入|開倉|17500|4|$jybm||9|00:29:59|20240316||");
    EXPECT_EQ(Text(fills[1]), "H10|TF|TXF'C4|投機|買入|開倉|17500|1|$jybm||10|00:30:00|20240316||");

    // With the table gone both calls must report failure, and the load must leave the two fills
    // already in the list.
    Execute("drop table cjk");
    EXPECT_FALSE(Manager().LoadTodayFills(kCompany, kClientA, fills));
    EXPECT_EQ(fills.size(), 2u);
    EXPECT_FALSE(Manager().SaveTodayFill(kCompany, kClientA, today));
}

TEST_F(TcFills, HistoryFillsAreStoredOnceAndComeBackByDayThenOrder)
{
    CCjInfo fill = Fill("5", "1", "09:00:00");
    fill.Day = "20240305";
    Manager().SaveHisFill(kCompany, kClientA, fill);
    fill.Cjsl = "2";  // fetched again, corrected
    Manager().SaveHisFill(kCompany, kClientA, fill);
    // The second save replaced the lots instead of adding a row. The order price, order lots and
    // order time have no source in a fill and are stored as 0.0, 0 and an empty text.
    EXPECT_EQ(Rows("select * from CjHis"),
              std::vector<std::string>{"F002000|9801234|20240305|TF|TXF'C4|H5|買入|開倉|投機|0.0|0||17500.0|2|$jybm|S5|5|"
                                       "09:00:00|60.0|12.5"});

    struct Stored {
        const char* day;
        const char* htxh;
        const char* cjNo;
        const char* clientID;
    };
    // Two fills lie on the first day of the queried range, one before it, one after it, and one
    // inside it for the other client.
    for (const Stored& s : {Stored{"20240301", "H9", "1", kClientA}, Stored{"20240301", "H10", "2", kClientA},
                            Stored{"20240229", "H1", "3", kClientA}, Stored{"20240310", "H1", "4", kClientA},
                            Stored{"20240302", "H1", "6", kClientB}}) {
        CCjInfo other = Fill(s.cjNo, "1", "10:00:00");
        other.Day = s.day;
        other.Htxh = s.htxh;
        Manager().SaveHisFill(kCompany, s.clientID, other);
    }
    std::vector<CCjInfo> fills = {fill};
    // Both end days belong to the range: fills of 20240301 and of 20240305 are returned.
    ASSERT_TRUE(Manager().QueryHisFills(kCompany, kClientA, "20240301", "20240305", fills));
    std::vector<std::string> found;
    for (const CCjInfo& f : fills)
        found.push_back(f.Day + "|" + f.Htxh + "|" + f.CjNo);
    // Within a day the order number sorts as text, so H10 precedes H9. The fill number is stored
    // but is not filled in by this query.
    EXPECT_EQ(found, (std::vector<std::string>{"20240301|H10|", "20240301|H9|", "20240305|H5|"}));
    EXPECT_EQ(Text(fills[2]), "H5|TF|TXF'C4|投機|買入|開倉|17500|2|$jybm|S5||09:00:00|20240305|60|12.5");
}

TEST_F(TcFills, OnlyMonthsBeforeTheCurrentOneAreRecordedEachOnce)
{
    const std::set<int> months = {202401, 202402, 202403};  // March is current
    ASSERT_TRUE(Manager().SaveFillMonths(kCompany, kClientA, months));
    // Saving the same months again succeeds without a second row, and so does saving only the
    // current month, which stores nothing.
    ASSERT_TRUE(Manager().SaveFillMonths(kCompany, kClientA, months));
    ASSERT_TRUE(Manager().SaveFillMonths(kCompany, kClientA, {202403}));
    Manager().SaveFillMonths(kCompany, kClientB, {202312});
    EXPECT_EQ(Rows("select * from CjHisLog where clientID='9801234' order by Month"),
              (std::vector<std::string>{"F002000|9801234|202401", "F002000|9801234|202402"}));

    // Loading adds to the set, so 202311 must still be there afterwards.
    std::set<int> fetched = {202311};
    ASSERT_TRUE(Manager().LoadFillMonths(fetched, kCompany, kClientA));
    EXPECT_EQ(fetched, (std::set<int>{202311, 202401, 202402}));
}

TEST_F(TcFills, SavingOneAccountsPositionsKeepsEveryOtherAccountsAndNoTotalsRow)
{
    ASSERT_TRUE(Manager().SaveKeepingInfo(kCompany, kClientA,
                                          {Position("TXFD4", 1, 0), Position("TXFC4", 2, 3), Position("", 3, 3)}));
    ASSERT_TRUE(Manager().SaveKeepingInfo(kCompany, kClientB, {Position("MXFC4", 0, 4)}));
    // A save replaces the account's whole snapshot: TXFD4 is missing from the new list and so must
    // vanish, while the other client's MXFC4 stays.
    ASSERT_TRUE(Manager().SaveKeepingInfo(kCompany, kClientA, {Position("TXFC4", 5, 0), Position("TXF$label", 1, 1)}));
    // A refused save must leave no trace; the rows read next contain no 9|9.
    EXPECT_FALSE(Manager().SaveKeepingInfo(kCompany, "", {Position("TXFC4", 9, 9)}));
    EXPECT_EQ(Rows("select * from keepingInfo order by clientID, label"),
              (std::vector<std::string>{"F002000|9801234|TF|TXF$label|1|1", "F002000|9801234|TF|TXFC4|5|0",
                                        "F002000|9805678|TF|MXFC4|0|4"}));

    // Unlike the fill queries, this load appends, so the entry already present stays in front.
    std::vector<CKeepingInfo> positions = {Position("", 0, 0)};
    ASSERT_TRUE(Manager().LoadKeepingInfo(kCompany, kClientA, positions));
    EXPECT_EQ(Texts(positions), (std::vector<std::string>{"||0|0", "TF|TXF$label|1|1", "TF|TXFC4|5|0"}));

    // A failing insert keeps the snapshot that was stored.
    Execute("create trigger refuse before insert on keepingInfo when new.label='BAD' "
            "begin select raise(abort, 'refused'); end");
    // TXFC4 goes in before BAD is refused, so removing the old rows and inserting the new ones
    // must be undone together for MXFC4 to survive.
    EXPECT_FALSE(Manager().SaveKeepingInfo(kCompany, kClientB, {Position("TXFC4", 1, 0), Position("BAD", 1, 0)}));
    EXPECT_EQ(Rows("select label from keepingInfo where clientID='9805678'"), std::vector<std::string>{"MXFC4"});
}

TEST_F(TcFills, EveryPositionChangeIsLoggedButTheTotalsRow)
{
    Manager().AddKeepingHis(kCompany, kClientA, Position("TXFC4", 1, 0));
    Manager().AddKeepingHis(kCompany, kClientB, Position("TXFC4", 0, 2));
    Manager().AddKeepingHis(kCompany, kClientA, Position("TXFC4", 2, 0));
    EXPECT_FALSE(Manager().AddKeepingHis(kCompany, kClientA, Position("", 3, 0)));
    // All three rows carry the same second and the same label, so neither may act as a unique key.
    const std::string now = std::to_string(Time32Now());
    EXPECT_EQ(Rows("select * from keepingHis order by rowid"),
              (std::vector<std::string>{"F002000|9801234|TF|TXFC4|" + now + "|1|0",
                                        "F002000|9805678|TF|TXFC4|" + now + "|0|2",
                                        "F002000|9801234|TF|TXFC4|" + now + "|2|0"}));
}

TEST_F(TcFills, TheCommandLogOfADayIsTheAccountsRowsFromMidnightToMidnightOldestFirst)
{
    struct Logged {
        int day, hour, minute, second;
        const char* clientID;
        const char* reason;
    };
    // Stored out of time order: the log reads by time.
    const Logged logged[] = {
        {15, 23, 59, 59, kClientA, "last"},   {15, 0, 0, 0, kClientA, "first"}, {14, 23, 59, 59, kClientA, "before"},
        {15, 12, 0, 0, kClientB, "other"},    {16, 0, 0, 0, kClientA, "after"}, {15, 12, 0, 0, kClientA, "noon"},
    };
    for (const Logged& l : logged) {
        SetLocalTime(2024, 3, l.day, l.hour, l.minute, l.second);
        CTradeCommand command;
        command.companyID = kCompany;
        command.clientID = l.clientID;
        command.label = "TXFC4";
        command.trigerPrice = 17500;
        command.stat = TC_STAT_ARMED;
        Manager().SaveCommand(command);
        // The log row is stamped with the clock at this call, which is why the time is set before
        // each command. SaveCommand has filled in idx by now.
        Manager().ArchiveCommand(command.idx, l.reason);
    }
    std::vector<CTcHis> logs(1);
    ASSERT_TRUE(Manager().QueryHistory(logs, "20240315", "20240315", kCompany, kClientA));
    std::vector<std::string> found;
    for (const CTcHis& log : logs)
        found.push_back(log.comment + "|" + log.clientID + "|" + log.label + "|" + std::to_string(log.stat) + "|"
                        + std::to_string(static_cast<int>(log.trigerPrice)));
    // The end day counts up to 23:59:59, so "last" is in, while "after" at 00:00:00 of the 16th is
    // out.
    EXPECT_EQ(found, (std::vector<std::string>{"first|9801234|TXFC4|3|17500", "noon|9801234|TXFC4|3|17500",
                                               "last|9801234|TXFC4|3|17500"}));
    // The command logged at midnight was the second one saved, so its number is 2 although its log
    // row comes first.
    EXPECT_EQ(logs[0].idx, 2);
    SetLocalTime(2024, 3, 15, 0, 0, 0);
    EXPECT_EQ(logs[0].timeStamp, Time32Now());

    // Month 13 makes the start no valid date: the query fails and the three rows found before stay
    // in the list.
    EXPECT_FALSE(Manager().QueryHistory(logs, "20241315", "20240315", kCompany, kClientA));
    EXPECT_EQ(logs.size(), 3u);
}

}  // namespace
