#include "platform/sys/CopyDataServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/sys/CopyDataFrame.h"

namespace {

constexpr std::size_t kMaxConnections = 64;
constexpr DWORD kReplyTimeoutMs = 1000;
// A connection's buffer is given back after a payload larger than this.
constexpr std::size_t kKeptBufferBytes = 4u << 20;
// A payload's buffer grows by at least this much as its bytes arrive.
constexpr std::size_t kPayloadGrowBytes = 64u << 10;
// Where a refused sender's payload bytes go.
constexpr std::size_t kDiscardBytes = 64u << 10;

using Clock = std::chrono::steady_clock;

}  // namespace

struct CCopyDataServer::tagCONNECTION {
    CUnixSocket socket;
    DWORD pid = 0;
    DWORD uid = 0;
    tagCOPYDATAHEAD head {};
    std::size_t headBytes = 0;
    std::vector<BYTE> data;
    std::size_t dataBytes = 0;
    bool inPayload = false;
    bool refused = false;     // the payload's bytes are read and dropped
    bool closed = false;
    bool framed = false;      // a whole frame came; a wait between frames is no silence
    Clock::time_point heard = Clock::now();

    bool OwesBytes() const { return inPayload || headBytes > 0 || !framed; }
};

CCopyDataServer::CCopyDataServer() = default;

CCopyDataServer::~CCopyDataServer()
{
    Stop();
}

void CCopyDataServer::SetRefusedHandler(RefusedHandler handler)
{
    std::lock_guard guard(m_refusedLock);
    m_refused = std::move(handler);
}

bool CCopyDataServer::Start(const std::string& path, Handler handler)
{
    if (IsRunning() || !handler)
        return false;
    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return false;
    if (!m_listener.Listen(path)) {
        close(m_wakeFd);
        m_wakeFd = -1;
        return false;
    }
    m_path = path;
    m_handler = std::move(handler);
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CCopyDataServer::Stop()
{
    if (!IsRunning())
        return;
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(m_wakeFd, &one, sizeof one);
    m_thread.join();
    m_connections.clear();
    m_bytesInFlight = 0;
    m_listener.Close();
    unlink(m_path.c_str());
    close(m_wakeFd);
    m_wakeFd = -1;
    m_handler = nullptr;
}

void CCopyDataServer::Run()
{
    std::vector<pollfd> fds;
    for (;;) {
        fds.assign({{m_wakeFd, POLLIN, 0}, {m_listener.Fd(), POLLIN, 0}});
        for (auto& conn : m_connections)
            fds.push_back({conn->socket.Fd(), POLLIN, 0});
        if (poll(fds.data(), fds.size(), PollTimeout()) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (fds[i].revents)
                ReadFrom(*m_connections[i - 2]);
        }
        CloseSilent();
        std::erase_if(m_connections, [](const auto& conn) { return conn->closed; });
        if (fds[1].revents)
            AcceptWaiting();
    }
}

// Until the first connection that owes bytes falls silent for too long; -1 when none owes any.
int CCopyDataServer::PollTimeout() const
{
    const auto now = Clock::now();
    long long wait = -1;
    for (const auto& conn : m_connections) {
        if (!conn->OwesBytes())
            continue;
        const auto due = conn->heard + std::chrono::milliseconds(m_silenceMs);
        const long long left = std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count() + 1);
        wait = wait < 0 ? left : std::min(wait, left);
    }
    return static_cast<int>(wait);
}

void CCopyDataServer::CloseSilent()
{
    const auto now = Clock::now();
    for (auto& conn : m_connections) {
        if (!conn->closed && conn->OwesBytes() && now - conn->heard >= std::chrono::milliseconds(m_silenceMs)) {
            Report({conn->pid, conn->uid, static_cast<DWORD_PTR>(conn->head.dwData), conn->head.cbData, true});
            Close(*conn);
        }
    }
}

void CCopyDataServer::Close(tagCONNECTION& conn)
{
    if (conn.inPayload)
        m_bytesInFlight -= conn.head.cbData;
    conn.inPayload = false;
    conn.closed = true;
}

void CCopyDataServer::AcceptWaiting()
{
    for (;;) {
        CUnixSocket socket = m_listener.Accept();
        if (!socket.IsValid())
            return;
        auto conn = std::make_unique<tagCONNECTION>();
        bool known = socket.GetPeer(conn->pid, conn->uid);
        if (!known || conn->uid != geteuid() || m_connections.size() >= kMaxConnections) {
            Report({conn->pid, conn->uid, 0, 0, false});
            continue;
        }
        conn->socket = std::move(socket);
        m_connections.push_back(std::move(conn));
    }
}

// Reads all that is waiting on the connection, delivering each payload as it completes.
void CCopyDataServer::ReadFrom(tagCONNECTION& conn)
{
    BYTE discard[kDiscardBytes];
    while (!conn.closed) {
        long n;
        if (!conn.inPayload) {
            n = conn.socket.ReadSome(reinterpret_cast<BYTE*>(&conn.head) + conn.headBytes,
                                     sizeof conn.head - conn.headBytes);
            if (n > 0)
                conn.heard = Clock::now();
            if (n > 0 && (conn.headBytes += n) == sizeof conn.head && !TakeHead(conn))
                return;
        } else {
            BYTE* room = conn.refused ? discard : PayloadRoom(conn);
            n = conn.socket.ReadSome(room, conn.refused ? std::min(sizeof discard, PayloadLeft(conn)) : PayloadLeft(conn));
            if (n > 0) {
                conn.heard = Clock::now();
                conn.dataBytes += n;
            }
        }
        if (n < 0)
            Close(conn);
        if (n <= 0)
            return;
        if (conn.inPayload && conn.dataBytes == conn.head.cbData)
            Deliver(conn);
    }
}

std::size_t CCopyDataServer::PayloadLeft(const tagCONNECTION& conn)
{
    return conn.refused ? std::size_t{conn.head.cbData} - conn.dataBytes : conn.data.size() - conn.dataBytes;
}

// Where the payload's next bytes go: its buffer grows as they arrive.
BYTE* CCopyDataServer::PayloadRoom(tagCONNECTION& conn)
{
    if (conn.data.size() == conn.dataBytes)
        conn.data.resize(std::min<std::size_t>(conn.head.cbData,
                                               conn.dataBytes + std::max(kPayloadGrowBytes, conn.dataBytes)));
    return conn.data.data() + conn.dataBytes;
}

// Checks a complete head before anything is taken for its payload; a broken head, or one beyond
// what the receiver may hold, closes the connection.
bool CCopyDataServer::TakeHead(tagCONNECTION& conn)
{
    const tagCOPYDATAHEAD& head = conn.head;
    if (head.dwMagic != kCopyDataHeadMagic || head.dwReserved != 0 || head.cbData > kCopyDataMaxBytes ||
        m_bytesInFlight + head.cbData > kCopyDataMaxBytesInFlight) {
        Report({conn.pid, conn.uid, static_cast<DWORD_PTR>(head.dwData), head.cbData, true});
        Close(conn);
        return false;
    }
    const DWORD allowed = m_allowedPid.load();
    conn.refused = allowed != 0 && conn.pid != allowed;
    conn.data.clear();
    conn.dataBytes = 0;
    conn.inPayload = true;
    m_bytesInFlight += head.cbData;
    if (head.cbData == 0)
        Deliver(conn);
    return true;
}

void CCopyDataServer::Deliver(tagCONNECTION& conn)
{
    const tagCOPYDATAHEAD& head = conn.head;
    tagCOPYDATAREPLY reply {kCopyDataReplyMagic, head.dwSeq, COPYDATA_HANDLED, 0, 0};
    m_bytesInFlight -= head.cbData;
    if (conn.refused) {
        Report({conn.pid, conn.uid, static_cast<DWORD_PTR>(head.dwData), head.cbData, false});
        reply.dwStatus = COPYDATA_REFUSED;
    } else {
        COPYDATASTRUCT cds {static_cast<DWORD_PTR>(head.dwData), head.cbData,
                            head.cbData ? conn.data.data() : nullptr};
        LRESULT result = 0;
        if (m_handler(conn.pid, static_cast<WPARAM>(head.wParam), cds, result))
            reply.lResult = result;
        else
            reply.dwStatus = COPYDATA_NO_WINDOW;
    }
    conn.headBytes = 0;
    conn.inPayload = false;
    conn.refused = false;
    conn.framed = true;
    if (conn.data.capacity() > kKeptBufferBytes)
        std::vector<BYTE>().swap(conn.data);
    if (!conn.socket.SendAll(&reply, sizeof reply, CUnixSocket::DeadlineAfter(kReplyTimeoutMs)))
        Close(conn);
}

void CCopyDataServer::Report(const tagREFUSEDCOPYDATA& refused)
{
    std::lock_guard guard(m_refusedLock);
    if (m_refused)
        m_refused(refused);
}
