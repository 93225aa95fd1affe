// CTermSignalWatch: turns the requests to end that a terminal or the session sends (SIGTERM,
// SIGINT, SIGHUP) into a message posted to a window, so that the program ends through its own
// close instead of being cut off. While it lives it owns those signals' handlers and one
// thread that waits for them; the destructor puts the previous handlers back and joins the
// thread. One at a time per process; made and destroyed on one thread.
#pragma once

#include <thread>

#include "platform/sys/WinMessages.h"

class CTermSignalWatch {
public:
    CTermSignalWatch(HWND target, UINT message);
    ~CTermSignalWatch();
    CTermSignalWatch(const CTermSignalWatch&) = delete;
    CTermSignalWatch& operator=(const CTermSignalWatch&) = delete;

    // False when the handlers could not be installed (the signals then act as before).
    bool IsWatching() const { return m_bWatching; }

private:
    void Watch(HWND target, UINT message);

    bool m_bWatching = false;
    std::thread m_thread;
};
