// VUzerurUdud: fetches one http or https address at a time with a GET request of its own over
// an asynchronous socket, on the thread that calls Download, without blocking it: the socket's
// notices and a hidden window's 500 ms tick (LoopProcess) drive it. A subclass hears the answer
// through three hooks: the header block once, the body bytes as they come, and the end with a
// result code, on the tick after the connection closed. https goes over TLS with the server's
// certificate and name verified (port 443 unless the address names one).
//
// Use it on one thread. A hook may call Download or Abort, but must not destroy the downloader;
// the downloader must not be destroyed inside its own tick either.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

class CHttpDlg;
class CHttpSocket;
class CTlsContext;

class VUzerurUdud {
public:
    // OnFinished's results.
    enum { kComplete = 0, kCutShort = 1, kTimedOut = 2, kAborted = 3 };
    static constexpr int kRequestSize = 2048;
    static constexpr int kHostSize = 256;
    static constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; MSIE 5.00; Windows 98)";

    VUzerurUdud();
    virtual ~VUzerurUdud();
    VUzerurUdud(const VUzerurUdud&) = delete;
    VUzerurUdud& operator=(const VUzerurUdud&) = delete;

    // Starts fetching the address, ending any download under way without a result. FALSE when
    // the address cannot be read, is not https while TLS is required, names a host over 255
    // bytes, makes a request over 2048 bytes, or no connection could be started (that one
    // also ends with kCutShort on the next tick).
    BOOL Download(const char* pUrl);

    // Closes and forgets the connection; no result follows.
    void CloseSocket();
    BOOL StartConnect();
    // Queues bytes for the server (null: the request text; 0: the text's length). FALSE
    // without an open connection.
    BOOL SendRequest(const void* pBytes = nullptr, int nLength = 0);
    // The tick: reports the end of a closed connection or a time-out, retries a blocked send.
    void LoopProcess();
    // Seconds a download may last before it ends with kTimedOut; 0: no limit.
    void SetTimeout(int nSeconds) { m_nTimeout = nSeconds; }
    // Closes the connection and reports kAborted at once.
    void Abort();

    long long GetReceivedBytes() const;
    long long GetContentLength() const;
    // Copies the value of the header line named pName (any case) into pOut, cut to nSize - 1
    // bytes and ended by a zero; the value's whole length, or -1 without a connection, before
    // the header block is complete, or when no line has that name.
    int GetHeaderField(const char* pName, char* pOut, int nSize) const;

    // TRUE: only https addresses are fetched, for an answer that decides where logins go.
    void SetRequireTls(BOOL bRequire) { m_bRequireTls = bRequire; }
    // Certificate authorities (PEM) trusted besides the system's, for a server with its own;
    // set before Download. FALSE when the file cannot be used (nothing changes then).
    BOOL SetCaFile(const std::string& strCaFile);

protected:
    friend class CHttpSocket;

    // Body bytes in order; the buffer has one writable byte after them.
    virtual void OnData(char* pData, int nLength) { (void)pData; (void)nLength; }
    virtual void OnFinished(int nResult) { (void)nResult; }
    // Once, when the header block is complete (nReceived is then 0).
    virtual void OnHeaders(const char* pHeader, int nReceived) { (void)pHeader; (void)nReceived; }
    // Builds the request into the request buffer and returns it with its length in nLength;
    // null when it does not fit. A range start above 0 asks for the bytes from there (up to
    // nRangeEnd when that is larger).
    virtual const char* FormatRequestHeader(const char* pHost, const char* pObject, int& nLength,
                                            const char* pCookie, const char* pReferer, int nRangeStart,
                                            int nRangeEnd);

    int GetPort() const { return m_nPort; }
    const char* GetHost() const { return m_szHost; }

private:
    void Finish(int nResult);
    int ResultOfClose() const;

    char m_szRequest[kRequestSize] = {};
    int m_nPort = 80;
    char m_szHost[kHostSize] = {};
    int m_nTimeout = 0;
    int m_nRequestLength = 0;
    int m_nSchemePort = 80;
    BOOL m_bTls = FALSE;
    BOOL m_bRequireTls = FALSE;
    std::unique_ptr<CTlsContext> m_pTrust;  // before the sockets: they use it until they go
    std::unique_ptr<CHttpSocket> m_pSocket;
    // Sockets closed while one of their own notices may still run; deleted on the next tick.
    std::vector<std::unique_ptr<CHttpSocket>> m_retired;
    std::unique_ptr<CHttpDlg> m_pTimerWnd;
};
