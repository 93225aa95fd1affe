// The months of the fill history and the history part of the fills answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OrderLinkFixture.h"
#include "RecordingTrustWindows.h"
#include "foundation/AdvMarkupMSXML.h"
#include "foundation/tests/FixedClock.h"
#include "trading/orderlink/MonthSet.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"

TEST(MonthSet, TheMonthsWhollyInsideARange)
{
    // A month counts only when its first and last day both lie in the range. 20110702 to 20110930
    // loses July but keeps August and September, and 20110701 to 20110801 gives July alone, as
    // only one day of August is inside. February follows the leap year: it needs the 29th in 2012
    // and the 28th in 2011. An empty first date gives an empty set.
    struct tagCASE {
        const char* pszFirst;
        const char* pszLast;
        MonthSet months;
    } const cases[] = {
        {"20110701", "20110801", {201107}},
        {"20110701", "20110731", {201107}},
        {"20110702", "20110930", {201108, 201109}},
        {"20111201", "20120131", {201112, 201201}},
        {"20110215", "20110227", {}},
        {"20120201", "20120229", {201202}},
        {"20110215", "20110228", {}},  // February only partly inside
        {"", "20110228", {}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::string(c.pszFirst) + ".." + c.pszLast);
        MonthSet months;
        BuildMonthSet(c.pszFirst, c.pszLast, months);
        EXPECT_EQ(months, c.months);
    }
}

TEST(MonthSet, ALastYearFromMidSeptemberHoldsTwelveMonths)
{
    MonthSet expected;
    // Runs from 201010 up to but not including 201110, with NextMonth carrying 201012 over to
    // 201101. September 2011 is therefore in the set although the clock stands at its 15th.
    for (int month = 201010; month != 201110; month = NextMonth(month))
        expected.insert(month);
    EXPECT_EQ(LastYearMonths(LocalTime(2011, 9, 15, 10, 0, 0)), expected);
    EXPECT_EQ(expected.size(), 12u);
}

namespace {

class FillHistory : public COrderLinkFixture {
protected:
    FillHistory()
    {
        std::filesystem::create_directory(std::filesystem::path(m_folder.Path()) / "DATA");
        manager->OpenDatabase();
        // StoredMonths asks for the same "Co" and "C1", so these values have to change together.
        account.companyID = "Co";
        account.clientID = "C1";
    }
    void Answer(const std::string& text)
    {
        CAdvMarkupMSXML answer;
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(answer.SetDoc(text));
        account.OnFills(answer);
    }
    std::set<int> StoredMonths()
    {
        std::set<int> months;
        manager->LoadFillMonths(months, "Co", "C1");
        return months;
    }

    CTrustAccount& account = Account(0);
    CRecordingTrustWindows windows;
    // Stands before manager, which is built from *table: members are constructed in the order they
    // are declared.
    CInstalledObject<CTradeCommandTable> table;
    CInstalledObject<CTCManager> manager{*table};
};

const std::string kJulyFills =
    "<root><bSuccess>Y</bSuccess><type>his</type>"
    "<item><Jysdm>TF</Jysdm><Label>TXF1</Label><CjNo>H1</CjNo><Htxh>5</Htxh><Cjsl>1</Cjsl><Day>20230703</Day></item>"
    "<item><Jysdm>TF</Jysdm><Label>MXF1</Label><CjNo>H2</CjNo><Htxh>6</Htxh><Cjsl>2</Cjsl><Day>20230704</Day></item>"
    "</root>";

}  // namespace

TEST_F(FillHistory, ARangeIsFetchedWhenEveryMonthItTouchesIs)
{
    // Here a month that is only partly in the range counts too, unlike in BuildMonthSet: 15 July
    // to 5 August needs both 201107 and 201108.
    account.fetchedMonths = {201107};
    EXPECT_FALSE(account.IsHistoryFetched("20110715", "20110805"));
    account.fetchedMonths.insert(201108);
    EXPECT_TRUE(account.IsHistoryFetched("20110715", "20110805"));
}

TEST_F(FillHistory, ABackgroundAnswerGoesToTcDbOnlyAndADialogsAnswerFillsTheLists)
{
    for (bool background : {true, false}) {
        SCOPED_TRACE(background);
        // Empties the lists so that the count checked below comes from this round's answer alone.
        account.ClearHistoryFills();
        account.hisBackground = background;
        account.hisFrom = "20230701";
        account.hisTo = "20230801";
        Answer(kJulyFills);
        EXPECT_EQ(account.GetHistoryFillCount(0), background ? 0 : 2);
        // The range runs to 1 August, yet only 202307 is marked, as August is not wholly inside
        // it.
        EXPECT_EQ(account.fetchedMonths, MonthSet{202307});
        EXPECT_EQ(StoredMonths(), MonthSet{202307});
        // An answer uses up the range and the background flag, so they are set anew for the next
        // round. The window call still carries both dates.
        EXPECT_TRUE(account.hisFrom.empty() && account.hisTo.empty());
        EXPECT_FALSE(account.hisBackground);
        EXPECT_EQ(windows.Seen("historyfills").back(), "historyfills 20230701 20230801");
    }
    // The same two fills were answered in both rounds, and loading July gives two of them, not
    // four.
    ASSERT_TRUE(account.LoadHistoryFills("20230701", "20230731", ""));
    EXPECT_EQ(account.GetHistoryFillCount(0), 2);
    account.FilterHistoryFills("MXF1", false);
    // List -1 is the filtered one: of the two July fills only the MXF1 one, with Htxh 6, is left
    // in it. The lines after it check that a row of -1, a row past the end and a list without
    // fills give null or a count of zero.
    ASSERT_EQ(account.GetHistoryFillCount(-1), 1);
    EXPECT_EQ(account.GetHistoryFill(0, -1)->Htxh, "6");
    EXPECT_EQ(account.GetHistoryFill(-1, 0), nullptr);
    EXPECT_EQ(account.GetHistoryFill(0, 2), nullptr);
    EXPECT_EQ(account.GetHistoryFill(2, 0), nullptr);
    EXPECT_EQ(account.GetHistoryFillCount(5), 0);
}

TEST_F(FillHistory, AFailedHistoryAnswerMarksNoMonthAndIsShownOnlyOutsideTheCatchUp)
{
    for (bool catchUp : {true, false}) {
        SCOPED_TRACE(catchUp);
        windows.calls.clear();
        account.hisCatchUp = catchUp;
        account.hisBackground = catchUp;
        account.hisFrom = "20230701";
        account.hisTo = "20230801";
        Answer("<root><bSuccess>N</bSuccess><type>his</type><errorMsg>查詢失敗</errorMsg></root>");
        // With no month marked, IsHistoryFetched stays false for this range. The range and the
        // flag are cleared on failure just as on success.
        EXPECT_TRUE(account.fetchedMonths.empty());
        EXPECT_TRUE(StoredMonths().empty());
        EXPECT_TRUE(account.hisFrom.empty() && account.hisTo.empty());
        EXPECT_FALSE(account.hisBackground);
        EXPECT_EQ(windows.Seen("sysmsg"),
                  catchUp ? std::vector<std::string>{} : std::vector<std::string>{"sysmsg 查詢失敗"});
    }
}
