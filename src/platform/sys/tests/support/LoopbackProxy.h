// A proxy on 127.0.0.1 for tests of clients that tunnel, of one kind: SOCKS 4 (host names in
// the 4A form too when the kind is 4A), SOCKS 5 (no authentication, or RFC 1929 user and
// password when it was given a user) or HTTP CONNECT (Basic credentials when it was given a
// user, else 407). It records what each client sent during its handshake, byte for byte, then
// connects to the destination asked for (names looked up as IPv4) and relays both ways; the
// destination's first bytes, when they come at once, go out in one write with the proxy's
// reply. A fault makes it fail on purpose.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/tests/support/LoopbackTcpServer.h"

class CLoopbackConnection;

class CLoopbackProxy {
public:
    enum class Kind { kSocks4, kSocks4A, kSocks5, kHttp };
    enum class Fault {
        kNone,
        kRefuse,             // SOCKS 4 reply 5B, SOCKS 5 reply 05, HTTP 403
        kCloseMidHandshake,  // closes once the client's first message is in
        kHugeHeaders,        // HTTP: "200" and then 20 KiB of header lines
        kMalformed,          // a reply of another version, or not HTTP
    };

    explicit CLoopbackProxy(Kind kind, std::string strUser = {}, std::string strPassword = {},
                            Fault fault = Fault::kNone);

    int Port() const { return m_server.Port(); }
    // What each client sent before the proxy's last handshake reply, in the order they came.
    std::vector<std::string> Handshakes() const;
    bool WaitForHandshakes(std::size_t nCount) const;

private:
    struct tagDESTINATION {
        std::string strHost;
        int nPort = 0;
    };

    void Serve(CLoopbackConnection& client);
    bool ReadSocks4(CLoopbackConnection& client, std::string& log, tagDESTINATION& destination);
    bool ReadSocks5(CLoopbackConnection& client, std::string& log, tagDESTINATION& destination);
    bool ReadHttp(CLoopbackConnection& client, std::string& log, tagDESTINATION& destination);
    std::string SuccessReply() const;
    std::string RefusalReply() const;
    void Record(const std::string& log);

    const Kind m_kind;
    const std::string m_strUser;
    const std::string m_strPassword;
    const Fault m_fault;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_handshakes;
    CLoopbackTcpServer m_server;  // last: its handlers use everything above
};
