// CSMTP: one SMTP conversation over libcurl. Connect greets the server, takes STARTTLS when it
// is offered (or speaks TLS from the start on port 465) with the certificate and name
// verified, and logs in with AUTH LOGIN when a user name is set; a login is never sent
// without TLS. Send runs one mail transaction on the open connection; Quit ends it. Each
// reply is awaited at most m_nReplyTimeout seconds. Failures leave a one-line text in the
// client (GetLastErrorText) and whether a 5xx reply made them (IsPermanentFailure); the
// recipients a mail's server refused are kept until the next Send (GetRefusedRecipients). The
// password is never written anywhere. One thread, except Abort.
#pragma once

#include <atomic>
#include <string>
#include <vector>

class CMIMEMessage;

class CSMTP {
public:
    static constexpr int kDefaultPort = 25;
    static constexpr int kImplicitTlsPort = 465;
    static constexpr int kReplyTimeoutSeconds = 30;
    static constexpr const char* kNoTls = "伺服器不支援加密連線";
    static constexpr const char* kUntrusted = "伺服器憑證無法驗證";
    static constexpr const char* kBadUser = "認證失敗，用戶名錯誤";
    static constexpr const char* kBadPassword = "認證失敗，密碼錯誤";

    struct tagREFUSED {
        std::string strAddress;
        int nCode = 0;  // the server's reply to RCPT
    };

    // server: "host" or "host:port".
    explicit CSMTP(const std::string& server);
    ~CSMTP();
    CSMTP(const CSMTP&) = delete;
    CSMTP& operator=(const CSMTP&) = delete;

    bool Connect();
    bool IsConnected() const { return m_bConnected; }
    bool Send(const CMIMEMessage& message);
    bool Quit();
    // Any thread: the call in progress fails soon.
    void Abort() { m_bAbort = true; }

    std::string GetLastErrorText() const { return m_strLastError; }
    // The last failure came of a 5xx reply: trying again would meet the same.
    bool IsPermanentFailure() const { return m_bPermanent; }
    // The recipients of the last Send that the server refused, in RCPT order.
    const std::vector<tagREFUSED>& GetRefusedRecipients() const { return m_refused; }
    const std::string& GetServerHostName() const { return m_strHost; }
    int GetPort() const { return m_nPort; }

    std::string m_strUserName;      // empty: no login
    std::string m_strPassword;
    std::string m_strCaFile;        // certificates trusted besides the system's (PEM)
    bool m_bImplicitTls = false;    // TLS from the greeting on: set for port 465
    int m_nReplyTimeout = kReplyTimeoutSeconds;

private:
    // The conversation as seen so far, for the failure's text; no line's content is kept.
    struct tagTRACE {
        std::string strVerb;        // the last command sent ("" before the first)
        int nAuthLines = 0;         // lines sent since AUTH
        int nCode = 0;              // the last reply's code
        bool bQuitting = false;     // QUIT went out
        int nQuitCode = 0;
        std::string strRecipient;   // of the RCPT awaiting its reply
    };

    bool Prepare();
    int Perform();
    std::string FailureText(int result) const;
    void Failed(int result);
    std::string ReplyText(const char* row) const;
    static int OnDebug(void* curl, int type, char* data, std::size_t size, void* client);
    static std::size_t OnRead(char* data, std::size_t size, std::size_t count, void* client);
    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* client);
    static int OnProgress(void* client, long long, long long, long long, long long);
    void Trace(int type, const char* data, std::size_t size);

    std::string m_strHost;
    int m_nPort = kDefaultPort;
    void* m_pCurl = nullptr;
    bool m_bConnected = false;
    std::string m_strLastError = "OK";
    bool m_bPermanent = false;
    tagTRACE m_trace;
    std::vector<tagREFUSED> m_refused;
    std::string m_strUpload;
    std::size_t m_nUploaded = 0;
    std::atomic<bool> m_bAbort{false};
};
