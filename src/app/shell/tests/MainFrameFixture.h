// The main frame made offscreen over the frame core's fixture, with the application object and
// the shared image lists it needs; the frame goes before the fixture.
#pragma once

#include "FrameTestSupport.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SharedImageLists.h"
#include "app/shell/WorkspaceOptions.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "res/FrameRes.h"

inline void Settle()
{
    for (int i = 0; i < 5; ++i) PumpUiEvents();
}

class MainFrameFixture : public FrameCoreTest {
protected:
    ~MainFrameFixture() override
    {
        DestroyFrame();
        CDialog::SetModalHook({});
    }
    // No longer the main window first: the main window's end would end the thread's loop.
    void DestroyFrame()
    {
        m_app.m_pMainWnd = nullptr;
        if (m_frame) m_frame->DestroyWindow();
        m_frame = nullptr;
        Settle();
    }
    CMainFrame& MakeFrame(int cx = 1280, int cy = 800)
    {
        m_frame = new CMainFrame(m_core, m_workspace);
        EXPECT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        m_app.m_pMainWnd = m_frame;
        m_frame->MoveWindow(0, 0, cx, cy);
        m_frame->ShowWindow(SW_SHOW);
        Settle();
        return *m_frame;
    }
    bool IsEnabled(UINT id)
    {
        CTestCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_frame, TRUE);
        return ui.m_bEnabled;
    }

    CWinApp m_app{"lwshell"};
    CSharedImageLists m_images;
    tagWORKSPACE_OPTIONS m_workspace;
    CMainFrame* m_frame = nullptr;  // deletes itself
};
