#include "net/ProxyHandshake.h"

#include <gtest/gtest.h>

namespace {

using Result = CProxyHandshake::Result;

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// An HTTP answer of exactly nSize bytes, padded in one header line.
std::string HttpAnswerOf(std::size_t nSize)
{
    const std::string head = "HTTP/1.1 200 Connection established\r\nX-Pad: ";
    const std::string end = "\r\n\r\n";
    return head + std::string(nSize - head.size() - end.size(), 'p') + end;
}

struct tagOUTCOME {
    Result result = Result::kMore;
    std::size_t nLeftover = 0;  // bytes after the answer, the tunnel's
    int nSends = 0;             // messages sent after the first
    int nError = PROXYERROR_NOERROR;
};

// Feeds the proxy's bytes in pieces of nPiece, sending what the handshake asks for.
tagOUTCOME Feed(CProxyHandshake& handshake, const std::string& reply, std::size_t nPiece)
{
    tagOUTCOME outcome;
    handshake.Begin();
    for (std::size_t at = 0; at < reply.size();) {
        const std::size_t n = std::min(nPiece, reply.size() - at);
        int consumed = 0;
        std::string next;
        outcome.result = handshake.Take(reinterpret_cast<const BYTE*>(reply.data() + at), static_cast<int>(n),
                                        &consumed, &next);
        at += static_cast<std::size_t>(consumed);
        if (outcome.result == Result::kSend)
            ++outcome.nSends;
        if (outcome.result == Result::kDone) {
            outcome.nLeftover = reply.size() - at;
            break;
        }
        if (outcome.result == Result::kFailed)
            break;
    }
    outcome.nError = handshake.Error();
    return outcome;
}

}  // namespace

// Whether the answer comes whole or a byte at a time, it means the same and no byte of the
// tunnel is taken for the handshake.
TEST(ProxyHandshake, AnswersMeanTheSameWholeOrByteByByte)
{
    const std::string socks5Ok = Bytes({5, 0});
    struct tagCASE {
        const char* name;
        int type;
        const char* user;
        std::string reply;
        Result result;
        std::size_t nLeftover;
        int nSends;
        int nError;
    } const cases[] = {
        {"SOCKS 4 granted", PROXYTYPE_SOCKS4, "", Bytes({0, 90, 0, 0, 0, 0, 0, 0}) + "DATA", Result::kDone, 4, 0,
         PROXYERROR_NOERROR},
        {"SOCKS 4 wrong version", PROXYTYPE_SOCKS4A, "", Bytes({4, 90, 0, 0, 0, 0, 0, 0}), Result::kFailed, 0, 0,
         PROXYERROR_MALFORMED},
        {"SOCKS 4 user refused", PROXYTYPE_SOCKS4, "bob", Bytes({0, 93, 0, 0, 0, 0, 0, 0}), Result::kFailed, 0, 0,
         PROXYERROR_AUTHENTICATION},
        {"SOCKS 5 bound to a name", PROXYTYPE_SOCKS5, "",
         socks5Ok + Bytes({5, 0, 0, 3, 9}) + "proxy.lan" + Bytes({0, 80}) + "xy", Result::kDone, 2, 1,
         PROXYERROR_NOERROR},
        {"SOCKS 5 bound to IPv6", PROXYTYPE_SOCKS5, "", socks5Ok + Bytes({5, 0, 0, 4}) + std::string(16, '\1') +
         Bytes({0, 80}), Result::kDone, 0, 1, PROXYERROR_NOERROR},
        {"SOCKS 5 login", PROXYTYPE_SOCKS5, "alice",
         Bytes({5, 2}) + Bytes({1, 0}) + Bytes({5, 0, 0, 1, 10, 0, 0, 1, 4, 56}), Result::kDone, 0, 2,
         PROXYERROR_NOERROR},
        {"SOCKS 5 asks for a login nobody gave", PROXYTYPE_SOCKS5, "", Bytes({5, 2}), Result::kFailed, 0, 0,
         PROXYERROR_MALFORMED},
        {"SOCKS 5 unknown address type", PROXYTYPE_SOCKS5, "", socks5Ok + Bytes({5, 0, 0, 7, 0, 0}), Result::kFailed,
         0, 1, PROXYERROR_MALFORMED},
        {"SOCKS 5 host unreachable", PROXYTYPE_SOCKS5, "", socks5Ok + Bytes({5, 4}), Result::kFailed, 0, 1,
         PROXYERROR_REFUSED},
        {"HTTP 200 and tunnel bytes", PROXYTYPE_HTTP11, "", "HTTP/1.0 200 OK\r\nVia: x\r\n\r\nabc", Result::kDone, 3, 0,
         PROXYERROR_NOERROR},
        {"HTTP status without reason", PROXYTYPE_HTTP11, "", "HTTP/1.1 204\r\n\r\n", Result::kDone, 0, 0,
         PROXYERROR_NOERROR},
        {"HTTP four-digit status", PROXYTYPE_HTTP11, "", "HTTP/1.1 2000 OK\r\n\r\n", Result::kFailed, 0, 0,
         PROXYERROR_MALFORMED},
        {"HTTP 8 KiB exactly", PROXYTYPE_HTTP11, "", HttpAnswerOf(8192), Result::kDone, 0, 0, PROXYERROR_NOERROR},
        {"HTTP one byte over 8 KiB", PROXYTYPE_HTTP11, "", HttpAnswerOf(8193), Result::kFailed, 0, 0,
         PROXYERROR_TOOLONG},
        {"HTTP 407 without a user", PROXYTYPE_HTTP11, "", "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n",
         Result::kFailed, 0, 0, PROXYERROR_AUTHENTICATION},
    };
    for (const tagCASE& test : cases) {
        for (const std::size_t piece : {std::size_t{4096}, std::size_t{1}}) {
            SCOPED_TRACE(std::string(test.name) + (piece == 1 ? ", byte by byte" : ", whole"));
            CProxyHandshake handshake(test.type, "example.com", 443, test.user, "pw");
            const tagOUTCOME outcome = Feed(handshake, test.reply, piece);
            EXPECT_EQ(outcome.result, test.result);
            EXPECT_EQ(outcome.nLeftover, test.nLeftover);
            EXPECT_EQ(outcome.nSends, test.nSends);
            EXPECT_EQ(outcome.nError, test.nError);
        }
    }
}

TEST(ProxyHandshake, ErrorTextsNeverHoldThePassword)
{
    const std::string password = "Tr0ub4dor&3";
    for (const int type : {PROXYTYPE_SOCKS5, PROXYTYPE_HTTP11}) {
        CProxyHandshake handshake(type, "example.com", 443, "alice", password);
        const std::string refusal = type == PROXYTYPE_SOCKS5 ? Bytes({5, 2, 1, 1})
                                                             : "HTTP/1.1 407 " + password + "\r\n\r\n";
        Feed(handshake, refusal, 4096);
        EXPECT_EQ(handshake.Error(), PROXYERROR_AUTHENTICATION);
        EXPECT_EQ(handshake.ErrorText().find(password), std::string::npos) << handshake.ErrorText();
    }
}
