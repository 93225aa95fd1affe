/*
 * Drives the copy-data channel over Unix sockets, from single frames up to whole processes. The
 * fixture runs a server in this process and sends to it through CCopyDataSender, while tests of
 * bad or stalled peers write raw heads with CUnixSocket. Later tests put a window on a CLoopThread
 * at the receiving end, and the last ones start the peer program as the other side. A send comes
 * back with the handler's answer, so records can be checked right after it. The runtime folder
 * tests come first because the sockets here are made in that folder.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "IpcTestSupport.h"
#include "LoopThread.h"
#include "RecordingWnd.h"
#include "peer/PeerProtocol.h"
#include "platform/sys/CopyDataFrame.h"
#include "platform/sys/CopyDataSender.h"
#include "platform/sys/CopyDataServer.h"
#include "platform/sys/Process.h"
#include "platform/sys/RuntimeDir.h"
#include "platform/sys/UnixSocket.h"

namespace {

// A ceiling for slow machines and not a wait: a send that is answered returns at once.
constexpr DWORD kGenerousMs = 20000;
const DWORD kOwnPid = static_cast<DWORD>(getpid());

// The struct borrows the vector's memory, so the vector must outlive the send. An empty vector
// gives an explicit null, since data() of an empty vector may be either.
COPYDATASTRUCT Payload(DWORD_PTR dwData, std::vector<BYTE>& bytes)
{
    return {dwData, static_cast<DWORD>(bytes.size()), bytes.empty() ? nullptr : bytes.data()};
}

TEST(RuntimeDir, IsPrivateToThisUser)
{
    std::string path = CRuntimeDir::Path();
    ASSERT_FALSE(path.empty());
    struct stat st {};
    // lstat looks at the entry itself, so a link in place of the folder would show up here.
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(CRuntimeDir::IsPrivateFolder(path));

    CIpcTempDir dir;
    // mkdtemp makes the folder 0700, so it has to be opened up before it can be refused.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    EXPECT_FALSE(CRuntimeDir::IsPrivateFolder(dir.Path()));
    // The link leads to the folder that has just passed, so the refusal can come from nothing but
    // the link.
    ASSERT_EQ(symlink(path.c_str(), (dir / "link").c_str()), 0);
    EXPECT_FALSE(CRuntimeDir::IsPrivateFolder(dir / "link"));
}

// A folder it makes is 0700 whatever the umask; an existing one of another mode is refused.
TEST(RuntimeDir, AFolderItMakesIsOwnerOnlyWhateverTheUmask)
{
    CIpcTempDir dir;
    const char* saved = std::getenv("LANWISP_RUNTIME_DIR");
    // Copied because setenv may invalidate what getenv returned. Afterwards the old pointer is
    // only compared with null, to tell an unset variable from an empty one.
    const std::string before = saved ? saved : "";
    const std::string made = dir / "made";
    setenv("LANWISP_RUNTIME_DIR", made.c_str(), 1);
    // With this mask a plain mkdir of 0700 would leave 0500 (0700 & ~0277), a folder its owner
    // cannot write to. The mask belongs to the whole process, so it is put back straight after the
    // call.
    const mode_t mask = umask(0277);
    const std::string path = CRuntimeDir::Path();
    umask(mask);
    struct stat st {};
    EXPECT_EQ(path, made);
    ASSERT_EQ(lstat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(chmod(made.c_str(), 0750), 0);
    EXPECT_EQ(CRuntimeDir::Path(), "");
    if (saved)
        setenv("LANWISP_RUNTIME_DIR", before.c_str(), 1);
    else
        unsetenv("LANWISP_RUNTIME_DIR");
}

// A channel server in this process with a handler that records what it was given.
class CopyDataServer : public ::testing::Test {
protected:
    // nullData is kept apart because an empty vector cannot tell a null pointer from a zero
    // length.
    struct Handled {
        DWORD pid;
        WPARAM wParam;
        DWORD_PTR dwData;
        std::vector<BYTE> bytes;
        bool nullData;
    };

    void SetUp() override
    {
        // GoogleTest builds a new fixture for each test, so the counter is static: every test gets
        // a socket path of its own.
        m_path = CRuntimeDir::Path() + "/test." + std::to_string(m_serial++);
        // Set before Start, so that no refusal can come before there is something to record it.
        m_server.SetRefusedHandler([this](const tagREFUSEDCOPYDATA& refused) {
            std::lock_guard guard(m_lock);
            m_refused.push_back(refused);
        });
        ASSERT_TRUE(m_server.Start(m_path, [this](DWORD pid, WPARAM wParam, const COPYDATASTRUCT& cds, LRESULT& result) {
            // Waits before taking m_lock, so a handler held at the gate does not block a test that
            // reads the records.
            if (m_gate)
                m_gate->Lock();
            const auto* bytes = static_cast<const BYTE*>(cds.lpData);
            std::lock_guard guard(m_lock);
            // For an empty payload this is null plus zero, which C++ allows, and gives an empty
            // vector.
            m_handled.push_back({pid, wParam, cds.dwData, std::vector<BYTE>(bytes, bytes + cds.cbData),
                                 cds.lpData == nullptr});
            // Ties each answer to its payload: dwData 2 is answered with 20, so an answer that
            // belongs to another payload is noticed.
            result = static_cast<LRESULT>(cds.dwData) * 10;
            return true;
        }));
    }
    void TearDown() override
    {
        // The handler uses the gate, the lock and the vectors, which are declared after m_server
        // and so destroyed before it. The server has to stop while they still exist.
        m_server.Stop();
        CCopyDataSender::CloseAll();
    }

    // Takes the bytes by value, so they live until SendTo returns. The server is in this process,
    // so its expected id is kOwnPid.
    bool Send(DWORD_PTR dwData, std::vector<BYTE> bytes, LRESULT* result = nullptr, DWORD timeoutMs = kGenerousMs)
    {
        COPYDATASTRUCT cds = Payload(dwData, bytes);
        return CCopyDataSender::SendTo(m_path, kOwnPid, 7, cds, timeoutMs, result);
    }

    static inline int m_serial = 0;
    std::string m_path;
    CCopyDataServer m_server;
    CEvent* m_gate = nullptr;
    std::mutex m_lock;
    std::vector<Handled> m_handled;
    std::vector<tagREFUSEDCOPYDATA> m_refused;
};

TEST_F(CopyDataServer, DeliversWholePayloadsInOrderWithTheKernelsSenderId)
{
    // Nothing at all, one byte, a large block, and zeros that string handling would lose.
    std::vector<std::vector<BYTE>> payloads {{}, {1}, std::vector<BYTE>(200000, 0xAB), {0, 0, 0}};
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        LRESULT result = 0;
        ASSERT_TRUE(Send(i + 1, payloads[i], &result));
        EXPECT_EQ(result, static_cast<LRESULT>(i + 1) * 10);
    }
    ASSERT_EQ(m_handled.size(), payloads.size());
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        EXPECT_EQ(m_handled[i].dwData, i + 1);
        EXPECT_EQ(m_handled[i].wParam, 7u);
        EXPECT_EQ(m_handled[i].pid, kOwnPid);
        EXPECT_EQ(m_handled[i].bytes, payloads[i]);
    }
    EXPECT_TRUE(m_handled[0].nullData);
    struct stat st {};
    ASSERT_EQ(lstat(m_path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
}

TEST_F(CopyDataServer, PayloadOfAProcessNotAllowedIsDroppedAndReported)
{
    m_server.SetAllowedPeer(kOwnPid + 1);
    // dwData names the allowed process, yet the report must carry the id of the real sender.
    EXPECT_FALSE(Send(kOwnPid + 1, {1, 2, 3}));
    EXPECT_TRUE(m_handled.empty());
    ASSERT_EQ(m_refused.size(), 1u);
    EXPECT_EQ(m_refused[0].dwPid, kOwnPid);
    EXPECT_EQ(m_refused[0].cbData, 3u);
    EXPECT_FALSE(m_refused[0].bMalformed);
    m_server.SetAllowedPeer(kOwnPid);
    EXPECT_TRUE(Send(1, {4}));
    EXPECT_EQ(m_handled.size(), 1u);
}

TEST_F(CopyDataServer, SenderChecksWhoServesTheSocket)
{
    std::vector<BYTE> bytes {1};
    COPYDATASTRUCT cds = Payload(1, bytes);
    // The sender names the process it expects behind the socket; this one is served by kOwnPid, so
    // nothing may be delivered.
    EXPECT_FALSE(CCopyDataSender::SendTo(m_path, kOwnPid + 1, 0, cds, kGenerousMs));
    EXPECT_FALSE(CCopyDataSender::SendTo(m_path + ".missing", 0, 0, cds, kGenerousMs));
    EXPECT_TRUE(m_handled.empty());
}

TEST_F(CopyDataServer, OversizedAndBrokenFramesNeverReachTheHandler)
{
    // One byte over the limit, with a pointer to a single int: the sender must refuse by size
    // alone, before it reads the data.
    COPYDATASTRUCT tooLarge {1, kCopyDataMaxBytes + 1, &m_serial};
    EXPECT_FALSE(CCopyDataSender::SendTo(m_path, kOwnPid, 0, tooLarge, kGenerousMs));

    CUnixSocket raw;
    ASSERT_TRUE(raw.Connect(m_path));
    tagCOPYDATAHEAD head {0x12345678, 1, 0, 0, 4, 0};
    ASSERT_TRUE(raw.SendAll(&head, sizeof head, CUnixSocket::DeadlineAfter(kGenerousMs)));
    tagCOPYDATAREPLY reply {};
    EXPECT_FALSE(raw.RecvAll(&reply, sizeof reply, CUnixSocket::DeadlineAfter(kGenerousMs)));

    CUnixSocket huge;
    ASSERT_TRUE(huge.Connect(m_path));
    head = {kCopyDataHeadMagic, 1, 0, 0, kCopyDataMaxBytes + 1, 0};
    ASSERT_TRUE(huge.SendAll(&head, sizeof head, CUnixSocket::DeadlineAfter(kGenerousMs)));
    EXPECT_FALSE(huge.RecvAll(&reply, sizeof reply, CUnixSocket::DeadlineAfter(kGenerousMs)));

    EXPECT_TRUE(Send(5, {9}));
    ASSERT_EQ(m_handled.size(), 1u);
    EXPECT_EQ(m_handled[0].dwData, 5u);
    std::lock_guard guard(m_lock);
    // Two, not three: the oversized send was stopped on the sender's side and never became a
    // frame.
    ASSERT_EQ(m_refused.size(), 2u);
    EXPECT_TRUE(m_refused[0].bMalformed && m_refused[1].bMalformed);
}

// Heads are judged before anything is taken for their payloads: what all connections announce
// may add up to twice the largest payload, and a payload of a process not allowed is dropped as
// it arrives. Two raw heads leave two bytes of the budget, so the round trip after each (one byte)
// fits whichever head the server reads first.
TEST_F(CopyDataServer, HeadsBeyondWhatMayBeInFlightAreRefusedBeforeAnythingIsTaken)
{
    const auto deadline = [] { return CUnixSocket::DeadlineAfter(kGenerousMs); };
    std::vector<CUnixSocket> waiting(2);
    for (CUnixSocket& socket : waiting) {
        ASSERT_TRUE(socket.Connect(m_path));
        const tagCOPYDATAHEAD head {kCopyDataHeadMagic, 1, 0, 0, kCopyDataMaxBytes - 1, 0};
        ASSERT_TRUE(socket.SendAll(&head, sizeof head, deadline()));
        ASSERT_TRUE(Send(1, {1}));
    }
    CUnixSocket beyond;
    ASSERT_TRUE(beyond.Connect(m_path));
    // Three bytes are far below the limit for one payload, but only two are left of the budget.
    const tagCOPYDATAHEAD head {kCopyDataHeadMagic, 1, 0, 2, 3, 0};
    ASSERT_TRUE(beyond.SendAll(&head, sizeof head, deadline()));
    tagCOPYDATAREPLY reply {};
    EXPECT_FALSE(beyond.RecvAll(&reply, sizeof reply, deadline()));
    {
        std::lock_guard guard(m_lock);
        ASSERT_EQ(m_refused.size(), 1u);
        EXPECT_TRUE(m_refused[0].bMalformed);
        EXPECT_EQ(m_refused[0].cbData, 3u);
    }
    // A connection that goes gives back what it announced, once the server has seen it go (the
    // close and the next head reach it on different connections, in either order): three bytes
    // fit only then.
    waiting[0].Close();
    bool sent = false;
    // After the close max + 1 bytes are free (2 + max - 1), so three fit. Tries that come too
    // early are refused and never reach the handler, which keeps the count below exact.
    for (int attempt = 0; attempt < 50 && !sent; ++attempt) {
        sent = Send(3, {3, 3, 3});
        if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(sent);
    EXPECT_EQ(m_handled.size(), 3u);

    m_server.SetAllowedPeer(kOwnPid + 1);
    EXPECT_FALSE(Send(4, std::vector<BYTE>(300000, 4)));
    // Zero lifts the restriction, so this process is served again.
    m_server.SetAllowedPeer(0);
    EXPECT_TRUE(Send(5, {5}));
    EXPECT_EQ(m_handled.size(), 4u);
}

// A connection that owes a frame and sends nothing for the silence time is closed; the others
// are served on.
TEST(CopyDataServerSilence, ConnectionsThatOweAFrameAndSendNothingAreClosed)
{
    const std::string path = CRuntimeDir::Path() + "/silence." + std::to_string(getpid());
    CCopyDataServer server;
    server.SetSilenceTimeout(50);
    std::atomic<int> handled {0};
    ASSERT_TRUE(server.Start(path, [&](DWORD, WPARAM, const COPYDATASTRUCT&, LRESULT&) {
        ++handled;
        return true;
    }));
    const auto deadline = [] { return CUnixSocket::DeadlineAfter(kGenerousMs); };
    BYTE byte = 0;
    CUnixSocket silent;
    ASSERT_TRUE(silent.Connect(path));
    EXPECT_FALSE(silent.RecvAll(&byte, 1, deadline()));  // ends when the server closes it

    CUnixSocket halfway;
    ASSERT_TRUE(halfway.Connect(path));
    // Announces eight bytes and sends none, so this connection stalls inside a frame, where the
    // one before never began.
    const tagCOPYDATAHEAD head {kCopyDataHeadMagic, 1, 0, 0, 8, 0};
    ASSERT_TRUE(halfway.SendAll(&head, sizeof head, deadline()));
    EXPECT_FALSE(halfway.RecvAll(&byte, 1, deadline()));

    std::vector<BYTE> one {1};
    COPYDATASTRUCT cds = Payload(1, one);
    EXPECT_TRUE(CCopyDataSender::SendTo(path, kOwnPid, 0, cds, kGenerousMs));
    EXPECT_EQ(handled.load(), 1);
    // The handler refers to handled, which is destroyed before server, so the server is stopped
    // first.
    server.Stop();
    CCopyDataSender::CloseAll();
}

// A payload that got no answer in time does not leave its late answer to the next one.
TEST_F(CopyDataServer, TimedOutSendLeavesLaterSendsAnsweredCorrectly)
{
    // Starts unsignalled and is reset by hand: once set it stays open, so the handler passes for
    // the second payload too.
    CEvent gate(FALSE, TRUE);
    m_gate = &gate;
    EXPECT_FALSE(Send(1, {1}, nullptr, 30));
    gate.SetEvent();
    LRESULT result = 0;
    ASSERT_TRUE(Send(2, {2}, &result));
    // 10 here would be the late answer to the first payload.
    EXPECT_EQ(result, 20);
    // The timeout ends only the sender's wait; the first payload is still handled, and before the
    // second.
    ASSERT_EQ(m_handled.size(), 2u);
    EXPECT_EQ(m_handled[0].dwData, 1u);
    EXPECT_EQ(m_handled[1].dwData, 2u);
}

TEST(CopyDataReceiver, DeliversOnTheWindowsThreadAndStopsWithTheWindow)
{
    CRecordingWnd wnd;
    auto loop = std::make_unique<CLoopThread>(wnd);
    ASSERT_TRUE(wnd.IsReceiving());
    HWND hWnd = loop->Hwnd();
    // The zero in the middle would cut the payload to two bytes if it were treated as a string.
    std::vector<BYTE> bytes {'a', 'b', 0, 'c'};
    COPYDATASTRUCT cds = Payload(41, bytes);
    LRESULT result = 0;
    ASSERT_TRUE(CCopyDataSender::Send(kOwnPid, hWnd, 3, cds, kGenerousMs, &result));
    EXPECT_EQ(result, 42);
    auto received = wnd.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].bytes, bytes);
    EXPECT_EQ(received[0].wParam, 3u);
    EXPECT_EQ(received[0].senderPid, kOwnPid);
    EXPECT_EQ(received[0].threadId, loop->ThreadId());
    // The sender's id holds only during a delivery; outside one it reads as zero.
    EXPECT_EQ(CCopyDataReceiver::CurrentSenderPid(), 0u);

    // Ends the loop and joins its thread, which destroys the window on its way out. hWnd is a
    // stale value from here on.
    loop.reset();
    EXPECT_FALSE(CCopyDataSender::Send(kOwnPid, hWnd, 3, cds, kGenerousMs));
    struct stat st {};
    EXPECT_NE(lstat(CCopyDataReceiver::SocketPath(kOwnPid, hWnd).c_str(), &st), 0);
}

TEST(CopyDataReceiver, OpensOnlyForAWindowOfItsOwnThread)
{
    CRecordingWnd wnd;
    CLoopThread loop(wnd);
    CCopyDataReceiver receiver;
    // The window is alive but belongs to the loop's thread, while Open is called on the test's.
    EXPECT_FALSE(receiver.Open(loop.Hwnd()));
    EXPECT_FALSE(receiver.Open(nullptr));
}

// The peer numbers its payloads; the test checks every answer and the peer checks the order,
// the contents and who sent them.
TEST(CopyDataBetweenProcesses, TenThousandPayloadsArriveWholeAndInOrder)
{
    constexpr std::uint32_t kCount = 10000;
    CRecordingWnd wnd;
    CLoopThread loop(wnd);
    CProcess child;
    ASSERT_TRUE(child.Start(PeerArgs({"echo", std::to_string(kOwnPid), std::to_string(HWNDToId(loop.Hwnd()))})));
    // The peer speaks first: its hello carries the four-byte id of its own window, without which
    // nothing can be sent back.
    auto hello = wnd.WaitForReceived(1);
    ASSERT_EQ(hello.size(), 1u);
    ASSERT_EQ(hello[0].dwData, peer::kHello);
    EXPECT_EQ(hello[0].senderPid, child.GetPid());
    ASSERT_EQ(hello[0].bytes.size(), 4u);
    DWORD peerId = 0;
    std::memcpy(&peerId, hello[0].bytes.data(), 4);
    HWND peerWnd = HWNDFromId(peerId);

    std::uint32_t failures = 0;
    // Stops after five failures, so a broken channel does not report ten thousand or wait out each
    // deadline.
    for (std::uint32_t i = 0; i < kCount && failures < 5; ++i) {
        std::size_t size = peer::PayloadSize(i);
        COPYDATASTRUCT cds {i, static_cast<DWORD>(size), const_cast<unsigned char*>(peer::PayloadStart(i))};
        LRESULT result = 0;
        bool sent = CCopyDataSender::Send(child.GetPid(), peerWnd, 0, cds, kGenerousMs, &result);
        // The answer depends on both number and size, so a cut payload or a swapped answer shows.
        if (!sent || result != peer::Answer(i, size)) {
            ADD_FAILURE() << "payload " << i << (sent ? " answered wrongly" : " not delivered");
            ++failures;
        }
    }
    COPYDATASTRUCT done {peer::kDone, 0, nullptr};
    EXPECT_TRUE(CCopyDataSender::Send(child.GetPid(), peerWnd, 0, done, kGenerousMs));
    ASSERT_TRUE(child.Wait(kGenerousMs));
    // The exit code brings back the verdict of the peer's own checks.
    EXPECT_EQ(child.GetExitCode(), 0u);
}

// The peer claims in its payload to be the allowed process; the kernel says otherwise.
TEST(CopyDataBetweenProcesses, PayloadOfAnotherProcessThanTheExpectedPeerIsRefused)
{
    CProcess expected;
    // Kept running so that the allowed id belongs to a live process throughout the test.
    ASSERT_TRUE(expected.Start(PeerArgs({"wait"})));
    CRecordingWnd wnd(expected.GetPid());
    CLoopThread loop(wnd);
    CProcess intruder;
    ASSERT_TRUE(intruder.Start(PeerArgs({"send", std::to_string(kOwnPid), std::to_string(HWNDToId(loop.Hwnd())),
                                         std::to_string(expected.GetPid())})));
    ASSERT_TRUE(intruder.Wait(kGenerousMs));
    EXPECT_EQ(intruder.GetExitCode(), 3u);
    auto refused = wnd.WaitForRefused(1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].dwPid, intruder.GetPid());
    // The claim arrives as dwData and is reported unchanged beside the real id in dwPid.
    EXPECT_EQ(refused[0].dwData, expected.GetPid());
    EXPECT_TRUE(wnd.Received().empty());
    kill(static_cast<pid_t>(expected.GetPid()), SIGKILL);
    expected.Wait(kGenerousMs);
}

}  // namespace
