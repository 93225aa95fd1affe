/*
 * Queues result texts under a lock and posts one message for each, so the window's thread takes
 * them out in order, one box per text.
 */
#include "news/EmailResultWnd.h"

#include "platform/sys/UiService.h"

bool CEmailResultWnd::Create()
{
    return CreateEx(0, "EmailResultWnd", "EmailResultWnd", 0, 0, 0, 0, 0, nullptr, 0) != FALSE;
}

void CEmailResultWnd::Post(const std::string& text)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_texts.push_back(text);
    }
    PostMessage(WM_EMAIL_RESULT);
}

LRESULT CEmailResultWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_EMAIL_RESULT) return CMsgWnd::WindowProc(message, wParam, lParam);
    OnEmailResult();
    return 0;
}

void CEmailResultWnd::OnEmailResult()
{
    std::string text;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_texts.empty()) return;
        text = std::move(m_texts.front());
        m_texts.pop_front();
    }
    // The lock is released by now, so Post never waits for an open box.
    AfxMessageBox(text, MB_OK);
}
