/*
 * Drives the tick list window over ticks appended to a test store and checks its cell texts,
 * colours, copied text and registered commands. Trade turns short trade records into stored ticks,
 * OpenOn loads the fixture's own dialog and shows it, and Click, SetFilter and Type act on its
 * controls. Some tests go through CTickListDlg::Open instead, which works on the shared instance.
 * The filter switch, lower limit, futures option, view day and chart look are shared state, so the
 * fixture sets them before each test, and afterwards it releases the windows and puts the former
 * look back.
 */
#include "history/ui/TickListDlg.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "BaseObject/ViewDay.h"
#include "app/WindowRegistry.h"
#include "foundation/ChartLookProvider.h"
#include "history/DatedQuoteFile.h"
#include "history/HisMarketFiles.h"
#include "history/PriceVolData.h"
#include "history/RecallTicks.h"
#include "history/tests/TickTestSupport.h"
#include "platform/gdi/Font.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/WindowGrab.h"
#include "res/TickListRes.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

// All four differ from each other and from the grey of unlisted entries, so a colour or a grabbed
// pixel tells which entry it came from.
constexpr COLORREF kBack = RGB(0, 0, 40);
constexpr COLORREF kRise = RGB(250, 30, 30);
constexpr COLORREF kFall = RGB(30, 220, 30);
constexpr COLORREF kLevel = RGB(230, 230, 230);

// The chart look the window takes its colours and font from.
class CTestLook : public CChartLookProvider {
public:
    COLORREF GetChartColor(int entry) const override
    {
        switch (entry) {
        case CLR_CHART_BACK: return kBack;
        case CLR_LIST_RISE: return kRise;
        case CLR_LIST_FALL: return kFall;
        case CLR_LIST_FLAT: return kLevel;
        default: return RGB(128, 128, 128);
        }
    }
    CFont* GetChartFont() const override { return nullptr; }
};

// One trade: seconds after 09:00, price in hundredths, the day's volume after it, its side
// (2 buyer-, 1 seller-initiated) and, for futures, the open interest after it.
struct tagTRADE {
    int seconds;
    LONG price;
    // Cumulative: 50, 250, 950 stands for trades of 50, 200 and 700.
    ULONGLONG volume;
    BYTE side;
    ULONGLONG interest = 0;
};

class TickListDlgTest : public TickStoreTest {
protected:
    TickListDlgTest() : m_dlg(nullptr)
    {
        m_previousLook = GetChartLookProvider();
        SetChartLookProvider(&m_look);
        CTickListDlg::FilterSwitch() = FALSE;
        CTickListDlg::LowerLimit() = 100;
        // Any value but 2 hides the open/close texts, so a test that wants them sets 2 itself.
        SetOptionValue(EOption::FuturesDetail, 1);
        SetViewDay({});
    }
    ~TickListDlgTest() override
    {
        // Both windows go while m_look is still installed; the former look is put back because
        // m_look dies with the fixture.
        m_dlg.DestroyModeless();
        CTickListDlg::ReleaseInstance();
        SetViewDay({});
        m_market->SetHisFiles(nullptr);
        SetChartLookProvider(m_previousLook);
        ::DispatchWaitingMessages();
    }

    void Trade(const StkHandle& stk, const std::vector<tagTRADE>& trades)
    {
        for (const tagTRADE& t : trades) {
            stg::struTICK tick = MakeTick(kTickDay + t.seconds, t.price, t.volume, t.side);
            // Futures ticks carry the open interest in their amount field.
            if (stk->IsFuturesLike()) tick.amount = t.interest;
            // A failed assertion leaves this helper only; the calling test runs on.
            ASSERT_TRUE(Append(stk, tick));
        }
    }
    // The window made on the security in the mode, as the chart command makes it.
    void OpenOn(const StkHandle& stk, int mode)
    {
        m_dlg.SetMode(mode);
        m_dlg.SetStock(stk);
        m_dlg.LoadData();
        ASSERT_TRUE(m_dlg.CreateModeless(TRUE));
        m_dlg.ShowWindow(SW_SHOW);
    }
    void Click(int id)
    {
        // Sends what a pressed button would send its parent. The button's check state is not
        // touched, which is why SetFilter sets it first.
        m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(m_dlg.GetDlgItem(id)->GetSafeHwnd()));
    }
    void SetFilter(bool on)
    {
        static_cast<CButton*>(m_dlg.GetDlgItem(IDC_TICK_FILTER))->SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        Click(IDC_TICK_FILTER);
    }
    // The day's ticks kept in the market's dated quote file, as the close of day keeps them,
    // and recalled from it; today's tick store is emptied, so that only the recalled day has them.
    void RecallTheDay()
    {
        auto files = std::make_shared<CHisMarketFiles>(*m_market, MarketFolder());
        m_market->SetHisFiles(files);
        CStkTickData ticks(0);
        // Read while today's store still has the ticks; after ResetAll below there would be
        // nothing to save.
        ASSERT_GT(LoadStkTicks(m_stk, ticks, false), 0);
        CDatedQuoteFile day(*files, kTickDate, 1);
        ASSERT_TRUE(day.Begin());
        ASSERT_TRUE(day.Add(*m_stk, ticks));
        ASSERT_TRUE(day.Commit());
        m_tickStore->ResetAll();
        OpenAllRecallFiles(m_store, kTickDate);
    }
    // Typing into an edit: the edit tells the window of its new text.
    void Type(int id, const char* text) { m_dlg.GetDlgItem(id)->SetWindowText(text); }
    std::vector<std::string> Column(CListCtrl& list, int col)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i) texts.push_back(list.GetItemText(i, col));
        return texts;
    }
    StkHandle Futures()
    {
        StkHandle stk = AddStk("TXF");
        stk->AddFlags(STK_FLAG_FUTURES);
        stk->GetReport().fTotalValue = 1000;  // yesterday's open interest
        return stk;
    }

    CTestLook m_look;
    CChartLookProvider* m_previousLook = nullptr;
    CTickListDlg m_dlg;
};

}  // namespace

TEST_F(TickListDlgTest, TheFilterKeepsTheTicksWithinTheLimitsAndAShortDayLeavesTheBigOrders)
{
    // Trades of 50, 200, 700 and 100; the last sits exactly on the lower limit of 100 and must be
    // kept.
    Trade(m_stk, {{1, 10000, 50, 2}, {2, 10050, 250, 2}, {3, 10000, 950, 1}, {4, 10000, 1050, 1}});
    OpenOn(m_stk, CTickListDlg::kDetails);
    CListCtrl& list = m_dlg.GetTickList();
    EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"     50", "    200", "    700", "    100"}));
    EXPECT_EQ(Column(list, 6), (std::vector<std::string>{"       50", "      250", "      950", "     1050"}));

    SetFilter(true);
    EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"    200", "    700", "    100"}));
    // The edit's change is enough to rebuild the list: 700 is now above the limit and drops out.
    Type(IDC_TICK_UPPER, "500");
    EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"    200", "    100"}));

    // Two ticks of another day: the big orders stay as they were.
    Type(IDC_TICK_UPPER, "0");
    m_tickStore->DeleteStkTicks(m_stk);
    {
        CMyCriticalSection guard(m_stk->GetTickLock());
        // The security's own loaded ticks and summary go too, under the tick lock, so that the two
        // new trades make up the whole day.
        m_stk->GetTickLoaded().clear();
        m_stk->GetTickSummary().clear();
    }
    // Trades of 300 and 600, both over the lower limit: a rebuilt list would show them, so the old
    // three rows prove that BuildBigOrderList returned early.
    Trade(m_stk, {{1, 10000, 300, 2}, {2, 10000, 900, 2}});
    m_dlg.Refresh();
    EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"    200", "    700", "    100"}));

    SetFilter(false);
    EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"    300", "    600"}));
}

TEST_F(TickListDlgTest, TheLowerLimitRefusesZeroAndIsRefilledWhenLeftEmpty)
{
    Trade(m_stk, {{1, 10000, 50, 2}, {2, 10050, 250, 2}, {3, 10000, 950, 1}});
    OpenOn(m_stk, CTickListDlg::kDetails);
    SetFilter(true);
    GetRecordingUiSink().Clear();
    Type(IDC_TICK_LOWER, "0");
    EXPECT_EQ(CTickListDlg::LowerLimit(), 100u);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(m_dlg.GetTickList().GetItemCount(), 2);

    Type(IDC_TICK_LOWER, "");
    // The refill is tied to leaving the edit, so the loss of focus is sent by hand.
    m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TICK_LOWER, EN_KILLFOCUS),
                      reinterpret_cast<LPARAM>(m_dlg.GetDlgItem(IDC_TICK_LOWER)->GetSafeHwnd()));
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_TICK_LOWER)->GetWindowText(), "100");
}

TEST_F(TickListDlgTest, TheContentColumnNamesEachKindOfTrade)
{
    struct Case {
        bool futures;
        int detail;   // the futures display option
        BYTE side;
        ULONGLONG interest;  // after the tick, yesterday's being 1000
        const char* content;
    };
    // Each case is one trade of 10 contracts, so the change is interest - 1000: 1010 makes the
    // opening part 10 and the closing part 0, 990 the reverse, and 1004 gives 7 and 3, where the
    // side picks the word. The third case has option 1 and so gets the plain buyer's text.
    const Case cases[] = {
        {false, 2, 2, 0, "主動性買單"},
        {false, 2, 1, 0, "主動性賣單"},
        {true, 1, 2, 1010, "主動性買單"},
        {true, 2, 2, 1010, "    10 雙邊開倉"},
        {true, 2, 1, 990, "   -10 雙邊平倉"},
        {true, 2, 2, 1000, "     0 換手"},
        {true, 2, 2, 1004, "     4 多頭開倉"},
        {true, 2, 1, 1004, "     4 空頭開倉"},
        {true, 2, 2, 996, "    -4 空頭平倉"},
        {true, 2, 1, 996, "    -4 多頭平倉"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        const StkHandle stk = c.futures ? Futures() : AddStk("23" + std::to_string(10 + n));
        // The case number is appended so that no two cases share a code, although Futures starts
        // from the same one each time.
        stk->SetCode(stk->GetCode() + std::to_string(n++));
        SetOptionValue(EOption::FuturesDetail, static_cast<float>(c.detail));
        Trade(stk, {{1, 10000, 10, c.side, c.interest}});
        m_dlg.SetMode(CTickListDlg::kDetails);
        m_dlg.SetStock(stk);
        m_dlg.LoadData();
        ASSERT_EQ(m_dlg.GetTickRowCount(), 1);
        EXPECT_EQ(m_dlg.TickCellText(0, 7), c.content);
    }
}

TEST_F(TickListDlgTest, PriceVolumeSharesStarsAndTheCopiedRows)
{
    SetOptionValue(EOption::FuturesDetail, 2);
    const StkHandle stk = Futures();
    stk->GetReport().fOpen = 101;
    stk->GetReport().fLast = 100;
    stk->GetReport().fPrevClose = 100;
    // 10 % at 101, 9.99 % at 100.5, the rest at 100.
    Trade(stk, {{1, 10100, 1000, 2, 1100}, {2, 10050, 1999, 2, 1200}, {3, 10000, 10000, 1, 1000}});
    OpenOn(stk, CTickListDlg::kPriceVol);
    CListCtrl& list = m_dlg.GetPriceVolList();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"開  101.00", "│  100.50", "收  100.00"}));
    EXPECT_EQ(Column(list, 1),
              (std::vector<std::string>{"    1000(10.0%) ", "     999(9.99%) ", "    8001(80.0%) "}));
    // The 8001 sold at 100 is the largest level's whole volume, hence ten stars; the 999 below is
    // about an eighth of it, hence one.
    EXPECT_EQ(list.GetItemText(2, 3), "   8001 **********");
    EXPECT_EQ(list.GetItemText(1, 2), "    999 *");
    EXPECT_EQ(list.GetItemText(0, 4), "開500/平500 多開500/平0 空開0/平500");
    EXPECT_NE(m_dlg.GetDlgItem(IDC_TICK_SUMMARY)->GetWindowText().find("量最大之價:100.00 量:8001"), std::string::npos);
    EXPECT_FALSE(m_dlg.GetDlgItem(IDC_TICK_LOWER)->IsWindowVisible());

    Click(IDC_TICK_COPY);
    const std::string text = GetClipboardText();
    // Each cell ends in a tab, the last one too. Nobody bought at 100, yet the buyer's cell has
    // one star, the least StarBar draws.
    const std::string row = "收  100.00\t    8001(80.0%) \t      0 *\t   8001 **********\t";
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "成交價\t成交量\t主動性買單\t主動性賣單\t開平倉\t");
    EXPECT_NE(text.find("\r\n" + row), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(m_dlg.PriceVolCellText(0, 1), "    1000(10.0%) ");
}

TEST_F(TickListDlgTest, AWholeDayShareShowsNoDecimals)
{
    Trade(m_stk, {{1, 10000, 500, 2}, {2, 10000, 800, 1}});
    OpenOn(m_stk, CTickListDlg::kPriceVol);
    EXPECT_EQ(m_dlg.GetPriceVolList().GetItemText(0, 1), "     800(100%) ");
}

TEST_F(TickListDlgTest, AnIndexShowsAmountsInTenThousandsAndOpensNoPriceVolume)
{
    const StkHandle index = AddStk("IX0001");
    index->AddFlags(STK_FLAG_INDEX);
    std::vector<tagTRADE> trades{{1, 1000000, 10, 0}, {2, 1001000, 20, 0}};
    for (const tagTRADE& t : trades) {
        stg::struTICK tick = MakeTick(kTickDay + t.seconds, t.price, t.volume, 0);
        // Set by hand because Trade fills the amount for futures only. The day's amounts are 30
        // and 60 million, so each trade is worth 30 million and shows as 3000.
        tick.amount = t.volume * 3000000;
        ASSERT_TRUE(Append(index, tick));
    }
    // Price/volume on an index makes no window at all; the trade details that follow do.
    CTickListDlg::Open(nullptr, index, ID_TICK_PRICE_VOL, false);
    EXPECT_EQ(CTickListDlg::GetInstance(), nullptr);
    CTickListDlg::Open(nullptr, index, ID_TICK_DETAILS, false);
    CTickListDlg* dlg = CTickListDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    CListCtrl& list = dlg->GetTickList();
    EXPECT_EQ(Column(list, 5), (std::vector<std::string>{"   3000", "   3000"}));
    EXPECT_EQ(Column(list, 6), (std::vector<std::string>{"     3000", "     6000"}));
    EXPECT_EQ(list.GetItemText(0, 7), "");
    LVCOLUMN column{};
    char heading[32] = {};
    column.mask = LVCF_TEXT;
    column.pszText = heading;
    column.cchTextMax = sizeof heading;
    ASSERT_TRUE(list.GetColumn(5, &column));
    EXPECT_STREQ(heading, "成交額");
}

TEST_F(TickListDlgTest, PressingTradeDetailsWhileOpenChangesNothing)
{
    Trade(m_stk, {{1, 10000, 50, 2}, {2, 10050, 250, 2}});
    const StkHandle other = AddStk("2317");
    CTickListDlg::Open(nullptr, m_stk, ID_TICK_DETAILS, true);
    EXPECT_EQ(CTickListDlg::GetInstance(), nullptr);  // the browse grid opens nothing
    CTickListDlg::Open(nullptr, m_stk, ID_TICK_DETAILS, false);
    CTickListDlg* dlg = CTickListDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    const std::string caption = dlg->GetWindowText();
    EXPECT_EQ(caption, "成交明細-股2330 (2024/03/05)");
    // Another security and the other command, yet the open window keeps its security, mode and
    // caption.
    CTickListDlg::Open(nullptr, other, ID_TICK_PRICE_VOL, false);
    EXPECT_EQ(dlg->GetStock(), m_stk);
    EXPECT_EQ(dlg->GetMode(), CTickListDlg::kDetails);
    EXPECT_EQ(dlg->GetWindowText(), caption);

    // The frame's batches refresh it only when they hold its security; its end releases it.
    Trade(m_stk, {{3, 10100, 300, 1}});
    // The new trade is stored but this batch lacks its security, so the list keeps two rows; the
    // next batch holds it and brings the third.
    CWindowRegistry::RefreshQuoteWindows({other});
    EXPECT_EQ(dlg->GetTickList().GetItemCount(), 2);
    CWindowRegistry::RefreshQuoteWindows({other, m_stk});
    EXPECT_EQ(dlg->GetTickList().GetItemCount(), 3);
    ASSERT_NE(CWindowRegistry::FindCommand(ID_TICK_DETAILS), nullptr);
    ASSERT_NE(CWindowRegistry::FindCommand(ID_TICK_PRICE_VOL), nullptr);
    // Both commands are registered with the same release, so calling one is enough.
    CWindowRegistry::FindCommand(ID_TICK_DETAILS)->release();
    EXPECT_EQ(CTickListDlg::GetInstance(), nullptr);
}

TEST_F(TickListDlgTest, InRecallTheListEndsAtTheRecallTime)
{
    Trade(m_stk, {{1, 10000, 50, 2}, {60, 10050, 250, 2}, {120, 10000, 950, 1}});
    RecallTheDay();
    // Set after RecallTheDay, which loads the day with recall off. The trade at exactly 60 seconds
    // is still in, the one at 120 is not.
    SetViewDay({true, kTickDay + 60, false});
    OpenOn(m_stk, CTickListDlg::kDetails);
    std::tm local{};
    ASSERT_TRUE(LocalTime32(kTickDay + 60, &local));
    char last[16] = {};
    // Formatted through the same local time as the cell, so the check does not depend on the
    // machine's time zone.
    std::strftime(last, sizeof last, "%H:%M:%S", &local);
    const std::vector<std::string> times = Column(m_dlg.GetTickList(), 0);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times.back(), last);
}

TEST_F(TickListDlgTest, RowsAreDrawnInTheColoursOfTheirSide)
{
    // Buyer-initiated up-tick, seller-initiated down-tick.
    Trade(m_stk, {{1, 10100, 500, 2}, {2, 10000, 800, 1}});
    OpenOn(m_stk, CTickListDlg::kDetails);
    // Column 3 takes the colour of the trade's side, column 4 that of the price change.
    EXPECT_EQ(m_dlg.TickCellColor(0, 3), kRise);
    EXPECT_EQ(m_dlg.TickCellColor(1, 3), kFall);
    EXPECT_EQ(m_dlg.TickCellColor(1, 4), kFall);
    EXPECT_EQ(m_dlg.GetTickList().GetItemText(0, 4), "↑");

    ::DispatchWaitingMessages();
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(m_dlg.GetTickList());
    ASSERT_GT(picture.cx, 0);
    CTempFolder dir;
    EXPECT_FALSE(CWindowGrab::SavePng(m_dlg, dir.Path(), "tick-list").empty());
    CRect row;
    ASSERT_TRUE(m_dlg.GetTickList().GetItemRect(0, &row, LVIR_BOUNDS));
    int rise = 0, back = 0;
    // Counts exact matches in the first row alone, a buyer's: its text must show the rise colour
    // and the space around it the chart's background.
    for (int y = row.top; y < row.bottom; ++y)
        for (int x = 0; x < std::min<int>(row.right, picture.cx); ++x) {
            rise += picture.At(x, y) == kRise ? 1 : 0;
            back += picture.At(x, y) == kBack ? 1 : 0;
        }
    EXPECT_GT(rise, 0);
    EXPECT_GT(back, 0);
}
