// Test helper: a thread of its own that creates a window and runs a GetMessage loop until
// WM_QUIT, then destroys the window if it still exists.
#pragma once

#include <thread>

#include "platform/sys/Event.h"
#include "platform/sys/MsgWnd.h"

class CLoopThread {
public:
    explicit CLoopThread(CMsgWnd& wnd) : m_wnd(wnd)
    {
        m_thread = std::thread([this] { Main(); });
        m_ready.Lock();
    }
    ~CLoopThread()
    {
        Quit();
        Join();
    }
    CLoopThread(const CLoopThread&) = delete;
    CLoopThread& operator=(const CLoopThread&) = delete;

    HWND Hwnd() const { return m_hWnd; }
    DWORD ThreadId() const { return m_threadId; }
    void Quit() { ::PostThreadMessage(m_threadId, WM_QUIT, 0, 0); }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void Main()
    {
        m_threadId = ::GetCurrentThreadId();
        m_wnd.CreateEx(0, nullptr, "TestWnd", 0, 0, 0, 0, 0, nullptr, 0);
        m_hWnd = m_wnd.m_hWnd;
        m_ready.SetEvent();
        MSG msg;
        while (::GetMessage(&msg, nullptr, 0, 0))
            ::DispatchMessage(&msg);
        m_wnd.DestroyWindow();
    }

    CMsgWnd& m_wnd;
    CEvent m_ready;
    HWND m_hWnd = nullptr;
    DWORD m_threadId = 0;
    std::thread m_thread;
};
