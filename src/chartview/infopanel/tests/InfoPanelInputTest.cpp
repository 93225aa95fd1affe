/*
 * Sends mouse clicks, double clicks and wheel steps to the panel and its lower strip and checks
 * what they cause. Points are taken from the areas the panel has laid out or painted, so showing,
 * and for double clicks painting, comes before the input. Results are read in three places: the
 * panel's own state, the requests and repaints noted by the fake host, and the orders and messages
 * caught by recorders. Those recorders are reached through global objects, so each case starts
 * with them empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "BaseObject/tests/MarketTestSupport.h"
#include "chartview/infopanel/StkInfoPanelB.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "foundation/ProgramObject.h"
#include "trading/orderlink/OrderClientChannel.h"

namespace {

// The point in the middle of the tab of a page.
CPoint TabPoint(const CStkInfoPanel& panel, int kind)
{
    const auto& pages = panel.m_arrPages;
    // A kind that is not offered gives an index equal to the number of pages and so a point past
    // the last tab; ask only for pages in the list.
    const int i = static_cast<int>(std::find(pages.begin(), pages.end(), kind) - pages.begin());
    // The tabs share the row evenly and the remainder is cut off: 11 pages in 400 pixels are 36
    // wide, and the third tab's middle is at 2 * 36 + 18 = 90.
    const int width = panel.m_rcTabRow.Width() / static_cast<int>(pages.size());
    return CPoint(panel.m_rcTabRow.left + i * width + width / 2, panel.m_rcTabRow.top + 3);
}

// Acts as the program's order channel for as long as it lives: the constructor installs it, the
// destructor leaves none behind. Two of them must not overlap, since the first to go would remove
// the other.
class CRecordingOrderChannel : public COrderClientChannel {
public:
    struct Sent {
        std::string label;
        float price;
        int side;
    };
    CRecordingOrderChannel() { CProgramObject<COrderClientChannel>::Install(this); }
    ~CRecordingOrderChannel() override { CProgramObject<COrderClientChannel>::Install(nullptr); }
    // A copy would not be installed, but its destructor would still uninstall the original.
    CRecordingOrderChannel(const CRecordingOrderChannel&) = delete;
    CRecordingOrderChannel& operator=(const CRecordingOrderChannel&) = delete;

    std::vector<Sent> sent;

protected:
    bool OnPrice(const std::string& label, float price, int side) override
    {
        sent.push_back({label, price, side});
        return true;
    }
};

}  // namespace

TEST(StkInfoPanelInput, ThePeriodTabStepsTheMiniChartOnlyWhenShown)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    const StkHandle stk = world.Add("TW", "1101");
    bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
    // The periods go round from 8 to 11, and after 11 comes 8 again. The tab's label changes with
    // them.
    const std::pair<int, const char*> steps[] = {{9, "周"}, {10, "月"}, {11, "年"}, {8, "日"}, {9, "周"}};
    for (const auto& [period, label] : steps) {
        const CPoint pt = TabPoint(panel, CStkInfoPanel::PAGE_PERIOD);
        // Emptied before each click, so the single request found below belongs to that click.
        bed.host.requests.clear();
        panel.OnLButtonDown(0, pt.x, pt.y);
        EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_PERIOD);
        EXPECT_EQ(panel.m_nMiniPeriod, period);
        EXPECT_EQ(panel.PageLabel(CStkInfoPanel::PAGE_PERIOD), label);
        ASSERT_EQ(bed.host.requests.size(), 1u);
        EXPECT_EQ(bed.host.requests[0].stk, stk);
        EXPECT_EQ(bed.host.requests[0].kind, 4);
    }
    // Another tab changes the page and repaints.
    bed.host.repaints.clear();
    const CPoint levels = TabPoint(panel, CStkInfoPanel::PAGE_LEVELS);
    panel.OnLButtonDown(0, levels.x, levels.y);
    EXPECT_EQ(panel.m_nPage, CStkInfoPanel::PAGE_LEVELS);
    EXPECT_FALSE(bed.host.repaints.empty());
}

TEST(StkInfoPanelInput, DoubleClicksOnTheTitleStepTheMarkRound)
{
    CPanelWorld world;
    tagPANEL_BED bed;
    CStkInfoPanel& panel = bed.Make();
    const StkHandle stk = world.Add("TW", "1101");
    bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
    const CPoint title(panel.m_rcQuote.left + 20, panel.m_rcQuote.top + 4);
    // Not before the quote area was painted.
    panel.OnLButtonDblClk(0, title.x, title.y);
    // An unpainted title takes no click, so the mark is still 0.
    EXPECT_EQ(stk->GetMark(), 0);
    bed.Paint();
    // Eleven marks, 0 to 10, then round again: the eleventh click returns to 0 and the twelfth
    // gives 1.
    for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}) {
        panel.OnLButtonDblClk(0, title.x, title.y);
        EXPECT_EQ(stk->GetMark(), expected);
    }
    // One for each of the twelve clicks; the click before the paint added none.
    EXPECT_EQ(bed.host.invalidations, 12);
    EXPECT_TRUE(world.Market("TW").IsFilesChanged());
}

TEST(StkInfoPanelInput, WheelAndPageKeysScrollByPagesAndRepaintOnlyWhenMoved)
{
    CPanelWorld world;
    struct tagCASE {
        int page;
        int ticks;  // rows of the detail list
        BOOL down;
        int startPos, wantPos;
        bool repaint;
    };
    // Wanted positions below zero are codes: -1 stands for a fifth of the bar's page, -2 for a
    // whole page. Others are taken as they are.
    const int page11 = -1;  // the step is worked out from the bar's page
    const tagCASE cases[] = {
        {CStkInfoPanel::PAGE_COMMENTARY, 0, TRUE, 0, page11, true},
        {CStkInfoPanel::PAGE_COMMENTARY, 0, FALSE, 0, 0, false},  // at the top
        {CStkInfoPanel::PAGE_DETAIL, 500, FALSE, 0, 0, false},
        {CStkInfoPanel::PAGE_DETAIL, 500, TRUE, 0, -2, true},    // a whole page
        {CStkInfoPanel::PAGE_DETAIL, 5, TRUE, 0, 0, false},     // everything fits
    };
    for (const tagCASE& c : cases) {
        g_Options.Display.nInfoPageKind = c.page;
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        // At least one bar is built, but with 0 ticks the panel gets a null pointer instead.
        const std::unique_ptr<CStkHisData> ticks = TickBars(std::max(1, c.ticks));
        bed.Show(world.Add("TW", "1101"), c.page, c.ticks > 0 ? ticks.get() : nullptr);
        panel.m_listBar.SetPos(c.startPos);
        // Showing the page may itself have asked for repaints; only those of the wheel count.
        bed.host.repaints.clear();
        const int page = panel.m_listBar.GetPage();
        panel.OnListWheel(c.down);
        // A fifth is rounded down but is at least one row: a page of 20 steps by 4, a page of 3 by
        // 1.
        const int want = c.wantPos == page11 ? std::max(1, page / 5) : c.wantPos == -2 ? page : c.wantPos;
        EXPECT_EQ(panel.m_listBar.GetPos(), want) << c.page << " " << c.down;
        EXPECT_EQ(!bed.host.repaints.empty(), c.repaint) << c.page << " " << c.down;
    }
}

TEST(StkInfoPanelInput, TheStripsOnlyTabKeepsItsIdWithoutRepainting)
{
    CFakePanelHost host;
    InstallChartTestSettings();
    CStkInfoPanelB strip(host);
    // The height of the tab row comes from this value, so it is set before the layout.
    strip.m_nRowHeight = 16;
    strip.RecalcLayout(0, 300, 400, 400, FALSE);
    ASSERT_EQ(strip.m_tabs.GetTabs().size(), 1u);
    EXPECT_EQ(strip.m_tabs.GetTabs()[0].strText, "買賣隊列");
    const CRect tab = strip.m_tabs.GetTabs()[0].rcTab;
    strip.OnLButtonDown(0, tab.left + 3, tab.top + 3);
    // Tab 0 is already the current one, so clicking it changes nothing and asks for no repaint.
    EXPECT_EQ(strip.m_tabs.GetCurrentId(), 0);
    EXPECT_EQ(host.stripRepaints, 0);
    EXPECT_EQ(strip.HitGrid(tab.left + 3, strip.m_rcGrid.top + 3), 0);
    EXPECT_EQ(strip.m_rcTab, CRect(0, 384, 400, 400));
    // The tab row takes the lowest 16 pixels, 384 to 400. The grid fills the rest and starts one
    // pixel above the top of 300 that was asked for.
    EXPECT_EQ(strip.m_rcGrid, CRect(0, 299, 400, 384));
}

TEST(StkInfoPanelInput, BookDoubleClicksPreFillOnlyNearMonthContracts)
{
    struct tagCASE {
        const char* market;
        const char* code;
        float price;
        bool sent;
        bool message;
    };
    // Only the contract of a later month in "TF" is explained to the user. A price of practically
    // zero and the "SF" contract are passed over in silence.
    const tagCASE cases[] = {
        {"TF", "TXF1", 100.0f, true, false},  {"TF", "TXF2", 100.0f, true, false},
        {"TF", "TXF8", 100.0f, true, false},  {"TF", "TXF9+", 100.0f, true, false},
        {"TF", "TXF3", 100.0f, false, true},  {"TF", "TXF1", 0.00001f, false, false},
        {"SF", "CDF1", 100.0f, false, false},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        CRecordingOrderChannel recorder;
        CRecordingOrderChannel* channel = &recorder;
        // The message sink is shared by the whole program and would still hold the message of an
        // earlier case.
        GetRecordingUiSink().Clear();
        tagPANEL_BED bed;
        CStkInfoPanel& panel = bed.Make();
        const StkHandle stk = world.Add(c.market, c.code, STK_FLAG_FUTURES);
        stk->GetReport().fSellPrice[0] = c.price;
        stk->GetReport().fBuyPrice[0] = c.price;
        bed.Show(stk, CStkInfoPanel::PAGE_DETAIL);
        // Painting writes the book's row labels, from which the height of the click is taken.
        bed.Paint();
        const tagCHART_TEXT* ask = bed.Find("賣１");
        ASSERT_TRUE(ask) << c.code;
        // The best ask on the left half buys.
        panel.OnLButtonDblClk(0, panel.m_rcBook.left + 10, ask->rect.top + 3);
        ASSERT_EQ(channel->sent.size(), c.sent ? 1u : 0u) << c.code;
        if (c.sent) {
            EXPECT_EQ(channel->sent[0].label, stk->GetStkLabel());
            EXPECT_FLOAT_EQ(channel->sent[0].price, c.price);
            EXPECT_EQ(channel->sent[0].side, 1);
            // The right half of an ask row sells, a bid row the other way round.
            panel.OnLButtonDblClk(0, panel.m_rcBook.right - 10, ask->rect.top + 3);
            const tagCHART_TEXT* bid = bed.Find("買１");
            panel.OnLButtonDblClk(0, panel.m_rcBook.left + 10, bid->rect.top + 3);
            // Three orders by now: ask row left is side 1, ask row right is side 0, bid row left
            // is side 0.
            ASSERT_EQ(channel->sent.size(), 3u);
            EXPECT_EQ(channel->sent[1].side, 0);
            EXPECT_EQ(channel->sent[2].side, 0);
        }
        const std::vector<std::string> shown = ShownMessages();
        EXPECT_EQ(shown.size(), c.message ? 1u : 0u) << c.code;
        // The count above is only an EXPECT, so the test goes on when it fails; the check for an
        // empty list keeps shown[0] valid.
        if (c.message && !shown.empty())
            EXPECT_EQ(shown[0], "雙擊報價欄僅對當月和次月商品有效");
    }
}

// Without an order channel nothing is sent and nothing is said.
TEST(StkInfoPanelInput, WithoutAnOrderChannelTheBookSendsNothing)
{
    // Relies on no channel being installed at this point, which the recorder's destructor sees to
    // after the test above.
    EXPECT_FALSE(COrderClientChannel::SendPriceToOrderClient("TFTXF1", 100.0f, 1));
}

TEST(StkInfoPanelInput, TheStripsRowsNameTheirSecurities)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "000001");
    stk->GetReport().fLast = 12.5f;
    CFakePanelHost host;
    CStkInfoPanelB strip(host);
    struct tagCASE {
        int row, column;
        std::string text;
    };
    // The three columns are the code, the name and field 7. The strip is not handed the stock; row
    // 0 finds it through the world. Rows 1, 2 and -1 have nothing to show.
    const tagCASE cases[] = {{0, 0, "000001"}, {0, 1, "名000001"}, {0, 2, stk->FormatField(7)},
                             {1, 0, ""},       {2, 0, ""},           {-1, 0, ""}};
    for (const tagCASE& c : cases) {
        // Starts with old text, to show that an empty cell clears the string and does not leave it
        // as it was.
        std::string text = "old";
        strip.GetCellText(c.row, c.column, text);
        EXPECT_EQ(text, c.text) << c.row << " " << c.column;
    }
    // If field 7 were empty, the third column's comparison would hold for an empty cell too.
    EXPECT_FALSE(stk->FormatField(7).empty());
}
