#include "platform/sys/CopyDataServer.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/sys/CopyDataFrame.h"

namespace {

constexpr std::size_t kMaxConnections = 64;
constexpr DWORD kReplyTimeoutMs = 1000;
// A connection's buffer is given back after a payload larger than this.
constexpr std::size_t kKeptBufferBytes = 4u << 20;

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
    bool closed = false;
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
        if (poll(fds.data(), fds.size(), -1) < 0) {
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
        std::erase_if(m_connections, [](const auto& conn) { return conn->closed; });
        if (fds[1].revents)
            AcceptWaiting();
    }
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
    while (!conn.closed) {
        long n;
        if (!conn.inPayload) {
            n = conn.socket.ReadSome(reinterpret_cast<BYTE*>(&conn.head) + conn.headBytes,
                                     sizeof conn.head - conn.headBytes);
            if (n > 0 && (conn.headBytes += n) == sizeof conn.head && !TakeHead(conn))
                return;
        } else {
            n = conn.socket.ReadSome(conn.data.data() + conn.dataBytes, conn.data.size() - conn.dataBytes);
            if (n > 0)
                conn.dataBytes += n;
        }
        if (n < 0)
            conn.closed = true;
        if (n <= 0)
            return;
        if (conn.inPayload && conn.dataBytes == conn.data.size())
            Deliver(conn);
    }
}

// Checks a complete head and readies the payload buffer; a broken head closes the connection.
bool CCopyDataServer::TakeHead(tagCONNECTION& conn)
{
    const tagCOPYDATAHEAD& head = conn.head;
    if (head.dwMagic != kCopyDataHeadMagic || head.dwReserved != 0 || head.cbData > kCopyDataMaxBytes) {
        Report({conn.pid, conn.uid, static_cast<DWORD_PTR>(head.dwData), head.cbData, true});
        conn.closed = true;
        return false;
    }
    conn.data.resize(head.cbData);
    conn.dataBytes = 0;
    conn.inPayload = true;
    if (head.cbData == 0)
        Deliver(conn);
    return true;
}

void CCopyDataServer::Deliver(tagCONNECTION& conn)
{
    const tagCOPYDATAHEAD& head = conn.head;
    tagCOPYDATAREPLY reply {kCopyDataReplyMagic, head.dwSeq, COPYDATA_HANDLED, 0, 0};
    DWORD allowed = m_allowedPid.load();
    if (allowed != 0 && conn.pid != allowed) {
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
    if (conn.data.capacity() > kKeptBufferBytes)
        std::vector<BYTE>().swap(conn.data);
    if (!conn.socket.SendAll(&reply, sizeof reply, CUnixSocket::DeadlineAfter(kReplyTimeoutMs)))
        conn.closed = true;
}

void CCopyDataServer::Report(const tagREFUSEDCOPYDATA& refused)
{
    std::lock_guard guard(m_refusedLock);
    if (m_refused)
        m_refused(refused);
}
