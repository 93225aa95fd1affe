// A mail server on 127.0.0.1 for tests of mail clients: it speaks enough ESMTP for one client
// (EHLO, STARTTLS, AUTH LOGIN, MAIL, RCPT, DATA, NOOP, RSET, QUIT), offers 8BITMIME or not,
// offers STARTTLS or speaks TLS from the greeting on, refuses the recipients and logins a test names, can fall silent
// when a mail starts, and records every session: its commands, whether each came under TLS,
// its logins and the mails it took, their data with the dot stuffing undone.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/sys/tests/support/LoopbackTcpServer.h"

class CLoopbackConnection;

// The bytes a base64 text stands for; empty for a text that is not base64.
std::string DecodeBase64(const std::string& text);

class CLoopbackSmtpServer {
public:
    struct tagOPTIONS {
        bool bOfferStartTls = false;
        bool bImplicitTls = false;
        bool bOffer8BitMime = true;
        std::string strCertFile;           // with the key: needed for either form of TLS
        std::string strKeyFile;
        std::string strUser;               // the one login taken
        std::string strPassword;
        std::set<std::string> refused;     // recipients answered 550
        bool bSilentOnMail = false;        // no answer to MAIL FROM
        bool bRefuseAll = false;           // every connection gets 554 instead of a greeting
        int nRefuseFirst = 0;              // so many first connections get it
    };
    struct tagMAIL {
        std::string strFrom;
        std::vector<std::string> recipients;  // accepted ones, in RCPT order
        std::string strData;                  // without the final "." line
    };
    struct tagCOMMAND {
        std::string strLine;                  // as sent, without CR LF
        bool bTls = false;
    };
    struct tagSESSION {
        std::vector<tagCOMMAND> commands;
        std::vector<std::string> logins;      // "user:password" of each AUTH, as decoded
        std::vector<bool> loginsOverTls;
        std::vector<tagMAIL> mails;
        bool bQuit = false;
    };

    explicit CLoopbackSmtpServer(tagOPTIONS options);
    ~CLoopbackSmtpServer();
    CLoopbackSmtpServer(const CLoopbackSmtpServer&) = delete;
    CLoopbackSmtpServer& operator=(const CLoopbackSmtpServer&) = delete;

    int Port() const { return m_server->Port(); }
    // "127.0.0.1:port".
    std::string Address() const;
    std::vector<tagSESSION> Sessions() const;
    std::vector<tagMAIL> Mails() const;
    // Waits (up to a generous limit) until that many mails came, over all sessions.
    bool WaitForMails(std::size_t nCount) const;
    bool WaitForSessions(std::size_t nCount) const;

private:
    class CSession;
    void Serve(CLoopbackConnection& connection);
    void Update(std::size_t nIndex, const tagSESSION& session);
    bool WaitFor(const std::function<bool()>& done) const;

    const tagOPTIONS m_options;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<tagSESSION> m_sessions;
    std::unique_ptr<CLoopbackTcpServer> m_server;  // last: its handlers use everything above
};
