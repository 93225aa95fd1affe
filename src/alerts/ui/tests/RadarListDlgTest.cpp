/*
 * Checks how the strength window sorts stocks into leading, in-step and lagging lists by their
 * change against the index's, and how it times, lays out and paints those lists. A test fills the
 * fixture's store first and creates the dialog afterwards, then reads groups back as codes, titles
 * as text and painting as pixels of a grab.
 */
#include "alerts/ui/RadarListDlg.h"

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkMarket.h"
#include "RadarWindowTest.h"
#include "alerts/RadarKinds.h"
#include "history/tests/ClassBinding.h"
#include "platform/ui/WindowGrab.h"
#include "settings/ColorEntries.h"
#include "widgets/ChartLook.h"

namespace {

class RadarListDlgTest : public RadarWindowTest {
protected:
    ~RadarListDlgTest() override
    {
        // Null when a test builds its own dialog. The window goes here, before the base fixture
        // takes down the store and tracker it shows.
        if (m_pDlg) m_pDlg->DestroyModeless();
    }

    // A stock (kind 5) of the first market with a trade and its change percent.
    StkHandle Stock(const std::string& code, float change, float last = 10)
    {
        StkHandle stk = Quoted("TW" + code, last, change, "股" + code);
        BindStkToClass(*m_store.m_store.GetMarket(0), *stk, STK_KIND_STOCK);
        return stk;
    }
    void SetIndex(float change)
    {
        StkHandle index = Quoted("TW0001", 100, change, "加權指數");
        m_store.m_store.GetMarket(0)->SetIndexStk(index);
    }
    // Made after the store's index is set: the window finds it when it is made.
    void Open()
    {
        m_pDlg = std::make_unique<CRadarListDlg>(nullptr);
        // A failed assertion leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(m_pDlg->CreateModeless(TRUE));
        m_pDlg->ShowWindow(SW_SHOW);
    }
    std::vector<std::string> Codes(int group) const
    {
        std::vector<std::string> codes;
        // Keeps the window's order, so comparing the result checks the sorting as well.
        for (const StkHandle& stk : m_pDlg->GetGroup(group)) codes.push_back(stk->GetCode());
        return codes;
    }
    std::string Title(int kind) const
    {
        std::string text;
        // Title ids are consecutive from 1931: kind 5 reads item 1936.
        m_pDlg->GetDlgItemText(1931 + kind, text);
        return text;
    }

    std::unique_ptr<CRadarListDlg> m_pDlg;
};

TEST_F(RadarListDlgTest, WithoutAnIndexTheIndexListsStayEmptyAndNoTimerRuns)
{
    Stock("2330", 2);
    // A tracker hit fills list 0 without any index, so that title counts 1 while the three index
    // groups stay empty.
    m_tracker->AddItem(CRadarMini::kHighList, Stock("2317", 1), kNow, RADAR_NEW_HIGH, 600);
    CRadarListDlg dlg(nullptr);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    EXPECT_FALSE(dlg.GetIndex());
    EXPECT_EQ(dlg.Classify(), 0);
    EXPECT_EQ(dlg.GetTimerInterval(), 0u);
    for (int group = 0; group < 3; ++group) EXPECT_TRUE(dlg.GetGroup(group).empty());
    EXPECT_EQ(dlg.GetList(0).GetItemCount(), 1);
    std::string title;
    dlg.GetDlgItemText(1931, title);
    EXPECT_EQ(title, "當日新高 : 1 支");
    // The fixture's destructor handles m_pDlg alone, so this local window is destroyed by hand.
    dlg.DestroyModeless();
}

TEST_F(RadarListDlgTest, CandidatesSplitAtTheIndexChangeWithinAMarginAndTheLaggingListRunsWeakestFirst)
{
    SetIndex(0);
    // Highest first: 3 leads; 0.05, 0 and -0.05 are in step; -0.06 ends the walk.
    for (const auto& [code, change] : std::vector<std::pair<std::string, float>>{
             {"1101", -0.05f}, {"1102", 3}, {"1103", -2}, {"1104", 0.05f}, {"1105", -0.06f}, {"1106", 0}, {"1107", -1}})
        Stock(code, change);
    Stock("1108", 5, 0);  // no trade today: no candidate
    Open();
    EXPECT_EQ(m_pDlg->GetTimerInterval(), CRadarListDlg::kFastInterval);
    EXPECT_EQ(Codes(CRadarListDlg::kLeading), (std::vector<std::string>{"1102"}));
    EXPECT_EQ(Codes(CRadarListDlg::kInStep), (std::vector<std::string>{"1104", "1106", "1101"}));
    // Here the order is reversed: -2, -1, -0.06, while the in-step list runs 0.05, 0, -0.05.
    EXPECT_EQ(Codes(CRadarListDlg::kLagging), (std::vector<std::string>{"1103", "1107", "1105"}));
    EXPECT_EQ(Title(5), "落後大盤 : 3 支");
    // The leading group is shown in list 3 and the lagging one under title 5, after the hit lists.
    EXPECT_EQ(m_pDlg->GetList(3).RowText(0), "  1102  股1102      10    3.00%");
}

TEST_F(RadarListDlgTest, WithoutCandidatesTheTimerSlowsAndStaysSlow)
{
    SetIndex(0.5f);
    Open();
    EXPECT_EQ(m_pDlg->GetTimerInterval(), CRadarListDlg::kSlowInterval);
    Stock("2330", 1);
    // The tick is sent by hand. The new stock, 1 against the index's 0.5, is listed as leading,
    // yet the interval does not go back to fast.
    m_pDlg->SendMessage(WM_TIMER, CRadarListDlg::kTimer, 0);
    EXPECT_EQ(m_pDlg->GetTimerInterval(), CRadarListDlg::kSlowInterval);
    EXPECT_EQ(Codes(CRadarListDlg::kLeading), (std::vector<std::string>{"2330"}));
}

TEST_F(RadarListDlgTest, TheSixListsLieInThreeColumnsAndTwoRows)
{
    Open();
    m_pDlg->MoveWindow(0, 0, 906, 606);
    CRect client;
    m_pDlg->GetClientRect(&client);
    const int w = client.Width() / 3;
    const int h = client.Height() / 2;
    for (int k = 0; k < 6; ++k) {
        CRect list;
        m_pDlg->GetList(k).GetWindowRect(&list);
        m_pDlg->ScreenToClient(&list);
        // For k = 4 the cell is column 1, row 1, so the list starts at (w + 2, h + 20). Pixels
        // lost in the integer divisions stay unused at the right and bottom.
        EXPECT_EQ(list, CRect((k % 3) * w + 2, (k / 3) * h + 20, (k % 3) * w + w - 2, (k / 3) * h + h - 2)) << k;
        EXPECT_EQ(m_pDlg->GetList(k).GetColumnWidth(0), (w - 26) / 4);
    }
}

// A sealed limit-up: bids at one price only give the yellow frame; at two prices only the fill.
TEST_F(RadarListDlgTest, ASealedLimitUpWithBidsAtOnePriceGetsTheYellowFrame)
{
    SetIndex(0);
    StkHandle oneLevel = Stock("1101", 10, 11);
    // 9.9 ranks below 10, which puts this stock in row 1; the loop over the rows depends on that.
    StkHandle twoLevels = Stock("1102", 9.9f, 11);
    for (const StkHandle& stk : {oneLevel, twoLevels}) {
        stk->GetReport().fLimitUp = 11;
        stk->GetReport().fBuyVolume[0] = 500;
    }
    twoLevels->GetReport().fBuyVolume[1] = 20;
    Open();
    m_pDlg->MoveWindow(0, 0, 906, 606);
    ::DispatchWaitingMessages();
    CRadarListCtrl& list = m_pDlg->GetList(3);
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(list);
    CWindowGrab::SavePng(list, m_dir.Path(), "strength-limit-up");
    ASSERT_GT(picture.cx, 0);
    const int priceLeft = list.GetColumnWidth(0) + list.GetColumnWidth(1);
    const COLORREF rise = ChartLookColor(CLR_LIST_RISE);
    for (int row = 0; row < 2; ++row) {
        CRect rect;
        list.GetItemRect(row, &rect, LVIR_BOUNDS);
        // The grab holds the list's one-pixel border.
        const COLORREF corner = picture.At(priceLeft + 1, rect.top + 1);
        // One pixel further in on both axes, past a frame one pixel wide: the yellow shows at the
        // corner and the fill here.
        const COLORREF inside = picture.At(priceLeft + 2, rect.top + 2);
        EXPECT_EQ(corner, row == 0 ? RGB(255, 255, 0) : rise) << row;
        EXPECT_EQ(inside, rise) << row;
    }
}

}  // namespace
