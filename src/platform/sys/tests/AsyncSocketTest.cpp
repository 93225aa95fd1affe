#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <future>
#include <thread>

#include "RecordingSocket.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/SocketWnd.h"
#include "platform/sys/tests/support/LoopbackConnection.h"
#include "platform/sys/tests/support/LoopbackTcpServer.h"
#include "platform/sys/tests/support/MessagePump.h"

namespace {

void Echo(CLoopbackConnection& connection)
{
    for (std::string bytes = connection.ReadSome(); !bytes.empty(); bytes = connection.ReadSome())
        connection.Write(bytes);
}

// A loopback port nobody listens on.
int RefusedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

bool ConnectAndWait(CAsyncSocket& socket, tagSOCKET_LOG& log, const char* host, int port)
{
    return socket.Create() && !socket.Connect(host, static_cast<UINT>(port)) &&
           CAsyncSocket::GetLastError() == WSAEWOULDBLOCK &&
           PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 1; }) && log.ErrorOf(FD_CONNECT) == 0;
}

// Waits, without handling anything, until a socket notice waits in this thread's queue.
bool WaitForQueuedNotice()
{
    MSG msg;
    for (int waited = 0; waited < 10000; ++waited) {
        if (::PeekMessage(&msg, nullptr, WM_SOCKET_NOTIFY, WM_SOCKET_NOTIFY, PM_NOREMOVE))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(AsyncSocket, ConnectsByAddressOrNameAndCarriesBytesBothWays)
{
    CLoopbackTcpServer server(Echo);
    for (const char* host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        tagSOCKET_LOG log;
        CRecordingSocket socket(log);
        ASSERT_TRUE(ConnectAndWait(socket, log, host, server.Port()));
        const std::string text = "ping through the socket";
        EXPECT_EQ(socket.Send(text.data(), static_cast<int>(text.size())), static_cast<int>(text.size()));
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.received == text; }));
        EXPECT_EQ(log.Count(FD_CONNECT), 1);
    }
}

TEST(AsyncSocket, AFailedConnectionOrLookupIsTheConnectNoticeWithItsError)
{
    struct tagCASE {
        const char* host;
        int port;
        std::vector<int> errors;  // a name server may be unreachable rather than say no
    } const cases[] = {
        {"127.0.0.1", RefusedPort(), {WSAECONNREFUSED}},
        {"no-such-host.invalid", 80, {WSAHOST_NOT_FOUND, WSATRY_AGAIN, WSANO_DATA}},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.host);
        tagSOCKET_LOG log;
        CRecordingSocket socket(log);
        ASSERT_TRUE(socket.Create());
        EXPECT_FALSE(socket.Connect(test.host, static_cast<UINT>(test.port)));
        EXPECT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 1; }, 30000));
        EXPECT_NE(std::find(test.errors.begin(), test.errors.end(), log.ErrorOf(FD_CONNECT)), test.errors.end())
            << log.ErrorOf(FD_CONNECT);
        PumpMessagesFor(50);
        EXPECT_EQ(log.notices.size(), 1u);
    }
}

TEST(AsyncSocket, CallsThatCannotBeMadeFailAtOnceWithTheWinSockNumber)
{
    CLoopbackTcpServer server(Echo);
    const UINT port = static_cast<UINT>(server.Port());
    struct tagCASE {
        const char* name;
        std::function<bool(CAsyncSocket&)> call;  // true when the call failed
        int error;
    } const cases[] = {
        {"connect before create", [&](CAsyncSocket& s) { return !s.Connect("127.0.0.1", port); }, WSAENOTSOCK},
        {"create twice", [](CAsyncSocket& s) { return s.Create() && !s.Create(); }, WSAEINVAL},
        {"port 0", [](CAsyncSocket& s) { return s.Create() && !s.Connect("127.0.0.1", 0); }, WSAEADDRNOTAVAIL},
        {"port 65536", [](CAsyncSocket& s) { return s.Create() && !s.Connect("127.0.0.1", 65536); }, WSAEADDRNOTAVAIL},
        {"empty host", [&](CAsyncSocket& s) { return s.Create() && !s.Connect("", port); }, WSAEINVAL},
        {"send unconnected", [](CAsyncSocket& s) { return s.Create() && s.Send("x", 1) == SOCKET_ERROR; }, WSAENOTCONN},
        {"receive unconnected",
         [](CAsyncSocket& s) {
             char byte;
             return s.Create() && s.Receive(&byte, 1) == SOCKET_ERROR;
         },
         WSAENOTCONN},
        {"second connect",
         [&](CAsyncSocket& s) { return s.Create() && !s.Connect("127.0.0.1", port) && !s.Connect("127.0.0.1", port); },
         WSAEALREADY},
        {"TLS without a name", [](CAsyncSocket& s) { return s.Create() && !s.StartTls(""); }, WSAEINVAL},
        {"wait before create", [](CAsyncSocket& s) { return !s.WaitWritable(0); }, WSAENOTSOCK},
        {"option before create",
         [](CAsyncSocket& s) {
             const int size = 4096;
             return !s.SetSockOpt(SO_SNDBUF, &size, sizeof size);
         },
         WSAENOTSOCK},
        {"unknown option",
         [](CAsyncSocket& s) {
             const int value = 1;
             return s.Create() && !s.SetSockOpt(-1, &value, sizeof value);
         },
         WSAENOPROTOOPT},
        {"wait unconnected", [](CAsyncSocket& s) { return s.Create() && !s.WaitWritable(0); }, WSAENOTCONN},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        CAsyncSocket socket;
        EXPECT_TRUE(test.call(socket));
        EXPECT_EQ(CAsyncSocket::GetLastError(), test.error);
    }
}

TEST(AsyncSocket, APeerThatStopsReadingStallsSendsUntilTheWriteNoticeThenTheRestGoesInOrder)
{
    constexpr std::size_t kTotal = 16 * 1024 * 1024;
    constexpr int kChunk = 64 * 1024;
    std::string pattern(kTotal, '\0');
    for (std::size_t i = 0; i < kTotal; ++i)
        pattern[i] = static_cast<char>((i * 7 + i / 4096) & 0xFF);
    std::promise<void> resume;
    std::shared_future<void> resumed = resume.get_future().share();
    std::string arrived;
    std::promise<void> finish;
    std::future<void> finished = finish.get_future();
    CLoopbackTcpServer server(
        [&](CLoopbackConnection& connection) {
            resumed.wait();
            connection.ReadExact(kTotal, arrived);
            finish.set_value();
        },
        4096);
    tagSOCKET_LOG log;
    CRecordingSocket socket(log);
    ASSERT_TRUE(ConnectAndWait(socket, log, "127.0.0.1", server.Port()));
    // A fixed send buffer: the kernel would otherwise grow it on late acknowledgements and make
    // room while the peer still reads nothing.
    const int sendBuffer = 128 * 1024;
    ASSERT_TRUE(socket.SetSockOpt(SO_SNDBUF, &sendBuffer, sizeof sendBuffer));

    std::size_t sent = 0;
    bool sawShortSend = false;
    auto sendUntilBlocked = [&] {
        while (sent < kTotal) {
            const int want = static_cast<int>(std::min<std::size_t>(kChunk, kTotal - sent));
            const int n = socket.Send(pattern.data() + sent, want);
            if (n == SOCKET_ERROR)
                return CAsyncSocket::GetLastError();
            sawShortSend = sawShortSend || n < want;
            sent += static_cast<std::size_t>(n);
        }
        return 0;
    };
    ASSERT_EQ(sendUntilBlocked(), WSAEWOULDBLOCK);
    EXPECT_TRUE(sawShortSend);
    const int writesBefore = log.Count(FD_WRITE);
    PumpMessagesFor(100);
    EXPECT_EQ(log.Count(FD_WRITE), writesBefore) << "a write notice before the peer read";

    socket.fnOnSend = [&] { sendUntilBlocked(); };
    resume.set_value();
    // 16 MB through the peer's 4 KB window: a sanitizer build on a busy machine needs minutes.
    ASSERT_TRUE(PumpMessagesUntil([&] { return sent == kTotal; }, 240000));
    EXPECT_GT(log.Count(FD_WRITE), writesBefore);
    ASSERT_EQ(finished.wait_for(std::chrono::seconds(120)), std::future_status::ready);
    EXPECT_TRUE(arrived == pattern) << "bytes arrived out of order or went missing";
}

TEST(AsyncSocket, AWaitForRoomEndsWhenThePeerReadsAgainAndTimesOutWhileItDoesNot)
{
    std::promise<void> resume;
    std::shared_future<void> resumed = resume.get_future().share();
    CLoopbackTcpServer server(
        [&](CLoopbackConnection& connection) {
            resumed.wait();
            connection.ReadToEnd();
        },
        4096);
    tagSOCKET_LOG log;
    CRecordingSocket socket(log);
    ASSERT_TRUE(ConnectAndWait(socket, log, "127.0.0.1", server.Port()));
    const std::string chunk(64 * 1024, 'w');
    while (socket.Send(chunk.data(), static_cast<int>(chunk.size())) != SOCKET_ERROR) {
    }
    ASSERT_EQ(CAsyncSocket::GetLastError(), WSAEWOULDBLOCK);

    EXPECT_FALSE(socket.WaitWritable(20));
    EXPECT_EQ(CAsyncSocket::GetLastError(), WSAETIMEDOUT);
    resume.set_value();
    EXPECT_TRUE(socket.WaitWritable(10000));
    EXPECT_GT(socket.Send(chunk.data(), static_cast<int>(chunk.size())), 0);
}

TEST(AsyncSocket, ASocketMadeOnAWorkerThreadGetsItsNoticesThere)
{
    CLoopbackTcpServer server(Echo);
    tagSOCKET_LOG log;
    DWORD worker = 0;
    std::thread([&] {
        worker = ::GetCurrentThreadId();
        CRecordingSocket socket(log);
        if (ConnectAndWait(socket, log, "127.0.0.1", server.Port()) && socket.Send("hello", 5) == 5)
            PumpMessagesUntil([&] { return log.received == "hello"; });
    }).join();
    ASSERT_EQ(log.received, "hello");
    ASSERT_NE(worker, ::GetCurrentThreadId());
    for (const tagSOCKET_LOG::tagNOTICE& notice : log.notices)
        EXPECT_EQ(notice.threadId, worker);
}

TEST(AsyncSocket, ANoticeQueuedWhenTheSocketGoesOrStopsListeningIsNeverDelivered)
{
    enum class Ending { kDelete, kClose, kDeselect };
    for (const Ending ending : {Ending::kDelete, Ending::kClose, Ending::kDeselect}) {
        SCOPED_TRACE(static_cast<int>(ending));
        std::promise<void> speak;
        std::shared_future<void> spoken = speak.get_future().share();
        CLoopbackTcpServer server([&](CLoopbackConnection& connection) {
            spoken.wait();
            connection.Write("late");
            connection.ReadToEnd();
        });
        tagSOCKET_LOG log;
        auto* socket = new CRecordingSocket(log);
        ASSERT_TRUE(ConnectAndWait(*socket, log, "127.0.0.1", server.Port()));
        speak.set_value();
        ASSERT_TRUE(WaitForQueuedNotice());
        switch (ending) {
        case Ending::kDelete: delete socket; socket = nullptr; break;
        case Ending::kClose: socket->Close(); break;
        case Ending::kDeselect: socket->AsyncSelect(0); break;
        }
        PumpMessagesFor(50);
        EXPECT_EQ(log.Count(FD_READ), 0);
        if (ending == Ending::kDeselect) {
            // Selected again, the bytes still waiting are told.
            socket->AsyncSelect(FD_READ | FD_CLOSE);
            EXPECT_TRUE(PumpMessagesUntil([&] { return log.received == "late"; }));
        }
        delete socket;
    }
}

TEST(AsyncSocket, ThePeersEndIsOneReadOfNothingOrTheCloseNoticeAfterTheLastBytes)
{
    struct tagCASE {
        const char* name;
        long lSelect;
        bool bReset;
        bool bEndsAsRead;
        int nCloseError;  // -1: no close notice
    } const cases[] = {
        {"read only", FD_READ | FD_CONNECT, false, true, -1},
        {"read and close", FD_READ | FD_CONNECT | FD_CLOSE, false, false, 0},
        {"reset", FD_READ | FD_CONNECT | FD_CLOSE, true, false, WSAECONNRESET},
    };
    for (const tagCASE& test : cases) {
        SCOPED_TRACE(test.name);
        const bool reset = test.bReset;
        CLoopbackTcpServer server([reset](CLoopbackConnection& connection) {
            connection.ReadSome();
            if (reset) {
                connection.Reset();
                return;
            }
            connection.Write(std::string(3000, 'b'));
        });
        tagSOCKET_LOG log;
        CRecordingSocket socket(log);
        ASSERT_TRUE(socket.Create(test.lSelect));
        socket.Connect("127.0.0.1", static_cast<UINT>(server.Port()));
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.Count(FD_CONNECT) == 1; }));
        socket.Send("go", 2);
        ASSERT_TRUE(PumpMessagesUntil([&] { return log.bEnded || log.Count(FD_CLOSE) > 0; }));
        const std::size_t atEnd = log.notices.size();
        PumpMessagesFor(50);
        EXPECT_EQ(log.notices.size(), atEnd) << "notices after the end";
        EXPECT_EQ(log.received, reset ? "" : std::string(3000, 'b'));
        EXPECT_EQ(log.bEnded, test.bEndsAsRead);
        EXPECT_EQ(log.ErrorOf(FD_CLOSE), test.nCloseError);
        EXPECT_LE(log.Count(FD_CLOSE), 1);
        EXPECT_EQ(log.notices.back().lEvent, test.nCloseError >= 0 ? FD_CLOSE : FD_READ);
    }
}
