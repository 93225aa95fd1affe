// CLoopbackHttpServer: a small HTTP/1.0 server on 127.0.0.1 for tests of downloads, plain or
// over TLS with a test certificate. Each connection is answered on its own thread with the answer
// registered for the longest prefix of its request target (404 otherwise); an answer marked held
// waits until Release, so a test can keep one download in flight without sleeping. Records every
// request target and whole request (its body included) in order.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/tests/support/LoopbackTcpServer.h"

class CLoopbackHttpServer {
public:
    struct tagANSWER {
        int status = 200;
        std::string headers;  // extra header lines, each ending in "\r\n"
        std::string body;
        bool held = false;
        bool cut = false;  // announces the whole body, sends half of it and hangs up
    };

    CLoopbackHttpServer();
    // HTTPS with this certificate and key (PEM files).
    CLoopbackHttpServer(std::string strCertFile, std::string strKeyFile);
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>" ("https://..." over TLS).
    std::string Url() const;
    int Port() const { return m_server.Port(); }
    void Answer(const std::string& prefix, const tagANSWER& answer);
    // The request targets so far, and the whole request texts.
    std::vector<std::string> Targets() const;
    std::vector<std::string> Requests() const;
    // Waits (up to a generous limit) until that many requests arrived.
    bool WaitForRequests(std::size_t count) const;
    // Lets every held answer go out.
    void Release();

private:
    void Serve(CLoopbackConnection& connection);
    static bool ReadRequest(CLoopbackConnection& connection, std::string& request);
    tagANSWER Find(const std::string& target) const;

    const std::string m_strCertFile;
    const std::string m_strKeyFile;
    bool m_released = false;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::map<std::string, tagANSWER> m_answers;
    std::vector<std::string> m_targets;
    std::vector<std::string> m_requests;
    CLoopbackTcpServer m_server;  // last: its handlers use everything above
};
