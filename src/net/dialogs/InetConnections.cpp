/*
 * Keeps the client's two sockets in one object made at first use, and copies the current entry of
 * the server list, with the proxy settings, into the form a new connection takes.
 */
#include "net/dialogs/InetConnections.h"

#include "foundation/ProgramObject.h"
#include "net/dialogs/InetDataServer.h"

tagInetConnections& TheInetConnections()
{
    static tagInetConnections connections;
    return connections;
}

bool tagInetConnections::Holds(LPARAM lSocket, bool& bQuote) const
{
    // The pointer is compared and not dereferenced, so a late message from a deleted socket can
    // still be tested. Null is refused first because it would equal an empty slot.
    const auto* pSocket = reinterpret_cast<const CClientSocket*>(lSocket);
    if (pSocket == nullptr)
        return false;
    bQuote = pSocket == pQuoteSocket.get();
    return bQuote || pSocket == pRequestSocket.get();
}

void tagInetConnections::DeleteSockets()
{
    pRequestSocket.reset();
    pQuoteSocket.reset();
}

tagInetServer CurrentInetServer()
{
    tagInetServer server;
    const CInetDataServer* list = CProgramObject<CInetDataServer>::Get();
    if (list == nullptr)
        return server;
    server.strAddress = list->GetAddress();
    server.nPort = static_cast<UINT>(list->GetPort());
    server.login.nInterfaceType = list->GetServerType();
    server.login.strUser = list->GetUser();
    server.login.strPassword = list->GetPassword();
    server.bUseProxy = list->m_nUseProxy != 0;
    server.nProxyType = list->m_nProxyType;
    server.strProxyAddress = list->m_strProxyIP;
    server.nProxyPort = list->m_nProxyPort;
    server.strProxyUser = list->m_strProxyUser;
    server.strProxyPassword = list->m_strProxyPassword;
    return server;
}
