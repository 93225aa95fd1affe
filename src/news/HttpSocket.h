// CHttpSocket: the connection of one VUzerurUdud download. It tells its owner of the connect
// (the owner then sends its request), splits what arrives into the header block (at most 1024
// bytes, ended by an empty line) and the body, and closes itself once the announced length has
// arrived, the peer has ended the stream or a read or send failed. Notices come on the thread
// that made it; only read and connect notices are asked for, so a closed socket waits for its
// owner's next tick. The owner must outlive it.
#pragma once

#include <string>
#include <vector>

#include "platform/sys/AsyncSocket.h"

class VUzerurUdud;

class CHttpSocket : public CAsyncSocket {
public:
    static constexpr int kReadSize = 1024;
    static constexpr int kHeaderSize = 1024;
    static constexpr int kSendBlock = 1024;
    static constexpr int kLengthDigits = 30;

    explicit CHttpSocket(VUzerurUdud& owner);
    ~CHttpSocket() override = default;

    // Shuts the sending side and runs the close handling: nothing more is told.
    void MyClose();
    // Queues the bytes behind those still pending and sends what the connection takes; the
    // bytes still pending, or -1 when the send failed (the socket is then closed).
    int AsyncWrite(const void* pBytes, unsigned nLength);
    int AsyncSend();

    BOOL IsOpen() const { return m_bOpen; }
    BOOL IsSendBlocked() const { return m_bSendBlocked; }
    BOOL IsHeaderComplete() const { return m_bHeaderComplete; }
    const char* GetHeaderText() const { return m_szHeader; }
    ULONGLONG GetStartTime() const { return m_nStartTime; }
    long long GetContentLength() const { return m_nContentLength; }
    long long GetReceived() const { return m_nReceived; }

    // The value of the header line named name (any case), the blanks after its colon skipped,
    // up to the line's end; false when no line has that name.
    static bool FindHeaderValue(const char* pHeader, const char* pName, std::string& value);

protected:
    void OnConnect(int nErrorCode) override;
    void OnReceive(int nErrorCode) override;
    void OnClose(int nErrorCode) override;

private:
    void ReadAvailable();
    // Takes bytes into the header text; how many of them belong to it.
    int TakeHeaderBytes(const char* pBytes, int nLength);
    void OnHeaderComplete();
    void HandBody(char* pBytes, int nLength);

    VUzerurUdud& m_owner;
    BOOL m_bOpen = TRUE;
    ULONGLONG m_nStartTime;
    int m_nGrownKB = 0;
    int m_nSendOffset = 0;
    int m_nPending = 0;
    std::vector<char> m_sendBuffer;
    BOOL m_bSendBlocked = FALSE;
    long long m_nContentLength = 0;
    long long m_nReceived = 0;
    char m_szHeader[kHeaderSize + 1] = {};
    BOOL m_bHeaderComplete = FALSE;
    int m_nHeaderLength = 0;
};
