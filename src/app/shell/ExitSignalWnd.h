// CExitSignalWnd: where the requests to end that a terminal or the session sends (Ctrl+C,
// SIGINT, SIGTERM, SIGHUP) arrive, from the first step of the start-up to the end of the exit.
// A request ends every running modal loop first (each dialog answers Cancel). Once the main
// frame is set, the frame gets WM_EXIT_REQUEST and closes from the program's own loop; before
// that the request waits for the start-up, which stops at its next step, and every dialog
// opened meanwhile ends at once. User-interface thread only; one per process.
#pragma once

#include <memory>

#include "platform/sys/MsgWnd.h"

class CTermSignalWatch;

class CExitSignalWnd : public CMsgWnd {
public:
    static constexpr UINT_PTR kEndDialogsTimer = 1;
    static constexpr UINT kEndDialogsEvery = 50;

    CExitSignalWnd();
    ~CExitSignalWnd() override;
    CExitSignalWnd(const CExitSignalWnd&) = delete;
    CExitSignalWnd& operator=(const CExitSignalWnd&) = delete;

    // The window, then the watch of the signals. FALSE when the window was refused.
    BOOL Create();
    // From now on requests go to the frame, the one that came before too.
    void SetFrame(HWND frame);
    // A request came (one that waits in the queue is taken first).
    bool IsExitRequested();

protected:
    LRESULT OnExitRequest(WPARAM, LPARAM);
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CTermSignalWatch> m_pWatch;
    HWND m_hFrame = nullptr;
    bool m_bRequested = false;
};
