/*
 * Passes a job's progress to the pop-up through a window of its own that only takes messages. The
 * setters store text and range under the mutex and send a bare notice; the handlers copy the
 * stored values out again and hand them to the pop-up. A null m_hTarget, before Start and after
 * End, makes Deliver drop the notice, while the stored values stay for the next Start.
 */
#include "widgets/ThrdProgress.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/base/CodePage.h"
#include "platform/sys/SyncApi.h"
#include "platform/ui/UiPump.h"
#include "widgets/WidgetMessages.h"

BEGIN_MESSAGE_MAP(CThrdProgress, CMsgWnd)
    ON_MESSAGE(WM_PROGRESS_SETPOS, OnSetPos)
    ON_MESSAGE(WM_PROGRESS_SETTEXT, OnSetText)
    ON_MESSAGE(WM_PROGRESS_SETRANGE, OnSetRange)
END_MESSAGE_MAP()

CThrdProgress::~CThrdProgress()
{
    End();
}

BOOL CThrdProgress::Start()
{
    if (m_hTarget.load() != nullptr)
        return TRUE;
    if (!CreateEx(0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, 0))
        return FALSE;
    // Values set before now had no window to go to, so they are taken here; the copy lets Begin
    // run without the mutex held.
    std::string text;
    int lower = 0;
    int upper = 0;
    {
        std::lock_guard lock(m_mutex);
        text = m_strText;
        lower = m_nLower;
        upper = m_nUpper;
    }
    if (!m_popup.Begin(text, lower, upper)) {
        DestroyWindow();
        return FALSE;
    }
    if (!m_strTitle.empty())
        m_popup.SetWindowText(m_strTitle.c_str());
    // Stored before the atomic handle, so a worker that sees the handle also sees the right thread
    // id.
    m_nUiThread = ::GetCurrentThreadId();
    m_hTarget = m_hWnd;
    return TRUE;
}

void CThrdProgress::End()
{
    // Cleared first, so that later calls of Deliver return at once instead of aiming at a window
    // that is going away.
    m_hTarget = nullptr;
    m_popup.End();
    if (::IsWindow(m_hWnd))
        DestroyWindow();
}

void CThrdProgress::SetText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring call uses up args, so the call that writes needs a copy of its own.
    va_list again;
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> buffer(static_cast<size_t>(std::max(needed, 0)) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, again);
    va_end(again);
    {
        std::lock_guard lock(m_mutex);
        m_strText = CutToCp950Length(buffer.data(), kMaxText);
    }
    // The message carries no text: several notices waiting in the queue all show the latest one.
    Deliver(WM_PROGRESS_SETTEXT, 0);
}

void CThrdProgress::SetRange(int nLower, int nUpper)
{
    {
        std::lock_guard lock(m_mutex);
        m_nLower = nLower;
        m_nUpper = nUpper;
    }
    Deliver(WM_PROGRESS_SETRANGE, 0);
}

void CThrdProgress::SetStep(int nStep)
{
    // Needs no message: OnSetPos reads the step anew each time it steps.
    m_nStep = nStep;
}

void CThrdProgress::SetPos(int nPos)
{
    Deliver(WM_PROGRESS_SETPOS, static_cast<WPARAM>(nPos));
}

void CThrdProgress::StepIt()
{
    Deliver(WM_PROGRESS_SETPOS, 0);
}

BOOL CThrdProgress::IsCancelled() const
{
    return m_popup.IsCancelled() ? TRUE : FALSE;
}

CWnd* CThrdProgress::GetPopup()
{
    return ::IsWindow(m_popup.GetSafeHwnd()) ? &m_popup : nullptr;
}

// On the window's own thread the job is what keeps the window from painting: it is handled at
// once and the waiting events go through.
void CThrdProgress::Deliver(UINT message, WPARAM wParam)
{
    const HWND hTarget = m_hTarget.load();
    if (hTarget == nullptr)
        return;
    // A worker only posts, so it never waits for the user-interface thread to handle the message.
    if (::GetCurrentThreadId() != m_nUiThread) {
        ::PostMessage(hTarget, message, wParam, 0);
        return;
    }
    ::SendMessage(hTarget, message, wParam, 0);
    PumpUiEvents();
}

LRESULT CThrdProgress::OnSetPos(WPARAM wParam, LPARAM)
{
    // StepIt sends 0 as well, so with a step of 1 SetPos(5) moves to 5 but SetPos(0) goes one
    // further.
    if (wParam != 0)
        m_popup.SetPos(static_cast<int>(wParam));
    else
        m_popup.Step(m_nStep);
    return 0;
}

LRESULT CThrdProgress::OnSetText(WPARAM, LPARAM)
{
    std::string text;
    {
        // Held for the copy only, so a worker in SetText does not wait for the pop-up to redraw.
        std::lock_guard lock(m_mutex);
        text = m_strText;
    }
    m_popup.SetText(text);
    return 0;
}

LRESULT CThrdProgress::OnSetRange(WPARAM, LPARAM)
{
    int lower = 0;
    int upper = 0;
    {
        std::lock_guard lock(m_mutex);
        lower = m_nLower;
        upper = m_nUpper;
    }
    m_popup.SetRange(lower, upper);
    return 0;
}
