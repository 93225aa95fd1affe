// CLoopbackHttpServer: a small HTTP/1.0 server on 127.0.0.1 for tests of downloads. Each
// connection is answered on its own thread with the answer registered for the longest prefix
// of its request target (404 otherwise); an answer marked held waits until Release, so a test
// can keep one download in flight without sleeping. Records every request target in order.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CLoopbackHttpServer {
public:
    struct tagANSWER {
        int status = 200;
        std::string headers;  // extra header lines, each ending in "\r\n"
        std::string body;
        bool held = false;
    };

    CLoopbackHttpServer();
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Url() const;
    void Answer(const std::string& prefix, const tagANSWER& answer);
    // The request targets so far, and the whole request texts.
    std::vector<std::string> Targets() const;
    std::vector<std::string> Requests() const;
    // Waits (up to a generous limit) until that many requests arrived.
    bool WaitForRequests(std::size_t count) const;
    // Lets every held answer go out.
    void Release();

private:
    void AcceptLoop();
    void Serve(int socket);
    tagANSWER Find(const std::string& target) const;

    int m_listen = -1;
    int m_port = 0;
    bool m_stopping = false;
    bool m_released = false;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::map<std::string, tagANSWER> m_answers;
    std::vector<std::string> m_targets;
    std::vector<std::string> m_requests;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};
