// The status window tests' bench: an application whose main window records the commands it gets
// (and, like the main frame, reopens the status window on the sprite's command), the sources the
// window reads, and pumping.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BaseObject/Stk.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/WinApp.h"
#include "res/StatusWndRes.h"
#include "widgets/status/StatusInfoDlg.h"
#include "widgets/status/StatusRecords.h"
#include "widgets/status/StatusSources.h"
#include "platform/ui/VirtualKeys.h"
#include "widgets/tests/WidgetTestSupport.h"

namespace stattest {

class CMainWnd : public CWnd {
public:
    CMainWnd() { CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) {
            commands.push_back(LOWORD(wParam));
            if (LOWORD(wParam) == ID_SHOW_STATUS_INFO && pStatus) pStatus->ShowPage(pStatus->GetCurrentPage());
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
    CStatusInfoDlg* pStatus = nullptr;
};

class CBenchApp : public CWinApp {
public:
    CBenchApp() : CWinApp("status") {}
};

inline StkHandle MakeStk(const char* code, const char* name)
{
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(name);
    return stk;
}

// Lets posted messages and Qt's events through.
inline void Settle()
{
    MSG msg{};
    for (int i = 0; i < 3; ++i) {
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
        PumpUiEvents();
    }
}

class CStatusBench : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearStatusRecords();
        StatusSources() = tagSTATUS_SOURCES{};
        app.m_pMainWnd = &main;
        main.pStatus = &status;
    }
    void TearDown() override
    {
        status.DestroyModeless();
        if (::IsWindow(status.GetSprite().GetSafeHwnd())) status.GetSprite().DestroyWindow();
        app.m_pMainWnd = nullptr;
        StatusSources() = tagSTATUS_SOURCES{};
        Settle();
    }
    CListCtrl& List() { return *static_cast<CListCtrl*>(status.GetDlgItem(IDC_STATUS_LIST)); }

    CBenchApp app;
    CMainWnd main;
    wtest::CRecordingWnd parent{0};
    CStatusInfoDlg status{&parent};
};

}  // namespace stattest
