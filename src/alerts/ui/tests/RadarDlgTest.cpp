/*
 * Drives the radar window through its commands, keys and refreshes, and checks its cells, title,
 * placement and effects on the hit sets and options. The list kind given at construction decides
 * whether a window works on m_market with the market options or on m_watch with the watch options.
 * Tests add hits straight to a set; a window takes them up when it opens or on Refresh. Commands
 * go through SendMessage, so their effect can be checked as soon as the call returns.
 */
#include "alerts/ui/RadarDlg.h"

#include <string>
#include <vector>

#include "RadarWindowTest.h"
#include "alerts/RadarKinds.h"
#include "alerts/ui/RadarOptionDlg.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "res/RadarRes.h"
#include "widgets/ModelessDialog.h"

namespace {

class RadarDlgTest : public RadarWindowTest {
protected:
    // Codes start at TW1000 on each call, so a second call adds more hits for the same securities
    // instead of new ones.
    void AddHits(CRadarArray& set, int count, time32_t time = kNow)
    {
        for (int i = 0; i < count; ++i) set.AddHit(m_store.Stk("TW" + std::to_string(1000 + i)), time, RADAR_BIG_BUY, 600);
    }
    void Command(CRadarDlg& dlg, UINT id) { dlg.SendMessage(WM_COMMAND, id, 0); }
    static CRect Placement(CRadarDlg& dlg)
    {
        CRect rect;
        dlg.GetWindowRect(&rect);
        return rect;
    }
};

TEST_F(RadarDlgTest, AWindowGoesWhereItsSetSaysWhenThatLiesOnTheScreenElseTopRight)
{
    const int screen = GetSystemMetrics(SM_CXSCREEN);
    // Opened once to measure the default size, so that the expected rectangles hold whatever the
    // template's size in pixels is.
    CRadarDlg templateSized(nullptr, CRadarArray::kMarketList);
    templateSized.Open();
    const int width = Placement(templateSized).Width();
    const int height = Placement(templateSized).Height();
    templateSized.DestroyModeless();

    struct tagCASE {
        int listKind;
        int stored[4];  // width, height, left, top
        CRect expected;
    };
    // A left edge at screen - 20 counts as off the screen: the window keeps its stored 300 by 200
    // but moves to the top right corner, with its left at screen - 300. One pixel further left, at
    // screen - 21, the stored place is used. A width of 10 discards the stored size and place
    // together.
    const tagCASE cases[] = {
        {0, {0, 0, 0, 0}, {screen - width, 0, screen, height}},
        {1, {0, 0, 0, 0}, {screen - 2 * width, 0, screen, height}},                 // twice as wide
        {0, {300, 200, screen - 20, 40}, {screen - 300, 0, screen, 200}},           // off the screen
        {1, {300, 200, screen - 21, 40}, {screen - 21, 40, screen - 21 + 300, 240}},  // just on it
        {0, {10, 200, 50, 60}, {screen - width, 0, screen, height}},                // too small: none stored
    };
    for (const tagCASE& c : cases) {
        // All four values are written for each case before the window opens, so nothing left from
        // an earlier case matters.
        tagRADAR_OPTIONS& rules = c.listKind == 0 ? g_Options.MarketRadar : g_Options.WatchRadar;
        rules.nWndWidth = c.stored[0];
        rules.nWndHeight = c.stored[1];
        rules.nWndLeft = c.stored[2];
        rules.nWndTop = c.stored[3];
        CRadarDlg dlg(nullptr, c.listKind);
        dlg.Open();
        EXPECT_EQ(Placement(dlg), c.expected) << c.listKind << " " << c.stored[0] << " " << c.stored[2];
        dlg.DestroyModeless();
    }
}

TEST_F(RadarDlgTest, APinnedWindowCountsNewHitsWhileItsRowsStay)
{
    // Sixty rows are more than a page, so the top row tells whether the list has scrolled.
    AddHits(*m_market, 60);
    CRadarDlg dlg(nullptr, CRadarArray::kMarketList);
    dlg.Open();
    CListCtrl& list = dlg.GetList();
    EXPECT_GT(list.GetTopIndex(), 0);  // the newest hit is in view
    list.EnsureVisible(0, FALSE);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODELESS_PIN, BN_CLICKED), 0);
    ASSERT_TRUE(dlg.IsPinned());

    AddHits(*m_market, 5);
    // The count of new hits is given to the window separately and is the first number of the
    // title; the second is the size of the set. The rows are added in spite of the pin, and just
    // the scroll position is held.
    dlg.SetNewHits(5);
    dlg.Refresh();
    EXPECT_EQ(list.GetItemCount(), 65);
    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(dlg.GetWindowText(), "異動雷達 (5/65)");

    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MODELESS_PIN, BN_CLICKED), 0);
    dlg.Refresh();
    // Top row plus rows per page reaches 65 when the last row is in view again.
    EXPECT_GE(list.GetTopIndex() + list.GetCountPerPage(), 65);
}

TEST_F(RadarDlgTest, ClearingEmptiesTheSetAndTheTrackerAndOlderHitsGoOnlyBeforeToday)
{
    // One second before midnight, so this is the single hit that the remove command may take; the
    // three at kToday itself must stay.
    m_market->AddHit(m_store.Stk("TW2330"), kToday - 1, RADAR_NEW_HIGH, 600);
    AddHits(*m_market, 3, kToday);
    // Adding hits may have set the flag. It is reset before each command that is checked, so that
    // a 1 afterwards comes from that command.
    m_market->m_bModified = 0;
    m_tracker->AddItem(CRadarMini::kHighList, m_store.Stk("TW2330"), kNow, RADAR_NEW_HIGH, 600);
    m_tracker->AddItem(CRadarMini::kLowList, m_store.Stk("TW2317"), kNow, RADAR_NEW_LOW, 20);
    CRadarDlg dlg(nullptr, CRadarArray::kWatchList);
    AddHits(*m_watch, 2);
    dlg.Open();
    dlg.SetNewHits(2);

    // Both hits of the watch set are from today, so the command leaves them.
    Command(dlg, ID_RADAR_REMOVE_OLD);
    EXPECT_EQ(m_watch->GetSize(), 2);

    CRadarDlg market(nullptr, CRadarArray::kMarketList);
    market.Open();
    Command(market, ID_RADAR_REMOVE_OLD);
    EXPECT_EQ(m_market->GetSize(), 3);  // a hit at 00:00 is today's
    EXPECT_EQ(m_market->m_bModified, 1);
    m_market->m_bModified = 0;
    Command(market, ID_RADAR_CLEAR);
    EXPECT_EQ(m_market->GetSize(), 0);
    EXPECT_EQ(m_market->m_bModified, 1);
    // Clearing the market set empties the tracker's lists as well, while the watch window keeps
    // its hits and its title.
    for (int list = 0; list < CRadarMini::kLists; ++list) EXPECT_TRUE(m_tracker->GetList(list).empty());
    EXPECT_EQ(market.GetWindowText(), "異動雷達 (0/0)");
    EXPECT_EQ(dlg.GetWindowText(), "火眼監盤 (2/2)");
}

TEST_F(RadarDlgTest, CellsShowTheValueByKindTheMarkAndTheCodeOnRequest)
{
    StkHandle marked = Quoted("TW2330", 600, 1.5f, "台積電");
    marked->SetMark(2);
    Quoted("TW2317", 100, -0.5f, "鴻海");
    struct tagCASE {
        int kind;
        float value;
        const char* text;
    };
    // The kind chooses the format: one decimal for the volume surge, one decimal and a percent
    // sign for rises and falls, a whole number for big orders (1234.6 becomes 1235), two decimals
    // for prices.
    const tagCASE cases[] = {{RADAR_VOLUME_SURGE, 6, "6.0"},   {RADAR_RISE, 1.23f, "1.2%"}, {RADAR_FALL, -1.27f, "-1.3%"},
                             {RADAR_BIG_BUY, 500, "500"},       {RADAR_BIG_ASK, 1234.6f, "1235"},
                             {RADAR_LIMIT_UP_SEALED, 23.45f, "23.45"}, {RADAR_NEW_HIGH, 601, "601.00"}};
    for (const tagCASE& c : cases) m_watch->AddHit(m_store.Stk("TW2317"), kNow, c.kind, c.value);
    m_watch->AddHit(marked, kToday + 9 * 3600 + 5 * 60, RADAR_NEW_HIGH, 600);
    CRadarDlg dlg(nullptr, CRadarArray::kWatchList);
    dlg.Open();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(dlg.CellText(i, 3), cases[i].text) << cases[i].kind;
        EXPECT_EQ(dlg.CellText(i, 2), GetRadarKindInfo(cases[i].kind).pszName);
    }
    // The marked security's hit was added after the cases, so its row index equals their count.
    const int last = static_cast<int>(std::size(cases));
    EXPECT_EQ(dlg.CellText(0, 0), "鴻海");
    EXPECT_EQ(dlg.CellText(last, 0), "台積電★");
    EXPECT_EQ(dlg.CellText(last, 1), "15 09:05");
    EXPECT_EQ(dlg.CellText(last, 4), marked->FormatField(14));
    EXPECT_EQ(dlg.CellText(last, 5), marked->FormatField(7));
    EXPECT_EQ(dlg.GetList().GetColumnWidth(7) > 0, true);  // the watch list's eight columns
    // Column 1 changes from day and time to the code without its market prefix. The copy text
    // below follows this switch, so it has 2330 where the time was.
    Command(dlg, ID_RADAR_SHOW_CODE);
    EXPECT_EQ(dlg.CellText(last, 1), "2330");

    Command(dlg, ID_RADAR_COPY);
    const std::string text = GetClipboardText();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "品種名稱\t時間|代碼\t異動情況\t數值\t漲幅\t最新價\t成交額\t換手率\t");
    EXPECT_NE(text.find("\r\n台積電★\t2330\t當日新高\t600.00\t"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(RadarDlgTest, EachRowIsDrawnInItsKindsColour)
{
    const int kinds[] = {RADAR_RISE, RADAR_BIG_SELL, RADAR_NEW_LOW};
    for (const int kind : kinds) m_market->AddHit(Quoted("TW2330", 600, 1, "台積電"), kNow, kind, 1);
    CRadarDlg dlg(nullptr, CRadarArray::kMarketList);
    dlg.Open();
    dlg.ShowWindow(SW_SHOW);
    ::DispatchWaitingMessages();
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(dlg.GetList());
    ASSERT_GT(picture.cx, 0);
    CWindowGrab::SavePng(dlg.GetList(), m_dir.Path(), "radar-rows");
    for (int row = 0; row < 3; ++row) {
        CRect rect;
        dlg.GetList().GetItemRect(row, &rect, LVIR_BOUNDS);
        int matching = 0;
        // The row's rectangle is cut to the grabbed picture, so that no pixel outside it is read.
        for (int y = std::max(rect.top, 0); y < std::min<int>(rect.bottom, picture.cy); ++y)
            for (int x = 0; x < picture.cx; ++x) matching += picture.At(x, y) == GetRadarKindInfo(kinds[row]).crRow;
        // More than ten exact matches are asked for, so that a few stray pixels of that colour do
        // not pass as a drawn row.
        EXPECT_GT(matching, 10) << "row " << row;
    }
}

TEST_F(RadarDlgTest, TheWatchListWindowsOptionCommandOpensTheOptionsOnItsTab)
{
    // The remembered tab is shared by all option dialogs. It starts at 0 so that the 1 below can
    // come just from the command, and is put back at the end for later tests.
    CRadarOptionDlg::RememberedTab() = 0;
    CRadarDlg dlg(nullptr, CRadarArray::kWatchList);
    dlg.Open();
    Command(dlg, ID_RADAR_OPTION_TAB);
    EXPECT_EQ(CRadarOptionDlg::RememberedTab(), 1);
    Command(dlg, ID_RADAR_START_STOP);
    EXPECT_EQ(m_watch->m_bRunning, 1);
    Command(dlg, ID_RADAR_AUTORUN);
    EXPECT_EQ(g_Options.WatchRadar.bAutoRun, 1);
    CRadarOptionDlg::RememberedTab() = 0;
}

TEST_F(RadarDlgTest, EnterOpensTheSelectedHitsChartAndUpSelectsTheLastVisibleRow)
{
    AddHits(*m_market, 3);
    CRadarDlg dlg(nullptr, CRadarArray::kMarketList);
    dlg.Open();
    // The key messages are built by hand and given to PreTranslateMessage directly; TRUE means
    // that the dialog has used the key up and the list will not see it.
    MSG up{dlg.GetList().GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0, 0, {}};
    EXPECT_TRUE(dlg.PreTranslateMessage(&up));
    // Nothing was selected before, so Up goes to the last visible row, index 2 of three. That hit
    // belongs to TW1000 + 2, the chart that Enter then opens.
    EXPECT_EQ(dlg.GetList().GetNextItem(-1, LVNI_SELECTED), 2);
    MSG enter{dlg.GetList().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
    EXPECT_TRUE(dlg.PreTranslateMessage(&enter));
    EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TW1002"});
}

}  // namespace
