// The main frame's side of the ticker window: the command's check mark, its re-opening at
// start-up and the window's close notice. The window itself is the ticker library's; here a
// command of the test's own stands for it.
#include <gtest/gtest.h>

#include "MainFrameFixture.h"
#include "app/WindowRegistry.h"
#include "quotelist/QuoteListMessages.h"
#include "settings/SystemOptions.h"

namespace {

constexpr UINT kTickerCommand = 33126;

class CCheckCmdUI : public CTestCmdUI {
public:
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    int m_nCheck = -1;
};

class MainFrameTickerTest : public MainFrameFixture {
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
        DestroyFrame();
        CWindowRegistry::RegisterCommand(kTickerCommand, {});
        g_Options.ScrollMsg = {};
    }
    int CheckMark()
    {
        CCheckCmdUI ui;
        ui.m_nID = kTickerCommand;
        ui.DoUpdate(m_frame, TRUE);
        return ui.m_nCheck;
    }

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
