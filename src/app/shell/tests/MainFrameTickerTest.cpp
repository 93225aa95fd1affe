// The main frame's side of the ticker window: the command's check mark, its re-opening at
// start-up and the window's close notice. The window itself is the ticker library's; here a
// command of the test's own stands for it.
#include <gtest/gtest.h>

#include "FrameTestSupport.h"
#include "app/WindowRegistry.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SharedImageLists.h"
#include "app/shell/WorkspaceOptions.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListMessages.h"
#include "res/FrameRes.h"
#include "settings/SystemOptions.h"

namespace {

constexpr UINT kTickerCommand = 33126;

void Settle()
{
    for (int i = 0; i < 5; ++i) PumpUiEvents();
}

class CCheckCmdUI : public CTestCmdUI {
public:
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    int m_nCheck = -1;
};

class MainFrameTickerTest : public FrameCoreTest {
protected:
    MainFrameTickerTest()
    {
        CWindowRegistry::RegisterCommand(kTickerCommand, {[this](CWnd&) {
                                                              ++m_nRuns;
                                                              m_bShown = !m_bShown;
                                                          },
                                                          {}, {}, [this] { return m_bShown; }});
    }
    ~MainFrameTickerTest() override
    {
        m_app.m_pMainWnd = nullptr;
        if (m_frame) m_frame->DestroyWindow();
        Settle();
        CWindowRegistry::RegisterCommand(kTickerCommand, {});
        g_Options.ScrollMsg = {};
    }
    CMainFrame& MakeFrame()
    {
        m_frame = new CMainFrame(m_core, m_workspace);
        EXPECT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        m_app.m_pMainWnd = m_frame;
        Settle();
        return *m_frame;
    }
    int CheckMark()
    {
        CCheckCmdUI ui;
        ui.m_nID = kTickerCommand;
        ui.DoUpdate(m_frame, TRUE);
        return ui.m_nCheck;
    }

    CWinApp m_app{"lwshell"};
    CSharedImageLists m_images;
    tagWORKSPACE_OPTIONS m_workspace;
    CMainFrame* m_frame = nullptr;  // deletes itself
    int m_nRuns = 0;
    bool m_bShown = false;
};

TEST_F(MainFrameTickerTest, TheTickerShownAtTheLastExitOpensAgainAndItsItemIsChecked)
{
    g_Options.ScrollMsg.bShow = 1;
    MakeFrame();
    EXPECT_EQ(m_nRuns, 1);
    EXPECT_EQ(CheckMark(), 1);
    m_frame->SendMessage(WM_COMMAND, kTickerCommand, 0);
    EXPECT_EQ(CheckMark(), 0);
}

TEST_F(MainFrameTickerTest, TheCloseNoticeHidesAShownTickerAndRecordsItClosed)
{
    MakeFrame();
    EXPECT_EQ(m_nRuns, 0);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        m_bShown = shown;
        m_nRuns = 0;
        g_Options.ScrollMsg.bShow = 1;
        m_frame->PostMessage(WM_TICKER_NOTIFY, 2, 0);
        Settle();
        EXPECT_EQ(m_nRuns, shown ? 1 : 0);  // a hidden ticker is not opened by its notice
        EXPECT_FALSE(m_bShown);
        EXPECT_EQ(g_Options.ScrollMsg.bShow, 0);
    }
}

}  // namespace
