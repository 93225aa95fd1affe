// The V6 security list: securities created, renamed and reclassified, sessions and trade dates
// moved, reference prices copied, and what the program is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeSession.h"
#include "StkDrvListSupport.h"
#include "foundation/MyCriticalSection.h"

namespace {

// The dates are yyyymmdd numbers. Most lists below start on kDay and then send kNextDay to make a
// trade date move, so the two must stay different and in this order.
constexpr int kDay = 20240506;
constexpr int kNextDay = 20240507;

// Looks for the handle by equality, wherever it stands. Tests use it where only membership in a
// notice matters, not its place.
bool Holds(const StkArray& list, const StkHandle& stk)
{
    return std::find(list.begin(), list.end(), stk) != list.end();
}

// Works on a copy, so the record passed in stays as it was. Each price goes in together with its
// flag, and flags already set are kept. Prices are whole numbers: with no format code, 58000 is
// read back as 580.00.
tagV6_STK_INFO WithPrices(tagV6_STK_INFO info, int prevClose, int limitUp, int limitDown)
{
    info.nFlags |= V6_INFO_PREV_CLOSE | V6_INFO_LIMIT_UP | V6_INFO_LIMIT_DOWN;
    info.nPrevClose = prevClose;
    info.nLimitUp = limitUp;
    info.nLimitDown = limitDown;
    return info;
}

}  // namespace

TEST_F(CStkDrvListTest, ListCreatesSecuritiesOnceAndAnnouncesThem)
{
    // Six records leave three securities: the two TW2330 records fall together, XX9999 has no
    // market here and TW2317 has no trade date.
    SendList({WithPrices(Info("TW", "2330", "台積", "ST", kDay), 58000, 63800, 52200),
              Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "1101", "台泥", "ST", kDay),
              Info("OP", "TXO18000E4", "台指選", "TXO", kDay), Info("XX", "9999", "無市場", "ST", kDay),
              Info("TW", "2317", "日期無", "ST", 0)});

    const StkHandle tsmc = Find("TW2330");
    ASSERT_TRUE(tsmc);
    EXPECT_EQ(tsmc->GetName(), "台積電");  // the second record of the code renames it
    EXPECT_EQ(tsmc->GetReport().time, MakeTime(kDay, 0));
    // Only the first TW2330 record was given prices, and they survive the second record, which
    // just renames. Scale -1 reads them in hundredths: 63800 becomes 638.00.
    EXPECT_FLOAT_EQ(tsmc->GetReport().fPrevClose, 580.0f);
    EXPECT_FLOAT_EQ(tsmc->GetReport().fLimitUp, 638.0f);
    EXPECT_FLOAT_EQ(tsmc->GetReport().fLimitDown, 522.0f);
    EXPECT_EQ(tsmc->GetPriceScale(), -1);
    ASSERT_TRUE(tsmc->GetClassEntry());
    EXPECT_EQ(tsmc->GetClassEntry()->m_commo, "ST");
    EXPECT_FALSE(tsmc->HasOwnFinance());  // the finance loader holds none for it
    EXPECT_FALSE(Market("TW").GetFinanceLoader().IsFinanceChanged());
    EXPECT_FALSE(Find("TW2317"));  // trade date 0: skipped
    EXPECT_EQ(Market("TW").GetStkCount(), 2);

    // One list gives one notice, and a security named by two records stands in it once.
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    const StkArray& sent = m_v6.m_sent[0];
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_TRUE(Holds(sent, tsmc) && Holds(sent, Find("TW1101")) && Holds(sent, Find("OPTXO18000E4")));
    ASSERT_EQ(m_v6.m_added.size(), 1u);
    // This comparison is ordered: codes are added in the order in which the list first names them.
    EXPECT_EQ(m_v6.m_added[0], (std::vector<std::string>{"TW2330", "TW1101", "OPTXO18000E4"}));
    EXPECT_EQ(m_v6.m_nOptionNotices, 1);  // new contracts reach the option boards
}

TEST_F(CStkDrvListTest, ListEqualToTheStoreChangesAndSendsNothing)
{
    const std::vector<tagV6_STK_INFO> list = {WithPrices(Info("TW", "2330", "台積電", "ST", kDay), 58000, 63800, 52200),
                                              Info("OP", "TXO18000E4", "台指選", "TXO", kDay)};
    SendList(list);
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    // A copy, not a reference: a reference would follow the second list's changes and the
    // comparison below could not fail.
    const tagSTK_REPORT before = Find("TW2330")->GetReport();
    // The first list may have left this flag set, so it is cleared to show that the second one
    // does not raise it.
    Market("TW").SetFilesChanged(false);

    SendList(list);
    EXPECT_EQ(m_v6.m_sent.size(), 1u);
    EXPECT_EQ(m_v6.m_added.size(), 1u);
    EXPECT_EQ(m_v6.m_nOptionNotices, 1);
    // Comparing all bytes catches a change in a field that no other check reads.
    EXPECT_EQ(std::memcmp(&before, &Find("TW2330")->GetReport(), sizeof before), 0);
    EXPECT_FALSE(Market("TW").IsFilesChanged());
}

TEST_F(CStkDrvListTest, EmptyListNeverRemovesSecurities)
{
    SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "1101", "台泥", "ST", kDay)});
    ASSERT_EQ(Market("TW").GetStkCount(), 2);
    // The number is taken after the first list, so the last check measures just what the three
    // useless packets add.
    const std::size_t notices = m_v6.m_sent.size();

    SendList({}, 0);
    // The first record names a stored security but has date 0. The second has month 13 and day 45,
    // which is no calendar date, so it must not create TW2303.
    SendList({Info("TW", "2330", "台積電", "ST", 0), Info("TW", "2303", "聯電", "ST", 20241345)});  // skipped
    std::vector<BYTE> none(4);
    m_drv.OnStkListV6(3, none.data(), 4);              // records the packet does not hold

    EXPECT_EQ(Market("TW").GetStkCount(), 2);
    EXPECT_TRUE(Find("TW2330") && Find("TW1101"));
    EXPECT_FALSE(Find("TW2303"));
    EXPECT_EQ(m_v6.m_sent.size(), notices);
    EXPECT_TRUE((*m_store)->GetRemovedStks().empty());
}

TEST_F(CStkDrvListTest, CountBeyondThePacketTakesTheRecordsItHolds)
{
    // The packet claims five records and holds two. The claimed count is limited by the bytes
    // present, not refused, so both records are stored.
    SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "1101", "台泥", "ST", kDay)}, 5);
    EXPECT_EQ(Market("TW").GetStkCount(), 2);
}

TEST_F(CStkDrvListTest, ListMovesSessionsToTheAnnouncedOpen)
{
    SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "1101", "台泥", "ST", kDay)});
    const StkHandle tsmc = Find("TW2330");
    const StkHandle cement = Find("TW1101");
    // Clearing the earlier notice lets the size check below count the second list alone.
    m_v6.m_sent.clear();

    // The next day's session opens the evening before.
    SendList({Info("TW", "2330", "台積電", "ST", kNextDay, kDay, 150000),
              Info("TW", "1101", "台泥", "ST", kNextDay, kDay, 150000)});
    // A session is looked up by trade date and opening time. Here it belongs to kNextDay but opens
    // on kDay at 15:00:00, so its first date and its trade date differ.
    const std::shared_ptr<CTradeSession> session = tsmc->GetTradeSession(kNextDay, 150000);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->m_firstDate, kDay);
    EXPECT_EQ(session->m_stamp, 150000);
    EXPECT_EQ(session->m_tradeDate, kNextDay);
    // Both handles lead to the same session object, not to two equal ones. Moving it once
    // therefore moves each security that shares it.
    EXPECT_EQ(cement->GetTradeSession(kNextDay, 150000), session);  // the class's other security follows
    EXPECT_EQ(tsmc->GetReport().time, MakeTime(kNextDay, 0));
    EXPECT_EQ(Market("TW").GetTradeDate(), MakeTime(kNextDay, 0));
    // A session change saves the market's files.
    EXPECT_TRUE(std::filesystem::exists(m_install.DataFolder() + "TW/symbol.dat"));
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    EXPECT_TRUE(Holds(m_v6.m_sent[0], tsmc) && Holds(m_v6.m_sent[0], cement));

    // The same session again: nothing moves.
    m_v6.m_sent.clear();
    // TW1101 is missing from this list, but date and opening time are those the session already
    // has, so no notice goes out.
    SendList({Info("TW", "2330", "台積電", "ST", kNextDay, kDay, 150000)});
    EXPECT_TRUE(m_v6.m_sent.empty());
}

TEST_F(CStkDrvListTest, NewSessionResetsItsSecuritiesAndDropsThoseItsListLeavesOut)
{
    SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "1101", "台泥", "ST", kDay)});
    const StkHandle tsmc = Find("TW2330");
    // These values belong to the old day. The last price has to be carried into fPrevClose before
    // the reset loses it, while the volume must end at zero.
    tsmc->GetReport().fLast = 580;
    tsmc->GetReport().fVolume = 3000;

    // This list opens a new session and names just one of the two securities. Both conditions
    // matter: an empty list, by contrast, removes nothing.
    SendList({Info("TW", "2330", "台積電", "ST", kNextDay, kDay, 150000)});
    EXPECT_FLOAT_EQ(tsmc->GetReport().fPrevClose, 580);  // the day before's last price
    EXPECT_FLOAT_EQ(tsmc->GetReport().fVolume, 0);
    EXPECT_EQ(tsmc->GetReport().time, MakeTime(kNextDay, 0));
    EXPECT_EQ(Find("TW1101"), nullptr);  // of the reset class but no longer listed
    EXPECT_EQ(Market("TW").GetStkCount(), 1);
}

TEST_F(CStkDrvListTest, SessionMovedToAnotherTradeDateMovesItsSecurities)
{
    SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("TW", "1101", "台泥", "ST", kDay)});
    const StkHandle cement = Find("TW1101");
    // The day's session, opened as the next record says, still names the day before.
    const std::shared_ptr<CTradeSession> session = Find("TW2330")->GetTradeSession(kDay, 90000);
    // The arguments are first date, opening time and trade date. The session starts on kDay at
    // 9:00:00 but is labelled 20240503, so the next record for kDay has to correct the label.
    session->Build(kDay, 90000, 20240503);
    {
        // The report's time is written under the security's tick lock. The inner block releases
        // the lock before the list is sent.
        CMyCriticalSection guard(cement->GetTickLock());
        cement->GetReport().time = MakeTime(20240503, 0);
    }
    m_v6.m_sent.clear();

    SendList({Info("TW", "2330", "台積電", "ST", kDay)});
    EXPECT_EQ(session->m_tradeDate, kDay);
    EXPECT_EQ(cement->GetReport().time, MakeTime(kDay, 0));  // every security of the session moves
    ASSERT_EQ(m_v6.m_sent.size(), 1u);
    // TW1101 was moved through its session and not by a record, so the notice names TW2330 alone.
    EXPECT_EQ(m_v6.m_sent[0], StkArray{Find("TW2330")});
}

TEST_F(CStkDrvListTest, NewTradeDateClearsTheQuoteOnlyInStaticMarkets)
{
    SendList({Info("TW", "2330", "台積電", "ST", kDay), Info("SM", "A1", "靜態一", "AL", kDay)});
    // One row for each kind of market. The adjacent literals in the second row join into the label
    // SMA1.
    struct {
        const char* label;
        bool cleared;
    } const cases[] = {{"TW2330", false}, {"SM" "A1", true}};
    for (const auto& c : cases) {
        tagSTK_REPORT& quote = Find(c.label)->GetReport();
        quote.fLast = quote.fHigh = 12.5f;
        quote.fVolume = 300;
    }
    // The records give a new trade date but no session opening, so the quotes are not reset as
    // they are for a new session. What happens to the old values then depends on the market.
    SendList({Info("TW", "2330", "台積電", "ST", kNextDay), Info("SM", "A1", "靜態一", "AL", kNextDay)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const tagSTK_REPORT& quote = Find(c.label)->GetReport();
        EXPECT_EQ(quote.time, MakeTime(kNextDay, 0));
        EXPECT_FLOAT_EQ(quote.fLast, c.cleared ? 0.0f : 12.5f);
        EXPECT_FLOAT_EQ(quote.fVolume, c.cleared ? 0.0f : 300.0f);
    }
    ASSERT_FALSE(m_v6.m_sent.empty());
    // The last notice is the one checked, as the first list has already sent its own.
    EXPECT_EQ(m_v6.m_sent.back().size(), 2u);
}

TEST_F(CStkDrvListTest, RecordsMoveSecuritiesToTheirClass)
{
    SendList({Info("TW", "2330", "台積電", "ST", kDay)});
    const StkHandle tsmc = Find("TW2330");
    m_v6.m_sent.clear();

    // Just the class differs from the stored record. That alone is a change worth one notice, and
    // the handle taken before still refers to the moved security.
    SendList({Info("TW", "2330", "台積電", "HB", kDay)});
    EXPECT_EQ(tsmc->GetClassEntry()->m_commo, "HB");
    ASSERT_EQ(m_v6.m_sent.size(), 1u);

    // A class the store cannot apply leaves the security where it is, unannounced.
    SendList({Info("TW", "2330", "台積電", "ZZ", kDay)});
    EXPECT_EQ(tsmc->GetClassEntry()->m_commo, "HB");
    // The count is still the one notice of the move to HB.
    EXPECT_EQ(m_v6.m_sent.size(), 1u);
}

TEST_F(CStkDrvListTest, PriceFormatComesOnlyFromFeedFormatRecords)
{
    // This must come before the list: the record's class field holds the number 1, which is turned
    // into a class name through this setting.
    Market("TV").SetCfgString(1, "ST");
    tagV6_STK_INFO info = WithPrices(Info("TV", "2330", "台積電", "1", kDay), 123456, 0, 0);
    info.nFlags |= V6_INFO_FORMAT;
    // Format 3 means three decimals, so 123456 becomes 123.456. Without a format the same number
    // is read in hundredths, as 1234.56.
    info.nFormat = 3;
    SendList({info});
    const StkHandle tv = Find("TV2330");
    ASSERT_TRUE(tv);
    EXPECT_EQ(tv->GetClassEntry()->m_commo, "ST");  // the class number's name
    EXPECT_EQ(tv->GetPriceScale(), 3);
    EXPECT_FLOAT_EQ(tv->GetReport().fPrevClose, 123.456f);

    // Without the flag the code falls back to none, also for a security that had one.
    info.nFlags &= static_cast<std::uint8_t>(~V6_INFO_FORMAT);
    SendList({info});
    EXPECT_EQ(tv->GetPriceScale(), -1);
    EXPECT_FLOAT_EQ(tv->GetReport().fPrevClose, 1234.56f);

    // A market of class codes never takes the record's code.
    tagV6_STK_INFO tw = Info("TW", "2330", "台積電", "ST", kDay);
    // Plain assignment leaves the format flag as the only one set, so nothing else in the record
    // can explain the result.
    tw.nFlags = V6_INFO_FORMAT;
    tw.nFormat = 3;
    SendList({tw});
    EXPECT_EQ(Find("TW2330")->GetPriceScale(), -1);
}

TEST_F(CStkDrvListTest, OpenInterestFillsAnEmptyAmount)
{
    tagV6_STK_INFO info = Info("OP", "TXO18000E4", "台指選", "TXO", kDay);
    // With the average volume flag, nFormat carries that volume instead of a price format: 77 ends
    // in fAvgVolume5.
    info.nFlags = V6_INFO_PREV_OPEN_INT | V6_INFO_AVG_VOLUME;
    info.nPrevOpenInt = 4200;
    info.nFormat = 77;
    SendList({info});
    const tagSTK_REPORT& quote = Find("OPTXO18000E4")->GetReport();
    EXPECT_FLOAT_EQ(quote.fTotalValue, 4200.0f);
    // The security is new and has no amount yet, so the open interest of 4200 fills this field as
    // well as fTotalValue.
    EXPECT_FLOAT_EQ(quote.fAmount, 4200.0f);
    EXPECT_FLOAT_EQ(quote.fAvgVolume5, 77.0f);
}
