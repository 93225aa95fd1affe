/*
 * Runs CAsyncSocket's TLS support against a loopback server with certificates from throwaway test
 * authorities. Each test starts a server with a handler for its side of the talk, then pumps
 * messages on the client until the recorded notices or received bytes show the next stage. Covered
 * are TLS from the start, an upgrade after plain text, and trust that cannot be loaded.
 */
#include <gtest/gtest.h>

#include "RecordingSocket.h"
#include "platform/sys/TlsContext.h"
#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"
#include "platform/sys/tests/support/MessagePump.h"
#include "platform/sys/tests/support/TestCertificateAuthority.h"

namespace {

using tagISSUED = CTestCertificateAuthority::tagISSUED;

// An empty read means the connection has ended, which ends the loop.
void Echo(CLoopbackConnection& connection)
{
    for (std::string bytes = connection.ReadSome(); !bytes.empty(); bytes = connection.ReadSome())
        connection.Write(bytes);
}

// Sends everything, trying again while the socket would block.
bool SendAll(CAsyncSocket& socket, const std::string& bytes)
{
    // Lives outside the lambda, so a retry goes on where the last one stopped. Returning false
    // lets the pump handle messages before the next try, and one Send may take fewer bytes than
    // offered.
    std::size_t sent = 0;
    return PumpMessagesUntil([&] {
        while (sent < bytes.size()) {
            const int n = socket.Send(bytes.data() + sent, static_cast<int>(bytes.size() - sent));
            if (n == SOCKET_ERROR)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    });
}

// The first term repeats every 256 bytes, and the second shifts each block by one, so a lost or
// swapped block shows. Byte 0 is 0, byte 1 is 13 and byte 256 is 1. The whole repeats only after
// 65536 bytes, beyond the size used here.
std::string Pattern(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 13 + i / 256);
    return bytes;
}

}  // namespace

// For each case, connects with TLS requested beforehand and expects a single connect notice, sent
// after the handshake has succeeded or failed. A success is followed by an echo of a large
// message.
TEST(TlsSocket, TheConnectNoticeWaitsForAHandshakeThatCheckedTheChainAndTheName)
{
    CTestCertificateAuthority authority;
    CTestCertificateAuthority stranger;
    const tagISSUED trusted = authority.Issue({"localhost", "127.0.0.1"});
    // Carries the same names as the trusted certificate, so only its issuer can make it fail.
    const tagISSUED unknown = stranger.Issue({"localhost", "127.0.0.1"});
    const CTlsContext testTrust(authority.CaFile());
    ASSERT_TRUE(testTrust.IsValid()) << testTrust.ErrorText();
    // The host to connect to and the name to check are separate, so a wrong name can be tested on
    // a connection that itself works. In the system store case the name would match, which leaves
    // the unknown issuer as the one reason to fail.
    struct tagCASE {
        const char* name;
        const tagISSUED* pServerCert;  // null: the server hangs up on the client's hello
        const CTlsContext* pTrust;     // null: the system's store
        const char* host;
        const char* tlsName;
        std::string error;  // empty: the handshake succeeds
    } const cases[] = {
        {"test CA, by name", &trusted, &testTrust, "localhost", "localhost", ""},
        {"test CA, by address", &trusted, &testTrust, "127.0.0.1", "127.0.0.1", ""},
        {"system store only", &trusted, nullptr, "127.0.0.1", "localhost",
         "certificate verify failed: unable to get local issuer certificate"},
        {"unknown authority", &unknown, &testTrust, "127.0.0.1", "localhost",
         "certificate verify failed: unable to get local issuer certificate"},
        {"another name", &trusted, &testTrust, "127.0.0.1", "quotes.example",
         "certificate verify failed: hostname mismatch"},
        {"another address", &trusted, &testTrust, "127.0.0.1", "127.0.0.2",
         "certificate verify failed: IP address mismatch"},
        {"server hangs up", nullptr, &testTrust, "127.0.0.1", "localhost",
         "the server closed the connection during the TLS handshake"},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        const tagISSUED* cert = test.pServerCert;
        CLoopbackTcpServer server([cert](CLoopbackConnection& connection) {
            if (cert == nullptr)
                connection.ReadSome();
            else if (connection.StartTls(cert->strCertFile, cert->strKeyFile))
                Echo(connection);
        });
        tagSOCKET_LOG log;
        CRecordingSocket socket(log);
        ASSERT_TRUE(socket.Create());
        // Called before Connect, this only records the wish. The handshake starts once the
        // connection stands.
        ASSERT_TRUE(socket.StartTls(test.tlsName, test.pTrust));
        socket.Connect(test.host, static_cast<UINT>(server.Port()));
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 1; }));
        EXPECT_EQ(socket.GetTlsError(), test.error);
        if (!test.error.empty()) {
            EXPECT_EQ(log.ErrorOf(FD_CONNECT), WSAECONNABORTED);
            // Gives stray notices time to arrive. After the failed connect notice there must be no
            // read or close notice.
            PumpMessagesFor(50);
            EXPECT_EQ(log.notices.size(), 1u) << "notices after a failed handshake";
            continue;
        }
        ASSERT_EQ(log.ErrorOf(FD_CONNECT), 0);
        // More than one TLS record, so some of it waits decrypted between read notices.
        const std::string bytes = Pattern(40000);
        ASSERT_TRUE(SendAll(socket, bytes));
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.received.size() >= bytes.size(); }));
        // Compared inside EXPECT_TRUE so that a mismatch does not print 40000 bytes.
        EXPECT_TRUE(log.received == bytes);
    }
}

// Plays an SMTP-like upgrade: greeting, command and reply in plain text, then TLS on the same
// socket. Such a socket gets two connect notices, the first for the connection and the second for
// the finished handshake.
TEST(TlsSocket, StartTlsAfterAPlainGreetingSecuresTheRestOfTheConversation)
{
    CTestCertificateAuthority authority;
    const tagISSUED cert = authority.Issue({"localhost"});
    const CTlsContext trust(authority.CaFile());
    // Declared before the server, whose handler refers to it, so it outlives the server.
    std::string command;
    CLoopbackTcpServer server([&](CLoopbackConnection& connection) {
        connection.Write("220 ready\r\n");
        if (!connection.ReadUntil("\r\n", command) || command != "STARTTLS\r\n")
            return;
        connection.Write("220 go ahead\r\n");
        if (connection.StartTls(cert.strCertFile, cert.strKeyFile))
            Echo(connection);
    });
    tagSOCKET_LOG log;
    CRecordingSocket socket(log);
    ASSERT_TRUE(socket.Create());
    socket.Connect("127.0.0.1", static_cast<UINT>(server.Port()));
    ASSERT_TRUE(PumpMessagesUntil([&] { return log.received == "220 ready\r\n"; }));
    ASSERT_TRUE(SendAll(socket, "STARTTLS\r\n"));
    // The reply has to be read in full before StartTls, or its plain bytes would be taken for part
    // of the handshake. Received text accumulates, hence both lines.
    ASSERT_TRUE(PumpMessagesUntil([&] { return log.received == "220 ready\r\n220 go ahead\r\n"; }));
    EXPECT_EQ(command, "STARTTLS\r\n");

    ASSERT_TRUE(socket.StartTls("localhost", &trust));
    ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 2; }));
    EXPECT_EQ(log.notices.back().nError, 0) << socket.GetTlsError();
    // Drops the plain text so that the next comparison sees just what came through TLS.
    log.received.clear();
    ASSERT_TRUE(SendAll(socket, "MAIL FROM:<a@b>\r\n"));
    EXPECT_TRUE(PumpMessagesUntil([&] { return log.received == "MAIL FROM:<a@b>\r\n"; }));
}

TEST(TlsSocket, TrustThatCannotBeReadFailsTheConnectionNeverSilently)
{
    // The path does not exist, so the context is invalid from the start. Using it must fail and
    // not fall back to other trust.
    const CTlsContext unreadable("/nonexistent/ca.pem");
    ASSERT_FALSE(unreadable.IsValid());
    CLoopbackTcpServer server([](CLoopbackConnection& connection) { connection.ReadSome(); });
    // Before the connection: its connect notice fails.
    tagSOCKET_LOG log;
    CRecordingSocket early(log);
    ASSERT_TRUE(early.Create());
    // Succeeds although the trust is unusable, because with no connection yet the error is kept
    // for the connect notice.
    ASSERT_TRUE(early.StartTls("localhost", &unreadable));
    early.Connect("127.0.0.1", static_cast<UINT>(server.Port()));
    ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 1; }));
    EXPECT_EQ(log.ErrorOf(FD_CONNECT), WSAECONNABORTED);
    // rfind with position 0 tests for a prefix, so the rest of the message is free to vary.
    EXPECT_EQ(early.GetTlsError().rfind("cannot read the CA file", 0), 0u) << early.GetTlsError();
    // On a connected socket: StartTls itself refuses.
    tagSOCKET_LOG plainLog;
    CRecordingSocket late(plainLog);
    ASSERT_TRUE(late.Create());
    late.Connect("127.0.0.1", static_cast<UINT>(server.Port()));
    ASSERT_TRUE(PumpMessagesUntil([&] { return plainLog.Count(FD_CONNECT) == 1; }));
    // With the connection already up, no later connect notice needs to carry the error, so the
    // call returns it at once.
    EXPECT_FALSE(late.StartTls("localhost", &unreadable));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEINVAL);
    EXPECT_FALSE(late.GetTlsError().empty());
}
