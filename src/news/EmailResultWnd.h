// CEmailResultWnd: a hidden window of the user-interface thread that shows the outcome of a
// mail whose sender waits for it (the option page's test mail). The sender thread hands the
// text over with Post; the window shows it in a message box on its own thread.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/sys/MsgWnd.h"

class CEmailResultWnd : public CMsgWnd {
public:
    static constexpr UINT WM_EMAIL_RESULT = WM_USER + 2;

    // User-interface thread.
    bool Create();
    // Any thread.
    void Post(const std::string& text);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnEmailResult();

    std::mutex m_lock;
    std::deque<std::string> m_texts;
};
