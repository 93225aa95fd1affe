// The radar windows in the shell: the hit windows' start-up step, the frame's five commands and
// the radar's batches reaching the windows.
#include <string>
#include <vector>

#include "RadarWindowTest.h"
#include "alerts/RadarBatchSteps.h"
#include "alerts/ui/RadarAnaDlg.h"
#include "alerts/ui/RadarListDlg.h"
#include "alerts/ui/RadarOptionDlg.h"
#include "alerts/ui/RadarWindows.h"
#include "alerts/ui/StarRadarDlg.h"
#include "alerts/ui/RadarDlg.h"
#include "app/WindowRegistry.h"
#include "foundation/StartupSteps.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WndStyles.h"
#include "res/RadarRes.h"

namespace {

constexpr const char* kStep = "radar: hit windows";

// The main frame as the radar sees it: a command runs what its subsystem registered.
class CCommandFrame : public CWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(LOWORD(wParam));
        if (command) command->run(*this);
        return command != nullptr;
    }
};

class RadarWindowsTest : public RadarWindowTest {
protected:
    // The program's list with only the hit windows' step.
    RadarWindowsTest()
    {
        m_steps.AddAll(CStartupSteps::Program());
        for (const std::string& name : m_steps.Names())
            if (name != kStep) m_steps.Remove(name);
    }
    ~RadarWindowsTest() override
    {
        CWindowRegistry::ReleaseCommandWindows();
        m_steps.Exit();
    }
    static void Run(UINT id, CWnd& frame)
    {
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindRunnableCommand(id);
        ASSERT_NE(command, nullptr) << id;
        command->run(frame);
    }
    // The window's caption while it is shown; empty when it is not.
    static std::string Shown(CWnd* wnd)
    {
        return wnd && ::IsWindow(wnd->GetSafeHwnd()) && wnd->IsWindowVisible() ? wnd->GetWindowText() : std::string();
    }
    static CWnd* WindowOf(UINT id)
    {
        switch (id) {
        case ID_RADAR_MARKET: return GetRadarHitWindow(0);
        case ID_RADAR_WATCH: return GetRadarHitWindow(1);
        case ID_RADAR_TRACKING: return CRadarListDlg::GetInstance();
        case ID_STAR_RADAR: return &CStarRadarDlg::Instance(nullptr);
        default: return &CRadarAnaDlg::Instance(nullptr);
        }
    }

    CInstalledObject<CRadarBatchSteps> m_batches{*m_market, *m_watch, *m_tracker};
    CStartupSteps m_steps;
    CWnd m_frame;
};

TEST_F(RadarWindowsTest, TheFramesRadarCommandsOpenTheirWindowsOnceTheHitWindowsExist)
{
    EXPECT_EQ(m_steps.Names(), std::vector<std::string>{kStep});
    EXPECT_EQ(CWindowRegistry::FindRunnableCommand(ID_RADAR_MARKET), nullptr);  // grey until the frame's step
    ASSERT_TRUE(m_steps.Start());

    struct tagCASE {
        UINT id;
        const char* caption;
    };
    const tagCASE cases[] = {{ID_RADAR_MARKET, "異動雷達 (0/0)"},
                             {ID_RADAR_WATCH, "火眼監盤 (0/0)"},
                             {ID_RADAR_TRACKING, "強弱跟蹤"},
                             {ID_RADAR_ANALYSIS, "異動分析"},
                             {ID_STAR_RADAR, "太陽風暴 (2024/03/15)"}};
    for (const tagCASE& c : cases) {
        Run(c.id, m_frame);
        EXPECT_EQ(Shown(WindowOf(c.id)), c.caption) << c.id;
    }
    std::string modal;
    CDialog::SetModalHook([&modal](CDialog& dialog) {
        if (dynamic_cast<CRadarOptionDlg*>(&dialog)) dialog.GetWindowText(modal);
        dialog.EndDialog(IDCANCEL);
    });
    Run(ID_RADAR_OPTIONS, m_frame);
    EXPECT_EQ(modal, "雷達設定");
}

TEST_F(RadarWindowsTest, ABatchWithNewHitsRefreshesItsSetsWindow)
{
    ASSERT_TRUE(m_steps.Start());
    Run(ID_RADAR_WATCH, m_frame);
    m_batches->OnBatchStart();
    m_watch->AddHit(m_store.Stk("TW2330"), kNow, RADAR_BIG_BUY, 600);
    m_watch->AddHit(m_store.Stk("TW2317"), kNow, RADAR_BIG_BUY, 700);
    m_watch->m_nBatchNewHits = 2;
    m_batches->OnBatchEnd(nullptr);
    EXPECT_EQ(Shown(GetRadarHitWindow(1)), "火眼監盤 (2/2)");
}

// A user types into the frame's edit while the market radar pops up for hit after hit: the
// window is shown and counts the hits, and the keys still go to the edit. The user's own
// command still brings the window up active. (Offscreen, a window that is made or shown anew
// is always activated, so only pop-ups onto the open window can show the focus staying.)
TEST_F(RadarWindowsTest, PopUpsForNewHitsLeaveTheFocusWhereTheUserTypes)
{
    ASSERT_TRUE(m_steps.Start());
    CCommandFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 34), &frame, 100));
    frame.ShowWindow(SW_SHOW);
    const auto typeIntoEdit = [&] {
        frame.SetActiveWindow();
        edit.SetFocus();
        PumpUiEvents();
        ASSERT_EQ(CWnd::GetFocus(), &edit);
    };
    CRadarDlg& radar = *GetRadarHitWindow(CRadarArray::kMarketList);
    const auto popUpForHits = [&](int hits) {
        m_batches->OnBatchStart();
        for (int i = 0; i < hits; ++i) m_market->AddHit(m_store.Stk("TW2330"), kNow, RADAR_BIG_BUY, 600);
        m_market->m_nBatchNewHits = hits;
        m_batches->OnBatchEnd(frame.GetSafeHwnd());
        ::DispatchWaitingMessages();
        PumpUiEvents();
    };

    popUpForHits(1);  // the first pop-up makes the window
    EXPECT_EQ(Shown(&radar), "異動雷達 (1/1)");
    typeIntoEdit();
    for (int hits : {2, 1, 3}) {
        popUpForHits(hits);
        EXPECT_EQ(CWnd::GetFocus(), &edit) << hits;
        EXPECT_EQ(CWnd::GetActiveWindow(), &frame) << hits;
    }
    EXPECT_EQ(Shown(&radar), "異動雷達 (3/7)");

    radar.ShowWindow(SW_MINIMIZE);
    typeIntoEdit();
    popUpForHits(1);  // a minimised window is restored
    EXPECT_FALSE(radar.IsIconic());
    EXPECT_EQ(CWnd::GetFocus(), &edit);

    radar.SendMessage(WM_CLOSE);
    popUpForHits(1);  // closed by the user: it comes back
    EXPECT_EQ(Shown(&radar), "異動雷達 (1/9)");

    typeIntoEdit();
    frame.SendMessage(WM_COMMAND, ID_RADAR_MARKET, 0);
    PumpUiEvents();
    EXPECT_EQ(CWnd::GetActiveWindow(), &radar);
    frame.DestroyWindow();
}

}  // namespace
