// The process's window table: a window's 32-bit id, its object and the queue of the thread
// that owns it. Ids are not reused before the 32-bit counter wraps, so a stale HWND finds
// nothing. Thread-safe; the object pointer may be used only on the owning thread (the only
// thread that can destroy the window).
#pragma once

#include <memory>
#include <vector>

#include "platform/sys/WndHandle.h"

class CMsgWnd;
class CThreadQueue;

class CWndTable {
public:
    struct Entry {
        CMsgWnd* pWnd = nullptr;
        std::shared_ptr<CThreadQueue> queue;
    };

    static HWND Add(CMsgWnd* pWnd, std::shared_ptr<CThreadQueue> queue);
    static bool Remove(HWND hWnd);
    // False when the window does not exist.
    static bool Find(HWND hWnd, Entry* out);
    // The window's object when it exists and belongs to the calling thread's queue, else null.
    static CMsgWnd* FindOnThread(HWND hWnd, const CThreadQueue* queue);
    // Forgets every window of a queue whose thread is ending; returns their handles.
    static std::vector<HWND> RemoveAllOf(const CThreadQueue* queue);
};
