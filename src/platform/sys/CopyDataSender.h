// Sends WM_COPYDATA payloads to windows of other processes of this user through their channel
// sockets and waits, like SendMessage, until each was handled there. The receiving end must be
// served by the process the caller names (checked with SO_PEERCRED). Connections are kept for
// reuse; payloads to one target go one at a time, in call order. A thread waiting here handles
// no messages meanwhile, so send from a thread that no peer waits on (the channel's design sends
// from a thread of its own). Thread-safe.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "platform/sys/WinMessages.h"
#include "platform/sys/WndHandle.h"

class CCopyDataSender {
public:
    // Hands the payload to window hWnd of process pid; true when that window handled it, its
    // result then in *result. False when the window or process is gone, the receiver refused this
    // process, or no answer came within timeoutMs (INFINITE waits for ever).
    static bool Send(DWORD pid, HWND hWnd, WPARAM wParam, const COPYDATASTRUCT& cds, DWORD timeoutMs,
                     LRESULT* result = nullptr);
    // The same for the channel socket at `path`; pid 0 accepts any process of this user as server.
    static bool SendTo(const std::string& path, DWORD pid, WPARAM wParam, const COPYDATASTRUCT& cds,
                       DWORD timeoutMs, LRESULT* result = nullptr);
    // Closes every kept connection.
    static void CloseAll();
};
