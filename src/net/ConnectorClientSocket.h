// The connector's socket. Every failure becomes a close reason that the connector's next tick
// acts on, so no notice ever deletes the socket it is handling; bytes the peer cannot take yet
// wait in a send buffer that grows and shrinks in whole kilobytes. Owned by its connector and
// used on the connector's thread; the connector outlives it.
#pragma once

#include <memory>

#include "net/AsyncProxySocket.h"
#include "net/Connector.h"

class CConnector::CClientSocket : public CAsyncProxySocket {
public:
    explicit CClientSocket(CConnector* pOwner);
    ~CClientSocket() override;

    // Appends the bytes and sends: see CConnector::Send.
    int QueueSend(const void* pData, int nLength, BOOL bSendAll);
    // Sends queued bytes: once, or until none is left when bSendAll is set. 0 when a send
    // failed (close reason 5), else 1.
    int Flush(BOOL bSendAll);

    int GetCloseReason() const { return m_nCloseReason; }
    int GetQueued() const { return m_nQueued; }
    int GetCapacity() const { return m_nCapacity; }

protected:
    void OnReceive(int nErrorCode) override;
    void OnConnect(int nErrorCode) override;
    void OnClose(int nErrorCode) override;
    void OnProxyOperationFailed(int nOpID) override;
    void OnListenFinished(unsigned long nProxyIp, int nProxyPort) override;

private:
    friend class CConnector;

    void StopNotices();
    void Establish();
    bool SendOnce(bool& bEmptied);
    bool SendEverything(bool& bEmptied);
    bool WaitForRoom(ULONGLONG nDeadline);
    // Handles one send of the whole queue; false when it failed.
    bool TakeSendResult(int nSent, bool& bEmptied);
    bool Grow(int nNeeded);
    void ShrinkWhenEmpty();
    bool FailSend();

    DWORD m_tLastActivity;
    int m_nCloseReason = 0;
    BOOL m_bSendBlocked = FALSE;
    CConnector* m_pOwner;
    std::unique_ptr<BYTE[]> m_pSendBuffer;
    int m_nCapacity = kChunkSize;
    int m_nQueued = 0;
    BOOL m_bConnected = FALSE;
};
