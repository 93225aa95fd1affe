// The internet quote client's two connections for the run: the request socket (history, texts
// and the driver link's single quotes) and the quote socket (the quote sweep), each with its
// count of reconnects in a row, and the server a new connection goes to. User-interface thread
// only.
#pragma once

#include <memory>

#include "net/ClientSocket.h"
#include "net/InetServer.h"

struct tagInetConnections {
    std::unique_ptr<CClientSocket> pRequestSocket;
    std::unique_ptr<CClientSocket> pQuoteSocket;
    int nRequestReconnects = 0;
    int nQuoteReconnects = 0;

    std::unique_ptr<CClientSocket>& Slot(bool bQuote) { return bQuote ? pQuoteSocket : pRequestSocket; }
    int& Reconnects(bool bQuote) { return bQuote ? nQuoteReconnects : nRequestReconnects; }
    // Which slot holds the socket; false for a socket of neither (one already replaced).
    bool Holds(LPARAM lSocket, bool& bQuote) const;
    // Deleting a socket drops its queued requests.
    void DeleteSockets();
};

tagInetConnections& TheInetConnections();

// The current server of the program's list with the proxy settings; the defaults without a list.
tagInetServer CurrentInetServer();
