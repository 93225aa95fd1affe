// The correlation table window offscreen: its rows, texts and colours for a small table, the
// double click with and without the overlay box (a chart view of the test's), and how the chart
// views and the frame reach the correlation windows.
#include "analysis/market/dialogs/CorrTblDlg.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BaseObject/dialogs/tests/ChartViewRoleStub.h"
#include "analysis/market/CorrTbl.h"
#include "analysis/market/dialogs/CorrAnaDlg.h"
#include "analysis/market/tests/CorrTestSupport.h"
#include "app/WindowRegistry.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chartview/AnalysisWindows.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "res/CorrAnaRes.h"

using namespace corrtest;

namespace {

// A chart view that keeps the securities it overlays.
class COverlayView : public CWnd, public CChartViewRoleStub {
public:
    void ToggleOverlayStock(const StkHandle& stk) override
    {
        // erase returns how many entries it removed: 0 means the security was not overlaid yet, so
        // it is added; otherwise the call has just taken it off.
        if (!overlays.erase(stk))
            overlays.insert(stk);
    }
    std::set<StkHandle> overlays;
};

// Openers whose every chart is the test's view.
class CViewOpeners : public CFakeWindowOpeners {
public:
    // The base class still records the request in charts, so a test can check which chart was
    // asked for as well as what was overlaid on it. One view stands for every chart, so its
    // overlays carry over from one opening to the next.
    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        CFakeWindowOpeners::OpenChartWindow(std::move(request));
        return &view;
    }
    COverlayView view;
};

// Fixture with a table of three securities related to 1000: one up, one unchanged and one down, so
// every colour case has a row. Both correlation windows are reached through static instances,
// which outlive a test unless they are released.
class CorrTblDlgTest : public CCorrTest {
protected:
    CorrTblDlgTest()
    {
        m_main = new CMDIFrameWnd;
        m_main->Create(nullptr, "Lanwisp", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700));
        m_app.m_pMainWnd = m_main;
        base = AddStk("1000");
        table.m_spStk = base;
        for (const auto& [code, value, change] : {std::tuple{"2330", 0.95f, 1.5f}, {"2317", 0.92f, 0.0f}, {"2454", 0.91f, -2.0f}}) {
            StkHandle stk = AddStk(code);
            stk->GetReport().fChangeRate = change;
            table.m_aItems.push_back({stk, value});
        }
    }
    ~CorrTblDlgTest() override
    {
        // Both are released whichever one the test opened, and before the frame is destroyed. The
        // application's pointer to the frame is cleared before the frame goes, so it never refers
        // to a destroyed window.
        CCorrTblDlg::ReleaseInstance();
        CCorrAnaDlg::ReleaseInstance();
        m_app.m_pMainWnd = nullptr;
        m_main->DestroyWindow();
        PumpUiEvents();
    }
    CCorrTblDlg& Open()
    {
        CCorrTblDlg* dlg = CCorrTblDlg::Open(m_main, table);
        EXPECT_NE(dlg, nullptr);
        PumpUiEvents();
        return *dlg;
    }
    static COLORREF TextColour(CCorrTblDlg& dlg, int row)
    {
        // Plays the list's request for a row's colours: the window answers by writing clrText into
        // the structure. The starting colour matches none of the expected ones, so a row left
        // uncoloured is noticed, even where black is expected.
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.hdr = {dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_CORRTBL_LIST), NM_CUSTOMDRAW};
        draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        draw.clrText = RGB(1, 2, 3);
        dlg.SendMessage(WM_NOTIFY, IDC_CORRTBL_LIST, reinterpret_cast<LPARAM>(&draw));
        return draw.clrText;
    }
    static void DoubleClick(CCorrTblDlg& dlg, int row)
    {
        // Index -1 addresses all rows, so any old selection is cleared first. The notification
        // carries only an NMHDR without a row, so the window has to take the row from the
        // selection.
        dlg.GetList().SetItemState(-1, 0, LVIS_SELECTED);
        dlg.GetList().SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        NMHDR hdr{dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_CORRTBL_LIST), NM_DBLCLK};
        dlg.SendMessage(WM_NOTIFY, IDC_CORRTBL_LIST, reinterpret_cast<LPARAM>(&hdr));
    }
    static std::string Title(CWnd& wnd)
    {
        char text[256] = {};
        wnd.GetWindowText(text, sizeof text);
        return text;
    }

    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CViewOpeners openers;
    StkHandle base;
    CCorrTbl table;
};

TEST_F(CorrTblDlgTest, TheBaseRowComesFirstInBlueAndEachRowIsColouredByItsChange)
{
    CCorrTblDlg& dlg = Open();
    CListCtrl& list = dlg.GetList();
    // The base plus three related securities; row n, from 1 on, shows m_aItems[n - 1].
    ASSERT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(Title(dlg), "相關表 - [股1000]共有3只相關股票");
    EXPECT_EQ(list.GetItemText(0, 0), "股1000");
    EXPECT_EQ(list.GetItemText(0, 1), "基本股票");
    EXPECT_EQ(list.GetItemText(1, 0), "股2330");
    EXPECT_EQ(list.GetItemText(1, 1), "0.9500");
    EXPECT_EQ(list.GetItemText(1, 3), "1.50%");
    EXPECT_EQ(list.GetItemText(3, 3), "-2.00%");
    // Blue for the base, then red for +1.5, black for 0 and green for -2.0.
    const COLORREF expected[] = {RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 0, 0), RGB(0, 128, 0)};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(TextColour(dlg, row), expected[row]) << row;
    CRect window;
    dlg.GetWindowRect(&window);
    // The window sits flush against the right edge of the screen.
    EXPECT_EQ(window.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(window.top, 85);
}

TEST_F(CorrTblDlgTest, ADoubleClickOpensTheRowOrOverlaysItOnTheBaseAndRemovesItAgain)
{
    CCorrTblDlg& dlg = Open();
    // Row 2 is m_aItems[1], code 2317. With the box clear, its own chart opens and nothing is
    // overlaid.
    DoubleClick(dlg, 2);
    EXPECT_EQ(openers.charts, std::vector<std::string>{"TW2317"});
    EXPECT_TRUE(openers.view.overlays.empty());

    dlg.CheckDlgButton(IDC_CORRTBL_OVERLAY, BST_CHECKED);
    // CheckDlgButton only changes the box; the click is sent separately so that the window learns
    // of it.
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CORRTBL_OVERLAY, BN_CLICKED),
                    reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_CORRTBL_OVERLAY)->GetSafeHwnd()));
    DoubleClick(dlg, 2);
    // With the box set, the chart asked for is that of the base, and the row's security goes on
    // top of it. The same double click again takes it off, because the view toggles.
    EXPECT_EQ(openers.charts.back(), "TW1000");
    EXPECT_EQ(openers.view.overlays, std::set<StkHandle>{table.m_aItems[1].spStk});
    DoubleClick(dlg, 2);
    EXPECT_TRUE(openers.view.overlays.empty());
}

TEST_F(CorrTblDlgTest, TheChartViewsEntryShowsACopyOfTheViewsTable)
{
    // The chart views reach the window through this function object, which must have been filled
    // in before it can be called.
    ASSERT_TRUE(AnalysisWindows().correlation);
    COverlayView view;
    AnalysisWindows().correlation(view, table);
    PumpUiEvents();
    CCorrTblDlg* dlg = CCorrTblDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->GetTable(), nullptr);
    EXPECT_NE(dlg->GetTable(), &table);
    // Shortening the test's table must not touch the window: it still holds 3 items and shows 4
    // rows with the base.
    table.m_aItems.pop_back();
    EXPECT_EQ(dlg->GetTable()->GetCount(), 3);
    EXPECT_EQ(dlg->GetList().GetItemCount(), 4);

    // Another view's table replaces it in the open window.
    AnalysisWindows().correlation(view, table);
    // The same dialog pointer is still in use: the open window took the new table, now the base
    // plus 2 items.
    EXPECT_EQ(dlg->GetList().GetItemCount(), 3);
    EXPECT_EQ(Title(*dlg), "相關表 - [股1000]共有2只相關股票");
}

TEST_F(CorrTblDlgTest, TheFramesCommandOpensTheAnalysisOnTheCurrentSecurity)
{
    // Looked up by its id and run with the frame, as the frame's own command would be, so the test
    // also covers the registration.
    const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(ID_CORR_ANALYSIS);
    ASSERT_NE(command, nullptr);
    command->run(*m_main);
    PumpUiEvents();
    CCorrAnaDlg* dlg = CCorrAnaDlg::GetInstance();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->IsWindowVisible());
    // A starts-with check: the window opens in the column mode, whose title differs from that of
    // the cross analysis.
    EXPECT_EQ(Title(*dlg).rfind("相關性計算分析", 0), 0u);
}

}  // namespace
