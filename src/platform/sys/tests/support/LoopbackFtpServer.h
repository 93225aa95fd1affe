// CLoopbackFtpServer: a small FTP server on 127.0.0.1 for tests of transfers, serving the files of
// a folder. With a certificate it offers explicit TLS (AUTH TLS, PROT P on the data links);
// without one it refuses AUTH. It knows one login, or takes anonymous ones only; passive data
// links (EPSV, PASV). Records every command line it received, in order.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/tests/support/LoopbackTcpServer.h"

class CLoopbackFtpServer {
public:
    struct tagOPTIONS {
        std::string strRoot;      // the folder served
        std::string strCertFile;  // PEM; empty: plain FTP only
        std::string strKeyFile;
        std::string strUser;      // empty: anonymous logins only
        std::string strPassword;
    };

    explicit CLoopbackFtpServer(tagOPTIONS options);
    CLoopbackFtpServer(const CLoopbackFtpServer&) = delete;
    CLoopbackFtpServer& operator=(const CLoopbackFtpServer&) = delete;

    int Port() const { return m_server.Port(); }
    // "127.0.0.1:<port>".
    std::string Server() const;
    std::vector<std::string> Commands() const;

private:
    struct tagSESSION;

    void Serve(CLoopbackConnection& control);
    // false ends the session.
    bool Answer(tagSESSION& session, const std::string& verb, const std::string& argument);
    void Retrieve(tagSESSION& session, const std::string& name);
    void Store(tagSESSION& session, const std::string& name);
    std::string PathOf(const tagSESSION& session, const std::string& name) const;

    const tagOPTIONS m_options;
    mutable std::mutex m_lock;
    std::vector<std::string> m_commands;
    CLoopbackTcpServer m_server;  // last: its handlers use everything above
};
