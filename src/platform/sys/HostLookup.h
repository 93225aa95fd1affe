// One host-name lookup on a worker thread of its own, so that no window waits for a slow name
// server. When the answer is in, (message, wParam) is posted to the asking window; a window that
// is gone by then gets nothing. The object may be destroyed at any time without waiting: the
// worker keeps its own share of the answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sys/SocketAddress.h"
#include "platform/sys/WndHandle.h"

class CHostLookup {
public:
    // bIPv4Only: only IPv4 answers (a SOCKS 4 request can carry no other).
    CHostLookup(const std::string& strHost, bool bIPv4Only, HWND hWnd, UINT message, WPARAM wParam);
    ~CHostLookup();
    CHostLookup(const CHostLookup&) = delete;
    CHostLookup& operator=(const CHostLookup&) = delete;

    // Once the message came: 0 and the addresses in the resolver's order, or a WinSock error
    // (WSAHOST_NOT_FOUND for a name that does not exist).
    int Error() const;
    std::vector<tagSOCKET_ADDRESS> Addresses() const;

private:
    struct tagSTATE;
    std::shared_ptr<tagSTATE> m_pState;
};
