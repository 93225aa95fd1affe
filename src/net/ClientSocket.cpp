#include "net/ClientSocket.h"

#include "net/InetMessages.h"
#include "net/InetQuoteOwner.h"
#include "net/RequestQueue.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"

CClientSocket::CClientSocket(CInetQuoteOwner* pOwner, BOOL bQuoteConnection)
    : m_reader(this, pOwner), m_writer(this, bQuoteConnection), m_pOwner(pOwner)
{
    ClearRequestQueue(CLEAR_QUOTE_REQUEST);
}

// The other connection's requests stay queued: their answers still come on it.
CClientSocket::~CClientSocket()
{
    ClearRequestsOf(this);
    ClearRequestQueue(CLEAR_QUOTE_REQUEST);
    Close();
}

DWORD CClientSocket::GetTickNow()
{
    return GetTickCount();
}

BOOL CClientSocket::RestrictNotices()
{
    return AsyncSelect(FD_READ | FD_CONNECT | (m_writer.HasPending() ? FD_WRITE : 0));
}

void CClientSocket::WaitUntilWritable()
{
    if (RestrictNotices())
        TellWhenWritable();
}

void CClientSocket::Login()
{
    m_bLoggedIn = 1;
    m_writer.SendLogin();
}

// Sent last by every handler: the window may delete this socket.
void CClientSocket::TellReceiver(UINT nMessage, int nErrorCode)
{
    const HWND hReceiver = m_pOwner->GetReceiverWnd();
    if (m_bLoggedIn != 0 && hReceiver != nullptr)
        ::SendMessage(hReceiver, nMessage, static_cast<WPARAM>(nErrorCode), reinterpret_cast<LPARAM>(this));
}

void CClientSocket::OnConnect(int nErrorCode)
{
    if (!RestrictNotices())
        return;
    CAsyncProxySocket::OnConnect(nErrorCode);
    if (nErrorCode != 0) {
        ::SendMessage(m_reader.GetNotifyWnd(), WM_QUOTE_SERVER_FAILED, static_cast<WPARAM>(nErrorCode),
                      reinterpret_cast<LPARAM>(this));
        return;
    }
    // Through a proxy the login waits for the tunnel: see OnReceive.
    if (GetProxyType() == PROXYTYPE_NOPROXY)
        Login();
}

void CClientSocket::OnReceive(int nErrorCode)
{
    if (!RestrictNotices())
        return;
    CAsyncProxySocket::OnReceive(nErrorCode);
    if (GetProxyOperation() != 0)
        return;
    if (nErrorCode != 0) {
        TellReceiver(WM_INET_SOCKET_CLOSED, nErrorCode);
        return;
    }
    if (m_bLoggedIn == 0 && GetProxyStep() == 0 && GetProxyError() == 0) {
        Login();
        return;
    }
    BYTE buffer[kReadSize];
    const int n = Receive(buffer, kReadSize);
    if (n > 0) {
        m_reader.OnData(buffer, n);
        // Nothing after a frame out of bounds can be trusted to start one: the link ends.
        if (m_reader.IsOutOfFrame()) {
            Close();
            TellReceiver(WM_INET_SOCKET_CLOSED, 0);
        }
        return;
    }
    // The peer's end, or a failed read, loses the link as a close notice does.
    const int error = n == 0 ? 0 : GetLastError();
    if (error != WSAEWOULDBLOCK)
        TellReceiver(WM_INET_SOCKET_CLOSED, error);
}

void CClientSocket::OnSend(int nErrorCode)
{
    if (!RestrictNotices())
        return;
    if (nErrorCode != 0 || !m_writer.SendPending()) {
        TellReceiver(WM_INET_SEND_FAILED, nErrorCode != 0 ? nErrorCode : GetLastError());
        return;
    }
    RestrictNotices();
    NoteActivity();
    m_pOwner->OnSocketWritable(*this);
}

void CClientSocket::OnClose(int nErrorCode)
{
    if (!RestrictNotices())
        return;
    TellReceiver(WM_INET_SOCKET_CLOSED, nErrorCode);
}

// A proxy that refused the tunnel ends the attempt as a failed connection does.
void CClientSocket::OnProxyOperationFailed(int)
{
    ::SendMessage(m_reader.GetNotifyWnd(), WM_QUOTE_SERVER_FAILED, static_cast<WPARAM>(WSAECONNREFUSED),
                  reinterpret_cast<LPARAM>(this));
}

// Outgoing links only: a finished listen is a failed one too.
void CClientSocket::OnListenFinished(unsigned long, int)
{
    OnProxyOperationFailed(PROXYOP_CONNECT);
}
