// One connection to the internet quote server, directly or through the user's proxy. The
// login goes as soon as the connection stands (through a proxy: at the read notice at which
// the tunnel stands, reading nothing then); then the reader cuts what comes into frames for
// the owner and the writer sends the requests. A failed connection (or proxy) is
// WM_QUOTE_SERVER_FAILED to the reader's notify window; once the login has been sent, a failed
// send is WM_INET_SEND_FAILED and a lost link (close notice, the peer's end, a failed read, a
// frame beyond the protocol's bound, after which this side closes) WM_INET_SOCKET_CLOSED to the
// owner's receiver window. Deleting the socket drops the queued
// requests it sent and invalidates the quote request. User-interface thread only; the owner
// outlives the socket.
#pragma once

#include "net/AsyncProxySocket.h"
#include "net/InetFrameReader.h"
#include "net/InetRequestWriter.h"

class CInetQuoteOwner;

class CClientSocket : public CAsyncProxySocket {
public:
    static constexpr int kReadSize = 1024;

    CClientSocket(CInetQuoteOwner* pOwner, BOOL bQuoteConnection);
    ~CClientSocket() override;

    CInetFrameReader& GetReader() { return m_reader; }
    CInetRequestWriter& GetWriter() { return m_writer; }
    const CInetRequestWriter& GetWriter() const { return m_writer; }

    BOOL IsLoggedIn() const { return m_bLoggedIn != 0; }
    // The receiver window clears it before it replaces the socket.
    void SetLoggedIn(BOOL bLoggedIn) { m_bLoggedIn = bLoggedIn ? 1 : 0; }
    DWORD GetLastSend() const { return m_tLastSend; }
    DWORD GetLastActivity() const { return m_tLastActivity; }
    void NoteSend() { m_tLastSend = GetTickNow(); }
    // The receiver's silence check: no request counts as sent until the next one.
    void ClearLastSend() { m_tLastSend = 0; }
    void NoteActivity() { m_tLastActivity = GetTickNow(); }
    // A write notice once the socket can take the rest of a frame.
    void WaitUntilWritable();

protected:
    void OnReceive(int nErrorCode) override;
    void OnSend(int nErrorCode) override;
    void OnConnect(int nErrorCode) override;
    void OnClose(int nErrorCode) override;
    void OnProxyOperationFailed(int nOpID) override;
    void OnListenFinished(unsigned long nProxyIp, int nProxyPort) override;

private:
    // Read and connect notices, and write notices while a frame waits to be finished.
    BOOL RestrictNotices();
    void Login();
    void TellReceiver(UINT nMessage, int nErrorCode);
    static DWORD GetTickNow();

    BYTE m_bLoggedIn = 0;
    CInetFrameReader m_reader;
    CInetRequestWriter m_writer;
    DWORD m_tLastSend = 0;
    DWORD m_tLastActivity = 0;
    CInetQuoteOwner* m_pOwner;
};
